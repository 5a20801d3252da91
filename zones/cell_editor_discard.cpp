#include "zones/cell_editor_discard.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

void Discard_Open_Cell_Editor(QAbstractItemView *view)
{
    if (!view)
        return;
    const QModelIndex index = view->currentIndex();
    // Cell widgets count as persistent editors; only a delegate's open editor is closed.
    QWidget *editor = index.isValid() ? view->indexWidget(index) : nullptr;
    QAbstractItemDelegate *delegate = view->itemDelegate(index);
    if (!editor || !delegate || view->isPersistentEditorOpen(index))
        return;
    // The view drops the delegate's filter before the editor loses focus, so nothing commits.
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}
