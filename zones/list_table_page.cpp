#include "zones/list_table_page.h"

#include "channels/table_helpers.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "zones/list_block_codec.h"
#include "zones/list_row_plan.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

namespace {

using namespace List_Block;
using namespace List_Members;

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
enum Text_Id {
    Header_Channel, Header_Rx, Header_Tx, Header_Name, Header_Mode, Header_Power, Header_Squelch,
    Mode_FM, Mode_FM_N, Mode_AM, Mode_AM_N, Power_Low, Power_Mid, Power_High,
    Squelch_Carrier, Squelch_Tone, Squelch_Signalling, Squelch_Tone_And, Squelch_Tone_Or,
    Action_Move_Up, Action_Move_Down, Action_Clear, Action_Delete, Action_Cut, Action_Paste, Action_Insert,
    Progress_Label, Progress_Cancel, Progress_Title
};

const char Header_Section_Style[] =
    "QHeaderView::section {background-color: rgba(0,0,0, 70%);color: rgba(56,245,250, 100%);border-radius: 4px;"
    "padding-left: 10px;padding-right: 10px;padding-top: %1px;padding-bottom: %1px;border: 1px solid white;}"
    "QHeaderView::section:checked {background-color: rgba(0,0,0, 100%);color: rgba(255,255,255, 100%);"
    "border-radius: 6px;padding-top: %1px;padding-bottom: %1px;padding-left: 8px;padding-right: 8px;"
    "border: 2px solid white;}";

const char Scroll_Bar_Style[] =
    "QScrollBar:vertical {border: none;width: 12px;background-color: transparent;margin: 0px;padding-top: 0px;}"
    "QScrollBar::handle:vertical {border: none;border-radius: 4px;background-color: rgba(200, 200, 200, 255);"
    "width: 8px;min-height: 60px;margin: 2px;}"
    "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed {background-color: rgba(0, 0, 0, 255);}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {border: none;height: 0px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: transparent;}"
    "QScrollBar:horizontal {border: none;height: 12px;background-color: transparent;margin: 0px;}"
    "QScrollBar::handle:horizontal {border: none;border-radius: 4px;background-color: rgba(200, 200, 200, 255);"
    "height: 8px;min-width: 60px;margin: 2px;}"
    "QScrollBar::handle:horizontal:hover,QScrollBar::handle:horizontal:pressed {background-color: rgba(0, 0, 0, 255);}"
    "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {border: none;width: 0px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: transparent;}";

const char Progress_Style[] =
    "QProgressBar {border: 1px solid grey;border-radius: 4px;text-align: center;}"
    "QProgressBar::chunk {background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ff0000, "
    "stop:0.11 #ff7f00, stop:0.22 #ffff00, stop:0.33 #7fff00, stop:0.44 #00ff00, stop:0.55 #00ff7f, "
    "stop:0.66 #00ffff, stop:0.77 #007fff, stop:0.88 #0000ff, stop:1 #7f00ff);}";

const char Menu_Style[] =
    "QMenu {background-color: white;border: 1px solid white;}"
    "QMenu::item {background-color: transparent;padding:8px 16px;margin:0px 0px;}"
    "QMenu::item:selected {background-color: rgb(76, 76, 76);color: rgb(56, 245, 250);}"
    "QMenu::item:disabled {background-color: transparent;color: rgb(175, 175, 175);}";

QFont Header_Font()
{
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setWeight(75);
    return font;
}

// The progress box of Clear, Delete and Insert: no cancel, window-modal, gone when the
// operation returns.
class Operation_Progress
{
public:
    Operation_Progress(QWidget *page, const QString &label, const QString &title, int maximum)
        : Dialog(new QProgressDialog(label, QString(), 0, qMax(maximum, 0), page)), Focus(QApplication::focusWidget())
    {
        Dialog->setCancelButton(nullptr);
        Dialog->setWindowTitle(title);
        Dialog->setWindowModality(Qt::WindowModal);
        Dialog->setWindowFlags((Dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
        Dialog->setStyleSheet(QLatin1String(Progress_Style));
        Dialog->setMinimumDuration(0);
        Dialog->setAutoClose(false);
        Dialog->setAutoReset(false);
        Dialog->show();
        QCoreApplication::processEvents();
    }
    ~Operation_Progress()
    {
        delete Dialog;
        if (Focus) {  // the table keeps its shortcuts
            Focus->activateWindow();
            Focus->setFocus();
        }
    }
    void Set(int value) { Dialog->setValue(value); }

private:
    QProgressDialog *Dialog;
    QPointer<QWidget> Focus;
};

}  // namespace

List_Table_Page::List_Table_Page(QWidget *parent, int index, bool zone)
    : QWidget(parent), Index(index), Zone(zone), Row_Editor(this, !zone)
{
    connect(&Row_Editor, &List_Row_Editor::Number_Previewed, this, &List_Table_Page::Preview_Number);
    connect(&Row_Editor, &List_Row_Editor::Number_Finished, this, &List_Table_Page::Finish_Number_Editor);
}

void List_Table_Page::Init_Page(const Form_Widgets &widgets)
{
    Title = widgets.Title;
    Title_Line = widgets.Title_Line;
    Table_Widget = widgets.Table;
    System_Config settings;
    Channel_Store = settings.value(Settings_Key::CHANNEL_INFO_STORE_ADDR()).toInt();
    Channel_Len = settings.value(Settings_Key::CHANNEL_INFO_EACH_LEN()).toInt();
    Member_List = QString(Text_Len, QLatin1Char('F'));
    Fill_ComboBox_Lists();
    Init_Table_Widget();
    Table_Widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table_Widget->horizontalHeader()->setResizeContentsPrecision(0);
    Table_Widget->verticalHeader()->setResizeContentsPrecision(0);
    for (int row = 0; row < Row_Count; ++row) {
        for (int column = 0; column < Column_Count; ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            Table_Widget->setItem(row, column, item);
        }
    }
    Table_Widget->viewport()->installEventFilter(this);
    qApp->installEventFilter(this);
    Table_Widget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table_Widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(Table_Widget->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Fit_Table_Layout(); });
    Init_Mouse_Right_Button_Menu();
    Fit_Table_Layout();
}

List_Table_Page::~List_Table_Page()
{
    qApp->removeEventFilter(this);
}

QString List_Table_Page::Text(const char *source) const
{
    return QCoreApplication::translate(Zone ? "ZONE_TABLE_FORM" : "SCANLIST_TABLE_FORM", source);
}

static const char *Source(bool zone, Text_Id id)
{
    return zone ? Zone_Table_Texts[id] : Scan_Table_Texts[id];
}

// --- set-up and layout ---

void List_Table_Page::Init_Table_Widget()
{
    QTableWidget *t = Table_Widget;
    t->setRowCount(Row_Count);
    t->setAlternatingRowColors(false);
    QStringList rows;
    for (int r = 0; r < Row_Count; ++r)
        rows << QString::number(r);
    t->setVerticalHeaderLabels(rows);
    t->verticalHeader()->setStyleSheet(QString::fromLatin1(Header_Section_Style).arg(0));
    t->verticalHeader()->setFont(Header_Font());
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setFont(Header_Font());
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStyleSheet(QString::fromLatin1(Header_Section_Style).arg(4));
    t->verticalScrollBar()->setStyleSheet(QLatin1String(Scroll_Bar_Style));
    t->horizontalScrollBar()->setStyleSheet(QLatin1String(Scroll_Bar_Style));
    t->setColumnCount(Column_Count);
    Set_Column_Headers();
    Fit_Table_Layout();
}

void List_Table_Page::Set_Column_Headers()
{
    for (int c = 0; c < Column_Count; ++c) {
        const QString text = Text(Source(Zone, Text_Id(Header_Channel + c)));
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
        if (!w)
            continue;
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        w->setMinimumWidth(0);
        w->setMaximumWidth(16777215);
    }
    Table_Fix_Width(Table_Widget);
}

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
    if (header->count() > 0 && header->sectionResizeMode(0) != QHeaderView::ResizeToContents) {
        // Held while hidden (Release_Headers): fit the columns now, before the table is measured.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->resizeSections(QHeaderView::ResizeToContents);
    }
    Fit_Table_Layout();
}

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

