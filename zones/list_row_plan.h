#ifndef LIST_ROW_PLAN_H
#define LIST_ROW_PLAN_H

// The edit menu of a zone or scan-list table as pure functions on the member list text (128
// slots of four hex digits): each operation returns the list it leaves, the slots it writes and
// the channels it takes out, and the page applies that in one step: it redraws the rows, tells
// the channel page and moves the selection. Built on the channel table's row plans.

#include <QList>
#include <QString>

namespace List_Plan {

// The actions of the menu, in the order the page creates them.
enum class Op { Move_Up, Move_Down, Clear, Delete, Cut, Paste, Insert };

// Whether the menu offers an operation when it opens on the selected rows (ascending).
// any_text: some cell of the selected rows shows text; last_used: the last slot holds a channel;
// cut_held: a cut is waiting for its paste. The operations check their own conditions again.
bool Offered(Op op, const QList<int> &selected_rows, bool any_text, bool last_used, bool cut_held);

struct Edit
{
    bool Done = false;      // false: the operation does nothing, and the rest is empty
    QString List;           // the member list afterwards
    QList<int> Written;     // the slots it writes, ascending
    QList<int> Dropped;     // the channels of the slots it empties or overwrites, in slot order
    QList<int> Selection;   // Move: where the moved rows went; Paste: the targets
};

// Each selected slot in turn (ascending up, descending down) changes places with its
// neighbour, whatever it holds. Nothing when a selected row is the first (up) or last (down).
Edit Move(const QString &list, const QList<int> &rows, bool up);
// The selected slots become empty in place. Nothing when none of them holds a channel.
Edit Clear(const QString &list, const QList<int> &rows);
// The selected slots go, the later ones move up, the last slots become empty.
Edit Delete(const QString &list, const QList<int> &rows);
// One empty slot goes in at the first selected row and the last slot falls off. Nothing when
// the last slot holds a channel.
Edit Insert(const QString &list, const QList<int> &rows);
// The cut slots are emptied and each channel they held lands at its target: its cut row moved
// by the distance from the first cut row to the first selected row. A cut slot without a
// channel writes nothing there. Nothing when a target falls past the last slot.
Edit Paste(const QString &list, const QList<int> &cut_rows, const QList<int> &selected_rows);

}  // namespace List_Plan

#endif  // LIST_ROW_PLAN_H
