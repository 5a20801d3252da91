#ifndef WINDOW_FIT_H
#define WINDOW_FIT_H

class QRect;
class QWidget;

// Opens a window inside the available area of its screen (the parent's screen for a dialog): no
// larger than the area, moved into it where it would stand partly outside; a window whose contents
// need more room than the area gives them scroll instead. A size that fits is kept as it is.
void Fit_Window_To_Screen(QWidget *window);
void Fit_Window_Into(QWidget *window, const QRect &area);

// The part of its screen a window may cover: the screen less its task bars and docks.
QRect Available_Area(const QWidget *window);

// Before the program's application object exists: the program is drawn at the display's scale as
// a whole (a 150 % display gives every size one and a half times its pixels, fonts included),
// fractional scales kept as they are rather than rounded to whole ones.
void Enable_High_Dpi_Scaling();

#endif
