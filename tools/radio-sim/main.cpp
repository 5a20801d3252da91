// radio-sim: a simulated KVR-27P on a pseudo-terminal, the peer of the link tests and of anyone
// trying the program without a radio. It prints the device path of its line as the first line of
// standard output, then answers the clone protocol until it is stopped (SIGTERM, SIGINT).

#include "image/program_identity.h"
#include "link/clone_frame.h"
#include "sim_bootloader.h"
#include "update/boot_picture_flash.h"
#include "sim_chaos.h"
#include "sim_line.h"
#include "sim_radio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <functional>

namespace {

// A signal handler may portably write only an object of this type. Serve tests the flag between
// frames and also hands its address to Next_Frame, so that a wait for a frame can end on it.
volatile std::sig_atomic_t Stop_Requested = 0;

void On_Stop_Signal(int)
{
    // Nothing but the flag is set here, because file and stream calls are not allowed in a signal
    // handler. The saving and the last log line come after the loop in Serve.
    Stop_Requested = 1;
}

QString Masked(const QByteArray &frame)
{
    // The password command's payload never reaches a log.
    const QString hex = QString::fromLatin1(frame.toHex().toUpper());
    // Byte 4 is the command byte. The size is tested first because at() needs a valid index, and
    // the cast is needed where char is signed: there 0xE7 reads as -25 and would not equal 231.
    if (frame.size() > 6 && quint8(frame.at(4)) == 0xE7)
        return Clone_Frame::Masked_Frame_Text(hex);
    return hex;
}

// How replies go on the line: their pauses, their pace, and the later copy some get.
struct Reply_Timing
{
    // Kept in the order of the command line, since the last entry that names a request counts.
    QList<Sim_Latency> latencies;
    // In baud; 0 sends unpaced.
    int pace = 0;
    int split_gap_ms = 30;
    int again_after_ms = 300;
    // Filled by main only when --seed is given.
    Sim_Chaos chaos;
};

// The reply to the ordinal-th frame: after its pause, in one piece or two, and once more later
// where a fault asks for it; then what the chaotic cable (when it is on) does to it.
void Deliver(Sim_Line &line, Sim_Reply reply, int ordinal, const Reply_Timing &timing, Sim_Chaos_Replies &carried,
             const std::function<void(const QString &)> &note)
{
    // The draw depends on the seed and the ordinal, so Serve, which asks for the same ordinal
    // before the frame is answered, sees the same fault. A Lost draw therefore does not get this
    // far.
    const Sim_Chaos::Draw draw = timing.chaos.Draw_For(ordinal);
    // A second number for the same frame, which settles the details of its fault: the damage done,
    // the stray byte, the noise or the choice of an older reply.
    const quint64 pick = Sim_Chaos_Pick(timing.chaos.seed, ordinal, 3);
    if (draw.kind != Sim_Chaos::None)
        note(QStringLiteral("CHAOS %1 %2 #%3").arg(Sim_Chaos::Name(draw.kind)).arg(draw.ms).arg(ordinal));
    // The chaotic cable starts from the values the options ask for. With --latency=50 a Late draw
    // of 1000 ms makes a pause of 1050 ms, while Split and Again replace their gap or delay
    // instead of adding to it.
    int pause = Sim_Latency_Of(timing.latencies, ordinal);
    int split_gap = timing.split_gap_ms;
    int again_after = timing.again_after_ms;
    // Kept before the switch changes the bytes, so that what is carried for a later Stale draw is
    // the whole reply and not its damaged or silenced form.
    const QByteArray clean = reply.bytes;
    switch (draw.kind) {
    case Sim_Chaos::Late: pause += draw.ms; break;
    case Sim_Chaos::Split: reply.split = true; split_gap = draw.ms; break;
    case Sim_Chaos::Again: reply.again = true; again_after = draw.ms; break;
    // The empty reply leaves at the test further down, after its pause, so no copy or later part
    // of it goes either.
    case Sim_Chaos::Silent: reply.bytes.clear(); break;
    case Sim_Chaos::Corrupt: reply.bytes = Sim_Chaos_Corrupt(reply.bytes, pick); break;
    // The mask keeps the stray byte between 0 and 127, so it can never be the FD that ends the
    // noise of Garbage.
    case Sim_Chaos::Lead: reply.bytes.prepend(char(pick & 0x7F)); break;
    // The noise goes out at once, ahead of the pause, and the reply itself follows undamaged.
    case Sim_Chaos::Garbage: {
        const QByteArray noise = Sim_Chaos_Garbage(pick);
        line.Send(noise, timing.pace, false);
        note(QStringLiteral("TX %1 garbage").arg(QString::fromLatin1(noise.toHex().toUpper())));
        break;
    }
    case Sim_Chaos::Stale: {
        // Asked before this frame's reply is added below, so it can only give a reply to an
        // earlier frame. When there is none to give, this frame is answered as usual.
        const QByteArray old = carried.Stale(pick);
        if (!old.isEmpty()) {
            line.Send(old, timing.pace, false);
            note(QStringLiteral("TX %1 stale").arg(QString::fromLatin1(old.toHex().toUpper())));
        }
        break;
    }
    // None changes nothing, and Lost has been dealt with in Serve.
    default:
        break;
    }
    // Even a reply the cable silences is carried, since the radio did make it. Empty replies are
    // left out, as they would be nothing to repeat.
    if (!clean.isEmpty())
        carried.Add(clean);
    if (pause > 0)
        line.Pause(pause);
    if (reply.bytes.isEmpty())
        return;
    line.Send(reply.bytes, timing.pace, reply.split, split_gap);
    note(QStringLiteral("TX %1").arg(QString::fromLatin1(reply.bytes.toHex().toUpper())));
    // The copy holds the bytes as they were sent, with any damage or stray byte. It is not noted
    // here because it leaves only later; the line reports it through Sent_Later.
    if (reply.again)
        line.Send_Later(reply.bytes, again_after, timing.pace);
    // A second part with a delay of its own, which does not depend on whether the first part is
    // repeated.
    if (!reply.later.isEmpty())
        line.Send_Later(reply.later, reply.later_ms, timing.pace);
}

QString Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// What both modes share: the frame log, the line and the stop signals.
class Session
{
public:
    // Opens the log (when a path is given) and the line, installs the stop handlers and prints the
    // line's path as the first line of standard output; the exit code when one of them fails, else 0.
    int Start(const QString &log_path)
    {
        // Without a path the file stays closed, and Note then does nothing.
        if (!log_path.isEmpty()) {
            Log_File.setFileName(log_path);
            if (!Log_File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                std::fprintf(stderr, "radio-sim: cannot write %s\n", qPrintable(log_path));
                return 2;
            }
        }
        QString error;
        if (!Line.Open(&error)) {
            std::fprintf(stderr, "radio-sim: %s\n", qPrintable(error));
            return 1;
        }
        // The handlers first: a test may stop the radio as soon as it has read the path.
        std::signal(SIGTERM, On_Stop_Signal);
        std::signal(SIGINT, On_Stop_Signal);
        // By default this signal ends the process, for instance when the reader of standard output
        // has gone, and the saving at the end of Serve would be skipped.
        std::signal(SIGPIPE, SIG_IGN);
        std::printf("%s\n", qPrintable(Line.Device_Path()));
        // Standard output is buffered when it goes to a pipe, so without the flush a test would
        // wait for the path while the radio waits for its first frame.
        std::fflush(stdout);
        // The callback keeps a pointer to this session, so the session has to stay where it is
        // while the line is in use. Both modes hold it as a local variable until Serve returns.
        Line.Sent_Later = [this](const QByteArray &bytes) { Note(QStringLiteral("TX %1 again").arg(Hex(bytes))); };
        return 0;
    }

