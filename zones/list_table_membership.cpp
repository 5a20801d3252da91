// Zone and scan-list table page: the membership slots the memory channel page reaches through
// the shell, and the change signal the page sends back.
#include "zones/list_table_page.h"

#include <QTableWidget>

using namespace List_Members;

// A page whose Index differs returns without touching Result, so only the addressed list answers.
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
            // Only an editor standing on an emptied row is dropped; editors on other rows stay
            // open.
            if (Editing_Row == row || Row_Editor.Number_Row() == row)
                Discard_Row_Editors();
            Clear_One_Row(row);
        }
        return;
    }
    // Unavailable means a read-only page or a list text of the wrong length. Refused, below,
    // covers a page not editable for another reason, a number that is no channel, and a full list.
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

// Result reports success even when no slot held a renumbered channel. The early return for that
// case comes before Hold_Headers, so holding and releasing stay paired.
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

// Rows are found by the number shown in column 0, not through Member_List, and Result stays
// untouched.
void List_Table_Page::Update_One_Display_Slot(int &Result, int List_Index_Argument, int CH_Num)
{
    Q_UNUSED(Result);
    if (List_Index_Argument != Index)
        return;
    for (int row = 0; row < Row_Count; ++row) {
        const QString text = Table_Widget->item(row, 0)->text();
        bool ok = false;
        // toInt gives 0 for text that is no number, so without ok such a row would match channel
        // 0.
        if (!text.isEmpty() && text.toInt(&ok) == CH_Num && ok)
            Show_One_Row(row, CH_Num);
    }
}

// Callers must store the new list first, because the search runs on Member_List. If channel 5 sits
// in slots 2 and 9 and slot 2 is cleared, slot 9 still holds it and nothing is sent.
void List_Table_Page::Announce_Removal(int channel)
{
    // The channel leaves the list only when no slot still holds it.
    if (!Is_Channel(channel) || !Slots_Of(Member_List, channel).isEmpty())
        return;
    int Result = -1;
    Emit_Change(Result, true, channel);
}
