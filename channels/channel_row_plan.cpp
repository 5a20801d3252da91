/*
 * Works out row moves by arithmetic on row numbers alone, touching neither table nor records.
 * Row_Op_Allowed decides whether an operation may start; a plan builder then returns a vector read
 * as plan[row] = source row. Plan_Changed_Rows reduces that to the rows to write, and
 * Plan_New_Numbers inverts it for renumbering list members. No state is kept between calls.
 */
#include "channels/channel_row_plan.h"

#include <algorithm>

bool Row_Op_Allowed(Row_Op op, const QList<int> &selected_rows, bool any_used, int row_count, bool clip_held)
{
    if (selected_rows.isEmpty() || row_count <= 0)
        return false;
    // Relies on ascending order: first != 0 then rules out row 0 anywhere in the selection, and
    // last is its bottom row.
    const int first = selected_rows.first();
    const int last = selected_rows.last();
    switch (op) {
    case Row_Op::Copy: return true;
    case Row_Op::Paste: return clip_held && first != 0;
    case Row_Op::Cut:
    case Row_Op::Delete:
    case Row_Op::Insert: return first != 0;
    case Row_Op::Clear:
    case Row_Op::Move_Up: return any_used && first != 0;
    case Row_Op::Move_Down: return any_used && first != 0 && last != row_count - 1;
    }
    return false;
}

QVector<int> Plan_Identity(int row_count)
{
    QVector<int> plan(qMax(0, row_count));
    for (int r = 0; r < plan.size(); ++r)
        plan[r] = r;
    return plan;
}

QVector<int> Plan_Delete(int row_count, const QList<int> &deleted_rows)
{
    const QSet<int> deleted(deleted_rows.begin(), deleted_rows.end());
    QVector<int> plan;
    plan.reserve(row_count);
    for (int r = 0; r < row_count; ++r) {
        if (!deleted.contains(r))
            plan << r;
    }
    // With 5 rows and rows 1 and 3 deleted the plan is 0, 2, 4, -1, -1.
    while (plan.size() < row_count)
        plan << Plan_Empty;
    return plan;
}

QVector<int> Plan_Insert(int row_count, int at)
{
    QVector<int> plan = Plan_Identity(row_count);
    if (at < 0 || at >= row_count)
        return plan;
    // With 5 rows and at = 2 the plan is 0, 1, -1, 2, 3, so no row names channel 4.
    for (int r = row_count - 1; r > at; --r)
        plan[r] = r - 1;
    plan[at] = Plan_Empty;
    return plan;
}

QVector<int> Plan_Move(int row_count, const QList<int> &selected_rows, bool up, const QVector<bool> &present,
                       QList<int> *selection)
{
    // Walk the rows as the user sees them: an empty row holds nothing, whatever its number.
    QVector<int> holds(row_count);
    for (int r = 0; r < row_count; ++r)
        holds[r] = present.value(r, false) ? r : Plan_Empty;
    QList<int> order = selected_rows;
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    // The leading row must go first or a block breaks up. Moving rows 2 and 3 of five full rows up
    // gives 0, 2, 3, 1, 4; starting with row 3 would give 0, 3, 1, 2, 4.
    if (!up)
        std::reverse(order.begin(), order.end());
    QSet<int> selected(order.begin(), order.end());
    for (int r : order) {
        const int n = up ? r - 1 : r + 1;
        if (r < 0 || r >= row_count || n < 0 || n >= row_count)
            continue;
        if (holds[n] == Plan_Empty) {
            holds[n] = holds[r];
            holds[r] = Plan_Empty;
        } else {
            std::swap(holds[n], holds[r]);
        }
        selected.remove(r);
        selected.insert(n);
    }
    if (selection) {
        *selection = selected.values();
        std::sort(selection->begin(), selection->end());
    }
    // Rows whose content did not change keep themselves in the plan.
    for (int r = 0; r < row_count; ++r) {
        // Only a row that was empty before and still is gets its own number; one that lost its
        // channel stays Plan_Empty, so Plan_Changed_Rows reports it.
        if (holds[r] == Plan_Empty && !present.value(r, false))
            holds[r] = r;
    }
    return holds;
}

QList<int> Paste_Targets(int anchor, const QList<int> &source_rows)
{
    QList<int> targets;
    if (source_rows.isEmpty())
        return targets;
    for (int s : source_rows)
        targets << anchor + s - source_rows.first();
    return targets;
}

QVector<int> Plan_Cut_Paste(int row_count, int anchor, const QList<int> &cut_rows)
{
    const QList<int> targets = Paste_Targets(anchor, cut_rows);
    if (targets.isEmpty())
        return {};
    for (int t : targets) {
        if (t < 0 || t >= row_count)
            return {};
    }
    QVector<int> plan = Plan_Identity(row_count);
    // Sources are emptied before targets are filled, because the two may overlap. Cutting rows 3
    // and 4 to anchor 4 leaves row 3 empty, row 4 holding 3 and row 5 holding 4.
    for (int s : cut_rows) {
        if (s >= 0 && s < row_count)
            plan[s] = Plan_Empty;
    }
    for (int i = 0; i < targets.size(); ++i)
        plan[targets[i]] = cut_rows[i];
    return plan;
}

QList<int> Plan_Changed_Rows(const QVector<int> &plan)
{
    QList<int> rows;
    for (int r = 0; r < plan.size(); ++r) {
        if (plan[r] != r)
            rows << r;
    }
    return rows;
}

QVector<int> Plan_New_Numbers(const QVector<int> &plan)
{
    const int count = plan.size();
    QVector<int> new_numbers(count);
    for (int c = 0; c < count; ++c)
        new_numbers[c] = plan[c] == c ? c : Plan_Empty;
    for (int r = 0; r < count; ++r) {
        const int source = plan[r];
        // A channel that stays in its own row keeps its number even if another row names it as
        // source too. For the plan 0, -1, 1, 3 the result is 0, 2, -1, 3: channel 1 moves to row 2
        // and channel 2 is dropped.
        if (source >= 0 && source < count && source != r && plan[source] != source)
            new_numbers[source] = r;
    }
    return new_numbers;
}
