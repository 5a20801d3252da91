#include "shell/page_scroll_area.h"

#include "shell/scroll_bar_style.h"

#include <QStackedWidget>

Page_Scroll_Area::Page_Scroll_Area(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Most pages scroll up and down themselves; one that does not (the radio information) scrolls
    // here when the window is lower than it (Follow_Current_Page).
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Style_Scroll_Bars(this);
}

void Page_Scroll_Area::Follow_Current_Page()
{
    auto *stack = qobject_cast<QStackedWidget *>(widget());
    if (!stack)
        return;
    QWidget *page = stack->currentWidget();
    // An explicit least height: the stack's own hints leave the height to the window.
    stack->setMinimumHeight(page ? page->minimumSizeHint().height() : 0);
}

QSize Page_Scroll_Area::minimumSizeHint() const
{
    int narrowest = 0;
    if (const auto *stack = qobject_cast<const QStackedWidget *>(widget())) {
        for (int i = 0; i < stack->count(); ++i) {
            const int need = stack->widget(i)->minimumSizeHint().width();
            narrowest = i == 0 ? need : qMin(narrowest, need);
        }
    }
    return QSize(qMax(narrowest, 0) + 2 * frameWidth(), QScrollArea::minimumSizeHint().height());
}

QSize Page_Scroll_Area::sizeHint() const
{
    return minimumSizeHint();
}
