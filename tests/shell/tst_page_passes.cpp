/*
 * Runs the shell's MainWindow with recording pages and checks which calls each shell operation
 * makes on them, and in what order. Once Register_All has run, page calls land as text entries
 * such as "load:Memory_Channel_Info:1" in the shared Recording_Page::Log, which a test clears
 * before an operation and compares after it. Each test has a Run_Folder of its own, whose settings
 * must be written before the window or the operation that reads them. Answers to dialogs are
 * queued before the step that opens the dialog, and the queue must be empty again at cleanup.
 */
#include "dialog_answer.h"
#include "recording_page.h"
#include "run_folder.h"

#include "image/data_file_read_write.h"
#include "link/sp_read_write_process_form.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

// Qt Test calls init and cleanup around each data row, not just each function, so a row of
// navigation gets a fresh folder and an empty log. A slot named X_data fills the table for the
// slot X.
class Test_Page_Passes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void navigation_data();
    void navigation();
    void tree_items_open_their_pages_data();
    void tree_items_open_their_pages();
    void pages_are_created_once();
    void membership_changes_reach_the_tables();
    void pass_orders();
    void passes_need_a_loaded_image();
    void language_switch_progress();
    void language_switch_keeps_values();
    void same_language_does_nothing();
    void light_rebuild();
    void full_rebuild_keeps_edits();
    void cancelled_option_dialog();
    void csv_import_reports_only_success_data();
    void csv_import_reports_only_success();

private:
    MainWindow *Make_Window();
    QTreeWidget *Tree(MainWindow *window) { return window->findChild<QTreeWidget *>(QStringLiteral("treeWidget")); }
    QStringList Log_Of(const QString &prefix) const;
    // Owned here: init creates it and cleanup deletes it, so it is null between tests.
    Run_Folder *Folder = nullptr;
};

void Test_Page_Passes::initTestCase()
{
    // Must come before the first MainWindow, since the tests cast the shell's pages to
    // Recording_Page and read its log. Once is enough for the whole run.
    Recording_Page::Register_All();
}

void Test_Page_Passes::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    // Fixes the start language before any window reads it. The language tests count on starting in
    // Chinese; tree_items_open_their_pages overwrites the value with its own.
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    // The log and the dialog answers are static and would otherwise carry over from the test
    // before.
    Recording_Page::Log.clear();
    Dialog_Answer::Clear();
}

void Test_Page_Passes::cleanup()
{
    // An answer still waiting means that a dialog the test counted on did not open.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

// Returns a window that has finished starting, with an empty log; the caller owns it. The
// function-settings page is made from the event loop after the constructor has returned, so
// without the wait its entries could land in the middle of a test. Running out of the 3 seconds
// only prints a warning, and the window is returned all the same.
MainWindow *Test_Page_Passes::Make_Window()
{
    auto *window = new MainWindow;
    // Let the fade-in end build the function-settings page before the test counts pages.
    if (!QTest::qWaitFor([window] { return window->Page(Basic_Setting_Page) != nullptr; }, 3000))
        qWarning("Make_Window: the fade-in did not end");
    // Drops what start-up logged, so that a test sees the entries of its own steps alone.
    Recording_Page::Log.clear();
    return window;
}

// Picks the entries that begin with the prefix, cuts it off and keeps the log's order: with
// "load:", the entry "load:GPS:1" becomes "GPS:1". Pass the colon too, or it stays at the front of
// each result.
QStringList Test_Page_Passes::Log_Of(const QString &prefix) const
{
    QStringList entries;
    for (const QString &entry : Recording_Page::Log) {
        if (entry.startsWith(prefix))
            entries << entry.mid(prefix.size());
    }
    return entries;
}

// top and child are positions in the tree, and child -1 means the top-level item itself. Under
// zones and scan lists the settings item comes first, so tables sit one place further on: child 1
// is table 0 and child 32 is table 31.
void Test_Page_Passes::navigation_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("shown");
    QTest::newRow("radio info") << 0 << -1 << "Radio_Info";
    QTest::newRow("function settings") << 1 << 0 << "Basic_Setting";
    QTest::newRow("keys") << 1 << 3 << "Shortcuts_Setting";
    QTest::newRow("menu") << 1 << 5 << "Option_Menu";
    QTest::newRow("memory") << 2 << 0 << "Memory_Channel_Info";
    QTest::newRow("vfo") << 2 << 1 << "Vfo_Channel_Info";
    QTest::newRow("call") << 2 << 2 << "Call_Channel_Info";
    QTest::newRow("zone settings") << 3 << 0 << "Zone_Set";
    QTest::newRow("first zone table") << 3 << 1 << "Zone_Table_0";
    QTest::newRow("last zone table") << 3 << 32 << "Zone_Table_31";
    QTest::newRow("scan-list settings") << 4 << 0 << "ScanList_Set";
    QTest::newRow("scan-list table 6") << 4 << 7 << "ScanList_Table_6";
    QTest::newRow("scan edges") << 5 << -1 << "Scan_Edge_Set";
    QTest::newRow("2-tone") << 6 << 1 << "Two_Tone";
    QTest::newRow("dtmf") << 6 << 0 << "Dtmf";
    QTest::newRow("fm radio") << 7 << -1 << "FM_Radio";
    QTest::newRow("aprs tnc") << 8 << 3 << "APRS";
    // A branch has no page of its own. The expected name is the page that navigation puts on top
    // beforehand.
    QTest::newRow("aprs itself keeps the page") << 8 << -1 << "Basic_Setting";
    QTest::newRow("signalling itself keeps the page") << 6 << -1 << "Basic_Setting";
    QTest::newRow("spectrum") << 11 << -1 << "Spectrum";
}

