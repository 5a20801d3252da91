// Brings an image of the older layout (16 zones and scan lists, 16-bit link
// words, no header) to the current one.

#include "image/data_file_read_write.h"

#include "image/memory_map.h"

#include <QDebug>
#include <QVector>

namespace MM = Memory_Map;

namespace {

constexpr int Max_List_Number = 15;  // the older layout has lists 0..15
constexpr char Zone_Band_Tag = 'Z';
constexpr char Scan_List_Band_Tag = 'S';

// Band selection blocks: bytes 0 and 1 the A and B selections, then the masks and a tag.
constexpr int Band_Copy_End = 18;           // bytes 0-17 carry over
constexpr int Zone_Band_Extra_From = 18;    // older bytes 18-33 ...
constexpr int Zone_Band_Extra_To = 34;      // ... move to 34-49
constexpr int Zone_Band_Extra_Len = 16;
constexpr int Zone_Band_Mask_A = 66;
constexpr int Zone_Band_Mask_B = 70;
constexpr int Zone_Band_Tag_Pos = 74;
// The older masks are 16 bits wide, so B follows A after two bytes; the current ones below are 32
// bits wide and lie four bytes apart.
constexpr int V1_Scan_Band_Mask_A = 18;
constexpr int V1_Scan_Band_Mask_B = 20;
constexpr int V1_Scan_Band_Tag_Pos = 22;
constexpr int Scan_Band_Mask_A = 34;
constexpr int Scan_Band_Mask_B = 38;
constexpr int Scan_Band_Tag_Pos = 42;

// Scan-edge block: selections at 6 and 7, masks at 8 and 12, records from 16.
constexpr int Scan_Edge_Select_A = 6;
constexpr int Scan_Edge_Select_B = 7;
constexpr int Scan_Edge_Mask_A = 8;
constexpr int Scan_Edge_Mask_B = 12;
constexpr int V1_Scan_Edge_Records_End =
    MM::Scan_Edge_Records + MM::V1::Scan_Edge_Record_Count * MM::Scan_Edge_Record_Len;  // 592

quint8 Byte_At(const QByteArray &bytes, int i)
{
    // The cast matters because char may be signed: without it 0xFF could compare as -1 and spoil
    // the shifts and comparisons made with the result.
    return quint8(bytes.at(i));
}

void Put_Le32(QByteArray &bytes, int pos, quint32 value)
{
    // Lowest byte first: 0xFFFF1234 is stored as 34 12 FF FF.
    for (int i = 0; i < 4; ++i)
        bytes[pos + i] = char((value >> (8 * i)) & 0xFF);
}

quint32 Le32_At(const QByteArray &bytes, int pos)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | Byte_At(bytes, pos + i);
    return value;
}

quint32 Single_List_Mask(quint8 list)
{
    // List 3 gives 0x8. A selection above 15, such as 0xFF, selects nothing, and the test also
    // keeps the shift within the word.
    return list > Max_List_Number ? 0u : (1u << list);
}

void Copy_Bytes(const QByteArray &from, int from_pos, QByteArray &to, int to_pos, int count)
{
    // Stops at the end of whichever array is shorter, so a short older block leaves the fill value
    // already in the target.
    for (int i = 0; i < count && from_pos + i < from.size() && to_pos + i < to.size(); ++i)
        to[to_pos + i] = from.at(from_pos + i);
}

// The older contents followed by 0xFF for the lists the older layout lacks.
QByteArray Extend_With_Ff(const QByteArray &v1_block, int size)
{
    // For the member lists 0xFF is also the right filler: a slot of 0xFFFF is past the last memory
    // channel and therefore free.
    QByteArray block(size, char(0xFF));
    Copy_Bytes(v1_block, 0, block, 0, v1_block.size());
    return block;
}

// The words are inverted, so 0xFFFF means a channel in no list. Channels beyond the end of a short
// block count as unused, and an empty block gives true.
bool All_Link_Words_Unused_V1(const QByteArray &words)
{
    for (int c = 0; c < MM::Memory_Channel_Count; ++c) {
        const int i = MM::V1::Link_Word_Len * c;
        if (i + 1 >= words.size())
            break;
        if (Byte_At(words, i) != 0xFF || Byte_At(words, i + 1) != 0xFF)
            return false;
    }
    return true;
}

