#ifndef UPDATE_REPORT_H
#define UPDATE_REPORT_H

#include <QString>

#include <functional>

// Where the update's pure steps send their events: the worker turns them into log lines and
// reports of type 0 (normal) or 1 (error).
enum class Update_Event_Level { Normal, Error };
using Update_Event_Sink = std::function<void(Update_Event_Level level, const QString &text)>;

// The state of one radio in a batch update, as the worker reports it (its number in decimal) and
// the device table shows it. The numbers travel between the threads: they are fixed.
enum class Device_Update_State : int {
    Waiting = 0,                 // the dialog has given the radio a slot
    Checking_Firmware = 1,
    Firmware_Check_Failed = 2,
    Connecting = 3,
    Connected = 4,
    Writing_Firmware = 5,
    Writing_Flash = 6,
    Writing_Options = 7,
    Succeeded = 8,
    Failed = 9,
    Up_To_Date = 10,             // nothing to write
    Free = 11                    // a slot without radio
};
constexpr int Device_Update_State_Count = 12;

// The step of a run that did not succeed, as the worker reports it (its number in decimal) before
// the run's end; the device table names it in the radio's row. A step of the closing (the device
// information read again, the restart) may fail after the update itself has succeeded.
enum class Update_Step : int {
    Firmware_File = 0,
    Flash_Files = 1,
    Connecting = 2,
    Device_Info = 3,
    Version_Compare = 4,
    Version_Question = 5,
    Model_Check = 6,
    Firmware_Write = 7,
    Firmware_Verify = 8,
    Flash_Write = 9,
    Serial_Write = 10,
    Restart = 11
};
constexpr int Update_Step_Count = 12;

QString Update_Step_Report_Text(Update_Step step);
bool Update_Step_From_Report(const QString &text, Update_Step *step);

// What the worker reports: the state's number.
QString Device_State_Report_Text(Device_Update_State state);
// A reported number back to its state; false for text that is not one.
bool Device_State_From_Report(const QString &text, Device_Update_State *state);
// Writing into the radio: stop and close wait for it to end.
bool Device_State_Updating(Device_Update_State state);
// The run has ended one way or the other: the worker may go.
bool Device_State_Final(Device_Update_State state);

// The worker's event that tells the serial number it writes begins with this; the window takes
// the number from it.
constexpr char Serial_Number_Marker[] = "[本机序列号]:";

// "0x" and at least 8 upper-case hex digits.
QString Hex_Address_Text(quint32 value);
// bytes x 1000 / (ms x 1024) as "%1 KB/s" with two decimals; "--" for no bytes or no time.
QString Transfer_Speed_Text(quint64 bytes, qint64 milliseconds);

#endif
