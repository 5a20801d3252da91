// Paints the program's icons and the about picture.
//
//   make-icons <resources folder>
//
// Writes <folder>/ICON/... (48 x 48 PNG, transparent) and <folder>/PIC/About Software.png.
// The PNG files are committed; run this again after changing a drawing.

#include "image/program_identity.h"
#include "tools/paint_text.h"

#include <QtMath>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace {

// Sets the canvas in Save_Icon and the disc in Draw_Circle_Badge. The other drawings use literal
// coordinates for a 48-pixel square, so a new value here would resize the canvas without scaling
// them.
constexpr int Icon_Size = 48;

// One flat palette for every icon, so the tool bars and the page tree look of a piece.
namespace Palette {
// Drawings derive their shades from these entries with lighter() and darker(), whose arguments are
// percentages: darker(115) divides the brightness by 1.15 and lighter(130) multiplies it by 1.3.
// Changing an entry therefore shifts its derived edges and shadows too.
const QColor Blue(0x2D, 0x7D, 0xD2);
const QColor Blue_Light(0x8E, 0xC3, 0xF5);
const QColor Navy(0x1F, 0x3B, 0x57);
const QColor Green(0x3B, 0xB2, 0x73);
const QColor Green_Dark(0x23, 0x85, 0x51);
const QColor Red(0xE1, 0x55, 0x54);
const QColor Red_Dark(0xB8, 0x32, 0x32);
const QColor Yellow(0xF7, 0xC9, 0x48);
const QColor Orange(0xF0, 0x8A, 0x24);
const QColor Grey(0x8A, 0x99, 0xA8);
const QColor Grey_Dark(0x4A, 0x55, 0x60);
const QColor Paper(0xF4, 0xF7, 0xFA);
const QColor Paper_Edge(0x9C, 0xAB, 0xBA);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Purple(0x81, 0x43, 0xC8);
const QColor Teal(0x1A, 0xA8, 0xB0);
} // namespace Palette

// The round cap adds half the width beyond each end point, so a 6-wide line ending at 32 really
// reaches 35. Allow for that when placing strokes near the canvas edge or beside another shape.
QPen Line_Pen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Only the family and weight are set here; the box is handed on with the font. If the named family
// is not installed, Qt substitutes another one, so the lettered pictures can differ between
// machines.
void Fill_Text(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, int weight = QFont::Black)
{
    QFont font("DejaVu Sans");
    font.setWeight(weight);
    Fill_Text_In_Box(p, box, text, font, colour);
}

// Steps round the centre in ten turns of 36 degrees, alternating the outer and inner radius. Since
// y grows downwards, the default of -90 puts the first point at the top: centre (17, 19) with
// outer 8.5 starts at (17, 10.5).
QPolygonF Star(QPointF centre, qreal outer, qreal inner, qreal rotation_deg = -90)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = qDegreesToRadians(rotation_deg + i * 36.0);
        poly << QPointF(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
    }
    return poly;
}

// A sheet of paper with a folded top-right corner.
void Draw_Document(QPainter& p, const QRectF& r, const QColor& fill = Palette::Paper,
                   const QColor& edge = Palette::Paper_Edge)
{
    // The fold is taken from the width and used both across and down, which keeps the crease at 45
    // degrees whatever the height. A 28-wide sheet gets a fold of 8.4.
    const qreal fold = r.width() * 0.30;
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.setPen(Line_Pen(edge, 2));
    p.setBrush(fill);
    p.drawPath(sheet);
    // The sheet outline leaves the corner out, so this triangle fills only the turned-down flap
    // below the cut. It reuses the edge pen set for the sheet.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(edge.lighter(130));
    p.drawPath(corner);
}

// The last line stops halfway, like the end of a paragraph. With left 16, right 28, top 15, count
// 3 and gap 5, the lines lie at y 15, 20 and 25, and the third ends at x 22. A count of 1 gives
// just the half line, and 0 draws nothing.
void Draw_Text_Lines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal gap, const QColor& colour)
{
    p.setPen(Line_Pen(colour, 2.5));
    for (int i = 0; i < count; ++i) {
        const qreal y = top + i * gap;
        p.drawLine(QPointF(left, y), QPointF(i == count - 1 ? (left + right) / 2 : right, y));
    }
}

// A thick arrow from one point to another, head at 'to'.
void Draw_Arrow(QPainter& p, QPointF from, QPointF to, qreal shaft, qreal head, const QColor& colour)
{
    const QLineF line(from, to);
    const qreal len = line.length();
    // Two equal points give no direction, and the division below would be by zero, so nothing is
    // drawn.
    if (len <= 0)
        return;
    const QPointF dir = (to - from) / len;
    const QPointF normal(-dir.y(), dir.x());
    // The neck is where the shaft meets the head, measured back from the tip. From (2, 17) to (30,
    // 17) with shaft 7 and head 9, it lies at x 21; the shaft covers y 13.5 to 20.5, and the head
    // flares to 8.1 on either side of the axis.
    const QPointF neck = to - dir * head;
    QPolygonF poly;
    poly << from + normal * shaft / 2 << neck + normal * shaft / 2 << neck + normal * head * 0.9 << to
         << neck - normal * head * 0.9 << neck - normal * shaft / 2 << from - normal * shaft / 2;
    p.setPen(Line_Pen(colour.darker(115), 1.5));
    p.setBrush(colour);
    p.drawPolygon(poly);
}

// Leaves the painter without a pen and with the badge colour as its brush, so a caller must set
// its own pen before stroking a symbol on top. The default inset of 3 gives a disc 42 across.
void Draw_Circle_Badge(QPainter& p, const QColor& fill, qreal inset = 3)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(inset, inset, Icon_Size - 2 * inset, Icon_Size - 2 * inset));
}

// The tab takes 38 percent of the width and slopes down to the body edge at 48 percent. Corner and
// step sizes are fixed pixels, so they do not grow with the rectangle.
void Draw_Folder_Back(QPainter& p, const QRectF& r, const QColor& colour)
{
    QPainterPath back;
    back.moveTo(r.left(), r.top() + 4);
    back.quadTo(r.left(), r.top(), r.left() + 4, r.top());
    back.lineTo(r.left() + r.width() * 0.38, r.top());
    back.lineTo(r.left() + r.width() * 0.48, r.top() + 5);
    back.lineTo(r.right() - 3, r.top() + 5);
    back.quadTo(r.right(), r.top() + 5, r.right(), r.top() + 8);
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(back);
}