bool Any_Link_Word_Used_V2(const QByteArray &words)
{
    for (int c = 0; c < MM::Memory_Channel_Count; ++c) {
        const int i = MM::Link_Word_Len * c;
        if (i + 3 >= words.size())
            break;
        // All bits set reads the same in either byte order and means no membership.
        if (Le32_At(words, i) != 0xFFFFFFFFu)
            return true;
    }
    return false;
}

// For each memory channel, the lists (bit n for list n) that the first list_count member lists
// of a block name it in.
QVector<quint32> Lists_Holding(const QByteArray &lists, int list_count)
{
    // Has an entry for each memory channel even when the lists are short or empty, which lets
    // Memberships_Lists_Hold index it by channel without a check.
    QVector<quint32> holding(MM::Memory_Channel_Count, 0);
    for (int n = 0; n < list_count; ++n) {
        for (int s = 0; s < MM::List_Slot_Count; ++s) {
            // Slot 3 of list 2 starts at 256 * 2 + 2 * 3 = 518.
            const int i = MM::List_Members_Len * n + MM::List_Slot_Len * s;
            if (i + 1 >= lists.size())
                break;
            const int channel = (Byte_At(lists, i) << 8) | Byte_At(lists, i + 1);
            // Free slots hold a number past the last channel and are passed over here. The shift
            // needs list_count to be at most 32; both callers pass 16.
            if (channel < MM::Memory_Channel_Count)
                holding[channel] |= 1u << n;
        }
    }
    return holding;
}

// The older link words with every membership taken out that no list holds; *kept tells whether
// any membership is left.
QByteArray Memberships_Lists_Hold(const QByteArray &v1_words, const QVector<quint32> &holding, bool *kept)
{
    QByteArray words = v1_words;
    for (int c = 0; c < MM::Memory_Channel_Count; ++c) {
        const int i = MM::V1::Link_Word_Len * c;
        if (i + 1 >= words.size())
            break;
        const quint16 word = quint16((Byte_At(words, i) << 8) | Byte_At(words, i + 1));
        // Inverting the word turns its zero bits into memberships, and the mask keeps those the
        // lists confirm. Word 0xFFFC claims lists 0 and 1; if only list 1 names the channel,
        // members is 0x0002 and the word written back is 0xFFFD.
        const quint16 members = quint16(~word & holding.at(c));
        const quint16 held_word = quint16(~members);
        words[i] = char(held_word >> 8);
        words[i + 1] = char(held_word & 0xFF);
        // The flag is only ever set, never cleared, so one variable can gather the outcome of
        // several calls. The caller has to start it at false.
        if (members)
            *kept = true;
    }
    return words;
}

}  // namespace

// 0xFFFE, a member of list 0 only, becomes 0xFFFFFFFE. Zeros in the upper half would instead put
// the channel into lists 16-31.
quint32 V1_Link_Word_To_V2(quint16 v1_word)
{
    // Lists 0-15 keep their bits, lists 16-31 (the upper half, inverted) have no members.
    return 0xFFFF0000u | v1_word;
}

// Replaces both current link-word blocks as a whole. The zone words go first; if that write fails
// the scan words are not attempted, and if the second one fails the zone words are already in
// place.
bool migrate_v1_ch_link_bitmaps_to_v2(DATA_FILE_READ_WRITE *image, const QByteArray &v1_zone_words,
                                      const QByteArray &v1_scan_words)
{
    if (!image) {
        qWarning("migrate_v1_ch_link_bitmaps_to_v2: no image");
        return false;
    }
    auto convert = [](const QByteArray &v1) {
        // Starts with every channel in no list, so channels without an older word, or with an
        // unused one, need no write.
        QByteArray words(MM::Link_Words_Len, char(0xFF));
        for (int c = 0; c < MM::Memory_Channel_Count; ++c) {
            const int i = MM::V1::Link_Word_Len * c;
            if (i + 1 >= v1.size())
                break;
            const quint8 high = Byte_At(v1, i);
            const quint8 low = Byte_At(v1, i + 1);
            if (high == 0xFF && low == 0xFF)
                continue;
            // The byte order changes as well as the width: older bytes FF FE are stored as FE FF
            // FF FF.
            Put_Le32(words, MM::Link_Word_Len * c, V1_Link_Word_To_V2(quint16((high << 8) | low)));
        }
        return words;
    };
    return image->Write_Block_To_Ram_File(MM::Zone_Link_Words, convert(v1_zone_words))
           && image->Write_Block_To_Ram_File(MM::Scan_List_Link_Words, convert(v1_scan_words));
}

