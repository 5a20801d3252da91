/*
 * Turns the stored write prefix into six bytes, or an empty array when the text does not fit, and
 * a point in time into serial-number digits.
 */
#include "link/serial_write_prefix.h"

#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

QByteArray Serial_Write_Prefix_Read(const QSettings &settings)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{12}$"));
    const QString text = settings.value(Settings_Key::SERIAL_WRITE_PREFIX()).toString().trimmed();
    // The pattern is tested first because fromHex skips characters that are not hexadecimal
    // digits, so a typing error would otherwise yield other bytes.
    return hex.match(text).hasMatch() ? QByteArray::fromHex(text.toLatin1()) : QByteArray();
}

QByteArray Serial_Write_Prefix_Read()
{
    System_Config settings;
    const QByteArray prefix = Serial_Write_Prefix_Read(settings);
    if (prefix.isEmpty())
        qWarning("Serial_Write_Prefix_Read: missing or malformed in [BATCH_UPDATE] of %s: SERIAL_WRITE_PREFIX",
                 qPrintable(settings.fileName()));
    return prefix;
}

QString Serial_Number_Digits(const QDateTime &now)
{
    // left(14) drops the last millisecond digit: 07:08:09.123 ends in 07080912.
    return QLocale::c().toString(now, QStringLiteral("yyMMddhhmmsszzz")).left(14);
}
