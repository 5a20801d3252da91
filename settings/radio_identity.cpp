/*
 * Reads a radio's identity out of the hexadecimal text of its reply. Parse_Notice checks the
 * prefix, measures the model text, and uses that length both to place the later fields and to
 * class the reply as short, medium or long. Each field is then cut out by Field and converted to
 * text or a version number.
 */
#include "settings/radio_identity.h"

#include "image/hex_convert.h"

namespace Radio_Identity {

namespace {

const int Model_First = 4;
const int Usual_Model_Length = 7;
const int Short_Reply = 84;          // hex characters of a 42-byte reply
const int Medium_Reply_Low = 170;    // 85 to 87 bytes
const int Medium_Reply_High = 175;
const int Frame_Tail = 2;            // the check byte and FD

int Pair(const QString &text, int at)
{
    // A missing or non-hexadecimal pair gives -1, which leaves 0 free as a real byte value.
    if (at < 0 || at + 2 > text.size())
        return -1;
    const int high = Hex_Digit_Value(text.at(at));
    const int low = Hex_Digit_Value(text.at(at + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// A field of the reply's data: a reply shorter than the field ends it before the check byte and
// the closing FD, which are no part of it.
QString Field(const QString &frame, int byte, int count)
{
    // With a seven-byte model, an 85-byte reply has its serial number at byte 65 and its data end
    // at 83, so 18 of the 20 bytes are returned. A field starting beyond the end comes back empty.
    const int data_end = frame.size() / 2 - Frame_Tail;
    return frame.mid(2 * byte, 2 * qMax(0, qMin(count, data_end - byte)));
}

QString Text(const QString &field)
{
    return Hex_String_To_Local8Bit_String(field);
}

QString Serial_Text(const QString &field)
{
    QString text = Text(field);
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

} // namespace

int Model_Length(const QString &frame)
{
    const int bytes = frame.size() / 2;
    // The step is a whole byte, so a 5 and an F from neighbouring bytes cannot match. A '_' at
    // byte 4 would mean an empty model, and the usual length is returned instead.
    for (int p = Model_First; p <= 19 && p < bytes; ++p) {
        if (frame.midRef(2 * p, 2).compare(QLatin1String("5F"), Qt::CaseInsensitive) == 0)
            return p > Model_First ? p - Model_First : Usual_Model_Length;
    }
    return Usual_Model_Length;
}

QString Version_Text(const QString &field)
{
    if (field.size() != 6)
        return QString();
    const int a = Pair(field, 0), b = Pair(field, 2), c = Pair(field, 4);
    if (a < 0 || b < 0 || c < 0)
        return QString();
    return QStringLiteral("%1.%2.%3").arg(a).arg(b, 2, 10, QLatin1Char('0')).arg(c, 2, 10, QLatin1Char('0'));
}

QString Font_Version_Text(const QString &field)
{
    if (field.size() != 6)
        return QString();
    const int first = Pair(field, 0);
    if (first < 0)
        return QString();
    // Only the first byte decides this, so FFFFFF gives 1.0.0 while 010A0C gives 1.10.12.
    return first >= 0x20 ? QStringLiteral("1.0.0") : Version_Text(field);
}

Identity Parse_Notice(const QString &notice)
{
    Identity identity;
    if (!notice.startsWith(QLatin1String("RX_Frame:FEEFEEE1")))
        return identity;
    identity.Accepted = true;
    QString frame = notice;
    frame.remove(QStringLiteral("RX_Frame:"));
    // A '_' at byte 13 gives length 9 and m = 13, so the software version starts at byte 18. A
    // 44-byte reply then counts as 88 - 4 = 84 characters, the short class.
    const int length = Model_Length(frame);
    const int m = Model_First + length;
    // A model text longer or shorter than seven bytes moves every field and the reply's end alike.
    const int reply_class = frame.size() - 2 * (length - Usual_Model_Length);
    const bool long_reply = reply_class > Medium_Reply_High;
    const bool medium_reply = reply_class >= Medium_Reply_Low && reply_class <= Medium_Reply_High;
    // A reply of any other size is still accepted, but all its texts stay empty.
    if (reply_class != Short_Reply && !long_reply && !medium_reply)
        return identity;
    identity.Model = Text(Field(frame, Model_First, length));
    identity.Software_Version = Text(Field(frame, m + 5, 8));
    if (long_reply) {
        identity.Picture_Version = Version_Text(Field(frame, m + 14, 3));
        identity.Language_Version = Version_Text(Field(frame, m + 17, 3));
        identity.Font_Version = Font_Version_Text(Field(frame, m + 45, 3));
        identity.Font_Shown = true;
        identity.Hardware_Version = Text(Field(frame, m + 48, 9));
        identity.Serial_Number = Serial_Text(Field(frame, m + 57, 20));
    } else if (medium_reply) {
        identity.Hardware_Version = Text(Field(frame, m + 45, 9));
        identity.Serial_Number = Serial_Text(Field(frame, m + 54, 20));
    }
    return identity;
}

}  // namespace Radio_Identity
