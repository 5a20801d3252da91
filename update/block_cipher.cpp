/*
 * Enciphers and deciphers arrays of 32-bit words in place, with wrappers that take and return hex
 * text. Both wrappers go through Hex_Cipher, which turns the text into little-endian words, runs
 * the cipher passed to it and writes the words back as text. Decryption walks the rounds, the
 * words and the running sum in the opposite order to encryption, so a change to one must be
 * mirrored in the other.
 */
#include "update/block_cipher.h"

#include "image/hex_convert.h"

#include <QtEndian>

namespace {

inline quint32 Mx(quint32 sum, quint32 y, quint32 z, int p, quint32 e, const quint32 key[4])
{
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Round count, 0 when there is nothing to encipher.
int Rounds_For(int byte_length, quint8 rounds_parameter)
{
    const int n = byte_length / 4;
    // The sum is cut to eight bits and may wrap: 4 words with parameter 6 give 13 + 6 = 19 rounds,
    // while one word with parameter 204 gives 256, which becomes 0 and leaves the data as it was.
    return n == 0 ? 0 : quint8(52 / n + rounds_parameter);
}

// A pair that is no hex number reads as 0.
quint8 Hex_Pair(const QString &text, int at)
{
    quint32 value = 0;
    return Hex_Digits_Value(text, at, 2, &value) ? quint8(value) : 0;
}

using Cipher_Function = bool (*)(quint32 *, int, quint8, const quint32 *, quint32);

QString Hex_Cipher(const char *name, Cipher_Function cipher, const QString &data_hex, int rounds_parameter,
                   const QString &key_hex, quint32 round_constant)
{
    const int length = data_hex.size() / 2;
    if (length > Block_Cipher::Max_Bytes) {
        qWarning("%s: %d bytes refused, the cipher takes at most %d", name, length, Block_Cipher::Max_Bytes);
        return QString();
    }
    quint8 bytes[Block_Cipher::Max_Bytes];
    for (int i = 0; i < length; ++i)
        bytes[i] = Hex_Pair(data_hex, 2 * i);
    quint32 key[4];
    for (int w = 0; w < 4; ++w) {
        quint8 k[4];
        for (int b = 0; b < 4; ++b)
            k[b] = Hex_Pair(key_hex, 8 * w + 2 * b);
        key[w] = qFromLittleEndian<quint32>(k);
    }
    quint32 words[Block_Cipher::Max_Words];
    const int n = length / 4;
    for (int w = 0; w < n; ++w)
        words[w] = qFromLittleEndian<quint32>(bytes + 4 * w);
    // The length was checked above, so the cipher's result needs no test. Bytes after the last
    // whole word keep their input value: of 5 bytes the first 4 are enciphered.
    cipher(words, length, quint8(rounds_parameter), key, round_constant);
    for (int w = 0; w < n; ++w)
        qToLittleEndian<quint32>(words[w], bytes + 4 * w);

    static const char digits[] = "0123456789ABCDEF";
    QString out(2 * length, Qt::Uninitialized);
    QChar *d = out.data();
    for (int i = 0; i < length; ++i) {
        *d++ = QLatin1Char(digits[bytes[i] >> 4]);
        *d++ = QLatin1Char(digits[bytes[i] & 15]);
    }
    return out;
}

} // namespace

bool Block_Cipher_Encrypt(quint32 *v, int byte_length, quint8 rounds_parameter, const quint32 key[4],
                          quint32 round_constant)
{
    if (byte_length < 0 || byte_length > Block_Cipher::Max_Bytes)
        return false;
    const int n = byte_length / 4;
    int rounds = Rounds_For(byte_length, rounds_parameter);
    quint32 sum = 0;
    quint32 z = n > 0 ? v[n - 1] : 0;
    quint32 y = 0;
    while (rounds-- > 0) {
        sum += round_constant;
        const quint32 e = (sum >> 2) & 3;
        int p = 0;
        // z carries the word just written, so a word is mixed with its updated left neighbour and
        // with a right neighbour not yet changed in this round; the last word wraps round to v[0].
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, key);
        }
        y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, key);
    }
    return true;
}

bool Block_Cipher_Decrypt(quint32 *v, int byte_length, quint8 rounds_parameter, const quint32 key[4],
                          quint32 round_constant)
{
    if (byte_length < 0 || byte_length > Block_Cipher::Max_Bytes)
        return false;
    const int n = byte_length / 4;
    int rounds = Rounds_For(byte_length, rounds_parameter);
    // The sum that encryption ends with, modulo 2^32; it is stepped down after each round.
    quint32 sum = quint32(rounds) * round_constant;
    quint32 y = n > 0 ? v[0] : 0;
    quint32 z = 0;
    while (rounds-- > 0) {
        const quint32 e = (sum >> 2) & 3;
        int p = n - 1;
        // From the last word down, so that both neighbours hold what they held when the word was
        // enciphered.
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, key);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, key);
        sum -= round_constant;
    }
    return true;
}

QString Hex_Block_Cipher_Encrypt(const QString &data_hex, int rounds_parameter, const QString &key_hex,
                                 quint32 round_constant)
{
    return Hex_Cipher("Hex_Block_Cipher_Encrypt", Block_Cipher_Encrypt, data_hex, rounds_parameter, key_hex,
                      round_constant);
}

QString Hex_Block_Cipher_Decrypt(const QString &data_hex, int rounds_parameter, const QString &key_hex,
                                 quint32 round_constant)
{
    return Hex_Cipher("Hex_Block_Cipher_Decrypt", Block_Cipher_Decrypt, data_hex, rounds_parameter, key_hex,
                      round_constant);
}