void Test_Page_Passes::navigation()
{
    QFETCH(int, top);
    QFETCH(int, child);
    QFETCH(QString, shown);
    QScopedPointer<MainWindow> window(Make_Window());
    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // A known page on top first, so that a branch item can be seen to leave it there.
    stack->setCurrentWidget(window->Page(Basic_Setting_Page));
    QTreeWidgetItem *item = Tree(window.data())->topLevelItem(top);
    if (child >= 0)
        item = item->child(child);
    // Selecting the item is enough, without a click. The next line reads the stack at once, so the
    // page has to be created and shown before this call returns.
    Tree(window.data())->setCurrentItem(item);
    auto *page = qobject_cast<Recording_Page *>(stack->currentWidget());
    QVERIFY(page);
    QCOMPARE(Recording_Page::Name_Of(page->Id, page->Argument), shown);
    // A zone table takes its title from the text of the tree item that opened it.
    if (shown.startsWith(QLatin1String("Zone_Table")))
        QCOMPARE(page->Title, item->text(0));
    // The APRS items share one page, so its name alone does not tell them apart. The item's
    // position picks the sub-page: child 3 must log "sub_page:APRS:3", and once only.
    if (shown == QLatin1String("APRS"))
        QCOMPARE(Log_Of(QStringLiteral("sub_page:")), QStringList({"APRS:3"}));
}

namespace {

// One item of the page tree, in the tree's order: its source text and context (with %1 the list
// number of a table item), and the page it shows ("" for a branch, which keeps the current page;
// "APRS:n" for an APRS sub-page).
struct Tree_Entry
{
    const char *Context;
    const char *Source;
    QString Shown;
    // Zero is a real list number, so -1 marks an item without one.
    int List = -1;

