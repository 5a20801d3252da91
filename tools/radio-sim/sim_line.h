#ifndef SIM_LINE_H
#define SIM_LINE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <csignal>
#include <functional>

// The simulated radio's end of the cable: the master side of a pseudo-terminal, optionally paced
// to a baud rate in both directions.
class Sim_Line
{
public:
    enum class Wait { Frame, Stopped, Failed };

    Sim_Line() = default;
    ~Sim_Line();
    Sim_Line(const Sim_Line &) = delete;
    Sim_Line &operator=(const Sim_Line &) = delete;

    bool Open(QString *error);
    QString Device_Path() const { return Slave_Path; }
    void Close();

    // Waits for the next frame from the program (bytes up to and including FD). With a pace, the
    // frame counts as received only once its bytes would have crossed the line.
    // idle, when given, runs whenever the line has been quiet for a moment (about 20 ms).
    Wait Next_Frame(QByteArray *frame, int pace_baud, const volatile std::sig_atomic_t *stop,
                    const std::function<void()> &idle = nullptr);
    // split: in two pieces, split_gap_ms apart.
    bool Send(const QByteArray &bytes, int pace_baud, bool split, int split_gap_ms = 30);
    // Sends the bytes once ms have passed, while the radio goes on with its frames (a reply that
    // comes again late). Due sends go out while a frame is awaited and during Pause.
    void Send_Later(const QByteArray &bytes, int ms, int pace_baud);
    // Sleeps for ms, sending what falls due meanwhile.
    void Pause(int ms);
    // Called with every scheduled send as it goes out.
    std::function<void(const QByteArray &)> Sent_Later;
    // The baud rate the program set on its end of the line (0 when unknown).
    int Line_Speed() const;

    static void Sleep_Ms(int ms);

private:
    bool Write_All(const char *data, int size);
    // Sends what is due; the nanoseconds to the next scheduled send (-1: none).
    qint64 Send_Due();

    struct Scheduled
    {
        qint64 due_ns;
        QByteArray bytes;
        int pace_baud;
    };
    QList<Scheduled> Later;

    int Master = -1;
    int Own_Slave = -1;   // held open so the master sees no hang-up between the program's runs
    QString Slave_Path;
    QByteArray Pending;
    qint64 Pending_Since_Ns = 0;
};

#endif
