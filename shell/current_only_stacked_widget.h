#ifndef CURRENT_ONLY_STACKED_WIDGET_H
#define CURRENT_ONLY_STACKED_WIDGET_H

#include <QStackedWidget>

// A page stack whose size follows only its current page, so hidden pages never widen it.
class CurrentOnlyStackedWidget : public QStackedWidget
{
public:
    explicit CurrentOnlyStackedWidget(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};

#endif
