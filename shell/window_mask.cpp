/*
 * Cuts a window's visible shape to a rounded rectangle and cuts it anew at each size. The first
 * mask is set directly; after that a Mask_Keeper watches the window's events and repeats the cut
 * on a resize.
 */
#include "shell/window_mask.h"

#include <QBitmap>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

void Set_Rounded_Mask(QWidget *window, int radius)
{
    QBitmap mask(window->size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(mask.rect(), radius, radius, Qt::AbsoluteSize);
    // Drawing must be finished before the bitmap is handed over as the mask.
    painter.end();
    window->setMask(mask);
}

// Lives as a child of its window and masks it again after each resize.
class Mask_Keeper : public QObject
{
public:
    Mask_Keeper(QWidget *window, int radius) : QObject(window), Window(window), Radius(radius)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == Window && event->type() == QEvent::Resize)
            Set_Rounded_Mask(Window, Radius);
        // False lets the window still handle its own resize.
        return false;
    }

private:
    QWidget *Window;
    int Radius;
};

} // namespace

void Keep_Rounded_Window_Mask(QWidget *window, int radius)
{
    if (!window)
        return;
    new Mask_Keeper(window, radius);
    Set_Rounded_Mask(window, radius);
}
