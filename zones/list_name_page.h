#ifndef LIST_NAME_PAGE_H
#define LIST_NAME_PAGE_H

// What the zone name page and the scan-list name page share: the 32 names and the A/B band
// selection with its two check-list popups. The two page classes add their forms, their name
// signal and the member names the shell calls them by.

#include "shell/page_registry.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class BandCheckMenu;
class DATA_FILE_READ_WRITE;
class QHBoxLayout;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

// Source texts of one twin, in its translation context.
struct List_Name_Texts
{
    const char *Context;
    const char *Default_Name;      // "%1" = list index
    const char *Placeholder;       // popup without any list to offer
    const char *Nothing_Selected;
    const char *Several_Selected;  // "%1" = count
    const char *Header;
    const char *Notice_Title;
    const char *Name_Not_Stored;  // "%1" = list index
    const char *Band_Not_Stored;
};

class List_Name_Page : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Zone, Scan_List };
    static constexpr int List_Count = 32;

    ~List_Name_Page() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Fill_Default_Name_List();
    static QString Truncate_Utf8_Name(const QString &text);
    // The 32 names of one kind's lists in the image, each the default name where its entry
    // holds none; a short block reads as zero bytes.
    static QStringList Names_In_Image(DATA_FILE_READ_WRITE *image, Kind kind, const List_Name_Texts &texts);

    QStringList Default_Name_List;
    QStringList Name_List;

    // band 0 is A, any other value B
    BandCheckMenu *Band_Popup(int band) const { return Popups[band ? 1 : 0]; }
    QToolButton *Band_Button(int band) const { return Buttons[band ? 1 : 0]; }
    QTableWidget *Name_Table() const { return Table; }

protected:
    struct Form_Widgets
    {
        QTableWidget *Table = nullptr;
        QLabel *Names_Heading = nullptr;
        QWidget *Names_Line = nullptr;
        QHBoxLayout *Band_Rows[2] = {nullptr, nullptr};  // zone page: the page adds its buttons here
        QToolButton *Form_Buttons[2] = {nullptr, nullptr};  // scan-list page: the form's buttons
    };

    List_Name_Page(QWidget *parent, Kind kind, const List_Name_Texts &texts);
    // The rest of construction, once the subclass has set up its form.
    void Init_Page(const Form_Widgets &widgets);

    virtual void Emit_Name_Changed(int index, const QString &name) = 0;
    virtual void Retranslate_Form() = 0;

    void Retranslate_Page(bool rebuild_band_menus);
    void Setup_Name_Table();
    void Set_Name_Table_Header();
    void Fit_Name_Table_Width();
    void Apply_Name_Edit(int row);
    void Setup_Band_Popup_Menus();
    void Rebuild_Band_Menus();
    void Update_Band_Button_Text(int band);
    QString Band_Mask_Summary(const BandCheckMenu *menu, uint mask) const;
    void Name_Changed_Modify_Band_Select_ListWidget(uchar index, const QString &name);

    QString Text(const char *source) const;

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void on_tableWidget_itemChanged(QTableWidgetItem *item);

private:
    QString List_Display_Name(int index) const;
    QList<int> Member_Counts() const;
    void Load_Band_Selection();
    void Save_Band_Selection(DATA_FILE_READ_WRITE *image);
    static int Names_Address(Kind kind);
    int Names_Address() const { return Names_Address(Page_Kind); }
    int Band_Address() const;
    // Whether the image holds every byte of name entry index (or of the band block).
    bool Name_Entry_Held(DATA_FILE_READ_WRITE *image, int index) const;
    bool Band_Block_Held(DATA_FILE_READ_WRITE *image) const;

    const Kind Page_Kind;
    const List_Name_Texts Texts;
    DATA_FILE_READ_WRITE *Image = nullptr;
    bool Updating = false;
    QVector<bool> Name_Edited;
    QTableWidget *Table = nullptr;
    QLabel *Names_Heading = nullptr;
    QWidget *Names_Line = nullptr;
    BandCheckMenu *Popups[2] = {nullptr, nullptr};
    QToolButton *Buttons[2] = {nullptr, nullptr};
};

// The hooks of a name page class: the usual ones, and the names the tree gives its kind's lists.
template <class T>
Page_Hooks List_Name_Page_Hooks(List_Name_Page::Kind kind, const List_Name_Texts &texts)
{
    Page_Hooks hooks = Usual_Page_Hooks<T>();
    hooks.List_Names = [kind, &texts](DATA_FILE_READ_WRITE *image) {
        return List_Name_Page::Names_In_Image(image, kind, texts);
    };
    return hooks;
}

#endif  // LIST_NAME_PAGE_H
