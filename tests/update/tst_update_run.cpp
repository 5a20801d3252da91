// Whole update runs of one radio: the worker in its own thread against the simulated radio in
// update mode on a pseudo-terminal.

#include "native_digits.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "special_files.h"
#include "update_fixtures.h"
#include "update_run.h"

#include "shell/settings_keys.h"
#include "update/flash_dat_file.h"
#include "update/update_frames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

using namespace Update_Fixture;

Q_DECLARE_METATYPE(Update_Step)

namespace {

QByteArray Bytes(int count, int seed)
{
    QByteArray data(count, '\0');
    for (int i = 0; i < count; ++i)
        data[i] = char((seed * 53 + i * 7) & 0xFF);
    return data;
}

// A flash-data file of record lines of 32 bytes from address on, count bytes in all.
QByteArray Dat_Of(quint32 address, int count, int seed)
{
    QByteArray text;
    const QByteArray data = Bytes(count, seed);
    for (int at = 0; at < count; at += 32)
        text += Dat_Line(address + quint32(at), data.mid(at, 32)) + "\r\n";
    return text;
}

QStringList Read_Lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One radio in update mode with its files, in a fresh run folder.
struct Radio
{
    Sim_Work_Dir Dir;
    Sim_Radio_Process Sim;
    QString Firmware;
    QString Flash_Out;
    QString Serial_Out;
    QString Sim_Log;

    Radio() : Dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 200}, {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 50}})
    {
        Firmware = Dir.File(QStringLiteral("Firmware/test.Fir"));
        Flash_Out = Dir.File(QStringLiteral("flash-out.dat"));
        Serial_Out = Dir.File(QStringLiteral("serial-out.txt"));
        Sim_Log = Dir.File(QStringLiteral("sim.log"));
        Write_File(Firmware, Update_Fixture::Firmware(Payload(1300, "1.00.06 ")));
    }

    bool Start(const QStringList &extra = QStringList())
    {
        QStringList args{QStringLiteral("--update"), QStringLiteral("--keys"), Dir.File(QStringLiteral("Config/SYS_CONFIG.ini")),
                         QStringLiteral("--firmware"), Firmware, QStringLiteral("--flash-out"), Flash_Out,
                         QStringLiteral("--serial-out"), Serial_Out, QStringLiteral("--log"), Sim_Log,
                         QStringLiteral("--announce-delay"), QStringLiteral("100")};
        return Sim.Start(args + extra);
    }

    QString Write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = Dir.File(QStringLiteral("Flash Data/") + name);
        Write_File(path, bytes);
        return path;
    }

    QByteArray Flash(quint32 address, int length)
    {
        QByteArray bytes;
        int missing = 0;
        Sim_Record_Bytes(Flash_Out, int(address), length, &bytes, &missing);
        return bytes;
    }
};

} // namespace

class Tst_Update_Run : public QObject
{
    Q_OBJECT

    // The radio updated with its firmware and one flash-data file, every step passed and the flash
    // written; the radio's log.
    static QStringList Update_Whole(Radio &radio)
    {
        Update_Run run(radio.Sim.Device_Path());
        const Update_Run_Args args = Firmware_And_Flash(radio, 0x3000, 96, 4);
        [&] {
            QVERIFY(run.Run(args));
            QVERIFY2(run.Errors().isEmpty(), qPrintable(run.Errors().join(QLatin1Char('\n'))));
            QCOMPARE(run.States, (QList<int>{1, 0, 4, 5, 6, 8}));
            QVERIFY(radio.Sim.Stop());
            QCOMPARE(radio.Flash(0x3000, 96), Bytes(96, 4));
        }();
        return Read_Lines(radio.Sim_Log);
    }

    // The order for the radio's firmware and one flash-data file of count bytes.
    static Update_Run_Args Firmware_And_Flash(Radio &radio, quint32 address, int count, int seed)
    {
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Flash_Files << radio.Write(QStringLiteral("a.Dat"), Dat_Of(address, count, seed));
        return args;
    }

private slots:
    void initTestCase()
    {
        if (Sim_Radio_Process::Program().isEmpty())
            QSKIP("radio-sim not built");
    }

