/*
 * Converts channels between the image's hex text, the 48-byte record and the integer codes of
 * Channel_Record, and edits the bitmaps and link words directly in their hex text. Reading goes
 * from hex to bytes to codes; writing goes back through Put_Channel_Field, which the full encoder
 * calls for each field, so both ways of writing share one set of rules. The functions keep no
 * state between calls. Bad input raises no error: unreadable hex pairs count as 0, and writes
 * outside the text are dropped.
 */
#include "channels/channel_record.h"

#include "image/hex_convert.h"
#include "image/memory_map.h"

#include <QTextCodec>

namespace Off = Channel_Record_Offset;

namespace {

// Field widths in bits, for clamping codes on the way out.
constexpr int Max_Of_Bits(int bits) { return (1 << bits) - 1; }

// Saturates instead of wrapping: for 3 bits, 9 becomes 7 and -1 becomes 0, where a plain mask
// would turn 9 into 1.
int Clamp_Code(int code, int bits) { return qBound(0, code, Max_Of_Bits(bits)); }

// The quint8 cast matters where char is signed: a byte such as 0xFF would otherwise extend to 32
// set bits and spoil the bytes before it. The caller must make sure that four bytes exist from at
// onwards.
quint32 Get_U32_BE(const QByteArray &b, int at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

void Put_U32_BE(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
}

// Returns -1 for a pair that is cut off or not hexadecimal. A negative pos is not caught here, so
// callers reject negative channels first.
int Hex_Pair(const QString &hex, int pos)
{
    if (pos + 1 >= hex.size())
        return -1;
    const int hi = Hex_Digit_Value(hex[pos]);
    const int lo = Hex_Digit_Value(hex[pos + 1]);
    return (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
}

const char Upper_Digits[] = "0123456789ABCDEF";

// Overwrites two existing digits and never lengthens the text, so the text must have its full size
// beforehand. Only the low 8 bits of value are used.
void Put_Hex_Byte(QString &hex, int byte_index, int value)
{
    const int pos = 2 * byte_index;
    if (pos < 0 || pos + 1 >= hex.size())
        return;
    hex[pos] = QLatin1Char(Upper_Digits[(value >> 4) & 0xF]);
    hex[pos + 1] = QLatin1Char(Upper_Digits[value & 0xF]);
}

int Byte_Of(const QString &hex, int byte_index)
{
    const int v = Hex_Pair(hex, 2 * byte_index);
    return v < 0 ? 0 : v;
}

}  // namespace

// Compares decoded values, not stored bytes: records that differ only in bits no field uses are
// equal. A field added to the struct has to be added here too.
bool Channel_Record::operator==(const Channel_Record &o) const
{
    return Rx_Freq_Hz == o.Rx_Freq_Hz && Tx_Freq_Hz == o.Tx_Freq_Hz && Name == o.Name
           && Offset_Freq_Hz == o.Offset_Freq_Hz && Duplex == o.Duplex && Reverse == o.Reverse
           && Step == o.Step && Mode == o.Mode && Power == o.Power && Rx_Only == o.Rx_Only
           && Busy_Lock == o.Busy_Lock && Squelch_Type == o.Squelch_Type
           && Tone_Encode_Type == o.Tone_Encode_Type && Tone_Decode_Type == o.Tone_Decode_Type
           && DCS_Polarity == o.DCS_Polarity && Compander == o.Compander && Encode_Tone == o.Encode_Tone
           && Decode_Tone == o.Decode_Tone && Optional_Signal == o.Optional_Signal
           && Two_Tone_Decode == o.Two_Tone_Decode && Scramble == o.Scramble && PTT_ID == o.PTT_ID
           && APRS_Rx == o.APRS_Rx;
}

QString Decode_Channel_Name(const QByteArray &field)
{
    // An erased field (0xFF, never part of UTF-8) ends the name as a zero byte does.
    int end = 0;
    // Both sides are compared as char; against a plain 0xFF a signed char would never match and
    // erased bytes would end up in the name.
    while (end < field.size() && field[end] != '\0' && field[end] != char(0xFF))
        ++end;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QString name = utf8->toUnicode(field.constData(), end);
    while (name.endsWith(QChar(0x0001)))
        name.chop(1);
    return name;
}

QString Channel_Name_Fit(const QString &text, int max_bytes)
{
    int bytes = 0;
    int i = 0;
    while (i < text.size()) {
        const ushort u = text[i].unicode();
        int units = 1;
        // Three bytes is the UTF-8 size of a character from U+0800 to U+FFFF. A surrogate pair
        // counts as 4 bytes and moves i by two units, so the cut cannot fall between its halves.
        int need = 3;
        if (u < 0x80)
            need = 1;
        else if (u < 0x800)
            need = 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            need = 4;
            units = 2;
        }
        // With 23 ASCII letters followed by "é" and a limit of 24, the total would be 25, so the
        // text is cut after the 23 letters.
        if (bytes + need > max_bytes)
            break;
        bytes += need;
        i += units;
    }
    return text.left(i);
}

Channel_Record Decode_Channel_Record(const QByteArray &input)
{
    // Bringing the copy to exactly the record length makes each offset below valid. An empty input
    // thus decodes as erased memory: an empty name, Duplex 3 and Step 15.
    QByteArray b = input.left(Off::Record_Len);
    if (b.size() < Off::Record_Len)
        b.append(QByteArray(Off::Record_Len - b.size(), char(0xFF)));
    auto u8 = [&b](int at) { return int(quint8(b[at])); };

    Channel_Record r;
    r.Rx_Freq_Hz = Get_U32_BE(b, Off::Rx_Freq);
    r.Tx_Freq_Hz = Get_U32_BE(b, Off::Tx_Freq);
    r.Name = Decode_Channel_Name(b.mid(Off::Name, Off::Name_Len));
    r.Offset_Freq_Hz = Get_U32_BE(b, Off::Offset_Freq);

    // Three codes share this byte. 0x52 gives Duplex 2 (bits 0-1), Reverse 0 (bits 2-3) and Step 5
    // (bits 4-7).
    const int drs = u8(Off::Duplex_Reverse_Step);
    r.Duplex = drs & 3;
    r.Reverse = (drs >> 2) & 3;
    r.Step = (drs >> 4) & 15;

    const int mp = u8(Off::Mode_Power);
    r.Mode = mp & 7;
    r.Power = (mp >> 3) & 3;
    r.Rx_Only = (mp >> 5) & 1;
    r.Busy_Lock = (mp >> 6) & 3;

    // Bits 0-1 belong to no field of Channel_Record, so a decode followed by a full encode clears
    // them, while Put_Channel_Field on the existing record keeps them.
    const int se = u8(Off::Squelch_Encode_Type);
    r.Squelch_Type = (se >> 2) & 7;
    r.Tone_Encode_Type = (se >> 5) & 7;

    const int dp = u8(Off::Decode_Type_Polarity);
    r.Tone_Decode_Type = dp & 7;
    r.DCS_Polarity = (dp >> 3) & 3;
    r.Compander = (dp >> 5) & 3;

    r.Encode_Tone = u8(Off::Encode_Tone);
    r.Decode_Tone = u8(Off::Decode_Tone);
    r.Optional_Signal = u8(Off::Optional_Signal) & 7;
    r.Two_Tone_Decode = u8(Off::Two_Tone_Decode);
    r.Scramble = u8(Off::Scramble);
    r.PTT_ID = u8(Off::PTT_ID) & 15;
    r.APRS_Rx = u8(Off::APRS_Rx) & 3;
    return r;
}

namespace {

// Replaces the bits of one field, leaving the byte's other bits as they are.
void Put_Bits(QByteArray &b, int at, int shift, int bits, int code)
{
    // Clamping before the shift keeps a large code from spilling into the neighbouring fields.
    // Writing Reverse 1 into 0x52 uses mask 0x0C and gives 0x56, with Duplex and Step as before.
    const int mask = Max_Of_Bits(bits) << shift;
    b[at] = char((quint8(b[at]) & ~mask) | (Clamp_Code(code, bits) << shift));
}

}  // namespace

void Put_Channel_Field(QByteArray &b, Channel_Field field, const Channel_Record &r)
{
    // Fills up a short array so that the fixed offsets below exist; a longer one keeps its extra
    // bytes.
    if (b.size() < Off::Record_Len)
        b.append(QByteArray(Off::Record_Len - b.size(), char(0xFF)));
    switch (field) {
    case Channel_Field::Rx_Freq: Put_U32_BE(b, Off::Rx_Freq, r.Rx_Freq_Hz); break;
    case Channel_Field::Tx_Freq: Put_U32_BE(b, Off::Tx_Freq, r.Tx_Freq_Hz); break;
    case Channel_Field::Name: {
        // The fitted name is at most Name_Len bytes, so the padding count cannot be negative and
        // the replacement keeps the record's length. A name that fills the field has no zero after
        // it; the decoder stops at the end of the field.
        const QByteArray name = Channel_Name_Fit(r.Name).toUtf8();
        b.replace(Off::Name, Off::Name_Len, name + QByteArray(Off::Name_Len - name.size(), '\0'));
        break;
    }
    case Channel_Field::Offset_Freq: Put_U32_BE(b, Off::Offset_Freq, r.Offset_Freq_Hz); break;
    case Channel_Field::Duplex: Put_Bits(b, Off::Duplex_Reverse_Step, 0, 2, r.Duplex); break;
    case Channel_Field::Reverse: Put_Bits(b, Off::Duplex_Reverse_Step, 2, 2, r.Reverse); break;
    case Channel_Field::Step: Put_Bits(b, Off::Duplex_Reverse_Step, 4, 4, r.Step); break;
    case Channel_Field::Mode: Put_Bits(b, Off::Mode_Power, 0, 3, r.Mode); break;
    case Channel_Field::Power: Put_Bits(b, Off::Mode_Power, 3, 2, r.Power); break;
    case Channel_Field::Rx_Only: Put_Bits(b, Off::Mode_Power, 5, 1, r.Rx_Only); break;
    case Channel_Field::Busy_Lock: Put_Bits(b, Off::Mode_Power, 6, 2, r.Busy_Lock); break;
    case Channel_Field::Squelch_Type: Put_Bits(b, Off::Squelch_Encode_Type, 2, 3, r.Squelch_Type); break;
    case Channel_Field::Tone_Encode_Type: Put_Bits(b, Off::Squelch_Encode_Type, 5, 3, r.Tone_Encode_Type); break;
    case Channel_Field::Tone_Decode_Type: Put_Bits(b, Off::Decode_Type_Polarity, 0, 3, r.Tone_Decode_Type); break;
    case Channel_Field::DCS_Polarity: Put_Bits(b, Off::Decode_Type_Polarity, 3, 2, r.DCS_Polarity); break;
    case Channel_Field::Compander: Put_Bits(b, Off::Decode_Type_Polarity, 5, 2, r.Compander); break;
    case Channel_Field::Encode_Tone: b[Off::Encode_Tone] = char(Clamp_Code(r.Encode_Tone, 8)); break;
    case Channel_Field::Decode_Tone: b[Off::Decode_Tone] = char(Clamp_Code(r.Decode_Tone, 8)); break;
    // Read as bits 0-2, written as bits 0-1 with the upper bits 0.
    case Channel_Field::Optional_Signal: b[Off::Optional_Signal] = char(Clamp_Code(r.Optional_Signal, 2)); break;
    case Channel_Field::Two_Tone_Decode: b[Off::Two_Tone_Decode] = char(Clamp_Code(r.Two_Tone_Decode, 8)); break;
    case Channel_Field::Scramble: b[Off::Scramble] = char(Clamp_Code(r.Scramble, 8)); break;
    // This code has a byte to itself, so the whole byte is written and the bits above the code
    // become 0.
    case Channel_Field::PTT_ID: b[Off::PTT_ID] = char(Clamp_Code(r.PTT_ID, 4)); break;
    case Channel_Field::APRS_Rx: b[Off::APRS_Rx] = char(Clamp_Code(r.APRS_Rx, 2)); break;
    case Channel_Field::Count: break;
    }
}

QByteArray Encode_Channel_Record(const Channel_Record &r)
{
    QByteArray b(Off::Record_Len, '\0');
    b[Off::Unused] = char(0xFF);
    // Runs up to Count, so a new enum value placed before Count is reached here by itself but
    // still needs its own case in Put_Channel_Field.
    for (int f = 0; f < int(Channel_Field::Count); ++f)
        Put_Channel_Field(b, Channel_Field(f), r);
    return b;
}

QString Bytes_To_Hex(const QByteArray &bytes)
{
    // Put_Hex_Byte only replaces digits that exist, hence the text is made at full length first.
    QString hex(2 * bytes.size(), QLatin1Char('0'));
    for (int i = 0; i < bytes.size(); ++i)
        Put_Hex_Byte(hex, i, quint8(bytes[i]));
    return hex;
}

QByteArray Hex_To_Bytes(const QString &hex)
{
    QByteArray bytes(hex.size() / 2, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(Byte_Of(hex, i));
    return bytes;
}

bool Channel_Listed_Fields_Differ(const QString &record_hex, const QString &other_hex)
{
    // Pads as the decoder does, so a short record and one whose missing bytes are stored as 0xFF
    // compare as equal.
    auto bytes = [](const QString &hex) {
        QByteArray b = Hex_To_Bytes(hex).left(Off::Record_Len);
        return b + QByteArray(Off::Record_Len - b.size(), char(0xFF));
    };
    const QByteArray a = bytes(record_hex);
    const QByteArray b = bytes(other_hex);
    // 0x1F covers mode and power, 0x1C the squelch type. Mode_Power bytes 0x0A and 0x2A differ
    // only in bit 5, Rx_Only, which the mask drops, so they do not count as different.
    const struct
    {
        int Byte;
        int Mask;
    } Listed[] = {{Off::Mode_Power, 0x1F}, {Off::Squelch_Encode_Type, 0x1C}};
    // Relies on these fields lying before Offset_Freq in the layout. The name is compared as raw
    // bytes, so a difference after its terminating zero counts too.
    if (a.left(Off::Offset_Freq) != b.left(Off::Offset_Freq))  // both frequencies and the name
        return true;
    for (const auto &field : Listed)
        if ((a.at(field.Byte) ^ b.at(field.Byte)) & field.Mask)
            return true;
    return false;
}

Channel_Record Channel_Record_From_Hex(const QString &hex) { return Decode_Channel_Record(Hex_To_Bytes(hex)); }

QString Channel_Record_To_Hex(const Channel_Record &record) { return Bytes_To_Hex(Encode_Channel_Record(record)); }

bool Channel_Flag_Get(const QString &bitmap_hex, int channel)
{
    if (channel < 0)
        return false;
    // Channel 10 is bit 2 of byte 1. A channel past the end of the text reads as absent, because
    // Byte_Of gives 0 there.
    return (Byte_Of(bitmap_hex, channel / 8) >> (channel % 8)) & 1;
}

void Channel_Flag_Set(QString &bitmap_hex, int channel, bool present)
{
    // The upper limit is the number of channel records, not the size of the bitmap, so the spare
    // bits at its end cannot be changed through this function.
    if (channel < 0 || channel >= Memory_Map::Channel_Record_Count)
        return;
    int byte = Byte_Of(bitmap_hex, channel / 8);
    const int bit = 1 << (channel % 8);
    byte = present ? (byte | bit) : (byte & ~bit);
    Put_Hex_Byte(bitmap_hex, channel / 8, byte);
}

QString Channel_Flags_Merged(const QString &bitmap_hex, const QString &own_hex, int first, int count)
{
    if (bitmap_hex.size() != own_hex.size() || count <= 0)
        return bitmap_hex;
    QString merged = bitmap_hex;
    const int end = first + count;
    for (int byte = 0; 2 * byte + 1 < merged.size(); ++byte) {
        const int lo = 8 * byte;
        if (lo + 8 <= first || lo >= end)
            continue;
        // Bytes wholly inside the range are copied as text; only the edges go bit by bit. For
        // first 4 and count 14, byte 0 takes channels 4-7, byte 1 is copied whole and byte 2 takes
        // channels 16-17.
        if (lo >= first && lo + 8 <= end) {
            merged.replace(2 * byte, 2, own_hex.mid(2 * byte, 2));
            continue;
        }
        for (int channel = qMax(lo, first); channel < qMin(lo + 8, end); ++channel)
            Channel_Flag_Set(merged, channel, Channel_Flag_Get(own_hex, channel));
    }
    return merged;
}

int Scan_Mark_Get(const QString &bitmap_hex, int channel)
{
    if (channel < 0)
        return Scan_Mark_None;
    // Channel 6 is in byte 1, bits 4-5. Past the end of the text the result is 0, unlike the
    // Scan_Mark_None of a negative channel.
    return (Byte_Of(bitmap_hex, channel / 4) >> (2 * (channel % 4))) & 3;
}

void Scan_Mark_Set(QString &bitmap_hex, int channel, int mark)
{
    if (channel < 0)
        return;
    const int shift = 2 * (channel % 4);
    // The old two bits are cleared before the new ones go in: mark 1 for channel 6 turns 0xFF into
    // 0xCF and then 0xDF, leaving the other three channels of the byte alone.
    int byte = Byte_Of(bitmap_hex, channel / 4) & ~(3 << shift);
    byte |= (mark & 3) << shift;
    Put_Hex_Byte(bitmap_hex, channel / 4, byte);
}

quint32 Decode_Link_Word(const QString &word_hex)
{
    const QString text = word_hex.left(8);
    if (text.isEmpty())
        return 0;
    if (text.size() <= 4) {
        bool ok = false;
        const uint v = text.toUInt(&ok, 16);
        return (ok && v != 0 && v != 0xFFFF) ? ~quint32(v) : 0;
    }
    quint32 value = 0;
    for (int k = 0; k < 4; ++k) {
        const int byte = Hex_Pair(text, 2 * k);
        if (byte >= 0)
            value |= quint32(byte) << (8 * k);
    }
    // Words are stored inverted, so erased memory, "FFFFFFFF", means no list at all, and
    // "FEFFFFFF" gives mask 1, list 0.
    return ~value;
}

// The inverse of Decode_Link_Word for a full word: lists 0 and 3 are mask 0x9, stored as
// 0xFFFFFFF6 and written low byte first as "F6FFFFFF".
QString Encode_Link_Word(quint32 mask)
{
    const quint32 stored = ~mask;
    QString hex(8, QLatin1Char('0'));
    for (int k = 0; k < 4; ++k)
        Put_Hex_Byte(hex, k, (stored >> (8 * k)) & 0xFF);
    return hex;
}

QString Membership_Text(quint32 mask)
{
    // Built in place: a table of a thousand channels makes two of these per row.
    int size = 0;
    // This count must match what the second loop writes, as the text is allocated uninitialised
    // and filled through a bare pointer. Lists 3 and 17 need 2 + 3 characters for "3,17,".
    for (int z = 0; z < 32; ++z) {
        if (mask & (quint32(1) << z))
            size += z < 10 ? 2 : 3;
    }
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (int z = 0; z < 32; ++z) {
        if (!(mask & (quint32(1) << z)))
            continue;
        if (z >= 10)
            *out++ = QLatin1Char(char('0' + z / 10));
        *out++ = QLatin1Char(char('0' + z % 10));
        *out++ = QLatin1Char(',');
    }
    return text;
}

// Past the end of the block the result is empty, which Decode_Link_Word reads as no membership.
QString Link_Word_Of(const QString &block_hex, int channel)
{
    if (channel < 0)
        return QString();
    return block_hex.mid(8 * channel, 8);
}

void Set_Link_Word(QString &block_hex, int channel, quint32 mask)
{
    const int pos = 8 * channel;
    // A word that does not fit whole in the block is not written. Eight digits replace eight, so
    // the words of the other channels keep their positions.
    if (channel < 0 || pos + 8 > block_hex.size())
        return;
    block_hex.replace(pos, 8, Encode_Link_Word(mask));
}
