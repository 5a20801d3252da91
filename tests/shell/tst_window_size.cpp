// The main window at the sizes a user gives it: it keeps that size on every page (a page or a table
// wider than the room scrolls sideways), and the rows of a page keep their label and value columns
// in line however wide the window is.

#include "dialog_answer.h"
#include "run_folder.h"

#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// One row of a page: a label cell and the value cells beside it, in the page's coordinates.
struct Page_Row
{
    QString Text;
    QRect Label;
    int Value_Left = 0;
};

// The left edge of what a layout item shows, in the page's coordinates; -1 when it shows nothing.
int Shown_Left(QLayoutItem *item, const QWidget *page)
{
    if (QWidget *w = item->widget())
        return w->isVisible() ? w->mapTo(page, QPoint(0, 0)).x() : -1;
    int left = -1;
    if (QLayout *layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            const int x = Shown_Left(layout->itemAt(i), page);
            if (x >= 0 && (left < 0 || x < left))
                left = x;
        }
    }
    return left;
}

// A label cell is wider than this; the number cells of the lists (28 pixels) are not.
constexpr int Narrowest_Label_Cell = 60;

// Every shown row of the page: a row layout whose first cell is a label cell with a value cell
// next.
QList<Page_Row> Rows_Of(const QWidget *page)
{
    QList<Page_Row> rows;
    for (const QHBoxLayout *row : page->findChildren<QHBoxLayout *>()) {
        if (row->count() < 2)
            continue;
        auto *label = qobject_cast<QLabel *>(row->itemAt(0)->widget());
        if (!label || !label->isVisible() || label->text().isEmpty() || label->width() < Narrowest_Label_Cell)
            continue;
        int value = -1;
        for (int i = 1; i < row->count() && value < 0; ++i)
            value = Shown_Left(row->itemAt(i), page);
        if (value < 0)
            continue;
        rows.append({label->objectName() + QStringLiteral(" \"") + label->text() + QLatin1Char('"'),
                     QRect(label->mapTo(page, QPoint(0, 0)), label->size()), value});
    }
    return rows;
}

// Rows whose label cells of one width stand over one another form a column; in a column every
// label starts at the same place and every value cell does.
QStringList Misaligned(const QList<Page_Row> &rows)
{
    QVector<int> column(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        column[i] = i;
    const std::function<int(int)> root = [&](int i) { return column[i] == i ? i : (column[i] = root(column[i])); };
    for (int i = 0; i < rows.size(); ++i) {
        for (int j = i + 1; j < rows.size(); ++j) {
            const QRect &a = rows[i].Label;
            const QRect &b = rows[j].Label;
            if (a.width() == b.width() && a.left() <= b.right() && b.left() <= a.right())
                column[root(i)] = root(j);
        }
    }
    QStringList found;
    for (int i = 0; i < rows.size(); ++i) {
        const Page_Row &first = rows[root(i)];
        const Page_Row &row = rows[i];
        if (row.Label.left() != first.Label.left() || row.Value_Left != first.Value_Left)
            found << QStringLiteral("%1 label at %2, value at %3; %4 label at %5, value at %6")
                         .arg(row.Text).arg(row.Label.left()).arg(row.Value_Left)
                         .arg(first.Text).arg(first.Label.left()).arg(first.Value_Left);
    }
    return found;
}

// The items of the page tree that open a page with rows (the 64 zone and scan-list tables have none).
QList<QTreeWidgetItem *> Row_Page_Items(QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *parent = (*it)->parent();
        if ((*it)->isHidden() || (parent && parent->childCount() > 30 && parent->indexOfChild(*it) > 0))
            continue;
        items << *it;
    }
    return items;
}

// Every item of the page tree, the 64 zone and scan-list tables included.
QList<QTreeWidgetItem *> Every_Page_Item(QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!(*it)->isHidden())
            items << *it;
    }
    return items;
}

// A table of the page that shows part of its columns without letting the user scroll to the rest.
QStringList Cut_Tables(const QWidget *page)
{
    QStringList cut;
    for (const QTableView *table : page->findChildren<QTableView *>()) {
        if (!table->isVisible() || !table->horizontalHeader() || table->horizontalHeader()->isHidden())
            continue;
        const bool wider = table->horizontalHeader()->length() > table->viewport()->width();
        if (wider && !table->horizontalScrollBar()->isVisible())
            cut << table->objectName();
    }
    return cut;
}

} // namespace

class Tst_Window_Size : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void the_window_keeps_its_size_on_every_page_data();
    void the_window_keeps_its_size_on_every_page();
    void rows_line_up_at_every_window_size_data();
    void rows_line_up_at_every_window_size();

private:
    std::unique_ptr<MainWindow> Open_Window(const QString &language);
    std::unique_ptr<Run_Folder> Folder;
};

void Tst_Window_Size::init()
{
    Dialog_Answer::Clear();
    Folder.reset(new Run_Folder);
    QVERIFY(Folder->Is_Valid());
}

void Tst_Window_Size::cleanup()
{
    QCOMPARE(Dialog_Answer::Pending(), 0);
    Folder.reset();
}

// The size the window opens at on a screen with room for it, its form's (the offscreen screen is
// smaller: there it opens at the screen's size, which tst_window_fit checks).
const QSize Form_Size(920, 600);

