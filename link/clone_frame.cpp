/*
 * Builds, checks and takes apart protocol frames, and decides whether a received frame answers a
 * given request. Sending computes the LRC over the plain payload, escapes both together and puts
 * head, command and tail around them unescaped; receiving undoes this in reverse order. The text
 * forms turn clean hex into bytes and share the byte routines, and fall back to reading pair by
 * pair when the text is not clean. A received text goes through Check_Rx_Frame first, and the
 * resulting Rx_Frame is then held against a Reply_Key by Answers.
 */
#include "link/clone_frame.h"

#include "image/hex_convert.h"

namespace Clone_Frame {

namespace {

// The bytes of a text of hex-digit pairs. Any other text (an odd length, a character that is no
// hex digit) gives false and takes the pair-by-pair reading, which keeps its old results.
bool Hex_Pairs_To_Bytes(const QChar *text, int size, QByteArray *bytes)
{
    if (size < 0 || size % 2 != 0)
        return false;
    // A bad digit further on leaves bytes partly filled, so callers may use it only after a true
    // result.
    bytes->resize(size / 2);
    char *out = bytes->data();
    for (int i = 0; i < size; i += 2) {
        const int high = Hex_Digit_Value(text[i]);
        const int low = Hex_Digit_Value(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out[i / 2] = char((high << 4) | low);
    }
    return true;
}

} // namespace

QString Hex_Text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

quint8 Lrc(const QByteArray &payload)
{
    quint8 sum = 0;
    for (char c : payload)
        sum = quint8(sum + quint8(c));
    // The payload 01 02 sums to 03 and gives FD, so payload and LRC together add up to 00 in 8
    // bits. An empty payload gives 00.
    return quint8(-sum);
}

QByteArray Escape(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // The sum wraps at 8 bits: 79 becomes F9 and goes out alone, 7A becomes FA and goes out as
        // FF 0A, 80 becomes 00. Because FD and FE are among the escaped values, neither the tail
        // byte nor the FE of a head can turn up inside the body.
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
            // Adding 70 undoes both steps at once, the F0 taken off and the 80 added: 0A + 70 =
            // 7A. The index moves on here so that the second byte of the pair is not read again as
            // a byte of its own.
            bytes->append(char(quint8(quint8(escaped.at(++i)) + 0x70)));
        } else {
            bytes->append(char(quint8(e - 0x80)));
        }
    }
    return true;
}

QByteArray Build(const QByteArray &head, quint8 command, const QByteArray &payload)
{
    // The LRC has to join the payload before escaping, as it may itself need the two-byte form.
    // With an empty payload and command E5 the frame to the radio is FE FE EE EF E5 80 FD.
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
    // The 3 bytes beyond the head are the command, at least one byte of LRC and the tail.
    if (frame.size() < head.size() + 3 || !frame.startsWith(head) || frame.at(frame.size() - 1) != Tail)
        return false;
    QByteArray body;
    // The cut leaves out head, command and tail; its last byte after un-escaping is the LRC.
    if (!Unescape(frame.mid(head.size() + 1, frame.size() - head.size() - 2), &body) || body.isEmpty())
        return false;
    const QByteArray data = body.left(body.size() - 1);
    if (Lrc(data) != quint8(body.at(body.size() - 1)))
        return false;
    *command = quint8(frame.at(head.size()));
    *payload = data;
    return true;
}

QString Lrc_Text(int init, QString hex)
{
    hex.remove(QLatin1Char(' '));
    if (hex.size() % 2 != 0)
        return QString();
    int sum = init;
    QByteArray bytes;
    if (Hex_Pairs_To_Bytes(hex.constData(), hex.size(), &bytes)) {
        for (char c : qAsConst(bytes))
            sum += quint8(c);
    } else {
        // A pair that cannot be read adds nothing to the sum, which is the same as counting it as
        // 00.
        for (int i = 0; i < hex.size(); i += 2) {
            bool ok = false;
            const int b = hex.midRef(i, 2).toInt(&ok, 16);
            if (ok)
                sum += b;
        }
    }
    return Hex_Text(QByteArray(1, char((-sum) & 0xFF)));
}

