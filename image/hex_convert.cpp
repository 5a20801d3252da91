/*
 * Translates between hexadecimal text and characters, numbers and single bits, and moves
 * frequencies onto a tuning raster. Hex_Digit_Value decodes one digit, and the strict fixed-width
 * readers build on it; the string and bit functions call those readers. The string decoders put a
 * zero character where digits are unreadable instead of failing, so positions in the result still
 * match the text. The frequency half tests a value against steps and remainders first and searches
 * for the nearest fit only when that test fails. No state is kept between calls.
 */
#include "image/hex_convert.h"

#include <QByteArray>

#include <limits>

namespace {

// Strict: exactly the given digits, no sign, blank or prefix. -1 when not hexadecimal.
int Hex_Value(const QString &text, int pos, int digits)
{
    if (pos < 0 || pos + digits > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = Hex_Digit_Value(text.at(pos + i));
        if (d < 0)
            return -1;
        // "1F" gives 1, then 1 * 16 + 15 = 31.
        value = value * 16 + d;
    }
    return value;
}

constexpr int Max_Local8Bit_Bytes = 1024;
constexpr int Raster_Block = 100000;  // Hz

}  // namespace

int Hex_Digit_Value(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

bool Hex_Digits_Value(const QString &text, int at, int digits, quint32 *value)
{
    // Eight digits fill 32 bits, so a ninth would push the first one out of v.
    if (at < 0 || digits < 1 || digits > 8 || at + digits > text.size())
        return false;
    quint32 v = 0;
    for (int i = at; i < at + digits; ++i) {
        const int d = Hex_Digit_Value(text.at(i));
        if (d < 0)
            return false;
        v = (v << 4) | quint32(d);
    }
    *value = v;
    return true;
}

QString Hex_String_To_Local8Bit_String(QString text)
{
    text.remove(QLatin1Char(' '));
    // An odd last digit is dropped by the division, and output stops at 1024 bytes.
    const int n = qMin(text.size() / 2, Max_Local8Bit_Bytes);
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i) {
        const int v = Hex_Value(text, 2 * i, 2);
        bytes[i] = char(v < 0 ? 0 : v);
    }
    // The size is passed explicitly because the bytes may contain zeros, which would otherwise end
    // the string early.
    return QString::fromLocal8Bit(bytes.constData(), bytes.size());
}

QString String_To_Hex_String(const QString &text)
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        // A code above 0xFF does not fit two digits and becomes '?' (3f), so the output stays
        // exactly twice as long as the input.
        const ushort code = c.unicode() <= 0xFF ? c.unicode() : ushort('?');
        out.append(QLatin1Char(digits[code >> 4]));
        out.append(QLatin1Char(digits[code & 0x0F]));
    }
    return out;
}

QString Hex_String_Byte_Reverse(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int end = text.size(); end > 0; end -= 2) {
        // Pairs are taken from the end: "1234AB" becomes "AB3412". With an odd length the lone
        // first digit comes out last, so "123" becomes "231".
        const int start = qMax(0, end - 2);
        out.append(text.midRef(start, end - start));
    }
    return out;
}

QString Hex_UTF16LE_To_String(const QString &text)
{
    const int n = text.size() / 4;
    QString out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The low byte comes first in the text: "4100" is turned into "0041", the letter A. Fewer
        // than four digits at the end are ignored.
        const QString group = Hex_String_Byte_Reverse(text.mid(4 * i, 4));
        const int code = Hex_Value(group, 0, 4);
        out.append(QChar(ushort(code < 0 ? 0 : code)));
    }
    return out;
}

