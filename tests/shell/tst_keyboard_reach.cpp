// Every page by keyboard alone: Tab from the page tree lands on one of the page's own controls
// (no invisible stop between), Tab and Shift+Tab leave a table at its first and last cell, and
// Tab leads back to the tree.
#include "dialog_answer.h"
#include "page_widgets.h"
#include "run_folder.h"

#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "ui_mainwindow.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

// Drives one shared main window with synthetic Tab and Shift+Tab presses and reads where the
// application's focus lands after each. The window is built once, after the run folder's settings
// are written, and every data row reuses it. A row selects its page through a tree item, walks
// forward from the tree through the page and back to the tree, then tries both corner cells of
// each table that is showing and has rows.
class Tst_Keyboard_Reach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabReachesAndLeavesEveryPage_data();
    void tabReachesAndLeavesEveryPage();

private:
    QTreeWidgetItem *Tree_Item(Page_Id page, int argument) const;
    QTreeWidget *Tree() const { return Window->ui->treeWidget; }
    // Presses Tab (or Shift+Tab) until the focus is on the tree, at most `presses` times.
    bool Tab_Reaches_Tree(int presses, bool back);
    Run_Folder *Folder = nullptr;
    MainWindow *Window = nullptr;
};

void Tst_Keyboard_Reach::initTestCase()
{
    // The settings go in before the window is constructed, so it starts with the English language
    // and the optional pages switched on.
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    // Every optional page shows.
    for (const QString &key : {Settings_Key::FUNCTION_GPS(), Settings_Key::FUNCTION_BT(), Settings_Key::FUNCTION_FM_RADIO(),
                               Settings_Key::FUNCTION_VFO()})
        Folder->Set_Setting(key, true);
    Window = new MainWindow;
    Window->show();
    Window->activateWindow();
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focus checks in every row depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(Window));
}

void Tst_Keyboard_Reach::cleanupTestCase()
{
    // The window goes first, so the run folder outlives it.
    delete Window;
    delete Folder;
}

// Walks the whole tree and returns the first item of the page. A negative argument matches any
// item; otherwise the item's stored argument must be equal too, so 3 picks scan list 3 among the
// items sharing that page. Returns null when nothing matches.
QTreeWidgetItem *Tst_Keyboard_Reach::Tree_Item(Page_Id page, int argument) const
{
    for (QTreeWidgetItemIterator it(Tree()); *it; ++it) {
        if (MainWindow::Tree_Item_Page(*it) == page
            && (argument < 0 || (*it)->data(0, MainWindow::Tree_Argument_Role).toInt() == argument))
            return *it;
    }
    return nullptr;
}

// Focus is checked only after a press, so starting on the tree does not count as reaching it. The
// limit turns a focus loop that never meets the tree into a false result instead of an endless
// test.
bool Tst_Keyboard_Reach::Tab_Reaches_Tree(int presses, bool back)
{
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(Key_Receiver(), back ? Qt::Key_Backtab : Qt::Key_Tab);
        if (QApplication::focusWidget() == Tree())
            return true;
    }
    return false;
}

void Tst_Keyboard_Reach::tabReachesAndLeavesEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("argument");
    QTest::newRow("memory channels") << int(Memory_Channel_Page) << -1;
    QTest::newRow("VFO channels") << int(Vfo_Channel_Page) << -1;
    QTest::newRow("function settings") << int(Basic_Setting_Page) << -1;
    QTest::newRow("display settings") << int(Display_Setting_Page) << -1;
    QTest::newRow("DTMF") << int(Dtmf_Page) << -1;
    QTest::newRow("2-tone") << int(Two_Tone_Page) << -1;
    QTest::newRow("5-tone") << int(Five_Tone_Page) << -1;
    QTest::newRow("APRS transmit") << int(APRS_Page) << 1;
    QTest::newRow("FM radio") << int(FM_Radio_Page) << -1;
    QTest::newRow("zone names") << int(Zone_Set_Page) << -1;
    QTest::newRow("zone 0") << int(Zone_Table_Page) << 0;
    QTest::newRow("scan-list names") << int(ScanList_Set_Page) << -1;
    QTest::newRow("scan list 3") << int(ScanList_Table_Page) << 3;
    QTest::newRow("scan edges") << int(Scan_Edge_Set_Page) << -1;
    QTest::newRow("spectrum") << int(Spectrum_Page) << -1;
}

void Tst_Keyboard_Reach::tabReachesAndLeavesEveryPage()
{
    QFETCH(int, page);
    QFETCH(int, argument);
    QTreeWidgetItem *item = Tree_Item(Page_Id(page), argument);
    QVERIFY(item && !item->isHidden());
    Tree()->setCurrentItem(item);
    auto *stack = Window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QWidget *shown = stack->currentWidget();
    QVERIFY(shown);
    Tree()->setFocus();
    Press_Key(Window, Qt::Key_Tab);
    QWidget *first = QApplication::focusWidget();
    // A widget is not its own ancestor, so focus on the bare page fails here as well.
    QVERIFY2(first && shown->isAncestorOf(first), first ? first->metaObject()->className() : "nothing");
    QVERIFY2(!qobject_cast<QScrollArea *>(first), qPrintable(first->objectName()));
    QVERIFY(Tab_Reaches_Tree(400, false));

    for (QTableWidget *table : shown->findChildren<QTableWidget *>()) {
        // A table without rows has no corner cell: its last row would be -1.
        if (!table->isVisibleTo(shown) || table->rowCount() == 0)
            continue;
        const QString name = table->objectName();
        table->setFocus();
        table->setCurrentCell(0, 0);
        Press_Key(Window, Qt::Key_Backtab);
        QVERIFY2(QApplication::focusWidget() != table, qPrintable(name));
        // The row must stay put too: a table that handles the key itself could wrap from the first
        // cell to the last.
        QCOMPARE(table->currentRow(), 0);
        const int last_row = table->rowCount() - 1;
        table->setFocus();
        // With 3 rows and 2 columns this is cell (2, 1).
        table->setCurrentCell(last_row, table->columnCount() - 1);
        Press_Key(Window, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != table, qPrintable(name));
        QCOMPARE(table->currentRow(), last_row);
        // The Tab above moved the focus out, so the backward walk needs it put back in the table.
        table->setFocus();
        QVERIFY2(Tab_Reaches_Tree(400, true), qPrintable(name));
    }
}

QTEST_MAIN(Tst_Keyboard_Reach)
#include "tst_keyboard_reach.moc"
