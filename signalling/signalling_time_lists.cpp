/*
 * Builds the item texts of time lists by counting through integer ranges. Order and count matter,
 * because the 2-tone page stores a choice as its index.
 */
#include "signalling/signalling_time_lists.h"

QStringList Signalling_Step_Items(int from, int to, int step, const char *unit)
{
    QStringList items;
    for (int value = from; value <= to; value += step)
        items << QString::number(value) + QLatin1String(unit);
    return items;
}

QStringList Signalling_Tenths_Items(int from_tenths, int to_tenths)
{
    QStringList items;
    // Whole tenths need no floating point: 5 gives "0.5S".
    for (int tenths = from_tenths; tenths <= to_tenths; ++tenths)
        items << QStringLiteral("%1.%2S").arg(tenths / 10).arg(tenths % 10);
    return items;
}

QStringList Signalling_Auto_Reset_Time_Items()
{
    // Index 10 is "10S" and index 11 already "12S".
    return Signalling_Step_Items(0, 10, 1, "S") + Signalling_Step_Items(12, 20, 2, "S")
           + Signalling_Step_Items(25, 50, 5, "S") + Signalling_Step_Items(60, 100, 10, "S")
           + Signalling_Step_Items(120, 200, 20, "S") + QStringList{"225S", "250S", "275S", "300S"};
}
