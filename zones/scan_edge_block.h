#ifndef SCAN_EDGE_BLOCK_H
#define SCAN_EDGE_BLOCK_H

// The scan-edge block at 0x1EB00 (2048 bytes): "EDG1", version, the two band selections and 32
// edge records of 36 bytes. Frequencies here are little-endian, unlike the channel records.

#include "channels/channel_record.h"
#include "image/memory_map.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace Scan_Edge_Block {
constexpr int Block_Len = Memory_Map::Scan_Edge_Len;
constexpr int Version_Offset = Memory_Map::Scan_Edge_Version_Offset;
constexpr int Band_A_Index = 6;
constexpr int Band_B_Index = 7;
constexpr int Band_A_Mask = 8;
constexpr int Band_B_Mask = 12;
constexpr int First_Record = Memory_Map::Scan_Edge_Records;
constexpr int Record_Len = Memory_Map::Scan_Edge_Record_Len;
constexpr int Record_Count = Memory_Map::Scan_Edge_Record_Count;
constexpr int Rest_Start = First_Record + Record_Len * Record_Count;  // 1168
constexpr int Written_Version = Memory_Map::Scan_Edge_Version;

namespace Record {
constexpr int Name = 0;
constexpr int Name_Len = 24;
constexpr int Low = 24;
constexpr int High = 28;
constexpr int Step = 32;
constexpr int Mode = 33;
}  // namespace Record

// The step codes are the channel records' (texts: Step_Code_Texts).
constexpr int Step_Count = Step_Code_Count;
constexpr int Step_8_33k = Step_Code_8_33k;
constexpr int Step_5k = Step_Code_5k;
constexpr int Mode_Count = 4;
constexpr int Mode_AM = 2;
}  // namespace Scan_Edge_Block

// One edge record as plain values.
struct ScanEdgeRecord
{
    QByteArray Name;  // bytes before the first zero byte (at most 24)
    quint32 Low = 0;
    quint32 High = 0;
    uchar Step = 0;
    uchar Mode = 0;   // a stored 4 or more reads as 0
};

bool isScanEdgeHeaderValid(const QByteArray &block);
void initScanEdgeBlock(QByteArray &block);
QByteArray hexToBytes(const QString &hex, int n);
QString bytesToHex(const QByteArray &bytes);
bool isEdgeRecordValid(uint low, uint high, uchar step, uchar mode, uint lowLimit, uint highLimit);
int lowestSetBit(uint mask);
bool parseMhzToHz(const QString &text, uint &hz);
// Hz as MHz with six decimals (145500000 -> "145.500000"), from integers, no rounding.
QString Hz_To_Mhz_Text(quint64 hz);

// The 36 bytes of a record (filled up with 0xFF when shorter) as values.
ScanEdgeRecord Decode_Scan_Edge_Record(const QByteArray &record);
// A record of 36 bytes: the name cut to 24 UTF-8 bytes on a character boundary, zero-filled.
QByteArray Encode_Scan_Edge_Record(const QString &name, quint32 low, quint32 high, uchar step, uchar mode);
// A record about to be saved from a row whose name cell shows shown: when the stored record's
// name bytes decode to that text but are not what the text encodes to (bytes that are no UTF-8,
// half a character, erased bytes after the name), they go back as stored.
void Keep_Stored_Scan_Edge_Name(QByteArray &record, const QByteArray &stored, const QString &shown);
// A record that holds no edge.
QByteArray Empty_Scan_Edge_Record();
// The two band masks of a block: version 2 from the masks, version 1 from the single indexes.
void Scan_Edge_Band_Masks(const QByteArray &block, quint32 &mask_a, quint32 &mask_b);
// Header, version 2 and both band selections written into a block of 2048 bytes.
void Put_Scan_Edge_Header(QByteArray &block, quint32 mask_a, quint32 mask_b);

#endif  // SCAN_EDGE_BLOCK_H
