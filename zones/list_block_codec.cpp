/*
 * Converts between the hexadecimal text of the zone and scan-list blocks and the names, band masks
 * and row texts the pages use. In this text byte n takes digits 2n and 2n + 1; the small helpers
 * do that arithmetic for the rest. A band selection can be stored in several forms: reading takes
 * the widest one whose marker is present, and writing fills all forms of the kind so that they
 * agree. The functions keep no state.
 */
#include "zones/list_block_codec.h"

#include "channels/channel_record.h"
#include "image/hex_convert.h"

#include <QByteArray>

namespace List_Block {

namespace {

// Byte offsets of the band blocks.
namespace Zone_Band_Byte {
// The masks take four bytes each, 66 to 69 and 70 to 73, and count only when the marker byte
// follows them.
constexpr int Index_A = 0;
constexpr int Index_B = 1;
constexpr int Mask_A = 66;
constexpr int Mask_B = 70;
constexpr int Marker = 74;
constexpr int Marker_Value = 0x5A;  // 'Z'
}  // namespace Zone_Band_Byte

namespace Scan_Band_Byte {
// Three forms share this block: a single index, a 16-bit mask and a 32-bit mask, each mask pair
// with its own marker.
constexpr int Index_A = 0;
constexpr int Index_B = 1;
constexpr int Mask16_A = 18;
constexpr int Mask16_B = 20;
constexpr int Marker16 = 22;
constexpr int Mask32_A = 34;
constexpr int Mask32_B = 38;
constexpr int Marker32 = 42;
constexpr int Marker_Value = 0x53;  // 'S'
}  // namespace Scan_Band_Byte

constexpr int Band_Block_Bytes = 512;

// A value of the given hex digits; digits that are not hexadecimal read as 0.
int Lenient_Hex(const QString &text, int pos, int digits)
{
    quint32 value = 0;
    return Hex_Digits_Value(text, pos, digits, &value) ? int(value) : 0;
}

int Byte_At(const QString &block, int byte) { return Lenient_Hex(block, 2 * byte, 2); }

// Reads the lowest byte first in memory: bytes 05 00 00 80 give 0x80000005.
quint32 Le_Bytes(const QString &block, int byte, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | quint32(Byte_At(block, byte + i));
    return value;
}

// Overwrites two digits in place, so the block must already reach this byte; Encode_Band_Block
// pads it beforehand.
void Put_Byte(QString &block, int byte, int value)
{
    block.replace(2 * byte, 2, Byte_To_Hex_String(unsigned(value) & 0xFF, 2).toUpper());
}

void Put_Le(QString &block, int byte, int count, quint32 value)
{
    for (int i = 0; i < count; ++i)
        Put_Byte(block, byte + i, int((value >> (8 * i)) & 0xFF));
}


// Index 3 gives 0x08. An index above 31, such as the FF written for an empty mask, gives no
// selection.
quint32 Single_Index_Mask(int index)
{
    return index >= 0 && index <= 31 ? (1u << index) : 0u;
}

// An odd digit at the end is dropped.
QByteArray Bytes_Of(const QString &hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    for (int i = 0; i + 1 < hex.size(); i += 2)
        bytes.append(char(Lenient_Hex(hex, i, 2)));
    return bytes;
}

}  // namespace











// The cut is made on the bytes before decoding: 0xFF never occurs in UTF-8, so it can only be
// filler. Digits 4142 followed by zeros give "AB", an entry of all FF gives an empty name.
QString Decode_Name(const QString &entry_hex)
{
    QByteArray bytes = Bytes_Of(entry_hex.left(Name_Digits));
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes.at(i));
        if (b == 0x00 || b == 0xFF) {
            bytes.truncate(i);
            break;
        }
    }
    QString name = QString::fromUtf8(bytes);
    while (name.endsWith(QChar(0x0001)))
        name.chop(1);
    return name;
}

QString Decode_List_Name(const QString &entry_hex, const QString &default_text)
{
    const QString name = Decode_Name(entry_hex);
    return name.isEmpty() ? default_text : name;
}

QString Truncate_Utf8_Name(const QString &text)
{
    return Channel_Name_Fit(text, Name_Bytes);
}

// "AB" becomes 4142 and 44 zeros. An empty name becomes 48 zeros, which Decode_Name reads back as
// empty.
QString Encode_Name(const QString &name)
{
    const QByteArray utf8 = Truncate_Utf8_Name(name).toUtf8().left(Name_Bytes);
    return QString::fromLatin1(utf8.toHex().toUpper()).leftJustified(Name_Digits, QLatin1Char('0'));
}