    // Translates at the time of the call, so one table serves both languages. The number goes in
    // after the translation, because the lookup needs the source with its %1 still in place:
    // "区域%1" with List 0 gives "Zone0" in English.
    QString Text() const
    {
        const QString text = QCoreApplication::translate(Context, Source);
        return List < 0 ? text : text.arg(List);
    }
};

// Lists a parent before its children, the order in which QTreeWidgetItemIterator walks the tree.
// The test pairs the two by index, so an entry put in the wrong place shifts those after it. The
// parts add up to 14 + 32 + 2 + 32 + 14 = 94 items.
QVector<Tree_Entry> Expected_Tree()
{
    const char *const M = "MainWindow";
    QVector<Tree_Entry> tree = {
        {M, "对讲机基本信息", "Radio_Info"},  {M, "对讲机基本设置", ""},
        {M, "功能设置", "Basic_Setting"},     {M, "显示设置", "Display_Setting"},
        {M, "音频设置", "Sounds_Setting"},    {M, "按键设置", "Shortcuts_Setting"},
        {M, "其它设置", "Other_Setting"},     {M, "菜单设置", "Option_Menu"},
        {M, "信道列表", ""},                  {M, "存储信道", "Memory_Channel_Info"},
        {M, "VFO信道", "Vfo_Channel_Info"},   {M, "CALL信道", "Call_Channel_Info"},
        {M, "区域", ""},                      {M, "区域设置", "Zone_Set"},
    };
    // The same zero-based number goes into the page name and the item text: n = 5 gives
    // Zone_Table_5 and "区域5". These texts are looked up in the context of the settings form, not
    // in that of MainWindow.
    for (int n = 0; n < 32; ++n)
        tree.append({"ZONE_SET_FORM", "区域%1", QStringLiteral("Zone_Table_%1").arg(n), n});
    tree += {{M, "扫描列表", ""}, {M, "扫描列表设置", "ScanList_Set"}};
    for (int n = 0; n < 32; ++n)
        tree.append({"SCANLIST_SET_FORM", "扫描列表%1", QStringLiteral("ScanList_Table_%1").arg(n), n});
    tree += {{M, "编程扫描边界", "Scan_Edge_Set"}, {M, "信令系统", ""},     {M, "DTMF", "Dtmf"},
             {M, "2-TONE", "Two_Tone"},            {M, "5-TONE", "Five_Tone"}, {M, "收音机", "FM_Radio"},
             {M, "APRS", ""},                      {M, "基本设置", "APRS:0"}, {M, "发码设置", "APRS:1"},
             {M, "解码设置", "APRS:2"},            {M, "TNC", "APRS:3"},      {M, "GPS", "GPS"},
             {M, "蓝牙", "Bluetooth"},             {M, "频谱", "Spectrum"}};
    return tree;
}

} // namespace

// Every item of the tree shows its own page, whatever its text says: in either language, after
// a switch, and with every item bearing the same text.
void Test_Page_Passes::tree_items_open_their_pages_data()
{
    // An empty switch_to means no switch, and an empty same_text leaves the items their own texts.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("switch_to");
    QTest::addColumn<QString>("same_text");
    QTest::newRow("Chinese") << "CHINESE" << "" << "";
    QTest::newRow("English") << "ENGLISH" << "" << "";
    QTest::newRow("Chinese, then English") << "CHINESE" << "ENGLISH" << "";
    QTest::newRow("English, then Chinese") << "ENGLISH" << "CHINESE" << "";
    // The shared text is also that of a real item, so a shell that found pages by text would send
    // the items to the same place.
    QTest::newRow("every item named alike") << "CHINESE" << "" << "APRS";
}

void Test_Page_Passes::tree_items_open_their_pages()
{
    QFETCH(QString, start);
    QFETCH(QString, switch_to);
    QFETCH(QString, same_text);
    // Replaces the language set by init, and has to be written before the window is built.
    Folder->Set_Setting(Settings_Key::LANGUAGE(), start);
    QScopedPointer<MainWindow> window(Make_Window());
    if (!switch_to.isEmpty())
        window->Switch_Language(switch_to);
    QTreeWidget *tree = Tree(window.data());
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items << *it;
    const QVector<Tree_Entry> expected = Expected_Tree();
    // Ends the test on a mismatch, since the loop below reads expected.at(i) for each item's
    // index.
    QCOMPARE(items.size(), expected.size());
    if (!same_text.isEmpty()) {
        // Renamed after the window has built its tree, so that from here on an item can be known
        // only by something other than its text.
        for (QTreeWidgetItem *item : items)
            item->setText(0, same_text);
    }

    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // Faults are collected rather than checked one by one, so that a single run names each wrong
    // item and not just the first.
    QStringList faults;
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem *item = items.at(i);
        const Tree_Entry &entry = expected.at(i);
        const QString text = same_text.isEmpty() ? entry.Text() : same_text;
        if (item->text(0) != text)
            faults << QStringLiteral("item %1 reads %2, not %3").arg(i).arg(item->text(0), text);
        // Another page first, so that a branch shows it still and a page shows it is chosen.
        const Page_Id before = entry.Shown == QLatin1String("Basic_Setting") ? Radio_Info_Page : Basic_Setting_Page;
        // Page() gives null for a page not yet created, and the stack needs a real widget.
        window->Ensure_Page(before);
        stack->setCurrentWidget(window->Page(before));
        // The tree reports a change of current item, not a repeated choice. Without this,
        // selecting an item that is already current would do nothing and look like a fault.
        tree->setCurrentItem(nullptr);
        // Cleared after the preparation, so that a sub_page entry can come only from the selection
        // below.
        Recording_Page::Log.clear();
        tree->setCurrentItem(item);
        auto *page = qobject_cast<Recording_Page *>(stack->currentWidget());
        QString shown = page ? Recording_Page::Name_Of(page->Id, page->Argument) : QStringLiteral("no page");
        // For APRS the logged sub-page is compared in place of the page name. Two switches for one
        // selection would be joined as "APRS:0 APRS:1" and fail.
        if (page && page->Id == APRS_Page)
            shown = Log_Of(QStringLiteral("sub_page:")).join(QLatin1Char(' '));
        // A branch must leave the page that was put on top before it.
        const QString wanted = entry.Shown.isEmpty() ? Recording_Page::Name_Of(before, 0) : entry.Shown;
        if (shown != wanted)
            faults << QStringLiteral("item %1 (%2) shows %3, not %4").arg(i).arg(entry.Text(), shown, wanted);
        // Compared with the item's present text, so in the row with equal texts the tables must be
        // titled "APRS" as well.
        if (page && (page->Id == Zone_Table_Page || page->Id == ScanList_Table_Page) && page->Title != item->text(0))
            faults << QStringLiteral("item %1 titles its table %2").arg(i).arg(page->Title);
    }
    // Twelve faults at most, to keep the message readable when many of the 94 items are wrong.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 12).join(QLatin1Char('\n'))));
}

