/*
 * Checks, with no application object or window, a model that keeps a 32-bit mask of lists for each
 * channel and a member count for each list, once for zones and once for scan lists. The tests of
 * the model build it from link words and starting counts, call its operations and compare the
 * masks, counts and refusals that result. Cases come as data rows, in which bit n of a mask stands
 * for list n. No state passes from one test to the next, so they can run alone or in any order.
 * The last test covers the counts taken from the stored lists themselves.
 */
#include "channels/channel_membership.h"
#include "channels/channel_record.h"
#include "channels/channel_row_plan.h"
#include "channels/list_members.h"

#include <QtTest>

using Per_List = QMap<int, int>;  // list -> a value

namespace {

// Words() writes this many link words whatever it is given, so a short mask list still makes a
// full block; the channels behind its end get mask 0.
constexpr int Channels = 1000;

// Link words for the given masks of channels 0, 1, ...; every other channel in no list.
QString Words(const QList<quint32> &masks)
{
    QString words;
    for (int c = 0; c < Channels; ++c)
        words += Encode_Link_Word(c < masks.size() ? masks[c] : 0);
    return words;
}

// One equal count for each list, the shape that Load takes and List_Member_Counts returns. Tests
// change single entries of it afterwards.
QList<int> Counts(int each)
{
    QList<int> counts;
    for (int i = 0; i < Channel_Membership::List_Count; ++i)
        counts << each;
    return counts;
}

// Loads only the kind asked for. The other kind keeps the state of a new model, and tests use that
// to see that an operation on zones leaves the scan lists alone, and the reverse.
Channel_Membership Model(bool zone, const QList<quint32> &masks, int count_each)
{
    Channel_Membership model;
    model.Load(zone, Words(masks), true, Counts(count_each));
    return model;
}

// "2+" for a join of list 2, "2-" for a leave, in the order told.
QString Told(const QList<QPair<int, bool>> &told)
{
    QStringList parts;
    for (const auto &t : told)
        parts << QString::number(t.first) + (t.second ? '+' : '-');
    return parts.join(' ');
}

// "z2 full", "s5 missing".
QString Refusals_Text(const QList<Channel_Membership::Refusal> &refusals)
{
    QStringList parts;
    for (const Channel_Membership::Refusal &r : refusals)
        parts << QStringLiteral("%1%2 %3").arg(r.Zone ? 'z' : 's').arg(r.List).arg(r.Unavailable ? "missing" : "full");
    return parts.join(", ");
}

}  // namespace

class Tst_Channel_Membership : public QObject
{
    Q_OBJECT

private slots:
    void setMask_data();
    void setMask();
    void followList_data();
    void followList();
    void canAddChannels_data();
    void canAddChannels();
    void listsClosedTo();
    void refusalsOncePerListInOrder();
    void dropRenumberedLists_data();
    void dropRenumberedLists();
    void listMemberCounts_data();
    void listMemberCounts();
};

