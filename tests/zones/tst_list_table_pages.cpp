// The zone and scan-list table pages: load and save, membership slots, edit menu, row editors.
#include "page_widgets.h"
#include "run_folder.h"
#include "shell/mainwindow.h"
#include "tests/zones/zone_fixtures.h"
#include "zones/list_block_codec.h"
#include "zones/list_name_page.h"
#include "zones/scanlist_table_form.h"
#include "zones/zone_table_form.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace Zone_Fixture;

namespace {

// Drives the zone and scan-list table pages through Qt Test, using memory images built by the
// fixtures. A test usually fills a Memory, hands it to Make, works the page through its slots,
// keys or mouse, and then compares the member text, the table cells and the recorded Change list.
// The member text is the page's list as hex digits, and it reaches the image when the page is
// saved. Make connects the page's change signal to Changes, so an empty Changes means that the
// page announced nothing. The last tests run the same pages inside a MainWindow instead. Tests
// share only the fixture members, which init and cleanup renew around each one.
struct Change
{
    bool Delete;
    int List;
    int Channel;
    bool operator==(const Change &o) const { return Delete == o.Delete && List == o.List && Channel == o.Channel; }
};

// QCOMPARE finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Change. Change{true, 0, 12} prints as "del(0,12)". Qt Test frees the returned buffer with
// delete[], which is why it comes from qstrdup.
char *toString(const Change &c)
{
    return qstrdup(QStringLiteral("%1(%2,%3)").arg(c.Delete ? "del" : "add").arg(c.List).arg(c.Channel).toLatin1());
}

// A slot is four hex digits, so Slots(page, 10, 3) takes 12 characters from position 40. If the
// range runs past the end, mid returns a shorter string and the comparison fails instead of
// reading further.
QString Slots(const List_Table_Page &page, int from, int count)
{
    return page.Member_List_Text().mid(4 * from, 4 * count);
}

// Channels 0-199 present, named "CH<n>", 400 MHz + n kHz.
Memory Channel_Memory()
{
    Memory mem;
    // Presence is cleared before the channels are put in, so the present set is exactly the
    // channels of this loop. The picker test depends on that count of 200.
    mem.Clear_Presence();
    // The last two arguments vary the mode and power columns. Channel 4 gives 4 % 4 = 0 and 4 % 3
    // = 1, which the picker shows as FM and 中功.
    for (int ch = 0; ch < 200; ++ch)
        mem.Put_Channel(ch, 400000000u + 1000u * ch, QByteArray("CH") + QByteArray::number(ch), ch % 4, ch % 3);
    return mem;
}

}  // namespace

// Number_Editor_data stores a QList<Change> in a test-data column, which goes through QVariant and
// so needs the metatype. The macro specialises a Qt template and has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class Tst_List_Table_Pages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for data-driven tests
    // around each data row.
    void init();
    void cleanup();
    void Load_Shows_Slots();
    void Open_And_Save_Changes_Nothing();
    void Change_Slot_data();
    void Change_Slot();
    void Update_One_Display();
    void Short_List_Is_Read_Only();
    void Move_Up_And_Down();
    void Cut_And_Paste();
    void Paste_Past_The_End_Changes_Nothing();
    void Paste_Over_A_Channel_Announces_It();
    void Delete_Rows();
    void Clear_Rows();
    void Insert_Row();
    void Menu_Enables_For_Selection();
    void Shortcuts_Act_On_The_Table();
    void Picker_Lists_Free_Channels_And_Commits();
    void Row_Editors_By_Keys();
    void Number_Editor_data();
    void Number_Editor();
    void Tree_Shows_The_Page_Names();
    void Number_Editor_Zero_On_Empty_Row_Commits_Once();
    void Load_Discards_Open_Editor();
    void Title_And_Retranslate();
    void Shell_Dispatch_Creates_And_Forwards();
    void Hidden_Load_Fits_Columns_When_Shown();

private:
    // Builds a fresh image and page for one list. A test may call it again, and the earlier page
    // and image are then deleted.
    void Make(bool zone, int index, const Memory &mem);
    Run_Folder *Folder = nullptr;
    DATA_FILE_READ_WRITE *Image = nullptr;
    // Held as the common base of both page kinds. Tests cast it to the concrete class to reach
    // slots that only that class has.
    List_Table_Page *Page = nullptr;
    // Announcements in the order they arrived. Make does not clear it, so it runs on over several
    // pages within one test.
    QList<Change> Changes;
};

void Tst_List_Table_Pages::init()
{
    Folder = new Run_Folder;
    // A failure here makes Qt Test skip the test function, so no test runs without its folder.
    QVERIFY(Folder->Is_Valid());
    Changes.clear();
}

void Tst_List_Table_Pages::cleanup()
{
    // The page goes before the image whose pointer it was given. The pointers are reset to null
    // because Make deletes them again at the start of the next test.
    delete Page;
    Page = nullptr;
    delete Image;
    Image = nullptr;
    delete Folder;
    Folder = nullptr;
}

// The order matters: signals are connected before the load, so anything announced while loading
// would be recorded, and the load comes before show, which Hidden_Load_Fits_Columns_When_Shown
// relies on.
void Tst_List_Table_Pages::Make(bool zone, int index, const Memory &mem)
{
    delete Page;
    delete Image;
    Image = new DATA_FILE_READ_WRITE;
    mem.Load_Into(*Image);
    if (zone) {
        // There is no parent widget, so the test object owns the page and deletes it in cleanup or
        // in the next Make.
        auto *page = new ZONE_TABLE_FORM(nullptr, index);
        // The connection is made on the concrete class because the two page kinds name their
        // signals differently. The reference argument carries a result back to the sender, and the
        // recorder leaves it as it is.
        connect(page, &ZONE_TABLE_FORM::Zone_CH_List_Change_Signal, this,
                [this](int &, bool del, int list, int ch) { Changes << Change{del, list, ch}; });
        Page = page;
    } else {
        auto *page = new SCANLIST_TABLE_FORM(nullptr, index);
        connect(page, &SCANLIST_TABLE_FORM::Scan_CH_List_Change_Signal, this,
                [this](int &, bool del, int list, int ch) { Changes << Change{del, list, ch}; });
        Page = page;
    }
    Page->Retranslate_Windows_Text(true);
    Page->Set_Windows_Data_From_SP_Read(Image);
    // A fixed size keeps row positions and column widths comparable. The hidden-load test gives
    // its second page the same size for this reason.
    Page->resize(1055, 817);
    Page->show();
    // Mouse positions and visibility checks need a window that is really on screen. The check ends
    // Make, not the calling test, but by then Page and Image are both set.
    QVERIFY(QTest::qWaitForWindowExposed(Page));
}

