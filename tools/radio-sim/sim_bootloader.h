#ifndef SIM_BOOTLOADER_H
#define SIM_BOOTLOADER_H

#include "sim_radio.h"
#include "update/update_keys.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The radio in update mode, without any I/O: its bootloader (announcement, device information,
// enciphered firmware packets checked against the firmware it was given, verify, serial-number
// write, restart) and the flash-data protocol over its 8 MiB device flash.
struct Sim_Boot_Options
{
    Update_Keys keys;
    QByteArray device_id = QByteArray::fromHex("4B5652000102030405060708");
    QByteArray bootloader_version = QByteArrayLiteral("BL1.0.2");
    QByteArray bootloader_build_time = QByteArrayLiteral("2025-03-14 10:20:30 ");
    QByteArray model = QByteArray(Program_Identity::Model_Text);
    QByteArray firmware_version = QByteArrayLiteral("1.00.05 ");
    QByteArray firmware_build_time = QByteArrayLiteral("2025-03-14 11:00:00 ");
    QString embedded_info = QString::fromLatin1(Program_Identity::Model_Text) + QStringLiteral(" update simulator");
    QByteArray expected_payload;   // firmware payload the packets must carry
    bool has_expected_payload = false;
    int short_item = -1;           // information item answered with one byte too few
    bool wrong_verify = false;     // 3C with two different values whatever arrived
    quint8 greeting = 0x9C;        // command of the announcement
    QList<Sim_Fault> faults;
};

class Sim_Bootloader
{
public:
    static constexpr int Flash_Size = 0x800000;

    explicit Sim_Bootloader(const Sim_Boot_Options &options);

    // Record lines into the device flash (".Dat" form).
    bool Load_Flash(const QString &path, QString *error);
    // Every flash byte loaded or written, as 32-byte record lines.
    bool Save_Flash(const QString &path, QString *error) const;
    // The serial number and hardware version last written (hex text), one line.
    bool Save_Serial(const QString &path) const;

    // The frame the bootloader announces itself with.
    QByteArray Announcement() const;
    Sim_Reply Handle_Frame(const QByteArray &frame, int ordinal, QString *log);

private:
    QByteArray Answer(quint8 command, const QByteArray &payload, QString *log, bool *changed);
    QByteArray Info_Item(int item) const;
    QByteArray Expected_Packet(int number) const;

    Sim_Boot_Options Options;
    QByteArray Flash;
    QBitArray Held;
    QString Packet_Key;
    int Packets_Expected = 0;
    // The packets of the firmware write by number: a packet sent again takes the place of its
    // earlier copy, as the flash it goes to is the same.
    QMap<int, QByteArray> Packets;
    QMap<int, bool> Packets_Good;
    QByteArray Serial_Written;
};

#endif
