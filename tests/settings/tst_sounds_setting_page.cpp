/*
 * Checks the sounds page against the bytes of the function block. The page tests fill an image,
 * load it into a fresh page, and then save it back or look at the widgets. Values that the page
 * cannot represent are shown as a default or as no selection, and they stay in the document until
 * the user edits that setting. The settings in the run folder decide which rows appear, so a test
 * that changes them does so before it constructs the page.
 */
#include "settings_page_fixture.h"

#include "settings/sounds_setting_form.h"
#include "settings/sounds_settings_codec.h"
#include "shell/settings_keys.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

using namespace Settings_Fixture;

class Tst_Sounds_Setting_Page : public QObject
{
    Q_OBJECT

    Run_Folder *Folder = nullptr;

    // This box is not part of the numbered checkBox series that Check looks up, so it has its own
    // helper.
    static QCheckBox *Usb(QWidget &page) { return page.findChild<QCheckBox *>(QStringLiteral("usbAudioTxCheckBox")); }

private slots:
    void init()
    {
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
    }
    void cleanup() { delete Folder; }

    void gain_lists()
    {
        // The argument is the index that gets the star, the mark of the default: the list has 16
        // levels, 0 to 15, and here entry 10 reads "10*".
        const QStringList levels = Sounds_Settings_Codec::Gain_Level_List(10);
        QCOMPARE(levels.size(), 16);
        QCOMPARE(levels.at(10), QStringLiteral("10*"));
        QCOMPARE(levels.at(15), QStringLiteral("15"));
        // Steps of half a decibel from -26.0, so entry i is -26 + i / 2: 51 gives -0.5, 52 gives
        // 0.0 and 63 gives 5.5. The star sits on 56, which is 2.0dB.
        const QStringList db = Sounds_Settings_Codec::Gain_dB_List();
        QCOMPARE(db.size(), 64);
        QCOMPARE(db.at(0), QStringLiteral("-26.0dB"));
        QCOMPARE(db.at(51), QStringLiteral("-0.5dB"));
        QCOMPARE(db.at(52), QStringLiteral("0.0dB"));
        QCOMPARE(db.at(56), QStringLiteral("2.0dB*"));
        QCOMPARE(db.at(63), QStringLiteral("5.5dB"));
    }