// Builds the current block from scratch, taking over the selections and deriving the masks from
// them. The two arguments must be different arrays, because block is overwritten before v1_block
// is read.
void Convert_V1_Zone_Band_Block(const QByteArray &v1_block, QByteArray &block)
{
    block = QByteArray(MM::Zone_Band_Len, char(0xFF));
    Copy_Bytes(v1_block, 0, block, 0, Band_Copy_End);
    Copy_Bytes(v1_block, Zone_Band_Extra_From, block, Zone_Band_Extra_To, Zone_Band_Extra_Len);
    // The size tests cover an older block that is empty or holds one byte; a missing selection
    // gives an empty mask. Selection 2 gives mask 0x4.
    const quint32 mask_a = v1_block.size() > 0 ? Single_List_Mask(Byte_At(v1_block, 0)) : 0u;
    const quint32 mask_b = v1_block.size() > 1 ? Single_List_Mask(Byte_At(v1_block, 1)) : 0u;
    Put_Le32(block, Zone_Band_Mask_A, mask_a);
    Put_Le32(block, Zone_Band_Mask_B, mask_b);
    block[Zone_Band_Tag_Pos] = Zone_Band_Tag;
}

// Unlike the zone block, the older scan-list block can carry masks of its own. Where they are
// present they decide, and the selection bytes are derived from them. As there, the arguments must
// be different arrays.
void Convert_V1_ScanList_Band_Block(const QByteArray &v1_block, QByteArray &block)
{
    block = QByteArray(MM::Scan_List_Band_Len, char(0xFF));
    Copy_Bytes(v1_block, 0, block, 0, Band_Copy_End);

    quint32 mask_a = 0;
    quint32 mask_b = 0;
    // The tag tells whether bytes 18-21 hold masks. Having byte 22 also guarantees that those four
    // bytes can be read. Without the tag each mask is made from its selection byte.
    if (v1_block.size() > V1_Scan_Band_Tag_Pos && v1_block.at(V1_Scan_Band_Tag_Pos) == Scan_List_Band_Tag) {
        mask_a = Byte_At(v1_block, V1_Scan_Band_Mask_A) | (Byte_At(v1_block, V1_Scan_Band_Mask_A + 1) << 8);
        mask_b = Byte_At(v1_block, V1_Scan_Band_Mask_B) | (Byte_At(v1_block, V1_Scan_Band_Mask_B + 1) << 8);
    } else {
        mask_a = v1_block.size() > 0 ? Single_List_Mask(Byte_At(v1_block, 0)) : 0u;
        mask_b = v1_block.size() > 1 ? Single_List_Mask(Byte_At(v1_block, 1)) : 0u;
    }
    auto lowest_bit = [](quint32 mask) -> char {
        // Besides giving 0xFF for no selection, this return is needed because the loop below would
        // find no set bit to stop at. Mask 0x14 gives 2.
        if (mask == 0)
            return char(0xFF);
        int n = 0;
        while (!(mask & (1u << n)))
            ++n;
        return char(n);
    };
    // Overwrites the selections copied above so that they agree with the masks: a copied selection
    // of 5 with mask 0x6 becomes 1.
    block[0] = lowest_bit(mask_a);
    block[1] = lowest_bit(mask_b);
    Put_Le32(block, Scan_Band_Mask_A, mask_a);
    Put_Le32(block, Scan_Band_Mask_B, mask_b);
    block[Scan_Band_Tag_Pos] = Scan_List_Band_Tag;
}

