// Page creation, tree navigation, the page passes and the optional-function flags.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/option_select_settings.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "shell/text_room.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

// Holds for zone tables and scan-list tables alike, so valid indexes are 0 to 31. The tree
// branches carry the settings item in front of them, which puts table n at child n + 1.
const int Table_Count = 32;
// A page whose texts changed while it was out of sight.
const char Texts_Room_Pending[] = "kvr_texts_room_pending";

// A null image counts as not ready, so callers need no test of their own before they load or save.
bool Image_Ready(DATA_FILE_READ_WRITE *image)
{
    return image && image->Ensure_Addr_Index_Ready();
}

// The extra constructor argument of each page: the channel kind, or the protection dialog's
// first page (false).
int Create_Argument(Page_Id id)
{
    switch (id) {
    case Memory_Channel_Page: return 0;
    case Vfo_Channel_Page: return 1;
    case Call_Channel_Page: return 2;
    default: return 0;
    }
}

bool Is_Channel_Page(Page_Id id)
{
    return id == Memory_Channel_Page || id == Call_Channel_Page || id == Vfo_Channel_Page;
}

// A widget not yet shown keeps the move and resize events of its creation pending until it is
// shown, and any render of the window (the tint's colorize effects) delivers them to every hidden
// page at once. Delivered while the page is new, before it is loaded, they cost next to nothing;
// the first load lays the page's tables out again, so they are delivered once more after it, and
// the first tinted repaint of a read or write finds none left.
void Deliver_Pending_Geometry_Events(QWidget *widget)
{
    // The event is sent by hand and the flag cleared afterwards; with the flag left set, Qt would
    // send the event again when the widget is shown.
    if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent event(widget->pos(), widget->pos());
        QCoreApplication::sendEvent(widget, &event);
        widget->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        // The invalid old size tells the handler that the widget had no size before.
        QResizeEvent event(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &event);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    // Children come after their parent, because the parent's resize can give them a new geometry,
    // and the recursion then delivers those events as well.
    for (QObject *child : widget->children()) {
        if (child->isWidgetType())
            Deliver_Pending_Geometry_Events(static_cast<QWidget *>(child));
    }
}

// The dialogs live outside the page stack.
bool In_Stack(Page_Id id)
{
    return id != Password_Manage_Page && id != Option_Select_Page;
}

} // namespace

// Null means either an id out of range or a page not created yet. Ensure_Page leaves the slots of
// the two table ids alone; tables are reached through Zone_Table and ScanList_Table.
QWidget *MainWindow::Page(Page_Id id) const
{
    return (id >= 0 && id < Page_Id_Count) ? Pages[id] : nullptr;
}

// An index out of range and a table not created yet both give null, so one test covers both.
QWidget *MainWindow::Zone_Table(int index) const
{
    return (index >= 0 && index < Table_Count) ? Zone_Table_Forms[index] : nullptr;
}

QWidget *MainWindow::ScanList_Table(int index) const
{
    return (index >= 0 && index < Table_Count) ? ScanList_Table_Forms[index] : nullptr;
}

// Pages come in id order, then the tables in turns: zone 0, scan list 0, zone 1 and so on. Where
// the order of saving or loading matters, Data_Pages_In_Order is the list to use.
QList<QWidget *> MainWindow::Created_Pages() const
{
    QList<QWidget *> pages;
    for (QWidget *page : Pages) {
        if (page)
            pages << page;
    }
    for (int i = 0; i < Table_Count; ++i) {
        if (Zone_Table_Forms[i])
            pages << Zone_Table_Forms[i];
        if (ScanList_Table_Forms[i])
            pages << ScanList_Table_Forms[i];
    }
    return pages;
}

// Creates a page on first use and returns at once when it exists, so it can be called before any
// access. Tables are turned away here because they need an index; Ensure_Table_Form makes them.
// The slot stays null when there are no hooks or Create gives nothing.
void MainWindow::Ensure_Page(Page_Id id)
{
    if (id == Zone_Table_Page || id == ScanList_Table_Page || Pages[id])
        return;
    const Page_Hooks *hooks = Find_Page_Hooks(id);
    if (!hooks)
        return; // this kind of page is not part of the program yet
    QWidget *page = hooks->Create(this, Create_Argument(id));
    if (!page)
        return;
    // Stored before the load, so a call back into this method during the load finds the page and
    // does not create a second one.
    Pages[id] = page;
    // Connected before the load as well, so that names reported while the page loads already reach
    // the tree.
    if (id == Zone_Set_Page)
        connect(page, SIGNAL(Zone_Name_Changed(uchar, QString)), this, SLOT(Zone_Name_Changed(uchar, QString)));
    if (id == ScanList_Set_Page)
        connect(page, SIGNAL(ScanList_Name_Changed(uchar, QString)), this,
                SLOT(ScanList_Name_Changed(uchar, QString)));
    if (In_Stack(id)) {
        ui->stackedWidget->addWidget(page);
        Deliver_Pending_Geometry_Events(page);
    }
    // Without a ready image the page keeps its state from creation until a later
    // HydrateCreatedFormsFromRam loads it.
    if (hooks->Load && Image_Ready(Read_Wirte_Temp_File))
        hooks->Load(page, Read_Wirte_Temp_File, true);
    if (id == Radio_Info_Page && hooks->Retranslate)
        hooks->Retranslate(page, false);
    if (Is_Channel_Page(id)) {
        if (hooks->Retranslate)
            hooks->Retranslate(page, true);
        if (hooks->Request_Table_Layout)
            hooks->Request_Table_Layout(page);
    }
    if (id == Option_Select_Page) {
        if (hooks->Retranslate)
            hooks->Retranslate(page, false);
        connect(page, SIGNAL(Option_Select_Complete(bool)), this, SLOT(Option_Select_Complete(bool)),
                Qt::UniqueConnection);
    }
    // Comes after loading and retranslating, so that it works on the texts the page will show.
    Give_Texts_Room(page);
    if (In_Stack(id))
        Deliver_Pending_Geometry_Events(page);
}

void MainWindow::Ensure_Radio_Info_Form() { Ensure_Page(Radio_Info_Page); }
void MainWindow::Ensure_Call_Channel_Info_Form() { Ensure_Page(Call_Channel_Page); }
void MainWindow::Ensure_Vfo_Channel_Info_Form() { Ensure_Page(Vfo_Channel_Page); }
void MainWindow::Ensure_Basic_Setting_Form() { Ensure_Page(Basic_Setting_Page); }
void MainWindow::Ensure_Password_Manage_Form() { Ensure_Page(Password_Manage_Page); }
void MainWindow::Ensure_Option_Select_Form() { Ensure_Page(Option_Select_Page); }

