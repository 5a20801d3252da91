// Zone and scan-list table page: what the row editors (list_row_editor.h) do to the list: the
// spanned row of the picker, the number editor's preview and end, a channel committed to a row.
#include "zones/list_table_page.h"

#include "zones/list_block_codec.h"

#include <QTableWidget>

using namespace List_Members;
using namespace List_Block;

// Exclusion goes by value, not by row: callers pass the channel their own row started with, so
// that it does not count as taken. A value that is no channel leaves nothing out, and empty slots
// are skipped.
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

// Span_Edit_Row has to come before Build_Channel_Picker, since it stores in Picker_Channel the
// channel that the picker preselects and does not treat as taken.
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
    // QRect's right edge is inclusive, hence the minus one: a left of 10 and columns summing to
    // 300 give a right of 309.
    rect.setRight(rect.left() + width - 1);
    // visualRect answers in viewport coordinates, while the picker is placed in those of the page.
    rect.moveTopLeft(Table_Widget->viewport()->mapTo(this, rect.topLeft()));
    Row_Editor.Show_Picker(rect);
}

// Undoes any span left on another row first, so at most one row is spanned, and that is the one
// Editing_Row names.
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

// Offers the channels that are present and in no other slot, in ascending order. With 0, 1, 2 and
// 5 present, 1 in another slot and 5 in this row, the items are 0, 2, 5 and current is 2. It stays
// -1 when the row's own channel is not offered.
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
    // Without a channel behind the chosen item nothing is committed, yet the picker and the span
    // below still go away.
    if (channel >= 0 && Editable() && Editing_Row >= 0 && Editing_Row < Row_Count) {
        // Commit_Channel_To_Row fills columns 1 to 6, so the number in column 0 is written here.
        Table_Widget->item(Editing_Row, 0)->setText(QString::number(channel));
        Commit_Channel_To_Row(channel, Editing_Row);
    }
    Row_Editor.Hide_Picker();
    Close_Edit_Row();
}

// The value -1 means that no row is being edited, so a second call returns at once.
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

// Changes cells, not Member_List: the slot keeps its channel until Finish_Number_Editor decides. A
// number that is absent or held by another slot blanks the row, while going back to start shows
// its record again.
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

// Settles what Preview_Number left on screen. Take start 5 and last 9: if 9 sits in another slot
// the row shows 5 again, if 9 is free the slot takes it, and if 9 is not present the slot is
// emptied and 5 is announced as removed.
void List_Table_Page::Finish_Number_Editor(int row, int start, int last)
{
    if (row < 0 || row >= Row_Count || last == start || !Editable()) {
        // The value came back to where it began, so the list stays and the cells are redrawn from
        // start.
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
        // The slot is emptied before the announcement, which is meant for a channel that no slot
        // holds any more.
        Set_Slot(Member_List, row, Empty_Slot);
        Announce_Removal(start);
    }
    Editing_Row = -1;
}

void List_Table_Page::Commit_Channel_To_Row(int channel, int row)
{
    // Read before Set_Slot overwrites it, as the removal below needs the former channel.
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
    // The row number is still needed for the redraw, so Let_Go_Number_Row comes last. The length
    // check keeps a page without a full list from drawing slots.
    const int row = Row_Editor.Number_Row();
    if (row >= 0 && row < Row_Count && Member_List.size() == Text_Len)
        Draw_Slot_Row(row);
    Row_Editor.Let_Go_Number_Row();
}

// Unlike Discard_Row_Editors, this neither redraws the number editor's row nor lets go of it.
void List_Table_Page::Hide_Row_Editors()
{
    Row_Editor.Hide_Picker();
    Row_Editor.Hide_Number_Editor();
    Close_Edit_Row();
}
