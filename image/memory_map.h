#ifndef MEMORY_MAP_H
#define MEMORY_MAP_H

// Radio byte addresses and sizes of the blocks of the radio memory image.
// The current layout (version 2) is in Memory_Map, the older one (version 1)
// in Memory_Map::V1, as far as the layout migration reads it.

namespace Memory_Map {

// Channel records: memory channels 0..999, then the two VFO and two CALL channels. The store
// address, record length and counts are the presets of the settings file's channel store
// (shell/channel_store.h), which the pages and the save patches follow.
constexpr int Channel_Store = 0x8000;
constexpr int Channel_Record_Len = 48;
constexpr int Memory_Channel_Count = 1000;
constexpr int Vfo_Channel_Count = 2;
constexpr int Call_Channel_Count = 2;
constexpr int Vfo_Channel_First = Memory_Channel_Count;                    // 1000
constexpr int Call_Channel_First = Vfo_Channel_First + Vfo_Channel_Count;  // 1002
constexpr int Channel_Record_Count = Call_Channel_First + Call_Channel_Count;  // 1004
constexpr int Vfo_A_Record = Channel_Store + Channel_Record_Len * Vfo_Channel_First;         // 0x13B80
constexpr int Vfo_B_Record = Channel_Store + Channel_Record_Len * (Vfo_Channel_First + 1);   // 0x13BB0
constexpr int Call_A_Record = Channel_Store + Channel_Record_Len * Call_Channel_First;        // 0x13BE0
constexpr int Call_B_Record = Channel_Store + Channel_Record_Len * (Call_Channel_First + 1);  // 0x13C10

// Records of the same layout right behind the channel records, written by every save: copies of
// the two VFO records, then the ten weather channels. They move with the channel store.
constexpr int Vfo_Copy_Count = 2;
constexpr int Weather_Channel_Count = 10;
constexpr int Vfo_Copy_A = Channel_Store + Channel_Record_Len * Channel_Record_Count;  // 0x13C40
constexpr int Vfo_Copy_B = Vfo_Copy_A + Channel_Record_Len;                            // 0x13C70
constexpr int Weather_Channels = Vfo_Copy_A + Channel_Record_Len * Vfo_Copy_Count;     // 0x13CA0
constexpr int Weather_Channels_Len = Weather_Channel_Count * Channel_Record_Len;        // 480

constexpr int Fm_Memories = 0x13E80;
constexpr int Fm_Memory_Len = 32;
constexpr int Fm_Memory_Count = 32;

constexpr int Channel_Present_Bitmap = 0x15000;
constexpr int Channel_Present_Bitmap_Len = 128;
constexpr int Scan_Mark_Bitmap = 0x15080;
constexpr int Scan_Mark_Bitmap_Len = 256;
constexpr int Fm_Present_Bitmap = 0x15180;
constexpr int Fm_Present_Bitmap_Len = 8;

constexpr int Mode_Settings = 0x15300;
constexpr int Mode_Settings_Len = 256;
constexpr int Function_Settings = 0x15400;
constexpr int Function_Settings_Len = 256;
constexpr int Aprs_Settings = 0x15500;
constexpr int Aprs_Settings_Len = 1024;
constexpr int Dtmf_Settings = 0x16000;
constexpr int Dtmf_Settings_Len = 1024;
constexpr int Two_Tone_Settings = 0x16800;
constexpr int Two_Tone_Settings_Len = 512;
constexpr int Five_Tone_Settings = 0x17000;
constexpr int Five_Tone_Settings_Len = 2048;

// Layout header: "RCFG", version (16-bit little-endian), 0xFF 0xFF, 0x20 0x00, then 0xFF.
constexpr int Layout_Header = 0x17F00;
constexpr int Layout_Header_Len = 32;
constexpr char Layout_Header_Magic[] = "RCFG";
constexpr int Layout_Version_Current = 2;
constexpr int Layout_Header_Version_Offset = 4;
constexpr int Layout_Header_Extra_Offset = 8;  // holds 0x20, 0x00

constexpr int Zone_Count = 32;
constexpr int Scan_List_Count = 32;
constexpr int List_Members_Len = 256;  // one zone or scan list
// A list's slot: a channel number, big-endian; a value past the last memory channel is free.
constexpr int List_Slot_Len = 2;
constexpr int List_Slot_Count = List_Members_Len / List_Slot_Len;  // 128

constexpr int Zone_Lists = 0x18000;
constexpr int Zone_Lists_Len = Zone_Count * List_Members_Len;  // 8192
constexpr int Scan_Lists = 0x1A000;
constexpr int Scan_Lists_Len = Scan_List_Count * List_Members_Len;  // 8192

// One inverted little-endian 32-bit word per memory channel, bit n for list n.
constexpr int Link_Word_Len = 4;
constexpr int Zone_Link_Words = 0x1C000;
constexpr int Scan_List_Link_Words = 0x1D000;
constexpr int Link_Words_Len = Memory_Channel_Count * Link_Word_Len;  // 4000

constexpr int List_Name_Len = 24;
constexpr int Zone_Names = 0x1E000;
constexpr int Zone_Names_Len = Zone_Count * List_Name_Len;  // 768
constexpr int Zone_Band = 0x1E300;
constexpr int Zone_Band_Len = 512;
constexpr int Scan_List_Names = 0x1E500;
constexpr int Scan_List_Names_Len = Scan_List_Count * List_Name_Len;  // 768
constexpr int Scan_List_Band = 0x1E800;
constexpr int Scan_List_Band_Len = 512;
constexpr int Menu_Entries = 0x1EA00;
constexpr int Menu_Entries_Len = 256;

// Default scan-edge block: "EDG1", version (16-bit little-endian), the rest 0xFF.
constexpr int Scan_Edge = 0x1EB00;
constexpr int Scan_Edge_Len = 2048;
constexpr char Scan_Edge_Magic[] = "EDG1";
constexpr int Scan_Edge_Version = 2;
constexpr int Scan_Edge_Version_Offset = 4;
constexpr int Scan_Edge_Record_Len = 36;
constexpr int Scan_Edge_Records = 16;  // first edge record
constexpr int Scan_Edge_Record_Count = 32;

constexpr int Fill_Area = 0x20000;  // written as all 0xFF on save
constexpr int Fill_Area_Len = 4096;

// Every byte a document of this radio holds lies in this range (the channels up to the end of
// the 0xFF area); a complete document of it is about 250 KB of text.
constexpr int Document_Start = Channel_Store;
constexpr int Document_End = Fill_Area + Fill_Area_Len;  // exclusive
constexpr long long Max_Document_File_Bytes = 4 * 1024 * 1024;

namespace V1 {
constexpr int List_Count = 16;
constexpr int Zone_Lists = 0x18000;
constexpr int Zone_Lists_Len = 4096;
constexpr int Scan_Lists = 0x19000;
constexpr int Scan_Lists_Len = 4096;
// One inverted 16-bit word per memory channel, high byte first.
constexpr int Link_Word_Len = 2;
constexpr int Zone_Link_Words = 0x1A000;
constexpr int Scan_List_Link_Words = 0x1A800;
constexpr int Link_Words_Len = 2048;
constexpr int Zone_Names = 0x1B000;
constexpr int Zone_Names_Len = 384;
constexpr int Zone_Band = 0x1B200;
constexpr int Zone_Band_Len = 512;
constexpr int Scan_List_Names = 0x1B400;
constexpr int Scan_List_Names_Len = 384;
constexpr int Scan_List_Band = 0x1B600;
constexpr int Scan_List_Band_Len = 512;
constexpr int Menu_Entries = 0x1BA00;
constexpr int Menu_Entries_Len = 256;
constexpr int Scan_Edge = 0x1BB00;
constexpr int Scan_Edge_Len = 2048;
constexpr int Scan_Edge_Record_Count = 16;
}  // namespace V1

}  // namespace Memory_Map

#endif  // MEMORY_MAP_H