    void full_success()
    {
        Radio radio;
        const QByteArray first = Dat_Of(0x100000, 1000, 1);
        const QByteArray second = Dat_Of(0x100400, 200, 2);
        const QString a = radio.Write(QStringLiteral("a.Dat"), first);
        const QString b = radio.Write(QStringLiteral("b.PF"), second);
        QVERIFY2(radio.Start(), qPrintable(radio.Sim.Error()));
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Flash_Files = QStringList{a, QString(), b};
        args.Write_Option = true;
        args.Reboot = true;
        args.Hardware_Version = QStringLiteral("010203");
        const QDateTime begun = QDateTime::currentDateTime();
        QVERIFY(run.Run(args));
        const QDateTime ended = QDateTime::currentDateTime();
        QVERIFY2(run.Errors().isEmpty(), qPrintable(run.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(run.States, (QList<int>{1, 0, 4, 5, 6, 8}));
        QCOMPARE(run.Finished_Count, 1);
        QVERIFY(run.Run_Ended);
        QCOMPARE(run.Percents.last(), 100);
        for (int i = 1; i < run.Percents.size(); ++i)
            QVERIFY(run.Percents.at(i) >= run.Percents.at(i - 1));
        QCOMPARE(run.Times.first(), qint64(0));
        QCOMPARE(run.Bootloader_Version, QStringLiteral("BL1.0.2"));
        QCOMPARE(run.Firmware_Version, QStringLiteral("1.00.05 "));
        QVERIFY(run.Has_Event(QStringLiteral("更新完成！")));
        QVERIFY(run.Has_Event(QStringLiteral("AUTO_COMPARE start: mode=manual target= flash_files=2")));
        QVERIFY(run.Has_Event(QStringLiteral("进度诊断：Firmware文件=test.Fir，大小=1300字节，包数=3。")));
        QVERIFY(run.Has_Event(QStringLiteral("进度诊断：Flash待写入=1200字节，文件数=2。")));
        QVERIFY(run.Has_Event(QStringLiteral("写入序列号完成！")));

        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x100000, 1000), Bytes(1000, 1));
        QCOMPARE(radio.Flash(0x100400, 200), Bytes(200, 2));
        const QStringList serial = Read_Lines(radio.Serial_Out);
        QCOMPARE(serial.size(), 1);
        QCOMPARE(serial.first().size(), 22);
        QCOMPARE(serial.first().right(6), QStringLiteral("010203"));
        QVERIFY(run.Events.contains(QStringLiteral("N [本机序列号]:") + serial.first().left(16)));
        // The serial number is the time of the run, and every info request carries the time of
        // day it was sent at, whatever digits the system's locale writes.
        const QString serial_digits = QString::number(serial.first().left(16).toULongLong(nullptr, 16));
        QVERIFY2(Within(Serial_Number_Time(serial_digits), begun, ended), qPrintable(serial_digits));
        const QStringList info_requests = Sim_Received_Frames(Read_Lines(radio.Sim_Log), QStringLiteral("C1"));
        QVERIFY(!info_requests.isEmpty());
        for (const QString &frame : info_requests) {
            quint8 command = 0;
            QByteArray payload;
            QVERIFY(Clone_Frame::Parse(QByteArray::fromHex(frame.toLatin1()), Clone_Frame::Pc_Head(), &command, &payload));
            const QString hhmmss = QString::fromLatin1(payload.mid(1, 3).toHex());
            const QDateTime sent(begun.date(), QTime(hhmmss.left(2).toInt(), hhmmss.mid(2, 2).toInt(), hhmmss.right(2).toInt()));
            QVERIFY2(Within(sent, begun.addSecs(-1), ended), qPrintable(frame));
        }

        const QString log = Read_Lines(radio.Sim_Log).join(QLatin1Char('\n'));
        QVERIFY(log.contains(QStringLiteral("packet 3/3 good")));
        QVERIFY(log.contains(QStringLiteral("firmware verified")));
        QVERIFY(!log.contains(QStringLiteral("/3 BAD")));

        // The progress log: its name and one line per reported event.
        const QFileInfo info(run.Log_Path);
        QCOMPARE(info.absolutePath(), QDir(radio.Dir.Path()).absoluteFilePath(QStringLiteral("Log/FirmwareUpgradeProgress")));
        QVERIFY(QRegularExpression(QStringLiteral("^firmware_upgrade_progress_\\d{8}_\\d{6}_\\d{3}_.+\\.log$"))
                    .match(info.fileName()).hasMatch());
        const QStringList lines = Read_Lines(run.Log_Path);
        QCOMPARE(lines.size(), run.Events.size());
        QVERIFY(lines.first().contains(QStringLiteral("\tINFO\t进度诊断日志文件：")));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\t"))
                    .match(lines.last()).hasMatch());
        QVERIFY(lines.last().endsWith(QStringLiteral("\tINFO\t更新完成！")));
        for (const QString &line : lines)
            QVERIFY(!line.contains(QLatin1String("[Serial info]")) && !line.contains(QLatin1String("########")));
    }

    void log_file_names_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("letters and digits") << "COM7" << "_COM7.log";
        QTest::newRow("device path") << "/dev/pts/3" << "__dev_pts_3.log";
        QTest::newRow("empty") << "" << "_COM.log";
    }

    void log_file_names()
    {
        QFETCH(QString, port);
        QFETCH(QString, suffix);
        const QString name = Batch_Update_Process::Progress_Log_File_Name(
            QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9, 12)), port);
        QCOMPARE(name, QStringLiteral("firmware_upgrade_progress_20250307_140509_012") + suffix);
    }

    void percent_rules()
    {
        Batch_Update_Process worker(nullptr, QStringLiteral("COM1"));
        QList<int> seen;
        connect(&worker, &Batch_Update_Process::Batch_Update_Report_Signal, this,
                [&seen](QString, char type, QString text) {
                    if (type == Batch_Update_Process::Percent)
                        seen << text.toInt();
                });
        for (quint32 p : {30u, 120u, 50u})
            worker.Report_Process_Percent(p);
        QCOMPARE(seen, (QList<int>{30, 100, 100}));

        worker.Set_Byte_Counts(0, 0);
        worker.Progress_Range_Estimate(true, true);
        QCOMPARE(worker.Firmware_Percent_End_Value(), 49);
        worker.Set_Byte_Counts(3 << 20, 0);
        worker.Progress_Range_Estimate(true, true);
        QCOMPARE(worker.Firmware_Percent_End_Value(), 98);
        QCOMPARE(worker.Flash_Percent_End_Value(), 99);
        worker.Set_Byte_Counts(1, 1 << 30);
        worker.Progress_Range_Estimate(true, true);
        QCOMPARE(worker.Firmware_Percent_End_Value(), 1);
        worker.Progress_Range_Estimate(false, true);
        QCOMPARE(worker.Firmware_Percent_End_Value(), 0);
        worker.Progress_Range_Estimate(true, false);
        QCOMPARE(worker.Firmware_Percent_End_Value(), 99);
        QCOMPARE(worker.Flash_Percent_End_Value(), 0);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("firmware");       // "good", "tampered", "empty", "missing", "other model"
        QTest::addColumn<QStringList>("sim_options");
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("error");
        QTest::addColumn<Update_Step>("step");   // the step the run names as failed

        const QString comm = QStringLiteral("通信出错，更新失败！");
        QTest::newRow("firmware changed on disk") << "tampered" << QStringList() << false << QList<int>{1}
                                                  << "固件数据无法通过校验，可能被非法串改，更新退出！"
                                                  << Update_Step::Firmware_File;
        QTest::newRow("empty firmware file") << "empty" << QStringList() << false << QList<int>{1, 2}
                                             << "固件数据长度有问题！" << Update_Step::Firmware_File;
        QTest::newRow("firmware file gone") << "missing" << QStringList() << false << QList<int>{1, 2} << ""
                                            << Update_Step::Firmware_File;
        // A version package's firmware reaches the worker unchecked: one larger than any firmware
        // is refused before it is read.
        QTest::newRow("firmware larger than any firmware") << "huge" << QStringList() << false << QList<int>{1, 2}
                                                           << "固件数据长度有问题！" << Update_Step::Firmware_File;
        QTest::newRow("overlapping flash files") << "good" << QStringList() << true << QList<int>{1, 9}
                                                 << "Flash数据文件格式错误！" << Update_Step::Flash_Files;
        QTest::newRow("another frame instead of the greeting") << "good" << QStringList{"--greeting", "0C"} << false
                                                               << QList<int>{1, 0} << "设备连接失败！"
                                                               << Update_Step::Connecting;
        QTest::newRow("silent radio after the greeting") << "good" << QStringList{"--fault=silent:1-"} << false
                                                         << QList<int>{1, 0, 4} << "设备通信失败！"
                                                         << Update_Step::Device_Info;
        QTest::newRow("short device ID") << "good" << QStringList{"--short-item", "0"} << false << QList<int>{1, 0, 4}
                                         << "设备通信失败！" << Update_Step::Device_Info;
        QTest::newRow("short embedded information") << "good" << QStringList{"--short-item", "6"} << false
                                                    << QList<int>{1, 0, 4} << "设备通信失败！"
                                                    << Update_Step::Device_Info;
        QTest::newRow("wrong verify") << "good" << QStringList{"--wrong-verify"} << false << QList<int>{1, 0, 4, 5, 9}
                                      << "设备更新失败！" << Update_Step::Firmware_Verify;
        QTest::newRow("hang-up during the firmware") << "good" << QStringList{"--fault=hangup:10"} << false
                                                     << QList<int>{1, 0, 4, 5, 9} << comm
                                                     << Update_Step::Firmware_Write;
        QTest::newRow("damaged packet replies past the resends") << "good" << QStringList{"--fault=lrc:10-"} << false
                                                                  << QList<int>{1, 0, 4, 5, 9} << comm
                                                                  << Update_Step::Firmware_Write;
        QTest::newRow("firmware for another model") << "other model" << QStringList() << false
                                                    << QList<int>{1, 0, 4, 9}
                                                    << "该固件仅能适配设备型号为：KVR-99X的机型，不适用于:KVR-27P"
                                                    << Update_Step::Model_Check;
        // Requests: C0, C1 00 to 06, three C2, C3, E3, the first E4 (14).
        QTest::newRow("flash block never reaching the radio") << "good" << QStringList{"--fault=lost:14-"} << false
                                                        << QList<int>{1, 0, 4, 5, 6, 9} << comm
                                                        << Update_Step::Flash_Write;
    }

    void failures()
    {
        QFETCH(QString, firmware);
        QFETCH(QStringList, sim_options);
        QFETCH(bool, overlap);
        QFETCH(QList<int>, states);
        QFETCH(QString, error);
        QFETCH(Update_Step, step);
        Radio radio;
        if (firmware == QLatin1String("tampered")) {
            QByteArray bytes = Update_Fixture::Firmware(Payload(1300, "1.00.06 "));
            bytes[700] = char(bytes.at(700) ^ 0x40);
            Write_File(radio.Firmware, bytes);
        } else if (firmware == QLatin1String("empty")) {
            Write_File(radio.Firmware, QByteArray());
        } else if (firmware == QLatin1String("other model")) {
            Write_File(radio.Firmware, Update_Fixture::Firmware(Payload(1300, "1.00.06 ", "KVR-99X")));
        }
        QVERIFY2(radio.Start(sim_options), qPrintable(radio.Sim.Error()));
        if (firmware == QLatin1String("missing"))
            QFile::remove(radio.Firmware);
        if (firmware == QLatin1String("huge"))
            QVERIFY(QFile::resize(radio.Firmware, qint64(1100) * 1024 * 1024)); // sparse: nothing is written
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Flash_Files << radio.Write(QStringLiteral("a.Dat"), Dat_Of(0x2000, 64, 1));
        if (overlap)
            args.Flash_Files << radio.Write(QStringLiteral("b.Dat"), Dat_Of(0x203F, 8, 2));
        args.Write_Option = true;
        args.Reboot = true;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, states);
        if (error.isEmpty())
            QVERIFY(run.Errors().isEmpty());
        else
            QVERIFY2(run.Errors().contains(error), qPrintable(run.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(run.Failed_Steps, QList<int>{int(step)});
        QCOMPARE(run.Finished_Count, 1);
        QVERIFY(run.Run_Ended);
        QVERIFY(!run.Has_Event(QStringLiteral("更新完成！")));
        QVERIFY(radio.Sim.Stop());
        if (states.contains(9) || states.size() < 4)
            QCOMPARE(radio.Flash(0x2000, 64), QByteArray(64, char(0xFF)));
    }

    // A device or a pipe under a file's name is never opened, whether it is the firmware or a
    // flash-data file: the one reads without end, the other waits for a writer for good.
    void files_that_are_not_files_data()
    {
        QTest::addColumn<QString>("which"); // "firmware" or "flash"
        QTest::addColumn<QString>("kind");  // "device" or "pipe"
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QStringList>("errors");
        const QStringList open_failed{QStringLiteral("Flash数据文件打开失败！")};
        QTest::newRow("firmware a link to an endless device") << "firmware" << "device" << QList<int>{1, 2}
                                                              << QStringList();
        QTest::newRow("firmware a named pipe no one writes") << "firmware" << "pipe" << QList<int>{1, 2}
                                                             << QStringList();
        QTest::newRow("flash data a link to an endless device") << "flash" << "device" << QList<int>{1, 9} << open_failed;
        QTest::newRow("flash data a named pipe no one writes") << "flash" << "pipe" << QList<int>{1, 9} << open_failed;
    }

    void files_that_are_not_files()
    {
        QFETCH(QString, which);
        QFETCH(QString, kind);
        QFETCH(QList<int>, states);
        QFETCH(QStringList, errors);
        Radio radio;
        QVERIFY2(radio.Start(), qPrintable(radio.Sim.Error()));
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Flash_Files << radio.Write(QStringLiteral("a.Dat"), Dat_Of(0x2000, 64, 1));
        QString path = radio.Firmware;
        if (which == QLatin1String("flash")) {
            path = radio.Dir.File(QStringLiteral("Flash Data/b.Dat"));
            args.Flash_Files << path;
        }
        QFile::remove(path);
        QVERIFY(kind == QLatin1String("device") ? Link_To_Endless_Device(path) : Make_Named_Pipe(path));
        Update_Run run(radio.Sim.Device_Path());
        QVERIFY(run.Run(args, 10000));
        QCOMPARE(run.States, states);
        QCOMPARE(run.Errors(), errors);
        QCOMPARE(run.Finished_Count, 1);
        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x2000, 64), QByteArray(64, char(0xFF)));
    }

    void damaged_replies_are_resent()
    {
        Radio radio;
        // Requests: C0, C1 00, C1 01 (bad LRC, resent), C1 02, C1 03 (no reply, resent), C1 04
        // (leading FE), C1 05, C1 06, three C2, C3, E3, E4 (repeat request, resent; then a wrong
        // echo, resent again), E5.
        QVERIFY(radio.Start({QStringLiteral("--fault=lrc:3"), QStringLiteral("--fault=silent:6"),
                             QStringLiteral("--fault=lead:8"), QStringLiteral("--fault=ee:16"),
                             QStringLiteral("--fault=echo:17")}));
        const QStringList log = Update_Whole(radio);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^RX FEFEEEEFE4"))).size(), 3);
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^RX FEFEEEEFC1"))).size(), 7 + 2 + 7);
    }

    // A reply counts only for the request in flight: an information item answered once more,
    // later; a firmware packet answered after its wait, then its copy, and the next packet lost
    // (the copy's reply must not pass for that packet's).
    void late_replies_never_answer_the_next_request_data()
    {
        QTest::addColumn<QStringList>("sim_options");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<int>("count");
        // Requests: C0, C1 00 to 06, three C2, C3, E3, E4, E5, C0, C1 00 to 06.
        QTest::newRow("information item once more, later")
            << QStringList{"--fault=again:3", "--again-after=100", "--latency=40:4-"} << "C1" << 14;
        QTest::newRow("packet answered late, then its copy, the next lost")
            << QStringList{"--latency=300:10", "--latency=50:11", "--fault=lost:12"} << "C2" << 5;
    }

    void late_replies_never_answer_the_next_request()
    {
        QFETCH(QStringList, sim_options);
        QFETCH(QString, counted);
        QFETCH(int, count);
        Radio radio;
        QVERIFY2(radio.Start(sim_options), qPrintable(radio.Sim.Error()));
        const QStringList log = Update_Whole(radio);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^RX FEFEEEEF") + counted)).size(), count);
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^RX FEFEEEEFC3"))).size(), 1);
        QVERIFY(log.join(QLatin1Char('\n')).contains(QStringLiteral("firmware verified")));
    }

    // One late, lost, damaged or out-of-step reply anywhere in the run costs one resend, not the
    // update: the flash-data write goes on after a time-out, a step that has ended on the reply
    // to one copy takes no other copy's reply for its next, and a repeat request or a stray reply
    // in the bootloader's steps is asked again.
    void one_bad_reply_costs_one_resend_data()
    {
        QTest::addColumn<QStringList>("sim_options");
        // Requests: C0, C1 00 to 06, three C2, C3 (12), E3, E4 (14), E5 (15), C0, C1 00 to 06.
        QTest::newRow("flash block acknowledged past its wait") << QStringList{"--latency=300:14"};
        QTest::newRow("verify answered past its wait") << QStringList{"--latency=300:12"};
        QTest::newRow("repeat request for an information item") << QStringList{"--fault=ee:3"};
        QTest::newRow("stray end reply to a firmware packet") << QStringList{"--fault=e5:10"};
        QTest::newRow("repeat request in the information read after the update") << QStringList{"--fault=ee:19"};
    }

    void one_bad_reply_costs_one_resend()
    {
        QFETCH(QStringList, sim_options);
        Radio radio;
        QVERIFY2(radio.Start(sim_options), qPrintable(radio.Sim.Error()));
        const QStringList log = Update_Whole(radio);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(log.join(QLatin1Char('\n')).contains(QStringLiteral("firmware verified")));
    }

    // The update is in the radio once the firmware is verified and the flash data written: the
    // information read again and the restart may fail after that, which the run tells, naming the
    // step, but the update stays a success.
    void closing_step_failures_keep_the_update_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Update_Step>("step");
        QTest::addColumn<QString>("error");
        // Requests: C0, C1 00 to 06, three C2, C3, E3, E4, E5, then C0 (16), C1 00 to 06, C4 (24).
        QTest::newRow("restart never acknowledged") << "--fault=silent:24-" << Update_Step::Restart
                                                    << "设备重启失败，请手动重启设备！";
        QTest::newRow("information read again unanswered") << "--fault=silent:16-21" << Update_Step::Device_Info
                                                           << "设备通信失败！";
    }

    void closing_step_failures_keep_the_update()
    {
        QFETCH(QString, fault);
        QFETCH(Update_Step, step);
        QFETCH(QString, error);
        Radio radio;
        QVERIFY(radio.Start({fault}));
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args = Firmware_And_Flash(radio, 0x3000, 96, 4);
        args.Reboot = true;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, (QList<int>{1, 0, 4, 5, 6, 8}));
        QCOMPARE(run.Failed_Steps, QList<int>{int(step)});
        QCOMPARE(run.Errors(), QStringList{error});
        QVERIFY(run.Has_Event(QStringLiteral("更新完成！")));
        QCOMPARE(run.Percents.last(), 100);
        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x3000, 96), Bytes(96, 4));
        const QStringList log = Read_Lines(radio.Sim_Log);
        QVERIFY(log.join(QLatin1Char('\n')).contains(QStringLiteral("firmware verified")));
        // The restart is tried also when the information could not be read again.
        QVERIFY(!log.filter(QRegularExpression(QStringLiteral("^RX FEFEEEEFC4"))).isEmpty());
    }

    // A radio that answers with another item, block or step than the one asked for: each such
    // reply is a bad reply, so the step fails within the resends, however long the radio keeps
    // it up. (Taking the item or the step from the reply, a run asked for the next item, or
    // started the verify or the write again, for ever.)
    void replies_naming_another_request_end_the_step_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("counted");   // the request answered so
        QTest::addColumn<int>("most");          // the most times it may go
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<Update_Step>("step");
        // Requests: C0, C1 00 (2), C1 01 (3) ... three C2, C3 (12), E3, E4 (14), E5 (15).
        QTest::newRow("every information item answered as item 00") << "--fault=stale:3-" << "C1" << 1 + 6
                                                                    << QList<int>{1, 0, 4} << Update_Step::Device_Info;
        QTest::newRow("verify answered as a packet") << "--fault=stale:12-" << "C3" << 6
                                                     << QList<int>{1, 0, 4, 5, 9} << Update_Step::Firmware_Verify;
        QTest::newRow("flash block answered as the write start") << "--fault=stale:14-" << "E4" << 6
                                                                 << QList<int>{1, 0, 4, 5, 6, 9}
                                                                 << Update_Step::Flash_Write;
        QTest::newRow("flash end answered as the block") << "--fault=stale:15-" << "E5" << 6
                                                         << QList<int>{1, 0, 4, 5, 6, 9} << Update_Step::Flash_Write;
    }

    void replies_naming_another_request_end_the_step()
    {
        QFETCH(QString, fault);
        QFETCH(QString, counted);
        QFETCH(int, most);
        QFETCH(QList<int>, states);
        QFETCH(Update_Step, step);
        Radio radio;
        QVERIFY(radio.Start({fault}));
        Update_Run run(radio.Sim.Device_Path());
        QVERIFY2(run.Run(Firmware_And_Flash(radio, 0x3000, 96, 4), 15000), "the run did not end");
        QCOMPARE(run.States, states);
        QCOMPARE(run.Failed_Steps, QList<int>{int(step)});
        QVERIFY(!run.Has_Event(QStringLiteral("更新完成！")));
        QVERIFY(radio.Sim.Stop());
        const int sent = Read_Lines(radio.Sim_Log).filter(QRegularExpression(QStringLiteral("^RX FEFEEEEF") + counted)).size();
        QVERIFY2(sent >= 2 && sent <= most, qPrintable(QString::number(sent)));
    }

    // An end reply to a data block is no acknowledged end: the block goes again, and the blocks
    // after it are written; a radio that never says more fails the write without them.
    void stray_end_replies_in_the_flash_write_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("first_blocks");   // the most copies of the first block sent
        // Requests: C0, C1 00 to 06, three C2, C3, E3, then the first of two E4 blocks (14).
        QTest::newRow("once") << "--fault=e5:14" << true << 2;
        QTest::newRow("from then on") << "--fault=e5:14-" << false << 6;
    }

    void stray_end_replies_in_the_flash_write()
    {
        QFETCH(QString, fault);
        QFETCH(bool, written);
        QFETCH(int, first_blocks);
        Radio radio;
        QVERIFY(radio.Start({fault}));
        Update_Run run(radio.Sim.Device_Path());
        QVERIFY(run.Run(Firmware_And_Flash(radio, 0x4000, 1024, 5)));
        QCOMPARE(run.States, (QList<int>{1, 0, 4, 5, 6, written ? 8 : 9}));
        QCOMPARE(run.Has_Event(QStringLiteral("更新完成！")), written);
        QCOMPARE(run.Failed_Steps, written ? QList<int>() : QList<int>{int(Update_Step::Flash_Write)});
        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x4200, 512), written ? Bytes(1024, 5).mid(512) : QByteArray(512, char(0xFF)));
        // The first block goes again within the resends, the second only once the first is in.
        const int blocks = Read_Lines(radio.Sim_Log).filter(QRegularExpression(QStringLiteral("^RX FEFEEEEFE4"))).size();
        const int first = blocks - (written ? 1 : 0);
        QVERIFY2(first >= 2 && first <= first_blocks, qPrintable(QString::number(blocks)));
    }

    void refused_serial_number_is_a_failure()
    {
        Radio radio;
        // The radio takes another write prefix than the program sends.
        const QString keys = radio.Dir.File(QStringLiteral("other-keys.ini"));
        QFile::copy(radio.Dir.File(QStringLiteral("Config/SYS_CONFIG.ini")), keys);
        {
            QSettings settings(keys, QSettings::IniFormat);
            settings.setValue(Settings_Key::SERIAL_WRITE_PREFIX(), QStringLiteral("000000000000"));
        }
        QVERIFY(radio.Start({QStringLiteral("--keys"), keys}));
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Write_Option = true;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, (QList<int>{1, 0, 4, 5, 9}));
        QCOMPARE(run.Errors(), QStringList{QStringLiteral("通信出错，更新失败！")});
        QCOMPARE(run.Failed_Steps, QList<int>{int(Update_Step::Serial_Write)});
        QVERIFY(!run.Has_Event(QStringLiteral("写入序列号完成！")));
    }

    void port_that_does_not_open()
    {
        Radio radio;
        Update_Run run(radio.Dir.File(QStringLiteral("no-such-port")));
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        QVERIFY(run.Run(args, 10000));
        QCOMPARE(run.States, QList<int>{1});
        QCOMPARE(run.Errors(), QStringList{QStringLiteral("设备连接失败！")});
        QVERIFY(run.Run_Ended);
    }

    void nothing_to_do_and_foreign_ports()
    {
        Radio radio;
        QVERIFY(radio.Start());
        Update_Run run(radio.Sim.Device_Path());
        // A start for another port is no run.
        emit run.Start(QStringLiteral("COM99"), radio.Firmware, {}, false, QString(), false, false, false, QString());
        Update_Run_Args args;
        args.Flash_Files = QStringList{QString(), QString()};
        QVERIFY(run.Run(args, 5000));
        QCOMPARE(run.Finished_Count, 1);
        QVERIFY(run.States.isEmpty());
        QVERIFY(run.Percents.isEmpty());
        QVERIFY(run.Times.isEmpty());
        QCOMPARE(run.Events.size(), 2);
        QCOMPARE(run.Events.at(1), QStringLiteral("N AUTO_COMPARE start: mode=manual target= flash_files=0"));
    }

    void stops_data()
    {
        QTest::addColumn<int>("stop_at");
        QTest::addColumn<QStringList>("sim_options");
        QTest::addColumn<bool>("flash_only");
        QTest::newRow("waiting for the bootloader") << 0 << QStringList{"--no-announce"} << false;
        QTest::newRow("connected") << 4 << QStringList() << false;
        QTest::newRow("writing firmware") << 5 << QStringList{"--latency", "20"} << false;
        QTest::newRow("writing flash data") << 6 << QStringList{"--latency", "20"} << false;
        QTest::newRow("flash only, writing") << 6 << QStringList{"--latency", "20"} << true;
    }

    void stops()
    {
        QFETCH(int, stop_at);
        QFETCH(QStringList, sim_options);
        QFETCH(bool, flash_only);
        Radio radio;
        QVERIFY(radio.Start(sim_options));
        Update_Run run(radio.Sim.Device_Path());
        run.Stop_At_State = stop_at;
        Update_Run_Args args;
        if (!flash_only)
            args.Firmware = radio.Firmware;
        args.Flash_Files << radio.Write(QStringLiteral("a.Dat"), Dat_Of(0x4000, 2048, 5));
        args.Reboot = true;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States.last(), stop_at);
        QVERIFY2(run.Errors().isEmpty(), qPrintable(run.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(run.Finished_Count, 1);
        QVERIFY(run.Run_Ended);
    }

    void version_questions_data()
    {
        QTest::addColumn<QString>("device_version");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("error");
        QTest::newRow("downgrade, No") << "1.00.07 " << true << Batch_Update_Process::Answer_No << "固件降级提醒"
                                       << QList<int>{1, 0, 4, 9} << "加载的固件版本低于当前设备的固件版本，用户取消更新操作！";
        QTest::newRow("downgrade, Yes") << "1.00.07 " << true << Batch_Update_Process::Answer_Yes << "固件降级提醒"
                                        << QList<int>{1, 0, 4, 5, 8} << "";
        QTest::newRow("same version, No") << "1.00.06 " << true << Batch_Update_Process::Answer_No << "固件重刷提醒"
                                          << QList<int>{1, 0, 4, 9} << "加载的固件版本与当前设备的固件版本相同，用户取消更新操作！";
        QTest::newRow("same version, Yes") << "1.00.06 " << true << Batch_Update_Process::Answer_Yes << "固件重刷提醒"
                                           << QList<int>{1, 0, 4, 5, 8} << "";
        QTest::newRow("downgrade without the reminder") << "1.00.07 " << false << Batch_Update_Process::Answer_No << ""
                                                        << QList<int>{1, 0, 4, 5, 8} << "";
        QTest::newRow("ERROR version skips the comparison") << "ERROR   " << true << Batch_Update_Process::Answer_No
                                                            << "" << QList<int>{1, 0, 4, 5, 8} << "";
    }

    void version_questions()
    {
        QFETCH(QString, device_version);
        QFETCH(bool, check);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QList<int>, states);
        QFETCH(QString, error);
        Radio radio;
        QVERIFY(radio.Start({QStringLiteral("--device-firmware"), device_version}));
        Update_Run run(radio.Sim.Device_Path());
        run.Answer = answer;
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Version_Check = check;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, states);
        if (title.isEmpty()) {
            QVERIFY(run.Questions.isEmpty());
        } else {
            QCOMPARE(run.Questions.size(), 1);
            const QString port = radio.Sim.Device_Path();
            QVERIFY(run.Questions.first().startsWith(QStringLiteral("设备(") + port + QStringLiteral(")") + title + "|"));
            QVERIFY(run.Questions.first().contains(QStringLiteral("[  ") + device_version + QStringLiteral("]")));
            QVERIFY(run.Questions.first().contains(QStringLiteral("[ 1.00.06 ]")));
        }
        QCOMPARE(run.Errors(), error.isEmpty() ? QStringList() : QStringList{error});
        QCOMPARE(run.Failed_Steps, error.isEmpty() ? QList<int>() : QList<int>{int(Update_Step::Version_Question)});
    }

    void stop_while_asking()
    {
        Radio radio;
        QVERIFY(radio.Start({QStringLiteral("--device-firmware"), QStringLiteral("1.00.07 ")}));
        Update_Run run(radio.Sim.Device_Path());
        run.Stop_At_Question = true;
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Version_Check = true;
        QVERIFY(run.Run(args));
        QCOMPARE(run.Questions.size(), 1);
        QCOMPARE(run.States, (QList<int>{1, 0, 4}));
        QVERIFY(run.Errors().isEmpty());
    }

    void automatic_package()
    {
        // The radio has picture 1.2.3 and font 1.0.0 (erased); the package brings the same firmware,
        // Image 1.2.3 (skipped) and Font 1.0.1 (written).
        Radio radio;
        const QString flash_in = radio.Dir.File(QStringLiteral("flash-in.dat"));
        Write_File(flash_in, Dat_Line(0x170000, QByteArray::fromHex("010203")) + "\n");
        const QString image = radio.Write(QStringLiteral("Image 1.2.3.dat"), Dat_Of(0x170000, 64, 6));
        const QString font = radio.Write(QStringLiteral("Font 1.0.1.dat"), Dat_Of(0x454000, 64, 7));
        QVERIFY(radio.Start({QStringLiteral("--flash-in"), flash_in, QStringLiteral("--device-firmware"),
                             QStringLiteral("1.00.06 ")}));
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Flash_Files = QStringList{image, font};
        args.Auto_Mode = true;
        args.Target_Version = QStringLiteral("1.0.6");
        args.Version_Check = true;
        QVERIFY(run.Run(args));
        QVERIFY2(run.Errors().isEmpty(), qPrintable(run.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(run.States, (QList<int>{1, 0, 4, 6, 8}));
        QVERIFY(run.Questions.isEmpty());
        QVERIFY(run.Has_Event(QStringLiteral("当前固件版本已是目标版本，跳过固件写入。")));
        QVERIFY(run.Has_Event(QStringLiteral("当前图片版本已是目标版本，跳过图片数据写入。")));
        QVERIFY(run.Has_Event(QStringLiteral(
            "AUTO_COMPARE font: read_complete=1 bytes=3 raw=FFFFFF current=1.0.0 target=1.0.1 comparable=1")));
        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x170000, 3), QByteArray::fromHex("010203"));
        QCOMPARE(radio.Flash(0x170003, 61), QByteArray(61, char(0xFF)));
        QCOMPARE(radio.Flash(0x454000, 64), Bytes(64, 7));
        const QString log = Read_Lines(radio.Sim_Log).join(QLatin1Char('\n'));
        QVERIFY(!log.contains(QStringLiteral("packet")));
    }

    // The radio answers the version read with the bytes one address further on, which read as
    // the package's picture version: the block does not say the address asked for, so the
    // comparison has no version and the picture data is written.
    void version_read_of_another_address_is_refused()
    {
        Radio radio;
        const QString flash_in = radio.Dir.File(QStringLiteral("flash-in.dat"));
        Write_File(flash_in, Dat_Line(0x170000, QByteArray::fromHex("01010203")) + "\n");
        const QString image = radio.Write(QStringLiteral("Image 1.2.3.dat"), Dat_Of(0x170000, 64, 6));
        // Requests: C0, C1 00 to 06, E2, then the read of the version (10).
        QVERIFY(radio.Start({QStringLiteral("--flash-in"), flash_in, QStringLiteral("--fault=addr:10")}));
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Flash_Files = QStringList{image};
        args.Auto_Mode = true;
        args.Target_Version = QStringLiteral("1.0.6");
        QVERIFY(run.Run(args));
        QVERIFY(!run.Has_Event(QStringLiteral("当前图片版本已是目标版本，跳过图片数据写入。")));
        QCOMPARE(run.States, (QList<int>{4, 6, 8}));
        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x170000, 64), Bytes(64, 6));
    }

    // A radio that answers every version read with an empty block: each is asked again, but only
    // as often as a damaged reply would be, and the run then goes on without the version.
    void empty_version_reads_are_not_asked_for_ever()
    {
        Radio radio;
        const QString image = radio.Write(QStringLiteral("Image 1.2.3.dat"), Dat_Of(0x170000, 64, 6));
        // Requests: C0, C1 00 to 06, E2, then the reads of the version from 10 on.
        QVERIFY(radio.Start({QStringLiteral("--fault=empty:10-")}));
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Flash_Files = QStringList{image};
        args.Auto_Mode = true;
        args.Target_Version = QStringLiteral("1.0.6");
        QVERIFY(run.Run(args, 10000));
        QCOMPARE(run.States, (QList<int>{4, 6, 8}));
        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x170000, 64), Bytes(64, 6));
        // The first request and its five resends.
        QCOMPARE(Read_Lines(radio.Sim_Log).filter(QRegularExpression(QStringLiteral("^RX FEFEEEEFE6"))).size(), 6);
    }

    void stop_during_a_flash_read()
    {
        // The stop reaches the worker while the comparison reads the language header: the run
        // ends quietly, with no failure state and no message about the read.
        Radio radio;
        const QString language = radio.Write(QStringLiteral("Language 1.0.1.dat"), Dat_Of(0x740000, 64, 8));
        QVERIFY(radio.Start({QStringLiteral("--latency"), QStringLiteral("40")}));
        Update_Run run(radio.Sim.Device_Path());
        run.Stop_At_Event = QStringLiteral("AUTO_COMPARE targets:");
        Update_Run_Args args;
        args.Flash_Files = QStringList{language};
        args.Auto_Mode = true;
        args.Target_Version = QStringLiteral("1.0.6");
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, QList<int>{4});
        QVERIFY2(run.Errors().isEmpty(), qPrintable(run.Errors().join(QLatin1Char('\n'))));
        QVERIFY(!run.Events.last().startsWith(QLatin1String("N AUTO_COMPARE language")));
        QCOMPARE(run.Finished_Count, 1);
        QVERIFY(run.Run_Ended);
        QVERIFY(run.Has_Event(QStringLiteral(
            "AUTO_COMPARE targets: firmware=1.0.6 image= language=1.0.1 font= files=1")));
    }

    void automatic_refusals_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("error");
        QTest::addColumn<Update_Step>("step");
        QTest::newRow("two picture versions") << QStringList{"Image 1.0.0.dat", "Image 1.0.1.dat"}
                                              << "自动升级包中存在多个不同的图片、语言或字体目标版本，更新退出！"
                                              << Update_Step::Version_Compare;
        QTest::newRow("a malformed file after the comparison") << QStringList{"Font 1.0.1.dat", "bad.dat"}
                                                               << "Flash数据文件格式错误！" << Update_Step::Flash_Files;
    }

    void automatic_refusals()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, error);
        QFETCH(Update_Step, step);
        Radio radio;
        QStringList files;
        for (int i = 0; i < names.size(); ++i)
            files << radio.Write(names.at(i), names.at(i) == QLatin1String("bad.dat") ? QByteArray("0000")
                                                                                     : Dat_Of(0x180000 + 0x1000 * i, 32, i));
        QVERIFY(radio.Start());
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        args.Flash_Files = files;
        args.Auto_Mode = true;
        args.Target_Version = QStringLiteral("1.0.6");
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, (QList<int>{1, 0, 4, 9}));
        QVERIFY2(run.Errors().contains(error), qPrintable(run.Errors().join(QLatin1Char('\n'))));
        QCOMPARE(run.Failed_Steps, QList<int>{int(step)});
        QVERIFY(radio.Sim.Stop());
        QVERIFY(!Read_Lines(radio.Sim_Log).join(QLatin1Char('\n')).contains(QStringLiteral("packet")));
    }

    void firmware_sizes_data()
    {
        QTest::addColumn<int>("payload_bytes");
        QTest::addColumn<QString>("last_packet");
        QTest::newRow("one packet of 32 bytes") << 32 << "packet 1/1 good";
        QTest::newRow("exactly one packet") << 512 << "packet 1/1 good";
        QTest::newRow("last packet one word") << 516 << "packet 2/2 good";
        QTest::newRow("last packet three bytes, sent plain") << 515 << "packet 2/2 good";
        QTest::newRow("1537 bytes: four packets") << 1537 << "packet 4/4 good";
    }

    void firmware_sizes()
    {
        QFETCH(int, payload_bytes);
        QFETCH(QString, last_packet);
        Radio radio;
        Write_File(radio.Firmware, Update_Fixture::Firmware(Payload(payload_bytes, "1.00.06 ")));
        QVERIFY(radio.Start());
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Firmware = radio.Firmware;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, (QList<int>{1, 0, 4, 5, 8}));
        QVERIFY(radio.Sim.Stop());
        const QString log = Read_Lines(radio.Sim_Log).join(QLatin1Char('\n'));
        QVERIFY(log.contains(last_packet));
        QVERIFY(log.contains(QStringLiteral("firmware verified")));
    }

    void automatic_nothing_to_write()
    {
        Radio radio;
        const QString flash_in = radio.Dir.File(QStringLiteral("flash-in.dat"));
        Write_File(flash_in, Dat_Line(0x170000, QByteArray::fromHex("010203")) + "\n");
        const QString image = radio.Write(QStringLiteral("Image 1.2.3.dat"), Dat_Of(0x170000, 64, 6));
        QVERIFY(radio.Start({QStringLiteral("--flash-in"), flash_in, QStringLiteral("--device-firmware"),
                             QStringLiteral("1.00.06 ")}));
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Flash_Files = QStringList{image};
        args.Auto_Mode = true;
        args.Target_Version = QStringLiteral("1.0.6");
        args.Reboot = true;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, (QList<int>{4, 10}));
        QVERIFY(run.Has_Event(QStringLiteral("设备已是目标版本，无需升级。")));
        QCOMPARE(run.Percents.last(), 100);
        QVERIFY(radio.Sim.Stop());
        QVERIFY(!Read_Lines(radio.Sim_Log).join(QLatin1Char('\n')).contains(QStringLiteral("RX FEFEEEEFC4")));
    }

    void progress_across_files()
    {
        Radio radio;
        QStringList files;
        files << radio.Write(QStringLiteral("1.Dat"), Dat_Of(0x10000, 100, 1));
        files << radio.Write(QStringLiteral("2.Dat"), Dat_Of(0x20000, 200, 2));
        files << radio.Write(QStringLiteral("3.Dat"), Dat_Of(0x30000, 300, 3));
        QVERIFY(radio.Start());
        Update_Run run(radio.Sim.Device_Path());
        Update_Run_Args args;
        args.Flash_Files = files;
        QVERIFY(run.Run(args));
        QCOMPARE(run.States, (QList<int>{4, 6, 8}));
        QVERIFY(run.Has_Event(QStringLiteral("进度诊断：Flash文件1/3，文件=1.Dat，大小=100字节，地址=0x00010000-0x00010063，进度区间=0-16%。")));
        QVERIFY(run.Has_Event(QStringLiteral("进度诊断：Flash文件2/3，文件=2.Dat，大小=200字节，地址=0x00020000-0x000200C7，进度区间=16-49%。")));
        QVERIFY(run.Has_Event(QStringLiteral("进度诊断：Flash文件3/3，文件=3.Dat，大小=300字节，地址=0x00030000-0x0003012B，进度区间=49-99%。")));
        QCOMPARE(run.Percents.first(), 0);
        QCOMPARE(run.Times.first(), qint64(0));
        for (int i = 1; i < run.Percents.size(); ++i)
            QVERIFY(run.Percents.at(i) >= run.Percents.at(i - 1));
        QVERIFY(run.Percents.contains(16));
        QVERIFY(run.Percents.contains(49));
        QCOMPARE(run.Percents.last(), 100);
        QVERIFY(radio.Sim.Stop());
        QCOMPARE(radio.Flash(0x30000, 300), Bytes(300, 3));
    }
};

QTEST_GUILESS_MAIN(Tst_Update_Run)
#include "tst_update_run.moc"
