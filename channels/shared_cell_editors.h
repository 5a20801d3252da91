#ifndef SHARED_CELL_EDITORS_H
#define SHARED_CELL_EDITORS_H

#include <QRegularExpression>
#include <QStyledItemDelegate>

#include <functional>

class QComboBox;
class QKeyEvent;
class QTableWidget;

// The base of the tables' item delegates: Tab or Shift+Tab in an open cell editor takes what it
// holds as leaving the cell does and goes on to the next control, as Tab on the table does, never
// into the next cell's editor. A table sets it as its delegate where it keeps the default editor.
class TableCellDelegate : public QStyledItemDelegate
{
public:
    explicit TableCellDelegate(QObject *parent = nullptr);
    ~TableCellDelegate() override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};

// Edits a cell in a line edit that accepts only text matching the expression (whole text).
class CustomItemDelegrate : public TableCellDelegate
{
    Q_OBJECT

public:
    CustomItemDelegrate(const QRegularExpression &expression, QObject *parent = nullptr);
    ~CustomItemDelegrate() override;

    // Characters beyond length are refused while typing (0: no limit).
    void Set_Max_Length(int length) { Max_Length = length; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    QRegularExpression Expression;
    int Max_Length = 0;
};

// Edits a name that the radio stores in byte_limit UTF-8 bytes: typing past the limit is refused,
// and a longer text coming from the model is cut to the limit when committed.
class Utf8ByteLimitNameDelegate : public TableCellDelegate
{
public:
    Utf8ByteLimitNameDelegate(int byte_limit, QObject *parent = nullptr);
    ~Utf8ByteLimitNameDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    int Byte_Limit;
};

// The keys that open a cell's list or editor as a double click does: Return, Enter or Alt+Down.
bool Is_Open_Cell_Key(const QKeyEvent *event);
// Those keys on the table's current cell act as a double click on it: `double_clicked` (the page's
// double-click handler) runs, and where it opened nothing the cell's line editor opens when a
// double click would open it.
void Open_Cells_By_Key(QTableWidget *table, const std::function<void(int row, int column)> &double_clicked);

// Makes a combo box shown over a cell of table with its list open a list cell editor: it takes no
// keyboard focus, so the keys go to the table once its list has closed, and a list closed without
// a pick (Escape, a click elsewhere) runs `dismissed` from the event loop while the editor is
// still in its cell: the page removes it with no change, and the table has the focus again. A
// pick emits activated as usual.
void Make_List_Cell_Editor(QComboBox *combo, QWidget *table, const std::function<void()> &dismissed);
// Whether a list cell editor still shows its list (closed: dismissed, its removal under way).
bool List_Cell_Editor_Open(const QComboBox *combo);

#endif  // SHARED_CELL_EDITORS_H
