// The scan-edge page: deferred loads, the block mapping, cell edits, selectors and band popups.
#include "page_widgets.h"
#include "run_folder.h"
#include "shell/settings_keys.h"
#include "tests/zones/zone_fixtures.h"
#include "zones/band_check_menu.h"
#include "zones/scan_edge_block.h"
#include "zones/scan_edge_set_form.h"

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace Zone_Fixture;

namespace {

// Starts from the default block, so a row that is not in the list keeps its default record. Only
// the low version byte is set, and bytes 6 and 7 stay as initScanEdgeBlock left them.
QByteArray Block_With(const QList<QPair<int, QByteArray>> &records, int version = 2, quint32 mask_a = 0,
                      quint32 mask_b = 0)
{
    QByteArray block;
    initScanEdgeBlock(block);
    block[4] = char(version);
    block.replace(8, 8, QByteArray(8, '\0'));
    for (int i = 0; i < 4; ++i) {
        // Stores the masks with the low byte first: 0x206 becomes 06 02 00 00.
        block[8 + i] = char(mask_a >> (8 * i));
        block[12 + i] = char(mask_b >> (8 * i));
    }
    // Record n starts at 16 + 36 * n, so record 2 is at 88 and the 32 records end at 1168.
    for (const auto &r : records)
        block.replace(16 + 36 * r.first, 36, r.second);
    return block;
}

// The default codes, step 2 (5k) and mode 0 (FM), form a valid pair, so a test names codes only
// where they matter.
QByteArray Edge(const char *name, quint32 low, quint32 high, int step = 2, int mode = 0)
{
    return Encode_Scan_Edge_Record(QString::fromUtf8(name), low, high, uchar(step), uchar(mode));
}

// Gives the entries in list order. The popup lists valid edges only, so a position in this list is
// not a table row.
QStringList Popup_Texts(BandCheckMenu *menu)
{
    QStringList texts;
    for (int i = 0; i < menu->list->count(); ++i)
        texts << menu->list->item(i)->text();
    return texts;
}

}  // namespace

// Each test gets a new folder, image and page from init(). Load() puts a block into the image and
// hands the image to the page, which applies it once it is shown. The tests then edit cells,
// selectors or ticks, save the page into the same image and read the bytes back with Image_Bytes.
class Tst_Scan_Edge_Page : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void New_Page();
    void Garbled_Limits_Are_The_Shipped_Ones_data();
    void Garbled_Limits_Are_The_Shipped_Ones();
    void Load_Waits_For_Show();
    void Block_To_Rows();
    void Version_1_Saved_As_Version_2();
    void Open_And_Save_Changes_Nothing();
    void Typing_A_Low_Frequency();
    void Frequencies_Are_Clamped_data();
    void Frequencies_Are_Clamped();
    void Low_Keeps_A_Valid_High();
    void Invalid_Range_Keeps_Selector_Codes();
    void Selectors_By_Keys();
    void Ticks_Write_The_Block();
    void Save_Skips_While_A_Load_Waits();
    void Retranslate_Keeps_Selections();
    void Undecodable_Names_Stay_As_Stored_data();
    void Undecodable_Names_Stay_As_Stored();
    void Undecodable_Records_Stay_Unless_Edited();

private:
    void Load(const QByteArray &block, bool show = true);
    // The three objects belong to the fixture: init() creates them and cleanup() deletes them.
    Run_Folder *Folder = nullptr;
    DATA_FILE_READ_WRITE *Image = nullptr;
    SCAN_EDGE_SET_FORM *Page = nullptr;
};

// The folder comes before the page because the page takes its frequency limits from the settings
// while it is constructed.
void Tst_Scan_Edge_Page::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Image = new DATA_FILE_READ_WRITE;
    Page = new SCAN_EDGE_SET_FORM;
}

// Deletes in reverse order of creation, so the page goes before the image it was handed.
void Tst_Scan_Edge_Page::cleanup()
{
    delete Page;
    delete Image;
    delete Folder;
}

// With show set to false the request stays waiting, which the deferred-load test needs. Otherwise
// this returns after the page has caught up with its newest request.
void Tst_Scan_Edge_Page::Load(const QByteArray &block, bool show)
{
    Memory mem;
    mem.Put(Memory_Map::Scan_Edge, block);
    mem.Load_Into(*Image);
    Page->Set_Windows_Data_From_SP_Read(Image);
    if (show) {
        Page->show();
        // A first show applies the load from the event loop, so the table can't be read right
        // after show(). Equal generation numbers mean that no request is waiting. On a page
        // already visible they are equal at once.
        QVERIFY(QTest::qWaitFor([this] { return Page->Applied_Generation() == Page->Requested_Generation(); }));
    }
}