// The connections are requested on every call, even when the page already exists; the unique
// connection type in Connect_Memory_Page_Signals keeps them from piling up.
void MainWindow::Ensure_Memory_Channel_Info_Form()
{
    Ensure_Page(Memory_Channel_Page);
    Connect_Memory_Page_Signals();
}

// The memory page's signals go to the window and not straight to the tables, because a table may
// not exist yet: each dispatch slot creates the one it needs and then passes the call on. Result
// travels as a non-const reference, so the chain has to run directly, in one thread, for the
// emitter to get the answer back.
void MainWindow::Connect_Memory_Page_Signals()
{
    QWidget *memory = Pages[Memory_Channel_Page];
    if (!memory)
        return;
    connect(memory, SIGNAL(Zone_CH_List_Change_Signal(int &, bool, int, int)), this,
            SLOT(Memory_Zone_CH_List_Change_Dispatch(int &, bool, int, int)), Qt::UniqueConnection);
    connect(memory, SIGNAL(Scan_CH_List_Change_Signal(int &, bool, int, int)), this,
            SLOT(Memory_Scan_CH_List_Change_Dispatch(int &, bool, int, int)), Qt::UniqueConnection);
    connect(memory, SIGNAL(Zone_CH_List_Update_One_Display_Signal(int &, int, int)), this,
            SLOT(Memory_Zone_CH_List_Update_One_Display_Dispatch(int &, int, int)), Qt::UniqueConnection);
    connect(memory, SIGNAL(Scan_CH_List_Update_One_Display_Signal(int &, int, int)), this,
            SLOT(Memory_Scan_CH_List_Update_One_Display_Dispatch(int &, int, int)), Qt::UniqueConnection);
    // The slot takes a const reference while the text here says QVector<int>; Qt normalizes both
    // to the same signature, so they match.
    connect(memory, SIGNAL(Zone_CH_List_Renumber_Signal(int &, int, QVector<int>)), this,
            SLOT(Memory_Zone_CH_List_Renumber_Dispatch(int &, int, QVector<int>)), Qt::UniqueConnection);
    connect(memory, SIGNAL(Scan_CH_List_Renumber_Signal(int &, int, QVector<int>)), this,
            SLOT(Memory_Scan_CH_List_Renumber_Dispatch(int &, int, QVector<int>)), Qt::UniqueConnection);
}

void MainWindow::Ensure_Zone_Table_Form(int n)
{
    Ensure_Table_Form(Zone_Table_Page, n);
}

void MainWindow::Ensure_ScanList_Table_Form(int n)
{
    Ensure_Table_Form(ScanList_Table_Page, n);
}

// A zone or scan-list table, created with the memory page it reports its changes to.
void MainWindow::Ensure_Table_Form(Page_Id id, int n)
{
    // Callers pass one of the two table ids; the rest of the method works on the chosen array
    // without caring which it is.
    QWidget **tables = id == Zone_Table_Page ? Zone_Table_Forms : ScanList_Table_Forms;
    // An existing table ends the call here, so the connection below is made once per table and
    // needs no unique type.
    if (n < 0 || n >= Table_Count || tables[n])
        return;
    const Page_Hooks *hooks = Find_Page_Hooks(id);
    if (!hooks)
        return;
    // The memory page has to exist before the table, or the connection below would have no
    // receiver. If it cannot be created, the table is still made but reports to nobody.
    Ensure_Memory_Channel_Info_Form();
    QWidget *table = hooks->Create(this, n);
    if (!table)
        return;
    // Filled before the load, so a dispatch that arrives while the table loads finds this table
    // and does not build another.
    tables[n] = table;
    if (QWidget *memory = Pages[Memory_Channel_Page]) {
        // This direction can be wired directly, since the memory page exists by now; the opposite
        // one goes through the window's dispatch slots.
        if (id == Zone_Table_Page)
            connect(table, SIGNAL(Zone_CH_List_Change_Signal(int &, bool, int, int)), memory,
                    SLOT(Zone_CH_List_Change_Slot(int &, bool, int, int)));
        else
            connect(table, SIGNAL(Scan_CH_List_Change_Signal(int &, bool, int, int)), memory,
                    SLOT(Scan_CH_List_Change_Slot(int &, bool, int, int)));
    }
    ui->stackedWidget->addWidget(table);
    Deliver_Pending_Geometry_Events(table);
    if (hooks->Retranslate)
        hooks->Retranslate(table, true);
    if (hooks->Load && Image_Ready(Read_Wirte_Temp_File))
        hooks->Load(table, Read_Wirte_Temp_File, false);
    Give_Texts_Room(table);
    Deliver_Pending_Geometry_Events(table);
}

// Passes a change made on the memory page to the table of that zone, creating the table first if
// needed; a new table is loaded from the image before the change reaches it. Result stays as the
// caller set it when the index is out of range or no table can be made.
void MainWindow::Memory_Zone_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int Zone_Index, int CH_Num)
{
    if (Zone_Index < 0 || Zone_Index >= Table_Count)
        return;
    Ensure_Zone_Table_Form(Zone_Index);
    // The direct call finishes before invokeMethod returns, which keeps the reference to Result
    // valid. The slot is looked up by name and argument types at run time, so renaming it in the
    // table class breaks this without a compile error.
    if (QWidget *table = Zone_Table_Forms[Zone_Index])
        QMetaObject::invokeMethod(table, "Zone_CH_List_Change_Slot", Qt::DirectConnection, Q_ARG(int &, Result),
                                  Q_ARG(bool, Is_Delete), Q_ARG(int, Zone_Index), Q_ARG(int, CH_Num));
}

// Follows the same rules as the zone version, but on the scan-list tables, which have an array and
// an index range of their own.
void MainWindow::Memory_Scan_CH_List_Change_Dispatch(int &Result, bool Is_Delete, int ScanList_Index, int CH_Num)
{
    if (ScanList_Index < 0 || ScanList_Index >= Table_Count)
        return;
    Ensure_ScanList_Table_Form(ScanList_Index);
    if (QWidget *table = ScanList_Table_Forms[ScanList_Index])
        QMetaObject::invokeMethod(table, "Scan_CH_List_Change_Slot", Qt::DirectConnection, Q_ARG(int &, Result),
                                  Q_ARG(bool, Is_Delete), Q_ARG(int, ScanList_Index), Q_ARG(int, CH_Num));
}

