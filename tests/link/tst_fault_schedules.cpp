// Seeded fault schedules: the simulated radio's cable spoils frames drawn from a seed (late, split,
// repeated, lost, damaged replies, lost requests, noise and stale replies), and every run must
// tell the truth: done only with the memory byte for byte where it went, a failure otherwise,
// the working file of a write untouched, no dialog left open and the port closed.
//
// CI runs a few schedules of each kind; a soak runs many:
//   KVR_FAULT_SCHEDULES=2000 [KVR_FAULT_SEED=N] build/tests/tst_fault_schedules [read|write|...]

#include "dialog_answer.h"
#include "password_answer.h"
#include "radio_round_trip.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "test_files.h"

#include "image/data_file_read_write.h"
#include "link/option_info_write_dialog.h"
#include "link/sp_read_write_process_form.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Stop is the last address of the range and is itself included, so Length is 0x1000 (4096 bytes)
// and documents are made up to Stop + 1.
constexpr int Start = 0x8000;
constexpr int Stop = 0x8FFF;
constexpr int Length = Stop - Start + 1;
// Both waits go to the program's settings and to the simulator's --chaos-waits, so the faults are
// drawn against the limits the program really runs with.
constexpr int Frame_Wait_Ms = 150;
constexpr int Byte_Wait_Ms = 60;

// The page number is added because a * 7 alone repeats after 256 bytes. 0x8000 gives 0x80, 0x8001
// gives 0x87 and 0x8100 gives 0x81, so data stored one page off shows up in the comparison.
quint8 Radio_Pattern(int a)
{
    return quint8((a * 7 + (a >> 8)) & 0xFF);
}

// The working file's contents differ from the radio's: at 0x8000 this gives 0xFF where
// Radio_Pattern gives 0x80. A transfer that moved nothing therefore cannot pass for a finished
// one.
quint8 Sent_Pattern(int a)
{
    return quint8(0xFF - ((a * 13) & 0xFF));
}

// An unset, unreadable, zero or negative variable falls back to ci_count. A valid one replaces the
// count of every kind alike, so 2000 means 2000 reads, 2000 writes and so on.
int Schedules(int ci_count)
{
    bool ok = false;
    const int soak = qEnvironmentVariableIntValue("KVR_FAULT_SCHEDULES", &ok);
    return ok && soak > 0 ? soak : ci_count;
}

// The factor keeps the seeds of the kinds apart for counts up to 1000003. Kind 2, schedule 3 gives
// 20260427 + 2000006 + 3 = 22260436. To replay that seed as the first schedule of its kind, set
// KVR_FAULT_SEED to 22260436 - 2000006 = 20260430.
quint64 Seed(int schedule, int kind)
{
    bool ok = false;
    const quint64 base = qEnvironmentVariable("KVR_FAULT_SEED").toULongLong(&ok);
    return (ok ? base : 20260427ULL) + quint64(kind) * 1000003ULL + quint64(schedule);
}

QStringList Chaos(quint64 seed)
{
    return {QStringLiteral("--seed=%1").arg(seed), QStringLiteral("--chaos-rate=25"),
            QStringLiteral("--chaos-waits=%1:%2").arg(Frame_Wait_Ms).arg(Byte_Wait_Ms)};
}

// Whether this process still holds the line open.
bool Holds_Port(const QString &device)
{
    // The links under /proc/self/fd name the real device, so a symbolic link has to be resolved
    // first. A path that no longer exists resolves to an empty string, which is why callers ask
    // before they stop the simulator.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    // QDir leaves device files out by default; QDir::System brings in the descriptors that lead to
    // them.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == canonical)
            return true;
    }
    return false;
}

// A file that cannot be opened reads as empty, so callers compare the result with something that
// is not empty.
QByteArray File_Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


} // namespace

// The clone tests go through Clone_Schedules to Clone_Schedule, while the option information and
// window tests have loops of their own. Each run follows the same order: start the simulator,
// offer its port, arm the dialog answers, run, check that the port is closed, stop the simulator,
// and then compare memories. Each kind of run has its own number from 1 to 8 for Seed; a new kind
// needs a new number or it repeats another's seeds.
class Tst_Fault_Schedules : public QObject
{
    Q_OBJECT

