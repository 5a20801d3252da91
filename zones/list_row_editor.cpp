/*
 * Lays temporary edit widgets over a table row and turns their raw Qt signals into row-level
 * reports for the page. Each opening deletes the previous widget of its kind and builds a fresh
 * one, so the picker must be built before it can be shown, and QPointers cover the case where the
 * page has already destroyed its children. The number editor runs on a small state: the opening
 * values are set first, Preview passes on typed numbers, and Finish closes the session once, with
 * Done barring reports from then on. Both editors close through Hide_Editor, which deals with the
 * focus.
 */
#include "zones/list_row_editor.h"

#include "channels/list_members.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

namespace {

const char Picker_Style[] =
    "QComboBox {font-size: 14px;background-color: rgba(223, 223, 223, 255);color: black;"
    "padding: 2px 0px 2px 4px;border: none;}"
    "QComboBox::drop-down {width: 0px;border: none;}QComboBox::down-arrow {image: none;}"
    "QComboBox QAbstractItemView {background-color: rgba(223, 223, 223, 125);}"
    "QComboBox QScrollBar:vertical {width: 12px;background: transparent;}"
    "QComboBox QScrollBar::handle:vertical {background-color: rgba(0, 0, 0, 125);min-height: 30px;}"
    "QComboBox QScrollBar::handle:vertical:hover,QComboBox QScrollBar::handle:vertical:pressed,"
    "QComboBox QScrollBar::handle:vertical:disabled {background-color: black;}";

const char Number_Editor_Style[] =
    "QSpinBox {border: 1px solid #B0BEC5;background-color: white;color: #37474F;padding: 6px 12px;"
    "border-radius: 4px;font-size: 14px;min-height: 16px;}"
    "QSpinBox:hover {background-color: #F5F5F5;border: 1px solid #90A4AE;}"
    "QSpinBox:focus {background-color: #E3F2FD;border: 1px solid #42A5F5;}"
    "QSpinBox::up-button, QSpinBox::down-button {width: 0px;}";

// Compares geometry only: a hidden editor still matches at its last place, so visibility has to be
// asked for separately.
bool Contains_Global(const QWidget *widget, const QPoint &global)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
}

}  // namespace

List_Row_Editor::List_Row_Editor(QWidget *page, bool trace_numbers) : Page(page), Trace_Numbers(trace_numbers)
{
}

List_Row_Editor::~List_Row_Editor()
{
    // Null when the page has already deleted its children; otherwise deletion waits for the event
    // loop, in case one of the widget's own events is still being handled.
    if (Picker_Box)
        Picker_Box->deleteLater();
    if (Number_Box)
        Number_Box->deleteLater();
}

// --- channel picker ---

QComboBox *List_Row_Editor::Picker() const
{
    return Picker_Box;
}

void List_Row_Editor::Build_Picker(const QStringList &items, int current)
{
    if (Picker_Box)
        delete Picker_Box;
    Picker_Box = new QComboBox(Page);
    Picker_Box->setStyleSheet(QLatin1String(Picker_Style));
    Picker_Box->setFocusPolicy(Qt::StrongFocus);
    // Mouse events of an item view arrive at its viewport, not at the view, so the filter goes
    // there; Is_Picker_List tests for the same object.
    Picker_Box->view()->viewport()->installEventFilter(Page);
    Picker_Box->addItems(items);
    Picker_Box->setCurrentIndex(current);
    // A mouse release in the list is the page's to take (its event filter); a pick by the keys
    // reaches the combo box as activated.
    connect(Picker_Box.data(), QOverload<int>::of(&QComboBox::activated), this, &List_Row_Editor::Picker_Item_Picked);
    if (current >= 0) {
        Picker_Box->setItemData(current, QColor(128, 0, 128), Qt::ForegroundRole);
        QFont bold = Picker_Box->font();
        bold.setWeight(75);
        Picker_Box->setItemData(current, bold, Qt::FontRole);
    }
}

void List_Row_Editor::Show_Picker(const QRect &rect)
{
    if (!Picker_Box)
        return;
    Picker_Box->setGeometry(rect);
    Picker_Box->show();
    Picker_Box->raise();
    Picker_Box->setFocus();
    // The timer holds this particular picker rather than reading the member, so if another is
    // built within the 10 ms, the old timer finds null and does not open the new one's list.
    QPointer<QComboBox> picker = Picker_Box;
    QTimer::singleShot(10, this, [picker] {
        if (picker && picker->isVisible())
            picker->showPopup();
    });
}

void List_Row_Editor::Hide_Editor(QWidget *editor)
{
    if (!editor)
        return;
    // The focus must move before hide(), because Qt would otherwise pass it to some other widget.
    // For the number editor this focus loss itself emits editingFinished, so Finish can run inside
    // this call.
    if (Focus_Home && editor->isVisible() && (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget())))
        Focus_Home->setFocus();
    editor->hide();
}

void List_Row_Editor::Hide_Picker()
{
    if (!Picker_Box)
        return;
    Picker_Box->hidePopup();
    Hide_Editor(Picker_Box);
}

bool List_Row_Editor::Picker_Visible() const
{
    return Picker_Box && Picker_Box->isVisible();
}

