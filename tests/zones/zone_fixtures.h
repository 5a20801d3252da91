#ifndef ZONE_FIXTURES_H
#define ZONE_FIXTURES_H

// Images for the zone tests: radio memory from 0x8000 to 0x21000 as 32-byte record lines, erased
// (0xFF) unless a test puts bytes in.

#include "channels/channel_record.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "zones/list_block_codec.h"

#include <QByteArray>
#include <QSet>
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
    // The document text without its record line that starts at address (a block the document
    // lacks in part).
    QString Text_Without_Line(int address) const
    {
        QString text = Text();
        const QString start = QString::number(address, 16).toUpper().rightJustified(8, QLatin1Char('0'));
        for (int at = 0; at < text.size(); at = text.indexOf(QLatin1Char('\n'), at) + 1) {
            if (text.midRef(at, 8) == start) {
                text.remove(at, text.indexOf(QLatin1Char('\n'), at) - at + 1);
                break;
            }
            if (text.indexOf(QLatin1Char('\n'), at) < 0)
                break;
        }
        return text;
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

// The two stores of zone and scan-list membership in an image: empty when the member lists and
// the channels' link words agree (a channel is linked to a list exactly when a slot of that list
// names it), no slot names an empty channel (unless empty channels are allowed: a document may
// hold such members) and no channel sits twice in a list; otherwise what is wrong first.
inline QString Membership_Fault(DATA_FILE_READ_WRITE &image, bool empty_channels_allowed = false)
{
    struct Kind
    {
        bool Zone;
        int Lists;
        int Links;
    };
    const Kind kinds[] = {{true, Memory_Map::Zone_Lists, Memory_Map::Zone_Link_Words},
                          {false, Memory_Map::Scan_Lists, Memory_Map::Scan_List_Link_Words}};
    const QString presence = image.Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap, 128);
    for (const Kind &k : kinds) {
        const QString links = image.Read_String_From_Ram_File(k.Links, Memory_Map::Link_Words_Len);
        for (int n = 0; n < 32; ++n) {
            const QString list = image.Read_String_From_Ram_File(k.Lists + 256 * n, 256);
            QSet<int> in_list;
            for (int s = 0; s < 128; ++s) {
                const int v = List_Members::Slot_Value(list, s);
                if (!List_Members::Is_Channel(v))
                    continue;
                if (in_list.contains(v))
                    return QStringLiteral("%1 list %2 holds %3 twice").arg(k.Zone ? "zone" : "scan").arg(n).arg(v);
                if (!empty_channels_allowed && !Channel_Flag_Get(presence, v))
                    return QStringLiteral("%1 list %2 names empty channel %3").arg(k.Zone ? "zone" : "scan").arg(n).arg(v);
                in_list << v;
            }
            for (int ch = 0; ch < 1000; ++ch) {
                const bool linked = Decode_Link_Word(links.mid(8 * ch, 8)) & (1u << n);
                if (linked != in_list.contains(ch))
                    return QStringLiteral("%1 list %2, channel %3: link bit %4, in list %5")
                        .arg(k.Zone ? "zone" : "scan").arg(n).arg(ch).arg(linked).arg(in_list.contains(ch));
            }
        }
    }
    return QString();
}

}  // namespace Zone_Fixture

#endif  // ZONE_FIXTURES_H
