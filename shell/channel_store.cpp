/*
 * Reads the channel store's address, record length and channel counts from the settings and
 * decides whether they can be used together. The check gathers the faults it finds and hands out a
 * layout only when there are none. The reader logs those faults and then falls back to the
 * defaults as a whole, never mixing them with values from the file.
 */
#include "shell/channel_store.h"

#include "shell/settings_keys.h"

#include <QDebug>
#include <QSettings>

namespace {

// The keys of the layout, in the order of the fields they fill.
const Settings_Key::Name Keys[] = {&Settings_Key::CHANNEL_INFO_STORE_ADDR, &Settings_Key::CHANNEL_INFO_EACH_LEN,
                                   &Settings_Key::CHANNEL_MEM_COUNT, &Settings_Key::CHANNEL_VFO_COUNT,
                                   &Settings_Key::CHANNEL_CALL_COUNT};

}  // namespace

bool Is_Channel_Store_Key(const QString &key)
{
    for (Settings_Key::Name name : Keys) {
        if (name() == key)
            return true;
    }
    return false;
}

QVector<Settings_Fault> Check_Channel_Store_Layout(const QSettings &settings, Channel_Store_Layout *layout)
{
    QVector<Settings_Fault> faults;
    Channel_Store_Layout read;
    // Same order as Keys: field i takes the value of Keys[i], so a key added or moved there must
    // be matched here and in the loop's bound.
    int *const fields[] = {&read.Store_Addr, &read.Record_Len, &read.Mem_Count, &read.Vfo_Count, &read.Call_Count};
    for (int i = 0; i < 5; ++i) {
        const Settings_Integer_Key *entry = Find_Settings_Integer_Key(Keys[i]());
        qint64 value = 0;
        Settings_Fault fault;
        if (!entry)
            continue;
        if (Check_Settings_Integer(settings, *entry, &value, &fault))
            *fields[i] = int(value);
        else
            faults.append(fault);
    }
    // Tested only without earlier faults, since a field whose value failed still holds its default
    // and the end would mix both. End() is exclusive, so a store ending exactly at Fm_Memories
    // still fits.
    if (faults.isEmpty() && read.End() > Memory_Map::Fm_Memories) {
        Settings_Fault fault;
        fault.What = Settings_Fault::Store_Overlap;
        fault.Key = Settings_Key::CHANNEL_INFO_STORE_ADDR();
        fault.Value = QString::number(read.Store_Addr);
        fault.Has_Shipped = true;
        fault.Shipped = Memory_Map::Channel_Store;
        fault.Max = Memory_Map::Fm_Memories;
        fault.End = read.End();
        faults.append(fault);
    }
    if (faults.isEmpty() && layout)
        *layout = read;
    return faults;
}

Channel_Store_Layout Read_Channel_Store_Layout(const QSettings &settings)
{
    Channel_Store_Layout layout;
    const QVector<Settings_Fault> faults = Check_Channel_Store_Layout(settings, &layout);
    for (const Settings_Fault &fault : faults)
        qWarning().noquote() << "Read_Channel_Store_Layout:" << fault.Key << "=" << fault.Value
                             << "does not fit the radio's memory; the shipped channel store is used";
    return faults.isEmpty() ? layout : Channel_Store_Layout();
}
