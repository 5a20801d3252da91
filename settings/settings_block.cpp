/*
 * Reads and changes single bytes of a settings block held as hexadecimal text, and moves whole
 * blocks between that text and the image. Callers Read a block, edit it with Set_Byte and Write it
 * back; an empty result from Read is refused by Write.
 */
#include "settings/settings_block.h"

#include "image/data_file_read_write.h"
#include "image/hex_convert.h"

namespace Settings_Block {

bool Byte_Is_Hex(const QString &block, int n)
{
    // The bounds are tested first because at() must not be given an index outside the text.
    return n >= 0 && 2 * n + 2 <= block.size() && Hex_Digit_Value(block.at(2 * n)) >= 0
           && Hex_Digit_Value(block.at(2 * n + 1)) >= 0;
}

int Byte(const QString &block, int n)
{
    if (!Byte_Is_Hex(block, n))
        return 0;
    return Hex_Digit_Value(block.at(2 * n)) * 16 + Hex_Digit_Value(block.at(2 * n + 1));
}

void Set_Byte(QString &block, int n, int value)
{
    if (n < 0 || 2 * n + 2 > block.size())
        return;
    static const char Digits[] = "0123456789ABCDEF";
    // Higher bits are dropped: 300 is 0x12C and is stored as 2C.
    block[2 * n] = QLatin1Char(Digits[(value >> 4) & 0xF]);
    block[2 * n + 1] = QLatin1Char(Digits[value & 0xF]);
}

QString Read(DATA_FILE_READ_WRITE *image, int address)
{
    if (!image)
        return QString();
    const QString block = image->Read_String_From_Ram_File(address, Length);
    // A partial block counts as absent, and only this case logs a warning.
    if (block.size() != 2 * Length) {
        if (!block.isEmpty())
            qWarning("Settings_Block::Read: the block at 0x%X holds %d of its %d bytes; it is left as it is",
                     address, int(block.size() / 2), Length);
        return QString();
    }
    return block;
}

void Write(DATA_FILE_READ_WRITE *image, int address, const QString &block)
{
    if (!image || block.size() != 2 * Length)
        return;
    image->Write_String_To_Ram_File(address, block.toUpper());
}

}  // namespace Settings_Block
