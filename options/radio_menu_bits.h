#ifndef RADIO_MENU_BITS_H
#define RADIO_MENU_BITS_H

#include "image/memory_map.h"
#include "options/radio_menu_entries.h"

#include <QString>
#include <QVector>

// The radio menu block: bit n (n < 175) is bit n % 8 of byte n / 8, set = entry shown by the radio.
// Bit 7 of byte 21 and bytes 22..255 belong to no entry and are never touched.
namespace Radio_Menu_Block {
constexpr int Address = Memory_Map::Menu_Entries;
constexpr int Length = Memory_Map::Menu_Entries_Len;
constexpr int Hex_Length = 2 * Length;
constexpr int Entry_Bits = Radio_Menu_Entry_Count;
}  // namespace Radio_Menu_Block

// The entry bits of a block as hex text. A bit whose byte the text lacks, or whose byte is not
// hexadecimal, reads off.
QVector<bool> Decode_Radio_Menu_Bits(const QString &block);

// Writes the entry bits into the block text in place; every other bit stays. A byte the text
// lacks is not added, and a byte that is not hexadecimal is left as it stands unless one of its
// entries is now on.
void Encode_Radio_Menu_Bits(const QVector<bool> &bits, QString &block);

#endif
