// Seeded fault schedules through the batch update window: one to three simulated radios in update
// mode, each behind its own faults drawn from the seed (radio-sim's --fault, --latency,
// --split-gap and --again-after, now and then its chaotic cable), updated together. Every run must be truthful: a row says success
// only when its radio verified the firmware and holds the flash data, a failure names its step and
// comes only from a radio whose update did not complete, no run hangs, and every port is closed
// at the end.
//
// CI runs a handful of schedules from a seed printed at the start; each row is named by its own
// seed. One schedule again, or a soak of thousands (from the build folder):
//   KVR_UPDATE_FAULT_SEED=<seed> KVR_UPDATE_FAULT_CASES=1 tests/tst_update_faults
//   KVR_UPDATE_FAULT_CASES=2000 QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 tests/tst_update_faults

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
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <fcntl.h>
#include <iterator>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace Update_Fixture;

namespace {

constexpr int Frame_Wait_Ms = 200;
constexpr int Byte_Wait_Ms = 50;
constexpr quint32 Flash_Address = 0x100000;
constexpr int Flash_Bytes = 1100;   // three write blocks
// Frames of a whole run: C0, seven C1, three C2, C3, E3, three E4, E5, (E8), C0, seven C1, C4.
constexpr int Run_Frames = 28;

QByteArray Flash_Data()
{
    QByteArray data(Flash_Bytes, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 13 + 5) & 0xFF);
    return data;
}

// What one radio's line does, drawn from the case's generator.
struct Schedule
{
    QStringList Options;
    bool Hangs_Up = false;
    // Fewer bad replies than the resends allow, even were they all to hit one request: the update
    // must succeed.
    bool Recoverable = true;
};

constexpr int Resends_Allowed = 5;

Schedule Draw_Schedule(QRandomGenerator &random)
{
    static const char *const kinds[] = {"silent", "lrc", "ee", "echo", "e5", "hangup", "lead",
                                        "split", "again", "lost", "addr", "empty", "stale"};
    static const int latencies[] = {100, 180, 195, 205, 260, 450, 900};
    static const int gaps[] = {10, 30, 45, 70};
    static const int again_after[] = {20, 100, 250, 600};
    Schedule schedule;
    int bad_replies = 0;
    const int faults = random.bounded(4);
    for (int i = 0; i < faults; ++i) {
        const QString kind = QLatin1String(kinds[random.bounded(int(std::size(kinds)))]);
        // Mostly a single frame; now and then a run of frames, which may outlast the resends.
        const int first = 1 + random.bounded(Run_Frames);
        const int last = random.bounded(8) == 0 ? first + 1 + random.bounded(7) : first;
        const QString frames = last > first ? QStringLiteral("%1-%2").arg(first).arg(last) : QString::number(first);
        schedule.Options << QStringLiteral("--fault=%1:%2").arg(kind, frames);
        schedule.Hangs_Up = schedule.Hangs_Up || kind == QLatin1String("hangup");
        bad_replies += last - first + 1;
    }
    const int pauses = random.bounded(3);
    for (int i = 0; i < pauses; ++i) {
        const int ms = latencies[random.bounded(int(std::size(latencies)))];
        schedule.Options << QStringLiteral("--latency=%1:%2").arg(ms).arg(1 + random.bounded(Run_Frames));
        // Each frame wait the pause outlasts costs a resend.
        bad_replies += ms / Frame_Wait_Ms + 1;
    }
    // Now and then radio-sim's chaotic cable as well, which spoils frames of its own choice.
    const bool chaos = random.bounded(3) == 0;
    if (chaos)
        schedule.Options << QStringLiteral("--seed=%1").arg(random.generate())
                         << QStringLiteral("--chaos-waits=%1:%2").arg(Frame_Wait_Ms).arg(Byte_Wait_Ms)
                         << QStringLiteral("--chaos-rate=10");
    schedule.Recoverable = !schedule.Hangs_Up && !chaos && bad_replies <= Resends_Allowed;
    schedule.Options << QStringLiteral("--split-gap=%1").arg(gaps[random.bounded(int(std::size(gaps)))])
                     << QStringLiteral("--again-after=%1").arg(again_after[random.bounded(int(std::size(again_after)))]);
    return schedule;
}

