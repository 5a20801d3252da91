#ifndef UPDATE_RUN_H
#define UPDATE_RUN_H

#include "update/batch_update_process.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

// One update run as the batch update dialog drives it: the worker in its own thread, started by a
// queued signal, its reports gathered here, its questions answered and, on demand, stopped.
struct Update_Run_Args
{
    QString Firmware;
    QStringList Flash_Files;
    bool Auto_Mode = false;
    QString Target_Version;
    bool Write_Option = false;
    bool Reboot = false;
    bool Version_Check = false;
    QString Hardware_Version = QStringLiteral("010000");
};

class Update_Run : public QObject
{
    Q_OBJECT

public:
    explicit Update_Run(const QString &port);
    ~Update_Run() override;

    // Starts the run and waits for its finished signal; false on a time-out.
    bool Run(const Update_Run_Args &args, int timeout_ms = 30000);
    // Starts the run without waiting; Finished() follows.
    void Begin(const Update_Run_Args &args);

    int Answer = Batch_Update_Process::Answer_Yes;   // to every question
    int Stop_At_State = -1;                          // stop when this device state is reported
    bool Stop_At_Question = false;                   // stop instead of answering
    QString Stop_At_Event;                           // stop when an event begins with this text

    QString Port;
    QStringList Events;        // "N text" / "E text"
    QList<int> States;
    QList<int> Percents;
    QList<qint64> Times;
    QList<int> Failed_Steps;   // the numbers of the steps reported as failed (Update_Step)
    QStringList Questions;     // "title|text"
    QString Bootloader_Version;
    QString Firmware_Version;
    int Finished_Count = 0;
    bool Run_Ended = false;
    QString Log_Path;
    Batch_Update_Process *Worker = nullptr;

    // The error events in order.
    QStringList Errors() const;
    bool Has_Event(const QString &text) const;

signals:
    void Start(QString ComPort, QString MCU_File_Name, QStringList Flash_File_List, bool Auto_Mode,
               QString Target_Firmware_Version, bool Write_Option, bool Reboot, bool MCU_Version_Check,
               QString Hardware_Version);
    void Stop(QString ComPort);
    void Answered(QString ComPort, int button);
    void Finished();

private slots:
    void On_Report(QString port, char type, QString text);
    void On_Question(QString port, uchar type, QString title, QString text, int yes, int no);
    void On_Finished(QString port);

private:
    QThread Thread;
};

#endif
