// The memory page's row operations, batch add and import against the real zone and scan-list
// table pages behind the shell's dispatch: both stores of membership stay in step on the saved
// document, and every table row shows the channel its number names.
#include "dialog_answer.h"
#include "run_folder.h"
#include "window_pages.h"

#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "channels/zone_scan_check_list_editor.h"
#include "shell/mainwindow.h"
#include "tests/zones/zone_fixtures.h"
#include "zones/list_block_codec.h"
#include "zones/list_table_page.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

#include <functional>

using namespace Zone_Fixture;
namespace C = Channel_Column;

namespace {

// Random_Members fills rows 0 to 39 with this. The random tests pick rows a little beyond it, up
// to 46 in one and 42 in the other, so their operations also meet rows that began empty.
constexpr int Channels = 40;
// Bounds the lists that the random documents, the batch adds and Check_Display use: numbers 0 to 2
// of each kind.
constexpr int Lists = 3;

// Where one kind of list keeps its two stores of membership: the blocks of member slots at Lists,
// and the per-channel link words at Links, where bit n stands for list n.
struct Kind
{
    bool Zone;
    int Lists;
    int Links;
};
// The order matters: the tests pick an entry with Kinds[zone ? 0 : 1], and Random_Members indexes
// its slot counters the same way.
const Kind Kinds[] = {{true, Memory_Map::Zone_Lists, Memory_Map::Zone_Link_Words},
                      {false, Memory_Map::Scan_Lists, Memory_Map::Scan_List_Link_Words}};

// Confirms the next dialog (batch add) or box, letting progress dialogs pass.
void Confirm_Next()
{
    // The answer has to be armed before the call that opens the dialog, because a modal dialog
    // holds that call until something answers it.
    Dialog_Answer::Next_After_Progress([](QWidget *modal) {
        if (auto *buttons = modal->findChild<QDialogButtonBox *>()) {
            if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->click();
                return;
            }
        }
        // Reached by a message box that has no standard Ok button, such as one with custom
        // buttons; a box with Ok was already answered through its inner button box.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->buttons().first()->click();
            return;
        }
        // A dialog of another sort is closed, so that the test does not hang in it.
        modal->close();
    });
}

// An import's question, when the rows it clears hold channels, and then its report.
void Confirm_Import()
{
    Dialog_Answer::Next_After_Progress([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // An unexpected dialog ends the sequence here: no second answer is armed for it.
        if (!box) {
            modal->close();
            return;
        }
        // The icon is read before the click closes the box. It tells whether a report is still to
        // come: only after a question is a second answer armed, so an import that shows its report
        // at once leaves none pending.
        const bool question = box->icon() == QMessageBox::Question;
        box->buttons().first()->click();
        if (question)
            Confirm_Next();
    });
}

// The texts of the message boxes answered by Take_Modal; progress dialogs pass (the answer stays
// armed), any other dialog (the batch add's confirmation) is accepted.
QStringList Box_Texts;
void Take_Modal(QWidget *modal)
{
    // Message boxes are tested first here, unlike in Confirm_Next, because a message box holds a
    // button box too and would otherwise be answered without its text being recorded.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        Box_Texts << box->text();
        box->buttons().first()->click();
        return;
    }
    if (auto *buttons = modal->findChild<QDialogButtonBox *>())
        buttons->button(QDialogButtonBox::Ok)->click();
    else
        modal->close();
}

// Arms count answers and starts a new record of texts. Tests often arm one more than they expect:
// a surplus warning is then taken and recorded, and the comparison of Box_Texts with a single text
// fails.
void Answer_Modals(int count)
{
    Box_Texts.clear();
    for (int i = 0; i < count; ++i)
        Dialog_Answer::Next_After_Progress(Take_Modal);
}

// Channels 0 to Channels - 1, each a member of a random choice of the first Lists zones and scan
// lists (in the first free slots), save those that `gap` leaves out altogether and those `empty`
// leaves without a record (but with their memberships), and the layout header.
Memory Random_Members(QRandomGenerator &random, const QByteArray &name, const std::function<bool(int)> &gap,
                      const std::function<bool(int)> &empty)
{
    Memory mem;
    mem.Clear_Presence();
    // The next free slot for each kind and list. Since channels are visited in rising order, every
    // list starts densely filled and sorted by channel number.
    int next_slot[2][Lists] = {};
    for (int ch = 0; ch < Channels; ++ch) {
        // A gap gets neither record, slot nor link word, whereas a channel that is merely empty
        // goes on to the membership loop below.
        if (gap(ch))
            continue;
        // Frequency and name both depend on the number, so a table row that shows the wrong
        // channel stands out: channel 4 has 145050000 Hz and, with the name M, "M4".
        if (!empty(ch))
            mem.Put_Channel(ch, 145000000u + 12500u * ch, name + QByteArray::number(ch));
        for (const Kind &k : Kinds) {
            quint32 mask = 0;
            for (int n = 0; n < Lists; ++n) {
                // Each list takes the channel with a chance of one in three. The bit and the slot
                // are set together, so both stores agree at the start: membership of lists 0 and 2
                // gives mask 0x5 and one slot in each.
                if (random.bounded(3) == 0) {
                    mask |= 1u << n;
                    mem.Put_Slot(k.Lists, n, next_slot[k.Zone ? 0 : 1][n]++, ch);
                }
            }
            // Written for a zero mask as well, so a channel in no list has an explicit empty link
            // word.
            mem.Put_Link(k.Links, ch, mask);
        }
    }
    // Ten bytes from the hex text and 22 filler bytes make a header of 32 bytes.
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    return mem;
}

