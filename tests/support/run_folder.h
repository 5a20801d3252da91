#ifndef RUN_FOLDER_H
#define RUN_FOLDER_H

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>

// A fresh run folder for one test: the shipped settings file, the default documents and the
// document folders, made the working directory for the fixture's lifetime.
class Run_Folder
{
public:
    Run_Folder();
    ~Run_Folder();

    bool Is_Valid() const { return Valid; }
    QString Path() const { return Dir.path(); }
    QString File(const QString &relative) const { return Dir.filePath(relative); }

    // Changes one key of ./Config/SYS_CONFIG.ini; an invalid value removes it.
    void Set_Setting(const QString &key, const QVariant &value) const;
    // Every one of the seven optional functions offered, or none.
    void Offer_Optional_Functions(bool offered) const;
    QVariant Setting(const QString &key) const;

private:
    QTemporaryDir Dir;
    QString Previous_Directory;
    bool Valid = false;
};

// A default document as the program ships it ("Default_CN.PF" or "Default_EN.PF"): its path, and
// its text (the test stops at once when it cannot be read).
QString Shipped_Default(const QString &name);
QString Shipped_Default_Text(const QString &name);

// A document of record lines of line_len data bytes covering [start, stop), every byte taken
// from fill(address).
QByteArray Make_Document(int start, int stop, const std::function<quint8(int)> &fill, int line_len = 32);

#endif
