// The option-information tool: its block and serial numbers, its settings, and the write at
// 9600 baud against the simulated radio.

#include "dialog_answer.h"
#include "native_digits.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"

#include "link/option_info_write_dialog.h"
#include "shell/settings_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// Checks the option-information dialog from its static helpers up to whole writes. The first tests
// call the functions that make the serial number, the 32-byte block and the command payload, and
// compare bytes directly. The settings tests construct the dialog over a Sim_Work_Dir and watch
// which keys change. The write tests go through Write(), which starts a simulated radio, presses
// the button and gathers the dialog's end state, the stored bytes and the log. Message boxes are
// answered through the shared Dialog_Answer, so an answer must be armed before the press; init()
// clears it and cleanup() checks that none is left.
class Tst_Option_Info : public QObject
{
    Q_OBJECT

private:
    // What one call of Write() leaves behind, read from the dialog, from the radio's output file
    // and from its log.
    struct Write_Outcome
    {
        // Stays -1 when Write() gives up before the press, so a setup failure cannot pass for one
        // of the dialog's own results.
        int result = -1;
        QString serial_after;
        QByteArray stored; // the 32 bytes the radio keeps, empty when it kept none
        QStringList log;
    };

    // One press of the write button with the dialog set to mode and serial text.
    Write_Outcome Write(Sim_Work_Dir &dir, const QStringList &sim_options, int mode, const QString &serial,
                        bool auto_add, bool expect_box)
    {
        Write_Outcome outcome;
        Sim_Radio_Process sim;
        // Both paths lie in the caller's work directory, so the simulator's output can still be
        // read after its process has ended.
        const QString stored = dir.File(QStringLiteral("option.hex"));
        const QString log = dir.File(QStringLiteral("sim.log"));
        // The caller's options are copied before the fixed ones are appended. --strict-baud makes
        // the simulator deaf to other speeds, so a write at the wrong baud rate shows up as
        // silence.
        if (!sim.Start(QStringList(sim_options) << QStringLiteral("--strict-baud") << QStringLiteral("--option-out=") + stored
                                                << QStringLiteral("--log=") + log)) {
            qWarning("Write: %s", qUtf8Printable(sim.Error()));
            return outcome;
        }
        // The simulated port has to be on offer and stored as the chosen one before the dialog is
        // constructed and scans for ports.
        sim.Offer_As_Cable_Port();
        dir.Set_Setting(Settings_Key::PORT(), sim.Device_Path());
        Option_Info_Write_Dialog dialog;
        dialog.findChild<QComboBox *>(QStringLiteral("comboBox_2"))->setCurrentIndex(mode);
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(auto_add);
        dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(serial);
        // The port scan is called directly, so the list is filled now and not at some later timer
        // tick.
        dialog.timer_ComList_Check_UpDate();
        // Without this check a missing port would lead to the "no port" box, which looks like a
        // failed write and hides the real cause.
        if (dialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->currentText() != sim.Device_Path()) {
            qWarning("Write: the port list does not offer %s", qUtf8Printable(sim.Device_Path()));
            return outcome;
        }
        // The press below returns only when the write is over, so the answer to its box must be
        // waiting beforehand. Arming one that is not needed makes cleanup() fail.
        if (expect_box)
            Dialog_Answer::Accept_Message_Box();
        dialog.on_pushButton_clicked();
        outcome.result = dialog.Result_Code;
        outcome.serial_after = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text();
        // The radio is stopped before its files are read, because it writes them as it ends.
        sim.Stop();
        QFile file(stored);
        // A file that cannot be opened leaves stored empty, which is how a refused write is
        // recognised.
        if (file.open(QIODevice::ReadOnly))
            outcome.stored = QByteArray::fromHex(file.readAll().trimmed());
        outcome.log = Sim_Read_Log(log);
        return outcome;
    }

private slots:
    void init()
    {
        Dialog_Answer::Clear();
    }

    void cleanup()
    {
        // An answer still pending means that a box the test expected never appeared.
        QCOMPARE(Dialog_Answer::Pending(), 0);
    }

    void automatic_serial_number()
    {
        // The expected text is year, month, day, hour, minute and second with two digits each,
        // then the first two digits of the milliseconds: 891 gives 89, which makes 14 digits in
        // all.
        const QDateTime when(QDate(2025, 3, 4), QTime(5, 6, 7, 891));
        const QString serial = Option_Info_Write_Dialog::Auto_Serial_Number(when);
        QCOMPARE(serial, QStringLiteral("25030405060789"));
        // Mode 0 stores the serial as a number: 25030405060789 is 16C3D866F8B5 in hexadecimal,
        // right-aligned in eight big-endian bytes.
        const QByteArray block = Option_Info_Write_Dialog::Option_Info_Block(0, serial, 1, 12, 0);
        QCOMPARE(block.size(), 32);
        QCOMPARE(block.left(8), QByteArray::fromHex("000016C3D866F8B5"));
        // The version numbers are stored as their decimal digits, so 12 becomes the byte 12
        // hexadecimal and not 0C.
        QCOMPARE(block.mid(8, 3), QByteArray::fromHex("011200"));
        // The unused rest is filled with FF: 8 number bytes, 3 version bytes and 21 filler bytes
        // make 32.
        QCOMPARE(block.mid(11), QByteArray(21, char(0xFF)));
    }

