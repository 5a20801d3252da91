#ifndef BLOCK_CIPHER_H
#define BLOCK_CIPHER_H

#include <QString>
#include <QtGlobal>

// The update subsystem's block cipher: XXTEA encipherment with a round count of 52 / n plus a
// rounds parameter (8-bit), an 8-bit word count, a round constant of the maker's choosing and a
// single word enciphered too. With rounds parameter 6 and round constant 0x9E3779B9 it is the
// published XXTEA for two words or more. No state; safe in several threads at once.
namespace Block_Cipher {
// The word count is 8-bit: 256 words would count as none.
constexpr int Max_Words = 255;
constexpr int Max_Bytes = Max_Words * 4;
} // namespace Block_Cipher

// Enciphers the byte_length / 4 whole words of v in place (v holds the data read as 32-bit
// little-endian words; key the 16 key bytes read the same way); trailing bytes are not part of
// any word. False, with nothing changed, for more than Block_Cipher::Max_Bytes.
bool Block_Cipher_Encrypt(quint32 *v, int byte_length, quint8 rounds_parameter, const quint32 key[4],
                          quint32 round_constant);
// XXTEA decipherment with the same word count, rounds and key; undoes the encipherment for two
// words or more.
bool Block_Cipher_Decrypt(quint32 *v, int byte_length, quint8 rounds_parameter, const quint32 key[4],
                          quint32 round_constant);

// Hex-text wrappers: data_hex read two digits per byte (a trailing odd digit ignored, a pair that
// is not hex gives 0), key from the first 32 digits of key_hex (missing digits give 0 bytes),
// the result upper-case hex of the same length. Data of fewer than 4 bytes comes back unchanged;
// data of more than Block_Cipher::Max_Bytes is refused with an empty result and a warning.
QString Hex_Block_Cipher_Encrypt(const QString &data_hex, int rounds_parameter, const QString &key_hex,
                                 quint32 round_constant);
QString Hex_Block_Cipher_Decrypt(const QString &data_hex, int rounds_parameter, const QString &key_hex,
                                 quint32 round_constant);

#endif