// An answer is what the callback returns when a list is told of a change. Lists without an entry
// answer -1, which stands for nobody listening. The counts_after column names only the lists whose
// count moves; the others must still hold count_before.
void Tst_Channel_Membership::setMask_data()
{
    QTest::addColumn<bool>("zone");
    QTest::addColumn<quint32>("old");
    QTest::addColumn<quint32>("wanted");
    QTest::addColumn<int>("count_before");  // every list
    QTest::addColumn<Per_List>("answers");  // list -> what its table page answers; -1 otherwise
    QTest::addColumn<quint32>("kept");
    QTest::addColumn<QString>("told");
    QTest::addColumn<Per_List>("counts_after");  // lists whose count changed
    QTest::addColumn<QString>("refusals");

    const int Added = List_Change_Added;
    const int Refused = List_Change_Refused;
    const int Missing = List_Change_Unavailable;
    QTest::newRow("join one") << true << 0x1u << 0x3u << 5 << Per_List{{1, Added}} << 0x3u << "1+"
                              << Per_List{{1, 6}} << "";
    // Mask 0x3 is lists 0 and 1, and 0x1 keeps list 0 alone, so list 1 is left and its count goes
    // from 5 to 4. The answer 0 does not hold the leave back.
    QTest::newRow("leave one, a delete answers 0") << true << 0x3u << 0x1u << 5 << Per_List{{1, 0}} << 0x1u
                                                   << "1-" << Per_List{{1, 4}} << "";
    QTest::newRow("nothing changes") << true << 0x5u << 0x5u << 5 << Per_List{} << 0x5u << ""
                                     << Per_List{} << "";
    // 0x5 is lists 0 and 2, 0xA is lists 1 and 3. Leaves and joins are told mixed, by rising list
    // number, not all leaves first.
    QTest::newRow("ascending, leaves and joins") << false << 0x5u << 0xAu << 5 << Per_List{} << 0xAu
                                                 << "0- 1+ 2- 3+" << Per_List{{0, 4}, {1, 6}, {2, 4}, {3, 6}}
                                                 << "";
    QTest::newRow("nobody answers: taken") << true << 0u << 0x4u << 5 << Per_List{} << 0x4u << "2+"
                                           << Per_List{{2, 6}} << "";
    // 0x6 asks for lists 1 and 2. Only list 1 takes the channel, so the kept mask is 0x2; list 2
    // was told, but its count stays 5 and it is reported as full.
    QTest::newRow("full list refuses") << true << 0u << 0x6u << 5 << Per_List{{1, Added}, {2, Refused}}
                                       << 0x2u << "1+ 2+" << Per_List{{1, 6}} << "z2 full";
    QTest::newRow("list data missing") << false << 0u << 0x100u << 5 << Per_List{{8, Missing}} << 0u << "8+"
                                       << Per_List{} << "s8 missing";
    // Only a join can be turned down. A leave clears the bit and lowers the count whatever the
    // list answers, and it records no refusal.
    QTest::newRow("a refused leave still leaves") << true << 0x2u << 0u << 5 << Per_List{{1, Refused}} << 0u
                                                  << "1-" << Per_List{{1, 4}} << "";
    // The bit is set although the count cannot rise past 128, so mask and count are limited
    // separately. The next row is the same at the lower end, where a leave keeps the count at 0.
    QTest::newRow("count held at 128") << true << 0u << 0x1u << 128 << Per_List{} << 0x1u << "0+"
                                       << Per_List{} << "";
    QTest::newRow("count held at 0") << true << 0x1u << 0u << 0 << Per_List{} << 0u << "0-"
                                     << Per_List{} << "";
    // The top bit of the mask, which would be the sign in an int; the columns are quint32 so that
    // it compares as a plain bit.
    QTest::newRow("list 31") << true << 0u << 0x80000000u << 5 << Per_List{} << 0x80000000u << "31+"
                             << Per_List{{31, 6}} << "";
}

