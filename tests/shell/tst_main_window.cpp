/*
 * Drives a real MainWindow over a Run_Folder made fresh for each test row, and checks menus, page
 * tree, title, language, clock, fade-in, function keys and pages built while hidden. Settings are
 * written into that folder before the window is constructed, because the checks look at what the
 * constructor made of them. Widgets are found by object name, which stays the same in both
 * languages, while texts are compared only where a test sets the language. Checks that depend on
 * timers or window activation run the event loop with a time limit.
 */
#include "dialog_answer.h"
#include "run_folder.h"
#include "window_pages.h"

#include "image/data_file_read_write.h"
#include "shell/current_only_stacked_widget.h"
#include "shell/mainwindow.h"
#include "shell/page_registry.h"
#include "shell/settings_keys.h"
#include "zones/list_table_page.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

class Test_Main_Window : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actions_data();
    void actions();
    void menus();
    void option_entry_follows_setting_data();
    void option_entry_follows_setting();
    void page_tree();
    void title_data();
    void title();
    void english_texts();
    void starts_with_default_document();
    void window_owns_its_clock_and_fade_in();
    void numbers_shown_in_latin_digits();
    void stack_follows_current_page();
    void function_keys_reach_radio_commands_data();
    void function_keys_reach_radio_commands();
    void hidden_pages_keep_no_geometry_events_data();
    void hidden_pages_keep_no_geometry_events();

private:
    static QStringList Menu_Entries(QMenu *menu);
    // Owned by the test object: set in init(), deleted and nulled in cleanup(), so no test row
    // sees settings or files of the row before.
    Run_Folder *Folder = nullptr;
};

void Test_Main_Window::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    // Function_keys_reach_radio_commands() expects exactly one seen box, so anything left from an
    // earlier row would spoil its count.
    Dialog_Answer::Clear();
}

void Test_Main_Window::cleanup()
{
    // QtTest calls this after a failed check too, so the folder goes even when a test returned
    // early.
    delete Folder;
    Folder = nullptr;
}

// Turns a menu into a list that shows order and kind at once: "-" for a separator, the submenu's
// own name for a submenu, else the action's name. For menu_5 with the option tool on this gives
// "menu_7", "action_Option".
QStringList Test_Main_Window::Menu_Entries(QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("-")
                    : action->menu()      ? action->menu()->objectName()
                                          : action->objectName());
    return entries;
}

void Test_Main_Window::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("new") << "action_11" << "F1";
    QTest::newRow("open") << "action_12" << "F2";
    QTest::newRow("save") << "action" << "F3";
    QTest::newRow("save as") << "action_2" << "F4";
    QTest::newRow("read") << "actionReadFreq" << "F5";
    QTest::newRow("write") << "actionWriteFreq" << "F6";
    QTest::newRow("protection") << "action_13" << "F7";
    // An empty shortcut is a check as well: the action must have no key.
    QTest::newRow("exit") << "action_4" << "";
    QTest::newRow("csv export") << "action_CHIRP_CSV_Export" << "";
}

void Test_Main_Window::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, shortcut);
    MainWindow window;
    auto *action = window.findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->shortcut().toString(), shortcut);
}

// Compares whole lists, so an entry added, removed or moved in these menus and tool bars must be
// entered here too.
void Test_Main_Window::menus()
{
    MainWindow window;
    QStringList bar;
    for (QAction *action : window.menuBar()->actions())
        bar << action->menu()->objectName();
    QCOMPARE(bar, QStringList({"menu", "menu_2", "menu_5", "menu_3", "menu_6", "menu_4"}));
    auto menu = [&window](const char *name) { return window.findChild<QMenu *>(QLatin1String(name)); };
    QCOMPARE(Menu_Entries(menu("menu")), QStringList({"action_11", "action_12", "action", "action_2", "-", "action_4"}));
    QCOMPARE(Menu_Entries(menu("menu_3")), QStringList({"actionReadFreq", "actionWriteFreq", "-", "action_13"}));
    // The option-information tool never shows in the tools menu.
    QCOMPARE(Menu_Entries(menu("menu_6")),
             QStringList({"action_16", "action12", "action_CHIRP_CSV", "action_CHIRP_CSV_Export"}));
    QCOMPARE(Menu_Entries(menu("menu_4")), QStringList({"action_6", "action_17"}));
    // menu_7 is a submenu of menu_5, not an entry of the bar; findChild() searches all levels
    // below the window and so reaches it.
    QCOMPARE(Menu_Entries(menu("menu_7")), QStringList({"action_9", "action_10"}));

    auto tool_bar = [&window](const char *name) {
        QStringList entries;
        for (QAction *action : window.findChild<QToolBar *>(QLatin1String(name))->actions())
            entries << action->objectName();
        return entries;
    };
    QCOMPARE(tool_bar("toolBar"), QStringList({"action_11", "action_12", "action", "action_2"}));
    QCOMPARE(tool_bar("toolBar_2"), QStringList({"actionReadFreq", "actionWriteFreq"}));
}

