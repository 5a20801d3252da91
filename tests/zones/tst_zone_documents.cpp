// Open and save through the main window with every zone, scan-list and scan-edge page created:
// the default documents are fixed points, and a document of random bytes changes on its first
// save only.
#include "run_folder.h"
#include "shell/mainwindow.h"
#include "tests/zones/zone_fixtures.h"

#include <QFile>
#include <QStackedWidget>
#include <QtTest>

using namespace Zone_Fixture;

namespace {
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class Tst_Zone_Documents : public QObject
{
    Q_OBJECT

private slots:
    void Save_Changes_Nothing_Twice_data();
    void Save_Changes_Nothing_Twice();
};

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
        mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
        path = folder.File(QStringLiteral("Data Files/random.PF"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(mem.Text().toLatin1());
    }
    const QByteArray original = Read(path);
    QVERIFY(!original.isEmpty());

    MainWindow window;
    window.show();
    window.Open_Data_File(path, false);
    for (Page_Id id : {Zone_Set_Page, ScanList_Set_Page, Scan_Edge_Set_Page})
        window.Ensure_Page(id);
    for (int i = 0; i < 32; ++i) {
        window.Ensure_Zone_Table_Form(i);
        window.Ensure_ScanList_Table_Form(i);
    }
    // The scan-edge page applies its load once it is shown.
    window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentWidget(window.Page(Scan_Edge_Set_Page));
    QTest::qWait(20);
    const QString first = folder.File(QStringLiteral("Data Files/first.PF"));
    const QString second = folder.File(QStringLiteral("Data Files/second.PF"));
    QVERIFY(window.Save_Windows_Data_To_File(first));
    if (!document.isEmpty())
        QVERIFY2(Read(first) == original, "a default document changed on save");
    window.Open_Data_File(first, false);
    QTest::qWait(20);
    QVERIFY(window.Save_Windows_Data_To_File(second));
    QVERIFY2(Read(second) == Read(first), "the second save changed the document");
}

QTEST_MAIN(Tst_Zone_Documents)
#include "tst_zone_documents.moc"