// Row operation op (0-7: cut, copy, paste, delete, clear, insert, move up, move down) on the
// selected rows, the paste at anchor top.
void Run_Row_Op(CHANNEL_INFO_FORM *memory, int op, int top)
{
    switch (op) {
    case 0: memory->on_tableWidget_Right_Key_Menu_Cut_triggered(); break;
    case 1: memory->on_tableWidget_Right_Key_Menu_Copy_triggered(); break;
    case 2:
        // An empty plan for cut rows means that the paste will be refused with a box. The answer
        // is armed only then, since one left over would fail the callers' check that none is
        // pending. After a plain copy Cut_Rows is empty and nothing is armed.
        if (!memory->Cut_Rows.isEmpty() && Plan_Cut_Paste(1000, top, memory->Cut_Rows).isEmpty())
            Confirm_Next();  // the refusal's box
        memory->on_tableWidget_Right_Key_Menu_Paste_triggered();
        break;
    case 3: memory->on_tableWidget_Right_Key_Menu_Delete_triggered(); break;
    case 4: memory->on_tableWidget_Right_Key_Menu_Clear_triggered(); break;
    case 5: memory->on_tableWidget_Right_Key_Menu_Insert_triggered(); break;
    case 6: memory->on_tableWidget_Right_Key_Menu_Move_Up_triggered(); break;
    case 7: memory->on_tableWidget_Right_Key_Menu_Move_Down_triggered(); break;
    default: break;
    }
}

}  // namespace

// QtTest runs init and cleanup around every data row, so each case has its own folder and window.
// Tests that need a particular document open it over the random one from init.
class Tst_Channel_Rows_With_Tables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowOperationsKeepTablesInStep_data();
    void rowOperationsKeepTablesInStep();
    void fullListRefusesAdds_data();
    void fullListRefusesAdds();
    void missingListIsNamedAsMissing_data();
    void missingListIsNamedAsMissing();
    void renumberedChannelsKeepTheirSlots_data();
    void renumberedChannelsKeepTheirSlots();
    void emptyMembersStayInStep_data();
    void emptyMembersStayInStep();
    void everyShownChangeReachesTheTables_data();
    void everyShownChangeReachesTheTables();

private:
    // Writes a document of the given text into "Data Files" and opens it in the window.
    bool Open_Document(const QString &name, const QString &text);
    // Returns an empty string when all rows agree, otherwise a description of the first row that
    // differs.
    QString Check_Display(CHANNEL_INFO_FORM *memory);
    // Holds the documents that the window opens and saves, so it has to outlive Window.
    Run_Folder *Folder = nullptr;
    MainWindow *Window = nullptr;
};

void Tst_Channel_Rows_With_Tables::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    // The seed is fixed, so every test starts from the same document; the seeds in the data rows
    // vary the operations or a document of the test's own.
    QRandomGenerator random(5);
    // Leaves out channels 3, 8, 13 and so on to 38, so 32 of the 40 exist and row operations meet
    // holes between channels.
    const Memory mem = Random_Members(random, "M", [](int ch) { return ch % 5 == 3; }, [](int) { return false; });
    QFile doc(Folder->File(QStringLiteral("Data Files/rows.PF")));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write(mem.Text().toLatin1());
    // Closing flushes the text to disk before the window reads the file.
    doc.close();
    Window = new MainWindow;
    Window->Open_Data_File(doc.fileName(), false);
    Window->Ensure_Memory_Channel_Info_Form();
    QVERIFY(qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page)));
    // Drops any answer still armed, so that the checks of the pending count begin from zero.
    Dialog_Answer::Clear();
}

void Tst_Channel_Rows_With_Tables::cleanup()
{
    // The window goes before the folder, because the document it has open lies in there.
    delete Window;
    Window = nullptr;
    delete Folder;
    Folder = nullptr;
}

bool Tst_Channel_Rows_With_Tables::Open_Document(const QString &name, const QString &text)
{
    QFile doc(Folder->File(QStringLiteral("Data Files/") + name));
    // Latin-1 gives one byte per character, so the number of bytes written can be compared with
    // the text's length. On failure the window keeps the document it had.
    if (!doc.open(QIODevice::WriteOnly) || doc.write(text.toLatin1()) != text.size())
        return false;
    doc.close();
    Window->Open_Data_File(doc.fileName(), false);
    // True says that the file was written and handed to the window, not that the window accepted
    // its content; the tests check that themselves.
    return true;
}

