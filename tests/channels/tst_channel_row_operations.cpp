/*
 * Drives a channel table page against a radio image in RAM and checks that row operations keep
 * records, presence bits, scan marks, link words and member lists in step. The first tests feed
 * the planning functions small row counts and compare the resulting index lists. The page tests
 * write channels into the image, load a page from it, and usually load a Member_Lists from the
 * same image and attach it before triggering an action. From then on the page's signals alone
 * update that model, so Check_Consistent can set it against both page and image. Actions that open
 * a modal box need their answer queued beforehand, because the triggering call blocks.
 */
#include "dialog_answer.h"
#include "run_folder.h"

#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "channels/channel_row_plan.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace C = Channel_Column;

namespace {

// A record is 48 bytes, read as 96 hex digits, so the result compares directly with the 96-digit
// slice of Channel_Info_Hex that starts at 96 * channel.
QString Record_Hex_Of(DATA_FILE_READ_WRITE *image, int channel)
{
    return image->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * channel, 48);
}

// The zone and scan-list tables as the table pages keep them: a channel added goes into the
// first empty slot, a delete empties every slot holding it. Built from the image, then driven
// by the page's change signals only.
struct Member_Lists
{
    // Channel numbers by list index 0 to 31, in slot order with the free slots left out. A fresh
    // member is appended, so the order shows whether a channel kept its place or was removed and
    // added again.
    QVector<QList<int>> Zones = QVector<QList<int>>(32);
    QVector<QList<int>> Scans = QVector<QList<int>>(32);
    // Problems noticed inside signal handlers. A failing QCOMPARE there would merely return from
    // the handler, so they are collected as text and Check_Consistent requires the list to be
    // empty.
    QStringList Faults;
    // Null until Load and Attach have run. Change skips its record checks while either pointer is
    // null.
    DATA_FILE_READ_WRITE *Image = nullptr;
    CHANNEL_INFO_FORM *Page = nullptr;

    // Must run after the test's Put_Channel calls and before the first action, since later changes
    // reach the model through signals and are not read from the image again.
    void Load(DATA_FILE_READ_WRITE *image)
    {
        Image = image;
        for (int kind = 0; kind < 2; ++kind) {
            const int base = kind == 0 ? Memory_Map::Zone_Lists : Memory_Map::Scan_Lists;
            auto &lists = kind == 0 ? Zones : Scans;
            for (int l = 0; l < 32; ++l) {
                lists[l].clear();
                // One list takes 256 bytes, read as 512 hex digits: 128 slots of four digits. Slot
                // 3 of list 2 therefore lies at base + 512 + 6 in the image and at digit 12 of
                // this string.
                const QString hex = image->Read_String_From_Ram_File(base + 256 * l, 256);
                for (int s = 0; s < 128; ++s) {
                    const int ch = hex.mid(4 * s, 4).toInt(nullptr, 16);
                    // Channel numbers run from 0 to 999, so a larger slot value marks a free slot.
                    // Free slots are skipped and not treated as the end of the list, so members
                    // after a gap are still found.
                    if (ch < 1000)
                        lists[l] << ch;
                }
            }
        }
    }
    // Handles one add or delete signal. An add for a channel already in the list is accepted once
    // if Renumber has just given a member that number; otherwise it is recorded as a fault.
    void Change(bool zone, bool del, int list, int ch)
    {
        QList<int> &members = (zone ? Zones : Scans)[list];
        QSet<int> &renumbered = Renumbered[zone ? list : 32 + list];
        if (del) {
            members.removeAll(ch);
            // Once the channel has left the list, its renumbering mark must go too, or a later
            // unexpected repeat of the same number would be excused.
            renumbered.remove(ch);
            return;
        }
        if (members.contains(ch)) {
            // remove() returns true if the mark was present and uses it up, so a second add for
            // the same number becomes a fault.
            if (!renumbered.remove(ch))
                Faults << QStringLiteral("added twice: %1 %2").arg(list).arg(ch);
            return;
        }
        // A list has 128 slots. When a full list is renumbered through separate changes, the page
        // has to send its deletes before its adds, or this branch records a fault.
        if (members.size() >= 128)
            Faults << QStringLiteral("list %1 full when %2 came").arg(list).arg(ch);
        else
            members << ch;
        // A table page shows the new member from the image: its record must be there already.
        if (Image && Page) {
            const int digits = 96;
            // Compares the image with the page's own hex copy at the moment of the signal. Looking
            // after the action has finished would miss a record that was written too late.
            if (Record_Hex_Of(Image, ch) != Page->Channel_Info_Hex.mid(digits * ch, digits))
                Faults << QStringLiteral("record of %1 not in the image when it joined").arg(ch);
            if (Page->Cell_Text(ch, C::Rx_Freq).isEmpty())
                Faults << QStringLiteral("empty channel %1 joined a list").arg(ch);
        }
    }
    // A channel that changes number keeps its place; one that is gone leaves its list. The
    // additions that follow for the new numbers find them there already.
    void Renumber(bool zone, int list, const QVector<int> &new_numbers)
    {
        // Takes an old-to-new table: new_numbers[5] == 6 means channel 5 is now 6, and a negative
        // entry means it is gone. The new list is built separately, so swapping 4 and 5 cannot map
        // a number twice.
        QList<int> &members = (zone ? Zones : Scans)[list];
        QList<int> renumbered;
        for (int ch : members) {
            // Channels beyond the end of the table keep their number, so a table shorter than the
            // channel range is accepted.
            const int to = ch < new_numbers.size() ? new_numbers[ch] : ch;
            if (to >= 0)
                renumbered << to;
            // A mark is set just for numbers that really changed. An add for a channel that stayed
            // where it was would therefore still count as a repeat.
            if (to >= 0 && to != ch)
                Renumbered[zone ? list : 32 + list] << to;
        }
        members = renumbered;
    }
    // New numbers whose follow-up add is still expected, with zones at indexes 0 to 31 and scan
    // lists at 32 to 63. Scan list 2, for example, uses entry 34.
    QVector<QSet<int>> Renumbered = QVector<QSet<int>>(64);
    // The lambdas hold a raw pointer to this object, so it must not be moved after Attach and must
    // outlive the last signal the page sends. The page is the connection context, so deleting it
    // ends the connections.
    void Attach(CHANNEL_INFO_FORM *page)
    {
        Page = page;
        // Setting result to 1 tells the page that the renumbering was handled. The add and delete
        // handlers below leave their result argument untouched.
        QObject::connect(page, &CHANNEL_INFO_FORM::Zone_CH_List_Renumber_Signal, page,
                         [this](int &result, int z, const QVector<int> &to) { result = 1; Renumber(true, z, to); });
        QObject::connect(page, &CHANNEL_INFO_FORM::Scan_CH_List_Renumber_Signal, page,
                         [this](int &result, int s, const QVector<int> &to) { result = 1; Renumber(false, s, to); });
        QObject::connect(page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, page,
                         [this](int &, bool del, int z, int ch) { Change(true, del, z, ch); });
        QObject::connect(page, &CHANNEL_INFO_FORM::Scan_CH_List_Change_Signal, page,
                         [this](int &, bool del, int s, int ch) { Change(false, del, s, ch); });
    }
};

