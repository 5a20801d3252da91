#ifndef BOOT_PICTURE_FLASH_H
#define BOOT_PICTURE_FLASH_H

// Where the radio's flash takes the boot picture, uploaded over the clone protocol at 9600 baud.
namespace Boot_Picture_Flash {
constexpr int Start = 0x7D0000;
constexpr int End = 0x7F59FF; // inclusive
constexpr int Baud = 9600;
} // namespace Boot_Picture_Flash

#endif
