#ifndef FIRMWARE_FILE_H
#define FIRMWARE_FILE_H

#include "update/update_keys.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// A ".Fir" firmware file: a 16-byte tag, then the payload sent to the radio. The tag is the
// block cipher, under the tag key, of the MD5 digest of the payload's upper-case hex text.
namespace Firmware_File {
constexpr int Tag_Bytes = 16;
constexpr int Packet_Bytes = 512;
// The bootloader counts packets in 16 bits.
constexpr int Max_Packets = 65535;
constexpr qint64 Max_Payload_Bytes = qint64(Max_Packets) * Packet_Bytes;
constexpr qint64 Max_File_Bytes = Tag_Bytes + Max_Payload_Bytes;
// Payload fields the run reads.
constexpr int Version_Offset = 8;
constexpr int Version_Len = 8;
constexpr int Model_Offset = 16;
constexpr int Model_Len = 16;
constexpr int Packet_Key_Bytes = 16;
} // namespace Firmware_File

enum class Firmware_Check_Status {
    Accepted,
    Open_Failed,
    Empty,
    Too_Large,   // more packets than the 16-bit counts carry
    Mismatch,    // tag differs, or no complete keys in the settings file
};

struct Firmware_Image
{
    QString Payload_Hex;   // upper-case hex text of the payload
    QStringList Packets;   // Payload_Hex cut into packets of 512 bytes
    qint64 Total_Bytes = 0;
};

// Tag check of a whole file's bytes; on acceptance *payload_hex (when given) gets the payload text.
Firmware_Check_Status Firmware_Tag_Check(const QByteArray &file_bytes, const Update_Keys &keys,
                                         QString *payload_hex = nullptr);
// Opens a firmware file: a regular file (a link resolved to one) no larger than any firmware;
// Open_Failed or Too_Large otherwise, the file then closed.
Firmware_Check_Status Firmware_File_Open(QFile *file, const QString &path);
// The whole opened file, never more than any firmware holds.
Firmware_Check_Status Firmware_File_Read(QFile *file, QByteArray *bytes);
// Reads and checks the file; on acceptance *image (when given) holds payload, packets and size.
Firmware_Check_Status Firmware_File_Check(const QString &path, const Update_Keys &keys,
                                          Firmware_Image *image = nullptr);

// The texts of a refused file: the batch update dialog's box (title "出错！") and the worker's
// error report (empty where the worker reports nothing).
QString Firmware_Check_Dialog_Text(Firmware_Check_Status status);
QString Firmware_Check_Worker_Text(Firmware_Check_Status status);

// Payload cut into packets of 1024 digits; the rest (1 to 512 bytes) is the last one, and an
// empty payload gives one empty packet.
QStringList Firmware_Packets_Cut(const QString &payload_hex);

// The tag a file with this payload must carry: for building firmware files (tests, tools).
QByteArray Firmware_Tag_For(const QByteArray &payload, const Update_Keys &keys);

// Payload bytes 8-15 as 8-bit text (version A.BB.CC) and bytes 16-31 (model; sixteen FF mean any
// model); empty when the payload is shorter.
QString Firmware_Payload_Version(const QByteArray &payload);
QByteArray Firmware_Payload_Model(const QByteArray &payload);

// The per-run packet key, 32 upper-case hex digits. From the device ID (item 00, 12 bytes): the ID,
// 00, then the six digits hhmmss of connect_time read as three hex bytes.
QString Packet_Key_From_Device_Id(const QByteArray &device_id, const QString &connect_time);
// From the bootloader build time (item 02, 20 bytes): key bytes 5, 9 and 11 become its bytes 19,
// 15 and 16, and key byte 12 the fixed byte. A field shorter than 20 bytes leaves the key as it is.
QString Packet_Key_Apply_Build_Time(const QString &packet_key, const QByteArray &build_time, quint8 fixed_byte);
// One packet as the C2 frame carries it; a packet of 0 to 3 bytes has no whole word and goes plain.
QString Firmware_Packet_Encipher(const QString &packet_hex, const QString &packet_key, const Update_Keys &keys);

#endif
