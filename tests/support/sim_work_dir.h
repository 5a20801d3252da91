#ifndef SIM_WORK_DIR_H
#define SIM_WORK_DIR_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>

// A temporary working directory with a ./Config/SYS_CONFIG.ini holding quick serial settings
// (short waits) for runs against the simulated radio; the previous directory comes back at the end.
class Sim_Work_Dir
{
public:
    // The transfer range and lengths of the tests: [start, stop] inclusive.
    explicit Sim_Work_Dir(const QMap<QString, QVariant> &com_settings = QMap<QString, QVariant>());
    ~Sim_Work_Dir();

    bool Is_Valid() const { return Valid; }
    QString Path() const { return Dir.path(); }
    QString File(const QString &relative) const { return Dir.filePath(relative); }
    // Sets or, with an invalid value, removes one key ("/COM_SETTING/PORT").
    void Set_Setting(const QString &key, const QVariant &value) const;
    QVariant Setting(const QString &key) const;

    static QMap<QString, QVariant> Quick_Com_Settings();

private:
    QTemporaryDir Dir;
    QString Previous_Directory;
    bool Valid = false;
};

// A document of record lines of line_len bytes covering [start, stop), bytes from fill(address).
QByteArray Sim_Make_Document(int start, int stop, const std::function<quint8(int)> &fill, int line_len = 32);
bool Sim_Write_File(const QString &path, const QByteArray &bytes);

// The bytes a record-line file holds in [start, start + length); bytes it lacks are 0xFF and counted
// in *missing. False when the file cannot be read or its lines overlap or run backwards.
bool Sim_Record_Bytes(const QString &path, int start, int length, QByteArray *bytes, int *missing);

#endif
