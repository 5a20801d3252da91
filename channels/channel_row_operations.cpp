// Channel page: cut, copy, paste, delete, clear, move up, move down and insert of memory rows.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "channels/list_members.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QSet>

#include <algorithm>

namespace C = Channel_Column;

// The frame every bulk edit runs in: one operation at a time, the change slot suspended, the
// headers held at a fixed size, and the table measured again once at the end.
class Row_Operation_Frame
{
public:
    explicit Row_Operation_Frame(CHANNEL_INFO_FORM *page) : Page(page), Suspended(page)
    {
        Page->Row_Operation_Running = true;
        Page->Discard_Cell_Editors();
        QTableWidget *table = Page->Table();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    ~Row_Operation_Frame()
    {
        QTableWidget *table = Page->Table();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        Page->HorizontalScrollBar_Value_Changed(table->horizontalScrollBar()->value());
        Page->Row_Operation_Running = false;
        Page->Report_Refused_List_Adds();
    }
    Row_Operation_Frame(const Row_Operation_Frame &) = delete;
    Row_Operation_Frame &operator=(const Row_Operation_Frame &) = delete;

private:
    CHANNEL_INFO_FORM *Page;
    Change_Slot_Suspension Suspended;
};

namespace {

void Select_Whole_Rows(QTableWidget *table, const QList<int> &rows, bool select)
{
    for (int r : rows) {
        if (r >= 0 && r < table->rowCount())
            table->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, table->columnCount() - 1), select);
    }
}

// Every selected range deselected, then the whole row selected.
void Select_Only_Row(QTableWidget *table, int row)
{
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange &range : ranges)
        table->setRangeSelected(range, false);
    Select_Whole_Rows(table, {row}, true);
}

}  // namespace

// ---- selection ----

void CHANNEL_INFO_FORM::SelectRanges_Extern_Select_Each_Rows()
{
    QTableWidget *table = ui->tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    Select_Ranges.clear();
    for (const QTableWidgetSelectionRange &range : ranges)
        table->setRangeSelected(range, false);
    for (const QTableWidgetSelectionRange &range : ranges) {
        const QTableWidgetSelectionRange whole(range.topRow(), 0, range.bottomRow(), table->columnCount() - 1);
        Select_Ranges << whole;
        table->setRangeSelected(whole, true);
    }
}

bool CHANNEL_INFO_FORM::Gather_Selected_Rows(const QList<QTableWidgetSelectionRange> &ranges)
{
    if (ranges.isEmpty())
        return false;
    QList<int> rows;
    QList<int> used;
    QSet<int> seen;
    for (const QTableWidgetSelectionRange &range : ranges) {
        for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
            if (seen.contains(r))
                continue;
            seen.insert(r);
            if (!Cell_Text(r, C::Rx_Freq).isEmpty())
                used << r;
            rows << r;
        }
    }
    // Sorted as numbers: a collation of their texts ignores its numeric mode under the C locale.
    std::sort(rows.begin(), rows.end());
    std::sort(used.begin(), used.end());
    Selected_Rows.clear();
    Selected_Used_Rows.clear();
    for (int r : rows)
        Selected_Rows << QString::number(r);
    for (int r : used)
        Selected_Used_Rows << QString::number(r);
    return !Selected_Used_Rows.isEmpty();
}

QList<int> CHANNEL_INFO_FORM::Selected_Row_Numbers() const
{
    QList<int> rows;
    for (const QString &s : Selected_Rows)
        rows << s.toInt();
    return rows;
}

QList<int> CHANNEL_INFO_FORM::Selected_Used_Row_Numbers() const
{
    QList<int> rows;
    for (const QString &s : Selected_Used_Rows)
        rows << s.toInt();
    return rows;
}