// Every table row shows the frequency and name of the channel its number names.
QString Tst_Channel_Rows_With_Tables::Check_Display(CHANNEL_INFO_FORM *memory)
{
    for (const Kind &k : Kinds) {
        for (int n = 0; n < Lists; ++n) {
            QTableWidget *t = List_Table(*Window, k.Zone, n)->Table();
            for (int row = 0; row < t->rowCount(); ++row) {
                const QString number = t->item(row, 0)->text();
                // A blank number marks a free slot, which has no channel to compare with.
                if (number.isEmpty())
                    continue;
                const int ch = number.toInt();
                // An empty member shows its erased record; Membership_Fault tells whether one may be there.
                if (memory->Cell_Text(ch, C::Rx_Freq).isEmpty())
                    continue;
                // The table has the receive frequency in column 1 and the name in column 3. Both
                // sides are compared as displayed text, so a difference in formatting counts as a
                // fault too.
                if (t->item(row, 1)->text() != memory->Cell_Text(ch, C::Rx_Freq)
                    || t->item(row, 3)->text() != memory->Cell_Text(ch, C::Name))
                    return QStringLiteral("%1 list %2 row %3 shows %4 %5 for channel %6 (%7 %8)")
                        .arg(k.Zone ? "zone" : "scan").arg(n).arg(row).arg(t->item(row, 1)->text(), t->item(row, 3)->text())
                        .arg(ch).arg(memory->Cell_Text(ch, C::Rx_Freq), memory->Cell_Text(ch, C::Name));
            }
        }
    }
    // Reached only if no row differed.
    return QString();
}

void Tst_Channel_Rows_With_Tables::rowOperationsKeepTablesInStep_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void Tst_Channel_Rows_With_Tables::rowOperationsKeepTablesInStep()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QTableWidget *table = memory->Table();
    // Zone 2 and scan list 2 are created only when the first change reaches them.
    for (int n = 0; n < Lists - 1; ++n) {
        QVERIFY(List_Table(*Window, true, n));
        QVERIFY(List_Table(*Window, false, n));
    }
    QStringList done;
    for (int step = 0; step < 60; ++step) {
        // Selects one to three rows, with top from 1 to 44 and bottom up to 46. Row 0 is left out
        // of the selection, and some selections lie wholly or partly beyond the filled channels.
        const int top = 1 + int(random.bounded(44));
        const int bottom = top + int(random.bounded(3));
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, C::Count - 1), true);
        // Halfway, an import replaces the channels: the rows it clears leave their lists.
        const int op = step == 30 ? 10 : int(random.bounded(10));
        // The log goes into the failure messages: "3:7-9" is a delete of rows 7 to 9. Together
        // with the seed it is enough to repeat a failing run.
        done << QStringLiteral("%1:%2-%3").arg(op).arg(top).arg(bottom);
        switch (op) {
        case 10: {
            const QString path = Folder->File(QStringLiteral("import.csv"));
            QFile csv(path);
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n");
            // Twelve channels from top on, in 125 Hz steps: the product is padded to six digits,
            // so channel 7 gives 875 and the text "438.000875", with the name "I7". Names and
            // frequencies differ from those in the document, so a stale table row shows.
            for (int ch = top; ch < top + 12; ++ch)
                csv.write(QStringLiteral("%1,I%1,438.%2,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,5W,,,,,\r\n")
                              .arg(ch).arg(ch * 125, 6, 10, QLatin1Char('0')).toLatin1());
            csv.close();
            // Armed before the import starts, since its boxes hold up the call.
            Confirm_Import();
            QVERIFY(memory->Import_CHIRP_CSV(path));
            break;
        }
        // Operations 8 and 9 are the batch adds, to a zone or a scan list from 0 to 2. They are
        // handled here because Run_Row_Op knows only 0 to 7.
        case 8:
        case 9:
            Confirm_Next();
            if (op == 8)
                memory->Batch_Add_Channels_To_Zone(int(random.bounded(Lists)));
            else
                memory->Batch_Add_Channels_To_ScanList(int(random.bounded(Lists)));
            break;
        default: Run_Row_Op(memory, op, top); break;
        }
        // Lets queued events run, so that changes posted to the event loop have reached the tables
        // before they are compared.
        QTest::qWait(0);
        // An answer still pending means that an expected dialog did not open; left armed, it would
        // answer a dialog of a later step.
        QVERIFY2(Dialog_Answer::Pending() == 0, qPrintable(done.join(QLatin1Char(' '))));
        const QString shown = Check_Display(memory);
        QVERIFY2(shown.isEmpty(), qPrintable(shown + QStringLiteral(" after ") + done.join(QLatin1Char(' '))));
    }
    // The pages' state has to be written to the memory image first, since Membership_Fault reads
    // the image and not the pages.
    Window->Save_Created_Forms_To_Ram();
    const QString fault = Membership_Fault(*Window->Read_Wirte_Temp_File);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" after ") + done.join(QLatin1Char(' '))));
    // Guards against an empty success: if the operations had emptied every list, both stores would
    // agree without proving anything.
    int members = 0;
    for (int n = 0; n < Lists; ++n)
        members += List_Members::Member_Count(List_Table(*Window, true, n)->Member_List_Text())
                   + List_Members::Member_Count(List_Table(*Window, false, n)->Member_List_Text());
    QVERIFY(members > 0);
}

void Tst_Channel_Rows_With_Tables::fullListRefusesAdds_data()
{
    QTest::addColumn<bool>("zone");
    QTest::newRow("zone") << true;
    QTest::newRow("scan list") << false;
}

