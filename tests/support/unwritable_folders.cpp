/*
 * Takes write permission from folders, tries whether that holds, and gives it back at the end. As
 * root the order matters: ownership and modes are changed first, then the effective ids; the
 * destructor goes the other way round. Outside Unix nothing is changed and Valid stays false.
 */
#include "unwritable_folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// "nobody" on most systems; any id serves, none needs to be named anywhere.
constexpr uid_t Owner_Id = 65534;

void Give_To_Owner(const QString &root)
{
    // lchown changes a link itself, never the file it points to.
    lchown(QFile::encodeName(root).constData(), Owner_Id, Owner_Id);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        lchown(QFile::encodeName(it.next()).constData(), Owner_Id, Owner_Id);
}
#endif

bool Takes_New_File(const QString &folder)
{
    // The probe file is removed again when this object goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

}  // namespace

Unwritable_Folders::Unwritable_Folders(const QString &run_folder, const QStringList &folders, bool act_as_owner)
    : Root(run_folder)
    , Folders(folders)
{
#ifdef Q_OS_UNIX
    const bool root = geteuid() == 0;
    if (root)
        Give_To_Owner(Root);
    for (const QString &folder : Folders)
        chmod(QFile::encodeName(QDir(Root).filePath(folder)).constData(), 0555);
    if (root && act_as_owner) {
        // Group first: once the effective user is no longer root, the group could not be changed.
        Acting = setegid(Owner_Id) == 0 && seteuid(Owner_Id) == 0;
        if (!Acting)
            return;
    }
    // Root may write whatever the mode says, so a probe made here would tell nothing about the
    // child.
    if (root && !act_as_owner) {
        Valid = true;  // the child finds out for itself
        return;
    }
    Valid = true;
    for (const QString &folder : Folders)
        Valid = Valid && !Takes_New_File(QDir(Root).filePath(folder));
#endif
}

Unwritable_Folders::~Unwritable_Folders()
{
#ifdef Q_OS_UNIX
    if (Acting) {
        // The real user id is still 0, which allows this; the group needs root back first.
        seteuid(0);
        setegid(0);
    }
    for (const QString &folder : Folders)
        chmod(QFile::encodeName(QDir(Root).filePath(folder)).constData(), 0755);
#endif
}

bool Unwritable_Folders::Become_Owner_For_Good()
{
#ifdef Q_OS_UNIX
    if (getuid() != 0)
        return true;
    // Called as root, these set the real, effective and saved ids together, so there is no way
    // back.
    return setgid(Owner_Id) == 0 && setuid(Owner_Id) == 0;
#else
    return true;
#endif
}
