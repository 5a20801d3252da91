#ifndef CHANNEL_ROW_PLAN_H
#define CHANNEL_ROW_PLAN_H

#include <QList>
#include <QSet>
#include <QVector>

// Where the channels of the memory table go in a row operation. Pure functions on row numbers:
// a plan holds, for every row, the row whose channel it holds afterwards (Plan_Empty for a row
// left empty; the row itself where nothing changes). The page snapshots the planned sources and
// writes the changed rows in one pass, so records, marks and memberships move together.

constexpr int Plan_Empty = -1;

// The operations of the row menu and the shortcuts.
enum class Row_Op { Cut, Copy, Paste, Insert, Delete, Clear, Move_Up, Move_Down };

// One rule for every way an operation is asked for (menu, shortcut, the operation itself):
// channel 0 is never changed by a row operation, so no operation other than copy may run on a
// selection that holds row 0, and no paste may be anchored at row 0. selected_rows ascending.
bool Row_Op_Allowed(Row_Op op, const QList<int> &selected_rows, bool any_used, int row_count, bool clip_held);

// The identity plan: every row keeps its channel.
QVector<int> Plan_Identity(int row_count);

// Delete: the deleted rows go, every row below moves up past them, the last rows become empty.
QVector<int> Plan_Delete(int row_count, const QList<int> &deleted_rows);

// Insert: an empty row at at, every row from there moves down by one, the last row's channel
// is lost.
QVector<int> Plan_Insert(int row_count, int at);

// Move up / down: each selected row in turn (ascending for up, descending for down) swaps with
// its neighbour, or moves into it when the neighbour is empty. present tells which rows hold a
// channel before the move. selection receives the selected rows afterwards (it follows the
// moved channels).
QVector<int> Plan_Move(int row_count, const QList<int> &selected_rows, bool up, const QVector<bool> &present,
                       QList<int> *selection = nullptr);

// The paste targets of source rows below anchor: anchor + s - first source, gaps kept.
QList<int> Paste_Targets(int anchor, const QList<int> &source_rows);

// Cut and paste as one move: every target takes its cut source, every cut row that is not a
// target is emptied. Empty when a target falls past the table's end (the cut is refused whole).
QVector<int> Plan_Cut_Paste(int row_count, int anchor, const QList<int> &cut_rows);

// The rows a plan changes, ascending.
QList<int> Plan_Changed_Rows(const QVector<int> &plan);

// The plan seen from the channels: new_numbers[c] is the row that holds channel c afterwards, or
// Plan_Empty when the plan drops it.
QVector<int> Plan_New_Numbers(const QVector<int> &plan);

#endif  // CHANNEL_ROW_PLAN_H