// Even a mere display update creates the table when it is absent, because the call goes through
// Ensure_Zone_Table_Form like the others.
void MainWindow::Memory_Zone_CH_List_Update_One_Display_Dispatch(int &Result, int Zone_Index, int CH_Num)
{
    if (Zone_Index < 0 || Zone_Index >= Table_Count)
        return;
    Ensure_Zone_Table_Form(Zone_Index);
    if (QWidget *table = Zone_Table_Forms[Zone_Index])
        QMetaObject::invokeMethod(table, "Zone_CH_List_Update_One_Display_Slot", Qt::DirectConnection,
                                  Q_ARG(int &, Result), Q_ARG(int, Zone_Index), Q_ARG(int, CH_Num));
}

// The index is tested before the array is read below; Ensure_ScanList_Table_Form would refuse a
// bad index but could not protect that read.
void MainWindow::Memory_Scan_CH_List_Update_One_Display_Dispatch(int &Result, int ScanList_Index, int CH_Num)
{
    if (ScanList_Index < 0 || ScanList_Index >= Table_Count)
        return;
    Ensure_ScanList_Table_Form(ScanList_Index);
    if (QWidget *table = ScanList_Table_Forms[ScanList_Index])
        QMetaObject::invokeMethod(table, "Scan_CH_List_Update_One_Display_Slot", Qt::DirectConnection,
                                  Q_ARG(int &, Result), Q_ARG(int, ScanList_Index), Q_ARG(int, CH_Num));
}

// Hands the whole vector of numbers to one table in a single call. Q_ARG names the plain type
// because Qt's normalized signatures spell a const reference that way too.
void MainWindow::Memory_Zone_CH_List_Renumber_Dispatch(int &Result, int Zone_Index, const QVector<int> &New_CH_Nums)
{
    if (Zone_Index < 0 || Zone_Index >= Table_Count)
        return;
    Ensure_Zone_Table_Form(Zone_Index);
    if (QWidget *table = Zone_Table_Forms[Zone_Index])
        QMetaObject::invokeMethod(table, "Zone_CH_List_Renumber_Slot", Qt::DirectConnection, Q_ARG(int &, Result),
                                  Q_ARG(int, Zone_Index), Q_ARG(QVector<int>, New_CH_Nums));
}

// The scan-list side of the renumbering; here too Result is untouched when the table cannot be
// reached.
void MainWindow::Memory_Scan_CH_List_Renumber_Dispatch(int &Result, int ScanList_Index,
                                                       const QVector<int> &New_CH_Nums)
{
    if (ScanList_Index < 0 || ScanList_Index >= Table_Count)
        return;
    Ensure_ScanList_Table_Form(ScanList_Index);
    if (QWidget *table = ScanList_Table_Forms[ScanList_Index])
        QMetaObject::invokeMethod(table, "Scan_CH_List_Renumber_Slot", Qt::DirectConnection, Q_ARG(int &, Result),
                                  Q_ARG(int, ScanList_Index), Q_ARG(QVector<int>, New_CH_Nums));
}

// Creates the page if needed and brings it to the front. The index counts only for the two table
// ids. When no page can be made, the stack simply keeps showing the current one.
void MainWindow::Show_Page(Page_Id id, int index)
{
    QWidget *page = nullptr;
    if (id == Zone_Table_Page) {
        Ensure_Zone_Table_Form(index);
        page = Zone_Table(index);
    } else if (id == ScanList_Table_Page) {
        Ensure_ScanList_Table_Form(index);
        page = ScanList_Table(index);
    } else {
        // The memory page has its own way in, so that its signals are connected before the user
        // can edit anything on it.
        if (id == Memory_Channel_Page)
            Ensure_Memory_Channel_Info_Form();
        else
            Ensure_Page(id);
        page = Pages[id];
    }
    if (page) {
        // Has to come before the switch of the current page, as Give_Pending_Texts_Room works on
        // the page while it is still hidden.
        Give_Pending_Texts_Room(page);
        ui->stackedWidget->setCurrentIndex(ui->stackedWidget->indexOf(page));
    }
}

// Turns a selected tree item into a page, using the two roles stored on the item. Setting the
// current item from code ends up here as well, as Option_Select_Complete does when the selected
// item has been hidden.
void MainWindow::on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    const int page = Tree_Item_Page(current);
    if (page < 0)
        return;  // a branch keeps the current page
    const Page_Id id = Page_Id(page);
    // For a table this is its index, for an APRS item the sub-page. Other children carry their
    // position too, such as 2 for Call_Channel_Page, but Show_Page ignores it.
    const int argument = current->data(0, Tree_Argument_Role).toInt();
    Show_Page(id, argument);
    const Page_Hooks *hooks = Find_Page_Hooks(id);
    if (!hooks)
        return;
    if (id == Zone_Table_Page || id == ScanList_Table_Page) {
        QWidget *table = id == Zone_Table_Page ? Zone_Table(argument) : ScanList_Table(argument);
        // The title is taken from the item's text, so the table carries the name that the tree
        // shows for its list.
        if (table && hooks->Set_Title_Label)
            hooks->Set_Title_Label(table, current->text(0));
    } else if (id == APRS_Page && Pages[APRS_Page] && hooks->Select_Sub_Page) {
        // Several tree items open this one page, so showing it is not enough: the argument, 0 to
        // 3, picks the part that belongs to the item.
        hooks->Select_Sub_Page(Pages[APRS_Page], argument);
    }
}

// Arrives for each renamed list, also while the settings page loads, so the width is fitted later
// and not within the slot.
void MainWindow::Zone_Name_Changed(uchar Zone_Index, QString New_Name)
{
    Rename_List_Item(Zone_Set_Page, Zone_Index, New_Name);
    Fit_Tree_Width_Soon();
}

void MainWindow::ScanList_Name_Changed(uchar ScanList_Index, QString New_Name)
{
    Rename_List_Item(ScanList_Set_Page, ScanList_Index, New_Name);
    Fit_Tree_Width_Soon();
}

// A page loading its names renames every list at once: one fit for all of them.
void MainWindow::Fit_Tree_Width_Soon()
{
    // A fit is already queued and will see this rename too, because it measures the tree only when
    // it runs.
    if (Tree_Fit_Pending)
        return;
    Tree_Fit_Pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the fit, so a rename that comes in during it can queue the next one.
        Tree_Fit_Pending = false;
        Fit_Tree_Width();
    });
}

