/*
 * Converts the display page's bytes of the settings block into Values and back. Decode and Encode
 * walk the same three tables, with separate steps for signal strength, memory channel display and
 * the boot message. Decode replaces values its lists cannot show, while Encode writes only fields
 * in the touched set, so an unedited byte outside its list keeps what was stored.
 */
#include "settings/display_settings_codec.h"

namespace Display_Settings_Codec {

const std::array<Combo_Field, 11> &Combo_Fields()
{
    // Each row holds combo box, byte, item count and fallback: {7, 10, 2, 1} shows item 1 when
    // byte 10 is 2 or more.
    static const std::array<Combo_Field, 11> Fields = {{
        {1, 0, 5, -1}, {2, 37, 2, -1}, {3, 6, 30, -1}, {4, 7, 9, -1}, {5, 8, 10, -1}, {6, 9, 41, -1},
        {7, 10, 2, 1}, {8, 11, 2, 1}, {9, 43, 3, 0}, {10, 44, 2, 1}, {12, 46, 2, 1},
    }};
    return Fields;
}

const std::array<Unit_Field, 8> &Unit_Fields()
{
    // Two bits can hold 3, so a field with only three items still needs its fallback.
    static const std::array<Unit_Field, 8> Fields = {{
        {13, Offset::Units_1, 0, 4, 0}, {14, Offset::Units_1, 2, 3, 0}, {16, Offset::Units_1, 4, 3, 0},
        {15, Offset::Units_1, 6, 2, 0}, {17, Offset::Units_2, 0, 2, 0}, {18, Offset::Units_2, 2, 3, 0},
        {19, Offset::Units_2, 4, 2, 0}, {20, Offset::Units_2, 6, 3, 1},
    }};
    return Fields;
}

const std::array<Power_On_Field, 4> &Power_On_Fields()
{
    // boot picture, boot message, firmware version, battery voltage
    static const std::array<Power_On_Field, 4> Fields = {{{1, 96}, {2, 98}, {3, 97}, {4, 99}}};
    return Fields;
}

void Memory_Display_Boxes(int code, bool *frequency, bool *name, bool *zone)
{
    // Code 9 becomes 3 and ticks frequency and name; code 0 becomes 1 and ticks frequency alone;
    // code 1 becomes 0 and ticks nothing.
    if (code >= 8 || code < 0)
        code = 3;
    if (code <= 1)
        code ^= 1;
    *frequency = code & 1;
    *name = code & 2;
    *zone = code & 4;
}

int Memory_Display_Code(bool frequency, bool name, bool zone)
{
    int code = (frequency ? 1 : 0) + (name ? 2 : 0) + (zone ? 4 : 0);
    // The same exchange undoes the one in Memory_Display_Boxes, so codes 0 to 7 survive a round
    // trip.
    if (code <= 1)
        code ^= 1;
    return code;
}

QString Decode_Boot_Message(const QString &block)
{
    QByteArray bytes;
    // Byte also returns 0 for an unreadable pair, so such a pair ends the text as well.
    for (int n = Offset::Boot_Message; n < Offset::Boot_Message + Offset::Boot_Message_Len; ++n) {
        const int value = Settings_Block::Byte(block, n);
        if (value == 0)
            break;
        bytes.append(char(value));
    }
    QString text = QString::fromUtf8(bytes);
    while (text.endsWith(QChar(0x0001)))
        text.chop(1);
    return text;
}

void Encode_Boot_Message(const QString &text, QString &block)
{
    QString kept = text;
    // Whole characters are dropped so that no UTF-8 sequence is cut: 17 three-byte characters take
    // 51 bytes and become 16 with 48. A surrogate pair goes as one.
    while (kept.toUtf8().size() > Boot_Message_Max_Bytes)
        kept.chop(kept.size() >= 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
    const QByteArray bytes = kept.toUtf8();
    // All 50 bytes are written, so nothing remains of a longer earlier message.
    for (int i = 0; i < Offset::Boot_Message_Len; ++i)
        Settings_Block::Set_Byte(block, Offset::Boot_Message + i, i < bytes.size() ? quint8(bytes.at(i)) : 0);
}

Values Decode(const QString &block)
{
    Values values;
    values.Combo.fill(-1);
    for (const Combo_Field &field : Combo_Fields()) {
        const int value = Settings_Block::Byte(block, field.Byte);
        values.Combo[field.Combo] = value < field.Count ? value : field.Fallback;
    }
    // This field is clamped instead of using a fallback: a byte of 200 shows item 3.
    values.Combo[Signal_Strength_Combo] = qMin(Settings_Block::Byte(block, Offset::Signal_Strength),
                                               Signal_Strength_Count - 1);
    for (const Unit_Field &field : Unit_Fields()) {
        const int value = (Settings_Block::Byte(block, field.Byte) >> field.Shift) & 0x03;
        values.Combo[field.Combo] = value < field.Count ? value : field.Fallback;
    }
    Memory_Display_Boxes(Settings_Block::Byte(block, Offset::Memory_Display), &values.Frequency, &values.Name,
                         &values.Zone);
    for (const Power_On_Field &field : Power_On_Fields())
        values.Power_On[field.Box] = Settings_Block::Byte(block, field.Byte) != 0;
    values.Boot_Message = Decode_Boot_Message(block);
    return values;
}

void Encode(const Values &values, const Settings_Block::Touched &touched, QString &block)
{
    for (const Combo_Field &field : Combo_Fields()) {
        const int index = values.Combo[field.Combo];
        if (touched.contains(field.Combo) && index >= 0 && index < field.Count)
            Settings_Block::Set_Byte(block, field.Byte, index);
    }
    const int signal = values.Combo[Signal_Strength_Combo];
    if (touched.contains(Signal_Strength_Combo) && signal >= 0 && signal < Signal_Strength_Count)
        Settings_Block::Set_Byte(block, Offset::Signal_Strength, signal);
    for (const Unit_Field &field : Unit_Fields()) {
        const int index = values.Combo[field.Combo];
        if (!touched.contains(field.Combo) || index < 0 || index >= field.Count)
            continue;
        // The byte is read afresh for each field, so several edits to one byte add up and its
        // other fields stay. Index 2 at shift 2 turns 0x1E into 0x12 and then 0x1A.
        const int byte = Settings_Block::Byte(block, field.Byte);
        Settings_Block::Set_Byte(block, field.Byte, (byte & ~(0x03 << field.Shift)) | (index << field.Shift));
    }
    if (touched.contains(Field_Memory_Display))
        Settings_Block::Set_Byte(block, Offset::Memory_Display,
                                 Memory_Display_Code(values.Frequency, values.Name, values.Zone));
    // Boxes count from 1, so their field numbers 101 to 104 stay clear of Field_Memory_Display at
    // 100.
    for (const Power_On_Field &field : Power_On_Fields()) {
        if (touched.contains(Field_Power_On + field.Box))
            Settings_Block::Set_Byte(block, field.Byte, values.Power_On[field.Box] ? 1 : 0);
    }
    if (touched.contains(Field_Boot_Message))
        Encode_Boot_Message(values.Boot_Message, block);
}

}  // namespace Display_Settings_Codec
