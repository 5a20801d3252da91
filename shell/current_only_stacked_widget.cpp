#include "shell/current_only_stacked_widget.h"

#include <QAbstractScrollArea>

CurrentOnlyStackedWidget::CurrentOnlyStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QStackedWidget::currentChanged, this, [this](int) {
        updateGeometry();
        // The area that holds the stack asks for what the narrowest page needs, which a new page
        // may change.
        for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea *>(w)) {
                w->updateGeometry();
                break;
            }
        }
    });
}

QSize CurrentOnlyStackedWidget::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    if (!page)
        return QSize(0, 0);
    return QSize(page->minimumSizeHint().width(), 0);
}

QSize CurrentOnlyStackedWidget::sizeHint() const
{
    return minimumSizeHint();
}
