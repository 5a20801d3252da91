/*
 * Translates the APRS settings block between its hex text in the image and the record the pages
 * edit. Loading turns the text into bytes once and decodes each field from its offset, replacing
 * values outside a list by the first entry. Saving reads the block again, decodes it for
 * comparison and patches only fields that differ or that the user picked, so the block must be
 * whole and untouched bytes survive. The scale constants are the exception and are written on each
 * save. Separate helpers build the default block and bring a typed beacon frequency into a band
 * and onto the step grid.
 */
#include "aprs/aprs_setting_data.h"

#include "channels/channel_value_lists.h"
#include "image/data_file_read_write.h"
#include "image/hex_convert.h"
#include "image/memory_map.h"

#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <limits>

namespace {

// Byte offsets inside the APRS block.
namespace Offset {
// Offsets count bytes from the start of the block; Put_Hex doubles them to reach the hex digits.
constexpr int Own_Call_Sign = 0;
constexpr int Call_Sign_Len = 6;
constexpr int Own_SSID = 6;
constexpr int Symbol_Table = 7;
constexpr int Symbol_Index = 8;
constexpr int Band_A_Decode = 9;
constexpr int Band_B_Decode = 10;
constexpr int Report_Filter = 11;
constexpr int Report_Popup = 18;
constexpr int Report_Ring = 25;
constexpr int Decode_CRC_Check = 32;
constexpr int Dest_Call_Sign = 33;
constexpr int Dest_SSID = 39;
// Eight rows of ten bytes fill 40 to 119; the next field starts at 200.
constexpr int Beacon_Channels = 40;
constexpr int Beacon_Channel_Len = 10;
constexpr int Beacon_Channel = 200;
constexpr int Beacon_Type = 201;
constexpr int Manual_Beacon_Mode = 202;
constexpr int Auto_Beacon_Interval = 203;
constexpr int Latitude = 204;
constexpr int Latitude_Scale = 208;
constexpr int Longitude = 212;
constexpr int Longitude_Scale = 216;
constexpr int Altitude = 220;
constexpr int Altitude_Scale = 224;
constexpr int Altitude_Unit = 228;
constexpr int Tx_Preamble = 229;
constexpr int Tx_End_Delay = 230;
constexpr int Tx_Side_Tone = 231;
constexpr int Manual_Beacon_Interval = 232;
constexpr int Manual_Beacon_Band = 233;
constexpr int RF_Send_Beacon = 234;
constexpr int Beacon_Use_Current_Channel = 235;
// The count sits directly before the entries. Eight entries of seven bytes fill 256 to 311.
constexpr int Path_Count = 255;
constexpr int Path_Entries = 256;
constexpr int Path_Entry_Len = 7;
constexpr int Path_SSID = 6;  // inside an entry
// The text has 64 bytes of room before TNC_USB_Output at 576.
constexpr int Comment = 512;
constexpr int TNC_USB_Output = 576;
constexpr int TNC_USB_Format = 577;
constexpr int TNC_SPP_Output = 578;
constexpr int TNC_SPP_Format = 579;
constexpr int TNC_BLE_Output = 580;
constexpr int TNC_BLE_Format = 581;
constexpr int TNC_USB_Input = 582;
constexpr int TNC_SPP_Input = 583;
constexpr int TNC_BLE_Input = 584;
}  // namespace Offset

// Inside one beacon channel row.
namespace Row {
// Offsets from the start of the row, with the frequency stored high byte first. Encode_Beacon_Row
// emits the fields in just this order, and the three tone bytes must stay adjacent because they
// are written together.
constexpr int Freq = 0;
constexpr int Filler = 4;
constexpr int WN = 5;
constexpr int Power = 6;
constexpr int Tone_Type = 7;
constexpr int CTCSS = 8;
constexpr int DCS = 9;
}  // namespace Row

constexpr quint32 Position_Scale = 100000;
constexpr quint32 Altitude_Scale = 1000;
// This is also the weight of one degree in the stored ddmm.mmmmm x 100000 form, where two minute
// digits and five decimals stand below the degrees. Both directions of the position conversion
// split at this value.
constexpr qint64 Degree_Units = 10000000;  // 10^-7 degree
constexpr int Bandwidth_Count = 2;
constexpr int Power_Count = 3;
constexpr int Tone_Type_Count = 3;
constexpr int Max_SSID = 99;

// --- reading ---

// The block's bytes as far as the text holds them; a pair that is no hex number reads 0.
class Block_Reader
{
public:
    explicit Block_Reader(const QString &hex)
    {
        // An odd digit at the end is dropped, since it makes no whole byte.
        const int n = hex.size() / 2;
        Bytes.resize(n);
        for (int i = 0; i < n; ++i) {
            const int hi = Hex_Digit_Value(hex.at(2 * i));
            const int lo = Hex_Digit_Value(hex.at(2 * i + 1));
            // Both digits must be valid: "7F" reads 127, while "G1" reads 0 and not 1.
            Bytes[i] = char(hi < 0 || lo < 0 ? 0 : hi * 16 + lo);
        }
    }
    // Bytes past the end read 0, so a short or empty block still decodes. The quint8 cast keeps
    // 0xFF at 255 where char is signed. Offsets must not be negative.
    int Byte(int n) const { return n < Bytes.size() ? quint8(Bytes.at(n)) : 0; }
    bool Flag(int n) const { return Byte(n) != 0; }
    // Near the end the slice can be shorter than asked for, so callers must not count on its
    // length.
    QByteArray Slice(int n, int len) const { return n < Bytes.size() ? Bytes.mid(n, len) : QByteArray(); }
    // Positions, altitude and their scales are stored low byte first; the beacon frequencies use
    // U32_BE.
    quint32 U32_LE(int n) const
    {
        return quint32(Byte(n)) | quint32(Byte(n + 1)) << 8 | quint32(Byte(n + 2)) << 16
               | quint32(Byte(n + 3)) << 24;
    }
    quint32 U32_BE(int n) const
    {
        return quint32(Byte(n)) << 24 | quint32(Byte(n + 1)) << 16 | quint32(Byte(n + 2)) << 8
               | quint32(Byte(n + 3));
    }

private:
    QByteArray Bytes;
};

// An index outside its list becomes 0, so the result can index a list that is not empty. Erased
// 0xFF therefore shows as the first entry.
int In_List(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}

QString Text_Before_Zero(QByteArray bytes)
{
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

// Padding 0xFF bytes are ignored; a 0x00 byte ends the text.
QString Decode_Call_Sign(QByteArray bytes)
{
    // The padding goes first, so characters after a 0xFF still count: 41 FF 42 00 43 gives "AB".
    bytes.replace(char(0xFF), QByteArray());
    return Text_Before_Zero(bytes);
}

// The frequency in Hz with "." before its last six digits.
QString Freq_Text(quint32 hertz)
{
    const QString digits = QString::number(hertz);
    // 144390000 becomes "144.390000". Fewer than six digits come back with no point, so 0 stays
    // "0"; exactly six give an empty whole part, as in ".500000".
    if (digits.size() < 6)
        return digits;
    return digits.left(digits.size() - 6) + QLatin1Char('.') + digits.right(6);
}

// Signed NMEA value ddmm.mmmmm x 100000 into decimal degrees, truncated to six decimals.
QString Decode_Position(quint32 u, int *hemisphere)
{
    // Negative values are stored in two's complement; the sign goes to the hemisphere and the text
    // holds only the magnitude.
    quint32 v = u;
    *hemisphere = 0;
    if (u >= 0x80000000u) {
        *hemisphere = 1;
        // Subtracting in 64 bits gives the magnitude without overflow, even for 0x80000000.
        v = quint32(0x100000000ull - u);
    }
    // For 24 degrees 30 minutes the stored value is 243000000. That splits into d = 24 and r =
    // 3000000, and 100/60 turns the minutes into f = 5000000, so the text is "24.500000".
    const quint64 d = v / Degree_Units;
    const quint64 r = v % Degree_Units;
    const quint64 f = r * 100 / 60;
    // f counts ten-millionths of a degree, so it needs leading zeros up to seven digits before the
    // last one is cut: 1000 becomes "0001000" and then "000100".
    return QString::number(d) + QLatin1Char('.') + QString::number(f).rightJustified(7, QLatin1Char('0')).left(6);
}

QString Decode_Altitude(quint32 a, int unit)
{
    // A value with the top bit set is negative as a signed number and shows as 0. For feet, 1000
    // mm gives 33 tenths, shown as "3.3"; in the other unit 1250 mm gives 13 tenths, shown as
    // "1.3".
    const qint64 mm = a >= 0x80000000u ? 0 : qint64(a);
    // Tenths of the unit, rounded half up, in integers so that every value shows the same way.
    const qint64 tenths = unit == 0 ? (mm * 32808399 + 500000000) / 1000000000 : (mm + 50) / 100;
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
}

QString Decode_Path(const Block_Reader &block)
{
    const int n = block.Byte(Offset::Path_Count);
    // An erased count of 255 is out of range and means no path, as 0 does.
    if (n < 1 || n > APRS_Path_Entry_Max)
        return QString();
    QString path;
    for (int j = 0; j < n; ++j) {
        const int entry = Offset::Path_Entries + Offset::Path_Entry_Len * j;
        QByteArray call = block.Slice(entry, Offset::Call_Sign_Len);
        // Both padding values are removed wherever they stand, so unlike in Decode_Call_Sign a
        // zero byte does not end the name.
        call.replace(char(0xFF), QByteArray());
        call.replace('\0', QByteArray());
        path += QString::fromUtf8(call);
        const int ssid = block.Byte(entry + Offset::Path_SSID);
        // SSID 0 is left out of the text, and Encode_Path reads a missing suffix as 0 again.
        if (ssid > 0)
            path += QLatin1Char('-') + QString::number(ssid);
        // The last entry gets a comma too, as in "WIDE1-1,WIDE2-2,". Encode_Path skips the empty
        // piece this leaves when it splits.
        path += QLatin1Char(',');
    }
    return path;
}

// A 0x00 or 0xFF byte ends the comment (0xFF is erased memory, never UTF-8).
QString Decode_Comment(QByteArray bytes)
{
    static const QByteArray Zero_Run(3, '\0');
    // Runs of three zeros are taken out before the end is looked for, so text on both sides of
    // such a run is joined: 41 00 00 00 42 gives "AB". One or two zeros left over still end the
    // text below. The search resumes at i because the bytes after the removed run move there.
    for (int i = bytes.indexOf(Zero_Run); i >= 0; i = bytes.indexOf(Zero_Run, i))
        bytes.remove(i, Zero_Run.size());
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\0' || bytes.at(i) == char(0xFF)) {
            bytes.truncate(i);
            break;
        }
    }
    QString text = QString::fromUtf8(bytes);
    // Trailing U+0001 characters are not shown; those inside the text stay.
    while (text.endsWith(QChar(0x0001)))
        text.chop(1);
    return text;
}

