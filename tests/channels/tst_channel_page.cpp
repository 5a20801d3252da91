/*
 * Drives the channel table page without the main window, against a document image held as hex
 * text. Each test starts from a fresh run folder with the default document open, lets Page() build
 * memory, VFO or CALL pages that load from that image, edits cells or calls the page's slots, and
 * compares cell texts with the bytes in the image. A memory page writes its edits to the image at
 * once, while VFO and CALL pages need their save. Many tests then load a second page from the same
 * image, so that what was stored is checked and not only what was shown.
 */
#include "page_widgets.h"
#include "run_folder.h"

#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "channels/zone_scan_check_list_editor.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/settings_keys.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QtTest>

namespace C = Channel_Column;

namespace {

// The text colour of a cell whose value is derived or has no effect in the row's present settings.
// The tests tell such cells from live ones by this exact colour, alpha included.
const QColor Dim(0, 0, 0, 80);

// One channel's record as 96 hex digits, 48 bytes. The channel number runs on over all pages: 0 to
// 999 memory, 1000 and 1001 VFO, 1002 and 1003 CALL.
QString Record_Hex(DATA_FILE_READ_WRITE &image, int channel)
{
    return image.Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * channel, 48);
}

// Every membership change signal of a page, as "add:zone:channel" / "del:..." ("scan-" for lists).
struct Change_Log
{
    QStringList Entries;
    // Call it after the setup edits, or their signals are logged too. The connections keep a
    // pointer to this log, so it must stay where it is for as long as the page can emit.
    void Attach(CHANNEL_INFO_FORM *page)
    {
        QObject::connect(page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, page,
                         [this](int &, bool del, int z, int ch) {
                             // The first argument is the answer a table page would write. The log
                             // leaves it alone, so with nobody else connected the page's own
                             // starting value stands and a join is taken.
                             Entries << QStringLiteral("%1:%2:%3").arg(del ? "del" : "add").arg(z).arg(ch);
                         });
        QObject::connect(page, &CHANNEL_INFO_FORM::Scan_CH_List_Change_Signal, page,
                         [this](int &, bool del, int s, int ch) {
                             Entries << QStringLiteral("scan-%1:%2:%3").arg(del ? "del" : "add").arg(s).arg(ch);
                         });
        // These two announce that a channel's shown data changed while its membership did not.
        QObject::connect(page, &CHANNEL_INFO_FORM::Zone_CH_List_Update_One_Display_Signal, page,
                         [this](int &, int z, int ch) { Entries << QStringLiteral("show:%1:%2").arg(z).arg(ch); });
        QObject::connect(page, &CHANNEL_INFO_FORM::Scan_CH_List_Update_One_Display_Signal, page,
                         [this](int &, int s, int ch) { Entries << QStringLiteral("scan-show:%1:%2").arg(s).arg(ch); });
    }
};

}  // namespace

class Tst_Channel_Page : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultDocumentsAreFixedPoints_data();
    void defaultDocumentsAreFixedPoints();
    void randomDocumentIsStable();
    void erasedRecordRow();
    void imageWithoutTheBlocks();
    void typingANewChannel();
    void newChannelNames_data();
    void newChannelNames();
    void derivedCells_data();
    void derivedCells();
    void toneColours();
    void modeChangeKeepsOneRaster();
    void modeOrStepChangeKeepsFrequencies_data();
    void modeOrStepChangeKeepsFrequencies();
    void modeAndStepPickedOnRandomRecords();
    void rxEditPutsStepOnModeList_data();
    void rxEditPutsStepOnModeList();
    void comboEditor();
    void comboWithoutItemKeepsCell();
    void untouchedFieldsStayByteExact_data();
    void untouchedFieldsStayByteExact();
    void membershipFromCheckList();
    void checkListEditor();
    void membershipFromTablePages();
    void capacity();
    void vfoAndCallNeverWriteLinkWords();
    void vfoAndCallPresence_data();
    void vfoAndCallPresence();
    void suspensionNests();
    void shortLineDoesNotShift();
    void valuesSurviveRetranslate();
    void loadDiscardsOpenEditor();
    void columnModel();
    void rowLabels();

private:
    // Returns an image the caller owns, or null when the file cannot be read.
    DATA_FILE_READ_WRITE *Open(const QString &path);
    // Kind 0 is the memory page, 1 VFO, 2 CALL. A null image gives a page that has loaded no
    // document. The page belongs to Pages, so a test must not delete it.
    CHANNEL_INFO_FORM *Page(int kind, DATA_FILE_READ_WRITE *image);
    Run_Folder *Folder = nullptr;
    DATA_FILE_READ_WRITE *Image = nullptr;
    // Every page made by Page(), deleted in cleanup().
    QList<QWidget *> Pages;
};

// The documents come from the run folder, so the folder has to exist before the image can be
// opened. A test that writes files does so in that folder.
void Tst_Channel_Page::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Image = Open(Folder->File(QStringLiteral("Default/Default_CN.PF")));
    QVERIFY(Image);
}

// The pages go first because they hold the image's pointer and write through it when a cell is
// edited. The pointers are set to null so that nothing stale is left if the next init() stops
// early.
void Tst_Channel_Page::cleanup()
{
    qDeleteAll(Pages);
    Pages.clear();
    delete Image;
    Image = nullptr;
    delete Folder;
    Folder = nullptr;
}

// The path is given twice: once to the object and once to the read that fills its text. An image
// that fails to read is deleted here, so callers only have to test for null.
DATA_FILE_READ_WRITE *Tst_Channel_Page::Open(const QString &path)
{
    auto *image = new DATA_FILE_READ_WRITE(path);
    if (!image->Read_All_File_Data_To_Ram(path)) {
        delete image;
        return nullptr;
    }
    return image;
}

// The page is noted in Pages before it loads, so cleanup() finds it even when the test ends early.
// Without an image the page has only its table and column setup.
CHANNEL_INFO_FORM *Tst_Channel_Page::Page(int kind, DATA_FILE_READ_WRITE *image)
{
    auto *page = new CHANNEL_INFO_FORM(nullptr, kind);
    Pages << page;
    if (image)
        page->Set_Windows_Data_From_SP_Read(image, false);
    return page;
}

void Tst_Channel_Page::defaultDocumentsAreFixedPoints_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("Chinese") << "Default/Default_CN.PF";
    QTest::newRow("English") << "Default/Default_EN.PF";
}

// Loading and saving an untouched document must give back the same text, character for character,
// with all three pages sharing one image.
void Tst_Channel_Page::defaultDocumentsAreFixedPoints()
{
    QFETCH(QString, document);
    QScopedPointer<DATA_FILE_READ_WRITE> image(Open(Folder->File(document)));
    QVERIFY(image);
    const QString before = image->Ram_File_Text;
    QList<CHANNEL_INFO_FORM *> pages = {Page(0, image.data()), Page(1, image.data()), Page(2, image.data())};
    // The first pass saves pages that were loaded once when they were made. The second saves them
    // after a load over rows that were already filled, which would show anything left from before.
    for (int pass = 0; pass < 2; ++pass) {
        for (CHANNEL_INFO_FORM *page : pages)
            page->Save_Windows_Data_To_Ram(image.data());
        QCOMPARE(image->Ram_File_Text, before);
        for (CHANNEL_INFO_FORM *page : pages)
            page->Set_Windows_Data_From_SP_Read(image.data(), false);
    }
    // The default document's VFO and CALL channels show as the pages create them.
    QCOMPARE(pages[1]->Cell_Text(1, C::Rx_Freq), QStringLiteral("435.000000"));
    QCOMPARE(pages[2]->Cell_Text(0, C::Name), QStringLiteral("CALL-0"));
    // The default document has no memory channel 0, so its row is empty instead of showing a
    // frequency of zero.
    QCOMPARE(pages[0]->Cell_Text(0, C::Rx_Freq), QString());
}

// Fills the channel blocks with noise, so that presence bits, codes and memberships take values no
// page would write, and checks that load and save still leave every byte alone.
void Tst_Channel_Page::randomDocumentIsStable()
{
    // A fixed seed makes the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(27);
    auto scramble = [&](int address, int length) {
        QByteArray bytes(length, '\0');
        for (int i = 0; i < length; ++i)
            bytes[i] = char(random.bounded(256));
        QVERIFY(Image->Write_String_To_Ram_File(address, Bytes_To_Hex(bytes)));
    };
    scramble(Memory_Map::Channel_Store, Memory_Map::Channel_Record_Len * Memory_Map::Channel_Record_Count);
    scramble(Memory_Map::Channel_Present_Bitmap, Memory_Map::Channel_Present_Bitmap_Len);
    scramble(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len);
    scramble(Memory_Map::Zone_Link_Words, Memory_Map::Link_Words_Len);
    // The zone and scan lists themselves are not scrambled, so the link words now disagree with
    // them. The save must keep that disagreement instead of settling it.
    scramble(Memory_Map::Scan_List_Link_Words, Memory_Map::Link_Words_Len);
    const QString before = Image->Ram_File_Text;

    QList<CHANNEL_INFO_FORM *> pages = {Page(0, Image), Page(1, Image), Page(2, Image)};
    for (CHANNEL_INFO_FORM *page : pages)
        page->Save_Windows_Data_To_Ram(Image);
    // Nothing the user did not touch changes, not even values that do not decode cleanly.
    QCOMPARE(Image->Ram_File_Text, before);
    // Here each page loads and saves in turn, so each one reads an image that the page before it
    // has just written.
    for (CHANNEL_INFO_FORM *page : pages) {
        page->Set_Windows_Data_From_SP_Read(Image, false);
        page->Save_Windows_Data_To_Ram(Image);
    }
    QCOMPARE(Image->Ram_File_Text, before);
}

