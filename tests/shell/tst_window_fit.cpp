// Every window inside the screen it opens on. CTest runs this at the scales and font DPIs a user's
// display gives (QT_SCALE_FACTOR 1, 1.5 and 2: on the offscreen platform's 800 x 600 screen an
// available area of 800 x 600, 533 x 400 and 400 x 300; QT_FONT_DPI 120 and 144): the main window
// and each dialog open no larger than the area and wholly inside it, no window asks for more than
// a 911 x 512 screen (1366 x 768 at 150 %), what a window holds stays in reach (scrolling where it
// needs more room than it has), in both languages and after a switch.

#include "dialog_answer.h"
#include "run_folder.h"

#include "link/password_input_dialog.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "shell/window_fit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// 1366 x 768 at 150 %: the smallest screen every window must fit.
const QSize Small_Screen(911, 512);

QSize Least_Size(const QWidget *window)
{
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

bool Is_Scroll_Viewport(const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

bool In_Item_View(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    }
    return false;
}

// Whether a user reaches the whole widget: inside every ancestor up to the window and the window's
// mask, or inside a scroll area's contents that scrolls the way the widget lies beyond its view.
bool Reachable(const QWidget *widget)
{
    QRect rect = widget->rect();
    const QWidget *w = widget;
    while (!w->isWindow()) {
        const QWidget *parent = w->parentWidget();
        rect.translate(w->pos());
        if (Is_Scroll_Viewport(parent)) {
            const auto *area = static_cast<const QAbstractScrollArea *>(parent->parentWidget());
            const QRect view = parent->rect();
            const bool wide = rect.left() < view.left() || rect.right() > view.right();
            const bool tall = rect.top() < view.top() || rect.bottom() > view.bottom();
            // Beyond the view: only a scroll bar the area shows brings it in.
            if ((wide && (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                          || area->horizontalScrollBar()->maximum() == 0))
                || (tall && (area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                             || area->verticalScrollBar()->maximum() == 0)))
                return false;
            rect = area->rect();
            w = area;
            continue;
        }
        if (!parent->rect().contains(rect))
            return false;
        w = parent;
    }
    const QRegion mask = w->mask();
    return w->rect().contains(rect) && (mask.isEmpty() || mask.boundingRect().contains(rect));
}

// The controls of a window that a user cannot reach, and the views whose rows or columns do not
// scroll into sight.
QStringList Out_Of_Reach(QWidget *window)
{
    QStringList found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || In_Item_View(w))
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if ((view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && view->verticalScrollBar()->maximum() > 0)
                || (view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                    && view->horizontalScrollBar()->maximum() > 0))
                found << QStringLiteral("view %1 does not scroll to all it holds").arg(w->objectName());
        }
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)
                             || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                             || qobject_cast<QAbstractItemView *>(w);
        if (control && !Reachable(w))
            found << QStringLiteral("%1 %2 out of reach").arg(QLatin1String(w->metaObject()->className()),
                                                             w->objectName());
    }
    return found;
}

// What a window must keep on a screen: no larger than the area unless its least size is, inside it
// where it fits, never asking for more than the small screen, everything in reach.
QStringList Misfits(QWidget *window, const QString &name)
{
    QStringList found;
    const QRect area = Available_Area(window);
    const QSize least = Least_Size(window);
    // A frameless window shows no frame, whatever margins the platform keeps for one.
    const bool frameless = window->windowFlags() & Qt::FramelessWindowHint;
    const QRect outline = frameless ? window->geometry() : window->frameGeometry();
    if (least.width() > Small_Screen.width() || least.height() > Small_Screen.height())
        found << QStringLiteral("%1 asks for %2x%3").arg(name).arg(least.width()).arg(least.height());
    // Its frame, at the least, may stand out of a screen smaller than the window's least size.
    const QSize frame = outline.size() - window->size();
    if (outline.width() > qMax(area.width(), least.width() + frame.width())
        || outline.height() > qMax(area.height(), least.height() + frame.height()))
        found << QStringLiteral("%1 opens at %2x%3 on %4x%5")
                     .arg(name).arg(outline.width()).arg(outline.height()).arg(area.width()).arg(area.height());
    else if (outline.width() <= area.width() && outline.height() <= area.height() && !area.contains(outline))
        found << QStringLiteral("%1 opens partly outside the screen at %2,%3").arg(name).arg(outline.x()).arg(outline.y());
    for (const QString &line : Out_Of_Reach(window))
        found << name + QStringLiteral(": ") + line;
    if (!found.isEmpty())
        found << QStringLiteral("%1 is %2x%3, least %4x%5, on %6x%7")
                     .arg(name).arg(outline.width()).arg(outline.height()).arg(least.width()).arg(least.height())
                     .arg(area.width()).arg(area.height());
    return found;
}

// Fails with one line per fault.
void Verify_None(QStringList found)
{
    found.removeDuplicates();
    for (const QString &line : found)
        qInfo("%s", qPrintable(line));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(found.size())));
}

} // namespace