void Test_Page_Passes::pages_are_created_once()
{
    QScopedPointer<MainWindow> window(Make_Window());
    QTreeWidgetItem *memory = Tree(window.data())->topLevelItem(2)->child(0);
    Tree(window.data())->setCurrentItem(memory);
    // Leaves the page and comes back, so that the second visit meets a page that already exists.
    Tree(window.data())->setCurrentItem(Tree(window.data())->topLevelItem(0));
    Tree(window.data())->setCurrentItem(memory);
    // One creation for two visits. The full log below holds the steps of the first visit alone, so
    // coming back neither loads nor retranslates the page again.
    QCOMPARE(Log_Of(QStringLiteral("create:")), QStringList({"Memory_Channel_Info"}));
    // Created with a loaded image: loaded with the column fit, retranslated fully, laid out.
    QCOMPARE(Recording_Page::Log, QStringList({"create:Memory_Channel_Info", "load:Memory_Channel_Info:1",
                                               "retranslate:Memory_Channel_Info:1",
                                               "request_layout:Memory_Channel_Info"}));
}

// The memory page announces membership changes by signals, and the shell passes them to the table
// of the list concerned, creating that table if need be. The signals also carry a result that the
// receiver fills in before emit returns.
void Test_Page_Passes::membership_changes_reach_the_tables()
{
    QScopedPointer<MainWindow> window(Make_Window());
    window->Ensure_Memory_Channel_Info_Form();
    window->Ensure_Memory_Channel_Info_Form(); // must not connect twice
    auto *memory = qobject_cast<Recording_Page *>(window->Page(Memory_Channel_Page));
    QVERIFY(memory);
    Recording_Page::Log.clear();

    int result = -1;
    // No table 5 exists yet. The result starts at -1, which is neither answer: here false brings
    // back 1, and below true brings back 0.
    emit memory->Zone_CH_List_Change_Signal(result, false, 5, 7);
    QCOMPARE(result, 1);
    // The new table is loaded before the change reaches it; a load afterwards would fill it from
    // the image again.
    QCOMPARE(Recording_Page::Log, QStringList({"create:Zone_Table_5", "retranslate:Zone_Table_5:1",
                                               "load:Zone_Table_5:0", "zone_change:Zone_Table_5:0:5:7"}));
    Recording_Page::Log.clear();
    // 31 is the last list accepted, and its table is also made on demand.
    emit memory->Scan_CH_List_Change_Signal(result, true, 31, 2);
    QCOMPARE(result, 0);
    emit memory->Zone_CH_List_Update_One_Display_Signal(result, 5, 9);
    emit memory->Scan_CH_List_Update_One_Display_Signal(result, 31, 2);
    // Each signal must reach the table of its own list, and just once. A second connection from
    // the repeated Ensure call above would show up as a doubled entry.
    QCOMPARE(Log_Of(QStringLiteral("scan_change:")), QStringList({"ScanList_Table_31:1:31:2"}));
    QCOMPARE(Log_Of(QStringLiteral("zone_display:")), QStringList({"Zone_Table_5:5:9"}));
    QCOMPARE(Log_Of(QStringLiteral("scan_display:")), QStringList({"ScanList_Table_31:31:2"}));

    // Lists outside 0..31 are ignored: nothing created, the result left alone.
    Recording_Page::Log.clear();
    // Back to -1, so that a result written for a list out of range would be noticed.
    result = -1;
    emit memory->Zone_CH_List_Change_Signal(result, false, 32, 1);
    emit memory->Scan_CH_List_Change_Signal(result, false, -1, 1);
    QCOMPARE(result, -1);
    QVERIFY(Recording_Page::Log.isEmpty());

    // A table's own change goes back to the memory page, which has no slot log of its own here:
    // the connection exists exactly once.
    auto *table = qobject_cast<Recording_Page *>(window->Zone_Table(5));
    Recording_Page::Log.clear();
    emit table->Zone_CH_List_Change_Signal(result, true, 5, 3);
    QCOMPARE(Log_Of(QStringLiteral("zone_change:")), QStringList({"Memory_Channel_Info:1:5:3"}));
}

