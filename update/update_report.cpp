#include "update/update_report.h"

QString Hex_Address_Text(quint32 value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString Transfer_Speed_Text(quint64 bytes, qint64 milliseconds)
{
    if (bytes == 0 || milliseconds <= 0)
        return QStringLiteral("--");
    const double speed = double(bytes) * 1000.0 / (double(milliseconds) * 1024.0);
    return QStringLiteral("%1 KB/s").arg(speed, 0, 'f', 2);
}