void Test_Main_Window::option_entry_follows_setting_data()
{
    QTest::addColumn<QVariant>("display");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("true") << QVariant(true) << QStringList({"menu_7", "action_Option"});
    QTest::newRow("false") << QVariant(false) << QStringList({"menu_7"});
    // An invalid QVariant must give the same menu as false: of the three rows, true alone brings
    // in action_Option.
    QTest::newRow("missing") << QVariant() << QStringList({"menu_7"});
}

void Test_Main_Window::option_entry_follows_setting()
{
    QFETCH(QVariant, display);
    QFETCH(QStringList, entries);
    Folder->Set_Setting(Settings_Key::OPTION_SELECT_DISPLAY(), display);
    MainWindow window;
    QCOMPARE(Menu_Entries(window.findChild<QMenu *>(QStringLiteral("menu_5"))), entries);
}

// Item positions are fixed: an absent function hides its item without removing it, so index 10 is
// Bluetooth even while 8 and 9 are hidden. The tests below rely on this when they address items by
// number.
void Test_Main_Window::page_tree()
{
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    Folder->Set_Setting(Settings_Key::FUNCTION_GPS(), false);
    Folder->Set_Setting(Settings_Key::FUNCTION_VFO(), false);
    MainWindow window;
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QVERIFY(tree);
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        top << tree->topLevelItem(i)->text(0);
    QCOMPARE(top, QStringList({"对讲机基本信息", "对讲机基本设置", "信道列表", "区域", "扫描列表", "编程扫描边界",
                               "信令系统", "收音机", "APRS", "GPS", "蓝牙", "频谱"}));
    // 33 children are one settings item at 0 and 32 tables at 1 to 32.
    QCOMPARE(tree->topLevelItem(3)->childCount(), 33);
    QCOMPARE(tree->topLevelItem(4)->childCount(), 33);
    QCOMPARE(tree->topLevelItem(3)->child(0)->text(0), QStringLiteral("区域设置"));
    QCOMPARE(tree->topLevelItem(8)->childCount(), 4);

    // Absent functions hide their items; "other settings" is always hidden.
    QVERIFY(tree->topLevelItem(8)->isHidden());
    // Switching off GPS alone hides two branches, APRS at 8 and GPS at 9.
    QVERIFY(tree->topLevelItem(9)->isHidden());
    QVERIFY(!tree->topLevelItem(10)->isHidden());
    QVERIFY(tree->topLevelItem(1)->child(4)->isHidden());
    QVERIFY(tree->topLevelItem(2)->child(1)->isHidden()); // VFO
    QVERIFY(!tree->topLevelItem(2)->child(0)->isHidden());

    // Start-up expansion: settings and channels open, the list branches closed.
    QVERIFY(tree->topLevelItem(1)->isExpanded());
    QVERIFY(tree->topLevelItem(2)->isExpanded());
    QVERIFY(!tree->topLevelItem(3)->isExpanded());
    QVERIFY(!tree->topLevelItem(6)->isExpanded());

    // The table items carry the names held by the document (the defaults for erased names).
    QCOMPARE(tree->topLevelItem(3)->child(1)->text(0), QStringLiteral("区域0"));
    // Table n sits at child n + 1, so the last child, 32, shows number 31.
    QCOMPARE(tree->topLevelItem(4)->child(32)->text(0), QStringLiteral("扫描列表31"));
}

// The bracket is left out for the two template paths exactly as spelled here. Another path shows
// its file name without the folder, and the lower-case row shows that the comparison minds letter
// case.
void Test_Main_Window::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("bracket");
    QTest::newRow("english template") << "./Default/Default_EN.PF" << "";
    QTest::newRow("chinese template") << "./Default/Default_CN.PF" << "";
    QTest::newRow("user document") << "C:/x/y/My.PF" << "      [My.PF]";
    QTest::newRow("template in lower case") << "./default/default_en.pf" << "      [default_en.pf]";
    QTest::newRow("no folder") << "Plain.PF" << "      [Plain.PF]";
}

