// The zone and scan-list name pages: names, name signals, band popups and their blocks.
#include "dialog_answer.h"
#include "tests/zones/zone_fixtures.h"
#include "zones/band_check_menu.h"
#include "zones/scanlist_set_form.h"
#include "zones/zone_set_form.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace Zone_Fixture;

namespace {

// These tests put hand-made bytes into a memory image, load it into a zone or scan-list name page,
// act on the page and compare its widgets, signals and the image bytes. Both pages are driven
// through their common base, and a Twin supplies the addresses, signal and texts that differ, so
// most tests run once for each kind. The page goes on writing to the loaded image after the load,
// so the image has to outlive the page. Name edits and ticks are checked in the image without a
// separate save call.
struct Twin
{
    bool Zone;
    int Names;
    int Band;
    int Lists;
    int Links;
    // Kept as a SIGNAL() string so that one QSignalSpy call can serve both page classes.
    const char *Signal;
    // Numbering starts at 0, as in the table's row headers.
    QString Default_Name(int i) const { return (Zone ? QStringLiteral("区域%1") : QStringLiteral("扫描列表%1")).arg(i); }
    QString Nothing() const { return Zone ? QStringLiteral("全区域") : QStringLiteral("全信道"); }
    // Meant for two or more ticked lists; with exactly one, the button shows that list's name
    // instead.
    QString Several(int n) const
    {
        return (Zone ? QStringLiteral("已选 %1 个区域") : QStringLiteral("已选 %1 个列表")).arg(n);
    }
};

const Twin Zone_Twin{true, Memory_Map::Zone_Names, Memory_Map::Zone_Band, Memory_Map::Zone_Lists,
                     Memory_Map::Zone_Link_Words, SIGNAL(Zone_Name_Changed(uchar, QString))};
const Twin Scan_Twin{false, Memory_Map::Scan_List_Names, Memory_Map::Scan_List_Band, Memory_Map::Scan_Lists,
                     Memory_Map::Scan_List_Link_Words, SIGNAL(ScanList_Name_Changed(uchar, QString))};

// With no parent the caller owns the page, so the tests hold it in a QScopedPointer.
List_Name_Page *Make_Page(const Twin &twin, QWidget *parent = nullptr)
{
    if (twin.Zone)
        return new ZONE_SET_FORM(parent);
    return new SCANLIST_SET_FORM(parent);
}

// Pads a name to its 24-byte entry: "P0" gets 22 fill bytes. Input must not exceed 24 bytes;
// longer input comes back whole and would run into the next entry.
QByteArray Name_Entry(const QByteArray &bytes, char fill = '\0')
{
    return bytes + QByteArray(24 - bytes.size(), fill);
}

// Texts come in row order, so comparing the result checks the order of the items as well.
QStringList Popup_Texts(BandCheckMenu *menu)
{
    QStringList texts;
    for (int i = 0; i < menu->list->count(); ++i)
        texts << menu->list->item(i)->text();
    return texts;
}

// A main window stand-in that records the shell's flush.
class Flush_Window : public QWidget
{
    Q_OBJECT
public:
    int Flushes = 0;
public slots:
    // The page knows its parent just as a QWidget, so it reaches this slot by name; the name has
    // to stay equal to the one the page calls.
    void FlushZoneScanListTablesToRam() { ++Flushes; }
};

}  // namespace

class Tst_Name_Pages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test looks for a data function called after the test plus _data. The small wrappers below
    // give this one table to several tests, and the suffix keeps it from being run as a test
    // itself.
    void Twins_data();
    void Load_Names_And_Signals_data() { Twins_data(); }
    void Load_Names_And_Signals();
    void Open_And_Save_Changes_Nothing_data() { Twins_data(); }
    void Open_And_Save_Changes_Nothing();
    void Name_Edit_Writes_At_Once_data() { Twins_data(); }
    void Name_Edit_Writes_At_Once();
    void Editor_Refuses_Bytes_And_Load_Discards_It();
    void Band_Popups_Offer_Lists_With_Members_data() { Twins_data(); }
    void Band_Popups_Offer_Lists_With_Members();
    void Tick_Writes_Band_Block_data() { Twins_data(); }
    void Tick_Writes_Band_Block();
    void Tick_Without_Band_Block_Is_Told_data() { Twins_data(); }
    void Tick_Without_Band_Block_Is_Told();
    void Popup_Flushes_Tables_And_Drops_Emptied_List();
    void Empty_Popup_Shows_Placeholder();
    void Retranslate_Keeps_Names();
};

