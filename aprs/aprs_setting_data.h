#ifndef APRS_SETTING_DATA_H
#define APRS_SETTING_DATA_H

// The APRS settings record and the codec of its 1024-byte block at 0x15500. No widgets here:
// the APRS sub-pages move values between this record and their widgets.

#include <QString>
#include <QStringList>

class DATA_FILE_READ_WRITE;

constexpr int APRS_Report_Type_Count = 7;   // MIC-E, Position, Weather, Object, Item, Status, Other
constexpr int APRS_Beacon_Channel_Count = 8;
constexpr int APRS_Path_Entry_Max = 8;
constexpr int APRS_Comment_Bytes = 64;
constexpr int APRS_Current_Channel_Key = 8;  // beacon channel combo item "current channel"

// One custom beacon channel row.
struct APRS_Beacon_Channel
{
    QString Tx_Freq;     // MHz with six decimals, empty for a free row
    int Tx_Power = 0;    // 0 low, 1 middle, 2 high
    int WN = 0;          // 0 wide, 1 narrow
    int Tone_Type = 0;   // 0 none, 1 CTCSS, 2 DCS
    QString Tone_Value;  // item of the CTCSS or DCS list, or the "none" text
    // Fields the user picked from their list since the load: written even where the pick equals
    // what an out-of-list stored byte decodes to. Not part of the row's value.
    bool Power_Chosen = false;
    bool WN_Chosen = false;
    bool Tone_Chosen = false;  // type or value

    bool operator==(const APRS_Beacon_Channel &o) const
    {
        return Tx_Freq == o.Tx_Freq && Tx_Power == o.Tx_Power && WN == o.WN && Tone_Type == o.Tone_Type
               && Tone_Value == o.Tone_Value;
    }
};

// The settings whose stored byte the decoder moves into its list (a byte past the list reads as
// the first item, a flag byte other than 0 as on, a current-channel byte other than 1 as no). A
// page marks the ones the user picked or clicked, and the encoder then writes the choice even
// where it equals the decoded value; an unmarked one keeps its stored byte.
enum APRS_Listed_Setting {
    APRS_Listed_RF_Send_Beacon,
    APRS_Listed_TNC_USB_Output,
    APRS_Listed_TNC_USB_Format,
    APRS_Listed_TNC_SPP_Output,
    APRS_Listed_TNC_SPP_Format,
    APRS_Listed_TNC_BLE_Output,
    APRS_Listed_TNC_BLE_Format,
    APRS_Listed_TNC_USB_Input,
    APRS_Listed_TNC_SPP_Input,
    APRS_Listed_TNC_BLE_Input,
    APRS_Listed_Beacon_Use_Current_Channel,
    APRS_Listed_Band_A_Decode,
    APRS_Listed_Band_B_Decode,
    APRS_Listed_Decode_CRC_Check,
    APRS_Listed_Tx_Side_Tone,
    APRS_Listed_Report_Filter,  // + the report type
    APRS_Listed_Report_Ring = APRS_Listed_Report_Filter + APRS_Report_Type_Count,  // + the report type
    APRS_Listed_Setting_Count = APRS_Listed_Report_Ring + APRS_Report_Type_Count
};

struct APRS_Setting_Data
{
    QString Own_Call_Sign;
    int Own_SSID = 0;
    int Symbol_Table = 0;
    int Symbol_Index = 0;
    bool Band_A_Decode = false;
    bool Band_B_Decode = false;
    bool Report_Filter[APRS_Report_Type_Count] = {};
    int Report_Popup[APRS_Report_Type_Count] = {};
    bool Report_Ring[APRS_Report_Type_Count] = {};
    bool Decode_CRC_Check = false;
    QString Dest_Call_Sign;
    int Dest_SSID = 0;
    APRS_Beacon_Channel Beacon_Channel_List[APRS_Beacon_Channel_Count];
    int Beacon_Channel = 0;
    int Beacon_Use_Current_Channel = 0;
    int Beacon_Type = 0;
    int Manual_Beacon_Mode = 0;
    int Auto_Beacon_Interval = 0;
    QString Fixed_Latitude;
    QString Fixed_Longitude;
    QString Fixed_Altitude;
    int Latitude_NS = 0;
    int Longitude_EW = 0;
    int Altitude_Unit = 0;
    int Tx_Preamble = 0;
    int Tx_End_Delay = 0;
    bool Tx_Side_Tone = false;
    int Manual_Beacon_Interval = 0;
    int Manual_Beacon_Band = 0;
    int RF_Send_Beacon = 0;
    QString Digi_Path;
    QString Comment_Text;
    int TNC_USB_Output = 0;
    int TNC_USB_Format = 0;
    int TNC_SPP_Output = 0;
    int TNC_SPP_Format = 0;
    int TNC_BLE_Output = 0;
    int TNC_BLE_Format = 0;
    int TNC_USB_Input = 0;
    int TNC_SPP_Input = 0;
    int TNC_BLE_Input = 0;
    bool Chosen[APRS_Listed_Setting_Count] = {};  // by APRS_Listed_Setting
};

// Value lists of the codec; the translated items use the context QObject.
QStringList Get_CTCSS_List();
QStringList Get_DCS_List();
QStringList Get_None_List();
QStringList Get_TNC_Output_List();
QStringList Get_TNC_Format_List();
QStringList Get_On_Off_List();

// The block as hex text (two digits per byte) into a record. Never fails: a missing byte reads 0.
APRS_Setting_Data Decode_APRS_Block(const QString &hex);

// The record written into the block text in place; bytes the record does not own keep their
// digits (upper-cased). The text must hold the whole block.
QString Encode_APRS_Block(const APRS_Setting_Data &data, QString hex);

// Whether the block can take the record: a custom beacon channel 0-7, or current-channel mode.
bool APRS_Beacon_Channel_Storable(const APRS_Setting_Data &data);

// The record the pages show before any load, and the block the default documents carry: that
// record in clean bytes (unused bytes erased).
APRS_Setting_Data APRS_Default_Setting_Data();
QString APRS_Default_Block();

// Image side: read the block into the record (always 1) and write the record back (true only
// when the whole block was read and written).
int Decoder_APRS_Setting_Data(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File, APRS_Setting_Data *data);
bool Encoder_APRS_Setting_Data(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File, const APRS_Setting_Data *data);

// The transmit bands of the beacon channels (Hz).
namespace APRS_Beacon_Band {
constexpr int VHF_Low = 136000000;
constexpr int VHF_High = 174000000;
constexpr int UHF_Low = 400000000;
constexpr int UHF_High = 470000000;
}  // namespace APRS_Beacon_Band

// A typed beacon frequency (MHz) moved into the transmit bands and onto the 2.5/3.125 kHz grid,
// written with three integer digits and six decimals.
QString Normalize_Beacon_Tx_Freq_Text(const QString &text);

#endif
