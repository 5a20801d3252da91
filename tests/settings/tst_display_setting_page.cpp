/*
 * Checks the display settings page on two levels: the codec by itself, on a block of 512 hex
 * digits that stands for 256 bytes, and the whole form, loaded from and saved back to a memory
 * image. Most form tests follow one path: fill an image, load it into the page, perhaps act as the
 * user would, save, then compare image bytes. The rule behind them is that a save changes only
 * what the user edited, so stored values the page cannot show must survive untouched. Data
 * functions feed the test of the same name, one run per row.
 */
#include "settings_page_fixture.h"

#include "settings/display_setting_form.h"
#include "settings/display_settings_codec.h"
#include "shell/settings_keys.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

using namespace Settings_Fixture;
using namespace Display_Settings_Codec;

class Tst_Display_Setting_Page : public QObject
{
    Q_OBJECT

    Run_Folder *Folder = nullptr;

    // Finds the edit by its object name, so renaming it in the form makes this return null, and
    // the callers use the result without a check.
    static QLineEdit *Message(QWidget &page) { return page.findChild<QLineEdit *>(QStringLiteral("lineEdit")); }

private slots:
    // Qt Test calls this before each data row, not once per class, so each row gets its own
    // Run_Folder. A setting that one test changes through Folder, as gps_absent does, is made in
    // that test's folder.
    void init()
    {
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
    }
    void cleanup() { delete Folder; }