// The table item of list index under the branch of list_page, the list's settings page.
void MainWindow::Rename_List_Item(Page_Id list_page, int index, const QString &name)
{
    // A missing branch or an index beyond its items changes nothing, so callers may pass more
    // names than the tree has items.
    QTreeWidgetItem *lists = Find_Tree_Branch(ui->treeWidget, list_page);
    // Child 0 is the settings item, so list 0 is child 1 and list 31 is child 32.
    if (lists && index + 1 < lists->childCount())
        lists->child(index + 1)->setText(0, name);
}

// Measures the items through the delegate that paints them and sets the tree to the widest, but no
// narrower than the form gave it. It has to run again after anything that changes texts or hides
// items.
void MainWindow::Fit_Tree_Width()
{
    QTreeWidget *tree = ui->treeWidget;
    // Remembered on the first call, before setFixedWidth below overwrites the maximum. Read later,
    // it would return an earlier result, and the tree could not become narrow again.
    if (Tree_Form_Width == 0)
        Tree_Form_Width = tree->maximumWidth();
    const QAbstractItemModel *model = tree->model();
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.font = tree->font();
    option.fontMetrics = tree->fontMetrics();
    // A view without an icon size of its own reports an invalid one, which would be no use for
    // measuring, hence the fixed fallback.
    option.decorationSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(16, 16);
    // Every item counts, shown or folded away, so the tree keeps its width as branches open.
    int widest = 0;
    // A std::function, because the walk calls itself for the children and a plain lambda cannot
    // refer to its own name.
    const std::function<void(const QModelIndex &, int)> walk = [&](const QModelIndex &parent, int depth) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            // An item hidden with setHidden is left out together with all its children, so a
            // switched-off function takes up no width.
            if (tree->isRowHidden(row, parent))
                continue;
            const QModelIndex index = model->index(row, 0, parent);
            // With an indentation of 20 and a decorated root, a top-level item starts at 20 and
            // its child at 40; without the decoration they start at 0 and 20.
            const int indent = tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
            widest = qMax(widest, indent + tree->itemDelegate(index)->sizeHint(option, index).width());
            walk(index, depth + 1);
        }
    };
    walk(QModelIndex(), 0);
    // Room for the scroll bar too: an open branch can make the tree scroll.
    const int need = widest + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
    // With a form width of 200, a need of 180 still gives 200, while a need of 260 gives 260.
    tree->setFixedWidth(qMax(Tree_Form_Width, need));
}

// Copies the list names from the image into the tree and fits the width once, after the last name.
// Without a ready image the tree keeps the names it has.
void MainWindow::Refresh_Zone_ScanList_Names()
{
    if (!Image_Ready(Read_Wirte_Temp_File))
        return;
    // The name pages decode their own names, so the tree never shows another name than the page.
    const Page_Hooks *zones = Find_Page_Hooks(Zone_Set_Page);
    // A missing hook gives an empty list, so the loop below does nothing and the items keep their
    // texts.
    const QStringList zone_names = zones && zones->List_Names ? zones->List_Names(Read_Wirte_Temp_File) : QStringList();
    for (int i = 0; i < zone_names.size(); ++i)
        Rename_List_Item(Zone_Set_Page, i, zone_names.at(i));
    const Page_Hooks *scans = Find_Page_Hooks(ScanList_Set_Page);
    const QStringList scan_names = scans && scans->List_Names ? scans->List_Names(Read_Wirte_Temp_File) : QStringList();
    for (int i = 0; i < scan_names.size(); ++i)
        Rename_List_Item(ScanList_Set_Page, i, scan_names.at(i));
    Fit_Tree_Width();
}

// Compares the text as shown, so the answer depends on the current language; the first match wins,
// and null means there is none.
QTreeWidgetItem *MainWindow::Find_Top_Level_Item(QTreeWidget *tree, const QString &text)
{
    if (!tree)
        return nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// Gives -1 for no item and for a branch. The validity test matters because an empty variant
// converts to 0, which would pass for the page with id 0.
int MainWindow::Tree_Item_Page(const QTreeWidgetItem *item)
{
    if (!item)
        return -1;
    const QVariant page = item->data(0, Tree_Page_Role);
    return page.isValid() ? page.toInt() : -1;
}

// Walks the whole tree, hidden items included, and returns the first match from the top. For
// APRS_Page, which several items share, that is the first of them.
QTreeWidgetItem *MainWindow::Find_Tree_Item(QTreeWidget *tree, Page_Id page)
{
    if (!tree)
        return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (Tree_Item_Page(*it) == page)
            return *it;
    }
    return nullptr;
}

// A branch has no page id of its own, so it is named by a page it contains. A page at the top
// level, such as GPS_Page, has no parent item and gives null.
QTreeWidgetItem *MainWindow::Find_Tree_Branch(QTreeWidget *tree, Page_Id child_page)
{
    QTreeWidgetItem *child = Find_Tree_Item(tree, child_page);
    return child ? child->parent() : nullptr;
}

// What each item of the form's tree opens, in its order (tools/gen-mainwindow-ui.py writes the
// tree); a branch opens nothing. Navigation goes by these, never by an item's text, which is a
// translation or, for the table items, a list's name.
void MainWindow::Set_Tree_Item_Pages(QTreeWidget *tree)
{
    if (!tree)
        return;
    // The count is not the id of a page, so it can mark a branch within the table; set turns it
    // into an empty role, which Tree_Item_Page reads as -1.
    const Page_Id Branch = Page_Id_Count;
    static const struct
    {
        Page_Id Page;
        QVector<Page_Id> Children;
    } Tree_Pages[] = {
        {Radio_Info_Page, {}},
        {Branch, {Basic_Setting_Page, Display_Setting_Page, Sounds_Setting_Page, Shortcuts_Setting_Page,
                  Other_Setting_Page, Option_Menu_Page}},
        {Branch, {Memory_Channel_Page, Vfo_Channel_Page, Call_Channel_Page}},
        {Branch, {Zone_Set_Page}},      // then the zone tables (Ensure_Zone_ScanList_Tree_Items)
        {Branch, {ScanList_Set_Page}},  // then the scan-list tables
        {Scan_Edge_Set_Page, {}},
        {Branch, {Dtmf_Page, Two_Tone_Page, Five_Tone_Page}},
        {FM_Radio_Page, {}},
        {Branch, {APRS_Page, APRS_Page, APRS_Page, APRS_Page}},  // its four sub-pages
        {GPS_Page, {}},
        {Bluetooth_Page, {}},
        {Spectrum_Page, {}},
    };
    auto set = [](QTreeWidgetItem *item, Page_Id page, int argument) {
        item->setData(0, Tree_Page_Role, page == Branch ? QVariant() : QVariant(int(page)));
        item->setData(0, Tree_Argument_Role, argument);
    };
    const int table_count = int(sizeof Tree_Pages / sizeof Tree_Pages[0]);
    // A tree that does not match the table is only logged. The smaller of the two counts limits
    // the loop, so nothing is read past either end, but the pages may then be paired with the
    // wrong items.
    if (tree->topLevelItemCount() != table_count)
        qWarning() << "Set_Tree_Item_Pages: the tree has" << tree->topLevelItemCount() << "top-level items, the page table"
                   << table_count;
    const int top_count = qMin(tree->topLevelItemCount(), table_count);
    for (int i = 0; i < top_count; ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        set(top, Tree_Pages[i].Page, 0);
        // The child's position becomes its argument: the fourth APRS item gets 3. Children beyond
        // the table's list are left alone here.
        for (int c = 0; c < qMin(top->childCount(), Tree_Pages[i].Children.size()); ++c)
            set(top->child(c), Tree_Pages[i].Children.at(c), c);
    }
    // Has to come last, since it finds the two list branches through the roles that were set just
    // above.
    Ensure_Zone_ScanList_Tree_Items(tree);
}