void List_Table_Page::Fill_ComboBox_Lists()
{
    Mode_List.clear();
    Power_List.clear();
    Squelch_Type_List.clear();
    for (int id = Mode_FM; id <= Mode_AM_N; ++id)
        Mode_List << Text(Source(Zone, Text_Id(id)));
    for (int id = Power_Low; id <= Power_High; ++id)
        Power_List << Text(Source(Zone, Text_Id(id)));
    for (int id = Squelch_Carrier; id <= Squelch_Tone_Or; ++id)
        Squelch_Type_List << Text(Source(Zone, Text_Id(id)));
}

void List_Table_Page::Set_Title_Label(const QString &name)
{
    if (Title)
        Title->setText(QStringLiteral("『") + QString::number(Index) + QStringLiteral("』 :  ") + name);
}

void List_Table_Page::Retranslate_Windows_Text(bool redo_table_setup)
{
    Discard_Row_Editors();
    Retranslate_Form();
    if (redo_table_setup) {
        Init_Table_Widget();
    } else {
        Table_Widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        Table_Widget->setUpdatesEnabled(false);
        Set_Column_Headers();
        Table_Widget->setUpdatesEnabled(true);
    }
    Fill_ComboBox_Lists();
    Retranslate_Actions();
}

// --- load, save, drawing ---

