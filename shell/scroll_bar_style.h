#ifndef SCROLL_BAR_STYLE_H
#define SCROLL_BAR_STYLE_H

class QAbstractScrollArea;

// The thin scroll-bar look the pages share (the channel table's pop-ups, the settings, options,
// signalling, APRS and FM pages): a 12-pixel transparent track with a light grey handle that
// turns black under the mouse, and no step buttons.
// Does nothing for a null area; styles each bar only when the area has it.
void Style_Scroll_Bars(QAbstractScrollArea *area);

#endif