// List 1 is full (channels 50..177): each way the memory page adds a channel to it leaves the
// channel out of it in both stores, and each edit tells the user once.
void Tst_Channel_Rows_With_Tables::fullListRefusesAdds()
{
    QFETCH(bool, zone);
    const Kind &kind = Kinds[zone ? 0 : 1];
    Memory mem;
    mem.Clear_Presence();
    for (int ch = 0; ch < 200; ++ch) {
        mem.Put_Channel(ch, 145000000u + 12500u * ch, QByteArray("F") + QByteArray::number(ch));
        // Fills all 128 slots of list 1: channel 50 goes to slot 0 and channel 177 to slot 127.
        const bool member = ch >= 50 && ch < 178;
        if (member)
            mem.Put_Slot(kind.Lists, 1, ch - 50, ch);
        // The condition covers both terms, (member || ch == 5), and 0x2 is the bit of list 1.
        // Channel 5 thus gets the bit without a slot, which the cut and paste below needs.
        mem.Put_Link(kind.Links, ch, member || ch == 5 ? 0x2 : 0);
        // The other kind of list has no members, so each run tests one kind alone.
        mem.Put_Link(zone ? Memory_Map::Scan_List_Link_Words : Memory_Map::Zone_Link_Words, ch, 0);
    }
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    QVERIFY(Open_Document(QStringLiteral("full.PF"), mem.Text()));
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QTableWidget *table = memory->Table();
    const int column = zone ? C::Zones : C::Scan_Lists;
    auto mask = [&](int ch) {
        return quint32(zone ? memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(ch)
                            : memory->Decoder_Get_One_Channel_ScanList_Flag_Bitmap(ch));
    };
    auto set_mask = [&](int ch, int bits) {
        if (zone)
            memory->Encoder_Update_One_Channel_Zone_Set_Flag(ch, bits, false);
        else
            memory->Encoder_Update_One_Channel_ScanList_Set_Flag(ch, bits, false);
    };
    const QString list_1 = memory->Membership_Title(1, zone);
    const QString none = QCoreApplication::translate("CHANNEL_INFO_FORM", "无");
    // Looked up in the page's own translation context, so the expected text matches in whichever
    // language the page runs.
    const QString warning = QCoreApplication::translate("CHANNEL_INFO_FORM", "列表已满，信道未能加入：%1");
    List_Table_Page *full = List_Table(*Window, zone, 1);
    QVERIFY(full);
    // Confirms that the list was read as full; otherwise the refusals below would have another
    // cause or not happen.
    QCOMPARE(List_Members::Member_Count(full->Member_List_Text()), 128);

    // The check list's change: list 0 taken, list 1 refused.
    Answer_Modals(2);
    // Asks for lists 0 and 1 (0x3). Only bit 0 may remain, so the mask reads 0x1 and the cell
    // "0,", which shows that one refused list does not undo the other.
    set_mask(10, 0x3);
    QTest::qWait(50);
    QCOMPARE(Box_Texts, QStringList(warning.arg(list_1)));
    QCOMPARE(mask(10), 0x1u);
    QCOMPARE(memory->Cell_Text(10, column), QStringLiteral("0,"));
    QVERIFY(List_Members::Slots_Of(full->Member_List_Text(), 10).isEmpty());
    // List 0 was empty, so the channel takes its first slot.
    QCOMPARE(List_Members::Slots_Of(List_Table(*Window, zone, 0)->Member_List_Text(), 10), QList<int>({0}));
    Dialog_Answer::Clear();

    // An open check list (the count drifted, so list 1 is offered): the refused entry is
    // unchecked and closed, and the warning waits for the list to close.
    memory->Membership().Set_Member_Count(zone, 1, 0);
    Answer_Modals(2);
    table->setCurrentCell(11, column);
    memory->on_tableWidget_cellDoubleClicked(11, column);
    auto *editor = qobject_cast<MultiSelectList *>(table->indexWidget(table->model()->index(11, column)));
    QVERIFY(editor);
    // The count was set to 0 above while the slots are still full, so the entry is offered. The
    // refusal then has to come from the slots and not from the count.
    QVERIFY(editor->item(1)->flags() & Qt::ItemIsEnabled);
    editor->item(1)->setCheckState(Qt::Checked);
    // The check state is set from code, so the signal that reports the choice to the page is sent
    // by hand.
    emit editor->selectionChanged();
    // Polls, because the page may take the entry back only once control returns to the event loop.
    QTRY_VERIFY(!(editor->item(1)->flags() & Qt::ItemIsEnabled));
    QCOMPARE(editor->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(mask(11), 0u);
    QCOMPARE(memory->Cell_Text(11, column), none);
    // Gives a warning that came too early time to appear; none may be shown while the check list
    // is open.
    QTest::qWait(50);
    QVERIFY(Box_Texts.isEmpty());
    auto *delegate = qobject_cast<MultiSelectDelegate *>(table->itemDelegateForColumn(column));
    delegate->commitDataAndClose(editor);
    QTRY_COMPARE(Box_Texts, QStringList(warning.arg(list_1)));
    // Waits once more after the warning, so that a second one for the same edit would be counted.
    QTest::qWait(50);
    QCOMPARE(Box_Texts.size(), 1);
    QCOMPARE(mask(11), 0u);
    Dialog_Answer::Clear();

    // Channel 5 holds the link bit of list 1 without a slot (a document edited elsewhere): its
    // cut and paste to channel 20 frees no slot, and the add is refused.
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(5, 0, 5, C::Count - 1), true);
    memory->on_tableWidget_Right_Key_Menu_Cut_triggered();
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(20, 0, 20, C::Count - 1), true);
    Answer_Modals(2);
    memory->on_tableWidget_Right_Key_Menu_Paste_triggered();
    QTest::qWait(50);
    QCOMPARE(Box_Texts, QStringList(warning.arg(list_1)));
    // Row 20 already holds a channel, so the test makes no assumption about where the paste puts
    // the cut one: it looks for the name F5. Finding it still in row 5 would mean that nothing
    // moved.
    int moved = -1;
    for (int ch = 0; ch < 200; ++ch) {
        if (memory->Cell_Text(ch, C::Name) == QLatin1String("F5"))
            moved = ch;
    }
    QVERIFY(moved >= 0 && moved != 5);
    // The link bit without a slot must not travel with the channel: as the add was refused, mask
    // and cell both show no list.
    QCOMPARE(mask(moved), 0u);
    QCOMPARE(memory->Cell_Text(moved, column), none);
    Dialog_Answer::Clear();

    // A batch add past the (drifted) count: confirmed, refused, one warning.
    memory->Membership().Set_Member_Count(zone, 1, 100);
    table->clearSelection();
    // Five channels on a count of 100 make 105, within the 128 that the list holds, so the count
    // alone gives no reason to refuse and the full slots have to.
    table->setRangeSelected(QTableWidgetSelectionRange(30, 0, 34, C::Count - 1), true);
    Answer_Modals(3);
    memory->Batch_Add_Channels(zone, 1);
    QTest::qWait(50);
    QCOMPARE(Box_Texts, QStringList(warning.arg(list_1)));
    // Of the three answers one took the confirmation and one the warning. The third must be left,
    // which shows that no further dialog opened for the five channels.
    QCOMPARE(Dialog_Answer::Pending(), 1);
    for (int ch = 30; ch <= 34; ++ch) {
        QCOMPARE(mask(ch), 0u);
        QCOMPARE(memory->Cell_Text(ch, column), none);
    }
    Dialog_Answer::Clear();

    // After all the attempts the list is still exactly full, and the two stores have to agree in
    // the image.
    QCOMPARE(List_Members::Member_Count(full->Member_List_Text()), 128);
    Window->Save_Created_Forms_To_Ram();
    const QString fault = Membership_Fault(*Window->Read_Wirte_Temp_File);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void Tst_Channel_Rows_With_Tables::missingListIsNamedAsMissing_data()
{
    QTest::addColumn<bool>("zone");
    QTest::newRow("zone") << true;
    QTest::newRow("scan list") << false;
}