void Tst_Scan_Edge_Page::New_Page()
{
    QTableWidget *t = Page->Table();
    QCOMPARE(t->rowCount(), 32);
    QCOMPARE(t->columnCount(), 5);
    QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("频率低 (MHz)"));
    QCOMPARE(t->columnWidth(1), 168);
    // The first and the last row stand for the whole table. Selectors exist even for empty rows,
    // but hidden.
    for (int r : {0, 31}) {
        QVERIFY(Page->Step_Selector(r) && Page->Mode_Selector(r));
        // The page has not been shown, so isVisible() would be false for any child. isVisibleTo()
        // tells whether the selector itself is hidden.
        QVERIFY(!Page->Step_Selector(r)->isVisibleTo(Page));
        QCOMPARE(Page->Step_Selector(r)->currentText(), QStringLiteral("5k"));
    }
    QCOMPARE(Page->Band_Button(0)->text(), QStringLiteral("关"));
    QCOMPARE(Page->Low_Limit(), 108000000u);
    QCOMPARE(Page->High_Limit(), 585000000u);
}

// A limit written in hexadecimal or missing is the shipped one, never 0 (which would clamp every
// edge to nothing).
void Tst_Scan_Edge_Page::Garbled_Limits_Are_The_Shipped_Ones_data()
{
    QTest::addColumn<QVariant>("low");
    QTest::addColumn<QVariant>("high");
    QTest::addColumn<uint>("low_limit");
    QTest::addColumn<uint>("high_limit");
    QTest::newRow("decimal") << QVariant(136000000) << QVariant(174000000) << 136000000u << 174000000u;
    // 0x81B3200 would be 136000000 if it were read as hexadecimal. The expected 108000000 shows
    // that such text is refused, not converted.
    QTest::newRow("hexadecimal") << QVariant(QStringLiteral("0x81B3200")) << QVariant(QStringLiteral("0x22DE3B40"))
                                 << 108000000u << 585000000u;
    QTest::newRow("missing") << QVariant() << QVariant() << 108000000u << 585000000u;
}

void Tst_Scan_Edge_Page::Garbled_Limits_Are_The_Shipped_Ones()
{
    QFETCH(QVariant, low);
    QFETCH(QVariant, high);
    QFETCH(uint, low_limit);
    QFETCH(uint, high_limit);
    // The settings must be written before the page is constructed. The page from init() already
    // has its limits, so this test builds its own.
    Folder->Set_Setting(Settings_Key::FREQ_LIMIT_LEFT(), low);
    Folder->Set_Setting(Settings_Key::FREQ_LIMIT_RIGHT(), high);
    SCAN_EDGE_SET_FORM page;
    QCOMPARE(page.Low_Limit(), low_limit);
    QCOMPARE(page.High_Limit(), high_limit);
}

void Tst_Scan_Edge_Page::Load_Waits_For_Show()
{
    const QByteArray block = Block_With({{0, Edge("Air", 118000000, 136975000, 4, 2)}});
    Load(block, false);
    QCOMPARE(Page->Table()->item(0, 0)->text(), QString());
    // A request is counted when it is made, even though the hidden page has applied nothing.
    QCOMPARE(Page->Requested_Generation(), 1u);
    Page->Set_Windows_Data_From_SP_Read(Image);  // a second request while hidden
    Page->show();
    QCOMPARE(Page->Applied_Generation(), 0u);  // applied from the event loop
    // The applied number becomes 2, that of the newest request, so neither of the two is left
    // waiting.
    QVERIFY(QTest::qWaitFor([this] { return Page->Applied_Generation() == 2; }));
    QCOMPARE(Page->Table()->item(0, 0)->text(), QStringLiteral("Air"));
    QCOMPARE(Page->Step_Selector(0)->currentText(), QStringLiteral("8.33k"));
    QCOMPARE(Page->Mode_Selector(0)->currentText(), QStringLiteral("AM"));
    QVERIFY(Page->Step_Selector(0)->isVisible());
    // The edit serves as a marker: applying the block again would bring "Air" back.
    Page->Table()->item(0, 0)->setText(QStringLiteral("Mine"));
    Page->hide();
    Page->show();
    // Gives the event loop time to run an apply that showing the page again might have queued.
    QTest::qWait(20);
    QCOMPARE(Page->Table()->item(0, 0)->text(), QStringLiteral("Mine"));  // nothing new to apply
    // A request while visible applies at once.
    Page->Set_Windows_Data_From_SP_Read(Image);
    // This is the third request, after the one in Load() and the one made while hidden. No wait is
    // needed because the page is visible.
    QCOMPARE(Page->Applied_Generation(), 3u);
    QCOMPARE(Page->Table()->item(0, 0)->text(), QStringLiteral("Air"));
}