// --- writing ---

void Put_Hex(QString &hex, int byte, const QString &digits)
{
    hex.replace(2 * byte, digits.size(), digits);
}

void Put_Byte(QString &hex, int byte, int value)
{
    // Keeping the last two digits holds the write to one byte, so a larger value cannot run into
    // the next field.
    Put_Hex(hex, byte, Int_To_Hex_String(value, 2).right(2));
}

void Put_Flag(QString &hex, int byte, bool on)
{
    Put_Byte(hex, byte, on ? 1 : 0);
}

void Put_U32_LE(QString &hex, int byte, quint32 value)
{
    // The low byte goes first, matching U32_LE: 100000 is 0x186A0 and is written A0 86 01 00.
    for (int i = 0; i < 4; ++i)
        Put_Byte(hex, byte + i, int((value >> (8 * i)) & 0xFF));
}

QString Bytes_Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// UTF-8 hex cut to the field's bytes and padded with 0x00.
QString Padded_Text_Hex(const QString &text, int bytes)
{
    // The cut counts bytes, not characters. "AB" in a six-byte field becomes 414200000000, and the
    // zeros end the text when it is decoded.
    return Bytes_Hex(text.toUtf8()).left(2 * bytes).leftJustified(2 * bytes, QLatin1Char('0'));
}