// Replaces the selection with full-width row ranges. Each pair holds the first and last row, both
// included, so {5, 5} selects one row and {{1, 1}, {5, 5}} selects two separate ones.
void Select_Rows(QTableWidget *table, const QList<QPair<int, int>> &ranges)
{
    table->clearSelection();
    for (const auto &range : ranges)
        table->setRangeSelected(QTableWidgetSelectionRange(range.first, 0, range.second, table->columnCount() - 1),
                                true);
}

// Returns the selected rows in ascending order without repeats. Several ranges can touch the same
// row, for instance when separate column blocks are selected, hence the contains() test.
QList<int> Selected(QTableWidget *table)
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange &range : table->selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            if (!rows.contains(r))
                rows << r;
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Clicks the button whose text matches exactly. If there is none, the dialog is closed, so the
// blocked call returns and the test can fail on its later checks instead of hanging.
void Click_Button(QWidget *modal, const QString &text)
{
    for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    modal->close();
}

}  // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup and the _data slots, which
// supply rows to the test of the same name. The helpers stay outside that section so they are not
// run as tests.
class Tst_Channel_Row_Operations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void allowed_data();
    void allowed();
    void deletePlan_data();
    void deletePlan();
    void insertPlan();
    void movePlan_data();
    void movePlan();
    void cutPastePlan();
    void newNumbersPlan_data();
    void newNumbersPlan();

    void copyPasteLeavesMemberships();
    void copyHoldsRecordsAcrossLanguages();
    void cutPasteMovesMemberships();
    void cutPastePastEndIsRefused();
    void pendingCutDroppedByLoadAndRenumbering();
    void deleteClosesGaps();
    void clearEmptiesInPlace();
    void insertIntoFullZoneRemovesFirst();
    void insertAsksWhenLastRowHoldsAChannel();
    void moveSwapsAndFollowsSelection();
    void sharedListsGetDisplayUpdates();
    void menuEnabling();
    void shortcutsRunOnce();
    void declinedShortcutIsConsumed();
    void vfoPageHasNoRowOperations();
    void randomSequenceStaysConsistent();
    void batchAddToZone();
    void batchAddRefusedWhenFull();

private:
    // zones and lists are bit masks in which bit n stands for list n: 0x4 puts the channel into
    // zone 2, and 0x3 into lists 0 and 1.
    void Put_Channel(int ch, quint32 rx_hz, const QString &name, quint32 zones = 0, quint32 lists = 0,
                     int scan_mark = Scan_Mark_None);
    CHANNEL_INFO_FORM *Load_Page();
    void Check_Consistent(CHANNEL_INFO_FORM *page, const Member_Lists &lists);

    // The fixture owns these three objects. init creates the first two, Load_Page creates the
    // page, and cleanup deletes whatever exists.
    Run_Folder *Folder = nullptr;
    DATA_FILE_READ_WRITE *Image = nullptr;
    CHANNEL_INFO_FORM *Page = nullptr;
};

// Qt Test calls this before each test function and each data row, so every run starts from a newly
// read default image and changes cannot leak into the next one.
void Tst_Channel_Row_Operations::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    const QString path = Folder->File(QStringLiteral("Default/Default_CN.PF"));
    Image = new DATA_FILE_READ_WRITE(path);
    QVERIFY(Image->Read_All_File_Data_To_Ram(path));
    Dialog_Answer::Clear();
}

void Tst_Channel_Row_Operations::cleanup()
{
    // The page goes first because it keeps working on the image it was loaded from: its row
    // operations write there without a separate save. The image is in turn deleted before the
    // folder its file came from.
    delete Page;
    Page = nullptr;
    delete Image;
    Image = nullptr;
    delete Folder;
    Folder = nullptr;
}

// A channel written into the image the way a document holds it: record, presence bit, scan mark,
// link words and the member lists.
void Tst_Channel_Row_Operations::Put_Channel(int ch, quint32 rx_hz, const QString &name, quint32 zones,
                                             quint32 lists, int scan_mark)
{
    Channel_Record r;
    r.Rx_Freq_Hz = rx_hz;
    r.Tx_Freq_Hz = rx_hz;
    r.Name = name;
    r.Offset_Freq_Hz = 600000;
    r.Step = Step_Code_5k;
    r.Power = 2;
    r.Squelch_Type = 1;
    r.Tone_Encode_Type = 1;
    r.Encode_Tone = 8;
    // A failed QVERIFY returns from this helper but not from the calling test, which goes on with
    // an incomplete channel and is still reported as failed.
    QVERIFY(Image->Write_String_To_Ram_File(Memory_Map::Channel_Store + 48 * ch, Channel_Record_To_Hex(r)));
    // The bitmap holds a bit for each channel, so it is read whole, changed for this channel and
    // written back. The scan marks below are handled in the same way.
    QString flags = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    Channel_Flag_Set(flags, ch, true);
    Image->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, flags);
    QString marks = Image->Read_String_From_Ram_File(Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len);
    Scan_Mark_Set(marks, ch, scan_mark);
    Image->Write_String_To_Ram_File(Memory_Map::Scan_Mark_Bitmap, marks);
    for (int kind = 0; kind < 2; ++kind) {
        const quint32 mask = kind == 0 ? zones : lists;
        const int words = kind == 0 ? Memory_Map::Zone_Link_Words : Memory_Map::Scan_List_Link_Words;
        const int base = kind == 0 ? Memory_Map::Zone_Lists : Memory_Map::Scan_Lists;
        // The membership is stored twice, as a mask in the channel's four-byte link word and as a
        // number in each list's slots. Both must be written, since Check_Consistent compares them.
        Image->Write_String_To_Ram_File(words + 4 * ch, Encode_Link_Word(mask));
        for (int l = 0; l < 32; ++l) {
            if (!(mask & (quint32(1) << l)))
                continue;
            const QString hex = Image->Read_String_From_Ram_File(base + 256 * l, 256);
            for (int s = 0; s < 128; ++s) {
                // Takes the first free slot. The search does not look for ch itself, so a channel
                // should be put into a given list once, and a list should receive no more than 128
                // channels, or no slot is left for the number.
                if (hex.mid(4 * s, 4).toInt(nullptr, 16) >= 1000) {
                    // A slot is two bytes, written as four upper-case hex digits: channel 10
                    // becomes 000A and channel 137 becomes 0089.
                    Image->Write_String_To_Ram_File(base + 256 * l + 2 * s,
                                                    QStringLiteral("%1").arg(ch, 4, 16, QLatin1Char('0')).toUpper());
                    break;
                }
            }
        }
    }
}

// Replaces the page of an earlier call, which makes old page and table pointers invalid and drops
// connections made to that page. The returned pointer stays owned by the fixture.
CHANNEL_INFO_FORM *Tst_Channel_Row_Operations::Load_Page()
{
    delete Page;
    Page = new CHANNEL_INFO_FORM(nullptr, CHANNEL_INFO_FORM::Memory);
    Page->Set_Windows_Data_From_SP_Read(Image, false);
    return Page;
}

