/*
 * Treats a string of hex digits as a row of fixed-width channel slots that can be read, written,
 * swapped, searched and renumbered. Slot_Value returns -1 for a slot the list does not fully hold,
 * and the loops built on it use that to notice a short list. The two find-and-replace functions
 * walk the text itself instead, so their reach depends on its length and not on Slot_Count.
 */
#include "channels/list_members.h"

#include "image/hex_convert.h"

namespace List_Members {

namespace {

// A value of the given hex digits; digits that are not hexadecimal read as 0.
int Lenient_Hex(const QString &text, int pos, int digits)
{
    quint32 value = 0;
    return Hex_Digits_Value(text, pos, digits, &value) ? int(value) : 0;
}

// The four-digit normal form of the find-and-replace arguments.
QString Normal_Slot(QString value)
{
    value = value.toUpper();
    while (value.size() < Slot_Digits)
        value.prepend(QLatin1Char('0'));
    // Short input is zero-filled and long input keeps its last digits: "1a" gives "001A", "12345"
    // gives "2345".
    return value.right(Slot_Digits);
}

}  // namespace

int Slot_Value(const QString &list, int slot)
{
    // A partly present slot counts as absent: a list of 10 digits has slots 0 and 1 only.
    if (slot < 0 || slot >= Slot_Count || (slot + 1) * Slot_Digits > list.size())
        return -1;
    return Lenient_Hex(list, slot * Slot_Digits, Slot_Digits);
}

QString Slot_Text(int channel)
{
    // The mask keeps the text at four digits: 26 gives "001A", and -1 gives "FFFF".
    return QString::number(channel & 0xFFFF, 16).toUpper().rightJustified(Slot_Digits, QLatin1Char('0'));
}

void Set_Slot(QString &list, int slot, const QString &slot_text)
{
    if (slot < 0 || slot >= Slot_Count || (slot + 1) * Slot_Digits > list.size())
        return;
    list.replace(slot * Slot_Digits, Slot_Digits, Normal_Slot(slot_text));
}

void Swap_Slots(QString &list, int a, int b)
{
    // Both slots are checked before either is written, so a missing one leaves the list unchanged.
    if (Slot_Value(list, a) < 0 || Slot_Value(list, b) < 0)
        return;
    const QString first = list.mid(a * Slot_Digits, Slot_Digits);
    list.replace(a * Slot_Digits, Slot_Digits, list.mid(b * Slot_Digits, Slot_Digits));
    list.replace(b * Slot_Digits, Slot_Digits, first);
}

int First_Free_Slot(const QString &list)
{
    for (int k = 0; k < Slot_Count; ++k) {
        const int v = Slot_Value(list, k);
        if (v < 0)
            return -1;
        if (!Is_Channel(v))
            return k;
    }
    return -1;
}

QList<int> Renumber_Slots(QString &list, const QVector<int> &new_numbers)
{
    QList<int> changed;
    for (int k = 0; k < Slot_Count; ++k) {
        const int v = Slot_Value(list, k);
        if (v < 0)
            break;
        // Numbers beyond the table stay as they are, and unchanged ones are not reported.
        if (!Is_Channel(v) || v >= new_numbers.size() || new_numbers[v] == v)
            continue;
        const int to = new_numbers[v];
        // Each slot is read and written once, so exchanging 3 and 5 does not turn a renumbered
        // slot back.
        Set_Slot(list, k, Is_Channel(to) ? Slot_Text(to) : QString(Empty_Slot));
        changed << k;
    }
    return changed;
}

QList<int> Slots_Of(const QString &list, int channel)
{
    QList<int> found;
    // Missing slots read as -1, so an unchecked -1 would match them.
    if (!Is_Channel(channel))
        return found;
    for (int k = 0; k < Slot_Count; ++k) {
        if (Slot_Value(list, k) == channel)
            found << k;
    }
    return found;
}

int Member_Count(const QString &list)
{
    int n = 0;
    for (int k = 0; k < Slot_Count; ++k) {
        if (Is_Channel(Slot_Value(list, k)))
            ++n;
    }
    return n;
}

QString Find_And_Replace_All(const QString &list, QString target, QString replacement, QList<int> &positions)
{
    positions.clear();
    QString result = list.toUpper();
    target = Normal_Slot(target);
    replacement = Normal_Slot(replacement);
    // Whole-slot steps keep a match from straddling two slots: "0012" is not found in "00001200".
    for (int pos = 0; pos + Slot_Digits <= result.size(); pos += Slot_Digits) {
        if (result.midRef(pos, Slot_Digits) == target) {
            result.replace(pos, Slot_Digits, replacement);
            positions << pos / Slot_Digits;
        }
    }
    return result;
}

ReplaceResult Find_And_Replace_First(QString &list, QString replace, QString find)
{
    ReplaceResult result;
    find = Normal_Slot(find);
    replace = Normal_Slot(replace);
    for (int pos = 0; pos + Slot_Digits <= list.size(); pos += Slot_Digits) {
        // Only this copy is upper-cased; slots that do not match keep their case in the list.
        const QString slot = list.mid(pos, Slot_Digits).toUpper();
        if (slot == find) {
            list.replace(pos, Slot_Digits, replace);
            result.found = true;
            result.index = pos / Slot_Digits;
            result.oldValue = slot;
            result.newValue = replace;
            break;
        }
    }
    return result;
}

}  // namespace List_Members