void Tst_Scan_Edge_Page::Block_To_Rows()
{
    QByteArray nameless = Edge("", 145000000, 146000000);
    // The first name byte is FF and the rest are zero, so there is no text to show and the row
    // gets its default name, "Edge 5".
    nameless[0] = char(0xFF);
    QByteArray mode9 = Edge("M9", 145000000, 145000000);
    mode9[33] = 9;
    // Rows 1, 2 and 4 each break one rule: 8.33k with FM-N, step code 12, and low above high. The
    // name in row 6 fills all 24 bytes without a terminator. Mask A is 0x5 | 0x8, the rows 0, 2
    // and 3, of which row 2 is invalid.
    const QByteArray block = Block_With({{0, Edge("Zero", 144000000, 146000000)},
                                         {1, Edge("FMN833", 118000000, 136000000, 4, 1)},
                                         {2, Edge("Step12", 118000000, 136000000, 12, 0)},
                                         {3, mode9},
                                         {4, Edge("Low", 145000001, 145000000)},
                                         {5, nameless},
                                         {6, QString::fromUtf8("扫描边界名称八个字符").toUtf8().left(24) +
                                                 Edge("", 430000000, 440000000).mid(24)}},
                                        2, 0x5 | 0x8, 0);
    Load(block);
    QTableWidget *t = Page->Table();
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("144.000000"));
    // An invalid record leaves its row blank and its selectors hidden, though its bytes are still
    // in the block.
    for (int r : {1, 2, 4}) {
        QCOMPARE(t->item(r, 0)->text(), QString());
        QVERIFY(!Page->Step_Selector(r)->isVisible());
    }
    QCOMPARE(t->item(3, 0)->text(), QStringLiteral("M9"));
    QCOMPARE(Page->Mode_Selector(3)->currentText(), QStringLiteral("FM"));
    QCOMPARE(t->item(5, 0)->text(), QStringLiteral("Edge 5"));
    QCOMPARE(t->item(6, 0)->text(), QString::fromUtf8("扫描边界名称八个"));
    QCOMPARE(Page->Band_Mask(0), 0x9u);  // bit 2 named an invalid record
    // Two edges remain ticked, so the button shows a count. For a single one it shows the name.
    QCOMPARE(Page->Band_Button(0)->text(), QStringLiteral("已选 2 个 Edge"));
    // Invalid rows are left out, so entry 1 of the popup is row 3. Row 5 appears under its default
    // name.
    QCOMPARE(Popup_Texts(Page->Band_Popup(1)),
             (QStringList{QStringLiteral("Zero"), QStringLiteral("M9"), QStringLiteral("Edge 5"),
                          QString::fromUtf8("扫描边界名称八个")}));
    // Untouched, the page writes the block back as loaded; an edit rebuilds it from the rows.
    Page->Save_Windows_Data_To_Ram(Image);
    // The comparison covers the whole block, including the invalid records and the FF name byte,
    // none of which may be normalised without an edit.
    QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge, 2048), block);
    t->item(0, 0)->setText(QStringLiteral("Null"));
    Page->Save_Windows_Data_To_Ram(Image);
    const QByteArray saved = Image_Bytes(*Image, Memory_Map::Scan_Edge, 2048);
    QCOMPARE(saved.mid(16 + 36, 36), block.mid(16 + 36, 36));  // not decoded, not touched
    // The default name was only displayed until now. Rebuilding the block stores it as real text.
    QCOMPARE(saved.mid(16 + 36 * 5, 6), QByteArray("Edge 5"));
    // The ticks 0x9 are joined with bit 2 of the undecoded row, giving 0x0D. Byte 6 is the lowest
    // edge, 0, and FF says that band B has none.
    QCOMPARE(saved.mid(6, 10), QByteArray::fromHex("00FF" "0D000000" "00000000"));
    // The bytes after the last record, from 16 + 36 * 32 = 1168 on, are carried over unchanged.
    QCOMPARE(saved.mid(1168), block.mid(1168));
}

