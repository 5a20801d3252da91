#ifndef TWO_TONE_BLOCK_H
#define TWO_TONE_BLOCK_H

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <array>

// The 2-tone block (Memory_Map::Two_Tone_Settings, 512 bytes) as values, and back, and the tone
// texts of its tables. No widgets here.

namespace Two_Tone_Offset {
constexpr int Encode_Table = 10;
constexpr int Encode_Entry_Len = 12;
constexpr int Decode_Table = 256;
constexpr int Decode_Entry_Len = 14;
constexpr int Entry_Count = 16;
// Within an entry; tones are 16-bit little-endian in tenths of a hertz.
constexpr int Tone_1 = 0;
constexpr int Tone_2 = 2;
constexpr int Encode_Name = 4;
constexpr int Decode_Response = 4;
constexpr int Decode_Name = 5;
constexpr int Name_Len = 8;
} // namespace Two_Tone_Offset

// An entry is in use while its tone 1 lies in this range (288.0 Hz to 3106.0 Hz).
constexpr int Two_Tone_Min = 2880;
constexpr int Two_Tone_Max = 31060;
constexpr int Two_Tone_Response_Count = 3;

enum Two_Tone_Setting
{
    Two_Tone_Side_Tone,
    Two_Tone_Auto_Reset_Time,
    Two_Tone_First_Tone_Duration,
    Two_Tone_Second_Tone_Duration,
    Two_Tone_Long_Tone_Duration,
    Two_Tone_Interval_Time,
    Two_Tone_Setting_Count
};

// The setting's byte is its position in this enumeration.

struct TWO_TONE_ENTRY
{
    bool In_Use = false;
    int Tone_1 = 0;
    int Tone_2 = 0;    // 0: no second tone
    QString Name;
    int Response = 0;  // decode entries only; -1 (no item of the list) is stored as 0xFF
    // Picked from the list: written even where it equals what a response byte past the list
    // shows as.
    bool Response_Picked = false;
};

struct TWO_TONE_BLOCK_VALUES
{
    // The stored index bytes; on encoding -1 (no current item) leaves the byte as it is.
    std::array<int, Two_Tone_Setting_Count> Settings;
    std::array<TWO_TONE_ENTRY, Two_Tone_Offset::Entry_Count> Encode;
    std::array<TWO_TONE_ENTRY, Two_Tone_Offset::Entry_Count> Decode;

    TWO_TONE_BLOCK_VALUES() { Settings.fill(-1); }
};

// What the page shows for a block (a shorter one counts as zero-filled): entries in use with
// their tones, a tone 2 out of range as none, names of the bytes 0x01..0x7E, a response past
// the list as the first item.
TWO_TONE_BLOCK_VALUES Decode_Two_Tone_Block(const QByteArray &block);

// The block with the values put in. A field equal to what the block already shows keeps its
// bytes; an entry that goes out of use is stored as 0xFF bytes. A block not held whole comes
// back unchanged.
QByteArray Encode_Two_Tone_Block(const TWO_TONE_BLOCK_VALUES &values, const QByteArray &block);

// Tenths of a hertz as the tables show them: 2880 -> "288.0".
QString Two_Tone_Text(int tenths);

// A cell's tone text as tenths of a hertz: every point removed, the rest read as a decimal
// number; 0 when it is none.
int Two_Tone_Value(const QString &text);

// A typed tone, cut (not rounded) to one decimal and clamped to 288.0 .. 3106.0. A text that is
// no number gives 288.0; a number too long for any integer clamps to the top.
QString Normalize_Two_Tone_Frequency(const QString &text);

// A tone cell: empty, blanks only, or digits and points.
QRegularExpression Two_Tone_Tone_Expression();

#endif
