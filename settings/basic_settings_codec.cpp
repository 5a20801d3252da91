/*
 * Translates between the raw bytes of the two settings blocks and the widget indexes in Values.
 * Plain combo boxes are driven by one table used in both directions, while the weather mask and
 * the work modes are handled by hand. Decode replaces unusable combo bytes with a fallback; Encode
 * writes only touched fields with a valid index, so such a byte survives until the user picks
 * something.
 */
#include "settings/basic_settings_codec.h"

namespace Basic_Settings_Codec {

const std::array<Combo_Field, 29> &Combo_Fields()
{
    // Rows may stand in any order, since Combo picks the slot in Values; it has to stay below
    // Combo_Count.
    static const std::array<Combo_Field, 29> Fields = {{
        {1, 48, 4, 0, -1},    {2, 49, 2, 0, -1},   {3, 50, 9, 0, -1},    {4, 51, 15, 0, -1},
        {6, 52, 2, 0, -1},    {7, 53, 30, 0, -1},  {10, 54, 5, 0, -1},   {11, 55, 2, 0, -1},
        {12, 56, 3, 0, -1},   {13, 57, 19, 0, -1}, {15, 58, 2, 0, -1},   {14, 59, 4, 0, -1},
        {16, 60, 2, 0, -1},   {17, 61, 3, 0, -1},  {18, 62, 2, 0, -1},   {5, 63, 2, 0, -1},
        {29, 72, 101, 0, 0},  {30, 73, 91, 10, 40}, {31, 74, 5, 0, 3},
        {19, 176, 2, 0, -1},  {20, 177, 33, 0, -1}, {21, 178, 2, 0, -1}, {22, 179, 2, 0, -1},
        {23, 182, 36, 0, -1}, {24, 183, 2, 0, 0},  {25, 184, 2, 0, 0},   {26, 185, 2, 0, 0},
        {27, 186, 2, 0, 0},   {28, 188, 3, 0, 0},
    }};
    return Fields;
}

Values Decode(const QString &function_block, const QString &mode_block)
{
    Values values;
    values.Combo.fill(-1);
    for (const Combo_Field &field : Combo_Fields()) {
        // For box 30 a stored 50 gives 50 - 10 = 40, shown as 5.0S; a stored 5 gives -5 and takes
        // the fallback, also 40.
        const int index = Settings_Block::Byte(function_block, field.Byte) - field.Bias;
        values.Combo[field.Combo] = index >= 0 && index < field.Count ? index : field.Fallback;
    }
    // High byte 0x02 and low byte 0x01 give 0x201: the tenth and the first box are checked.
    values.Weather_Mask = (Settings_Block::Byte(function_block, Offset::Weather_Mask_High) & 0x03) << 8
                          | Settings_Block::Byte(function_block, Offset::Weather_Mask_Low);
    // Passed on without a range check; the page deals with unknown codes when it selects the item.
    values.Work_Mode_A = Settings_Block::Byte(mode_block, Offset::Work_Mode_A);
    values.Work_Mode_B = Settings_Block::Byte(mode_block, Offset::Work_Mode_B);
    return values;
}

void Encode(const Values &values, const Settings_Block::Touched &touched, QString &function_block,
            QString &mode_block)
{
    for (const Combo_Field &field : Combo_Fields()) {
        const int index = values.Combo[field.Combo];
        if (touched.contains(field.Combo) && index >= 0 && index < field.Count)
            Settings_Block::Set_Byte(function_block, field.Byte, index + field.Bias);
    }
    if (touched.contains(Field_Weather_Mask)) {
        Settings_Block::Set_Byte(function_block, Offset::Weather_Mask_High, (values.Weather_Mask >> 8) & 0x03);
        Settings_Block::Set_Byte(function_block, Offset::Weather_Mask_Low, values.Weather_Mask & 0xFF);
    }
    if (touched.contains(Field_Work_Mode_A) && values.Work_Mode_A >= 0 && values.Work_Mode_A < Work_Mode_Count)
        Settings_Block::Set_Byte(mode_block, Offset::Work_Mode_A, values.Work_Mode_A);
    if (touched.contains(Field_Work_Mode_B) && values.Work_Mode_B >= 0 && values.Work_Mode_B < Work_Mode_Count)
        Settings_Block::Set_Byte(mode_block, Offset::Work_Mode_B, values.Work_Mode_B);
}

}  // namespace Basic_Settings_Codec
