// The serial wrapper on a real QSerialPort against the simulated radio's pseudo-terminal.

#include "clock_phase.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"

#include "link/clone_frame.h"
#include "link/serial.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

namespace {

// Exercises the Serial class, first through its static port filters, then with a simulated radio
// on a pseudo-terminal. The link tests follow one pattern: set the waits in a Sim_Work_Dir, start
// the radio with a chosen fault, attach signal spies, call Serial_Init() and send a frame as hex
// text. Replies and time-outs both arrive through serial_rx_one_frame_signal, so the tests look at
// the text to tell them apart. The waits are read from settings, which therefore have to be in
// place before the port is opened.
QString Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The request used wherever a test just needs an answer: command E0 with the model name, to which
// the radio replies with a frame starting FEEFEEE1.
QString Identify_Frame()
{
    return Hex(Clone_Frame::Build(Clone_Frame::Pc_Head(), 0xE0, QByteArrayLiteral("KVR-27P")));
}

} // namespace

// Each link test owns its radio process and Serial object, so a fault or a lost port does not
// carry over to the next test.
class Tst_Serial_Link : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test and data row; a failure here skips the body, so a missing
        // simulator is reported by name and not as a string of time-outs.
        QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
    }

    void cable_ports_data()
    {
        QTest::addColumn<bool>("has_ids");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("serial_number");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the cable's identifiers") << true << 0x2E3C << 0x9900 << "anything" << true;
        QTest::newRow("the model's serial-number text") << true << 0x1234 << 0x5678 << "QDX_KVR-27P" << true;
        // The serial-number text is enough by itself, even when the system reports no identifiers.
        QTest::newRow("serial-number text without identifiers") << false << 0 << 0 << "QDX_KVR-27P" << true;
        QTest::newRow("serial-number text in other letter case") << true << 0x1234 << 0x5678 << "qdx_kvr-27p" << false;
        // Both identifiers must match: 9901 in place of 9900 is rejected although the vendor is
        // right.
        QTest::newRow("vendor alone") << true << 0x2E3C << 0x9901 << "" << false;
        // The numbers match here, but without has_ids they count as unset and must be ignored.
        QTest::newRow("identifiers not reported") << false << 0x2E3C << 0x9900 << "" << false;
    }

    void cable_ports()
    {
        QFETCH(bool, has_ids);
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(QString, serial_number);
        QFETCH(bool, accepted);
        QCOMPARE(Serial::Is_Cable_Port(has_ids, quint16(vendor), quint16(product), serial_number), accepted);
    }

    void menu_order_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("menu");
        // Ordered by value: sorting as text would put COM10 before COM3.
        QTest::newRow("COM ports by number") << QStringList{"COM10", "COM3", "COM255", "COM1"}
                                             << QStringList{"COM1", "COM3", "COM10", "COM255"};
        // The accepted numbers run from 1 to 255, and both neighbours of that range are dropped.
        QTest::newRow("COM0 and COM256 are not shown") << QStringList{"COM0", "COM256", "COM7"} << QStringList{"COM7"};
        QTest::newRow("other names are not shown") << QStringList{"COMX", "ttyS0", "LPT1"} << QStringList();
        // Cable names come first, sorted by name and then number, so 2 precedes 10. Full paths
        // follow in the order given, 9 before 3.
        QTest::newRow("Linux cable names by number, paths as given")
            << QStringList{"/dev/pts/9", "ttyACM10", "ttyACM2", "/dev/pts/3", "ttyUSB0"}
            << QStringList{"ttyACM2", "ttyACM10", "ttyUSB0", "/dev/pts/9", "/dev/pts/3"};
    }

    void menu_order()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, menu);
        QCOMPARE(Serial::Menu_Port_Names(ports), menu);
    }

    // A radio stopped as soon as its path is known still ends cleanly (and writes its files).
    void stopped_at_once_ends_cleanly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("memory") << QStringList();
        QTest::newRow("update") << QStringList{QStringLiteral("--update")};
    }

    void stopped_at_once_ends_cleanly()
    {
        QFETCH(QStringList, arguments);
        // Whether the stop hits the moment just after start-up is a matter of timing, so one run
        // could pass by luck; twenty fresh processes make a failure likely to show.
        for (int i = 0; i < 20; ++i) {
            Sim_Radio_Process sim;
            QVERIFY2(sim.Start(arguments), qPrintable(sim.Error()));
            QVERIFY2(sim.Stop(), qPrintable(QStringLiteral("run %1: %2").arg(i).arg(sim.Standard_Error())));
        }
    }

    void extra_ports_count_only_when_present()
    {
        Sim_Work_Dir dir;
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start(), qPrintable(sim.Error()));
        // The list is separated by colons and holds an absent path and the same real path twice.
        // The scan must drop the first and merge the other two into one entry.
        qputenv("KVR27P_EXTRA_PORTS", (dir.File(QStringLiteral("gone")) + QLatin1Char(':') + sim.Device_Path() + QLatin1Char(':')
                                       + sim.Device_Path()).toLocal8Bit());
        Serial serial;
        QSignalSpy events(&serial, &Serial::serial_event_report_signal);
        QSignalSpy errors(&serial, &Serial::serial_error_report_signal);
        QCOMPARE(serial.ComList_Check(), QStringList{sim.Device_Path()});
        QVERIFY(errors.isEmpty());
        // The scan reports a starting line, then the port found, then a closing line, in that
        // order.
        QCOMPARE(events.first().at(0).toString(), QStringLiteral("[Serial info]:..."));
        QCOMPARE(events.at(1).at(0).toString(), QStringLiteral("[Serial info]:") + sim.Device_Path());
        QCOMPARE(events.last().at(0).toString(), QStringLiteral("[Serial info]:串口检测完毕！"));

        qputenv("KVR27P_EXTRA_PORTS", dir.File(QStringLiteral("gone")).toLocal8Bit());
        QVERIFY(serial.ComList_Check().isEmpty());
        // With nothing present the result is empty and one error is reported; the spy was still
        // empty after the first scan, so its size is exactly 1.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("[Serial info]:找不到可用的串口，请检查好串口连接！！！\n"));
    }

    void frame_in_pieces_is_emitted_once()
    {
        Sim_Work_Dir dir;
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start({QStringLiteral("--fault=split:*")}), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        QSignalSpy events(&serial, &Serial::serial_event_report_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        QCOMPARE(events.last().at(0).toString(),
                 QStringLiteral("[Serial info]:串口 ") + sim.Device_Path() + QStringLiteral(":打开成功!!!"));
        serial.Send_Frame(Identify_Frame());
        QCOMPARE(events.last().at(0).toString(), QStringLiteral("[Serial info]:[TX]:") + Identify_Frame());
        QVERIFY(frames.wait(2000));
        // wait() returns at the first emission, so this pause gives a wrongly emitted second piece
        // time to arrive before the count.
        QTest::qWait(100);
        QCOMPARE(frames.size(), 1);
        const QString frame = frames.first().at(0).toString();
        QVERIFY(frame.startsWith(QStringLiteral("FEEFEEE1")));
        QVERIFY(frame.endsWith(QStringLiteral("FD")));
        QCOMPARE(frame, frame.toUpper());
    }

    void silence_becomes_a_time_out_and_a_resend_starts_again()
    {
        // A short wait keeps the test quick while staying long enough to be measured against the
        // clock.
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 120}});
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start({QStringLiteral("--fault=silent:1")}), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        QSignalSpy errors(&serial, &Serial::serial_error_report_signal);
        QSignalSpy events(&serial, &Serial::serial_event_report_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        QElapsedTimer clock;
        clock.start();
        serial.Send_Frame(Identify_Frame());
        QVERIFY(frames.wait(2000));
        // Allows 10 ms below the 120 ms wait for the clock's rounding; an immediate time-out would
        // still fail.
        QVERIFY(clock.elapsed() >= 110);
        // A time-out is delivered as this text in place of a frame, so receivers must check for it
        // before parsing.
        QCOMPARE(frames.first().at(0).toString(), QStringLiteral("Rx Time Out"));
        QCOMPARE(errors.last().at(0).toString(),
                 QStringLiteral("[Serial info]:串口操作超时，请检查线缆连接，重新开关机对讲机后，再次尝试！！！\n"));

        // The fault silences the first frame alone, so the resend is the second one the radio sees
        // and gets its answer. A time-out therefore leaves the port open and the last frame
        // remembered.
        serial.Resend_Last_Frame();
        QCOMPARE(events.last().at(0).toString(),
                 QStringLiteral("[Serial info]:[TX]:") + Identify_Frame().remove(QLatin1Char(' ')));
        QVERIFY(frames.wait(2000));
        QVERIFY(frames.last().at(0).toString().startsWith(QStringLiteral("FEEFEEE1")));
    }

    // The waits never end before their time. Each run starts the wait where a coarse timer would
    // end it early (a 1000 ms wait 50 ms early, a 400 ms byte wait 20 ms early).
    void reply_near_the_end_of_the_frame_wait_is_taken()
    {
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 1000}});
        Sim_Radio_Process sim;
        // The reply comes 25 ms before the wait of 1000 ms ends. A timer firing 50 ms early would
        // give up at 950 and miss it.
        QVERIFY2(sim.Start({QStringLiteral("--latency=975")}), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        Wait_For_Clock_Phase(1000, 600, 700);
        serial.Send_Frame(Identify_Frame());
        QVERIFY(frames.wait(3000));
        // The head is checked because a time-out also emits the signal and would satisfy the wait
        // above.
        QVERIFY2(frames.first().at(0).toString().startsWith(QStringLiteral("FEEFEEE1")),
                 qPrintable(frames.first().at(0).toString()));
    }

    void reply_in_pieces_near_the_end_of_the_byte_wait_is_taken()
    {
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 1000},
                          {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 400}});
        Sim_Radio_Process sim;
        // The gap of 385 ms is 15 ms short of the byte wait. Ending 20 ms early, at 380, would cut
        // the frame before its second piece.
        QVERIFY2(sim.Start({QStringLiteral("--fault=split:1"), QStringLiteral("--split-gap=385")}), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        // The first piece comes at once: the byte wait starts at this phase too.
        Wait_For_Clock_Phase(200, 45, 70);
        serial.Send_Frame(Identify_Frame());
        QVERIFY(frames.wait(3000));
        QVERIFY2(frames.first().at(0).toString().startsWith(QStringLiteral("FEEFEEE1")),
                 qPrintable(frames.first().at(0).toString()));
        QCOMPARE(frames.size(), 1);
    }

    // A frame longer on the line than the wait: 512 bytes that all go escaped make a frame of
    // 1038 bytes, 1.08 s at 9600 baud, and the wait counts from when it has left.
    void frame_wait_counts_from_when_the_frame_has_left()
    {
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 1000}});
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start({QStringLiteral("--pace=9600")}), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 9600));
        serial.Send_Frame(Identify_Frame());
        QVERIFY(frames.wait(3000));
        QVERIFY(frames.first().at(0).toString().startsWith(QStringLiteral("FEEFEEE1")));
        // Each 7B byte is doubled by the escaping, so the 512 bytes take 1024 on the line.
        const QByteArray block = QByteArray::fromHex("007D00000200") + QByteArray(512, char(0x7B));
        const QByteArray frame = Clone_Frame::Build(Clone_Frame::Pc_Head(), 0xE4, block);
        // Makes sure the frame really outlasts the wait: 1038 bytes at ten bits each are 10380
        // bits, about 1.08 s at 9600 baud against a wait of 1 s.
        QCOMPARE(frame.size(), 1038);
        serial.Send_Frame(Hex(frame));
        QVERIFY(frames.wait(4000));
        // One reply for each request; a time-out during sending would arrive as the second
        // emission and be caught by the head check below.
        QCOMPARE(frames.size(), 2);
        QVERIFY2(frames.last().at(0).toString().startsWith(QStringLiteral("FEEFEEE6")),
                 qPrintable(frames.last().at(0).toString()));
    }

    // A missing or non-decimal wait is the shipped one (1000 and 100 ms), never a wait of 0 that
    // would give up on every reply at once.
    void missing_or_garbled_wait_keys_are_the_shipped_waits_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("missing") << QVariant();
        // The text reads as 1000 in hexadecimal, but just decimal text is accepted, so it is
        // treated like a missing key.
        QTest::newRow("hexadecimal") << QVariant(QStringLiteral("0x3E8"));
    }

    void missing_or_garbled_wait_keys_are_the_shipped_waits()
    {
        QFETCH(QVariant, value);
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), value},
                          {QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), value}});
        Sim_Radio_Process sim;
        // At 200 ms the reply is well inside the shipped frame wait, yet far too late for a wait
        // of 0.
        QVERIFY2(sim.Start({QStringLiteral("--latency=200")}), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        // An expected message that does not come fails the test, so this also demands one warning
        // for each key. It has to be set up before Serial_Init() reads the settings.
        for (const char *key : {"FRAME", "BYTES"})
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Settings_Integer: /COM_SETTING/SERIAL_READ_WAIT_%1_MS .*"
                                                                   "the shipped value (1000|100) is used$")
                                                        .arg(QLatin1String(key))));
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        serial.Send_Frame(Identify_Frame());
        QVERIFY(frames.wait(3000));
        QVERIFY2(frames.first().at(0).toString().startsWith(QStringLiteral("FEEFEEE1")),
                 qPrintable(frames.first().at(0).toString()));
    }

    // The masked report is the same for every password: its length tells nothing either (a "z"
    // takes two bytes once escaped).
    void password_frames_are_reported_masked()
    {
        Sim_Work_Dir dir;
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start(), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy events(&serial, &Serial::serial_event_report_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        QStringList escaped;
        for (const QByteArray &password : {QByteArray("s3cr3t"), QByteArray("zzzzzzzz"), QByteArray("z"), QByteArray()}) {
            // Pads the password to eight bytes with FF: "z" becomes 7A and seven FF bytes, and the
            // empty one is all FF.
            const QString password_hex =
                (QString::fromLatin1(password.toHex().toUpper()) + QString(16, QLatin1Char('F'))).left(16);
            const QString frame =
                Hex(Clone_Frame::Build(Clone_Frame::Pc_Head(), 0xE7, QByteArray::fromHex("00" + password_hex.toLatin1())));
            // The second argument asks for the masked report. The resend that follows takes no
            // such argument and must remember it.
            serial.Send_Frame(frame, true);
            serial.Resend_Last_Frame();
            // Keeps the first three bytes of the escaped password as the pattern to search for:
            // "s3cr3t" gives 733363. An empty password has nothing to reveal, so it adds no
            // pattern.
            if (!password.isEmpty())
                escaped << Serial::Tx_Frame_Add_FF(password_hex).left(6);
        }
        QStringList reports;
        for (const QList<QVariant> &e : events) {
            const QString text = e.at(0).toString();
            // Other events, such as the one for opening the port, are skipped; the checks concern
            // sent frames.
            if (!text.startsWith(QStringLiteral("[Serial info]:[TX]:")))
                continue;
            QVERIFY(text.startsWith(QStringLiteral("[Serial info]:[TX]:FEFEEEEFE7")));
            QVERIFY(text.endsWith(QStringLiteral("FD")));
            for (const QString &secret : escaped)
                QVERIFY2(!text.contains(secret), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("****")));
            reports << text;
        }
        QCOMPARE(reports.size(), 8);
        // removeDuplicates() returns how many entries it removed. Four passwords, each sent and
        // resent, give 8 reports, and removing 7 leaves one text shared by them all.
        QCOMPARE(reports.removeDuplicates(), 7);
    }

    // A resend empties the line (the program was too busy to read the reply in time), so the
    // readiness seen before finds nothing to read: the line is still there.
    void readiness_without_data_keeps_the_port()
    {
        // The long wait keeps a time-out from interfering with the checks.
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 5000}});
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start(), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy lost(&serial, &Serial::serial_port_lost_signal);
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        auto *port = serial.findChild<QSerialPort *>();
        QVERIFY(port);
        QSocketNotifier *reader = nullptr;
        // The port's read notifier is an internal child of QSerialPort, found here by its type so
        // the test can trigger it by hand.
        for (QSocketNotifier *notifier : port->findChildren<QSocketNotifier *>()) {
            if (notifier->type() == QSocketNotifier::Read)
                reader = notifier;
        }
        QVERIFY(reader);
        // Tells the port that data is ready when none is. The read that follows returns nothing,
        // which must not be taken for a pulled cable.
        QEvent stale(QEvent::SockAct);
        QCoreApplication::sendEvent(reader, &stale);
        QCOMPARE(lost.size(), 0);
        QVERIFY(serial.Is_Open());
        QCOMPARE(port->error(), QSerialPort::NoError);

        // A real exchange afterwards shows that the port still works, beyond merely reporting
        // itself open.
        serial.Send_Frame(Identify_Frame());
        QVERIFY(frames.wait(2000));
        QVERIFY(frames.first().at(0).toString().startsWith(QStringLiteral("FEEFEEE1")));
    }

    void pulled_cable_closes_the_port()
    {
        // Longer than the 2 s allowed below for the loss signal, so the closing must come from the
        // hang-up and not from a time-out.
        Sim_Work_Dir dir({{QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 5000}});
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start({QStringLiteral("--fault=hangup:1")}), qPrintable(sim.Error()));
        Serial serial;
        QSignalSpy lost(&serial, &Serial::serial_port_lost_signal);
        QSignalSpy frames(&serial, &Serial::serial_rx_one_frame_signal);
        QVERIFY(serial.Serial_Init(sim.Device_Path(), 921600));
        // The warning is required as well as silenced: the test fails if it is never logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Port_Error: .*port closed")));
        serial.Send_Frame(Identify_Frame());
        QVERIFY(lost.wait(2000));
        QVERIFY(!serial.Is_Open());
        // A lost port is announced through its own signal and leaves no frame or time-out text for
        // receivers to handle.
        QVERIFY(frames.isEmpty());
        // The closed port is not polled any more: no further reports pile up.
        QTest::qWait(100);
        QCOMPARE(lost.size(), 1);
    }
};

QTEST_GUILESS_MAIN(Tst_Serial_Link)
#include "tst_serial_link.moc"
