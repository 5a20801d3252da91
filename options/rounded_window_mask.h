#ifndef ROUNDED_WINDOW_MASK_H
#define ROUNDED_WINDOW_MASK_H

class QWidget;

// Rounds the corners of a frameless dialog at its present size (radius 4); not kept up on resize.
void Set_Rounded_Window_Mask(QWidget *window);

#endif
