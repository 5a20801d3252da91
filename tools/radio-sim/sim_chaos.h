#ifndef SIM_CHAOS_H
#define SIM_CHAOS_H

#include <QByteArray>
#include <QList>
#include <QString>

// A cable that misbehaves frame by frame, drawn from a seed: the fault for the N-th received frame
// depends only on the seed and N, so a schedule comes back with its seed. The pauses are placed
// around the program's waits (just below, at and past them).
struct Sim_Chaos
{
    enum Kind { None, Late, Split, Again, Lost, Silent, Corrupt, Lead, Garbage, Stale };

    struct Draw
    {
        Kind kind = None;
        int ms = 0;          // Late: the pause; Split: the gap; Again: how much later
    };

    bool enabled = false;
    quint64 seed = 0;
    int rate_percent = 25;
    int frame_wait_ms = 1000;
    int byte_wait_ms = 100;

    // "FRAME:BYTES" in milliseconds.
    bool Parse_Waits(const QString &text);
    Draw Draw_For(int ordinal) const;
    static QString Name(Kind kind);
};

// The replies a chaotic cable has carried, for the stale ones it sends again.
class Sim_Chaos_Replies
{
public:
    void Add(const QByteArray &reply);
    // An earlier reply than the last, chosen by the draw; empty when there is none.
    QByteArray Stale(quint64 pick) const;

private:
    QList<QByteArray> Sent;
};

// A frame-shaped piece of noise (no head, ends in FD), chosen by the draw.
QByteArray Sim_Chaos_Garbage(quint64 pick);
// The reply with one byte of its body changed, so that its check fails.
QByteArray Sim_Chaos_Corrupt(const QByteArray &reply, quint64 pick);
// A number drawn from the seed and the ordinal, for the choices inside one draw.
quint64 Sim_Chaos_Pick(quint64 seed, int ordinal, int salt);

#endif
