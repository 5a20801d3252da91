// A current-layout document whose link words are all unused may still hold the older link words
// at 0x1A000, where the current layout keeps its scan lists. Opening or saving it takes from there
// only the memberships a zone or scan list really holds: no channel joins a list that lacks it.
#include "dialog_answer.h"
#include "run_folder.h"

#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "shell/mainwindow.h"
#include "tests/zones/zone_fixtures.h"

#include <QFile>
#include <QTableWidget>
#include <QtTest>

using namespace Zone_Fixture;
namespace C = Channel_Column;
namespace MM = Memory_Map;

namespace {

using Masks = QMap<int, quint32>;  // channel -> zones (or scan lists)

const QByteArray Header = QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF));

// An older link word (inverted, high byte first) for the given lists.
void Put_V1_Word(Memory &mem, int base, int channel, quint16 lists)
{
    const quint16 word = quint16(~lists);
    mem.Put(base + 2 * channel, QByteArray(1, char(word >> 8)) + QByteArray(1, char(word & 0xFF)));
}

// The masks the link words of a document give, channels in no list left out.
Masks Linked(const QString &document, int links)
{
    DATA_FILE_READ_WRITE image;
    image.Ram_File_Text = document;
    image.Build_Addr_Index();
    const QString words = image.Read_String_From_Ram_File(links, MM::Link_Words_Len);
    Masks masks;
    for (int ch = 0; ch < MM::Memory_Channel_Count; ++ch) {
        if (const quint32 mask = Decode_Link_Word(words.mid(8 * ch, 8)))
            masks.insert(ch, mask);
    }
    return masks;
}

// The membership cell of a channel with these lists, in the page's language.
QString Cell_Of(quint32 mask)
{
    return mask ? Membership_Text(mask) : CHANNEL_INFO_FORM::tr("无");
}

QString Read_Text(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

}  // namespace

class Tst_Link_Word_Repair : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openedAndSaved_data();
    void openedAndSaved();
    void clearedMembershipsStayCleared();

private:
    QString Write_Document(const QString &name, const QString &text);
    Run_Folder *Folder = nullptr;
};

void Tst_Link_Word_Repair::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Dialog_Answer::Clear();
}