bool List_Row_Editor::Is_Picker_List(const QObject *watched) const
{
    return Picker_Box && watched == Picker_Box->view()->viewport();
}

int List_Row_Editor::Picker_Item_At(const QPoint &pos) const
{
    if (!Picker_Box)
        return -1;
    const QModelIndex index = Picker_Box->view()->indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

// Characters 1 to 3 are read as a decimal number: "[012]" gives "012", hence 12. An item out of
// range has empty text and gives -1, as do characters that are no number.
int List_Row_Editor::Picker_Item_Channel(int item) const
{
    if (!Picker_Box)
        return -1;
    const QString text = Picker_Box->itemText(item);
    if (text.isEmpty())
        return -1;
    bool ok = false;
    const int channel = text.mid(1, 3).toInt(&ok);
    return ok ? channel : -1;
}

bool List_Row_Editor::Is_Drop_Down_Press(QObject *watched) const
{
    // The press usually lands on a nested child such as the list's viewport, so the parents are
    // climbed. Qt's private popup container is recognised by its class name, other combo boxes by
    // their object name.
    for (QObject *o = watched; o; o = o->parent()) {
        if (o->objectName().contains(QLatin1String("ComboBox")) ||
            qstrcmp(o->metaObject()->className(), "QComboBoxPrivateContainer") == 0 || o == Picker_Box)
            return true;
    }
    return false;
}

bool List_Row_Editor::Picker_Contains(const QPoint &global) const
{
    return Picker_Box && Contains_Global(Picker_Box, global);
}

// --- channel number editor ---

QSpinBox *List_Row_Editor::Number_Editor() const
{
    return Number_Box;
}

void List_Row_Editor::Open_Number_Editor(const QRect &rect, int row, int start)
{
    if (Number_Box)
        delete Number_Box;
    Number_Box = new QSpinBox(Page);
    Number_Box->setStyleSheet(QLatin1String(Number_Editor_Style));
    Number_Box->setRange(0, List_Members::Max_Channel);
    Number_Box->setFocusPolicy(Qt::StrongFocus);
    // The session state is complete and the value set before the signals are connected, so filling
    // in the initial value is not reported as typing.
    Row = row;
    Start = start;
    Shown = List_Members::Is_Channel(start) ? start : 0;
    Number_Box->setValue(Shown);
    // Closing without typing must give back the slot's own value, not the 0 displayed for a slot
    // that names no channel.
    Last = Start;
    Done = false;
    Touched = false;
    // Typing counts even when it leaves the shown value as it is (0 on an empty row); Enter
    // alone reports the shown value again and counts for nothing.
    connect(Number_Box->findChild<QLineEdit *>(), &QLineEdit::textEdited, this, [this] {
        if (!Number_Box)
            return;
        Touched = true;
        Preview(Number_Box->value());
    });
    // Catches changes made without typing too, such as steps by the arrow keys or the wheel.
    connect(Number_Box.data(), QOverload<int>::of(&QSpinBox::valueChanged), this, &List_Row_Editor::Preview);
    connect(Number_Box.data(), &QSpinBox::editingFinished, this, &List_Row_Editor::Finish);
    Number_Box->setGeometry(rect);
    Number_Box->show();
    Number_Box->raise();
    Number_Box->setFocus();
    Number_Box->selectAll();
}

// Done stays as it is here, so if the editor holds the focus, handing it back ends the edit
// through Finish and Number_Finished is still emitted. Discard_Number_Editor is the way to close
// without that.
void List_Row_Editor::Hide_Number_Editor()
{
    Hide_Editor(Number_Box);
}

void List_Row_Editor::Discard_Number_Editor()
{
    if (!Number_Box)
        return;
    // Set before hiding, since the focus change inside Hide_Editor would otherwise reach Finish
    // and report the number.
    Done = true;
    Hide_Editor(Number_Box);
}

bool List_Row_Editor::Number_Editor_Visible() const
{
    return Number_Box && Number_Box->isVisible();
}

bool List_Row_Editor::Number_Editor_Contains(const QPoint &global) const
{
    return Number_Box && Contains_Global(Number_Box, global);
}

void List_Row_Editor::Preview(int value)
{
    // Nothing is reported once the edit is over or the page has let the row go.
    if (Done || Row < 0)
        return;
    // Applies only until the first real change: with 5 shown, a report of 5 is ignored, but after
    // typing 7 a return to 5 is passed on.
    if (!Touched && value == Shown)
        return;
    Touched = true;
    if (Trace_Numbers)
        qDebug("\033[32m[INFO] QSpinBox::valueChanged %d\033[0m", value);
    Last = value;
    emit Number_Previewed(Row, Start, value);
}

void List_Row_Editor::Finish()
{
    // Enter and the hide that follows both report the end of editing: finish once.
    if (Done)
        return;
    Done = true;
    if (Trace_Numbers)
        qDebug("\033[32m[INFO] QSpinBox::editingFinished\033[0m");
    // The editor is hidden before the signal goes out, so a slot that opens a new editor does not
    // have it hidden again here. Row is not checked: it is -1 if the page let it go.
    Hide_Editor(Number_Box);
    emit Number_Finished(Row, Start, Last);
}
