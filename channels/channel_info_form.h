#ifndef CHANNEL_INFO_FORM_H
#define CHANNEL_INFO_FORM_H

#include "channels/channel_frequency.h"
#include "channels/channel_record.h"
#include "channels/channel_value_lists.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QComboBox;
class QTableWidgetItem;

namespace Ui {
class CHANNEL_INFO_FORM;
}

// The 26 columns of the channel table.
namespace Channel_Column {
enum {
    Rx_Freq, Tx_Freq, Name, Duplex, Offset_Freq, Reverse, Step, Mode, Power, Rx_Only, Busy_Lock,
    Scan_Mark, Scramble, Compander, Squelch_Type, Tone_Encode_Type, Tone_Decode_Type, Encode_Tone,
    Decode_Tone, DCS_Polarity, Optional_Signal, PTT_ID, Two_Tone_Decode, APRS_Rx, Zones, Scan_Lists,
    Count
};
}

// The channel table page: memory channels (kind 0), the two VFO records (kind 1) or the two CALL
// records (kind 2). Each page keeps hex copies of its blocks; the memory page writes an edited
// record, the presence bit and the link words into the image at once, the VFO and CALL pages
// reach the image only through their save.
class CHANNEL_INFO_FORM : public QWidget, public Channel_Value_Lists
{
    Q_OBJECT

public:
    enum Kind { Memory = 0, Vfo = 1, Call = 2 };

    CHANNEL_INFO_FORM(QWidget *parent, int kind);
    ~CHANNEL_INFO_FORM() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Page contract.
    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File, bool resize);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    qint64 Retranslate_Windows_Text(bool also_headers);
    void Option_Select_Update(bool gps, bool scramble);

    // Construction and column model.
    void Read_System_Config();
    void Retranslate_Table_Header();
    void Set_Table_Header(bool with_columns);
    void Init_Table_Style(bool auto_width);
    bool Is_Column_Hidden(int column) const;
    void Update_Column_Visibility();
    void Reset_Column_Order();
    void Release_Auto_Column_Widths();
    void Adjust_Table_Layout();
    void Request_Table_Layout();
    int Pick_List_Max_Height() const;

    // Record and bitmaps.
    void Decoder_One_Channel_Info_To_Table(int channel, const QString &record_hex);
    QString Encoder_One_Channel_Info_From_Table(int channel) const;
    void Set_One_Channel_Flag(bool present, int channel);
    void Write_Channel_Flag_To_Ram();
    void Update_One_Channel_Flag(bool present, int channel);
    void Rebuild_Channel_Flags();
    QString Encoder_One_Channel_Scan_Mark(QString scan_mark_hex, int channel, const QString &mark_text) const;

    // Row storage and membership helpers.
    void Save_One_Channel_Row(QTableWidgetItem *item);
    QList<int> Count_Zone_Members(DATA_FILE_READ_WRITE *image) const;
    QList<int> Count_ScanList_Members(DATA_FILE_READ_WRITE *image) const;
    int Count_Channels_Not_In_List(int list_index, const QList<int> &channels, bool zone);
    bool Can_Add_Channels_To_List(int list_index, const QList<int> &channels, bool zone);

    // Cell editors.
    void Init_Item_Delegates();
    void Open_Cell_ComboBox(int row, int column, const QStringList &items);
    void Open_Duplex_Editor(int row, int column);
    void Open_Reverse_Editor(int row, int column);
    void Open_Step_Editor(int row, int column);
    void Open_Mode_Editor(int row, int column);
    void Open_Power_Editor(int row, int column);
    void Open_Rx_Only_Editor(int row, int column);
    void Open_Busy_Lock_Editor(int row, int column);
    void Open_Scan_Mark_Editor(int row, int column);
    void Open_Scramble_Editor(int row, int column);
    void Open_Compander_Editor(int row, int column);
    void Open_Squelch_Type_Editor(int row, int column);
    void Open_Tone_Encode_Type_Editor(int row, int column);
    void Open_Tone_Decode_Type_Editor(int row, int column);
    void Open_Encode_Tone_Editor(int row, int column);
    void Open_Decode_Tone_Editor(int row, int column);
    void Open_DCS_Polarity_Editor(int row, int column);
    void Open_Optional_Signal_Editor(int row, int column);
    void Open_PTT_ID_Editor(int row, int column);
    void Open_Two_Tone_Decode_Editor(int row, int column);
    void Open_APRS_Rx_Editor(int row, int column);
    QString Normalize_Offset_Freq_Text(const QString &text) const;
    QString Normalize_Tx_Freq_Text(const QString &text) const;
    void Normalize_Tx_Freq_Item(QTableWidgetItem *item);
    QString Calc_Tx_Freq_Text(const QString &rx_text, const QString &offset_text, int duplex) const;
    void Limit_Name_Item(QTableWidgetItem *item);
    // Closes every open cell editor without taking its text (loads and retranslates).
    void Discard_Cell_Editors();

    // Cell change handling. Each handler changes only cells of the item's row and neither stores
    // the row nor emits anything; the change slot does that.
    void Rx_Freq_Item_Changed(QTableWidgetItem *item);
    void Set_New_Channel_Defaults(int row, const QString &rx_text);
    QString Normalize_Rx_Freq_Text(const QString &rx_text, const QString &mode_text, const QString &step_text) const;
    void Duplex_Item_Changed(QTableWidgetItem *item);
    void Offset_Freq_Item_Changed(QTableWidgetItem *item);
    void Mode_Or_Step_Item_Changed(QTableWidgetItem *item);
    void Squelch_Type_Item_Changed(QTableWidgetItem *item);
    void Tone_Encode_Type_Item_Changed(QTableWidgetItem *item);
    void Tone_Decode_Type_Item_Changed(QTableWidgetItem *item);
    void Optional_Signal_Item_Changed(QTableWidgetItem *item);
    void Erase_One_Channel(int channel);

    // Routines that set many cells suspend the change slot (Change_Slot_Suspension) instead of
    // disconnecting it; suspensions nest, so an inner routine never resumes what its caller
    // suspended. The slot stays connected once, from the constructor on.
    void Suspend_Change_Slot() { ++Change_Slot_Suspended; }
    void Resume_Change_Slot() { --Change_Slot_Suspended; }
    bool Change_Slot_Is_Suspended() const { return Change_Slot_Suspended > 0; }

    // The channel index of a table row of this page, and back.
    int Channel_Of_Row(int row) const;
    int Row_Of_Channel(int channel) const;
    int Page_Row_Count() const;
    int Page_First_Channel() const;

    // Current text of a cell ("" without an item).
    QString Cell_Text(int row, int column) const;
    void Set_Cell_Text(int row, int column, const QString &text);
    void Set_Cell_Dimmed(int row, int column, bool dimmed);

    static const QColor Normal_Text_Color;
    static const QColor Dimmed_Text_Color;
    static const QColor Current_Row_Color;

    // Settings (presets are overwritten by the settings file).
    int Freq_Limit_Left = 108000000;
    int Freq_Limit_Right = 585000000;
    int Offset_Freq_Limit_Left = 2500;
    int Offset_Freq_Limit_Right = 100000000;
    int Freq_Tx_Limit_Left_1 = 136000000;
    int Freq_Tx_Limit_Right_1 = 174000000;
    int Freq_Tx_Limit_Left_2 = 400000000;
    int Freq_Tx_Limit_Right_2 = 470000000;
    int Channel_Info_Store_Addr = 0x8000;
    int Channel_Info_Each_Len = 48;
    int Channel_Mem_Count = 1000;
    int Channel_Vfo_Count = 2;
    int Channel_Call_Count = 2;
    bool Function_GPS = false;
    bool Function_Scramble = false;

    // Hex copies of the page's blocks.
    QString Channel_Flag_Hex;
    QString Scan_Mark_Hex;
    QString Zone_Flag_Hex;
    QString ScanList_Flag_Hex;
    QList<int> Zone_Member_Counts;
    QList<int> ScanList_Member_Counts;
    QString Channel_Info_Hex;
    QString One_Channel_Hex;
    // Which copies were read whole: a block not read whole is never written back.
    bool Channel_Flag_Whole = false;
    bool Scan_Mark_Whole = false;
    bool Zone_Flag_Whole = false;
    bool ScanList_Flag_Whole = false;
    QVector<bool> Channel_Record_Whole;

    QString Progress_Style_Sheet;
    DATA_FILE_READ_WRITE *Read_Wirte_Temp_File = nullptr;
    Ui::CHANNEL_INFO_FORM *ui = nullptr;
    QString ComboBox_Style_Sheet;
    int Channel_Type = Memory;
    bool Table_Layout_Pending = false;

    QComboBox *Cell_ComboBox = nullptr;
    int Cell_ComboBox_Row = -1;
    int Cell_ComboBox_Column = -1;