// List 1's member block is not in the document: an add through the check list or the batch add
// is refused, and the message says the list cannot change because its data is missing, not
// that it is full.
void Tst_Channel_Rows_With_Tables::missingListIsNamedAsMissing()
{
    QFETCH(bool, zone);
    const Kind &kind = Kinds[zone ? 0 : 1];
    Memory mem;
    mem.Clear_Presence();
    for (int ch = 0; ch < 40; ++ch) {
        mem.Put_Channel(ch, 145000000u + 12500u * ch, QByteArray("M") + QByteArray::number(ch));
        mem.Put_Link(Memory_Map::Zone_Link_Words, ch, 0);
        mem.Put_Link(Memory_Map::Scan_List_Link_Words, ch, 0);
    }
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    // List blocks are 0x100 bytes long, so this drops one line inside the block of list 1, at its
    // offset 0xE0. A single absent line is enough to make the whole list read-only, as checked
    // below.
    QVERIFY(Open_Document(QStringLiteral("missing.PF"), mem.Text_Without_Line(kind.Lists + 0x100 + 0xE0)));
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QTableWidget *table = memory->Table();
    QVERIFY(List_Table(*Window, zone, 1)->Is_Read_Only());
    auto mask = [&](int ch) {
        return quint32(zone ? memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(ch)
                            : memory->Decoder_Get_One_Channel_ScanList_Flag_Bitmap(ch));
    };
    // The text differs from the one for a full list, so comparing the whole message shows which
    // reason the user was given.
    const QString missing = QCoreApplication::translate(
                                "CHANNEL_INFO_FORM", "文档中缺少这些列表的数据，列表无法更改，信道未能加入：%1")
                                .arg(memory->Membership_Title(1, zone));

    // The check list: list 0 taken, list 1 refused.
    Answer_Modals(1);
    if (zone)
        memory->Encoder_Update_One_Channel_Zone_Set_Flag(10, 0x3, false);
    else
        memory->Encoder_Update_One_Channel_ScanList_Set_Flag(10, 0x3, false);
    // Leaves time for a message that is raised through the event loop rather than within the call.
    QTest::qWait(50);
    QCOMPARE(Box_Texts, QStringList(missing));
    QCOMPARE(mask(10), 0x1u);
    Dialog_Answer::Clear();

    // The batch add, confirmed: refused whole, one message.
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(30, 0, 32, C::Count - 1), true);
    // One answer for the confirmation and one for the message. Only the message is recorded, since
    // the confirmation is not a message box.
    Answer_Modals(2);
    memory->Batch_Add_Channels(zone, 1);
    QTest::qWait(50);
    QCOMPARE(Box_Texts, QStringList(missing));
    for (int ch = 30; ch <= 32; ++ch)
        QCOMPARE(mask(ch), 0u);
    Dialog_Answer::Clear();
}