void Tst_Scan_Edge_Page::Version_1_Saved_As_Version_2()
{
    QByteArray block = Block_With({{3, Edge("Three", 150000000, 160000000)}}, 1);
    // In version 1 bytes 6 and 7 hold one edge index for each band. 3 selects edge 3 for band A,
    // and FF selects none for band B.
    block[6] = 3;
    block[7] = char(0xFF);
    block.replace(8, 8, QByteArray(8, char(0x77)));  // not read in version 1
    Load(block);
    QCOMPARE(Page->Band_Mask(0), 8u);
    QCOMPARE(Page->Band_Mask(1), 0u);
    QCOMPARE(Page->Band_Button(0)->text(), QStringLiteral("Three"));
    Page->Table()->item(3, 0)->setText(QStringLiteral("Third"));  // untouched, it would stay as loaded
    Page->Save_Windows_Data_To_Ram(Image);
    // The version bytes become 02 00. The index 3 stays in byte 6 and is now also written as mask
    // bit 3, 08 00 00 00, replacing the 77 bytes.
    QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge, 16),
             QByteArray::fromHex("45444731" "0200" "03FF" "08000000" "00000000"));
}

void Tst_Scan_Edge_Page::Open_And_Save_Changes_Nothing()
{
    QByteArray def;
    initScanEdgeBlock(def);
    // initScanEdgeBlock sets every mask bit. Clearing them leaves no tick on a row without an
    // edge.
    Put_Scan_Edge_Header(def, 0, 0);  // as the default documents hold it
    QByteArray random(2048, '\0');
    // A fixed start value gives the same bytes on each run, so a failure can be repeated. Bits 16
    // to 23 are taken because the lowest bits of such a generator repeat after a short period.
    quint32 x = 5;
    for (char &c : random) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    // Gives the noise a valid magic and version 2, so that its records are reached at all.
    random.replace(0, 6, QByteArray("EDG1\x02\x00", 6));
    // One known valid record among the random ones, used below to check that real data survives.
    random.replace(16 + 36 * 2, 36, Edge("Kept", 400000000, 401000000, 6, 1));
    for (const QByteArray &block : {def, random}) {
        Load(block);
        Page->Save_Windows_Data_To_Ram(Image);
        const QString first = Image->Ram_File_Text;
        // The default block must come back whole. For the random block only the planted record 2,
        // at 16 + 72, is compared.
        if (block == def)
            QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge, 2048), def);
        else
            QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge + 16 + 72, 36), random.mid(16 + 72, 36));
        // The second round reads what the first one saved and must give the same text. The page is
        // visible, so the load applies at once.
        Page->Set_Windows_Data_From_SP_Read(Image);
        Page->Save_Windows_Data_To_Ram(Image);
        QCOMPARE(Image->Ram_File_Text, first);
    }
}

void Tst_Scan_Edge_Page::Typing_A_Low_Frequency()
{
    Load(Block_With({}));
    QTableWidget *t = Page->Table();
    // Setting the item text changes the cell as typing does, and the page completes the row: six
    // decimals, a high frequency 1 MHz above the low, a default name and the codes 5k and FM.
    t->item(4, 1)->setText(QStringLiteral("145"));
    QCOMPARE(t->item(4, 1)->text(), QStringLiteral("145.000000"));
    QCOMPARE(t->item(4, 2)->text(), QStringLiteral("146.000000"));
    QCOMPARE(t->item(4, 0)->text(), QStringLiteral("Edge 4"));
    QVERIFY(Page->Step_Selector(4)->isVisible() && Page->Step_Selector(4)->isEnabled());
    QCOMPARE(Page->Step_Selector(4)->currentText(), QStringLiteral("5k"));
    QCOMPARE(Page->Mode_Selector(4)->currentText(), QStringLiteral("FM"));
    // A new edge is offered in the popups but not ticked.
    QCOMPARE(Popup_Texts(Page->Band_Popup(0)), QStringList{QStringLiteral("Edge 4")});
    QCOMPARE(Page->Band_Mask(0), 0u);
    // AM offers 8.33k; back to FM selects 5k.
    QCOMPARE(Page->Step_Selector(4)->findText(QStringLiteral("8.33k")), -1);
    Page->Mode_Selector(4)->setCurrentIndex(2);
    // The step list depends on the mode, so a position in it is not a step code and has to be
    // looked up after the switch to AM.
    const int am833 = Page->Step_Selector(4)->findText(QStringLiteral("8.33k"));
    QVERIFY(am833 >= 0);
    Page->Step_Selector(4)->setCurrentIndex(am833);
    // Leaving AM takes 8.33k out of the list, so the row needs another step. Keeping code 4 would
    // make the record invalid.
    Page->Mode_Selector(4)->setCurrentIndex(0);
    QCOMPARE(Page->Step_Selector(4)->currentText(), QStringLiteral("5k"));
    // Emptying the name of a valid row brings the default back; emptying the low empties the row.
    t->item(4, 0)->setText(QString());
    QCOMPARE(t->item(4, 0)->text(), QStringLiteral("Edge 4"));
    // A row without a low frequency is no edge: name, high frequency and selectors go with it, and
    // the popup entry too.
    t->item(4, 1)->setText(QString());
    QCOMPARE(t->item(4, 0)->text(), QString());
    QCOMPARE(t->item(4, 2)->text(), QString());
    QVERIFY(!Page->Step_Selector(4)->isVisible());
    QCOMPARE(Page->Band_Popup(0)->list->count(), 0);
}