// Opens the branch if at least one child is visible and otherwise leaves it as it is; it does not
// close one. The hidden states must therefore be up to date before the call.
void MainWindow::Expand_If_Child_Visible(QTreeWidget *tree, Page_Id child_page)
{
    QTreeWidgetItem *item = Find_Tree_Branch(tree, child_page);
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        if (!item->child(i)->isHidden()) {
            item->setExpanded(true);
            return;
        }
    }
}

void MainWindow::Ensure_Tree_Item_Children(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // Fills the branch up to 33 children, one settings item and 32 tables. Only the missing ones
    // are added, so repeated calls change nothing; the new items have no text until the names are
    // loaded, and the branch owns them.
    while (item->childCount() < Table_Count + 1)
        item->addChild(new QTreeWidgetItem(QStringList(QString())));
}

// The 32 table items behind each list branch's settings item, each opening its table.
void MainWindow::Ensure_Zone_ScanList_Tree_Items(QTreeWidget *tree)
{
    for (Page_Id settings : {Zone_Set_Page, ScanList_Set_Page}) {
        QTreeWidgetItem *branch = Find_Tree_Branch(tree, settings);
        Ensure_Tree_Item_Children(branch);
        if (!branch)
            continue;
        const Page_Id table = settings == Zone_Set_Page ? Zone_Table_Page : ScanList_Table_Page;
        for (int n = 0; n < Table_Count; ++n) {
            // Written again on every call, which does no harm as the values depend only on n and
            // the branch.
            branch->child(n + 1)->setData(0, Tree_Page_Role, int(table));
            branch->child(n + 1)->setData(0, Tree_Argument_Role, n);
        }
    }
}

// The zone, scan-list, signalling and APRS branches collapsed, the settings and channel
// branches expanded, when apply is set; the table items ensured either way.
void MainWindow::Reset_Tree_Expansion(QTreeWidget *tree, bool apply)
{
    if (!tree)
        return;
    // With animation off the branches open and close at once; the former setting is put back at
    // the end.
    const bool animated = tree->isAnimated();
    tree->setAnimated(false);
    Ensure_Zone_ScanList_Tree_Items(tree);
    if (apply) {
        // Each branch is named by one of its children: Dtmf_Page, for example, stands for the
        // branch that also holds the two-tone and five-tone pages.
        for (Page_Id child : {Zone_Set_Page, ScanList_Set_Page, Dtmf_Page, APRS_Page}) {
            if (QTreeWidgetItem *branch = Find_Tree_Branch(tree, child))
                branch->setExpanded(false);
        }
        for (Page_Id child : {Basic_Setting_Page, Memory_Channel_Page}) {
            if (QTreeWidgetItem *branch = Find_Tree_Branch(tree, child))
                branch->setExpanded(true);
        }
    }
    tree->setAnimated(animated);
}

// --- passes ---

// The created pages that keep data in the image, in the order of the save and hydrate passes.
QList<QPair<Page_Id, QWidget *>> MainWindow::Data_Pages_In_Order() const
{
    // A page takes part in saving and loading only if it is listed here or added below, so a new
    // page with data needs an entry. Radio_Info_Page and Option_Select_Page are left out, and the
    // tables follow the settings page of their kind.
    static const Page_Id Order[] = {
        Memory_Channel_Page, Vfo_Channel_Page, Call_Channel_Page, Basic_Setting_Page, Display_Setting_Page,
        Sounds_Setting_Page, Shortcuts_Setting_Page, Other_Setting_Page, Option_Menu_Page, GPS_Page,
        FM_Radio_Page, APRS_Page, Dtmf_Page, Two_Tone_Page, Five_Tone_Page, Bluetooth_Page, Spectrum_Page,
        Password_Manage_Page, Zone_Set_Page};
    QList<QPair<Page_Id, QWidget *>> pages;
    for (Page_Id id : Order) {
        if (Pages[id])
            pages.append({id, Pages[id]});
    }
    for (int i = 0; i < Table_Count; ++i) {
        if (Zone_Table_Forms[i])
            pages.append({Zone_Table_Page, Zone_Table_Forms[i]});
    }
    if (Pages[ScanList_Set_Page])
        pages.append({ScanList_Set_Page, Pages[ScanList_Set_Page]});
    for (int i = 0; i < Table_Count; ++i) {
        if (ScanList_Table_Forms[i])
            pages.append({ScanList_Table_Page, ScanList_Table_Forms[i]});
    }
    if (Pages[Scan_Edge_Set_Page])
        pages.append({Scan_Edge_Set_Page, Pages[Scan_Edge_Set_Page]});
    return pages;
}

// Brings the image up to date with what the pages show. A page that was not created is skipped,
// and what the image holds for it stays as it is.
void MainWindow::Save_Created_Forms_To_Ram()
{
    if (!Image_Ready(Read_Wirte_Temp_File))
        return;
    for (const auto &page : Data_Pages_In_Order()) {
        const Page_Hooks *hooks = Find_Page_Hooks(page.first);
        if (hooks && hooks->Save)
            hooks->Save(page.second, Read_Wirte_Temp_File);
    }
}

