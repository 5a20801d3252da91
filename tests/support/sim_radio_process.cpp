/*
 * Drives the simulator as a child process and reads its log. Start launches it and blocks until
 * the first full output line arrives, which becomes the device path; only then is
 * Offer_As_Cable_Port useful. Stop asks for an orderly exit before it resorts to a kill, and the
 * two log functions work on the file alone, without a running process.
 */
#include "sim_radio_process.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <csignal>

Sim_Radio_Process::~Sim_Radio_Process()
{
    if (Is_Running())
        Stop();
}

QString Sim_Radio_Process::Program()
{
#ifdef KVR_RADIO_SIM
    const QString path = QStringLiteral(KVR_RADIO_SIM);
    return QFileInfo::exists(path) ? path : QString();
#else
    return QString();
#endif
}

bool Sim_Radio_Process::Start(const QStringList &arguments)
{
    // Cleared first so that a failed restart does not leave the previous device path behind.
    Path.clear();
    const QString program = Program();
    if (program.isEmpty()) {
        Last_Error = QStringLiteral("radio-sim was not built");
        return false;
    }
    Process.setProgram(program);
    Process.setArguments(arguments);
    // Standard error must stay out of standard output, whose first line is read as the path.
    Process.setProcessChannelMode(QProcess::SeparateChannels);
    Process.start();
    if (!Process.waitForStarted(5000)) {
        Last_Error = Process.errorString();
        return false;
    }
    // One deadline covers the whole wait, since output may arrive in pieces without a complete
    // line. If the process exits early, the wait fails and the loop ends before the five seconds
    // are up.
    QDeadlineTimer deadline(5000);
    while (!Process.canReadLine()) {
        if (deadline.hasExpired() || !Process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            Last_Error = QStringLiteral("no device path from radio-sim: ") + Standard_Error();
            Process.kill();
            Process.waitForFinished(2000);
            return false;
        }
    }
    Path = QString::fromLocal8Bit(Process.readLine()).trimmed();
    return !Path.isEmpty();
}

bool Sim_Radio_Process::Stop(int timeout_ms)
{
    // A process that already ended is judged by how it exited, without a signal being sent.
    if (Process.state() == QProcess::NotRunning)
        return Process.exitStatus() == QProcess::NormalExit && Process.exitCode() == 0;
    ::kill(pid_t(Process.processId()), SIGTERM);
    if (!Process.waitForFinished(timeout_ms)) {
        // A forced end counts as a failure even when the process is then gone.
        Process.kill();
        Process.waitForFinished(2000);
        return false;
    }
    return Process.exitStatus() == QProcess::NormalExit && Process.exitCode() == 0;
}

bool Sim_Radio_Process::Is_Running() const
{
    return Process.state() != QProcess::NotRunning;
}

QString Sim_Radio_Process::Standard_Error()
{
    // Reading drains the buffer, so a second call returns only newer output.
    return QString::fromLocal8Bit(Process.readAllStandardError());
}

void Sim_Radio_Process::Offer_As_Cable_Port() const
{
    // The variable belongs to the whole test process and stays set after this object is gone.
    qputenv("KVR27P_EXTRA_PORTS", Path.toLocal8Bit());
}

QStringList Sim_Read_Log(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList Sim_Received_Frames(const QStringList &log, const QString &command)
{
    QStringList frames;
    for (const QString &line : log) {
        if (!line.startsWith(QLatin1String("RX ")))
            continue;
        // The frame runs up to the next space, and its characters 8 and 9 are compared as the
        // command: 00112233E6 matches E6. The comparison is case-sensitive.
        const QString frame = line.mid(3).section(QLatin1Char(' '), 0, 0);
        if (command.isEmpty() || frame.mid(8, 2) == command)
            frames.append(frame);
    }
    return frames;
}