void Test_Page_Passes::pass_orders()
{
    QScopedPointer<MainWindow> window(Make_Window());
    for (int id = 0; id < Page_Id_Count; ++id)
        window->Ensure_Page(Page_Id(id));
    window->Ensure_Memory_Channel_Info_Form();
    // Made out of order, 3 before 0, to show that the passes go by list number and not by time of
    // creation.
    window->Ensure_Zone_Table_Form(3);
    window->Ensure_Zone_Table_Form(0);
    window->Ensure_ScanList_Table_Form(31);
    Recording_Page::Log.clear();

    window->Save_Created_Forms_To_Ram();
    // Radio_Info and Option_Select exist too but are absent here and from the load pass below.
    // Tables that were not created are skipped, so 0 is followed directly by 3.
    QCOMPARE(Log_Of(QStringLiteral("save:")),
             QStringList({"Memory_Channel_Info", "Vfo_Channel_Info", "Call_Channel_Info", "Basic_Setting",
                          "Display_Setting", "Sounds_Setting", "Shortcuts_Setting", "Other_Setting", "Option_Menu",
                          "GPS", "FM_Radio", "APRS", "Dtmf", "Two_Tone", "Five_Tone", "Bluetooth", "Spectrum",
                          "Password_Manage", "Zone_Set", "Zone_Table_0", "Zone_Table_3", "ScanList_Set",
                          "ScanList_Table_31", "Scan_Edge_Set"}));

    Recording_Page::Log.clear();
    window->HydrateCreatedFormsFromRam(true);
    QStringList loads = Log_Of(QStringLiteral("load:"));
    // The true given to the pass reaches the page as ":1". The flag is checked on this first
    // entry; the loop then cuts it off, "Memory_Channel_Info:1" becoming "Memory_Channel_Info",
    // and the rest is compared by order alone.
    QCOMPARE(loads.first(), QStringLiteral("Memory_Channel_Info:1"));
    for (QString &entry : loads)
        entry = entry.section(QLatin1Char(':'), 0, 0);
    QCOMPARE(loads, QStringList({"Memory_Channel_Info", "Vfo_Channel_Info",
             "Call_Channel_Info", "Basic_Setting", "Display_Setting", "Sounds_Setting", "Shortcuts_Setting",
             "Other_Setting", "Option_Menu", "GPS", "FM_Radio", "APRS", "Dtmf", "Two_Tone", "Five_Tone", "Bluetooth",
             "Spectrum", "Password_Manage", "Zone_Set", "Zone_Table_0", "Zone_Table_3", "ScanList_Set",
             "ScanList_Table_31", "Scan_Edge_Set"}));

    Recording_Page::Log.clear();
    window->RetranslateCreatedForms(false);
    // This pass has an order of its own: Radio_Info leads, CALL comes before VFO, and the key
    // settings follow the menu page. Option_Select takes part here.
    QCOMPARE(Log_Of(QStringLiteral("retranslate:")),
             QStringList({"Radio_Info:0", "Memory_Channel_Info:0", "Call_Channel_Info:0", "Vfo_Channel_Info:0",
                          "Basic_Setting:0", "Display_Setting:0", "Sounds_Setting:0", "Other_Setting:0",
                          "Option_Menu:0", "Shortcuts_Setting:0", "Dtmf:0", "GPS:0", "APRS:0", "FM_Radio:0",
                          "Two_Tone:0", "Five_Tone:0", "Bluetooth:0", "Spectrum:0", "Password_Manage:0",
                          "Option_Select:0", "Zone_Set:0", "Zone_Table_0:0", "Zone_Table_3:0", "ScanList_Set:0",
                          "ScanList_Table_31:0", "Scan_Edge_Set:0"}));

    Recording_Page::Log.clear();
    window->Apply_Feature_Flags_To_Forms(window->Get_Option_Select_Flags());
    // The flags go to seven pages, the settings pages before the channel pages.
    QCOMPARE(Log_Of(QStringLiteral("option:")),
             QStringList({"Basic_Setting:1", "Display_Setting:1", "Sounds_Setting:1", "Shortcuts_Setting:1",
                          "Memory_Channel_Info:1", "Vfo_Channel_Info:1", "Call_Channel_Info:1"}));

    Recording_Page::Log.clear();
    window->FlushZoneScanListTablesToRam();
    // Just the tables are written; the name pages Zone_Set and ScanList_Set are left out.
    QCOMPARE(Log_Of(QStringLiteral("save:")), QStringList({"Zone_Table_0", "Zone_Table_3", "ScanList_Table_31"}));

    window->Delete_Created_Forms();
    // Option_Select is the one page that outlives the deletion. For the others the shell must also
    // reset its pointers, or a later Ensure call would take a deleted page for an existing one.
    for (int id = 0; id < Page_Id_Count; ++id)
        QCOMPARE(window->Page(Page_Id(id)) != nullptr, id == Option_Select_Page);
    QVERIFY(!window->Zone_Table(3));
}