    void Note(const QString &line)
    {
        if (Log_File.isOpen()) {
            Log << line << '\n';
            // Flushed line by line, so that a test can follow the log while the radio runs and a
            // killed process leaves the lines noted so far.
            Log.flush();
        }
    }

    // Public because Serve and the callbacks of both modes read, send and ask for the speed on it
    // directly.
    Sim_Line Line;

private:
    QFile Log_File;
    // Declared after Log_File on purpose: members are destroyed in reverse order, so the stream
    // goes while its file still exists.
    QTextStream Log{&Log_File};
};

// How a mode answers the frames.
struct Frame_Handling
{
    // Has to be set, like answer, changed and save: Serve calls these without a test, and calling
    // an empty std::function throws.
    std::function<QString(const QByteArray &)> shown;      // a received frame as the log shows it
    // May be left empty, and then every frame is heard. When it returns true, Serve neither
    // answers nor logs the frame.
    std::function<bool(const QByteArray &, int)> ignored;  // a frame the radio does not hear (logged by it)
    // The text it leaves in the last argument is put at the end of the frame's RX line.
    std::function<Sim_Reply(const QByteArray &, int, QString *)> answer;
    // Gets the request that made the change, so that a mode can choose which file to write.
    std::function<void(const QByteArray &)> changed;       // after a reply that changed the memory
    std::function<void()> save;                            // at the end
    std::function<void()> idle;                            // while the line is quiet
};

// The frames until a stop or a hang-up: a lost one is only logged, every other one is answered.
int Serve(Session &session, const QList<Sim_Fault> &faults, const Reply_Timing &timing, const Frame_Handling &how)
{
    const auto note = [&session](const QString &line) { session.Note(line); };
    // Earlier replies for the Stale draw of the chaotic cable. The stale fault of --fault uses
    // previous instead.
    Sim_Chaos_Replies carried;
    // Raised before it is used, so the first frame is number 1 and --fault=lrc:3 meets the third.
    int ordinal = 0;
    QByteArray previous;   // the last reply that went, for a stale one
    while (!Stop_Requested) {
        QByteArray frame;
        const Sim_Line::Wait wait = session.Line.Next_Frame(&frame, timing.pace, &Stop_Requested, how.idle);
        // A stop and a hang-up both leave by this break and so still reach the save below.
        if (wait != Sim_Line::Wait::Frame)
            break;
        // Counted before the frame can be ignored or lost, because the numbers in --fault,
        // --latency and the log count every received frame.
        ++ordinal;
        if (how.ignored && how.ignored(frame, ordinal))
            continue;
        // Tested before answer is called: a lost request must not change the radio's memory, and
        // the reply kept in previous stays the same.
        if (Sim_Fault_Active(faults, Sim_Fault::Lost, ordinal)
            || timing.chaos.Draw_For(ordinal).kind == Sim_Chaos::Lost) {
            note(QStringLiteral("RX %1 #%2 lost").arg(how.shown(frame)).arg(ordinal));
            continue;
        }
        // Filled while the frame is handled, so the RX line is written after the handling but
        // still ahead of the TX lines from Deliver.
        QString remark;
        Sim_Reply reply = how.answer(frame, ordinal, &remark);
        // The request is carried out, but the reply is the one that went before.
        if (Sim_Fault_Active(faults, Sim_Fault::Stale, ordinal) && !previous.isEmpty()) {
            // Only the bytes are exchanged; a change of memory is still reported below. previous
            // is left alone, so with --fault=stale:2-3 frames 2 and 3 both get the reply to frame
            // 1. With stale:1 there is nothing to repeat and the ordinary reply goes.
            reply.bytes = previous;
            remark += QStringLiteral(" stale");
        } else if (!reply.bytes.isEmpty()) {
            // An empty reply does not replace the last one that had bytes.
            previous = reply.bytes;
        }
        note(QStringLiteral("RX %1 #%2%3").arg(how.shown(frame)).arg(ordinal).arg(remark));
        // The line closes without a reply. changed is not called on this path, but the save after
        // the loop still writes the memory.
        if (reply.hang_up) {
            note(QStringLiteral("HANGUP"));
            session.Line.Close();
            break;
        }
        // The reply goes before the files are written, so the program at the other end does not
        // wait for the disk.
        Deliver(session.Line, reply, ordinal, timing, carried, note);
        if (reply.memory_changed)
            how.changed(frame);
    }
    how.save();
    // Noted after the save, so whoever sees EXIT in the log knows that the saving is over.
    note(QStringLiteral("EXIT"));
    return 0;
}

// Sets up the bootloader and its callbacks, then hands over to Serve. Whatever can fail on the
// options comes before Session::Start, so no path is printed for a radio that cannot run. The
// callbacks hold references to the locals here, which live until Serve returns.
int Run_Update_Mode(const QCommandLineParser &parser, const QList<Sim_Fault> &faults, const Reply_Timing &timing,
                    const QString &log_path, const QCommandLineOption &, const QCommandLineOption &keys_opt,
                    const QCommandLineOption &firmware_opt, const QCommandLineOption &flash_in_opt,
                    const QCommandLineOption &flash_out_opt, const QCommandLineOption &serial_out_opt,
                    const QCommandLineOption &announce_opt, const QCommandLineOption &no_announce_opt,
                    const QCommandLineOption &device_fw_opt, const QCommandLineOption &device_model_opt,
                    const QCommandLineOption &short_item_opt, const QCommandLineOption &wrong_verify_opt,
                    const QCommandLineOption &greeting_opt)
{
    Sim_Boot_Options options;
    {
        QSettings settings(parser.value(keys_opt), QSettings::IniFormat);
        // Has to come before the first value is read, since Qt 5 would otherwise not decode the
        // file as UTF-8.
        settings.setIniCodec("UTF-8");
        options.keys = Update_Keys_Read(settings);
    }
    options.faults = faults;
    options.firmware_version = parser.value(device_fw_opt).toLatin1();
    options.model = parser.value(device_model_opt).toLatin1();
    // -1 means that no item is short. A plain toInt of the missing value would give 0, which could
    // be taken for an item number.
    options.short_item = parser.isSet(short_item_opt) ? parser.value(short_item_opt).toInt() : -1;
    options.wrong_verify = parser.isSet(wrong_verify_opt);
    options.greeting = quint8(parser.value(greeting_opt).toUInt(nullptr, 16));
    if (parser.isSet(firmware_opt)) {
        QFile file(parser.value(firmware_opt));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "radio-sim: cannot read %s\n", qPrintable(parser.value(firmware_opt)));
            return 2;
        }
        // The first 16 bytes of the file are not part of what the packets carry: a file of 1040
        // bytes leaves 1024 to compare. A file of 16 bytes or fewer leaves an empty payload, so a
        // separate flag says that one is expected.
        options.expected_payload = file.readAll().mid(16);
        options.has_expected_payload = true;
    }
    Sim_Bootloader boot(options);
    QString error;
    if (parser.isSet(flash_in_opt) && !boot.Load_Flash(parser.value(flash_in_opt), &error)) {
        std::fprintf(stderr, "radio-sim: cannot read %s: %s\n", qPrintable(parser.value(flash_in_opt)), qPrintable(error));
        return 2;
    }

    Session session;
    if (const int failed = session.Start(log_path))
        return failed;

    // Used after each change and again at the end. A failure is only reported, and the bootloader
    // goes on answering.
    auto save = [&]() {
        QString why;
        if (parser.isSet(flash_out_opt) && !boot.Save_Flash(parser.value(flash_out_opt), &why))
            std::fprintf(stderr, "radio-sim: cannot write %s: %s\n", qPrintable(parser.value(flash_out_opt)), qPrintable(why));
        if (parser.isSet(serial_out_opt))
            boot.Save_Serial(parser.value(serial_out_opt));
    };

    // The bootloader announces itself once the program has set the line to its rate.
    const int announce_delay = parser.value(announce_opt).toInt();
    bool announce = !parser.isSet(no_announce_opt);
    QElapsedTimer since_rate;
    Frame_Handling how;
    // Measures the delay with a clock across calls instead of sleeping, so the line can still take
    // frames in the meantime.
    how.idle = [&]() {
        if (!announce)
            return;
        if (session.Line.Line_Speed() != 115200) {
            // Leaving the rate starts the delay afresh. With a delay of 200 ms, a line that
            // reaches 115200 at 0 ms, leaves it at 150 and returns at 180 gets the announcement at
            // 380 ms at the earliest.
            since_rate.invalidate();
            return;
        }
        if (!since_rate.isValid())
            since_rate.start();
        if (since_rate.elapsed() >= announce_delay) {
            const QByteArray frame = boot.Announcement();
            session.Line.Send(frame, timing.pace, false);
            session.Note(QStringLiteral("TX %1").arg(Hex(frame)));
            // One announcement a run; later calls return at the first test.
            announce = false;
        }
    };
    how.shown = &Hex;
    how.answer = [&](const QByteArray &frame, int ordinal, QString *remark) {
        return boot.Handle_Frame(frame, ordinal, remark);
    };
    how.changed = [&](const QByteArray &) { save(); };
    how.save = save;
    return Serve(session, faults, timing, how);
}

} // namespace

