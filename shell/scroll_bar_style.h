#ifndef SCROLL_BAR_STYLE_H
#define SCROLL_BAR_STYLE_H

class QAbstractScrollArea;

// The one thin scroll-bar look of the program (the page tree, every table and its pop-up lists, the
// scroll areas of the pages and dialogs): a 12-pixel transparent track with a light grey handle
// that turns black under the mouse, and no step buttons.
// A scroll area that holds a form (not a list or table) also takes no keyboard focus of its own.
// Does nothing for a null area; styles each bar only when the area has it.
void Style_Scroll_Bars(QAbstractScrollArea *area);

#endif
