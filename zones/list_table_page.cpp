// Zone and scan-list table page: construction, the table set-up and layout, texts and
// retranslation.
#include "zones/list_table_page.h"

#include "channels/shared_cell_editors.h"
#include "channels/table_helpers.h"
#include "shell/scroll_bar_style.h"
#include "shell/system_config.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

using namespace List_Members;

namespace {

// The texts of both twins, for the translation tools; the page translates them in its context.
const char *const Zone_Table_Texts[] = {
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "信道号"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "接收频率"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "发射频率"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "   信道名称   "),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "信道模式"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "发射功率"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "静噪类型"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "FM"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "FM-N"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "AM"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "AM-N"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "低功"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "中功"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "高功"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "载波"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "数模亚音"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "可选信令"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "亚音和信令"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "亚音或信令"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "上移"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "下移"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "清空"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "删除"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "剪切"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "粘贴"), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "插入"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "数据处理中："), QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "取消"),
    QT_TRANSLATE_NOOP("ZONE_TABLE_FORM", "处理中")};
// Both arrays are indexed by the same Text_Id, so a new text needs the same position in both and
// in the enum. The context is spelled out in each entry because the translation tools read only
// literals.
const char *const Scan_Table_Texts[] = {
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "信道号"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "接收频率"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "发射频率"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "   信道名称   "),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "信道模式"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "发射功率"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "静噪类型"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "FM"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "FM-N"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "AM"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "AM-N"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "低功"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "中功"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "高功"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "载波"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "数模亚音"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "可选信令"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "亚音和信令"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "亚音或信令"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "上移"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "下移"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "清空"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "删除"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "剪切"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "粘贴"), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "插入"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "数据处理中："), QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "取消"),
    QT_TRANSLATE_NOOP("SCANLIST_TABLE_FORM", "处理中")};

}  // namespace

// Only the row editor's signals are connected here. The table and title come with Init_Page, which
// must run before the page is used.
List_Table_Page::List_Table_Page(QWidget *parent, int index, bool zone)
    : QWidget(parent), Index(index), Zone(zone), Row_Editor(this, !zone)
{
    connect(&Row_Editor, &List_Row_Editor::Number_Previewed, this, &List_Table_Page::Preview_Number);
    connect(&Row_Editor, &List_Row_Editor::Number_Finished, this, &List_Table_Page::Finish_Number_Editor);
    connect(&Row_Editor, &List_Row_Editor::Picker_Item_Picked, this, &List_Table_Page::Choose_Picker_Row);
}

// The order counts: the table must have its rows and columns before the cells are filled, and its
// cells before anything reads them. The menu comes late because it attaches its actions to the
// table.
void List_Table_Page::Init_Page(const Form_Widgets &widgets)
{
    Title = widgets.Title;
    Title_Line = widgets.Title_Line;
    Table_Widget = widgets.Table;
    System_Config settings;
    Store = Read_Channel_Store_Layout(settings);
    // An empty list: every four-digit slot reads FFFF.
    Member_List = QString(Text_Len, QLatin1Char('F'));
    Fill_ComboBox_Lists();
    Init_Table_Widget();
    Table_Widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With precision 0 Qt measures only the visible rows when it sizes to contents.
    Table_Widget->horizontalHeader()->setResizeContentsPrecision(0);
    Table_Widget->verticalHeader()->setResizeContentsPrecision(0);
    for (int row = 0; row < Row_Count; ++row) {
        for (int column = 0; column < Column_Count; ++column) {
            // Every cell gets an item, owned by the table. The menu and Update_One_Display_Slot
            // use item() without a null check and rely on this.
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            Table_Widget->setItem(row, column, item);
        }
    }
    Table_Widget->viewport()->installEventFilter(this);
    // The application filter is what lets the page notice presses outside the table and close its
    // editors.
    qApp->installEventFilter(this);
    // Tab leaves the table; Return or Alt+Down opens a row's editor as a double click does.
    Table_Widget->setTabKeyNavigation(false);
    Open_Cells_By_Key(Table_Widget, [this](int row, int column) { Open_Row_Editor(row, column); });
    Row_Editor.Set_Focus_Home(Table_Widget);
    Table_Widget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The edit operations work on whole slots, so a click on any cell selects its full row.
    Table_Widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(Table_Widget->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Fit_Table_Layout(); });
    Init_Mouse_Right_Button_Menu();
    Fit_Table_Layout();
}

List_Table_Page::~List_Table_Page()
{
    // The body runs before the members are destroyed, so no program-wide event reaches eventFilter
    // while Row_Editor is going away.
    qApp->removeEventFilter(this);
}

QString List_Table_Page::Text(Text_Id id) const
{
    return Zone ? QCoreApplication::translate("ZONE_TABLE_FORM", Zone_Table_Texts[id])
                : QCoreApplication::translate("SCANLIST_TABLE_FORM", Scan_Table_Texts[id]);
}