// The first bytes of the UTF-8 form that hold whole characters only.
QByteArray Utf8_Cut(const QString &text, int max_bytes)
{
    QByteArray out;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, since half a pair has no UTF-8 form of its
        // own.
        const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QByteArray ch = text.mid(i, len).toUtf8();
        // Stopping, rather than trying later and shorter characters, keeps the result a true
        // beginning of the text. With 63 of 64 bytes used, a three-byte character ends it at 63.
        if (out.size() + ch.size() > max_bytes)
            break;
        out += ch;
        i += len;
    }
    return out;
}

// A decimal number read from its digits, never through a floating-point value.
struct Decimal
{
    bool Valid = false;
    bool Negative = false;
    QString Whole;     // digits before the point
    QString Fraction;  // digits after it
};

// Accepts surrounding spaces, one leading sign, digits and at most one point. "-12.5" gives
// Negative, "12" and "5"; an invalid result is what a default Decimal holds.
Decimal Parse_Decimal(const QString &text)
{
    Decimal d;
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        d.Negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('.') && !point) {
            // A second point no longer matches this branch and makes the whole text invalid.
            point = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            (point ? d.Fraction : d.Whole) += c;
        } else {
            // One bad character rejects everything, so "12a" does not count as 12.
            return Decimal();
        }
    }
    // "5." and ".5" are valid, but an empty text, a lone sign or a lone point is not.
    d.Valid = !d.Whole.isEmpty() || !d.Fraction.isEmpty();
    return d;
}

// The number times 10^scale, truncated toward zero; saturates far outside the 32-bit range.
qint64 Scaled(const Decimal &d, int scale)
{
    // Text that is no number counts as 0, so a position or altitude that cannot be read is encoded
    // as zero.
    if (!d.Valid)
        return 0;
    const QString whole = d.Whole.isEmpty() ? QStringLiteral("0") : d.Whole;
    // The fraction is padded or cut to exactly scale digits, which places the point without any
    // multiplication. At scale 7, "24.5" becomes 245000000 and "1.23456789" becomes 12345678.
    QString digits = whole + d.Fraction.leftJustified(scale, QLatin1Char('0'), true);
    int first = 0;
    // Leading zeros must not count toward the length test below. The last digit is kept, so zero
    // remains "0".
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    digits = digits.mid(first);
    // More than 18 digits lies far outside every field; saturate instead of wrapping.
    const qint64 value = digits.size() > 18 ? std::numeric_limits<qint64>::max() / 2 : digits.toLongLong();
    return d.Negative ? -value : value;
}

qint32 To_Int32(qint64 v)
{
    // Limits the value to the 32-bit range instead of letting it wrap to another sign.
    return qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), v, std::numeric_limits<qint32>::max()));
}

qint32 Encode_Position(const QString &text, int hemisphere)
{
    // Formed in 64 bits and cut to 32 only at the end, so that a decoded 214.999999 settles.
    const qint64 v = Scaled(Parse_Decimal(text), 7);
    // The reverse of Decode_Position: "24.500000" gives v = 245000000, so d = 24 and r = 5000000.
    // The 60/100 factor turns r into 3000000 of minutes, and the result is 243000000.
    const qint64 d = v / Degree_Units;
    const qint64 r = v - d * Degree_Units;
    qint64 value = d * Degree_Units + (r * 60) / 100;
    // The hemisphere supplies the sign, since the decoded text has none.
    if (hemisphere != 0)
        value = -value;
    return To_Int32(value);
}

qint32 Encode_Altitude(const QString &text, int unit)
{
    // With a unit other than 0 the text is metres, and three decimals give millimetres. In feet,
    // "3.3" becomes 33000 and then 1005 mm, although a stored 1000 mm also shows as "3.3".
    // Encoding unchanged text would thus move the stored value, which the comparison in
    // Encode_APRS_Block prevents.
    const Decimal d = Parse_Decimal(text);
    if (unit != 0)
        return To_Int32(Scaled(d, 3));
    // Feet: text x 304.8 mm, formed from ten-thousandths of a foot.
    return To_Int32(Scaled(d, 4) * 3048 / 100000);
}

