// Open and save through the main window with every zone, scan-list and scan-edge page created:
// the default documents are fixed points, and a document of random bytes changes on its first
// save only.
#include "dialog_answer.h"
#include "run_folder.h"
#include "shell/mainwindow.h"
#include "test_files.h"
#include "tests/zones/zone_fixtures.h"
#include "zones/list_name_page.h"

#include <QFile>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace Zone_Fixture;

// The tests share no members. Each builds its own folder and window, so settings, files and pages
// of one can't reach the other.
class Tst_Zone_Documents : public QObject
{
    Q_OBJECT

private slots:
    void Save_Changes_Nothing_Twice_data();
    void Save_Changes_Nothing_Twice();
    void Names_Of_A_Block_Missing_A_Line_data();
    void Names_Of_A_Block_Missing_A_Line();
};

// An empty path marks the row whose document the test itself writes from random bytes.
void Tst_Zone_Documents::Save_Changes_Nothing_Twice_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("Default_CN") << "Default/Default_CN.PF";
    QTest::newRow("Default_EN") << "Default/Default_EN.PF";
    QTest::newRow("random") << "";
}

void Tst_Zone_Documents::Save_Changes_Nothing_Twice()
{
    QFETCH(QString, document);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    QString path = folder.File(document);
    if (document.isEmpty()) {
        Memory mem;
        mem.Fill_Random(99);
        // Put after the random fill, which would otherwise overwrite the header. The 10 bytes and
        // 22 of FF fill 32 bytes.
        mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
        path = folder.File(QStringLiteral("Data Files/random.PF"));
        // The file object goes out of scope with this block, which flushes and closes it before
        // Read_File reads the path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(mem.Text().toLatin1());
    }
    const QByteArray original = Read_File(path);
    QVERIFY(!original.isEmpty());

    MainWindow window;
    window.show();
    window.Open_Data_File(path, false);
    // The pages are created after the document is open, so they have to take their contents from
    // the data already loaded.
    for (Page_Id id : {Zone_Set_Page, ScanList_Set_Page, Scan_Edge_Set_Page})
        window.Ensure_Page(id);
    for (int i = 0; i < 32; ++i) {
        window.Ensure_Zone_Table_Form(i);
        window.Ensure_ScanList_Table_Form(i);
    }
    // The scan-edge page applies its load once it is shown.
    window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentWidget(window.Page(Scan_Edge_Set_Page));
    // Runs the event loop so that the waiting load is applied. Until then the scan-edge page would
    // skip its part of the save.
    QTest::qWait(20);
    const QString first = folder.File(QStringLiteral("Data Files/first.PF"));
    const QString second = folder.File(QStringLiteral("Data Files/second.PF"));
    QVERIFY(window.Save_Windows_Data_To_File(first));
    // Only the default documents must equal their original. Random bytes may be normalised by the
    // first save.
    if (!document.isEmpty())
        QVERIFY2(Read_File(first) == original, "a default document changed on save");
    // Opens the saved file in the same window, so the existing pages must take over the new
    // contents completely before the second save.
    window.Open_Data_File(first, false);
    QTest::qWait(20);
    QVERIFY(window.Save_Windows_Data_To_File(second));
    QVERIFY2(Read_File(second) == Read_File(first), "the second save changed the document");
}

void Tst_Zone_Documents::Names_Of_A_Block_Missing_A_Line_data()
{
    QTest::addColumn<bool>("zone");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("stored");
    QTest::newRow("zone 0") << true << 0 << true;
    QTest::newRow("zone 29, the last whole entry") << true << 29 << true;
    // An entry has 24 bytes and the missing line starts at 0x2E0 = 736. Entry 29 ends at 719,
    // entry 30 covers 720 to 743 and is cut at 736, and entry 31 starts at 744, wholly inside the
    // gap.
    QTest::newRow("zone 30, half in the missing line") << true << 30 << false;
    QTest::newRow("zone 31") << true << 31 << false;
    QTest::newRow("scan list 0") << false << 0 << true;
    QTest::newRow("scan list 31") << false << 31 << false;
}

