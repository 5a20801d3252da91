#ifndef SIM_RADIO_PROCESS_H
#define SIM_RADIO_PROCESS_H

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the radio-sim tool for one test: starts it, takes the device path of its pseudo-terminal
// from its first output line, and stops it again (at the latest when the object goes away).
class Sim_Radio_Process
{
public:
    Sim_Radio_Process() = default;
    ~Sim_Radio_Process();
    Sim_Radio_Process(const Sim_Radio_Process &) = delete;
    Sim_Radio_Process &operator=(const Sim_Radio_Process &) = delete;

    // Path of the tool; empty when it was not built.
    static QString Program();

    // Starts the simulator with these options and waits for its device path.
    bool Start(const QStringList &arguments = QStringList());
    // SIGTERM, then waits for the exit, so its memory document is written; true on a clean exit.
    bool Stop(int timeout_ms = 5000);
    bool Is_Running() const;

    QString Device_Path() const { return Path; }
    QString Error() const { return Last_Error; }
    QString Standard_Error();

    // Makes the device the only extra cable port the program sees (KVR27P_EXTRA_PORTS).
    void Offer_As_Cable_Port() const;

private:
    QProcess Process;
    QString Path;
    QString Last_Error;
};

// Lines of a simulator log (--log): "RX <frame> #<n>...", "TX <frame>", "HANGUP", "EXIT".
QStringList Sim_Read_Log(const QString &path);
// Received frames of the log whose command byte is the given one ("E6"); all when empty.
QStringList Sim_Received_Frames(const QStringList &log, const QString &command = QString());

#endif
