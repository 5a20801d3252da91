/*
 * Reads and writes the fixed-column hexadecimal header of a record line, for Qt text and for raw
 * bytes. The QChar and char overloads end in the same private templates, so both forms accept the
 * same digits and columns. Parsing goes from digits to fields to the header and then the data;
 * writing lays out the same columns in the same order. Nothing is kept between calls.
 */
#include "image/record_line.h"

#include "image/hex_convert.h"

namespace {

QChar Char_Of(QChar c) { return c; }
QChar Char_Of(char c) { return QLatin1Char(c); }

template <typename Char>
qint64 Field(const Char *text, int digits)
{
    qint64 value = 0;
    for (int i = 0; i < digits; ++i) {
        const int v = Hex_Digit_Value(Char_Of(text[i]));
        if (v < 0)
            return -1;
        // The digits 1F give 1 * 16 + 15 = 31. Eight address digits reach at most FFFFFFFF, which
        // a qint64 holds as a positive number, so -1 stays free to mean a bad digit.
        value = value * 16 + v;
    }
    return value;
}

template <typename Char>
bool Header(const Char *line, int length, qint64 *address, qint64 *count)
{
    if (length < Record_Line::Header_Digits)
        return false;
    // Both fields go into locals first, so a bad count digit does not leave the caller with a new
    // address and an old count.
    const qint64 a = Record_Line::Hex_Field(line, Record_Line::Address_Digits);
    const qint64 n = Record_Line::Hex_Field(line + Record_Line::Address_Digits, Record_Line::Count_Digits);
    if (a < 0 || n < 0)
        return false;
    *address = a;
    *count = n;
    return true;
}

const char Upper_Digits[] = "0123456789ABCDEF";

template <typename Text, typename Char>
void Append_Digits(Text &out, quint32 value, int digits)
{
    // Starts at the highest digit: 0x20 in 4 digits uses shifts 12, 8, 4 and 0 and gives 0020.
    // Bits above the digits asked for are not written.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out.append(Char(Upper_Digits[(value >> shift) & 0xF]));
}

}  // namespace

namespace Record_Line {

qint64 Hex_Field(const QChar *text, int digits)
{
    return Field(text, digits);
}

qint64 Hex_Field(const char *text, int digits)
{
    return Field(text, digits);
}

int Content_Length(const QChar *line, int length)
{
    return length > 0 && line[length - 1] == QLatin1Char('\r') ? length - 1 : length;
}

bool Is_Record_Line(const QChar *line, int length, qint64 *address)
{
    if (Content_Length(line, length) < Header_Digits)
        return false;
    const qint64 a = Hex_Field(line, Address_Digits);
    if (a < 0)
        return false;
    *address = a;
    return true;
}

bool Read_Header(const QChar *line, int length, qint64 *address, qint64 *count)
{
    return Header(line, length, address, count);
}

bool Read_Header(const QByteArray &line, qint64 *address, qint64 *count)
{
    return Header(line.constData(), line.size(), address, count);
}

// The count is reported as the header states it, while bytes may be shorter, since mid stops at
// the end of the line.
bool Read_Line(const QByteArray &line, qint64 *address, qint64 *count, QByteArray *bytes)
{
    qint64 a = 0;
    qint64 n = 0;
    if (!Read_Header(line, &a, &n))
        return false;
    *address = a;
    *count = n;
    *bytes = QByteArray::fromHex(line.mid(Header_Digits, int(2 * n)));
    return true;
}

void Append_Header(QString &out, qint64 address, qint64 count)
{
    Append_Digits<QString, QLatin1Char>(out, quint32(address), Address_Digits);
    Append_Digits<QString, QLatin1Char>(out, quint32(count), Count_Digits);
}

void Append_Header(QByteArray &out, qint64 address, qint64 count)
{
    Append_Digits<QByteArray, char>(out, quint32(address), Address_Digits);
    Append_Digits<QByteArray, char>(out, quint32(count), Count_Digits);
}

void Append_Line(QByteArray &out, qint64 address, const QByteArray &bytes)
{
    Append_Header(out, address, bytes.size());
    out += bytes.toHex().toUpper();
    out += '\n';
}

}  // namespace Record_Line
