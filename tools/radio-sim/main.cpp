// radio-sim: a simulated KVR-27P on a pseudo-terminal, the peer of the link tests and of anyone
// trying the program without a radio. It prints the device path of its line as the first line of
// standard output, then answers the clone protocol until it is stopped (SIGTERM, SIGINT).

#include "sim_line.h"
#include "sim_radio.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t Stop_Requested = 0;

void On_Stop_Signal(int)
{
    Stop_Requested = 1;
}

QString Masked(const QByteArray &frame)
{
    // The password command's payload never reaches a log.
    if (frame.size() > 6 && quint8(frame.at(4)) == 0xE7)
        return QString::fromLatin1(frame.left(5).toHex().toUpper()) + QString((frame.size() - 6) * 2, QLatin1Char('*'))
            + QStringLiteral("FD");
    return QString::fromLatin1(frame.toHex().toUpper());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated KVR-27P radio on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption in_opt(QStringLiteral("in"), QStringLiteral("Radio memory to start with (.PF document)."), QStringLiteral("file"));
    const QCommandLineOption out_opt(QStringLiteral("out"), QStringLiteral("Where the memory goes on exit and after each completed write (.PF document)."), QStringLiteral("file"));
    const QCommandLineOption option_out_opt(QStringLiteral("option-out"), QStringLiteral("Where written option information goes (hex text)."), QStringLiteral("file"));
    const QCommandLineOption log_opt(QStringLiteral("log"), QStringLiteral("Log of frames received and sent."), QStringLiteral("file"));
    const QCommandLineOption pace_opt(QStringLiteral("pace"), QStringLiteral("Carry bytes no faster than this baud rate (0: unpaced)."), QStringLiteral("baud"), QStringLiteral("0"));
    const QCommandLineOption latency_opt(QStringLiteral("latency"), QStringLiteral("Pause before each reply."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption identity_opt(QStringLiteral("identity"), QStringLiteral("Identity reply: short (42 bytes), medium (87), long (90) or a byte count."), QStringLiteral("kind"), QStringLiteral("long"));
    const QCommandLineOption model_opt(QStringLiteral("model"), QStringLiteral("Model text of the identity reply."), QStringLiteral("text"), QStringLiteral("KVR-27P"));
    const QCommandLineOption sw_opt(QStringLiteral("software"), QStringLiteral("Software version text (8 characters)."), QStringLiteral("text"), QStringLiteral("V3.09.21"));
    const QCommandLineOption hw_opt(QStringLiteral("hardware"), QStringLiteral("Hardware version text (9 characters)."), QStringLiteral("text"), QStringLiteral("HW1.00.00"));
    const QCommandLineOption sn_opt(QStringLiteral("serial"), QStringLiteral("Serial number text (up to 20 characters)."), QStringLiteral("text"), QStringLiteral("KVR27P2025000001"));
    const QCommandLineOption rpw_opt(QStringLiteral("read-password"), QStringLiteral("Protect reading with this password."), QStringLiteral("text"));
    const QCommandLineOption wpw_opt(QStringLiteral("write-password"), QStringLiteral("Protect writing with this password."), QStringLiteral("text"));
    const QCommandLineOption no_echo_opt(QStringLiteral("no-echo"), QStringLiteral("Acknowledge write blocks without their address and length."));
    const QCommandLineOption refuse_opt(QStringLiteral("refuse-option"), QStringLiteral("Refuse option-information writes (E8 reply 01 \"NG\")."));
    const QCommandLineOption strict_opt(QStringLiteral("strict-baud"), QStringLiteral("Answer clone commands only at 921600 baud and option commands only at 9600."));
    const QCommandLineOption fault_opt(QStringLiteral("fault"),
        QStringLiteral("Fault on the replies to the requests numbered N (N, N-M, N- or *; every received frame counts): "
                       "silent, lrc, ee, echo, e5, hangup, lead, split. Repeatable, e.g. --fault=lrc:3."),
        QStringLiteral("kind:N"));
    parser.addOptions({in_opt, out_opt, option_out_opt, log_opt, pace_opt, latency_opt, identity_opt, model_opt, sw_opt,
                       hw_opt, sn_opt, rpw_opt, wpw_opt, no_echo_opt, refuse_opt, strict_opt, fault_opt});
    parser.process(app);

    Sim_Options options;
    options.model = parser.value(model_opt);
    options.software = parser.value(sw_opt);
    options.hardware = parser.value(hw_opt);
    options.serial_number = parser.value(sn_opt);
    options.read_password = parser.value(rpw_opt);
    options.write_password = parser.value(wpw_opt);
    options.echo = !parser.isSet(no_echo_opt);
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
        for (const QString &one : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            Sim_Fault fault;
            if (!Sim_Radio::Parse_Fault(one, &fault)) {
                std::fprintf(stderr, "radio-sim: bad fault %s\n", qPrintable(one));
                return 2;
            }
            options.faults.append(fault);
        }
    }
    const int pace = parser.value(pace_opt).toInt();
    const int latency = parser.value(latency_opt).toInt();
    const bool strict = parser.isSet(strict_opt);

    Sim_Radio radio(options);
    QString error;
    if (parser.isSet(in_opt) && !radio.Load_Document(parser.value(in_opt), &error)) {
        std::fprintf(stderr, "radio-sim: cannot read %s: %s\n", qPrintable(parser.value(in_opt)), qPrintable(error));
        return 2;
    }

    QFile log_file;
    QTextStream log(&log_file);
    if (parser.isSet(log_opt)) {
        log_file.setFileName(parser.value(log_opt));
        if (!log_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "radio-sim: cannot write %s\n", qPrintable(parser.value(log_opt)));
            return 2;
        }
    }
    auto note = [&](const QString &line) {
        if (log_file.isOpen()) {
            log << line << '\n';
            log.flush();
        }
    };

    Sim_Line line;
    if (!line.Open(&error)) {
        std::fprintf(stderr, "radio-sim: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(line.Device_Path()));
    std::fflush(stdout);

    std::signal(SIGTERM, On_Stop_Signal);
    std::signal(SIGINT, On_Stop_Signal);
    std::signal(SIGPIPE, SIG_IGN);

    const QString out_path = parser.value(out_opt);
    auto save = [&]() {
        QString why;
        if (!out_path.isEmpty() && !radio.Save_Document(out_path, &why))
            std::fprintf(stderr, "radio-sim: cannot write %s: %s\n", qPrintable(out_path), qPrintable(why));
    };

    int ordinal = 0;
    while (!Stop_Requested) {
        QByteArray frame;
        const Sim_Line::Wait wait = line.Next_Frame(&frame, pace, &Stop_Requested);
        if (wait != Sim_Line::Wait::Frame)
            break;
        ++ordinal;
        QString remark;
        const quint8 command = frame.size() > 4 ? quint8(frame.at(4)) : 0;
        const int speed = line.Line_Speed();
        if (strict && speed != (Sim_Radio::Is_Option_Command(command) ? 9600 : 921600)) {
            note(QStringLiteral("RX %1 #%2 ignored at %3 baud").arg(Masked(frame)).arg(ordinal).arg(speed));
            continue;
        }
        const Sim_Reply reply = radio.Handle_Frame(frame, ordinal, &remark);
        note(QStringLiteral("RX %1 #%2%3").arg(Masked(frame)).arg(ordinal).arg(remark));
        if (reply.hang_up) {
            note(QStringLiteral("HANGUP"));
            line.Close();
            break;
        }
        if (latency > 0)
            Sim_Line::Sleep_Ms(latency);
        if (!reply.bytes.isEmpty()) {
            line.Send(reply.bytes, pace, reply.split);
            note(QStringLiteral("TX %1").arg(QString::fromLatin1(reply.bytes.toHex().toUpper())));
        }
        if (reply.memory_changed) {
            if (Sim_Radio::Is_Option_Command(command) && parser.isSet(option_out_opt))
                radio.Save_Option_Info(parser.value(option_out_opt));
            else
                save();
        }
    }
    save();
    note(QStringLiteral("EXIT"));
    return 0;
}