// The name block lacks its last record line: a rename of an entry the document holds is saved
// and there after a reopen; one it does not hold is refused with a message, never dropped.
void Tst_Zone_Documents::Names_Of_A_Block_Missing_A_Line()
{
    QFETCH(bool, zone);
    QFETCH(int, row);
    QFETCH(bool, stored);
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    Memory mem;
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    const int names = zone ? Memory_Map::Zone_Names : Memory_Map::Scan_List_Names;
    // Each name is padded to 24 bytes: "N5" takes 22 zeros and "N12" takes 21.
    for (int i = 0; i < 32; ++i)
        mem.Put(names + 24 * i, QByteArray("N") + QByteArray::number(i) + QByteArray(22 - (i > 9), '\0'));
    const QString text = mem.Text_Without_Line(names + 0x2E0);
    // Makes sure that a line was really left out. Otherwise the refusal rows would test a complete
    // document.
    QVERIFY(text.size() < mem.Text().size());
    const QString path = folder.File(QStringLiteral("Data Files/short names.PF"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toLatin1());
    // Closed here because the window opens the same path next, and buffered text would be missing
    // from the file.
    f.close();

    MainWindow window;
    window.Open_Data_File(path, false);
    window.Ensure_Page(zone ? Zone_Set_Page : ScanList_Set_Page);
    auto *page = qobject_cast<List_Name_Page *>(window.Page(zone ? Zone_Set_Page : ScanList_Set_Page));
    QVERIFY(page);
    // Kept because a refused rename must put this text back into the cell.
    const QString before = page->Name_Table()->item(row, 0)->text();
    // Entry 30 begins in the last whole line.
    QCOMPARE(before, row < 31 ? QStringLiteral("N%1").arg(row) : page->Default_Name_List.value(row));
    Dialog_Answer::Clear();
    // The answer must be arranged before the edit, since the message box opens as a result of the
    // setText below.
    if (!stored)
        Dialog_Answer::Accept_Message_Box();
    page->Name_Table()->item(row, 0)->setText(QStringLiteral("Renamed"));
    // Waits until the arranged answer has been used. For a stored entry none was arranged, so this
    // passes at once.
    QTRY_COMPARE(Dialog_Answer::Pending(), 0);
    const char *context = zone ? "ZONE_SET_FORM" : "SCANLIST_SET_FORM";
    const QString refusal = QCoreApplication::translate(context, "提示") + QLatin1Char('|')
                            + QCoreApplication::translate(context, zone ? "区域%1的名称无法保存：文档中缺少该名称的数据。"
                                                                        : "扫描列表%1的名称无法保存：文档中缺少该名称的数据。")
                                  .arg(row);
    QCOMPARE(Dialog_Answer::Seen_Boxes(), stored ? QStringList() : QStringList(refusal));
    QCOMPARE(page->Name_Table()->item(row, 0)->text(), stored ? QStringLiteral("Renamed") : before);
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    // The tree shows the names too: it must take over an accepted rename and show nothing of a
    // refused one.
    QCOMPARE(tree->findItems(QStringLiteral("Renamed"), Qt::MatchExactly | Qt::MatchRecursive).size(), stored ? 1 : 0);

    const QString saved = folder.File(QStringLiteral("Data Files/saved.PF"));
    QVERIFY(window.Save_Windows_Data_To_File(saved));
    // Reopening replaces what the page held in memory, so the text now comes from the saved
    // document.
    window.Open_Data_File(saved, false);
    QCOMPARE(page->Name_Table()->item(row, 0)->text(), stored ? QStringLiteral("Renamed") : before);
    // Entries 0 to 29 lie wholly in the lines the document holds. None but the renamed one may
    // have changed.
    for (int i = 0; i < 30; ++i) {
        if (i != row)
            QCOMPARE(page->Name_Table()->item(i, 0)->text(), QStringLiteral("N%1").arg(i));
    }
}

QTEST_MAIN(Tst_Zone_Documents)
#include "tst_zone_documents.moc"