QString Encode_Beacon_Row(const APRS_Beacon_Channel &row)
{
    // An empty frequency marks a free row. Its ten 0xFF bytes are recognised by the first four
    // when the block is decoded.
    if (row.Tx_Freq.isEmpty())
        return QString(2 * Offset::Beacon_Channel_Len, QLatin1Char('F'));
    bool ok = false;
    // Removing the point gives Hz only when six decimals follow it: "144.390000" becomes
    // 144390000. Text that does not fit an int is written as 0.
    int hertz = QString(row.Tx_Freq).remove(QLatin1Char('.')).toInt(&ok);
    if (!ok)
        hertz = 0;
    int power = 2;
    if (row.Tx_Power >= 0 && row.Tx_Power <= 3)
        power = row.Tx_Power;
    int ctcss = 0, dcs = 0, type = 0;
    if (row.Tone_Type == 1) {
        type = 1;
        // A tone text missing from the list gives -1, which is raised to 0, the first entry. The
        // index of the tone kind not in use stays 0.
        ctcss = qMax(0, Get_CTCSS_List().indexOf(row.Tone_Value));
    } else if (row.Tone_Type == 2) {
        type = 2;
        dcs = qMax(0, Get_DCS_List().indexOf(row.Tone_Value));
    }
    // The pieces must add up to the ten bytes of a row, in the order of the Row offsets.
    // 144.390000 with WN 1, power 0 and no tone gives 089B3770 FF 01 00 00 00 00.
    return Int_To_Hex_String(hertz, 8) + QStringLiteral("FF") + Int_To_Hex_String(row.WN == 1 ? 1 : 0, 2)
           + Int_To_Hex_String(power, 2) + Int_To_Hex_String(type, 2) + Int_To_Hex_String(ctcss, 2)
           + Int_To_Hex_String(dcs, 2);
}

// The tone value counts only for a CTCSS or DCS row; the "none" text differs by language.
bool Same_Beacon_Row(const APRS_Beacon_Channel &a, const APRS_Beacon_Channel &b)
{
    return a.Tx_Freq == b.Tx_Freq && a.Tx_Power == b.Tx_Power && a.WN == b.WN && a.Tone_Type == b.Tone_Type
           && ((a.Tone_Type != 1 && a.Tone_Type != 2) || a.Tone_Value == b.Tone_Value);
}

// A row freed or newly taken is written whole; in a row that stays in use each field is written
// when it changed or the user picked it, so the bytes of untouched fields stay as stored.
void Encode_Beacon_Row_Changes(QString &hex, int row, const APRS_Beacon_Channel &e, const APRS_Beacon_Channel &stored)
{
    // With one side free there are no stored fields worth keeping, so the row is replaced as a
    // unit, filler byte included. Two equal free rows write nothing.
    if (e.Tx_Freq.isEmpty() || stored.Tx_Freq.isEmpty()) {
        if (!Same_Beacon_Row(e, stored))
            Put_Hex(hex, row, Encode_Beacon_Row(e));
        return;
    }
    const QString bytes = Encode_Beacon_Row(e);
    // Copies part of the freshly encoded row to the same place in the block; first and count are
    // in bytes.
    auto put = [&](int first, int count) { Put_Hex(hex, row + first, bytes.mid(2 * first, 2 * count)); };
    if (e.Tx_Freq != stored.Tx_Freq)
        put(Row::Freq, 4);
    if (e.WN != stored.WN || e.WN_Chosen)
        put(Row::WN, 1);
    if (e.Tx_Power != stored.Tx_Power || e.Power_Chosen)
        put(Row::Power, 1);
    // A copy of the stored row that takes only the new tone lets Same_Beacon_Row compare the tone
    // alone, with its rule about unused tone values.
    APRS_Beacon_Channel tone = stored;
    tone.Tone_Type = e.Tone_Type;
    tone.Tone_Value = e.Tone_Value;
    // Type and both indexes are written together, so a change from CTCSS to DCS also sets the old
    // CTCSS index to 0.
    if (!Same_Beacon_Row(tone, stored) || e.Tone_Chosen)
        put(Row::Tone_Type, 3);
}

// Writes the path entries and returns their number; entries after the eighth are dropped.
int Encode_Path(QString &hex, const QString &path)
{
    int count = 0;
    for (QString piece : path.split(QLatin1Char(','))) {
        // Covers doubled commas and the comma Decode_Path puts at the end; such pieces take no
        // entry.
        if (piece.isEmpty())
            continue;
        if (count == APRS_Path_Entry_Max)
            break;
        // Nine characters are six of call sign, the dash and two SSID digits.
        if (piece.contains(QLatin1Char('-')) && piece.size() > 8)
            piece = piece.left(9);
        QString call = piece;
        int ssid = 0;
        const int dash = piece.indexOf(QLatin1Char('-'));
        if (dash < 0) {
            call = piece.left(6);
        } else {
            // "WIDE2-1" gives the call "WIDE2" and SSID 1. The call is cut to the six bytes an
            // entry has for it.
            call = piece.left(dash).left(6);
            bool ok = false;
            // At most two characters are read, so "-123" counts as 12. Text that is no number
            // gives 0.
            const int n = piece.mid(dash + 1).left(2).toInt(&ok);
            ssid = ok ? (n & 0xFF) : 0;
            // A second dash can make the number negative: "AB--5" reads -5, which the mask turns
            // into 251, and this test then makes it 0.
            if (ssid > Max_SSID)
                ssid = 0;
        }
        // Entries are packed without gaps. Slots past the returned count keep their old bytes,
        // which Decode_Path does not read.
        const int entry = Offset::Path_Entries + Offset::Path_Entry_Len * count;
        Put_Hex(hex, entry, Padded_Text_Hex(call, Offset::Call_Sign_Len) + Int_To_Hex_String(ssid, 2));
        ++count;
    }
    return count;
}

}  // namespace