void Tst_List_Table_Pages::Load_Shows_Slots()
{
    Memory mem = Channel_Memory();
    // 999 is the highest channel number a slot can hold. The next slot gets 1000, one past it, and
    // must load as an empty row.
    mem.Put_Channel(999, 438500000, "Top");
    mem.Put_Slot(Memory_Map::Scan_Lists, 4, 0, 999);
    mem.Put_Slot(Memory_Map::Scan_Lists, 4, 1, 1000);
    mem.Put_Slot(Memory_Map::Scan_Lists, 4, 2, 12);
    // Put the channel in first, then take its presence bit away, so that its stored data stays
    // while the bitmap says it is absent.
    mem.Put_Channel(300, 145500000, "Gone");
    mem.Put_Slot(Memory_Map::Scan_Lists, 4, 3, 300);
    QByteArray presence = mem.Get(Memory_Map::Channel_Present_Bitmap, 128);
    // Bit n of the bitmap is bit n % 8 of byte n / 8. For channel 300 that is bit 4 of byte 37, so
    // the mask clears 0x10 there and leaves the neighbouring channels alone.
    presence[300 / 8] = char(presence[300 / 8] & ~(1 << (300 % 8)));
    mem.Put(Memory_Map::Channel_Present_Bitmap, presence);
    Make(false, 4, mem);
    QTableWidget *t = Page->Table();
    QCOMPARE(t->rowCount(), 128);
    QCOMPARE(t->columnCount(), 7);
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("999"));
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("438.500000"));
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("Top"));
    QCOMPARE(t->item(0, 5)->text(), QStringLiteral("高功"));
    // The slot with 1000 shows as a blank row and keeps its place, so the slot after it still
    // appears in row 2.
    QCOMPARE(t->item(1, 0)->text(), QString());
    QCOMPARE(t->item(2, 3)->text(), QStringLiteral("CH12"));
    QCOMPARE(t->item(2, 4)->text(), QStringLiteral("FM"));  // 12 % 4 = 0
    QCOMPARE(t->item(3, 3)->text(), QStringLiteral("Gone"));  // absent, shown as stored
    QCOMPARE(t->item(127, 0)->text(), QString());
    QCOMPARE(t->horizontalHeaderItem(3)->text(), QStringLiteral("   信道名称   "));
    // Row headers count from 0, so the last of the 128 rows is labelled 127.
    QCOMPARE(t->verticalHeaderItem(127)->text(), QStringLiteral("127"));
}

void Tst_List_Table_Pages::Open_And_Save_Changes_Nothing()
{
    // Seed 0 keeps the tidy channel memory. Seed 11 fills the memory with random content, so slots
    // can hold values that the table does not show as channels, and the save must still write them
    // back unchanged.
    for (quint32 seed : {0u, 11u}) {
        Memory mem = Channel_Memory();
        if (seed)
            mem.Fill_Random(seed);
        Make(true, 31, mem);
        // The snapshot is the whole image text after the load, so a stray write anywhere in the
        // image would show, not just one in list 31.
        const QString before = Image->Ram_File_Text;
        Page->Save_Windows_Data_To_Ram(Image);
        QCOMPARE(Image->Ram_File_Text, before);
    }
}

void Tst_List_Table_Pages::Change_Slot_data()
{
    QTest::addColumn<bool>("zone");
    QTest::newRow("zone") << true;
    QTest::newRow("scan list") << false;
}

void Tst_List_Table_Pages::Change_Slot()
{
    QFETCH(bool, zone);
    Memory mem = Channel_Memory();
    const int base = zone ? Memory_Map::Zone_Lists : Memory_Map::Scan_Lists;
    mem.Put_Slot(base, 2, 0, 5);
    mem.Put_Slot(base, 2, 1, 0x1234);  // above 999: a free slot
    Make(zone, 2, mem);
    auto call = [&](bool del, int list, int ch) {
        // The preset -7 is a value that none of the expected answers uses. Finding it unchanged
        // proves that the page ignored a call meant for another list.
        int result = -7;
        if (zone)
            static_cast<ZONE_TABLE_FORM *>(Page)->Zone_CH_List_Change_Slot(result, del, list, ch);
        else
            static_cast<SCANLIST_TABLE_FORM *>(Page)->Scan_CH_List_Change_Slot(result, del, list, ch);
        return result;
    };
    // Slot 0 holds 5 and slot 1 holds 0x1234 = 4660, which counts as free, so channel 7 lands in
    // slot 1 and slot 2 stays FFFF.
    QCOMPARE(call(false, 2, 7), List_Change_Added);
    QCOMPARE(Slots(*Page, 0, 3), QStringLiteral("00050007FFFF"));
    QCOMPARE(Page->Table()->item(1, 3)->text(), QStringLiteral("CH7"));
    QCOMPARE(call(false, 2, 5), List_Change_Added);  // already held: no second slot
    QCOMPARE(Slots(*Page, 0, 3), QStringLiteral("00050007FFFF"));
    QCOMPARE(call(false, 3, 9), -7);  // another list
    QCOMPARE(call(true, 3, 5), -7);
    QCOMPARE(call(true, 2, 5), 0);
    // Removal through the slot leaves a gap and does not shift the later slots up, unlike the
    // Delete menu action.
    QCOMPARE(Slots(*Page, 0, 2), QStringLiteral("FFFF0007"));
    QCOMPARE(Page->Table()->item(0, 0)->text(), QString());
    // Channel 7 already fills one slot, so these 127 channels bring the list to exactly 128.
    // Channel 100 takes the gap at slot 0. Channels 200 to 226 are not present in the memory and
    // are accepted all the same, so this slot does not demand presence.
    for (int ch = 100; ch < 227; ++ch)
        QCOMPARE(call(false, 2, ch), List_Change_Added);
    QCOMPARE(call(false, 2, 50), List_Change_Refused);  // full
    // 50 is 0x0032, so the refused channel must not have replaced another member.
    QVERIFY(!Page->Member_List_Text().contains(QStringLiteral("0032")));
    QVERIFY(Changes.isEmpty());  // the slots announce nothing
    Page->Save_Windows_Data_To_Ram(Image);
    // A list takes 256 bytes, so list 2 starts at base + 512. The four bytes are its first two
    // slots, 0x0064 = 100 and 0x0007.
    QCOMPARE(Image_Bytes(*Image, base + 512, 4), QByteArray::fromHex("00640007"));
}