void Tst_Channel_Page::erasedRecordRow()
{
    // A presence bit over an erased record shows the record's own reading; saving keeps its bytes.
    QString bitmap = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    // Only the presence bit is set; the record of channel 4 keeps its erased bytes, all FF.
    Channel_Flag_Set(bitmap, 4, true);
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, bitmap));
    CHANNEL_INFO_FORM *page = Page(0, Image);
    // The texts in column order. The two-bit duplex code of all ones is 3, which is the split
    // entry; the step code 15 has no list entry and shows as 5k, the mode as FM.
    const QStringList expected = {
        "0.000000", "0.000000", "", "收发分离", "0.000000", "关闭", "5k", "FM", "低功",
        "只接收",   "关闭",     "关闭", "关闭",              "收发",     "载波",     "关闭", "关闭", "67.0", "67.0",
        "反向",     "关闭",     "关闭", "0",                 "关闭",     "无",       "无"};
    for (int c = 0; c < C::Count; ++c)
        QCOMPARE(page->Cell_Text(4, c), expected[c]);
    // The duplex cell reads split, so the transmit frequency is one of its own and not derived.
    // That is why it is not dimmed.
    QCOMPARE(page->Table()->item(4, C::Tx_Freq)->foreground().color(), CHANNEL_INFO_FORM::Normal_Text_Color);
    page->Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Record_Hex(*Image, 4), QString(96, QLatin1Char('F')));
    // Edited, only the edited field changes: the erased name and the codes past their lists stay.
    page->Set_Cell_Text(4, C::Power, QStringLiteral("高功"));
    // 74 digits are 37 untouched bytes, then byte 37. Power sits in its bits 3 and 4: 3 becomes 2
    // for high, so FF turns into F7 and the other six bits stay. The last 20 digits are the
    // remaining 10 bytes.
    QCOMPARE(Record_Hex(*Image, 4), QString(74, QLatin1Char('F')) + QStringLiteral("F7") + QString(20, QLatin1Char('F')));
    QCOMPARE(Record_Hex(*Image, 5), QString(96, QLatin1Char('F')));
}

void Tst_Channel_Page::imageWithoutTheBlocks()
{
    // An image holding none of the channel blocks shows no channel and writes nothing back.
    DATA_FILE_READ_WRITE image;
    image.Ram_File_Text = QStringLiteral("0001540000020102\n");
    // The text was put in by hand and not read from a file, so the address index must be made
    // ready before a page looks up an address.
    QVERIFY(image.Ensure_Addr_Index_Ready());
    const QString before = image.Ram_File_Text;
    QList<CHANNEL_INFO_FORM *> pages = {Page(0, &image), Page(1, &image), Page(2, &image)};
    for (CHANNEL_INFO_FORM *page : pages) {
        // Every 97th row is enough to sample the 1000 memory rows; on the two-row pages this looks
        // at row 0 only.
        for (int r = 0; r < page->Table()->rowCount(); r += 97)
            QCOMPARE(page->Cell_Text(r, C::Rx_Freq), QString());
        page->Save_Windows_Data_To_Ram(&image);
    }
    pages[0]->Set_Cell_Text(3, C::Rx_Freq, QStringLiteral("145.5"));
    pages[0]->Encoder_Update_One_Channel_Zone_Set_Flag(3, 1, false);
    // The row still works as a new channel on the page and gets its default name, although none of
    // it can be stored.
    QCOMPARE(pages[0]->Cell_Text(3, C::Name), QStringLiteral("CH-003"));
    QCOMPARE(image.Ram_File_Text, before);
}

// Creates a channel the way a user does, with real mouse and key events, then checks the defaults
// of the whole row, their colours, the stored record and the presence bit.
void Tst_Channel_Page::typingANewChannel()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    Change_Log log;
    log.Attach(page);
    page->resize(1200, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTableWidget *table = page->Table();
    // The cell must be scrolled into view first: the clicks go to a position in the viewport,
    // taken from the cell's rectangle.
    table->scrollToItem(table->item(7, C::Power));

    // A double click anywhere in an empty row opens its receive frequency.
    const QRect power = table->visualItemRect(table->item(7, C::Power));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, power.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, power.center());
    // The double click was on the power cell, but the editor is looked up in the receive frequency
    // column of the same row: an empty row has to get its frequency before anything else.
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(7, C::Rx_Freq)));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("145.5"));
    QTest::keyClick(editor, Qt::Key_Return);  // committed from the event loop

    QTRY_COMPARE(page->Cell_Text(7, C::Rx_Freq), QStringLiteral("145.500000"));
    // Duplex starts off, so the transmit frequency copies the receive frequency and is shown
    // dimmed as derived.
    QCOMPARE(page->Cell_Text(7, C::Tx_Freq), QStringLiteral("145.500000"));
    QCOMPARE(table->item(7, C::Tx_Freq)->foreground().color(), Dim);
    QCOMPARE(page->Cell_Text(7, C::Name), QStringLiteral("CH-007"));
    QCOMPARE(page->Cell_Text(7, C::Duplex), QStringLiteral("关闭"));
    QCOMPARE(page->Cell_Text(7, C::Offset_Freq), QStringLiteral("0.600000"));
    QCOMPARE(page->Cell_Text(7, C::Step), QStringLiteral("5k"));
    QCOMPARE(page->Cell_Text(7, C::Mode), QStringLiteral("FM"));
    QCOMPARE(page->Cell_Text(7, C::Power), QStringLiteral("高功"));
    QCOMPARE(page->Cell_Text(7, C::Squelch_Type), QStringLiteral("载波"));
    QCOMPARE(page->Cell_Text(7, C::Encode_Tone), QStringLiteral("67.0"));
    QCOMPARE(table->item(7, C::Encode_Tone)->foreground().color(), Dim);
    QCOMPARE(table->item(7, C::Decode_Tone)->foreground().color(), Dim);
    QCOMPARE(table->item(7, C::DCS_Polarity)->foreground().color(), Dim);
    QCOMPARE(table->item(7, C::Optional_Signal)->foreground().color(), CHANNEL_INFO_FORM::Normal_Text_Color);
    QCOMPARE(table->item(7, C::PTT_ID)->foreground().color(), Dim);
    QCOMPARE(table->item(7, C::Two_Tone_Decode)->foreground().color(), Dim);
    QCOMPARE(page->Cell_Text(7, C::Zones), QStringLiteral("无"));
    QCOMPARE(page->Cell_Text(7, C::Scan_Lists), QStringLiteral("无"));

    // Its record and presence bit are in the image at once; it left no list (it was in none).
    QCOMPARE(Record_Hex(*Image, 7), QStringLiteral("08AC2760" "08AC2760" "43482D303037") + QString(36, QLatin1Char('0'))
                                        + QStringLiteral("000927C0" "20" "10") + QString(18, QLatin1Char('0'))
                                        + QStringLiteral("FF"));
    // Each channel has one presence bit. Without it the record would be in the image, but a later
    // load would leave the row empty.
    QVERIFY(Channel_Flag_Get(Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128), 7));
    QCOMPARE(log.Entries, QStringList());

    // Saved and reopened, the channel is still there.
    page->Save_Windows_Data_To_Ram(Image);
    // A second page shares nothing with the first but the image, so equal cells prove that the row
    // was stored completely.
    CHANNEL_INFO_FORM *again = Page(0, Image);
    for (int c = 0; c < C::Count; ++c)
        QCOMPARE(again->Cell_Text(7, c), page->Cell_Text(7, c));
}

// The default name carries the row number, padded to three digits on the memory page and plain on
// the CALL page. The VFO page writes no name, so the text already in the cell must remain.
void Tst_Channel_Page::newChannelNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("memory row 42") << 0 << 42 << "CH-042";
    QTest::newRow("CALL row 1") << 2 << 1 << "CALL-1";
    QTest::newRow("VFO keeps its name cell") << 1 << 1 << "keep";
}

void Tst_Channel_Page::newChannelNames()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(QString, name);
    CHANNEL_INFO_FORM *page = Page(kind, Image);
    {
        // While this object lives the page does not react to cell changes, so the row can be
        // blanked without each write being treated as an edit. The block ends before the frequency
        // is typed, because that edit has to be handled.
        Change_Slot_Suspension suspended(page);
        for (int c = 0; c < C::Count; ++c)
            page->Set_Cell_Text(row, c, QString());
        page->Set_Cell_Text(row, C::Name, QStringLiteral("keep"));
    }
    // A frequency in a row that had none makes a new channel. 100 MHz is below the receive range
    // and becomes its lower limit, 108.
    page->Set_Cell_Text(row, C::Rx_Freq, QStringLiteral("100"));
    QCOMPARE(page->Cell_Text(row, C::Rx_Freq), QStringLiteral("108.000000"));
    QCOMPARE(page->Cell_Text(row, C::Name), name);
}

// Offsets and frequencies are typed in MHz. Minus gives 145.5 - 0.6 = 144.9, plus gives 146.1; the
// later rows are about limits.
void Tst_Channel_Page::derivedCells_data()
{
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::newRow("minus") << "负差频" << "0.6" << "145.5" << "144.900000";
    QTest::newRow("plus") << "正差频" << "0.6" << "145.5" << "146.100000";
    QTest::newRow("plus UHF") << "正差频" << "0.6" << "435" << "435.600000";
    // A typed 200 with an offset of 80 has to end on 174, the edge of a transmit band, never on a
    // frequency between the bands.
    QTest::newRow("plus never between bands") << "正差频" << "80" << "200" << "174.000000";
    // 435 + 3000 is far above the upper transmit band, so the result is held at its end, 520.
    QTest::newRow("offset 3000 clamps") << "正差频" << "3000" << "435" << "520.000000";
    QTest::newRow("off follows rx") << "关闭" << "5" << "435" << "435.000000";
    // With duplex off the transmit cell copies the limited receive frequency, 585, although a
    // transmit frequency worked out from an offset stops at 520.
    QTest::newRow("rx 4500 clamps") << "关闭" << "0.6" << "4500" << "585.000000";
}