void Tst_Name_Pages::Twins_data()
{
    QTest::addColumn<bool>("zone");
    QTest::newRow("zones") << true;
    QTest::newRow("scan lists") << false;
}

void Tst_Name_Pages::Load_Names_And_Signals()
{
    QFETCH(bool, zone);
    const Twin &t = zone ? Zone_Twin : Scan_Twin;
    Memory mem;
    // Entry 0 is all zero bytes while entry 1 keeps the fixture's FF bytes; both count as unnamed
    // and must show the default name.
    mem.Put(t.Names + 24 * 0, Name_Entry("", '\0'));
    // The two 01 bytes after the text must not appear in the loaded name.
    mem.Put(t.Names + 24 * 2, Name_Entry("Zone\x01\x01"));
    mem.Put(t.Names + 24 * 3, Name_Entry("P0"));
    // Eight characters of three UTF-8 bytes each fill all 24 bytes, so this name has no terminator
    // to stop at.
    mem.Put(t.Names + 24 * 4, QString::fromUtf8("八个中文字符名称").toUtf8());
    DATA_FILE_READ_WRITE image;
    mem.Load_Into(image);
    QScopedPointer<List_Name_Page> page(Make_Page(t));
    // The spy has to exist before the load, because the load itself emits the names.
    QSignalSpy names(page.data(), t.Signal);
    page->Set_Windows_Data_From_SP_Read(&image);
    // One signal per entry, in index order, unnamed entries included, so a listener gets a
    // complete set from one load.
    QCOMPARE(names.count(), 32);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(names.at(i).at(0).value<uchar>(), uchar(i));
    QCOMPARE(names.at(0).at(1).toString(), t.Default_Name(0));  // zero bytes
    QCOMPARE(names.at(1).at(1).toString(), t.Default_Name(1));  // FF bytes
    QCOMPARE(names.at(2).at(1).toString(), QStringLiteral("Zone"));
    QCOMPARE(names.at(3).at(1).toString(), QStringLiteral("P0"));
    QCOMPARE(names.at(4).at(1).toString(), QString::fromUtf8("八个中文字符名称"));
    QCOMPARE(page->Name_Table()->rowCount(), 32);
    QCOMPARE(page->Name_Table()->item(4, 0)->text(), QString::fromUtf8("八个中文字符名称"));
    QCOMPARE(page->Name_Table()->item(31, 0)->text(), t.Default_Name(31));
    QCOMPARE(page->Name_Table()->verticalHeaderItem(31)->text(), QStringLiteral("31"));
    QCOMPARE(page->Band_Button(0)->text(), t.Nothing());
}

void Tst_Name_Pages::Open_And_Save_Changes_Nothing()
{
    QFETCH(bool, zone);
    const Twin &t = zone ? Zone_Twin : Scan_Twin;
    // Seed 0 stands for an otherwise untouched image, seed 7 for random contents that the page
    // must carry through unharmed.
    for (quint32 seed : {0u, 7u}) {
        Memory mem;
        if (seed)
            mem.Fill_Random(seed);
        else  // a band block as the page writes it: selection kept as it is
            mem.Put(t.Band, QByteArray::fromHex(t.Zone ? "FFFF" : "FFFF"));
        DATA_FILE_READ_WRITE image;
        mem.Load_Into(image);
        QScopedPointer<List_Name_Page> page(Make_Page(t));
        page->Set_Windows_Data_From_SP_Read(&image);
        const QString loaded = image.Ram_File_Text;
        page->Save_Windows_Data_To_Ram(&image);
        const QString first = image.Ram_File_Text;
        // Only the band block may change, and only on the first save.
        QCOMPARE(Image_Bytes(image, t.Names, 768), mem.Get(t.Names, 768));
        // Finds the band block in the text by its address, written as eight upper-case hex digits.
        const int band_line = loaded.indexOf(QString::number(t.Band, 16).toUpper().rightJustified(8, '0'));
        // Text before and after the block must be identical. The block's 512 bytes take 512 / 32 =
        // 16 record lines of 77 characters, so the comparison resumes 1232 characters after its
        // start.
        QCOMPARE(first.left(band_line), loaded.left(band_line));
        QCOMPARE(first.mid(band_line + 512 / 32 * 77), loaded.mid(band_line + 512 / 32 * 77));
        // A second load and save must reproduce the first result exactly, band block included.
        page->Set_Windows_Data_From_SP_Read(&image);
        page->Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, first);
    }
}