void Tst_List_Table_Pages::Update_One_Display()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 3, 42);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 70, 42);  // a duplicate from elsewhere
    Make(true, 0, mem);
    // A channel record is 48 bytes with the name at offset 8. Writing the three bytes of "New"
    // over "CH42" leaves the final 2, which is why the expected name is "New2".
    Image->Write_String_To_Ram_File(Memory_Map::Channel_Store + 48 * 42 + 8, QStringLiteral("4E6577"));
    int result = 5;
    // The first call names list 1 while the page shows list 0, so the row must keep its old text
    // even though the image has already changed.
    static_cast<ZONE_TABLE_FORM *>(Page)->Zone_CH_List_Update_One_Display_Slot(result, 1, 42);
    QCOMPARE(Page->Table()->item(3, 3)->text(), QStringLiteral("CH42"));
    static_cast<ZONE_TABLE_FORM *>(Page)->Zone_CH_List_Update_One_Display_Slot(result, 0, 42);
    QCOMPARE(Page->Table()->item(3, 3)->text(), QStringLiteral("New2"));
    QCOMPARE(Page->Table()->item(70, 3)->text(), QStringLiteral("New2"));
    QCOMPARE(result, 5);
    // One delete clears all slots holding the channel. Row 70 is checked because stopping at the
    // first match in row 3 would leave it filled.
    static_cast<ZONE_TABLE_FORM *>(Page)->Zone_CH_List_Change_Slot(result, true, 0, 42);
    QCOMPARE(Page->Table()->item(70, 0)->text(), QString());
    QCOMPARE(Slots(*Page, 70, 1), QStringLiteral("FFFF"));
}

void Tst_List_Table_Pages::Short_List_Is_Read_Only()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 1, 0, 3);
    DATA_FILE_READ_WRITE image;
    QString text = mem.Text();
    // Cut the document after the first 64 bytes of zone list 1.
    const int cut = text.indexOf(QStringLiteral("00018140"));
    // indexOf returns -1 if the address is not in the text. Checking first makes sure that the
    // document is really cut at the intended place.
    QVERIFY(cut > 0);
    text.truncate(cut);
    // The page is first made from the complete memory, then given the shortened text and loaded
    // again, so it has to turn read-only on a reload.
    Make(true, 1, mem);
    Image->Ram_File_Text = text;
    // The text was replaced directly, so the address index still describes the old document and
    // must be rebuilt before the page reads through it.
    Image->Build_Addr_Index();
    Page->Set_Windows_Data_From_SP_Read(Image);
    QVERIFY(Page->Is_Read_Only());
    // The 64 bytes left give 32 slots, which is 128 hex digits instead of the usual 512.
    QCOMPARE(Page->Member_List_Text().size(), 128);
    int result = -1;
    static_cast<ZONE_TABLE_FORM *>(Page)->Zone_CH_List_Change_Slot(result, false, 1, 9);
    QCOMPARE(result, List_Change_Unavailable);
    result = -1;
    // The map swaps channels 3 and 4. Slot 0 holds channel 3, so if the renumbering were carried
    // out, the check below would find 0004.
    static_cast<ZONE_TABLE_FORM *>(Page)->Zone_CH_List_Renumber_Slot(result, 1, QVector<int>{0, 1, 2, 4, 3});
    QCOMPARE(result, List_Change_Unavailable);
    QCOMPARE(Page->Member_List_Text().left(4), QStringLiteral("0003"));
    Page->Table()->selectRow(0);
    // The edit slots are called directly, without the menu, so the page itself has to refuse the
    // edit.
    Page->Mouse_Right_Button_Menu_Delete_Slot();
    Page->Mouse_Right_Button_Menu_Insert_Slot();
    const QString before = Image->Ram_File_Text;
    Page->Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Image->Ram_File_Text, before);
    QVERIFY(Changes.isEmpty());
}

void Tst_List_Table_Pages::Move_Up_And_Down()
{
    Memory mem = Channel_Memory();
    for (int k = 0; k < 10; ++k)
        mem.Put_Slot(Memory_Map::Zone_Lists, 0, k, 10 + k);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 126, 50);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    // Rows 5 to 7 hold 15, 16 and 17. Moving the block up sends 14 from row 4 to row 7, so rows 4
    // to 7 read 15, 16, 17, 14, and the selection follows to rows 4 to 6.
    for (int r : {5, 6, 7})
        t->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, 6), true);
    Page->Mouse_Right_Button_Menu_Move_Up_Slot();
    QCOMPARE(Slots(*Page, 4, 4), QStringLiteral("000F00100011000E"));
    QCOMPARE(Page->Get_Selected_Rows(), (QList<int>{4, 5, 6}));
    QCOMPARE(t->item(7, 0)->text(), QStringLiteral("14"));
    t->clearSelection();
    // With a gap in the selection, each row changes places with its own upper neighbour. Rows 2 to
    // 5 hold 12, 13, 15, 16 and become 13, 12, 16, 15.
    for (int r : {3, 5})
        t->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, 6), true);
    Page->Mouse_Right_Button_Menu_Move_Up_Slot();
    QCOMPARE(Slots(*Page, 2, 4), QStringLiteral("000D000C0010000F"));
    t->clearSelection();
    t->selectRow(127);
    const QString before = Page->Member_List_Text();
    // Row 127 has nowhere to go, so the move must change nothing and must not wrap round to the
    // top.
    Page->Mouse_Right_Button_Menu_Move_Down_Slot();
    QCOMPARE(Page->Member_List_Text(), before);
    t->clearSelection();
    t->selectRow(126);
    Page->Mouse_Right_Button_Menu_Move_Down_Slot();
    QCOMPARE(Slots(*Page, 126, 2), QStringLiteral("FFFF0032"));
    QCOMPARE(t->item(127, 3)->text(), QStringLiteral("CH50"));
    // Moving reorders members without adding or removing one, so there is nothing to announce.
    QVERIFY(Changes.isEmpty());
}

