/*
 * Builds a throwaway run folder with copies of the shipped files and makes it the working
 * directory, so relative paths resolve inside it. Valid gathers the outcome of the setup steps,
 * and the destructor goes back to the earlier directory. The settings methods work on the copied
 * file, while the free functions read the shipped documents or build new ones.
 */
#include "run_folder.h"

#include "shell/settings_keys.h"

#include <QDir>
#include <QFile>
#include <QSettings>

Run_Folder::Run_Folder()
    : Previous_Directory(QDir::currentPath())
{
    // Without a temporary folder Valid stays false and the working directory is not changed.
    if (!Dir.isValid())
        return;
    QDir root(Dir.path());
    for (const char *folder : {"Config", "Default", "PIC", "Data Files", "Firmware", "Flash Data", "Boot Picture"})
        root.mkpath(QLatin1String(folder));
    Valid = QFile::copy(QStringLiteral(KVR_SOURCE_DIR "/resources/Config/SYS_CONFIG.ini"),
                        root.filePath(QStringLiteral("Config/SYS_CONFIG.ini")));
    // A copy takes over the permissions of its source, so a read-only source would leave settings
    // that cannot be written.
    QFile::setPermissions(root.filePath(QStringLiteral("Config/SYS_CONFIG.ini")),
                          QFile::ReadOwner | QFile::WriteOwner);
    for (const char *name : {"Default_CN.PF", "Default_EN.PF"}) {
        const QString target = root.filePath(QStringLiteral("Default/") + QLatin1String(name));
        // The copy stands before && so that it runs even after an earlier failure, while Valid
        // stays false once a step has failed.
        Valid = QFile::copy(Shipped_Default(QLatin1String(name)), target) && Valid;
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    Valid = QDir::setCurrent(Dir.path()) && Valid;
}

Run_Folder::~Run_Folder()
{
    // This runs before the member Dir is destroyed, so the process has left the folder by the time
    // it is removed.
    QDir::setCurrent(Previous_Directory);
}

void Run_Folder::Set_Setting(const QString &key, const QVariant &value) const
{
    // The local QSettings writes its changes when it goes out of scope, so the file is up to date
    // on return.
    QSettings settings(Dir.filePath(QStringLiteral("Config/SYS_CONFIG.ini")), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

void Run_Folder::Offer_Optional_Functions(bool offered) const
{
    for (const QString &key : {Settings_Key::FUNCTION_GPS(), Settings_Key::FUNCTION_BT(), Settings_Key::FUNCTION_WX(),
                               Settings_Key::FUNCTION_FM_RADIO(), Settings_Key::FUNCTION_SCRAMBLE(),
                               Settings_Key::FUNCTION_VFO(), Settings_Key::FUNCTION_NOISE_CANCEL()})
        Set_Setting(key, offered ? 1 : 0);
}

QVariant Run_Folder::Setting(const QString &key) const
{
    QSettings settings(Dir.filePath(QStringLiteral("Config/SYS_CONFIG.ini")), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(key);
}

QString Shipped_Default(const QString &name)
{
    return QStringLiteral(KVR_APP_DIR "/Default/") + name;
}

QString Shipped_Default_Text(const QString &name)
{
    QFile file(Shipped_Default(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped %s", qPrintable(name));
    return QString::fromLatin1(file.readAll());
}

// Each line is eight hex digits of address, four of byte count, then the data. With start 0x100,
// stop 0x128 and 32 bytes a line, the lines begin 000001000020 and 000001200008, the last holding
// only the 8 bytes left. An empty range gives an empty text; line_len must be positive for the
// loop to advance.
QByteArray Make_Document(int start, int stop, const std::function<quint8(int)> &fill, int line_len)
{
    QByteArray text;
    for (int line = start; line < stop; line += line_len) {
        const int count = qMin(line_len, stop - line);
        QByteArray data;
        for (int i = 0; i < count; ++i)
            data.append(char(fill(line + i)));
        text += QByteArray::number(line, 16).rightJustified(8, '0').toUpper()
                + QByteArray::number(count, 16).rightJustified(4, '0').toUpper() + data.toHex().toUpper() + '\n';
    }
    return text;
}
