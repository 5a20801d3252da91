/*
 * Collects the faults of the settings file into one list, so that the user can be told of them
 * together. An unreadable file ends the check at once; otherwise the channel store, the single
 * integers, the ordered pairs and the remaining keys are checked in that order. The integers that
 * pass are kept in a hash, which the pair check then draws on.
 */
#include "shell/settings_file_check.h"

#include "shell/channel_store.h"

#include <QFileInfo>
#include <QHash>

namespace {

namespace K = Settings_Key;

// Each pair: the left value may not lie above the right one.
const struct { K::Name Left; K::Name Right; } Ordered_Pairs[] = {
    {&K::FREQ_LIMIT_LEFT, &K::FREQ_LIMIT_RIGHT},
    {&K::OFFSET_FREQ_LIMIT_LEFT, &K::OFFSET_FREQ_LIMIT_RIGHT},
    {&K::FREQ_TX_LIMIT_LEFT_1, &K::FREQ_TX_LIMIT_RIGHT_1},
    {&K::FREQ_TX_LIMIT_LEFT_2, &K::FREQ_TX_LIMIT_RIGHT_2},
    {&K::SP_READ_WRITE_ADDR_START, &K::SP_READ_WRITE_ADDR_STOP},
};

}  // namespace

QVector<Settings_Fault> Check_Settings_File()
{
    QVector<Settings_Fault> faults;
    const QFileInfo file(Settings_File_Path());
    System_Config settings;
    // QSettings reports no error for a file that does not exist, so the file itself is tested too.
    // Going on would list every key as missing.
    if (!file.isFile() || !file.isReadable() || settings.status() != QSettings::NoError) {
        Settings_Fault fault;
        fault.What = Settings_Fault::Unreadable;
        fault.Key = Settings_File_Path();
        faults.append(fault);
        return faults;
    }
    // The channel store first: its faults would move the save patches onto memory channels.
    faults += Check_Channel_Store_Layout(settings);
    QHash<QString, qint64> values;
    for (const Settings_Integer_Key &entry : Settings_Integer_Keys()) {
        // The store's keys were left to the layout check above; a second look could report them
        // twice.
        if (Is_Channel_Store_Key(entry.Key()))
            continue;
        qint64 value = 0;
        Settings_Fault fault;
        if (Check_Settings_Integer(settings, entry, &value, &fault))
            values.insert(entry.Key(), value);
        else
            faults.append(fault);
    }
    for (const auto &pair : Ordered_Pairs) {
        const QString left = pair.Left();
        const QString right = pair.Right();
        // A pair is compared when both values passed their own check, so one bad value is not
        // reported again here. Equal limits pass; 585000000 on the left with 108000000 on the
        // right is a fault.
        if (!values.contains(left) || !values.contains(right) || values.value(left) <= values.value(right))
            continue;
        Settings_Fault fault;
        fault.What = Settings_Fault::Above;
        fault.Key = left;
        fault.Value = QString::number(values.value(left));
        fault.Has_Shipped = true;
        // Not null: a key gets into values from the same table that is searched here.
        fault.Shipped = Find_Settings_Integer_Key(left)->Shipped;
        fault.Other_Key = right;
        fault.Other_Value = QString::number(values.value(right));
        fault.Other_Shipped = Find_Settings_Integer_Key(right)->Shipped;
        faults.append(fault);
    }
    for (K::Name name : K::All()) {
        const QString key = name();
        // A missing integer key was already reported above with its shipped value. The keys left
        // have none, so Has_Shipped is not set for them.
        if (key != K::LANGUAGE() && !Find_Settings_Integer_Key(key) && !settings.contains(key)) {
            Settings_Fault fault;
            fault.What = Settings_Fault::Missing;
            fault.Key = key;
            faults.append(fault);
        }
    }
    return faults;
}
