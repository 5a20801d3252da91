/*
 * Supplies two constant pieces of image content: a list of byte offsets and ten channel records
 * built in memory. Neither function touches an image; placing the bytes is left to the caller. A
 * record starts as zeros and gets its fields at the Channel_Record_Offset positions, so a field
 * not set here stays 0.
 */
#include "shell/save_patches.h"

#include "image/channel_record_layout.h"
#include "image/memory_map.h"

#include <QString>

namespace {

// Stores the highest byte first: 600000 is 0x000927C0 and becomes 00 09 27 C0. The record must
// already reach past at + 3.
void Put_U32_BE(QByteArray &record, int at, quint32 value)
{
    for (int b = 0; b < 4; ++b)
        record[at + b] = char((value >> (24 - 8 * b)) & 0xFF);
}

}  // namespace

const QVector<int> &Mode_Block_Zero_Bytes()
{
    static const QVector<int> bytes{5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 23};
    return bytes;
}

QByteArray Weather_Channel_Records()
{
    namespace Off = Channel_Record_Offset;
    static const quint32 Frequencies[Memory_Map::Weather_Channel_Count] = {
        162550000, 162400000, 162475000, 162425000, 162450000,
        162500000, 162525000, 161650000, 161775000, 163275000};
    constexpr quint32 Offset_Hz = 600000;
    QByteArray records;
    for (int i = 0; i < Memory_Map::Weather_Channel_Count; ++i) {
        QByteArray record(Off::Record_Len, '\0');
        Put_U32_BE(record, Off::Rx_Freq, Frequencies[i]);
        Put_U32_BE(record, Off::Tx_Freq, Frequencies[i]);
        // Padded to two digits: i = 0 gives WX-01 and i = 9 gives WX-10. Five bytes replace five,
        // so the record keeps its length.
        const QByteArray name = QStringLiteral("WX-%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        record.replace(Off::Name, name.size(), name);
        Put_U32_BE(record, Off::Offset_Freq, Offset_Hz);
        record[Off::Duplex_Reverse_Step] = char(0x10);  // duplex and reverse off, step code 1
        record[Off::Mode_Power] = char(0x20);           // FM, low power, receive only
        // Bytes 38-42 stay 0 (carrier squelch, no tones, no signalling); the rest as the radio
        // keeps them in its weather channels.
        record[Off::Two_Tone_Decode] = char(0xFF);
        record[Off::Scramble] = char(0x00);
        record[Off::PTT_ID] = char(0xFF);
        record[Off::APRS_Rx] = char(0xFE);
        record[Off::Unused] = char(0xFF);
        records += record;
    }
    return records;
}
