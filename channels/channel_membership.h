#ifndef CHANNEL_MEMBERSHIP_H
#define CHANNEL_MEMBERSHIP_H

#include <QList>
#include <QString>
#include <QVector>

#include <functional>

// The channel side of zone and scan-list membership, as the memory page keeps it: the link words
// of both kinds (one mask per channel), how many channels each list holds, and the lists that
// refused a channel since the page last told the user. No widgets: the page tells the table pages
// of each change through this model's teller and shows what it returns.
class Channel_Membership
{
public:
    static constexpr int List_Count = 32;

    // What a list's table page answered when told that a channel joins or leaves it: one of the
    // List_Change_ results, or -1 when no page answered (nobody told, or no page for the list).
    using List_Teller = std::function<int(int list, bool joins)>;

    // A list that refused to take a channel: full, or its block missing from the document.
    struct Refusal
    {
        bool Zone = true;
        int List = 0;
        bool Unavailable = false;
        bool operator==(const Refusal &other) const
        {
            return Zone == other.Zone && List == other.List && Unavailable == other.Unavailable;
        }
    };

    Channel_Membership();

    // A load: the link-word block of one kind (whole: read whole from the document, so it may be
    // written back) and the member count of each of its lists.
    void Load(bool zone, const QString &words_hex, bool whole, const QList<int> &counts);

    quint32 Mask(bool zone, int channel) const;
    const QString &Words_Hex(bool zone) const { return zone ? Zone_Flag_Hex : ScanList_Flag_Hex; }
    bool Words_Whole(bool zone) const { return zone ? Zone_Flag_Whole : ScanList_Flag_Whole; }
    int Member_Count(bool zone, int list) const;
    // A count set from outside the lists themselves (a document whose lists drifted from its words).
    void Set_Member_Count(bool zone, int list, int count);

    // Gives the channel the wanted mask. Each list whose bit changes, in ascending order, is told
    // first (when a teller is given) and then counted, the count held within 0..128; a list that
    // refuses a join keeps the channel out (its bit stays clear) and is noted as a refusal. The
    // mask is stored even when nothing changed. Returns the mask the channel has now.
    quint32 Set_Mask(bool zone, int channel, quint32 wanted, const List_Teller &tell = List_Teller());
    // A table page changed its list: the channel's bit follows, and nobody is told.
    quint32 Follow_List(bool zone, int list, int channel, bool member);

    // The given channels that are not in the list, in their order.
    QList<int> Channels_Not_In_List(bool zone, int list, const QList<int> &channels) const;
    // Whether every given channel not yet in the list fits its free slots (and there is one such
    // channel at least).
    bool Can_Add_Channels(bool zone, int list, const QList<int> &channels) const;
    // The lists a channel with this mask may not join: full ones it is not in already.
    QList<int> Lists_Closed_To(bool zone, quint32 mask) const;

    // The lists that hold a channel whose number changes (new_numbers as Plan_New_Numbers gives
    // them): they are asked to renumber their slots.
    quint32 Lists_To_Renumber(bool zone, const QVector<int> &new_numbers) const;
    // After the renumbered lists have followed the plan, every row it changes drops, without
    // telling anyone, the renumbered lists that its new channel is not in. The additions that
    // follow take the rest; the lists that could not renumber see the removals and additions.
    void Drop_Renumbered_Lists(bool zone, const QVector<int> &plan, quint32 renumbered);

    bool Has_Refusals() const { return !Refusals.isEmpty(); }
    // The refusals noted since the last call, each list once, in the order they happened.
    QList<Refusal> Take_Refusals();

private:
    QString Zone_Flag_Hex;
    QString ScanList_Flag_Hex;
    bool Zone_Flag_Whole = false;
    bool ScanList_Flag_Whole = false;
    QList<int> Zone_Member_Counts;
    QList<int> ScanList_Member_Counts;
    QList<Refusal> Refusals;
};

// The member count of each of the 32 lists in a block of member lists (as read from the image).
QList<int> List_Member_Counts(const QString &lists_hex);

#endif  // CHANNEL_MEMBERSHIP_H
