#ifndef PAGE_SCROLL_AREA_H
#define PAGE_SCROLL_AREA_H

#include <QScrollArea>

// The area beside the page tree that holds the page stack. It keeps the window at the size the
// user gives it: a page that needs more width than the area has scrolls sideways instead of
// widening the window, and the area asks for no more than the narrowest page needs.
class Page_Scroll_Area : public QScrollArea
{
public:
    explicit Page_Scroll_Area(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The area scrolls up and down as far as the current page needs.
    void Follow_Current_Page();
};

#endif