void List_Table_Page::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File)
        return;
    Discard_Row_Editors();
    Image = Read_Wirte_Temp_File;
    const int address = (Zone ? Memory_Map::Zone_Lists : Memory_Map::Scan_Lists) + Memory_Map::List_Members_Len * Index;
    Member_List = Image->Read_String_From_Ram_File(address, Memory_Map::List_Members_Len);
    Read_Only = Member_List.size() != Text_Len;
    if (Read_Only) {
        // No list block to show; nothing here may change it.
        Hold_Headers();
        for (int row = 0; row < Row_Count; ++row)
            Clear_One_Row(row);
        Release_Headers();
        return;
    }
    Refresh_All_Rows();
}

void List_Table_Page::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File || Member_List.size() < 2)
        return;
    const int address = (Zone ? Memory_Map::Zone_Lists : Memory_Map::Scan_Lists) + Memory_Map::List_Members_Len * Index;
    Read_Wirte_Temp_File->Write_String_To_Ram_File(address, Member_List);
}

QString List_Table_Page::Channel_Record(int channel) const
{
    if (!Image || !Is_Channel(channel))
        return QString();
    return Image->Read_String_From_Ram_File(Channel_Store + channel * Channel_Len, Channel_Len);
}

QString List_Table_Page::Presence() const
{
    if (!Image)
        return QString();
    return Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, Memory_Map::Channel_Present_Bitmap_Len);
}

bool List_Table_Page::Is_Present(const QString &presence, int channel) const
{
    if (!Is_Channel(channel) || 2 * (channel / 8) + 2 > presence.size())
        return false;
    bool ok = false;
    const int byte = presence.mid(2 * (channel / 8), 2).toInt(&ok, 16);
    return ok && (byte & (1 << (channel % 8)));
}

void List_Table_Page::Refresh_All_Rows()
{
    Hold_Headers();
    for (int row = 0; row < Row_Count; ++row)
        Draw_Slot_Row(row);
    Release_Headers();
    Fit_Table_Layout();
}

void List_Table_Page::Show_One_Row(int row, int channel)
{
    Table_Widget->item(row, 0)->setText(QString::number(channel));
    Fill_Row_From_Record(row, Channel_Record(channel));
}

void List_Table_Page::Fill_Row_From_Record(int row, const QString &record)
{
    const Row_Fields f = Decode_Row_Fields(record);
    const QString texts[] = {f.Rx_Text, f.Tx_Text, f.Name, List_Text(Mode_List, f.Mode),
                             List_Text(Power_List, f.Power), List_Text(Squelch_Type_List, f.Squelch)};
    for (int c = 1; c < Column_Count; ++c)
        Table_Widget->item(row, c)->setText(texts[c - 1]);
}

void List_Table_Page::Clear_One_Row(int row)
{
    for (int c = 0; c < Column_Count; ++c)
        Table_Widget->item(row, c)->setText(QString());
}

bool List_Table_Page::Editable() const
{
    return !Read_Only && !Busy && Member_List.size() == Text_Len;
}

void List_Table_Page::Announce_Removal(int channel)
{
    // The channel leaves the list only when no slot still holds it.
    if (!Is_Channel(channel) || !Slots_Of(Member_List, channel).isEmpty())
        return;
    int Result = -1;
    Emit_Change(Result, true, channel);
}

// --- membership slots ---

