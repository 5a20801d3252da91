/*
 * Translates between the hex text of the settings block and the protection flags and passwords.
 * Two hex characters stand for one byte, so every byte offset is doubled before it indexes the
 * text. Decoding tolerates short text field by field, while encoding demands the full length
 * before it touches anything.
 */
#include "options/programming_protection.h"

#include "image/hex_convert.h"

namespace {

using namespace Protection_Bytes;

constexpr int Block_Hex_Len = 2 * Block_Len;

// Past the end mid() returns a shorter or empty string, which callers detect by size. Byte 240
// with length 8 gives characters 480 to 495.
QString Field(const QString &block, int byte, int len)
{
    return block.mid(2 * byte, 2 * len);
}

// Only "01" is on; "00", "11", "FF" and a missing byte are off.
bool Flag_Is_On(const QString &block, int byte)
{
    const QString hex = Field(block, byte, 1);
    return hex.size() == 2 && Hex_Digit_Value(hex.at(0)) == 0 && Hex_Digit_Value(hex.at(1)) == Flag_On;
}

QString Flag_Hex(bool on)
{
    return Byte_To_Hex_String(on ? Flag_On : Flag_Off, 2);
}

}  // namespace

QString Decode_Password_Field(const QString &field)
{
    // Byte by byte: dropping "FF" anywhere in the text would join the digits of two neighbours.
    QString kept;
    // In "4FF0" the bytes are 4F and F0, so both stay although "FF" appears across them.
    for (int pos = 0; pos + 2 <= field.size(); pos += 2) {
        const QString byte = field.mid(pos, 2);
        if (byte.compare(QLatin1String("FF"), Qt::CaseInsensitive) != 0)
            kept += byte;
    }
    return Hex_String_To_Local8Bit_String(kept);
}

QString Encode_Password_Field(const QString &password)
{
    // "AB1" becomes "414231", then five padding bytes bring it to 16 characters.
    QString field = String_To_Hex_String(password.left(Password_Len)).toUpper();
    while (field.size() < 2 * Password_Len)
        field += Byte_To_Hex_String(Padding, 2);
    return field;
}

Programming_Protection Decode_Programming_Protection(const QString &block)
{
    Programming_Protection p;
    p.Read_On = Flag_Is_On(block, Read_Flag);
    p.Write_On = Flag_Is_On(block, Write_Flag);
    const QString read = Field(block, Read_Password, Password_Len);
    const QString write = Field(block, Write_Password, Password_Len);
    if (read.size() == 2 * Password_Len)
        p.Read_Password = Decode_Password_Field(read);
    if (write.size() == 2 * Password_Len)
        p.Write_Password = Decode_Password_Field(write);
    return p;
}

bool Encode_Programming_Protection(const Programming_Protection &protection, const Programming_Protection &loaded,
                                   QString &block)
{
    // Checked before the first replacement; each later one swaps equal lengths, so the offsets
    // stay valid.
    if (block.size() != Block_Hex_Len)
        return false;
    block.replace(2 * Read_Flag, 2, Flag_Hex(protection.Read_On));
    block.replace(2 * Write_Flag, 2, Flag_Hex(protection.Write_On));
    if (protection.Read_Password != loaded.Read_Password)
        block.replace(2 * Read_Password, 2 * Password_Len, Encode_Password_Field(protection.Read_Password));
    if (protection.Write_Password != loaded.Write_Password)
        block.replace(2 * Write_Password, 2 * Password_Len, Encode_Password_Field(protection.Write_Password));
    return true;
}
