// Read and write runs of the progress form against the simulated radio on a pseudo-terminal.

#include "clock_phase.h"
#include "dialog_answer.h"
#include "full_disk.h"
#include "password_answer.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "test_files.h"

#include "link/password_input_dialog.h"
#include "link/sp_read_write_process_form.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>


namespace {

constexpr int Start = 0x8000;
constexpr int Stop = 0x8FFF; // inclusive, the quick settings' range
constexpr int Length = Stop - Start + 1;

quint8 Pattern_A(int address)
{
    // Every byte value occurs, the escaped ones (0x7A..0x7F) among them.
    return quint8((address * 7 + (address >> 8)) & 0xFF);
}

quint8 Pattern_B(int address)
{
    return quint8(0xFF - ((address * 13) & 0xFF));
}

using Com_Settings = QMap<QString, QVariant>;

struct Run_Outcome
{
    int result = -1;
    QStringList notices;
    QStringList log;
    qint64 elapsed_ms = 0;
    QString label;
    int progress = -1;
    bool form_visible = false;
};

} // namespace

class Tst_Clone_Run : public QObject
{
    Q_OBJECT

private:
    // Starts the simulator with the given options plus a log, points the cable port at it and runs
    // one read (mode 0) or write (mode 1) through a progress form.
    Run_Outcome Run(Sim_Work_Dir &dir, int mode, QStringList sim_options,
                    const std::function<void(Sim_Radio_Process &)> &sim_started = {})
    {
        Run_Outcome outcome;
        Sim_Radio_Process sim;
        const QString log_path = dir.File(QStringLiteral("sim.log"));
        sim_options << QStringLiteral("--log=") + log_path << QStringLiteral("--strict-baud");
        if (!sim.Start(sim_options)) {
            qWarning("Run: %s", qUtf8Printable(sim.Error()));
            return outcome;
        }
        sim.Offer_As_Cable_Port();
        if (sim_started)
            sim_started(sim);
        QWidget window;
        window.resize(800, 600);
        window.show();
        auto *form = new SP_READ_WRITE_PROCESS_FORM(&window, mode);
        QSignalSpy notices(form, &SP_READ_WRITE_PROCESS_FORM::Clone_Read_Write_Notice);
        form->show();
        if (Just_Before_Run)
            Just_Before_Run();
        QElapsedTimer clock;
        clock.start();
        outcome.result = mode == 1 ? form->SP_Write(sim.Device_Path(), 921600) : form->SP_Read(sim.Device_Path(), 921600);
        outcome.elapsed_ms = clock.elapsed();
        outcome.label = form->findChild<QLabel *>(QStringLiteral("label"))->text();
        outcome.progress = form->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
        outcome.form_visible = form->isVisible();
        for (const QList<QVariant> &args : notices)
            outcome.notices.append(args.at(0).toString());
        delete form;
        sim.Stop();
        outcome.log = Sim_Read_Log(log_path);
        return outcome;
    }

    static QString Working_File() { return QStringLiteral("TempFile.Dat"); }

    // Runs right before the read or write starts.
    std::function<void()> Just_Before_Run;

private slots:
    void init()
    {
        QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
        Dialog_Answer::Clear();
        Just_Before_Run = nullptr;
    }

    void cleanup()
    {
        QCOMPARE(Dialog_Answer::Pending(), 0);
        Dialog_Answer::Clear();
    }