void List_Table_Page::Change_Slot(int &Result, bool Is_Delete, int List_Index_Argument, int CH_Num)
{
    if (List_Index_Argument != Index)
        return;
    if (Is_Delete) {
        Result = 0;
        if (!Editable())
            return;
        QList<int> replaced;
        Member_List = Find_And_Replace_All(Member_List, Slot_Text(CH_Num), Empty_Slot, replaced);
        for (int row : replaced) {
            if (Editing_Row == row || Row_Editor.Number_Row() == row)
                Discard_Row_Editors();
            Clear_One_Row(row);
        }
        return;
    }
    if (Read_Only || Member_List.size() != Text_Len) {
        Result = List_Change_Unavailable;
        return;
    }
    if (!Editable() || !Is_Channel(CH_Num & 0xFFFF)) {
        Result = List_Change_Refused;
        return;
    }
    if (!Slots_Of(Member_List, CH_Num & 0xFFFF).isEmpty()) {
        Result = List_Change_Added;  // one channel, one slot
        return;
    }
    const int slot = First_Free_Slot(Member_List);
    if (slot < 0) {
        Result = List_Change_Refused;
        return;
    }
    Set_Slot(Member_List, slot, Slot_Text(CH_Num));
    Show_One_Row(slot, CH_Num & 0xFFFF);
    Result = List_Change_Added;
}

void List_Table_Page::Renumber_Slot(int &Result, int List_Index_Argument, const QVector<int> &New_CH_Nums)
{
    if (List_Index_Argument != Index)
        return;
    if (!Editable()) {
        Result = Read_Only || Member_List.size() != Text_Len ? List_Change_Unavailable : List_Change_Refused;
        return;
    }
    Result = List_Change_Added;
    const QList<int> changed = Renumber_Slots(Member_List, New_CH_Nums);
    if (changed.isEmpty())
        return;
    Hold_Headers();
    for (int row : changed) {
        if (Editing_Row == row || Row_Editor.Number_Row() == row)
            Discard_Row_Editors();
        Draw_Slot_Row(row);
    }
    Release_Headers();
}

void List_Table_Page::Update_One_Display_Slot(int &Result, int List_Index_Argument, int CH_Num)
{
    Q_UNUSED(Result);
    if (List_Index_Argument != Index)
        return;
    for (int row = 0; row < Row_Count; ++row) {
        const QString text = Table_Widget->item(row, 0)->text();
        bool ok = false;
        if (!text.isEmpty() && text.toInt(&ok) == CH_Num && ok)
            Show_One_Row(row, CH_Num);
    }
}

// --- edit menu ---

