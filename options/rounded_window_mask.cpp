/*
 * Paints a filled rounded rectangle into a one-bit bitmap of the window's size and makes it the
 * window's visible shape; a null window is ignored.
 */
#include "options/rounded_window_mask.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

void Set_Rounded_Window_Mask(QWidget *window)
{
    if (!window)
        return;
    QBitmap mask(window->size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(mask.rect(), 4, 4, Qt::AbsoluteSize);
    painter.end();
    window->setMask(mask);
}
