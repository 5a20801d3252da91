/*
 * Tests the basic settings at two levels. The codec tests work on a block held as hex text and
 * check how one byte becomes a combo index or the weather mask, and how touched fields are written
 * back. The page tests load an image into the form, sometimes pick or click, save, and compare the
 * image's bytes. Running through both is one rule: a value that the page cannot show is displayed
 * as a fallback or as no selection, but its stored byte changes only when the user edits that
 * field.
 */
#include "dialog_answer.h"
#include "settings_page_fixture.h"

#include "settings/basic_setting_form.h"
#include "settings/basic_settings_codec.h"
#include "shell/settings_keys.h"

#include <QCheckBox>
#include <QtTest>

using namespace Settings_Fixture;

class Tst_Basic_Setting_Page : public QObject
{
    Q_OBJECT

    Run_Folder *Folder = nullptr;

    // The weather channels' boxes, from 0.
    static QCheckBox *Weather(QWidget &page, int i) { return Check(page, i + 1); }

private slots:
    // Runs before each test function and again before each data row, so every row has its own
    // Run_Folder. work_modes and option_update write their settings through it before they build
    // the page.
    void init()
    {
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
    }
    void cleanup() { delete Folder; }

    // Each row gives a byte's offset in the function block, its value, the combo that shows it and
    // the index expected. Values past a list's end are the main concern: some combos then get -1,
    // no selection, while others have a fixed fallback.
    void decode_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("index");
        QTest::newRow("mode in list") << 48 << 3 << 1 << 3;
        QTest::newRow("mode past the list") << 48 << 4 << 1 << -1;
        QTest::newRow("call hold last") << 53 << 29 << 7 << 29;
        QTest::newRow("call hold past") << 53 << 30 << 7 << -1;
        QTest::newRow("decode reset last") << 182 << 35 << 23 << 35;
        QTest::newRow("decode reset past") << 182 << 36 << 23 << -1;
        // Combo 29 uses the byte as its index, in tenths of a second: 0x64 is 100, shown as 10.0S.
        // One more falls back to 0.
        QTest::newRow("carrier resume 10.0S") << 72 << 0x64 << 29 << 100;
        QTest::newRow("carrier resume past") << 72 << 0x65 << 29 << 0;
        // Combo 30 starts at 1.0S, so its index is the byte minus 10: 0x0A gives 0 and 0x64 gives
        // 90. Values on either side of that range fall back to index 40, which is 5.0S.
        QTest::newRow("hold 1.0S") << 73 << 0x0A << 30 << 0;
        QTest::newRow("hold 10.0S") << 73 << 0x64 << 30 << 90;
        QTest::newRow("hold below") << 73 << 0x09 << 30 << 40;
        QTest::newRow("hold above") << 73 << 0x65 << 30 << 40;
        // Combo 31 falls back to index 3, not to its first or last item.
        QTest::newRow("dwell last") << 74 << 4 << 31 << 4;
        QTest::newRow("dwell past") << 74 << 5 << 31 << 3;
        QTest::newRow("auto repeater past") << 183 << 2 << 24 << 0;
        QTest::newRow("BLE past") << 186 << 0xFF << 27 << 0;
        QTest::newRow("auto AM 137") << 188 << 2 << 28 << 2;
        QTest::newRow("auto AM past") << 188 << 7 << 28 << 0;
    }

    void decode()
    {
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(int, combo);
        QFETCH(int, index);
        // 512 characters are 256 bytes of two hex digits each. The rest of the block is zero.
        QString block(512, QLatin1Char('0'));
        Settings_Block::Set_Byte(block, byte, value);
        QCOMPARE(Basic_Settings_Codec::Decode(block, QString()).Combo[combo], index);
    }

    // The ten weather channels are spread over two bytes: bits 0 and 1 of byte 180 are mask bits 8
    // and 9, and byte 181 holds the low eight. So 0x01 and 0x02 give 0x102, while 0xFD counts only
    // as 0x01 and gives 0x100.
    void weather_mask_data()
    {
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("mask");
        QTest::newRow("01 02") << 0x01 << 0x02 << 0x102;
        QTest::newRow("high bits 2-7 ignored") << 0xFD << 0x00 << 0x100;
        QTest::newRow("all") << 0xFF << 0xFF << 0x3FF;
    }

    void weather_mask()
    {
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(int, mask);
        QString block(512, QLatin1Char('0'));
        Settings_Block::Set_Byte(block, 180, high);
        Settings_Block::Set_Byte(block, 181, low);
        Basic_Settings_Codec::Values values = Basic_Settings_Codec::Decode(block, QString());
        QCOMPARE(values.Weather_Mask, mask);
        QString mode;
        Basic_Settings_Codec::Encode(values, {Basic_Settings_Codec::Field_Weather_Mask}, block, mode);
        // Writing the mask clears the upper six bits of byte 180, so 0xFD comes back as 0x01. This
        // is why an untouched mask must not be encoded if the block is to stay as it was.
        QCOMPARE(Settings_Block::Byte(block, 180), (mask >> 8) & 3);
        QCOMPARE(Settings_Block::Byte(block, 181), mask & 0xFF);
    }

    void encode_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::newRow("hold 5.0S") << 30 << 40 << 73 << 0x32;
        QTest::newRow("hold 10.0S") << 30 << 90 << 73 << 0x64;
        // Combos 13, 15 and 14 go to bytes 57, 58 and 59, so the combo numbers do not follow the
        // byte order.
        QTest::newRow("tail duration") << 13 << 18 << 57 << 18;
        QTest::newRow("TBST duration") << 15 << 1 << 58 << 1;
        QTest::newRow("TBST frequency") << 14 << 3 << 59 << 3;
        QTest::newRow("cross-band monitor") << 5 << 1 << 63 << 1;
        QTest::newRow("auto AM") << 28 << 2 << 188 << 2;
        // Index -1 has no value to store, so even a touched combo leaves the byte at the 0xAB that
        // encode puts there.
        QTest::newRow("no item keeps the byte") << 1 << -1 << 48 << 0xAB;
    }

    void encode()
    {
        QFETCH(int, combo);
        QFETCH(int, index);
        QFETCH(int, byte);
        QFETCH(int, value);
        // Every byte starts as 0xAA and the target as 0xAB, so a write to the wrong place shows
        // up.
        QString block(512, QLatin1Char('A'));
        Settings_Block::Set_Byte(block, byte, 0xAB);
        const QString before = block;
        Basic_Settings_Codec::Values values = Basic_Settings_Codec::Decode(block, QString());
        values.Combo[combo] = index;
        QString mode;
        // The combo's index has been changed, but the set of touched fields is empty. Encode must
        // go by that set and not by differences in the values.
        Basic_Settings_Codec::Encode(values, {}, block, mode);
        QCOMPARE(block, before);  // nothing touched, nothing written
        // A combo is named in the touched set by its own number.
        Basic_Settings_Codec::Encode(values, {combo}, block, mode);
        QCOMPARE(Settings_Block::Byte(block, byte), value);
        QCOMPARE(block.size(), 512);
        // Compares the text of each other byte, two characters at a time, to show that the write
        // stayed within its own byte.
        for (int n = 0; n < 256; ++n) {
            if (n != byte)
                QCOMPARE(block.mid(2 * n, 2), before.mid(2 * n, 2));
        }
    }

    void load_then_save_changes_nothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("all 0x00") << 0;
        QTest::newRow("all 0xFF") << 1;
        QTest::newRow("noise") << 2;
        QTest::newRow("at and past each list's end") << 3;
    }

    // Whatever the block holds, a load and a save without edits write every byte back as it was.
    void load_then_save_changes_nothing()
    {
        QFETCH(int, kind);
        DATA_FILE_READ_WRITE image;
        // In kind 3 the even addresses hold 0x65, one above the highest value combos 29 and 30
        // accept, and the odd ones run from 0x05 to 0x43, so they fall on both sides of many list
        // ends.
        if (kind < 3)
            Fill_Kind(image, kind);
        else
            Fill(image, [](int address) -> quint8 { return quint8((address & 1) ? 0x04 + (address & 0x3F) : 0x65); });
        const QString before = image.Ram_File_Text;
        BASIC_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
        // The second round starts from retranslated lists. A retranslate can reset a combo, as
        // retranslate_keeps_auto_am shows for combo 4, and neither that nor the new load may count
        // as a user's edit.
        page.Retranslate_Windows_Text();
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
    }

    // The page shows the Part's fallbacks for an all-0xFF block.
    void all_ff_shows_fallbacks()
    {
        DATA_FILE_READ_WRITE image;
        Fill(image, [](int) { return quint8(0xFF); });
        BASIC_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // These combos have no fallback, so 0xFF leaves them without a selection.
        for (int n : {1, 2, 3, 4, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 5, 19, 20, 21, 22, 23})
            QVERIFY2(Combo(page, n)->currentIndex() == -1, qPrintable(QString::number(n)));
        QCOMPARE(Combo(page, 29)->currentText(), QStringLiteral("0.0S"));
        QCOMPARE(Combo(page, 30)->currentText(), QStringLiteral("5.0S"));
        QCOMPARE(Combo(page, 31)->currentIndex(), 3);
        for (int n : {24, 25, 26, 27, 28})
            QCOMPARE(Combo(page, n)->currentIndex(), 0);
        // 0xFF in both mask bytes gives 0x3FF, one set bit for each of the ten boxes.
        for (int i = 0; i < 10; ++i)
            QVERIFY(Weather(page, i)->isChecked());
        // Combos 8 and 9 come from the mode block, which Fill also covers. 0xFF is no known mode,
        // so both show the first one.
        QCOMPARE(Combo(page, 8)->currentIndex(), 0);
        QCOMPARE(Combo(page, 9)->currentIndex(), 0);
    }

    // The user's picks are written, the bytes around them and the neighbouring blocks are not.
    void edits_are_written()
    {
        DATA_FILE_READ_WRITE image;
        Fill(image, Noise);
        const QString before = image.Ram_File_Text;
        BASIC_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // Index 40 stands for 40 + 10 = 50 tenths, hence the 0x32 expected in byte 73.
        Pick(Combo(page, 30), 40);
        Pick(Combo(page, 1), 2);
        Pick(Combo(page, 28), 1);
        Weather(page, 1)->click();  // toggles checkBox_2
        const bool second = Weather(page, 1)->isChecked();
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 73), 0x32);
        QCOMPARE(Function_Byte(image, 48), 2);
        QCOMPARE(Function_Byte(image, 188), 1);
        // The noise decides how the boxes start, so the expected mask is built from what the page
        // shows, with box i as bit i.
        int mask = 0;
        for (int i = 0; i < 10; ++i)
            mask |= Weather(page, i)->isChecked() << i;
        QCOMPARE(bool(mask & 2), second);
        // One click rewrites both mask bytes. The mask ends at bit 9, so byte 180 can be at most
        // 3, whatever noise its upper bits held.
        QCOMPARE(Function_Byte(image, 180), mask >> 8);
        QCOMPARE(Function_Byte(image, 181), mask & 0xFF);
        // Only those bytes of the function block changed.
        DATA_FILE_READ_WRITE original;
        // The old text goes into a second image, and its address index is built after the text is
        // set, as Fill does.
        original.Ram_File_Text = before;
        original.Build_Addr_Index();
        for (int address = Start; address < Stop; ++address) {
            // The offset is taken from the function block but the loop runs over the whole image,
            // so the neighbouring blocks are compared too.
            const int n = address - Memory_Map::Function_Settings;
            if (n == 73 || n == 48 || n == 188 || n == 180 || n == 181)
                continue;
            QVERIFY2(Byte_At(image, address) == Byte_At(original, address), qPrintable(QString::number(address, 16)));
        }
        // A second save changes nothing more.
        const QString once = image.Ram_File_Text;
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, once);
    }

    // The stored number is not the position in the list, because modes that are not offered are
    // left out. With WX but no VFO, stored mode 3 is at position 2; with both, stored mode 2 is at
    // position 2.
    void work_modes_data()
    {
        QTest::addColumn<bool>("wx");
        QTest::addColumn<bool>("vfo");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::newRow("weather without WX") << false << true << 3 << "存储模式" << 0;
        QTest::newRow("weather with WX, no VFO") << true << false << 3 << "天气模式" << 2;
        QTest::newRow("frequency without VFO") << true << false << 1 << "存储模式" << 0;
        QTest::newRow("call with both") << true << true << 2 << "呼叫模式" << 2;
        QTest::newRow("past the list") << true << true << 4 << "存储模式" << 0;
    }

    // A mode the radio does not offer shows the first mode and stays stored until the user picks.
    void work_modes()
    {
        QFETCH(bool, wx);
        QFETCH(bool, vfo);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(int, position);
        Folder->Set_Setting(Settings_Key::FUNCTION_WX(), wx);
        Folder->Set_Setting(Settings_Key::FUNCTION_VFO(), vfo);
        DATA_FILE_READ_WRITE image;
        // Mode byte 7 belongs to combo 8 and mode byte 8 to combo 9. Both start with the same
        // stored mode, so the end of the test can tell them apart.
        Function_Block(image, 0, {}, {{7, stored}, {8, stored}});
        BASIC_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, 8)->currentText(), shown);
        QCOMPARE(Combo(page, 8)->currentIndex(), position);
        QCOMPARE(Combo(page, 8)->findText(QStringLiteral("天气模式")) >= 0, wx);
        page.Save_Windows_Data_To_Ram(&image);
        // Holds even for the rows where the combo shows the first mode in place of the stored one.
        QCOMPARE(Byte_At(image, Memory_Map::Mode_Settings + 7), stored);
        // In three rows item 0 is already showing, and the pick must still be written. The page
        // therefore has to note the user's choice itself, not just a change of index.
        Pick(Combo(page, 8), 0);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Byte_At(image, Memory_Map::Mode_Settings + 7), 0);
        // Combo 9 was not touched, so its byte keeps the stored mode.
        QCOMPARE(Byte_At(image, Memory_Map::Mode_Settings + 8), stored);
    }

    // Turning WX on without a load shows the weather rows and keeps both modes.
    void option_update()
    {
        Folder->Set_Setting(Settings_Key::FUNCTION_WX(), false);
        DATA_FILE_READ_WRITE image;
        Function_Block(image, 0, {}, {{7, 2}, {8, 1}});
        BASIC_SETTING_FORM page;
        // A child widget does not report itself visible until its window is shown, so the
        // visibility checks below depend on this call.
        page.show();
        page.Set_Windows_Data_From_SP_Read(&image);
        QVERIFY(!page.findChild<QWidget *>("label_28")->isVisible());
        QVERIFY(!Weather(page, 9)->isVisible());
        page.Option_Select_Update(true, true);
        QVERIFY(page.findChild<QWidget *>("label_28")->isVisible());
        QVERIFY(Weather(page, 9)->isVisible());
        QVERIFY(Combo(page, 8)->findText(QStringLiteral("天气模式")) >= 0);
        // The list has gained an item since the load, yet both combos must stay on the modes
        // loaded from bytes 7 and 8.
        QCOMPARE(Combo(page, 8)->currentText(), QStringLiteral("呼叫模式"));
        QCOMPARE(Combo(page, 9)->currentText(), QStringLiteral("频率模式"));
    }

    // A retranslate alone keeps the auto AM mode and the weather boxes; the load brings the rest.
    void retranslate_keeps_auto_am()
    {
        DATA_FILE_READ_WRITE image;
        // 0x05 checks boxes 0 and 2, byte 188 selects item 2 of combo 28, and byte 51 selects item
        // 7 of combo 4.
        Function_Block(image, 0, {{188, 2}, {181, 0x05}, {51, 7}});
        BASIC_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, 28)->currentText(), QStringLiteral("[108.0,137.0)MHz"));
        page.Retranslate_Windows_Text();
        QCOMPARE(Combo(page, 28)->currentIndex(), 2);
        QVERIFY(Weather(page, 0)->isChecked());
        QVERIFY(!Weather(page, 1)->isChecked());
        // Combo 4 drops to its first item on a retranslate, so the image has to be loaded again
        // before the page shows the stored values.
        QCOMPARE(Combo(page, 4)->currentIndex(), 0);
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, 4)->currentText(), QStringLiteral("7分钟"));
    }

    // The lists hold their Part's items.
    void lists()
    {
        // No image is loaded, so the lists must be filled by the time the form is constructed.
        BASIC_SETTING_FORM page;
        QCOMPARE(Combo(page, 4)->count(), 15);
        QCOMPARE(Combo(page, 7)->count(), 30);
        QCOMPARE(Combo(page, 7)->itemText(29), QStringLiteral("300秒"));
        QCOMPARE(Combo(page, 13)->count(), 19);
        QCOMPARE(Combo(page, 20)->count(), 33);
        QCOMPARE(Combo(page, 23)->count(), 36);
        QCOMPARE(Combo(page, 23)->itemText(20), QStringLiteral("45S"));
        QCOMPARE(Combo(page, 23)->itemText(21), QStringLiteral("50秒"));
        // The counts follow from the ranges tested in decode_data: 0 to 100 tenths gives 101
        // items, and 10 to 100 tenths gives 91.
        QCOMPARE(Combo(page, 29)->count(), 101);
        QCOMPARE(Combo(page, 30)->count(), 91);
        QCOMPARE(Combo(page, 30)->itemText(0), QStringLiteral("1.0S"));
        QCOMPARE(Combo(page, 31)->itemText(4), QStringLiteral("50 ms"));
    }

    // An image without the block: the page shows its empty-block defaults and writes nothing.
    void short_block_writes_nothing()
    {
        DATA_FILE_READ_WRITE image;
        // Only 200 bytes of the function block exist, each 0x01.
        image.Ram_File_Text = QString::fromLatin1(Make_Document(Memory_Map::Function_Settings,
                                                                 Memory_Map::Function_Settings + 200,
                                                                 [](int) { return quint8(0x01); }));
        image.Build_Addr_Index();
        const QString before = image.Ram_File_Text;
        BASIC_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, 30)->currentIndex(), 40);
        // Byte 48 is present and holds 1, yet combo 1 shows 0: an incomplete block is treated as
        // empty and not read as far as it goes.
        QCOMPARE(Combo(page, 1)->currentIndex(), 0);
        Pick(Combo(page, 1), 2);
        // The edit has no bytes to go to: the user is told, and the page shows the document again.
        Dialog_Answer::Clear();
        // Arranged before the save, because the message box appears while Save_Windows_Data_To_Ram
        // is still running.
        Dialog_Answer::Accept_Message_Box();
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        // The pick of item 2 is gone, so the page does not go on showing a value that was never
        // stored.
        QCOMPARE(Combo(page, 1)->currentIndex(), 0);
    }
};

// The form needs a running application object, which this macro creates.
QTEST_MAIN(Tst_Basic_Setting_Page)
#include "tst_basic_setting_page.moc"
