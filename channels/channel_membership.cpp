/*
 * Keeps each channel's zone and scan-list membership as a 32-bit word inside hex text, one text
 * for zones and one for scan lists, next to a member count per list. Load brings in words and
 * counts; after that the words change through Set_Mask, which puts each flipped bit to the
 * caller's teller, adjusts the counts and stores what was accepted. Follow_List and
 * Drop_Renumbered_Lists use it without a teller. Refused additions collect until Take_Refusals
 * hands them over.
 */
#include "channels/channel_membership.h"

#include "channels/channel_record.h"
#include "channels/channel_row_plan.h"
#include "channels/list_members.h"

namespace {

// A list outside the 32 a link word holds has no bit (and a shift past 31 would be undefined).
quint32 Bit(int list) { return list >= 0 && list < Channel_Membership::List_Count ? quint32(1) << list : 0; }

}  // namespace

Channel_Membership::Channel_Membership()
{
    for (int i = 0; i < List_Count; ++i) {
        Zone_Member_Counts << 0;
        ScanList_Member_Counts << 0;
    }
}

// The counts are stored as given, not derived from the words, so both must describe the same data.
void Channel_Membership::Load(bool zone, const QString &words_hex, bool whole, const QList<int> &counts)
{
    (zone ? Zone_Flag_Hex : ScanList_Flag_Hex) = words_hex;
    (zone ? Zone_Flag_Whole : ScanList_Flag_Whole) = whole;
    (zone ? Zone_Member_Counts : ScanList_Member_Counts) = counts;
}

quint32 Channel_Membership::Mask(bool zone, int channel) const
{
    return Decode_Link_Word(Link_Word_Of(Words_Hex(zone), channel));
}

int Channel_Membership::Member_Count(bool zone, int list) const
{
    return (zone ? Zone_Member_Counts : ScanList_Member_Counts).value(list, 0);
}

void Channel_Membership::Set_Member_Count(bool zone, int list, int count)
{
    QList<int> &counts = zone ? Zone_Member_Counts : ScanList_Member_Counts;
    if (list >= 0 && list < counts.size())
        counts[list] = count;
}

// Returns the mask really stored, which may lack bits of wanted. With old 0011 and wanted 0110,
// list 0 is told to drop the channel, list 2 to take it, and list 1 is not asked; if list 2
// refuses, 0010 is stored.
quint32 Channel_Membership::Set_Mask(bool zone, int channel, quint32 wanted, const List_Teller &tell)
{
    QList<int> &counts = zone ? Zone_Member_Counts : ScanList_Member_Counts;
    const quint32 old = Mask(zone, channel);
    quint32 kept = wanted;
    if (wanted != old) {
        for (int list = 0; list < List_Count; ++list) {
            if ((wanted & Bit(list)) == (old & Bit(list)))
                continue;
            const bool joins = wanted & Bit(list);
            const int answer = tell ? tell(list, joins) : -1;
            // Only a join can be refused; a leave clears the bit whatever the answer.
            if (joins && List_Change_Was_Refused(answer)) {
                // The list has no slot for it: a link bit without a slot would be a member the
                // radio never scans.
                kept &= ~Bit(list);
                const Refusal refusal{zone, list, answer == List_Change_Unavailable};
                // A refusal does not name the channel, so many channels turned away by one list
                // leave a single entry.
                if (!Refusals.contains(refusal))
                    Refusals << refusal;
                continue;
            }
            if (list < counts.size())
                counts[list] = joins ? qMin(counts[list] + 1, List_Members::Slot_Count) : qMax(counts[list] - 1, 0);
        }
    }
    Set_Link_Word(zone ? Zone_Flag_Hex : ScanList_Flag_Hex, channel, kept);
    return kept;
}

// Passes no teller, so the list is not asked about the change.
quint32 Channel_Membership::Follow_List(bool zone, int list, int channel, bool member)
{
    const quint32 mask = member ? (Mask(zone, channel) | Bit(list)) : (Mask(zone, channel) & ~Bit(list));
    return Set_Mask(zone, channel, mask);
}

QList<int> Channel_Membership::Channels_Not_In_List(bool zone, int list, const QList<int> &channels) const
{
    QList<int> out;
    for (int channel : channels) {
        if (!(Mask(zone, channel) & Bit(list)))
            out << channel;
    }
    return out;
}

bool Channel_Membership::Can_Add_Channels(bool zone, int list, const QList<int> &channels) const
{
    if (list < 0 || list >= List_Count)
        return false;
    const int count = Member_Count(zone, list);
    if (count >= List_Members::Slot_Count)
        return false;
    const int joining = Channels_Not_In_List(zone, list, channels).size();
    // Channels already in the list need no slot: with three slots left, five channels of which two
    // are members still fit.
    return joining > 0 && List_Members::Slot_Count - count >= joining;
}

QList<int> Channel_Membership::Lists_Closed_To(bool zone, quint32 mask) const
{
    QList<int> closed;
    for (int list = 0; list < List_Count; ++list) {
        // A full list that already holds the channel stays open, so the channel can still be taken
        // out.
        if (Member_Count(zone, list) >= List_Members::Slot_Count && !(mask & Bit(list)))
            closed << list;
    }
    return closed;
}

quint32 Channel_Membership::Lists_To_Renumber(bool zone, const QVector<int> &new_numbers) const
{
    quint32 lists = 0;
    for (int channel = 0; channel < new_numbers.size(); ++channel) {
        if (new_numbers[channel] != channel)
            lists |= Mask(zone, channel);
    }
    return lists;
}

void Channel_Membership::Drop_Renumbered_Lists(bool zone, const QVector<int> &plan, quint32 renumbered)
{
    const int count = plan.size();
    // Set_Mask overwrites words as the rows advance, and a later row may need the old mask of an
    // earlier one.
    QVector<quint32> before(count);
    for (int channel = 0; channel < count; ++channel)
        before[channel] = Mask(zone, channel);
    for (int row = 0; row < count; ++row) {
        if (plan[row] == row)
            continue;
        const quint32 moved = plan[row] >= 0 && plan[row] < count ? before[plan[row]] : 0;
        // Bits are only removed here. With before 0111, moved 0001 and renumbered 0011, the result
        // is 0101: list 1 goes, list 0 stays because the incoming channel is in it too, and list 2
        // stays because it was not renumbered.
        const quint32 kept = before[row] & (moved | ~renumbered);
        if (kept != before[row])
            Set_Mask(zone, row, kept);
    }
}

QList<Channel_Membership::Refusal> Channel_Membership::Take_Refusals()
{
    QList<Refusal> taken;
    // The swap empties the store, so each refusal is handed out once.
    taken.swap(Refusals);
    return taken;
}

QList<int> List_Member_Counts(const QString &lists_hex)
{
    QList<int> counts;
    for (int list = 0; list < Channel_Membership::List_Count; ++list)
        counts << List_Members::Member_Count(lists_hex.mid(list * List_Members::Text_Len, List_Members::Text_Len));
    return counts;
}
