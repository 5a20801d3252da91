#include "shell/run_folder_lock.h"

#include "image/data_file_read_write.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QTemporaryFile>

namespace {

constexpr qint64 Unreadable_Lock_Age_Ms = 5000;

// The locks this process holds, by lock file.
QHash<QString, std::weak_ptr<QLockFile>> &Held_Locks()
{
    static QHash<QString, std::weak_ptr<QLockFile>> locks;
    return locks;
}

// QLockFile names no reason; a file made in the same place gets the file system's own.
QString Why_No_File(const QString &folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("lock-probe-XXXXXX")));
    if (probe.open())
        return QString();
    return probe.errorString();
}

}  // namespace

QString Run_Folder_Lock_Path()
{
    return DATA_FILE_READ_WRITE::Working_File_Path() + QStringLiteral(".lock");
}

RUN_FOLDER_LOCK Take_Run_Folder_Lock(const QString &lock_path)
{
    RUN_FOLDER_LOCK result;
    const QFileInfo info(lock_path);
    result.Folder = QDir::toNativeSeparators(info.absolutePath());
    const QString key = QDir::cleanPath(info.absoluteFilePath());
    if (std::shared_ptr<QLockFile> held = Held_Locks().value(key).lock()) {
        result.What = RUN_FOLDER_LOCK::Held;
        result.Lock = held;
        return result;
    }
    auto lock = std::make_shared<QLockFile>(lock_path);
    // A lock counts as left behind only when its program has ended, never by its age: a run
    // may last for days.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    // A lock whose program cannot be read from it (left half written by a kill) names no program
    // that could still run; one just made by a copy starting this moment is given time to be written.
    qint64 pid = 0;
    QString host;
    QString program;
    if (!taken && lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, &host, &program)
        && QFileInfo(lock_path).lastModified().msecsTo(QDateTime::currentDateTime()) > Unreadable_Lock_Age_Ms) {
        lock->removeStaleLockFile();
        taken = lock->tryLock(0);
    }
    if (taken) {
        Held_Locks().insert(key, lock);
        result.What = RUN_FOLDER_LOCK::Held;
        result.Lock = lock;
        return result;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        result.What = RUN_FOLDER_LOCK::In_Use;
        return result;
    }
    result.What = RUN_FOLDER_LOCK::Not_Writable;
    result.Reason = Why_No_File(info.absolutePath());
    return result;
}
