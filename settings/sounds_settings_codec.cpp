/*
 * Translates between bytes of the function-settings block and the values the audio page shows. Two
 * tables tie check boxes and combo boxes to their bytes, and Decode and Encode both walk them, so
 * a plain new field needs one table row. The tones, USB audio and call end sound are handled apart
 * from the tables. Encode changes only fields marked in the touched set. The gain lists supply the
 * texts for rows whose numbers are the stored values.
 */
#include "settings/sounds_settings_codec.h"

namespace Sounds_Settings_Codec {

const std::array<Check_Field, 11> &Check_Fields()
{
    // Each pair is the box number and its byte. Boxes 9 and 10 are absent because they share the
    // Call_Tones byte.
    static const std::array<Check_Field, 11> Fields = {{
        {6, 12}, {7, 13}, {2, 22}, {1, 25}, {3, 26}, {4, 27}, {5, 31}, {11, 38}, {8, 42}, {12, 70}, {13, 71},
    }};
    return Fields;
}

const std::array<Combo_Field, 10> &Combo_Fields()
{
    // Each row is combo box, byte, number of rows and fallback. For {10, 39, 16, 10} a stored 7
    // selects row 7, while 200 is past the 16 rows and selects row 10. The count must equal the
    // length of the list the page fills.
    static const std::array<Combo_Field, 10> Fields = {{
        {6, 14, 4, -1}, {7, 15, 10, -1}, {3, 23, 2, -1}, {5, 24, 9, -1}, {4, 28, 9, -1}, {9, 30, 35, -1},
        {10, 39, 16, 10}, {11, 40, 64, 56}, {12, 41, 16, 15}, {13, 47, 64, 56},
    }};
    return Fields;
}

Values Decode(const QString &block)
{
    Values values;
    // Numbers without a table row, such as 8, stay at -1.
    values.Combo.fill(-1);
    for (const Combo_Field &field : Combo_Fields()) {
        const int value = Settings_Block::Byte(block, field.Byte);
        values.Combo[field.Combo] = value < field.Count ? value : field.Fallback;
    }
    for (const Check_Field &field : Check_Fields())
        values.Check[field.Box] = Settings_Block::Byte(block, field.Byte) != 0;
    const int tones = Settings_Block::Byte(block, Offset::Call_Tones);
    values.Check[9] = tones & 0x01;
    values.Check[10] = tones & 0x02;
    // Only 1 means on here, unlike the table's check boxes, where anything but 0 does.
    values.Usb_Audio_Tx = Settings_Block::Byte(block, Offset::Usb_Audio_Tx) == 1;
    const int sound = Settings_Block::Byte(block, Offset::Call_End_Sound);
    values.Call_End_Sound = sound < Call_End_Sound_Count ? sound : 0;
    return values;
}

void Encode(const Values &values, const Settings_Block::Touched &touched, QString &block)
{
    for (const Combo_Field &field : Combo_Fields()) {
        const int index = values.Combo[field.Combo];
        // A row outside the list is not written, so the byte keeps its old value.
        if (touched.contains(field.Combo) && index >= 0 && index < field.Count)
            Settings_Block::Set_Byte(block, field.Byte, index);
    }
    for (const Check_Field &field : Check_Fields()) {
        // The offset puts check boxes at 21 to 33, clear of the combo box numbers and of 40 to 42.
        if (touched.contains(Field_Check + field.Box))
            Settings_Block::Set_Byte(block, field.Byte, values.Check[field.Box] ? 1 : 0);
    }
    if (touched.contains(Field_Call_Tones))
        Settings_Block::Set_Byte(block, Offset::Call_Tones, (values.Check[9] ? 1 : 0) | (values.Check[10] ? 2 : 0));
    if (touched.contains(Field_Usb_Audio_Tx))
        Settings_Block::Set_Byte(block, Offset::Usb_Audio_Tx, values.Usb_Audio_Tx ? 1 : 0);
    if (touched.contains(Field_Call_End_Sound))
        Settings_Block::Set_Byte(block, Offset::Call_End_Sound,
                                 values.Call_End_Sound >= 0 && values.Call_End_Sound < Call_End_Sound_Count
                                     ? values.Call_End_Sound
                                     : 0);
}

QStringList Gain_Level_List(int default_index)
{
    QStringList list;
    for (int i = 0; i <= 15; ++i)
        list << QString::number(i) + (i == default_index ? QStringLiteral("*") : QString());
    return list;
}

QStringList Gain_dB_List()
{
    QStringList list;
    for (int k = 0; k < 64; ++k) {
        // Works in tenths of a dB to stay with whole numbers: k = 0 gives -260, "-26.0dB", and k =
        // 56 gives 20, "2.0dB". The sign is added separately because at k = 51 the value is -5,
        // and -5 / 10 is 0, which would lose the minus.
        const int tenths = 5 * k - 260;
        const int magnitude = qAbs(tenths);
        QString text = QStringLiteral("%1%2.%3dB")
                           .arg(tenths < 0 ? QStringLiteral("-") : QString())
                           .arg(magnitude / 10)
                           .arg(magnitude % 10);
        if (k == 56)
            text += QLatin1Char('*');
        list << text;
    }
    return list;
}

}  // namespace Sounds_Settings_Codec