    void memory_display_code_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("zone");
        QTest::addColumn<int>("saved");
        // Codes 2 to 7 are plain sums: 1 for the frequency, 2 for the name, 4 for the zone, so 5
        // is 1 + 4. The two lowest codes break the pattern: 0 checks the frequency alone, and 1
        // checks no box, which is the channel number alone.
        QTest::newRow("0 frequency alone") << 0 << true << false << false << 0;
        QTest::newRow("1 channel number alone") << 1 << false << false << false << 1;
        QTest::newRow("2") << 2 << false << true << false << 2;
        QTest::newRow("3") << 3 << true << true << false << 3;
        QTest::newRow("4") << 4 << false << false << true << 4;
        QTest::newRow("5") << 5 << true << false << true << 5;
        QTest::newRow("6") << 6 << false << true << true << 6;
        QTest::newRow("7") << 7 << true << true << true << 7;
        // Codes above 7 are shown as 3, frequency and name. Encoding those boxes gives 3 and not
        // the stored code, so an untouched page must not write its boxes back.
        QTest::newRow("8 reads as 3") << 8 << true << true << false << 3;
        QTest::newRow("FF reads as 3") << 0xFF << true << true << false << 3;
    }

    void memory_display_code()
    {
        QFETCH(int, code);
        QFETCH(bool, frequency);
        QFETCH(bool, name);
        QFETCH(bool, zone);
        QFETCH(int, saved);
        bool f = false, n = false, z = false;
        // The decoded boxes go straight into the encoder below, so each row checks both directions
        // with one set of values.
        Memory_Display_Boxes(code, &f, &n, &z);
        QCOMPARE(f, frequency);
        QCOMPARE(n, name);
        QCOMPARE(z, zone);
        QCOMPARE(Memory_Display_Code(f, n, z), saved);
    }

    void units_data()
    {
        QTest::addColumn<int>("byte35");
        QTest::addColumn<int>("byte36");
        QTest::addColumn<QList<int>>("indexes");  // combo 13 .. 20
        // Every two-bit field holds 3 here. Only combo 13 has a use for 3; combos 14 to 19 fall
        // back to index 0 and combo 20 to index 1.
        QTest::newRow("all FF") << 0xFF << 0xFF << QList<int>{3, 0, 0, 0, 0, 0, 0, 1};
        QTest::newRow("36 = C0: grid 6") << 0 << 0xC0 << QList<int>{0, 0, 0, 0, 0, 0, 0, 1};
        QTest::newRow("36 = 0C: wind speed past") << 0 << 0x0C << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        // 0x96 is 10 01 01 10 in bits, read from the low end: combo 13 gets 2, 14 gets 1, 16 gets
        // 1 and 15 gets 2, which is past its range and becomes 0. 0x99 is 10 01 10 01, giving 1,
        // 2, 1, 2 for combos 17 to 20. The list runs in combo order, so 15 comes before 16
        // although its bits are higher.
        QTest::newRow("each field") << 0x96 << 0x99 << QList<int>{2, 1, 0, 1, 1, 2, 1, 2};
    }

    // Combo 13 bits 0-1 of byte 35, 14 bits 2-3, 16 bits 4-5, 15 bits 6-7; byte 36: 17, 18, 19, 20.
    void units()
    {
        QFETCH(int, byte35);
        QFETCH(int, byte36);
        QFETCH(QList<int>, indexes);
        QString block(512, QLatin1Char('0'));
        Settings_Block::Set_Byte(block, 35, byte35);
        Settings_Block::Set_Byte(block, 36, byte36);
        const Values values = Decode(block);
        for (int combo = 13; combo <= 20; ++combo)
            QVERIFY2(values.Combo[combo] == indexes.at(combo - 13), qPrintable(QString::number(combo)));
    }

    // A picked unit changes its own two bits only.
    void unit_encode()
    {
        QString block(512, QLatin1Char('0'));
        // With all bits set, the fields beside combo 14 hold 3, a value some of them decode to 0.
        // If Encode rewrote every field from the decoded values, those bits would be lost.
        Settings_Block::Set_Byte(block, 35, 0xFF);
        Values values = Decode(block);
        values.Combo[14] = 1;
        // The list names the combos to write. Combo 14 puts 01 into bits 2-3, turning 1111 1111
        // into 1111 0111, or F7.
        Encode(values, {14}, block);
        QCOMPARE(Settings_Block::Byte(block, 35), 0xF7);
        values.Combo[20] = 2;
        // Combo 20 uses bits 6-7 of byte 36, so 2 becomes 0x80 on top of the zero byte.
        Encode(values, {20}, block);
        QCOMPARE(Settings_Block::Byte(block, 36), 0x80);
    }

    void boot_message_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("ABC") << QByteArray("ABC") << "ABC";
        // The byte count is passed wherever a row could contain a zero byte, because QByteArray
        // built from a bare literal ends at the first one.
        QTest::newRow("trailing 01") << QByteArray("ABC\x01\x01", 5) << "ABC";
        QTest::newRow("stops at 00") << QByteArray("AB\0CD", 5) << "AB";
        QTest::newRow("empty") << QByteArray() << "";
        // Text ends at the first zero byte, so the 01 02 after it must not appear. Bytes of 01
        // directly behind the text are dropped as well, as the earlier row shows.
        QTest::newRow("garbage after the end") << QByteArray("P\0\0\x01\x02", 5) << "P";
        QTest::newRow("CJK") << QString::fromUtf8("对讲机").toUtf8() << QString::fromUtf8("对讲机");
    }

    void boot_message()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        // The zero digits supply the end mark: bytes behind the stored text read as 0x00.
        QString block(512, QLatin1Char('0'));
        for (int i = 0; i < stored.size(); ++i)
            Settings_Block::Set_Byte(block, 100 + i, quint8(stored.at(i)));
        QCOMPARE(Decode_Boot_Message(block), text);
    }

    void boot_message_encode()
    {
        QString block(512, QLatin1Char('F'));
        Encode_Boot_Message(QStringLiteral("ABC"), block);
        // The message field is 50 bytes from byte 100, so it covers digits 200 to 299. ABC takes
        // six digits and the other 94 must be zeroed. The next two checks show that the 200 digits
        // before and the 212 after keep their F.
        QCOMPARE(block.mid(200, 100), QStringLiteral("414243") + QString(94, QLatin1Char('0')));
        QCOMPARE(block.left(200), QString(200, QLatin1Char('F')));
        QCOMPARE(block.mid(300), QString(212, QLatin1Char('F')));
        // Sixteen three-byte characters fill 48 bytes; two 0x00 bytes follow.
        Encode_Boot_Message(QString(16, QChar(0x5BF9)), block);
        QCOMPARE(block.mid(296, 4), QStringLiteral("0000"));
        QCOMPARE(Decode_Boot_Message(block), QString(16, QChar(0x5BF9)));
    }

    // The edit holds 16 UTF-16 units: a character past them is left out whole, never halved, so an
    // edited message is saved without "?".
    void boot_message_cut_at_a_character_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // One emoji is two UTF-16 units but four UTF-8 bytes. Fifteen letters and an emoji make 17
        // units, so a plain cut at 16 would keep half a surrogate pair, which cannot be encoded as
        // UTF-8.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("15 letters and an emoji") << QStringLiteral("ABCDEFGHIJKLMNO") + emoji
                                                 << QStringLiteral("ABCDEFGHIJKLMNO");
        QTest::newRow("14 letters and two emoji") << QStringLiteral("ABCDEFGHIJKLMN") + emoji + emoji
                                                  << QStringLiteral("ABCDEFGHIJKLMN") + emoji;
        QTest::newRow("emoji inside") << QStringLiteral("AB") + emoji + QStringLiteral("CD")
                                      << QStringLiteral("AB") + emoji + QStringLiteral("CD");
        // Sixteen three-byte characters and two letters are exactly 50 bytes, so the field is full
        // and no zero byte ends it.
        QTest::newRow("16 CJK and two letters") << QString(16, QChar(0x5BF9)) + QStringLiteral("AB")
                                                << QString(16, QChar(0x5BF9));
    }
    void boot_message_cut_at_a_character()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const QByteArray bytes = stored.toUtf8().left(50);
        QMap<int, int> fields;
        // All 50 bytes are set, zeros included, since the rest of the block is filled with 0xFF
        // and would otherwise run on as part of the message.
        for (int i = 0; i < 50; ++i)
            fields.insert(100 + i, i < bytes.size() ? quint8(bytes.at(i)) : 0);
        DATA_FILE_READ_WRITE image;
        Function_Block(image, 0xFF, fields);
        const QString before = image.Ram_File_Text;
        DISPLAY_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Message(page)->text(), shown);
        // Untouched, the stored bytes stay whole.
        page.Save_Windows_Data_To_Ram(&image);
        // This holds even when the edit shows less than is stored, as with the second emoji,
        // because the message is written only after an edit.
        QCOMPARE(image.Ram_File_Text, before);
        // The user deletes the first character.
        Message(page)->setFocus();
        // Every row starts with a character of one UTF-16 unit, so Home and Delete remove exactly
        // what shown.mid(1) leaves out below.
        QTest::keyClick(Message(page), Qt::Key_Home);
        QTest::keyClick(Message(page), Qt::Key_Delete);
        page.Save_Windows_Data_To_Ram(&image);
        const QByteArray expected = shown.mid(1).toUtf8();
        // After an edit the whole field is rewritten from the visible text, and the hidden tail
        // goes. For 14 letters and two emoji, 13 letters and one emoji remain: 17 bytes or 34
        // digits, then 66 zero digits.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Function_Settings + 100, 50),
                 QString::fromLatin1(expected.toHex().toUpper()).leftJustified(100, QLatin1Char('0')));
    }

    void load_then_save_changes_nothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("all 0x00") << 0;
        QTest::newRow("all 0xFF") << 1;
        QTest::newRow("noise") << 2;
    }

    void load_then_save_changes_nothing()
    {
        QFETCH(int, kind);
        DATA_FILE_READ_WRITE image;
        Fill_Kind(image, kind);
        const QString before = image.Ram_File_Text;
        DISPLAY_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // Noise and 0xFF hold values for which the page shows a fallback or nothing. Saving what
        // is shown would replace them, so the page has to leave unedited items alone.
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
    }

    void all_ff_shows_fallbacks()
    {
        DATA_FILE_READ_WRITE image;
        Fill(image, [](int) { return quint8(0xFF); });
        DISPLAY_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // Combos 1 to 6 show no item for 0xFF, while the later ones fall back to a real item.
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(Combo(page, n)->currentIndex(), -1);
        for (int n : {7, 8, 10, 12})
            QCOMPARE(Combo(page, n)->currentText(), QStringLiteral("打开"));
        QCOMPARE(Combo(page, 9)->currentText(), QStringLiteral("图标"));
        QCOMPARE(Combo(page, 11)->currentText(), QStringLiteral("RSSI等级/dBm"));
        QCOMPARE(Combo(page, 13)->currentText(), QStringLiteral("网格"));
        QCOMPARE(Combo(page, 20)->currentText(), QStringLiteral("6位"));
        // 0xFF in the memory display byte reads as code 3: frequency and name checked, zone not.
        QVERIFY(Check(page, 5)->isChecked() && Check(page, 6)->isChecked() && !Check(page, 7)->isChecked());
        for (int n = 1; n <= 4; ++n)
            QVERIFY(Check(page, n)->isChecked());
        // 0xFF is never valid in UTF-8, so each byte decodes to one replacement character, and the
        // edit keeps 16 of the 50.
        QCOMPARE(Message(page)->text(), QString(16, QChar(0xFFFD)));
    }

    // The user's edits reach their bytes, nothing else changes.
    void edits_are_written()
    {
        DATA_FILE_READ_WRITE image;
        // Byte 5 holds 1, the code that leaves all three display boxes clear, so the clicks below
        // start from a known state.
        Function_Block(image, 0xFF, {{5, 1}, {45, 9}, {96, 0}, {97, 0}});
        const QString before = image.Ram_File_Text;
        DISPLAY_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QVERIFY(!Check(page, 5)->isChecked() && !Check(page, 6)->isChecked() && !Check(page, 7)->isChecked());
        Check(page, 5)->click();
        Pick(Combo(page, 11), 3);
        Check(page, 3)->click();  // firmware version, byte 97
        Pick(Combo(page, 4), 8);
        Message(page)->clear();
        QTest::keyClicks(Message(page), QStringLiteral("ABC"));
        page.Save_Windows_Data_To_Ram(&image);
        // Only the frequency box is checked now, and that combination is code 0, not 1.
        QCOMPARE(Function_Byte(image, 5), 0);
        QCOMPARE(Function_Byte(image, 45), 3);
        QCOMPARE(Function_Byte(image, 97), 1);
        QCOMPARE(Function_Byte(image, 96), 0);
        QCOMPARE(Function_Byte(image, 7), 8);
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Function_Settings + 100, 50),
                 QStringLiteral("414243") + QString(94, QLatin1Char('0')));
        QCOMPARE(Function_Byte(image, 0), 0xFF);  // untouched, no item
        QCOMPARE(Function_Byte(image, 150), 0xFF);
        // The neighbouring settings block still has all its 512 digits at F, so the save stayed
        // inside its own block.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Aprs_Settings, 256), QString(512, QLatin1Char('F')));
        // Only the zone-name box checked saves 4.
        Check(page, 5)->click();
        // The frequency box was checked earlier, so the click before this one clears it and the
        // zone box remains alone.
        Check(page, 7)->click();
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 5), 4);
        Q_UNUSED(before);
    }

    // Without GPS the unit rows are hidden, still loaded and saved; the option update shows them.
    void gps_absent()
    {
        Folder->Set_Setting(Settings_Key::FUNCTION_GPS(), false);
        DATA_FILE_READ_WRITE image;
        Function_Block(image, 0, {{35, 0x96}, {36, 0x99}});
        DISPLAY_SETTING_FORM page;
        // isVisible is true only when the parents are shown too, so without this the hidden-row
        // checks would pass for any widget.
        page.show();
        page.Set_Windows_Data_From_SP_Read(&image);
        QVERIFY(!Combo(page, 13)->isVisible());
        QVERIFY(!page.findChild<QWidget *>("label_23")->isVisible());
        Pick(Combo(page, 19), 0);
        page.Save_Windows_Data_To_Ram(&image);
        // Combo 19 uses bits 4-5: 0x99 with 01 replaced by 00 there is 0x89. Byte 35 keeps 0x96
        // although combo 15 cannot show its stored 2.
        QCOMPARE(Function_Byte(image, 36), 0x89);
        QCOMPARE(Function_Byte(image, 35), 0x96);
        page.Option_Select_Update(true);
        QVERIFY(Combo(page, 13)->isVisible());
        QCOMPARE(Combo(page, 13)->currentIndex(), 2);
    }

    // A retranslate puts the form's default boot message back and keeps the check boxes; the
    // load that follows restores the rest.
    void retranslate()
    {
        DATA_FILE_READ_WRITE image;
        Function_Block(image, 0, {{100, 'X'}, {96, 1}, {6, 4}});
        DISPLAY_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Message(page)->text(), QStringLiteral("X"));
        page.Retranslate_Windows_Text();
        QCOMPARE(Message(page)->text(), QStringLiteral("KVR-27P"));
        QVERIFY(Check(page, 1)->isChecked());
        QVERIFY(!Check(page, 2)->isChecked());
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, 3)->currentText(), QStringLiteral("8秒"));
        // The item counts are checked after a retranslate and a second load, so lists that were
        // appended to instead of refilled would fail here.
        QCOMPARE(Combo(page, 3)->count(), 30);
        QCOMPARE(Combo(page, 6)->count(), 41);
        QCOMPARE(Combo(page, 6)->itemText(40), QStringLiteral("1小时"));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(Tst_Display_Setting_Page)
#include "tst_display_setting_page.moc"
