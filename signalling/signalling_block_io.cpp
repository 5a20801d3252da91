/*
 * Moves a block between the image's hexadecimal text and raw bytes. The length of a read tells
 * later steps whether the image held the block whole, and the bytes read are also what a write
 * compares against, so an unchanged block leaves the image alone.
 */
#include "signalling/signalling_block_io.h"

#include "image/data_file_read_write.h"
#include "image/hex_convert.h"

QByteArray Read_Signalling_Block(DATA_FILE_READ_WRITE *image, int address, int length)
{
    if (!image)
        return QByteArray();
    const QString hex = image->Read_String_From_Ram_File(address, length);
    // The count follows the digits received: 7 digits give 3 bytes, the odd digit being dropped.
    const int count = qMin(length, int(hex.size() / 2));
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i) {
        const int high = Hex_Digit_Value(hex.at(2 * i));
        const int low = Hex_Digit_Value(hex.at(2 * i + 1));
        if (high >= 0 && low >= 0)
            bytes[i] = char(high * 16 + low);
    }
    return bytes;
}

QByteArray Padded_Signalling_Block(const QByteArray &read, int length)
{
    return read.left(length) + QByteArray(qMax(0, length - int(read.size())), char(0xFF));
}

void Write_Signalling_Block(DATA_FILE_READ_WRITE *image, int address, int length, const QByteArray &read,
                            const QByteArray &block)
{
    if (!image || read.size() != length || block.size() != length || block == read)
        return;
    image->Write_String_To_Ram_File(address, QString::fromLatin1(block.toHex().toUpper()));
}
