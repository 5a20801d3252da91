#ifndef RECORD_LINE_H
#define RECORD_LINE_H

#include <QByteArray>
#include <QString>

// The record line of the image, of every document and of the working file the radio read writes
// and the radio write sends: 8 hexadecimal digits of address, 4 of byte count, the data in two
// digits a byte, a line feed. The flash-data files of the update share its grammar.
namespace Record_Line {
constexpr int Address_Digits = 8;
constexpr int Count_Digits = 4;
constexpr int Header_Digits = Address_Digits + Count_Digits;  // the data starts here
constexpr int Max_Count = 0xFFFF;                             // what the 4 digits hold
// The bytes of one line of a saved document.
constexpr int Document_Line_Bytes = 32;

// Exactly `digits` hexadecimal digits of either case (no sign, blank or prefix) as a number;
// -1 when one of them is not a hexadecimal digit.
qint64 Hex_Field(const QChar *text, int digits);
qint64 Hex_Field(const char *text, int digits);

// The characters a line holds before its line feed (length of them), a carriage return before the
// line feed excluded: it lies behind the data and belongs to no field.
int Content_Length(const QChar *line, int length);
// The one rule of what is a record line, for the check of a document, its index and its writers
// alike: at least Header_Digits characters of its own (Content_Length) whose first Address_Digits
// are hexadecimal. Its address goes to *address; every other line is no record: never indexed,
// dropped on writing.
bool Is_Record_Line(const QChar *line, int length, qint64 *address);

// Address and count of a line of at least Header_Digits characters; false, and both untouched,
// when the line is shorter or a header digit is not hexadecimal.
bool Read_Header(const QChar *line, int length, qint64 *address, qint64 *count);
bool Read_Header(const QByteArray &line, qint64 *address, qint64 *count);
// A line read as leniently as the simulated radio and the tests read one: its header, and the
// data bytes its count names as far as the line holds them (a pair that is not hexadecimal is
// passed over); false, and all untouched, without a header.
bool Read_Line(const QByteArray &line, qint64 *address, qint64 *count, QByteArray *bytes);

// The header of a line of count bytes at address, in upper-case digits.
void Append_Header(QString &out, qint64 address, qint64 count);
void Append_Header(QByteArray &out, qint64 address, qint64 count);
// One whole line of the bytes at address (at most Max_Count of them).
void Append_Line(QByteArray &out, qint64 address, const QByteArray &bytes);
}  // namespace Record_Line

#endif  // RECORD_LINE_H