void Tst_List_Table_Pages::Cut_And_Paste()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 2, 20);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 4, 40);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    Page->Mouse_Right_Button_Menu_Paste_Slot();  // nothing cut yet
    t->selectRow(2);
    t->setRangeSelected(QTableWidgetSelectionRange(4, 0, 4, 6), true);
    Page->Mouse_Right_Button_Menu_Cut_Slot();
    // Cut just remembers row numbers. The channels stay where they are until a paste succeeds.
    QCOMPARE(Page->Cut_Rows, (QList<int>{2, 4}));
    t->clearSelection();
    t->selectRow(10);
    Page->Mouse_Right_Button_Menu_Paste_Slot();
    QCOMPARE(Slots(*Page, 2, 1), QStringLiteral("FFFF"));
    QCOMPARE(Slots(*Page, 4, 1), QStringLiteral("FFFF"));
    // The first cut row lands on the selected row and the others keep their distance: 2 goes to 10
    // and 4 goes to 12. Row 11 stays empty.
    QCOMPARE(Slots(*Page, 10, 3), QStringLiteral("0014FFFF0028"));
    QCOMPARE(t->item(12, 3)->text(), QStringLiteral("CH40"));
    QCOMPARE(Page->Get_Selected_Rows(), (QList<int>{10, 12}));
    // A successful paste uses up the cut, so a second paste would have nothing to move.
    QVERIFY(Page->Cut_Rows.isEmpty());
    QVERIFY(Changes.isEmpty());
    // Cut and paste on the same rows leave the list as it was.
    const QString before = Page->Member_List_Text();
    t->clearSelection();
    t->selectRow(10);
    Page->Mouse_Right_Button_Menu_Cut_Slot();
    Page->Mouse_Right_Button_Menu_Paste_Slot();
    QCOMPARE(Page->Member_List_Text(), before);
}

void Tst_List_Table_Pages::Paste_Past_The_End_Changes_Nothing()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 0, 1);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 5, 2);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    t->selectRow(0);
    t->setRangeSelected(QTableWidgetSelectionRange(5, 0, 5, 6), true);
    Page->Mouse_Right_Button_Menu_Cut_Slot();
    t->clearSelection();
    t->selectRow(125);  // row 5 would land on 130
    const QString before = Page->Member_List_Text();
    Page->Mouse_Right_Button_Menu_Paste_Slot();
    // The paste is all or nothing. Row 0 would have fitted on 125, but since row 5 does not fit,
    // neither moves, and the cut is kept for another try.
    QCOMPARE(Page->Member_List_Text(), before);
    QCOMPARE(Page->Cut_Rows, (QList<int>{0, 5}));
    QCOMPARE(t->item(5, 0)->text(), QStringLiteral("2"));
}

void Tst_List_Table_Pages::Paste_Over_A_Channel_Announces_It()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 6, 0, 1);
    mem.Put_Slot(Memory_Map::Zone_Lists, 6, 3, 7);
    Make(true, 6, mem);
    QTableWidget *t = Page->Table();
    t->selectRow(0);
    Page->Mouse_Right_Button_Menu_Cut_Slot();
    t->clearSelection();
    t->selectRow(3);
    Page->Mouse_Right_Button_Menu_Paste_Slot();
    QCOMPARE(Slots(*Page, 0, 4), QStringLiteral("FFFFFFFFFFFF0001"));
    // Channel 1 only changed its row and stays a member, so it is not announced. Channel 7 was
    // overwritten and held no other slot, so its removal is.
    QCOMPARE(Changes, (QList<Change>{{true, 6, 7}}));
}

void Tst_List_Table_Pages::Delete_Rows()
{
    Memory mem = Channel_Memory();
    for (int k = 0; k < 128; ++k)
        mem.Put_Slot(Memory_Map::Scan_Lists, 9, k, k);
    Make(false, 9, mem);
    QTableWidget *t = Page->Table();
    t->selectRow(3);
    Page->Mouse_Right_Button_Menu_Delete_Slot();
    // Delete closes the gap: the later rows move up by one and an empty slot comes in at the end.
    QCOMPARE(Slots(*Page, 2, 3), QStringLiteral("000200040005"));
    QCOMPARE(Slots(*Page, 127, 1), QStringLiteral("FFFF"));
    QCOMPARE(t->item(3, 0)->text(), QStringLiteral("4"));
    QCOMPARE(Changes, (QList<Change>{{true, 9, 3}}));
    QVERIFY(Page->Get_Selected_Rows().isEmpty());
    Changes.clear();
    t->selectRow(3);
    t->setRangeSelected(QTableWidgetSelectionRange(4, 0, 4, 6), true);
    Page->Mouse_Right_Button_Menu_Delete_Slot();
    QCOMPARE(Slots(*Page, 2, 2), QStringLiteral("00020006"));
    QCOMPARE(Slots(*Page, 125, 3), QStringLiteral("FFFFFFFFFFFF"));
    // After the first delete, rows 3 and 4 hold channels 4 and 5. The announcements name channels,
    // not rows, and come in row order.
    QCOMPARE(Changes, (QList<Change>{{true, 9, 4}, {true, 9, 5}}));
    Changes.clear();
    t->selectRow(127);  // an empty row
    Page->Mouse_Right_Button_Menu_Delete_Slot();
    QVERIFY(Changes.isEmpty());
}

