#ifndef SIGNALLING_TIME_LISTS_H
#define SIGNALLING_TIME_LISTS_H

#include <QStringList>

// Number items of the signalling pages' time lists: plain texts with the unit right after the
// number ("50ms", "0.5S"), the same in every language.

// from, from + step, ... up to and including to, each followed by unit.
QStringList Signalling_Step_Items(int from, int to, int step, const char *unit);

// Tenths of a second with one decimal ("0.5S" ... "10.0S"), both ends included.
QStringList Signalling_Tenths_Items(int from_tenths, int to_tenths);

// The auto reset times: "0S" ... "10S", "12S" ... "20S", "25S" ... "50S", "60S" ... "100S",
// "120S" ... "200S", "225S", "250S", "275S", "300S" (36 items).
QStringList Signalling_Auto_Reset_Time_Items();

#endif