// Whether a file descriptor of this process other than the one given still refers to the device.
bool Device_Open_Here(const QString &device, int except)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.fileName() != QString::number(except) && fd.symLinkTarget() == device)
            return true;
    }
    return false;
}

// One simulated radio of a case.
struct Radio
{
    Sim_Radio_Process Sim;
    Schedule Faults;
    QString Port;        // the name the window sees, in the run folder
    QString Device;      // the pseudo-terminal
    QString Flash_Out;
    QString Serial_Out;
    QString Log;
    // The terminal held open, never read, for the case: when the radio hangs up, its number is
    // not given to another program's terminal, which the window would then take for the radio.
    int Hold = -1;

    ~Radio()
    {
        if (Hold >= 0)
            ::close(Hold);
    }
};

// The reports of the worker the window starts on each port, read from the worker itself: a row that
// is freed when its port goes away no longer shows how its run ended.
struct Report_Recorder : QObject
{
    QMap<QString, int> Starts;
    QMap<QString, QList<int>> States;
    QMap<QString, QStringList> Errors;
    QMap<QString, QList<int>> Failed_Steps;

    void Watch(Batch_Update_Dialog *dialog)
    {
        connect(dialog, &Batch_Update_Dialog::NewCom_Update_Start, this,
                [this, dialog](QString port) {
                    ++Starts[port];
                    for (int slot = 0; slot < 16; ++slot) {
                        if (dialog->Device(slot).ComPort == port && dialog->Device(slot).Process)
                            connect(dialog->Device(slot).Process, &Batch_Update_Process::Batch_Update_Report_Signal,
                                    this, [this](QString from, char type, QString text) {
                                        if (type == Batch_Update_Process::Device_State)
                                            States[from] << text.toInt();
                                        else if (type == Batch_Update_Process::Error_Event)
                                            Errors[from] << text;
                                        else if (type == Batch_Update_Process::Failed_Step_Report)
                                            Failed_Steps[from] << text.toInt();
                                    }, Qt::QueuedConnection);
                    }
                }, Qt::DirectConnection);
    }
};

QString Entry_Of(const QStringList &entries, const QString &port)
{
    for (const QString &entry : entries) {
        if (entry.startsWith(port + QLatin1Char('|')))
            return entry;
    }
    return QString();
}

} // namespace