QString Int_To_Hex_String(int value, int digits)
{
    // The cast shows a negative value in two's complement, so -1 gives "FFFFFFFF". Padding never
    // shortens: 0x123 with two digits stays "123".
    return QString::number(quint32(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

QString Byte_To_Hex_String(unsigned value, int digits)
{
    return Int_To_Hex_String(int(value & 0xFFu), digits);
}

bool Hex_String_Get_Bit(const QString &text, unsigned bit)
{
    // Bit 10 lies in byte 1, whose digits start at position 2, and is bit 2 of that byte.
    const qint64 pos = 2 * qint64(bit / 8);
    if (pos + 2 > text.size())
        return false;
    const int byte = Hex_Value(text, int(pos), 2);
    if (byte < 0)
        return false;
    return (byte >> (bit % 8)) & 1;
}

void Hex_String_Set_Bit(QString &text, unsigned bit, bool on)
{
    const qint64 pos = 2 * qint64(bit / 8);
    // Only a byte the text holds is rewritten; the text never grows.
    if (pos + 2 > text.size())
        return;
    int byte = Hex_Value(text, int(pos), 2);
    // An unreadable pair counts as 0 and is replaced by valid digits, even when the bit is being
    // cleared.
    if (byte < 0)
        byte = 0;
    const int mask = 1 << (bit % 8);
    byte = on ? (byte | mask) : (byte & ~mask);
    text.replace(int(pos), 2, Int_To_Hex_String(byte, 2));
}

bool Frequency_Is_On_Step(int hertz, const int steps[], int step_count,
                          const int remainders[], int remainder_count)
{
    // With neither list given nothing is on the raster, whereas Frequency_Clamp_To_Step treats the
    // same case as no restriction.
    if (step_count <= 0 && remainder_count <= 0)
        return false;
    for (int i = 0; i < step_count; ++i) {
        // Testing for a positive step first keeps a zero entry from dividing by zero.
        if (steps[i] > 0 && hertz % steps[i] == 0)
            return true;
    }
    const int position = hertz % Raster_Block;
    for (int i = 0; i < remainder_count; ++i) {
        if (position == remainders[i])
            return true;
    }
    return false;
}

int Frequency_Clamp_To_Step(int hertz, int low, int high, const int steps[], int step_count,
                            const int remainders[], int remainder_count)
{
    // Outside the range the limit itself is returned, whether or not it lies on the raster.
    if (hertz < low)
        return low;
    if (hertz > high)
        return high;
    if (step_count <= 0 && remainder_count <= 0)
        return hertz;
    if (Frequency_Is_On_Step(hertz, steps, step_count, remainders, remainder_count))
        return hertz;

    const qint64 f = hertz;
    const qint64 r = f % Raster_Block;
    int zeros = 0;
    qint64 scale = 1;
    if (r == 0) {
        zeros = 5;
        scale = 100000;
    } else {
        // Counts the trailing zeros of the position in the block: 12500 has two, so scale becomes
        // 100.
        for (qint64 v = r; zeros < 5 && v % 10 == 0; v /= 10) {
            ++zeros;
            scale *= 10;
        }
    }

    // 64-bit candidates so that a rounded-up multiple near the int limit cannot wrap.
    qint64 best_distance = std::numeric_limits<int>::max();
    qint64 result = f;
    auto consider = [&](qint64 candidate) {
        if (candidate < low || candidate > high)
            return;
        const qint64 distance = candidate > f ? candidate - f : f - candidate;
        // Only a strictly smaller distance replaces the result, so on a tie the candidate offered
        // first wins. If none is within low and high, the frequency comes back unchanged.
        if (distance < best_distance) {
            best_distance = distance;
            result = candidate;
        }
    };

    if (zeros > 0) {
        for (int i = 0; i < remainder_count; ++i) {
            const qint64 m = remainders[i];
            // Keeps remainders that agree with the digits above the trailing zeros. Position 12000
            // has scale 1000, so remainder 12500 matches (12 = 12) and the candidate lies 500 Hz
            // higher. Running first gives these candidates the ties.
            if (m / scale != r / scale)
                continue;
            const qint64 candidate = f - r + m;
            if (candidate >= std::numeric_limits<int>::min() && candidate <= std::numeric_limits<int>::max()
                && Frequency_Is_On_Step(int(candidate), steps, step_count, remainders, remainder_count))
                consider(candidate);
        }
    }
    for (int i = 0; i < step_count; ++i) {
        const qint64 s = steps[i];
        if (s <= 0)
            continue;
        // The multiples below and above: 14000 with step 6250 offers 12500 and 18750, and 12500 is
        // nearer.
        consider(s * (f / s));
        consider(s * ((f + s - 1) / s));
    }
    for (int i = 0; i < remainder_count; ++i) {
        const qint64 m = remainders[i];
        consider(f - r + m);
        // The nearest remainder may lie in a neighbouring block: from position 99000, remainder 0
        // is 1000 Hz away in the next block but 99000 Hz away in this one.
        consider(f - r + m + Raster_Block);
        consider(f - r + m - Raster_Block);
    }
    return int(result);
}
