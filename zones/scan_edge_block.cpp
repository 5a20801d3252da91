/*
 * Converts the scan-edge block between its stored bytes and plain values, and holds the checks on
 * its header, records and frequency texts. A reader tests the header, takes the band masks and
 * decodes the records one by one; a writer puts the header and masks in place and encodes records
 * of the same fixed length. Decoding fills short records up with 0xFF and does not judge the
 * frequencies or the step, so a caller passes the result to isEdgeRecordValid before showing it.
 * The functions share no state beyond constants.
 */
#include "zones/scan_edge_block.h"

#include "image/hex_convert.h"
#include "zones/list_block_codec.h"

namespace {

const char *const Magic = Memory_Map::Scan_Edge_Magic;

// Goes from the highest byte down, so the bytes 60 27 AC 08 give 0x08AC2760, which is 145500000.
// Bytes past the end count as zero.
quint32 Get_Le32(const QByteArray &b, int at)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint32(uchar(at + i < b.size() ? b.at(at + i) : char(0)));
    return v;
}

void Put_Le32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

}  // namespace

bool isScanEdgeHeaderValid(const QByteArray &block)
{
    // Eight bytes reach through both single band indexes, the last fields that a version 1 header
    // needs.
    if (block.size() < 8 || !block.startsWith(Magic))
        return false;
    const int at = Scan_Edge_Block::Version_Offset;
    const int version = uchar(block.at(at)) | (uchar(block.at(at + 1)) << 8);
    return version == 1 || version == 2;
}

// Filling with 0xFF makes each record equal to Empty_Scan_Edge_Record. The mask fields are 0xFF as
// well and so read as all bits set, until a caller drops the bits of rows without an edge.
void initScanEdgeBlock(QByteArray &block)
{
    block = QByteArray(Scan_Edge_Block::Block_Len, char(0xFF));
    block.replace(0, 4, Magic);
    block[Scan_Edge_Block::Version_Offset] = char(Scan_Edge_Block::Written_Version);
    block[Scan_Edge_Block::Version_Offset + 1] = 0;
}

// The result has exactly n bytes, or none for a negative n. Missing text gives zero bytes, an odd
// last digit is dropped, and a pair with a bad digit becomes 0 without stopping the rest: "1F0"
// with n = 3 gives 1F 00 00.
QByteArray hexToBytes(const QString &hex, int n)
{
    QByteArray bytes(qMax(n, 0), '\0');
    const QString text = hex.trimmed();
    const int count = qMin(text.size() / 2, n);
    for (int i = 0; i < count; ++i) {
        const int hi = Hex_Digit_Value(text.at(2 * i));
        const int lo = Hex_Digit_Value(text.at(2 * i + 1));
        bytes[i] = char(hi < 0 || lo < 0 ? 0 : hi * 16 + lo);
    }
    return bytes;
}

QString bytesToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Low may equal high, and both limits are themselves allowed.
bool isEdgeRecordValid(uint low, uint high, uchar step, uchar mode, uint lowLimit, uint highLimit)
{
    if (low > high || mode >= Scan_Edge_Block::Mode_Count || low < lowLimit || high > highLimit
        || step >= Scan_Edge_Block::Step_Count)
        return false;
    // The 8.33 kHz step is refused with modes 0 and 1, the two FM ones; fillStepCombo in the form
    // offers it by the same rule.
    return !(step == Scan_Edge_Block::Step_8_33k && mode <= 1);
}

int lowestSetBit(uint mask)
{
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i))
            return i;
    }
    return -1;
}

// Writes hz on success alone, so a caller's value survives a refused text. "446.00625" gives whole
// 446 and micro 625, padded to 6250, hence 446006250 Hz.
bool parseMhzToHz(const QString &text, uint &hz)
{
    // Read as decimal text: a double would turn 446.00625 into 446006249 Hz.
    QString t = text.trimmed();
    // A number may carry its sign: "+147" is 147.
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const int point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? t : t.left(point);
    const QString fraction = point < 0 ? QString() : t.mid(point + 1);
    // One side of the point may be missing, as in "5." or ".5", but not both.
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    quint64 value = 0;
    for (const QChar c : whole) {
        // QChar::isDigit also accepts digits of other scripts; the second test leaves those of
        // ASCII.
        if (!c.isDigit() || c.unicode() > '9')
            return false;
        value = value * 10 + quint64(c.unicode() - '0');
        // The largest result is 4294.967295 MHz, so stopping here keeps a long digit string from
        // overflowing value. 4295 itself passes and is refused by the exact test at the end.
        if (value > 4295u)
            return false;
    }
    quint64 micro = 0;
    bool round_up = false;
    // Six digits make the hertz and the seventh rounds them. Later digits are still checked but
    // change nothing.
    for (int i = 0; i < fraction.size(); ++i) {
        const QChar c = fraction.at(i);
        if (!c.isDigit() || c.unicode() > '9')
            return false;
        const int d = c.unicode() - '0';
        if (i < 6)
            micro = micro * 10 + quint64(d);
        else if (i == 6)
            round_up = d >= 5;  // halves away from zero
    }
    // Scales a short fraction to hertz: the 5 of ".5" becomes 500000.
    for (int i = fraction.size(); i < 6; ++i)
        micro *= 10;
    const quint64 result = value * 1000000 + micro + (round_up ? 1 : 0);
    if (result > 4294967295ull)
        return false;
    hz = uint(result);
    return true;
}