    // One read (mode 0) or write (mode 1) through a progress form, under the schedule of seed.
    void Clone_Schedule(int mode, quint64 seed, const QStringList &extra, const QString &password)
    {
        const QString why = QStringLiteral("seed %1").arg(seed);
        // Declared before the simulator, the folder is destroyed after it, so the files passed on
        // its command line outlive the process.
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), Frame_Wait_Ms},
                          {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), Byte_Wait_Ms}});
        const QString radio_doc = dir.File(QStringLiteral("radio.PF"));
        const QString after = dir.File(QStringLiteral("after.PF"));
        const QString log = dir.File(QStringLiteral("sim.log"));
        QVERIFY(Write_File(radio_doc, Make_Document(Start, Stop + 1, Radio_Pattern)));
        const QByteArray working = Make_Document(Start, Stop + 1, Sent_Pattern);
        // The relative name is the one the program works on in the current folder, the same name
        // the checks below open.
        QVERIFY(Write_File(QStringLiteral("TempFile.Dat"), working));
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start(QStringList{QStringLiteral("--in=") + radio_doc, QStringLiteral("--out=") + after,
                                       QStringLiteral("--log=") + log}
                           + extra + Chaos(seed)),
                 qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();
        Dialog_Answer::Clear();
        // A run that fails early may use neither answer; the Clear() after the run keeps leftovers
        // from reaching the next schedule.
        if (!password.isEmpty()) {
            // The write's prompt, and the read's should the write be proven by reading back.
            Answer_Password_Prompt(password);
            Answer_Password_Prompt(password);
        }
        QWidget window;
        window.resize(800, 600);
        window.show();
        auto *form = new SP_READ_WRITE_PROCESS_FORM(&window, mode);
        form->show();
        const int result = mode == 1 ? form->SP_Write(sim.Device_Path(), 921600) : form->SP_Read(sim.Device_Path(), 921600);
        // The form is deleted before the checks, so they see what is left once it has gone.
        delete form;
        // This has to come before sim.Stop(), because Holds_Port needs the device path to exist.
        QVERIFY2(!Holds_Port(sim.Device_Path()), qPrintable(why));
        QVERIFY2(!QApplication::activeModalWidget(), qPrintable(why));
        QVERIFY2(sim.Stop(), qPrintable(why));
        Dialog_Answer::Clear();
        // 1 is the result that claims success and brings on the memory comparison. The others are
        // accepted as failures, and any further value fails the schedule.
        const QList<int> known{1, 5, 6, 8, 9, 10};
        QVERIFY2(known.contains(result), qPrintable(QStringLiteral("%1: result %2").arg(why).arg(result)));
        QByteArray radio;
        QByteArray wanted;
        int missing = -1;
        if (mode == 0) {
            if (result == 1) {
                QVERIFY2(Sim_Record_Bytes(QStringLiteral("TempFile.Dat"), Start, Length, &wanted, &missing), qPrintable(why));
                // A read that claims to be done may leave no gap in the range, so the count of
                // missing bytes must be 0 before the contents are compared.
                QVERIFY2(missing == 0, qPrintable(why));
                QVERIFY2(Sim_Record_Bytes(radio_doc, Start, Length, &radio, &missing), qPrintable(why));
                QVERIFY2(wanted == radio, qPrintable(why + QStringLiteral(": read done, the memory differs")));
            }
        } else {
            // This holds for every result, failures included: a write may not alter the file it
            // sends.
            QVERIFY2(File_Bytes(QStringLiteral("TempFile.Dat")) == working, qPrintable(why + QStringLiteral(": working file changed")));
            // The radio's memory is compared after a successful write alone, since a failed one
            // may have stored some of the blocks.
            if (result == 1) {
                QVERIFY2(Sim_Record_Bytes(after, Start, Length, &radio, &missing), qPrintable(why));
                QVERIFY2(Sim_Record_Bytes(QStringLiteral("TempFile.Dat"), Start, Length, &wanted, &missing), qPrintable(why));
                QVERIFY2(radio == wanted, qPrintable(why + QStringLiteral(": write done, the radio differs")));
            }
        }
        // Passwords never travel in clear into a log.
        for (const QString &line : Sim_Read_Log(log))
            QVERIFY2(!line.contains(QStringLiteral("RX FEFEEEEFE7")) || line.contains(QLatin1Char('*')), qPrintable(why));
    }

    void Clone_Schedules(int mode, int kind, int ci_count, const QStringList &extra, const QString &password = {})
    {
        const int count = Schedules(ci_count);
        for (int i = 0; i < count; ++i) {
            Clone_Schedule(mode, Seed(i, kind), extra, password);
            // A failed QVERIFY returns from Clone_Schedule alone, so without this check the loop
            // would go on to further seeds after a failure.
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    // When initTestCase fails, Qt Test runs none of the test functions, so a missing simulator is
    // told once.
    void initTestCase()
    {
        QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
    }

    void read() { Clone_Schedules(0, 1, 6, {}); }
    void write() { Clone_Schedules(1, 2, 6, {}); }
    // Without echoes the replies do not name the blocks, so the write has to be proven by reading
    // back.
    void no_echo_write() { Clone_Schedules(1, 3, 6, {QStringLiteral("--no-echo")}); }
    void passwords()
    {
        Clone_Schedules(0, 4, 2, {QStringLiteral("--read-password=r7")}, QStringLiteral("r7"));
        // The read password is set as well because the proof read may ask for it. It equals the
        // write password since Clone_Schedule gives both prompts the same answer.
        Clone_Schedules(1, 5, 2, {QStringLiteral("--write-password=r7"), QStringLiteral("--no-echo"),
                                  QStringLiteral("--read-password=r7")},
                        QStringLiteral("r7"));
    }

    void option_information()
    {
        const int count = Schedules(4);
        for (int i = 0; i < count; ++i) {
            const quint64 seed = Seed(i, 6);
            const QString why = QStringLiteral("seed %1").arg(seed);
            // The seed is printed before the run, so a schedule that hangs or crashes can still be
            // identified.
            qInfo("option information, %s", qPrintable(why));
            Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), Frame_Wait_Ms},
                              {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), Byte_Wait_Ms}});
            const QString stored = dir.File(QStringLiteral("option.hex"));
            Sim_Radio_Process sim;
            QVERIFY2(sim.Start(QStringList{QStringLiteral("--option-out=") + stored} + Chaos(seed)), qPrintable(sim.Error()));
            sim.Offer_As_Cable_Port();
            dir.Set_Setting(Settings_Key::PORT(), sim.Device_Path());
            Dialog_Answer::Clear();
            int result = 0;
            QString serial_after;
            {
                // The inner block ends the dialog's life before the simulator stops. The port is
                // checked inside it, so the run itself must have closed the port, not the dialog's
                // destructor.
                Option_Info_Write_Dialog dialog;
                dialog.findChild<QComboBox *>(QStringLiteral("comboBox_2"))->setCurrentIndex(1);
                dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
                dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("SN041"));
                dialog.timer_ComList_Check_UpDate();
                // Armed before the click, because a modal box would hold on_pushButton_clicked()
                // until something answers it.
                Dialog_Answer::Accept_Message_Box();
                dialog.on_pushButton_clicked();
                result = dialog.Result_Code;
                serial_after = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text();
                QVERIFY2(!Holds_Port(sim.Device_Path()), qPrintable(why));
            }
            QVERIFY2(sim.Stop(), qPrintable(why));
            const bool box = !Dialog_Answer::Seen_Boxes().isEmpty();
            Dialog_Answer::Clear();
            QVERIFY2(result == 1 || result == 5 || result == 6, qPrintable(QStringLiteral("%1: result %2").arg(why).arg(result)));
            // The success box and the next serial number only for a write the radio holds.
            const QByteArray held = QByteArray::fromHex(File_Bytes(stored).trimmed());
            // The serial number sits at byte 16 of the stored record, which is hex character 32 of
            // the file. If the radio stored nothing, File_Bytes gives an empty array and written
            // is false.
            const bool written = held.mid(16, 5) == QByteArrayLiteral("SN041");
            // Either sign of success, the box or a changed serial number, requires all three:
            // result 1, SN041 in the radio and SN042 in the field.
            if (box || serial_after != QStringLiteral("SN041"))
                QVERIFY2(result == 1 && written && serial_after == QStringLiteral("SN042"), qPrintable(why));
            if (result == 1)
                QVERIFY2(written, qPrintable(why + QStringLiteral(": done, the radio holds nothing")));
        }
    }

    // F5 and F6 through the window: the closing box tells what happened, a failed read leaves the
    // document as it was, and the window is free again.
    void window_runs()
    {
        const int count = Schedules(2);
        for (int i = 0; i < count; ++i) {
            for (int mode = 0; mode < 2; ++mode) {
                // Reads draw from kind 7 and writes from kind 8, so the two modes of one round get
                // different faults.
                const quint64 seed = Seed(i, 7 + mode);
                const QString why = QStringLiteral("seed %1").arg(seed);
                Radio_Round_Trip trip(QStringLiteral("CHINESE"), Radio_Round_Trip::Shipped_Frames_Short_Waits());
                // The index is an offset, not an address: offset 0x101 holds 0x08, and the
                // document places it at Start + 0x101 by subtracting Start again.
                const QByteArray memory = [] {
                    QByteArray bytes(Radio_Round_Trip::Length, '\0');
                    for (int a = 0; a < bytes.size(); ++a)
                        bytes[a] = char(Radio_Pattern(a));
                    return bytes;
                }();
                const QByteArray document = Make_Document(Radio_Round_Trip::Start, Radio_Round_Trip::End,
                                                          [&memory](int a) { return quint8(memory.at(a - Radio_Round_Trip::Start)); });
                QVERIFY(Write_File(trip.Radio_Document(), document));
                QVERIFY2(trip.Radio.Start({QStringLiteral("--in=") + trip.Radio_Document(),
                                           QStringLiteral("--out=") + trip.Written_Document(),
                                           QStringLiteral("--seed=%1").arg(seed), QStringLiteral("--chaos-rate=10"),
                                           QStringLiteral("--chaos-waits=150:60")}),
                         qPrintable(trip.Radio.Error()));
                trip.Radio.Offer_As_Cable_Port();
                trip.Folder.Set_Setting(Settings_Key::PORT(), trip.Radio.Device_Path());
                MainWindow window;
                window.show();
                const QString before = window.Read_Wirte_Temp_File->Ram_File_Text;
                const QStringList boxes = mode == 0 ? Radio_Round_Trip::Read(window) : Radio_Round_Trip::Write(window);
                QVERIFY2(boxes.size() == 1, qPrintable(why + QLatin1Char(' ') + boxes.join(QLatin1Char(';'))));
                // The outcome is taken from what the user is told, as this test gets no result
                // code.
                const bool done = boxes.first().contains(QStringLiteral("成功"));
                QVERIFY2(window.Progress_Form == nullptr && window.isEnabled(), qPrintable(why));
                QVERIFY2(!Holds_Port(trip.Radio.Device_Path()), qPrintable(why));
                QVERIFY2(trip.Stop_Radio(), qPrintable(why));
                QByteArray bytes;
                int missing = -1;
                if (mode == 0) {
                    if (done) {
                        QVERIFY2(Sim_Record_Bytes(window.Working_File_Path(), Radio_Round_Trip::Start,
                                                  Radio_Round_Trip::Length, &bytes, &missing), qPrintable(why));
                        QVERIFY2(bytes == memory, qPrintable(why + QStringLiteral(": read done, the memory differs")));
                    } else {
                        // The whole text of the document is compared, so even a partly loaded read
                        // would show.
                        QVERIFY2(window.Read_Wirte_Temp_File->Ram_File_Text == before,
                                 qPrintable(why + QStringLiteral(": read failed, the document changed")));
                    }
                } else {
                    if (done) {
                        QVERIFY2(trip.Written_Memory(&bytes, &missing), qPrintable(why));
                        QByteArray wanted;
                        QVERIFY2(Sim_Record_Bytes(window.Working_File_Path(), Radio_Round_Trip::Start,
                                                  Radio_Round_Trip::Length, &wanted, &missing), qPrintable(why));
                        QVERIFY2(bytes == wanted, qPrintable(why + QStringLiteral(": write done, the radio differs")));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(Tst_Fault_Schedules)
#include "tst_fault_schedules.moc"