    void custom_block_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QByteArray>("text_bytes");
        // Shorter text is padded with zero bytes up to 16.
        QTest::newRow("AB12") << "AB12" << QByteArray::fromHex("41423132000000000000000000000000");
        // A text of full length has no terminating zero, so a reader must stop at 16 bytes.
        QTest::newRow("16 characters fill the field") << "0123456789ABCDEF" << QByteArray("0123456789ABCDEF");
        // The accented letter is the single byte E9 in Latin-1, while the euro sign has no Latin-1
        // code and turns into a question mark, 3F.
        QTest::newRow("Latin-1 kept, others become 3F") << QString::fromUtf8("é€1")
                                                        << QByteArray::fromHex("E93F3100000000000000000000000000");
    }

    void custom_block()
    {
        QFETCH(QString, serial);
        QFETCH(QByteArray, text_bytes);
        const QByteArray block = Option_Info_Write_Dialog::Option_Info_Block(1, serial, 99, 5, 0);
        // In mode 1 the number field of the automatic mode is left at FF; the serial goes to bytes
        // 16 to 31 instead.
        QCOMPARE(block.left(8), QByteArray(8, char(0xFF)));
        QCOMPARE(block.mid(8, 3), QByteArray::fromHex("990500"));
        // Bytes 11 to 15, between the versions and the text, belong to neither field and stay FF.
        QCOMPARE(block.mid(11, 5), QByteArray(5, char(0xFF)));
        QCOMPARE(block.mid(16), text_bytes);
    }

    void write_command_payload()
    {
        const QByteArray block(32, '\x11');
        const QByteArray payload = Option_Info_Write_Dialog::Write_Command_Payload(block);
        QCOMPARE(payload.size(), 6 + 4 + 2 + 32);
        QCOMPARE(payload.left(6), Option_Info_Write_Dialog::Write_Prefix());
        // The last two of these bytes, 0020, equal the block's length of 32 in big-endian order,
        // so a block of another size would need other bytes here.
        QCOMPARE(payload.mid(6, 6), QByteArray::fromHex("080FF8800020"));
        QCOMPARE(payload.mid(12), block);
    }

    void advancing_serial_numbers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("AB12") << "AB12" << "AB13";
        // The digit run keeps its leading zeros: 099 plus 1 is written with three digits as 100.
        QTest::newRow("carry keeps the width") << "SN099" << "SN100";
        QTest::newRow("overflow grows") << "SN999" << "SN1000";
        QTest::newRow("single 9") << "9" << "10";
        // With no trailing digits the run counts as zero, so a 1 is appended; the empty text
        // behaves the same way.
        QTest::newRow("no digits at the end") << "XYZ" << "XYZ1";
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("only the last run counts") << "A1B2" << "A1B3";
        // The result has 17 characters, one more than the block's text field holds: advancing does
        // not limit the length.
        QTest::newRow("16 digits do not wrap") << "9999999999999999" << "10000000000000000";
        QTest::newRow("leading zeros stay") << "000000000000007" << "000000000000008";
    }

    void advancing_serial_numbers()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(Option_Info_Write_Dialog::Advance_Serial_Number(before), after);
    }

    void settings_are_kept_once_constructed()
    {
        Sim_Work_Dir dir;
        dir.Set_Setting(Settings_Key::HW_0(), 4);
        dir.Set_Setting(Settings_Key::HW_1(), 5);
        dir.Set_Setting(Settings_Key::HW_2(), 6);
        dir.Set_Setting(Settings_Key::SERIAL_NO_MODE(), 1);
        // An invalid QVariant stands for an absent key, which lets the check after construction
        // tell whether the dialog wrote a default.
        dir.Set_Setting(Settings_Key::AUTO_ADD_1(), QVariant());
        Option_Info_Write_Dialog dialog;
        QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox"))->value(), 4);
        QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_3"))->value(), 6);
        QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->isReadOnly());
        // Construction stored nothing of its own.
        QVERIFY(!dir.Setting(Settings_Key::AUTO_ADD_1()).isValid());

        // Changing one version number must store the new value and leave the others as they were
        // seeded: 12 for this one, 4 still for the first.
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_2"))->setValue(12);
        QCOMPARE(dir.Setting(Settings_Key::HW_1()).toInt(), 12);
        QCOMPARE(dir.Setting(Settings_Key::HW_0()).toInt(), 4);
        QCOMPARE(dir.Setting(Settings_Key::AUTO_ADD_1()).toBool(), false);
        QCOMPARE(dir.Setting(Settings_Key::SERIAL_NO_MODE()).toInt(), 1);

        dialog.findChild<QComboBox *>(QStringLiteral("comboBox_2"))->setCurrentIndex(0);
        QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->isReadOnly());
        // isHidden() is asked because the dialog is never shown: isVisible() would be false for
        // its children in either mode.
        QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isHidden());
        QCOMPARE(dir.Setting(Settings_Key::SERIAL_NO_MODE()).toInt(), 0);
    }

    void settings_the_dialog_cannot_show_stay_until_changed_data()
    {
        QTest::addColumn<QString>("edited"); // the widget the user changes
        QTest::newRow("another version digit") << "spinBox_2";
        QTest::newRow("the check box") << "checkBox";
        QTest::newRow("the mode") << "comboBox_2";
        QTest::newRow("the first version digit") << "spinBox";
    }

    void settings_the_dialog_cannot_show_stay_until_changed()
    {
        QFETCH(QString, edited);
        Sim_Work_Dir dir;
        // Neither 500 nor the mode 7 can be displayed by its widget. The dialog shows something
        // else but must not save that over the stored value.
        dir.Set_Setting(Settings_Key::HW_0(), 500);
        dir.Set_Setting(Settings_Key::HW_1(), 5);
        dir.Set_Setting(Settings_Key::SERIAL_NO_MODE(), 7);
        Option_Info_Write_Dialog dialog;
        // An index of -1 means no mode is selected, so a later save has no valid mode to write
        // unless the user picks one.
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("comboBox_2"))->currentIndex(), -1);
        if (edited == QLatin1String("spinBox_2"))
            dialog.findChild<QSpinBox *>(edited)->setValue(12);
        else if (edited == QLatin1String("checkBox"))
            dialog.findChild<QCheckBox *>(edited)->setChecked(true);
        else if (edited == QLatin1String("comboBox_2"))
            dialog.findChild<QComboBox *>(edited)->setCurrentIndex(1);
        else
            dialog.findChild<QSpinBox *>(edited)->setValue(98);

        // Only the edited setting may move. With spinBox_2 set to 12, for example, the stored 500
        // and 7 both survive and the third value goes from 5 to 12.
        QCOMPARE(dir.Setting(Settings_Key::HW_0()).toInt(), edited == QLatin1String("spinBox") ? 98 : 500);
        QCOMPARE(dir.Setting(Settings_Key::SERIAL_NO_MODE()).toInt(), edited == QLatin1String("comboBox_2") ? 1 : 7);
        QCOMPARE(dir.Setting(Settings_Key::HW_1()).toInt(), edited == QLatin1String("spinBox_2") ? 12 : 5);
    }

    void no_port_selected()
    {
        Sim_Work_Dir dir;
        // Empties the list of extra ports, so no simulated radio's path can be offered.
        qputenv("KVR27P_EXTRA_PORTS", QByteArray());
        Option_Info_Write_Dialog dialog;
        Dialog_Answer::Accept_Message_Box();
        dialog.on_pushButton_clicked();
        // A seen box is recorded as its title and text joined by a bar.
        QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList{QStringLiteral("出错|请选择正确的设备串口！")});
        // The early return must leave the button usable, or the user could not try again after
        // picking a port.
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->isEnabled());
    }

    void custom_write_with_auto_add()
    {
        Sim_Work_Dir dir;
        const Write_Outcome out = Write(dir, {}, 1, QStringLiteral("SN099"), true, true);
        QCOMPARE(out.result, 1);
        QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList{QStringLiteral("成功|可选数据写入设备成功!")});
        // The field advances after the write: the radio holds SN099, checked below as 53 4E 30 39
        // 39, while the dialog already offers SN100.
        QCOMPARE(out.serial_after, QStringLiteral("SN100"));
        QCOMPARE(out.stored.mid(16), QByteArray::fromHex("534E3039390000000000000000000000"));
        // The preparation command went first, both at 9600 baud (the simulator ignores other speeds).
        const QStringList frames = Sim_Received_Frames(out.log);
        QCOMPARE(frames.size(), 2);
        // The four head bytes take hex characters 0 to 7, so the command byte is at 8 and 9.
        QCOMPARE(frames.at(0).mid(8, 2), QStringLiteral("C0"));
        QCOMPARE(frames.at(1).mid(8, 2), QStringLiteral("E8"));
    }

    void automatic_write()
    {
        Sim_Work_Dir dir;
        // The serial is made from the clock during the press, so the test brackets it between two
        // readings instead of expecting a fixed text.
        const QDateTime begun = QDateTime::currentDateTime();
        const Write_Outcome out = Write(dir, {}, 0, QString(), true, true);
        const QDateTime ended = QDateTime::currentDateTime();
        QCOMPARE(out.result, 1);
        // The time of the write in Latin digits, whatever the system's locale writes.
        QVERIFY2(Within(Serial_Number_Time(out.serial_after), begun, ended), qPrintable(out.serial_after));
        QCOMPARE(out.stored.size(), 32);
        // The number still in the field is compared with the stored one, which also shows that
        // auto-add does not advance an automatic serial.
        const quint64 number = out.serial_after.toULongLong();
        QByteArray expected(8, '\0');
        // Builds the big-endian form by hand: i = 0 takes the top byte with a shift of 56, i = 7
        // the lowest with a shift of 0.
        for (int i = 0; i < 8; ++i)
            expected[i] = char((number >> (56 - 8 * i)) & 0xFF);
        QCOMPARE(out.stored.left(8), expected);
        QCOMPARE(out.stored.mid(16), QByteArray(16, char(0xFF)));
    }

    void refused_write_keeps_the_serial_number()
    {
        Sim_Work_Dir dir;
        // A refusal is still a completed exchange, so the result is 1 as for a success. The
        // missing box, the unchanged serial and the empty store tell the two apart.
        const Write_Outcome out = Write(dir, {QStringLiteral("--refuse-option")}, 1, QStringLiteral("AB12"), true, false);
        QCOMPARE(out.result, 1);
        QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());
        QCOMPARE(out.serial_after, QStringLiteral("AB12"));
        QVERIFY(out.stored.isEmpty());
    }

    void failed_writes_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        // Counts E8 frames alone: 4 is the first write and three resends, 1 means the write was
        // not repeated.
        QTest::addColumn<int>("write_frames");
        // Frame 1 is the preparation; 2.. the write command and its resends.
        QTest::newRow("no reply: 5 after the resends") << "--fault=silent:2-" << 5 << 4;
        QTest::newRow("damaged replies: 6 after the resends") << "--fault=lrc:2-" << 6 << 4;
        QTest::newRow("one damaged reply is asked again") << "--fault=lrc:2" << 1 << 2;
        QTest::newRow("reply after extra FE bytes") << "--fault=lead:2" << 1 << 1;
        // The reply to the preparation comes after the pause, while the write is in flight: it
        // is dropped, and the write's own reply counts.
        QTest::newRow("preparation answered after the pause") << "--latency=400:1" << 1 << 1;
        // The reply to the preparation again while the write is in flight: it answers nothing
        // the write asked, and the radio's verdict counts.
        QTest::newRow("preparation answered twice") << "--fault=again:1 --again-after=250 --latency=150:2" << 1 << 1;
        // The preparation never answered, the radio busy with the write (E4, near the end of the
        // wait) before its verdict, which comes after the write's wait: the busy notice starts a
        // fresh wait, and the write goes once.
        // The verdict later than the wait: the write goes again, and the verdicts of both copies
        // come; one success box.
        QTest::newRow("verdicts of both copies") << "--latency=400:2" << 1 << 2;
        // The busy notice at about 250 ms falls inside the 300 ms wait and starts a new one,
        // lasting to about 550 ms; the verdict 200 ms later, near 450 ms, still falls within it.
        QTest::newRow("busy while the preparation is unanswered")
            << "--fault=silent:1 --latency=250:2 --option-busy=200" << 1 << 1;
    }

    void failed_writes()
    {
        QFETCH(QString, fault);
        QFETCH(int, result);
        QFETCH(int, write_frames);
        // The delays in the rows are chosen around this 300 ms wait: 150 falls inside it and 400
        // outside. Changing it changes how many frames are sent.
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 300}});
        // One row may hold several options separated by spaces. A box is expected for a success
        // alone.
        const Write_Outcome out = Write(dir, fault.split(QLatin1Char(' ')), 1, QStringLiteral("AB12"), true, result == 1);
        QCOMPARE(out.result, result);
        QCOMPARE(Sim_Received_Frames(out.log, QStringLiteral("E8")).size(), write_frames);
        // The serial advances once, even when two copies of the write are answered, and stays put
        // after a failure so that the number is not lost.
        QCOMPARE(out.serial_after, result == 1 ? QStringLiteral("AB13") : QStringLiteral("AB12"));
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), result == 1 ? 1 : 0);
    }
};

QTEST_MAIN(Tst_Option_Info)
#include "tst_option_info.moc"
