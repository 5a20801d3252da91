#ifndef WINDOW_MASK_H
#define WINDOW_MASK_H

class QWidget;

// Shows a frameless window only inside its outline, a rectangle with corners of the given radius
// (0: square), and keeps the mask on that outline whenever the window's size changes: a language
// switch or a longer text that widens the window must never leave it cut at its old size.
void Keep_Rounded_Window_Mask(QWidget *window, int radius);

#endif