void Tst_Name_Pages::Name_Edit_Writes_At_Once()
{
    QFETCH(bool, zone);
    const Twin &t = zone ? Zone_Twin : Scan_Twin;
    Memory mem;
    DATA_FILE_READ_WRITE image;
    mem.Load_Into(image);
    QScopedPointer<List_Name_Page> page(Make_Page(t));
    page->Set_Windows_Data_From_SP_Read(&image);
    QSignalSpy names(page.data(), t.Signal);
    // Thirty one-byte characters exceed the entry, so 24 are kept.
    page->Name_Table()->item(5, 0)->setText(QString(30, QLatin1Char('n')));
    // Putting the shortened text back into the cell must not send a second signal.
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.at(0).at(0).value<uchar>(), uchar(5));
    QCOMPARE(names.at(0).at(1).toString(), QString(24, QLatin1Char('n')));
    QCOMPARE(page->Name_Table()->item(5, 0)->text(), QString(24, QLatin1Char('n')));
    // No save was called; the edit alone has put the name into the image.
    QCOMPARE(Image_Bytes(image, t.Names + 24 * 5, 24), QByteArray(24, 'n'));
    QCOMPARE(Image_Bytes(image, t.Names + 24 * 4, 24), QByteArray(24, char(0xFF)));  // untouched
    QCOMPARE(Image_Bytes(image, t.Band + 1, 1), QByteArray("\xFF"));
    // Nothing was ticked and the test did not put this byte there, so a name edit stores the band
    // block along with the name.
    QCOMPARE(uchar(Image_Bytes(image, t.Band + (t.Zone ? 74 : 42), 1).at(0)), uchar(t.Zone ? 0x5A : 0x53));

    page->Name_Table()->item(6, 0)->setText(QString());  // an emptied name stores zero bytes
    // The signal carries the empty text, not the default name; the default returns once the zero
    // bytes are loaded again below.
    QCOMPARE(names.last().at(1).toString(), QString());
    QCOMPARE(Image_Bytes(image, t.Names + 24 * 6, 24), QByteArray(24, '\0'));
    page->Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(page->Name_Table()->item(6, 0)->text(), t.Default_Name(6));
}

void Tst_Name_Pages::Editor_Refuses_Bytes_And_Load_Discards_It()
{
    Memory mem;
    mem.Put(Memory_Map::Zone_Names + 24, Name_Entry("Stored"));
    DATA_FILE_READ_WRITE image;
    mem.Load_Into(image);
    ZONE_SET_FORM page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.Set_Windows_Data_From_SP_Read(&image);
    QTableWidget *table = page.Name_Table();
    table->setCurrentCell(1, 0);
    table->editItem(table->item(1, 0));
    QLineEdit *editor = table->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    // The limit counts bytes, not characters: eight of these take 24 bytes and a ninth would make
    // 27. They have no key code, so each is sent as the text of an unknown key.
    for (const QChar c : QString::fromUtf8("一二三四五六七八九"))
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(editor->text(), QString::fromUtf8("一二三四五六七八"));  // the ninth is refused
    // Loading with the editor still open must drop the typed text instead of committing it over
    // the stored name.
    page.Set_Windows_Data_From_SP_Read(&image);
    // indexWidget also returns an open editor, so null shows that the load closed it.
    QVERIFY(!table->indexWidget(table->model()->index(1, 0)));
    // A late commit from the closed editor would arrive during this wait and show up in the checks
    // below.
    QTest::qWait(1);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Stored"));
    QCOMPARE(Image_Bytes(image, Memory_Map::Zone_Names + 24, 6), QByteArray("Stored"));
}

