#ifndef HEX_CONVERT_H
#define HEX_CONVERT_H

#include <QString>

// Conversions between the image's hexadecimal text and bytes, characters,
// numbers and bits. Hexadecimal text: two digits per byte, high digit first.

// The value of one hexadecimal digit (either case), or -1.
int Hex_Digit_Value(QChar c);
// The number that the digits (at most 8) hexadecimal characters at position at spell; false,
// and value untouched, when they run past the text or one of them is no hexadecimal digit.
bool Hex_Digits_Value(const QString &text, int at, int digits, quint32 *value);

QString Hex_String_To_Local8Bit_String(QString text);
QString String_To_Hex_String(const QString &text);
QString Hex_String_Byte_Reverse(const QString &text);
QString Hex_UTF16LE_To_String(const QString &text);
QString Int_To_Hex_String(int value, int digits);
QString Byte_To_Hex_String(unsigned value, int digits);
bool Hex_String_Get_Bit(const QString &text, unsigned bit);
void Hex_String_Set_Bit(QString &text, unsigned bit, bool on);

// Frequencies in Hz. A frequency is on the raster when it is a multiple of a
// step or when its position inside its 100 kHz block is a listed remainder.
bool Frequency_Is_On_Step(int hertz, const int steps[], int step_count,
                          const int remainders[], int remainder_count);
int Frequency_Clamp_To_Step(int hertz, int low, int high, const int steps[], int step_count,
                            const int remainders[], int remainder_count);

#endif  // HEX_CONVERT_H
