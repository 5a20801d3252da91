// The edit menu of the zone and scan-list tables as pure edits of the member list, as tables.
#include "channels/list_members.h"
#include "zones/list_row_plan.h"

#include <QtTest>

using namespace List_Members;

namespace {

// A member list from a short text: "a=b" puts channel (or raw slot value) b into slot a, a bare
// number goes into the slot after the previous one; every other slot is empty. "3=1000" puts
// 03E8, a value that names no channel, into slot 3.
QString List_Of(const QString &members)
{
    // Starts with every slot at FFFF, so an empty text gives an empty list.
    QString list(Text_Len, QLatin1Char('F'));
    int next = 0;
    for (const QString &token : members.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(QLatin1Char('='));
        // "10 11 5=20 21" fills slots 0, 1, 5 and 6: a token with "=" also moves the place where
        // bare numbers go on.
        const int slot = parts.size() == 2 ? parts.at(0).toInt() : next;
        Set_Slot(list, slot, Slot_Text(parts.last().toInt()));
        next = slot + 1;
    }
    return list;
}

// What a test row expects: "refused" for an operation that does nothing.
const QString Refused = QStringLiteral("refused");

}  // namespace

// The edits of List_Plan take a list as text and return a new one and leave the old one alone, so
// one table can cover them all. An Edit tells whether it was done, the new list, the slots
// written, the channels dropped and the rows to select. Offered() is tested apart from the edits:
// it answers from a few flags whether a menu entry may be used.
class Tst_List_Row_Plan : public QObject
{
    Q_OBJECT

private slots:
    void Offered_data();
    void Offered();
    void Edits_data();
    void Edits();
    void Move_Keeps_The_Digits_Of_Free_Slots();
    void Paste_Writes_Channel_Numbers();
};

void Tst_List_Row_Plan::Offered_data()
{
    // Operations go through the table as int, which Qt Test can store without registering a type.
    QTest::addColumn<int>("op");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("any_text");
    QTest::addColumn<bool>("last_used");
    QTest::addColumn<bool>("cut_held");
    QTest::addColumn<bool>("offered");
    using List_Plan::Op;
    // The three selections touch the first row, neither end, and the last row, since the ends are
    // what stops a move.
    const QList<int> top = {0, 1};
    const QList<int> mid = {40};
    const QList<int> last = {40, 127};
    QTest::newRow("move up at row 0") << int(Op::Move_Up) << top << true << false << false << false;
    QTest::newRow("move up") << int(Op::Move_Up) << last << true << false << false << true;
    // Moving empty rows is allowed, as it shifts the gap and the channel above it changes places
    // with it.
    QTest::newRow("move up of empty rows") << int(Op::Move_Up) << mid << false << false << false << true;
    QTest::newRow("move down at the last row") << int(Op::Move_Down) << last << true << false << false << false;
    QTest::newRow("move down at row 0") << int(Op::Move_Down) << top << true << false << false << true;
    // Clearing needs a row with text, while deleting does not: an empty row can still be deleted
    // to close the gap.
    QTest::newRow("clear of empty rows") << int(Op::Clear) << mid << false << false << false << false;
    QTest::newRow("clear") << int(Op::Clear) << mid << true << false << false << true;
    QTest::newRow("delete of empty rows") << int(Op::Delete) << mid << false << false << false << true;
    QTest::newRow("cut of empty rows") << int(Op::Cut) << mid << false << false << false << true;
    QTest::newRow("paste without a cut") << int(Op::Paste) << mid << true << false << false << false;
    // A paste depends on the held cut alone; the rows it goes to may be empty.
    QTest::newRow("paste") << int(Op::Paste) << top << false << false << true << true;
    // Inserting shifts everything below by one slot, so a used last slot would lose its channel.
    QTest::newRow("insert with the last slot used") << int(Op::Insert) << mid << true << true << false << false;
    QTest::newRow("insert") << int(Op::Insert) << top << true << false << false << true;
}

void Tst_List_Row_Plan::Offered()
{
    QFETCH(int, op);
    QFETCH(QList<int>, rows);
    QFETCH(bool, any_text);
    QFETCH(bool, last_used);
    QFETCH(bool, cut_held);
    QFETCH(bool, offered);
    // The list itself is not passed, so the answer can be no better than the three flags the
    // caller works out.
    QCOMPARE(List_Plan::Offered(List_Plan::Op(op), rows, any_text, last_used, cut_held), offered);
}

