// Membership is stored twice: the member lists (0x18000 / 0x1A000) and the channels' link words
// (0x1C000 / 0x1D000). Random edits on both sides, through the real channel page, the shell's
// dispatch and the table pages, must leave the two in step on the saved document.
#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "run_folder.h"
#include "shell/mainwindow.h"
#include "tests/zones/zone_fixtures.h"
#include "window_pages.h"
#include "zones/list_block_codec.h"
#include "zones/list_table_page.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

using namespace Zone_Fixture;

namespace {

// A seed fixes a run of 120 edits against a fresh main window that has a generated document open.
// Each step draws a list, a channel, a row and one of nine operations, applies it through the
// pages and then lets the event loop run. The two stores are compared once, at the end: the forms
// are saved into the window's memory image first, because the check reads that image. A failure
// message carries the edit sequence, so the run can be retraced.
constexpr int Channels = 40;
constexpr int Lists = 3;  // zones 0-2 and scan lists 0-2 take part

struct Kind
{
    bool Zone;
    int Lists;
    int Links;
};
const Kind Kinds[] = {{true, Memory_Map::Zone_Lists, Memory_Map::Zone_Link_Words},
                      {false, Memory_Map::Scan_Lists, Memory_Map::Scan_List_Link_Words}};

}  // namespace

class Tst_Membership_Invariant : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, so a seed does not see the edits of the
    // seed before it.
    void init();
    void cleanup();
    void Random_Edits_Keep_Lists_And_Link_Words_In_Step_data();
    void Random_Edits_Keep_Lists_And_Link_Words_In_Step();

private:
    Run_Folder *Folder = nullptr;
    MainWindow *Window = nullptr;
};

void Tst_Membership_Invariant::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Memory mem;
    mem.Clear_Presence();
    // Channels 0-39 get distinct frequencies and names; channel 39 becomes 145000000 + 39 * 12500
    // = 145487500 and M39. The random channel numbers come from the same range, so an edit names a
    // channel that the document started with.
    for (int ch = 0; ch < Channels; ++ch)
        mem.Put_Channel(ch, 145000000u + 12500u * ch, QByteArray("M") + QByteArray::number(ch));
    // The 10 header bytes are padded with 22 FF bytes to 32.
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    QFile doc(Folder->File(QStringLiteral("Data Files/members.PF")));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write(mem.Text().toLatin1());
    // Closing writes out what QFile still buffers, so the window reads the whole document.
    doc.close();
    Window = new MainWindow;
    Window->Open_Data_File(doc.fileName(), false);
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window));
    // The test looks this page up again without checking the pointer, so its presence is settled
    // here.
    Window->Ensure_Memory_Channel_Info_Form();
    QVERIFY(qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page)));
}

void Tst_Membership_Invariant::cleanup()
{
    // The window has a document from Folder open, so it goes first.
    delete Window;
    Window = nullptr;
    delete Folder;
    Folder = nullptr;
}