// Checks that the transmit cell follows the receive, duplex and offset cells while it is derived,
// and is left alone once the duplex setting makes it the user's own.
void Tst_Channel_Page::derivedCells()
{
    QFETCH(QString, duplex);
    QFETCH(QString, offset);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->Set_Cell_Text(3, C::Rx_Freq, QStringLiteral("145.5"));
    page->Set_Cell_Text(3, C::Duplex, duplex);
    page->Set_Cell_Text(3, C::Offset_Freq, offset);
    // The first receive frequency only created the channel. This one comes after duplex and offset
    // are set, so the expected value is worked out from all three.
    page->Set_Cell_Text(3, C::Rx_Freq, rx);
    QCOMPARE(page->Cell_Text(3, C::Tx_Freq), tx);
    QCOMPARE(page->Table()->item(3, C::Tx_Freq)->foreground().color(), Dim);
    // What the row shows is what the image holds.
    const Channel_Record stored = Channel_Record_From_Hex(Record_Hex(*Image, 3));
    QCOMPARE(Hz_To_Freq_Text(stored.Tx_Freq_Hz), tx);
    QCOMPARE(Hz_To_Freq_Text(stored.Rx_Freq_Hz), page->Cell_Text(3, C::Rx_Freq));

    // Split: the transmit frequency is the user's, normal and typed.
    page->Set_Cell_Text(3, C::Duplex, QStringLiteral("收发分离"));
    QCOMPARE(page->Table()->item(3, C::Tx_Freq)->foreground().color(), CHANNEL_INFO_FORM::Normal_Text_Color);
    page->Set_Cell_Text(3, C::Tx_Freq, QStringLiteral("350"));
    // A typed transmit frequency is limited as well: 350 lies between the bands and goes to 400,
    // the nearer edge.
    QCOMPARE(page->Cell_Text(3, C::Tx_Freq), QStringLiteral("400.000000"));
    page->Set_Cell_Text(3, C::Rx_Freq, QStringLiteral("145.5"));
    // Neither this offset nor the receive frequency typed before it may change the transmit cell
    // while the channel is split.
    page->Set_Cell_Text(3, C::Offset_Freq, QStringLiteral("1"));
    QCOMPARE(page->Cell_Text(3, C::Tx_Freq), QStringLiteral("400.000000"));
    // Emptying the receive frequency of a channel gives the lower limit, not an empty row.
    page->Set_Cell_Text(3, C::Rx_Freq, QString());
    QCOMPARE(page->Cell_Text(3, C::Rx_Freq), QStringLiteral("108.000000"));
}

// Walks one row through squelch, signal and tone settings and checks after each which cells are
// dimmed. The steps build on each other, so their order matters.
void Tst_Channel_Page::toneColours()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    QTableWidget *table = page->Table();
    // Always looks at row 2, the only row this test edits.
    auto dimmed = [&](int column) { return table->item(2, column)->foreground().color() == Dim; };
    page->Set_Cell_Text(2, C::Rx_Freq, QStringLiteral("145.5"));

    page->Set_Cell_Text(2, C::Optional_Signal, QStringLiteral("2-TONE"));
    // The squelch now waits for the optional signal, and that is 2-TONE. So the 2-tone cell is
    // live, while the tone cells have no effect, and neither has the PTT ID.
    page->Set_Cell_Text(2, C::Squelch_Type, QStringLiteral("可选信令"));
    QVERIFY(!dimmed(C::Two_Tone_Decode));
    for (int c : {int(C::Tone_Encode_Type), int(C::Tone_Decode_Type), int(C::Encode_Tone), int(C::Decode_Tone),
                  int(C::DCS_Polarity), int(C::PTT_ID)})
        QVERIFY2(dimmed(c), qPrintable(QString::number(c)));

    // Now the squelch uses tones. The two type cells come alive, but a tone itself stays dimmed
    // until its own type is switched on.
    page->Set_Cell_Text(2, C::Squelch_Type, QStringLiteral("数模亚音"));
    QVERIFY(dimmed(C::Two_Tone_Decode));
    QVERIFY(!dimmed(C::Tone_Encode_Type));
    QVERIFY(!dimmed(C::Tone_Decode_Type));
    QVERIFY(dimmed(C::Encode_Tone));  // tone types still off
    QVERIFY(dimmed(C::DCS_Polarity));

    page->Set_Cell_Text(2, C::Tone_Encode_Type, QStringLiteral("数字"));
    // A change of type also changes which table the tone comes from, so the old CTCSS text cannot
    // stay: the cell goes to the first DCS code.
    QCOMPARE(page->Cell_Text(2, C::Encode_Tone), QStringLiteral("023"));
    QVERIFY(!dimmed(C::Encode_Tone));
    QVERIFY(!dimmed(C::DCS_Polarity));
    // Record 2 begins 48 * 2 = 96 bytes into the store. The cast to quint8 keeps a byte above 0x7F
    // from comparing as a negative number.
    QCOMPARE(int(quint8(Image->Read_Bytes_From_Ram_File(Memory_Map::Channel_Store + 96 + 38, 1)[0])), 0x44);

    page->Set_Cell_Text(2, C::Tone_Encode_Type, QStringLiteral("关闭"));
    // With the type off the cell goes back to the first CTCSS tone and is dimmed again.
    QCOMPARE(page->Cell_Text(2, C::Encode_Tone), QStringLiteral("67.0"));
    QVERIFY(dimmed(C::Encode_Tone));

    page->Set_Cell_Text(2, C::Optional_Signal, QStringLiteral("DTMF"));
    // The PTT ID depends on DTMF being the optional signal, not on the squelch: the squelch
    // setting has not changed since it was last dimmed.
    QVERIFY(!dimmed(C::PTT_ID));
    QVERIFY(dimmed(C::Two_Tone_Decode));

    // The load's colours agree with the handlers'.
    page->Set_Cell_Text(2, C::Tone_Decode_Type, QStringLiteral("数字反向"));
    CHANNEL_INFO_FORM *again = Page(0, Image);
    for (int c = 0; c < C::Count; ++c)
        QCOMPARE(again->Table()->item(2, c)->foreground().color() == Dim, dimmed(c));
}

// A change of mode can force a change of step, and with it move the frequency. AM has to be picked
// before 8.33k, because that step is not on the FM list.
void Tst_Channel_Page::modeChangeKeepsOneRaster()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->Set_Cell_Text(4, C::Rx_Freq, QStringLiteral("118"));
    page->Set_Cell_Text(4, C::Mode, QStringLiteral("AM"));
    page->Set_Cell_Text(4, C::Step, QStringLiteral("8.33k"));
    page->Set_Cell_Text(4, C::Rx_Freq, QStringLiteral("118.008"));
    // 118.008 is not a multiple of 25/3 kHz; the nearest one is 118.008333.
    QCOMPARE(page->Cell_Text(4, C::Rx_Freq), QStringLiteral("118.008333"));
    // Back to FM: no FM step 8.33k, and no FM channel keeps an 8.33 kHz frequency.
    page->Set_Cell_Text(4, C::Mode, QStringLiteral("FM"));
    QCOMPARE(page->Cell_Text(4, C::Step), QStringLiteral("25k"));
    // The step becomes 25k, yet the frequency moves only to the nearest multiple of 2.5 kHz,
    // 118.0075, which is not itself a multiple of 25 kHz.
    QCOMPARE(page->Cell_Text(4, C::Rx_Freq), QStringLiteral("118.007500"));
    QCOMPARE(Channel_Record_From_Hex(Record_Hex(*Image, 4)).Rx_Freq_Hz, quint32(118007500));
}

