// The batch update window with radios: the simulated radio on several pseudo-terminals offered
// as cable ports, one worker per radio, the device table, questions, stop and close.

#include "dialog_answer.h"
#include "page_widgets.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "update_fixtures.h"

#include "update/batch_update_dialog.h"
#include "update/batch_update_process.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace Update_Fixture;

namespace {

QByteArray Bytes(int count, int seed)
{
    QByteArray data(count, '\0');
    for (int i = 0; i < count; ++i)
        data[i] = char((seed * 41 + i * 3) & 0xFF);
    return data;
}

// Radios in update mode in one run folder, offered together as the cable ports.
struct Bench
{
    Sim_Work_Dir Dir;
    std::vector<std::unique_ptr<Sim_Radio_Process>> Radios;
    QStringList Flash_Outs;
    QStringList Ports;
    QString Firmware;
    QString Flash_File;

    // frame_wait_ms: how long the program waits for a reply; short keeps the failure cases fast.
    explicit Bench(int frame_wait_ms = 200)
        : Dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), frame_wait_ms}, {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 50}})
    {
        Firmware = Dir.File(QStringLiteral("Firmware/test.Fir"));
        Write_File(Firmware, Update_Fixture::Firmware(Payload(1300, "1.00.06 ")));
        Flash_File = Dir.File(QStringLiteral("Flash Data/a.Dat"));
        QByteArray text;
        const QByteArray data = Bytes(256, 1);
        for (int at = 0; at < data.size(); at += 32)
            text += Dat_Line(0x100000 + quint32(at), data.mid(at, 32)) + "\r\n";
        Write_File(Flash_File, text);
    }

    ~Bench()
    {
        qunsetenv("KVR27P_EXTRA_PORTS");
    }

    // name: the port's file name in the run folder, "cable-<n>" when empty.
    bool Add(const QStringList &extra = QStringList(), const QString &name = QString())
    {
        const QString out = Dir.File(QStringLiteral("flash-out-%1.dat").arg(Radios.size()));
        auto radio = std::make_unique<Sim_Radio_Process>();
        const QStringList args{QStringLiteral("--update"), QStringLiteral("--keys"),
                               Dir.File(QStringLiteral("Config/SYS_CONFIG.ini")), QStringLiteral("--firmware"),
                               Firmware, QStringLiteral("--flash-out"), out, QStringLiteral("--announce-delay"),
                               QStringLiteral("100")};
        if (!radio->Start(args + extra)) {
            qWarning("%s", qPrintable(radio->Error()));
            return false;
        }
        // The dialog sees the radio under a name of the run folder: a stopped simulator's
        // /dev/pts number can be taken again at once by a test running beside this one.
        const QString port =
            Dir.File(name.isEmpty() ? QStringLiteral("cable-%1").arg(Radios.size()) : name);
        if (!QFile::link(radio->Device_Path(), port))
            return false;
        Flash_Outs.append(out);
        Ports.append(port);
        Radios.push_back(std::move(radio));
        return true;
    }

    QString Port(int i) const { return Ports.at(i); }

    // The radio is unplugged: its port is gone from the list at once; the simulator stops.
    bool Unplug(int i)
    {
        return QFile::remove(Ports.at(i)) && Radios.at(size_t(i))->Stop();
    }

    void Offer() const
    {
        qputenv("KVR27P_EXTRA_PORTS", Ports.join(QLatin1Char(':')).toLocal8Bit());
    }

    QByteArray Flash(int i, quint32 address, int length) const
    {
        QByteArray bytes;
        int missing = 0;
        Sim_Record_Bytes(Flash_Outs.at(i), int(address), length, &bytes, &missing);
        return bytes;
    }
};

// The state texts each port went through, sampled from the automation property.
struct State_Recorder
{
    QMap<QString, QStringList> Seen;
    QTimer Timer;

    explicit State_Recorder(const Batch_Update_Dialog *dialog)
    {
        QObject::connect(&Timer, &QTimer::timeout, [this, dialog] {
            for (const QString &entry : dialog->property("batchUpdateAutomationState").toStringList()) {
                const QStringList parts = entry.split(QLatin1Char('|'));
                QStringList &states = Seen[parts.at(0)];
                if (states.isEmpty() || states.last() != parts.at(1))
                    states.append(parts.at(1));
            }
        });
        Timer.start(5);
    }
};

QString State_Of(const Batch_Update_Dialog &dialog, const QString &port)
{
    for (const QString &entry : dialog.Automation_State()) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        if (parts.at(0) == port)
            return parts.at(1);
    }
    return QString();
}

} // namespace

