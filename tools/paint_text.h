#ifndef PAINT_TEXT_H
#define PAINT_TEXT_H

// What the picture tools (make-icons, make-aprs-symbols) share.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

// Fills text as a path scaled into box and centred in it, so that its size does not depend on
// the font's pixel metrics; the font gives the family and the weight.
inline void Fill_Text_In_Box(QPainter &p, const QRectF &box, const QString &text, QFont font, const QColor &colour)
{
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return;
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    p.fillPath(t.map(path), colour);
}

#endif