void Tst_List_Row_Plan::Edits_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("rows");  // Paste: the cut rows
    QTest::addColumn<int>("anchor");       // Paste: the first selected row
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<QList<int>>("dropped");
    // Written holds every slot the edit covers, even one whose digits stay the same, so it is not
    // a list of differences.
    QTest::addColumn<QList<int>>("selection");
    using List_Plan::Op;
    const QString ten = QStringLiteral("10 11 12 13 14 15 16 17 18 19");
    const QList<int> none;
    // Delete and Insert write every slot from the first they move to the end.
    auto from = [](int first) {
        QList<int> rows;
        for (int k = first; k < Slot_Count; ++k)
            rows << k;
        return rows;
    };

    // The channel above the block, 14, jumps to the slot below it, so the four slots 4 to 7 are
    // written and the selection moves up with the block.
    QTest::newRow("move up: a block") << int(Op::Move_Up) << ten << QList<int>{5, 6, 7} << 0
                                      << "10 11 12 13 15 16 17 14 18 19" << QList<int>{4, 5, 6, 7} << none
                                      << QList<int>{4, 5, 6};
    // Each selected row changes places with the one above it: 13 with 12 and 15 with 14. The gap
    // between the rows is kept.
    QTest::newRow("move up: two apart") << int(Op::Move_Up) << ten << QList<int>{3, 5} << 0
                                        << "10 11 13 12 15 14 16 17 18 19" << QList<int>{2, 3, 4, 5} << none
                                        << QList<int>{2, 4};
    // One row that cannot move refuses the whole move; row 4 does not go up on its own.
    QTest::newRow("move up at row 0") << int(Op::Move_Up) << ten << QList<int>{0, 4} << 0 << Refused << none << none
                                      << none;
    // A move down has to start from the lowest row. Swapping from the top would carry 15 down to
    // slot 8 and put 16, 17 and 18 above it, instead of moving the block.
    QTest::newRow("move down: a block") << int(Op::Move_Down) << ten << QList<int>{5, 6, 7} << 0
                                        << "10 11 12 13 14 18 15 16 17 19" << QList<int>{5, 6, 7, 8} << none
                                        << QList<int>{6, 7, 8};
    // Slot 127 is the last, and a row may still move into it. The empty slot left behind counts as
    // written.
    QTest::newRow("move down into the last row") << int(Op::Move_Down) << "126=50" << QList<int>{126} << 0
                                                 << "127=50" << QList<int>{126, 127} << none << QList<int>{127};
    QTest::newRow("move down at the last row") << int(Op::Move_Down) << "126=50" << QList<int>{40, 127} << 0
                                               << Refused << none << none << none;
    QTest::newRow("move of nothing") << int(Op::Move_Up) << ten << none << 0 << Refused << none << none << none;

    // Channel 11 is listed as dropped although slot 9 still holds it. Dropped tells what left the
    // cleared slots, not what is gone from the list.
    QTest::newRow("clear: in place") << int(Op::Clear) << "1=11 3=13 9=11" << QList<int>{1, 2, 3} << 0 << "9=11"
                                     << QList<int>{1, 2, 3} << QList<int>{11, 13} << none;
    QTest::newRow("clear of empty rows") << int(Op::Clear) << "1=11 3=13" << QList<int>{2, 4} << 0 << Refused << none
                                         << none << none;
    // 1000 names no channel, so the row counts as empty and there is nothing to clear.
    QTest::newRow("clear of a slot naming no channel") << int(Op::Clear) << "2=1000" << QList<int>{2} << 0 << Refused
                                                       << none << none << none;
    // Next to a real channel the slot with 1000 is emptied as well, but only 11 is reported as
    // dropped.
    QTest::newRow("clear with a slot naming no channel") << int(Op::Clear) << "1=11 2=1000" << QList<int>{1, 2} << 0
                                                         << "" << QList<int>{1, 2} << QList<int>{11} << none;

    // The rows below move up to close the gap, so every slot from 3 to the end is written.
    QTest::newRow("delete: one row") << int(Op::Delete) << "0 1 2 3 4 5" << QList<int>{3} << 0 << "0 1 2 4 5"
                                     << from(3) << QList<int>{3} << none;
    QTest::newRow("delete: two rows") << int(Op::Delete) << "0 1 2 3 4 5" << QList<int>{3, 4} << 0 << "0 1 2 5"
                                      << from(3) << QList<int>{3, 4} << none;
    QTest::newRow("delete: an empty row") << int(Op::Delete) << "0=1 2=3" << QList<int>{1} << 0 << "0=1 1=3"
                                          << from(1) << none << none;
    // Channel 0 is a channel like the others and must not be taken for an empty slot.
    QTest::newRow("delete: channel 0") << int(Op::Delete) << "0 1" << QList<int>{0} << 0 << "1" << from(0)
                                       << QList<int>{0} << none;
    // One entry per deleted slot, so a channel that stood twice is listed twice.
    QTest::newRow("delete: twice the same channel") << int(Op::Delete) << "7 7 8" << QList<int>{0, 1} << 0 << "8"
                                                    << from(0) << QList<int>{7, 7} << none;
    QTest::newRow("delete of nothing") << int(Op::Delete) << "0 1" << none << 0 << Refused << none << none << none;

    // One empty slot goes in at the first selected row, whatever else is selected: row 9 has no
    // effect.
    QTest::newRow("insert at the first selected row") << int(Op::Insert) << "1=11 2=12" << QList<int>{1, 9} << 0
                                                      << "2=11 3=12" << from(1) << none << none;
    QTest::newRow("insert with the last slot used") << int(Op::Insert) << "127=3" << QList<int>{0} << 0 << Refused
                                                    << none << none << none;
    // The value in the last slot names no channel, so it may fall off the end, and it is not
    // reported as dropped.
    QTest::newRow("insert drops a last slot naming no channel") << int(Op::Insert) << "126=7 127=1000"
                                                                << QList<int>{126} << 0 << "127=7"
                                                                << QList<int>{126, 127} << none << none;

    // Rows keep their distance: the first cut row, 2, goes to 10, so row 4 goes to 12. The emptied
    // source slots are written too.
    QTest::newRow("paste: gaps kept") << int(Op::Paste) << "2=20 4=40" << QList<int>{2, 4} << 10 << "10=20 12=40"
                                      << QList<int>{2, 4, 10, 12} << none << QList<int>{10, 12};
    // The source has to be emptied before the target is filled; the other way round, channel 20
    // would be wiped out.
    QTest::newRow("paste onto the same rows") << int(Op::Paste) << "10=20" << QList<int>{10} << 10 << "10=20"
                                              << QList<int>{10} << none << QList<int>{10};
    // Row 5 would land on 125 + 5 = 130, past slot 127. The whole paste is refused, and row 0 is
    // not pasted alone.
    QTest::newRow("paste past the end") << int(Op::Paste) << "0=1 5=2" << QList<int>{0, 5} << 125 << Refused << none
                                        << none << none;
    QTest::newRow("paste over a channel") << int(Op::Paste) << "0=1 3=7" << QList<int>{0} << 3 << "3=1"
                                          << QList<int>{0, 3} << QList<int>{7} << QList<int>{3};
    // The channel overwritten is the same as the one pasted, so it is not lost and not reported.
    QTest::newRow("paste over the same channel") << int(Op::Paste) << "0=5 3=5" << QList<int>{0} << 3 << "3=5"
                                                 << QList<int>{0, 3} << none << QList<int>{3};
    // Row 3 was empty, so its target, slot 5, keeps channel 9 and is not written. It is still
    // selected, as it belongs to the pasted block.
    QTest::newRow("an empty cut row writes nothing") << int(Op::Paste) << "2=20 5=9" << QList<int>{2, 3} << 4
                                                     << "4=20 5=9" << QList<int>{2, 3, 4} << none
                                                     << QList<int>{4, 5};
    // Source and target overlap: row 2 goes to 3, which is itself a cut row. Slot 3 is listed
    // once, and the selection still spans two rows.
    QTest::newRow("onto an empty cut row") << int(Op::Paste) << "2=20" << QList<int>{2, 3} << 3 << "3=20"
                                           << QList<int>{2, 3} << none << QList<int>{3, 4};
    // 1000 is not carried along as a channel. Its slot is emptied, and the 9 at the target stays
    // because nothing is written there.
    QTest::newRow("a cut slot naming no channel is emptied") << int(Op::Paste) << "2=1000 6=9" << QList<int>{2} << 6
                                                             << "6=9" << QList<int>{2} << none << QList<int>{6};
    QTest::newRow("paste without a cut") << int(Op::Paste) << "2=20" << none << 4 << Refused << none << none << none;
}