void List_Table_Page::Init_Mouse_Right_Button_Menu()
{
    Menu = new QMenu(this);
    Menu->setStyleSheet(QLatin1String(Menu_Style));
    auto make = [this](Text_Id id, const QKeySequence &keys) {
        auto *action = new QAction(Text(Source(Zone, id)), this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    Move_Up = make(Action_Move_Up, QKeySequence(Qt::CTRL + Qt::Key_U));
    Move_Down = make(Action_Move_Down, QKeySequence(Qt::CTRL + Qt::Key_D));
    Clear = make(Action_Clear, QKeySequence(Qt::Key_Delete));
    Delete = make(Action_Delete, QKeySequence(Qt::CTRL + Qt::Key_Delete));
    Cut = make(Action_Cut, QKeySequence(Qt::CTRL + Qt::Key_X));
    Paste = make(Action_Paste, QKeySequence(Qt::CTRL + Qt::Key_V));
    Insert = make(Action_Insert, QKeySequence(Qt::CTRL + Qt::Key_I));
    Table_Widget->addActions({Move_Up, Move_Down, Clear, Delete, Cut, Paste, Insert});
    Menu->addAction(Cut);
    Menu->addAction(Paste);
    Menu->addSeparator();
    Menu->addAction(Move_Up);
    Menu->addAction(Move_Down);
    Menu->addSeparator();
    Menu->addAction(Insert);
    Menu->addAction(Clear);
    Menu->addAction(Delete);
    connect(Move_Up, &QAction::triggered, this, &List_Table_Page::Mouse_Right_Button_Menu_Move_Up_Slot);
    connect(Move_Down, &QAction::triggered, this, &List_Table_Page::Mouse_Right_Button_Menu_Move_Down_Slot);
    connect(Clear, &QAction::triggered, this, &List_Table_Page::Mouse_Right_Button_Menu_Clear_Slot);
    connect(Delete, &QAction::triggered, this, &List_Table_Page::Mouse_Right_Button_Menu_Delete_Slot);
    connect(Cut, &QAction::triggered, this, &List_Table_Page::Mouse_Right_Button_Menu_Cut_Slot);
    connect(Paste, &QAction::triggered, this, &List_Table_Page::Mouse_Right_Button_Menu_Paste_Slot);
    connect(Insert, &QAction::triggered, this, &List_Table_Page::Mouse_Right_Button_Menu_Insert_Slot);
    Table_Widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Table_Widget, &QWidget::customContextMenuRequested, this,
            &List_Table_Page::on_Mouse_Right_Button_Menu_Requested);
}

void List_Table_Page::Retranslate_Actions()
{
    const std::pair<QAction *, Text_Id> actions[] = {{Move_Up, Action_Move_Up},   {Move_Down, Action_Move_Down},
                                                     {Clear, Action_Clear},       {Delete, Action_Delete},
                                                     {Cut, Action_Cut},           {Paste, Action_Paste},
                                                     {Insert, Action_Insert}};
    for (const auto &a : actions) {
        if (a.first)
            a.first->setText(Text(Source(Zone, a.second)));
    }
}

QList<QAction *> List_Table_Page::Edit_Actions() const
{
    return {Move_Up, Move_Down, Clear, Delete, Cut, Paste, Insert};
}

QList<int> List_Table_Page::Get_Selected_Rows() const
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange &range : Table_Widget->selectedRanges()) {
        for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
            if (!rows.contains(r))
                rows << r;
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void List_Table_Page::on_Mouse_Right_Button_Menu_Requested(QPoint pos)
{
    const QModelIndex index = Table_Widget->indexAt(pos);
    if (!index.isValid())
        return;
    Selected_Rows = Get_Selected_Rows();
    if (Selected_Rows.isEmpty()) {
        Table_Widget->selectRow(index.row());
        Selected_Rows = Get_Selected_Rows();
    }
    bool any_text = false;
    for (int r : Selected_Rows) {
        for (int c = 0; c < Column_Count; ++c)
            any_text |= !Table_Widget->item(r, c)->text().isEmpty();
    }
    const bool editable = Editable();
    const bool last_used = Is_Channel(Slot_Value(Member_List, Row_Count - 1));
    using List_Plan::Op;
    const std::pair<QAction *, Op> actions[] = {{Move_Up, Op::Move_Up}, {Move_Down, Op::Move_Down},
                                                {Clear, Op::Clear},     {Delete, Op::Delete},
                                                {Cut, Op::Cut},         {Paste, Op::Paste},
                                                {Insert, Op::Insert}};
    for (const auto &a : actions)
        a.first->setEnabled(editable &&
                            List_Plan::Offered(a.second, Selected_Rows, any_text, last_used, !Cut_Rows.isEmpty()));
    Menu->popup(Table_Widget->viewport()->mapToGlobal(pos));
}

void List_Table_Page::Draw_Slot_Row(int row)
{
    const int value = Slot_Value(Member_List, row);
    if (Is_Channel(value))
        Show_One_Row(row, value);
    else
        Clear_One_Row(row);
}

void List_Table_Page::Select_Rows(const QList<int> &rows)
{
    for (int r : rows)
        Table_Widget->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, Column_Count - 1), true);
}

void List_Table_Page::Move_Rows(bool up)
{
    Selected_Rows = Get_Selected_Rows();
    if (!Editable())
        return;
    const List_Plan::Edit edit = List_Plan::Move(Member_List, Selected_Rows, up);
    if (!edit.Done)
        return;
    Discard_Row_Editors();
    if (!up) {
        qDebug("\033[32m[INFO] %s::Mouse_Right_Button_Menu_Move_Down_Slot %s%s\033[0m",
               Zone ? "ZONE_TABLE_FORM" : "SCANLIST_TABLE_FORM", Zone ? "before ZONE_CH_LIST: " : "before SCAN_CH_LIST: ",
               qPrintable(Member_List));
    }
    Hold_Headers();
    const QModelIndex current = Table_Widget->currentIndex();
    Table_Widget->clearSelection();
    Member_List = edit.List;
    const int current_row = current.row() + (up ? -1 : 1);
    if (current.isValid() && current_row >= 0 && current_row < Row_Count)
        Table_Widget->setCurrentCell(current_row, current.column(), QItemSelectionModel::NoUpdate);
    Select_Rows(edit.Selection);
    Refresh_All_Rows();
}

void List_Table_Page::Mouse_Right_Button_Menu_Move_Up_Slot()
{
    Move_Rows(true);
}

void List_Table_Page::Mouse_Right_Button_Menu_Move_Down_Slot()
{
    Move_Rows(false);
}

void List_Table_Page::Mouse_Right_Button_Menu_Cut_Slot()
{
    if (!Editable())
        return;
    Cut_Rows = Get_Selected_Rows();
}

