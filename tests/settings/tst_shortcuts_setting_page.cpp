/*
 * Checks how the shortcuts page and its codec translate between stored bytes and widgets. Most
 * tests fill a document image, load it into a fresh page, perhaps pick or click something, save
 * back into the same image and compare bytes. The rule behind them is that a save changes what the
 * user edited and leaves other bytes as stored, even when the page cannot show their value.
 * Function flags live in the run folder's settings and are set before the page is constructed, so
 * init must have made the folder first.
 */
#include "settings_page_fixture.h"

#include "settings/key_settings_codec.h"
#include "settings/shortcuts_setting_form.h"
#include "shell/settings_keys.h"

#include <QCheckBox>
#include <QtTest>

using namespace Settings_Fixture;

class Tst_Shortcuts_Setting_Page : public QObject
{
    Q_OBJECT

    Run_Folder *Folder = nullptr;

    // The prefix is added here, so "lock_pf1" finds checkBox_lock_pf1. A wrong name gives null,
    // which the tests follow without a check.
    static QCheckBox *Check(QWidget &page, const char *name)
    {
        return page.findChild<QCheckBox *>(QString::fromLatin1("checkBox_") + QLatin1String(name));
    }
    // Switches all seven optional functions together. Call it before constructing the page, as the
    // tests do, so that the page starts with these flags.
    void Flags(bool on)
    {
        for (const char *key : {"GPS", "BT", "WX", "FM_RADIO", "SCRAMBLE", "VFO", "NOISE_CANCEL"})
            Folder->Set_Setting(QStringLiteral("SYSTEM_SETTING/FUNCTION_") + QLatin1String(key), on);
    }

private slots:
    void init()
    {
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
    }
    void cleanup() { delete Folder; }

    // The two full lists: 43 codes each, TBST only long, sub-band PTT only short.
    void key_lists()
    {
        // The counters demand codes in order and without gaps: the first function that has a short
        // code must have 0, the next one 1, and so on, and likewise for the long codes. A negative
        // code means that the function is not in that list.
        int shorts = 0, longs = 0;
        for (const auto &function : Key_Settings_Codec::Key_Functions()) {
            if (function.Short_Code >= 0)
                QCOMPARE(function.Short_Code, shorts++);
            if (function.Long_Code >= 0)
                QCOMPARE(function.Long_Code, longs++);
        }
        // The loop alone would accept a list that stops early; the totals pin both to the codes 0
        // to 42.
        QCOMPARE(shorts, 43);
        QCOMPARE(longs, 43);
    }

    // Hex 25 sets bits 0, 2 and 5. Hex 40 lies above the six lock bits and G1 is no number, and
    // both fall back to 31, which is bits 0 to 4. Of the mode byte the low four bits count: 0x1A
    // gives 0x0A, 0xFF gives 15 and 0x10 gives 0.
    void lock_and_band_bits_data()
    {
        QTest::addColumn<QString>("lock_pair");
        QTest::addColumn<int>("modes");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("band");
        QTest::newRow("25 checks PF1, top key, PTT") << "25" << 0x1A << 0x25 << 0x0A;
        QTest::newRow("40 reads as 31") << "40" << 0xFF << 31 << 15;
        QTest::newRow("not hex reads as 31") << "G1" << 0x10 << 31 << 0;
    }

    void lock_and_band_bits()
    {
        QFETCH(QString, lock_pair);
        QFETCH(int, modes);
        QFETCH(int, lock);
        QFETCH(int, band);
        // The block is hex text, 512 characters for 256 bytes.
        QString block(512, QLatin1Char('0'));
        // Byte n starts at character 2n, so 66 is byte 33. The pair is put in as text because "G1"
        // could not be expressed as a byte value.
        block.replace(66, 2, lock_pair);
        Settings_Block::Set_Byte(block, 187, modes);
        const Key_Settings_Codec::Values values = Key_Settings_Codec::Decode(block);
        QCOMPARE(values.Lock_Type, lock);
        QCOMPARE(values.Band_Modes, band);
    }

