#ifndef UNWRITABLE_FOLDERS_H
#define UNWRITABLE_FOLDERS_H

#include <QString>
#include <QStringList>

// Folders of a run folder that take no new file, for the object's lifetime, also where the tests
// run as root: the run folder then belongs to an unprivileged user, and the process acts as that
// user (its effective user id) meanwhile, for whom a folder without write permission is one. The
// files in them stay writable, as a document may be where its folder is not.
class Unwritable_Folders
{
public:
    // folders: relative to run_folder ("." for the run folder itself). act_as_owner false leaves
    // the process as it is, for a child process that takes the owner's user itself.
    Unwritable_Folders(const QString &run_folder, const QStringList &folders, bool act_as_owner = true);
    ~Unwritable_Folders();
    Unwritable_Folders(const Unwritable_Folders &) = delete;
    Unwritable_Folders &operator=(const Unwritable_Folders &) = delete;

    // Every folder refuses a new file: false where this system lets the process write anyway.
    bool Is_Valid() const { return Valid; }

    // For a child process, before anything else: as root, become the owner for good.
    static bool Become_Owner_For_Good();

private:
    QString Root;
    QStringList Folders;
    bool Acting = false;
    bool Valid = false;
};

#endif
