#ifndef LIST_BLOCK_CODEC_H
#define LIST_BLOCK_CODEC_H

// The blocks of the zones and scan lists, as pure functions on the image's hexadecimal text:
// list names (0x1E000 / 0x1E500), band selections (0x1E300 / 0x1E800), and the few
// channel-record fields the table pages show. The member lists (0x18000 / 0x1A000) are read and
// written by List_Members, which the channel page shares.

#include "channels/list_members.h"
#include "image/memory_map.h"

#include <QList>
#include <QString>
#include <QVector>
#include <QStringList>

namespace List_Block {

// --- list names: 32 entries of 24 bytes ---
constexpr int List_Count = 32;
constexpr int Name_Bytes = Memory_Map::List_Name_Len;
constexpr int Name_Digits = 2 * Name_Bytes;

// The name an entry holds: its bytes up to the first 0x00 or 0xFF byte as UTF-8, trailing
// U+0001 removed. An empty result means the entry holds no name.
QString Decode_Name(const QString &entry_hex);
// The name an entry holds, or default_text when it holds none.
QString Decode_List_Name(const QString &entry_hex, const QString &default_text);
// The longest prefix of whole characters that fits 24 UTF-8 bytes.
QString Truncate_Utf8_Name(const QString &text);
// The name in UTF-8, cut to 24 bytes on a character boundary, zero-filled: 48 upper-case digits.
QString Encode_Name(const QString &name);

// --- band selections ---
enum class Band_Kind { Zone, Scan_List };
// The selection mask of band 0 (A) or 1 (B) by the block's read priority.
quint32 Band_Mask_From_Block(const QString &block, Band_Kind kind, int band);
// Every encoding of the two masks written over the stored block (other bytes kept).
QString Encode_Band_Block(const QString &stored, Band_Kind kind, quint32 mask_a, quint32 mask_b);
// The lowest set bit as two upper-case hex digits, "FF" for an empty mask.
QString Lowest_Bit_Index_Hex(quint32 mask);

// --- member counts for the band popups ---
// For each of the 32 lists, the larger of its slot count and the number of channels whose
// membership mask names it. lists: 32 × 512 digits (a short text counts what it holds);
// link_masks: the decoded link word of each channel.
QList<int> List_Member_Counts(const QString &lists, const QList<quint32> &link_masks);

// --- the channel-record fields the table pages show ---
struct Row_Fields
{
    QString Rx_Text;
    QString Tx_Text;
    QString Name;
    int Mode = 0;      // 0-3 FM, FM-N, AM, AM-N
    int Power = 0;     // 0-2 low, medium, high
    int Squelch = 0;   // 0-4
};
// Hz shown with the point after the MHz digits ("438.500000", "0." for 0 or a field of FF).
QString Frequency_Text(const QString &hex8);
// The fields of one channel record's hex text; missing bytes read as zero.
Row_Fields Decode_Row_Fields(const QString &record_hex);
// The list entry for a code, or the first entry for a code outside it.
QString List_Text(const QStringList &list, int code);

}  // namespace List_Block

#endif  // LIST_BLOCK_CODEC_H