void Test_Main_Window::title()
{
    QFETCH(QString, path);
    QFETCH(QString, bracket);
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    MainWindow window;
    // The path is set directly and no file is opened, so the rows may name documents that do not
    // exist.
    window.Current_File_Path = path;
    window.Update_Window_Title();
    const QString expected = QStringLiteral("KVR-27P 写频软件 [版本:3.09.21]") + bracket
                             + QStringLiteral("      [BUILD DATE: " __DATE__ "   " __TIME__ "]");
    // The build stamp is the time this test was compiled, not the window's: compare up to it.
    QCOMPARE(window.windowTitle().section(QStringLiteral("[BUILD DATE: "), 0, 0),
             expected.section(QStringLiteral("[BUILD DATE: "), 0, 0));
    // section() returns the whole string when its separator is absent, so the presence of the
    // stamp needs a check of its own.
    QVERIFY(window.windowTitle().contains(QStringLiteral("[BUILD DATE: ")));
}

void Test_Main_Window::english_texts()
{
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    MainWindow window;
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menu"))->title(), QStringLiteral("File"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("actionReadFreq"))->text(), QStringLiteral("Read[F5]"));
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QCOMPARE(tree->topLevelItem(2)->child(0)->text(0), QStringLiteral("Memory"));
    // Only the start is compared, since the document name and the build stamp may follow.
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("KVR-27P Programming Software [Version:3.09.21]")));
}

void Test_Main_Window::starts_with_default_document()
{
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("english"));
    MainWindow window;
    // The lower-case setting is taken as English and put into upper case, both in the window and
    // in the stored setting.
    QCOMPARE(window.Current_Language, QStringLiteral("ENGLISH"));
    QCOMPARE(Folder->Setting(Settings_Key::LANGUAGE()).toString(), QStringLiteral("ENGLISH"));
    QCOMPARE(window.Current_File_Path, QStringLiteral("./Default/Default_EN.PF"));
    // The document is in place as soon as the constructor returns: its index is filled and its
    // temporary file is on disk.
    QVERIFY(!window.Read_Wirte_Temp_File->Addr_Index.isEmpty());
    QCOMPARE(window.Read_Wirte_Temp_File->Current_File_Name, Folder->File(QStringLiteral("TempFile.Dat")));
    QVERIFY(QFile::exists(Folder->File(QStringLiteral("TempFile.Dat"))));

    // The clock label stays empty until its first tick.
    auto *clock = window.statusBar()->findChild<QLabel *>();
    QVERIFY(clock);
    QVERIFY(clock->text().isEmpty());
    // The waiting macro runs the event loop, without which no timer fires; 3000 ms leaves room for
    // more than one tick of the one-second clock.
    QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), 3000);
}

// The clock timer and the fade-in end with the window; the fade-in also ends itself once done.
void Test_Main_Window::window_owns_its_clock_and_fade_in()
{
    auto *window = new MainWindow;
    // A QPointer turns null when its object is destroyed, so the checks after the delete read no
    // dangling pointer.
    QPointer<QPropertyAnimation> fade = window->findChild<QPropertyAnimation *>();
    QVERIFY(fade);
    QCOMPARE(fade->targetObject(), window);
    QCOMPARE(fade->propertyName(), QByteArray("windowOpacity"));
    QPointer<QTimer> clock;
    for (QTimer *timer : window->findChildren<QTimer *>()) {
        // The timer is recognised by being active at 1000 ms, so a change of the clock's interval
        // must be followed here.
        if (timer->interval() == 1000 && timer->isActive())
            clock = timer;
    }
    QVERIFY(clock);
    delete window;
    QVERIFY(!fade);
    QVERIFY(!clock);

    window = new MainWindow;
    fade = window->findChild<QPropertyAnimation *>();
    QVERIFY(fade);
    // This time the window stays alive, so the animation can vanish only by deleting itself when
    // it has finished.
    QTRY_VERIFY_WITH_TIMEOUT(!fade, 3000);
    delete window;
}

