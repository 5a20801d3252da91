#include "channels/shared_cell_editors.h"

#include "channels/utf8_byte_limit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

CustomItemDelegrate::CustomItemDelegrate(const QRegularExpression &expression, QObject *parent)
    : QStyledItemDelegate(parent), Expression(expression)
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
    : QStyledItemDelegate(parent), Byte_Limit(byte_limit)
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