// ---------------------------------------------------------------------------------------------------------------
// The drawings. Each paints into a 48 x 48 transparent image.

void Paint_Open_Folder(QPainter& p)
{
    // Painted from back to front: folder back, sheet, then front flap. The flap starts at y 22 and
    // covers the lower part of the sheet, so it looks tucked in. The third text line, at y 25,
    // falls behind the flap and only two remain visible.
    Draw_Folder_Back(p, QRectF(3, 8, 40, 34), Palette::Orange.darker(115));
    Draw_Document(p, QRectF(12, 5, 24, 28));
    Draw_Text_Lines(p, 16, 28, 15, 3, 5, Palette::Blue);
    QPolygonF front;
    front << QPointF(3, 42) << QPointF(9, 22) << QPointF(46, 22) << QPointF(40, 42);
    p.setPen(Line_Pen(Palette::Orange.darker(130), 1.5));
    p.setBrush(Palette::Yellow);
    p.drawPolygon(front);
}

void Draw_Floppy(QPainter& p, const QRectF& r, const QColor& body)
{
    // The shape is designed on a 40 x 40 grid and scaled by the width alone; the height of the
    // rectangle is not read. For the 36-wide disk the factor is 0.9, so grid point (40, 40) lands
    // 36 pixels from the corner.
    const qreal s = r.width() / 40.0;
    auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    QPainterPath shell;
    shell.moveTo(at(0, 3));
    shell.quadTo(at(0, 0), at(3, 0));
    shell.lineTo(at(33, 0));
    shell.lineTo(at(40, 7));
    shell.lineTo(at(40, 37));
    shell.quadTo(at(40, 40), at(37, 40));
    shell.lineTo(at(3, 40));
    shell.quadTo(at(0, 40), at(0, 37));
    shell.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shell);
    // Metal shutter with its window.
    p.setBrush(Palette::Grey.lighter(140));
    p.drawRoundedRect(QRectF(at(9, 0), at(30, 13)), 1.5 * s, 1.5 * s);
    p.setBrush(body.darker(130));
    p.drawRect(QRectF(at(23, 2.5), at(27, 10.5)));
    // Label.
    p.setBrush(Palette::White);
    p.drawRoundedRect(QRectF(at(6, 20), at(34, 37)), 2 * s, 2 * s);
    p.setPen(Line_Pen(Palette::Grey, 1.8 * s));
    p.drawLine(at(10, 25.5), at(30, 25.5));
    p.drawLine(at(10, 31), at(24, 31));
}

void Paint_Save(QPainter& p)
{
    Draw_Floppy(p, QRectF(4, 4, 40, 40), Palette::Blue);
}

void Paint_Save_As(QPainter& p)
{
    Draw_Floppy(p, QRectF(2, 2, 36, 36), Palette::Navy.lighter(130));
    // A pencil across the corner: a copy under a new name.
    p.save();
    // The pencil is drawn upright round a local origin, then moved and turned. A turn of -45
    // degrees sends local down to the lower right, so the point at (0, 12) ends near (41.5, 41.5).
    // The order matters: rotating first would also swing the offset round the canvas corner.
    p.translate(33, 33);
    p.rotate(-45);
    p.setPen(Line_Pen(Palette::Grey_Dark, 1.2));
    p.setBrush(Palette::Orange);
    p.drawRect(QRectF(-3.5, -15, 7, 20));
    p.setBrush(Palette::Red);
    p.drawRect(QRectF(-3.5, -18, 7, 3));
    QPolygonF tip;
    tip << QPointF(-3.5, 5) << QPointF(3.5, 5) << QPointF(0, 12);
    p.setBrush(QColor(0xF3, 0xD9, 0xA8));
    p.drawPolygon(tip);
    p.setBrush(Palette::Grey_Dark);
    // The lead shares its lowest point with the wooden tip and is slightly narrower than the wood
    // at y 9.2 (1.2 against 1.4 each side), so it must be painted after the tip and stays inside
    // it.
    QPolygonF lead;
    lead << QPointF(-1.2, 9.2) << QPointF(1.2, 9.2) << QPointF(0, 12);
    p.drawPolygon(lead);
    // Puts the unrotated coordinates back; without it anything drawn later would be moved and
    // turned as well.
    p.restore();
}

void Paint_Exit(QPainter& p)
{
    Draw_Circle_Badge(p, Palette::Red);
    p.setPen(Line_Pen(Palette::White, 6));
    p.drawLine(QPointF(16, 16), QPointF(32, 32));
    p.drawLine(QPointF(32, 16), QPointF(16, 32));
}

// Reading the radio: an arrow going into a document.
void Paint_Read(QPainter& p)
{
    Draw_Document(p, QRectF(16, 4, 28, 38));
    Draw_Text_Lines(p, 21, 36, 24, 3, 5.5, Palette::Grey);
    // Painted last so that the arrow lies over the sheet's left edge: it starts at x 2, outside
    // the sheet, and its head ends at x 30, inside it. Paint_Write uses the same arrow with the
    // sheet on the other side, so there the head comes out past the right edge.
    Draw_Arrow(p, QPointF(2, 17), QPointF(30, 17), 7, 9, Palette::Green);
}

// Writing the radio: an arrow leaving a document.
void Paint_Write(QPainter& p)
{
    Draw_Document(p, QRectF(4, 4, 28, 38));
    Draw_Text_Lines(p, 9, 24, 24, 3, 5.5, Palette::Grey);
    Draw_Arrow(p, QPointF(18, 17), QPointF(46, 17), 7, 9, Palette::Orange);
}

void Paint_About(QPainter& p)
{
    Draw_Circle_Badge(p, Palette::Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::White);
    // The dot and the stem are plain shapes centred on x 24 (20.5 plus half of 7), so this letter
    // i does not depend on a font as the question mark in Paint_Help does.
    p.drawEllipse(QRectF(20.5, 11, 7, 7));
    p.drawRoundedRect(QRectF(20.5, 21, 7, 17), 2, 2);
}