    void load_then_save_changes_nothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("flags");
        QTest::newRow("all 0x00") << 0 << true;
        QTest::newRow("all 0xFF") << 1 << true;
        QTest::newRow("all 0xFF, no options") << 1 << false;
        QTest::newRow("noise") << 2 << true;
        QTest::newRow("noise, no options") << 2 << false;
    }

    // Hidden functions, codes past the lists and 41 on the top key all stay as stored.
    void load_then_save_changes_nothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, flags);
        // The flags come before the page, so that the rows without options load with the optional
        // functions already switched off.
        Flags(flags);
        DATA_FILE_READ_WRITE image;
        Fill_Kind(image, kind);
        const QString before = image.Ram_File_Text;
        SHORTCUTS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
        // Turns every option the other way after the load. The lists may now offer other
        // functions, yet the save that follows must still write the stored codes, since no user
        // has picked anything.
        page.Option_Select_Update(!flags, !flags, !flags, !flags, !flags, !flags, !flags);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
    }

    // 0xFF is no valid key code, so the key boxes show the entry for none, while the auto lock and
    // the lock delay stay without a selection. The lock bits fall back to 0x1F and the band modes
    // keep the low four bits, 0x0F.
    void all_ff_shows()
    {
        DATA_FILE_READ_WRITE image;
        Fill(image, [](int) { return quint8(0xFF); });
        SHORTCUTS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        for (int n : {1, 2, 3, 4, 5, 6, 10, 19, 20, 21})
            QCOMPARE(Combo(page, n)->currentText(), QStringLiteral("无"));
        QCOMPARE(Combo(page, 7)->currentIndex(), -1);
        QCOMPARE(Combo(page, 8)->currentIndex(), -1);
        QCOMPARE(page.Get_Lock_Type_Bits(), 0x1F);
        QCOMPARE(page.Get_Band_Mode_Bits(), 0x0F);
    }

    // Scan is 4 in the short list and 5 in the long one, because TBST, code 2, exists just in the
    // long list and shifts what follows. Sub-band PTT, short code 41, evens this out again, so the
    // main band switch is 42 in both.
    void codes_data()
    {
        QTest::addColumn<int>("combo");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("scan short") << 1 << 16 << "扫描" << 4;
        QTest::newRow("scan long") << 2 << 17 << "扫描" << 5;
        QTest::newRow("main band short") << 3 << 18 << "主频段切换" << 42;
        QTest::newRow("main band long") << 6 << 21 << "主频段切换" << 42;
        QTest::newRow("TBST long") << 10 << 80 << "TBST发送" << 2;
        QTest::newRow("digit 9") << 19 << 89 << "监听" << 26;
        QTest::newRow("menu key") << 20 << 90 << "频谱" << 24;
        QTest::newRow("back key") << 21 << 91 << "声控" << 1;
    }

    // One function, two codes: a pick writes the code of its own list.
    void codes()
    {
        QFETCH(int, combo);
        QFETCH(int, byte);
        QFETCH(QString, text);
        QFETCH(int, code);
        DATA_FILE_READ_WRITE image;
        Function_Block(image, 0, {});
        SHORTCUTS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // Looked up by text because a position in the box need not equal the code, as functions
        // can be left out of a list.
        const int index = Combo(page, combo)->findText(text);
        QVERIFY(index >= 0);
        Pick(Combo(page, combo), index);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, byte), code);
        // Loads the image that was just written, so the code is checked in the reading direction
        // too.
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, combo)->currentText(), text);
        // Some functions must not be offered on certain keys: no sub-band PTT on comboBox_5, no
        // TBST on a short press.
        QCOMPARE(Combo(page, 5)->findText(QStringLiteral("副频PTT")), -1);
        QCOMPARE(Combo(page, 1)->findText(QStringLiteral("TBST发送")), -1);
        QCOMPARE(Combo(page, 1)->findText(QStringLiteral("调试信息")), -1);
    }

    // Side key 1 short = sub-band PTT: the long-press row hides and its byte is kept even after a pick.
    void sub_band_ptt_hides_the_long_press()
    {
        DATA_FILE_READ_WRITE image;
        // Byte 16 holds the short press and byte 17 the long press of the same key. Code 41 in the
        // first makes the second meaningless, yet its 9 must not be lost.
        Function_Block(image, 0, {{16, 41}, {17, 9}});
        SHORTCUTS_SETTING_FORM page;
        // isVisible is true only when the parents are shown as well, so without show the later
        // checks for a visible row could not pass.
        page.show();
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, 1)->currentText(), QStringLiteral("副频PTT"));
        QVERIFY(!Combo(page, 2)->isVisible());
        QVERIFY(!page.findChild<QWidget *>("line_5")->isVisible());
        Pick(Combo(page, 2), 3);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 17), 9);
        // Leaving sub-band PTT brings the row back together with the pick made while it was
        // hidden. That pick was held back and not dropped, so this save writes 3 where the one
        // before kept 9.
        Pick(Combo(page, 1), 0);
        QVERIFY(Combo(page, 2)->isVisible());
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 16), 0);
        QCOMPARE(Function_Byte(image, 17), 3);  // the earlier pick, "信标发送"
    }

    // A code the radio does not offer shows none and stays until the user picks another function.
    void hidden_function_kept()
    {
        Flags(false);
        DATA_FILE_READ_WRITE image;
        // Three stored codes that their boxes do not offer here. Each box shows none, but the save
        // must not mistake that display for a choice and write 0.
        Function_Block(image, 0, {{17, 18}, {20, 41}, {80, 41}});
        SHORTCUTS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Combo(page, 2)->currentText(), QStringLiteral("无"));
        QCOMPARE(Combo(page, 5)->currentText(), QStringLiteral("无"));
        QCOMPARE(Combo(page, 10)->currentText(), QStringLiteral("无"));
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 17), 18);
        QCOMPARE(Function_Byte(image, 20), 41);
        QCOMPARE(Function_Byte(image, 80), 41);
        Pick(Combo(page, 2), Combo(page, 2)->findText(QStringLiteral("扫描")));
        // This box already showed none, but picking an entry counts as the user's decision, so the
        // stored 41 becomes 0.
        Pick(Combo(page, 5), 0);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 17), 5);
        QCOMPARE(Function_Byte(image, 20), 0);
    }

    // Work-mode bits: a touched box changes its own bit, a disabled box's bit is kept.
    void band_modes()
    {
        Folder->Set_Setting(Settings_Key::FUNCTION_WX(), false);
        DATA_FILE_READ_WRITE image;
        // 0x1A is binary 00011010: bit 1 is VFO, bit 3 is weather, and bit 4 belongs to no box. It
        // survives the first save because nothing was touched.
        Function_Block(image, 0, {{187, 0x1A}, {33, 0x25}});
        SHORTCUTS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QVERIFY(Check(page, "band_mode_vfo")->isChecked());
        QVERIFY(Check(page, "band_mode_wx")->isChecked());  // shown checked, though disabled
        QVERIFY(!Check(page, "band_mode_wx")->isEnabled());
        QVERIFY(Check(page, "lock_pf1")->isChecked() && Check(page, "lock_top")->isChecked()
                && Check(page, "lock_ptt")->isChecked() && !Check(page, "lock_pf2")->isChecked());
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 187), 0x1A);
        Check(page, "band_mode_memory")->click();
        Check(page, "lock_pf2")->click();
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 187), 0x0B);  // memory on, weather kept, bits 4-7 cleared
        // The click on PF2 adds bit 1 to 0x25, which gives 0x27.
        QCOMPARE(Function_Byte(image, 33), 0x27);
    }

    // A retranslate alone keeps every key, the auto lock and the lock delay.
    void retranslate_keeps_selections()
    {
        DATA_FILE_READ_WRITE image;
        Function_Block(image, 0, {{16, 4}, {17, 5}, {89, 42}, {32, 1}, {34, 30}, {187, 5}});
        SHORTCUTS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // No load follows, so the page itself has to restore the selections after it has put new
        // texts into the lists.
        page.Retranslate_Windows_Text();
        QCOMPARE(Combo(page, 1)->currentText(), QStringLiteral("扫描"));
        QCOMPARE(Combo(page, 2)->currentText(), QStringLiteral("扫描"));
        QCOMPARE(Combo(page, 19)->currentText(), QStringLiteral("主频段切换"));
        QCOMPARE(Combo(page, 7)->currentIndex(), 1);
        // The stored 30 is an index: the last of the 31 entries.
        QCOMPARE(Combo(page, 8)->currentText(), QStringLiteral("10分钟"));
        QCOMPARE(page.Get_Band_Mode_Bits(), 5);
    }

    // A page that has never seen a document shows usable defaults. The lock and band bits equal
    // those of a block full of 0xFF, but the auto lock and the delay have an entry selected here,
    // where 0xFF leaves them blank.
    void before_first_load()
    {
        SHORTCUTS_SETTING_FORM page;
        QCOMPARE(Combo(page, 1)->currentText(), QStringLiteral("无"));
        QCOMPARE(Combo(page, 7)->currentText(), QStringLiteral("关闭"));
        QCOMPARE(Combo(page, 8)->currentText(), QStringLiteral("3秒"));
        QCOMPARE(Combo(page, 8)->count(), 31);
        QCOMPARE(page.Get_Lock_Type_Bits(), 31);
        QCOMPARE(page.Get_Band_Mode_Bits(), 15);
    }
};

QTEST_MAIN(Tst_Shortcuts_Setting_Page)
#include "tst_shortcuts_setting_page.moc"