void Tst_List_Table_Pages::Clear_Rows()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 1, 11);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 3, 13);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 9, 11);  // a duplicate: 11 stays a member
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    t->selectRow(2);  // only an empty row: nothing
    Page->Mouse_Right_Button_Menu_Clear_Slot();
    t->selectRow(1);
    // The range adds rows 2 and 3 to row 1, so the selection mixes an empty row with two filled
    // ones.
    t->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, 6), true);
    Page->Mouse_Right_Button_Menu_Clear_Slot();
    QCOMPARE(Slots(*Page, 0, 4), QStringLiteral("FFFFFFFFFFFFFFFF"));
    QCOMPARE(t->item(3, 0)->text(), QString());
    QCOMPARE(Slots(*Page, 9, 1), QStringLiteral("000B"));
    // Only 13 has left the list. Channel 11 was cleared from row 1 but is still held in row 9, so
    // announcing it would tell others that it is gone.
    QCOMPARE(Changes, (QList<Change>{{true, 0, 13}}));
    // Clear keeps the selection because the rows stay in place. Delete drops it, since other
    // channels have moved into those rows.
    QCOMPARE(Page->Get_Selected_Rows(), (QList<int>{1, 2, 3}));
}

void Tst_List_Table_Pages::Insert_Row()
{
    Memory mem = Channel_Memory();
    for (int k = 0; k < 10; ++k)
        mem.Put_Slot(Memory_Map::Zone_Lists, 0, k, 100 + k);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    t->selectRow(5);
    t->setRangeSelected(QTableWidgetSelectionRange(9, 0, 9, 6), true);
    // Two rows are selected but one blank is inserted, at the first of them. Channel 105 moves
    // from row 5 to 6, and 109 (0x006D) moves from row 9 to 10.
    Page->Mouse_Right_Button_Menu_Insert_Slot();
    QCOMPARE(Slots(*Page, 4, 3), QStringLiteral("0068FFFF0069"));
    QCOMPARE(Slots(*Page, 10, 1), QStringLiteral("006D"));
    QCOMPARE(t->item(6, 0)->text(), QStringLiteral("105"));
    QCOMPARE(t->item(5, 0)->text(), QString());
    // The list keeps its 128 slots, so the insert pushes one slot off the end. That is why a
    // filled last slot blocks it, as the next part shows.
    QCOMPARE(Page->Member_List_Text().size(), 512);
    // A channel in the last slot: Insert does nothing.
    int result = 0;
    static_cast<ZONE_TABLE_FORM *>(Page)->Zone_CH_List_Change_Slot(result, false, 0, 1);
    Page->Member_List_Text();
    Memory full = Channel_Memory();
    full.Put_Slot(Memory_Map::Zone_Lists, 0, 127, 3);
    Make(true, 0, full);
    Page->Table()->selectRow(0);
    const QString before = Page->Member_List_Text();
    Page->Mouse_Right_Button_Menu_Insert_Slot();
    QCOMPARE(Page->Member_List_Text(), before);
    QVERIFY(Changes.isEmpty());
}

void Tst_List_Table_Pages::Menu_Enables_For_Selection()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 40, 4);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    const QList<QAction *> a = Page->Edit_Actions();  // up, down, clear, delete, cut, paste, insert
    // The menu has nine entries against the seven edit actions, and its order differs: cut, index
    // 4 in Edit_Actions, stands first.
    QCOMPARE(Page->Edit_Menu()->actions().size(), 9);
    QCOMPARE(Page->Edit_Menu()->actions().at(0), a[4]);
    // Nothing selected: the clicked row becomes the selection.
    const QPoint on_row_2 = t->visualRect(t->model()->index(2, 1)).center();
    Page->on_Mouse_Right_Button_Menu_Requested(on_row_2);
    QCOMPARE(Page->Get_Selected_Rows(), QList<int>{2});
    QVERIFY(a[0]->isEnabled());
    QVERIFY(!a[2]->isEnabled());  // an empty row: nothing to clear
    QVERIFY(!a[5]->isEnabled());  // nothing cut
    QVERIFY(a[6]->isEnabled());
    Page->Edit_Menu()->hide();
    t->clearSelection();
    t->selectRow(40);
    // Row 127 in the selection rules out moving down, while row 40 still gives Clear something to
    // clear.
    t->setRangeSelected(QTableWidgetSelectionRange(127, 0, 127, 6), true);
    Page->on_Mouse_Right_Button_Menu_Requested(t->visualRect(t->model()->index(40, 1)).center());
    QVERIFY(!a[1]->isEnabled());
    QVERIFY(a[2]->isEnabled());
    Page->Edit_Menu()->hide();
    // A right press on an unselected row makes it the only selection; inside the selection keeps it.
    t->scrollToTop();
    QTest::mousePress(t->viewport(), Qt::RightButton, {}, on_row_2);
    QCOMPARE(Page->Get_Selected_Rows(), QList<int>{2});
    t->setRangeSelected(QTableWidgetSelectionRange(3, 0, 3, 6), true);
    // Row 2 is already part of the selection, so this press must not reduce it to a single row.
    // Otherwise a right click could not open the menu for several rows.
    QTest::mousePress(t->viewport(), Qt::RightButton, {}, on_row_2);
    QCOMPARE(Page->Get_Selected_Rows(), (QList<int>{2, 3}));
    // Below the last row: no menu.
    t->setRowCount(128);
    Page->Edit_Menu()->hide();
}

void Tst_List_Table_Pages::Shortcuts_Act_On_The_Table()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 1, 11);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 2, 12);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    Page->activateWindow();
    t->setFocus();
    // The key tests need the table to hold the keyboard focus, and a window gets it some time
    // after the request, so the test waits.
    QVERIFY(QTest::qWaitFor([t] { return t->hasFocus(); }));
    t->selectRow(2);
    QTest::keyClick(t, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(Slots(*Page, 1, 2), QStringLiteral("000C000B"));
    // Ctrl+D works without selecting again because the selection followed the channel to row 1. It
    // therefore undoes the Ctrl+U before it.
    QTest::keyClick(t, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Slots(*Page, 1, 2), QStringLiteral("000B000C"));
    t->clearSelection();
    t->selectRow(2);
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(Slots(*Page, 2, 1), QStringLiteral("FFFF"));
    QCOMPARE(Changes, (QList<Change>{{true, 0, 12}}));
    QVERIFY(QTest::qWaitFor([t] { return t->hasFocus(); }));  // back from the progress box
    t->clearSelection();
    t->selectRow(1);
    QTest::keyClick(t, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(Slots(*Page, 1, 2), QStringLiteral("FFFF000B"));
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);  // nothing cut
    QCOMPARE(Slots(*Page, 1, 2), QStringLiteral("FFFF000B"));
}

