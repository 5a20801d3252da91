#include "update/update_report.h"

QString Device_State_Report_Text(Device_Update_State state)
{
    return QString::number(int(state));
}

bool Device_State_From_Report(const QString &text, Device_Update_State *state)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 0 || number >= Device_Update_State_Count)
        return false;
    if (state)
        *state = Device_Update_State(number);
    return true;
}

bool Device_State_Updating(Device_Update_State state)
{
    return state >= Device_Update_State::Connected && state <= Device_Update_State::Writing_Options;
}

bool Device_State_Final(Device_Update_State state)
{
    return state >= Device_Update_State::Succeeded && state <= Device_Update_State::Up_To_Date;
}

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