// Reads the options, checks them and runs one of the two modes. The exit code is 2 for a bad
// fault, latency or seed and for a file that cannot be opened, 1 when the line cannot be opened,
// and 0 after a stop or a hang-up.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated %1 radio on a pseudo-terminal.")
                                         .arg(QLatin1String(Program_Identity::Model_Text)));
    parser.addHelpOption();
    const QCommandLineOption in_opt(QStringLiteral("in"), QStringLiteral("Radio memory to start with (.PF document)."), QStringLiteral("file"));
    const QCommandLineOption out_opt(QStringLiteral("out"), QStringLiteral("Where the memory goes on exit and after each completed write (.PF document)."), QStringLiteral("file"));
    const QCommandLineOption option_out_opt(QStringLiteral("option-out"), QStringLiteral("Where written option information goes (hex text)."), QStringLiteral("file"));
    const QCommandLineOption log_opt(QStringLiteral("log"), QStringLiteral("Log of frames received and sent."), QStringLiteral("file"));
    const QCommandLineOption pace_opt(QStringLiteral("pace"), QStringLiteral("Carry bytes no faster than this baud rate (0: unpaced)."), QStringLiteral("baud"), QStringLiteral("0"));
    const QCommandLineOption latency_opt(QStringLiteral("latency"),
        QStringLiteral("Pause before each reply (MS), or before the replies to the requests named as for --fault "
                       "(MS:N); repeatable, the last that names a request counts."),
        QStringLiteral("ms[:N]"));
    const QCommandLineOption split_gap_opt(QStringLiteral("split-gap"), QStringLiteral("Pause between the two pieces of a split reply."), QStringLiteral("ms"), QStringLiteral("30"));
    const QCommandLineOption again_opt(QStringLiteral("again-after"), QStringLiteral("How long after a reply its copy goes (fault again)."), QStringLiteral("ms"), QStringLiteral("300"));
    const QCommandLineOption identity_opt(QStringLiteral("identity"), QStringLiteral("Identity reply: short (42 bytes), medium (87), long (90) or a byte count."), QStringLiteral("kind"), QStringLiteral("long"));
    // The defaults shown by --help are taken from these objects, so they stay equal to those of
    // the simulator's own option structures.
    const Sim_Options radio_defaults;
    const Sim_Boot_Options boot_defaults;
    const QCommandLineOption model_opt(QStringLiteral("model"), QStringLiteral("Model text of the identity reply."), QStringLiteral("text"), radio_defaults.model);
    const QCommandLineOption sw_opt(QStringLiteral("software"), QStringLiteral("Software version text (8 characters)."), QStringLiteral("text"), radio_defaults.software);
    const QCommandLineOption hw_opt(QStringLiteral("hardware"), QStringLiteral("Hardware version text (9 characters)."), QStringLiteral("text"), radio_defaults.hardware);
    const QCommandLineOption sn_opt(QStringLiteral("serial"), QStringLiteral("Serial number text (up to 20 characters)."), QStringLiteral("text"), radio_defaults.serial_number);
    const QCommandLineOption rpw_opt(QStringLiteral("read-password"), QStringLiteral("Protect reading with this password."), QStringLiteral("text"));
    const QCommandLineOption wpw_opt(QStringLiteral("write-password"), QStringLiteral("Protect writing with this password."), QStringLiteral("text"));
    const QCommandLineOption no_echo_opt(QStringLiteral("no-echo"), QStringLiteral("Acknowledge write blocks without their address and length."));
    const QCommandLineOption option_busy_opt(QStringLiteral("option-busy"),
        QStringLiteral("Answer an option-information write with a busy notice (E4) first and the verdict this much later."),
        QStringLiteral("ms"));
    const QCommandLineOption refuse_opt(QStringLiteral("refuse-option"), QStringLiteral("Refuse option-information writes (E8 reply 01 \"NG\")."));
    const QCommandLineOption strict_opt(QStringLiteral("strict-baud"), QStringLiteral("Answer clone commands only at 921600 baud (the boot picture upload, a write into the picture's flash, also at 9600) and option commands only at 9600."));
    const QCommandLineOption seed_opt(QStringLiteral("seed"),
        QStringLiteral("A chaotic cable: every received frame may, drawn from this seed and the frame's number, be "
                       "lost, or its reply be late (around the program's frame wait), split (gap around its byte "
                       "wait), sent twice, lost, damaged, preceded by a stray byte, by noise ending in FD or by an "
                       "earlier reply. The same seed gives the same faults to the same frames; the log names each "
                       "(CHAOS). Works in both modes, with every other option."),
        QStringLiteral("n"));
    const QCommandLineOption chaos_rate_opt(QStringLiteral("chaos-rate"),
        QStringLiteral("Share of frames the chaotic cable (--seed) spoils, in percent."), QStringLiteral("percent"),
        QStringLiteral("25"));
    const QCommandLineOption chaos_waits_opt(QStringLiteral("chaos-waits"),
        QStringLiteral("The program's frame and byte waits the chaotic cable (--seed) times its faults by."),
        QStringLiteral("frame_ms:byte_ms"), QStringLiteral("1000:100"));
    const QCommandLineOption fault_opt(QStringLiteral("fault"),
        QStringLiteral("Fault on the replies to the requests numbered N (N, N-M, N- or *; every received frame counts): "
                       "silent, lrc, ee, echo, e5, hangup, lead, split, addr, empty, again (the reply once more, later), "
                       "lost (the request never reaches the radio), stale (the request is carried out, but the reply "
                       "sent before goes again). Repeatable, e.g. --fault=lrc:3."),
        QStringLiteral("kind:N"));
    // Update mode: the radio's bootloader and its device flash.
    const QCommandLineOption update_opt(QStringLiteral("update"), QStringLiteral("Update mode: the bootloader at 115200 baud and the 8 MiB device flash."));
    const QCommandLineOption keys_opt(QStringLiteral("keys"), QStringLiteral("Settings file with the maker's keys ([BATCH_UPDATE])."), QStringLiteral("ini"), QStringLiteral("./Config/SYS_CONFIG.ini"));
    const QCommandLineOption firmware_opt(QStringLiteral("firmware"), QStringLiteral("Firmware file (.Fir) the packets must carry."), QStringLiteral("file"));
    const QCommandLineOption flash_in_opt(QStringLiteral("flash-in"), QStringLiteral("Device flash to start with (record lines)."), QStringLiteral("file"));
    const QCommandLineOption flash_out_opt(QStringLiteral("flash-out"), QStringLiteral("Where the device flash goes on exit and after each write (record lines)."), QStringLiteral("file"));
    const QCommandLineOption serial_out_opt(QStringLiteral("serial-out"), QStringLiteral("Where a written serial number and hardware version go (hex text)."), QStringLiteral("file"));
    const QCommandLineOption announce_opt(QStringLiteral("announce-delay"), QStringLiteral("Pause between the line being set to 115200 baud and the bootloader's 9C."), QStringLiteral("ms"), QStringLiteral("200"));
    const QCommandLineOption no_announce_opt(QStringLiteral("no-announce"), QStringLiteral("The bootloader never announces itself."));
    const QCommandLineOption device_fw_opt(QStringLiteral("device-firmware"), QStringLiteral("Firmware version item of the device information (8 characters)."), QStringLiteral("text"), QString::fromLatin1(boot_defaults.firmware_version));
    const QCommandLineOption device_model_opt(QStringLiteral("device-model"), QStringLiteral("Device model item (16 bytes, zero-padded)."), QStringLiteral("text"), QString::fromLatin1(boot_defaults.model));
    const QCommandLineOption short_item_opt(QStringLiteral("short-item"), QStringLiteral("Answer this device-information item one byte short."), QStringLiteral("n"));
    const QCommandLineOption wrong_verify_opt(QStringLiteral("wrong-verify"), QStringLiteral("Answer the verify command with two different values."));
    const QCommandLineOption greeting_opt(QStringLiteral("greeting"), QStringLiteral("Command byte the bootloader announces itself with (hex)."), QStringLiteral("hex"), QStringLiteral("9C"));
    // An option missing from this list would be refused as unknown, even though it is defined
    // above.
    parser.addOptions({in_opt, out_opt, option_out_opt, log_opt, pace_opt, latency_opt, split_gap_opt, again_opt,
                       identity_opt, model_opt, sw_opt, seed_opt, chaos_rate_opt, chaos_waits_opt,
                       hw_opt, sn_opt, rpw_opt, wpw_opt, no_echo_opt, option_busy_opt, refuse_opt, strict_opt, fault_opt, update_opt,
                       keys_opt, firmware_opt, flash_in_opt, flash_out_opt, serial_out_opt, announce_opt,
                       no_announce_opt, device_fw_opt, device_model_opt, short_item_opt, wrong_verify_opt,
                       greeting_opt});
    // Ends the program by itself after --help or on an unknown option, so the code below sees only
    // options that were understood.
    parser.process(app);

    Sim_Options options;
    options.model = parser.value(model_opt);
    options.software = parser.value(sw_opt);
    options.hardware = parser.value(hw_opt);
    options.serial_number = parser.value(sn_opt);
    options.read_password = parser.value(rpw_opt);
    options.write_password = parser.value(wpw_opt);
    options.echo = !parser.isSet(no_echo_opt);
    options.option_busy_ms = parser.value(option_busy_opt).toInt();
    // There is no separate switch for refusing: the empty prefix is what asks for it.
    if (parser.isSet(refuse_opt))
        options.option_prefix.clear();
    const QString identity = parser.value(identity_opt);
    if (identity == QLatin1String("short"))
        options.identity_length = 42;
    else if (identity == QLatin1String("medium"))
        options.identity_length = 87;
    else if (identity == QLatin1String("long"))
        options.identity_length = 90;
    else
        options.identity_length = qMax(6, identity.toInt());
    for (const QString &text : parser.values(fault_opt)) {
        // Both ways of giving several faults work together: --fault=lrc:3,ee:5 --fault=silent:9
        // adds three. Empty parts are skipped, so a comma at the end does no harm.
        for (const QString &one : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            Sim_Fault fault;
            if (!Sim_Radio::Parse_Fault(one, &fault)) {
                std::fprintf(stderr, "radio-sim: bad fault %s\n", qPrintable(one));
                return 2;
            }
            options.faults.append(fault);
        }
    }
    Reply_Timing timing;
    for (const QString &text : parser.values(latency_opt)) {
        Sim_Latency latency;
        if (!Sim_Parse_Latency(text, &latency)) {
            std::fprintf(stderr, "radio-sim: bad latency %s\n", qPrintable(text));
            return 2;
        }
        // The order is kept for the rule that the last match counts: with --latency=50
        // --latency=400:3 the third reply waits 400 ms and the others 50.
        timing.latencies.append(latency);
    }
    timing.pace = parser.value(pace_opt).toInt();
    timing.split_gap_ms = parser.value(split_gap_opt).toInt();
    timing.again_after_ms = parser.value(again_opt).toInt();
    // Without --seed the other two chaos options are not even read.
    if (parser.isSet(seed_opt)) {
        bool ok = false;
        timing.chaos.seed = parser.value(seed_opt).toULongLong(&ok);
        timing.chaos.enabled = ok;
        // Held to a percentage: 250 counts as 100 and -5 as 0.
        timing.chaos.rate_percent = qBound(0, parser.value(chaos_rate_opt).toInt(), 100);
        // The flag is needed because a seed that cannot be read comes out as 0, which is also a
        // seed one may ask for.
        if (!ok || !timing.chaos.Parse_Waits(parser.value(chaos_waits_opt))) {
            std::fprintf(stderr, "radio-sim: bad --seed or --chaos-waits\n");
            return 2;
        }
    }

    // Faults and timing serve both modes, so they are parsed before the ways part; the options of
    // the simulated radio built below have no effect in update mode.
    if (parser.isSet(update_opt))
        return Run_Update_Mode(parser, options.faults, timing, parser.value(log_opt), update_opt, keys_opt,
                               firmware_opt, flash_in_opt, flash_out_opt, serial_out_opt, announce_opt,
                               no_announce_opt, device_fw_opt, device_model_opt, short_item_opt, wrong_verify_opt,
                               greeting_opt);

    Sim_Radio radio(options);
    QString error;
    if (parser.isSet(in_opt) && !radio.Load_Document(parser.value(in_opt), &error)) {
        std::fprintf(stderr, "radio-sim: cannot read %s: %s\n", qPrintable(parser.value(in_opt)), qPrintable(error));
        return 2;
    }

    Session session;
    if (const int failed = session.Start(parser.value(log_opt)))
        return failed;

    const QString out_path = parser.value(out_opt);
    // Does nothing without --out. A failed write is reported, and the radio keeps running.
    auto save = [&]() {
        QString why;
        if (!out_path.isEmpty() && !radio.Save_Document(out_path, &why))
            std::fprintf(stderr, "radio-sim: cannot write %s: %s\n", qPrintable(out_path), qPrintable(why));
    };

    // A frame too short to have a command byte counts as command 0.
    const auto command_of = [](const QByteArray &frame) { return frame.size() > 4 ? quint8(frame.at(4)) : quint8(0); };
    Frame_Handling how;
    how.shown = &Masked;
    if (parser.isSet(strict_opt)) {
        how.ignored = [&](const QByteArray &frame, int ordinal) {
            const int speed = session.Line.Line_Speed();
            // One speed is right for each kind of command: 9600 for the option commands, 921600
            // for the rest. A clone command at 9600 goes on to the next test, which lets only the
            // picture upload through.
            if (speed == (Sim_Radio::Is_Option_Command(command_of(frame)) ? 9600 : 921600))
                return false;
            if (speed == Boot_Picture_Flash::Baud && Sim_Radio::Is_Picture_Upload_Frame(frame))
                return false;
            // Logged here because Serve passes over an ignored frame without a note.
            session.Note(QStringLiteral("RX %1 #%2 ignored at %3 baud").arg(Masked(frame)).arg(ordinal).arg(speed));
            return true;
        };
    }
    how.answer = [&](const QByteArray &frame, int ordinal, QString *remark) {
        return radio.Handle_Frame(frame, ordinal, remark);
    };
    how.changed = [&](const QByteArray &frame) {
        // Option information goes to its own file when one is named; without --option-out the
        // change falls through to the ordinary save of the document.
        if (Sim_Radio::Is_Option_Command(command_of(frame)) && parser.isSet(option_out_opt))
            radio.Save_Option_Info(parser.value(option_out_opt));
        else
            save();
    };
    // Only the document is written at the end, as option information has been written at each
    // change.
    how.save = save;
    return Serve(session, options.faults, timing, how);
}