void Tst_Scan_Edge_Page::Frequencies_Are_Clamped_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    // The high frequency would follow to 585.5, past the limit, and is held at 585.
    QTest::newRow("low 584.5") << 1 << "584.5" << "584.500000" << "585.000000";
    // The low is raised to the limit of 108. The high stays at 146 because it is still above the
    // new low.
    QTest::newRow("low 50") << 1 << "50" << "108.000000" << "146.000000";
    QTest::newRow("high 999") << 2 << "999" << "145.000000" << "585.000000";
    // Zero counts as clearing the cell and is not raised to the low limit. In the low column it
    // empties the whole row.
    QTest::newRow("high 0") << 2 << "0" << "145.000000" << "";
    QTest::newRow("low 0") << 1 << "0" << "" << "";
    // Text that is no number is left for the user to correct, neither clamped nor cleared.
    QTest::newRow("two points stay") << 2 << "1.2.3" << "145.000000" << "1.2.3";
    // Past what a frequency in hertz can hold, yet a number: as high as any above the limit.
    QTest::newRow("high 4321") << 2 << "4321" << "145.000000" << "585.000000";
    // The low is held at 585. The old high, 146, is now below it, and the new one can't go past
    // 585, so both are equal, which is a valid range.
    QTest::newRow("low 99999.5") << 1 << "99999.5" << "585.000000" << "585.000000";
}

void Tst_Scan_Edge_Page::Frequencies_Are_Clamped()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, low);
    QFETCH(QString, high);
    Load(Block_With({{0, Edge("E", 145000000, 146000000)}}));
    QTableWidget *t = Page->Table();
    t->item(0, column)->setText(typed);
    QCOMPARE(t->item(0, 1)->text(), low);
    QCOMPARE(t->item(0, 2)->text(), high);
}

void Tst_Scan_Edge_Page::Low_Keeps_A_Valid_High()
{
    Load(Block_With({{0, Edge("E", 145000000, 170000000)}}));
    QTableWidget *t = Page->Table();
    t->item(0, 1)->setText(QStringLiteral("150"));
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("170.000000"));
    // 171 is above the stored 170, so the high is set to 171 + 1 = 172. With 150 the range was
    // still valid and the high was kept.
    t->item(0, 1)->setText(QStringLiteral("171"));  // above the high: the high follows
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("172.000000"));
}

void Tst_Scan_Edge_Page::Invalid_Range_Keeps_Selector_Codes()
{
    // Codes 4 and 3 are 8.33k and AM-N, not the defaults, so a reset of the selectors would be
    // noticed. Row 7 is ticked in both bands.
    Load(Block_With({{7, Edge("Air", 118000000, 136000000, 4, 3)}}, 2, 1u << 7, 1u << 7));
    QTableWidget *t = Page->Table();
    QComboBox *step = Page->Step_Selector(7);
    QCOMPARE(Page->Band_Mask(0), 0x80u);
    // The range is now invalid: the selectors are hidden with their codes kept, but the ticks are
    // dropped in both bands.
    t->item(7, 2)->setText(QStringLiteral("117"));  // below the low frequency
    QVERIFY(!step->isVisible());
    // The pointer is used again below, so the page must hide the widget and not replace it.
    QCOMPARE(Page->Step_Selector(7), step);  // the same selector, not deleted
    QCOMPARE(Page->Band_Mask(0), 0u);
    QCOMPARE(Page->Band_Button(1)->text(), QStringLiteral("关"));
    // A valid range brings back the codes as they were. The ticks were really removed and have to
    // be set again.
    t->item(7, 2)->setText(QStringLiteral("137"));
    QVERIFY(step->isVisible());
    QCOMPARE(step->currentText(), QStringLiteral("8.33k"));
    QCOMPARE(Page->Mode_Selector(7)->currentText(), QStringLiteral("AM-N"));
    QCOMPARE(Popup_Texts(Page->Band_Popup(0)), QStringList{QStringLiteral("Air")});
    QCOMPARE(Page->Band_Mask(0), 0u);  // listed again, unticked
}

