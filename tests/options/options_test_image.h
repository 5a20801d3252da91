/*
 * Turns raw bytes into the record text that the options tests put into a DATA_FILE_READ_WRITE, and
 * reads bytes back out of it.
 */
#ifndef OPTIONS_TEST_IMAGE_H
#define OPTIONS_TEST_IMAGE_H

// Small images for the options pages' tests: record lines of 32 bytes, indexed, not migrated.

#include "image/data_file_read_write.h"

#include <QByteArray>
#include <QString>

namespace Options_Test {

// 40 bytes at 0x100 give two records, starting 000001000020 and 000001200008, each followed by its
// data in hex; empty input gives an empty string.
inline QString Lines(int address, const QByteArray &bytes)
{
    QString out;
    for (int offset = 0; offset < bytes.size(); offset += 32) {
        const QByteArray chunk = bytes.mid(offset, 32);
        out += QString::number(address + offset, 16).toUpper().rightJustified(8, QLatin1Char('0'))
               + QString::number(chunk.size(), 16).toUpper().rightJustified(4, QLatin1Char('0'))
               + QString::fromLatin1(chunk.toHex().toUpper()) + QLatin1Char('\n');
    }
    return out;
}

inline void Set_Image(DATA_FILE_READ_WRITE &image, const QString &text)
{
    image.Ram_File_Text = text;
    // Runs after the text is replaced, so that the index belongs to the new records.
    image.Build_Addr_Index();
}

inline QByteArray Bytes(DATA_FILE_READ_WRITE &image, int address, int length)
{
    return QByteArray::fromHex(image.Read_String_From_Ram_File(address, length).toLatin1());
}

}  // namespace Options_Test

#endif
