#include "shell/window_fit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace {

const char Scroll_Name[] = "kvr_window_scroll_area";

// What the window system adds around a window: known once it has framed the window, before that a
// title bar and thin borders.
QSize Frame_Allowance(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return QSize(0, 0);
    const QSize known = window->frameGeometry().size() - window->geometry().size();
    if (known.width() > 0 || known.height() > 0)
        return known;
    const int border = 4;
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QSize(2 * border, title + 2 * border);
}

// Moves the window's contents into a scroll area that fills it; its widgets and layout stay as they
// were, the window's own background shows through.
void Scroll_Contents(QWidget *window)
{
    QLayout *layout = window->layout();
    // A main window's layout is its own frame of bars and docks: its pages scroll in their area.
    if (!layout || qobject_cast<QMainWindow *>(window) || window->findChild<QScrollArea *>(QLatin1String(Scroll_Name), Qt::FindDirectChildrenOnly))
        return;
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("kvr_window_contents"));
    contents->setAutoFillBackground(false);
    contents->setLayout(layout); // takes the layout and its widgets from the window
    auto *area = new QScrollArea(window);
    area->setObjectName(QLatin1String(Scroll_Name));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    area->viewport()->setAutoFillBackground(false);
    area->setStyleSheet(QStringLiteral("QScrollArea#%1 { background: transparent; }").arg(QLatin1String(Scroll_Name)));
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(area);
}

} // namespace

QRect Available_Area(const QWidget *window)
{
    const QWidget *anchor = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen *screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Fit_Window_To_Screen(QWidget *window)
{
    if (window)
        Fit_Window_Into(window, Available_Area(window));
}

void Fit_Window_Into(QWidget *window, const QRect &area)
{
    if (!window || !area.isValid())
        return;
    const QSize room = area.size() - Frame_Allowance(window);
    QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    if (least.width() > room.width() || least.height() > room.height()) {
        Scroll_Contents(window);
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        least = window->minimumSize().expandedTo(window->minimumSizeHint()).boundedTo(room);
    }
    window->resize(window->size().boundedTo(room).expandedTo(least));
    // Over the parent's middle (a main window in the area's), moved in where it would stand out.
    QRect outline(QPoint(), window->size() + Frame_Allowance(window));
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    outline.moveCenter(parent && parent->isVisible() ? parent->frameGeometry().center() : area.center());
    outline.moveLeft(qMax(area.left(), qMin(outline.left(), area.right() + 1 - outline.width())));
    outline.moveTop(qMax(area.top(), qMin(outline.top(), area.bottom() + 1 - outline.height())));
    window->move(outline.topLeft());
}

void Enable_High_Dpi_Scaling()
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}
