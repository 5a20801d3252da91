#ifndef UPDATE_FIXTURES_H
#define UPDATE_FIXTURES_H

// Firmware and flash-data fixtures for the update tests, made with the test keys that the shipped
// settings file carries (with them the cipher is the published XXTEA).

#include "test_files.h"

#include "update/firmware_file.h"
#include "update/update_keys.h"

#include <QByteArray>
#include <QString>

namespace Update_Fixture {

inline Update_Keys Test_Keys()
{
    Update_Keys keys;
    keys.Tag_Key_Hex = QString(64, QLatin1Char('0'));
    keys.Rounds_Parameter = 6;
    keys.Round_Constant = 0x9E3779B9u;
    keys.Packet_Key_Byte = 90;
    keys.Serial_Write_Prefix = QByteArray::fromHex("4B56524F5054");
    keys.Complete = true;
    return keys;
}

// A payload of the given size: version text at 8-15, model at 16-31, then a counting pattern.
inline QByteArray Payload(int size, const QByteArray &version = QByteArrayLiteral("1.00.05 "),
                          const QByteArray &model = QByteArray(16, char(0xFF)))
{
    QByteArray payload(size, '\0');
    for (int i = 0; i < size; ++i)
        payload[i] = char((i * 31 + 7) & 0xFF);
    if (size >= 32) {
        payload.replace(8, 8, version.leftJustified(8, ' ', true));
        payload.replace(16, 16, model.leftJustified(16, '\0', true));
    }
    return payload;
}

inline QByteArray Firmware(const QByteArray &payload, const Update_Keys &keys = Test_Keys())
{
    return Firmware_Tag_For(payload, keys) + payload;
}

inline QByteArray Dat_Line(quint32 address, const QByteArray &data)
{
    return QByteArray::number(address, 16).rightJustified(8, '0').toUpper()
           + QByteArray::number(data.size(), 16).rightJustified(4, '0').toUpper() + data.toHex().toUpper();
}

} // namespace Update_Fixture

#endif
