#ifndef CHANNEL_INFO_FORM_H
#define CHANNEL_INFO_FORM_H

#include "channels/channel_frequency.h"
#include "channels/chirp_csv_mapping.h"
#include "channels/channel_membership.h"
#include "channels/channel_record.h"
#include "channels/channel_row_plan.h"
#include "channels/channel_value_lists.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTableWidgetSelectionRange>
#include <QVector>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QAction;
class QComboBox;
class QKeyEvent;
class QListWidget;
class QMenu;
class QProgressDialog;
class QTableWidget;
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

// What a memory row holds, as the page keeps it: the record bytes, the scan-mark code and the two
// membership masks. Row operations move these, never the translated cell texts.
struct Channel_Row_Content
{
    bool Present = false;
    QString Record_Hex;
    int Scan_Mark = Scan_Mark_None;
    quint32 Zones = 0;
    quint32 Scan_Lists = 0;

    bool operator==(const Channel_Row_Content &other) const
    {
        return Present == other.Present && Record_Hex == other.Record_Hex && Scan_Mark == other.Scan_Mark
               && Zones == other.Zones && Scan_Lists == other.Scan_Lists;
    }
    bool operator!=(const Channel_Row_Content &other) const { return !(*this == other); }
};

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

    // The channel table of the page's form.
    QTableWidget *Table() const;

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
    // A caller that sets the membership cells itself right after passes with_memberships false.
    void Decoder_One_Channel_Info_To_Table(int channel, const QString &record_hex, bool with_memberships = true);
    QString Encoder_One_Channel_Info_From_Table(int channel) const;
    // The texts the table shows for a record, indexed by column (scan mark and lists left empty).
    QStringList Record_Cell_Texts(const Channel_Record &record) const;
    // Whether a row's cells were decoded from its record in Channel_Info_Hex (and stored since);
    // a row filled otherwise (a new channel's defaults, an emptied row) is encoded whole.
    void Set_Row_Shows_Record(int row, bool shows);
    void Set_One_Channel_Flag(bool present, int channel);
    void Write_Channel_Flag_To_Ram();
    void Update_One_Channel_Flag(bool present, int channel);
    void Rebuild_Channel_Flags();
    QString Encoder_One_Channel_Scan_Mark(QString scan_mark_hex, int channel, const QString &mark_text) const;

    // Row storage and membership helpers.
    // Encodes and stores a row; the memory page writes it into the image at once and, when a
    // field the zone and scan-list tables show changed, asks every table holding the channel to
    // redraw it.
    void Save_One_Channel_Row(QTableWidgetItem *item);
    // Asks every zone and scan-list table holding memory channel `channel` to redraw its row.
    void Tell_Lists_Channel_Changed(int channel);
    // The memory page's link words and list counts (Zone_Flag_Hex, ScanList_Flag_Hex,
    // Zone_Member_Counts, ScanList_Member_Counts) and the lists that refused a channel.
    const Channel_Membership &Membership() const { return Membership_Data; }
    Channel_Membership &Membership() { return Membership_Data; }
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
    // Removes the combo-box editor without taking its text.
    void Drop_Cell_ComboBox();
    // The combo-box editor, when one is open, goes before another cell takes over: it takes its
    // text while its list is open, and goes with no change once its list has closed unpicked.
    void Settle_Cell_ComboBox();
    // An open line or check-list editor commits its text through the change slot and closes.
    void Commit_Cell_Editor();

    // Cell change handling. Each handler changes only cells of the item's row and neither stores
    // the row nor emits anything; the change slot does that.
    void Rx_Freq_Item_Changed(QTableWidgetItem *item);
    void Set_New_Channel_Defaults(int row, const QString &rx_text);
    QString Normalize_Rx_Freq_Text(const QString &rx_text, const QString &mode_text, const QString &step_text) const;
    void Duplex_Item_Changed(QTableWidgetItem *item);
    void Offset_Freq_Item_Changed(QTableWidgetItem *item);
    void Mode_Or_Step_Item_Changed(QTableWidgetItem *item);
    // A channel on an FM mode whose step no FM channel has (8.33k) takes 25k.
    void Put_FM_Mode_Step(int row);
    // Whether the row's stored record is an AM channel with step 8.33k.
    bool Stored_On_833_Raster(int row) const;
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

    // Right-click menu, selection helpers and the row operations of the memory page.
    void Init_Right_Key_Menu();
    void Retranslate_Right_Key_Menu();
    void on_tableWidget_customContextMenuRequested(const QPoint &pos);
    // Enables the menu's entries for the current selection (the menu's opening without its popup).
    void Prepare_Right_Key_Menu();
    void Prepare_Batch_Add_Sub_Menus();
    void SelectRanges_Extern_Select_Each_Rows();
    bool Gather_Selected_Rows(const QList<QTableWidgetSelectionRange> &ranges);
    QList<int> Selected_Row_Numbers() const;
    QList<int> Selected_Used_Row_Numbers() const;
    bool Row_Op_Allowed_Now(Row_Op op) const;
    // Gathers the selected rows (Selected_Rows, Selected_Used_Rows) and tells whether op may run
    // on them now.
    bool Gather_Rows_For(Row_Op op);
    bool Handle_Shortcut_Key(QKeyEvent *event);
    void on_tableWidget_Right_Key_Menu_Cut_triggered();
    void on_tableWidget_Right_Key_Menu_Copy_triggered();
    void on_tableWidget_Right_Key_Menu_Paste_triggered();
    void on_tableWidget_Right_Key_Menu_Delete_triggered();
    void on_tableWidget_Right_Key_Menu_Clear_triggered();
    void on_tableWidget_Right_Key_Menu_Insert_triggered();
    void on_tableWidget_Right_Key_Menu_Move_Up_triggered();
    void on_tableWidget_Right_Key_Menu_Move_Down_triggered();
    bool Row_Operation_Busy() const { return Row_Operation_Running; }
    // A pending cut is held as row numbers: anything that renumbers or empties rows drops it.
    void Drop_Pending_Cut();
    bool Clipboard_Held() const { return !Clip_Ranges.isEmpty(); }
    // A table page that refused an add leaves the channel out of that list; the lists refused
    // during one edit (full, or missing from the document) are named in one warning once the
    // edit is over (an open check list first closes).
    void Report_Refused_List_Adds();

    Channel_Row_Content Row_Content(int row) const;
    // What each row the plan changes is to hold, taken before anything is written.
    QMap<int, Channel_Row_Content> Planned_Contents(const QVector<int> &plan) const;
    // Writes the given rows in one pass: records, marks and presence first, then the lists follow
    // the plan (when given: plan[row] = the row whose channel it now holds), then every removal
    // from a list, then every addition, then one display update per list of each written row.
    void Write_Row_Contents(const QMap<int, Channel_Row_Content> &rows, QProgressDialog *progress,
                            const QVector<int> &plan = QVector<int>());
    // Every zone and scan list holding a channel the plan moves renumbers it in its slot (or
    // empties the slot of a channel the plan drops); the link words follow without change signals.
    void Renumber_List_Members(const QVector<int> &plan);
    QProgressDialog *Create_Progress_Dialog(int count);

    // Batch add to a zone or scan list.
    void Batch_Add_Channels_To_Zone(int Zone_Index);
    void Batch_Add_Channels_To_ScanList(int Scan_List_Index);
    void Batch_Add_Channels(bool zone, int index);
    bool Batch_Add_Confirm(bool Is_Zone, int Index, const QList<int> &Channels);

    // CHIRP-layout CSV files of the memory channels.
    bool Export_CHIRP_CSV(const QString &path);
    bool Import_CHIRP_CSV(const QString &path);
    // Whether the user lets an import of count channels clear or overwrite the channels that hold
    // data among rows (true at once when none does).
    bool Import_May_Replace(const QSet<int> &named_rows, int count);
    Chirp_Channel_Cells Row_Chirp_Cells(int row) const;
    void Fill_Row_From_Chirp_Cells(int row, const Chirp_Channel_Cells &cells);

    QMenu *Right_Key_Menu = nullptr;
    QAction *Action_Cut = nullptr;
    QAction *Action_Copy = nullptr;
    QAction *Action_Paste = nullptr;
    QAction *Action_Insert = nullptr;
    QAction *Action_Delete = nullptr;
    QAction *Action_Clear = nullptr;
    QAction *Action_Move_Up = nullptr;
    QAction *Action_Move_Down = nullptr;
    QAction *Action_Add_To_Zone = nullptr;
    QAction *Action_Add_To_ScanList = nullptr;
    QMenu *Zone_Sub_Menu = nullptr;
    QMenu *ScanList_Sub_Menu = nullptr;
    QListWidget *Zone_Pick_List = nullptr;
    QListWidget *ScanList_Pick_List = nullptr;
    QList<QTableWidgetSelectionRange> Select_Ranges;
    QStringList Selected_Used_Rows;
    QStringList Selected_Rows;

    // The page's clipboard: the ranges of the last cut or copy (empty: nothing held), the rows
    // of a pending cut, or the rows and contents of a copy.
    QList<QTableWidgetSelectionRange> Clip_Ranges;
    QList<int> Copy_Rows;
    QList<int> Cut_Rows;
    QList<Channel_Row_Content> Clip_Contents;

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
    QString Channel_Info_Hex;
    QString One_Channel_Hex;
    // Which copies were read whole: a block not read whole is never written back.
    bool Channel_Flag_Whole = false;
    bool Scan_Mark_Whole = false;
    QVector<bool> Channel_Record_Whole;
    QVector<bool> Row_Shows_Record;
    // The cell whose item the user has just picked again: its field is written even when its
    // text did not change.
    int Chosen_Row = -1;
    int Chosen_Column = -1;

    QString Progress_Style_Sheet;
    DATA_FILE_READ_WRITE *Read_Wirte_Temp_File = nullptr;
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
    // New_CH_Nums[old channel] = its new number, -1 for a channel that is gone.
    void Zone_CH_List_Renumber_Signal(int &Result, int Zone_Index, const QVector<int> &New_CH_Nums);
    void Scan_CH_List_Renumber_Signal(int &Result, int Scan_List_Index, const QVector<int> &New_CH_Nums);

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
    Ui::CHANNEL_INFO_FORM *ui = nullptr;
    Channel_Membership Membership_Data;
    // The widening of Fit_Membership_Column_Widths for the given rows only (all rows when null).
    void Widen_Membership_Columns(const QList<int> *rows);
    // Widths of membership texts measured so far, in the font they were measured with.
    QHash<QString, int> Membership_Text_Widths;
    QFont Membership_Text_Font;
    Channel_Freq_Limits Freq_Limits() const;
    // Gives a memory channel a new mask, telling the lists (when Signal_Emit) and showing what
    // they refused; returns the mask the channel has now.
    quint32 Update_Mask(bool zone, int CH_Num, quint32 Bitmap, bool Write_Ram_File_Later, bool Signal_Emit);
    void Show_Refused_Membership(bool zone, int CH_Num, int list_index, quint32 mask);
    void Write_Block(int address, const QString &hex, bool whole);
    void Write_Link_Words(bool zone);
    QString Membership_Cell_Text(quint32 mask) const;
    void Set_Edit_Triggers_For(int row, int column);
    void Apply_Decoded_Colors(int row, const Channel_Record &record);

    int Change_Slot_Suspended = 0;
    bool Row_Operation_Running = false;
    friend class Row_Operation_Frame;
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
