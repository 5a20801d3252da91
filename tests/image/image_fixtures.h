#ifndef IMAGE_FIXTURES_H
#define IMAGE_FIXTURES_H

// Small record-line documents for the image tests.

#include "test_files.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtTest>

namespace Fixture {

inline QString Hex(quint32 value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// One record line with its line feed.
inline QString Line(int address, const QByteArray &bytes)
{
    return Hex(quint32(address), 8) + Hex(quint32(bytes.size()), 4) + QString::fromLatin1(bytes.toHex().toUpper())
           + QLatin1Char('\n');
}

// A block as 32-byte lines, the way the document writer stores it.
inline QString Lines32(int address, const QByteArray &bytes)
{
    QString out;
    for (int offset = 0; offset < bytes.size(); offset += 32)
        out += Line(address + offset, bytes.mid(offset, 32));
    return out;
}

inline QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((seed * 31 + i * 7) & 0xFF);
    return bytes;
}

inline QByteArray Current_Header()
{
    QByteArray header(32, char(0xFF));
    header.replace(0, 6, QByteArray("RCFG\x02\x00", 6));
    header[8] = 0x20;
    header[9] = 0x00;
    return header;
}

inline QString Header_Line()
{
    return Line(Memory_Map::Layout_Header, Current_Header());
}

// An image on the given text with its index, without loading (no migration).
inline void Set_Text(DATA_FILE_READ_WRITE &image, const QString &text)
{
    image.Ram_File_Text = text;
    image.Build_Addr_Index();
}

// The record lines of a document: start address -> bytes. Fails the test when
// a line is malformed, longer than max_bytes, out of address order or overlapping.
struct Parsed_Document
{
    QMap<int, QByteArray> Lines;
    bool Ok = false;

    // The bytes at [address, address + count), or an empty array when a byte is missing.
    QByteArray Bytes(int address, int count) const
    {
        QByteArray out;
        int addr = address;
        while (out.size() < count) {
            auto it = Lines.upperBound(addr);
            if (it == Lines.begin())
                return QByteArray();
            --it;
            const int offset = addr - it.key();
            if (offset >= it.value().size())
                return QByteArray();
            const QByteArray part = it.value().mid(offset, count - out.size());
            out += part;
            addr += part.size();
        }
        return out;
    }
};

inline Parsed_Document Parse_Document(const QByteArray &content, int max_bytes)
{
    Parsed_Document doc;
    const QList<QByteArray> lines = content.split('\n');
    if (!content.endsWith('\n'))
        return doc;
    qint64 last_end = -1;
    for (int i = 0; i < lines.size() - 1; ++i) {
        const QByteArray &line = lines.at(i);
        bool ok_addr = false;
        bool ok_count = false;
        const int addr = line.left(8).toInt(&ok_addr, 16);
        const int count = line.mid(8, 4).toInt(&ok_count, 16);
        if (!ok_addr || !ok_count || count <= 0 || count > max_bytes || line.size() != 12 + 2 * count
            || line != line.toUpper() || addr < last_end)
            return doc;
        doc.Lines.insert(addr, QByteArray::fromHex(line.mid(12)));
        last_end = qint64(addr) + count;
    }
    doc.Ok = true;
    return doc;
}

}  // namespace Fixture

#endif  // IMAGE_FIXTURES_H