// Lays the older selections and edge records over a default block, so whatever is not carried over
// keeps its default.
void Convert_V1_Scan_Edge_Block(const QByteArray &v1_block, QByteArray &block)
{
    DATA_FILE_READ_WRITE::Build_Default_Scan_Edge_Block(block);
    quint32 mask_a = 0;
    quint32 mask_b = 0;
    // Eight bytes are just enough to reach both selections, at 6 and 7.
    if (v1_block.size() >= 8) {
        const quint8 a = Byte_At(v1_block, Scan_Edge_Select_A);
        const quint8 b = Byte_At(v1_block, Scan_Edge_Select_B);
        // A selection above 15 leaves the default byte in place and the mask at zero.
        if (a <= Max_List_Number) {
            block[Scan_Edge_Select_A] = char(a);
            mask_a = 1u << a;
        }
        if (b <= Max_List_Number) {
            block[Scan_Edge_Select_B] = char(b);
            mask_b = 1u << b;
        }
    }
    Put_Le32(block, Scan_Edge_Mask_A, mask_a);
    Put_Le32(block, Scan_Edge_Mask_B, mask_b);
    // The records are taken all together or not at all: 576 bytes, from 16 up to 592. A shorter
    // block keeps the default records, and records 16-31 keep them in either case.
    if (v1_block.size() >= V1_Scan_Edge_Records_End)
        Copy_Bytes(v1_block, MM::Scan_Edge_Records, block, MM::Scan_Edge_Records,
                   V1_Scan_Edge_Records_End - MM::Scan_Edge_Records);
}

// Returns 0 both when the address index is not ready and when the magic is absent, so a caller
// that must tell these apart has to check the index itself. Version bytes 02 00 give 2.
quint16 DATA_FILE_READ_WRITE::Read_Ram_Layout_Version()
{
    if (!Ensure_Addr_Index_Ready())
        return 0;
    const QByteArray header = Read_Bytes_From_Ram_File(MM::Layout_Header, MM::Layout_Header_Len);
    if (!header.startsWith(MM::Layout_Header_Magic))
        return 0;
    return quint16(Byte_At(header, MM::Layout_Header_Version_Offset)
                   | (Byte_At(header, MM::Layout_Header_Version_Offset + 1) << 8));
}

// Can be called repeatedly: once a migration has written the header, later calls take the import
// branch at the end. True also covers an image that needed no change.
bool DATA_FILE_READ_WRITE::NormalizeRamToLayoutV2()
{
    if (!Ensure_Addr_Index_Ready()) {
        qWarning("NormalizeRamToLayoutV2: RAM index not ready");
        return false;
    }
    // The older layout has no header, so version 0 is handled like version 1.
    if (Read_Ram_Layout_Version() <= 1) {
        // Migrating a current image as an older one would wipe its zone and scan-list members.
        if (Holds_Current_Header_Anywhere()) {
            qWarning("NormalizeRamToLayoutV2: a current layout header is held where the address index "
                     "does not find it (record lines out of order or overlapping); nothing migrated");
            return false;
        }
        return migrate_ram_v1_to_v2();
    }
    return Import_V1_Link_Words_If_Unused();
}

// Every line is looked at, not only the one the index finds.
bool DATA_FILE_READ_WRITE::Holds_Current_Header_Anywhere() const
{
    // Four magic bytes and two version bytes, 6 in all.
    constexpr int Needed = MM::Layout_Header_Version_Offset + 2;
    constexpr int Data_Start = 12;  // after the address and count digits
    for (int entry = 0; entry < Addr_Index.size(); ++entry) {
        Line_View line;
        if (!Take_Line(entry, line))
            continue;
        // Offset of the header within the line's data. All six bytes must be covered by the line's
        // count and be present in its text. For a line starting at 0x17EF0 the offset is 16, the
        // digits begin at 12 + 32 = 44, and the line must be at least 56 characters long.
        const qint64 first = MM::Layout_Header - line.Start;
        if (first < 0 || first + Needed > line.Count || Data_Start + 2 * (first + Needed) > line.Len)
            continue;
        const QByteArray header =
            QByteArray::fromHex(Ram_File_Text.mid(int(line.Pos + Data_Start + 2 * first), 2 * Needed).toLatin1());
        // fromHex skips characters that are not hexadecimal, so damaged digits show up as a
        // shorter array and the size test rejects them.
        if (header.size() == Needed && header.startsWith(MM::Layout_Header_Magic)
            && (Byte_At(header, MM::Layout_Header_Version_Offset)
                | (Byte_At(header, MM::Layout_Header_Version_Offset + 1) << 8)) >= MM::Layout_Version_Current)
            return true;
    }
    return false;
}