void List_Table_Page::Mouse_Right_Button_Menu_Paste_Slot()
{
    if (!Editable() || Cut_Rows.isEmpty())
        return;
    Selected_Rows = Get_Selected_Rows();
    // Nothing may land past the last slot: then the paste changes nothing and keeps the cut rows.
    const List_Plan::Edit edit = List_Plan::Paste(Member_List, Cut_Rows, Selected_Rows);
    if (!edit.Done)
        return;
    Discard_Row_Editors();
    Hold_Headers();
    for (int i = 0; i < Cut_Rows.size(); ++i) {
        const int value = Slot_Value(Member_List, Cut_Rows.at(i));
        qDebug("\033[32m[INFO] Paste_Row %d Source_CH %d\033[0m", edit.Selection.at(i),
               Is_Channel(value) ? value : 0xFFFF);
    }
    Member_List = edit.List;
    for (int r : edit.Written)
        Draw_Slot_Row(r);
    Select_Rows(edit.Selection);
    Cut_Rows.clear();
    Release_Headers();
    for (int channel : edit.Dropped)
        Announce_Removal(channel);
}

void List_Table_Page::Mouse_Right_Button_Menu_Clear_Slot()
{
    Selected_Rows = Get_Selected_Rows();
    if (!Editable())
        return;
    const List_Plan::Edit edit = List_Plan::Clear(Member_List, Selected_Rows);
    if (!edit.Done)
        return;
    Discard_Row_Editors();
    Busy = true;
    Hold_Headers();
    {
        Operation_Progress progress(this, Text(Source(Zone, Progress_Label)), Text(Source(Zone, Progress_Title)),
                                    edit.Written.size() - 1);
        Member_List = edit.List;
        for (int k = 0; k < edit.Written.size(); ++k) {
            progress.Set(k);
            Draw_Slot_Row(edit.Written.at(k));
        }
    }
    Release_Headers();
    Busy = false;
    // Announced once the list holds its new state, in row order.
    for (int channel : edit.Dropped)
        Announce_Removal(channel);
}

void List_Table_Page::Mouse_Right_Button_Menu_Delete_Slot()
{
    Selected_Rows = Get_Selected_Rows();
    if (!Editable())
        return;
    const List_Plan::Edit edit = List_Plan::Delete(Member_List, Selected_Rows);
    if (!edit.Done)
        return;
    Discard_Row_Editors();
    Busy = true;
    Hold_Headers();
    {
        Operation_Progress progress(this, Text(Source(Zone, Progress_Label)), Text(Source(Zone, Progress_Title)),
                                    Selected_Rows.size() - 1);
        Member_List = edit.List;
        progress.Set(Selected_Rows.size() - 1);
    }
    Refresh_All_Rows();
    Table_Widget->clearSelection();
    Busy = false;
    for (int channel : edit.Dropped)
        Announce_Removal(channel);
}

void List_Table_Page::Mouse_Right_Button_Menu_Insert_Slot()
{
    Selected_Rows = Get_Selected_Rows();
    if (!Editable())
        return;
    const List_Plan::Edit edit = List_Plan::Insert(Member_List, Selected_Rows);
    if (!edit.Done)
        return;
    Discard_Row_Editors();
    Busy = true;
    const int first = Selected_Rows.first();
    {
        Operation_Progress progress(this, Text(Source(Zone, Progress_Label)), Text(Source(Zone, Progress_Title)),
                                    Row_Count - first);
        Member_List = edit.List;
        progress.Set(Row_Count - first);
        Refresh_All_Rows();
    }
    Busy = false;
}

// --- row editors ---

QList<int> List_Table_Page::Other_Members(int except_value) const
{
    QList<int> members;
    for (int k = 0; k < Row_Count; ++k) {
        const int v = Slot_Value(Member_List, k);
        if (Is_Channel(v) && v != except_value)
            members << v;
    }
    return members;
}

void List_Table_Page::Open_Channel_Picker(int row)
{
    if (row < 0 || row >= Row_Count || !Editable())
        return;
    if (Table_Widget->columnSpan(row, 0) <= 1)
        Span_Edit_Row(row);
    Build_Channel_Picker();
    QRect rect = Table_Widget->visualRect(Table_Widget->model()->index(row, 0));
    int width = 0;
    for (int c = 0; c < Column_Count; ++c)
        width += Table_Widget->columnWidth(c);
    rect.setRight(rect.left() + width - 1);
    rect.moveTopLeft(Table_Widget->viewport()->mapTo(this, rect.topLeft()));
    Row_Editor.Show_Picker(rect);
}

