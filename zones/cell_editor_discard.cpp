#include "zones/cell_editor_discard.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

void Discard_Open_Cell_Editor(QAbstractItemView *view)
{
    if (!view)
        return;
    const QModelIndex index = view->currentIndex();
    QWidget *editor = index.isValid() ? view->indexWidget(index) : nullptr;
    QAbstractItemDelegate *delegate = view->itemDelegate(index);
    if (!editor || !delegate)
        return;
    // The view itself leaves cell widgets and persistent editors in place (Qt 5's
    // isPersistentEditorOpen is true for any open editor, so it cannot pick them out). It drops the
    // delegate's filter before the editor loses focus, so nothing commits.
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}