void Tst_List_Table_Pages::Picker_Lists_Free_Channels_And_Commits()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 0, 12);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 1, 3);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    // The clicked column decides the editor: column 3 opens the channel picker here, while column
    // 0 opens the number editor in the tests below.
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 3)).center());
    QComboBox *picker = Page->Channel_Picker();
    QVERIFY(picker && picker->isVisible());
    // The picker needs the width of the whole row, so the row's first cell spans all seven columns
    // while it is open.
    QCOMPARE(t->columnSpan(0, 0), 7);
    // The row's own channel 12 stays in the list, so that the picker can show it as the current
    // choice.
    QCOMPARE(picker->count(), 199);  // 200 present, channel 3 held by row 1
    QVERIFY(picker->currentText().startsWith(QStringLiteral("[012]   :   [400.012000]")));
    QCOMPARE(picker->itemData(picker->currentIndex(), Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 128));
    // Channel 3 is left out, so the entries run 0, 1, 2, 4 and index 3 is channel 4.
    QCOMPARE(picker->itemText(3), QStringLiteral("[004]   :   [400.004000]   [400.004000]   [CH4]   [FM]   [中功]   [载波]"));
    QVERIFY(QTest::qWaitFor([picker] { return picker->view()->isVisible(); }, 5000));
    const int row20 = picker->findText(QStringLiteral("[020]"), Qt::MatchStartsWith);
    // The popup shows a few entries at a time. Without scrolling, the entry's rectangle could lie
    // outside the viewport and the release would miss it.
    picker->view()->scrollTo(picker->model()->index(row20, 0));
    const QPoint at = picker->view()->visualRect(picker->model()->index(row20, 0)).center();
    QTest::mouseRelease(picker->view()->viewport(), Qt::LeftButton, {}, at);
    // The choice is committed a little after the click, so the test waits for both announcements,
    // the old channel's removal and then the new one's arrival.
    QVERIFY(QTest::qWaitFor([this] { return Changes.size() == 2; }, 5000));
    QCOMPARE(Changes, (QList<Change>{{true, 0, 12}, {false, 0, 20}}));
    QCOMPARE(Slots(*Page, 0, 1), QStringLiteral("0014"));
    QCOMPARE(t->item(0, 0)->text(), QStringLiteral("20"));
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("CH20"));
    QVERIFY(!picker->isVisible());
    QCOMPARE(t->columnSpan(0, 0), 1);
    // An empty row: no current item.
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(5, 2)).center());
    // An empty row must not preselect an entry, or closing the picker could look like a choice of
    // the first channel.
    QCOMPARE(Page->Channel_Picker()->currentIndex(), -1);
    QTest::keyClick(Page->Channel_Picker(), Qt::Key_Escape);
    QVERIFY(!Page->Channel_Picker()->isVisible());
    QCOMPARE(t->columnSpan(5, 0), 1);
}

// By keyboard alone: Return or Alt+Down opens a row's editor as a double click does, Escape
// closes it with no change and the arrows then move the cursor, Return picks in the picker's
// list and ends the number; the keys go back to the table.
void Tst_List_Table_Pages::Row_Editors_By_Keys()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 0, 12);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 1, 3);
    Make(true, 0, mem);
    Page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Page));
    QTableWidget *t = Page->Table();
    t->setFocus();
    // The current column picks the editor for the keys too: column 3 gives the picker, and column
    // 0 further down gives the number editor.
    t->setCurrentCell(0, 3);
    Press_Key(Page, Qt::Key_Return);
    QVERIFY(Page->Channel_Picker() && Page->Channel_Picker()->isVisible());
    // The picker widget is visible before its list drops down. Waiting for the popup makes sure
    // that the next key goes to the list.
    QTRY_VERIFY(QApplication::activePopupWidget());
    Press_Key(Page, Qt::Key_Escape);
    QVERIFY(!Page->Channel_Picker()->isVisible());
    QCOMPARE(t->columnSpan(0, 0), 1);
    QCOMPARE(QApplication::focusWidget(), t);
    Press_Key(Page, Qt::Key_Down);
    QCOMPARE(t->currentRow(), 1);
    // Escape must leave both slots as loaded, 0x000C = 12 and 0x0003, and the Down key after it
    // moves the cursor instead of changing a channel.
    QCOMPARE(Slots(*Page, 0, 2), QStringLiteral("000C0003"));
    QVERIFY(Changes.isEmpty());

    t->setCurrentCell(0, 3);
    Press_Key(Page, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The list opens on the row's channel 12, so one Down reaches 13.
    Press_Key(Page, Qt::Key_Down);
    Press_Key(Page, Qt::Key_Return);
    QTRY_COMPARE(Changes, (QList<Change>{{true, 0, 12}, {false, 0, 13}}));
    QCOMPARE(Slots(*Page, 0, 1), QStringLiteral("000D"));
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("CH13"));
    QVERIFY(!Page->Channel_Picker()->isVisible());
    QCOMPARE(QApplication::focusWidget(), t);

    Changes.clear();
    t->setCurrentCell(1, 0);
    Press_Key(Page, Qt::Key_Return);
    QVERIFY(Page->Channel_Number_Editor() && Page->Channel_Number_Editor()->isVisible());
    // The typed digit replaces the old number: the slot ends as 9, not 39, so the editor opens
    // with its text selected.
    QTest::keyClicks(Key_Receiver(), QStringLiteral("9"));
    Press_Key(Page, Qt::Key_Return);
    QCOMPARE(Slots(*Page, 1, 1), QStringLiteral("0009"));
    QCOMPARE(Changes, (QList<Change>{{true, 0, 3}, {false, 0, 9}}));
    QCOMPARE(QApplication::focusWidget(), t);
}

