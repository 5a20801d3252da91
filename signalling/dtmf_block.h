#ifndef DTMF_BLOCK_H
#define DTMF_BLOCK_H

#include <QByteArray>
#include <QString>

#include <array>

// The DTMF block (Memory_Map::Dtmf_Settings, 1024 bytes) as values, and back. No widgets here:
// the DTMF page only moves these values to and from its edits and combo boxes.

namespace Dtmf_Offset {
constexpr int Own_Id = 0;
constexpr int Own_Id_Len = 8;
constexpr int Code_List = 40;
constexpr int Code_Len = 24;
constexpr int Code_Count = 16;
constexpr int Ptt_Id_List = 450;
constexpr int Ptt_Id_Entry_Len = 49;
constexpr int Ptt_Id_Count = 8;
constexpr int Ptt_Id_Type = 0;  // within an entry
constexpr int Ptt_Id_Start = 1;
constexpr int Ptt_Id_End = 25;
constexpr int Kill_Code = 900;
constexpr int Stun_Code = 924;
constexpr int Wake_Code = 948;
constexpr int Remote_Code_Len = 24;
} // namespace Dtmf_Offset

// The kill, stun and wake-up edits hold fewer characters than their fields.
constexpr int Dtmf_Remote_Code_Chars = 14;

// The index bytes, one combo box each.
enum Dtmf_Setting
{
    Dtmf_Separator,
    Dtmf_Group_Call_Code,
    Dtmf_Dialer_Type,
    Dtmf_Side_Tone,
    Dtmf_Send_Time,
    Dtmf_First_Digit_Time,
    Dtmf_Pre_Carrier_Time,
    Dtmf_Delay_After_Send,
    Dtmf_D_Code_Pause,
    Dtmf_Ptt_Id_Pause_Time,
    Dtmf_Decode_Response,
    Dtmf_Auto_Reset_Time,
    Dtmf_Ani_Display,
    Dtmf_Setting_Count
};

constexpr int Dtmf_Setting_Offset[Dtmf_Setting_Count] = {10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32};

struct DTMF_PTT_ID_ENTRY
{
    int Type = -1;
    QString Start_Code;
    QString End_Code;
};

struct DTMF_BLOCK_VALUES
{
    QString Own_Id;
    // The stored index bytes (0..255). On encoding, -1 (a combo box with no current item)
    // leaves the byte as it is.
    std::array<int, Dtmf_Setting_Count> Settings;
    QString Kill_Code;
    QString Stun_Code;
    QString Wake_Code;
    std::array<QString, Dtmf_Offset::Code_Count> Codes;
    std::array<DTMF_PTT_ID_ENTRY, Dtmf_Offset::Ptt_Id_Count> Ptt_Ids;

    DTMF_BLOCK_VALUES() { Settings.fill(-1); }
};

// The values the page shows for a block of Dtmf_Settings_Len bytes (a shorter one counts as
// zero-filled): codes as their code characters, the remote codes cut to what their edits hold.
DTMF_BLOCK_VALUES Decode_Dtmf_Block(const QByteArray &block);

// The block with the values put in. A code equal to what the block already shows keeps its
// bytes, so untouched fields come back byte for byte; an edited code is stored tidied (upper
// case, E as '*', F as '#'), a code of blanks only as an empty one.
QByteArray Encode_Dtmf_Block(const DTMF_BLOCK_VALUES &values, const QByteArray &block);

#endif