// Each row stores a record, picks one mode or step and gives the receive frequency, transmit
// frequency and step that must be stored then. Frequencies are in Hz.
void Tst_Channel_Page::modeOrStepChangeKeepsFrequencies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rx");
    QTest::addColumn<int>("tx");
    // Stored codes, as the rows use them: duplex 0 is off, 2 plus and 3 split; mode 0 is FM, 1
    // FM-N and 2 AM.
    QTest::addColumn<int>("duplex");
    QTest::addColumn<int>("mode");
    // Step codes in the rows: 0 is 2.5k, 2 is 5k, 3 is 6.25k, 4 is 8.33k, 6 is 12.5k and 9 is 25k.
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("new_rx");
    QTest::addColumn<int>("new_tx");
    QTest::addColumn<int>("new_step");
    const int mode = C::Mode;
    const int step = C::Step;
    // Stored frequencies the receive range or the transmit rule would not give: a mode or step
    // change leaves them as they are.
    QTest::newRow("below the range, FM-N") << 0 << 50000000 << 50000000 << 0 << 0 << 2 << mode << "FM-N"
                                           << 50000000 << 50000000 << 2;
    QTest::newRow("below the range, step") << 0 << 50000000 << 50000000 << 0 << 0 << 2 << step << "12.5k"
                                           << 50000000 << 50000000 << 6;
    QTest::newRow("VFO below the range") << 1 << 50000000 << 50000000 << 0 << 0 << 2 << mode << "AM"
                                         << 50000000 << 50000000 << 2;
    QTest::newRow("CALL below the range") << 2 << 50000000 << 50000000 << 0 << 0 << 2 << step << "25k"
                                          << 50000000 << 50000000 << 9;
    // 600.008333 MHz is on the 8.33 kHz raster and the channel leaves that raster, which would
    // normally move it. It stays because it lies above the receive range.
    QTest::newRow("above the range, AM 8.33k") << 0 << 600008333 << 600008333 << 0 << 2 << 4 << step << "25k"
                                               << 600008333 << 600008333 << 9;
    // Duplex is off but the stored transmit frequency differs from the receive frequency. A new
    // mode must not pull the two together.
    QTest::newRow("transmit apart, duplex off") << 0 << 145500000 << 146100000 << 0 << 0 << 2 << mode << "FM-N"
                                                << 145500000 << 146100000 << 2;
    QTest::newRow("CALL transmit apart") << 2 << 145500000 << 146100000 << 0 << 0 << 2 << step << "6.25k"
                                         << 145500000 << 146100000 << 3;
    // 173.5 + 0.5 MHz is exactly 174, the last frequency of the band, and must be kept as it is.
    QTest::newRow("plus offset on a band edge") << 0 << 173500000 << 174000000 << 2 << 0 << 2 << mode << "FM-N"
                                                << 173500000 << 174000000 << 2;
    // 118.025 MHz is a multiple of both 8.333 and 2.5 kHz, so leaving the 8.33k step gives no
    // reason to move it.
    QTest::newRow("on both rasters") << 0 << 118025000 << 118025000 << 0 << 2 << 4 << step << "2.5k"
                                     << 118025000 << 118025000 << 0;
    // 145.0001 MHz fits no raster, so it was never an 8.33 kHz frequency, and leaving that step
    // does not round it.
    QTest::newRow("off every raster, AM 8.33k") << 0 << 145000100 << 145000100 << 0 << 2 << 4 << step << "25k"
                                                << 145000100 << 145000100 << 9;
    QTest::newRow("off every raster, to AM") << 1 << 145000100 << 145000100 << 0 << 0 << 2 << mode << "AM"
                                             << 145000100 << 145000100 << 2;
    QTest::newRow("an 8.33 kHz frequency stored with FM") << 0 << 118008333 << 118008333 << 0 << 0 << 9 << step
                                                          << "12.5k" << 118008333 << 118008333 << 6;
    // An 8.33 kHz channel that leaves that raster moves onto the new one; a transmit frequency
    // that followed it follows, one of its own stays.
    QTest::newRow("airband, step 2.5k") << 0 << 118008333 << 118008333 << 0 << 2 << 4 << step << "2.5k"
                                        << 118007500 << 118007500 << 0;
    // The mode alone is picked, but FM has no 8.33k step, so the step goes to 25k and the
    // frequency moves from 118.008333 to 118.0075 with it.
    QTest::newRow("airband to FM") << 0 << 118008333 << 118008333 << 0 << 3 << 4 << mode << "FM"
                                   << 118007500 << 118007500 << 9;
    QTest::newRow("VFO airband") << 1 << 118008333 << 118008333 << 0 << 2 << 4 << step << "25k"
                                 << 118007500 << 118007500 << 9;
    // The transmit frequency was not equal to the receive frequency with duplex off, so it counts
    // as the channel's own and does not follow the move.
    QTest::newRow("airband, transmit apart") << 0 << 118008333 << 146100000 << 0 << 2 << 4 << step << "25k"
                                             << 118007500 << 146100000 << 9;
    // Both frequencies move by the same amount: 136.008333 becomes 136.0075, and the stored offset
    // of 0.6 MHz gives 136.6075 for transmitting.
    QTest::newRow("airband plus offset") << 0 << 136008333 << 136608333 << 2 << 2 << 4 << step << "2.5k"
                                         << 136007500 << 136607500 << 0;
    // In a split channel the transmit frequency is free, so only the receive side is moved.
    QTest::newRow("airband split") << 2 << 136008333 << 145000000 << 3 << 2 << 4 << mode << "FM-N"
                                   << 136007500 << 145000000 << 9;
    // A stored FM channel with a step no FM channel has: its mode picked again puts the step right.
    QTest::newRow("FM with 8.33k, FM picked again") << 0 << 145500000 << 145500000 << 0 << 0 << 4 << mode << "FM"
                                                    << 145500000 << 145500000 << 9;
    // Picking the entry that is already shown still counts as a pick and repairs the step, which a
    // check for a changed text alone would miss.
    QTest::newRow("VFO FM-N with 8.33k, picked again") << 1 << 145500000 << 145500000 << 0 << 1 << 4 << mode
                                                       << "FM-N" << 145500000 << 145500000 << 9;
}

// A mode or step picked in its combo writes the mode or step (and the 25k an FM mode needs); the
// frequencies keep their bytes unless the new raster has no place for the receive frequency. The
// memory page writes the record at once, the VFO and CALL pages with their save.
void Tst_Channel_Page::modeOrStepChangeKeepsFrequencies()
{
    QFETCH(int, kind);
    QFETCH(int, rx);
    QFETCH(int, tx);
    QFETCH(int, duplex);
    QFETCH(int, mode);
    QFETCH(int, step);
    QFETCH(int, column);
    QFETCH(QString, pick);
    QFETCH(int, new_rx);
    QFETCH(int, new_tx);
    QFETCH(int, new_step);
    const int row = kind == 0 ? 12 : kind == 1 ? 0 : 1;
    // The channel that belongs to the row above: the VFO channels begin at 1000 and the CALL
    // channels at 1002, so CALL row 1 is channel 1003.
    const int channel = kind == 0 ? 12 : kind == 1 ? 1000 : 1003;
    Channel_Record record;
    record.Rx_Freq_Hz = quint32(rx);
    record.Tx_Freq_Hz = quint32(tx);
    record.Name = QStringLiteral("KEEP");
    // For a plus channel the offset has to match the two frequencies, or the stored record would
    // contradict itself before the pick.
    record.Offset_Freq_Hz = duplex == 2 ? quint32(tx - rx) : 600000;
    record.Duplex = duplex;
    record.Mode = mode;
    record.Step = step;
    record.Power = 2;
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store + 48 * channel, Channel_Record_To_Hex(record)));
    QString bitmap = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    Channel_Flag_Set(bitmap, channel, true);
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, bitmap));

    CHANNEL_INFO_FORM *page = Page(kind, Image);
    page->on_tableWidget_cellDoubleClicked(row, column);
    QComboBox *combo = page->Cell_ComboBox;
    QVERIFY(combo);
    const int index = combo->findText(pick);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which the combo sends only for a user's
    // choice, so the test sends it.
    emit combo->activated(index);

    Channel_Record expected = record;
    // The stored code is the place in the page's full mode list. The combo's own index is not used
    // for it.
    if (column == C::Mode)
        expected.Mode = page->Mode_List.indexOf(pick);
    expected.Step = new_step;
    expected.Rx_Freq_Hz = quint32(new_rx);
    expected.Tx_Freq_Hz = quint32(new_tx);
    // The page's own copy of all records, 96 digits for each channel, is compared first. It has to
    // be right before the save on all three pages.
    QCOMPARE(page->Channel_Info_Hex.mid(96 * channel, 96), Channel_Record_To_Hex(expected));
    page->Save_Windows_Data_To_Ram(Image);
    // The whole record is compared, so a name, power or offset byte that changed by accident fails
    // here too.
    QCOMPARE(Record_Hex(*Image, channel), Channel_Record_To_Hex(expected));
    QCOMPARE(page->Cell_Text(row, C::Rx_Freq), Hz_To_Freq_Text(new_rx));
    QCOMPARE(page->Cell_Text(row, C::Tx_Freq), Hz_To_Freq_Text(new_tx));
}

// Records of noise on all three pages: a new mode and then a new step picked on each channel
// write the mode and step bits and nothing else (a frequency may move only where the channel left
// the 8.33 kHz raster).
void Tst_Channel_Page::modeAndStepPickedOnRandomRecords()
{
    // A fixed seed: the noise and the picks are the same on each run.
    QRandomGenerator random(34);
    QByteArray noise(Memory_Map::Channel_Record_Len * Memory_Map::Channel_Record_Count, '\0');
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store, Bytes_To_Hex(noise)));
    // All bits set, so every row on every page has a channel to work on.
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap,
                                            QString(2 * Memory_Map::Channel_Present_Bitmap_Len, QLatin1Char('F'))));
    int picked = 0;
    for (int kind = 0; kind < 3; ++kind) {
        CHANNEL_INFO_FORM *page = Page(kind, Image);
        // Every seventh row of the memory page keeps the run short; the small pages are taken row
        // by row.
        for (int row = 0; row < page->Page_Row_Count(); row += kind == 0 ? 7 : 1) {
            const int channel = page->Channel_Of_Row(row);
            if (page->Cell_Text(row, C::Rx_Freq).isEmpty())
                continue;
            const QByteArray before = Hex_To_Bytes(page->Channel_Info_Hex.mid(96 * channel, 96));
            // Taken from the cell before the first pick, since either of the two picks may leave
            // the 8.33k step.
            const bool was_833 = page->Cell_Text(row, C::Step) == QLatin1String("8.33k");
            for (int column : {int(C::Mode), int(C::Step)}) {
                page->on_tableWidget_cellDoubleClicked(row, column);
                QComboBox *combo = page->Cell_ComboBox;
                QVERIFY(combo);
                // Always lands on an entry other than the current one: the move is at least 1 and
                // at most count - 1. With 4 entries and index 2 it gives 3, 0 or 1. An index of -1
                // is treated as 0.
                const int index = (qMax(0, combo->currentIndex()) + 1 + int(random.bounded(combo->count() - 1)))
                                  % combo->count();
                combo->setCurrentIndex(index);
                emit combo->activated(index);
                ++picked;
            }
            const QByteArray after = Hex_To_Bytes(page->Channel_Info_Hex.mid(96 * channel, 96));
            const bool left_833 = was_833 && page->Cell_Text(row, C::Step) != QLatin1String("8.33k");
            const QString where = QStringLiteral("page %1 row %2").arg(kind).arg(row);
            // Bytes 0 to 7 hold the receive and transmit frequency. They may differ only when the
            // step shown went away from 8.33k.
            if (after.left(8) != before.left(8))
                QVERIFY2(left_833, qPrintable(where));
            // Bytes 8 to 35 are the name and the offset, which no mode or step pick may touch.
            QVERIFY2(after.mid(8, 28) == before.mid(8, 28), qPrintable(where));
            // Byte 36 has the step in its upper four bits; the lower four belong to other settings
            // and must survive.
            QVERIFY2((after.at(36) & 0x0F) == (before.at(36) & 0x0F), qPrintable(where));
            // The mode takes the lowest three bits of byte 37. The five above it, the power among
            // them, must stay.
            QVERIFY2((after.at(37) & 0xF8) == (before.at(37) & 0xF8), qPrintable(where));
            QVERIFY2(after.mid(38) == before.mid(38), qPrintable(where));
        }
        page->Save_Windows_Data_To_Ram(Image);
    }
    // 143 memory rows and 4 others with two picks each make at most 294. The bound catches a run
    // in which most rows were skipped and little was tested.
    QVERIFY(picked > 250);
}