void Paint_Help(QPainter& p)
{
    Draw_Circle_Badge(p, Palette::Teal);
    Fill_Text(p, QRectF(14, 10, 20, 28), "?", Palette::White);
}

void Paint_China(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDE, 0x29, 0x10));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setBrush(QColor(0xFF, 0xDE, 0x00));
    p.drawPolygon(Star(QPointF(17, 19), 8.5, 3.4));
    // Centres of the four small stars, in an arc to the right of the large one. They share one
    // rotation of -60, which tilts them 30 degrees from upright, and keep nearly the same
    // inner-to-outer ratio of 0.4.
    const QPointF small[] = {QPointF(28, 11), QPointF(32.5, 16), QPointF(32.5, 23), QPointF(28, 28)};
    for (const QPointF& c : small)
        p.drawPolygon(Star(c, 2.6, 1.05, -60));
}

void Paint_Usa(QPainter& p)
{
    QPainterPath disc;
    disc.addEllipse(QRectF(3, 3, 42, 42));
    p.save();
    // Stripes, corner field and dots are laid out as a plain rectangular flag, and the clip cuts
    // them to the disc.
    p.setClipPath(disc);
    p.fillRect(QRectF(0, 0, 48, 48), Palette::White);
    const QColor red(0xC8, 0x1E, 0x2C);
    // Only the red stripes are painted; the white ones are the background showing through. Each is
    // 3 high and they repeat every 6, so the first covers y 3 to 6 and the seventh y 39 to 42.
    for (int i = 0; i < 7; ++i)
        p.fillRect(QRectF(0, 3 + i * 6.0, 48, 3), red);
    p.fillRect(QRectF(0, 0, 24, 24), QColor(0x2A, 0x3B, 0x8F));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::White);
    // The middle row is shifted by 1.5 for a staggered look. Its last dot is centred at 10 + 11 +
    // 1.5 = 22.5 and reaches 23.8, just inside the 24-wide blue field.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QPointF(10 + col * 5.5 + (row % 2) * 1.5, 10 + row * 5), 1.3, 1.3);
    // The clip has to go before the rim is drawn, or it would cut away the outer half of the
    // stroke.
    p.restore();
    p.setPen(Line_Pen(Palette::Grey, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 42, 42));
}

void Paint_New_Document(QPainter& p)
{
    Draw_Document(p, QRectF(7, 3, 30, 40));
    Draw_Text_Lines(p, 12, 28, 14, 3, 5.5, Palette::Grey);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Green);
    // The badge is centred on (35.5, 35.5), and the plus reaches 6 from there in each direction.
    // It covers the sheet's lower corner and must come after the sheet.
    p.drawEllipse(QRectF(25, 25, 21, 21));
    p.setPen(Line_Pen(Palette::White, 3.5));
    p.drawLine(QPointF(35.5, 29.5), QPointF(35.5, 41.5));
    p.drawLine(QPointF(29.5, 35.5), QPointF(41.5, 35.5));
}

void Paint_Padlock(QPainter& p)
{
    p.setPen(Line_Pen(Palette::Grey_Dark, 5));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(14, 23);
    shackle.lineTo(14, 16);
    // Angles count anticlockwise from three o'clock, so 180 is the left end of the rectangle's
    // middle line, at (14, 16), exactly where the left leg stopped. The sweep of -180 runs
    // clockwise over the top to (34, 16). If the rectangle moves without the legs, arcTo adds a
    // connecting line.
    shackle.arcTo(QRectF(14, 5, 20, 22), 180, -180);
    shackle.lineTo(34, 23);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Yellow);
    // The body starts at y 21 and hides the ends of the shackle legs, which run down to 23, so it
    // has to be painted after them.
    p.drawRoundedRect(QRectF(7, 21, 34, 24), 4, 4);
    p.setBrush(Palette::Orange.darker(120));
    p.drawEllipse(QRectF(20.5, 27, 7, 7));
    p.drawRect(QRectF(22.5, 31, 3, 8));
}

void Paint_Regression(QPainter& p)
{
    // Two arrows chasing round a check mark: the same test run again.
    p.setPen(Line_Pen(Palette::Blue, 4.5));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(7, 7, 34, 34);
    // drawArc counts in sixteenths of a degree, hence the factor 16. The two arcs run from 20 to
    // 160 and from 200 to 340 degrees, leaving gaps of 40 degrees at the sides for the arrow
    // heads.
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Blue);
    // Places a triangle on the ring, whose centre is 24 and radius 17, pointing along the
    // direction of travel. The minus signs turn anticlockwise angles into coordinates where y
    // grows downwards. At 160 degrees the base is centred near (8, 18.2) and the tip lies near
    // (5.6, 24.8). A sweep_sign of -1 would turn the head the other way.
    auto head = [&](qreal angle_deg, qreal sweep_sign) {
        const qreal a = qDegreesToRadians(angle_deg);
        const QPointF c(24 + 17 * qCos(a), 24 - 17 * qSin(a));
        const QPointF tangent(-qSin(a) * sweep_sign, -qCos(a) * sweep_sign);
        const QPointF normal(qCos(a), -qSin(a));
        QPolygonF tri;
        tri << c + tangent * 7 << c + normal * 6 << c - normal * 6;
        p.drawPolygon(tri);
    };
    head(160, 1);
    head(340, 1);
    p.setPen(Line_Pen(Palette::Green, 4.5));
    p.drawLine(QPointF(17, 24.5), QPointF(22, 30));
    p.drawLine(QPointF(22, 30), QPointF(31.5, 18.5));
}