void Tst_Channel_Rows_With_Tables::renumberedChannelsKeepTheirSlots_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    // The row to paste at; -1 for the operations that have none.
    QTest::addColumn<int>("anchor");
    // The members expected in zone 0 after the operation, in slot order; the next column does the
    // same for scan list 0.
    QTest::addColumn<QList<int>>("zone");
    QTest::addColumn<QList<int>>("scan");
    QTest::addColumn<QList<int>>("empty");  // members without a channel (a document may hold them)
    // Zone 0 holds 12, 5, 9 and scan list 0 holds 9, 12, 5, 4, in this slot order.
    QTest::newRow("delete row 3") << "delete" << 3 << 3 << -1 << QList<int>{11, 4, 8} << QList<int>{8, 11, 4, 3}
                                  << QList<int>{};
    // Worked through for the zone: 12, 5, 9 loses 5, and the rows after the deleted two move up by
    // two, so 12 becomes 10 and 9 becomes 7. In the scan list 4 goes as well.
    QTest::newRow("delete rows 4-5") << "delete" << 4 << 5 << -1 << QList<int>{10, 7} << QList<int>{7, 10}
                                     << QList<int>{};
    // Row 8 changes places with the block: 9 becomes 8 and 12 becomes 11, while 5 and 4 lie
    // outside and keep their numbers.
    QTest::newRow("move rows 9-12 up") << "up" << 9 << 12 << -1 << QList<int>{11, 5, 8} << QList<int>{8, 11, 5, 4}
                                       << QList<int>{};
    // Both channels are in the scan list, so they swap numbers and each keeps its slot: 9, 12, 5,
    // 4 reads 9, 12, 4, 5.
    QTest::newRow("move row 5 up past 4") << "up" << 5 << 5 << -1 << QList<int>{12, 4, 9} << QList<int>{9, 12, 4, 5}
                                          << QList<int>{};
    QTest::newRow("move row 4 down past 5") << "down" << 4 << 4 << -1 << QList<int>{12, 4, 9}
                                            << QList<int>{9, 12, 4, 5} << QList<int>{};
    // Rows from 5 on move down by one, so 5 becomes 6, 9 becomes 10 and 12 becomes 13; row 4
    // stays.
    QTest::newRow("insert at row 5") << "insert" << 5 << 5 << -1 << QList<int>{13, 6, 10} << QList<int>{10, 13, 6, 4}
                                     << QList<int>{};
    // A cut does not close the gap: 9 and 12 keep their numbers and only 5 becomes 30, a row
    // beyond the document's 20 channels.
    QTest::newRow("cut row 5, paste at row 30") << "cut" << 5 << 5 << 30 << QList<int>{12, 30, 9}
                                                << QList<int>{9, 12, 30, 4} << QList<int>{};
    // An empty member moves with its number as a channel does.
    QTest::newRow("delete row 3, 5 empty") << "delete" << 3 << 3 << -1 << QList<int>{11, 4, 8}
                                           << QList<int>{8, 11, 4, 3} << QList<int>{5};
    QTest::newRow("delete rows 4-5, 12 empty") << "delete" << 4 << 5 << -1 << QList<int>{10, 7} << QList<int>{7, 10}
                                               << QList<int>{12};
    QTest::newRow("insert at row 5, 5 empty") << "insert" << 5 << 5 << -1 << QList<int>{13, 6, 10}
                                              << QList<int>{10, 13, 6, 4} << QList<int>{5};
    // The insert lies above all members, so 4 moves too and becomes 5, although it has no record
    // here.
    QTest::newRow("insert at row 2, 4 and 9 empty") << "insert" << 2 << 2 << -1 << QList<int>{13, 6, 10}
                                                    << QList<int>{10, 13, 6, 5} << QList<int>{4, 9};
}

