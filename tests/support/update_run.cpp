/*
 * Drives one update worker in a thread of its own and gathers what it reports. Requests go out as
 * queued signals and run in the worker's thread; reports, questions and the end come back queued
 * and run in the thread of this object, so the lists need no lock. That thread must therefore run
 * an event loop: Run brings its own, while a caller of Begin has to provide one.
 */
#include "update_run.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

Update_Run::Update_Run(const QString &port)
    : Port(port)
{
    // No parent, since Qt refuses to move an object that has one to another thread.
    Worker = new Batch_Update_Process(nullptr, port);
    Worker->moveToThread(&Thread);
    connect(this, &Update_Run::Start, Worker, &Batch_Update_Process::Batch_Update_Start, Qt::QueuedConnection);
    connect(this, &Update_Run::Stop, Worker, &Batch_Update_Process::Thread_Stop, Qt::QueuedConnection);
    connect(this, &Update_Run::Answered, Worker, &Batch_Update_Process::Batch_Update_MsgBox_Request_Result_Slot,
            Qt::QueuedConnection);
    connect(Worker, &Batch_Update_Process::Batch_Update_Report_Signal, this, &Update_Run::On_Report,
            Qt::QueuedConnection);
    connect(Worker, &Batch_Update_Process::Batch_Update_MsgBox_Request, this, &Update_Run::On_Question,
            Qt::QueuedConnection);
    connect(Worker, &Batch_Update_Process::Batch_Update_Finished, this, &Update_Run::On_Finished,
            Qt::QueuedConnection);
    // The worker is deleted as its thread ends, so Worker must not be used after that.
    connect(&Thread, &QThread::finished, Worker, &QObject::deleteLater);
    Thread.start();
}

Update_Run::~Update_Run()
{
    emit Stop(Port);
    Thread.quit();
    Thread.wait(10000);
}

// The loop ends on Finished or on the timer, whichever comes first, and the count tells which it
// was. Nothing gathered is cleared here, so several runs on one object add up.
bool Update_Run::Run(const Update_Run_Args &args, int timeout_ms)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &Update_Run::Finished, &loop, &QEventLoop::quit);
    timer.start(timeout_ms);
    // Begin only posts the start and the end comes back queued, so Finished cannot slip by before
    // the loop runs.
    Begin(args);
    loop.exec();
    // Reports queued behind the finished signal arrive too.
    QCoreApplication::processEvents();
    Run_Ended = Worker->Is_Run_Ended();
    Log_Path = Worker->Log_Path();
    return Finished_Count > 0;
}

void Update_Run::Begin(const Update_Run_Args &args)
{
    emit Start(Port, args.Firmware, args.Flash_Files, args.Auto_Mode, args.Target_Version, args.Write_Option,
               args.Reboot, args.Version_Check, args.Hardware_Version);
}

QStringList Update_Run::Errors() const
{
    QStringList errors;
    for (const QString &e : Events) {
        // The two-character mark is cut off: "E abc" gives "abc".
        if (e.startsWith(QLatin1String("E ")))
            errors << e.mid(2);
    }
    return errors;
}

// Compares whole entries: "abc" matches "N abc" or "E abc", but not "N abcd".
bool Update_Run::Has_Event(const QString &text) const
{
    return Events.contains(QStringLiteral("N ") + text) || Events.contains(QStringLiteral("E ") + text);
}

void Update_Run::On_Report(QString port, char type, QString text)
{
    if (port != Port)
        return;
    // Every text starts with an empty one, so without the isEmpty test an unset Stop_At_Event
    // would stop the run at its first event. The event is still recorded below.
    if ((type == Batch_Update_Process::Normal_Event || type == Batch_Update_Process::Error_Event)
        && !Stop_At_Event.isEmpty() && text.startsWith(Stop_At_Event))
        emit Stop(Port);
    switch (type) {
    case Batch_Update_Process::Normal_Event:
        Events << QStringLiteral("N ") + text;
        break;
    case Batch_Update_Process::Error_Event:
        Events << QStringLiteral("E ") + text;
        break;
    case Batch_Update_Process::Percent:
        Percents << text.toInt();
        break;
    case Batch_Update_Process::Device_State:
        States << text.toInt();
        // The state is recorded before it is compared, so States also holds the one that caused
        // the stop.
        if (States.last() == Stop_At_State)
            emit Stop(Port);
        break;
    case Batch_Update_Process::Elapsed_Ms:
        Times << text.toLongLong();
        break;
    case Batch_Update_Process::Bootloader_Version_Report:
        Bootloader_Version = text;
        break;
    case Batch_Update_Process::Firmware_Version_Report:
        Firmware_Version = text;
        break;
    case Batch_Update_Process::Failed_Step_Report:
        Failed_Steps << text.toInt();
        break;
    default:
        break;
    }
}

void Update_Run::On_Question(QString port, uchar, QString title, QString text, int, int)
{
    if (port != Port)
        return;
    Questions << title + QLatin1Char('|') + text;
    // A question that stops the run is recorded too, but gets no answer.
    if (Stop_At_Question)
        emit Stop(Port);
    else
        emit Answered(Port, Answer);
}

void Update_Run::On_Finished(QString port)
{
    if (port != Port)
        return;
    // Counted before Finished is emitted, as Run reads the count once that signal has ended its
    // loop.
    ++Finished_Count;
    emit Finished();
}