// Runs one mask change and checks it from every side: the returned mask, the mask read back, the
// encoded link word, the calls made to the lists, all the counts and the refusals.
void Tst_Channel_Membership::setMask()
{
    QFETCH(bool, zone);
    QFETCH(quint32, old);
    QFETCH(quint32, wanted);
    QFETCH(int, count_before);
    QFETCH(Per_List, answers);
    QFETCH(quint32, kept);
    QFETCH(QString, told);
    QFETCH(Per_List, counts_after);
    QFETCH(QString, refusals);

    // Any channel above 0 would do: the channel below it has mask 0 and shows whether the change
    // spilled onto a neighbour.
    const int channel = 7;
    QList<quint32> masks;
    for (int c = 0; c < channel; ++c)
        masks << 0u;
    masks << old;
    Channel_Membership model = Model(zone, masks, count_before);
    QList<QPair<int, bool>> asked;
    const quint32 now = model.Set_Mask(zone, channel, wanted, [&](int list, bool joins) {
        // A count that has already moved at this point adds the pair -1 and false, which Told()
        // prints as "-1-", so the comparison with the told column fails.
        asked << qMakePair(list, joins);
        // Each list is told before it is counted.
        if (model.Member_Count(zone, list) != count_before)
            asked << qMakePair(-1, false);
        return answers.value(list, -1);
    });
    QCOMPARE(now, kept);
    QCOMPARE(model.Mask(zone, channel), kept);
    QCOMPARE(Link_Word_Of(model.Words_Hex(zone), channel), Encode_Link_Word(kept));
    QCOMPARE(Told(asked), told);
    for (int list = 0; list < Channel_Membership::List_Count; ++list)
        QCOMPARE(model.Member_Count(zone, list), counts_after.value(list, count_before));
    QCOMPARE(Refusals_Text(model.Take_Refusals()), refusals);
    // The other kind and the other channels are untouched.
    QCOMPARE(model.Mask(!zone, channel), 0u);
    QCOMPARE(model.Mask(zone, channel - 1), 0u);
}

// Mask 0x9 is lists 0 and 3. Every count starts at 5 and moves only when the bit really changes,
// so being told the same thing twice counts once.
void Tst_Channel_Membership::followList_data()
{
    QTest::addColumn<quint32>("old");
    QTest::addColumn<int>("list");
    QTest::addColumn<bool>("member");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<int>("count_after");
    QTest::newRow("added") << 0x1u << 3 << true << 0x9u << 6;
    QTest::newRow("added again") << 0x9u << 3 << true << 0x9u << 5;
    QTest::newRow("deleted") << 0x9u << 0 << false << 0x8u << 4;
    QTest::newRow("deleted, not a member") << 0x8u << 0 << false << 0x8u << 5;
}

// Follow_List takes over what a list has already done, so there is no callback to ask and no
// refusal can arise. The tested channel is 1, the second mask given to Model().
void Tst_Channel_Membership::followList()
{
    QFETCH(quint32, old);
    QFETCH(int, list);
    QFETCH(bool, member);
    QFETCH(quint32, mask);
    QFETCH(int, count_after);
    Channel_Membership model = Model(true, {0u, old}, 5);
    QCOMPARE(model.Follow_List(true, list, 1, member), mask);
    QCOMPARE(model.Mask(true, 1), mask);
    QCOMPARE(model.Member_Count(true, list), count_after);
    QVERIFY(!model.Has_Refusals());
}

void Tst_Channel_Membership::canAddChannels_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("list");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<bool>("can");
    QTest::addColumn<QList<int>>("not_in_list");
    // Channels 0 and 1 are in list 2; 2, 3 and 4 are not.
    QTest::newRow("room for both") << 126 << 2 << QList<int>{2, 3} << true << QList<int>{2, 3};
    // With 127 members one slot is free. Channels 0 and 1 are in the list already and take none,
    // so channel 2 alone has to fit.
    QTest::newRow("members count for nothing") << 127 << 2 << QList<int>{0, 1, 2} << true << QList<int>{2};
    QTest::newRow("more new than free slots") << 127 << 2 << QList<int>{2, 3} << false << QList<int>{2, 3};
    QTest::newRow("list full") << 128 << 2 << QList<int>{2} << false << QList<int>{2};
    // There is room, but nothing to add: when each channel is a member the answer is false, as it
    // is for an empty selection in the next row.
    QTest::newRow("every one a member") << 10 << 2 << QList<int>{1, 0} << false << QList<int>{};
    QTest::newRow("no channels") << 10 << 2 << QList<int>{} << false << QList<int>{};
    // Lists run from 0 to 31. A number outside that range can take nothing, while the channels are
    // still reported as not being in it.
    QTest::newRow("no such list") << 10 << 32 << QList<int>{2} << false << QList<int>{2};
    QTest::newRow("no list -1") << 10 << -1 << QList<int>{2} << false << QList<int>{2};
}

