#ifndef SIM_LINE_H
#define SIM_LINE_H

#include <QByteArray>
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
    bool Send(const QByteArray &bytes, int pace_baud, bool split);
    // The baud rate the program set on its end of the line (0 when unknown).
    int Line_Speed() const;

    static void Sleep_Ms(int ms);

private:
    bool Write_All(const char *data, int size);

    int Master = -1;
    int Own_Slave = -1;   // held open so the master sees no hang-up between the program's runs
    QString Slave_Path;
    QByteArray Pending;
    qint64 Pending_Since_Ns = 0;
};

#endif
