#ifndef SPECTRUM_BLOCK_H
#define SPECTRUM_BLOCK_H

#include "channels/channel_record.h"
#include "image/memory_map.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The spectrum-scan settings in bytes 26 and 28-51 of the mode-settings block, and the checks of
// which scan edges, zones and scan lists the scan can cover. Hex text and bytes in, values out.

namespace Spectrum_Byte {
constexpr int Mode = 26;
constexpr int Custom_Low = 28;   // 32-bit big-endian Hz
constexpr int Custom_High = 32;
constexpr int Custom_Step = 36;
constexpr int Custom_Modulation = 37;
constexpr int Speed = 38;
constexpr int Edge_Mask = 39;    // 32-bit big-endian, bit i = scan edge i
constexpr int Custom_Flag = 43;
constexpr int Zone_Mask = 44;
constexpr int Scan_List_Mask = 48;
} // namespace Spectrum_Byte

constexpr int Spectrum_Mode_Count = 4;  // centre frequency, scan edges, zones, scan lists
constexpr int Spectrum_Speed_Count = 5;
constexpr int Spectrum_List_Count = 32; // scan edges, zones and scan lists alike
constexpr int Spectrum_Step_Count = Step_Code_Count;  // the channel records' step codes
constexpr int Spectrum_Modulation_Count = 4; // FM, FM-N, AM, AM-N
constexpr int Spectrum_Custom_Edge_Value = 32;

struct Spectrum_Limits
{
    quint32 Left = 108000000;
    quint32 Right = 585000000;
    int Channel_Store = Memory_Map::Channel_Store;
    int Channel_Record_Len = Memory_Map::Channel_Record_Len;
};

struct Scan_Range
{
    quint32 Low = 0;
    quint32 High = 0;
    int Step = 0;
    int Modulation = 0;
};

Scan_Range Default_Custom_Range();
// Hz of a step code; a code past the table counts as 5 kHz.
quint32 Spectrum_Step_Hz(int code);

bool isScanRangeValid(const Scan_Range &range, const Spectrum_Limits &limits);
// The default range replaces one that fails the check or spans exactly the whole limits.
Scan_Range repairCustomRange(const Scan_Range &range, const Spectrum_Limits &limits);

// "146.000000" for 146 MHz.
QString Spectrum_Mhz_Text(quint32 hz);
// A decimal MHz text as Hz, rounded; false for no number, a negative one or one past 32 bits.
bool parseMHzText(const QString &text, quint32 *hz);

// Field helpers on the block's hex text: unparsable digits read as 0; a write keeps the field width.
quint32 readU32Field(const QString &block, int offset);
int readU8Field(const QString &block, int offset);
void writeU32Field(QString &block, int offset, quint32 value);
void writeU8Field(QString &block, int offset, int value);

Scan_Range Read_Custom_Range(const QString &block);
void Write_Custom_Range(QString &block, const Scan_Range &range);

// Record i of the scan-edge block (bytes as read): its range (little-endian limits, mode code as
// modulation) and name; false when the record does not lie wholly inside what was read.
bool readScanEdgeRecord(const QByteArray &edges, int i, Scan_Range *range, QString *name = nullptr);
bool Scan_Edge_Counts(const QByteArray &edges, int i, const Spectrum_Limits &limits);

// A zone or scan-list name field (24 bytes of hex text); empty names give default_name.
QString nameFromHexField(const QString &hex, const QString &default_name);

// What the zone and scan-list checks read of the image, read once per operation.
struct Spectrum_Channel_View
{
    QString Present_Bitmap; // 128 bytes at 0x15000
    QString Records;        // 1000 channel records
    QString Lists;          // 32 lists of 128 16-bit channel slots
};

bool isChannelInLimits(const Spectrum_Channel_View &view, int channel, const Spectrum_Limits &limits);
bool List_Has_Channel_In_Limits(const Spectrum_Channel_View &view, int list, const Spectrum_Limits &limits);

// Clears every bit whose scan edge, zone or scan list does not count.
quint32 filterScanEdgeMask(const QByteArray &edges, quint32 mask, const Spectrum_Limits &limits);
quint32 Filter_List_Mask(const Spectrum_Channel_View &view, quint32 mask, const Spectrum_Limits &limits);
// The bit of the first one that counts, or 0.
quint32 Pick_First_List(const Spectrum_Channel_View &view, const Spectrum_Limits &limits);
quint32 Pick_First_Scan_Edge_Mask(const QByteArray &edges, const Spectrum_Limits &limits);

#endif