QString Escape_Text(QString hex)
{
    hex.remove(QLatin1Char(' '));
    QByteArray bytes;
    if (Hex_Pairs_To_Bytes(hex.constData(), hex.size(), &bytes))
        return Hex_Text(Escape(bytes));
    hex = hex.toUpper();
    QString out;
    out.reserve(hex.size() * 2);
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        const int b = hex.midRef(i, 2).toInt(nullptr, 16);
        const int v = (b + 0x80) & 0xFF;
        // The same rule as in Escape, on text: 7D gives FD and is written as FF0D. The digits come
        // out in lower case here and are raised together at the end.
        if (v > 0xF9)
            out += QStringLiteral("FF0") + QString::number(v & 0x0F, 16);
        else
            out += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
    }
    return out.toUpper();
}

QString Unescape_Text(QString hex)
{
    hex.remove(QLatin1Char(' '));
    // Head and command (8 digits) stay as they are, the tail (2 digits) is written anew.
    QByteArray escaped;
    // 10 digits are the 3-byte head of a radio frame, its command and the tail, so the body may be
    // empty. Frames to the radio have a 4-byte head and do not fit these offsets.
    if (hex.size() >= 10 && Hex_Pairs_To_Bytes(hex.constData() + 8, hex.size() - 10, &escaped)) {
        QByteArray plain;
        if (!Unescape(escaped, &plain))
            return QString(); // a lone FF before the tail cannot be un-escaped
        return hex.left(8).toUpper() + Hex_Text(plain) + QStringLiteral("FD");
    }
    QString out = hex.left(8);
    const int end = hex.size() - 2; // the final FD
    for (int i = 8; i < end; i += 2) {
        const int e = hex.midRef(i, 2).toInt(nullptr, 16);
        int b;
        if (e == 0xFF) {
            i += 2;
            if (i >= end)
                return QString(); // a lone FF before the tail cannot be un-escaped
            b = (hex.midRef(i, 2).toInt(nullptr, 16) + 0x70) & 0xFF;
        } else {
            b = (e - 0x80) & 0xFF;
        }
        out += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    out += QStringLiteral("FD");
    return out.toUpper();
}

QString Pc_Frame_Text(const QString &command_hex, const QString &payload_hex)
{
    return Hex_Text(Pc_Head()) + command_hex.toUpper() + Escape_Text(payload_hex + Lrc_Text(0, payload_hex))
           + QStringLiteral("FD");
}

Rx_Frame Check_Rx_Frame(const QString &rx_text)
{
    Rx_Frame out;
    QString text = rx_text;
    // Drops the first byte as long as the second is FE, so FEFEFEEFEE shrinks to FEEFEE, the form
    // the head check below expects.
    while (text.size() >= 4 && text.midRef(2, 2) == QLatin1String("FE"))
        text.remove(0, 2);
    if (text == Time_Out_Text()) {
        out.Result = Rx_Check::Time_Out;
        return out;
    }
    if (text.size() < 10 || !text.startsWith(Hex_Text(Radio_Head())) || !text.endsWith(QLatin1String("FD"))) {
        out.Result = Rx_Check::Head_Tail;
        return out;
    }
    // Head (3 bytes), command, payload, LRC, tail; an empty text could not be un-escaped.
    const QString plain = Unescape_Text(text);
    const int bytes = plain.size() / 2;
    // Six bytes are the least a frame can have: head 3, command, LRC and tail, with no payload.
    // The empty text Unescape_Text returns for a lone FF also ends here and is reported as an LRC
    // fault.
    if (bytes < 6 || plain.size() % 2 != 0) {
        out.Result = Rx_Check::Lrc;
        return out;
    }
    // The payload starts at digit 8 and the LRC is the last byte but one. With 6 bytes the payload
    // is empty, and the LRC at digits 8 and 9 must be 00.
    if (Lrc_Text(0, plain.mid(8, 2 * (bytes - 6))) != plain.midRef(2 * (bytes - 2), 2)) {
        out.Result = Rx_Check::Lrc;
        return out;
    }
    return Checked_Rx_Frame(plain);
}

Rx_Frame Checked_Rx_Frame(const QString &unescaped)
{
    Rx_Frame out;
    out.Result = Rx_Check::Ok;
    out.Frame = unescaped;
    out.Command = unescaped.mid(6, 2);
    // The 12 digits taken off are head 6, command 2, LRC 2 and tail 2. The floor of 0 matters
    // because mid reads a negative length as everything to the end.
    out.Payload = QByteArray::fromHex(unescaped.mid(8, qMax(0, unescaped.size() - 12)).toLatin1());
    return out;
}

Reply_Key Reply_To(quint8 command, const QByteArray &head)
{
    Reply_Key key;
    key.Command = command;
    key.Head = head;
    return key;
}

Reply_Key Any_Reply()
{
    Reply_Key key;
    key.Any = true;
    return key;
}

Reply_Key Write_Ack_Of(const QByteArray &block_head)
{
    Reply_Key key = Reply_To(0xE6, Write_Ack_Text());
    key.Echo = block_head;
    return key;
}

Reply_Key Or_Command(Reply_Key key, quint8 command)
{
    if (!key.Also.contains(char(command)))
        key.Also.append(char(command));
    return key;
}

bool Answers(const Reply_Key &key, const Rx_Frame &frame)
{
    if (frame.Result != Rx_Check::Ok)
        return false;
    if (key.Any)
        return true;
    // Tested before command and head, so that a frame with one of these commands counts whatever
    // its payload says.
    if (key.Also.contains(char(frame.Command.toUInt(nullptr, 16))))
        return true;
    if (frame.Command.toUInt(nullptr, 16) != key.Command || !frame.Payload.startsWith(key.Head))
        return false;
    // A reply that stops right after the head names no block and is accepted as it is. One that
    // goes on must continue with the whole echo; bytes behind the echo are not looked at.
    if (key.Echo.isEmpty() || frame.Payload.size() == key.Head.size())
        return true;
    return frame.Payload.mid(key.Head.size(), key.Echo.size()) == key.Echo;
}

bool Is_Bare_Write_Ack(const Rx_Frame &frame)
{
    return frame.Result == Rx_Check::Ok && frame.Command == QLatin1String("E6")
        && frame.Payload == Write_Ack_Text();
}

Protection_Flags Identity_Protection_Flags(const QString &frame_hex)
{
    Protection_Flags flags;
    const int bytes = frame_hex.size() / 2;
    int found = -1;
    // Byte 4 is the first payload byte of a radio frame. The search takes the first 5F up to byte
    // 19 and stops at the end of a shorter frame.
    for (int i = 4; i <= 19 && i < bytes; ++i) {
        if (frame_hex.mid(i * 2, 2).compare(QLatin1String("5F"), Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    // The flags lie 3 and 4 bytes behind the 5F: found at byte 11, they are at 14 and 15, the same
    // as the defaults. With no 5F, or one at byte 4, the defaults stay.
    if (found >= 5) {
        flags.Read_Offset = found + 3;
        flags.Write_Offset = found + 4;
    }
    // Only the exact value 01 sets a flag; an offset past the end of the frame yields an empty
    // text and so leaves it false.
    flags.Read_Protected = frame_hex.mid(flags.Read_Offset * 2, 2) == QLatin1String("01");
    flags.Write_Protected = frame_hex.mid(flags.Write_Offset * 2, 2) == QLatin1String("01");
    return flags;
}

QString Masked_Frame_Text(const QString &frame_hex)
{
    constexpr int Readable_Digits = 10; // head and command
    constexpr int Tail_Digits = 2;
    constexpr int Mask_Length = 16;
    // A frame this short has no digits between the readable part and the tail, so there is nothing
    // to mask.
    if (frame_hex.size() <= Readable_Digits + Tail_Digits)
        return frame_hex;
    return frame_hex.left(Readable_Digits) + QString(Mask_Length, QLatin1Char('*')) + frame_hex.right(Tail_Digits);
}

} // namespace Clone_Frame