// The step and mode selectors by keyboard: they take no focus, so the table keeps the keys;
// Return or Alt+Down opens a selector's list, Escape closes it with no change and the next arrow
// moves the cursor; Return picks the entry the arrows reached.
void Tst_Scan_Edge_Page::Selectors_By_Keys()
{
    const QByteArray air = Edge("Air", 118000000, 136975000, 4, 2);
    Load(Block_With({{0, air}, {1, Edge("Two", 145000000, 146000000, 2, 0)}}));
    // Keyboard focus goes to the active window only, so the key presses below depend on this wait.
    Page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Page));
    QTableWidget *t = Page->Table();
    QCOMPARE(Page->Step_Selector(0)->focusPolicy(), Qt::NoFocus);
    t->setFocus();
    // Column 3 holds the step selector and column 4 the mode selector.
    t->setCurrentCell(0, 3);
    Press_Key(Page, Qt::Key_Return);
    QVERIFY(QApplication::activePopupWidget());
    Press_Key(Page, Qt::Key_Escape);
    // Escape must close the list and nothing more. The focus is still on the table, so the next
    // Down moves the cursor from row 0 to row 1.
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), t);
    Press_Key(Page, Qt::Key_Down);
    QCOMPARE(t->currentRow(), 1);
    QCOMPARE(Page->Step_Selector(0)->currentText(), QStringLiteral("8.33k"));

    t->setCurrentCell(1, 4);
    Press_Key(Page, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    // Inside the open list Down moves from FM to FM-N, and Return takes that entry.
    Press_Key(Page, Qt::Key_Down);
    Press_Key(Page, Qt::Key_Return);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(Page->Mode_Selector(1)->currentText(), QStringLiteral("FM-N"));
    Page->Save_Windows_Data_To_Ram(Image);
    const QByteArray block = Image_Bytes(*Image, Memory_Map::Scan_Edge, Memory_Map::Scan_Edge_Len);
    // Row 0, where the list was opened and cancelled, must be stored exactly as loaded. In row 1
    // only the mode code differs, 1 in place of 0.
    QCOMPARE(block.mid(16, 36), air);
    QCOMPARE(block.mid(16 + 36, 36), Edge("Two", 145000000, 146000000, 2, 1));
}

void Tst_Scan_Edge_Page::Ticks_Write_The_Block()
{
    // The popup entries 0, 1 and 2 stand for the rows 1, 2 and 9. The gaps show whether the page
    // maps an entry to its row.
    Load(Block_With({{1, Edge("One", 140000000, 150000000)}, {2, Edge("Two", 150000000, 160000000)},
                     {9, Edge("Nine", 400000000, 410000000)}}));
    BandCheckMenu *a = Page->Band_Popup(0);
    QCOMPARE(a->list->count(), 3);
    // Emitting the signal stands in for a mouse click. Entry 1 is row 2, so the mask is 1 << 2 = 4
    // and byte 6 is 02. The image is checked without a save call: a tick writes at once.
    emit a->list->itemClicked(a->list->item(1));
    QCOMPARE(Page->Band_Button(0)->text(), QStringLiteral("Two"));
    QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge + 6, 10), QByteArray::fromHex("02FF" "04000000" "00000000"));
    emit a->list->itemClicked(a->list->item(0));
    // The rows 1, 2 and 9 give 2 + 4 + 512 = 0x206, stored as 06 02. Byte 6 falls to 1, the lowest
    // of them.
    emit a->list->itemClicked(a->list->item(2));
    QCOMPARE(Page->Band_Button(0)->text(), QStringLiteral("已选 3 个 Edge"));
    QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge + 6, 10), QByteArray::fromHex("01FF" "06020000" "00000000"));
    // Renaming the only selected edge of band B renames its anchor.
    emit Page->Band_Popup(1)->list->itemClicked(Page->Band_Popup(1)->list->item(2));
    Page->Table()->item(9, 0)->setText(QStringLiteral("Ninth"));
    QCOMPARE(Page->Band_Button(1)->text(), QStringLiteral("Ninth"));
    // The popup opens on the anchor with the edges the table shows.
    Page->Band_Button(0)->click();
    QVERIFY(a->isVisible());
    QCOMPARE(Popup_Texts(a).last(), QStringLiteral("Ninth"));
    a->hide();
}

