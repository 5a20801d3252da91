/*
 * Converts texts to the hexadecimal digits of a fixed-length field and back. Reading goes pair by
 * pair and filters the resulting bytes, so fill bytes drop out without any length or terminator
 * being looked for.
 */
#include "signalling/signalling_text_convert.h"

#include "image/hex_convert.h"

namespace {

// A pair that does not parse counts as 0x00.
int Pair_Value(const QString &hex, int at)
{
    // A lone last digit counts as its own value: "417" gives 0x41, then 7.
    const int high = Hex_Digit_Value(hex.at(at));
    const int low = at + 1 < hex.size() ? Hex_Digit_Value(hex.at(at + 1)) : 0;
    if (high < 0 || low < 0)
        return 0;
    return at + 1 < hex.size() ? high * 16 + low : high;
}

bool Is_Code_Byte(int value)
{
    return (value >= '0' && value <= '9') || (value >= 'A' && value <= 'F') || value == '*' || value == '#';
}

} // namespace

QString Text_To_Hex_Field(const QString &text, int field_length)
{
    QString hex;
    hex.reserve(qMax(text.size(), field_length) * 2);
    for (const QChar c : text) {
        // U+0416 has no single byte here and becomes 00, which keeps one byte per character.
        const unsigned code = c.unicode() <= 0xFF ? c.unicode() : 0;
        hex += Byte_To_Hex_String(code, 2);
    }
    // "AB" in a 4-byte field gives "41420000".
    while (hex.size() < 2 * field_length)
        hex += QLatin1String("00");
    return hex;
}

QString Hex_To_Code_String(const QString &hex)
{
    QString code;
    // A final single character adds nothing.
    for (int at = 0; at + 1 < hex.size(); at += 2) {
        const int value = Pair_Value(hex, at);
        if (Is_Code_Byte(value))
            code += QChar(value);
    }
    return code;
}

QString Hex_To_Name_String(const QString &hex)
{
    QString name;
    // A final single character forms the last pair.
    for (int at = 0; at < hex.size(); at += 2) {
        const int value = Pair_Value(hex, at);
        if (value >= 0x01 && value <= 0x7E)
            name += QChar(value);
    }
    return name;
}