void Tst_Name_Pages::Band_Popups_Offer_Lists_With_Members()
{
    QFETCH(bool, zone);
    const Twin &t = zone ? Zone_Twin : Scan_Twin;
    Memory mem;
    // A list counts as having members if a slot holds a valid channel or a link word has its bit
    // set. Channel 999 is accepted and 1000 is not, so lists 0, 2 and 17 qualify and list 3 does
    // not.
    mem.Put_Slot(t.Lists, 0, 5, 7);     // list 0: a slot
    mem.Put_Link(t.Links, 12, 1u << 2);  // list 2: only a link word
    mem.Put_Slot(t.Lists, 3, 0, 1000);   // list 3: 1000 is no channel
    mem.Put_Slot(t.Lists, 17, 127, 999); // list 17: a slot
    mem.Put(t.Names + 24 * 17, Name_Entry("Seventeen"));
    QByteArray band(512, char(0xFF));
    if (t.Zone) {
        band[74] = 0x5A;
        // The masks are little-endian: 0D has bits 0, 2 and 3, and 02 in the third byte is bit 16
        // + 1 = 17. Band A takes four bytes, and band B the next four.
        band.replace(66, 8, QByteArray::fromHex("0D000200" "01000000"));  // A: 0, 2, 3, 17; B: 0
    } else {
        band[42] = 0x53;
        band.replace(34, 8, QByteArray::fromHex("0D000200" "01000000"));
    }
    mem.Put(t.Band, band);
    DATA_FILE_READ_WRITE image;
    mem.Load_Into(image);
    QScopedPointer<List_Name_Page> page(Make_Page(t));
    page->Set_Windows_Data_From_SP_Read(&image);
    BandCheckMenu *a = page->Band_Popup(0);
    QCOMPARE(Popup_Texts(a), (QStringList{t.Default_Name(0), t.Default_Name(2), QStringLiteral("Seventeen")}));
    // Bit 3 is gone from the stored selection because its list is not offered.
    QCOMPARE(Check_Menu_Get_Mask(a, 32), uint((1 << 0) | (1 << 2) | (1 << 17)));  // list 3 has no member
    QCOMPARE(page->Band_Button(0)->text(), t.Several(3));
    QCOMPARE(page->Band_Button(1)->text(), t.Default_Name(0));

    // Renaming a list renames its popup item and the one-list summary.
    page->Name_Table()->item(0, 0)->setText(QStringLiteral("Home"));
    // List 0 is the one list ticked in band B, so both its popup item and its button have to
    // follow the rename. The same edit stores the band block, which turns A's first byte from 0D
    // into 05.
    QCOMPARE(Popup_Texts(page->Band_Popup(1)).first(), QStringLiteral("Home"));
    QCOMPARE(page->Band_Button(1)->text(), QStringLiteral("Home"));
    // The save dropped the list without members.
    QCOMPARE(t.Zone ? Image_Bytes(image, t.Band + 66, 4) : Image_Bytes(image, t.Band + 34, 4),
             QByteArray::fromHex("05000200"));
}