// Reads the older blocks, converts them in memory, writes the current ones and then checks the
// header. The order matters because the areas overlap: the current zone lists run over the older
// scan lists at 0x19000, and the current scan lists, 0x1A000 up to 0x1C000, cover the older link
// words, names and band blocks.
bool DATA_FILE_READ_WRITE::migrate_ram_v1_to_v2()
{
    qInfo("NormalizeRamToLayoutV2: migrating RAM layout V1 -> V2");

    // Everything is read first: the current blocks are written over the older ones.
    const QByteArray zone_lists = Read_Bytes_From_Ram_File(MM::V1::Zone_Lists, MM::V1::Zone_Lists_Len);
    const QByteArray scan_lists = Read_Bytes_From_Ram_File(MM::V1::Scan_Lists, MM::V1::Scan_Lists_Len);
    const QByteArray zone_links = Read_Bytes_From_Ram_File(MM::V1::Zone_Link_Words, MM::V1::Link_Words_Len);
    const QByteArray scan_links =
        Read_Bytes_From_Ram_File(MM::V1::Scan_List_Link_Words, MM::V1::Link_Words_Len);
    const QByteArray zone_names = Read_Bytes_From_Ram_File(MM::V1::Zone_Names, MM::V1::Zone_Names_Len);
    const QByteArray scan_names =
        Read_Bytes_From_Ram_File(MM::V1::Scan_List_Names, MM::V1::Scan_List_Names_Len);
    const QByteArray zone_band = Read_Bytes_From_Ram_File(MM::V1::Zone_Band, MM::V1::Zone_Band_Len);
    const QByteArray scan_band = Read_Bytes_From_Ram_File(MM::V1::Scan_List_Band, MM::V1::Scan_List_Band_Len);
    const QByteArray menu = Read_Bytes_From_Ram_File(MM::V1::Menu_Entries, MM::V1::Menu_Entries_Len);
    const QByteArray scan_edge = Read_Bytes_From_Ram_File(MM::V1::Scan_Edge, MM::V1::Scan_Edge_Len);

    QByteArray zone_band_v2;
    Convert_V1_Zone_Band_Block(zone_band, zone_band_v2);
    QByteArray scan_band_v2;
    Convert_V1_ScanList_Band_Block(scan_band, scan_band_v2);
    QByteArray scan_edge_v2;
    Convert_V1_Scan_Edge_Block(scan_edge, scan_edge_v2);
    QByteArray header(MM::Layout_Header_Len, char(0xFF));
    // Copies the four letters without the terminating zero. Bytes 6 and 7 and those after the
    // extra field keep 0xFF.
    for (int i = 0; i < 4; ++i)
        header[i] = MM::Layout_Header_Magic[i];
    header[MM::Layout_Header_Version_Offset] = char(MM::Layout_Version_Current & 0xFF);
    header[MM::Layout_Header_Version_Offset + 1] = char((MM::Layout_Version_Current >> 8) & 0xFF);
    header[MM::Layout_Header_Extra_Offset] = 0x20;
    header[MM::Layout_Header_Extra_Offset + 1] = 0x00;

    // The chain stops at the first failed write. The header comes last, so an image is not marked
    // as current unless the blocks before it were written.
    const bool written =
        Write_Block_To_Ram_File(MM::Zone_Lists, Extend_With_Ff(zone_lists, MM::Zone_Lists_Len))
        && migrate_v1_ch_link_bitmaps_to_v2(this, zone_links, scan_links)
        && Write_Block_To_Ram_File(MM::Scan_Lists, Extend_With_Ff(scan_lists, MM::Scan_Lists_Len))
        && Write_Block_To_Ram_File(MM::Zone_Names, Extend_With_Ff(zone_names, MM::Zone_Names_Len))
        && Write_Block_To_Ram_File(MM::Scan_List_Names, Extend_With_Ff(scan_names, MM::Scan_List_Names_Len))
        && Write_Block_To_Ram_File(MM::Zone_Band, zone_band_v2)
        && Write_Block_To_Ram_File(MM::Scan_List_Band, scan_band_v2)
        && Write_Block_To_Ram_File(MM::Menu_Entries, menu)
        && Write_Block_To_Ram_File(MM::Scan_Edge, scan_edge_v2)
        && Write_Block_To_Ram_File(MM::Layout_Header, header);
    if (!written) {
        qWarning("NormalizeRamToLayoutV2: migrate_ram_v1_to_v2 failed");
        return false;
    }
    // Reading the version back goes through the address index, so success also means that later
    // reads will find the header.
    if (Read_Ram_Layout_Version() >= MM::Layout_Version_Current)
        return true;
    qWarning("NormalizeRamToLayoutV2: header verify failed after migrate");
    return false;
}

