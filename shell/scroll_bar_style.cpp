#include "shell/scroll_bar_style.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The vertical sheet is a template: %1 the top padding, %2 the top margin. Style_Scroll_Bars fills
// both with 0, so no bar of the program has either.
const char Vertical_Style[] =
    "QScrollBar:vertical {   border: none;   border-radius: 0px;   width: 12px;   background-color: transparent;"
    "   margin: %2px 0px 0px 0px;   padding-top: %1px;   padding-bottom: 0px;}"
    "QScrollBar::handle:vertical {   border: none;   border-radius: 4px;   background-color: rgba(200, 200, 200, 255);"
    "   width: 8px;   min-height: 60px;   margin: 2px;}"
    "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed {   background-color: rgba(0, 0, 0, 255);}"
    "QScrollBar::add-line:vertical {   border: none;   height: 0px;   subcontrol-position: bottom;   subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical {   border: none;   height: 0px;   subcontrol-position: top;   subcontrol-origin: margin;}"
    "QScrollBar::down-arrow:vertical {   border: none;}QScrollBar::up-arrow:vertical {   border: none;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical {   background-color: transparent;}";

const char Horizontal_Style[] =
    "QScrollBar:horizontal {   border: none;   border-radius: 0px;   height: 12px;   background-color: transparent;"
    "   margin: 0px 0 0px 0;   padding-left: 0px;   padding-right: 0px;}"
    "QScrollBar::handle:horizontal {   border: none;   border-radius: 4px;   background-color: rgba(200, 200, 200, 255);"
    "   height: 8px;   min-width: 60px;   margin: 2px;}"
    "QScrollBar::handle:horizontal:hover,QScrollBar::handle:horizontal:pressed {   background-color: rgba(0, 0, 0, 255);}"
    "QScrollBar::add-line:horizontal {   border: none;   height: 0px;   subcontrol-position: right;   subcontrol-origin: margin;}"
    "QScrollBar::sub-line:horizontal {   border: none;   height: 0px;   subcontrol-position: left;   subcontrol-origin: margin;}"
    "QScrollBar::down-arrow:horizontal {   border: none;}QScrollBar::up-arrow:horizontal {   border: none;}"
    "QScrollBar::add-page:horizontal {   background-color: transparent;}"
    "QScrollBar::sub-page:horizontal {   background-color: transparent;}";

} // namespace

void Style_Scroll_Bars(QAbstractScrollArea *area)
{
    if (!area)
        return;
    // A scroll area that holds a form shows no focus in this look: it takes none, and Tab goes
    // straight to its controls (it still scrolls to whichever of them has the focus).
    if (qobject_cast<QScrollArea *>(area))
        area->setFocusPolicy(Qt::NoFocus);
    if (QScrollBar *bar = area->verticalScrollBar())
        bar->setStyleSheet(QString::fromLatin1(Vertical_Style).arg(0).arg(0));
    if (QScrollBar *bar = area->horizontalScrollBar())
        bar->setStyleSheet(QString::fromLatin1(Horizontal_Style));
}