void Test_Page_Passes::passes_need_a_loaded_image()
{
    // Removed before the window is built, so that loading the Chinese default document fails.
    QFile::remove(Folder->File(QStringLiteral("Default/Default_CN.PF")));
    // Nothing is loaded, and nothing is loaded behind the shell's back either.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Load_Template: refused"));
    // Queued first, because the box opens inside the constructor of MainWindow.
    Dialog_Answer::Accept_Message_Box();
    QScopedPointer<MainWindow> window(new MainWindow);
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    QVERIFY(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("载入默认数据失败|")));
    window->Ensure_Page(Dtmf_Page);
    Recording_Page::Log.clear();
    // With no image there is nothing to save into or load from, so neither pass may touch a page.
    // Retranslating needs no image and still reaches both pages.
    window->Save_Created_Forms_To_Ram();
    window->HydrateCreatedFormsFromRam(false);
    QVERIFY(Recording_Page::Log.isEmpty());
    window->RetranslateCreatedForms(false);
    QCOMPARE(Log_Of(QStringLiteral("retranslate:")), QStringList({"Radio_Info:0", "Dtmf:0"}));
}

void Test_Page_Passes::language_switch_progress()
{
    QScopedPointer<MainWindow> window(Make_Window());
    // Ten pages: radio information, function settings and eight more.
    for (Page_Id id : {Display_Setting_Page, Sounds_Setting_Page, Shortcuts_Setting_Page, Option_Menu_Page,
                       Dtmf_Page, GPS_Page, Two_Tone_Page, Five_Tone_Page})
        window->Ensure_Page(id);
    QCOMPARE(window->Created_Pages().size(), 10);

    // A progress form set from outside makes the steps of the switch visible to the test, which
    // also has to delete it.
    window->Progress_Form = new SP_READ_WRITE_PROCESS_FORM(window.data(), 0);
    QList<int> values;
    auto *bar = window->Progress_Form->findChild<QProgressBar *>();
    QVERIFY(bar);
    // valueChanged fires only when the value really changes, so a step that repeats the last value
    // adds nothing to the list.
    connect(bar, &QProgressBar::valueChanged, [&values](int value) { values << value; });
    window->Switch_Language(QStringLiteral("ENGLISH"));
    // Resets of the bar to 0 are not part of the sequence compared.
    values.removeAll(0);
    // The values from 53 to 80, three apart, are ten, one for each created page. Those from 82 to
    // 99 are nine, as many as the created pages without Radio_Info, which the load pass leaves
    // out. The step back from 99 to 90 is expected. Adding a page to the list above changes these
    // numbers.
    QCOMPARE(values, QList<int>({5, 10, 15, 30, 45, 53, 56, 59, 62, 65, 68, 71, 74, 77, 80, 82, 84, 86, 88, 90, 92,
                                 94, 96, 99, 90, 100}));
    // Deleted while the list that the connected lambda writes to still exists, and the pointer is
    // cleared so that the window does not keep a dead form.
    delete window->Progress_Form;
    window->Progress_Form = nullptr;
}

