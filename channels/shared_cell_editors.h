#ifndef SHARED_CELL_EDITORS_H
#define SHARED_CELL_EDITORS_H

#include <QRegularExpression>
#include <QStyledItemDelegate>

// Edits a cell in a line edit that accepts only text matching the expression (whole text).
class CustomItemDelegrate : public QStyledItemDelegate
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
class Utf8ByteLimitNameDelegate : public QStyledItemDelegate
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

#endif  // SHARED_CELL_EDITORS_H
