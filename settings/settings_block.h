#ifndef SETTINGS_BLOCK_H
#define SETTINGS_BLOCK_H

#include <QSet>
#include <QString>

class DATA_FILE_READ_WRITE;

// A 256-byte settings block as the image's hexadecimal text, two characters per byte. The pages
// that share a block each read it whole, replace their own pairs and write it whole; a field the
// user has not edited since the last load keeps its pair exactly as loaded.
namespace Settings_Block {

constexpr int Length = 256;

// The value of byte n; a pair that is missing or not hexadecimal reads 0.
int Byte(const QString &block, int n);
// Whether byte n is present as two hexadecimal digits.
bool Byte_Is_Hex(const QString &block, int n);
// Replaces byte n with the two upper-case digits of the value's lowest 8 bits.
void Set_Byte(QString &block, int n, int value);
// The whole block, or an empty text when the image does not hold all of its bytes.
QString Read(DATA_FILE_READ_WRITE *image, int address);
// Writes the block back upper-cased; nothing when it is not whole.
void Write(DATA_FILE_READ_WRITE *image, int address, const QString &block);

// The fields the user has edited since the last load, by the codec's field numbers.
using Touched = QSet<int>;

}  // namespace Settings_Block

#endif  // SETTINGS_BLOCK_H
