/*
 * Reads the update's keys from the settings, checks each one and gathers the names of those that
 * fail. A bad value does not stop the reading, so one warning can name them all. The result is
 * returned either way, and Complete tells whether every value passed; a caller has to look at it
 * before using the rest.
 */
#include "update/update_keys.h"

#include "link/serial_write_prefix.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace {

bool Is_Hex_Text(const QString &text, int digits)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    // The pattern matches an empty text too; the size test is what demands the exact number of
    // digits.
    return text.size() == digits && hex.match(text).hasMatch();
}

} // namespace

Update_Keys Update_Keys_Read(const QSettings &settings)
{
    Update_Keys keys;
    QStringList faulty;
    // A missing key reads as empty text, which fails the checks below just as a malformed one
    // does.
    auto text = [&](const QString &key) { return settings.value(key).toString().trimmed(); };
    // The warning names a key without its group, as the [BATCH_UPDATE] section lists it.
    auto name = [](const QString &key) { return key.section(QLatin1Char('/'), -1); };

    // Stored before it is checked, so a faulty text stays in the result, unlike the numbers below.
    keys.Tag_Key_Hex = text(Settings_Key::FIRMWARE_TAG_KEY()).toUpper();
    if (!Is_Hex_Text(keys.Tag_Key_Hex, 64))
        faulty << name(Settings_Key::FIRMWARE_TAG_KEY());

    bool ok = false;
    const uint rounds = text(Settings_Key::CIPHER_ROUNDS()).toUInt(&ok, 10);
    // The range test comes before the cast, which would turn 256 into 0.
    if (ok && rounds <= 255)
        keys.Rounds_Parameter = quint8(rounds);
    else
        faulty << name(Settings_Key::CIPHER_ROUNDS());

    const qulonglong constant = text(Settings_Key::CIPHER_ROUND_CONSTANT()).toULongLong(&ok, 10);
    // Parsed as 64 bits, 4294967296 converts well and is refused here instead of wrapping to 0.
    if (ok && constant <= 0xFFFFFFFFull)
        keys.Round_Constant = quint32(constant);
    else
        faulty << name(Settings_Key::CIPHER_ROUND_CONSTANT());

    const uint fixed_byte = text(Settings_Key::PACKET_KEY_BYTE()).toUInt(&ok, 10);
    if (ok && fixed_byte <= 255)
        keys.Packet_Key_Byte = quint8(fixed_byte);
    else
        faulty << name(Settings_Key::PACKET_KEY_BYTE());

    keys.Serial_Write_Prefix = Serial_Write_Prefix_Read(settings);
    if (keys.Serial_Write_Prefix.isEmpty())
        faulty << name(Settings_Key::SERIAL_WRITE_PREFIX());

    keys.Complete = faulty.isEmpty();
    if (!keys.Complete)
        qWarning("Update_Keys_Read: missing or malformed in [BATCH_UPDATE] of %s: %s", qPrintable(settings.fileName()),
                 qPrintable(faulty.join(QStringLiteral(", "))));
    return keys;
}

Update_Keys Update_Keys_Read()
{
    System_Config settings;
    return Update_Keys_Read(settings);
}
