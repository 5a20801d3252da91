#ifndef FIVE_TONE_BLOCK_H
#define FIVE_TONE_BLOCK_H

#include <QString>

// The 5-tone block (2048 bytes) as hex text in, plain values out, and back. Index values are the
// stored bytes (0..255); an absent value is -1 on encode (a combo box with no current item).

namespace Five_Tone_Offset {
constexpr int Own_Id = 0;
constexpr int Own_Id_Len = 8;
constexpr int Encoder_First = 10; // side tone .. PTT ID pause time, bytes 10-17
constexpr int Encoder_Count = 8;
constexpr int Decode_Standard = 30;
constexpr int Decode_Digits = 31;
constexpr int Decode_Response = 32;
constexpr int Auto_Reset_Time = 33;
constexpr int Ani_Display = 34;
constexpr int Code_List = 256;
constexpr int Code_Entry_Len = 34;
constexpr int Code_Text = 1;
constexpr int Code_Text_Len = 24;
constexpr int Code_Name = 25;
constexpr int Code_Name_Len = 9;
constexpr int Ptt_List = 832;
constexpr int Ptt_Entry_Len = 50;
constexpr int Ptt_Type = 0;
constexpr int Ptt_Standard = 1;
constexpr int Ptt_Start = 2;
constexpr int Ptt_End = 26;
constexpr int Info_List = 1344;
constexpr int Info_Entry_Len = 25;
constexpr int Info_Code = 1;
} // namespace Five_Tone_Offset

constexpr int Five_Tone_Code_Count = 16;
constexpr int Five_Tone_Ptt_Count = 8;
constexpr int Five_Tone_Info_Count = 16;
constexpr int Five_Tone_Standard_Count = 15;

struct Five_Tone_Code_Entry
{
    int Standard = 0;
    QString Code;
    QString Name;
};

struct Five_Tone_Ptt_Entry
{
    int Type = 0;
    int Standard = 0;
    QString Start;
    QString End;
};

struct Five_Tone_Info_Entry
{
    int Function = 0;
    QString Code;
};

struct Five_Tone_Values
{
    QString Own_Id;
    int Encoder[Five_Tone_Offset::Encoder_Count] = {};
    int Decode_Standard = 0;
    int Decode_Digits = 0; // bit k = decode position k+1
    int Decode_Response = 0;
    int Auto_Reset_Time = 0;
    int Ani_Display = 0;
    Five_Tone_Code_Entry Codes[Five_Tone_Code_Count];
    Five_Tone_Ptt_Entry Ptt_Ids[Five_Tone_Ptt_Count];
    Five_Tone_Info_Entry Info_Codes[Five_Tone_Info_Count];
};

// Fields that lie beyond the end of a short text read as empty, zero or cleared.
Five_Tone_Values Decode_Five_Tone_Block(const QString &block);

// Replaces the fields in block (hex text of the whole block) and upper-cases it. A text that still
// shows what its stored bytes decode to keeps those bytes, so stray bytes survive an unedited
// save. An absent index (-1) keeps its byte, except the standards, where it stores 0xFF.
void Encode_Five_Tone_Block(const Five_Tone_Values &values, QString &block);

#endif