void Paint_Chip(QPainter& p)
{
    p.setPen(Line_Pen(Palette::Grey, 3));
    // Pins sit at 15, 21, 27 and 33, evenly about the centre 24. They run to 10 while the body
    // begins at 9, so the body painted next covers their inner ends.
    for (int i = 0; i < 4; ++i) {
        const qreal c = 15 + i * 6;
        p.drawLine(QPointF(c, 4), QPointF(c, 10));
        p.drawLine(QPointF(c, 38), QPointF(c, 44));
        p.drawLine(QPointF(4, c), QPointF(10, c));
        p.drawLine(QPointF(38, c), QPointF(44, c));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Navy);
    p.drawRoundedRect(QRectF(9, 9, 30, 30), 3, 3);
    p.setBrush(Palette::Green);
    p.drawRoundedRect(QRectF(16, 16, 16, 16), 2, 2);
    p.setBrush(Palette::Navy.lighter(160));
    p.drawEllipse(QRectF(11.5, 11.5, 3, 3));
}

void Paint_Qt_Badge(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x41, 0xB8, 0x5A));
    p.drawRoundedRect(QRectF(3, 7, 42, 34), 8, 8);
    Fill_Text(p, QRectF(9, 13, 30, 22), "Qt", Palette::White);
}

void Paint_Check_List(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Paper);
    p.drawRoundedRect(QRectF(5, 3, 38, 42), 4, 4);
    p.setPen(Line_Pen(Palette::Paper_Edge, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 3, 38, 42), 4, 4);
    // The rows start at y 9, 21 and 33, so the last box ends at 42, within the sheet's bottom edge
    // at 45. The last text line is cut short by 5.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 9 + i * 12;
        p.setPen(Line_Pen(Palette::Green_Dark, 1.5));
        p.setBrush(Palette::White);
        p.drawRoundedRect(QRectF(10, y, 9, 9), 1.5, 1.5);
        p.setPen(Line_Pen(Palette::Green, 2.8));
        p.drawLine(QPointF(11.5, y + 4.5), QPointF(14, y + 7));
        p.drawLine(QPointF(14, y + 7), QPointF(19, y + 1));
        p.setPen(Line_Pen(Palette::Grey, 3));
        p.drawLine(QPointF(24, y + 4.5), QPointF(38 - (i == 2 ? 5 : 0), y + 4.5));
    }
}

void Paint_Options(QPainter& p)
{
    // The three arrays are read with the same index: row height, knob position and knob colour.
    // Adding a slider means extending all of them and the loop limit.
    const qreal rows[] = {12, 24, 36};
    const qreal knobs[] = {30, 16, 26};
    const QColor colours[] = {Palette::Blue, Palette::Orange, Palette::Green};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Line_Pen(Palette::Grey, 3.5));
        p.drawLine(QPointF(5, rows[i]), QPointF(43, rows[i]));
        p.setPen(Line_Pen(colours[i].darker(125), 1.5));
        p.setBrush(colours[i]);
        p.drawEllipse(QPointF(knobs[i], rows[i]), 5.5, 5.5);
    }
}

void Paint_Gallery(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Navy);
    p.drawRoundedRect(QRectF(3, 7, 42, 34), 4, 4);
    p.setBrush(Palette::Blue_Light);
    p.drawRect(QRectF(7, 11, 34, 26));
    p.setBrush(Palette::Yellow);
    p.drawEllipse(QRectF(30, 14, 7, 7));
    // Both hills keep their outermost points on or inside the sky rectangle (x 7 to 41, y 11 to
    // 37), so no clip is needed. The far hill comes first because the near one overlaps it.
    QPolygonF far_hill;
    far_hill << QPointF(7, 37) << QPointF(7, 31) << QPointF(17, 20) << QPointF(27, 31) << QPointF(27, 37);
    p.setBrush(Palette::Green_Dark);
    p.drawPolygon(far_hill);
    QPolygonF near_hill;
    near_hill << QPointF(15, 37) << QPointF(28, 24) << QPointF(41, 34) << QPointF(41, 37);
    p.setBrush(Palette::Green);
    p.drawPolygon(near_hill);
}

void Paint_Globe(QPainter& p)
{
    const QRectF globe(4, 4, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Blue);
    p.drawEllipse(globe);
    QPainterPath clip;
    clip.addEllipse(globe);
    p.save();
    // The clip trims the grid lines, whose ends and round caps would otherwise stick out beyond
    // the disc.
    p.setClipPath(clip);
    p.setPen(Line_Pen(Palette::White, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(15, 4, 18, 40));
    p.drawLine(QPointF(24, 4), QPointF(24, 44));
    p.drawLine(QPointF(4, 24), QPointF(44, 24));
    // This ellipse is centred on the globe's top edge, and only its lower part is used, giving a
    // line that dips to y 16. The next arc mirrors it from the bottom edge and rises to y 32, so
    // both curve towards the equator at y 24.
    p.drawArc(QRectF(2, -8, 44, 24), 200 * 16, 140 * 16);
    p.drawArc(QRectF(2, 32, 44, 24), 20 * 16, 140 * 16);
    p.restore();
    p.setPen(Line_Pen(Palette::Navy, 2));
    p.setBrush(Qt::NoBrush);
    // Pulled in by 1, half the pen width, so the rim ends exactly on the globe's edge.
    p.drawEllipse(globe.adjusted(1, 1, -1, -1));
}

// Handheld two-way radio: antenna, knob, body, display, speaker grille, keypad.
void Draw_Handheld(QPainter& p, const QRectF& r, const QColor& body, bool with_keys)
{
    // Only the width sets the scale; the rectangle's height is not read. In the about picture 66 /
    // 24 gives 2.75, and 44 x 2.75 = 121 matches the height passed there.
    const qreal s = r.width() / 24.0; // designed on a 24 x 44 grid
    auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    auto box = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(at(x, y), QSizeF(w * s, h * s)); };
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Grey_Dark);
    // Antenna and knob come before the body, which starts at grid row 9 and hides their lower ends
    // at rows 13 and 10.
    p.drawRoundedRect(box(3, 0, 4, 13), 2 * s, 2 * s);      // antenna
    p.drawRoundedRect(box(15, 5, 5, 5), 1 * s, 1 * s);      // knob
    p.setBrush(body);
    p.drawRoundedRect(box(1, 9, 22, 35), 3.5 * s, 3.5 * s); // body
    p.setBrush(Palette::Blue_Light);
    p.drawRoundedRect(box(4, 12, 16, 9), 1.2 * s, 1.2 * s); // display
    p.setPen(Line_Pen(body.darker(160), 1.6 * s));
    for (int i = 0; i < 3; ++i)
        p.drawLine(at(5, 24.5 + i * 2.6), at(19, 24.5 + i * 2.6)); // grille
    if (with_keys) {
        p.setPen(Qt::NoPen);
        p.setBrush(body.lighter(170));
        // Three columns begin at 4.5, 10 and 15.5 on the grid, so the last key ends at 19.5. The
        // bottom row ends at 41.4, above the body's edge at 44.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRoundedRect(box(4.5 + col * 5.5, 32.5 + row * 3.3, 4, 2.3), 0.8 * s, 0.8 * s);
    }
}