void Tst_List_Row_Plan::Edits()
{
    QFETCH(int, op);
    QFETCH(QString, list);
    QFETCH(QList<int>, rows);
    QFETCH(int, anchor);
    QFETCH(QString, after);
    QFETCH(QList<int>, written);
    QFETCH(QList<int>, dropped);
    QFETCH(QList<int>, selection);
    const QString before = List_Of(list);
    List_Plan::Edit edit;
    // The row number in the anchor column counts for Paste alone; the other operations take the
    // selection from the rows column.
    switch (List_Plan::Op(op)) {
    case List_Plan::Op::Move_Up: edit = List_Plan::Move(before, rows, true); break;
    case List_Plan::Op::Move_Down: edit = List_Plan::Move(before, rows, false); break;
    case List_Plan::Op::Clear: edit = List_Plan::Clear(before, rows); break;
    case List_Plan::Op::Delete: edit = List_Plan::Delete(before, rows); break;
    case List_Plan::Op::Insert: edit = List_Plan::Insert(before, rows); break;
    case List_Plan::Op::Paste: edit = List_Plan::Paste(before, rows, {anchor}); break;
    case List_Plan::Op::Cut: QFAIL("a cut only remembers rows"); break;
    }
    if (after == Refused) {
        QVERIFY(!edit.Done);
        // A refused edit carries no list at all, so a caller has to look at Done before storing
        // List, or it would store an empty text.
        QVERIFY(edit.List.isEmpty());
        return;
    }
    QVERIFY(edit.Done);
    QCOMPARE(edit.List, List_Of(after));
    QCOMPARE(edit.Written, written);
    QCOMPARE(edit.Dropped, dropped);
    QCOMPARE(edit.Selection, selection);
}

