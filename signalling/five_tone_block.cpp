/*
 * Converts the 5-tone block between hex text, two digits a byte, and plain values a page can show.
 * Decoding reads each field at its fixed byte offset and lets missing bytes come out as zero or
 * empty. Encoding changes the given text in place, so bytes outside the known fields keep their
 * value and the text keeps its length. The small helpers hold the rules for short text, absent
 * indexes and unedited texts, and both directions have to use the same offsets.
 */
#include "signalling/five_tone_block.h"

#include "image/hex_convert.h"
#include "signalling/signalling_text_convert.h"

namespace {

using namespace Five_Tone_Offset;

int Byte_At(const QString &block, int offset)
{
    // A byte counts as 0 unless both its digits lie inside the text: offset 30 needs at least 62
    // characters.
    if (2 * offset + 2 > block.size())
        return 0;
    const int high = Hex_Digit_Value(block.at(2 * offset));
    const int low = Hex_Digit_Value(block.at(2 * offset + 1));
    return high < 0 || low < 0 ? 0 : high * 16 + low;
}

QString Field_At(const QString &block, int offset, int length)
{
    // Past the end of the text mid() returns fewer digits or none, so callers can't rely on
    // getting 2 * length of them.
    return block.mid(2 * offset, 2 * length);
}

void Put_Byte(QString &block, int offset, int value)
{
    if (2 * offset + 2 <= block.size())
        block.replace(2 * offset, 2, Byte_To_Hex_String(unsigned(value) & 0xFF, 2));
}

void Put_Index(QString &block, int offset, int value)
{
    // Skipping a negative value lets an index without a list item survive a save: a stored 200 is
    // shown as no item, comes back as -1 and stays 200.
    if (value >= 0)
        Put_Byte(block, offset, value);
}

void Put_Standard(QString &block, int offset, int value)
{
    Put_Byte(block, offset, value >= 0 ? value : 0xFF);
}

using Decoder = QString (*)(const QString &);

// Writes text unless it is what the stored bytes already show in an edit of shown_max characters.
void Put_Text(QString &block, int offset, int length, const QString &text, Decoder decode, int shown_max)
{
    const QString stored = Field_At(block, offset, length);
    // The decoded text is cut to shown_max before comparing, since the edit may show less than the
    // field holds: a name has 9 bytes, of which 8 characters are compared.
    if (stored.size() == 2 * length && decode(stored).left(shown_max) == text)
        return;
    // The cut keeps a long text out of the next field, and replacing exactly as many digits as are
    // written keeps all later offsets valid.
    const QString hex = Text_To_Hex_Field(text, length).left(2 * length);
    if (2 * offset + hex.size() <= block.size())
        block.replace(2 * offset, hex.size(), hex);
}

} // namespace

Five_Tone_Values Decode_Five_Tone_Block(const QString &block)
{
    Five_Tone_Values v;
    v.Own_Id = Hex_To_Code_String(Field_At(block, Own_Id, Own_Id_Len));
    for (int i = 0; i < Encoder_Count; ++i)
        v.Encoder[i] = Byte_At(block, Encoder_First + i);
    v.Decode_Standard = Byte_At(block, Decode_Standard);
    v.Decode_Digits = Byte_At(block, Decode_Digits);
    v.Decode_Response = Byte_At(block, Decode_Response);
    v.Auto_Reset_Time = Byte_At(block, Auto_Reset_Time);
    v.Ani_Display = Byte_At(block, Ani_Display);
    for (int i = 0; i < Five_Tone_Code_Count; ++i) {
        // Entry 1 starts at 256 + 34 = 290, with its standard at 290, its code at 291 to 314 and
        // its name at 315 to 323.
        const int at = Code_List + i * Code_Entry_Len;
        v.Codes[i].Standard = Byte_At(block, at);
        v.Codes[i].Code = Hex_To_Code_String(Field_At(block, at + Code_Text, Code_Text_Len));
        v.Codes[i].Name = Hex_To_Name_String(Field_At(block, at + Code_Name, Code_Name_Len));
    }
    for (int i = 0; i < Five_Tone_Ptt_Count; ++i) {
        const int at = Ptt_List + i * Ptt_Entry_Len;
        v.Ptt_Ids[i].Type = Byte_At(block, at + Ptt_Type);
        v.Ptt_Ids[i].Standard = Byte_At(block, at + Ptt_Standard);
        v.Ptt_Ids[i].Start = Hex_To_Code_String(Field_At(block, at + Ptt_Start, Code_Text_Len));
        v.Ptt_Ids[i].End = Hex_To_Code_String(Field_At(block, at + Ptt_End, Code_Text_Len));
    }
    for (int i = 0; i < Five_Tone_Info_Count; ++i) {
        const int at = Info_List + i * Info_Entry_Len;
        v.Info_Codes[i].Function = Byte_At(block, at);
        v.Info_Codes[i].Code = Hex_To_Code_String(Field_At(block, at + Info_Code, Code_Text_Len));
    }
    return v;
}

void Encode_Five_Tone_Block(const Five_Tone_Values &v, QString &block)
{
    block = block.toUpper();
    Put_Text(block, Own_Id, Own_Id_Len, v.Own_Id, Hex_To_Code_String, Own_Id_Len);
    for (int i = 0; i < Encoder_Count; ++i)
        Put_Index(block, Encoder_First + i, v.Encoder[i]);
    Put_Standard(block, Decode_Standard, v.Decode_Standard);
    // A set of eight flags has no absent state, so it is written as it is, without the check for
    // -1.
    Put_Byte(block, Decode_Digits, v.Decode_Digits);
    Put_Index(block, Decode_Response, v.Decode_Response);
    Put_Index(block, Auto_Reset_Time, v.Auto_Reset_Time);
    Put_Index(block, Ani_Display, v.Ani_Display);
    for (int i = 0; i < Five_Tone_Code_Count; ++i) {
        const int at = Code_List + i * Code_Entry_Len;
        Put_Standard(block, at, v.Codes[i].Standard);
        Put_Text(block, at + Code_Text, Code_Text_Len, v.Codes[i].Code.toUpper(), Hex_To_Code_String, Code_Text_Len);
        Put_Text(block, at + Code_Name, Code_Name_Len, v.Codes[i].Name, Hex_To_Name_String, Code_Name_Len - 1);
    }
    for (int i = 0; i < Five_Tone_Ptt_Count; ++i) {
        const int at = Ptt_List + i * Ptt_Entry_Len;
        Put_Index(block, at + Ptt_Type, v.Ptt_Ids[i].Type);
        Put_Standard(block, at + Ptt_Standard, v.Ptt_Ids[i].Standard);
        Put_Text(block, at + Ptt_Start, Code_Text_Len, v.Ptt_Ids[i].Start.toUpper(), Hex_To_Code_String, Code_Text_Len);
        Put_Text(block, at + Ptt_End, Code_Text_Len, v.Ptt_Ids[i].End.toUpper(), Hex_To_Code_String, Code_Text_Len);
    }
    for (int i = 0; i < Five_Tone_Info_Count; ++i) {
        const int at = Info_List + i * Info_Entry_Len;
        Put_Index(block, at, v.Info_Codes[i].Function);
        Put_Text(block, at + Info_Code, Code_Text_Len, v.Info_Codes[i].Code.toUpper(), Hex_To_Code_String, Code_Text_Len);
    }
}