class Tst_Update_Faults : public QObject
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

    void schedules_are_told_truly_data()
    {
        QTest::addColumn<quint32>("seed");
        const quint32 base = qEnvironmentVariableIsSet("KVR_UPDATE_FAULT_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("KVR_UPDATE_FAULT_SEED"))
                                 : QRandomGenerator::global()->bounded(1u << 30);
        const int cases = qEnvironmentVariableIsSet("KVR_UPDATE_FAULT_CASES")
                              ? qEnvironmentVariableIntValue("KVR_UPDATE_FAULT_CASES")
                              : 6;
        qInfo("update fault schedules: KVR_UPDATE_FAULT_SEED=%u KVR_UPDATE_FAULT_CASES=%d", base, cases);
        for (int i = 0; i < cases; ++i)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(base + quint32(i)))) << base + quint32(i);
    }

    void schedules_are_told_truly()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), Frame_Wait_Ms},
                          {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), Byte_Wait_Ms}});
        const QString firmware = dir.File(QStringLiteral("Firmware/test.Fir"));
        QVERIFY(Write_File(firmware, Update_Fixture::Firmware(Payload(1300, "1.00.06 "))));
        const QString flash_file = dir.File(QStringLiteral("Flash Data/a.Dat"));
        {
            const QByteArray data = Flash_Data();
            QByteArray text;
            for (int at = 0; at < data.size(); at += 32)
                text += Dat_Line(Flash_Address + quint32(at), data.mid(at, 32)) + "\r\n";
            QVERIFY(Write_File(flash_file, text));
        }
        const bool write_serial = random.bounded(3) == 0;

        std::vector<std::unique_ptr<Radio>> radios;
        const int count = 1 + random.bounded(3);
        QStringList ports;
        QStringList told;
        for (int i = 0; i < count; ++i) {
            auto radio = std::make_unique<Radio>();
            radio->Faults = Draw_Schedule(random);
            radio->Flash_Out = dir.File(QStringLiteral("flash-out-%1.dat").arg(i));
            radio->Serial_Out = dir.File(QStringLiteral("serial-out-%1.txt").arg(i));
            radio->Log = dir.File(QStringLiteral("sim-%1.log").arg(i));
            const QStringList args = QStringList{QStringLiteral("--update"), QStringLiteral("--keys"),
                                                 dir.File(QStringLiteral("Config/SYS_CONFIG.ini")),
                                                 QStringLiteral("--firmware"), firmware,
                                                 QStringLiteral("--flash-out"), radio->Flash_Out,
                                                 QStringLiteral("--serial-out"), radio->Serial_Out,
                                                 QStringLiteral("--log"), radio->Log,
                                                 QStringLiteral("--announce-delay"), QStringLiteral("100")}
                                     + radio->Faults.Options;
            QVERIFY2(radio->Sim.Start(args), qPrintable(radio->Sim.Error()));
            radio->Device = radio->Sim.Device_Path();
            radio->Hold = ::open(QFile::encodeName(radio->Device).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
            QVERIFY(radio->Hold >= 0);
            radio->Port = dir.File(QStringLiteral("cable-%1").arg(i));
            QVERIFY(QFile::link(radio->Device, radio->Port));
            ports << radio->Port;
            told << QStringLiteral("radio %1: %2").arg(i).arg(radio->Faults.Options.join(QLatin1Char(' ')));
            radios.push_back(std::move(radio));
        }
        const QString schedule = told.join(QStringLiteral("; ")) + (write_serial ? QStringLiteral("; serial number") : QString());
        qputenv("KVR27P_EXTRA_PORTS", ports.join(QLatin1Char(':')).toLocal8Bit());

        {
            Batch_Update_Dialog dialog;
            dialog.show();
            Report_Recorder recorder;
            recorder.Watch(&dialog);
            QVERIFY(dialog.Firmware_File_Check(firmware));
            dialog.Flash_File_Row_Set(flash_file, 1);
            Child<QCheckBox>(dialog, "checkBox_2")->setChecked(write_serial);
            Child<QPushButton>(dialog, "pushButton_3")->click();

            // Every radio's run ends: its row is final without a worker, or it was freed when its
            // port went away.
            QElapsedTimer clock;
            clock.start();
            auto all_ended = [&] {
                for (const auto &radio : radios) {
                    if (!recorder.Starts.contains(radio->Port))
                        return false;   // not started yet
                }
                return !dialog.Close_Refused();
            };
            while (!all_ended() && clock.elapsed() < 90000)
                QTest::qWait(20);
            QVERIFY2(all_ended(), qPrintable(QStringLiteral("a run did not end: ") + schedule + QStringLiteral(" | ")
                                             + dialog.Automation_State().join(QStringLiteral(", "))));
            QTest::qWait(50);

            for (size_t i = 0; i < radios.size(); ++i) {
                Radio &radio = *radios.at(i);
                const QString entry = Entry_Of(dialog.Automation_State(), radio.Port);
                const QList<int> states = recorder.States.value(radio.Port);
                const QStringList errors = recorder.Errors.value(radio.Port);
                QVERIFY2(!Device_Open_Here(radio.Device, radio.Hold), qPrintable(QStringLiteral("port left open: ") + schedule));
                QVERIFY(radio.Sim.Stop() || radio.Faults.Hangs_Up);
                const QStringList log = Sim_Read_Log(radio.Log);
                QString verify_line;
                for (const QString &line : log) {
                    if (line.startsWith(QLatin1String("RX FEFEEEEFC3")))
                        verify_line = line;
                }
                QByteArray flash;
                int missing = 0;
                Sim_Record_Bytes(radio.Flash_Out, int(Flash_Address), Flash_Bytes, &flash, &missing);
                const bool verified = verify_line.endsWith(QLatin1String("firmware verified"));
                // A serial number of 8 bytes and the window's hardware version 02 03 00.
                const QByteArray serial = Read_File(radio.Serial_Out).trimmed();
                const bool serial_written = serial.size() == 22 && serial.endsWith("020300");
                const bool completed = verified && flash == Flash_Data() && (serial_written || !write_serial);
                QStringList state_numbers;
                for (int state : states)
                    state_numbers << QString::number(state);
                const QString what =
                    QStringLiteral("radio %1, row \"%2\", states %3, errors [%4], verified %5, flash %6, serial %7 | %8")
                        .arg(i)
                        .arg(entry, state_numbers.join(QLatin1Char(',')), errors.join(QStringLiteral("; ")))
                        .arg(verified)
                        .arg(flash == Flash_Data())
                        .arg(serial_written)
                        .arg(schedule);
                const bool succeeded = states.contains(int(Device_Update_State::Succeeded));
                const bool failed = states.contains(int(Device_Update_State::Failed))
                                    || entry.contains(QStringLiteral("|升级失败|"));
                const bool step_named = !recorder.Failed_Steps.value(radio.Port).isEmpty();
                const QString wrong = [&]() -> QString {
                    if (succeeded && failed)
                        return QStringLiteral("two results");
                    // A radio that hangs up is a port gone: its run may end as a stop.
                    if (!succeeded && !failed && !radio.Faults.Hangs_Up)
                        return QStringLiteral("no result");
                    if (succeeded && !completed)
                        return QStringLiteral("success without the update");
                    if (failed && !step_named)
                        return QStringLiteral("failure without its step");
                    // Only a schedule past the resends can cost the program the proof of an
                    // update the radio did complete.
                    if (failed && completed && radio.Faults.Recoverable)
                        return QStringLiteral("failure of a completed update");
                    if (radio.Faults.Recoverable && !succeeded)
                        return QStringLiteral("a recoverable schedule failed");
                    if (recorder.Starts.value(radio.Port) != 1)
                        return QStringLiteral("started more than once");
                    // A row that is still listed says what its radio's run said, and a failed one
                    // names the step.
                    if (!entry.isEmpty()
                        && !entry.contains(succeeded ? QStringLiteral("|升级成功|") : QStringLiteral("|升级失败|")))
                        return QStringLiteral("the row says otherwise");
                    if (!entry.isEmpty() && failed && entry.count(QLatin1Char('|')) != 4)
                        return QStringLiteral("the failed row names no step");
                    if (entry.isEmpty() && !radio.Faults.Hangs_Up)
                        return QStringLiteral("row gone");
                    return QString();
                }();
                if (!wrong.isEmpty()) {
                    QStringList shown;
                    for (const QString &line : log)
                        shown << line.left(100);
                    qInfo("radio %d's log:\n%s", int(i), qPrintable(shown.join(QLatin1Char('\n'))));
                    QFAIL(qPrintable(wrong + QStringLiteral(": ") + what));
                }
            }
            QVERIFY(dialog.close());
        }
        qunsetenv("KVR27P_EXTRA_PORTS");
    }
};

QTEST_MAIN(Tst_Update_Faults)
#include "tst_update_faults.moc"
