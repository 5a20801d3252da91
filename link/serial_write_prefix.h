#ifndef SERIAL_WRITE_PREFIX_H
#define SERIAL_WRITE_PREFIX_H

#include <QByteArray>

class QSettings;

// The six bytes in front of every serial-number write to the radio, the option-information
// tool's and the batch update's alike: /BATCH_UPDATE/SERIAL_WRITE_PREFIX, 12 hexadecimal digits.
// Empty when the key is missing or malformed.
QByteArray Serial_Write_Prefix_Read(const QSettings &settings);
// The same from ./Config/SYS_CONFIG.ini; a missing or malformed key is named in a warning.
QByteArray Serial_Write_Prefix_Read();

#endif