QStringList Get_CTCSS_List()
{
    return CTCSS_Tone_List();
}

QStringList Get_DCS_List()
{
    return DCS_Code_List();
}

// Translated at each call, so the text follows the language in use at that moment.
QStringList Get_None_List()
{
    return {QObject::tr("无")};
}

// The position in the list is the stored byte, and the size is the limit used when decoding.
// Reordering entries would change the meaning of saved blocks.
QStringList Get_TNC_Output_List()
{
    return {QObject::tr("关闭"), QObject::tr("发射的信标"), QObject::tr("接收的信标"), QObject::tr("收发的信标")};
}

QStringList Get_TNC_Format_List()
{
    return {QObject::tr("KISS"), QObject::tr("GPWPL"), QObject::tr("UI文本")};
}

// Its size also bounds the RF_Send_Beacon and TNC input bytes, besides its use as a list of texts.
QStringList Get_On_Off_List()
{
    return {QObject::tr("关闭"), QObject::tr("打开")};
}

APRS_Setting_Data Decode_APRS_Block(const QString &hex)
{
    const Block_Reader block(hex);
    APRS_Setting_Data d;
    d.Own_Call_Sign = Decode_Call_Sign(block.Slice(Offset::Own_Call_Sign, Offset::Call_Sign_Len));
    // Plain bytes such as this one are kept as stored, even beyond what a page can show, so that
    // they compare equal on save.
    d.Own_SSID = block.Byte(Offset::Own_SSID);
    d.Symbol_Table = block.Byte(Offset::Symbol_Table);
    d.Symbol_Index = block.Byte(Offset::Symbol_Index);
    // A flag is on for each nonzero byte, so 0x02 and erased 0xFF both read as on.
    d.Band_A_Decode = block.Flag(Offset::Band_A_Decode);
    d.Band_B_Decode = block.Flag(Offset::Band_B_Decode);
    for (int i = 0; i < APRS_Report_Type_Count; ++i) {
        d.Report_Filter[i] = block.Flag(Offset::Report_Filter + i);
        d.Report_Popup[i] = block.Byte(Offset::Report_Popup + i);
        d.Report_Ring[i] = block.Flag(Offset::Report_Ring + i);
    }
    d.Decode_CRC_Check = block.Flag(Offset::Decode_CRC_Check);
    d.Dest_Call_Sign = Decode_Call_Sign(block.Slice(Offset::Dest_Call_Sign, Offset::Call_Sign_Len));
    d.Dest_SSID = block.Byte(Offset::Dest_SSID);

    const QStringList ctcss = Get_CTCSS_List();
    const QStringList dcs = Get_DCS_List();
    const QString none = Get_None_List().first();
    for (int k = 0; k < APRS_Beacon_Channel_Count; ++k) {
        const int row = Offset::Beacon_Channels + Offset::Beacon_Channel_Len * k;
        APRS_Beacon_Channel &e = d.Beacon_Channel_List[k];
        // Only four bytes of 0xFF make a row free. In an empty block the slice is empty and does
        // not match, so the row decodes as in use with frequency "0".
        if (block.Slice(row, 4) == QByteArray(4, char(0xFF)))
            continue;  // free row
        const quint32 hertz = block.U32_BE(row + Row::Freq);
        // Values from 0x80000000 up do not fit the signed int the encoder parses, and show as "0".
        e.Tx_Freq = Freq_Text(hertz >= 0x80000000u ? 0 : hertz);
        e.WN = In_List(block.Byte(row + Row::WN), Bandwidth_Count);
        e.Tx_Power = In_List(block.Byte(row + Row::Power), Power_Count);
        e.Tone_Type = In_List(block.Byte(row + Row::Tone_Type), Tone_Type_Count);
        if (e.Tone_Type == 1)
            e.Tone_Value = ctcss.at(In_List(block.Byte(row + Row::CTCSS), ctcss.size()));
        else if (e.Tone_Type == 2)
            e.Tone_Value = dcs.at(In_List(block.Byte(row + Row::DCS), dcs.size()));
        else
            e.Tone_Value = none;
    }

    d.Beacon_Channel = block.Byte(Offset::Beacon_Channel);
    // Only a stored 1 selects the current channel; erased 0xFF means the custom channel.
    d.Beacon_Use_Current_Channel = block.Byte(Offset::Beacon_Use_Current_Channel) == 1 ? 1 : 0;
    d.Beacon_Type = block.Byte(Offset::Beacon_Type);
    d.Manual_Beacon_Mode = block.Byte(Offset::Manual_Beacon_Mode);
    d.Auto_Beacon_Interval = block.Byte(Offset::Auto_Beacon_Interval);
    d.Fixed_Latitude = Decode_Position(block.U32_LE(Offset::Latitude), &d.Latitude_NS);
    d.Fixed_Longitude = Decode_Position(block.U32_LE(Offset::Longitude), &d.Longitude_EW);
    // The unit has to be known before the next line, which turns the stored millimetres into text
    // in that unit.
    d.Altitude_Unit = block.Byte(Offset::Altitude_Unit);
    d.Fixed_Altitude = Decode_Altitude(block.U32_LE(Offset::Altitude), d.Altitude_Unit);
    d.Tx_Preamble = block.Byte(Offset::Tx_Preamble);
    d.Tx_End_Delay = block.Byte(Offset::Tx_End_Delay);
    d.Tx_Side_Tone = block.Flag(Offset::Tx_Side_Tone);
    d.Manual_Beacon_Interval = block.Byte(Offset::Manual_Beacon_Interval);
    d.Manual_Beacon_Band = block.Byte(Offset::Manual_Beacon_Band);
    d.RF_Send_Beacon = In_List(block.Byte(Offset::RF_Send_Beacon), Get_On_Off_List().size());
    d.Digi_Path = Decode_Path(block);
    d.Comment_Text = Decode_Comment(block.Slice(Offset::Comment, APRS_Comment_Bytes));

    const int outputs = Get_TNC_Output_List().size();
    const int formats = Get_TNC_Format_List().size();
    const int inputs = Get_On_Off_List().size();
    d.TNC_USB_Output = In_List(block.Byte(Offset::TNC_USB_Output), outputs);
    d.TNC_USB_Format = In_List(block.Byte(Offset::TNC_USB_Format), formats);
    d.TNC_SPP_Output = In_List(block.Byte(Offset::TNC_SPP_Output), outputs);
    d.TNC_SPP_Format = In_List(block.Byte(Offset::TNC_SPP_Format), formats);
    d.TNC_BLE_Output = In_List(block.Byte(Offset::TNC_BLE_Output), outputs);
    d.TNC_BLE_Format = In_List(block.Byte(Offset::TNC_BLE_Format), formats);
    d.TNC_USB_Input = In_List(block.Byte(Offset::TNC_USB_Input), inputs);
    d.TNC_SPP_Input = In_List(block.Byte(Offset::TNC_SPP_Input), inputs);
    d.TNC_BLE_Input = In_List(block.Byte(Offset::TNC_BLE_Input), inputs);
    return d;
}