void Tst_Membership_Invariant::Random_Edits_Keep_Lists_And_Link_Words_In_Step_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void Tst_Membership_Invariant::Random_Edits_Keep_Lists_And_Link_Words_In_Step()
{
    QFETCH(quint32, seed);
    // A fixed seed repeats the same draws in the same order. Some operations draw extra numbers,
    // so adding, removing or moving a draw changes the edits that follow it for that seed.
    QRandomGenerator random(seed);
    auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    auto *stack = Window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QStringList done;
    for (int step = 0; step < 120; ++step) {
        const bool zone = random.bounded(2) == 0;
        const int n = int(random.bounded(Lists));
        const int ch = int(random.bounded(Channels));
        List_Table_Page *table = List_Table(*Window, zone, n);
        QVERIFY(table);
        QTableWidget *t = table->Table();
        const int op = int(random.bounded(9));
        // An entry such as z1:3/17 means zone list 1, operation 3, channel 17. The row is not
        // recorded; it follows from the seed.
        done << QStringLiteral("%1%2:%3/%4").arg(zone ? 'z' : 's').arg(n).arg(op).arg(ch);
        // Without this, rows left selected by an earlier step could be included in this one.
        t->clearSelection();
        const int row = int(random.bounded(12));
        switch (op) {
        case 0:
        case 1: {  // the channel page's check list: one list more or less
            // XOR flips the one list's bit and keeps the rest: mask 5 (lists 0 and 2) with n = 2
            // gives 1, with n = 1 gives 7.
            const int mask = zone ? memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(ch)
                                  : memory->Decoder_Get_One_Channel_ScanList_Flag_Bitmap(ch);
            if (zone)
                memory->Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(ch, mask ^ (1 << n), false, true);
            else
                memory->Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(ch, mask ^ (1 << n), false,
                                                                                          true);
            break;
        }
        case 2:  // the number editor puts a channel into a row
            // The double click needs a visible table, since it is aimed at the cell's rectangle in
            // the viewport.
            stack->setCurrentWidget(table);
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row, 0)).center());
            // If the double click opened no editor, the step changes nothing. Selecting the old
            // number first makes the typed digits replace it, and Return commits.
            if (QSpinBox *editor = table->Channel_Number_Editor()) {
                editor->selectAll();
                QTest::keyClicks(editor, QString::number(ch));
                QTest::keyClick(editor, Qt::Key_Return);
            }
            break;
        case 3:
            // The selection has a gap: row 4 selects rows 4 and 6 but not 5, so deletion has to
            // handle separate rows.
            t->selectRow(row);
            t->setRangeSelected(QTableWidgetSelectionRange(row + 2, 0, row + 2, 6), true);
            table->Mouse_Right_Button_Menu_Delete_Slot();
            break;
        case 4:
            t->selectRow(row);
            table->Mouse_Right_Button_Menu_Clear_Slot();
            break;
        case 5:
            t->selectRow(row);
            table->Mouse_Right_Button_Menu_Cut_Slot();
            // The paste row is drawn anew and may equal the cut row.
            t->clearSelection();
            t->selectRow(int(random.bounded(12)));
            table->Mouse_Right_Button_Menu_Paste_Slot();
            break;
        case 6:
            // Adding 1 gives rows 1-12, so there is a row above to move up into.
            t->selectRow(row + 1);
            if (random.bounded(2))
                table->Mouse_Right_Button_Menu_Move_Up_Slot();
            else
                table->Mouse_Right_Button_Menu_Insert_Slot();
            break;
        case 7:
            t->selectRow(row);
            table->Mouse_Right_Button_Menu_Move_Down_Slot();
            break;
        case 8: {  // a channel emptied on the channel page, then given a frequency again
            auto *channels = memory->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            const int r = memory->Row_Of_Channel(ch);
            if (channels && r >= 0 && channels->item(r, 0)) {
                // One draw empties the frequency; the other fills it in again if it is empty and
                // otherwise leaves the channel alone.
                if (random.bounded(2))
                    channels->item(r, 0)->setText(QString());
                else if (channels->item(r, 0)->text().isEmpty())
                    channels->item(r, 0)->setText(QStringLiteral("146.000000"));
            }
            break;
        }
        }
        QTest::qWait(0);
    }
    QTest::qWait(80);  // anything deferred has arrived
    // Edits may still be held in the forms; they have to reach the image before it is checked.
    Window->Save_Created_Forms_To_Ram();
    const QString fault = Membership_Fault(*Window->Read_Wirte_Temp_File);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral(" after ") + done.join(QLatin1Char(' '))));
    // The stores are not trivially empty.
    int members = 0;
    // The sum runs over all six lists, so a single member in one of them is enough.
    for (int n = 0; n < Lists; ++n)
        members += List_Members::Member_Count(List_Table(*Window, true, n)->Member_List_Text()) +
                   List_Members::Member_Count(List_Table(*Window, false, n)->Member_List_Text());
    QVERIFY(members > 0);
}

QTEST_MAIN(Tst_Membership_Invariant)
#include "tst_membership_invariant.moc"
