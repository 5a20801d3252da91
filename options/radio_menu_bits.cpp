/*
 * Converts the radio menu block between hex text and one bool per entry, with the vector index
 * equal to the bit number.
 */
#include "options/radio_menu_bits.h"

#include "image/hex_convert.h"

namespace {

// Also false when the text ends before the byte's second digit: byte 21 needs characters 42 and
// 43.
bool Byte_Is_Hex(const QString &block, int byte)
{
    const int pos = 2 * byte;
    return pos + 2 <= block.size() && Hex_Digit_Value(block.at(pos)) >= 0 && Hex_Digit_Value(block.at(pos + 1)) >= 0;
}

}  // namespace

QVector<bool> Decode_Radio_Menu_Bits(const QString &block)
{
    QVector<bool> bits(Radio_Menu_Block::Entry_Bits, false);
    for (int bit = 0; bit < Radio_Menu_Block::Entry_Bits; ++bit)
        bits[bit] = Hex_String_Get_Bit(block, unsigned(bit));
    return bits;
}

void Encode_Radio_Menu_Bits(const QVector<bool> &bits, QString &block)
{
    // A shorter vector leaves the remaining entries' bits alone.
    const int count = qMin(bits.size(), Radio_Menu_Block::Entry_Bits);
    for (int bit = 0; bit < count; ++bit) {
        // An unreadable byte read as all entries off; it is only replaced once one is switched on.
        if (!Byte_Is_Hex(block, bit / 8)) {
            bool any_on = false;
            // Looks at the entries sharing this byte: bit 13 checks 8 to 15, bit 170 checks 168 to
            // 174.
            for (int b = bit - bit % 8; b < qMin(count, bit - bit % 8 + 8); ++b)
                any_on = any_on || bits[b];
            if (!any_on)
                continue;
        }
        Hex_String_Set_Bit(block, unsigned(bit), bits[bit]);
    }
}
