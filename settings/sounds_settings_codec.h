#ifndef SOUNDS_SETTINGS_CODEC_H
#define SOUNDS_SETTINGS_CODEC_H

#include "settings/settings_block.h"

#include <QString>
#include <QStringList>
#include <array>

// The audio settings page's bytes of the function-settings block: 12-15, 22-31, 38-42, 47,
// 70-71 and 76-77.
namespace Sounds_Settings_Codec {

namespace Offset {
constexpr int Call_Tones = 29;     // bit 0 call start, bit 1 call end
constexpr int Call_End_Sound = 76;
constexpr int Usb_Audio_Tx = 77;
}  // namespace Offset

// A check box on a byte of its own: 0 off, anything else on; written 00 / 01.
struct Check_Field
{
    int Box;  // the N of checkBox_N, 1 for checkBox
    int Byte;
};
const std::array<Check_Field, 11> &Check_Fields();

// A combo box on one byte; a value past the list shows Fallback (-1: no item).
struct Combo_Field
{
    int Combo;
    int Byte;
    int Count;
    int Fallback;
};
const std::array<Combo_Field, 10> &Combo_Fields();

constexpr int Combo_Count = 14;  // comboBox_3 .. comboBox_13
constexpr int Check_Count = 14;  // checkBox .. checkBox_13
constexpr int Call_End_Sound_Count = 3;
// Field numbers of Settings_Block::Touched: the combo box numbers, and these.
constexpr int Field_Check = 20;  // + the check box number
constexpr int Field_Call_Tones = 40;
constexpr int Field_Usb_Audio_Tx = 41;
constexpr int Field_Call_End_Sound = 42;

struct Values
{
    std::array<int, Combo_Count> Combo{};
    std::array<bool, Check_Count> Check{};  // by check box number; 9 and 10 are byte 29's bits
    bool Usb_Audio_Tx = false;
    int Call_End_Sound = 0;
};

Values Decode(const QString &block);
void Encode(const Values &values, const Settings_Block::Touched &touched, QString &block);

// "0" .. "15" with a "*" on the default; "-26.0dB" .. "5.5dB" with a "*" on 2.0dB.
QStringList Gain_Level_List(int default_index);
QStringList Gain_dB_List();

}  // namespace Sounds_Settings_Codec

#endif  // SOUNDS_SETTINGS_CODEC_H