bool CHANNEL_INFO_FORM::Row_Op_Allowed_Now(Row_Op op) const
{
    if (Channel_Type != Memory || Row_Operation_Running || ui->tableWidget->selectedRanges().isEmpty())
        return false;
    return Row_Op_Allowed(op, Selected_Row_Numbers(), !Selected_Used_Rows.isEmpty(), ui->tableWidget->rowCount(),
                          Clipboard_Held());
}

bool CHANNEL_INFO_FORM::Gather_Rows_For(Row_Op op)
{
    if (Channel_Type != Memory || Row_Operation_Running || ui->tableWidget->selectedRanges().isEmpty())
        return false;
    Gather_Selected_Rows(ui->tableWidget->selectedRanges());
    return Row_Op_Allowed_Now(op);
}

void CHANNEL_INFO_FORM::Drop_Pending_Cut()
{
    if (Cut_Rows.isEmpty())
        return;
    Cut_Rows.clear();
    Clip_Ranges.clear();
}

// ---- rows as the page keeps them ----

Channel_Row_Content CHANNEL_INFO_FORM::Row_Content(int row) const
{
    Channel_Row_Content content;
    if (row < 0 || row >= Channel_Mem_Count)
        return content;
    content.Zones = Membership_Data.Mask(true, row);
    content.Scan_Lists = Membership_Data.Mask(false, row);
    content.Present = !Cell_Text(row, C::Rx_Freq).isEmpty();
    if (content.Present) {
        const int digits = 2 * Channel_Info_Each_Len;
        content.Record_Hex = Channel_Info_Hex.mid(digits * row, digits);
        content.Scan_Mark = Scan_Mark_Get(Scan_Mark_Hex, row);
    }
    return content;
}

QMap<int, Channel_Row_Content> CHANNEL_INFO_FORM::Planned_Contents(const QVector<int> &plan) const
{
    QMap<int, Channel_Row_Content> contents;
    for (int r : Plan_Changed_Rows(plan))
        contents.insert(r, plan[r] == Plan_Empty ? Channel_Row_Content() : Row_Content(plan[r]));
    return contents;
}