// The clock, the list number editors and the dialogs show the digits the pages write, whatever
// the system's locale (run again under one with digits of its own).
void Test_Main_Window::numbers_shown_in_latin_digits()
{
    MainWindow window;
    auto *clock = window.statusBar()->findChild<QLabel *>();
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(!clock->text().isEmpty(), 3000);
    const QRegularExpression time(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    QVERIFY2(time.match(clock->text()).hasMatch(), qPrintable(clock->text()));

    window.show();
    List_Table_Page *zone = List_Table(window, true, 0);
    QVERIFY(zone);
    // The page has to be the current one of the stack, or its table is not visible and has no
    // dependable place to click.
    window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentWidget(zone);
    QTableWidget *table = zone->Table();
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // table around it.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
    QSpinBox *number = zone->Channel_Number_Editor();
    QVERIFY(number && number->isVisible());
    // setValue() clamps to the editor's range, so 123 must lie inside it for the text to match.
    number->setValue(123);
    QCOMPARE(number->text(), QStringLiteral("123"));
    QTest::keyClick(number, Qt::Key_Escape);

    const auto create = Find_Dialog_Factory(Batch_Update_Dialog_Id);
    QVERIFY(create);
    // The dialog has the window as parent, yet the pointer owns it: declared later, it is
    // destroyed first and leaves the window's child list before the window goes.
    std::unique_ptr<QDialog> dialog(create(&window));
    auto *version = dialog->findChild<QSpinBox *>(QStringLiteral("spinBox"));
    QVERIFY(version);
    // QString::number() writes Latin digits under every locale, so it serves as the yardstick for
    // the spin box's text.
    QCOMPARE(version->text(), QString::number(version->value()));
}

namespace {
// A page with a chosen minimum size hint, so the stack's answers can be told apart by width.
class Sized_Page : public QWidget
{
public:
    explicit Sized_Page(QSize hint) : Hint(hint) {}
    QSize minimumSizeHint() const override { return Hint; }
    QSize Hint;
};
}

void Test_Main_Window::stack_follows_current_page()
{
    CurrentOnlyStackedWidget stack;
    QCOMPARE(stack.sizeHint(), QSize(0, 0));
    auto *big = new Sized_Page(QSize(600, 400));
    auto *small = new Sized_Page(QSize(100, 50));
    stack.addWidget(small);
    stack.addWidget(big);
    // The first widget added becomes current, so the width is 100 although the 600 wide page is
    // already in the stack. The height is reported as 0, not 50, whichever page is current.
    QCOMPARE(stack.minimumSizeHint(), QSize(100, 0));
    stack.setCurrentWidget(big);
    QCOMPARE(stack.minimumSizeHint(), QSize(600, 0));
    QCOMPARE(stack.sizeHint(), QSize(600, 0));
}

void Test_Main_Window::function_keys_reach_radio_commands_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F5 read") << int(Qt::Key_F5);
    QTest::newRow("F6 write") << int(Qt::Key_F6);
}

// The renamed read and write actions still answer their keys: with no cable the command says so.
void Test_Main_Window::function_keys_reach_radio_commands()
{
    QFETCH(int, key);
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    // Set before the window exists so that no value from the caller's environment counts; it stays
    // empty for the tests that run later.
    qputenv("KVR27P_EXTRA_PORTS", QByteArray());
    MainWindow window;
    window.show();
    window.activateWindow();
    // Shortcuts answer only in an active window, so the key must wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The answer is arranged before the key press, because a modal box opened by it would hold up
    // the test until answered.
    Dialog_Answer::Accept_Message_Box();
    QTest::keyClick(&window, Qt::Key(key));
    QTRY_COMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("查找设备失败|")),
             qPrintable(Dialog_Answer::Seen_Boxes().first()));
    // A failed command must give the window back enabled.
    QVERIFY(window.isEnabled());
}

void Test_Main_Window::hidden_pages_keep_no_geometry_events_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("table");
    // -1 means that the page has no table number; the value is read for the zone and scan-list
    // rows alone.
    QTest::newRow("memory channels") << int(Memory_Channel_Page) << -1;
    QTest::newRow("DTMF") << int(Dtmf_Page) << -1;
    QTest::newRow("zone table") << int(Zone_Table_Page) << 5;
    QTest::newRow("scan-list table") << int(ScanList_Table_Page) << 7;
}

// A page built without being shown keeps no move or resize event pending past its creation and
// first load: the first tinted repaint of a read or write would deliver them all at once.
void Test_Main_Window::hidden_pages_keep_no_geometry_events()
{
    QFETCH(int, page);
    QFETCH(int, table);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *built = nullptr;
    if (page == Zone_Table_Page) {
        window.Ensure_Zone_Table_Form(table);
        built = window.Zone_Table(table);
    } else if (page == ScanList_Table_Page) {
        window.Ensure_ScanList_Table_Form(table);
        built = window.ScanList_Table(table);
    } else {
        window.Ensure_Page(Page_Id(page));
        built = window.Page(Page_Id(page));
    }
    QVERIFY(built);
    // Showing the page would deliver the pending events and make the check below pass for nothing.
    QVERIFY(!built->isVisible());
    QStringList pending;
    // findChildren() returns descendants only, so the page itself is put in first.
    QList<QWidget *> widgets{built};
    widgets += built->findChildren<QWidget *>();
    for (QWidget *w : qAsConst(widgets)) {
        // Qt sets these flags on a hidden widget that was moved or resized and clears them when it
        // sends the events; reading them sends nothing.
        if (w->testAttribute(Qt::WA_PendingResizeEvent) || w->testAttribute(Qt::WA_PendingMoveEvent))
            pending << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    }
    QVERIFY2(pending.isEmpty(), qPrintable(pending.join(QStringLiteral(", "))));
}

QTEST_MAIN(Test_Main_Window)
#include "tst_main_window.moc"