void Paint_Radio_Handheld(QPainter& p)
{
    Draw_Handheld(p, QRectF(11, 2, 26, 44), Palette::Navy, true);
}

void Paint_Control_Knobs(QPainter& p)
{
    // Draws one knob: a darker toothed rim, a flat cap, then a white pointer. Rim points alternate
    // between the full radius and 88 percent of it, so 24 points make 12 ridges. The pointer angle
    // counts anticlockwise from the right, hence the minus on y: 120 degrees on the knob at (17,
    // 19) points to the upper left.
    auto knob = [&](QPointF c, qreal r, qreal angle_deg, const QColor& colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour.darker(135));
        QPolygonF teeth;
        for (int i = 0; i < 24; ++i) {
            const qreal a = qDegreesToRadians(i * 15.0);
            const qreal rr = (i % 2 == 0) ? r : r * 0.88;
            teeth << QPointF(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
        }
        p.drawPolygon(teeth);
        p.setBrush(colour);
        p.drawEllipse(c, r * 0.78, r * 0.78);
        const qreal a = qDegreesToRadians(angle_deg);
        // The pointer width follows the radius but never falls below 2.5. Radius 14 gives 3.08,
        // while radius 10 would give 2.2 and is raised to 2.5.
        p.setPen(Line_Pen(Palette::White, qMax<qreal>(2.5, r * 0.22)));
        p.drawLine(c, QPointF(c.x() + r * 0.6 * qCos(a), c.y() - r * 0.6 * qSin(a)));
    };
    knob(QPointF(17, 19), 14, 120, Palette::Blue);
    knob(QPointF(34, 34), 10, 30, Palette::Orange);
}

void Paint_Gear(QPainter& p)
{
    const QPointF c(24, 24);
    QPainterPath gear;
    const int teeth = 8;
    QPolygonF outline;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth uses four points, 11.25 degrees apart. The shift of 5.625 degrees puts the
        // first two at -5.625 and +5.625, so the first tooth is centred on the right-hand side
        // instead of starting there.
        const qreal a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 360.0 / (teeth * 8));
        // Of every four points the first two lie on the tooth top and the next two in the gap,
        // which gives flat tops and flat valleys.
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? 21 : 15.5;
        outline << QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a));
    }
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(c, 7, 7);
    // With odd-even filling, the area inside both the outline and the inner circle counts as
    // outside, so the hub stays transparent rather than being painted over.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Line_Pen(Palette::Grey_Dark, 1.5));
    p.setBrush(Palette::Grey);
    p.drawPath(gear);
}

// Zones: a stack of folders, each a group of channels.
void Paint_Project(QPainter& p)
{
    // Stacked from back to front, each folder 5 further left and 8 lower, so the tab of each one
    // behind stays visible. The yellow flap covers only the front folder from y 27 down.
    Draw_Folder_Back(p, QRectF(12, 3, 33, 24), Palette::Green);
    Draw_Folder_Back(p, QRectF(7, 11, 33, 24), Palette::Blue);
    Draw_Folder_Back(p, QRectF(2, 19, 33, 26), Palette::Orange);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Yellow);
    p.drawRoundedRect(QRectF(2, 27, 33, 18), 2, 2);
}

void Paint_Correct(QPainter& p)
{
    Draw_Circle_Badge(p, Palette::Green);
    p.setPen(Line_Pen(Palette::White, 5.5));
    p.drawLine(QPointF(13.5, 24.5), QPointF(21, 32));
    p.drawLine(QPointF(21, 32), QPointF(35, 16.5));
}

// Scan lists: records flowing through a processing step.
void Paint_Data_Processing(QPainter& p)
{
    p.setPen(Line_Pen(Palette::Navy, 1.5));
    // Runs from the bottom drum up so that each drum overlaps the one beneath it; the tops lie at
    // y 26, 17 and 8.
    for (int i = 2; i >= 0; --i) {
        const qreal y = 8 + i * 9;
        p.setBrush(i == 0 ? Palette::Blue_Light : Palette::Blue);
        p.drawRect(QRectF(4, y + 4, 26, 8));
        p.drawEllipse(QRectF(4, y + 8, 26, 8));
        p.setPen(Qt::NoPen);
        // Repaints the inside of the wall without a pen to cover the part of the lower ellipse
        // that lies within it. The inset of 0.75 is half the 1.5 pen, so the side outlines
        // survive. The outline pen is then set again for the lid and for the next drum.
        p.drawRect(QRectF(4.75, y + 4, 24.5, 8));
        p.setPen(Line_Pen(Palette::Navy, 1.5));
        p.setBrush(Palette::Blue_Light);
        p.drawEllipse(QRectF(4, y, 26, 8));
    }
    // A small gear at the side.
    const QPointF c(36, 34);
    QPolygonF outline;
    for (int i = 0; i < 24; ++i) {
        // Same construction as Paint_Gear with 24 points, giving six teeth; the shift of 7.5
        // degrees is half a step and centres the first tooth on the right.
        const qreal a = qDegreesToRadians(i * 15.0 - 7.5);
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? 10.5 : 7.8;
        outline << QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a));
    }
    QPainterPath gear;
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(c, 3.3, 3.3);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Line_Pen(Palette::Orange.darker(140), 1.2));
    p.setBrush(Palette::Orange);
    p.drawPath(gear);
}

