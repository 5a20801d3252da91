#ifndef CHANNEL_RECORD_LAYOUT_H
#define CHANNEL_RECORD_LAYOUT_H

#include "image/memory_map.h"

// The byte layout of the 48-byte channel record, shared by every record of that shape: the
// memory, VFO and CALL channels, the VFO copies and the weather channels. The channel room's
// codec reads and writes records through these names, the shell's save patches build the
// weather channels with them. Multi-byte numbers are big-endian.
namespace Channel_Record_Offset {
constexpr int Rx_Freq = 0;        // u32, Hz
constexpr int Tx_Freq = 4;        // u32, Hz
constexpr int Name = 8;           // UTF-8, zero padded
constexpr int Name_Len = 24;
constexpr int Offset_Freq = 32;   // u32, Hz
constexpr int Duplex_Reverse_Step = 36;   // bits 0-1 duplex, 2-3 reverse, 4-7 step
constexpr int Mode_Power = 37;            // bits 0-2 mode, 3-4 power, 5 receive only, 6-7 busy lockout
constexpr int Squelch_Encode_Type = 38;   // bits 2-4 squelch type, 5-7 encode tone type
constexpr int Decode_Type_Polarity = 39;  // bits 0-2 decode tone type, 3-4 DCS polarity, 5-6 compander
constexpr int Encode_Tone = 40;
constexpr int Decode_Tone = 41;
constexpr int Optional_Signal = 42;
constexpr int Two_Tone_Decode = 43;
constexpr int Scramble = 44;
constexpr int PTT_ID = 45;
constexpr int APRS_Rx = 46;
constexpr int Unused = 47;        // always 0xFF
constexpr int Record_Len = Memory_Map::Channel_Record_Len;
}  // namespace Channel_Record_Offset

#endif  // CHANNEL_RECORD_LAYOUT_H
