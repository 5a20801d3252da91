#ifndef LIST_MEMBERS_H
#define LIST_MEMBERS_H

// The member lists of the zones and scan lists (0x18000 / 0x1A000), the other half of the
// membership the link words hold: pure functions on a list's hexadecimal text, shared by the
// channel page, which counts the free slots, and the table pages, which edit them.

#include "image/memory_map.h"

#include <QList>
#include <QString>
#include <QVector>

// What the table pages' change slots leave in Result after an add: the channel is in the list,
// the add was refused (no free slot), or the list cannot change at all (its block is missing
// from the document). A delete leaves 0.
constexpr int List_Change_Added = 1;
constexpr int List_Change_Refused = 0;
constexpr int List_Change_Unavailable = 2;
inline bool List_Change_Was_Refused(int result)
{
    return result == List_Change_Refused || result == List_Change_Unavailable;
}

namespace List_Members {

// Member list: 128 slots, channel number big-endian, "FFFF" for an empty slot.
constexpr int Slot_Count = Memory_Map::List_Slot_Count;
constexpr int Slot_Digits = 4;
constexpr int Text_Len = Slot_Count * Slot_Digits;  // 512 hex digits
constexpr int Max_Channel = 999;
constexpr int Channel_Count = 1000;
const QLatin1String Empty_Slot("FFFF");

// The value of slot k; digits that are not hexadecimal read as 0, a slot outside the text as -1.
int Slot_Value(const QString &list, int slot);
// A slot value names a channel only up to 999; anything above is a free slot.
inline bool Is_Channel(int value) { return value >= 0 && value <= Max_Channel; }
// The channel in four upper-case hex digits (its low 16 bits).
QString Slot_Text(int channel);
void Set_Slot(QString &list, int slot, const QString &slot_text);
void Swap_Slots(QString &list, int a, int b);
// The first slot that holds no channel, -1 when the list is full.
int First_Free_Slot(const QString &list);
// The slots holding the channel, in order.
QList<int> Slots_Of(const QString &list, int channel);
// Slots that hold a channel.
int Member_Count(const QString &list);
// Every slot holding channel c takes new_numbers[c] in place (a slot whose channel maps to -1 is
// emptied; channels past the vector stay). Returns the slots that changed, in order.
QList<int> Renumber_Slots(QString &list, const QVector<int> &new_numbers);

struct ReplaceResult
{
    bool found = false;
    int index = -1;
    QString oldValue;
    QString newValue;
};
// Every slot equal to the target becomes the replacement; the list itself is not changed.
QString Find_And_Replace_All(const QString &list, QString target, QString replacement, QList<int> &positions);
// The first slot equal to find becomes replace.
ReplaceResult Find_And_Replace_First(QString &list, QString replace, QString find);

}  // namespace List_Members

#endif  // LIST_MEMBERS_H