bool APRS_Beacon_Channel_Storable(const APRS_Setting_Data &data)
{
    // The unsigned cast turns a negative channel into a very large number, so one comparison
    // checks both ends. In current-channel mode the number does not matter.
    return data.Beacon_Use_Current_Channel == 1 || quint32(data.Beacon_Channel) < quint32(APRS_Beacon_Channel_Count);
}

// A field is written only when the record differs from what the stored bytes decode to: a field
// the user did not edit keeps its bytes as loaded, also where they do not decode cleanly (a flag
// byte of 0x02, an index past its list, erased memory).
QString Encode_APRS_Block(const APRS_Setting_Data &d, QString hex)
{
    // Must be decoded before the first write, because each test below compares with what was
    // stored.
    const APRS_Setting_Data s = Decode_APRS_Block(hex);
    auto byte = [&hex](int offset, int value, int stored) {
        if (value != stored)
            Put_Byte(hex, offset, value);
    };
    // A picked setting is written even when it equals the decoded one: a stored 0x02 already reads
    // as on, and picking "on" makes it 0x01.
    auto flag = [&hex, &d](int offset, bool value, bool stored, APRS_Listed_Setting setting) {
        if (value != stored || d.Chosen[setting])
            Put_Flag(hex, offset, value);
    };
    if (d.Own_Call_Sign != s.Own_Call_Sign)
        Put_Hex(hex, Offset::Own_Call_Sign, Padded_Text_Hex(d.Own_Call_Sign, Offset::Call_Sign_Len));
    byte(Offset::Own_SSID, d.Own_SSID, s.Own_SSID);
    byte(Offset::Symbol_Table, d.Symbol_Table, s.Symbol_Table);
    byte(Offset::Symbol_Index, d.Symbol_Index, s.Symbol_Index);
    flag(Offset::Band_A_Decode, d.Band_A_Decode, s.Band_A_Decode, APRS_Listed_Band_A_Decode);
    flag(Offset::Band_B_Decode, d.Band_B_Decode, s.Band_B_Decode, APRS_Listed_Band_B_Decode);
    for (int i = 0; i < APRS_Report_Type_Count; ++i) {
        // The setting is found by adding i, so the enumerators for the report types must follow
        // one another in the same order as the offsets.
        flag(Offset::Report_Filter + i, d.Report_Filter[i], s.Report_Filter[i],
             APRS_Listed_Setting(APRS_Listed_Report_Filter + i));
        byte(Offset::Report_Popup + i, d.Report_Popup[i], s.Report_Popup[i]);
        flag(Offset::Report_Ring + i, d.Report_Ring[i], s.Report_Ring[i], APRS_Listed_Setting(APRS_Listed_Report_Ring + i));
    }
    flag(Offset::Decode_CRC_Check, d.Decode_CRC_Check, s.Decode_CRC_Check, APRS_Listed_Decode_CRC_Check);
    if (d.Dest_Call_Sign != s.Dest_Call_Sign)
        Put_Hex(hex, Offset::Dest_Call_Sign, Padded_Text_Hex(d.Dest_Call_Sign, Offset::Call_Sign_Len));
    byte(Offset::Dest_SSID, d.Dest_SSID, s.Dest_SSID);
    for (int k = 0; k < APRS_Beacon_Channel_Count; ++k)
        Encode_Beacon_Row_Changes(hex, Offset::Beacon_Channels + Offset::Beacon_Channel_Len * k,
                                  d.Beacon_Channel_List[k], s.Beacon_Channel_List[k]);

    // In current-channel mode the custom channel is not used; one out of range is stored as 0.
    const int channel = quint32(d.Beacon_Channel) < quint32(APRS_Beacon_Channel_Count) ? d.Beacon_Channel : 0;
    byte(Offset::Beacon_Channel, channel, s.Beacon_Channel);
    byte(Offset::Beacon_Type, d.Beacon_Type, s.Beacon_Type);
    byte(Offset::Manual_Beacon_Mode, d.Manual_Beacon_Mode, s.Manual_Beacon_Mode);
    byte(Offset::Auto_Beacon_Interval, d.Auto_Beacon_Interval, s.Auto_Beacon_Interval);
    // Text and hemisphere form one signed number, so a change in either rewrites all four bytes.
    if (d.Fixed_Latitude != s.Fixed_Latitude || d.Latitude_NS != s.Latitude_NS)
        Put_U32_LE(hex, Offset::Latitude, quint32(Encode_Position(d.Fixed_Latitude, d.Latitude_NS)));
    if (d.Fixed_Longitude != s.Fixed_Longitude || d.Longitude_EW != s.Longitude_EW)
        Put_U32_LE(hex, Offset::Longitude, quint32(Encode_Position(d.Fixed_Longitude, d.Longitude_EW)));
    // A new unit alone also rewrites the altitude, since the same text then means another height:
    // "3.3" is 1005 mm in feet and 3300 mm in metres.
    if (d.Fixed_Altitude != s.Fixed_Altitude || d.Altitude_Unit != s.Altitude_Unit)
        Put_U32_LE(hex, Offset::Altitude, quint32(Encode_Altitude(d.Fixed_Altitude, d.Altitude_Unit)));
    // The radio divides by these; they are always its constants.
    Put_U32_LE(hex, Offset::Latitude_Scale, Position_Scale);
    Put_U32_LE(hex, Offset::Longitude_Scale, Position_Scale);
    Put_U32_LE(hex, Offset::Altitude_Scale, Altitude_Scale);
    byte(Offset::Altitude_Unit, d.Altitude_Unit, s.Altitude_Unit);
    byte(Offset::Tx_Preamble, d.Tx_Preamble, s.Tx_Preamble);
    byte(Offset::Tx_End_Delay, d.Tx_End_Delay, s.Tx_End_Delay);
    flag(Offset::Tx_Side_Tone, d.Tx_Side_Tone, s.Tx_Side_Tone, APRS_Listed_Tx_Side_Tone);
    byte(Offset::Manual_Beacon_Interval, d.Manual_Beacon_Interval, s.Manual_Beacon_Interval);
    byte(Offset::Manual_Beacon_Band, d.Manual_Beacon_Band, s.Manual_Beacon_Band);
    auto listed = [&hex, &d](int offset, int value, int stored, APRS_Listed_Setting setting) {
        if (value != stored || d.Chosen[setting])
            Put_Byte(hex, offset, value);
    };
    listed(Offset::RF_Send_Beacon, d.RF_Send_Beacon, s.RF_Send_Beacon, APRS_Listed_RF_Send_Beacon);
    // Both sides are reduced to "is 1" first, so other values count as the same mode and do not
    // cause a write.
    if ((d.Beacon_Use_Current_Channel == 1) != (s.Beacon_Use_Current_Channel == 1)
        || d.Chosen[APRS_Listed_Beacon_Use_Current_Channel])
        Put_Flag(hex, Offset::Beacon_Use_Current_Channel, d.Beacon_Use_Current_Channel == 1);
    // Encode_Path runs first, as the argument, and fills the entries; the count it returns is then
    // stored. An empty path stores 0 and leaves the old entries in place.
    if (d.Digi_Path != s.Digi_Path)
        Put_Byte(hex, Offset::Path_Count, Encode_Path(hex, d.Digi_Path));
    // The comment is cut at a whole character and padded with zeros over its full field, so
    // nothing of a longer earlier comment remains.
    if (d.Comment_Text != s.Comment_Text)
        Put_Hex(hex, Offset::Comment,
                Bytes_Hex(Utf8_Cut(d.Comment_Text, APRS_Comment_Bytes)).leftJustified(2 * APRS_Comment_Bytes, QLatin1Char('0')));
    listed(Offset::TNC_USB_Output, d.TNC_USB_Output, s.TNC_USB_Output, APRS_Listed_TNC_USB_Output);
    listed(Offset::TNC_USB_Format, d.TNC_USB_Format, s.TNC_USB_Format, APRS_Listed_TNC_USB_Format);
    listed(Offset::TNC_SPP_Output, d.TNC_SPP_Output, s.TNC_SPP_Output, APRS_Listed_TNC_SPP_Output);
    listed(Offset::TNC_SPP_Format, d.TNC_SPP_Format, s.TNC_SPP_Format, APRS_Listed_TNC_SPP_Format);
    listed(Offset::TNC_BLE_Output, d.TNC_BLE_Output, s.TNC_BLE_Output, APRS_Listed_TNC_BLE_Output);
    listed(Offset::TNC_BLE_Format, d.TNC_BLE_Format, s.TNC_BLE_Format, APRS_Listed_TNC_BLE_Format);
    listed(Offset::TNC_USB_Input, d.TNC_USB_Input, s.TNC_USB_Input, APRS_Listed_TNC_USB_Input);
    listed(Offset::TNC_SPP_Input, d.TNC_SPP_Input, s.TNC_SPP_Input, APRS_Listed_TNC_SPP_Input);
    listed(Offset::TNC_BLE_Input, d.TNC_BLE_Input, s.TNC_BLE_Input, APRS_Listed_TNC_BLE_Input);
    // Upper case throughout, whatever case the stored text had.
    return hex.toUpper();
}