class Tst_Batch_Update_Devices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (Sim_Radio_Process::Program().isEmpty())
            QSKIP("radio-sim not built");
    }

    void init()
    {
        Dialog_Answer::Clear();
    }


    void three_radios_one_failing()
    {
        Bench bench;
        QVERIFY(bench.Add());
        QVERIFY(bench.Add({QStringLiteral("--device-firmware"), QStringLiteral("1.00.07 ")}));   // asks first
        QVERIFY(bench.Add({QStringLiteral("--wrong-verify")}));
        bench.Offer();
        Batch_Update_Dialog dialog;
        dialog.show();
        State_Recorder recorder(&dialog);
        QVERIFY(dialog.Firmware_File_Check(bench.Firmware));
        dialog.Flash_File_Row_Set(bench.Flash_File, 1);
        // The version reminder is on, so the downgrade of radio 2 is a question.
        Child<QCheckBox>(dialog, "checkBox_3")->setChecked(true);
        QSignalSpy starts(&dialog, &Batch_Update_Dialog::NewCom_Update_Start);
        QStringList questions;
        Dialog_Answer::Next([&questions](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->button(QMessageBox::Yes)) {
                modal->close();
                return;
            }
            questions.append(box->windowTitle());
            box->button(QMessageBox::Yes)->click();
        });
        Child<QPushButton>(dialog, "pushButton_3")->click();

        QTRY_COMPARE_WITH_TIMEOUT(dialog.Automation_State().size(), 3, 10000);
        QCOMPARE(starts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(starts.at(i).at(0).toString(), bench.Port(i));
            QCOMPARE(starts.at(i).at(1).toString(), bench.Firmware);
            QCOMPARE(starts.at(i).at(2).toStringList(), QStringList{bench.Flash_File});
            QCOMPARE(starts.at(i).at(3).toBool(), false);
            QCOMPARE(starts.at(i).at(5).toBool(), false);
            QCOMPARE(starts.at(i).at(6).toBool(), true);
            QCOMPARE(starts.at(i).at(7).toBool(), true);
            QCOMPARE(starts.at(i).at(8).toString(), QStringLiteral("020300"));
        }
        // Once the question is answered, radio 2 runs on: the close is refused.
        QTRY_COMPARE_WITH_TIMEOUT(questions.size(), 1, 10000);
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(!dialog.close());

        QTRY_VERIFY_WITH_TIMEOUT(State_Of(dialog, bench.Port(0)) == QStringLiteral("升级成功")
                                     && State_Of(dialog, bench.Port(1)) == QStringLiteral("升级成功")
                                     && State_Of(dialog, bench.Port(2)) == QStringLiteral("升级失败"),
                                 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Close_Refused(), 3000);
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions.first().contains(QStringLiteral("固件降级提醒")));
        QCOMPARE(Dialog_Answer::Seen_Boxes(),
                 QStringList{QStringLiteral("错误|设备更新中，请等待设备更新结束再关闭窗口！")});
        QCOMPARE(starts.size(), 3);

        const QStringList expected{QStringLiteral("等待中..."), QStringLiteral("连接成功"),
                                   QStringLiteral("MCU编程中..."), QStringLiteral("FLASH编程中..."),
                                   QStringLiteral("升级成功")};
        for (int i = 0; i < 2; ++i) {
            QStringList seen = recorder.Seen.value(bench.Port(i));
            // A busy machine may miss states between two samples; the order holds.
            int at = 0;
            for (const QString &state : seen) {
                const int found = expected.indexOf(state, at);
                if (state == QStringLiteral("固件校验..."))
                    continue;
                QVERIFY2(found >= at, qPrintable(seen.join(QLatin1Char(','))));
                at = found;
            }
            QCOMPARE(seen.last(), QStringLiteral("升级成功"));
            QCOMPARE(bench.Flash(i, 0x100000, 256), Bytes(256, 1));
        }

        const QStringList state = dialog.property("batchUpdateAutomationState").toStringList();
        QCOMPARE(state.size(), 3);
        QVERIFY(state.at(0).startsWith(bench.Port(0) + QStringLiteral("|升级成功|100|")));
        QCOMPARE(state.at(0).count(QLatin1Char('|')), 3);
        // A failed row names the step that failed.
        QVERIFY(state.at(2).startsWith(bench.Port(2) + QStringLiteral("|升级失败|")));
        QVERIFY(state.at(2).endsWith(QStringLiteral("|校验失败")));

        QTableWidget *table = Child<QTableWidget>(dialog, "tableWidget");
        QTRY_COMPARE(table->item(0, 3)->text(), QStringLiteral("升级成功"));
        QCOMPARE(table->item(0, 0)->text(), bench.Port(0));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("BL1.0.2"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1.00.05 "));
        QVERIFY(table->item(0, 5)->text().endsWith(QLatin1Char('S')));
        QCOMPARE(table->item(0, 3)->foreground().color(), QColor(85, 0, 255));
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("校验失败"));
        QCOMPARE(table->item(2, 3)->foreground().color(), QColor(170, 0, 0));
        QCOMPARE(qobject_cast<QProgressBar *>(table->cellWidget(0, 4))->value(), 100);
        QVERIFY(table->item(3, 0)->text().isEmpty());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!dialog.Device(i).Process);
            QVERIFY(!dialog.Device(i).Thread);
        }
        // A finished row blocks its port: no second start while it is listed.
        QTest::qWait(300);
        QCOMPARE(starts.size(), 3);

        // Radio 1 goes away: its finished row is freed at once.
        QVERIFY(bench.Unplug(0));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.Automation_State().size(), 2, 10000);
        QCOMPARE(Child<QLabel>(dialog, "label_2")->text(), bench.Port(0) + QStringLiteral(": LOST!!!"));
        QVERIFY(dialog.close());
    }

    // One radio's port name begins with another's (COM1 and COM10): the failure of the one stays
    // on show while the other goes on, and the other's end does not take it away.
    void failure_kept_beside_a_port_of_like_name()
    {
        Bench bench;
        QVERIFY(bench.Add({QStringLiteral("--latency"), QStringLiteral("60")}, QStringLiteral("COM1")));
        QVERIFY(bench.Add({QStringLiteral("--wrong-verify")}, QStringLiteral("COM10")));
        bench.Offer();
        Batch_Update_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Firmware_File_Check(bench.Firmware));
        Child<QPushButton>(dialog, "pushButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(State_Of(dialog, bench.Port(1)), QStringLiteral("升级失败"), 20000);
        QLabel *error = Child<QLabel>(dialog, "label_2");
        const QString failure = error->text();
        QVERIFY2(failure.startsWith(bench.Port(1) + QStringLiteral(": ")), qPrintable(failure));
        // The slow radio is still at work when the other has failed.
        QVERIFY(State_Of(dialog, bench.Port(0)) != QStringLiteral("升级成功"));
        QTRY_COMPARE_WITH_TIMEOUT(State_Of(dialog, bench.Port(0)), QStringLiteral("升级成功"), 20000);
        QCOMPARE(error->text(), failure);
        QCOMPARE(Child<QLabel>(dialog, "label")->text(), bench.Port(0) + QStringLiteral(": 更新完成！"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Close_Refused(), 5000);
    }

    void stop_and_close_while_updating()
    {
        // A slow radio and a patient program: the run must still be going after three refused
        // stops and closes, also on a loaded machine.
        Bench bench(3000);
        QVERIFY(bench.Add({QStringLiteral("--latency"), QStringLiteral("150")}));
        bench.Offer();
        Batch_Update_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Firmware_File_Check(bench.Firmware));
        Child<QPushButton>(dialog, "pushButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(State_Of(dialog, bench.Port(0)), QStringLiteral("MCU编程中..."), 10000);

        Dialog_Answer::Accept_Message_Box();
        Child<QPushButton>(dialog, "pushButton_4")->click();
        QVERIFY(dialog.Is_Auto_Update_Running());
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(!dialog.close());
        // Escape keeps the same rule.
        Dialog_Answer::Accept_Message_Box();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(Dialog_Answer::Seen_Boxes(),
                 (QStringList{QStringLiteral("错误|设备更新中，请等待设备更新结束再停止自动升级！"),
                              QStringLiteral("错误|设备更新中，请等待设备更新结束再关闭窗口！"),
                              QStringLiteral("错误|设备更新中，请等待设备更新结束再关闭窗口！")}));

        // The port goes away mid-run: the row is freed once its worker has ended. The radio
        // itself still answers, so it is the port watch that ends the worker, not a failed reply.
        QSignalSpy stops(&dialog, &Batch_Update_Dialog::Thread_Stop);
        QVERIFY(QFile::remove(bench.Port(0)));
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Automation_State().isEmpty(), 10000);
        // The lost port asked its worker to stop, once, however many ticks found it missing.
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.first().at(0).toString(), bench.Port(0));
        QVERIFY(!dialog.Close_Refused());
        Child<QPushButton>(dialog, "pushButton_4")->click();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        QVERIFY(dialog.close());
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 3);
    }

    void stop_while_waiting()
    {
        Bench bench;
        QVERIFY(bench.Add({QStringLiteral("--no-announce")}));
        bench.Offer();
        Batch_Update_Dialog dialog;
        dialog.show();
        dialog.Flash_File_Row_Set(bench.Flash_File, 1);
        QSignalSpy stops(&dialog, &Batch_Update_Dialog::Thread_Stop);
        Child<QPushButton>(dialog, "pushButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(State_Of(dialog, bench.Port(0)), QStringLiteral("等待中..."), 3000);
        QTest::qWait(300);
        QVERIFY(dialog.Device(0).Process);
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(!dialog.close());

        // Waiting is no update: stop is taken, the worker told to stop, the choice unlocked.
        Child<QPushButton>(dialog, "pushButton_4")->click();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.first().at(0).toString(), bench.Port(0));
        QVERIFY(Child<QPushButton>(dialog, "pushButton_7")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Automation_State().isEmpty(), 5000);
        QVERIFY(dialog.close());
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    }

    // A radio on a device path (Linux, /dev/ttyACM0) shows the port's name, whole, so two rows
    // stay told apart; COM7 shows as 7.
    void device_paths_show_their_names()
    {
        Sim_Work_Dir dir;
        Batch_Update_Dialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList ports{QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyACM1"), QStringLiteral("COM7")};
        for (const QString &port : ports)
            dialog.Device_Info_Add_Device(port);
        QTableWidget *table = Child<QTableWidget>(dialog, "tableWidget");
        const QStringList shown{QStringLiteral("ttyACM0"), QStringLiteral("ttyACM1"), QStringLiteral("7")};
        QTRY_COMPARE(table->item(0, 0)->text(), shown.at(0));
        for (int row = 0; row < shown.size(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), shown.at(row));
            QStyleOptionViewItem option;
            option.initFrom(table);
            option.font = table->item(row, 0)->font();
            option.fontMetrics = QFontMetrics(option.font);
            const QModelIndex index = table->model()->index(row, 0);
            const int need = table->itemDelegate(index)->sizeHint(option, index).width();
            QVERIFY2(need <= table->columnWidth(0),
                     qPrintable(QStringLiteral("%1 needs %2, has %3").arg(shown.at(row)).arg(need).arg(table->columnWidth(0))));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Close_Refused(), 5000);
        QVERIFY(dialog.close());
    }

    void sixteen_slots()
    {
        Sim_Work_Dir dir;
        Batch_Update_Dialog dialog;
        QSignalSpy starts(&dialog, &Batch_Update_Dialog::NewCom_Update_Start);
        for (int n = 1; n <= 17; ++n)
            dialog.Device_Info_Add_Device(QStringLiteral("COM%1").arg(n));
        QCOMPARE(starts.size(), 16);
        QStringList state = dialog.Automation_State();
        QCOMPARE(state.size(), 16);
        QCOMPARE(state.first(), QStringLiteral("COM1|等待中...|0|0"));
        QVERIFY(state.last().startsWith(QStringLiteral("COM16|")));
        // Nothing chosen: each run ends at once, without a final state.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Close_Refused(), 5000);
        QCOMPARE(dialog.Automation_State().first(), QStringLiteral("COM1|升级失败|0|0"));
        QTRY_COMPARE(dialog.Device(15).Thread, static_cast<QThread *>(nullptr));
        // Stop frees the finished rows; the 17th port now takes the first slot.
        Child<QPushButton>(dialog, "pushButton_4")->click();
        QVERIFY(dialog.Automation_State().isEmpty());
        dialog.Device_Info_Add_Device(QStringLiteral("COM17"));
        QCOMPARE(dialog.Automation_State(), QStringList{QStringLiteral("COM17|等待中...|0|0")});
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Close_Refused(), 5000);
    }

    // The hardware version goes to the radio as hex digits, whatever digits the spin boxes show.
    void hardware_version_in_latin_digits()
    {
        Sim_Work_Dir dir;
        Batch_Update_Dialog dialog;
        Child<QSpinBox>(dialog, "spinBox_2")->setValue(12);
        QSignalSpy starts(&dialog, &Batch_Update_Dialog::NewCom_Update_Start);
        dialog.Device_Info_Add_Device(QStringLiteral("COM1"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first().at(8).toString(), QStringLiteral("021200"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Close_Refused(), 5000);
    }

    // The radio holds its update but never acknowledges the restart: its row is a success that
    // says the restart failed, so that the user restarts that radio by hand.
    void written_update_with_a_failed_restart()
    {
        Bench bench;
        // Requests: C0, C1 00 to 06, three C2, C3, E3, E4, E5, C0, C1 00 to 06, then C4 (24).
        QVERIFY(bench.Add({QStringLiteral("--fault=silent:24-")}));
        bench.Offer();
        Batch_Update_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Firmware_File_Check(bench.Firmware));
        dialog.Flash_File_Row_Set(bench.Flash_File, 1);
        Child<QPushButton>(dialog, "pushButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(State_Of(dialog, bench.Port(0)), QStringLiteral("升级成功"), 20000);
        QTRY_VERIFY(!dialog.Device(0).Process);
        QTableWidget *table = Child<QTableWidget>(dialog, "tableWidget");
        QTRY_COMPARE(table->item(0, 3)->text(), QStringLiteral("需手动重启"));
        const QStringList state = dialog.Automation_State();
        QCOMPARE(state.size(), 1);
        QVERIFY(state.first().startsWith(bench.Port(0) + QStringLiteral("|升级成功|100|")));
        QVERIFY(state.first().endsWith(QStringLiteral("|重启失败")));
        QVERIFY(!dialog.Close_Refused());
        QVERIFY(dialog.close());
        QCOMPARE(bench.Flash(0, 0x100000, 256), Bytes(256, 1));
    }

    void run_without_final_state_fails()
    {
        Bench bench;
        QVERIFY(bench.Add({QStringLiteral("--fault=silent:1-")}));
        bench.Offer();
        Batch_Update_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Firmware_File_Check(bench.Firmware));
        Child<QPushButton>(dialog, "pushButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(State_Of(dialog, bench.Port(0)), QStringLiteral("升级失败"), 20000);
        QTRY_VERIFY(!dialog.Device(0).Process);
        QTRY_COMPARE(Child<QTableWidget>(dialog, "tableWidget")->item(0, 3)->text(),
                     QStringLiteral("读取信息失败"));
        QVERIFY(!dialog.Close_Refused());
        QVERIFY(dialog.close());
    }

    void package_start()
    {
        Bench bench;
        const QString folder = bench.Dir.File(QStringLiteral("Firmware/1.0.6"));
        QDir().mkpath(folder);
        const QString firmware = folder + QStringLiteral("/app.Fir");
        QFile::copy(bench.Firmware, firmware);
        QVERIFY(bench.Add({QStringLiteral("--no-announce")}));
        bench.Offer();
        Batch_Update_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Auto_Mode_Selected());
        QSignalSpy starts(&dialog, &Batch_Update_Dialog::NewCom_Update_Start);
        Child<QCheckBox>(dialog, "checkBox_3")->setChecked(true);
        Child<QPushButton>(dialog, "pushButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(starts.size(), 1, 10000);
        const QList<QVariant> args = starts.first();
        QCOMPARE(args.at(1).toString(), QFileInfo(firmware).absoluteFilePath());
        QVERIFY(args.at(2).toStringList().isEmpty());
        QCOMPARE(args.at(3).toBool(), true);
        QCOMPARE(args.at(4).toString(), QStringLiteral("1.0.6"));
        QCOMPARE(args.at(7).toBool(), false);
        Child<QPushButton>(dialog, "pushButton_4")->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Automation_State().isEmpty(), 5000);
    }

    void destroyed_during_a_run_data()
    {
        QTest::addColumn<QString>("state");
        // Just taken: the worker may not have begun its run when the window goes.
        QTest::newRow("just taken") << "等待中...";
        QTest::newRow("programming") << "MCU编程中...";
    }

    void destroyed_during_a_run()
    {
        QFETCH(QString, state);
        Bench bench;
        QVERIFY(bench.Add({QStringLiteral("--latency"), QStringLiteral("30")}));
        bench.Offer();
        auto *dialog = new Batch_Update_Dialog;
        dialog->show();
        QVERIFY(dialog->Firmware_File_Check(bench.Firmware));
        Child<QPushButton>(*dialog, "pushButton_3")->click();
        QTRY_COMPARE_WITH_TIMEOUT(State_Of(*dialog, bench.Port(0)), state, 10000);
        QPointer<QThread> thread = dialog->Device(0).Thread;
        QPointer<Batch_Update_Process> worker = dialog->Device(0).Process;
        QVERIFY(thread);
        QElapsedTimer clock;
        clock.start();
        delete dialog;
        QVERIFY(clock.elapsed() < 3500);
        QVERIFY(thread.isNull() || thread->isFinished());
        QTRY_VERIFY(thread.isNull());
        QTRY_VERIFY(worker.isNull());
        // The port is free again: the radio takes a new connection.
        QVERIFY(bench.Radios.at(0)->Is_Running());
    }
};

QTEST_MAIN(Tst_Batch_Update_Devices)
#include "tst_batch_update_devices.moc"
