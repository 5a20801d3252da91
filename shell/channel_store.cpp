#include "shell/channel_store.h"

#include "shell/settings_keys.h"

#include <QSettings>
#include <QtGlobal>

Channel_Store_Layout Read_Channel_Store_Layout(const QSettings &settings)
{
    auto value = [&settings](const QString &key) { return settings.value(key, QVariant()).toInt(); };
    Channel_Store_Layout layout;
    layout.Store_Addr = value(Settings_Key::CHANNEL_INFO_STORE_ADDR());
    layout.Record_Len = value(Settings_Key::CHANNEL_INFO_EACH_LEN());
    if (layout.Record_Len <= 0)
        layout.Record_Len = Memory_Map::Channel_Record_Len;
    // Counts beyond the link-word and bitmap blocks would address past them.
    layout.Mem_Count = qBound(0, value(Settings_Key::CHANNEL_MEM_COUNT()), Memory_Map::Memory_Channel_Count);
    layout.Vfo_Count = qMax(0, value(Settings_Key::CHANNEL_VFO_COUNT()));
    layout.Call_Count = qMax(0, value(Settings_Key::CHANNEL_CALL_COUNT()));
    return layout;
}
