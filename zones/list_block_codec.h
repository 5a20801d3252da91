#ifndef LIST_BLOCK_CODEC_H
#define LIST_BLOCK_CODEC_H

// The blocks of the zones and scan lists, as pure functions on the image's hexadecimal text:
// member lists (0x18000 / 0x1A000), list names (0x1E000 / 0x1E500), band selections
// (0x1E300 / 0x1E800), and the few channel-record fields the table pages show.

#include "image/memory_map.h"

#include <QList>
#include <QString>
#include <QVector>
#include <QStringList>

namespace List_Block {

// Member list: 128 slots, channel number big-endian, "FFFF" for an empty slot.
constexpr int Slot_Count = 128;
constexpr int Slot_Digits = 4;
constexpr int Text_Len = Slot_Count * Slot_Digits;  // 512 hex digits
constexpr int Max_Channel = 999;
constexpr int Channel_Count = 1000;
const QLatin1String Empty_Slot("FFFF");

// The value of slot k; digits that are not hexadecimal read as 0, a slot outside the text as -1.
int Slot_Value(const QString &list, int slot);
// A slot value names a channel only up to 999; anything above is a free slot.
inline bool Is_Channel(int value) { return value >= 0 && value <= Max_Channel; }
// The channel in four upper-case hex digits (its low 16 bits).
QString Slot_Text(int channel);
void Set_Slot(QString &list, int slot, const QString &slot_text);
void Swap_Slots(QString &list, int a, int b);
// The first slot that holds no channel, -1 when the list is full.
int First_Free_Slot(const QString &list);
// The slots holding the channel, in order.
QList<int> Slots_Of(const QString &list, int channel);
// Slots that hold a channel.
int Member_Count(const QString &list);
// Every slot holding channel c takes new_numbers[c] in place (a slot whose channel maps to -1 is
// emptied; channels past the vector stay). Returns the slots that changed, in order.
QList<int> Renumber_Slots(QString &list, const QVector<int> &new_numbers);

struct ReplaceResult
{
    bool found = false;
    int index = -1;
    QString oldValue;
    QString newValue;
};
// Every slot equal to the target becomes the replacement; the list itself is not changed.
QString Find_And_Replace_All(const QString &list, QString target, QString replacement, QList<int> &positions);
// The first slot equal to find becomes replace.
ReplaceResult Find_And_Replace_First(QString &list, QString replace, QString find);

// --- list names: 32 entries of 24 bytes ---
constexpr int List_Count = 32;
constexpr int Name_Bytes = Memory_Map::List_Name_Len;
constexpr int Name_Digits = 2 * Name_Bytes;

// The name an entry holds: its bytes up to the first 0x00 or 0xFF byte as UTF-8, trailing
// U+0001 removed. An empty result means the entry holds no name.
QString Decode_Name(const QString &entry_hex);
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
