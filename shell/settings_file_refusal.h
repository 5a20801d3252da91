#ifndef SETTINGS_FILE_REFUSAL_H
#define SETTINGS_FILE_REFUSAL_H

#include "shell/system_config.h"

#include <QCoreApplication>

// Start-up's answer to a damaged settings file: a box that names every faulty key with its shipped
// value, after which the program stops. Nothing has read or written the file before, so a file
// that was not read whole is never written back, and no value of it steers a write.
class Settings_File_Refusal
{
    Q_DECLARE_TR_FUNCTIONS(Settings_File_Refusal)

public:
    // True when the file is sound; otherwise the box has been shown and the program must stop.
    static bool Check_At_Start();
    static QString Fault_Text(const Settings_Fault &fault);
};

#endif
