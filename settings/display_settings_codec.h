#ifndef DISPLAY_SETTINGS_CODEC_H
#define DISPLAY_SETTINGS_CODEC_H

#include "settings/settings_block.h"

#include <QString>
#include <array>

// The display settings page's bytes of the function-settings block: 0, 5-11, 35-37, 43-46
// and 96-149.
namespace Display_Settings_Codec {

namespace Offset {
constexpr int Memory_Display = 5;
constexpr int Units_1 = 35;  // position format, speed, distance, altitude
constexpr int Units_2 = 36;  // rainfall, wind speed, temperature, grid precision
constexpr int Signal_Strength = 45;
constexpr int Boot_Message = 100;
constexpr int Boot_Message_Len = 50;
}  // namespace Offset

constexpr int Boot_Message_Max_Bytes = 48;  // 16 characters; at least two 0x00 bytes follow

// A combo box on one byte; a value past the list shows Fallback (-1: no item).
struct Combo_Field
{
    int Combo;
    int Byte;
    int Count;
    int Fallback;
};
const std::array<Combo_Field, 11> &Combo_Fields();

// A combo box on a 2-bit field of byte 35 or 36.
struct Unit_Field
{
    int Combo;
    int Byte;
    int Shift;
    int Count;
    int Fallback;
};
const std::array<Unit_Field, 8> &Unit_Fields();

// The four power-on check boxes: checkBox_N and its byte.
struct Power_On_Field
{
    int Box;
    int Byte;
};
const std::array<Power_On_Field, 4> &Power_On_Fields();

constexpr int Combo_Count = 21;  // comboBox_1 .. comboBox_20
constexpr int Signal_Strength_Combo = 11;
constexpr int Signal_Strength_Count = 4;
// Field numbers of Settings_Block::Touched: the combo box numbers, and these.
constexpr int Field_Memory_Display = 100;
constexpr int Field_Power_On = 100;  // + the check box number 1-4
constexpr int Field_Boot_Message = 110;

struct Values
{
    std::array<int, Combo_Count> Combo{};
    bool Frequency = false;
    bool Name = false;
    bool Zone = false;
    std::array<bool, 5> Power_On{};  // by check box number
    QString Boot_Message;
};

Values Decode(const QString &block);
void Encode(const Values &values, const Settings_Block::Touched &touched, QString &block);

// The memory channel display code and its three check boxes: bit 0 the frequency, bit 1 the
// name, bit 2 the zone name, with 0 and 1 exchanged without the zone name; 8 and above read as 3.
void Memory_Display_Boxes(int code, bool *frequency, bool *name, bool *zone);
int Memory_Display_Code(bool frequency, bool name, bool zone);

// The boot message: UTF-8 text up to the first 0x00 byte, trailing U+0001 removed; written as
// at most 48 bytes of UTF-8 followed by 0x00 bytes.
QString Decode_Boot_Message(const QString &block);
void Encode_Boot_Message(const QString &text, QString &block);

}  // namespace Display_Settings_Codec

#endif  // DISPLAY_SETTINGS_CODEC_H