class Tst_Window_Fit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void the_main_window_opens_inside_the_screen_data() { Add_Language_Rows(); }
    void the_main_window_opens_inside_the_screen();
    void every_dialog_opens_inside_the_screen_data() { Add_Language_Rows(); }
    void every_dialog_opens_inside_the_screen();

private:
    static void Add_Language_Rows();
    std::unique_ptr<MainWindow> Open_Window(const QString &language);
    std::unique_ptr<Run_Folder> Folder;
};

std::unique_ptr<MainWindow> Tst_Window_Fit::Open_Window(const QString &language)
{
    Folder->Set_Setting(Settings_Key::LANGUAGE(), language);
    std::unique_ptr<MainWindow> window(new MainWindow);
    window->show();
    MainWindow *w = window.get();
    if (!QTest::qWaitForWindowExposed(w)
        || !QTest::qWaitFor([w] { return w->Page(Basic_Setting_Page) != nullptr; }, 5000))
        return nullptr;
    return window;
}

void Tst_Window_Fit::init()
{
    Dialog_Answer::Clear();
    Folder.reset(new Run_Folder);
    QVERIFY(Folder->Is_Valid());
}

void Tst_Window_Fit::cleanup()
{
    QCOMPARE(Dialog_Answer::Pending(), 0);
    Folder.reset();
}

void Tst_Window_Fit::Add_Language_Rows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "CHINESE";
    QTest::newRow("English") << "ENGLISH";
}

// The main window as it starts, with its progress form, and after a switch each way: it keeps its
// size and its place.
void Tst_Window_Fit::the_main_window_opens_inside_the_screen()
{
    QFETCH(QString, language);
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    std::unique_ptr<MainWindow> started = Open_Window(language);
    QVERIFY(started);
    MainWindow &window = *started;
    QStringList found = Misfits(&window, QStringLiteral("main window"));
    const QRect opened = window.geometry();
    for (const QString &to : {other, language}) {
        window.Switch_Language(to);
        QCoreApplication::processEvents();
        if (window.geometry() != opened)
            found << QStringLiteral("after the switch to %1 the window moved or resized").arg(to);
        for (const QString &line : Out_Of_Reach(&window))
            found << QStringLiteral("main window after the switch to %1: %2").arg(to, line);
    }
    // The progress form stands inside the window, however narrow the screen made it.
    std::unique_ptr<QWidget> progress(window.New_Progress_Form(0));
    QVERIFY(progress);
    progress->show();
    if (!window.rect().contains(progress->geometry()))
        found << QStringLiteral("the progress form stands at %1,%2 %3x%4 in a window of %5x%6")
                     .arg(progress->x()).arg(progress->y()).arg(progress->width()).arg(progress->height())
                     .arg(window.width()).arg(window.height());
    Verify_None(found);
}

// Each dialog and tool window as its menu entry opens it, in the starting language and after a
// switch (the protection and optional-functions dialogs are kept and retranslated), and the
// password prompt of a protected radio.
void Tst_Window_Fit::every_dialog_opens_inside_the_screen()
{
    QFETCH(QString, language);
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    std::unique_ptr<MainWindow> started = Open_Window(language);
    QVERIFY(started);
    MainWindow &window = *started;
    QStringList found;
    QStringList opened;
    const auto check = [&found, &opened](const QString &name, const std::function<void()> &open) {
        Dialog_Answer::Next([&found, &opened, name](QWidget *modal) {
            QCoreApplication::processEvents();
            found << Misfits(modal, name);
            opened << name;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        open();
    };
    for (const QString &phase : {language, other}) {
        if (phase != window.Current_Language)
            window.Switch_Language(phase);
        check(phase + QStringLiteral(" protection"), [&window] { window.on_action_13_triggered(); });
        check(phase + QStringLiteral(" optional functions"), [&window] { window.on_action_Option_triggered(); });
        check(phase + QStringLiteral(" about"), [&window] { window.on_action_6_triggered(); });
        check(phase + QStringLiteral(" option information"), [&window] { window.on_action_15_triggered(); });
        check(phase + QStringLiteral(" batch update"), [&window] { window.on_action_16_triggered(); });
        check(phase + QStringLiteral(" boot picture"), [&window] { window.on_action12_triggered(); });
        for (quint8 mode : {quint8(0), quint8(1)}) {
            std::unique_ptr<QWidget> form(window.New_Progress_Form(0));
            QVERIFY(form);
            form->show();
            PASSWORD_INPUT_DIALOG prompt(form.get(), mode);
            prompt.setWindowFlags((prompt.windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
            prompt.show();
            QVERIFY(QTest::qWaitForWindowExposed(&prompt));
            found << Misfits(&prompt, phase + QStringLiteral(" password prompt %1").arg(mode));
        }
    }
    QCOMPARE(opened.size(), 12);
    Verify_None(found);
}

QTEST_MAIN(Tst_Window_Fit)
#include "tst_window_fit.moc"
