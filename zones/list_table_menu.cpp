// Zone and scan-list table page: the edit menu and its shortcuts; each operation applies an
// edit of the member list (list_row_plan.h).
#include "zones/list_table_page.h"

#include "zones/list_row_plan.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QTableWidget>

using namespace List_Members;

namespace {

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

// The progress box of Clear, Delete and Insert: no cancel, window-modal, gone when the
// operation returns.
class Operation_Progress
{
public:
    // The focus widget is noted before show(), since the dialog may take the focus. One written
    // slot gives a maximum of 1 - 1 = 0, and qMax keeps the range from turning negative.
    Operation_Progress(QWidget *page, const QString &label, const QString &title, int maximum)
        : Dialog(new QProgressDialog(label, QString(), 0, qMax(maximum, 0), page)), Focus(QApplication::focusWidget())
    {
        Dialog->setCancelButton(nullptr);
        Dialog->setWindowTitle(title);
        Dialog->setWindowModality(Qt::WindowModal);
        Dialog->setWindowFlags((Dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
        Dialog->setStyleSheet(QLatin1String(Progress_Style));
        Dialog->setMinimumDuration(0);
        // Without these two the box would reset and hide itself on reaching its maximum; here only
        // the destructor ends it.
        Dialog->setAutoClose(false);
        Dialog->setAutoReset(false);
        Dialog->show();
        // Lets the box paint before the work starts. Other pending events run here too, so the
        // callers set Busy before they create this object.
        QCoreApplication::processEvents();
    }
    ~Operation_Progress()
    {
        // The dialog goes first, so that it can't hold the focus when the focus is handed back.
        delete Dialog;
        if (Focus) {  // the table keeps its shortcuts
            Focus->activateWindow();
            Focus->setFocus();
        }
    }
    // For a modal dialog setValue also processes events, so the page must be in a consistent state
    // at each call.
    void Set(int value) { Dialog->setValue(value); }

private:
    QProgressDialog *Dialog;
    // Turns null if the widget is destroyed while the box is open; the destructor then skips the
    // focus.
    QPointer<QWidget> Focus;
};

}  // namespace

// Needs Table_Widget, because the actions are added to it as well as to the menu: the table
// provides the shortcuts, the menu the entries. Both share the same action objects, so enabling or
// renaming one acts on both.
void List_Table_Page::Init_Mouse_Right_Button_Menu()
{
    Menu = new QMenu(this);
    Menu->setStyleSheet(QLatin1String(Menu_Style));
    auto make = [this](Text_Id id, const QKeySequence &keys) {
        auto *action = new QAction(Text(id), this);
        action->setShortcut(keys);
        // The keys work only while the table itself has the focus, so the same shortcuts on the
        // other table pages don't collide.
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
        // A pointer that is still null is skipped, so the texts can be refreshed before the menu
        // exists.
        if (a.first)
            a.first->setText(Text(a.second));
    }
}

// Same order as List_Plan::Op.
QList<QAction *> List_Table_Page::Edit_Actions() const
{
    return {Move_Up, Move_Down, Clear, Delete, Cut, Paste, Insert};
}

// The selection may consist of several ranges in any order. Ranges 7 to 8 and 2 to 3 give 2, 3, 7,
// 8: each row once and ascending, as the row plans expect.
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
    // The right press has normally selected the row already in eventFilter; this covers a request
    // that arrives with nothing selected.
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
    // The last slot is the one an Insert would push off the list.
    const bool last_used = Is_Channel(Slot_Value(Member_List, Row_Count - 1));
    using List_Plan::Op;
    const std::pair<QAction *, Op> actions[] = {{Move_Up, Op::Move_Up}, {Move_Down, Op::Move_Down},
                                                {Clear, Op::Clear},     {Delete, Op::Delete},
                                                {Cut, Op::Cut},         {Paste, Op::Paste},
                                                {Insert, Op::Insert}};
    // On a page that can't be edited all the entries are grey, whatever the plan offers.
    for (const auto &a : actions)
        a.first->setEnabled(editable &&
                            List_Plan::Offered(a.second, Selected_Rows, any_text, last_used, !Cut_Rows.isEmpty()));
    // The position is in viewport coordinates, hence the mapping through the viewport and not the
    // table.
    Menu->popup(Table_Widget->viewport()->mapToGlobal(pos));
}

// Adds to the selection that is there. Move_Rows therefore clears it first, while Paste keeps the
// rows already selected beside its targets.
void List_Table_Page::Select_Rows(const QList<int> &rows)
{
    for (int r : rows)
        Table_Widget->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, Column_Count - 1), true);
}

