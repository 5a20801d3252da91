// The radio information page: identification replies of each length class, as tables and after
// real reads of the simulated radio with and without a read password.
#include "dialog_answer.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"

#include "settings/radio_identity.h"
#include "settings/radio_info_form.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// An E1 reply of the given total byte count: head, command, the model text and '_', two unused
// bytes, both protection flags, then the fields at their offsets behind the model text, and the
// check byte and FD.
QString Reply(int total, const QByteArray &model, const QMap<int, QByteArray> &fields, char check = '\0')
{
    QByteArray frame = QByteArray::fromHex("FEEFEEE1") + model + "_";
    frame.append(QByteArray(total - frame.size(), '\0'));
    // This is the index of the '_': 11 for the seven-byte KVR-27P. Field key 5 then lands on byte
    // 16, and a longer or shorter model moves all fields with it.
    const int m = 4 + model.size();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // A field is clipped before the last two bytes, so a short total cuts the serial number
        // instead of overwriting the check byte.
        for (int i = 0; i < it.value().size() && m + it.key() + i < total - 2; ++i)
            frame[m + it.key() + i] = it.value().at(i);
    }
    // The check byte is not calculated. Rows that pass a letter use it as a marker that would show
    // up in the text if a field were read too far.
    frame[total - 2] = check;
    frame[total - 1] = char(0xFD);
    return QStringLiteral("RX_Frame:") + QString::fromLatin1(frame.toHex().toUpper());
}

QMap<int, QByteArray> Long_Fields()
{
    // The keys are offsets from the '_'. The three font bytes at 45 push the hardware text to 48
    // and the serial number to 57. With a seven-byte model the 20-byte serial number covers bytes
    // 68 to 87, which together with the check byte and FD makes 90.
    return {{5, "SW123456"},
            {14, QByteArray::fromHex("0A0005")},
            {17, QByteArray::fromHex("010203")},
            {45, QByteArray::fromHex("FFFFFF")},
            {48, "HW9876543"},
            {57, QByteArray("ABC") + QByteArray(17, '\0')}};
}

QMap<int, QByteArray> Medium_Fields()
{
    // Without the font bytes, hardware and serial number sit three bytes earlier than in the long
    // reply. Decoding one class with the other's offsets would therefore give shifted text.
    return {{5, "SW123456"}, {45, "HW9876543"}, {54, "SERIAL0001"}};
}

} // namespace

class Tst_Radio_Info_Page : public QObject
{
    Q_OBJECT

    static QString Text(QWidget &page, const char *name)
    {
        return page.findChild<QLineEdit *>(QLatin1String(name))->text();
    }
    static bool Font_Row_Shown(QWidget &page)
    {
        // The page is not shown in these tests, so isVisible would be false throughout; isHidden
        // reports the widget's own state. The edit, its label and the line must all be unhidden,
        // so a row that is only partly hidden counts as not shown.
        return !page.findChild<QLineEdit *>(QStringLiteral("lineEdit_8"))->isHidden()
               && !page.findChild<QLabel *>(QStringLiteral("label_70"))->isHidden()
               && !page.findChild<QWidget *>(QStringLiteral("line_34"))->isHidden();
    }

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup()
    {
        // An answer still queued means that an expected dialog did not open. A failed comparison
        // returns before the Clear below, which is why init clears as well.
        QCOMPARE(Dialog_Answer::Pending(), 0);
        Dialog_Answer::Clear();
    }