void Tst_Channel_Page::rxEditPutsStepOnModeList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    // Typing a frequency puts the step on 5k, code 2. A mode change in the same situation goes to
    // 25k instead, so the two ways must not be merged.
    QTest::newRow("FM with 8.33k takes 5k") << 0 << 4 << "5k" << 2;
    QTest::newRow("FM-N with 8.33k takes 5k") << 1 << 4 << "5k" << 2;
    QTest::newRow("AM keeps 8.33k") << 2 << 4 << "8.33k" << 4;
    QTest::newRow("FM keeps 12.5k") << 0 << 6 << "12.5k" << 6;
}

// A stored FM channel whose step is no FM step: a new receive frequency puts the step on the FM
// list's default entry.
void Tst_Channel_Page::rxEditPutsStepOnModeList()
{
    QFETCH(int, mode);
    QFETCH(int, step);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    // Built as bytes so that step and mode can be set on their own: 8 bytes of frequencies, 24 of
    // an empty name, 4 for an offset of 0.6 MHz, then the coded bytes.
    QByteArray record = Hex_To_Bytes(QStringLiteral("08AC276008AC2760") + QString(48, QLatin1Char('0'))
                                     + QStringLiteral("000927C0") + QString(22, QLatin1Char('0')) + QStringLiteral("FF"));
    record[36] = char(step << 4);
    // 0x10 is power code 2, high, in bits 3 and 4; the mode goes into the three lowest bits.
    record[37] = char(0x10 | mode);
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store + 48 * 6, Bytes_To_Hex(record)));
    QString bitmap = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    Channel_Flag_Set(bitmap, 6, true);
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, bitmap));
    CHANNEL_INFO_FORM *page = Page(0, Image);
    // Loading does not correct the step: the cell shows what is stored, even when the mode's list
    // lacks it. Only the edit below may change it.
    QCOMPARE(page->Cell_Text(6, C::Step), page->Step_List.value(step));
    page->Set_Cell_Text(6, C::Rx_Freq, QStringLiteral("146"));
    QCOMPARE(page->Cell_Text(6, C::Rx_Freq), QStringLiteral("146.000000"));
    QCOMPARE(page->Cell_Text(6, C::Step), shown);
    QCOMPARE(Channel_Record_From_Hex(Record_Hex(*Image, 6)).Step, stored);
}

// Follows a cell's combo through its life: opened on a cell, closed by a pick or by moving to
// another cell, and not opened at all where the setting has no effect.
void Tst_Channel_Page::comboEditor()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->Set_Cell_Text(9, C::Rx_Freq, QStringLiteral("145.5"));
    page->on_tableWidget_cellDoubleClicked(9, C::Duplex);
    // A QPointer turns null when the combo is deleted, which is how the end of the object itself
    // is seen below.
    QPointer<QComboBox> combo = page->Cell_ComboBox;
    QVERIFY(combo);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->currentIndex(), 0);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(page->Cell_Text(9, C::Duplex), QStringLiteral("正差频"));
    QCOMPARE(page->Cell_Text(9, C::Tx_Freq), QStringLiteral("146.100000"));
    QVERIFY(!page->Cell_ComboBox);
    // The page lets go of the combo and its row during the pick, while the combo object still
    // exists for a moment.
    QCOMPARE(page->Cell_ComboBox_Row, -1);
    QTRY_VERIFY(!combo);  // deleted later, never inside its own signal

    // Tone editors open only where the squelch lets the tones work.
    page->on_tableWidget_cellDoubleClicked(9, C::Encode_Tone);
    // The row is new and its squelch is plain carrier, so the tone cell gives no editor.
    QVERIFY(!page->Cell_ComboBox);
    page->Set_Cell_Text(9, C::Squelch_Type, QStringLiteral("数模亚音"));
    page->Set_Cell_Text(9, C::Tone_Encode_Type, QStringLiteral("数字"));
    page->on_tableWidget_cellDoubleClicked(9, C::Encode_Tone);
    QVERIFY(page->Cell_ComboBox);
    // The encode type is digital, so the combo offers the 104 DCS codes and not the CTCSS tones.
    QCOMPARE(page->Cell_ComboBox->count(), 104);
    // Moving to another cell takes the combo's text and closes it.
    page->Cell_ComboBox->setCurrentIndex(5);
    page->Table()->setCurrentCell(10, C::Rx_Freq);
    QVERIFY(!page->Cell_ComboBox);
    QCOMPARE(page->Cell_Text(9, C::Encode_Tone), QStringLiteral("036"));
    // The stored value is the index in the DCS table: entry 5 has the text 036.
    QCOMPARE(Channel_Record_From_Hex(Record_Hex(*Image, 9)).Encode_Tone, 5);
}

// A combo without a current entry has nothing to store. Treating -1 as a code or as an empty text
// would damage the row.
void Tst_Channel_Page::comboWithoutItemKeepsCell()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->Set_Cell_Text(9, C::Rx_Freq, QStringLiteral("145.5"));
    const QString before = Record_Hex(*Image, 9);
    page->on_tableWidget_cellDoubleClicked(9, C::Power);
    QVERIFY(page->Cell_ComboBox);
    page->Cell_ComboBox->setCurrentIndex(-1);
    // The slot is called directly with -1, which a user's pick never sends. Text and record must
    // both stay as they were.
    page->on_combox_item_changed(-1);
    QCOMPARE(page->Cell_Text(9, C::Power), QStringLiteral("高功"));
    QCOMPARE(Record_Hex(*Image, 9), before);
}

namespace {

// 145.5 MHz, a name of bytes that are not all UTF-8 with bytes after its end, offset 0.6 MHz,
// and in every coded byte a code past its list: reverse 3, step 13, mode 5, busy lockout 3, CTCSS
// index 50, DCS index 104, 2-tone 16, scrambler 9, PTT ID 15 (the optional signal DTMF lets its
// editor open).
const char Odd_Record[] = "08AC2760" "08AC2760" "41C24200434400000000000000000000000000000000FFFF" "000927C0"
                          "DC" "D5" "24" "02" "32" "68" "01" "10" "09" "0F" "00" "FF";

// The odd record with some bytes replaced, starting at the given byte. Two digits make a byte, so
// the place in the text is twice the number, and the length stays 96 as long as the new text fits.
QString Odd_With(int byte, const QString &hex)
{
    QString record = QString::fromLatin1(Odd_Record);
    record.replace(2 * byte, hex.size(), hex);
    return record;
}

}  // namespace

// The written column is the complete record expected after the edit, so every byte outside the
// edited field is checked as well.
void Tst_Channel_Page::untouchedFieldsStayByteExact_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // Four letters and 40 zero digits fill the whole 24-byte name field, so the bytes that stood
    // behind the old name's end are cleared by a new one.
    QTest::newRow("name typed") << 0 << int(C::Name) << "CH-9"
                                << Odd_With(8, QStringLiteral("43482D39") + QString(40, QLatin1Char('0')));
    // 0x000F4240 is 1000000 Hz, the typed 1 MHz. The transmit frequency stays because duplex is
    // off.
    QTest::newRow("offset typed") << 0 << int(C::Offset_Freq) << "1" << Odd_With(32, QStringLiteral("000F4240"));
    QTest::newRow("VFO offset typed") << 1 << int(C::Offset_Freq) << "1" << Odd_With(32, QStringLiteral("000F4240"));
    QTest::newRow("receive frequency typed") << 0 << int(C::Rx_Freq) << "145.6"
                                             << Odd_With(0, QStringLiteral("08ADAE0008ADAE00"));
    // Byte 37 goes from D5 to C5: the power bits change from 2 to 0, while the odd mode 5 and busy
    // lockout 3 around them stay.
    QTest::newRow("power picked") << 0 << int(C::Power) << "低功" << Odd_With(37, QStringLiteral("C5"));
    // The cell showed 5k for the unknown step code 13. Picking 5k writes its real code 2, so DC
    // becomes 2C; the lower half is kept.
    QTest::newRow("shown step picked again") << 0 << int(C::Step) << "5k" << Odd_With(36, QStringLiteral("2C"));
    QTest::newRow("shown PTT ID picked again") << 0 << int(C::PTT_ID) << "关闭" << Odd_With(45, QStringLiteral("00"));
}

