#ifndef NATIVE_DIGITS_H
#define NATIVE_DIGITS_H

#include <QDateTime>
#include <QString>

// Helpers of the test functions that run once more under a locale whose digits are its own
// (tests/CMakeLists.txt): what the radio, a file or a parser reads must not follow it.

// The time an automatic serial number (yyMMddhhmmss and hundredths, 14 Latin digits) stands for;
// invalid for any other text.
inline QDateTime Serial_Number_Time(const QString &digits)
{
    if (digits.size() != 14)
        return QDateTime();
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QDateTime();
    }
    const auto part = [&digits](int at) { return digits.mid(at, 2).toInt(); };
    return QDateTime(QDate(2000 + part(0), part(2), part(4)), QTime(part(6), part(8), part(10), part(12) * 10));
}

// True when t lies within [from, to], give or take the hundredths a serial number drops.
inline bool Within(const QDateTime &t, const QDateTime &from, const QDateTime &to)
{
    return t.isValid() && t >= from.addMSecs(-10) && t <= to;
}

#endif