void Tst_Name_Pages::Tick_Writes_Band_Block()
{
    QFETCH(bool, zone);
    const Twin &t = zone ? Zone_Twin : Scan_Twin;
    Memory mem;
    // Just these two lists get a member, so popup row 0 is list 2 and row 1 is list 17.
    for (int list : {2, 17})
        mem.Put_Slot(t.Lists, list, 0, 1);
    DATA_FILE_READ_WRITE image;
    mem.Load_Into(image);
    QScopedPointer<List_Name_Page> page(Make_Page(t));
    page->Set_Windows_Data_From_SP_Read(&image);
    BandCheckMenu *a = page->Band_Popup(0);
    QCOMPARE(a->list->count(), 2);
    // Emitting itemClicked takes the same path as a user's click without needing the popup on
    // screen.
    emit a->list->itemClicked(a->list->item(0));
    emit a->list->itemClicked(a->list->item(1));
    QCOMPARE(page->Band_Button(0)->text(), t.Several(2));
    const QByteArray block = Image_Bytes(image, t.Band, 512);
    QCOMPARE(uchar(block[0]), uchar(2));
    QCOMPARE(uchar(block[1]), uchar(0xFF));
    if (t.Zone) {
        // Bits 2 and 17 give 04 00 02 00 for band A; band B stays zero.
        QCOMPARE(block.mid(66, 9), QByteArray::fromHex("04000200" "00000000" "5A"));
    } else {
        // Scan lists keep the selection twice. The two-byte mask at offset 18 has no room for list
        // 17 and holds just bit 2, while the four-byte mask at offset 34 holds both; the two must
        // be written together.
        QCOMPARE(block.mid(18, 5), QByteArray::fromHex("0400" "0000" "53"));
        QCOMPARE(block.mid(34, 9), QByteArray::fromHex("04000200" "00000000" "53"));
    }
    QCOMPARE(block.mid(200, 10), QByteArray(10, char(0xFF)));  // other bytes as read
    // A second click unticks. With list 17 left alone, the button goes from the count to that
    // list's name.
    emit a->list->itemClicked(a->list->item(0));
    QCOMPARE(page->Band_Button(0)->text(), t.Zone ? QStringLiteral("区域17") : QStringLiteral("扫描列表17"));
    emit a->list->itemClicked(a->list->item(1));
    QCOMPARE(page->Band_Button(0)->text(), t.Nothing());
    // With no list ticked, the first byte goes back to FF.
    QCOMPARE(uchar(Image_Bytes(image, t.Band, 1).at(0)), uchar(0xFF));
}

// The band block lacks its last record line: a tick cannot be stored, so the user is told and
// the popup shows what the document holds.
void Tst_Name_Pages::Tick_Without_Band_Block_Is_Told()
{
    QFETCH(bool, zone);
    const Twin &t = zone ? Zone_Twin : Scan_Twin;
    Memory mem;
    for (int list : {2, 17})
        mem.Put_Slot(t.Lists, list, 0, 1);
    DATA_FILE_READ_WRITE image;
    // Offset 0x1E0 is 480, the start of the last 32-byte line in the 512-byte block.
    image.Ram_File_Text = mem.Text_Without_Line(t.Band + 0x1E0);
    // The text was assigned directly, so the address index has to be rebuilt before reads by
    // address.
    image.Build_Addr_Index();
    // A complete block reads as 1024 hex digits; a shorter result confirms that the setup removed
    // a line.
    QVERIFY(image.Read_String_From_Ram_File(t.Band, 512).size() < 1024);
    QScopedPointer<List_Name_Page> page(Make_Page(t));
    page->Set_Windows_Data_From_SP_Read(&image);
    const QString before = image.Ram_File_Text;
    BandCheckMenu *a = page->Band_Popup(0);
    // The popup still offers both lists, since membership comes from the member lists and not from
    // the band block.
    QCOMPARE(a->list->count(), 2);
    Dialog_Answer::Clear();
    // The answer is prepared before the click because the message box may hold up the code that
    // opens it.
    Dialog_Answer::Accept_Message_Box();
    emit a->list->itemClicked(a->list->item(0));
    QTRY_COMPARE(Dialog_Answer::Pending(), 0);
    const char *context = zone ? "ZONE_SET_FORM" : "SCANLIST_SET_FORM";
    // Each seen box is recorded as title|text; both parts are translated in the page's own
    // context, so the check does not depend on the language.
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList(QCoreApplication::translate(context, "提示") + QLatin1Char('|')
                         + QCoreApplication::translate(context, zone ? "区域的 A/B 段选择无法保存：文档中缺少它的数据。"
                                                                     : "扫描列表的 A/B 段选择无法保存：文档中缺少它的数据。")));
    QCOMPARE(page->Band_Button(0)->text(), t.Nothing());
    QVERIFY(!a->list->item(0)->data(BandCheckMenu::Checked_Role).toBool());
    // The image must be unchanged as a whole: a block that cannot be stored completely is not
    // written in part.
    QCOMPARE(image.Ram_File_Text, before);
}

