// Zone and scan-list table page: the event filter, which sees every event of the program, and the
// focus and window handling: the row editors opened and closed, the right press of the edit menu.
#include "zones/list_table_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

// Returning true swallows the event, while the base call lets it travel on. The page is installed
// as a filter on the application and on the table's viewport, so a viewport event that isn't
// swallowed comes through here twice. The order of the blocks matters: picker releases first, then
// presses on the table, then whichever editor is open.
bool List_Table_Page::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Every event of the program passes here, once for each of the sixty-four tables: only mouse
    // buttons and keys concern the table.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    QWidget *viewport = Table_Widget ? Table_Widget->viewport() : nullptr;

    // The choice runs 50 ms later from the event loop, after this release has been handled; with
    // the page as context, the timer dies with it. A release beside the entries (item below 0) is
    // swallowed too and picks nothing.
    if (Row_Editor.Picker_Visible() && Row_Editor.Is_Picker_List(watched) && type == QEvent::MouseButtonRelease) {
        const int item = Row_Editor.Picker_Item_At(static_cast<QMouseEvent *>(event)->pos());
        if (item >= 0)
            QTimer::singleShot(50, this, [this, item] { Choose_Picker_Row(item); });
        return true;
    }

    if (watched == viewport && type == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = Table_Widget->indexAt(mouse->pos());
        // A right press outside the selection moves the selection to that row. Inside the
        // selection it changes nothing, so the menu acts on all the selected rows.
        if (mouse->button() == Qt::RightButton && index.isValid() &&
            !Table_Widget->selectionModel()->isSelected(index)) {
            Table_Widget->clearSelection();
            Table_Widget->selectRow(index.row());
        }
        if (index.isValid()) {
            // A press on the row being edited keeps its editor; another row closes it from a
            // timer, outside the handling of this press.
            if (Editing_Row != -1 && index.row() != Editing_Row) {
                QTimer::singleShot(100, this, [this] {
                    Row_Editor.Hide_Picker();
                    Close_Edit_Row();
                });
            }
        } else {
            Row_Editor.Hide_Number_Editor();
            if (Editing_Row != -1) {
                QTimer::singleShot(100, this, [this] {
                    Row_Editor.Hide_Picker();
                    Close_Edit_Row();
                });
            }
        }
    }

    // The table's own edit triggers are off, so a double click opens editors only through here.
    // Off the cells it falls through to the checks below.
    if (watched == viewport && type == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QModelIndex index = Table_Widget->indexAt(static_cast<QMouseEvent *>(event)->pos());
        if (index.isValid()) {
            Open_Row_Editor(index.row(), index.column());
            return true;
        }
    }

    if (Row_Editor.Picker_Visible()) {
        if (type == QEvent::MouseButtonPress) {
            // A press on the drop-down goes on to its own widget; the test below could otherwise
            // take it for a press outside and close the picker.
            if (Row_Editor.Is_Drop_Down_Press(watched))
                return QWidget::eventFilter(watched, event);
            // The watched object can be any widget, so the test uses screen coordinates. A press
            // outside only closes the picker: it is swallowed and its target never gets it.
            if (!Row_Editor.Picker_Contains(static_cast<QMouseEvent *>(event)->globalPos())) {
                QTimer::singleShot(150, this, [this] {
                    Row_Editor.Hide_Picker();
                    Close_Edit_Row();
                });
                return true;
            }
        } else if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            Row_Editor.Hide_Picker();
            Close_Edit_Row();
            return true;
        }
    }

    if (Row_Editor.Number_Editor_Visible()) {
        if (type == QEvent::MouseButtonPress) {
            if (!Row_Editor.Number_Editor_Contains(static_cast<QMouseEvent *>(event)->globalPos())) {
                Row_Editor.Hide_Number_Editor();
                return true;
            }
        } else if (type == QEvent::KeyPress) {
            // Keys other than Escape go on to the widget that has the focus, so typing still
            // works.
            if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
                return QWidget::eventFilter(watched, event);
            // Escape leaves the row as it was.
            Discard_Row_Editors();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Column 0 opens the number editor only while its cell stands alone; a first cell spanning two or
// more columns opens the picker, as does any other column. Whatever is open elsewhere is closed
// first, so the two editors don't overlap.
void List_Table_Page::Open_Row_Editor(int row, int column)
{
    if (column == 0 && Table_Widget->columnSpan(row, 0) <= 1) {
        if (Editing_Row != -1) {
            Row_Editor.Hide_Picker();
            Close_Edit_Row();
        }
        Row_Editor.Hide_Number_Editor();
        Open_Channel_Number_Editor(row);
    } else {
        Row_Editor.Hide_Number_Editor();
        // An editor already open on this same row is not closed before the picker opens again.
        if (Editing_Row != -1 && Editing_Row != row) {
            Close_Edit_Row();
            Row_Editor.Hide_Picker();
        }
        Open_Channel_Picker(row);
    }
}

void List_Table_Page::focusOutEvent(QFocusEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    // Focus moving to a child of the page, such as the table, keeps the editors. With no focus
    // widget at all they stay as well; leaving the window is handled in event().
    if (focus && focus != this && !isAncestorOf(focus))
        Hide_Row_Editors();
    QWidget::focusOutEvent(event);
}

bool List_Table_Page::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        Hide_Row_Editors();
    return QWidget::event(event);
}