QString Hz_To_Mhz_Text(quint64 hz)
{
    return QStringLiteral("%1.%2").arg(hz / 1000000).arg(hz % 1000000, 6, 10, QLatin1Char('0'));
}

ScanEdgeRecord Decode_Scan_Edge_Record(const QByteArray &stored)
{
    using namespace Scan_Edge_Block;
    QByteArray record = stored.left(Record_Len);
    if (record.size() < Record_Len)
        record.append(QByteArray(Record_Len - record.size(), char(0xFF)));
    ScanEdgeRecord r;
    r.Name = record.mid(Record::Name, Record::Name_Len);
    // A name of the full 24 bytes has no zero byte and is taken whole.
    const int zero = r.Name.indexOf('\0');
    if (zero >= 0)
        r.Name.truncate(zero);
    r.Low = Get_Le32(record, Record::Low);
    r.High = Get_Le32(record, Record::High);
    r.Step = uchar(record.at(Record::Step));
    r.Mode = uchar(record.at(Record::Mode));
    // Validity checks after decoding see the 0, so an unknown mode does not reject the record. The
    // step is passed on raw, and one out of range does reject it.
    if (r.Mode >= Mode_Count)
        r.Mode = 0;
    return r;
}

QByteArray Encode_Scan_Edge_Record(const QString &name, quint32 low, quint32 high, uchar step, uchar mode)
{
    using namespace Scan_Edge_Block;
    QByteArray record(Record_Len, '\0');
    const QByteArray utf8 = List_Block::Truncate_Utf8_Name(name).toUtf8().left(Record::Name_Len);
    // Replaces as many bytes as it inserts, so the record keeps its length and the rest of the
    // name field stays zero.
    record.replace(Record::Name, utf8.size(), utf8);
    Put_Le32(record, Record::Low, low);
    Put_Le32(record, Record::High, high);
    record[Record::Step] = char(step);
    record[Record::Mode] = char(mode);
    return record;
}

void Keep_Stored_Scan_Edge_Name(QByteArray &record, const QByteArray &stored, const QString &shown)
{
    using namespace Scan_Edge_Block;
    const QByteArray name = stored.mid(Record::Name, Record::Name_Len);
    if (name.size() < Record::Name_Len || record.size() < Record::Name + Record::Name_Len)
        return;
    // A name that starts erased shows the row's default, which a save stores.
    if (name.at(0) == '\0' || name.at(0) == char(0xFF))
        return;
    if (List_Block::Decode_Name(bytesToHex(name)) != shown)
        return;
    const QByteArray fresh = record.mid(Record::Name, Record::Name_Len);
    if (name.left(name.indexOf('\0')) == fresh.left(fresh.indexOf('\0')))
        return;  // decodes cleanly: the text's own bytes, zero-filled
    record.replace(Record::Name, Record::Name_Len, name);
}

QByteArray Empty_Scan_Edge_Record()
{
    return QByteArray(Scan_Edge_Block::Record_Len, char(0xFF));
}

// Any bit may be set in the result, including those of rows that hold no valid edge; the caller
// has to filter them.
void Scan_Edge_Band_Masks(const QByteArray &block, quint32 &mask_a, quint32 &mask_b)
{
    using namespace Scan_Edge_Block;
    mask_a = 0;
    mask_b = 0;
    if (block.size() <= 7)
        return;
    const int at = Scan_Edge_Block::Version_Offset;
    const int version = uchar(block.at(at)) | (uchar(block.at(at + 1)) << 8);
    // A later version whose block ends before both masks falls through to the single indexes.
    if (version > 1 && block.size() > 15) {
        mask_a = Get_Le32(block, Band_A_Mask);
        mask_b = Get_Le32(block, Band_B_Mask);
        return;
    }
    const int a = uchar(block.at(Band_A_Index));
    const int b = uchar(block.at(Band_B_Index));
    // An index above 31, such as the 0xFF written for no selection, leaves the mask 0. Index 3
    // gives mask 8.
    if (a <= 31)
        mask_a = 1u << a;
    if (b <= 31)
        mask_b = 1u << b;
}

// Stores each selection twice: the full mask, and in the single index its lowest band. A mask with
// bits 2 and 3 gives index 2, and an empty mask gives 0xFF.
void Put_Scan_Edge_Header(QByteArray &block, quint32 mask_a, quint32 mask_b)
{
    using namespace Scan_Edge_Block;
    if (block.size() < Block_Len)
        block.append(QByteArray(Block_Len - block.size(), char(0xFF)));
    block.replace(0, 4, Magic);
    block[Version_Offset] = char(Written_Version);
    block[Version_Offset + 1] = 0;
    const int a = lowestSetBit(mask_a);
    const int b = lowestSetBit(mask_b);
    block[Band_A_Index] = char(a < 0 ? 0xFF : a);
    block[Band_B_Index] = char(b < 0 ? 0xFF : b);
    Put_Le32(block, Band_A_Mask, mask_a);
    Put_Le32(block, Band_B_Mask, mask_b);
}
