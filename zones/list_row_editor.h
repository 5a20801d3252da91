#ifndef LIST_ROW_EDITOR_H
#define LIST_ROW_EDITOR_H

// The row editors of a zone or scan-list table: the channel picker, a drop-down list of channels
// over the whole row, and the channel number editor, a spin box over column 0. Both are children
// of the page, made anew on each opening. This class makes, places, shows and hides them and
// reports what the user typed; the page, whose event filter sees their events, decides what a
// choice or a number means for its list.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QPoint;
class QRect;
class QSpinBox;
class QWidget;

class List_Row_Editor : public QObject
{
    Q_OBJECT

public:
    // page: the parent of both editors and the event filter of the picker's list.
    // trace_numbers: the number editor traces what it reports (the scan-list page does).
    List_Row_Editor(QWidget *page, bool trace_numbers);
    ~List_Row_Editor() override;

    // Where the keyboard focus goes back to when an editor that holds it closes (the table).
    void Set_Focus_Home(QWidget *home) { Focus_Home = home; }

    // --- channel picker ---
    QComboBox *Picker() const;
    // A new picker holding items; the item at current (none for -1) is current, in purple and bold.
    void Build_Picker(const QStringList &items, int current);
    // Over rect (page coordinates), raised, with the keyboard focus; its list drops down 10 ms later.
    void Show_Picker(const QRect &rect);
    void Hide_Picker();
    bool Picker_Visible() const;
    // The viewport of the picker's list, where a button release chooses an item.
    bool Is_Picker_List(const QObject *watched) const;
    // The item at pos in the picker's list viewport, -1 for none.
    int Picker_Item_At(const QPoint &pos) const;
    // The channel an item names in its first digits ("[012]   : …"), -1 for none.
    int Picker_Item_Channel(int item) const;
    // A press on the picker, on its list, or on any drop-down list: it goes on unchanged.
    bool Is_Drop_Down_Press(QObject *watched) const;
    bool Picker_Contains(const QPoint &global) const;

    // --- channel number editor ---
    QSpinBox *Number_Editor() const;
    // A new editor over rect for row, starting from the row's slot value start (it shows 0 for a
    // slot naming no channel); shown, raised, with the focus and its text selected.
    void Open_Number_Editor(const QRect &rect, int row, int start);
    void Hide_Number_Editor();
    // Hidden without an end of editing: nothing half typed is taken.
    void Discard_Number_Editor();
    bool Number_Editor_Visible() const;
    bool Number_Editor_Contains(const QPoint &global) const;
    // The row the number editor last opened on, until the page lets it go (-1).
    int Number_Row() const { return Row; }
    void Let_Go_Number_Row() { Row = -1; }

signals:
    // An item picked in the picker's open list by the keyboard (Return or Enter).
    void Picker_Item_Picked(int item);
    // A number typed (start: the row's slot value when the editor opened).
    void Number_Previewed(int row, int start, int value);
    // The end of editing (Enter, or the editor losing the focus), once per opening; last is the
    // number last typed, start when nothing was.
    void Number_Finished(int row, int start, int last);

private:
    void Preview(int value);
    void Finish();
    // Hides an editor, handing the focus it holds back home first.
    void Hide_Editor(QWidget *editor);

    QWidget *const Page;
    const bool Trace_Numbers;
    QPointer<QWidget> Focus_Home;
    QPointer<QComboBox> Picker_Box;
    QPointer<QSpinBox> Number_Box;
    int Row = -1;
    int Start = -1;
    int Last = -1;
    int Shown = 0;
    bool Touched = false;
    bool Done = true;
};

#endif  // LIST_ROW_EDITOR_H