// Each row runs for zones and for scan lists. Mask 0x4 puts channels 0 and 1 in list 2. The rows
// with list 32 and -1 also pass those numbers to Set_Member_Count, which has to bear them.
void Tst_Channel_Membership::canAddChannels()
{
    QFETCH(int, count);
    QFETCH(int, list);
    QFETCH(QList<int>, channels);
    QFETCH(bool, can);
    QFETCH(QList<int>, not_in_list);
    for (const bool zone : {true, false}) {
        Channel_Membership model = Model(zone, {0x4u, 0x4u}, 0);
        model.Set_Member_Count(zone, list, count);
        QCOMPARE(model.Can_Add_Channels(zone, list, channels), can);
        QCOMPARE(model.Channels_Not_In_List(zone, list, channels), not_in_list);
        QVERIFY(!model.Can_Add_Channels(!zone, list, {}));
    }
}

// A list is closed when its count is 128 or more and the mask passed in does not contain it. Mask
// 0x10 is list 4, so that full list drops out of the second answer, and 127 members never close
// list 9.
void Tst_Channel_Membership::listsClosedTo()
{
    Channel_Membership model = Model(false, {}, 3);
    model.Set_Member_Count(false, 4, 128);
    model.Set_Member_Count(false, 9, 127);
    model.Set_Member_Count(false, 31, 130);  // a drifted count is still full
    QCOMPARE(model.Lists_Closed_To(false, 0), (QList<int>{4, 31}));
    QCOMPARE(model.Lists_Closed_To(false, 0x10), (QList<int>{31}));  // a member may stay
    QCOMPARE(model.Lists_Closed_To(true, 0), QList<int>{});
}

// Refusals collect over several Set_Mask calls until they are taken. Mask 0x28 is lists 3 and 5,
// told in that order; list 3 refuses twice but appears once, and a zone and a scan list of the
// same number stay separate entries. Taking them empties the store.
void Tst_Channel_Membership::refusalsOncePerListInOrder()
{
    Channel_Membership model = Model(true, {}, 0);
    auto refuse = [](int list, bool) { return list == 5 ? List_Change_Unavailable : List_Change_Refused; };
    model.Set_Mask(true, 3, 0x28, refuse);          // lists 3 and 5
    model.Set_Mask(true, 4, 0x08, refuse);          // list 3 again
    model.Set_Mask(false, 4, 0x08, refuse);         // scan list 3 is another list
    QVERIFY(model.Has_Refusals());
    QCOMPARE(Refusals_Text(model.Take_Refusals()), QStringLiteral("z3 full, z5 missing, s3 full"));
    QVERIFY(!model.Has_Refusals());
    QCOMPARE(model.Mask(true, 3), 0u);
    QCOMPARE(model.Member_Count(true, 3), 0);
}

void Tst_Channel_Membership::dropRenumberedLists_data()
{
    QTest::addColumn<QVector<int>>("plan");
    QTest::addColumn<QList<quint32>>("masks");
    QTest::addColumn<quint32>("to_renumber");
    QTest::addColumn<quint32>("renumbered");  // what the lists managed
    QTest::addColumn<QList<quint32>>("after");
    QTest::addColumn<int>("list_1_count");  // loaded as 2
    // Channel 0 in list 0, channels 1 and 3 in list 1, channel 2 in list 2.
    const QList<quint32> masks{0x1u, 0x2u, 0x4u, 0x2u};
    // Channels 1 to 3 are removed or get a new number, and they sit in lists 1 and 2, hence 0x6.
    // Once both lists are renumbered those channels lose these bits; channel 0 does not move and
    // keeps list 0.
    QTest::newRow("delete row 1, every list renumbered")
        << Plan_Delete(4, {1}) << masks << 0x6u << 0x6u << QList<quint32>{0x1u, 0u, 0u, 0u} << 0;
    QTest::newRow("no list could renumber") << Plan_Delete(4, {1}) << masks << 0x6u << 0u << masks << 2;
    // Only list 1 was renumbered, so channel 2 keeps its bit for list 2, which still holds the old
    // numbers.
    QTest::newRow("list 1 only") << Plan_Delete(4, {1}) << masks << 0x6u << 0x2u
                                 << QList<quint32>{0x1u, 0u, 0x4u, 0u} << 0;
    // Channels 1 and 3 change places and both are in list 1, so either number is still a member
    // afterwards: masks and count stay.
    QTest::newRow("swap keeps a shared list") << QVector<int>{0, 3, 2, 1} << masks << 0x2u << 0x2u << masks << 2;
    QTest::newRow("nothing moves") << Plan_Identity(4) << masks << 0u << 0xFFFFFFFFu << masks << 2;
}