// Compares three views of the same state: the image, the page and the signal-driven lists. A
// failing check returns from here only, so the calling test runs on but is marked as failed.
void Tst_Channel_Row_Operations::Check_Consistent(CHANNEL_INFO_FORM *page, const Member_Lists &lists)
{
    QCOMPARE(lists.Faults, QStringList());
    const QString flags = Image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    const QString zone_words = Image->Read_String_From_Ram_File(Memory_Map::Zone_Link_Words, 4000);
    const QString scan_words = Image->Read_String_From_Ram_File(Memory_Map::Scan_List_Link_Words, 4000);
    // 1000 channels with four bytes each give 4000 bytes, or 8000 hex digits. The page's string is
    // cut to that length before the comparison.
    QCOMPARE(zone_words, page->Membership().Words_Hex(true).left(8000));
    QCOMPARE(scan_words, page->Membership().Words_Hex(false).left(8000));
    for (int l = 0; l < 32; ++l) {
        QCOMPARE(page->Membership().Member_Count(true, l), lists.Zones[l].size());
        QCOMPARE(page->Membership().Member_Count(false, l), lists.Scans[l].size());
    }
    for (int r = 0; r < 1000; ++r) {
        // A row counts as holding a channel when its receive frequency cell has text. The presence
        // bits in the image and in the page's own copy must both agree with that.
        const bool present = !page->Cell_Text(r, C::Rx_Freq).isEmpty();
        QVERIFY2(Channel_Flag_Get(flags, r) == present, qPrintable(QStringLiteral("presence of %1").arg(r)));
        QCOMPARE(Channel_Flag_Get(page->Channel_Flag_Hex, r), present);
        const quint32 zones = page->Membership().Mask(true, r);
        const quint32 scans = page->Membership().Mask(false, r);
        for (int l = 0; l < 32; ++l) {
            // Checked in both directions: a set bit needs the channel in the model's list, and a
            // cleared bit needs it absent. Stale entries are found as well as missing ones.
            QVERIFY2(bool(zones & (1u << l)) == lists.Zones[l].contains(r),
                     qPrintable(QStringLiteral("zone %1 channel %2").arg(l).arg(r)));
            QVERIFY2(bool(scans & (1u << l)) == lists.Scans[l].contains(r),
                     qPrintable(QStringLiteral("scan list %1 channel %2").arg(l).arg(r)));
        }
        // An empty row must have left every zone and scan list. Its record, cell texts and scan
        // mark are not looked at here.
        if (!present) {
            QCOMPARE(zones, 0u);
            QCOMPARE(scans, 0u);
            continue;
        }
        const QString record = page->Channel_Info_Hex.mid(96 * r, 96);
        // The record must be the same in the image, in the page's hex copy and when encoded again
        // from the visible cells. The last comparison catches cells that were not redrawn after a
        // move.
        QCOMPARE(Record_Hex_Of(Image, r), record);
        QCOMPARE(page->Encoder_One_Channel_Info_From_Table(r), record);
        QCOMPARE(page->Cell_Text(r, C::Zones), zones ? Membership_Text(zones) : QStringLiteral("无"));
        QCOMPARE(page->Cell_Text(r, C::Scan_Lists), scans ? Membership_Text(scans) : QStringLiteral("无"));
        // A mark without an entry in the text list falls back to entry 0, so the expected cell
        // text stays defined for such a value.
        QCOMPARE(page->Cell_Text(r, C::Scan_Mark), page->Scan_Mark_List.value(Scan_Mark_Get(page->Scan_Mark_Hex, r),
                                                                              page->Scan_Mark_List.value(0)));
    }
}

// ---- plans ----

void Tst_Channel_Row_Operations::allowed_data()
{
    // The operation is passed as int and cast back in the test, because QFETCH needs exactly the
    // type declared for the column.
    QTest::addColumn<int>("op");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("clip");
    QTest::addColumn<bool>("allowed");
    const QList<int> top = {0, 1, 2, 3};
    const QList<int> mid = {5, 6};
    const QList<int> last = {998, 999};
    // Row 0 may be copied, but the cases below refuse to cut, delete, insert, move or paste there.
    // One selected row 0 is enough to refuse the whole block 0 to 3.
    QTest::newRow("copy at row 0") << int(Row_Op::Copy) << top << true << false << true;
    QTest::newRow("cut at row 0") << int(Row_Op::Cut) << top << true << false << false;
    // Empty rows may be cut, which lets a later paste carry gaps along. Clearing or moving them is
    // refused, as the cases below show.
    QTest::newRow("cut of empty rows") << int(Row_Op::Cut) << mid << false << false << true;
    QTest::newRow("delete at row 0") << int(Row_Op::Delete) << top << true << false << false;
    QTest::newRow("insert at row 0") << int(Row_Op::Insert) << top << false << false << false;
    QTest::newRow("clear of empty rows") << int(Row_Op::Clear) << mid << false << false << false;
    QTest::newRow("clear") << int(Row_Op::Clear) << mid << true << false << true;
    QTest::newRow("move up at row 0") << int(Row_Op::Move_Up) << top << true << false << false;
    QTest::newRow("move down at row 0") << int(Row_Op::Move_Down) << top << true << false << false;
    // Row 999 is the last of 1000, so a block that includes it has no row below to change places
    // with.
    QTest::newRow("move down at the end") << int(Row_Op::Move_Down) << last << true << false << false;
    QTest::newRow("move down") << int(Row_Op::Move_Down) << mid << true << false << true;
    QTest::newRow("move of empty rows") << int(Row_Op::Move_Up) << mid << false << false << false;
    QTest::newRow("paste without clip") << int(Row_Op::Paste) << mid << false << false << false;
    QTest::newRow("paste") << int(Row_Op::Paste) << mid << false << true << true;
    QTest::newRow("paste onto row 0") << int(Row_Op::Paste) << top << true << true << false;
    QTest::newRow("nothing selected") << int(Row_Op::Copy) << QList<int>() << false << false << false;
}

void Tst_Channel_Row_Operations::allowed()
{
    QFETCH(int, op);
    QFETCH(QList<int>, rows);
    QFETCH(bool, used);
    QFETCH(bool, clip);
    QFETCH(bool, allowed);
    // used says whether the selection holds a channel and clip whether there is something to
    // paste. The function gets both as plain flags, so no page is needed here.
    QCOMPARE(Row_Op_Allowed(Row_Op(op), rows, used, 1000, clip), allowed);
}

void Tst_Channel_Row_Operations::deletePlan_data()
{
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QVector<int>>("plan");
    const int E = Plan_Empty;
    // Entry i of a plan names the old row whose content row i receives. After deleting rows 3 and
    // 4 of 10, row 3 takes old row 5, row 7 takes old row 9, and rows 8 and 9 become empty.
    QTest::newRow("one block") << QList<int>{3, 4} << QVector<int>{0, 1, 2, 5, 6, 7, 8, 9, E, E};
    // Rows below the second block move up by the number of rows deleted above them: old row 5
    // shifts by one to row 4, old row 7 by two to row 5.
    QTest::newRow("two blocks") << QList<int>{2, 6} << QVector<int>{0, 1, 3, 4, 5, 7, 8, 9, E, E};
    QTest::newRow("last row") << QList<int>{9} << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, E};
}

void Tst_Channel_Row_Operations::deletePlan()
{
    QFETCH(QList<int>, deleted);
    QFETCH(QVector<int>, plan);
    QCOMPARE(Plan_Delete(10, deleted), plan);
}

