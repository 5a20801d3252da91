/*
 * Reads and writes the spectrum-scan fields in a block of hex text and decides which scan edges,
 * zones and lists have something to scan inside the frequency limits. An edge check turns a
 * record's bytes into a Scan_Range and tests that; a list check goes from slot to channel number,
 * presence bit and then the frequency in the channel record. Both feed 32-bit masks in which bit i
 * stands for entry i. The functions keep no state between calls, so callers pass in the text,
 * bytes and limits.
 */
#include "extras/spectrum_block.h"

#include "channels/channel_record.h"
#include "image/hex_convert.h"
#include "image/memory_map.h"
#include "zones/scan_edge_block.h"

#include <QCoreApplication>

namespace {

constexpr int Highest_Channel = Memory_Map::Memory_Channel_Count - 1;
constexpr int Slots_Per_List = Memory_Map::List_Slot_Count;
constexpr int List_Len = Memory_Map::List_Members_Len;
constexpr int Edge_Records_At = Scan_Edge_Block::First_Record;
constexpr int Edge_Record_Len = Scan_Edge_Block::Record_Len;

// Positions count hex digits, not bytes. Text that ends before the field gives 0, as do digits
// that neither parser accepts, so a caller cannot tell a stored 0 from a missing field.
quint32 Hex_Number(const QString &text, int at, int digits)
{
    if (at + digits > text.size())
        return 0;
    quint32 plain = 0;
    if (Hex_Digits_Value(text, at, digits, &plain))
        return plain;
    bool ok = false;
    const quint32 value = text.mid(at, digits).toUInt(&ok, 16);
    return ok ? value : 0;
}

// The caller must have checked that four bytes exist from at onwards. The loop starts with the
// highest byte: 80 C8 B3 08 becomes 0x08B3C880, which is 146000000. The uchar cast keeps bytes
// from 0x80 up from being sign-extended.
quint32 Little_Endian_U32(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uchar(bytes.at(at + i));
    return value;
}

} // namespace

Scan_Range Default_Custom_Range()
{
    return {146000000, 148000000, 9, 0};
}

quint32 Spectrum_Step_Hz(int code)
{
    static const quint32 Hz[] = {2500, 3125, 5000, 6250, 8333, 10000, 12500, 15000, 20000, 25000, 50000, 100000};
    static_assert(sizeof Hz / sizeof Hz[0] == Spectrum_Step_Count, "a width for every step code");
    return code >= 0 && code < Spectrum_Step_Count ? Hz[code] : 5000;
}

bool isScanRangeValid(const Scan_Range &range, const Spectrum_Limits &limits)
{
    // Low >= High is tested first because the unsigned difference would otherwise wrap to a huge
    // span. A range must hold at least one step: with code 9 that is 25000 Hz. A bad step code
    // counts as 5000 here and is rejected below.
    if (range.Low >= range.High || range.High - range.Low < Spectrum_Step_Hz(range.Step))
        return false;
    if (range.Low < limits.Left || range.High > limits.Right)
        return false;
    if (range.Step < 0 || range.Step >= Spectrum_Step_Count || range.Modulation < 0
        || range.Modulation >= Spectrum_Modulation_Count)
        return false;
    // 8.33 kHz steps go with AM only.
    return !(range.Step == Step_Code_8_33k && range.Modulation <= 1);
}

// The default is returned without a check of its own, so it can still lie outside narrow limits.
// Callers that need a usable range test the result again.
Scan_Range repairCustomRange(const Scan_Range &range, const Spectrum_Limits &limits)
{
    if ((range.Low == limits.Left && range.High == limits.Right) || !isScanRangeValid(range, limits))
        return Default_Custom_Range();
    return range;
}

// The remainder is padded to six digits: 146012500 gives 146.012500, where an unpadded 12500 would
// read as 146.12500.
QString Spectrum_Mhz_Text(quint32 hz)
{
    // Integer arithmetic: a double would turn some frequencies into their neighbours.
    return QString("%1.%2").arg(hz / 1000000).arg(hz % 1000000, 6, 10, QLatin1Char('0'));
}

bool parseMHzText(const QString &text, quint32 *hz)
{
    // The scan-edge page reads its limits the same way: decimal text, leading zeros allowed.
    uint value = 0;
    // On failure *hz keeps its old value, so the caller has to supply its own fallback.
    if (!parseMhzToHz(text, value))
        return false;
    *hz = value;
    return true;
}

quint32 readU32Field(const QString &block, int offset)
{
    return Hex_Number(block, 2 * offset, 8);
}

int readU8Field(const QString &block, int offset)
{
    return int(Hex_Number(block, 2 * offset, 2));
}

void writeU32Field(QString &block, int offset, quint32 value)
{
    // Offsets are in bytes and each byte takes two digits, so the field at byte 28 covers digits
    // 56 to 63. A block too short for the field is left unchanged.
    if (2 * offset + 8 <= block.size())
        block.replace(2 * offset, 8, Int_To_Hex_String(int(value), 8));
}

void writeU8Field(QString &block, int offset, int value)
{
    if (2 * offset + 2 <= block.size())
        block.replace(2 * offset, 2, Byte_To_Hex_String(unsigned(value), 2));
}

Scan_Range Read_Custom_Range(const QString &block)
{
    using namespace Spectrum_Byte;
    return {readU32Field(block, Custom_Low), readU32Field(block, Custom_High), readU8Field(block, Custom_Step),
            readU8Field(block, Custom_Modulation)};
}