APRS_Setting_Data APRS_Default_Setting_Data()
{
    APRS_Setting_Data d;
    d.Beacon_Use_Current_Channel = 1;
    // The text differs from the "0.000000" that zero bytes decode to, so APRS_Default_Block writes
    // it: 24 degrees becomes 240000000.
    d.Fixed_Latitude = QStringLiteral("24.00000");
    d.Fixed_Longitude = QStringLiteral("118.00000");
    d.Fixed_Altitude = QStringLiteral("0");
    return d;
}

QString APRS_Default_Block()
{
    // Every byte a field owns starts at 0x00, so that no field is left erased where its default
    // decodes the same as 0xFF would.
    QString hex(2 * Memory_Map::Aprs_Settings_Len, QLatin1Char('F'));
    // Both ends are included. The ranges are 0 to 119, 200 to 235, 255 to 311 and 512 to 584;
    // bytes between them stay 0xFF.
    const struct { int First, Last; } owned[] = {
        {Offset::Own_Call_Sign, Offset::Beacon_Channels + APRS_Beacon_Channel_Count * Offset::Beacon_Channel_Len - 1},
        {Offset::Beacon_Channel, Offset::Beacon_Use_Current_Channel},
        {Offset::Path_Count, Offset::Path_Entries + APRS_Path_Entry_Max * Offset::Path_Entry_Len - 1},
        {Offset::Comment, Offset::TNC_BLE_Input},
    };
    for (const auto &range : owned)
        Put_Hex(hex, range.First, QString(2 * (range.Last - range.First + 1), QLatin1Char('0')));
    // The zeroed beacon rows decode as in use with frequency "0", which differs from the empty
    // rows of the default record. The encoder therefore writes them as 0xFF, and all eight start
    // free.
    return Encode_APRS_Block(APRS_Default_Setting_Data(), hex);
}