// The widest form is tried first because the narrower ones lose lists. Without a marker an index
// byte of 05 gives the mask 0x20.
quint32 Band_Mask_From_Block(const QString &block, Band_Kind kind, int band)
{
    const bool a = band == 0;
    if (kind == Band_Kind::Zone) {
        using namespace Zone_Band_Byte;
        if (Byte_At(block, Marker) == Marker_Value)
            return Le_Bytes(block, a ? Mask_A : Mask_B, 4);
        return Single_Index_Mask(Byte_At(block, a ? Index_A : Index_B));
    }
    using namespace Scan_Band_Byte;
    if (Byte_At(block, Marker32) == Marker_Value)
        return Le_Bytes(block, a ? Mask32_A : Mask32_B, 4);
    if (Byte_At(block, Marker16) == Marker_Value)
        return Le_Bytes(block, a ? Mask16_A : Mask16_B, 2);
    return Single_Index_Mask(Byte_At(block, a ? Index_A : Index_B));
}

// Mask 0x0C has bits 2 and 3 set and gives "02".
QString Lowest_Bit_Index_Hex(quint32 mask)
{
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i))
            return Int_To_Hex_String(i, 2);
    }
    return QStringLiteral("FF");
}

QString Encode_Band_Block(const QString &stored, Band_Kind kind, quint32 mask_a, quint32 mask_b)
{
    // Brings the text to exactly 512 bytes, so that every offset written below exists.
    QString block = stored.left(2 * Band_Block_Bytes).toUpper().leftJustified(2 * Band_Block_Bytes, QLatin1Char('0'));
    // The index form has room for one list per band, so only the lowest selected one goes there.
    block.replace(0, 2, Lowest_Bit_Index_Hex(mask_a));
    block.replace(2, 2, Lowest_Bit_Index_Hex(mask_b));
    if (kind == Band_Kind::Zone) {
        using namespace Zone_Band_Byte;
        Put_Le(block, Mask_A, 4, mask_a);
        Put_Le(block, Mask_B, 4, mask_b);
        Put_Byte(block, Marker, Marker_Value);
    } else {
        using namespace Scan_Band_Byte;
        // Lists 16 to 31 do not fit here; the 32-bit masks below keep them.
        Put_Le(block, Mask16_A, 2, mask_a & 0xFFFF);
        Put_Le(block, Mask16_B, 2, mask_b & 0xFFFF);
        Put_Byte(block, Marker16, Marker_Value);
        Put_Le(block, Mask32_A, 4, mask_a);
        Put_Le(block, Mask32_B, 4, mask_b);
        Put_Byte(block, Marker32, Marker_Value);
    }
    return block;
}

QList<int> List_Member_Counts(const QString &lists, const QList<quint32> &link_masks)
{
    QList<int> counts;
    for (int n = 0; n < List_Count; ++n) {
        const int slots = List_Members::Member_Count(lists.mid(n * List_Members::Text_Len, List_Members::Text_Len));
        int links = 0;
        for (int ch = 0; ch < link_masks.size() && ch < List_Members::Channel_Count; ++ch) {
            if (link_masks.at(ch) & (1u << n))
                ++links;
        }
        // The larger count, not the sum, since a channel may appear both in a slot and in a link
        // mask: 3 slots and 5 links give 5.
        counts << qMax(slots, links);
    }
    return counts;
}

QString Frequency_Text(const QString &hex8)
{
    bool ok = false;
    // FFFFFFFF does not fit an int, so the conversion fails and the field shows as 0.
    int hz = hex8.toInt(&ok, 16);
    if (!ok || hz < 0)
        hz = 0;
    QString digits = QString::number(hz);
    int point = -1;
    // The point goes before the last six digits: 1A22FAA0 is 438500000, nine digits, so it goes in
    // at 3 and gives "438.500000".
    if (hz < 10000000)
        point = 1;
    else if (hz < 100000000)
        point = 2;
    else if (hz < 1000000000)
        point = 3;
    if (point > 0)
        digits.insert(point, QLatin1Char('.'));
    return digits;
}

Row_Fields Decode_Row_Fields(const QString &record_hex)
{
    namespace Record = Channel_Record_Offset;
    // Padding reaches through the squelch byte, so a short record can be read at each offset
    // below.
    const int record_digits = 2 * (Record::Squelch_Encode_Type + 1);
    const QString r = record_hex.leftJustified(record_digits, QLatin1Char('0'));
    Row_Fields f;
    f.Rx_Text = Frequency_Text(r.mid(2 * Record::Rx_Freq, 8));
    f.Tx_Text = Frequency_Text(r.mid(2 * Record::Tx_Freq, 8));
    // Shown as the channel page shows it.
    f.Name = ::Decode_Channel_Name(Hex_To_Bytes(r.mid(2 * Record::Name, 2 * Record::Name_Len)));
    const int mode_power = Byte_At(r, Record::Mode_Power);
    // Bits 0 to 2 hold the mode and bits 3 and 4 the power: 0x11 gives mode 1 and power 2.
    f.Mode = mode_power & 0x07;
    f.Power = (mode_power >> 3) & 0x03;
    f.Squelch = (Byte_At(r, Record::Squelch_Encode_Type) >> 2) & 0x07;
    return f;
}

QString List_Text(const QStringList &list, int code)
{
    if (list.isEmpty())
        return QString();
    return code >= 0 && code < list.size() ? list.at(code) : list.first();
}

}  // namespace List_Block
