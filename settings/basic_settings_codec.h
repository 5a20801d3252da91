#ifndef BASIC_SETTINGS_CODEC_H
#define BASIC_SETTINGS_CODEC_H

#include "settings/settings_block.h"

#include <QString>
#include <array>

// The function settings page's bytes: 48-63, 72-74, 176-186 and 188 of the function-settings
// block, and bytes 7 and 8 (the band work modes) of the mode-settings block.
namespace Basic_Settings_Codec {

namespace Offset {
constexpr int Weather_Mask_High = 180;  // bits 8-9 of the weather scan mask
constexpr int Weather_Mask_Low = 181;   // bits 0-7
constexpr int Work_Mode_A = 7;          // mode-settings block
constexpr int Work_Mode_B = 8;
}  // namespace Offset

// One combo box whose current index stands for one byte: value = index + Bias. A stored value
// outside 0 .. Count - 1 after the bias shows Fallback (-1: no item).
struct Combo_Field
{
    int Combo;  // the N of comboBox_N
    int Byte;
    int Count;
    int Bias;
    int Fallback;
};
const std::array<Combo_Field, 29> &Combo_Fields();

constexpr int Combo_Count = 32;          // comboBox_1 .. comboBox_31, index 0 unused
constexpr int Weather_Box_Count = 10;
constexpr int Work_Mode_Count = 4;       // memory, frequency, call, weather
// Field numbers of Settings_Block::Touched: the combo box numbers, and these.
constexpr int Field_Weather_Mask = 100;
constexpr int Field_Work_Mode_A = 8;     // comboBox_8
constexpr int Field_Work_Mode_B = 9;     // comboBox_9

struct Values
{
    std::array<int, Combo_Count> Combo{};  // current index per combo box, -1 for no item
    int Weather_Mask = 0;                  // bit i = checkBox_(i+1)
    int Work_Mode_A = 0;                   // the stored code, 0-3 for a listed mode
    int Work_Mode_B = 0;
};

Values Decode(const QString &function_block, const QString &mode_block);
// Writes the touched fields; a field without a current item is left as it is.
void Encode(const Values &values, const Settings_Block::Touched &touched, QString &function_block,
            QString &mode_block);

}  // namespace Basic_Settings_Codec

#endif  // BASIC_SETTINGS_CODEC_H
