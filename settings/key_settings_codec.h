#ifndef KEY_SETTINGS_CODEC_H
#define KEY_SETTINGS_CODEC_H

#include "settings/settings_block.h"

#include <QString>
#include <array>

// The key settings page's bytes of the function-settings block: 16-21, 32-34, 80-91 and 187.
namespace Key_Settings_Codec {

namespace Offset {
constexpr int Auto_Lock = 32;
constexpr int Lock_Type = 33;
constexpr int Lock_Delay = 34;
constexpr int Band_Modes = 187;
}  // namespace Offset

// The optional function a key function needs to be offered.
enum class Needs { Nothing, Gps, Scramble, Noise_Cancel, Fm_Radio, Bt, Wx, Never };

// One key function: its source text (translated in the page's context) and its codes in the
// short-press and long-press lists (-1: not in that list).
struct Key_Function
{
    const char *Text;
    int Short_Code;
    int Long_Code;
    Needs Needs_Function;
};
const std::array<Key_Function, 44> &Key_Functions();

constexpr int Key_Code_Count = 43;   // codes 0-42 in each list
constexpr int Sub_Band_Ptt_Code = 41;  // short press only; hides the matching long-press row
constexpr int Lock_Type_Default = 31;  // PF1, PF2, top key, encoder, other keys; not PTT
constexpr int Lock_Type_Count = 6;
constexpr int Band_Mode_Count = 4;

// A combo box on a key byte.
struct Key_Field
{
    int Combo;
    int Byte;
    bool Long_Press;
};
const std::array<Key_Field, 18> &Key_Fields();

constexpr int Combo_Count = 22;  // comboBox_1 .. comboBox_21
// Field numbers of Settings_Block::Touched: the combo box numbers, and these.
constexpr int Field_Lock_Type = 100;
constexpr int Field_Band_Mode = 110;  // + the bit 0-3

struct Values
{
    std::array<int, Combo_Count> Key{};  // key code per key combo box, as stored
    int Auto_Lock = 0;                   // comboBox_7 index, -1 for no item
    int Lock_Delay = 0;                  // comboBox_8 index
    int Lock_Type = Lock_Type_Default;   // bits 0-5
    int Band_Modes = 15;                 // bits 0-3
};

Values Decode(const QString &block);
// Writes the touched fields. A long press of a side key is written only while its short press
// is not the sub-band PTT; a work-mode bit changes only where its box was touched.
void Encode(const Values &values, const Settings_Block::Touched &touched, QString &block);

}  // namespace Key_Settings_Codec

#endif  // KEY_SETTINGS_CODEC_H