// A row whose stored codes have no list item: an edit writes the edited field and nothing else,
// and the save and a reopen keep it so.
void Tst_Channel_Page::untouchedFieldsStayByteExact()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, written);
    const int channel = kind == 0 ? 12 : 1000;
    const int row = kind == 0 ? 12 : 0;
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store + 48 * channel, QString::fromLatin1(Odd_Record)));
    QString bitmap = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    Channel_Flag_Set(bitmap, channel, true);
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, bitmap));
    CHANNEL_INFO_FORM *page = Page(kind, Image);
    // The byte C2 is not followed by a byte that would complete it as UTF-8, so it shows as the
    // replacement character. The zero byte ends the name, and the bytes behind it are not shown.
    QCOMPARE(page->Cell_Text(row, C::Name), QStringLiteral("A") + QChar(0xFFFD) + QStringLiteral("B"));
    QCOMPARE(page->Cell_Text(row, C::Step), QStringLiteral("5k"));
    QCOMPARE(page->Cell_Text(row, C::Mode), QStringLiteral("FM"));
    QCOMPARE(page->Cell_Text(row, C::Encode_Tone), QStringLiteral("67.0"));
    QCOMPARE(page->Cell_Text(row, C::Decode_Tone), QStringLiteral("023"));

    // These three columns are edited through a combo; the remaining cases are typed into the cell.
    if (column == C::Power || column == C::Step || column == C::PTT_ID) {
        page->on_tableWidget_cellDoubleClicked(row, column);
        QComboBox *combo = page->Cell_ComboBox;
        QVERIFY(combo);
        const int index = combo->findText(text);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QVERIFY(!page->Cell_ComboBox);
    } else {
        page->Set_Cell_Text(row, column, text);
    }
    // Checked in the page's copy before the save, so an error made by the edit can be told from
    // one made by the save.
    QCOMPARE(page->Channel_Info_Hex.mid(96 * channel, 96), written);
    page->Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Record_Hex(*Image, channel), written);
    // Loaded again and saved, nothing moves.
    CHANNEL_INFO_FORM *again = Page(kind, Image);
    // Types the offset the cell already shows, in a shorter form: 1 for 1.000000, otherwise 0.6.
    // The edit is handled but may not change a byte.
    again->Set_Cell_Text(row, C::Offset_Freq, again->Cell_Text(row, C::Offset_Freq) == QLatin1String("1.000000")
                                                  ? QStringLiteral("1") : QStringLiteral("0.6"));
    again->Save_Windows_Data_To_Ram(Image);
    QCOMPARE(Record_Hex(*Image, channel), written);
}

// Changes memberships from the channel's side and checks the signals sent to the list pages, the
// counts and the link words. Each step starts from the mask the one before it left.
void Tst_Channel_Page::membershipFromCheckList()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->Set_Cell_Text(12, C::Rx_Freq, QStringLiteral("145.5"));
    Change_Log log;
    log.Attach(page);
    page->Encoder_Update_One_Channel_Zone_Set_Flag(12, 0x2, false);
    QCOMPARE(log.Entries, QStringList({"add:1:12"}));
    log.Entries.clear();

    // Zones 1 and 2 checked where the channel was in zone 1: one signal, the word in the image.
    page->Encoder_Update_One_Channel_Zone_Set_Flag(12, 0x6, false);
    QCOMPARE(log.Entries, QStringList({"add:2:12"}));
    // A link word is stored inverted with the lowest byte first: mask 0x6 becomes FFFFFFF9 and is
    // written as F9FFFFFF. Each word has 4 bytes, so channel 12 is at 48.
    QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words + 4 * 12, 4), QStringLiteral("F9FFFFFF"));
    QCOMPARE(page->Membership().Member_Count(true, 2), 1);

    // Removals and additions in list order, 0 to 31.
    log.Entries.clear();
    // The mask is passed as an int, so bit 31 needs the cast. It asks for zones 0 and 31 where the
    // channel is in 1 and 2, so all four change.
    page->Encoder_Update_One_Channel_Zone_Set_Flag(12, int(0x80000001), false);
    QCOMPARE(log.Entries, QStringList({"add:0:12", "del:1:12", "del:2:12", "add:31:12"}));
    page->Encoder_Update_One_Channel_ScanList_Set_Flag(12, 0x8, false);
    QCOMPARE(log.Entries.last(), QStringLiteral("scan-add:3:12"));
    QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Scan_List_Link_Words + 4 * 12, 4), QStringLiteral("F7FFFFFF"));

    // Write later: nothing reaches the image until the caller writes the block.
    page->Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(12, 0, true, false);
    QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Scan_List_Link_Words + 4 * 12, 4), QStringLiteral("F7FFFFFF"));
    // The page already has the new mask while the image still holds the old word, as the two
    // checks together show.
    QCOMPARE(page->Decoder_Get_One_Channel_ScanList_Flag_Bitmap(12), 0);

    // An edit the zone tables show is announced to every list of the channel.
    page->Encoder_Update_One_Channel_ScanList_Set_Flag(12, 0x8, false);
    log.Entries.clear();
    page->Set_Cell_Text(12, C::Name, QStringLiteral("X"));
    QCOMPARE(log.Entries, QStringList({"show:0:12", "show:31:12", "scan-show:3:12"}));
    log.Entries.clear();
    // The zone and scan-list tables do not show this column, so the edit is not announced to them.
    page->Set_Cell_Text(12, C::Reverse, QStringLiteral("倒频"));
    QCOMPARE(log.Entries, QStringList());

    // The load shows the memberships.
    CHANNEL_INFO_FORM *again = Page(0, Image);
    QCOMPARE(again->Cell_Text(12, C::Zones), QStringLiteral("0,31,"));
    QCOMPARE(again->Cell_Text(12, C::Scan_Lists), QStringLiteral("3,"));
    // Channel 13 does not exist, so its cell is empty. The word for "none" appears only in the row
    // of a real channel.
    QCOMPARE(again->Cell_Text(13, C::Zones), QString());
}

// Opens the check list on a zone cell, ticks an entry and follows the change through signal, link
// word, cell and count. Zone 3 is filled first, to see how full zones are offered.
void Tst_Channel_Page::checkListEditor()
{
    // Zone 3 full with channels 100..227.
    QByteArray list(256, char(0xFF));
    for (int slot = 0; slot < 128; ++slot) {
        // A slot is a two-byte channel number, high byte first: channel 227 is 00 E3. All 128
        // slots are filled, so the zone has no room left.
        list[2 * slot] = char((100 + slot) >> 8);
        list[2 * slot + 1] = char((100 + slot) & 0xFF);
    }
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Zone_Lists + 3 * 256, Bytes_To_Hex(list)));
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The channel must exist before its zones can be edited, and both setup edits come before the
    // log is attached.
    page->Set_Cell_Text(6, C::Rx_Freq, QStringLiteral("145.5"));
    page->Encoder_Update_One_Channel_Zone_Set_Flag(6, 0x2, false);
    Change_Log log;
    log.Attach(page);
    QTableWidget *table = page->Table();
    table->setCurrentCell(6, C::Zones);
    page->on_tableWidget_cellDoubleClicked(6, C::Zones);
    auto *delegate = qobject_cast<MultiSelectDelegate *>(table->itemDelegateForColumn(C::Zones));
    QVERIFY(delegate);
    // Zone 3 is full and channel 6 is not in it, so its entry is disabled. The list is worked out
    // each time the editor opens.
    QCOMPARE(delegate->Get_Disabled_Items(), QList<int>({3}));
    QCOMPARE(page->Zone_Title_List.value(3), QStringLiteral("[3] : 区域3"));
    auto *editor = qobject_cast<MultiSelectList *>(table->indexWidget(table->model()->index(6, C::Zones)));
    QVERIFY(editor);
    QCOMPARE(editor->item(1)->checkState(), Qt::Checked);

    editor->item(2)->setCheckState(Qt::Checked);
    // Setting the check state from code does not tell the page, so the signal a click would lead
    // to is sent by hand. The change arrives from the event loop, hence the wait below.
    emit editor->selectionChanged();
    QTRY_COMPARE(log.Entries, QStringList({"add:2:6"}));
    // Channel 6 has its word at 4 * 6 = 24, and zones 1 and 2 give mask 0x6.
    QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words + 24, 4), QStringLiteral("F9FFFFFF"));
    QCOMPARE(page->Cell_Text(6, C::Zones), QStringLiteral("1,2,"));
    QCOMPARE(page->Membership().Member_Count(true, 2), 1);

    // A full zone the channel is in can still be left.
    delegate->commitDataAndClose(editor);
    int result = 0;
    // Stands in for the zone page reporting that channel 6 joined the full zone 3.
    page->Zone_CH_List_Change_Slot(result, false, 3, 6);
    page->on_tableWidget_cellDoubleClicked(6, C::Zones);
    QCOMPARE(delegate->Get_Disabled_Items(), QList<int>());
}

// The other direction: a table page reports a change and the channel page takes it over into its
// cell, mask, link word and count. It must not send a signal back, or the two pages would answer
// each other.
void Tst_Channel_Page::membershipFromTablePages()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->Set_Cell_Text(7, C::Rx_Freq, QStringLiteral("145.5"));
    Change_Log log;
    log.Attach(page);
    int result = 1;
    page->Zone_CH_List_Change_Slot(result, false, 3, 7);
    QCOMPARE(page->Cell_Text(7, C::Zones), QStringLiteral("3,"));
    QCOMPARE(page->Decoder_Get_One_Channel_Zone_Flag_Bitmap(7), 8);
    QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words + 28, 4), QStringLiteral("F7FFFFFF"));
    page->Scan_CH_List_Change_Slot(result, false, 0, 7);
    // The join just above is undone here, so cell and count must both be back at none.
    page->Scan_CH_List_Change_Slot(result, true, 0, 7);
    QCOMPARE(page->Cell_Text(7, C::Scan_Lists), QStringLiteral("无"));
    // The log is still empty after all three reports, which shows that nothing was sent back.
    QCOMPARE(log.Entries, QStringList());
    QCOMPARE(page->Membership().Member_Count(false, 0), 0);
    // A count of 0 stays 0 when one more leaves.
    page->Scan_CH_List_Change_Slot(result, true, 0, 7);
    QCOMPARE(page->Membership().Member_Count(false, 0), 0);
}