void Tst_Channel_Membership::dropRenumberedLists()
{
    QFETCH(QVector<int>, plan);
    QFETCH(QList<quint32>, masks);
    QFETCH(quint32, to_renumber);
    QFETCH(quint32, renumbered);
    QFETCH(QList<quint32>, after);
    QFETCH(int, list_1_count);
    Channel_Membership model = Model(true, masks, 2);
    // The question takes the new number of each old channel, the drop below takes the plan itself.
    // Only zones were loaded, so no scan list has anything to renumber.
    QCOMPARE(model.Lists_To_Renumber(true, Plan_New_Numbers(plan)), to_renumber);
    QCOMPARE(model.Lists_To_Renumber(false, Plan_New_Numbers(plan)), 0u);
    model.Drop_Renumbered_Lists(true, plan, renumbered);
    for (int c = 0; c < masks.size(); ++c)
        QCOMPARE(model.Mask(true, c), after[c]);
    QCOMPARE(model.Member_Count(true, 1), list_1_count);
    QVERIFY(!model.Has_Refusals());
}

void Tst_Channel_Membership::listMemberCounts_data()
{
    QTest::addColumn<QString>("lists_hex");
    QTest::addColumn<QList<int>>("counts");
    const QString all = QString(List_Members::Empty_Slot).repeated(List_Members::Slot_Count * Channel_Membership::List_Count);
    QTest::newRow("every list empty") << all << Counts(0);

    QString some = all;
    some.replace(0, 12, QStringLiteral("0000FFFF03E7"));  // list 0: channel 0, a free slot, channel 999
    // The second slot of list 31 gets 0x03E8, which is 1000. Channel numbers end at 999, so the
    // slot does not count and counts[31] stays 0.
    some.replace(List_Members::Text_Len * 31 + 4, 4, QStringLiteral("03E8"));  // list 31: 1000 is no channel
    some.replace(List_Members::Text_Len * 5, 4, QStringLiteral("0010"));
    QList<int> counts = Counts(0);
    counts[0] = 2;
    counts[5] = 1;
    QTest::newRow("members and free slots") << some << counts;

    QString full = all;
    // The same channel 1 in all 128 slots still gives 128: filled slots are counted, not different
    // channels.
    full.replace(List_Members::Text_Len * 2, List_Members::Text_Len, QStringLiteral("0001").repeated(128));
    counts = Counts(0);
    counts[2] = 128;
    QTest::newRow("a full list") << full << counts;

    counts = Counts(0);
    counts[0] = 1;
    // Two slots where a full block has 32 lists: channel 7 counts for list 0, and the lists behind
    // the end of the text come out as 0.
    QTest::newRow("a short block") << QStringLiteral("0007FFFF") << counts;
}

void Tst_Channel_Membership::listMemberCounts()
{
    QFETCH(QString, lists_hex);
    QFETCH(QList<int>, counts);
    QCOMPARE(List_Member_Counts(lists_hex), counts);
}

QTEST_APPLESS_MAIN(Tst_Channel_Membership)
#include "tst_channel_membership.moc"