void Tst_Name_Pages::Popup_Flushes_Tables_And_Drops_Emptied_List()
{
    Memory mem;
    mem.Put_Slot(Memory_Map::Scan_Lists, 4, 0, 9);
    mem.Put_Slot(Memory_Map::Scan_Lists, 5, 0, 10);
    QByteArray band(512, char(0xFF));
    band[42] = 0x53;
    // Hex 30 is bits 4 and 5.
    band.replace(34, 4, QByteArray::fromHex("30000000"));  // A: 4 and 5
    mem.Put(Memory_Map::Scan_List_Band, band);
    DATA_FILE_READ_WRITE image;
    mem.Load_Into(image);
    Flush_Window window;
    // The window owns this page and is declared after the image, so both are gone before the image
    // is destroyed.
    auto *page = new SCANLIST_SET_FORM(&window);
    window.show();
    page->Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Check_Menu_Get_Mask(page->Band_Popup(0), 32), 0x30u);
    // A table page emptied list 5 since; the flush puts it into the image before the popup opens.
    image.Write_String_To_Ram_File(Memory_Map::Scan_Lists + 256 * 5, QStringLiteral("FFFF"));
    // Flush_Window just counts, so the list was emptied in the image by hand above. Opening must
    // rebuild the popup from the image, which drops list 5 and turns the mask from 0x30 into 0x10.
    page->Band_Button(0)->click();
    QCOMPARE(window.Flushes, 1);
    QVERIFY(page->Band_Popup(0)->isVisible());
    QCOMPARE(Popup_Texts(page->Band_Popup(0)), QStringList{QStringLiteral("扫描列表4")});
    QCOMPARE(Check_Menu_Get_Mask(page->Band_Popup(0), 32), 0x10u);
    // The same button closes an open popup, and this click requests a flush as well.
    page->Band_Button(0)->click();
    QVERIFY(!page->Band_Popup(0)->isVisible());
    QCOMPARE(window.Flushes, 2);
}

void Tst_Name_Pages::Empty_Popup_Shows_Placeholder()
{
    DATA_FILE_READ_WRITE image;
    Memory().Load_Into(image);
    ZONE_SET_FORM page;
    page.show();
    page.Set_Windows_Data_From_SP_Read(&image);
    page.Band_Button(0)->click();
    BandCheckMenu *a = page.Band_Popup(0);
    QVERIFY(a->isVisible());
    QCOMPARE(Popup_Texts(a), QStringList{QStringLiteral("无可用的区域")});
    // The placeholder row is not a list, so clicking it must neither tick a bit nor change the
    // button.
    emit a->list->itemClicked(a->list->item(0));
    QCOMPARE(Check_Menu_Get_Mask(a, 32), 0u);
    QCOMPARE(page.Band_Button(0)->text(), QStringLiteral("全区域"));
    a->hide();
}

void Tst_Name_Pages::Retranslate_Keeps_Names()
{
    Memory mem;
    mem.Put_Slot(Memory_Map::Zone_Lists, 1, 0, 3);
    DATA_FILE_READ_WRITE image;
    mem.Load_Into(image);
    ZONE_SET_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    page.Name_Table()->item(1, 0)->setText(QStringLiteral("Mine"));
    // Renewing the texts must replace headers and labels but not a name the user typed, in the
    // table or in the popup.
    page.Retranslate_Windows_Text(true);
    QCOMPARE(page.Name_Table()->item(1, 0)->text(), QStringLiteral("Mine"));
    QCOMPARE(page.Name_Table()->horizontalHeaderItem(0)->text(), QStringLiteral("名称"));
    QCOMPARE(Popup_Texts(page.Band_Popup(0)), QStringList{QStringLiteral("Mine")});
    // This page has had no image loaded, so retranslation has to work without one.
    SCANLIST_SET_FORM scan;
    scan.Retranslate_Windows_Text();
    QCOMPARE(scan.Band_Button(0)->text(), QStringLiteral("全信道"));
}

// The .moc include below is needed because the Q_OBJECT classes are defined in this .cpp and not
// in a header.
QTEST_MAIN(Tst_Name_Pages)
#include "tst_name_pages.moc"