// One page of a language switch done: report k of n within base .. base + span percent.
// A page out of sight takes its texts' room as it is shown: a switch measures only what is seen.
void MainWindow::Give_Texts_Room_When_Shown(QWidget *page)
{
    // The current page is treated at once, and so is a dialog, whose index in the stack is -1;
    // other pages are only marked, and Show_Page does the work when the user opens them.
    if (ui->stackedWidget->indexOf(page) >= 0 && page != ui->stackedWidget->currentWidget()) {
        page->setProperty(Texts_Room_Pending, true);
        return;
    }
    Give_Texts_Room(page);
}

// Before the page shows, so that showing it lays it out at once in its new sizes.
void MainWindow::Give_Pending_Texts_Room(QWidget *page)
{
    // A page that was not marked has no such property, which reads as false, so calling this on
    // each showing costs little.
    if (!page || !page->property(Texts_Room_Pending).toBool())
        return;
    page->setProperty(Texts_Room_Pending, false);
    Give_Texts_Room(page);
}

// With k 3, n 10, base 50 and span 30 the result is 30 * 3 / 10 + 50 = 59. Multiplying first
// matters, because k / n alone would be 0 until the last page. Nothing is shown unless
// Switch_Language has enabled it, as the text names a language switch.
void MainWindow::Step_Progress(int k, int n, int base, int span)
{
    if (Progress_Form && Step_Progress_Enabled && n > 0)
        Set_Process_Status(tr("正在切换语言："), span * k / n + base);
}

// Loads every created data page from the image again. This replaces what the pages show, so edits
// that should survive must have been saved into the image before the call.
void MainWindow::HydrateCreatedFormsFromRam(bool resize)
{
    if (!Image_Ready(Read_Wirte_Temp_File))
        return;
    // Pages without a Load hook are dropped first, so that n counts real steps and the hooks can
    // be used below without another null test.
    QList<QPair<Page_Id, QWidget *>> steps;
    for (const auto &page : Data_Pages_In_Order()) {
        const Page_Hooks *hooks = Find_Page_Hooks(page.first);
        if (hooks && hooks->Load)
            steps.append(page);
    }
    const int n = steps.size();
    for (int k = 0; k < n; ++k) {
        Find_Page_Hooks(steps[k].first)->Load(steps[k].second, Read_Wirte_Temp_File, resize);
        // Runs up to 80 + 19 = 99 for the last page.
        Step_Progress(k + 1, n, 80, 19);
    }
    // Names the tree's items from the image again, so they match the pages just loaded.
    Refresh_Zone_ScanList_Names();
}

// Gives the created pages their texts in the current language. The start-up and option paths pass
// full as true, a language switch passes false; the value goes to each page's hook unchanged.
void MainWindow::RetranslateCreatedForms(bool full)
{
    QList<QPair<Page_Id, QWidget *>> steps;
    auto add = [&steps](Page_Id id, QWidget *page) {
        if (page)
            steps.append({id, page});
    };
    // Unlike the list in Data_Pages_In_Order this one has Radio_Info_Page and Option_Select_Page,
    // which are retranslated without taking part in the data passes.
    static const Page_Id Order[] = {
        Radio_Info_Page, Memory_Channel_Page, Call_Channel_Page, Vfo_Channel_Page, Basic_Setting_Page,
        Display_Setting_Page, Sounds_Setting_Page, Other_Setting_Page, Option_Menu_Page, Shortcuts_Setting_Page,
        Dtmf_Page, GPS_Page, APRS_Page, FM_Radio_Page, Two_Tone_Page, Five_Tone_Page, Bluetooth_Page,
        Spectrum_Page, Password_Manage_Page, Option_Select_Page, Zone_Set_Page};
    for (Page_Id id : Order)
        add(id, Pages[id]);
    for (int i = 0; i < Table_Count; ++i)
        add(Zone_Table_Page, Zone_Table_Forms[i]);
    add(ScanList_Set_Page, Pages[ScanList_Set_Page]);
    for (int i = 0; i < Table_Count; ++i)
        add(ScanList_Table_Page, ScanList_Table_Forms[i]);
    add(Scan_Edge_Set_Page, Pages[Scan_Edge_Set_Page]);

    const int n = steps.size();
    for (int k = 0; k < n; ++k) {
        const Page_Hooks *hooks = Find_Page_Hooks(steps[k].first);
        if (hooks && hooks->Retranslate)
            hooks->Retranslate(steps[k].second, full);
        // Done even for a page without a Retranslate hook, and after the hook where there is one,
        // so that the new texts count.
        Give_Texts_Room_When_Shown(steps[k].second);
        // Covers 50 to 80 percent: with four pages the reports are 57, 65, 72 and 80.
        Step_Progress(k + 1, n, 50, 30);
    }
}

// Saves the tables alone, without the other pages, in the same order as the full save: first
// zones, then scan lists.
void MainWindow::FlushZoneScanListTablesToRam()
{
    if (!Read_Wirte_Temp_File)
        return;
    const Page_Hooks *zone = Find_Page_Hooks(Zone_Table_Page);
    const Page_Hooks *scan = Find_Page_Hooks(ScanList_Table_Page);
    for (int i = 0; i < Table_Count; ++i) {
        if (Zone_Table_Forms[i] && zone && zone->Save)
            zone->Save(Zone_Table_Forms[i], Read_Wirte_Temp_File);
    }
    for (int i = 0; i < Table_Count; ++i) {
        if (ScanList_Table_Forms[i] && scan && scan->Save)
            scan->Save(ScanList_Table_Forms[i], Read_Wirte_Temp_File);
    }
}