// Handles an image whose header is current but whose link words may still lie at the older
// addresses. Each early exit with true means there is nothing to import; false is returned only
// when writing fails.
bool DATA_FILE_READ_WRITE::Import_V1_Link_Words_If_Unused()
{
    if (!Has_Record_At_Addr(MM::V1::Zone_Link_Words) && !Has_Record_At_Addr(MM::V1::Scan_List_Link_Words))
        return true;
    const QByteArray v1_zone = Read_Bytes_From_Ram_File(MM::V1::Zone_Link_Words, MM::V1::Link_Words_Len);
    const QByteArray v1_scan = Read_Bytes_From_Ram_File(MM::V1::Scan_List_Link_Words, MM::V1::Link_Words_Len);
    if (All_Link_Words_Unused_V1(v1_zone) && All_Link_Words_Unused_V1(v1_scan))
        return true;
    // A single used word in either current block means the current words are in use, and the
    // import must not overwrite them. This is checked only when both blocks have a record.
    if (Has_Record_At_Addr(MM::Zone_Link_Words) && Has_Record_At_Addr(MM::Scan_List_Link_Words)) {
        const QByteArray zone = Read_Bytes_From_Ram_File(MM::Zone_Link_Words, MM::Link_Words_Len);
        const QByteArray scan = Read_Bytes_From_Ram_File(MM::Scan_List_Link_Words, MM::Link_Words_Len);
        if (Any_Link_Word_Used_V2(zone) || Any_Link_Word_Used_V2(scan))
            return true;
    }
    // In the current layout 0x1A000 holds the scan lists, so these may be list slots rather than
    // older words: a membership is taken only where the member list (zones at 0x18000, scan lists
    // where the current layout keeps them) names the channel too.
    bool kept = false;
    // Why the cross-check matters: a slot naming channel 5, read as an older word, is 0x0005, and
    // its inverse would claim 14 lists. Only the first 16 lists are read, since an older word has
    // no bits for more.
    const QByteArray zone_words = Memberships_Lists_Hold(
        v1_zone, Lists_Holding(Read_Bytes_From_Ram_File(MM::Zone_Lists, MM::V1::Zone_Lists_Len), MM::V1::List_Count),
        &kept);
    const QByteArray scan_words = Memberships_Lists_Hold(
        v1_scan, Lists_Holding(Read_Bytes_From_Ram_File(MM::Scan_Lists, MM::V1::Scan_Lists_Len), MM::V1::List_Count),
        &kept);
    // No membership was confirmed by a list, so the image is left as it is, which counts as
    // success.
    if (!kept)
        return true;
    qInfo("NormalizeRamToLayoutV2: importing V1 CH link bitmaps into V2 addresses");
    if (migrate_v1_ch_link_bitmaps_to_v2(this, zone_words, scan_words))
        return true;
    qWarning("NormalizeRamToLayoutV2: migrate_v1_ch_link_bitmaps_to_v2 failed");
    return false;
}
