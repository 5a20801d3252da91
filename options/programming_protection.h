#ifndef PROGRAMMING_PROTECTION_H
#define PROGRAMMING_PROTECTION_H

#include "image/memory_map.h"

#include <QString>

// The radio's programming protection: the last 18 bytes of the function-settings block.
namespace Protection_Bytes {
constexpr int Block = Memory_Map::Function_Settings;
constexpr int Block_Len = Memory_Map::Function_Settings_Len;
constexpr int Read_Flag = 238;
constexpr int Write_Flag = 239;
constexpr int Read_Password = 240;
constexpr int Write_Password = 248;
constexpr int Password_Len = 8;
constexpr int Flag_On = 0x01;   // every other value reads as off
constexpr int Flag_Off = 0xFF;  // what the program writes for off
constexpr int Padding = 0xFF;   // fills a password field after its last character
}  // namespace Protection_Bytes

// The protection as the dialog shows it. The passwords are secrets: never log them.
struct Programming_Protection
{
    bool Read_On = false;
    bool Write_On = false;
    QString Read_Password;
    QString Write_Password;
};

// The protection in a block of 512 hex characters. A shorter block yields protection off and
// no passwords for the fields it does not hold whole.
Programming_Protection Decode_Programming_Protection(const QString &block);

// The text of one 16-character password field: its bytes without the 0xFF padding bytes,
// decoded with the local 8-bit code page.
QString Decode_Password_Field(const QString &field);

// A password field for a text of up to eight characters: each character's Latin-1 code, then
// 0xFF up to eight bytes (upper-case hex). Longer texts are cut at eight characters.
QString Encode_Password_Field(const QString &password);

// Writes the protection into a block of 512 hex characters in place: both flags always, a
// password field only where its password differs from the loaded one, so bytes the program did
// not write survive an open and save. Returns false, changing nothing, for a shorter block.
bool Encode_Programming_Protection(const Programming_Protection &protection, const Programming_Protection &loaded,
                                   QString &block);

#endif