void Tst_Channel_Row_Operations::insertPlan()
{
    const int E = Plan_Empty;
    // Row 2 becomes empty, old rows 2 to 4 shift down by one, and old row 5 drops off the end. The
    // row count stays 6.
    QCOMPARE(Plan_Insert(6, 2), (QVector<int>{0, 1, E, 2, 3, 4}));
    // Inserting at the last row has nothing to shift: the content of row 5 is lost and the row
    // becomes empty.
    QCOMPARE(Plan_Insert(6, 5), (QVector<int>{0, 1, 2, 3, 4, E}));
    // The changed rows are those where the plan differs from the row's own index, including the
    // one that becomes empty. Rows 0 and 1 keep their content and are left out.
    QCOMPARE(Plan_Changed_Rows(Plan_Insert(6, 2)), (QList<int>{2, 3, 4, 5}));
}

void Tst_Channel_Row_Operations::movePlan_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QVector<bool>>("present");
    QTest::addColumn<QVector<int>>("plan");
    QTest::addColumn<QList<int>>("selection");
    const int E = Plan_Empty;
    const QVector<bool> full(10, true);
    QVector<bool> gap = full;
    gap[4] = false;
    QTest::newRow("swap up") << QList<int>{5} << true << full << QVector<int>{0, 1, 2, 3, 5, 4, 6, 7, 8, 9}
                             << QList<int>{4};
    // With row 4 empty, row 5 receives the empty marker instead of source 4, so an empty row is
    // not treated as a channel to be moved.
    QTest::newRow("into an empty row") << QList<int>{5} << true << gap << QVector<int>{0, 1, 2, 3, 5, E, 6, 7, 8, 9}
                                       << QList<int>{4};
    // The row above the block jumps over it: old row 4 lands in row 7, while 5, 6 and 7 each go up
    // by one. The selection moves with the block.
    QTest::newRow("block up") << QList<int>{5, 6, 7} << true << full << QVector<int>{0, 1, 2, 3, 5, 6, 7, 4, 8, 9}
                              << QList<int>{4, 5, 6};
    QTest::newRow("block down") << QList<int>{5, 6, 7} << false << full << QVector<int>{0, 1, 2, 3, 4, 8, 5, 6, 7, 9}
                                << QList<int>{6, 7, 8};
    // Separate selected rows are handled as blocks of their own: 3 changes places with 2 and 9
    // with 8, and the rows between stay put.
    QTest::newRow("two apart") << QList<int>{3, 9} << true << full << QVector<int>{0, 1, 3, 2, 4, 5, 6, 7, 9, 8}
                               << QList<int>{2, 8};
}

void Tst_Channel_Row_Operations::movePlan()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, up);
    QFETCH(QVector<bool>, present);
    QFETCH(QVector<int>, plan);
    QFETCH(QList<int>, selection);
    QList<int> after;
    // The plan comes back as the result, and the rows to select afterwards through the pointer
    // argument.
    QCOMPARE(Plan_Move(10, selected, up, present, &after), plan);
    QCOMPARE(after, selection);
}

void Tst_Channel_Row_Operations::cutPastePlan()
{
    const int E = Plan_Empty;
    // Source and target overlap. Rows 6 to 8 take old rows 5 to 7, so row 5 alone becomes empty,
    // and the old content of row 8 is overwritten.
    QCOMPARE(Plan_Cut_Paste(10, 6, {5, 6, 7}), (QVector<int>{0, 1, 2, 3, 4, E, 5, 6, 7, 9}));
    // Gaps between cut rows are kept. Rows 3 and 5 pasted at 1 go to 1 and 3, row 2 between them
    // is untouched, and row 3 is refilled from 5 instead of being left empty.
    QCOMPARE(Plan_Cut_Paste(10, 1, {3, 5}), (QVector<int>{0, 3, 2, 5, 4, E, 6, 7, 8, 9}));
    // Three rows from 8 would need rows 8, 9 and 10, and row 10 does not exist. The empty plan is
    // how a refusal is reported.
    QVERIFY(Plan_Cut_Paste(10, 8, {3, 4, 5}).isEmpty());
    QCOMPARE(Paste_Targets(40, {5, 8}), (QList<int>{40, 43}));
}

void Tst_Channel_Row_Operations::newNumbersPlan_data()
{
    QTest::addColumn<QVector<int>>("plan");
    QTest::addColumn<QVector<int>>("new_numbers");
    const int E = Plan_Empty;
    QTest::newRow("nothing moves") << QVector<int>{0, 1, 2} << QVector<int>{0, 1, 2};
    // The result is the plan read backwards, indexed by old row and giving the new one. Deleting
    // row 1 of 5 gives the plan 0, 2, 3, 4, empty, so old row 1 has no new number and old row 2
    // becomes 1.
    QTest::newRow("delete row 1") << Plan_Delete(5, {1}) << QVector<int>{0, E, 1, 2, 3};
    QTest::newRow("insert at 1") << Plan_Insert(5, 1) << QVector<int>{0, 2, 3, 4, E};
    QTest::newRow("swap") << QVector<int>{0, 2, 1, 3} << QVector<int>{0, 2, 1, 3};
    // The plan is 0, empty, 2, 1, 4, 5. Old row 1 becomes 3, and old row 3, which was overwritten,
    // has no new number.
    QTest::newRow("cut and paste") << Plan_Cut_Paste(6, 3, {1}) << QVector<int>{0, 3, 2, E, 4, 5};
    // Source 7 lies outside the three rows and is ignored. As no entry names old row 1, that row
    // counts as gone.
    QTest::newRow("a source past the plan") << QVector<int>{0, 7, 2} << QVector<int>{0, E, 2};
    QTest::newRow("empty") << QVector<int>{} << QVector<int>{};
}

void Tst_Channel_Row_Operations::newNumbersPlan()
{
    QFETCH(QVector<int>, plan);
    QFETCH(QVector<int>, new_numbers);
    QCOMPARE(Plan_New_Numbers(plan), new_numbers);
}

// ---- the page ----

