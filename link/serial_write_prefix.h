#ifndef SERIAL_WRITE_PREFIX_H
#define SERIAL_WRITE_PREFIX_H

#include <QByteArray>
#include <QString>

class QDateTime;
class QSettings;

// Where the radio keeps its option information (serial number, hardware version) in its flash:
// the option-information tool writes the whole block there, the batch update its first 11 bytes.
constexpr quint32 Option_Info_Address = 0x080FF880;
constexpr int Option_Info_Block_Len = 32;

// The six bytes in front of every serial-number write to the radio, the option-information
// tool's and the batch update's alike: /BATCH_UPDATE/SERIAL_WRITE_PREFIX, 12 hexadecimal digits.
// Empty when the key is missing or malformed.
QByteArray Serial_Write_Prefix_Read(const QSettings &settings);
// The same from ./Config/SYS_CONFIG.ini; a missing or malformed key is named in a warning.
QByteArray Serial_Write_Prefix_Read();

// An automatic serial number: the local date and time as "yyMMddhhmmsszzz" cut to 14 digits (year
// to hundredths of a second), in Latin digits whatever the system's locale, since it is read as a
// decimal number.
QString Serial_Number_Digits(const QDateTime &now);

#endif
