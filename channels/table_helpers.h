#ifndef TABLE_HELPERS_H
#define TABLE_HELPERS_H

#include "channels/hex_record_fields.h"

#include <QFont>
#include <QString>

class QAbstractItemView;
class QTableView;
class QTableWidget;
class QWidget;

// Layout helpers of the table pages; each does nothing for a null table (or first widget).

// Lets the table grow as wide as its columns, frame, visible row header and vertical scroll bar
// (12 pixels when the bar reports no width; nothing when the bar is always off) and no wider;
// narrower, it scrolls sideways.
void Table_Fix_Width(QTableView *table);

// Sets a column to its form width, or wider when its header's text needs more in the font in use.
void Table_Set_Column_Width(QTableView *table, int column, int width);

// Lets first (and second, when given) grow to the width of the table's columns and visible row
// header, then Table_Fix_Width.
void Widgets_Match_Table_Width(QWidget *first, QWidget *second, QTableView *table);

// Row labels "0" .. row count - 1 in the house header style, fixed row heights.
void Table_Number_Row_Headers(QTableWidget *table);

// The look of the name tables: fixed columns, widths from the view's property
// "nameListColumnWidths" (decimal widths separated by commas), the house header and scroll bars.
void Table_Apply_Name_List_Style(QAbstractItemView *view);

// The font of the house table headers: "Segoe UI", 12 points, bold.
QFont Header_Font();

// The house style of a table header's sections: 70 % black with cyan text, a 1-pixel white border
// and 4-pixel corners, `side` pixels of padding left and right and `top_bottom` above and below;
// a checked section black with white text, a 2-pixel border, 6-pixel corners and `checked_side`
// pixels left and right.
QString Table_Header_Section_Style(int side, int top_bottom, int checked_side);

#endif  // TABLE_HELPERS_H
