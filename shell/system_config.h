#ifndef SYSTEM_CONFIG_H
#define SYSTEM_CONFIG_H

#include "shell/settings_keys.h"

#include <QSettings>

// The settings file, opened as the program reads it everywhere: ini text in UTF-8.
// Its values are decimal: QSettings' toInt() reads "0x8000" as 0.
class System_Config : public QSettings
{
public:
    System_Config()
        : QSettings(Settings_File_Path(), QSettings::IniFormat)
    {
        setIniCodec("UTF-8");
    }
};

#endif
