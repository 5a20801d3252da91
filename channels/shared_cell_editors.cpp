#include "channels/shared_cell_editors.h"

#include "channels/utf8_byte_limit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>

namespace {

// Watches the list of a list cell editor: a hide that no pick follows at once is a dismissal.
class List_Dismissal_Watch : public QObject
{
public:
    List_Dismissal_Watch(QComboBox *combo, QWidget *table, const std::function<void()> &dismissed)
        : QObject(combo), Combo(combo), Table(table), Dismissed(dismissed)
    {
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this] { Picked = true; });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A pick hides the list first and then emits activated, in the same call: the verdict
        // waits for the event loop.
        if (event->type() == QEvent::Hide && !Picked) {
            QTimer::singleShot(0, this, [this] {
                // A removed editor is hidden on its way out: the page has settled it already.
                if (Picked || !Combo || !Combo->isVisible() || List_Cell_Editor_Open(Combo))
                    return;
                if (Dismissed)
                    Dismissed();
                if (Table)
                    Table->setFocus();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QComboBox> Combo;
    QPointer<QWidget> Table;
    std::function<void()> Dismissed;
    bool Picked = false;
};

// Return, Enter and Alt+Down on a table: the double click on its current cell.
class Open_Cell_Keys : public QObject
{
public:
    Open_Cell_Keys(QTableWidget *table, const std::function<void(int, int)> &double_clicked)
        : QObject(table), Double_Clicked(double_clicked)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type first: a table being destroyed still sends its last events through here.
        if (event->type() != QEvent::KeyPress || !Is_Open_Cell_Key(static_cast<QKeyEvent *>(event)))
            return QObject::eventFilter(watched, event);
        QPointer<QTableWidget> table = qobject_cast<QTableWidget *>(watched);
        if (!table)
            return QObject::eventFilter(watched, event);
        const QModelIndex index = table->currentIndex();
        if (!index.isValid())
            return true;
        table->scrollTo(index);
        if (Double_Clicked)
            Double_Clicked(index.row(), index.column());
        // An open editor, list or selector is the index widget of its cell.
        if (table && !table->indexWidget(index) && (table->editTriggers() & QAbstractItemView::DoubleClicked))
            table->edit(index);
        return true;
    }

private:
    std::function<void(int, int)> Double_Clicked;
};

}  // namespace

void Open_Cells_By_Key(QTableWidget *table, const std::function<void(int row, int column)> &double_clicked)
{
    if (table)
        table->installEventFilter(new Open_Cell_Keys(table, double_clicked));
}

bool Is_Open_Cell_Key(const QKeyEvent *event)
{
    if (!event)
        return false;
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return held == Qt::NoModifier;
    case Qt::Key_Down: return held == Qt::AltModifier;
    default: return false;
    }
}

void Make_List_Cell_Editor(QComboBox *combo, QWidget *table, const std::function<void()> &dismissed)
{
    if (!combo)
        return;
    combo->setFocusPolicy(Qt::NoFocus);
    // The list's window is made with the view: it stays the same for the combo box's life.
    if (QWidget *list_window = combo->view() ? combo->view()->window() : nullptr)
        list_window->installEventFilter(new List_Dismissal_Watch(combo, table, dismissed));
}

bool List_Cell_Editor_Open(const QComboBox *combo)
{
    if (!combo || !combo->view())
        return false;
    const QWidget *list_window = combo->view()->window();
    return list_window && list_window != combo->window() && list_window->isVisible();
}

TableCellDelegate::TableCellDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

TableCellDelegate::~TableCellDelegate() = default;

bool TableCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QStyledItemDelegate::eventFilter(object, event);
    // The editor sits on the view's viewport, or belongs to the view itself (a pop-up).
    QPointer<QAbstractItemView> view;
    for (QWidget *up = editor->parentWidget(); up && !view; up = up->parentWidget())
        view = qobject_cast<QAbstractItemView *>(up);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // As the view's own commit does: a text its validator does not take is fixed up first,
        // and one that stays unacceptable keeps the editor open.
        if (!line->hasAcceptableInput() && line->validator()) {
            QString text = line->text();
            line->validator()->fixup(text);
            line->setText(text);
        }
        if (!line->hasAcceptableInput())
            return true;
    }
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (view) {
        QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(view, &tab);
    }
    return true;
}

CustomItemDelegrate::CustomItemDelegrate(const QRegularExpression &expression, QObject *parent)
    : TableCellDelegate(parent), Expression(expression)
{
}

CustomItemDelegrate::~CustomItemDelegrate() = default;

QWidget *CustomItemDelegrate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    // The editor owns its validator, so none is left behind when the editor closes.
    editor->setValidator(new QRegularExpressionValidator(Expression, editor));
    if (Max_Length > 0)
        editor->setMaxLength(Max_Length);
    return editor;
}

void CustomItemDelegrate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void CustomItemDelegrate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

Utf8ByteLimitNameDelegate::Utf8ByteLimitNameDelegate(int byte_limit, QObject *parent)
    : TableCellDelegate(parent), Byte_Limit(byte_limit)
{
}

Utf8ByteLimitNameDelegate::~Utf8ByteLimitNameDelegate() = default;

QWidget *Utf8ByteLimitNameDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setValidator(new Utf8ByteLimitValidator(Byte_Limit, editor));
    return editor;
}

void Utf8ByteLimitNameDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void Utf8ByteLimitNameDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    QString text = line->text();
    if (Byte_Limit > 0)
        Utf8_Chop_To_Byte_Limit(text, Byte_Limit);
    model->setData(index, text, Qt::EditRole);
}
