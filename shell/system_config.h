#ifndef SYSTEM_CONFIG_H
#define SYSTEM_CONFIG_H

#include <QSettings>

// The settings file that ships beside the program, relative to the working directory.
// Its values are decimal: QSettings' toInt() reads "0x8000" as 0.
class System_Config : public QSettings
{
public:
    System_Config()
        : QSettings(QStringLiteral("./Config/SYS_CONFIG.ini"), QSettings::IniFormat)
    {
        setIniCodec("UTF-8");
    }
};

#endif