void Tst_Scan_Edge_Page::Save_Skips_While_A_Load_Waits()
{
    Load(Block_With({{0, Edge("Old", 140000000, 150000000)}}));
    // Hidden again, the page keeps showing "Old" while the image receives a newer block.
    Page->hide();
    Memory newer;
    newer.Put(Memory_Map::Scan_Edge, Block_With({{0, Edge("New", 160000000, 170000000)}}));
    newer.Load_Into(*Image);
    Page->Set_Windows_Data_From_SP_Read(Image);  // waits for the next show
    // Writing the rows now would put "Old" over the block that is still to be loaded, so the save
    // must leave the image alone.
    Page->Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge + 16, 3), QByteArray("New"));
    // A page never shown writes nothing either.
    SCAN_EDGE_SET_FORM hidden;
    // This page has a request but has applied nothing, so its empty table must not reach the
    // image.
    hidden.Set_Windows_Data_From_SP_Read(Image);
    const QString before = Image->Ram_File_Text;
    hidden.Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Image->Ram_File_Text, before);
}

void Tst_Scan_Edge_Page::Retranslate_Keeps_Selections()
{
    // Mask 2 is bit 1, so row 1 is ticked in both bands.
    Load(Block_With({{1, Edge("One", 140000000, 150000000)}}, 2, 2, 2));
    Page->Retranslate_Windows_Text();
    QCOMPARE(Page->Band_Mask(0), 2u);
    QCOMPARE(Page->Band_Button(1)->text(), QStringLiteral("One"));
    QCOMPARE(Page->Table()->item(1, 0)->text(), QStringLiteral("One"));
    QCOMPARE(Page->Mode_Selector(1)->currentText(), QStringLiteral("FM"));
}

// A name whose bytes are no UTF-8 shows replacement characters; an edit of another row or of its
// own frequencies writes the name's bytes back as stored, not as EF BF BD.
void Tst_Scan_Edge_Page::Undecodable_Names_Stay_As_Stored_data()
{
    QTest::addColumn<QByteArray>("name");  // 24 bytes
    // Row 9 is a neighbour with a valid edge. Row 2 is the one that holds the odd name, where only
    // the high frequency is edited.
    QTest::addColumn<int>("edited_row");
    const QByteArray zhong("\xE4\xB8\xAD");
    QTest::newRow("GBK, other row edited") << QByteArray("\xC4\xE3\xBA\xC3").leftJustified(24, '\0') << 9;
    QTest::newRow("cut inside a character") << QByteArray("AB\xE4\xB8").leftJustified(24, '\0') << 9;
    // 1 + 7 * 3 + 2 = 24 bytes: the field is full, has no terminator, and ends after two bytes of
    // a three-byte character.
    QTest::newRow("24 bytes ending in half a character") << "A" + zhong.repeated(7) + "\xE4\xB8" << 9;
    // FF bytes end the text in place of zeros and must not be rewritten as zeros.
    QTest::newRow("erased after the text") << QByteArray("Air\xFF").leftJustified(24, '\xFF') << 9;
    QTest::newRow("own high frequency edited") << QByteArray("\xC4\xE3").leftJustified(24, '\0') << 2;
}

void Tst_Scan_Edge_Page::Undecodable_Names_Stay_As_Stored()
{
    QFETCH(QByteArray, name);
    QFETCH(int, edited_row);
    QByteArray record = Edge("", 140000000, 150000000);
    // The name is placed as raw bytes because Edge() converts through QString, which would replace
    // the invalid ones before the test begins.
    record.replace(0, 24, name);
    Load(Block_With({{2, record}, {9, Edge("Nine", 400000000, 410000000)}}));
    QTableWidget *t = Page->Table();
    QVERIFY(!t->item(2, 0)->text().isEmpty());
    // Only a frequency cell changes, so the page has no reason to encode the name again, even in
    // row 2 itself.
    t->item(edited_row, 2)->setText(edited_row == 2 ? QStringLiteral("151") : QStringLiteral("411"));
    Page->Save_Windows_Data_To_Ram(Image);
    const QByteArray saved = Image_Bytes(*Image, Memory_Map::Scan_Edge + 16 + 36 * 2, 36);
    QCOMPARE(saved.left(24).toHex(), name.toHex());
    QCOMPARE(Decode_Scan_Edge_Record(saved).High, edited_row == 2 ? 151000000u : 150000000u);
    // Typed over, the name is the user's.
    t->item(2, 0)->setText(QStringLiteral("Two"));
    Page->Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge + 16 + 36 * 2, 24), QByteArray("Two").leftJustified(24, '\0'));
}