    void full_read_then_full_write()
    {
        Sim_Work_Dir dir;
        QVERIFY(dir.Is_Valid());
        const QString radio_doc = dir.File(QStringLiteral("radio.PF"));
        const QString after_doc = dir.File(QStringLiteral("after.PF"));
        QVERIFY(Write_File(radio_doc, Make_Document(Start, Stop + 1, Pattern_A)));

        // Read: the working file holds the radio's memory byte for byte, in 32-byte lines.
        Run_Outcome read = Run(dir, 0, {QStringLiteral("--in=") + radio_doc});
        QCOMPARE(read.result, 1);
        QByteArray expected;
        QByteArray got;
        int missing = -1;
        QVERIFY(Sim_Record_Bytes(radio_doc, Start, Length, &expected, &missing));
        QVERIFY(Sim_Record_Bytes(Working_File(), Start, Length, &got, &missing));
        QCOMPARE(missing, 0);
        QVERIFY(got == expected);
        QFile working(Working_File());
        QVERIFY(working.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = working.readAll().split('\n');
        QCOMPARE(lines.size(), Length / 32 + 1);
        QCOMPARE(lines.first().left(12), QByteArray("000080000020"));
        QCOMPARE(lines.first().size(), 12 + 64);
        working.close();
        // Requests went out block after block of the read length.
        const QStringList requests = Sim_Received_Frames(read.log, QStringLiteral("E6"));
        QCOMPARE(requests.size(), Length / 1024);
        QCOMPARE(Sim_Received_Frames(read.log, QStringLiteral("E5")).size(), 1);

        // Write another memory: the simulator's memory afterwards is that document byte for byte.
        const QByteArray new_doc = Make_Document(Start, Stop + 1, Pattern_B);
        QVERIFY(Write_File(Working_File(), new_doc));
        Run_Outcome write = Run(dir, 1, {QStringLiteral("--in=") + radio_doc, QStringLiteral("--out=") + after_doc});
        QCOMPARE(write.result, 1);
        QByteArray written;
        QVERIFY(Sim_Record_Bytes(after_doc, Start, Length, &written, &missing));
        QCOMPARE(missing, 0);
        QByteArray wanted;
        QVERIFY(Sim_Record_Bytes(Working_File(), Start, Length, &wanted, &missing));
        QVERIFY(written == wanted);
        QCOMPARE(Sim_Received_Frames(write.log, QStringLiteral("E4")).size(), Length / 1024);
        QVERIFY(write.notices.isEmpty() == false); // an unprotected write also identifies the radio
    }

    void read_outcomes_data()
    {
        QTest::addColumn<QStringList>("sim");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<int>("count");

        // Frames the radio receives: 1 E0, 2 E2, 3.. the four E6 requests, then E5.
        QTest::newRow("clean") << QStringList() << 3 << 1 << "E6" << 4;
        QTest::newRow("no reply ever: 5 after 1 + 3 sends") << QStringList{"--fault=silent:*"} << 3 << 5 << "E0" << 4;
        QTest::newRow("damaged LRC every time: 6") << QStringList{"--fault=lrc:*"} << 3 << 6 << "E0" << 4;
        QTest::newRow("repeat request every time: 6, no endless loop") << QStringList{"--fault=ee:*"} << 3 << 6 << "E0" << 4;
        QTest::newRow("repeat requests in the transfer: 6") << QStringList{"--fault=ee:3-"} << 3 << 6 << "E6" << 4;
        // A reply for another step answers nothing: dropped, the wait goes on, the step is asked
        // again; replies that keep answering nothing end it after the resends.
        QTest::newRow("stray end reply during the transfer is dropped") << QStringList{"--fault=e5:3"} << 3 << 1 << "E6" << 5;
        QTest::newRow("stray end reply to identify is dropped") << QStringList{"--fault=e5:1"} << 3 << 1 << "E0" << 2;
        QTest::newRow("stray end replies every time: 6 after the resends") << QStringList{"--fault=e5:3-"} << 3 << 6 << "E6" << 4;
        QTest::newRow("no retries: the first stray reply ends") << QStringList{"--fault=e5:1"} << 0 << 6 << "E0" << 1;
        QTest::newRow("one damaged block is asked again") << QStringList{"--fault=lrc:3"} << 3 << 1 << "E6" << 5;
        QTest::newRow("one lost block is asked again") << QStringList{"--fault=silent:4"} << 3 << 1 << "E6" << 5;
        QTest::newRow("a block of another address is asked again") << QStringList{"--fault=addr:4"} << 3 << 1 << "E6" << 5;
        QTest::newRow("empty blocks every time: 6 after the resends") << QStringList{"--fault=empty:3-"} << 3 << 6 << "E6" << 4;
        QTest::newRow("three failures in one step still pass") << QStringList{"--fault=lrc:3-5"} << 3 << 1 << "E6" << 7;
        QTest::newRow("four failures in one step end it") << QStringList{"--fault=lrc:3-6"} << 3 << 6 << "E6" << 4;
        QTest::newRow("the count restarts with each good block")
            << QStringList{"--fault=lrc:3-5", "--fault=silent:7-9"} << 3 << 1 << "E6" << 10;
        QTest::newRow("mixed failures end with the last kind") << QStringList{"--fault=lrc:3-5", "--fault=silent:6"} << 3 << 5 << "E6" << 4;
        QTest::newRow("no retries: first time-out ends") << QStringList{"--fault=silent:1"} << 0 << 5 << "E0" << 1;
        QTest::newRow("no retries: first damaged frame ends") << QStringList{"--fault=lrc:2"} << 0 << 6 << "E2" << 1;
        QTest::newRow("extra FE in front of the head") << QStringList{"--fault=lead:*"} << 3 << 1 << "E6" << 4;
        QTest::newRow("replies arriving in two pieces") << QStringList{"--fault=split:*"} << 3 << 1 << "E6" << 4;
        QTest::newRow("short identity reply") << QStringList{"--identity=short"} << 3 << 1 << "E6" << 4;
        QTest::newRow("5-byte model text moves the flags") << QStringList{"--model=KVR27", "--read-password=x"} << 3 << 8 << "E7" << 0;
    }

    void read_outcomes()
    {
        QFETCH(QStringList, sim);
        QFETCH(int, retries);
        QFETCH(int, result);
        QFETCH(QString, counted);
        QFETCH(int, count);
        Sim_Work_Dir dir({{QStringLiteral("SP_READ_WIRTE_RETRY_MAX_TIMES"), retries}});
        if (sim.contains(QStringLiteral("--read-password=x")))
            Dialog_Answer::Next([](QWidget *modal) {
                modal->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
            });
        const Run_Outcome run = Run(dir, 0, sim);
        QCOMPARE(run.result, result);
        QCOMPARE(Sim_Received_Frames(run.log, counted).size(), count);
        if (result == 1) {
            QCOMPARE(run.label, QStringLiteral("读频完成："));
            QCOMPARE(run.progress, 100);
            QByteArray bytes;
            int missing = -1;
            QVERIFY(Sim_Record_Bytes(Working_File(), Start, Length, &bytes, &missing));
            QCOMPARE(missing, 0);
            QVERIFY(bytes == QByteArray(Length, char(0xFF)));
        }
    }

    void write_outcomes_data()
    {
        QTest::addColumn<QStringList>("sim");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("blocks_sent");

        // Frames the radio receives: 1 E0, 2 E3, 3.. the four E4 blocks, then E5.
        QTest::newRow("clean") << QStringList() << 1 << 4;
        QTest::newRow("acknowledged without echo") << QStringList{"--no-echo"} << 1 << 4;
        QTest::newRow("one wrong echo: block resent") << QStringList{"--fault=echo:4"} << 1 << 5;
        QTest::newRow("wrong echo every time: 6 after the resends") << QStringList{"--fault=echo:3-"} << 6 << 4;
        QTest::newRow("repeat request every time: 6") << QStringList{"--fault=ee:3-"} << 6 << 4;
        QTest::newRow("stray end reply: dropped, block resent") << QStringList{"--fault=e5:3"} << 1 << 5;
        QTest::newRow("stray end replies every time: 6 after the resends") << QStringList{"--fault=e5:3-"} << 6 << 4;
        QTest::newRow("lost acknowledgement: block resent") << QStringList{"--fault=silent:5"} << 1 << 5;
    }

    void write_outcomes()
    {
        QFETCH(QStringList, sim);
        QFETCH(int, result);
        QFETCH(int, blocks_sent);
        Sim_Work_Dir dir;
        const QString after = dir.File(QStringLiteral("after.PF"));
        QVERIFY(Write_File(Working_File(), Make_Document(Start, Stop + 1, Pattern_A)));
        const bool bare = sim.contains(QStringLiteral("--no-echo"));
        const Run_Outcome run = Run(dir, 1, sim << QStringLiteral("--out=") + after);
        QCOMPARE(run.result, result);
        QCOMPARE(Sim_Received_Frames(run.log, QStringLiteral("E4")).size(), blocks_sent);
        // Only a write the radio acknowledged without naming the blocks is read back.
        if (result == 1) {
            QCOMPARE(Sim_Received_Frames(run.log, QStringLiteral("E2")).size(), bare ? 1 : 0);
            QCOMPARE(Sim_Received_Frames(run.log, QStringLiteral("E6")).size(), bare ? Length / 1024 : 0);
        }
        if (result == 1) {
            QCOMPARE(run.label, QStringLiteral("写频完成："));
            QCOMPARE(run.progress, 100);
            QByteArray bytes;
            QByteArray wanted;
            int missing = -1;
            QVERIFY(Sim_Record_Bytes(after, Start, Length, &bytes, &missing));
            QCOMPARE(missing, 0);
            QVERIFY(Sim_Record_Bytes(Working_File(), Start, Length, &wanted, &missing));
            QVERIFY(bytes == wanted);
        }
    }

    // A bare acknowledgement names no block: one that comes twice passes for the next block's,
    // whose request may be lost, and the line shows nothing amiss. Such a write is read back:
    // it ends as done only with the radio holding every byte sent, else as not confirmed.
    void bare_acknowledgements_prove_nothing_data()
    {
        QTest::addColumn<QStringList>("sim");
        QTest::addColumn<Com_Settings>("settings");
        QTest::addColumn<int>("result");

        const Com_Settings long_wait{{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 1000}};
        // Frames the radio receives: 1 E0, 2 E3, 3.. the blocks.
        QTest::newRow("acknowledgement twice, 100 ms apart, next block lost")
            << QStringList{"--no-echo", "--fault=again:3", "--again-after=100", "--fault=lost:4"} << long_wait << 10;
        QTest::newRow("acknowledgement twice, 600 ms apart, next block lost")
            << QStringList{"--no-echo", "--fault=again:4", "--again-after=600", "--fault=lost:5"} << long_wait << 10;
        // The shipped waits and block length: replies later than the wait, blocks resent, the
        // copies' late acknowledgements; the block at 0xC000 never reaches the radio.
        QTest::newRow("late acknowledgements of resent blocks, a block lost")
            << QStringList{"--no-echo", "--latency=1500:5-6", "--latency=300:7", "--fault=lost:8"}
            << Com_Settings{{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 1000},
                                       {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 100},
                                       {QStringLiteral("SP_WRITE_FRAME_DATA_LEN"), 4096},
                                       {QStringLiteral("SP_READ_FRAME_DATA_LEN"), 4096},
                                       {QStringLiteral("SP_READ_WRITE_ADDR_STOP"), 0xDFFF}}
            << 10;
        QTest::newRow("read-protected radio: the proof asks for the read password")
            << QStringList{"--no-echo", "--read-password=r1", "--write-password=w1"} << long_wait << 1;
    }

    void bare_acknowledgements_prove_nothing()
    {
        QFETCH(QStringList, sim);
        QFETCH(Com_Settings, settings);
        QFETCH(int, result);
        Sim_Work_Dir dir(settings);
        const int stop = dir.Setting(QStringLiteral("COM_SETTING/SP_READ_WRITE_ADDR_STOP")).toInt();
        const int length = stop - Start + 1;
        const QString after = dir.File(QStringLiteral("after.PF"));
        QVERIFY(Write_File(dir.File(QStringLiteral("radio.PF")), Make_Document(Start, stop + 1, Pattern_B)));
        QVERIFY(Write_File(Working_File(), Make_Document(Start, stop + 1, Pattern_A)));
        const QByteArray sent = QByteArray(Make_Document(Start, stop + 1, Pattern_A));
        if (sim.contains(QStringLiteral("--read-password=r1"))) {
            Answer_Password_Prompt(QStringLiteral("w1"));
            Answer_Password_Prompt(QStringLiteral("r1"));
        }
        const Run_Outcome run = Run(dir, 1, sim << QStringLiteral("--in=") + dir.File(QStringLiteral("radio.PF"))
                                                << QStringLiteral("--out=") + after);
        QCOMPARE(run.result, result);
        QByteArray radio;
        QByteArray wanted;
        int missing = -1;
        QVERIFY(Sim_Record_Bytes(after, Start, length, &radio, &missing));
        QVERIFY(Sim_Record_Bytes(Working_File(), Start, length, &wanted, &missing));
        QCOMPARE(radio == wanted, result == 1);
        // The working file is what was sent, read back or not.
        QFile working(Working_File());
        QVERIFY(working.open(QIODevice::ReadOnly));
        QVERIFY(working.readAll() == sent);
        QCOMPARE(Sim_Received_Frames(run.log, QStringLiteral("E2")).size(), 1);
        // The radio is identified once, by the write; the proof tells the information page nothing.
        QCOMPARE(run.notices.size(), 1);
    }

    // One reply in two pieces further apart than the byte wait: the request goes again once, and
    // the rest of that reply neither cuts into the copy's nor costs another resend.
    void reply_in_pieces_costs_one_resend()
    {
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 100}});
        // Frames the radio receives: 1 E0, 2 E2, 3.. the blocks.
        const Run_Outcome run = Run(dir, 0, {QStringLiteral("--pace=921600"), QStringLiteral("--fault=split:3"),
                                             QStringLiteral("--split-gap=110")});
        QCOMPARE(run.result, 1);
        QCOMPARE(Sim_Received_Frames(run.log, QStringLiteral("E6")).size(), Length / 1024 + 1);
        for (const QString &line : run.log)
            QVERIFY2(!line.contains(QStringLiteral("damaged request")), qPrintable(line));
    }

    // Resends that pile up in the port while the radio is busy go out whole: the radio never
    // gets a frame cut short and glued to the next.
    void frames_still_being_sent_are_never_cut()
    {
        Sim_Work_Dir dir({{QStringLiteral("SP_WRITE_FRAME_DATA_LEN"), 8192},
                          {QStringLiteral("SP_READ_WRITE_ADDR_STOP"), 0xBFFF},
                          {QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 150},
                          {QStringLiteral("SP_READ_WIRTE_RETRY_MAX_TIMES"), 8}});
        QVERIFY(Write_File(Working_File(), Make_Document(Start, 0xC000, Pattern_A)));
        const QString after = dir.File(QStringLiteral("after.PF"));
        // The radio stops reading for a while after the first block: the copies wait in the port.
        const Run_Outcome run = Run(dir, 1, {QStringLiteral("--latency=700:3"), QStringLiteral("--out=") + after});
        QCOMPARE(run.result, 1);
        for (const QString &line : run.log)
            QVERIFY2(!line.contains(QStringLiteral("damaged request")), qPrintable(line));
        QByteArray radio;
        QByteArray wanted;
        int missing = -1;
        QVERIFY(Sim_Record_Bytes(after, Start, 0x4000, &radio, &missing));
        QVERIFY(Sim_Record_Bytes(Working_File(), Start, 0x4000, &wanted, &missing));
        QVERIFY(radio == wanted);
    }

    // A run started right after a failed one: the late replies of the failed run reach the new
    // one, which drops them and goes on.
    void late_replies_of_a_run_before_are_dropped_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read") << 0;
        QTest::newRow("write") << 1;
    }

    void late_replies_of_a_run_before_are_dropped()
    {
        QFETCH(int, mode);
        Sim_Work_Dir dir;
        QVERIFY(Write_File(Working_File(), Make_Document(Start, Stop + 1, Pattern_A)));
        const QString log = dir.File(QStringLiteral("sim.log"));
        Sim_Radio_Process sim;
        // Frames: 1 E0, 2 start, 3-5 the first block unanswered, 6 answered 600 ms late, after
        // the first run gave up.
        QVERIFY2(sim.Start({QStringLiteral("--fault=silent:3-5"), QStringLiteral("--latency=600:6"),
                            QStringLiteral("--log=") + log}),
                 qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();
        QWidget window;
        window.resize(800, 600);
        window.show();
        int results[2] = {0, 0};
        for (int &result : results) {
            auto *form = new SP_READ_WRITE_PROCESS_FORM(&window, mode);
            form->show();
            result = mode == 1 ? form->SP_Write(sim.Device_Path(), 921600) : form->SP_Read(sim.Device_Path(), 921600);
            delete form;
        }
        sim.Stop();
        QCOMPARE(results[0], 5);
        QCOMPARE(results[1], 1);
        QVERIFY(Sim_Read_Log(log).join(QLatin1Char('\n')).contains(QStringLiteral("#6")));
    }

    // A reply that comes 960 ms after the request is taken by a wait of 1000 ms. The run starts
    // where a coarse timer would end the first wait 50 ms early.
    void reply_within_the_wait_is_taken()
    {
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 1000},
                          {QStringLiteral("SP_READ_WRITE_ADDR_STOP"), 0x83FF}});
        Just_Before_Run = [] { Wait_For_Clock_Phase(1000, 560, 600); };
        const Run_Outcome run = Run(dir, 0, {QStringLiteral("--latency=960:1")});
        QCOMPARE(run.result, 1);
        QCOMPARE(Sim_Received_Frames(run.log, QStringLiteral("E0")).size(), 1);
    }

    // After a time-out the request goes again and both copies may be answered; a reply counts only
    // for the request in flight, and what answers an earlier one is dropped: a late identity
    // reply and its copy's; a block and an acknowledgement sent once more while later ones are
    // asked for; and, without echo, a late acknowledgement, its copy's and a lost next block
    // (the write must not end as done with that block missing).
    void late_replies_never_answer_the_next_request_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("sim");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<int>("count");

        // Frames the radio receives: 1 E0, 2 E2 or E3, 3.. the four blocks, then E5.
        QTest::newRow("identity reply late, then its copy's")
            << 0 << QStringList{"--latency=300:1", "--latency=50:2"} << "E0" << 2;
        QTest::newRow("read block once more, later")
            << 0 << QStringList{"--fault=again:3", "--again-after=100", "--latency=60:4-"} << "E6" << 4;
        QTest::newRow("acknowledgement once more, later")
            << 1 << QStringList{"--fault=again:3", "--again-after=100", "--latency=60:4-"} << "E4" << 4;
        QTest::newRow("no echo: acknowledgement late, its copy's, next block lost")
            << 1 << QStringList{"--no-echo", "--latency=300:3", "--latency=50:4", "--fault=lost:5"} << "E4" << 6;
    }

    void late_replies_never_answer_the_next_request()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, sim);
        QFETCH(QString, counted);
        QFETCH(int, count);
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 200}});
        const QString after = dir.File(QStringLiteral("after.PF"));
        QVERIFY(Write_File(Working_File(), Make_Document(Start, Stop + 1, Pattern_A)));
        const Run_Outcome run = Run(dir, mode, sim << QStringLiteral("--out=") + after);
        QCOMPARE(run.result, 1);
        QCOMPARE(Sim_Received_Frames(run.log, counted).size(), count);
        QCOMPARE(Sim_Received_Frames(run.log, mode == 1 ? QStringLiteral("E3") : QStringLiteral("E2")).size(), 1);
        QByteArray bytes;
        QByteArray wanted;
        int missing = -1;
        if (mode == 1) {
            QVERIFY(Sim_Record_Bytes(after, Start, Length, &bytes, &missing));
            QCOMPARE(missing, 0);
            QVERIFY(Sim_Record_Bytes(Working_File(), Start, Length, &wanted, &missing));
            QVERIFY(bytes == wanted);
        } else {
            QVERIFY(Sim_Record_Bytes(Working_File(), Start, Length, &bytes, &missing));
            QCOMPARE(missing, 0);
            QVERIFY(bytes == QByteArray(Length, char(0xFF)));
        }
    }

    void hang_up_ends_the_run_at_once_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read") << 0;
        QTest::newRow("write") << 1;
    }

    void hang_up_ends_the_run_at_once()
    {
        QFETCH(int, mode);
        // Long waits: a run that only noticed the silence would take seconds.
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 3000}});
        QVERIFY(Write_File(Working_File(), Make_Document(Start, Stop + 1, Pattern_A)));
        const Run_Outcome run = Run(dir, mode, {QStringLiteral("--fault=hangup:4")});
        QCOMPARE(run.result, 5);
        QVERIFY(run.log.contains(QStringLiteral("HANGUP")));
        QVERIFY2(run.elapsed_ms < 2000, qPrintable(QString::number(run.elapsed_ms)));
    }

    void no_cable_port()
    {
        Sim_Work_Dir dir;
        qputenv("KVR27P_EXTRA_PORTS", dir.File(QStringLiteral("no-such-port")).toLocal8Bit());
        QWidget window;
        SP_READ_WRITE_PROCESS_FORM form(&window, 0);
        QCOMPARE(form.SP_Read(QStringLiteral("COM3"), 921600), 2);
        QVERIFY(!QFile::exists(Working_File()));
    }

    void port_that_does_not_open()
    {
        Sim_Work_Dir dir;
        const QString not_a_tty = dir.File(QStringLiteral("plain-file"));
        QVERIFY(Write_File(not_a_tty, "x"));
        qputenv("KVR27P_EXTRA_PORTS", not_a_tty.toLocal8Bit());
        QWidget window;
        SP_READ_WRITE_PROCESS_FORM form(&window, 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: ")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: ")));
        QCOMPARE(form.SP_Write(not_a_tty, 921600), 3);
    }

    void working_file_failures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("setup");
        QTest::newRow("read: working file cannot be created") << 0 << "directory";
        QTest::newRow("write: no working file") << 1 << "missing";
        QTest::newRow("write: no record line in the range") << 1 << "out of range";
    }

    void working_file_failures()
    {
        QFETCH(int, mode);
        QFETCH(QString, setup);
        Sim_Work_Dir dir;
        if (setup == QLatin1String("directory"))
            QVERIFY(QDir(dir.Path()).mkpath(QStringLiteral("TempFile.Dat/x")));
        if (setup == QLatin1String("out of range"))
            QVERIFY(Write_File(Working_File(), Make_Document(0x20000, 0x20100, Pattern_A)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Clone_Protocol_RX_0xE[23]: ")));
        const Run_Outcome run = Run(dir, mode, {});
        QCOMPARE(run.result, 4);
        // Nothing follows the refused start.
        QCOMPARE(Sim_Received_Frames(run.log).size(), 2);
    }

#ifdef Q_OS_UNIX
    // A disk too full for the read's lines: the read must not be reported as done.
    void read_whose_working_file_cannot_be_written_whole()
    {
        Sim_Work_Dir dir;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Clone_Protocol_RX_0xE4: ")));
        Run_Outcome run;
        {
            Full_Disk disk;
            // Only the test's own process (and not the simulator, started before) meets the full disk.
            run = Run(dir, 0, {}, [&disk](Sim_Radio_Process &) { disk.Fill(1000); });
        }
        QCOMPARE(run.result, 4);
        QVERIFY(Sim_Received_Frames(run.log, QStringLiteral("E5")).isEmpty());
    }
#endif

    // A wait the timer cannot take would leave a silent radio waited for without end.
    // A read that fails half-way leaves the working file as it was: the radio's blocks replace
    // it only once all of them are in.
    void failed_read_keeps_the_working_file()
    {
        Sim_Work_Dir dir;
        const QByteArray before = Make_Document(Start, Stop + 1, Pattern_A);
        QVERIFY(Write_File(Working_File(), before));
        const Run_Outcome run = Run(dir, 0, {QStringLiteral("--fault=silent:6-")});
        QCOMPARE(run.result, 5);
        QFile working(Working_File());
        QVERIFY(working.open(QIODevice::ReadOnly));
        QVERIFY(working.readAll() == before);
    }

    void negative_serial_waits_still_time_out()
    {
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), -1}, {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), -5}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: .*SERIAL_READ_WAIT")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: .*SERIAL_READ_WAIT")));
        // Should the run wait on, the radio goes after a while, which also ends it with 5.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        const Run_Outcome run = Run(dir, 0, {QStringLiteral("--fault=silent:*")}, [&watchdog](Sim_Radio_Process &sim) {
            QObject::connect(&watchdog, &QTimer::timeout, [&sim] { sim.Stop(); });
            watchdog.start(3000);
        });
        QCOMPARE(run.result, 5);
        QVERIFY2(run.elapsed_ms < 2500, qPrintable(QString::number(run.elapsed_ms)));
    }

    void unworkable_settings_are_refused_before_the_port_opens()
    {
        Sim_Work_Dir dir({{QStringLiteral("SP_READ_FRAME_DATA_LEN"), 1000}});
        Dialog_Answer::Accept_Message_Box();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Clone_Start: .*SP_READ_FRAME_DATA_LEN")));
        const Run_Outcome run = Run(dir, 0, {});
        QCOMPARE(run.result, int(Clone_Run_Results::Result_Settings_Refused));
        QVERIFY(Sim_Received_Frames(run.log).isEmpty());
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY(Dialog_Answer::Seen_Boxes().first().contains(QStringLiteral("SP_READ_FRAME_DATA_LEN")));
    }

    void read_requests_follow_the_range_data()
    {
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("read_len");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("last_line_head");

        QTest::newRow("0x100 in 0x40 requests") << 0x80FF << 0x40
            << QStringList{"000080000040", "000080400040", "000080800040", "000080C00040"} << "000080E00020";
        QTest::newRow("0x110 ends with 0x10") << 0x810F << 0x40
            << QStringList{"000080000040", "000080400040", "000080800040", "000080C00040", "000081000010"}
            << "000081000010";
        QTest::newRow("first request cut to a short range") << 0x803F << 0x400
            << QStringList{"000080000040"} << "000080200020";
    }

    void read_requests_follow_the_range()
    {
        QFETCH(int, stop);
        QFETCH(int, read_len);
        QFETCH(QStringList, requests);
        QFETCH(QString, last_line_head);
        Sim_Work_Dir dir({{QStringLiteral("SP_READ_WRITE_ADDR_STOP"), stop},
                          {QStringLiteral("SP_READ_FRAME_DATA_LEN"), read_len}});
        const Run_Outcome run = Run(dir, 0, {});
        QCOMPARE(run.result, 1);
        QStringList sent;
        for (const QString &frame : Sim_Received_Frames(run.log, QStringLiteral("E6"))) {
            QByteArray plain;
            const QByteArray bytes = QByteArray::fromHex(frame.toLatin1());
            // Request payloads hold no escaped bytes here: un-escape by subtracting 0x80.
            for (int i = 5; i < bytes.size() - 2; ++i)
                plain.append(char(quint8(bytes.at(i)) - 0x80));
            sent.append(QString::fromLatin1(plain.toHex().toUpper()));
        }
        QCOMPARE(sent, requests);
        QFile working(Working_File());
        QVERIFY(working.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = working.readAll().trimmed().split('\n');
        QCOMPARE(QString::fromLatin1(lines.last().left(12)), last_line_head);
        QCOMPARE(lines.last().size(), 12 + 2 * lines.last().mid(8, 4).toInt(nullptr, 16));
    }

    void password_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("protection");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("password_frames");

        QTest::newRow("read, right") << 0 << "--read-password=ab12" << "type:ab12" << 1 << 1;
        QTest::newRow("read, wrong") << 0 << "--read-password=ab12" << "type:ab13" << 9 << 1;
        QTest::newRow("read, empty against a set password") << 0 << "--read-password=ab12" << "type:" << 9 << 1;
        QTest::newRow("read, cancelled") << 0 << "--read-password=ab12" << "cancel" << 8 << 0;
        QTest::newRow("read, Escape") << 0 << "--read-password=ab12" << "escape" << 8 << 0;
        QTest::newRow("read, window closed") << 0 << "--read-password=ab12" << "close" << 8 << 0;
        QTest::newRow("write, right") << 1 << "--write-password=Z9y8X7w6" << "type:Z9y8X7w6" << 1 << 1;
        QTest::newRow("write, wrong") << 1 << "--write-password=Z9y8X7w6" << "type:Z9y8X7w" << 9 << 1;
        QTest::newRow("write, cancelled") << 1 << "--write-password=Z9y8X7w6" << "cancel" << 8 << 0;
        QTest::newRow("write, Escape") << 1 << "--write-password=Z9y8X7w6" << "escape" << 8 << 0;
        QTest::newRow("read of a write-protected radio asks nothing") << 0 << "--write-password=abc" << "" << 1 << 0;
        QTest::newRow("write of a read-protected radio asks nothing") << 1 << "--read-password=abc" << "" << 1 << 0;
    }

    void password()
    {
        QFETCH(int, mode);
        QFETCH(QString, protection);
        QFETCH(QString, answer);
        QFETCH(int, result);
        QFETCH(int, password_frames);
        Sim_Work_Dir dir;
        QVERIFY(Write_File(Working_File(), Make_Document(Start, Stop + 1, Pattern_A)));
        QString label;
        bool form_hidden = false;
        if (!answer.isEmpty()) {
            Dialog_Answer::Next([answer, &label, &form_hidden](QWidget *modal) {
                label = modal->findChild<QLabel *>(QStringLiteral("label_14"))->text();
                form_hidden = modal->parentWidget() && !modal->parentWidget()->isVisible();
                if (answer.startsWith(QLatin1String("type:"))) {
                    QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_3")), answer.mid(5));
                    modal->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
                } else if (answer == QLatin1String("cancel")) {
                    modal->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
                } else if (answer == QLatin1String("escape")) {
                    QTest::keyClick(modal, Qt::Key_Escape);
                } else {
                    modal->close();
                }
            });
        }
        const Run_Outcome run = Run(dir, mode, {protection});
        QCOMPARE(run.result, result);
        QCOMPARE(Sim_Received_Frames(run.log, QStringLiteral("E7")).size(), password_frames);
        QVERIFY(run.form_visible);
        if (!answer.isEmpty()) {
            QCOMPARE(label, mode == 0 ? QStringLiteral("请输入读频密码") : QStringLiteral("请输入写频密码"));
            QVERIFY(form_hidden);
            // A protected radio is identified once its password is accepted, and only then.
            QCOMPARE(run.notices.size(), result == 1 ? 1 : 0);
        } else {
            QCOMPARE(run.notices.size(), 1);
        }
        // The password travels masked in the simulator's log as well.
        for (const QString &line : run.log)
            QVERIFY2(!line.contains(QStringLiteral("RX FEFEEEEFE7")) || line.contains(QLatin1Char('*')), qPrintable(line));
    }

    void identification_notice_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<int>("bytes");
        QTest::newRow("short") << "short" << 42;
        QTest::newRow("medium") << "medium" << 87;
        QTest::newRow("long") << "long" << 90;
    }

    void identification_notice()
    {
        QFETCH(QString, identity);
        QFETCH(int, bytes);
        Sim_Work_Dir dir({{QStringLiteral("SP_READ_WRITE_ADDR_STOP"), 0x801F}});
        const Run_Outcome run = Run(dir, 0, {QStringLiteral("--identity=") + identity,
                                             QStringLiteral("--serial=SN0042")});
        QCOMPARE(run.result, 1);
        QCOMPARE(run.notices.size(), 1);
        const QString notice = run.notices.first();
        QVERIFY(notice.startsWith(QStringLiteral("RX_Frame:FEEFEEE14B56522D3237505F")));
        QCOMPARE(notice.size(), 9 + 2 * bytes);
        QVERIFY(notice.endsWith(QStringLiteral("FD")));
        if (bytes > 42) {
            const int serial_at = bytes > 87 ? 68 : 65;
            QCOMPARE(notice.mid(9 + 2 * serial_at, 12), QString::fromLatin1(QByteArray("SN0042").toHex().toUpper()));
        }
    }

    void write_blocks_data()
    {
        QTest::addColumn<QByteArray>("working");
        QTest::addColumn<QByteArray>("expected_head");
        QTest::addColumn<QStringList>("block_heads");

        // Lines of 16 bytes (save length 16, write length 64: four lines per block).
        QTest::newRow("lower-case digits are upper-cased in every block")
            << QByteArray(Make_Document(0x8000, 0x8040, Pattern_A, 16)
                          + "000080400010" + QByteArray("00112233445566778899aabbccddeeff") + "\n")
            << QByteArray("00112233445566778899AABBCCDDEEFF") << QStringList{"000080000040", "000080400010"};
        QTest::newRow("a first block in lower case too")
            << QByteArray("000080000010" + QByteArray("a0b1c2d3e4f5a6b7c8d9eaebecedeeef") + "\n")
            << QByteArray("A0B1C2D3E4F5A6B7C8D9EAEBECEDEEEF") << QStringList{"000080000010"};
        QTest::newRow("characters that are no hex become F")
            << QByteArray("000080000010" + QByteArray("0G1h2-3 4x5y6z7.8,9;A:B!C?D#E$F%") + "\n")
            << QByteArray("0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFFF") << QStringList{"000080000010"};
        QTest::newRow("a gap starts a new block")
            << QByteArray(Make_Document(0x8000, 0x8020, Pattern_A, 16) + Make_Document(0x8100, 0x8130, Pattern_A, 16))
            << QByteArray() << QStringList{"000080000020", "000081000030"};
        QTest::newRow("lines outside the range are not sent")
            << QByteArray(Make_Document(0x7000, 0x7010, Pattern_A, 16) + Make_Document(0x8FF0, 0x9010, Pattern_A, 16))
            << QByteArray() << QStringList{"00008FF00010"};
    }

    void write_blocks()
    {
        QFETCH(QByteArray, working);
        QFETCH(QByteArray, expected_head);
        QFETCH(QStringList, block_heads);
        Sim_Work_Dir dir({{QStringLiteral("SP_SAVE_FRAME_DATA_LEN"), 16}, {QStringLiteral("SP_WRITE_FRAME_DATA_LEN"), 64}});
        const QString after = dir.File(QStringLiteral("after.PF"));
        QVERIFY(Write_File(Working_File(), working));
        const Run_Outcome run = Run(dir, 1, {QStringLiteral("--out=") + after});
        QCOMPARE(run.result, 1);
        QStringList heads;
        for (const QString &frame : Sim_Received_Frames(run.log, QStringLiteral("E4"))) {
            QByteArray plain;
            const QByteArray bytes = QByteArray::fromHex(frame.toLatin1());
            for (int i = 5; i < 11; ++i)
                plain.append(char(quint8(bytes.at(i)) - 0x80));
            heads.append(QString::fromLatin1(plain.toHex().toUpper()));
        }
        QCOMPARE(heads, block_heads);
        // The radio's memory holds exactly what the working file says, at its own addresses.
        QByteArray radio;
        QByteArray wanted;
        int radio_missing = -1;
        int wanted_missing = -1;
        QVERIFY(Sim_Record_Bytes(after, Start, Length, &radio, &radio_missing));
        const QString cleaned = dir.File(QStringLiteral("cleaned.PF"));
        QByteArray upper = working;
        for (char &c : upper) {
            if (c >= 'a' && c <= 'f')
                c = char(c - 'a' + 'A');
            else if (c != '\n' && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
                c = 'F';
        }
        QVERIFY(Write_File(cleaned, upper));
        QVERIFY(Sim_Record_Bytes(cleaned, Start, Length, &wanted, &wanted_missing));
        QCOMPARE(radio_missing, wanted_missing);
        QVERIFY(radio == wanted);
        if (!expected_head.isEmpty())
            QVERIFY(radio.toHex().toUpper().contains(expected_head));
    }

    // The status display: the bar shows every new value at once; an event pass (which paints the
    // label and the window) follows a new text always, a new value unless the last pass is less
    // than a screen frame ago, and a call that changes nothing not at all.
    void status_display_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("after_a_frame");
        QTest::addColumn<bool>("pass");
        QTest::newRow("nothing new") << "a" << 10 << true << false;
        QTest::newRow("new text") << "b" << 10 << false << true;
        QTest::newRow("new text and value") << "b" << 20 << false << true;
        QTest::newRow("new value within a frame") << "a" << 20 << false << false;
        QTest::newRow("new value after a frame") << "a" << 20 << true << true;
    }

    void status_display()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, after_a_frame);
        QFETCH(bool, pass);
        QWidget window;
        window.resize(800, 600);
        auto *form = new SP_READ_WRITE_PROCESS_FORM(&window, 0);
        window.show();
        form->Set_Process_Status(QStringLiteral("a"), 10);
        QElapsedTimer gap;
        gap.start();
        if (after_a_frame)
            QTest::qSleep(40);
        bool passed = false;
        QTimer::singleShot(0, form, [&passed] { passed = true; });
        form->Set_Process_Status(text, value);
        // A machine busy enough to stall a frame between the two calls makes the pass due.
        if (value != 10 && gap.elapsed() >= 16)
            pass = true;
        QCOMPARE(passed, pass);
        QCOMPARE(form->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), value);
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("label"))->text(), text);
    }
};

QTEST_MAIN(Tst_Clone_Run)
#include "tst_clone_run.moc"