void List_Table_Page::Span_Edit_Row(int row)
{
    for (int r = 0; r < Row_Count; ++r) {
        if (r != row && Table_Widget->columnSpan(r, 0) > 1)
            Table_Widget->setSpan(r, 0, 1, 1);
    }
    Table_Widget->setSpan(row, 0, 1, Column_Count);
    Table_Widget->viewport()->update();
    Editing_Row = row;
    Picker_Channel = Slot_Value(Member_List, row);
}

void List_Table_Page::Build_Channel_Picker()
{
    const QString presence = Presence();
    const QList<int> others = Other_Members(Picker_Channel);
    QStringList texts;
    int current = -1;
    for (int c = 0; c < Channel_Count; ++c) {
        if (!Is_Present(presence, c) || others.contains(c))
            continue;
        if (c == Picker_Channel)
            current = texts.size();
        texts << Channel_Picker_Item_Text(c);
    }
    Row_Editor.Build_Picker(texts, current);
}

QString List_Table_Page::Channel_Picker_Item_Text(int channel) const
{
    const Row_Fields f = Decode_Row_Fields(Channel_Record(channel));
    QString text = QStringLiteral("[") + QString::number(channel).rightJustified(3, QLatin1Char('0')) +
                   QStringLiteral("]   :");
    for (const QString &piece : {f.Rx_Text, f.Tx_Text, f.Name, List_Text(Mode_List, f.Mode),
                                 List_Text(Power_List, f.Power), List_Text(Squelch_Type_List, f.Squelch)})
        text += QStringLiteral("   [") + piece + QLatin1Char(']');
    return text;
}

void List_Table_Page::Choose_Picker_Row(int picker_row)
{
    if (!Row_Editor.Picker())
        return;
    const int channel = Row_Editor.Picker_Item_Channel(picker_row);
    if (channel >= 0 && Editable() && Editing_Row >= 0 && Editing_Row < Row_Count) {
        Table_Widget->item(Editing_Row, 0)->setText(QString::number(channel));
        Commit_Channel_To_Row(channel, Editing_Row);
    }
    Row_Editor.Hide_Picker();
    Close_Edit_Row();
}

void List_Table_Page::Close_Edit_Row()
{
    if (Editing_Row == -1)
        return;
    if (Editing_Row >= 0 && Editing_Row < Row_Count)
        Table_Widget->setSpan(Editing_Row, 0, 1, 1);
    Table_Widget->viewport()->update();
    Editing_Row = -1;
}

void List_Table_Page::Open_Channel_Number_Editor(int row)
{
    if (row < 0 || row >= Row_Count || !Editable())
        return;
    QRect rect = Table_Widget->visualRect(Table_Widget->model()->index(row, 0));
    rect.moveTopLeft(Table_Widget->viewport()->mapTo(this, rect.topLeft()));
    Row_Editor.Open_Number_Editor(rect, row, Slot_Value(Member_List, row));
    Editing_Row = row;
}

void List_Table_Page::Preview_Number(int row, int start, int value)
{
    if (row >= Row_Count)
        return;
    const QList<int> others = Other_Members(start);
    Hold_Headers();
    if (Is_Present(Presence(), value) && !others.contains(value)) {
        Table_Widget->item(row, 0)->setText(QString::number(value));
        Fill_Row_From_Record(row, Channel_Record(value));
    } else {
        Clear_One_Row(row);
    }
    Release_Headers();
}

void List_Table_Page::Finish_Number_Editor(int row, int start, int last)
{
    if (row < 0 || row >= Row_Count || last == start || !Editable()) {
        if (row >= 0 && row < Row_Count && last == start && Slot_Value(Member_List, row) >= 0) {
            if (Is_Channel(start))
                Show_One_Row(row, start);
            else
                Clear_One_Row(row);
        }
        Editing_Row = -1;
        return;
    }
    const bool present = Is_Present(Presence(), last);
    if (present && Other_Members(start).contains(last)) {
        if (Is_Channel(start))
            Show_One_Row(row, start);
        else
            Clear_One_Row(row);
    } else if (present) {
        Table_Widget->item(row, 0)->setText(QString::number(last));
        Commit_Channel_To_Row(last, row);
    } else {
        Clear_One_Row(row);
        Set_Slot(Member_List, row, Empty_Slot);
        Announce_Removal(start);
    }
    Editing_Row = -1;
}