// Replaces the whole record, including the marks for picked settings. A null file decodes like an
// empty block, and the return value is 1 in each case.
int Decoder_APRS_Setting_Data(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File, APRS_Setting_Data *data)
{
    if (!data)
        return 1;
    const QString hex = Read_Wirte_Temp_File
                            ? Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Aprs_Settings,
                                                                                Memory_Map::Aprs_Settings_Len)
                            : QString();
    *data = Decode_APRS_Block(hex);
    return 1;
}

bool Encoder_APRS_Setting_Data(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File, const APRS_Setting_Data *data)
{
    if (!Read_Wirte_Temp_File || !data)
        return false;
    // Refuses the whole block, not just this field, so a save is never half done.
    if (!APRS_Beacon_Channel_Storable(*data)) {
        qWarning("Encoder_APRS_Setting_Data: beacon channel %d is not 0-7; the APRS block is left unchanged",
                 data->Beacon_Channel);
        return false;
    }
    // Read again at save time, so the patches go onto the bytes the image holds now and not onto
    // those seen at load.
    const QString hex =
        Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Aprs_Settings, Memory_Map::Aprs_Settings_Len);
    // Patching a short text would write outside it and lose the fixed field positions.
    if (hex.size() != 2 * Memory_Map::Aprs_Settings_Len) {
        qWarning("Encoder_APRS_Setting_Data: the APRS block at 0x%X is not wholly in the image; it is not written",
                 Memory_Map::Aprs_Settings);
        return false;
    }
    return Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Aprs_Settings, Encode_APRS_Block(*data, hex));
}

namespace {
namespace Beacon_Band {
// Frequencies between the bands go to the nearer side of this value: below it to the top of VHF,
// from it upward to the bottom of UHF.
constexpr qint64 Split = 300000000;  // between the two bands
const int Steps[] = {2500, 3125};
}  // namespace Beacon_Band

qint64 Decimal_Part(const QString &text)
{
    bool ok = false;
    // Empty text, stray characters or a number too large for an int count as 0.
    const qint64 v = text.toInt(&ok);
    return ok ? v : 0;
}
}  // namespace

QString Normalize_Beacon_Tx_Freq_Text(const QString &text)
{
    using namespace Beacon_Band;
    using namespace APRS_Beacon_Band;
    const int dot = text.indexOf(QLatin1Char('.'));
    QString whole = text, fraction = QStringLiteral("0");
    if (dot >= 0) {
        whole = text.left(dot);
        // The fraction is made exactly six digits so that it counts Hz: "145.5" gives 500000 and
        // "145.1234567" gives 123456. Without a point the text is whole MHz.
        fraction = text.mid(dot + 1).leftJustified(6, QLatin1Char('0'), true);
    }
    qint64 hz = Decimal_Part(whole) * 1000000 + Decimal_Part(fraction);
    // Text that cannot be read gives 0 Hz and so ends up at the bottom of VHF.
    if (hz < VHF_Low)
        hz = VHF_Low;
    else if (hz > VHF_High && hz < Split)
        hz = VHF_High;
    else if (hz >= Split && hz < UHF_Low)
        hz = UHF_Low;
    else if (hz > UHF_High)
        hz = UHF_High;
    // The limits passed here span both bands with the gap included, so the band must be settled by
    // the tests above first.
    const int on_grid = Frequency_Clamp_To_Step(int(hz), VHF_Low, UHF_High, Steps, 2, nullptr, 0);
    return Freq_Text(quint32(on_grid));
}
