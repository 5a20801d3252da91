/*
 * Works out what each row command does to a zone or scan-list's text, a run of fixed-width slots,
 * without touching any widget or the caller's string. Move, Clear, Delete and Insert each form a
 * plan naming the source slot for every slot, and Applied turns it into the new text plus the rows
 * written and the channels dropped. Paste edits the text directly, because it takes entries out
 * and overwrites others. A command that cannot be carried out returns a default Edit, whose Done
 * is not set.
 */
#include "zones/list_row_plan.h"

#include "channels/channel_row_plan.h"
#include "channels/list_members.h"

#include <QSet>
#include <QVector>

#include <algorithm>

namespace List_Plan {

using namespace List_Members;

namespace {

// A plan of slot sources (see channel_row_plan.h) carried out on the list text: a slot takes its
// source's four digits as they stand, a slot no source names any more is dropped.
Edit Applied(const QString &list, const QVector<int> &plan)
{
    // With slots A, B, C and the plan 1, 2, Plan_Empty, the result is B, C, empty; rows 0, 1 and 2
    // count as written, and A is dropped if it is a channel.
    Edit edit;
    edit.Done = true;
    QSet<int> kept;
    for (int k = 0; k < plan.size(); ++k) {
        const int source = plan[k];
        edit.List += source == Plan_Empty ? QString(Empty_Slot) : list.mid(source * Slot_Digits, Slot_Digits);
        if (source != k)
            edit.Written << k;
        if (source != Plan_Empty)
            kept.insert(source);
    }
    // Text beyond the planned slots is carried over unchanged.
    edit.List += list.mid(plan.size() * Slot_Digits);
    for (int k = 0; k < plan.size(); ++k) {
        const int value = Slot_Value(list, k);
        if (!kept.contains(k) && Is_Channel(value))
            edit.Dropped << value;
    }
    return edit;
}

// False for an empty selection, which is how Clear comes to refuse one.
bool Any_Channel(const QString &list, const QList<int> &rows)
{
    return std::any_of(rows.begin(), rows.end(), [&list](int r) { return Is_Channel(Slot_Value(list, r)); });
}

}  // namespace

// Answers for the menu from facts the caller has gathered; the commands make their own checks
// again, and an empty selection passes here for the moves but is refused by Move.
bool Offered(Op op, const QList<int> &selected_rows, bool any_text, bool last_used, bool cut_held)
{
    switch (op) {
    case Op::Move_Up: return !selected_rows.contains(0);
    case Op::Move_Down: return !selected_rows.contains(Slot_Count - 1);
    case Op::Clear: return any_text;
    case Op::Delete:
    case Op::Cut: return true;
    case Op::Paste: return cut_held;
    case Op::Insert: return !last_used;
    }
    return false;
}

Edit Move(const QString &list, const QList<int> &rows, bool up)
{
    // Only the first and last rows are tested against the edges, so rows must be in ascending
    // order.
    if (rows.isEmpty() || (up ? rows.first() == 0 : rows.last() == Slot_Count - 1))
        return {};
    // Every slot's digits move, also those of a free slot: each counts as holding something.
    QList<int> selection;
    const QVector<int> plan = Plan_Move(Slot_Count, rows, up, QVector<bool>(Slot_Count, true), &selection);
    Edit edit = Applied(list, plan);
    edit.Selection = selection;
    return edit;
}

Edit Clear(const QString &list, const QList<int> &rows)
{
    if (!Any_Channel(list, rows))
        return {};
    QVector<int> plan = Plan_Identity(Slot_Count);
    for (int r : rows) {
        // Rows outside the list are skipped, as they would index past the plan.
        if (r >= 0 && r < Slot_Count)
            plan[r] = Plan_Empty;
    }
    return Applied(list, plan);
}

Edit Delete(const QString &list, const QList<int> &rows)
{
    if (rows.isEmpty())
        return {};
    return Applied(list, Plan_Delete(Slot_Count, rows));
}

Edit Insert(const QString &list, const QList<int> &rows)
{
    // A channel in the last slot blocks the insertion, so none is lost off the end.
    if (rows.isEmpty() || Is_Channel(Slot_Value(list, Slot_Count - 1)))
        return {};
    return Applied(list, Plan_Insert(Slot_Count, rows.first()));
}

Edit Paste(const QString &list, const QList<int> &cut_rows, const QList<int> &selected_rows)
{
    if (cut_rows.isEmpty() || selected_rows.isEmpty())
        return {};
    const QList<int> targets = Paste_Targets(selected_rows.first(), cut_rows);
    // One target outside the list refuses the whole paste, before anything is changed.
    for (int t : targets) {
        if (t < 0 || t >= Slot_Count)
            return {};
    }
    // The entries are taken out first, then written back as channel numbers.
    Edit edit;
    edit.Done = true;
    edit.List = list;
    QList<int> channels;
    for (int c : cut_rows) {
        const int value = Slot_Value(list, c);
        // The -1 keeps channels in step with targets by index; a cut slot without a channel then
        // leaves its target untouched.
        channels << (Is_Channel(value) ? value : -1);
        Set_Slot(edit.List, c, Empty_Slot);
        edit.Written << c;
    }
    for (int i = 0; i < targets.size(); ++i) {
        const int channel = channels.at(i);
        if (channel < 0)
            continue;
        const int target = targets.at(i);
        // Read from the edited text, where the cut rows are already empty. Cutting rows 2 and 3
        // with targets 3 and 4 therefore drops nothing at row 3, only a different channel at row
        // 4.
        const int old = Slot_Value(edit.List, target);
        if (Is_Channel(old) && old != channel)
            edit.Dropped << old;
        Set_Slot(edit.List, target, Slot_Text(channel));
        if (!edit.Written.contains(target))
            edit.Written << target;
    }
    // Cut rows were listed before targets, so the order is restored here.
    std::sort(edit.Written.begin(), edit.Written.end());
    edit.Selection = targets;
    return edit;
}

}  // namespace List_Plan
