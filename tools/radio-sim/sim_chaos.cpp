/*
 * Turns a seed and a frame number into a cable fault, and makes the bytes some faults need.
 * Draw_For hashes the pair with salts 0, 1 and 2 to settle whether a fault happens, which kind,
 * and how long it lasts. No generator state is kept between frames, so draws can be made in any
 * order. Only the store of past replies has a history.
 */
#include "sim_chaos.h"

#include <QStringList>

namespace {

quint64 Mix(quint64 x)
{
    // splitmix64
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

// The ordinal sits above the low 8 bits, so salts below 256 cannot collide with it: ordinal 3 with
// salt 2 gives 0x302 before mixing.
quint64 Sim_Chaos_Pick(quint64 seed, int ordinal, int salt)
{
    return Mix(Mix(seed) ^ (quint64(quint32(ordinal)) << 8) ^ quint64(quint32(salt)));
}

// Takes text such as 1000:100. With two parts the fields are set before they are checked, so after
// a false return they may hold unusable values.
bool Sim_Chaos::Parse_Waits(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool ok_frame = false;
    bool ok_bytes = false;
    frame_wait_ms = parts.at(0).toInt(&ok_frame);
    byte_wait_ms = parts.at(1).toInt(&ok_bytes);
    return ok_frame && ok_bytes && frame_wait_ms > 0 && byte_wait_ms > 0;
}

Sim_Chaos::Draw Sim_Chaos::Draw_For(int ordinal) const
{
    Draw draw;
    if (!enabled)
        return draw;
    // The draw is 0 to 99: a rate of 25 lets 0 to 24 through, 0 gives no faults and 100 gives one
    // each time.
    if (int(Sim_Chaos_Pick(seed, ordinal, 0) % 100) >= rate_percent)
        return draw;
    // Late and Again stand twice, so each has 2 chances in 11 and the other kinds 1.
    static const Kind kinds[] = {Late, Late, Split, Again, Again, Lost, Silent, Corrupt, Lead, Garbage, Stale};
    constexpr int kind_count = int(sizeof(kinds) / sizeof(kinds[0]));
    draw.kind = kinds[Sim_Chaos_Pick(seed, ordinal, 1) % kind_count];
    const quint64 pick = Sim_Chaos_Pick(seed, ordinal, 2);
    switch (draw.kind) {
    case Late: {
        // Well inside, just below, at, just past and well past the frame wait.
        static const int percent[] = {50, 90, 100, 110, 150};
        // A 1000 ms wait at 110 percent gives 1100 ms.
        draw.ms = frame_wait_ms * percent[pick % 5] / 100;
        break;
    }
    case Split: {
        static const int percent[] = {50, 90, 110, 200};
        draw.ms = byte_wait_ms * percent[pick % 4] / 100;
        break;
    }
    case Again: {
        static const int percent[] = {10, 30, 60, 90, 120};
        draw.ms = frame_wait_ms * percent[pick % 5] / 100;
        break;
    }
    default:
        break;
    }
    return draw;
}

QString Sim_Chaos::Name(Kind kind)
{
    // Indexed by Kind, so the order must follow the enum.
    static const char *names[] = {"none", "late", "split", "again", "lost", "silent", "corrupt", "lead", "garbage",
                                  "stale"};
    return QString::fromLatin1(names[kind]);
}

void Sim_Chaos_Replies::Add(const QByteArray &reply)
{
    constexpr int Kept = 16;
    Sent.append(reply);
    while (Sent.size() > Kept)
        Sent.removeFirst();
}

QByteArray Sim_Chaos_Replies::Stale(quint64 pick) const
{
    if (Sent.size() < 2)
        return QByteArray();
    // Leaving the newest reply out of the range needs two entries, which also keeps the divisor
    // above zero.
    return Sent.at(int(pick % quint64(Sent.size() - 1)));
}

QByteArray Sim_Chaos_Garbage(quint64 pick)
{
    QByteArray bytes;
    // 3 to 15 noise bytes, then the closing FD.
    const int size = 3 + int(pick % 13);
    for (int i = 0; i < size; ++i) {
        pick = pick * 6364136223846793005ULL + 1442695040888963407ULL;
        quint8 b = quint8(pick >> 56);
        if (b >= 0xFD)
            b = quint8(b - 0x10); // FD and FE only where they belong; FF would pair with the next byte
        bytes.append(char(b));
    }
    bytes.append(char(0xFD));
    return bytes;
}

QByteArray Sim_Chaos_Corrupt(const QByteArray &reply, quint64 pick)
{
    // Head (3 bytes) and command stay, and so does the tail: a body byte changes to another value
    // that is still a plain escaped byte, which breaks the sum.
    QByteArray out = reply;
    // Three head bytes, the command and the tail are left out: a 12-byte reply may change at 4 to
    // 10.
    const int body = out.size() - 5;
    if (body <= 0)
        return out;
    const int at = 4 + int(pick % quint64(body));
    quint8 b = quint8(out.at(at));
    if (b == 0xFF)
        return out.left(at) + char(0x10) + out.mid(at + 1); // an FF pair split: the un-escape fails
    // 00 goes up because stepping down would wrap it to FF, the escape byte.
    b = quint8(b == 0x00 ? 0x01 : b - 1);
    out[at] = char(b);
    return out;
}