signals:
    void Zone_CH_List_Change_Signal(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void Scan_CH_List_Change_Signal(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    void Zone_CH_List_Update_One_Display_Signal(int &Result, int Zone_Index, int CH_Num);
    void Scan_CH_List_Update_One_Display_Signal(int &Result, int Scan_List_Index, int CH_Num);

public slots:
    void Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap,
                                                                        bool Write_Ram_File_Later, bool Signal_Emit);
    void Encoder_Update_One_Channel_Zone_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);
    void Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap,
                                                                            bool Write_Ram_File_Later,
                                                                            bool Signal_Emit);
    void Encoder_Update_One_Channel_ScanList_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);
    int Decoder_Get_One_Channel_Zone_Flag_Bitmap(int CH_Num);
    int Decoder_Get_One_Channel_ScanList_Flag_Bitmap(int CH_Num);
    void Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    void Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void on_tableWidget_itemChanged(QTableWidgetItem *item);
    void on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_tableWidget_cellDoubleClicked(int row, int column);
    void on_combox_item_changed(int index);
    void HorizontalScrollBar_Value_Changed(int value);
    void Fit_Membership_Column_Widths();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Channel_Freq_Limits Freq_Limits() const;
    void Update_Mask(bool zone, int CH_Num, quint32 Bitmap, bool Write_Ram_File_Later, bool Signal_Emit);
    void Write_Block(int address, const QString &hex, bool whole);
    void Set_Edit_Triggers_For(int row, int column);
    void Apply_Decoded_Colors(int row, const Channel_Record &record);

    int Change_Slot_Suspended = 0;
};

// Suspends a page's change slot for the lifetime of the guard.
class Change_Slot_Suspension
{
public:
    explicit Change_Slot_Suspension(CHANNEL_INFO_FORM *page) : Page(page) { Page->Suspend_Change_Slot(); }
    ~Change_Slot_Suspension() { Page->Resume_Change_Slot(); }
    Change_Slot_Suspension(const Change_Slot_Suspension &) = delete;
    Change_Slot_Suspension &operator=(const Change_Slot_Suspension &) = delete;

private:
    CHANNEL_INFO_FORM *Page;
};

#endif  // CHANNEL_INFO_FORM_H
