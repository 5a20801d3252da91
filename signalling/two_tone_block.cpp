/*
 * Translates the 2-tone block between its bytes and plain values, and tone texts to tenths of a
 * hertz and back. Decoding simplifies: values out of range are shown as unused, absent or the
 * first item. Encoding therefore starts from the stored bytes, decodes each entry again and writes
 * just the fields whose value differs from that decoded view, so bytes behind an untouched field
 * survive. The text helpers keep tones at one decimal, which the value conversion relies on.
 */
#include "signalling/two_tone_block.h"

#include "image/memory_map.h"
#include "signalling/signalling_text_convert.h"

namespace {

using namespace Two_Tone_Offset;

int U16_At(const QByteArray &block, int at)
{
    // Through quint8, as a plain char may be negative: bytes 0x40 0x0B give 0x0B40 = 2880, shown
    // as 288.0.
    return quint8(block.at(at)) | (quint8(block.at(at + 1)) << 8);
}

void Put_U16(QByteArray &block, int at, int value)
{
    const int v = qBound(0, value, 0xFFFF);
    block[at] = char(v & 0xFF);
    block[at + 1] = char(v >> 8);
}

bool Tone_In_Range(int tenths)
{
    return tenths >= Two_Tone_Min && tenths <= Two_Tone_Max;
}

QString Name_At(const QByteArray &block, int at)
{
    return Hex_To_Name_String(QString::fromLatin1(block.mid(at, Name_Len).toHex()));
}

void Put_Name(QByteArray &block, int at, const QString &name)
{
    // The name is cut first because Text_To_Hex_Field never shortens; a longer replacement would
    // grow the block and shift what follows.
    block.replace(at, Name_Len, QByteArray::fromHex(Text_To_Hex_Field(name.left(Name_Len), Name_Len).toLatin1()));
}

TWO_TONE_ENTRY Entry_At(const QByteArray &block, int at, bool decode)
{
    TWO_TONE_ENTRY entry;
    const int tone_1 = U16_At(block, at + Tone_1);
    // Erased bytes read as 0xFFFF = 65535 and zeros as 0, both outside the range, so either marks
    // an unused entry.
    if (!Tone_In_Range(tone_1))
        return entry;
    entry.In_Use = true;
    entry.Tone_1 = tone_1;
    const int tone_2 = U16_At(block, at + Tone_2);
    entry.Tone_2 = Tone_In_Range(tone_2) ? tone_2 : 0;
    entry.Name = Name_At(block, at + (decode ? Decode_Name : Encode_Name));
    if (decode) {
        const int response = quint8(block.at(at + Decode_Response));
        entry.Response = response < Two_Tone_Response_Count ? response : 0;
    }
    return entry;
}

void Put_Entry(QByteArray &block, int at, int length, bool decode, const TWO_TONE_ENTRY &entry)
{
    // What the entry shows now is the yardstick: a stored response of 7 shows as 0 and keeps its
    // byte 7 unless the user changes or picks it.
    const TWO_TONE_ENTRY shown = Entry_At(block, at, decode);
    if (!entry.In_Use) {
        // An entry already out of use keeps whatever bytes it has.
        if (shown.In_Use)
            block.replace(at, length, QByteArray(length, char(0xFF)));
        return;
    }
    // A newly used entry has no meaningful old fields, so all of them are written.
    const bool fresh = !shown.In_Use;
    if (fresh || entry.Tone_1 != shown.Tone_1)
        Put_U16(block, at + Tone_1, entry.Tone_1);
    if (fresh || entry.Tone_2 != shown.Tone_2)
        Put_U16(block, at + Tone_2, entry.Tone_2);
    if (fresh || entry.Name != shown.Name)
        Put_Name(block, at + (decode ? Decode_Name : Encode_Name), entry.Name);
    if (decode && (fresh || entry.Response != shown.Response || entry.Response_Picked))
        block[at + Decode_Response] = char(entry.Response >= 0 && entry.Response <= 0xFF ? entry.Response : 0xFF);
}

} // namespace

TWO_TONE_BLOCK_VALUES Decode_Two_Tone_Block(const QByteArray &stored)
{
    QByteArray block = stored.left(Memory_Map::Two_Tone_Settings_Len);
    block.append(QByteArray(Memory_Map::Two_Tone_Settings_Len - block.size(), '\0'));
    TWO_TONE_BLOCK_VALUES values;
    for (int i = 0; i < Two_Tone_Setting_Count; ++i)
        values.Settings[i] = quint8(block.at(i));
    for (int r = 0; r < Entry_Count; ++r) {
        values.Encode[r] = Entry_At(block, Encode_Table + Encode_Entry_Len * r, false);
        values.Decode[r] = Entry_At(block, Decode_Table + Decode_Entry_Len * r, true);
    }
    return values;
}

QByteArray Encode_Two_Tone_Block(const TWO_TONE_BLOCK_VALUES &values, const QByteArray &stored)
{
    if (stored.size() < Memory_Map::Two_Tone_Settings_Len)
        return stored;
    QByteArray block = stored;
    for (int i = 0; i < Two_Tone_Setting_Count; ++i) {
        if (values.Settings[i] >= 0 && values.Settings[i] <= 0xFF)
            block[i] = char(values.Settings[i]);
    }
    for (int r = 0; r < Entry_Count; ++r) {
        Put_Entry(block, Encode_Table + Encode_Entry_Len * r, Encode_Entry_Len, false, values.Encode[r]);
        Put_Entry(block, Decode_Table + Decode_Entry_Len * r, Decode_Entry_Len, true, values.Decode[r]);
    }
    return block;
}

QString Two_Tone_Text(int tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

int Two_Tone_Value(const QString &text)
{
    QString digits = text;
    // "288.0" becomes 2880; the text needs exactly one decimal, as "288" would give 288.
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    return ok ? int(qBound<qlonglong>(0, value, 0xFFFF)) : 0;
}

namespace {

// Whole hertz of a typed tone: digits only, saturating far above the range; anything else is 0.
qint64 Whole_Hertz(const QString &text)
{
    const QString digits = text.trimmed();
    qint64 value = 0;
    for (const QChar c : digits) {
        // isDigit also accepts digits of other scripts; the second test limits them to 0-9.
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
        // Capped at each digit, so a text of any length cannot overflow.
        value = qMin<qint64>(value * 10 + (c.unicode() - '0'), qint64(Two_Tone_Max) * 10);
    }
    return value;
}

} // namespace

QString Normalize_Two_Tone_Frequency(const QString &text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    int tenth = 0;
    if (point >= 0 && point + 1 < text.size()) {
        const QChar c = text.at(point + 1);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            tenth = c.unicode() - '0';
    }
    // "1000.57" gives 1000 * 10 + 5 = 10005, hence "1000.5"; "50" gives 500 and is raised to 2880.
    const qint64 value = qBound<qint64>(Two_Tone_Min, Whole_Hertz(whole) * 10 + tenth, Two_Tone_Max);
    return Two_Tone_Text(int(value));
}

QRegularExpression Two_Tone_Tone_Expression()
{
    return QRegularExpression(QStringLiteral("\\s*|[0-9.]+"));
}