    void versions_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("font");
        // Each byte is printed in decimal, the last two padded to two digits: 0A 00 05 gives
        // 10.00.05, while a first byte of 01 stays a single 1.
        QTest::newRow("0A 00 05") << "0A0005" << "10.00.05" << "10.00.05";
        QTest::newRow("01 02 03") << "010203" << "1.02.03" << "1.02.03";
        QTest::newRow("FF FF FF") << "FFFFFF" << "255.255.255" << "1.0.0";
        QTest::newRow("1F 00 00") << "1F0000" << "31.00.00" << "31.00.00";
        // The font text looks at the first byte before the rest: 20 and above give 1.0.0 even when
        // the following digits are not hex. The row before it, 1F, is still printed as a version.
        // The plain version text needs all three bytes to be valid and is empty here.
        QTest::newRow("20 xx") << "20GG00" << "" << "1.0.0";
        QTest::newRow("short") << "0102" << "" << "";
        // The first byte is below 20, so the font version must be parsed as well, and it also ends
        // up empty.
        QTest::newRow("not hex") << "01ZZ03" << "" << "";
    }

    void versions()
    {
        QFETCH(QString, field);
        QFETCH(QString, version);
        QFETCH(QString, font);
        QCOMPARE(Radio_Identity::Version_Text(field), version);
        QCOMPARE(Radio_Identity::Font_Version_Text(field), font);
    }

    void replies_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("expected");  // model, serial, hardware, software, picture, language, font
        QTest::addColumn<bool>("font_row");
        // Built separately because zero characters inside a literal would end the string. The
        // software field keeps its zero bytes, unlike the serial number, where ABC and 17 zeros
        // show as ABC.
        const QString nul2 = QString(2, QChar(0));
        QTest::newRow("42 bytes") << Reply(42, "KVR-27P", {{5, "SW123456"}})
                                  << QStringList{"KVR-27P", "", "", "SW123456", "", "", ""} << false;
        QTest::newRow("86 bytes") << Reply(86, "KVR-27P", Medium_Fields())
                                  << QStringList{"KVR-27P", "SERIAL0001", "HW9876543", "SW123456", "", "", ""} << false;
        QTest::newRow("90 bytes") << Reply(90, "KVR-27P", Long_Fields())
                                  << QStringList{"KVR-27P", "ABC", "HW9876543", "SW123456", "10.00.05", "1.02.03", "1.0.0"}
                                  << true;
        QTest::newRow("software with zero bytes") << Reply(42, "KVR-27P", {{5, QByteArray("ABCDEF\0\0", 8)}})
                                                  << QStringList{"KVR-27P", "", "", "ABCDEF" + nul2, "", "", ""} << false;
        // A 5-byte model text: every field two bytes earlier and the reply two bytes shorter.
        QTest::newRow("5-byte model, long") << Reply(88, "KV-27", Long_Fields())
                                            << QStringList{"KV-27", "ABC", "HW9876543", "SW123456", "10.00.05",
                                                           "1.02.03", "1.0.0"}
                                            << true;
        // The reply class depends on the total less the extra model bytes: 89 with a nine-byte
        // model corresponds to 87 with seven, which is medium. The same 89 with KVR-27P, further
        // down, is long.
        QTest::newRow("9-byte model, medium") << Reply(89, "KVR-27P-X", Medium_Fields())
                                              << QStringList{"KVR-27P-X", "SERIAL0001", "HW9876543", "SW123456", "",
                                                             "", ""}
                                              << false;
        // One model byte less than KVR-27P makes the short reply 41 bytes instead of 42.
        QTest::newRow("6-byte model, short") << Reply(41, "KVR-27", {{5, "SW123456"}})
                                             << QStringList{"KVR-27", "", "", "SW123456", "", "", ""} << false;
        // Replies shorter than the serial-number field: the field ends before the check byte and FD.
        for (int total : {85, 86})
            QTest::newRow(qPrintable(QString("%1 bytes, field past the data").arg(total)))
                << Reply(total, "KVR-27P", Medium_Fields(), 'z')
                << QStringList{"KVR-27P", "SERIAL0001", "HW9876543", "SW123456", "", "", ""} << false;
        // At 88 bytes the serial number starts at byte 68 and the check byte is at 86, so 18 of
        // its 20 bytes are there; at 89 there are 19. The z must not be taken for the next one.
        for (int total : {88, 89})
            QTest::newRow(qPrintable(QString("%1 bytes, field past the data").arg(total)))
                << Reply(total, "KVR-27P", Long_Fields(), 'z')
                << QStringList{"KVR-27P", "ABC", "HW9876543", "SW123456", "10.00.05", "1.02.03", "1.0.0"} << true;
        // With no zero byte to end it early, the text shows exactly where reading stops. In 85
        // bytes the field starts at 65 and the check byte is at 83, which leaves 18 letters, A to
        // R.
        QMap<int, QByteArray> twenty = Medium_Fields();
        twenty[54] = "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("85 bytes, twenty letters")
            << Reply(85, "KVR-27P", twenty, 'z')
            << QStringList{"KVR-27P", "ABCDEFGHIJKLMNOPQR", "HW9876543", "SW123456", "", "", ""} << false;
        // A length outside the known classes fills nothing, not even the model and software fields
        // that all classes share.
        QTest::newRow("other length") << Reply(60, "KVR-27P", {{5, "SW123456"}})
                                      << QStringList{"", "", "", "", "", "", ""} << false;
    }

    void replies()
    {
        QFETCH(QString, notice);
        QFETCH(QStringList, expected);
        QFETCH(bool, font_row);
        RADIO_INFO_FORM page;
        page.Clone_Read_Write_Notice_Get(notice);
        // The order matches the expected list. The numbering skips lineEdit_5, so an index into
        // the list is not the number in the widget name.
        const char *names[] = {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_6", "lineEdit_7",
                               "lineEdit_8"};
        for (int i = 0; i < 7; ++i)
            QVERIFY2(Text(page, names[i]) == expected.at(i), names[i]);
        QCOMPARE(Font_Row_Shown(page), font_row);
        QVERIFY(page.findChild<QLineEdit *>("lineEdit")->isHidden());  // the model row is never shown
    }

    // A 7-byte model text without '_' or with '_' right at byte 4 counts as seven bytes.
    void model_length()
    {
        QCOMPARE(Radio_Identity::Model_Length(QStringLiteral("FEEFEEE1") + QString(40, QLatin1Char('1'))), 7);
        // 5F directly behind the command would mean a model of no bytes, so the default of seven
        // is used, as it is when no '_' is found.
        QCOMPARE(Radio_Identity::Model_Length(QStringLiteral("FEEFEEE15F") + QString(40, QLatin1Char('1'))), 7);
        // The separator is found in lower-case hex too: four bytes of 41 stand before it, so the
        // length is 4.
        QCOMPARE(Radio_Identity::Model_Length(QStringLiteral("FEEFEEE1414141415f")), 4);
        QCOMPARE(Radio_Identity::Model_Length(QStringLiteral("FEEF")), 7);
    }

    // Other notices change nothing; a short reply after a long one clears and hides; a language
    // switch empties every field and keeps the rows as they are.
    void sequence()
    {
        RADIO_INFO_FORM page;
        page.Clone_Read_Write_Notice_Get(Reply(90, "KVR-27P", Long_Fields()));
        page.Clone_Read_Write_Notice_Get(QStringLiteral("TX_Frame:FEEFEEE1"));
        // The first 17 characters are the nine of "RX_Frame:" and the eight digits of head and
        // command. Replacing them gives a frame with a valid long body whose command is E2, so
        // only the command can be the reason for ignoring it.
        page.Clone_Read_Write_Notice_Get(QStringLiteral("RX_Frame:FEEFEEE2") + Reply(90, "KVR-27P", Long_Fields()).mid(17));
        QCOMPARE(Text(page, "lineEdit_2"), QStringLiteral("ABC"));
        page.Retranslate_Windows_Text();
        QVERIFY(Text(page, "lineEdit_2").isEmpty());
        QVERIFY(Text(page, "lineEdit_8").isEmpty());
        QVERIFY(Font_Row_Shown(page));
        page.Clone_Read_Write_Notice_Get(Reply(90, "KVR-27P", Long_Fields()));
        // The short reply has no serial number or font version. Both must be cleared, or the page
        // would mix the data of two radios.
        page.Clone_Read_Write_Notice_Get(Reply(42, "KVR-27P", {{5, "SW654321"}}));
        QVERIFY(Text(page, "lineEdit_2").isEmpty());
        QCOMPARE(Text(page, "lineEdit_4"), QStringLiteral("SW654321"));
        QVERIFY(!Font_Row_Shown(page));
    }

    void read_from_the_radio_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("password");
        // The identity is handed to the simulator as it stands, either as a class name or, in the
        // rows below, as a byte count.
        QTest::newRow("short") << "short" << "";
        QTest::newRow("medium") << "medium" << "";
        QTest::newRow("long") << "long" << "";
        QTest::newRow("short, read password") << "short" << "pw1";
        QTest::newRow("medium, read password") << "medium" << "pw1";
        QTest::newRow("long, read password") << "long" << "pw1";
        // Replies that end inside the serial-number field.
        for (const char *length : {"85", "86", "88", "89"})
            QTest::newRow(qPrintable(QString("%1 bytes").arg(length))) << length << "";
    }

    // F5 in the main window: the page shows the simulated radio, also behind a read password.
    void read_from_the_radio()
    {
        QFETCH(QString, identity);
        QFETCH(QString, password);
        Sim_Work_Dir dir;
        QVERIFY(dir.Is_Valid());
        Sim_Radio_Process sim;
        QStringList options{QStringLiteral("--identity=") + identity, QStringLiteral("--serial=SN0042")};
        if (!password.isEmpty())
            options << QStringLiteral("--read-password=") + password;
        QVERIFY2(sim.Start(options), qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();
        // The port is set before the main window is built, so the window starts with the simulated
        // radio's device path in its settings.
        dir.Set_Setting(Settings_Key::PORT(), sim.Device_Path());
        MainWindow window;
        auto *page = window.findChild<RADIO_INFO_FORM *>();
        QVERIFY(page);
        // What the previous radio left must not survive the read.
        page->Clone_Read_Write_Notice_Get(Reply(90, "KVR-27P", Long_Fields()));
        if (!password.isEmpty()) {
            // Answers are queued before the read starts, because the read does not return while
            // its dialogs are open. They are queued in the order the dialogs appear: the password
            // first, then the result box. The password is captured by value, so the stored answer
            // does not depend on this scope.
            Dialog_Answer::Next([password](QWidget *modal) {
                QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_3")), password);
                modal->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
            });
        }
        Dialog_Answer::Accept_Message_Box();
        window.on_action_5_triggered();
        // The result box has to report a successful read. On failure its whole text is printed,
        // which tells more than an empty field would.
        QVERIFY2(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("读频成功")),
                 qPrintable(Dialog_Answer::Seen_Boxes().last()));
        QCOMPARE(Text(*page, "lineEdit"), QStringLiteral("KVR-27P"));
        QCOMPARE(Text(*page, "lineEdit_4"), QStringLiteral("V3.09.21"));
        // toInt gives 0 for a class name, so only the counts 88 and 89 pass the comparison; 85 and
        // 86 count as medium.
        const bool is_long = identity == "long" || identity.toInt() > 87;
        QCOMPARE(Text(*page, "lineEdit_2"), identity == "short" ? QString() : QStringLiteral("SN0042"));
        QCOMPARE(Text(*page, "lineEdit_3"), identity == "short" ? QString() : QStringLiteral("HW1.00.00"));
        QCOMPARE(Text(*page, "lineEdit_6"), is_long ? QStringLiteral("1.02.03") : QString());
        // The simulated values differ from those in Long_Fields, so a leftover is noticed: the
        // earlier reply put 1.02.03 into this field, where the radio gives 1.00.01.
        QCOMPARE(Text(*page, "lineEdit_7"), is_long ? QStringLiteral("1.00.01") : QString());
        QCOMPARE(Text(*page, "lineEdit_8"), is_long ? QStringLiteral("1.00.00") : QString());
        QCOMPARE(Font_Row_Shown(*page), is_long);
        sim.Stop();
    }
};

QTEST_MAIN(Tst_Radio_Info_Page)
#include "tst_radio_info_page.moc"