void List_Table_Page::Commit_Channel_To_Row(int channel, int row)
{
    const int old = Slot_Value(Member_List, row);
    Hold_Headers();
    Set_Slot(Member_List, row, Slot_Text(channel));
    Fill_Row_From_Record(row, Channel_Record(channel));
    Release_Headers();
    // Sent at once, old channel first, so the link words never lag behind the list.
    if (old != channel)
        Announce_Removal(old);
    int Result = -1;
    Emit_Change(Result, false, channel);
}

void List_Table_Page::Discard_Row_Editors()
{
    Row_Editor.Discard_Number_Editor();
    Row_Editor.Hide_Picker();
    Close_Edit_Row();
    const int row = Row_Editor.Number_Row();
    if (row >= 0 && row < Row_Count && Member_List.size() == Text_Len)
        Draw_Slot_Row(row);
    Row_Editor.Let_Go_Number_Row();
}

void List_Table_Page::Hide_Row_Editors()
{
    Row_Editor.Hide_Picker();
    Row_Editor.Hide_Number_Editor();
    Close_Edit_Row();
}

// --- events ---

bool List_Table_Page::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Every event of the program passes here, once for each of the sixty-four tables: only mouse
    // buttons and keys concern the table.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    QWidget *viewport = Table_Widget ? Table_Widget->viewport() : nullptr;

    if (Row_Editor.Picker_Visible() && Row_Editor.Is_Picker_List(watched) && type == QEvent::MouseButtonRelease) {
        const int item = Row_Editor.Picker_Item_At(static_cast<QMouseEvent *>(event)->pos());
        if (item >= 0)
            QTimer::singleShot(50, this, [this, item] { Choose_Picker_Row(item); });
        return true;
    }

    if (watched == viewport && type == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = Table_Widget->indexAt(mouse->pos());
        if (mouse->button() == Qt::RightButton && index.isValid() &&
            !Table_Widget->selectionModel()->isSelected(index)) {
            Table_Widget->clearSelection();
            Table_Widget->selectRow(index.row());
        }
        if (index.isValid()) {
            if (Editing_Row != -1 && index.row() != Editing_Row) {
                QTimer::singleShot(100, this, [this] {
                    Row_Editor.Hide_Picker();
                    Close_Edit_Row();
                });
            }
        } else {
            Row_Editor.Hide_Number_Editor();
            if (Editing_Row != -1) {
                QTimer::singleShot(100, this, [this] {
                    Row_Editor.Hide_Picker();
                    Close_Edit_Row();
                });
            }
        }
    }

    if (watched == viewport && type == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QModelIndex index = Table_Widget->indexAt(static_cast<QMouseEvent *>(event)->pos());
        if (index.isValid()) {
            const int row = index.row();
            if (index.column() == 0 && Table_Widget->columnSpan(row, 0) <= 1) {
                if (Editing_Row != -1) {
                    Row_Editor.Hide_Picker();
                    Close_Edit_Row();
                }
                Row_Editor.Hide_Number_Editor();
                Open_Channel_Number_Editor(row);
            } else {
                Row_Editor.Hide_Number_Editor();
                if (Editing_Row != -1 && Editing_Row != row) {
                    Close_Edit_Row();
                    Row_Editor.Hide_Picker();
                }
                Open_Channel_Picker(row);
            }
            return true;
        }
    }

    if (Row_Editor.Picker_Visible()) {
        if (type == QEvent::MouseButtonPress) {
            if (Row_Editor.Is_Drop_Down_Press(watched))
                return QWidget::eventFilter(watched, event);
            if (!Row_Editor.Picker_Contains(static_cast<QMouseEvent *>(event)->globalPos())) {
                QTimer::singleShot(150, this, [this] {
                    Row_Editor.Hide_Picker();
                    Close_Edit_Row();
                });
                return true;
            }
        } else if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            Row_Editor.Hide_Picker();
            Close_Edit_Row();
            return true;
        }
    }

    if (Row_Editor.Number_Editor_Visible()) {
        if (type == QEvent::MouseButtonPress) {
            if (!Row_Editor.Number_Editor_Contains(static_cast<QMouseEvent *>(event)->globalPos())) {
                Row_Editor.Hide_Number_Editor();
                return true;
            }
        } else if (type == QEvent::KeyPress) {
            if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
                return QWidget::eventFilter(watched, event);
            // Escape leaves the row as it was.
            Discard_Row_Editors();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void List_Table_Page::focusOutEvent(QFocusEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != this && !isAncestorOf(focus))
        Hide_Row_Editors();
    QWidget::focusOutEvent(event);
}

bool List_Table_Page::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        Hide_Row_Editors();
    return QWidget::event(event);
}