// A record the page cannot show (a step past its list, 8.33k with FM, a mode byte past its list)
// goes back as stored, with its band bit, while the user edits other rows; what the user edits in
// the row itself, or picks from its mode list, is written.
void Tst_Scan_Edge_Page::Undecodable_Records_Stay_Unless_Edited()
{
    QByteArray mode9 = Edge("M9", 145000000, 146000000);
    mode9[33] = 9;
    mode9[34] = 0x12;  // a spare byte
    const QByteArray step12 = Edge("Step12", 118000000, 136000000, 12, 0);
    const QByteArray fm833 = Edge("FM833", 118000000, 136000000, 4, 0);
    // Mask A has the rows 0 and 2, and mask B has row 4. The records in rows 2 and 4 can't be
    // decoded, so their bits belong to edges the page does not show.
    const QByteArray block =
        Block_With({{0, Edge("Zero", 144000000, 146000000)}, {2, step12}, {3, mode9}, {4, fm833}}, 2, 0x1 | 0x4, 0x10);
    Load(block);
    QTableWidget *t = Page->Table();
    QCOMPARE(t->item(2, 1)->text(), QString());
    // The selector shows FM for the unknown mode, while the stored byte is still 9.
    QCOMPARE(Page->Mode_Selector(3)->currentText(), QStringLiteral("FM"));
    t->item(0, 0)->setText(QStringLiteral("Home"));
    Page->Save_Windows_Data_To_Ram(Image);
    QByteArray saved = Image_Bytes(*Image, Memory_Map::Scan_Edge, 2048);
    QCOMPARE(saved.mid(16, 4), QByteArray("Home"));
    QCOMPARE(saved.mid(16 + 36 * 2, 36).toHex(), step12.toHex());
    QCOMPARE(saved.mid(16 + 36 * 4, 36).toHex(), fm833.toHex());
    QCOMPARE(int(saved.at(16 + 36 * 3 + 33)), 9);
    // Mask A keeps 0x5 and mask B keeps 0x10, though only row 0 is a visible edge. The lowest
    // edges, 0 and 4, go to bytes 6 and 7.
    QCOMPARE(saved.mid(6, 10).toHex(), QByteArray("0004" "05000000" "10000000"));
    // The row's own name edited: its mode byte still stays; the mode picked, even the one shown, is written.
    t->item(3, 0)->setText(QStringLiteral("Nine"));
    Page->Save_Windows_Data_To_Ram(Image);
    saved = Image_Bytes(*Image, Memory_Map::Scan_Edge, 2048);
    QCOMPARE(saved.mid(16 + 36 * 3, 4), QByteArray("Nine"));
    QCOMPARE(int(saved.at(16 + 36 * 3 + 33)), 9);
    QComboBox *mode = Page->Mode_Selector(3);
    // Index 0 is already current, so this call changes nothing and emits no change signal. The
    // activated signal, which a combo box sends for a user's pick even of the same entry, marks
    // the mode as chosen.
    mode->setCurrentIndex(0);
    emit mode->activated(0);
    Page->Save_Windows_Data_To_Ram(Image);
    saved = Image_Bytes(*Image, Memory_Map::Scan_Edge, 2048);
    QCOMPARE(int(saved.at(16 + 36 * 3 + 33)), 0);
    // A frequency typed into the undecoded row makes it the user's edge.
    t->item(2, 1)->setText(QStringLiteral("150"));
    Page->Save_Windows_Data_To_Ram(Image);
    saved = Image_Bytes(*Image, Memory_Map::Scan_Edge, 2048);
    const ScanEdgeRecord typed = Decode_Scan_Edge_Record(saved.mid(16 + 36 * 2, 36));
    QCOMPARE(typed.Low, 150000000u);
    QCOMPARE(int(typed.Step), 2);
    QCOMPARE(saved.mid(6, 10).toHex(), QByteArray("0004" "01000000" "10000000"));
    // Loaded again, a new document starts with nothing edited.
    Load(block);
    t->item(0, 0)->setText(QStringLiteral("Again"));
    Page->Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Image_Bytes(*Image, Memory_Map::Scan_Edge + 16 + 36 * 2, 36).toHex(), step12.toHex());
}

QTEST_MAIN(Tst_Scan_Edge_Page)
#include "tst_scan_edge_page.moc"
