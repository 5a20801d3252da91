/*
 * Checks firmware files by their tag, cuts an accepted payload into packets, and derives the key
 * those packets are enciphered with. A file passes through open, read and tag check in that order;
 * a status other than Accepted ends the chain, and the two text functions turn statuses into
 * messages. From the tag check on, the payload is upper-case hex text, two digits for each byte,
 * while the version, model and Firmware_Tag_For functions take raw bytes. The packet key starts
 * from the device ID and is then adjusted by the build time; no state is kept between calls.
 */
#include "update/firmware_file.h"

#include "image/regular_file.h"
#include "update/block_cipher.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace {

QByteArray Upper_Hex(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

QString Expected_Tag_Hex(const QByteArray &payload_hex_upper, const Update_Keys &keys)
{
    // The digest covers the hex characters, not the bytes they stand for, so their case counts:
    // lower-case digits would give another tag for the same payload.
    const QByteArray digest = QCryptographicHash::hash(payload_hex_upper, QCryptographicHash::Md5);
    return Hex_Block_Cipher_Encrypt(QString::fromLatin1(Upper_Hex(digest)), keys.Rounds_Parameter, keys.Tag_Key_Hex,
                                    keys.Round_Constant);
}

} // namespace

Firmware_Check_Status Firmware_Tag_Check(const QByteArray &file_bytes, const Update_Keys &keys, QString *payload_hex)
{
    if (file_bytes.isEmpty())
        return Firmware_Check_Status::Empty;
    // The tag is taken off before comparing, so a payload of exactly 65535 * 512 = 33553920 bytes
    // still passes.
    if (file_bytes.size() - Firmware_File::Tag_Bytes > Firmware_File::Max_Payload_Bytes)
        return Firmware_Check_Status::Too_Large;
    if (!keys.Complete)
        return Firmware_Check_Status::Mismatch;
    const QByteArray hex = Upper_Hex(file_bytes);
    const QByteArray tag = hex.left(2 * Firmware_File::Tag_Bytes);
    const QByteArray payload = hex.mid(2 * Firmware_File::Tag_Bytes);
    if (Expected_Tag_Hex(payload, keys) != QLatin1String(tag))
        return Firmware_Check_Status::Mismatch;
    if (payload_hex)
        *payload_hex = QString::fromLatin1(payload);
    return Firmware_Check_Status::Accepted;
}

Firmware_Check_Status Firmware_File_Open(QFile *file, const QString &path)
{
    switch (Regular_File_Open(file, path, Firmware_File::Max_File_Bytes)) {
    case Regular_File_Fault::None:
        return Firmware_Check_Status::Accepted;
    case Regular_File_Fault::Too_Large:
        return Firmware_Check_Status::Too_Large;
    case Regular_File_Fault::Cannot_Open:
    case Regular_File_Fault::Not_Regular:
        break;
    }
    return Firmware_Check_Status::Open_Failed;
}

Firmware_Check_Status Firmware_File_Read(QFile *file, QByteArray *bytes)
{
    const Regular_File_Fault fault = Regular_File_Read_Open(file, Firmware_File::Max_File_Bytes, bytes);
    // The file is closed after a failed read too, so the caller has to open it again before
    // another attempt.
    file->close();
    if (fault == Regular_File_Fault::Too_Large)
        return Firmware_Check_Status::Too_Large;
    return fault == Regular_File_Fault::None ? Firmware_Check_Status::Accepted : Firmware_Check_Status::Open_Failed;
}

Firmware_Check_Status Firmware_File_Check(const QString &path, const Update_Keys &keys, Firmware_Image *image)
{
    QFile file;
    QByteArray bytes;
    Firmware_Check_Status status = Firmware_File_Open(&file, path);
    if (status == Firmware_Check_Status::Accepted)
        status = Firmware_File_Read(&file, &bytes);
    if (status != Firmware_Check_Status::Accepted)
        return status;
    QString payload;
    status = Firmware_Tag_Check(bytes, keys, &payload);
    // The image is filled only on acceptance, so a refused file leaves the caller's earlier image
    // as it was.
    if (status == Firmware_Check_Status::Accepted && image) {
        image->Packets = Firmware_Packets_Cut(payload);
        image->Total_Bytes = payload.size() / 2;
        image->Payload_Hex = payload;
    }
    return status;
}