    void load_then_save_changes_nothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("all 0x00") << 0;
        QTest::newRow("all 0xFF") << 1;
        QTest::newRow("noise") << 2;
    }

    // Nothing is edited between load and save, so even bytes that the page shows as something
    // else, such as a gain of 0xFF, must come back as they were.
    void load_then_save_changes_nothing()
    {
        QFETCH(int, kind);
        DATA_FILE_READ_WRITE image;
        Fill_Kind(image, kind);
        const QString before = image.Ram_File_Text;
        SOUNDS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
    }

    // Zero is a valid value for the combo boxes checked here and selects their first entry, which
    // need not mean nothing: comboBox_7 starts at half a second.
    void all_zero()
    {
        DATA_FILE_READ_WRITE image;
        Fill(image, [](int) { return quint8(0); });
        SOUNDS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        for (int n = 1; n <= 13; ++n)
            QVERIFY(!Check(page, n)->isChecked());
        QVERIFY(!Usb(page)->isChecked());
        QCOMPARE(Combo(page, 6)->currentText(), QStringLiteral("低"));
        QCOMPARE(Combo(page, 7)->currentText(), QStringLiteral("0.5秒"));
        QCOMPARE(Combo(page, 9)->currentText(), QStringLiteral("低"));
        QCOMPARE(Combo(page, 10)->currentText(), QStringLiteral("0"));
        QCOMPARE(Combo(page, 11)->currentText(), QStringLiteral("-26.0dB"));
        QCOMPARE(Child<QComboBox>(page, "callEndToneCombo")->currentText(), QStringLiteral("常规"));
    }

    void all_ff()
    {
        DATA_FILE_READ_WRITE image;
        Fill(image, [](int) { return quint8(0xFF); });
        SOUNDS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // 0xFF is past the end of every gain list, so each box shows its starred default. The
        // defaults differ: level 10 in comboBox_10 and level 15 in comboBox_12.
        QCOMPARE(Combo(page, 10)->currentText(), QStringLiteral("10*"));
        QCOMPARE(Combo(page, 11)->currentText(), QStringLiteral("2.0dB*"));
        QCOMPARE(Combo(page, 12)->currentText(), QStringLiteral("15*"));
        QCOMPARE(Combo(page, 13)->currentText(), QStringLiteral("2.0dB*"));
        QCOMPARE(Child<QComboBox>(page, "callEndToneCombo")->currentData().toInt(), 0);
        for (int n = 1; n <= 13; ++n)
            QVERIFY(Check(page, n)->isChecked());
        // The USB box is the exception among the check boxes: 0xFF does not count as on, whereas
        // the thirteen numbered ones are checked by it.
        QVERIFY(!Usb(page)->isChecked());
        // These lists have no default to fall back on, so a value past their end leaves them
        // without a selection.
        for (int n : {3, 4, 5, 6, 7, 9})
            QCOMPARE(Combo(page, n)->currentIndex(), -1);
    }

    // An action is "check" with a box number, "usb", or "pick" with a combo box and an entry
    // index. Byte 29 holds two tones: checkBox_9 is bit 0 and checkBox_10 is bit 1. Adding bit 0
    // to 0x02 gives 0x03; clearing bit 1 of 0xFE gives 0x00, because an edit also drops the bits
    // that belong to no box.
    void edits_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("saved");
        QTest::newRow("call end alone, add start") << 29 << 0x02 << "check:9" << 0x03;
        QTest::newRow("FE: other bits cleared on an edit") << 29 << 0xFE << "check:10" << 0x00;
        QTest::newRow("USB 02 reads off, on saves 01") << 77 << 0x02 << "usb" << 0x01;
        QTest::newRow("key tone") << 26 << 0x07 << "check:3" << 0x00;
        QTest::newRow("scan start tone") << 70 << 0x00 << "check:12" << 0x01;
        QTest::newRow("microphone level 31") << 30 << 0 << "pick:9:34" << 34;
        QTest::newRow("AM analog gain") << 39 << 0xFF << "pick:10:10" << 10;
        QTest::newRow("AM-N digital gain") << 47 << 0 << "pick:13:63" << 63;
        QTest::newRow("call end sound MDC1") << 76 << 9 << "pick:callEndToneCombo:2" << 2;
    }

    // A user's edit is written with the Part's encoding; the neighbours keep their bytes.
    void edits()
    {
        QFETCH(int, byte);
        QFETCH(int, stored);
        QFETCH(QString, action);
        QFETCH(int, saved);
        DATA_FILE_READ_WRITE image;
        // The filler 0x5A is neither 0x00 nor 0xFF, so a neighbour that was cleared or reset by
        // the save shows up.
        Function_Block(image, 0x5A, {{byte, stored}});
        SOUNDS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        const QStringList parts = action.split(QLatin1Char(':'));
        // A click toggles the box, so the result depends on what the load made of the stored byte:
        // 0x07 reads as on for the key tone, and the click turns it off.
        if (parts.first() == "check")
            Check(page, parts.at(1).toInt())->click();
        else if (parts.first() == "usb")
            Usb(page)->click();
        else
            Pick(parts.at(1).startsWith("call") ? Child<QComboBox>(page, qPrintable(parts.at(1)))
                                                : Combo(page, parts.at(1).toInt()),
                 parts.at(2).toInt());
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, byte), saved);
        // Covers the whole block of 256 bytes except the edited one, which was compared just
        // above.
        for (int n = 0; n < 256; ++n) {
            if (n != byte)
                QVERIFY2(Function_Byte(image, n) == (n == byte ? stored : 0x5A), qPrintable(QString::number(n)));
        }
        // A byte of the next settings area, to show that the save does not write beyond its own
        // block.
        QCOMPARE(Byte_At(image, Memory_Map::Aprs_Settings), 0x5A);
    }

    // The gains and the call-end sound survive a retranslate without a load.
    void retranslate_keeps_gains()
    {
        DATA_FILE_READ_WRITE image;
        Function_Block(image, 0, {{39, 3}, {40, 20}, {41, 4}, {47, 60}, {76, 1}, {14, 2}});
        SOUNDS_SETTING_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // The lists get new texts without another load, so the page must remember the selected
        // entries by itself. The stored values differ from the starred defaults, which makes a
        // fall back to a default visible.
        page.Retranslate_Windows_Text();
        QCOMPARE(Combo(page, 10)->currentIndex(), 3);
        QCOMPARE(Combo(page, 11)->currentIndex(), 20);
        QCOMPARE(Combo(page, 12)->currentIndex(), 4);
        QCOMPARE(Combo(page, 13)->currentIndex(), 60);
        QCOMPARE(Child<QComboBox>(page, "callEndToneCombo")->currentText(), QStringLiteral("MDC0"));
        QCOMPARE(Combo(page, 6)->currentIndex(), 0);
    }

    // Without noise cancelling the row is hidden, its byte kept, and the section says plain VOX.
    void noise_cancel_absent()
    {
        Folder->Set_Setting(Settings_Key::FUNCTION_NOISE_CANCEL(), false);
        DATA_FILE_READ_WRITE image;
        // The 7 is more than a plain on or off, so a save that rewrote the hidden row from its
        // check box would change it.
        Function_Block(image, 0, {{12, 7}});
        SOUNDS_SETTING_FORM page;
        // Without show, isVisible would be false for every row and the checks for visible rows
        // could not pass.
        page.show();
        page.Set_Windows_Data_From_SP_Read(&image);
        QVERIFY(!Check(page, 6)->isVisible());
        QCOMPARE(page.findChild<QLabel *>("label_6")->text(), QStringLiteral("▼『声控』"));
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Function_Byte(image, 12), 7);
        // The option comes back without another load. The row must appear with the state loaded
        // earlier, and since 7 is not zero, the box is checked.
        page.Option_Select_Update(true);
        QVERIFY(Check(page, 6)->isVisible());
        QVERIFY(Check(page, 6)->isChecked());
        QCOMPARE(page.findChild<QLabel *>("label_16")->text(), QStringLiteral("AI声控开关"));
        // The rows hidden for good stay hidden.
        QVERIFY(!Check(page, 2)->isVisible());
        QVERIFY(!Combo(page, 4)->isVisible());
        // The counterpart to the two checks above: an ordinary row is visible, so those two are
        // hidden on purpose and not because the page is not shown.
        QVERIFY(Check(page, 3)->isVisible());
    }
};

QTEST_MAIN(Tst_Sounds_Setting_Page)
#include "tst_sounds_setting_page.moc"
