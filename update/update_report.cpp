/*
 * Turns the worker's state and step numbers into text and back, groups the states, and formats
 * addresses and speeds. Both parsers go through Number_From_Report with their enum's count as the
 * bound, so a number past the last enumerator is refused.
 */
#include "update/update_report.h"

namespace {

// A reported number of a list of count values back to its value.
template <typename Value> bool Number_From_Report(const QString &text, int count, Value *value)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 0 || number >= count)
        return false;
    // A null value only asks whether the text is valid; refused text leaves *value untouched.
    if (value)
        *value = Value(number);
    return true;
}

} // namespace

QString Device_State_Report_Text(Device_Update_State state)
{
    return QString::number(int(state));
}

bool Device_State_From_Report(const QString &text, Device_Update_State *state)
{
    return Number_From_Report(text, Device_Update_State_Count, state);
}

QString Update_Step_Report_Text(Update_Step step)
{
    return QString::number(int(step));
}

bool Update_Step_From_Report(const QString &text, Update_Step *step)
{
    return Number_From_Report(text, Update_Step_Count, step);
}

bool Device_State_Updating(Device_Update_State state)
{
    // Relies on the enum's numbering: 4 to 7.
    return state >= Device_Update_State::Connected && state <= Device_Update_State::Writing_Options;
}

bool Device_State_Final(Device_Update_State state)
{
    // Numbers 8 to 10; Firmware_Check_Failed (2) and Free (11) lie outside.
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
    // 2048 bytes in 500 ms give "4.00 KB/s".
    const double speed = double(bytes) * 1000.0 / (double(milliseconds) * 1024.0);
    return QStringLiteral("%1 KB/s").arg(speed, 0, 'f', 2);
}