// Clears the way for a rebuild: the slots are set to null, so the Ensure methods create the pages
// anew when they are asked for. The tables go before the memory page, which their signals are
// connected to, and are disconnected first so that nothing reaches it while they are being
// destroyed.
void MainWindow::Delete_Created_Forms()
{
    QWidget *memory = Pages[Memory_Channel_Page];
    for (int i = 0; i < Table_Count; ++i) {
        if (!Zone_Table_Forms[i])
            continue;
        if (memory)
            disconnect(Zone_Table_Forms[i], SIGNAL(Zone_CH_List_Change_Signal(int &, bool, int, int)), memory,
                       SLOT(Zone_CH_List_Change_Slot(int &, bool, int, int)));
        delete Zone_Table_Forms[i];
        Zone_Table_Forms[i] = nullptr;
    }
    for (int i = 0; i < Table_Count; ++i) {
        if (!ScanList_Table_Forms[i])
            continue;
        if (memory)
            disconnect(ScanList_Table_Forms[i], SIGNAL(Scan_CH_List_Change_Signal(int &, bool, int, int)), memory,
                       SLOT(Scan_CH_List_Change_Slot(int &, bool, int, int)));
        delete ScanList_Table_Forms[i];
        ScanList_Table_Forms[i] = nullptr;
    }
    // Cut for the same reason: a name signal during destruction would otherwise rename items in
    // the tree.
    if (Pages[Zone_Set_Page])
        disconnect(Pages[Zone_Set_Page], SIGNAL(Zone_Name_Changed(uchar, QString)), this,
                   SLOT(Zone_Name_Changed(uchar, QString)));
    if (Pages[ScanList_Set_Page])
        disconnect(Pages[ScanList_Set_Page], SIGNAL(ScanList_Name_Changed(uchar, QString)), this,
                   SLOT(ScanList_Name_Changed(uchar, QString)));
    for (int id = 0; id < Page_Id_Count; ++id) {
        // This dialog has to survive, because its own signal starts the rebuild in
        // Option_Select_Complete; deleting it here would destroy the sender while its signal is
        // still being handled.
        if (id == Option_Select_Page)
            continue;
        delete Pages[id];
        Pages[id] = nullptr;
    }
}

// A separate step from the Retranslate hook; Switch_Language runs it after the pages have been
// loaded again.
void MainWindow::Retranslate_Channel_Table_Headers()
{
    for (Page_Id id : {Memory_Channel_Page, Call_Channel_Page, Vfo_Channel_Page}) {
        const Page_Hooks *hooks = Find_Page_Hooks(id);
        if (Pages[id] && hooks && hooks->Retranslate_Table_Header)
            hooks->Retranslate_Table_Header(Pages[id]);
    }
}

// Lays the tables out at once, whether they are visible or not. Without with_channels the three
// channel pages are left out and only the zone and scan-list tables are done.
void MainWindow::Adjust_Created_Table_Layouts(bool with_channels)
{
    if (with_channels) {
        for (Page_Id id : {Memory_Channel_Page, Vfo_Channel_Page, Call_Channel_Page}) {
            const Page_Hooks *hooks = Find_Page_Hooks(id);
            if (Pages[id] && hooks && hooks->Adjust_Table_Layout)
                hooks->Adjust_Table_Layout(Pages[id]);
        }
    }
    const Page_Hooks *zone = Find_Page_Hooks(Zone_Table_Page);
    const Page_Hooks *scan = Find_Page_Hooks(ScanList_Table_Page);
    for (int i = 0; i < Table_Count; ++i) {
        if (Zone_Table_Forms[i] && zone && zone->Adjust_Table_Layout)
            zone->Adjust_Table_Layout(Zone_Table_Forms[i]);
    }
    for (int i = 0; i < Table_Count; ++i) {
        if (ScanList_Table_Forms[i] && scan && scan->Adjust_Table_Layout)
            scan->Adjust_Table_Layout(ScanList_Table_Forms[i]);
    }
}

void MainWindow::Request_Channel_Table_Layouts()
{
    for (Page_Id id : {Memory_Channel_Page, Vfo_Channel_Page, Call_Channel_Page}) {
        QWidget *page = Pages[id];
        const Page_Hooks *hooks = Find_Page_Hooks(id);
        if (!page || !hooks)
            continue;
        // Only the page in view is worth laying out now, and it waits for the next turn of the
        // event loop; the others just receive a request through their own hook.
        if (ui->stackedWidget->currentWidget() == page) {
            if (hooks->Adjust_Table_Layout) {
                auto adjust = hooks->Adjust_Table_Layout;
                // The page is the timer's context, so the call is dropped if the page is deleted
                // first. The hook is copied, which leaves the lambda independent of the local
                // pointer.
                QTimer::singleShot(0, page, [adjust, page] { adjust(page); });
            }
        } else if (hooks->Request_Table_Layout) {
            hooks->Request_Table_Layout(page);
        }
    }
}

// --- optional functions ---

void MainWindow::Load_Feature_Flags()
{
    // Copies the stored flags into the window's members, which the tree and the pages go by. A
    // change in the settings has no effect on the window until this runs again.
    System_Config settings;
    const OPTION_SELECT_FLAGS flags = Read_Option_Select_Flags(settings);
    Function_GPS = flags.GPS;
    Function_BT = flags.BT;
    Function_WX = flags.WX;
    Function_FM_RADIO = flags.FM_RADIO;
    Function_SCRAMBLE = flags.SCRAMBLE;
    Function_VFO = flags.VFO;
    Function_NOISE_CANCEL = flags.NOISE_CANCEL;
    // A missing entry reads as false, and Init_Image_And_Page_Tree then removes the option entry
    // from the menu.
    Option_Select_Display = settings.value(Settings_Key::OPTION_SELECT_DISPLAY()).toBool();
}

// Builds the flags from the members and not from the settings, so it gives what the window works
// with now. A new flag has to be added both here and in Load_Feature_Flags.
OPTION_SELECT_FLAGS MainWindow::Get_Option_Select_Flags() const
{
    OPTION_SELECT_FLAGS flags;
    flags.GPS = Function_GPS;
    flags.BT = Function_BT;
    flags.WX = Function_WX;
    flags.FM_RADIO = Function_FM_RADIO;
    flags.SCRAMBLE = Function_SCRAMBLE;
    flags.VFO = Function_VFO;
    flags.NOISE_CANCEL = Function_NOISE_CANCEL;
    return flags;
}

// Reaches only pages that exist and have the hook. The GPS, Bluetooth and FM radio pages are not
// in the list, as their functions are handled by hiding their tree items.
void MainWindow::Apply_Feature_Flags_To_Forms(const OPTION_SELECT_FLAGS &flags)
{
    for (Page_Id id : {Basic_Setting_Page, Display_Setting_Page, Sounds_Setting_Page, Shortcuts_Setting_Page,
                       Memory_Channel_Page, Vfo_Channel_Page, Call_Channel_Page}) {
        const Page_Hooks *hooks = Find_Page_Hooks(id);
        if (Pages[id] && hooks && hooks->Option_Update)
            hooks->Option_Update(Pages[id], flags);
    }
}

