#ifndef CHANNEL_STORE_H
#define CHANNEL_STORE_H

#include "image/memory_map.h"

class QSettings;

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
};

// The keys are read without a default, as the pages always have (a missing key reads 0); counts
// past the bitmaps and link words are cut to them and a record length below 1 is the preset's.
Channel_Store_Layout Read_Channel_Store_Layout(const QSettings &settings);

#endif
