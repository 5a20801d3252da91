#ifndef FM_RADIO_BLOCK_H
#define FM_RADIO_BLOCK_H

#include "image/memory_map.h"

#include <QString>

// The FM broadcast memories and settings: 32 records of 32 bytes at 0x13E80, their in-use bitmap
// at 0x15180, and three fields in the two function-settings blocks. Hex text in, values out.

namespace Fm_Radio {
constexpr int Memory_Count = Memory_Map::Fm_Memory_Count;
constexpr int Record_Len = Memory_Map::Fm_Memory_Len;
constexpr int Record_Name = 4;
constexpr int Record_Name_Len = 24;
constexpr int Bitmap_Len = Memory_Map::Fm_Present_Bitmap_Len;
constexpr int Switch_Byte = 4;       // in 0x15400: 0 off, 1 on
constexpr int Mode_Byte = 9;         // in 0x15300: mode list index + 5
constexpr int Mode_Code_Base = 5;
constexpr int Vfo_Frequency_Byte = 18; // in 0x15300, 4 bytes, Hz, big-endian
constexpr int Lowest_Tenths = 640;   // 64.0 MHz, in 0.1 MHz
constexpr int Highest_Tenths = 1080; // 108.0 MHz
constexpr int Hz_Per_Tenth = 100000;
constexpr char Default_Frequency[] = "90.4"; // what the VFO and a named memory fall back to
} // namespace Fm_Radio

// "90.4" for 90,4xx,xxx Hz; empty when the frequency lies outside 64.0 to 108.0 MHz.
QString Fm_Frequency_Text(quint32 hz);
// The text with its '.' removed, in tenths of a MHz, as Hz; 0 when it is no such number.
quint32 Fm_Text_To_Hz(const QString &text);
// What a typed frequency becomes when its editing ends: a number clamped to 64.0..108.0 with one
// decimal ("abc", "nan" and "inf" read as 0 and become "64.0").
QString Fm_Normalize_Frequency_Text(const QString &text);
// Four bytes of hex text, big-endian; 0 when not hexadecimal or beyond the signed 32-bit range.
quint32 Fm_Hex_To_Hz(const QString &hex);

// The name field's 48 hex digits as the radio's name text.
QString Fm_Decode_Name(const QString &hex);

struct Fm_Memory
{
    QString Frequency; // empty: not shown
    QString Name;
};

// The page's fields of the two function-settings blocks.
struct Fm_Settings
{
    int Switch = -1;       // the switch list index: byte 4 of 0x15400
    int Mode = -1;         // the mode list index: byte 9 of 0x15300, less Mode_Code_Base
    QString Vfo_Frequency; // the VFO frequency text: bytes 18-21 of 0x15300
};

// The fields as the page shows them, from the hex text of the two blocks: a missing or unreadable
// byte reads 0 (the mode then is below the list), a VFO frequency out of range shows "90.4".
Fm_Settings Decode_Fm_Settings(const QString &functions, const QString &modes);
// Puts the fields into the hex text of their blocks. An index of -1 or an empty frequency text
// leaves its bytes as they are.
void Encode_Fm_Settings(const Fm_Settings &values, QString &functions, QString &modes);

// A memory as the page shows it: empty when its bit is clear or its frequency is out of range.
Fm_Memory Decode_Fm_Record(const QString &record, bool in_use);
// The 64 hex digits of an in-use record.
QString Encode_Fm_Record(const QString &frequency, const QString &name);

#endif