// A channel that changes number keeps its slot in every list that holds it: the list order the
// user set survives delete, move, insert and cut and paste, in the tables, the saved document
// and the document opened again.
void Tst_Channel_Rows_With_Tables::renumberedChannelsKeepTheirSlots()
{
    QFETCH(QString, operation);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, anchor);
    QFETCH(QList<int>, zone);
    QFETCH(QList<int>, scan);
    QFETCH(QList<int>, empty);
    Memory mem;
    mem.Clear_Presence();
    const QList<int> zone_members = {12, 5, 9};
    const QList<int> scan_members = {9, 12, 5, 4};
    for (int ch = 1; ch <= 20; ++ch) {
        if (!empty.contains(ch))
            mem.Put_Channel(ch, 145000000u + 12500u * ch, QByteArray("R") + QByteArray::number(ch));
        // Written for empty channels too, so that both stores name them from the start; bit 0
        // stands for list 0.
        mem.Put_Link(Memory_Map::Zone_Link_Words, ch, zone_members.contains(ch) ? 1u : 0u);
        mem.Put_Link(Memory_Map::Scan_List_Link_Words, ch, scan_members.contains(ch) ? 1u : 0u);
    }
    for (int i = 0; i < zone_members.size(); ++i)
        mem.Put_Slot(Memory_Map::Zone_Lists, 0, i, zone_members[i]);
    for (int i = 0; i < scan_members.size(); ++i)
        mem.Put_Slot(Memory_Map::Scan_Lists, 0, i, scan_members[i]);
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    QVERIFY(Open_Document(QStringLiteral("order.PF"), mem.Text()));
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QTableWidget *table = memory->Table();
    // Lists the channels in slot order and passes over slots without one. The comparisons thus
    // prove the order of the members, not the exact slot each one has.
    auto members = [](const QString &list) {
        QList<int> channels;
        for (int slot = 0; slot < 128; ++slot) {
            const int v = List_Members::Slot_Value(list, slot);
            if (List_Members::Is_Channel(v))
                channels << v;
        }
        return channels;
    };
    // Shows that the tables took the order from the document, so a later difference comes from the
    // operation.
    QCOMPARE(members(List_Table(*Window, true, 0)->Member_List_Text()), zone_members);

    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, C::Count - 1), true);
    if (operation == QLatin1String("delete")) {
        memory->on_tableWidget_Right_Key_Menu_Delete_triggered();
    } else if (operation == QLatin1String("up")) {
        memory->on_tableWidget_Right_Key_Menu_Move_Up_triggered();
    } else if (operation == QLatin1String("down")) {
        memory->on_tableWidget_Right_Key_Menu_Move_Down_triggered();
    } else if (operation == QLatin1String("insert")) {
        memory->on_tableWidget_Right_Key_Menu_Insert_triggered();
    } else {
        memory->on_tableWidget_Right_Key_Menu_Cut_triggered();
        table->clearSelection();
        // The paste goes to the selected row, so the selection has to move to the anchor between
        // cut and paste.
        table->setRangeSelected(QTableWidgetSelectionRange(anchor, 0, anchor, C::Count - 1), true);
        memory->on_tableWidget_Right_Key_Menu_Paste_triggered();
    }
    QTest::qWait(0);
    QCOMPARE(members(List_Table(*Window, true, 0)->Member_List_Text()), zone);
    QCOMPARE(members(List_Table(*Window, false, 0)->Member_List_Text()), scan);
    const QString shown = Check_Display(memory);
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    // A new file name, so that opening it again cannot read the document the test started from.
    const QString saved = Folder->File(QStringLiteral("Data Files/order-saved.PF"));
    QVERIFY(Window->Save_Windows_Data_To_File(saved));
    // Members without a record are allowed only in the cases that start with some.
    QCOMPARE(Membership_Fault(*Window->Read_Wirte_Temp_File, !empty.isEmpty()), QString());
    Window->Open_Data_File(saved, false);
    // Reads the 256 bytes of list 0, room for the 128 slots, straight from the image, which checks
    // the reopened document apart from the table pages.
    QCOMPARE(members(Window->Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Zone_Lists, 256)), zone);
    QCOMPARE(members(Window->Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Scan_Lists, 256)), scan);
    QCOMPARE(members(List_Table(*Window, true, 0)->Member_List_Text()), zone);
}

void Tst_Channel_Rows_With_Tables::emptyMembersStayInStep_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {21u, 22u, 23u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Lists that name empty channels (as a document may): random row operations keep every list and
// the link words in step, the empty members included.
void Tst_Channel_Rows_With_Tables::emptyMembersStayInStep()
{
    QFETCH(quint32, seed);
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    // No channel is left out, but 2, 6, 10 and so on to 38 have no record while keeping their
    // random memberships.
    const Memory mem = Random_Members(random, "E", [](int) { return false; }, [](int ch) { return ch % 4 == 2; });
    QVERIFY(Open_Document(QStringLiteral("empty-members.PF"), mem.Text()));
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QTableWidget *table = memory->Table();
    Window->Save_Created_Forms_To_Ram();
    // The start has to be consistent with empty members allowed, or a later fault could not be
    // blamed on the operations.
    QCOMPARE(Membership_Fault(*Window->Read_Wirte_Temp_File, true), QString());
    QStringList done;
    for (int step = 0; step < 40; ++step) {
        const int top = 1 + int(random.bounded(Channels));
        const int bottom = top + int(random.bounded(3));
        // Only the row operations 0 to 7; batch add and import are left to the other random test.
        const int op = int(random.bounded(8));
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, C::Count - 1), true);
        done << QStringLiteral("%1:%2-%3").arg(op).arg(top).arg(bottom);
        // The question is expected only when the last row shows a frequency. Arming an answer in
        // the other case would leave it pending and fail the check below.
        if (op == 5 && !memory->Cell_Text(table->rowCount() - 1, C::Rx_Freq).isEmpty())
            Confirm_Next();  // the insert's question
        Run_Row_Op(memory, op, top);
        QTest::qWait(0);
        QVERIFY2(Dialog_Answer::Pending() == 0, qPrintable(done.join(QLatin1Char(' '))));
        // Checks the stores after steps 9, 19, 29 and 39, so the last step is covered and a fault
        // is narrowed down to ten operations.
        if (step % 10 == 9) {
            Window->Save_Created_Forms_To_Ram();
            const QString fault = Membership_Fault(*Window->Read_Wirte_Temp_File, true);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" after ") + done.join(QLatin1Char(' '))));
        }
    }
}

