#ifndef SIGNALLING_TEXT_CONVERT_H
#define SIGNALLING_TEXT_CONVERT_H

#include <QString>

// Field converters shared by the DTMF, 2-tone and 5-tone pages (one copy for all three).

// One byte per character (its Latin-1 code, 0x00 beyond U+00FF), then "00" until the text covers
// field_length bytes. Never cut: the callers keep their texts within the field.
QString Text_To_Hex_Field(const QString &text, int field_length);

// The code a field holds: the bytes that are 0-9, A-F, '*' or '#', in field order; every other
// byte (zero fill, 0xFF, lower case, spaces) is skipped wherever it stands.
QString Hex_To_Code_String(const QString &hex);

// The name a field holds: every byte 0x01..0x7E in order; 0x00 and 0x7F..0xFF are skipped.
QString Hex_To_Name_String(const QString &hex);

#endif