void Write_Custom_Range(QString &block, const Scan_Range &range)
{
    using namespace Spectrum_Byte;
    writeU32Field(block, Custom_Low, range.Low);
    writeU32Field(block, Custom_High, range.High);
    writeU8Field(block, Custom_Step, range.Step);
    writeU8Field(block, Custom_Modulation, range.Modulation);
}

bool readScanEdgeRecord(const QByteArray &edges, int i, Scan_Range *range, QString *name)
{
    namespace Record = Scan_Edge_Block::Record;
    const int at = Edge_Records_At + Edge_Record_Len * i;
    // Both output values stay untouched when this fails.
    if (i < 0 || i >= Spectrum_List_Count || edges.size() < at + Edge_Record_Len)
        return false;
    *range = {Little_Endian_U32(edges, at + Record::Low), Little_Endian_U32(edges, at + Record::High),
              uchar(edges.at(at + Record::Step)), uchar(edges.at(at + Record::Mode))};
    if (name) {
        const uchar first = uchar(edges.at(at));
        // A first byte of 00 or FF marks a record without a name, which gets a numbered one
        // counted from 0.
        if (first == 0x00 || first == 0xFF) {
            *name = QCoreApplication::translate("SPECTRUM_FORM", "Edge %1").arg(i);
        } else {
            QByteArray bytes = edges.mid(at + Record::Name, Record::Name_Len);
            const int zero = bytes.indexOf('\0');
            *name = QString::fromUtf8(zero >= 0 ? bytes.left(zero) : bytes);
        }
    }
    return true;
}

bool Scan_Edge_Counts(const QByteArray &edges, int i, const Spectrum_Limits &limits)
{
    Scan_Range range;
    return readScanEdgeRecord(edges, i, &range) && isScanRangeValid(range, limits);
}

QString nameFromHexField(const QString &hex, const QString &default_name)
{
    QString text = hex;
    for (const char *run : {"000000", "FFFFFF"}) {
        int at = 0;
        // The search resumes where the run was cut out, so adjacent runs go too: a field of 48 F
        // digits loses eight runs, ends up empty and yields default_name.
        while ((at = text.indexOf(QLatin1String(run), at, Qt::CaseInsensitive)) >= 0)
            text.remove(at, 6);
    }
    QByteArray bytes;
    for (int i = 0; i + 1 < text.size(); i += 2)
        bytes.append(char(Hex_Number(text, i, 2)));
    const int zero = bytes.indexOf('\0');
    QString name = QString::fromUtf8(zero >= 0 ? bytes.left(zero) : bytes);
    while (name.endsWith(QChar(0)))
        name.chop(1);
    return name.isEmpty() ? default_name : name;
}

bool isChannelInLimits(const Spectrum_Channel_View &view, int channel, const Spectrum_Limits &limits)
{
    if (channel < 0 || channel > Highest_Channel)
        return false;
    // One presence bit per channel, lowest bit first: channel 10 is bit 2 of byte 1.
    const int bitmap_at = 2 * (channel / 8);
    if (bitmap_at + 2 > view.Present_Bitmap.size())
        return false;
    bool ok = false;
    const int bits = view.Present_Bitmap.mid(bitmap_at, 2).toInt(&ok, 16);
    if (!ok || !((bits >> (channel % 8)) & 1))
        return false;
    const int record_at = 2 * limits.Channel_Record_Len * channel;
    if (record_at + 8 > view.Records.size())
        return false;
    bool parsed = false;
    const quint32 hz = view.Records.mid(record_at, 8).toUInt(&parsed, 16);
    // The parse result matters on its own: with a left limit of 0, the 0 from unreadable digits
    // would pass as a frequency. Both limits are inclusive.
    return parsed && hz >= limits.Left && hz <= limits.Right;
}

bool List_Has_Channel_In_Limits(const Spectrum_Channel_View &view, int list, const Spectrum_Limits &limits)
{
    if (list < 0 || list >= Spectrum_List_Count)
        return false;
    for (int slot = 0; slot < Slots_Per_List; ++slot) {
        const int channel = int(Hex_Number(view.Lists, 2 * (List_Len * list + 2 * slot), 4));
        // A slot past the highest channel, such as FFFF, is skipped without ending the search, so
        // gaps in a list do no harm.
        if (channel <= Highest_Channel && isChannelInLimits(view, channel, limits))
            return true;
    }
    return false;
}

quint32 filterScanEdgeMask(const QByteArray &edges, quint32 mask, const Spectrum_Limits &limits)
{
    // Bits are only ever cleared: mask 5 with entry 2 failing becomes 1.
    for (int i = 0; i < Spectrum_List_Count; ++i)
        if ((mask >> i) & 1 && !Scan_Edge_Counts(edges, i, limits))
            mask &= ~(1u << i);
    return mask;
}

quint32 Filter_List_Mask(const Spectrum_Channel_View &view, quint32 mask, const Spectrum_Limits &limits)
{
    for (int i = 0; i < Spectrum_List_Count; ++i)
        if ((mask >> i) & 1 && !List_Has_Channel_In_Limits(view, i, limits))
            mask &= ~(1u << i);
    return mask;
}

quint32 Pick_First_List(const Spectrum_Channel_View &view, const Spectrum_Limits &limits)
{
    for (int i = 0; i < Spectrum_List_Count; ++i)
        if (List_Has_Channel_In_Limits(view, i, limits))
            return 1u << i;
    return 0;
}

quint32 Pick_First_Scan_Edge_Mask(const QByteArray &edges, const Spectrum_Limits &limits)
{
    for (int i = 0; i < Spectrum_List_Count; ++i)
        if (Scan_Edge_Counts(edges, i, limits))
            return 1u << i;
    return 0;
}