void Paint_Radio_Waves(QPainter& p)
{
    // A mast sending waves to both sides.
    p.setPen(Line_Pen(Palette::Grey_Dark, 3));
    p.drawLine(QPointF(24, 18), QPointF(16, 45));
    p.drawLine(QPointF(24, 18), QPointF(32, 45));
    p.drawLine(QPointF(19.5, 34), QPointF(28.5, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Red);
    // The ball covers the point where the two mast legs meet, so it is drawn after them.
    p.drawEllipse(QPointF(24, 17), 4.5, 4.5);
    p.setBrush(Qt::NoBrush);
    const QColor waves[] = {Palette::Blue, Palette::Blue_Light};
    for (int i = 0; i < 2; ++i) {
        const qreal r = 10 + i * 7;
        p.setPen(Line_Pen(waves[i], 3.5));
        // The first arc spans -45 to 45 degrees on the right, the second 135 to 225 on the left,
        // again in sixteenths. The radii are 10 and 17; with its 3.5 pen the outer wave starts at
        // about x 5 and stays on the canvas.
        p.drawArc(QRectF(24 - r, 17 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        p.drawArc(QRectF(24 - r, 17 - r, 2 * r, 2 * r), 135 * 16, 90 * 16);
    }
}

// Broadcast FM receiver: a box radio with speaker and tuning dial.
void Paint_Fm_Radio(QPainter& p)
{
    p.setPen(Line_Pen(Palette::Grey_Dark, 2.5));
    // The aerial goes first because the case, starting at y 14, must hide its lower end.
    p.drawLine(QPointF(14, 15), QPointF(34, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Red);
    p.drawRoundedRect(QRectF(3, 14, 42, 30), 5, 5);
    p.setBrush(Palette::Paper);
    p.drawEllipse(QRectF(8, 20, 18, 18));
    p.setBrush(Palette::Grey_Dark);
    p.drawEllipse(QRectF(12.5, 24.5, 9, 9));
    p.setBrush(Palette::Paper);
    p.drawRoundedRect(QRectF(29, 20, 12, 7), 1.5, 1.5);
    p.setPen(Line_Pen(Palette::Red_Dark, 1.4));
    p.drawLine(QPointF(35, 20.5), QPointF(35, 26.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Yellow);
    p.drawEllipse(QRectF(29.5, 30, 5.5, 5.5));
    p.drawEllipse(QRectF(36, 30, 5.5, 5.5));
}

// Builds a pin from the point it marks: the head is centred 2.25 radii above the tip, so callers
// place the tip and let the head follow. With radius 10, the head centre is 22.5 above the tip and
// the hole has a radius of 4.2.
QPainterPath Map_Pin_Path(QPointF tip, qreal radius)
{
    const QPointF c(tip.x(), tip.y() - radius * 2.25);
    QPainterPath pin;
    pin.moveTo(tip);
    // The second control point lies straight below the end point, so the side arrives vertically
    // and runs into the round head without a kink. The curve on the right mirrors it.
    pin.cubicTo(QPointF(c.x() - radius * 0.55, tip.y() - radius * 0.9), QPointF(c.x() - radius, c.y() + radius * 0.75),
                QPointF(c.x() - radius, c.y()));
    pin.arcTo(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), 180, -180);
    pin.cubicTo(QPointF(c.x() + radius, c.y() + radius * 0.75), QPointF(c.x() + radius * 0.55, tip.y() - radius * 0.9),
                tip);
    pin.addEllipse(c, radius * 0.42, radius * 0.42);
    // Makes the inner circle a real hole, so whatever was painted earlier, such as the map in
    // Paint_Location_On_Map, shows through it.
    pin.setFillRule(Qt::OddEvenFill);
    return pin;
}

void Paint_Map_Pin(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // A faint shadow centred on the tip, painted first so that the pin stands on it.
    p.drawEllipse(QPointF(24, 44), 9, 2.5);
    p.setBrush(Palette::Red);
    p.drawPath(Map_Pin_Path(QPointF(24, 44), 15));
}

void Paint_Location_On_Map(QPainter& p)
{
    // A folded map in three panels.
    QPolygonF panels[3];
    // Neighbouring panels share the same two corner points along each fold, so move both copies
    // together or a gap opens. The middle panel has the darker green, which makes the folds
    // readable.
    panels[0] << QPointF(3, 16) << QPointF(16, 12) << QPointF(16, 44) << QPointF(3, 47);
    panels[1] << QPointF(16, 12) << QPointF(30, 16) << QPointF(30, 47) << QPointF(16, 44);
    panels[2] << QPointF(30, 16) << QPointF(45, 12) << QPointF(45, 44) << QPointF(30, 47);
    const QColor fills[3] = {QColor(0xC9, 0xE8, 0xC4), QColor(0xA8, 0xD8, 0xA0), QColor(0xC9, 0xE8, 0xC4)};
    p.setPen(Line_Pen(Palette::Green_Dark, 1.2));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(fills[i]);
        p.drawPolygon(panels[i]);
    }
    // Line_Pen gives solid lines only, so the dashed route builds its own pen. At x 24 the route
    // is at about y 31.6, close to the pin's tip at (24, 32).
    p.setPen(QPen(Palette::Blue, 2, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 38), QPointF(40, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Red);
    p.drawPath(Map_Pin_Path(QPointF(24, 32), 10.5));
}

// The two-rune bind of the wireless standard, drawn as plain strokes.
void Paint_Bluetooth(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x6F, 0xD9));
    p.drawRoundedRect(QRectF(8, 2, 32, 44), 16, 16);
    p.setPen(Line_Pen(Palette::White, 3.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath rune;
    // One unbroken stroke, so each corner gets a round join. The points mirror about y 24 (16 and
    // 32, 31 and 17, 38 and 10); keep the pairs in step when changing one.
    rune.moveTo(15, 16);
    rune.lineTo(32, 31);
    rune.lineTo(24, 38);
    rune.lineTo(24, 10);
    rune.lineTo(32, 17);
    rune.lineTo(15, 32);
    p.drawPath(rune);
}

void Paint_Spectrum_Bars(QPainter& p)
{
    const qreal heights[] = {14, 26, 36, 22, 30, 12};
    for (int i = 0; i < 6; ++i) {
        const qreal x = 4 + i * 7;
        const qreal h = heights[i];
        // The gradient uses canvas coordinates, so it is rebuilt for each bar to run from that
        // bar's top to the base at y 44. A bar of height 14 shades from y 30 down.
        QLinearGradient g(0, 44 - h, 0, 44);
        g.setColorAt(0, Palette::Purple.lighter(140));
        g.setColorAt(1, Palette::Purple);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(x, 44 - h, 5.5, h), 1.5, 1.5);
    }
    p.setPen(Line_Pen(Palette::Grey_Dark, 2));
    p.drawLine(QPointF(2, 45.5), QPointF(46, 45.5));
}

// Menu marks of the language and port entries: a ticked and an empty box.
void Paint_Check_Box_On(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Blue);
    p.drawRoundedRect(QRectF(5, 5, 38, 38), 7, 7);
    p.setPen(Line_Pen(Palette::White, 5.5));
    p.drawLine(QPointF(13, 24.5), QPointF(21, 32.5));
    p.drawLine(QPointF(21, 32.5), QPointF(35.5, 15.5));
}

void Paint_Check_Box_Off(QPainter& p)
{
    p.setPen(Line_Pen(Palette::Grey, 3.5));
    p.setBrush(Palette::White);
    // The 3.5 pen adds 1.75 on each side, so the outside measures 38.5 and nearly matches the
    // 38-wide filled box of Paint_Check_Box_On. The mark keeps its size when the state changes.
    p.drawRoundedRect(QRectF(6.5, 6.5, 35, 35), 6, 6);
}

// Password visibility: an open eye, and the same eye struck through.
void Draw_Eye(QPainter& p, const QColor& colour)
{
    QPainterPath lids;
    lids.moveTo(3, 24);
    // A quadratic curve goes only halfway towards its control point: with ends at y 24 and control
    // points at 2 and 46, the lids reach y 13 and 35. The iris, from 16 to 32, fits between them.
    lids.quadTo(24, 2, 45, 24);
    lids.quadTo(24, 46, 3, 24);
    p.setPen(Line_Pen(colour, 3.5));
    p.setBrush(Palette::White);
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(24, 24), 8, 8);
    p.setBrush(Palette::White);
    p.drawEllipse(QPointF(27, 21), 2.5, 2.5);
}

void Paint_Eye_On(QPainter& p)
{
    Draw_Eye(p, Palette::Blue);
}

void Paint_Eye_Off(QPainter& p)
{
    Draw_Eye(p, Palette::Grey);
    // Cut a transparent gap along the stroke so it reads on any button colour.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // In clear mode the pen's colour does not matter, only its coverage. The 8-wide gap less the
    // 3.5-wide stroke leaves 2.25 transparent on each side.
    p.setPen(Line_Pen(Qt::black, 8));
    p.drawLine(QPointF(9, 39), QPointF(39, 9));
    // Normal painting must be back before the grey stroke, which would otherwise erase as well.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Line_Pen(Palette::Grey_Dark, 3.5));
    p.drawLine(QPointF(9, 39), QPointF(39, 9));
}

// Start and stop of the batch update.
void Paint_Play(QPainter& p)
{
    Draw_Circle_Badge(p, Palette::Green);
    QPolygonF tri;
    // The triangle's centre of mass is at x 24.3, which makes it look centred on the disc although
    // its points run from 19 to 35.
    tri << QPointF(19, 13.5) << QPointF(35, 24) << QPointF(19, 34.5);
    p.setPen(Line_Pen(Palette::White, 2.5));
    p.setBrush(Palette::White);
    p.drawPolygon(tri);
}

void Paint_Stop(QPainter& p)
{
    Draw_Circle_Badge(p, Palette::Red);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::White);
    p.drawRoundedRect(QRectF(16, 16, 16, 16), 2.5, 2.5);
}

