#ifndef UPDATE_REPORT_H
#define UPDATE_REPORT_H

#include <QString>

#include <functional>

// Where the update's pure steps send their events: the worker turns them into log lines and
// reports of type 0 (normal) or 1 (error).
enum class Update_Event_Level { Normal, Error };
using Update_Event_Sink = std::function<void(Update_Event_Level level, const QString &text)>;

// "0x" and at least 8 upper-case hex digits.
QString Hex_Address_Text(quint32 value);
// bytes x 1000 / (ms x 1024) as "%1 KB/s" with two decimals; "--" for no bytes or no time.
QString Transfer_Speed_Text(quint64 bytes, qint64 milliseconds);

#endif