void Test_Page_Passes::language_switch_keeps_values()
{
    QScopedPointer<MainWindow> window(Make_Window());
    window->Ensure_Page(Dtmf_Page);
    auto *dtmf = qobject_cast<Recording_Page *>(window->Page(Dtmf_Page));
    dtmf->Value = QStringLiteral("5A"); // typed, not yet saved anywhere
    window->Switch_Language(QStringLiteral("ENGLISH"));
    QCOMPARE(dtmf->Value, QStringLiteral("5A"));
    QCOMPARE(window->findChild<QMenu *>(QStringLiteral("menu"))->title(), QStringLiteral("File"));
    // Child 0 is the zone settings item, so child 1 is the table of zone 0.
    QCOMPARE(Tree(window.data())->topLevelItem(3)->child(1)->text(0), QStringLiteral("Zone0"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    QCOMPARE(Folder->Setting(Settings_Key::LANGUAGE()).toString(), QStringLiteral("ENGLISH"));
    // The working file got the value before the pages were rebuilt.
    DATA_FILE_READ_WRITE work(Folder->File(QStringLiteral("TempFile.Dat")));
    // A second object reads the file again from disk, so the check does not rest on the image the
    // window holds in memory.
    QVERIFY(work.Read_All_File_Data_To_Ram(work.Current_File_Name));
    QCOMPARE(work.Read_String_From_Ram_File(Recording_Page::Address_Of(Dtmf_Page, 0), 1), QStringLiteral("5A"));

    // The way back must restore the texts and keep the typed value through a second save and load.
    window->Switch_Language(QStringLiteral("CHINESE"));
    QCOMPARE(dtmf->Value, QStringLiteral("5A"));
    QCOMPARE(window->findChild<QMenu *>(QStringLiteral("menu"))->title(), QStringLiteral("文件"));
    // The toolkit's own texts follow into Chinese.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    // The language action, the step flag and the progress form must be back in their resting
    // state, or the next operation would start from a half-finished switch.
    QVERIFY(window->findChild<QAction *>(QStringLiteral("action_9"))->isEnabled());
    QVERIFY(!window->Step_Progress_Enabled);
    QVERIFY(!window->Progress_Form);
}

void Test_Page_Passes::same_language_does_nothing()
{
    QScopedPointer<MainWindow> window(Make_Window());
    // A real switch writes the working file, as the test above shows, so an unchanged time means
    // that no save took place.
    const QDateTime before = QFileInfo(Folder->File(QStringLiteral("TempFile.Dat"))).lastModified();
    window->findChild<QAction *>(QStringLiteral("action_9"))->trigger(); // Chinese, already current
    QVERIFY(Recording_Page::Log.isEmpty());
    QCOMPARE(QFileInfo(Folder->File(QStringLiteral("TempFile.Dat"))).lastModified(), before);
}

void Test_Page_Passes::light_rebuild()
{
    QScopedPointer<MainWindow> window(Make_Window());
    QTreeWidget *tree = Tree(window.data());
    // The current item is one that the change is about to hide, so the shell has to move the
    // selection.
    tree->setCurrentItem(tree->topLevelItem(9)); // GPS
    // Written before Option_Select_Complete, which is told only that the dialog was accepted and
    // takes the new choice from the settings.
    Folder->Set_Setting(Settings_Key::FUNCTION_GPS(), false);
    Recording_Page::Log.clear();
    window->Option_Select_Complete(true);
    // Turning GPS off hides the APRS branch at position 8 as well as GPS at 9, and the selection
    // falls back to the first item.
    QVERIFY(tree->topLevelItem(8)->isHidden());
    QVERIFY(tree->topLevelItem(9)->isHidden());
    QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
    QVERIFY(Log_Of(QStringLiteral("option:")).contains(QStringLiteral("Basic_Setting:0")));
    // The hidden GPS page is kept: it is retranslated and loaded like the others.
    QVERIFY(Log_Of(QStringLiteral("retranslate:")).contains(QStringLiteral("GPS:1")));
    QVERIFY(Log_Of(QStringLiteral("load:")).contains(QStringLiteral("GPS:1")));
    QVERIFY(!window->Progress_Form);
    QVERIFY(!window->Progress_Owned);
    // The window was never shown, so isVisible would be false in any case. isVisibleTo asks
    // whether the widget would appear if the window did.
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("centralwidget"))->isVisibleTo(window.data()));
}