std::unique_ptr<MainWindow> Tst_Window_Size::Open_Window(const QString &language)
{
    Folder->Set_Setting(Settings_Key::LANGUAGE(), language);
    std::unique_ptr<MainWindow> window(new MainWindow);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    window->resize(Form_Size);
    MainWindow *w = window.get();
    if (!QTest::qWaitFor([w] { return w->Page(Basic_Setting_Page) != nullptr; }, 5000))
        return nullptr;
    window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"))->expandAll();
    return window;
}

void Tst_Window_Size::the_window_keeps_its_size_on_every_page_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "CHINESE";
    QTest::newRow("English") << "ENGLISH";
}

// Every page, the zone and scan-list tables first among them, at the start size and at the
// smallest the window lets the user make it: the window keeps the size it was given and never asks
// for more; at the start size every page fits, at the smallest the pages that need more room
// scroll sideways; a table wider than its room scrolls, never cut.
void Tst_Window_Size::the_window_keeps_its_size_on_every_page()
{
    QFETCH(QString, language);
    std::unique_ptr<MainWindow> window = Open_Window(language);
    QVERIFY(window);
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("scrollArea_pages"));
    QVERIFY(tree && stack && area);
    QList<QTreeWidgetItem *> items = Every_Page_Item(tree);
    QVERIFY2(items.size() > 80, qPrintable(QString::number(items.size())));
    // The tables first: they used to widen the window for every page after them.
    std::stable_partition(items.begin(), items.end(), [](QTreeWidgetItem *item) {
        return item->parent() && item->parent()->childCount() > 30 && item->parent()->indexOfChild(item) > 0;
    });

    const QSize start = window->size();
    const int start_minimum = window->minimumSizeHint().width();
    QStringList found;
    int narrowest = -1;
    for (bool smallest : {false, true}) {
        if (smallest) {
            window->resize(window->minimumSizeHint().width(), start.height());
            QCoreApplication::processEvents();
        }
        const QSize given = window->size();
        for (QTreeWidgetItem *item : items) {
            tree->setCurrentItem(item);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QWidget *page = stack->currentWidget();
            const QString where = QStringLiteral("%1 %2:").arg(given.width()).arg(item->text(0));
            if (window->size() != given)
                found << QStringLiteral("%1 the window became %2x%3").arg(where).arg(window->width()).arg(window->height());
            if (window->minimumSizeHint().width() > start_minimum)
                found << QStringLiteral("%1 the window asks for %2").arg(where).arg(window->minimumSizeHint().width());
            const bool fits = page->minimumSizeHint().width() <= area->viewport()->width();
            if (!smallest && (!fits || area->horizontalScrollBar()->isVisible()))
                found << QStringLiteral("%1 the page does not fit").arg(where);
            if (!fits && !area->horizontalScrollBar()->isVisible())
                found << QStringLiteral("%1 the page is cut").arg(where);
            if (smallest && fits && !area->horizontalScrollBar()->isVisible())
                narrowest = qMax(narrowest, page->minimumSizeHint().width());
            for (const QString &table : Cut_Tables(page))
                found << QStringLiteral("%1 table %2 is cut").arg(where, table);
        }
    }
    found.removeDuplicates();
    for (const QString &line : found)
        qInfo("%s", qPrintable(line));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(found.size())));
    // At the smallest the narrowest page still fits as it is.
    QVERIFY2(narrowest > 0, "no page fits the smallest window");

    // A language switch each way, with every page built, keeps the size too.
    window->resize(start);
    QCoreApplication::processEvents();
    const QString other = language == QLatin1String("CHINESE") ? QStringLiteral("ENGLISH") : QStringLiteral("CHINESE");
    for (const QString &to : {other, language}) {
        window->Switch_Language(to);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), start);
    }
}

void Tst_Window_Size::rows_line_up_at_every_window_size_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "CHINESE";
    QTest::newRow("English") << "ENGLISH";
}

// Every page with rows, at the start size and at wider and taller ones, as a user drags the window.
void Tst_Window_Size::rows_line_up_at_every_window_size()
{
    QFETCH(QString, language);
    std::unique_ptr<MainWindow> window = Open_Window(language);
    QVERIFY(window);
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(tree && stack);
    const QList<QTreeWidgetItem *> items = Row_Page_Items(tree);
    QStringList found;
    int rows = 0;
    for (const QSize &size : {window->size(), QSize(1280, 800), QSize(1600, 1000), QSize(1920, 1200)}) {
        window->resize(size);
        for (QTreeWidgetItem *item : items) {
            tree->setCurrentItem(item);
            // A page shown for the first time sizes its scroll area's contents in a second pass.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QList<Page_Row> page_rows = Rows_Of(stack->currentWidget());
            rows += page_rows.size();
            for (const QString &line : Misaligned(page_rows))
                found << QStringLiteral("%1x%2 %3: %4").arg(size.width()).arg(size.height()).arg(item->text(0), line);
        }
    }
    found.removeDuplicates();
    for (const QString &line : found)
        qInfo("out of line: %s", qPrintable(line));
    QVERIFY2(rows > 800, qPrintable(QString::number(rows)));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 rows out of line, listed above").arg(found.size())));
}

QTEST_MAIN(Tst_Window_Size)
#include "tst_window_size.moc"
