#include "shell/current_only_stacked_widget.h"

CurrentOnlyStackedWidget::CurrentOnlyStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QStackedWidget::currentChanged, this, [this](int) { updateGeometry(); });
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
