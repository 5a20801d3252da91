#ifndef ZONE_FIXTURES_H
#define ZONE_FIXTURES_H

// Images for the zone tests: radio memory from 0x8000 to 0x21000 as 32-byte record lines, erased
// (0xFF) unless a test puts bytes in.

#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QByteArray>
#include <QString>

namespace Zone_Fixture {

constexpr int Start = 0x8000;
constexpr int End = 0x21000;

class Memory
{
public:
    Memory() : Bytes(End - Start, char(0xFF)) {}

    void Put(int address, const QByteArray &bytes) { Bytes.replace(address - Start, bytes.size(), bytes); }
    QByteArray Get(int address, int count) const { return Bytes.mid(address - Start, count); }
    void Fill_Random(quint32 seed)
    {
        for (int i = 0; i < Bytes.size(); ++i) {
            seed = seed * 1103515245u + 12345u;
            Bytes[i] = char(seed >> 16);
        }
    }
    // A channel record (frequencies in Hz, big-endian) and its presence bit.
    void Put_Channel(int channel, quint32 rx_hz, const QByteArray &name, int mode = 0, int power = 2)
    {
        QByteArray r(Memory_Map::Channel_Record_Len, '\0');
        for (int i = 0; i < 4; ++i) {
            r[i] = char(rx_hz >> (24 - 8 * i));
            r[4 + i] = char(rx_hz >> (24 - 8 * i));
        }
        r.replace(8, name.size(), name);
        r[37] = char((power << 3) | mode);
        r[47] = char(0xFF);
        Put(Memory_Map::Channel_Store + channel * Memory_Map::Channel_Record_Len, r);
        QByteArray bitmap = Get(Memory_Map::Channel_Present_Bitmap, Memory_Map::Channel_Present_Bitmap_Len);
        bitmap[channel / 8] = char(bitmap[channel / 8] | (1 << (channel % 8)));
        Put(Memory_Map::Channel_Present_Bitmap, bitmap);
    }
    void Clear_Presence() { Put(Memory_Map::Channel_Present_Bitmap, QByteArray(128, '\0')); }
    // Slot k of a zone (or scan) list.
    void Put_Slot(int list_base, int list, int slot, int value)
    {
        Put(list_base + 256 * list + 2 * slot, QByteArray(1, char(value >> 8)) + QByteArray(1, char(value)));
    }
    // A channel's link word: the mask inverted, little-endian.
    void Put_Link(int link_base, int channel, quint32 mask)
    {
        const quint32 w = ~mask;
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(w >> (8 * i));
        Put(link_base + 4 * channel, b);
    }

    QString Text() const
    {
        QString out;
        out.reserve(Bytes.size() / 32 * 77);
        for (int offset = 0; offset < Bytes.size(); offset += 32) {
            out += QString::number(Start + offset, 16).toUpper().rightJustified(8, QLatin1Char('0'));
            out += QStringLiteral("0020");
            out += QString::fromLatin1(Bytes.mid(offset, 32).toHex().toUpper());
            out += QLatin1Char('\n');
        }
        return out;
    }
    void Load_Into(DATA_FILE_READ_WRITE &image) const
    {
        image.Ram_File_Text = Text();
        image.Build_Addr_Index();
    }

    QByteArray Bytes;
};

inline QByteArray Image_Bytes(DATA_FILE_READ_WRITE &image, int address, int count)
{
    return QByteArray::fromHex(image.Read_String_From_Ram_File(address, count).toLatin1());
}

}  // namespace Zone_Fixture

#endif  // ZONE_FIXTURES_H