void MainWindow::Update_Tree_By_Features()
{
    // Looked up once before the loop, because the branch has no page id to compare with; hiding it
    // takes its sub-pages out of view with it.
    const QTreeWidgetItem *aprs = Find_Tree_Branch(ui->treeWidget, APRS_Page);
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const int page = Tree_Item_Page(item);
        bool hidden = false;
        // Hidden whatever the flags say.
        if (page == Other_Setting_Page)
            hidden = true;
        else if (item == aprs || page == GPS_Page)
            hidden = !Function_GPS;
        else if (page == Bluetooth_Page)
            hidden = !Function_BT;
        else if (page == FM_Radio_Page)
            hidden = !Function_FM_RADIO;
        else if (page == Vfo_Channel_Page)
            hidden = !Function_VFO;
        // Set for every item, also to false, so that an item comes back when its function is
        // switched on again.
        item->setHidden(hidden);
    }
    // Both calls look at the hidden states, so they follow the loop; the width comes last because
    // hidden items are not measured.
    Expand_If_Child_Visible(ui->treeWidget, Memory_Channel_Page);
    Expand_If_Child_Visible(ui->treeWidget, Basic_Setting_Page);
    Fit_Tree_Width();
}

// Runs when the option dialog forces a rebuild too, so each step has to stand being repeated. The
// flags come first because the menu and the tree depend on them, and the item roles come before
// the two steps that find branches through them.
void MainWindow::Init_Image_And_Page_Tree()
{
    Load_Feature_Flags();
    if (!Option_Select_Display)
        ui->menu_5->removeAction(ui->action_Option);
    // An existing image is kept, which is what lets the user's edits survive the rebuild in
    // Option_Select_Complete.
    if (!Read_Wirte_Temp_File) {
        Read_Wirte_Temp_File = new DATA_FILE_READ_WRITE(Working_File_Path());
        // Documents reach the image only through the shell's load: a working file left by a
        // failed read must never become the document unasked.
        Read_Wirte_Temp_File->Load_On_Demand = false;
    }
    Set_Tree_Item_Pages(ui->treeWidget);
    Reset_Tree_Expansion(ui->treeWidget, true);
    Update_Tree_By_Features();
}

// Applies the options chosen in the dialog in one of two ways: the light one keeps the pages and
// updates them, the other deletes and rebuilds them. Both save the edits into the image first and
// end by loading the pages again.
void MainWindow::Option_Select_Complete(bool Changed)
{
    if (!Changed) {
        ui->centralwidget->show();
        return;
    }
    const Window_Hold hold(this, true);
    Progress_Owned = true;
    if (!Progress_Form) {
        Progress_Form = New_Progress_Form(0);
        // The dialog is put away before the progress form appears.
        if (QWidget *dialog = Pages[Option_Select_Page])
            dialog->hide();
        if (Progress_Form) {
            Progress_Form->setWindowModality(Qt::WindowModal);
            Progress_Form->show();
        }
        Set_Process_Status(tr("数据处理中："), 0);
    }
    // Lets the form paint before the long work starts, while the user's input is held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto report = [this](int percent) {
        if (Progress_Form)
            Set_Process_Status(tr("数据处理中："), percent);
    };

    System_Config settings;
    // A missing entry counts as true, so the light way is the default.
    const bool lightweight =
        settings.value(Settings_Key::FUNCTION_SUPPORT_LIGHTWEIGHT(), true).toBool();
    if (lightweight) {
        report(5);
        // Saved before the new flags are read, while the pages are still in the state the user
        // edited; the load further down would otherwise overwrite the edits.
        Save_Created_Forms_To_Ram();
        report(20);
        Load_Feature_Flags();
        report(30);
        Apply_Feature_Flags_To_Forms(Get_Option_Select_Flags());
        report(40);
        Update_Tree_By_Features();
        report(60);
        RetranslateCreatedForms(true);
        report(80);
        HydrateCreatedFormsFromRam(true);
        QTreeWidgetItem *current = ui->treeWidget->currentItem();
        // The new flags may have hidden the selected item. The radio information item is
        // preferred, then the first visible one at the top level; selecting it also changes the
        // page, through on_treeWidget_currentItemChanged.
        if (!current || current->isHidden()) {
            QTreeWidgetItem *chosen = nullptr;
            QTreeWidgetItem *first_visible = nullptr;
            for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = ui->treeWidget->topLevelItem(i);
                if (item->isHidden())
                    continue;
                if (!first_visible)
                    first_visible = item;
                if (Tree_Item_Page(item) == Radio_Info_Page) {
                    chosen = item;
                    break;
                }
            }
            if (!chosen)
                chosen = first_visible;
            if (chosen)
                ui->treeWidget->setCurrentItem(chosen);
            ui->treeWidget->clearFocus();
        }
        report(100);
    } else {
        // The rebuild deletes every page: keep what the user typed by saving the pages into the
        // image (and the working file) first and rebuilding from the image, not from the
        // language's default document. The image holds the edits even if the file write fails.
        const bool had_image = Image_Ready(Read_Wirte_Temp_File);
        if (had_image)
            Save_Windows_Data_To_File(Working_File_Path());
        // Puts the tree into a plain state, fully open and with nothing hidden;
        // Init_Image_And_Page_Tree then sets the branches and hidden items by the new flags.
        ui->treeWidget->expandAll();
        for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it)
            (*it)->setHidden(false);
        report(5);
        Init_Image_And_Page_Tree();
        report(10);
        // removeWidget takes a page out of the stack without deleting it, so the pointers are
        // still good for Delete_Created_Forms.
        while (ui->stackedWidget->count() > 0)
            ui->stackedWidget->removeWidget(ui->stackedWidget->widget(0));
        report(15);
        Delete_Created_Forms();
        report(30);
        // The stack is empty now, so this page becomes its first and current one. The other pages
        // are created again as they are needed.
        Ensure_Radio_Info_Form();
        Ensure_Zone_ScanList_Tree_Items(ui->treeWidget);
        report(60);
        if (had_image) {
            // Texts come first and data second, so the load that follows can put the list names
            // back into the tree. Without an image there is nothing to keep, and the start-up path
            // loads its template instead.
            Apply_Startup_Language(Current_Language);
            HydrateCreatedFormsFromRam(false);
        } else {
            Load_Startup_Settings();
        }
        report(100);
        ui->treeWidget->clearSelection();
        ui->treeWidget->clearFocus();
    }
    Progress_Owned = false;
    // The form is closed here even if it was open before the call, unlike in Switch_Language.
    if (Progress_Form) {
        Progress_Form->close();
        delete Progress_Form;
        Progress_Form = nullptr;
    }
    ui->centralwidget->show();
}