// Rows 3 and 4 moved up: slot 3 swaps with 2, then 4 with 3, and rows 2 and 3 end up selected. If
// the plan refuses, editors, selection and list stay as they were.
void List_Table_Page::Move_Rows(bool up)
{
    Selected_Rows = Get_Selected_Rows();
    if (!Editable())
        return;
    const List_Plan::Edit edit = List_Plan::Move(Member_List, Selected_Rows, up);
    if (!edit.Done)
        return;
    // Dropped before the list changes, because an editor belongs to a row number and that row is
    // about to hold something else.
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
    // The current cell travels with the rows: from row 5 up to row 4. A step off the table, such
    // as row 0 up to -1, leaves it in place. NoUpdate keeps the call from changing the selection.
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

// Nothing leaves the list yet: only the row numbers are kept, and Paste moves what those rows hold
// at that later moment. Cutting with no row selected drops a cut still waiting.
void List_Table_Page::Mouse_Right_Button_Menu_Cut_Slot()
{
    if (!Editable())
        return;
    Cut_Rows = Get_Selected_Rows();
}

// Cut rows 2 and 4 pasted at row 10 land at 10 and 12, keeping their distance. At row 126 the
// second target would be 128, past the last slot 127, so nothing changes.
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
    // The log reads the sources from the old list, so it must run before Member_List is replaced.
    // Selection holds one target for each cut row, in the same order.
    for (int i = 0; i < Cut_Rows.size(); ++i) {
        const int value = Slot_Value(Member_List, Cut_Rows.at(i));
        qDebug("\033[32m[INFO] Paste_Row %d Source_CH %d\033[0m", edit.Selection.at(i),
               Is_Channel(value) ? value : 0xFFFF);
    }
    Member_List = edit.List;
    for (int r : edit.Written)
        Draw_Slot_Row(r);
    Select_Rows(edit.Selection);
    // A cut serves one paste; a second one stops at the check at the top.
    Cut_Rows.clear();
    Release_Headers();
    // Dropped includes the channels taken from the cut slots. Those that landed elsewhere are
    // still found in the list and aren't announced, which leaves the ones that were overwritten.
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
        // Three slots give a range of 0 to 2, so the last pass reaches the end. The block closes
        // the box before the headers are released and Busy is cleared.
        Operation_Progress progress(this, Text(Progress_Label), Text(Progress_Title), edit.Written.size() - 1);
        // Replaced before the loop, as each Set may process events and they must not meet a
        // half-cleared list.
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
        // The list changes in one step, so the bar jumps straight to its end instead of counting
        // rows.
        Operation_Progress progress(this, Text(Progress_Label), Text(Progress_Title), Selected_Rows.size() - 1);
        Member_List = edit.List;
        progress.Set(Selected_Rows.size() - 1);
    }
    // The later slots have moved up, so every row is redrawn and not just the selected ones.
    Refresh_All_Rows();
    // The selected row numbers now hold other channels; keeping them selected would aim a repeated
    // Delete at those.
    Table_Widget->clearSelection();
    Busy = false;
    for (int channel : edit.Dropped)
        Announce_Removal(channel);
}

// Only the first selected row counts, and one slot goes in however many rows are selected. The
// plan refuses when the last slot holds a channel, so no channel is lost and there is nothing to
// announce.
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
        // The range spans the rows from the insertion to the end: 128 - 120 = 8 for row 120.
        Operation_Progress progress(this, Text(Progress_Label), Text(Progress_Title), Row_Count - first);
        Member_List = edit.List;
        progress.Set(Row_Count - first);
        Refresh_All_Rows();
    }
    Busy = false;
}