// A move changes places of the slots' digits as they stand, so a value that names no channel, or
// digits in lower case, stay what the document holds.
void Tst_List_Row_Plan::Move_Keeps_The_Digits_Of_Free_Slots()
{
    QString list = List_Of(QStringLiteral("3=1000 4=7"));
    list.replace(4 * 5, 4, QStringLiteral("00ab"));
    const List_Plan::Edit up = List_Plan::Move(list, {4, 5}, true);
    // Rows 4 and 5 go up past slot 3, which brings 03E8 down to slot 5; 00ab keeps its lower-case
    // letters.
    QCOMPARE(up.List.mid(4 * 3, 12), QStringLiteral("000700ab03E8"));
    const List_Plan::Edit deleted = List_Plan::Delete(list, {3});
    // Closing the gap copies the digits as well, and the end is filled with FFFF so that the list
    // keeps its length.
    QCOMPARE(deleted.List.mid(4 * 3, 12), QStringLiteral("000700abFFFF"));
    QCOMPARE(deleted.List.size(), Text_Len);
}

// A paste takes the channels out and writes their numbers back, in upper case.
void Tst_List_Row_Plan::Paste_Writes_Channel_Numbers()
{
    QString list = List_Of(QString());
    list.replace(4 * 2, 4, QStringLiteral("00ab"));
    // 00ab is read as channel 171 and written again as 00AB, unlike in a move, where the digits
    // themselves change places.
    const List_Plan::Edit edit = List_Plan::Paste(list, {2}, {6});
    QCOMPARE(edit.List.mid(4 * 2, 4), QStringLiteral("FFFF"));
    QCOMPARE(edit.List.mid(4 * 6, 4), QStringLiteral("00AB"));
}

// The edits work on text alone, so the tests run without an application object.
QTEST_APPLESS_MAIN(Tst_List_Row_Plan)
#include "tst_list_row_plan.moc"