// Checks which channels may be added to which list, with zone 5 filled to its 128 slots.
void Tst_Channel_Page::capacity()
{
    // Zone 5 full with channels 100..227, channel 7 in zone 5 already.
    QByteArray list(256, char(0xFF));
    for (int slot = 0; slot < 128; ++slot) {
        list[2 * slot] = char((100 + slot) >> 8);
        list[2 * slot + 1] = char((100 + slot) & 0xFF);
    }
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Zone_Lists + 5 * 256, Bytes_To_Hex(list)));
    // This link word puts channel 7 in zone 5 although the zone's own slots hold only 100 to 227,
    // so the two sources disagree on purpose.
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Zone_Link_Words + 4 * 7, Encode_Link_Word(0x20)));
    CHANNEL_INFO_FORM *page = Page(0, Image);
    // The count comes from the slots of the list. Adding up link words would have given 1.
    QCOMPARE(page->Membership().Member_Count(true, 5), 128);
    QVERIFY(!page->Can_Add_Channels_To_List(5, {1, 2}, true));
    QVERIFY(page->Can_Add_Channels_To_List(6, {7}, true));
    // Channel 7 is a member already, so there is nothing to add, whether or not the zone has room.
    QVERIFY(!page->Can_Add_Channels_To_List(5, {7}, true));
    // 0x20 is zone 5. The count must not go above 128 even when a channel is put into the full
    // zone by this direct call.
    page->Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(8, 0x20, false, false);
    QCOMPARE(page->Membership().Member_Count(true, 5), 128);
    QVERIFY(page->Can_Add_Channels_To_List(4, {1, 2}, true));
    QVERIFY(!page->Can_Add_Channels_To_List(4, {}, true));
}

// Only memory channels belong to zones and scan lists. Creating, erasing and saving channels on
// the other two pages must leave the link words, the memory records and the signals alone.
void Tst_Channel_Page::vfoAndCallNeverWriteLinkWords()
{
    CHANNEL_INFO_FORM *memory = Page(0, Image);
    memory->Set_Cell_Text(0, C::Rx_Freq, QStringLiteral("145.5"));
    memory->Encoder_Update_One_Channel_Zone_Set_Flag(0, 0x3, false);
    // Channels 0 and 1 both get memberships because the VFO and CALL pages have rows 0 and 1: code
    // that took the row for the channel number would disturb these words.
    memory->Encoder_Update_One_Channel_Zone_Set_Flag(1, 0x3, false);
    const QString zones = Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words, 4000);
    const QString lists = Image->Read_String_From_Ram_File(Memory_Map::Scan_List_Link_Words, 4000);
    // Covers the 1000 memory records only, since the pages' own records behind them are expected
    // to change.
    const QString records = Image->Read_String_From_Ram_File(Memory_Map::Channel_Store, 48 * 1000);

    for (int kind : {1, 2}) {
        CHANNEL_INFO_FORM *page = Page(kind, Image);
        Change_Log log;
        log.Attach(page);
        {
            // Blanks row 1 without the page reacting, so that the frequency typed afterwards makes
            // a new channel there.
            Change_Slot_Suspension suspended(page);
            for (int c = 0; c < C::Count; ++c)
                page->Set_Cell_Text(1, c, QString());
        }
        page->Set_Cell_Text(1, C::Rx_Freq, QStringLiteral("435"));
        // Takes a channel number, not a row, so the row has to be converted first.
        page->Erase_One_Channel(page->Channel_Of_Row(0));
        page->Save_Windows_Data_To_Ram(Image);
        QCOMPARE(log.Entries, QStringList());
        QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words, 4000), zones);
        QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Scan_List_Link_Words, 4000), lists);
        QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Channel_Store, 48 * 1000), records);
        // Its own records reach the image with its save; presence bits stay as they came.
        const int second = page->Channel_Of_Row(1);
        QCOMPARE(Channel_Record_From_Hex(Record_Hex(*Image, second)).Rx_Freq_Hz, quint32(435000000));
        // The channel before it is row 0, erased above: its record is all FF.
        QCOMPARE(Record_Hex(*Image, second - 1), QString(96, QLatin1Char('F')));
        QVERIFY(Channel_Flag_Get(Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128), second));
    }
}

void Tst_Channel_Page::vfoAndCallPresence_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // Byte 125 of the presence bitmap: bits 0-1 VFO, 2-3 CALL; the upper bits are no channel's.
    QTest::newRow("VFO row 0 typed") << 1 << 0 << true << 0xF0 << 0xF1;
    // Channel 1003 is bit 3 of byte 125, so F0 becomes F8. The upper four bits must come through
    // unchanged.
    QTest::newRow("CALL row 1 typed") << 2 << 1 << true << 0xF0 << 0xF8;
    // Channel 1001 is bit 1, so FF becomes FD. The next row clears bit 2 for channel 1002, and 0F
    // becomes 0B.
    QTest::newRow("VFO row 1 emptied") << 1 << 1 << false << 0xFF << 0xFD;
    QTest::newRow("CALL row 0 emptied") << 2 << 0 << false << 0x0F << 0x0B;
}

// A VFO or CALL channel typed into an empty row is there after save and reopen, an emptied one
// is gone; the memory page, loaded before and edited after, never writes the old bits back.
void Tst_Channel_Page::vfoAndCallPresence()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(bool, typed);
    QFETCH(int, before);
    QFETCH(int, after);
    QString bitmap = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    // Byte 125 is digits 250 and 251 of the bitmap text. The padding matters: 0x0F must be written
    // as two digits or the text would become shorter.
    bitmap.replace(250, 2, QStringLiteral("%1").arg(before, 2, 16, QLatin1Char('0')).toUpper());
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, bitmap));
    const QString zones = Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words, 4000);
    const QString lists = Image->Read_String_From_Ram_File(Memory_Map::Scan_List_Link_Words, 4000);

    // Loaded before the other page makes its change, so whatever this page remembers of the
    // presence bits is out of date when it saves.
    CHANNEL_INFO_FORM *memory = Page(0, Image);
    CHANNEL_INFO_FORM *page = Page(kind, Image);
    if (typed) {
        QCOMPARE(page->Cell_Text(row, C::Rx_Freq), QString());
        page->Set_Cell_Text(row, C::Rx_Freq, QStringLiteral("145.5"));
        QCOMPARE(page->Cell_Text(row, C::Tx_Freq), QStringLiteral("145.500000"));
    } else {
        QVERIFY(!page->Cell_Text(row, C::Rx_Freq).isEmpty());
        {
            Change_Slot_Suspension suspended(page);
            for (int c = 0; c < C::Count; ++c)
                page->Set_Cell_Text(row, c, QString());
        }
        page->Erase_One_Channel(page->Channel_Of_Row(row));
    }
    page->Save_Windows_Data_To_Ram(Image);
    memory->Save_Windows_Data_To_Ram(Image);
    // Creating memory channel 5 makes the memory page write a presence bit. It may set only that
    // bit and must leave the VFO and CALL bits in the image as the other page stored them.
    memory->Set_Cell_Text(5, C::Rx_Freq, QStringLiteral("146"));
    QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words, 4000), zones);
    QCOMPARE(Image->Read_String_From_Ram_File(Memory_Map::Scan_List_Link_Words, 4000), lists);

    const QString path = Folder->File(QStringLiteral("Data Files/vfo.PF"));
    QVERIFY(Image->Write_All_Ram_Data_to_File(path));
    QScopedPointer<DATA_FILE_READ_WRITE> reopened(Open(path));
    QVERIFY(reopened);
    const QString stored = reopened->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    QCOMPARE(stored.mid(250, 2).toInt(nullptr, 16), after);
    QVERIFY(Channel_Flag_Get(stored, 5));
    CHANNEL_INFO_FORM *again = Page(kind, reopened.data());
    QCOMPARE(again->Cell_Text(row, C::Rx_Freq), typed ? QStringLiteral("145.500000") : QString());
    // The page has two rows, so 1 - row is the other one, which must be the same as before.
    QCOMPARE(again->Cell_Text(1 - row, C::Rx_Freq), page->Cell_Text(1 - row, C::Rx_Freq));
}

// Suspensions are counted, so code that suspends and resumes inside another suspension must not
// switch the handling back on too early.
void Tst_Channel_Page::suspensionNests()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->Suspend_Change_Slot();
    page->Set_Cell_Text(20, C::Rx_Freq, QStringLiteral("145.5"));
    QCOMPARE(page->Cell_Text(20, C::Tx_Freq), QString());  // not handled
    // Calls the handler directly while the page is suspended. It fills in the defaults of a new
    // channel and suspends and resumes the page itself to do so.
    page->Rx_Freq_Item_Changed(page->Table()->item(20, C::Rx_Freq));
    QCOMPARE(page->Cell_Text(20, C::Name), QStringLiteral("CH-020"));
    // The new-channel defaults did not resume what the caller suspended.
    QVERIFY(page->Change_Slot_Is_Suspended());
    page->Set_Cell_Text(20, C::Duplex, QStringLiteral("正差频"));
    // Plus was set during the suspension, so nothing was worked out from it and the transmit cell
    // still equals the receive cell.
    QCOMPARE(page->Cell_Text(20, C::Tx_Freq), QStringLiteral("145.500000"));
    page->Resume_Change_Slot();
    QVERIFY(!page->Change_Slot_Is_Suspended());
    page->Set_Cell_Text(20, C::Offset_Freq, QStringLiteral("1"));
    // Handling is back, and it uses the plus that was set in the meantime: 145.5 + 1 = 146.5.
    QCOMPARE(page->Cell_Text(20, C::Tx_Freq), QStringLiteral("146.500000"));
}