// Page-tree badges: a coloured disc with a white number, large enough to read at tree size.
void Paint_Number_Badge(QPainter& p, int number, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 44, 44));
    const QString text = QString::number(number);
    // Single digits get a narrower box than longer numbers, and both are centred on x 24: number 7
    // uses x 15.5 to 32.5, number 12 uses 8 to 40.
    const qreal w = text.size() == 1 ? 17 : 32;
    Fill_Text(p, QRectF(24 - w / 2, 12, w, 24), text, Palette::White);
}

// ---------------------------------------------------------------------------------------------------------------

bool Save_Icon(const QString& path, const std::function<void(QPainter&)>& paint)
{
    QImage image(Icon_Size, Icon_Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting; otherwise the
    // parts a drawing leaves free would contain garbage.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted and saved. Each icon gets
        // a fresh painter, so a pen, brush or mode left behind by one drawing cannot reach the
        // next.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        paint(p);
    }
    // Creates missing folders, including the badge subfolders. Its result is not checked here; if
    // the folder cannot be made, the save below fails and reports the path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        qWarning("Save_Icon: cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}

// The about box picture: a handheld radio beside the model name.
bool Save_About_Picture(const QString& path)
{
    QImage image(200, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient sky(0, 0, 0, 160);
        sky.setColorAt(0, QColor(0x9B, 0x6B, 0xDB));
        sky.setColorAt(1, QColor(0x5A, 0x2A, 0x9A));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        // Only the rounded rectangle is filled, so the four corners outside its radius of 14 stay
        // transparent.
        p.drawRoundedRect(QRectF(0, 0, 200, 160), 14, 14);
        // Waves rising from the antenna.
        p.setBrush(Qt::NoBrush);
        // Radii grow through 14, 25 and 36 while the opacity falls through 200, 150 and 100. Each
        // ring is two arcs, 20 to 70 and 110 to 160 degrees, with a gap straight above. Their
        // common centre (44, 22) lies near the top of the antenna drawn below.
        for (int i = 0; i < 3; ++i) {
            const qreal r = 14 + i * 11;
            p.setPen(Line_Pen(QColor(255, 255, 255, 200 - i * 50), 3));
            p.drawArc(QRectF(44 - r, 22 - r, 2 * r, 2 * r), 20 * 16, 50 * 16);
            p.drawArc(QRectF(44 - r, 22 - r, 2 * r, 2 * r), 110 * 16, 50 * 16);
        }
        p.save();
        p.translate(0, 0);
        Draw_Handheld(p, QRectF(30, 18, 66, 121), QColor(0x1F, 0x2A, 0x38), true);
        p.restore();
        // The name comes from Program_Identity::Model_Text and is painted into the picture, so a
        // change to that text appears only after the tool is built and run again.
        Fill_Text(p, QRectF(106, 52, 84, 26), QString::fromLatin1(Program_Identity::Model_Text), Palette::White);
        p.setPen(Line_Pen(QColor(0x8A, 0xB4, 0xF8), 2));
        p.drawLine(QPointF(108, 88), QPointF(188, 88));
        Fill_Text(p, QRectF(108, 96, 80, 14), "TWO-WAY RADIO", QColor(255, 255, 255, 220), QFont::Bold);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        qWarning("Save_About_Picture: cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}

// Pairs a file name with a plain function pointer, so a table drawing must be a function that
// takes only the painter. Drawings that need more arguments, such as the number badges, are
// wrapped in lambdas in main.
struct Icon_Entry {
    const char* File_Name;
    void (*Paint)(QPainter&);
};

// File names are the ones the forms and the page tree refer to.
const Icon_Entry Icon_Table[] = {
    {"open-folder-with-document.png", Paint_Open_Folder},
    {"save.png", Paint_Save},
    {"save-data.png", Paint_Save_As},
    {"crose.png", Paint_Exit},
    {"file (1).png", Paint_Read},
    {"about.png", Paint_About},
    {"help.png", Paint_Help},
    {"file.png", Paint_Write},
    {"china (1).png", Paint_China},
    {"united-states-of-america.png", Paint_Usa},
    {"new-document (1).png", Paint_New_Document},
    {"Locker.png", Paint_Padlock},
    {"regression-testing.png", Paint_Regression},
    {"drivers (1).png", Paint_Chip},
    {"qt.png", Paint_Qt_Badge},
    {"check-list.png", Paint_Check_List},
    {"option.png", Paint_Options},
    {"gallery.png", Paint_Gallery},
    {"language.png", Paint_Globe},
    {"radio.png", Paint_Radio_Handheld},
    {"control.png", Paint_Control_Knobs},
    {"settings.png", Paint_Gear},
    {"project.png", Paint_Project},
    {"correct.png", Paint_Correct},
    {"data-processing.png", Paint_Data_Processing},
    {"radio-waves.png", Paint_Radio_Waves},
    {"radio (2).png", Paint_Fm_Radio},
    {"locations.png", Paint_Map_Pin},
    {"location-on-map.png", Paint_Location_On_Map},
    {"bluetooth.png", Paint_Bluetooth},
    {"music (3).png", Paint_Spectrum_Bars},
    {"check.png", Paint_Check_Box_On},
    {"selection-box.png", Paint_Check_Box_Off},
    {"Eye_On.png", Paint_Eye_On},
    {"Eye_Off.png", Paint_Eye_Off},
    {"Play.png", Paint_Play},
    {"Stop.png", Paint_Stop},
};

// The 32 zone and scan-list table badges, numbers 0 to 31 in this order.
const char* const Number3_Files[32] = {
    "zero-15497807.png",      "number-1-15497815.png",  "number-2-15497823.png",  "number-3-15497831.png",
    "number-4-15497839.png",  "number-5-15497847.png",  "number-6-15497855.png",  "number-7-15497863.png",
    "number-8-15497871.png",  "number-9-15497879.png",  "number-10-15497887.png", "number-11-15497895.png",
    "number-12-15497903.png", "number-13-15497911.png", "number-14-15497919.png", "number-15-15497927.png",
    "number-16-15497935.png", "number-17-15497943.png", "number-18-15497951.png", "number-19-15497959.png",
    "number-20-15497967.png", "number-21-15497975.png", "number-22-15497983.png", "number-23-15497991.png",
    "number-24-15497999.png", "number-25-15498007.png", "number-26-15498015.png", "number-27-15498023.png",
    "number-28-15498031.png", "number-29-15498039.png", "number-30-15498047.png", "31-15498065.png",
};

} // namespace

// Saves the table icons, two sets of number badges and the about picture in turn, carrying on
// after a failed file. Returns 0 when all were saved, 1 when at least one failed and 2 for wrong
// usage.
int main(int argc, char* argv[])
{
    // Must exist before any text is painted, because Qt's font handling needs the application
    // object. It also removes the options Qt itself knows, such as -platform, from argc, so the
    // count below sees only the tool's own arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make-icons <resources folder>\n";
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString icon_dir = root + "/ICON/";
    bool ok = true;
    QStringList written;

    for (const Icon_Entry& entry : Icon_Table) {
        const QString name = QString::fromLatin1(entry.File_Name);
        // The save stands on the left of && so that it runs even after an earlier failure. Written
        // the other way round, the first failure would skip all the remaining icons.
        ok = Save_Icon(icon_dir + name, entry.Paint) && ok;
        written << name;
    }
    // The step badges of the sub-pages (basic settings, channel lists, signalling, APRS).
    const QColor step_colour = Palette::Blue;
    for (int n = 1; n <= 8; ++n) {
        const QString name = QString("Number1_8/number-%1.png").arg(n);
        // The number and colour are captured by value because the table's function type has no
        // room for them. Save_Icon calls the lambda before it returns.
        ok = Save_Icon(icon_dir + name, [n, step_colour](QPainter& p) { Paint_Number_Badge(p, n, step_colour); }) && ok;
        written << name;
    }
    // The index is both the number painted and the position in Number3_Files, so reordering that
    // array would put numbers into the wrong files. For n = 31 the file is
    // number-3/31-15498065.png.
    for (int n = 0; n < 32; ++n) {
        const QString name = QString("number-3/") + QString::fromLatin1(Number3_Files[n]);
        ok = Save_Icon(icon_dir + name, [n](QPainter& p) { Paint_Number_Badge(p, n, Palette::Teal); }) && ok;
        written << name;
    }
    ok = Save_About_Picture(root + "/PIC/About Software.png") && ok;

    QTextStream out(stdout);
    out << "make-icons: " << written.size() << " icons and the about picture written under " << root << "\n";
    return ok ? 0 : 1;
}
