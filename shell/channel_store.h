#ifndef CHANNEL_STORE_H
#define CHANNEL_STORE_H

#include "image/memory_map.h"
#include "shell/system_config.h"

#include <QVector>

// Where the channel records lie in the image: the settings file's store address, record length
// and channel counts (memory, then VFO, then CALL records), read once for the channel pages and
// the shell's save patches alike, so that the patches copy and write the records the pages place.
struct Channel_Store_Layout
{
    int Store_Addr = Memory_Map::Channel_Store;
    int Record_Len = Memory_Map::Channel_Record_Len;
    int Mem_Count = Memory_Map::Memory_Channel_Count;
    int Vfo_Count = Memory_Map::Vfo_Channel_Count;
    int Call_Count = Memory_Map::Call_Channel_Count;

    int Record_Count() const { return Mem_Count + Vfo_Count + Call_Count; }
    int Record_Addr(int channel) const { return Store_Addr + channel * Record_Len; }
    int Vfo_Record_Addr(int k) const { return Record_Addr(Mem_Count + k); }
    // The records the save patches write behind the store: the VFO copies, the weather channels.
    int Vfo_Copy_Addr(int k) const { return Record_Addr(Record_Count() + k); }
    int Weather_Channel_Addr(int k) const { return Record_Addr(Record_Count() + Memory_Map::Vfo_Copy_Count + k); }
    // Past the last weather channel.
    int End() const { return Weather_Channel_Addr(Memory_Map::Weather_Channel_Count); }
};

// What is wrong with the settings file's layout: each value present, decimal and within what the
// radio has (shell/system_config.cpp), and the store, with the records the save patches write behind
// it, inside the channel part of the memory map (below the FM memories). *layout gets the values
// read when there is no fault.
QVector<Settings_Fault> Check_Channel_Store_Layout(const QSettings &settings, Channel_Store_Layout *layout = nullptr);
// One of the keys above, which Check_Channel_Store_Layout checks.
bool Is_Channel_Store_Key(const QString &key);
// The settings file's layout, or the presets with a warning when it has a fault: a damaged file
// never moves a record, a page's rows or a save patch elsewhere.
Channel_Store_Layout Read_Channel_Store_Layout(const QSettings &settings);

#endif
