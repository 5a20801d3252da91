#ifndef RADIO_LINK_HOOKS_H
#define RADIO_LINK_HOOKS_H

// What the radio link lends the shell, registered from the link's own files as the pages register
// theirs: its read/write progress form, which is also the shell's progress display, the read and
// write runs on that form, and the listing of the radio's cable ports. While no link is built into
// the program, the shell shows no progress, finds no radio and its port menu stays empty.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The result codes of a run on the clone protocol (read or write, option information, boot
// picture); there is no 7.
struct Clone_Run_Results
{
    enum Run_Result {
        Result_Done = 1,
        Result_No_Port = 2,
        Result_Open_Failed = 3,
        Result_File_Failed = 4,
        Result_Time_Out = 5,
        Result_Bad_Frame = 6,
        Result_Cancelled = 8,
        Result_Wrong_Password = 9,
        // Every block went, but what the radio holds could not be proven to be what was sent.
        Result_Not_Confirmed = 10,
        // The run never began: the settings it needs were refused, in a box of the run's own.
        Result_Settings_Refused = 11,
    };
};

struct Radio_Link_Hooks
{
    // A progress form for a read (mode 0) or a write (mode 1); the shell's progress display is a
    // read form that runs nothing.
    std::function<QWidget *(QWidget *parent, int mode)> Create_Progress_Form;
    std::function<void(QWidget *form, const QString &status, int percent)> Set_Process_Status;
    // Cable ports found a moment ago, so the run needs no scan of its own.
    std::function<void(QWidget *form, const QStringList &ports)> Use_Cable_Ports;
    // A whole run on the form; returns its result code.
    std::function<int(QWidget *form, const QString &port, int baud)> SP_Read;
    std::function<int(QWidget *form, const QString &port, int baud)> SP_Write;
    // The cable ports present now, and their names as the port menu lists them.
    std::function<QStringList()> ComList_Check;
    std::function<QStringList(const QStringList &ports)> Menu_Port_Names;
};

// Call it from a static initialiser in the link's source file.
bool Register_Radio_Link(const Radio_Link_Hooks &hooks);
// The registered hooks; every one empty while no link has registered.
const Radio_Link_Hooks &Radio_Link();

#endif