void Tst_List_Table_Pages::Number_Editor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Change>>("changes");
    QTest::newRow("present, free") << "9" << "0009" << "CH9" << QList<Change>{{true, 0, 7}, {false, 0, 9}};
    // A channel already in the list may not take a second slot. The row falls back to channel 7
    // and nothing is announced.
    QTest::newRow("held elsewhere") << "3" << "0007" << "CH7" << QList<Change>{};
    // An absent channel differs from a held one: the row is emptied, so channel 7 is announced as
    // removed and no addition follows.
    QTest::newRow("absent") << "500" << "FFFF" << "" << QList<Change>{{true, 0, 7}};
    QTest::newRow("unchanged") << "" << "0007" << "CH7" << QList<Change>{};
}

void Tst_List_Table_Pages::Number_Editor()
{
    QFETCH(QString, typed);
    QFETCH(QString, slot);
    QFETCH(QString, name);
    QFETCH(QList<Change>, changes);
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 0, 7);
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 1, 3);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 0)).center());
    QSpinBox *editor = Page->Channel_Number_Editor();
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->value(), 7);
    if (!typed.isEmpty()) {
        QTest::keyClicks(editor, typed);
        // While typing, the row previews the number. Both a held and an absent channel show a
        // blank row at this stage, and Return then decides between restoring 7 and clearing the
        // slot.
        if (typed == QLatin1String("3") || typed == QLatin1String("500"))
            QCOMPARE(t->item(0, 3)->text(), QString());  // the preview empties the row
        else
            QCOMPARE(t->item(0, 3)->text(), QStringLiteral("CH9"));
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(Slots(*Page, 0, 1), slot);
    QCOMPARE(t->item(0, 3)->text(), name);
    QCOMPARE(Changes, changes);
    QVERIFY(!editor->isVisible());
}

void Tst_List_Table_Pages::Number_Editor_Zero_On_Empty_Row_Commits_Once()
{
    Make(true, 0, Channel_Memory());
    QTableWidget *t = Page->Table();
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(4, 0)).center());
    QSpinBox *editor = Page->Channel_Number_Editor();
    // An empty row opens with 0, which is also a valid channel number. The value alone cannot tell
    // the two apart, so the page has to notice whether something was typed.
    QCOMPARE(editor->value(), 0);
    QTest::keyClick(editor, Qt::Key_Return);  // untouched: nothing
    QCOMPARE(Slots(*Page, 4, 1), QStringLiteral("FFFF"));
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(4, 0)).center());
    editor = Page->Channel_Number_Editor();
    QTest::keyClicks(editor, QStringLiteral("0"));
    QTest::keyClick(editor, Qt::Key_Return);
    t->setFocus();  // the hide after Enter must not commit again
    QCOMPARE(Slots(*Page, 4, 1), QStringLiteral("0000"));
    // One addition and no removal: the row was empty before, and the focus change after Return did
    // not commit a second time.
    QCOMPARE(Changes, (QList<Change>{{false, 0, 0}}));
}

void Tst_List_Table_Pages::Load_Discards_Open_Editor()
{
    Memory mem = Channel_Memory();
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 0, 7);
    Make(true, 0, mem);
    QTableWidget *t = Page->Table();
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 0)).center());
    // The 9 is typed but not confirmed. The load that follows must throw it away, or the old edit
    // would be written into freshly loaded data.
    QTest::keyClicks(Page->Channel_Number_Editor(), QStringLiteral("9"));
    Page->Set_Windows_Data_From_SP_Read(Image);
    QVERIFY(!Page->Channel_Number_Editor()->isVisible());
    QCOMPARE(Slots(*Page, 0, 1), QStringLiteral("0007"));
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("CH7"));
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 2)).center());
    // New texts rebuild what the table shows, so an open picker is closed and the span it set on
    // the row is taken back.
    Page->Retranslate_Windows_Text(false);
    QVERIFY(!Page->Channel_Picker()->isVisible());
    QCOMPARE(t->columnSpan(0, 0), 1);
    QVERIFY(Changes.isEmpty());
}

void Tst_List_Table_Pages::Title_And_Retranslate()
{
    Make(false, 7, Channel_Memory());
    QCOMPARE(Page->Title_Label()->text(), QStringLiteral("|扫描列表X|"));
    // The title joins the list number and the given name. Retranslating returns it to the
    // placeholder, so the name has to be set again afterwards.
    Page->Set_Title_Label(QStringLiteral("Airband"));
    QCOMPARE(Page->Title_Label()->text(), QStringLiteral("『7』 :  Airband"));
    Page->Retranslate_Windows_Text(false);
    QCOMPARE(Page->Title_Label()->text(), QStringLiteral("|扫描列表X|"));
    QCOMPARE(Page->Edit_Actions().at(0)->text(), QStringLiteral("上移"));
    QCOMPARE(Page->Table()->horizontalHeaderItem(0)->text(), QStringLiteral("信道号"));
}

// A table loaded while hidden holds its columns and fits them when shown, to the same widths as a
// table loaded while on screen; a later load while hidden keeps the fitted widths until shown again.
void Tst_List_Table_Pages::Hidden_Load_Fits_Columns_When_Shown()
{
    Memory mem = Channel_Memory();
    // A name far longer than the rest makes the fitted name column clearly wider, so columns that
    // were never fitted would not match.
    mem.Put_Channel(999, 438500000, "A much longer name");
    mem.Put_Slot(Memory_Map::Zone_Lists, 2, 0, 999);
    mem.Put_Slot(Memory_Map::Zone_Lists, 2, 1, 12);
    Make(true, 2, mem);  // loaded hidden, then shown
    QHeaderView *header = Page->Table()->horizontalHeader();
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::ResizeToContents);
    QList<int> fitted;
    for (int c = 0; c < header->count(); ++c)
        fitted << header->sectionSize(c);

    // The reference page takes the other order: shown first, then loaded from the same image with
    // the same texts and size. The order of show and load is then the only difference between the
    // two.
    ZONE_TABLE_FORM shown(nullptr, 2);
    shown.Retranslate_Windows_Text(true);
    shown.resize(1055, 817);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.Set_Windows_Data_From_SP_Read(Image);
    // Lets queued layout work finish before the widths are read.
    QCoreApplication::processEvents();
    QList<int> widths;
    for (int c = 0; c < shown.Table()->horizontalHeader()->count(); ++c)
        widths << shown.Table()->horizontalHeader()->sectionSize(c);
    QCOMPARE(widths, fitted);

    Page->hide();
    Page->Set_Windows_Data_From_SP_Read(Image);
    QCoreApplication::processEvents();
    // While the page is hidden the columns are held in Fixed mode, so a load does not make the
    // header measure its contents again. Showing the page switches back to ResizeToContents.
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::Fixed);
    Page->show();
    QCOMPARE(header->sectionResizeMode(0), QHeaderView::ResizeToContents);
    widths.clear();
    for (int c = 0; c < header->count(); ++c)
        widths << header->sectionSize(c);
    QCOMPARE(widths, fitted);
}

