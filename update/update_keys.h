#ifndef UPDATE_KEYS_H
#define UPDATE_KEYS_H

#include <QByteArray>
#include <QString>

class QSettings;

// The maker's values that firmware files and the bootloader are built with. They live in
// ./Config/SYS_CONFIG.ini under [BATCH_UPDATE], so a radio with other values needs only another
// settings file:
//   FIRMWARE_TAG_KEY       hex text of 64 digits; the first 32 are the tag check's 16 key bytes
//   CIPHER_ROUNDS          decimal 0-255, added to the cipher's round count
//   CIPHER_ROUND_CONSTANT  decimal 0-4294967295, the cipher's per-round addend
//   PACKET_KEY_BYTE        decimal 0-255, byte 12 of every run's packet key
//   SERIAL_WRITE_PREFIX    hex text of 12 digits, sent in front of every E8 serial-number write
struct Update_Keys
{
    QString Tag_Key_Hex;
    quint8 Rounds_Parameter = 0;
    quint32 Round_Constant = 0;
    quint8 Packet_Key_Byte = 0;
    QByteArray Serial_Write_Prefix;
    // Every key present and well formed; without that no firmware file is accepted.
    bool Complete = false;
};

// Reads the keys from the given settings, or from ./Config/SYS_CONFIG.ini; a missing or malformed
// key is named in a warning and leaves Complete false.
Update_Keys Update_Keys_Read(const QSettings &settings);
Update_Keys Update_Keys_Read();

#endif