void Test_Page_Passes::full_rebuild_keeps_edits()
{
    QScopedPointer<MainWindow> window(Make_Window());
    window->Ensure_Page(Dtmf_Page);
    qobject_cast<Recording_Page *>(window->Page(Dtmf_Page))->Value = QStringLiteral("C3");
    // Set by hand to see that the rebuild does not put the path of a default document in its
    // place.
    window->Current_File_Path = QStringLiteral("./Data Files/Mine.PF");
    // With this setting off, accepting the options deletes the pages instead of refreshing them as
    // in light_rebuild.
    Folder->Set_Setting(Settings_Key::FUNCTION_SUPPORT_LIGHTWEIGHT(), false);
    window->Option_Select_Complete(true);

    // Radio_Info alone is left, in the shell's list and in the stack.
    QCOMPARE(window->Created_Pages().size(), 1);
    QVERIFY(window->Page(Radio_Info_Page));
    QCOMPARE(window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->count(), 1);
    QCOMPARE(window->Current_File_Path, QStringLiteral("./Data Files/Mine.PF"));
    // This is a new page object, since the old one went with the rebuild. Its value can only have
    // come back through the image, so the edit was saved before the deletion.
    window->Ensure_Page(Dtmf_Page);
    QCOMPARE(qobject_cast<Recording_Page *>(window->Page(Dtmf_Page))->Value, QStringLiteral("C3"));
}

void Test_Page_Passes::cancelled_option_dialog()
{
    QScopedPointer<MainWindow> window(Make_Window());
    auto *central = window->findChild<QWidget *>(QStringLiteral("centralwidget"));
    // Hidden by hand, so that the check below shows that a cancelled dialog brings it back,
    // without a call to any page.
    central->hide();
    window->Option_Select_Complete(false);
    QVERIFY(central->isVisibleTo(window.data()));
    QVERIFY(Recording_Page::Log.isEmpty());
}

void Test_Page_Passes::csv_import_reports_only_success_data()
{
    // box tells whether the import is to end with the success message.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("box");
    QTest::newRow("accepted") << "good.csv" << true;
    QTest::newRow("rejected") << "bad.csv" << false;
}

void Test_Page_Passes::csv_import_reports_only_success()
{
    QFETCH(QString, name);
    QFETCH(bool, box);
    QScopedPointer<MainWindow> window(Make_Window());
    const QString path = Folder->File(name);
    // The file is left empty in both rows, so the name is all that separates the accepted import
    // from the rejected one.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Dialog_Answer::File_Dialog(path);
    // No answer is queued for the rejected file, because no box may open for it.
    if (box)
        Dialog_Answer::Accept_Message_Box();
    window->findChild<QAction *>(QStringLiteral("action_CHIRP_CSV"))->trigger();
    // The page gets the path in either case; the message alone depends on how the import went.
    QCOMPARE(Log_Of(QStringLiteral("import:")), QStringList({path}));
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), box ? 1 : 0);
    if (box)
        QVERIFY(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("成功！|数据文件导入成功！")));
    // Whichever way the import ended, the window must accept input again.
    QVERIFY(window->isEnabled());
}

// QTEST_MAIN supplies a main with a QApplication, which widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(Test_Page_Passes)
#include "tst_page_passes.moc"
