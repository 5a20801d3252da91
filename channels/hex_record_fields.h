#ifndef HEX_RECORD_FIELDS_H
#define HEX_RECORD_FIELDS_H

#include <QString>

// Fields of a record held as hexadecimal text, two digits per byte.

// Appends "0" until the text has n characters (nothing when n <= 0 or the text is long enough).
void Hex_String_Pad_To_Length(QString &text, int n);

// Hex_String_Pad_To_Length to 2 * byte_count characters.
void Hex_String_Pad_To_Bytes(QString &hex, int byte_count);

// Writes value into the byte_count bytes at byte_position, first padding the record to hold
// them. The value is upper-cased, cut to the field and zero-filled on its right.
// Nothing when byte_position < 0 or byte_count < 1.
void Hex_String_Set_Bytes(QString &record, int byte_position, int byte_count, const QString &value);

#endif  // HEX_RECORD_FIELDS_H