// If the blocks were read as one run of text, missing digits in one line would move every record
// behind it. This cuts a line short and checks that the later channel still reads right.
void Tst_Channel_Page::shortLineDoesNotShift()
{
    // Channels 10 and 20 present; the record line holding channel 10 (0x81E0) lacks its last bytes.
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store + 48 * 10,
                                            QStringLiteral("1A0C17401A0C1740") + QString(80, QLatin1Char('0'))));
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store + 48 * 20,
                                            QStringLiteral("19ED92C019ED92C0") + QString(80, QLatin1Char('0'))));
    QString bitmap = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    Channel_Flag_Set(bitmap, 10, true);
    Channel_Flag_Set(bitmap, 20, true);
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, bitmap));
    const QString path = Folder->File(QStringLiteral("short.PF"));
    QVERIFY(Image->Write_All_Ram_Data_to_File(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromLatin1(file.readAll());
    file.close();
    // A line begins with its address in 8 digits and its length in 4, here 0x20 bytes. Record 10
    // is 480 bytes into the store, which is where this line starts.
    const int line = text.indexOf(QStringLiteral("000081E00020"));
    QVERIFY(line >= 0);
    const int end = text.indexOf(QLatin1Char('\n'), line);
    // Takes 10 bytes from the end of the line while its header still says 32. The frequencies at
    // its start are kept, so channel 10 can still show 437 MHz.
    text.remove(end - 20, 20);
    // A load refuses such a line; an image that holds one anyway must still not shift.
    QScopedPointer<DATA_FILE_READ_WRITE> image(new DATA_FILE_READ_WRITE(path));
    image->Ram_File_Text = text;
    // The text was replaced directly, so the index of addresses has to be built for the shortened
    // text.
    image->Build_Addr_Index();
    CHANNEL_INFO_FORM *page = Page(0, image.data());
    QCOMPARE(page->Cell_Text(20, C::Rx_Freq), QStringLiteral("435.000000"));
    QCOMPARE(page->Cell_Text(10, C::Rx_Freq), QStringLiteral("437.000000"));
    // The page remembers which records it could read completely. Channel 10 is not among them.
    QVERIFY(!page->Channel_Record_Whole.value(10));
    QVERIFY(page->Channel_Record_Whole.value(20));
    const QString before = image->Ram_File_Text;
    page->Save_Windows_Data_To_Ram(image.data());
    // The save may not fill the gap: the incomplete record and everything else stay as they were.
    QCOMPARE(image->Ram_File_Text, before);
    // An edit of a whole record still reaches the image.
    page->Set_Cell_Text(20, C::Rx_Freq, QStringLiteral("436"));
    QCOMPARE(Channel_Record_From_Hex(Record_Hex(*image, 20)).Rx_Freq_Hz, quint32(436000000));
}

// A change of the page's texts followed by a load must show the same values again. The edits use
// entries that differ from the defaults, so a cell that falls back to its default is noticed.
void Tst_Channel_Page::valuesSurviveRetranslate()
{
    QList<CHANNEL_INFO_FORM *> pages = {Page(0, Image), Page(1, Image), Page(2, Image)};
    pages[0]->Set_Cell_Text(30, C::Rx_Freq, QStringLiteral("438.5"));
    pages[0]->Set_Cell_Text(30, C::Squelch_Type, QStringLiteral("亚音或信令"));
    pages[0]->Set_Cell_Text(30, C::Mode, QStringLiteral("AM-N"));
    pages[0]->Set_Cell_Text(30, C::Scan_Mark, QStringLiteral("优先"));
    pages[1]->Set_Cell_Text(0, C::Power, QStringLiteral("中功"));
    pages[2]->Set_Cell_Text(1, C::Name, QStringLiteral("呼叫"));
    // All cells of all pages are noted before any text is set anew. The save follows at once,
    // because the load further down takes its values from the image.
    QList<QStringList> shown;
    for (CHANNEL_INFO_FORM *page : pages) {
        QStringList texts;
        for (int r = 0; r < page->Table()->rowCount(); ++r)
            for (int c = 0; c < C::Count; ++c)
                texts << page->Cell_Text(r, c);
        shown << texts;
        page->Save_Windows_Data_To_Ram(Image);
    }
    for (CHANNEL_INFO_FORM *page : pages) {
        // The page's fixed texts and lists are set anew first and the load comes after, so the
        // stored codes are turned into text by the new lists.
        page->Retranslate_Windows_Text(true);
        page->Set_Windows_Data_From_SP_Read(Image, false);
    }
    for (int i = 0; i < pages.size(); ++i) {
        QStringList texts;
        for (int r = 0; r < pages[i]->Table()->rowCount(); ++r)
            for (int c = 0; c < C::Count; ++c)
                texts << pages[i]->Cell_Text(r, c);
        QCOMPARE(texts, shown[i]);
    }
}

// An editor left open belongs to the old contents of the row. A load or a change of texts must
// close it and drop what was typed.
void Tst_Channel_Page::loadDiscardsOpenEditor()
{
    CHANNEL_INFO_FORM *page = Page(0, Image);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTableWidget *table = page->Table();
    table->setCurrentCell(3, C::Rx_Freq);
    table->editItem(table->item(3, C::Rx_Freq));
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
    QVERIFY(editor);
    editor->setText(QStringLiteral("145.5"));
    // The editor still holds 145.5, which was never confirmed. Taking it over here would create a
    // channel the document does not have.
    page->Set_Windows_Data_From_SP_Read(Image, false);
    QVERIFY(!table->indexWidget(table->currentIndex()));
    QCOMPARE(page->Cell_Text(3, C::Rx_Freq), QString());
    // Closing an editor can leave work for the event loop, so the cell is checked again once that
    // has run.
    QCoreApplication::processEvents();
    QCOMPARE(page->Cell_Text(3, C::Rx_Freq), QString());

    page->Set_Cell_Text(3, C::Rx_Freq, QStringLiteral("145.5"));
    page->on_tableWidget_cellDoubleClicked(3, C::Power);
    QVERIFY(page->Cell_ComboBox);
    // Index 0 is not the power the cell has, so a combo text taken over by mistake would show as a
    // changed cell.
    page->Cell_ComboBox->setCurrentIndex(0);
    page->Retranslate_Windows_Text(true);
    QVERIFY(!page->Cell_ComboBox);
    QCOMPARE(page->Cell_Text(3, C::Power), QStringLiteral("高功"));
}

// Checks which columns each page hides, the number of rows, the order of the columns and the
// titles. The pages are made without a document, as none of this depends on one.
void Tst_Channel_Page::columnModel()
{
    // Set before the pages are made, since they are compared as they come from their constructor.
    Folder->Set_Setting(Settings_Key::FUNCTION_SCRAMBLE(), false);
    CHANNEL_INFO_FORM *memory = Page(0, nullptr);
    CHANNEL_INFO_FORM *vfo = Page(1, nullptr);
    CHANNEL_INFO_FORM *call = Page(2, nullptr);
    // Gives the logical column numbers, the ones Channel_Column uses. They do not depend on the
    // order on the screen.
    auto hidden = [](CHANNEL_INFO_FORM *page) {
        QList<int> columns;
        for (int c = 0; c < C::Count; ++c)
            if (page->Table()->isColumnHidden(c))
                columns << c;
        return columns;
    };
    QCOMPARE(hidden(memory), QList<int>({12, 13}));
    QCOMPARE(hidden(vfo), QList<int>({2, 11, 12, 13, 24, 25}));
    QCOMPARE(hidden(call), QList<int>({11, 12, 13, 24, 25}));
    // The options can also change on a page that exists: this call brings column 12 back and hides
    // column 23.
    call->Option_Select_Update(false, true);
    QCOMPARE(hidden(call), QList<int>({11, 13, 23, 24, 25}));
    QCOMPARE(memory->Table()->rowCount(), 1000);
    QCOMPARE(vfo->Table()->rowCount(), 2);
    QHeaderView *header = memory->Table()->horizontalHeader();
    // On the screen the mode stands directly before the step, which differs from their logical
    // order. Code must therefore go by column number and not by position.
    QCOMPARE(header->visualIndex(C::Mode) + 1, header->visualIndex(C::Step));
    QVERIFY(!header->sectionsMovable());
    QCOMPARE(Child<QLabel>(memory, "label")->text(), QStringLiteral("|存储信道|"));
    QCOMPARE(Child<QLabel>(vfo, "label")->text(), QStringLiteral("|VFO信道|"));

    // A settings file without the count keeps the shipped layout: a count of 0 would move the VFO
    // records and the save patches onto the memory channels.
    Folder->Set_Setting(Settings_Key::CHANNEL_MEM_COUNT(), QVariant());
    // Has to come before the page is made, which is when the warning is written. The test also
    // fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Read_Channel_Store_Layout: /SYSTEM_SETTING/CHANNEL_MEM_COUNT"));
    QCOMPARE(Page(0, Image)->Table()->rowCount(), 1000);
}

// The row headers depend on the horizontal scroll position: plain at 0, longer when the table is
// scrolled to the side, so that a row can still be recognised.
void Tst_Channel_Page::rowLabels()
{
    CHANNEL_INFO_FORM *memory = Page(0, Image);
    memory->Set_Cell_Text(7, C::Rx_Freq, QStringLiteral("145.5"));
    QTableWidget *table = memory->Table();
    QCOMPARE(table->verticalHeaderItem(7)->text(), QStringLiteral("7"));
    // The slot is called directly with a value other than 0; no real scroll bar has to move.
    memory->HorizontalScrollBar_Value_Changed(1);
    QCOMPARE(table->verticalHeaderItem(7)->text(), QStringLiteral("[007] : 145.500000 "));
    // An empty row keeps the form of the long label, with nothing in place of the frequency.
    QCOMPARE(table->verticalHeaderItem(5)->text(), QStringLiteral("[005] :  "));
    memory->HorizontalScrollBar_Value_Changed(0);
    QCOMPARE(table->verticalHeaderItem(5)->text(), QStringLiteral("5"));
    CHANNEL_INFO_FORM *vfo = Page(1, Image);
    QCOMPARE(vfo->Table()->verticalHeaderItem(1)->text(), QStringLiteral("VFO 1"));
    vfo->HorizontalScrollBar_Value_Changed(3);
    QCOMPARE(vfo->Table()->verticalHeaderItem(0)->text(), QStringLiteral("[VFO 0] : 145.000000"));
}

QTEST_MAIN(Tst_Channel_Page)
#include "tst_channel_page.moc"