void Tst_Channel_Rows_With_Tables::everyShownChangeReachesTheTables_data()
{
    QTest::addColumn<QStringList>("edits");  // "column=text", in order
    QTest::newRow("step moves an 8.33 kHz frequency") << QStringList{"6=2.5k"};
    QTest::newRow("FM moves it and takes 25k") << QStringList{"7=FM"};
    QTest::newRow("receive frequency typed") << QStringList{"0=137.5"};
    QTest::newRow("name typed") << QStringList{"2=TOWER"};
    QTest::newRow("duplex off") << QStringList{"3=关闭"};
    QTest::newRow("offset typed") << QStringList{"4=1"};
    // The order counts: the channel is switched to split before its transmit frequency is typed.
    QTest::newRow("split, transmit typed") << QStringList{"3=收发分离", "1=145.5"};
    QTest::newRow("power") << QStringList{"8=低功"};
    QTest::newRow("squelch type") << QStringList{"14=数模亚音"};
}

// Channel 7, an 8.33 kHz channel with a plus offset, in zone 0 and scan list 2: after each edit
// through the page, every table row that holds it shows what the page shows.
void Tst_Channel_Rows_With_Tables::everyShownChangeReachesTheTables()
{
    QFETCH(QStringList, edits);
    constexpr int Ch = 7;
    Memory mem;
    mem.Clear_Presence();
    // The plain record put here is replaced by the full one written below.
    mem.Put_Channel(Ch, 0, QByteArray());
    Channel_Record record;
    // The three values fit together as a plus offset: 136008333 + 600000 = 136608333 Hz.
    record.Rx_Freq_Hz = 136008333;
    record.Tx_Freq_Hz = 136608333;
    record.Offset_Freq_Hz = 600000;
    record.Name = QStringLiteral("AIR");
    record.Duplex = 2;
    record.Mode = 2;
    record.Step = 4;
    record.Power = 2;
    // Records are 48 bytes apart, so channel 7 begins 336 bytes into the store.
    mem.Put(Memory_Map::Channel_Store + 48 * Ch, Hex_To_Bytes(Channel_Record_To_Hex(record)));
    mem.Put_Slot(Memory_Map::Zone_Lists, 0, 0, Ch);
    mem.Put_Link(Memory_Map::Zone_Link_Words, Ch, 0x1);
    mem.Put_Slot(Memory_Map::Scan_Lists, 2, 5, Ch);
    // The same channel a second time in the list, at slots 5 and 90: an update that stops at the
    // first row found would leave the second one stale. The link word still has the single bit 0x4
    // for list 2.
    mem.Put_Slot(Memory_Map::Scan_Lists, 2, 90, Ch);
    mem.Put_Link(Memory_Map::Scan_List_Link_Words, Ch, 0x4);
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    QVERIFY(Open_Document(QStringLiteral("shown.PF"), mem.Text()));
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QVERIFY(memory);
    const QList<QPair<QTableWidget *, int>> shown = {{List_Table(*Window, true, 0)->Table(), 0},
                                                     {List_Table(*Window, false, 2)->Table(), 5},
                                                     {List_Table(*Window, false, 2)->Table(), 90}};
    QCOMPARE(shown[0].first->item(0, 1)->text(), QStringLiteral("136.008333"));

    for (const QString &edit : edits) {
        const int column = edit.section(QLatin1Char('='), 0, 0).toInt();
        // Takes all after the first equals sign and translates it in the page's context, since the
        // choices in a combo box appear in the running language; text without a translation comes
        // back unchanged.
        const QString text = QCoreApplication::translate("CHANNEL_INFO_FORM", edit.section(QLatin1Char('='), 1).toUtf8());
        memory->on_tableWidget_cellDoubleClicked(Ch, column);
        // The double click leaves a combo box here for a column with fixed choices; without one,
        // the text is set as if typed.
        if (QComboBox *combo = memory->Cell_ComboBox) {
            const int index = combo->findText(text);
            QVERIFY2(index >= 0, qPrintable(edit));
            combo->setCurrentIndex(index);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // it is sent by hand.
            emit combo->activated(index);
        } else {
            memory->Set_Cell_Text(Ch, column, text);
        }
    }
    const QString record_hex = Window->Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * Ch, 48);
    // Proves that the edit reached the stored record; otherwise tables and page could agree simply
    // because nothing had changed.
    QVERIFY(record_hex != Channel_Record_To_Hex(record));
    for (const auto &table : shown) {
        const int row = table.second;
        QCOMPARE(table.first->item(row, 0)->text(), QString::number(Ch));
        int list_column = 1;
        // The page columns are named in the order of table columns 1 to 6, which list_column steps
        // through; column 0 is the channel number checked above.
        for (int column : {int(C::Rx_Freq), int(C::Tx_Freq), int(C::Name), int(C::Mode), int(C::Power), int(C::Squelch_Type)})
            QCOMPARE(table.first->item(row, list_column++)->text(), memory->Cell_Text(Ch, column));
    }
}

QTEST_MAIN(Tst_Channel_Rows_With_Tables)
#include "tst_channel_rows_with_tables.moc"