// Also run again on a retranslation with redo_table_setup. Setting the same row and column counts
// keeps the existing cells, so the shown list survives.
void List_Table_Page::Init_Table_Widget()
{
    QTableWidget *t = Table_Widget;
    t->setRowCount(Row_Count);
    t->setAlternatingRowColors(false);
    QStringList rows;
    // Row labels start at 0 and equal the slot index used throughout the page.
    for (int r = 0; r < Row_Count; ++r)
        rows << QString::number(r);
    t->setVerticalHeaderLabels(rows);
    t->verticalHeader()->setStyleSheet(Table_Header_Section_Style(10, 0, 8));
    t->verticalHeader()->setFont(Header_Font());
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setFont(Header_Font());
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStyleSheet(Table_Header_Section_Style(10, 4, 8));
    Style_Scroll_Bars(t);
    // The columns must exist before the header texts are set.
    t->setColumnCount(Column_Count);
    Set_Column_Headers();
    Fit_Table_Layout();
}

// The header ids must follow one another in column order from Header_Channel, as column c takes id
// Header_Channel + c. An existing header item only gets a new text; a missing one is created and
// then belongs to the table.
void List_Table_Page::Set_Column_Headers()
{
    for (int c = 0; c < Column_Count; ++c) {
        const QString text = Text(Text_Id(Header_Channel + c));
        if (QTableWidgetItem *item = Table_Widget->horizontalHeaderItem(c))
            item->setText(text);
        else
            Table_Widget->setHorizontalHeaderItem(c, new QTableWidgetItem(text));
    }
}

void List_Table_Page::Fit_Table_Layout()
{
    // Measuring the columns of a hidden table costs a pass over all its rows; the show fits it.
    if (!isVisible())
        return;
    for (QWidget *w : {static_cast<QWidget *>(Title), Title_Line}) {
        // A form may come without a title or line; Set_Title_Label allows for that too.
        if (!w)
            continue;
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        w->setMinimumWidth(0);
        w->setMaximumWidth(16777215);
    }
    Table_Fix_Width(Table_Widget);
}

// The headers are released first, so that the fit measures columns sized to their contents.
void List_Table_Page::Adjust_Table_Layout()
{
    Release_Headers();
    Fit_Table_Layout();
}

void List_Table_Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Fit_Table_Layout();
}

void List_Table_Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QHeaderView *header = Table_Widget->horizontalHeader();
    // Column 0 speaks for the whole header, since Hold_Headers sets one mode for all sections. The
    // count is tested first because an empty header has no section 0 to ask.
    if (header->count() > 0 && header->sectionResizeMode(0) != QHeaderView::ResizeToContents) {
        // Held while hidden (Release_Headers): fit the columns now, before the table is measured.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->resizeSections(QHeaderView::ResizeToContents);
    }
    Fit_Table_Layout();
}

// With fixed sections a changed cell doesn't set off a new measuring of the columns. Callers hold
// before redrawing many rows and release once afterwards.
void List_Table_Page::Hold_Headers()
{
    Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table_Widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void List_Table_Page::Release_Headers()
{
    // A hidden table keeps its columns held until it is shown (showEvent): fitting them to their
    // contents is a pass over every row, and a load of all pages would pay it for each of the
    // sixty-four tables.
    if (isVisible())
        Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table_Widget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Cleared first because each retranslation runs it again. Each range relies on consecutive ids,
// and an entry's position is its id minus the first: Mode_FM is entry 0 and Mode_AM_N the last.
void List_Table_Page::Fill_ComboBox_Lists()
{
    Mode_List.clear();
    Power_List.clear();
    Squelch_Type_List.clear();
    for (int id = Mode_FM; id <= Mode_AM_N; ++id)
        Mode_List << Text(Text_Id(id));
    for (int id = Power_Low; id <= Power_High; ++id)
        Power_List << Text(Text_Id(id));
    for (int id = Squelch_Carrier; id <= Squelch_Tone_Or; ++id)
        Squelch_Type_List << Text(Text_Id(id));
}

// Index 3 with the name North shows as 『3』 :  North.
void List_Table_Page::Set_Title_Label(const QString &name)
{
    if (Title)
        Title->setText(QStringLiteral("『") + QString::number(Index) + QStringLiteral("』 :  ") + name);
}

void List_Table_Page::Retranslate_Windows_Text(bool redo_table_setup)
{
    // Open editors go first, as they would keep texts in the old language.
    Discard_Row_Editors();
    Retranslate_Form();
    if (redo_table_setup) {
        Init_Table_Widget();
    } else {
        // Leaves content sizing, so the new header texts don't resize the columns one by one. The
        // mode stays until Release_Headers on a visible page, or until showEvent sees that it
        // differs and fits the columns again.
        Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        // Painting is paused so that the headers change in one repaint.
        Table_Widget->setUpdatesEnabled(false);
        Set_Column_Headers();
        Table_Widget->setUpdatesEnabled(true);
    }
    Fill_ComboBox_Lists();
    Retranslate_Actions();
}
