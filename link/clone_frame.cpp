#include "link/clone_frame.h"

namespace Clone_Frame {

quint8 Lrc(const QByteArray &payload)
{
    quint8 sum = 0;
    for (char c : payload)
        sum = quint8(sum + quint8(c));
    return quint8(-sum);
}

QByteArray Escape(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const quint8 v = quint8(quint8(c) + 0x80);
        if (v > 0xF9) {
            out.append(char(0xFF));
            out.append(char(v - 0xF0));
        } else {
            out.append(char(v));
        }
    }
    return out;
}

bool Unescape(const QByteArray &escaped, QByteArray *bytes)
{
    bytes->clear();
    bytes->reserve(escaped.size());
    for (int i = 0; i < escaped.size(); ++i) {
        const quint8 e = quint8(escaped.at(i));
        if (e == 0xFF) {
            if (i + 1 >= escaped.size())
                return false;
            bytes->append(char(quint8(quint8(escaped.at(++i)) + 0x70)));
        } else {
            bytes->append(char(quint8(e - 0x80)));
        }
    }
    return true;
}

QByteArray Build(const QByteArray &head, quint8 command, const QByteArray &payload)
{
    QByteArray body = payload;
    body.append(char(Lrc(payload)));
    QByteArray frame = head;
    frame.append(char(command));
    frame.append(Escape(body));
    frame.append(Tail);
    return frame;
}

bool Parse(const QByteArray &frame, const QByteArray &head, quint8 *command, QByteArray *payload)
{
    if (frame.size() < head.size() + 3 || !frame.startsWith(head) || frame.at(frame.size() - 1) != Tail)
        return false;
    QByteArray body;
    if (!Unescape(frame.mid(head.size() + 1, frame.size() - head.size() - 2), &body) || body.isEmpty())
        return false;
    const QByteArray data = body.left(body.size() - 1);
    if (Lrc(data) != quint8(body.at(body.size() - 1)))
        return false;
    *command = quint8(frame.at(head.size()));
    *payload = data;
    return true;
}

Protection_Flags Identity_Protection_Flags(const QString &frame_hex)
{
    Protection_Flags flags;
    const int bytes = frame_hex.size() / 2;
    int found = -1;
    for (int i = 4; i <= 19 && i < bytes; ++i) {
        if (frame_hex.mid(i * 2, 2).compare(QLatin1String("5F"), Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    if (found >= 5) {
        flags.Read_Offset = found + 3;
        flags.Write_Offset = found + 4;
    }
    flags.Read_Protected = frame_hex.mid(flags.Read_Offset * 2, 2) == QLatin1String("01");
    flags.Write_Protected = frame_hex.mid(flags.Write_Offset * 2, 2) == QLatin1String("01");
    return flags;
}

QString Masked_Frame_Text(const QString &frame_hex)
{
    constexpr int Readable_Digits = 10; // head and command
    constexpr int Tail_Digits = 2;
    constexpr int Mask_Length = 16;
    if (frame_hex.size() <= Readable_Digits + Tail_Digits)
        return frame_hex;
    return frame_hex.left(Readable_Digits) + QString(Mask_Length, QLatin1Char('*')) + frame_hex.right(Tail_Digits);
}

} // namespace Clone_Frame
