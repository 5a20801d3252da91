#include "update/update_keys.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace {

bool Is_Hex_Text(const QString &text, int digits)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    return text.size() == digits && hex.match(text).hasMatch();
}

} // namespace

Update_Keys Update_Keys_Read(const QSettings &settings)
{
    Update_Keys keys;
    QStringList faulty;
    auto text = [&](const char *name) {
        return settings.value(QStringLiteral("BATCH_UPDATE/") + QLatin1String(name)).toString().trimmed();
    };

    keys.Tag_Key_Hex = text("FIRMWARE_TAG_KEY").toUpper();
    if (!Is_Hex_Text(keys.Tag_Key_Hex, 64))
        faulty << QStringLiteral("FIRMWARE_TAG_KEY");

    bool ok = false;
    const uint rounds = text("CIPHER_ROUNDS").toUInt(&ok, 10);
    if (ok && rounds <= 255)
        keys.Rounds_Parameter = quint8(rounds);
    else
        faulty << QStringLiteral("CIPHER_ROUNDS");

    const qulonglong constant = text("CIPHER_ROUND_CONSTANT").toULongLong(&ok, 10);
    if (ok && constant <= 0xFFFFFFFFull)
        keys.Round_Constant = quint32(constant);
    else
        faulty << QStringLiteral("CIPHER_ROUND_CONSTANT");

    const uint fixed_byte = text("PACKET_KEY_BYTE").toUInt(&ok, 10);
    if (ok && fixed_byte <= 255)
        keys.Packet_Key_Byte = quint8(fixed_byte);
    else
        faulty << QStringLiteral("PACKET_KEY_BYTE");

    const QString prefix = text("SERIAL_WRITE_PREFIX");
    if (Is_Hex_Text(prefix, 12))
        keys.Serial_Write_Prefix = QByteArray::fromHex(prefix.toLatin1());
    else
        faulty << QStringLiteral("SERIAL_WRITE_PREFIX");

    keys.Complete = faulty.isEmpty();
    if (!keys.Complete)
        qWarning("Update_Keys_Read: missing or malformed in [BATCH_UPDATE] of %s: %s", qPrintable(settings.fileName()),
                 qPrintable(faulty.join(QStringLiteral(", "))));
    return keys;
}

Update_Keys Update_Keys_Read()
{
    QSettings settings(QStringLiteral("./Config/SYS_CONFIG.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return Update_Keys_Read(settings);
}