QProgressDialog *CHANNEL_INFO_FORM::Create_Progress_Dialog(int count)
{
    auto *progress = new QProgressDialog(tr("数据处理中："), tr("取消"), 0, qMax(1, count), this);
    progress->setCancelButton(nullptr);
    progress->setWindowTitle(tr("处理中"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setWindowFlags((progress->windowFlags() | Qt::FramelessWindowHint) & ~Qt::WindowMaximizeButtonHint);
    progress->setStyleSheet(Progress_Style_Sheet);
    // It stays up until the operation ends, not when its value first reaches the maximum.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->setValue(0);
    progress->show();
    return progress;
}

void CHANNEL_INFO_FORM::Renumber_List_Members(const QVector<int> &page_plan)
{
    const QVector<int> plan = page_plan.mid(0, Channel_Mem_Count);
    const QVector<int> new_of = Plan_New_Numbers(plan);
    for (const bool zone : {true, false}) {
        const quint32 touched = Membership_Data.Lists_To_Renumber(zone, new_of);
        quint32 renumbered = 0;
        for (int list = 0; list < Channel_Membership::List_Count; ++list) {
            if (!(touched & (quint32(1) << list)))
                continue;
            int Result = -1;
            if (zone)
                emit Zone_CH_List_Renumber_Signal(Result, list, new_of);
            else
                emit Scan_CH_List_Renumber_Signal(Result, list, new_of);
            if (!List_Change_Was_Refused(Result))
                renumbered |= quint32(1) << list;
        }
        // The new numbers join through the additions that follow: a list holding the channel
        // already takes that as done, and a list that never held it (a link bit without a slot)
        // may refuse.
        Membership_Data.Drop_Renumbered_Lists(zone, plan, renumbered);
    }
}

void CHANNEL_INFO_FORM::Write_Row_Contents(const QMap<int, Channel_Row_Content> &rows, QProgressDialog *progress,
                                           const QVector<int> &plan)
{
    QList<int> changed;
    QMap<int, Channel_Row_Content> before;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const int row = it.key();
        if (row < 0 || row >= Channel_Mem_Count)
            continue;
        Channel_Row_Content old = Row_Content(row);
        Channel_Row_Content wanted = it.value();
        if (!wanted.Present) {
            // An empty row keeps the memberships it is given: a list may name an empty channel,
            // and its slot moves with the number as any other does.
            Channel_Row_Content empty;
            empty.Zones = wanted.Zones;
            empty.Scan_Lists = wanted.Scan_Lists;
            wanted = empty;
        }
        if (old != wanted) {
            changed << row;
            before.insert(row, old);
        }
    }
    if (progress)
        progress->setMaximum(qMax(1, changed.size()));
    // What the membership columns already showed: a row operation mostly moves these texts.
    QSet<QString> shown_before;
    for (int row : changed) {
        shown_before.insert(Cell_Text(row, C::Zones));
        shown_before.insert(Cell_Text(row, C::Scan_Lists));
    }

    // Records, scan marks and presence first: a table page that learns of a new member reads it.
    const int digits = 2 * Channel_Info_Each_Len;
    int done = 0;
    int shown_percent = -1;
    for (int row : changed) {
        // The dialog moves once a percent: an event pass for each of a thousand rows would cost
        // more than the rows themselves.
        if (progress && done * 100 / changed.size() != shown_percent) {
            shown_percent = done * 100 / changed.size();
            progress->setValue(done);
            QCoreApplication::processEvents();
        }
        ++done;
        const Channel_Row_Content &content = rows[row];
        if (content.Present) {
            QString hex = content.Record_Hex.leftJustified(digits, QLatin1Char('F'), true);
            Channel_Info_Hex.replace(digits * row, digits, hex);
            Scan_Mark_Set(Scan_Mark_Hex, row, content.Scan_Mark);
            // The membership cells follow below, once the masks are set.
            Decoder_One_Channel_Info_To_Table(row, hex, false);
            Set_One_Channel_Flag(true, row);
            if (Read_Wirte_Temp_File && Channel_Record_Whole.value(row, false))
                Read_Wirte_Temp_File->Write_String_To_Ram_File(Channel_Info_Store_Addr + row * Channel_Info_Each_Len,
                                                               hex);
        } else {
            for (int c = 0; c < Channel_Column::Count; ++c)
                Set_Cell_Text(row, c, QString());
            Set_Row_Shows_Record(row, false);
            const QString erased(digits, QLatin1Char('F'));
            Channel_Info_Hex.replace(digits * row, digits, erased);
            Scan_Mark_Set(Scan_Mark_Hex, row, Scan_Mark_None);
            Set_One_Channel_Flag(false, row);
            if (Read_Wirte_Temp_File && Channel_Record_Whole.value(row, false))
                Read_Wirte_Temp_File->Write_String_To_Ram_File(Channel_Info_Store_Addr + row * Channel_Info_Each_Len,
                                                               erased);
        }
    }
    Write_Channel_Flag_To_Ram();

    // A channel that changes number keeps its place in every list; what the plan does not
    // explain is taken out and put in below.
    if (!plan.isEmpty())
        Renumber_List_Members(plan);
    // Every removal before any addition, so a full list never has to take a channel first.
    for (int row : changed) {
        const Channel_Row_Content &content = rows[row];
        Update_Mask(true, row, Membership_Data.Mask(true, row) & content.Zones, true, true);
        Update_Mask(false, row, Membership_Data.Mask(false, row) & content.Scan_Lists, true, true);
    }
    for (int row : changed) {
        const Channel_Row_Content &content = rows[row];
        Update_Mask(true, row, content.Zones, true, true);
        Update_Mask(false, row, content.Scan_Lists, true, true);
    }
    Write_Link_Words(true);
    Write_Link_Words(false);

    // The masks as they stand now: a full list may have refused some of the additions.
    for (int row : changed) {
        if (!rows[row].Present)
            continue;
        const Channel_Row_Content now = Row_Content(row);
        Set_Cell_Text(row, C::Zones, Membership_Cell_Text(now.Zones));
        Set_Cell_Text(row, C::Scan_Lists, Membership_Cell_Text(now.Scan_Lists));
        Set_Cell_Dimmed(row, C::Zones, false);
        Set_Cell_Dimmed(row, C::Scan_Lists, false);
    }
    // A list the row's old and new channel share saw no change signal: its table still shows
    // the old channel's data until it is told to redraw.
    for (int row : changed) {
        if (rows[row].Present && row < Channel_Mem_Count)
            Tell_Lists_Channel_Changed(row);
    }
    // A text the columns showed before fits as well as it did there: only new texts are measured.
    QList<int> new_texts;
    for (int row : changed) {
        if (!shown_before.contains(Cell_Text(row, C::Zones)) || !shown_before.contains(Cell_Text(row, C::Scan_Lists)))
            new_texts << row;
    }
    Widen_Membership_Columns(&new_texts);
}

// ---- the operations ----

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Cut_triggered()
{
    if (!Gather_Rows_For(Row_Op::Cut))
        return;
    Clip_Ranges = ui->tableWidget->selectedRanges();
    Copy_Rows.clear();
    Clip_Contents.clear();
    // The rows themselves stay as they are until the paste moves them.
    Cut_Rows = Selected_Row_Numbers();
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Copy_triggered()
{
    if (Channel_Type != Memory || Row_Operation_Running)
        return;
    const QList<QTableWidgetSelectionRange> ranges = ui->tableWidget->selectedRanges();
    if (ranges.isEmpty())
        return;
    Gather_Selected_Rows(ranges);
    Clip_Ranges = ranges;
    Cut_Rows.clear();
    Copy_Rows = Selected_Row_Numbers();
    Clip_Contents.clear();
    // The record bytes, not the cell texts: a copy pasted after a language switch is the same channel.
    for (int r : Copy_Rows) {
        Channel_Row_Content content = Row_Content(r);
        content.Zones = 0;
        content.Scan_Lists = 0;
        Clip_Contents << content;
    }
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Paste_triggered()
{
    if (Clip_Ranges.isEmpty() || !Gather_Rows_For(Row_Op::Paste))
        return;
    QTableWidget *table = ui->tableWidget;
    const int anchor = Selected_Row_Numbers().first();
    const int rows = table->rowCount();

    QMap<int, Channel_Row_Content> contents;
    QList<int> targets;
    QVector<int> cut_plan;
    if (!Cut_Rows.isEmpty()) {
        const QVector<int> plan = Plan_Cut_Paste(rows, anchor, Cut_Rows);
        if (plan.isEmpty()) {
            // Refused before anything is emptied: the cut stays pending.
            QMessageBox::warning(this, tr("提示"), tr("剪切的信道放不下：粘贴位置之后的行数不够。"));
            return;
        }
        contents = Planned_Contents(plan);
        cut_plan = plan;
        targets = Paste_Targets(anchor, Cut_Rows);
        Cut_Rows.clear();
        Clip_Ranges.clear();
    } else {
        const QList<int> all_targets = Paste_Targets(anchor, Copy_Rows);
        for (int i = 0; i < all_targets.size() && i < Clip_Contents.size(); ++i) {
            const int t = all_targets[i];
            if (t < 0 || t >= rows)
                continue;  // what does not fit below the anchor is left out
            contents.insert(t, Clip_Contents[i]);
            targets << t;
        }
    }

    Row_Operation_Frame frame(this);
    QScopedPointer<QProgressDialog> progress(Create_Progress_Dialog(contents.size()));
    Write_Row_Contents(contents, progress.data(), cut_plan);
    Select_Whole_Rows(table, targets, true);
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Delete_triggered()
{
    if (!Gather_Rows_For(Row_Op::Delete))
        return;
    QTableWidget *table = ui->tableWidget;
    const QList<int> selected = Selected_Row_Numbers();
    const QVector<int> plan = Plan_Delete(table->rowCount(), selected);
    const QMap<int, Channel_Row_Content> contents = Planned_Contents(plan);
    Drop_Pending_Cut();

    Row_Operation_Frame frame(this);
    QScopedPointer<QProgressDialog> progress(Create_Progress_Dialog(contents.size()));
    Write_Row_Contents(contents, progress.data(), plan);
    Select_Only_Row(table, selected.first());
    Select_Ranges = table->selectedRanges();
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Clear_triggered()
{
    if (!Gather_Rows_For(Row_Op::Clear))
        return;
    QMap<int, Channel_Row_Content> contents;
    for (int r : Selected_Used_Row_Numbers())
        contents.insert(r, Channel_Row_Content());
    Drop_Pending_Cut();

    Row_Operation_Frame frame(this);
    QScopedPointer<QProgressDialog> progress(Create_Progress_Dialog(contents.size()));
    Write_Row_Contents(contents, progress.data());
}

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Insert_triggered()
{
    if (!Gather_Rows_For(Row_Op::Insert))
        return;
    QTableWidget *table = ui->tableWidget;
    const QList<int> selected = Selected_Row_Numbers();
    const int at = selected.first();
    const int last = table->rowCount() - 1;
    if (!Cell_Text(last, C::Rx_Freq).isEmpty()) {
        QMessageBox box(QMessageBox::Question, tr("冲突提示"), tr("插入信道后，最后一个信道将被移除，是否插入信道？"),
                        QMessageBox::NoButton, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        QPushButton *ok = box.addButton(tr("确定"), QMessageBox::YesRole);
        box.addButton(tr("取消"), QMessageBox::NoRole);
        if (QWidget *active = QApplication::activeWindow()) {
            const QSize size = box.sizeHint();
            box.move(active->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
        }
        box.exec();
        if (box.clickedButton() != ok)
            return;
    }
    const QVector<int> plan = Plan_Insert(table->rowCount(), at);
    const QMap<int, Channel_Row_Content> contents = Planned_Contents(plan);
    Drop_Pending_Cut();

    Row_Operation_Frame frame(this);
    QScopedPointer<QProgressDialog> progress(Create_Progress_Dialog(contents.size()));
    Write_Row_Contents(contents, progress.data(), plan);
    Select_Only_Row(table, at);
    Select_Ranges = table->selectedRanges();
}

namespace {

void Move_Rows(CHANNEL_INFO_FORM *page, bool up)
{
    if (!page->Gather_Rows_For(up ? Row_Op::Move_Up : Row_Op::Move_Down))
        return;
    QTableWidget *table = page->Table();
    const QList<int> selected = page->Selected_Row_Numbers();
    QVector<bool> present(table->rowCount());
    for (int r = 0; r < present.size(); ++r)
        present[r] = !page->Cell_Text(r, C::Rx_Freq).isEmpty();
    QList<int> selection;
    const QVector<int> plan = Plan_Move(table->rowCount(), selected, up, present, &selection);
    const QMap<int, Channel_Row_Content> contents = page->Planned_Contents(plan);
    page->Drop_Pending_Cut();

    Row_Operation_Frame frame(page);
    QScopedPointer<QProgressDialog> progress(page->Create_Progress_Dialog(contents.size()));
    page->Write_Row_Contents(contents, progress.data(), plan);
    const int current = up ? selected.first() - 1 : selected.first() + 1;
    table->setCurrentItem(table->item(current, C::Rx_Freq), QItemSelectionModel::NoUpdate);
    table->clearSelection();
    Select_Whole_Rows(table, selection, true);
    page->Select_Ranges = table->selectedRanges();
}

}  // namespace

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Up_triggered() { Move_Rows(this, true); }

void CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Down_triggered() { Move_Rows(this, false); }