void Tst_Link_Word_Repair::cleanup()
{
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

QString Tst_Link_Word_Repair::Write_Document(const QString &name, const QString &text)
{
    const QString path = Folder->File(QStringLiteral("Data Files/") + name);
    QFile doc(path);
    if (!doc.open(QIODevice::WriteOnly) || doc.write(text.toLatin1()) != text.size())
        return QString();
    return path;
}

void Tst_Link_Word_Repair::openedAndSaved_data()
{
    QTest::addColumn<QString>("document");  // its text
    QTest::addColumn<Masks>("zones");  // what the page shows and the saved document holds
    QTest::addColumn<Masks>("scan_lists");

    Memory base;
    base.Clear_Presence();
    for (int ch : {0, 1, 5, 6, 7, 8})
        base.Put_Channel(ch, 145000000u + 12500u * ch, "CH");
    base.Put(MM::Layout_Header, Header);

    {
        // Scan list 0 holds 5 and 7: read as older words, channel 0 would be in zones 1, 3-15.
        Memory mem = base;
        mem.Put_Slot(MM::Scan_Lists, 0, 0, 5);
        mem.Put_Slot(MM::Scan_Lists, 0, 1, 7);
        QTest::newRow("scan list 0 holds channels") << mem.Text() << Masks() << Masks();
    }
    {
        // A free slot above the last channel reads as a word of many zones.
        Memory mem = base;
        mem.Put_Slot(MM::Scan_Lists, 0, 0, 0x03E8);
        mem.Put_Slot(MM::Scan_Lists, 0, 1, 0xFFFE);
        QTest::newRow("free-slot values") << mem.Text() << Masks() << Masks();
    }
    {
        // Older words still in place after the header was written: what the zone lists hold
        // comes back, the rest does not.
        Memory mem = base;
        mem.Put_Slot(MM::Zone_Lists, 2, 0, 5);
        mem.Put_Slot(MM::Zone_Lists, 3, 0, 6);
        mem.Put_Slot(MM::Zone_Lists, 3, 1, 5);
        Put_V1_Word(mem, MM::V1::Zone_Link_Words, 5, 0x0014);   // zones 2 and 4
        Put_V1_Word(mem, MM::V1::Zone_Link_Words, 6, 0x0008);   // zone 3
        Put_V1_Word(mem, MM::V1::Zone_Link_Words, 7, 0x0002);   // zone 1, which does not hold 7
        Put_V1_Word(mem, MM::V1::Scan_List_Link_Words, 8, 0x0001);  // no scan list holds 8
        QTest::newRow("older words agreeing in part")
            << mem.Text() << Masks{{5, 0x04}, {6, 0x08}} << Masks();
    }
    {
        // A scan-list membership comes back only where the scan list holds the channel: slot 0 of
        // scan list 8 (the older word of channel 0) names channel 5.
        Memory mem = base;
        Put_V1_Word(mem, MM::V1::Scan_List_Link_Words, 0, quint16(~0x0005));
        Put_V1_Word(mem, MM::V1::Scan_List_Link_Words, 5, 0x0100);  // scan list 8
        Put_V1_Word(mem, MM::V1::Zone_Link_Words, 6, 0x0001);       // zone 0, which is empty
        QTest::newRow("scan list holding its member")
            << mem.Text() << Masks() << Masks{{5, 0x100}};
    }
}

void Tst_Link_Word_Repair::openedAndSaved()
{
    QFETCH(QString, document);
    QFETCH(Masks, zones);
    QFETCH(Masks, scan_lists);
    const QString path = Write_Document(QStringLiteral("current.PF"), document);
    QVERIFY(!path.isEmpty());
    MainWindow window;
    window.Open_Data_File(path, true);
    window.Ensure_Memory_Channel_Info_Form();
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
    QVERIFY(memory);
    for (int ch : {0, 1, 5, 6, 7, 8}) {
        QCOMPARE(memory->Cell_Text(ch, C::Zones), Cell_Of(zones.value(ch)));
        QCOMPARE(memory->Cell_Text(ch, C::Scan_Lists), Cell_Of(scan_lists.value(ch)));
    }

    Dialog_Answer::Accept_Message_Box();
    const QString saved = Folder->File(QStringLiteral("Data Files/saved.PF"));
    QVERIFY(window.Save_Document(saved));
    const QString text = Read_Text(saved);
    QCOMPARE(Linked(text, MM::Zone_Link_Words), zones);
    QCOMPARE(Linked(text, MM::Scan_List_Link_Words), scan_lists);
}

// Channel 5, the one member of zone 1, is cleared; scan list 0 holds a free-slot value. The
// save that follows finds no link word in use and must not read memberships out of that list.
void Tst_Link_Word_Repair::clearedMembershipsStayCleared()
{
    Memory mem;
    mem.Clear_Presence();
    for (int ch : {0, 5})
        mem.Put_Channel(ch, 145000000u + 12500u * ch, "CH");
    mem.Put(MM::Layout_Header, Header);
    mem.Put_Slot(MM::Zone_Lists, 1, 0, 5);
    mem.Put_Link(MM::Zone_Link_Words, 5, 0x2);
    mem.Put_Slot(MM::Scan_Lists, 0, 0, 0x03E8);
    const QString document = Write_Document(QStringLiteral("cleared.PF"), mem.Text());
    MainWindow window;
    window.Open_Data_File(document, true);
    window.Ensure_Memory_Channel_Info_Form();
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
    QVERIFY(memory);
    QCOMPARE(memory->Cell_Text(5, C::Zones), Cell_Of(0x2));
    QTableWidget *table = memory->Table();
    table->setRangeSelected(QTableWidgetSelectionRange(5, 0, 5, table->columnCount() - 1), true);
    QTest::keyClick(table, Qt::Key_Delete);
    QVERIFY(memory->Cell_Text(5, C::Rx_Freq).isEmpty());

    Dialog_Answer::Accept_Message_Box();
    const QString saved = Folder->File(QStringLiteral("Data Files/saved.PF"));
    QVERIFY(window.Save_Document(saved));
    QCOMPARE(Linked(Read_Text(saved), MM::Zone_Link_Words), Masks());
    QCOMPARE(memory->Cell_Text(0, C::Zones), Cell_Of(0));

    MainWindow reopened;
    reopened.Open_Data_File(saved, true);
    reopened.Ensure_Memory_Channel_Info_Form();
    auto *again = qobject_cast<CHANNEL_INFO_FORM *>(reopened.Page(Memory_Channel_Page));
    QVERIFY(again);
    QCOMPARE(again->Cell_Text(0, C::Zones), Cell_Of(0));
}

QTEST_MAIN(Tst_Link_Word_Repair)
#include "tst_link_word_repair.moc"
