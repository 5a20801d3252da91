/*
 * Blocks the signals of a page's descendants at every depth, but not the page's own.
 */
#include "shell/page_teardown.h"

#include <QObject>

void Silence_Page_Children(QObject *page)
{
    if (!page)
        return;
    const QList<QObject *> children = page->findChildren<QObject *>();
    for (QObject *child : children)
        child->blockSignals(true);
}
