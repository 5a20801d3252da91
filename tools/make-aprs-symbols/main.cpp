// Paints the APRS symbol pictures that the APRS basic page shows beside the symbol box.
//
//   make-aprs-symbols <resources folder>
//
// Writes <folder>/APRS_Symbol/Primary/aprs-symbols-64-0_NN.png and
// <folder>/APRS_Symbol/Alternate/aprs-symbols-64-1_NN.png, NN 01..96, 64 x 64 PNG. Picture NN is the
// symbol with the character code 32 + NN: the table's colour, a shape that changes from symbol to
// symbol and the symbol's character, so that every picture is told apart. The PNG files are
// committed; run this again after changing the drawing.

#include "tools/paint_text.h"

#include <QtMath>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

namespace {

constexpr int Size = 64;
constexpr int Picture_Count = 96;
constexpr int First_Code = 33;

struct Table
{
    const char *Folder;
    const char *Prefix;
    QColor Colour;
    bool Alternate;
};

QPolygonF Regular(int corners, qreal radius, qreal rotation_deg)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(rotation_deg + i * 360.0 / corners);
        poly << QPointF(Size / 2.0 + radius * qCos(a), Size / 2.0 + radius * qSin(a));
    }
    return poly;
}

// Six shapes, so neighbouring symbols differ in outline as well as in character.
QPainterPath Shape(int index)
{
    QPainterPath path;
    switch (index % 6) {
    case 0: path.addEllipse(QRectF(4, 4, Size - 8, Size - 8)); break;
    case 1: path.addRoundedRect(QRectF(5, 5, Size - 10, Size - 10), 8, 8); break;
    case 2: path.addPolygon(Regular(4, 29, -90)); break;
    case 3: path.addPolygon(Regular(6, 29, 0)); break;
    case 4: path.addPolygon(Regular(8, 29, 22.5)); break;
    default: path.addPolygon(Regular(3, 31, -90)); break;
    }
    path.closeSubpath();
    return path;
}

void Fill_Character(QPainter &p, const QRectF &box, const QString &text, const QColor &colour)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setBold(true);
    Fill_Text_In_Box(p, box, text, font, colour);
}

QImage Picture(const Table &table, int index)
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue walks through a band around the table's colour.
    QColor fill = QColor::fromHsv((table.Colour.hsvHue() + (index * 7) % 60 + 330) % 360, 170, 210);
    p.setPen(QPen(table.Colour.darker(160), 2.5));
    p.setBrush(fill);
    p.drawPath(Shape(index));
    if (table.Alternate) {
        // The alternate table's overlay stripe.
        p.setPen(QPen(QColor(255, 255, 255, 160), 4));
        p.drawLine(QPointF(14, Size - 10), QPointF(Size - 10, 14));
    }
    const QString character = index < 94 ? QString(QChar(First_Code + index)) : QStringLiteral("?");
    const qreal box = index % 6 == 5 ? 22 : 28;
    const QRectF text_box(Size / 2.0 - box / 2, Size / 2.0 - box / 2 + (index % 6 == 5 ? 6 : 0), box, box);
    Fill_Character(p, text_box.translated(1.5, 1.5), character, QColor(0, 0, 0, 110));
    Fill_Character(p, text_box, character, Qt::white);
    p.end();
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make-aprs-symbols <resources folder>\n";
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QStringLiteral("/APRS_Symbol/");
    const Table tables[] = {{"Primary", "aprs-symbols-64-0_", QColor(40, 110, 210), false},
                            {"Alternate", "aprs-symbols-64-1_", QColor(220, 120, 30), true}};
    bool ok = true;
    int written = 0;
    for (const Table &table : tables) {
        const QString dir = root + QString::fromLatin1(table.Folder);
        ok = QDir().mkpath(dir) && ok;
        for (int n = 1; n <= Picture_Count; ++n) {
            const QString path =
                dir + QLatin1Char('/') + QString::fromLatin1(table.Prefix) + QString::number(n).rightJustified(2, '0') + ".png";
            if (Picture(table, n - 1).save(path, "PNG"))
                ++written;
            else
                ok = false;
        }
    }
    QTextStream(stdout) << "make-aprs-symbols: " << written << " pictures written under " << root << "\n";
    return ok ? 0 : 1;
}