void Tst_Channel_Row_Operations::copyPasteLeavesMemberships()
{
    for (int ch = 5; ch <= 7; ++ch)
        Put_Channel(ch, 145000000 + 25000 * ch, QStringLiteral("C%1").arg(ch), 0x4, 0x1);
    // Lies in the middle of the paste target 20 to 22 and belongs to zone 3, so the paste has to
    // take an existing member out of its list.
    Put_Channel(21, 146000000, QStringLiteral("OLD"), 0x8);
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    QTableWidget *table = page->Table();

    Select_Rows(table, {{5, 7}});
    page->on_tableWidget_Right_Key_Menu_Copy_triggered();
    Select_Rows(table, {{20, 20}});
    page->on_tableWidget_Right_Key_Menu_Paste_triggered();
    for (int i = 0; i < 3; ++i) {
        // The records are equal although the sources are in zone 2 and scan list 0. Membership is
        // kept outside the 48-byte record, so a copied record does not bring it along.
        QCOMPARE(page->Channel_Info_Hex.mid(96 * (20 + i), 96), page->Channel_Info_Hex.mid(96 * (5 + i), 96));
        QCOMPARE(page->Cell_Text(20 + i, C::Zones), QStringLiteral("无"));
    }
    QVERIFY(!lists.Zones[3].contains(21));  // the overwritten channel left its zone
    QCOMPARE(Selected(table), (QList<int>{20, 21, 22}));
    // A copy can be pasted again.
    Select_Rows(table, {{30, 30}});
    page->on_tableWidget_Right_Key_Menu_Paste_triggered();
    QCOMPARE(page->Cell_Text(32, C::Name), QStringLiteral("C7"));
    // What does not fit below the anchor is left out.
    Select_Rows(table, {{998, 998}});
    page->on_tableWidget_Right_Key_Menu_Paste_triggered();
    // Pasting three rows at 998 leaves room for two: C5 goes to 998, C6 to 999, and C7 is dropped
    // without a question. A cut in the same position is refused instead.
    QCOMPARE(page->Cell_Text(999, C::Name), QStringLiteral("C6"));
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::copyHoldsRecordsAcrossLanguages()
{
    Put_Channel(5, 145500000, QStringLiteral("LOW"));
    CHANNEL_INFO_FORM *page = Load_Page();
    QTableWidget *table = page->Table();
    // The power cell shows text from a list that depends on the language. Copied cell text might
    // not match the list after a switch, whereas the record's hex digits stay the same.
    page->Set_Cell_Text(5, C::Power, page->Power_List.value(1));
    page->Save_One_Channel_Row(table->item(5, C::Power));
    const QString record = page->Channel_Info_Hex.mid(96 * 5, 96);
    Select_Rows(table, {{5, 5}});
    page->on_tableWidget_Right_Key_Menu_Copy_triggered();

    QTranslator english;
    QVERIFY(english.load(QString(KVR_APP_DIR) + "/Config/English.qm"));
    QCoreApplication::installTranslator(&english);
    // The order matters: the page is saved while its cells still show the old language, then
    // retranslated, and then loaded again so that the cells are filled with the new texts.
    page->Save_Windows_Data_To_Ram(Image);
    page->Retranslate_Windows_Text(true);
    page->Set_Windows_Data_From_SP_Read(Image, false);
    // Proves that the language really changed. Without it, the record comparison could pass with
    // the translator having had no effect.
    QCOMPARE(page->Action_Cut->text(), QStringLiteral("Cut channels"));
    Select_Rows(table, {{9, 9}});
    page->on_tableWidget_Right_Key_Menu_Paste_triggered();
    // Removed before the last checks, because a failing check leaves the function at once and
    // other tests expect the untranslated Chinese texts.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(page->Channel_Info_Hex.mid(96 * 9, 96), record);
    QCOMPARE(Record_Hex_Of(Image, 9), record);
}

void Tst_Channel_Row_Operations::cutPasteMovesMemberships()
{
    // Channel 6 alone gets a scan mark, so the test can see whether marks, which are stored in a
    // bitmap apart from the records, move with their channel.
    for (int ch = 5; ch <= 7; ++ch)
        Put_Channel(ch, 145000000 + 25000 * ch, QStringLiteral("C%1").arg(ch), 0x4, 0, ch == 6 ? 1 : Scan_Mark_None);
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    QTableWidget *table = page->Table();
    const QString record6 = page->Channel_Info_Hex.mid(96 * 6, 96);

    Select_Rows(table, {{5, 7}});
    page->on_tableWidget_Right_Key_Menu_Cut_triggered();
    QVERIFY(page->Clipboard_Held());
    // The anchor lies inside the cut block, so targets 6 to 8 overlap sources 5 to 7. Copying row
    // by row from the top would overwrite channel 6 before it was moved.
    Select_Rows(table, {{6, 6}});
    page->on_tableWidget_Right_Key_Menu_Paste_triggered();
    QVERIFY(page->Cell_Text(5, C::Rx_Freq).isEmpty());
    QCOMPARE(page->Cell_Text(7, C::Name), QStringLiteral("C6"));
    QCOMPARE(page->Channel_Info_Hex.mid(96 * 7, 96), record6);
    QCOMPARE(Scan_Mark_Get(page->Scan_Mark_Hex, 7), 1);
    // The old members 5, 6 and 7 were renumbered in place, which keeps their order in the zone.
    QCOMPARE(lists.Zones[2], (QList<int>{6, 7, 8}));
    // A cut can be pasted once. Its source rows have been emptied or refilled, so pasting it again
    // would move the wrong channels.
    QVERIFY(!page->Clipboard_Held());
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::cutPastePastEndIsRefused()
{
    Put_Channel(5, 145000000, QStringLiteral("A"));
    Put_Channel(6, 145025000, QStringLiteral("B"));
    CHANNEL_INFO_FORM *page = Load_Page();
    QTableWidget *table = page->Table();
    Select_Rows(table, {{5, 6}});
    page->on_tableWidget_Right_Key_Menu_Cut_triggered();
    Select_Rows(table, {{999, 999}});
    // Two rows from 999 would need row 1000, so the page shows a message box. The answer is queued
    // first, and a pending count of 0 afterwards proves that the box appeared.
    Dialog_Answer::Accept_Message_Box();
    page->on_tableWidget_Right_Key_Menu_Paste_triggered();
    QCOMPARE(Dialog_Answer::Pending(), 0);
    QCOMPARE(page->Cell_Text(5, C::Name), QStringLiteral("A"));
    QCOMPARE(page->Cell_Text(6, C::Name), QStringLiteral("B"));
    QVERIFY(page->Cell_Text(999, C::Rx_Freq).isEmpty());
    QVERIFY(page->Clipboard_Held());  // still pending: nothing was lost
}

void Tst_Channel_Row_Operations::pendingCutDroppedByLoadAndRenumbering()
{
    Put_Channel(5, 145000000, QStringLiteral("A"));
    Put_Channel(8, 145025000, QStringLiteral("B"));
    CHANNEL_INFO_FORM *page = Load_Page();
    QTableWidget *table = page->Table();
    Select_Rows(table, {{5, 5}});
    page->on_tableWidget_Right_Key_Menu_Cut_triggered();
    page->Set_Windows_Data_From_SP_Read(Image, false);
    // A pending cut remembers row numbers, not records. After a load, the same numbers may belong
    // to other channels, so the cut must be given up.
    QVERIFY(!page->Clipboard_Held());

    Select_Rows(table, {{8, 8}});
    page->on_tableWidget_Right_Key_Menu_Cut_triggered();
    Select_Rows(table, {{3, 3}});
    page->on_tableWidget_Right_Key_Menu_Delete_triggered();  // row 8's channel is now in row 7
    QVERIFY(!page->Clipboard_Held());
    Select_Rows(table, {{20, 20}});
    page->on_tableWidget_Right_Key_Menu_Paste_triggered();
    // With the cut dropped, paste has nothing to work on. Had row 8 still been remembered, it
    // would have pointed at a row whose channel had already moved to 7.
    QVERIFY(page->Cell_Text(20, C::Rx_Freq).isEmpty());
    QCOMPARE(page->Cell_Text(7, C::Name), QStringLiteral("B"));

    // A copy survives a load: it holds records.
    Select_Rows(table, {{7, 7}});
    page->on_tableWidget_Right_Key_Menu_Copy_triggered();
    page->Set_Windows_Data_From_SP_Read(Image, false);
    QVERIFY(page->Clipboard_Held());
}

void Tst_Channel_Row_Operations::deleteClosesGaps()
{
    // Odd channels are in zone 0, even ones in zone 1, and the whole set in scan list 0. A shift
    // by one row therefore changes the zone of a row number, while a shift by two keeps it.
    for (int ch = 0; ch <= 9; ++ch)
        Put_Channel(ch, 145000000 + 12500 * ch, QStringLiteral("C%1").arg(ch), ch % 2 ? 0x1 : 0x2, 0x1);
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    QTableWidget *table = page->Table();
    Select_Rows(table, {{3, 4}});
    page->on_tableWidget_Right_Key_Menu_Delete_triggered();
    QCOMPARE(page->Cell_Text(3, C::Name), QStringLiteral("C5"));
    QCOMPARE(page->Cell_Text(7, C::Name), QStringLiteral("C9"));
    QVERIFY(page->Cell_Text(8, C::Rx_Freq).isEmpty());
    QVERIFY(page->Cell_Text(9, C::Rx_Freq).isEmpty());
    // After a delete, the selection shrinks to the first deleted row, which now shows the channel
    // that moved up.
    QCOMPARE(Selected(table), (QList<int>{3}));
    Check_Consistent(page, lists);

    Select_Rows(table, {{1, 1}, {5, 5}});
    page->on_tableWidget_Right_Key_Menu_Delete_triggered();
    // Before this delete, rows 1 to 7 hold C1, C2, C5, C6, C7, C8 and C9. Without rows 1 and 5 the
    // order is C2, C5, C6, C8, C9, which puts C6 into row 3.
    QCOMPARE(page->Cell_Text(3, C::Name), QStringLiteral("C6"));
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::clearEmptiesInPlace()
{
    Put_Channel(4, 145000000, QStringLiteral("A"), 0x1);
    Put_Channel(6, 145025000, QStringLiteral("B"), 0x1);
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    QTableWidget *table = page->Table();
    // Rows 3 and 5 are empty and are covered by the same clear. Unlike a delete, it leaves the
    // channel in row 6 where it is.
    Select_Rows(table, {{3, 5}});
    page->on_tableWidget_Right_Key_Menu_Clear_triggered();
    QVERIFY(page->Cell_Text(4, C::Rx_Freq).isEmpty());
    QCOMPARE(page->Cell_Text(6, C::Name), QStringLiteral("B"));
    QCOMPARE(lists.Zones[0], (QList<int>{6}));
    // An emptied record consists of 0xFF bytes, 96 F digits, and not of zeros.
    QCOMPARE(page->Channel_Info_Hex.mid(96 * 4, 96), QString(96, QLatin1Char('F')));
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::insertIntoFullZoneRemovesFirst()
{
    // Zone 0 is full with channels 10 .. 137; inserting at 10 renumbers all of them.
    for (int ch = 10; ch < 138; ++ch)
        Put_Channel(ch, 430000000 + 12500 * ch, QString(), 0x1);
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    QCOMPARE(lists.Zones[0].size(), 128);
    lists.Attach(page);
    QTableWidget *table = page->Table();
    // Three rows are selected, yet one empty row is inserted at the top of the selection: channel
    // 137 becomes 138, and the selection ends on row 10 alone.
    Select_Rows(table, {{10, 12}});
    page->on_tableWidget_Right_Key_Menu_Insert_triggered();
    QVERIFY(page->Cell_Text(10, C::Rx_Freq).isEmpty());
    // The zone has no spare slot, so an add sent before the matching removal or renumbering would
    // leave a fault in the model, which Check_Consistent reports.
    QCOMPARE(lists.Zones[0].size(), 128);
    QVERIFY(lists.Zones[0].contains(138));
    QVERIFY(!lists.Zones[0].contains(10));
    QCOMPARE(Selected(table), (QList<int>{10}));
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::insertAsksWhenLastRowHoldsAChannel()
{
    Put_Channel(998, 145000000, QStringLiteral("A"));
    Put_Channel(999, 145025000, QStringLiteral("LAST"), 0x2);
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    QTableWidget *table = page->Table();
    Select_Rows(table, {{500, 500}});
    // An insert would push the channel in row 999 off the end, so the page asks first. The first
    // answer clicks the cancel button, which must leave table and zones as they were.
    Dialog_Answer::Next([](QWidget *modal) { Click_Button(modal, QStringLiteral("取消")); });
    page->on_tableWidget_Right_Key_Menu_Insert_triggered();
    QCOMPARE(page->Cell_Text(999, C::Name), QStringLiteral("LAST"));
    QCOMPARE(lists.Zones[1], (QList<int>{999}));

    Dialog_Answer::Next([](QWidget *modal) { Click_Button(modal, QStringLiteral("确定")); });
    // Uses the selection left by the cancelled attempt. The confirmed insert drops LAST, also from
    // zone 1, and moves A from 998 to 999.
    page->on_tableWidget_Right_Key_Menu_Insert_triggered();
    QCOMPARE(page->Cell_Text(999, C::Name), QStringLiteral("A"));
    QVERIFY(lists.Zones[1].isEmpty());
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::moveSwapsAndFollowsSelection()
{
    Put_Channel(4, 145000000, QStringLiteral("FOUR"), 0x1);
    Put_Channel(5, 145025000, QStringLiteral("FIVE"), 0x2);
    Put_Channel(8, 145050000, QStringLiteral("EIGHT"));
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    QTableWidget *table = page->Table();
    Select_Rows(table, {{5, 5}});
    page->on_tableWidget_Right_Key_Menu_Move_Up_triggered();
    QCOMPARE(page->Cell_Text(4, C::Name), QStringLiteral("FIVE"));
    QCOMPARE(page->Cell_Text(5, C::Name), QStringLiteral("FOUR"));
    // The channels take their memberships along when they change places: FIVE stays in zone 1 as
    // number 4, and FOUR stays in zone 0 as number 5.
    QCOMPARE(lists.Zones[1], (QList<int>{4}));
    QCOMPARE(lists.Zones[0], (QList<int>{5}));
    QCOMPARE(Selected(table), (QList<int>{4}));
    Check_Consistent(page, lists);

    Select_Rows(table, {{8, 8}});
    page->on_tableWidget_Right_Key_Menu_Move_Down_triggered();
    // Row 9 was empty, so nothing comes back in exchange and row 8 must end up without a channel.
    QVERIFY(page->Cell_Text(8, C::Rx_Freq).isEmpty());
    QCOMPARE(page->Cell_Text(9, C::Name), QStringLiteral("EIGHT"));
    QCOMPARE(Selected(table), (QList<int>{9}));
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::sharedListsGetDisplayUpdates()
{
    Put_Channel(4, 145000000, QStringLiteral("FOUR"), 0x1);
    Put_Channel(5, 145025000, QStringLiteral("FIVE"), 0x1);
    CHANNEL_INFO_FORM *page = Load_Page();
    // Member_Lists is not used here, because the test is about which signals are sent and in what
    // order. Renumber signals are not logged.
    QStringList log;
    connect(page, &CHANNEL_INFO_FORM::Zone_CH_List_Change_Signal, page,
            [&log](int &, bool del, int z, int ch) { log << QStringLiteral("%1:%2:%3").arg(del ? "del" : "add").arg(z).arg(ch); });
    connect(page, &CHANNEL_INFO_FORM::Zone_CH_List_Update_One_Display_Signal, page,
            [&log](int &, int z, int ch) { log << QStringLiteral("show:%1:%2").arg(z).arg(ch); });
    Select_Rows(page->Table(), {{5, 5}});
    page->on_tableWidget_Right_Key_Menu_Move_Up_triggered();
    // Both stay in zone 0: no change signal, but the zone's table redraws both rows.
    QCOMPARE(log, (QStringList{"show:0:4", "show:0:5"}));
}

void Tst_Channel_Row_Operations::menuEnabling()
{
    Put_Channel(1, 145000000, QStringLiteral("A"));
    Put_Channel(2, 145025000, QStringLiteral("B"));
    CHANNEL_INFO_FORM *page = Load_Page();
    QTableWidget *table = page->Table();
    table->clearSelection();
    // Selects just columns 3 and 4 of rows 0 to 3. Preparing the menu must widen this to whole
    // rows, because the row operations work on complete channels.
    table->setRangeSelected(QTableWidgetSelectionRange(0, 3, 3, 4), true);
    page->Prepare_Right_Key_Menu();
    QCOMPARE(Selected(table), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(table->selectedRanges().first().columnCount(), int(C::Count));
    QVERIFY(!page->Action_Cut->isEnabled());
    QVERIFY(!page->Action_Delete->isEnabled());
    QVERIFY(!page->Action_Insert->isEnabled());
    QVERIFY(!page->Action_Clear->isEnabled());
    QVERIFY(!page->Action_Move_Up->isEnabled());
    QVERIFY(!page->Action_Move_Down->isEnabled());
    QVERIFY(!page->Action_Paste->isEnabled());
    QVERIFY(page->Action_Copy->isEnabled());
    // Adding to a zone is offered because rows 1 and 2 hold channels. For the empty rows 5 and 6
    // below, the entry is hidden instead of greyed out.
    QVERIFY(page->Action_Add_To_Zone->isVisible());

    Select_Rows(table, {{5, 6}});
    page->Prepare_Right_Key_Menu();
    QVERIFY(!page->Action_Clear->isEnabled());
    QVERIFY(!page->Action_Move_Up->isEnabled());
    QVERIFY(page->Action_Cut->isEnabled());
    QVERIFY(page->Action_Insert->isEnabled());
    QVERIFY(!page->Action_Add_To_Zone->isVisible());
    page->on_tableWidget_Right_Key_Menu_Copy_triggered();
    page->Prepare_Right_Key_Menu();
    // Copying empty rows still fills the clipboard, so paste becomes available.
    QVERIFY(page->Action_Paste->isEnabled());

    // A zone with 127 members takes one new channel, not two.
    Select_Rows(table, {{1, 2}});
    // Sets the counter without adding members. Channels 1 and 2 would bring the zone to 129 of
    // 128, so its entry must be disabled, while zone 4 stays selectable.
    page->Membership().Set_Member_Count(true, 3, 127);
    page->Prepare_Right_Key_Menu();
    QVERIFY(!(page->Zone_Pick_List->item(3)->flags() & Qt::ItemIsEnabled));
    QVERIFY(page->Zone_Pick_List->item(4)->flags() & Qt::ItemIsEnabled);
    QCOMPARE(page->Zone_Pick_List->item(4)->data(Qt::UserRole).toInt(), 4);
    QVERIFY(page->Zone_Pick_List->height() <= 408);
}

void Tst_Channel_Row_Operations::shortcutsRunOnce()
{
    Put_Channel(5, 145000000, QStringLiteral("A"));
    CHANNEL_INFO_FORM *page = Load_Page();
    QTableWidget *table = page->Table();
    Select_Rows(table, {{5, 5}});
    // A shortcut that ran twice would carry the channel on to row 7, and the check of row 6 would
    // fail. The steps below form one chain, each starting from the rows the previous one left.
    QTest::keyClick(table, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(page->Cell_Text(6, C::Name), QStringLiteral("A"));
    // Needs no new selection, because it followed the channel to row 6.
    QTest::keyClick(table, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(page->Cell_Text(5, C::Name), QStringLiteral("A"));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    Select_Rows(table, {{10, 10}});
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(page->Cell_Text(10, C::Name), QStringLiteral("A"));
    QVERIFY(page->Cell_Text(11, C::Rx_Freq).isEmpty());
    Select_Rows(table, {{9, 9}});
    // An insert at the empty row 9 pushes the channel in 10 down to 11.
    QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(page->Cell_Text(11, C::Name), QStringLiteral("A"));
    Select_Rows(table, {{11, 11}});
    // Plain Delete clears in place, whereas Ctrl+Delete below removes the row and pulls the
    // channel from row 5 up to 4.
    QTest::keyClick(table, Qt::Key_Delete);
    QVERIFY(page->Cell_Text(11, C::Rx_Freq).isEmpty());
    Select_Rows(table, {{4, 4}});
    QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(page->Cell_Text(4, C::Name), QStringLiteral("A"));
    Select_Rows(table, {{4, 4}});
    QTest::keyClick(table, Qt::Key_X, Qt::ControlModifier);
    Select_Rows(table, {{7, 7}});
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(page->Cell_Text(7, C::Name), QStringLiteral("A"));
    QVERIFY(page->Cell_Text(4, C::Rx_Freq).isEmpty());
}

void Tst_Channel_Row_Operations::declinedShortcutIsConsumed()
{
    Put_Channel(0, 145000000, QStringLiteral("ZERO"));
    CHANNEL_INFO_FORM *page = Load_Page();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QTableWidget *table = page->Table();
    // With this trigger, a key press that reaches the table can open a cell editor. That makes a
    // key that was not consumed visible to the checks below.
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    // The current cell is set before the selection, because setCurrentCell changes the selection
    // too. Select_Rows leaves the current cell alone.
    table->setCurrentCell(0, C::Name);
    Select_Rows(table, {{0, 0}});
    for (const auto &key : QList<QPair<int, Qt::KeyboardModifiers>>{{Qt::Key_Delete, Qt::NoModifier},
                                                                   {Qt::Key_Delete, Qt::ControlModifier},
                                                                   {Qt::Key_X, Qt::ControlModifier},
                                                                   {Qt::Key_U, Qt::ControlModifier},
                                                                   {Qt::Key_D, Qt::ControlModifier}}) {
        QKeyEvent press(QEvent::KeyPress, key.first, key.second);
        // True means that the filter swallowed the key. This has to hold even though row 0 refuses
        // the operation; otherwise the table would act on the key itself.
        QVERIFY(page->eventFilter(table, &press));
        QTest::keyClick(table, Qt::Key(key.first), key.second);
        // indexWidget also returns an open editor, so null shows that no editing was started in
        // the current cell.
        QVERIFY(!table->indexWidget(table->currentIndex()));
        QCOMPARE(page->Cell_Text(0, C::Name), QStringLiteral("ZERO"));
    }
}

void Tst_Channel_Row_Operations::vfoPageHasNoRowOperations()
{
    // A local page, separate from the fixture's. It is destroyed at the end of this function,
    // before cleanup deletes the image it was loaded from.
    CHANNEL_INFO_FORM vfo(nullptr, CHANNEL_INFO_FORM::Vfo);
    vfo.Set_Windows_Data_From_SP_Read(Image, false);
    QTableWidget *table = vfo.Table();
    Select_Rows(table, {{1, 1}});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // False leaves the key to the table, since a page of this kind has no row shortcuts. Calling
    // the clear slot directly must change nothing either.
    QVERIFY(!vfo.eventFilter(table, &press));
    vfo.on_tableWidget_Right_Key_Menu_Clear_triggered();
    QCOMPARE(vfo.Cell_Text(1, C::Rx_Freq), QStringLiteral("435.000000"));
}

void Tst_Channel_Row_Operations::randomSequenceStaysConsistent()
{
    // The fixed seed repeats the same sequence with the same build, so a failure can be
    // reproduced.
    QRandomGenerator random(8);
    for (int ch = 1; ch < 40; ++ch) {
        // About two out of three channels are created, which leaves gaps. The masks reach zones 0
        // to 3 and scan lists 0 to 2, so many channels share lists.
        if (random.bounded(3) != 0)
            Put_Channel(ch, 144000000 + 12500 * ch, QStringLiteral("R%1").arg(ch), random.bounded(16),
                        random.bounded(8), random.bounded(4));
    }
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    // Checks the starting state, so that a later failure can be blamed on an operation and not on
    // the test's own set-up.
    Check_Consistent(page, lists);
    QTableWidget *table = page->Table();
    for (int step = 0; step < 30; ++step) {
        // Blocks start at rows 1 to 40 and are one to four rows long. Row 0 is left out because
        // most operations refuse it.
        const int top = 1 + random.bounded(40);
        const int bottom = top + random.bounded(4);
        Select_Rows(table, {{top, bottom}});
        switch (random.bounded(8)) {
        case 0: page->on_tableWidget_Right_Key_Menu_Cut_triggered(); break;
        case 1: page->on_tableWidget_Right_Key_Menu_Copy_triggered(); break;
        case 2:
            // An empty plan means a refusal only while a cut is pending. With no cut rows, the
            // paste goes ahead and either uses a copy or does nothing.
            if (Plan_Cut_Paste(1000, top, page->Cut_Rows).isEmpty() && !page->Cut_Rows.isEmpty())
                break;  // a refused paste would show a box
            page->on_tableWidget_Right_Key_Menu_Paste_triggered();
            break;
        case 3: page->on_tableWidget_Right_Key_Menu_Delete_triggered(); break;
        case 4: page->on_tableWidget_Right_Key_Menu_Clear_triggered(); break;
        // Channels start below row 40 and 30 steps cannot carry one to row 999, so this insert
        // does not ask its question, for which no answer is queued.
        case 5: page->on_tableWidget_Right_Key_Menu_Insert_triggered(); break;
        case 6: page->on_tableWidget_Right_Key_Menu_Move_Up_triggered(); break;
        default: page->on_tableWidget_Right_Key_Menu_Move_Down_triggered(); break;
        }
        Check_Consistent(page, lists);
    }
    // The page's save and a fresh load agree with what the operations left.
    page->Save_Windows_Data_To_Ram(Image);
    QStringList shown;
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < C::Count; ++c)
            shown << page->Cell_Text(r, c);
    // The reload rebuilds the cells from the image. Comparing the texts before and after finds
    // values that were on screen but had not been stored.
    page->Set_Windows_Data_From_SP_Read(Image, false);
    QStringList reloaded;
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < C::Count; ++c)
            reloaded << page->Cell_Text(r, c);
    QCOMPARE(reloaded, shown);
}

void Tst_Channel_Row_Operations::batchAddToZone()
{
    Put_Channel(5, 145000000, QStringLiteral("A"), 0x4);
    Put_Channel(6, 145025000, QStringLiteral("B"));
    Put_Channel(7, 145050000, QStringLiteral("C"));
    // Nine more members, which with channel 5 make ten in zone 2, so the two new ones should
    // appear at positions 10 and 11.
    for (int ch = 100; ch < 109; ++ch)
        Put_Channel(ch, 430000000 + 12500 * ch, QString(), 0x4);
    CHANNEL_INFO_FORM *page = Load_Page();
    Member_Lists lists;
    lists.Load(Image);
    lists.Attach(page);
    QCOMPARE(page->Membership().Member_Count(true, 2), 10);
    QTableWidget *table = page->Table();
    // Channel 5 is already in the zone and row 8 is empty, so just 6 and 7 are left to add, and
    // the dialog must list those two.
    Select_Rows(table, {{5, 8}});
    QString question;
    // Findings are stored in question and checked after the call. A failing check inside the
    // handler would return before the OK button was clicked and leave the dialog open.
    Dialog_Answer::Next([&question](QWidget *modal) {
        auto *header = modal->findChild<QLabel *>(QStringLiteral("BatchAddConfirmHeader"));
        question = header ? header->text() : QString();
        auto *list = modal->findChild<QTableWidget *>(QStringLiteral("BatchAddConfirmChannelTable"));
        if (list && list->rowCount() == 2 && list->item(1, 0)->text() == QLatin1String("7"))
            question += QStringLiteral("|rows ok");
        modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    page->Batch_Add_Channels_To_Zone(2);
    // The quoted text reads "2 in total" and must count the channels that are really added, not
    // the four selected rows.
    QVERIFY2(question.contains(QStringLiteral("（共 2 个）")), qPrintable(question));
    QVERIFY(question.endsWith(QStringLiteral("|rows ok")));
    QCOMPARE(page->Membership().Member_Count(true, 2), 12);
    QCOMPARE(lists.Zones[2].mid(10), (QList<int>{6, 7}));
    // Zones are shown by their index starting at 0, with a comma after each number, so membership
    // in zone 2 alone reads "2,".
    QCOMPARE(page->Cell_Text(6, C::Zones), QStringLiteral("2,"));
    Check_Consistent(page, lists);

    // Cancel changes nothing.
    Select_Rows(table, {{5, 7}});
    // None of the three channels is in scan list 0, so the dialog has real additions to offer and
    // rejecting it is what keeps the list empty.
    Dialog_Answer::Next([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    page->Batch_Add_Channels_To_ScanList(0);
    QVERIFY(lists.Scans[0].isEmpty());
    Check_Consistent(page, lists);
}

void Tst_Channel_Row_Operations::batchAddRefusedWhenFull()
{
    Put_Channel(6, 145025000, QStringLiteral("B"));
    Put_Channel(7, 145050000, QStringLiteral("C"));
    CHANNEL_INFO_FORM *page = Load_Page();
    // Changes the counter alone. Two more channels would make 129, over the limit of 128.
    // Check_Consistent is not called here, as the counter no longer matches the actual members.
    page->Membership().Set_Member_Count(true, 2, 127);
    Select_Rows(page->Table(), {{6, 7}});
    Dialog_Answer::Accept_Message_Box();
    page->Batch_Add_Channels_To_Zone(2);
    QCOMPARE(Dialog_Answer::Pending(), 0);
    // The expected text says that the selection or the capacity has changed and that nothing can
    // be added.
    QVERIFY(Dialog_Answer::Seen_Boxes().last().endsWith(QStringLiteral("选区或容量已变化，无法添加。")));
    // The request is refused as a whole: channel 6 would have fitted into the last free slot but
    // is not added either.
    QCOMPARE(page->Membership().Mask(true, 6), 0u);
}

// QTEST_MAIN supplies main with an application object, which the widgets need. The class with
// Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included after it.
QTEST_MAIN(Tst_Channel_Row_Operations)
#include "tst_channel_row_operations.moc"
