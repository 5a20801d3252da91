#ifndef SYSTEM_CONFIG_H
#define SYSTEM_CONFIG_H

#include "shell/settings_keys.h"

#include <QSettings>
#include <QString>
#include <QVector>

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

// A whole-number key the program reads as a layout, count, address, length, wait or limit: the
// value the shipped file holds and the values the program can work with.
struct Settings_Integer_Key
{
    Settings_Key::Name Key;
    qint64 Shipped;
    qint64 Min;
    qint64 Max;
};
const QVector<Settings_Integer_Key> &Settings_Integer_Keys();
// The entry of a key, or null when the key is no whole number.
const Settings_Integer_Key *Find_Settings_Integer_Key(const QString &key);

enum class Settings_Read { Ok, Missing, Not_Decimal };
// The value as the file must write it: decimal digits, a minus sign before a negative one, and
// nothing else (no prefix, blank or list).
Settings_Read Read_Settings_Integer(const QSettings &settings, const QString &key, qint64 *value);
// The value, or the shipped one with a warning naming the key when the key is missing or not
// decimal: such a value never turns into 0. Its range is the reader's to check.
qint64 Settings_Integer(const QSettings &settings, const QString &key);
// The same, held to what an int holds.
int Settings_Int(const QSettings &settings, const QString &key);

// What is wrong with one key of a settings file.
struct Settings_Fault
{
    enum Kind {
        Unreadable,     // the file cannot be read (Key is the file)
        Missing,
        Not_Decimal,    // Value as written
        Out_Of_Range,   // Value outside Min..Max
        Above,          // Value above Other_Key's Other_Value
        Store_Overlap,  // the channel store from Value on ends at End, past Max
    };
    Kind What = Missing;
    QString Key;
    QString Value;
    bool Has_Shipped = false;
    qint64 Shipped = 0;
    qint64 Min = 0;
    qint64 Max = 0;
    QString Other_Key;
    QString Other_Value;
    qint64 Other_Shipped = 0;
    qint64 End = 0;
};

// Reads a whole-number key against its entry; false, with the fault, when it is missing, not
// decimal or outside its range.
bool Check_Settings_Integer(const QSettings &settings, const Settings_Integer_Key &entry, qint64 *value,
                            Settings_Fault *fault);

#endif
