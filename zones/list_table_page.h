#ifndef LIST_TABLE_PAGE_H
#define LIST_TABLE_PAGE_H

// The member table of one zone or scan list: 128 rows, one per slot of the list block, with the
// slot's channel and six columns of its data; two row editors (channel picker, number editor),
// the edit menu, and the membership slots the memory channel page reaches through the shell.
// ZONE_TABLE_FORM and SCANLIST_TABLE_FORM add their form, signal and slot names. The page's
// sources are list_table_*.cpp, one job each; the menu's operations are pure edits of the list
// (list_row_plan.h), the picker and the number editor one row-editor class (list_row_editor.h).

#include "channels/list_members.h"
#include "shell/channel_store.h"
#include "shell/page_registry.h"
#include "zones/list_row_editor.h"

#include <QList>
#include <QStringList>
#include <QVector>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QTableWidget;

class List_Table_Page : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Row_Count = 128;
    static constexpr int Column_Count = 7;

    ~List_Table_Page() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text(bool redo_table_setup);
    void Fill_ComboBox_Lists();
    void Set_Title_Label(const QString &name);
    void Adjust_Table_Layout();

    int List_Index() const { return Index; }
    const QString &Member_List_Text() const { return Member_List; }
    bool Is_Read_Only() const { return Read_Only; }
    QTableWidget *Table() const { return Table_Widget; }
    QLabel *Title_Label() const { return Title; }
    QComboBox *Channel_Picker() const { return Row_Editor.Picker(); }
    QSpinBox *Channel_Number_Editor() const { return Row_Editor.Number_Editor(); }
    QMenu *Edit_Menu() const { return Menu; }
    // Move up, Move down, Clear, Delete, Cut, Paste, Insert.
    QList<QAction *> Edit_Actions() const;
    QList<int> Get_Selected_Rows() const;

    QStringList Mode_List;
    QStringList Power_List;
    QStringList Squelch_Type_List;
    QList<int> Selected_Rows;
    QList<int> Cut_Rows;

public slots:
    void on_Mouse_Right_Button_Menu_Requested(QPoint pos);
    void Mouse_Right_Button_Menu_Move_Up_Slot();
    void Mouse_Right_Button_Menu_Move_Down_Slot();
    void Mouse_Right_Button_Menu_Clear_Slot();
    void Mouse_Right_Button_Menu_Delete_Slot();
    void Mouse_Right_Button_Menu_Insert_Slot();
    void Mouse_Right_Button_Menu_Cut_Slot();
    void Mouse_Right_Button_Menu_Paste_Slot();

protected:
    struct Form_Widgets
    {
        QLabel *Title = nullptr;
        QWidget *Title_Line = nullptr;
        QTableWidget *Table = nullptr;
    };

    List_Table_Page(QWidget *parent, int index, bool zone);
    void Init_Page(const Form_Widgets &widgets);

    virtual void Emit_Change(int &Result, bool Is_Delete, int CH_Num) = 0;
    virtual void Retranslate_Form() = 0;

    // The membership slots of the twins (list_table_membership.cpp).
    void Change_Slot(int &Result, bool Is_Delete, int List_Index_Argument, int CH_Num);
    void Update_One_Display_Slot(int &Result, int List_Index_Argument, int CH_Num);
    // Channels that change number keep their slots (New_CH_Nums[old] = new, -1 for a channel
    // that is gone); Result is unavailable when the list cannot change.
    void Renumber_Slot(int &Result, int List_Index_Argument, const QVector<int> &New_CH_Nums);

    // list_table_events.cpp
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;
    // list_table_page.cpp
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Set-up, layout and texts (list_table_page.cpp); Text_Id follows the text tables there.
    enum Text_Id {
        Header_Channel, Header_Rx, Header_Tx, Header_Name, Header_Mode, Header_Power, Header_Squelch,
        Mode_FM, Mode_FM_N, Mode_AM, Mode_AM_N, Power_Low, Power_Mid, Power_High,
        Squelch_Carrier, Squelch_Tone, Squelch_Signalling, Squelch_Tone_And, Squelch_Tone_Or,
        Action_Move_Up, Action_Move_Down, Action_Clear, Action_Delete, Action_Cut, Action_Paste, Action_Insert,
        Progress_Label, Progress_Cancel, Progress_Title
    };
    // The text in the twin's own translation context.
    QString Text(Text_Id id) const;
    void Init_Table_Widget();
    void Set_Column_Headers();
    void Fit_Table_Layout();
    void Hold_Headers();
    void Release_Headers();

    // Load, save and the rows drawn from the list (list_table_rows.cpp).
    int Block_Address() const;
    bool Editable() const;
    QString Channel_Record(int channel) const;
    QString Presence() const;
    bool Is_Present(const QString &presence, int channel) const;
    void Refresh_All_Rows();
    // The row as its slot holds it: the channel's record, or empty cells.
    void Draw_Slot_Row(int row);
    void Show_One_Row(int row, int channel);
    void Fill_Row_From_Record(int row, const QString &record);
    void Clear_One_Row(int row);

    // Membership (list_table_membership.cpp): the change signal for a channel no slot holds any more.
    void Announce_Removal(int channel);

    // The edit menu (list_table_menu.cpp).
    void Init_Mouse_Right_Button_Menu();
    void Retranslate_Actions();
    void Select_Rows(const QList<int> &rows);
    void Move_Rows(bool up);

    // The row editors' work on the list (list_table_row_editing.cpp).
    // What a double click on the cell opens: the number editor on column 0, else the picker.
    void Open_Row_Editor(int row, int column);
    void Open_Channel_Picker(int row);
    void Span_Edit_Row(int row);
    void Build_Channel_Picker();
    QString Channel_Picker_Item_Text(int channel) const;
    void Choose_Picker_Row(int picker_row);
    void Close_Edit_Row();
    void Open_Channel_Number_Editor(int row);
    void Preview_Number(int row, int start, int value);
    void Finish_Number_Editor(int row, int start, int last);
    // Closed, the row shown as its slot holds it: a load or a retranslate takes nothing typed.
    void Discard_Row_Editors();
    // Closed as they stand (focus leaving the page, window deactivation).
    void Hide_Row_Editors();
    void Commit_Channel_To_Row(int channel, int row);
    QList<int> Other_Members(int except_value) const;

    const int Index;
    const bool Zone;
    QString Member_List;
    bool Read_Only = false;
    bool Busy = false;
    DATA_FILE_READ_WRITE *Image = nullptr;
    // Where the channel pages place the records the table shows.
    Channel_Store_Layout Store;

    QLabel *Title = nullptr;
    QWidget *Title_Line = nullptr;
    QTableWidget *Table_Widget = nullptr;

    int Editing_Row = -1;
    int Picker_Channel = -1;
    List_Row_Editor Row_Editor;

    QMenu *Menu = nullptr;
    QAction *Move_Up = nullptr;
    QAction *Move_Down = nullptr;
    QAction *Clear = nullptr;
    QAction *Delete = nullptr;
    QAction *Cut = nullptr;
    QAction *Paste = nullptr;
    QAction *Insert = nullptr;
};

// The hooks of a zone or scan-list table class: the usual ones, its layout and its title.
template <class T>
Page_Hooks List_Table_Page_Hooks()
{
    Page_Hooks hooks = Usual_Page_Hooks<T>();
    hooks.Adjust_Table_Layout = Page_Call(&List_Table_Page::Adjust_Table_Layout);
    hooks.Set_Title_Label = Page_Call(&List_Table_Page::Set_Title_Label);
    return hooks;
}

#endif  // LIST_TABLE_PAGE_H
