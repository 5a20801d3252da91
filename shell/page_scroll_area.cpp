#include "shell/page_scroll_area.h"

#include "shell/scroll_bar_style.h"

#include <QStackedWidget>

Page_Scroll_Area::Page_Scroll_Area(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The pages scroll up and down themselves.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Style_Scroll_Bars(this);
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