QString Firmware_Check_Dialog_Text(Firmware_Check_Status status)
{
    switch (status) {
    case Firmware_Check_Status::Accepted:
        return QString();
    case Firmware_Check_Status::Open_Failed:
        return QCoreApplication::translate("Firmware_File", "打开固件失败，请选择正确的固件文件！");
    case Firmware_Check_Status::Empty:
    case Firmware_Check_Status::Too_Large:
    case Firmware_Check_Status::Mismatch:
        break;
    }
    return QCoreApplication::translate("Firmware_File", "读取固件失败，请载入正确的固件文件！");
}

QString Firmware_Check_Worker_Text(Firmware_Check_Status status)
{
    switch (status) {
    case Firmware_Check_Status::Accepted:
    // Open_Failed gives an empty text here although the dialog has a message for it, so an empty
    // text does not mean that the file was accepted.
    case Firmware_Check_Status::Open_Failed:
        return QString();
    case Firmware_Check_Status::Empty:
    case Firmware_Check_Status::Too_Large:
        return QCoreApplication::translate("Firmware_File", "固件数据长度有问题！");
    case Firmware_Check_Status::Mismatch:
        break;
    }
    return QCoreApplication::translate("Firmware_File", "固件数据无法通过校验，可能被非法串改，更新退出！");
}

QStringList Firmware_Packets_Cut(const QString &payload_hex)
{
    constexpr int digits = 2 * Firmware_File::Packet_Bytes;
    QStringList packets;
    packets.reserve(payload_hex.size() / digits + 1);
    int at = 0;
    // The comparison is strict so that a full last packet is left for the append below. With 2048
    // digits the loop takes 1024 and stops, and the rest is the second packet; with >= an empty
    // third one would follow.
    while (payload_hex.size() - at > digits) {
        packets.append(payload_hex.mid(at, digits));
        at += digits;
    }
    packets.append(payload_hex.mid(at));
    return packets;
}

QByteArray Firmware_Tag_For(const QByteArray &payload, const Update_Keys &keys)
{
    return QByteArray::fromHex(Expected_Tag_Hex(Upper_Hex(payload), keys).toLatin1());
}

QString Firmware_Payload_Version(const QByteArray &payload)
{
    if (payload.size() < Firmware_File::Version_Offset + Firmware_File::Version_Len)
        return QString();
    return QString::fromLocal8Bit(payload.mid(Firmware_File::Version_Offset, Firmware_File::Version_Len));
}

QByteArray Firmware_Payload_Model(const QByteArray &payload)
{
    if (payload.size() < Firmware_File::Model_Offset + Firmware_File::Model_Len)
        return QByteArray();
    return payload.mid(Firmware_File::Model_Offset, Firmware_File::Model_Len);
}

QString Packet_Key_From_Device_Id(const QByteArray &device_id, const QString &connect_time)
{
    QByteArray id = device_id.left(12);
    // A short ID is filled with zero bytes, which keeps the key at 24 + 2 + 6 = 32 digits.
    id.append(QByteArray(12 - id.size(), '\0'));
    QString digits;
    for (const QChar c : connect_time) {
        if (c.isDigit())
            digits.append(c);
    }
    // Digits are taken from the left and padded on the right: "09:05:07" gives 090507, but
    // "9:05:07" gives 905070, so the hour needs its leading zero.
    digits = digits.left(6).leftJustified(6, QLatin1Char('0'));
    return QString::fromLatin1(Upper_Hex(id)) + QStringLiteral("00") + digits;
}

QString Packet_Key_Apply_Build_Time(const QString &packet_key, const QByteArray &build_time, quint8 fixed_byte)
{
    // The size checks cover the highest indexes used below, 19 in the build time and 12 in the
    // key.
    if (build_time.size() < 20 || packet_key.size() < 2 * Firmware_File::Packet_Key_Bytes)
        return packet_key;
    QByteArray key = QByteArray::fromHex(packet_key.toLatin1());
    key[5] = build_time.at(19);
    key[9] = build_time.at(15);
    key[11] = build_time.at(16);
    // Byte 12 is the 00 that Packet_Key_From_Device_Id puts between ID and time; the time in bytes
    // 13 to 15 stays.
    key[12] = char(fixed_byte);
    return QString::fromLatin1(Upper_Hex(key));
}

QString Firmware_Packet_Encipher(const QString &packet_hex, const QString &packet_key, const Update_Keys &keys)
{
    // This is the cipher call of the tag, with the packet key in place of the tag key.
    return Hex_Block_Cipher_Encrypt(packet_hex, keys.Rounds_Parameter, packet_key, keys.Round_Constant);
}