void Tst_List_Table_Pages::Shell_Dispatch_Creates_And_Forwards()
{
    QScopedPointer<MainWindow> window(new MainWindow);  // with the default document loaded
    QVERIFY(window->Read_Wirte_Temp_File && window->Read_Wirte_Temp_File->Ensure_Addr_Index_Ready());
    int result = -1;
    // The test has not opened zone table 3, so the dispatch has to provide it before it can add
    // the channel. Zone_Table(3) afterwards returns that page.
    window->Memory_Zone_CH_List_Change_Dispatch(result, false, 3, 12);
    QCOMPARE(result, List_Change_Added);
    auto *table = qobject_cast<ZONE_TABLE_FORM *>(window->Zone_Table(3));
    QVERIFY(table);
    QCOMPARE(table->Member_List_Text().left(4), QStringLiteral("000C"));
    window->Memory_Scan_CH_List_Change_Dispatch(result, false, 31, 5);
    auto *scan = qobject_cast<SCANLIST_TABLE_FORM *>(window->ScanList_Table(31));
    QVERIFY(scan);
    QCOMPARE(scan->Member_List_Text().left(4), QStringLiteral("0005"));
    // The last valid list is 31. The call has no table to go to and must simply return.
    window->Memory_Zone_CH_List_Change_Dispatch(result, false, 32, 5);  // no such list
    // The band popups' flush puts the tables' lists into the image.
    window->FlushZoneScanListTablesToRam();
    // Zone list 3 starts 3 * 256 = 768 bytes into the zone area, and its first two bytes must now
    // hold channel 12 as 000C.
    QCOMPARE(window->Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Zone_Lists + 3 * 256, 2),
             QStringLiteral("000C"));
    // A name edit on the zone page renames the page-tree entry.
    window->Ensure_Page(Zone_Set_Page);
    auto *names = qobject_cast<List_Name_Page *>(window->Page(Zone_Set_Page));
    QVERIFY(names);
    // Setting the item text stands in for a user's edit and sets off the same change handling.
    names->Name_Table()->item(3, 0)->setText(QStringLiteral("Repeaters"));
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QTreeWidgetItem *zones = MainWindow::Find_Top_Level_Item(tree, QCoreApplication::translate("MainWindow", "区域"));
    QVERIFY(zones);
    // Child 0 of the group is not one of the names. They start at child 1, so zone 3 is child 4.
    QCOMPARE(zones->child(4)->text(0), QStringLiteral("Repeaters"));
}

// The page tree decodes the stored names as the name pages do, also names with a stray 0xFF or
// an inner run of zero bytes.
void Tst_List_Table_Pages::Tree_Shows_The_Page_Names()
{
    QScopedPointer<MainWindow> window(new MainWindow);
    DATA_FILE_READ_WRITE *image = window->Read_Wirte_Temp_File;
    QVERIFY(image && image->Ensure_Addr_Index_Ready());
    const QStringList entries = {
        QStringLiteral("41FF42"),             // stray 0xFF
        QStringLiteral("414243000000444546"), // inner zero run
        QStringLiteral("3100000041"),         // a zero run off the byte grid
        QStringLiteral("FFFFFF4142"),         // erased start
        QStringLiteral("E4B8AD"),             // UTF-8
    };
    for (int kind = 0; kind < 2; ++kind) {
        const int base = kind == 0 ? Memory_Map::Zone_Names : Memory_Map::Scan_List_Names;
        // Padding with zero digits to the full name width overwrites what the default document
        // stored there, so no old characters remain behind a short entry.
        for (int i = 0; i < entries.size(); ++i)
            QVERIFY(image->Write_String_To_Ram_File(base + List_Block::Name_Bytes * i,
                                                    entries[i].leftJustified(List_Block::Name_Digits, QLatin1Char('0'))));
    }
    // The names were written straight into the image, which the tree does not watch, so it must be
    // told to read them again.
    window->Refresh_Zone_ScanList_Names();
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    for (int kind = 0; kind < 2; ++kind) {
        QTreeWidgetItem *top = MainWindow::Find_Top_Level_Item(
            tree, QCoreApplication::translate("MainWindow", kind == 0 ? "区域" : "扫描列表"));
        QVERIFY(top);
        QStringList shown;
        for (int i = 0; i < entries.size(); ++i)
            shown << top->child(i + 1)->text(0);
        const Page_Id id = kind == 0 ? Zone_Set_Page : ScanList_Set_Page;
        window->Ensure_Page(id);
        auto *names = qobject_cast<List_Name_Page *>(window->Page(id));
        QVERIFY(names);
        // The name page is the reference: whatever it makes of an odd entry, the tree has to show
        // the same text.
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(shown[i], names->Name_Table()->item(i, 0)->text());
        // The bytes 41 FF 42 stop at the stray FF, so the B after it is dropped. The next entry
        // stops at its zero bytes in the same way and loses DEF.
        QCOMPARE(shown[0], QStringLiteral("A"));
        QCOMPARE(shown[1], QStringLiteral("ABC"));
        // A name that begins with FF counts as empty and falls back to the numbered default. The
        // number is the entry's own index, 3, counted from 0.
        QCOMPARE(shown[3], QCoreApplication::translate(kind == 0 ? "ZONE_SET_FORM" : "SCANLIST_SET_FORM",
                                                       kind == 0 ? "区域%1" : "扫描列表%1").arg(3));
    }
}

// The macro supplies main with a QApplication, which the widgets need. The moc file is included
// below it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(Tst_List_Table_Pages)
#include "tst_list_table_pages.moc"
