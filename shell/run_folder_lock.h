#ifndef RUN_FOLDER_LOCK_H
#define RUN_FOLDER_LOCK_H

#include <QString>

#include <memory>

class QLockFile;

// One program per run folder: a lock file beside the working file, held for the whole run, so
// that no run ever uses a working file that another copy replaced. The windows of one process
// share the lock (the tests build several).
struct RUN_FOLDER_LOCK
{
    enum State {
        Held,
        In_Use,        // another running program holds it
        Not_Writable,  // the lock cannot be made: the folder takes no new file
    };
    State What = Not_Writable;
    std::shared_ptr<QLockFile> Lock;  // set while Held
    QString Folder;                   // the run folder
    QString Reason;                   // Not_Writable: the file system's words
};

// The lock file beside the working file of the current directory.
QString Run_Folder_Lock_Path();

// Takes the lock at lock_path (a lock left by a program that has ended is taken over).
RUN_FOLDER_LOCK Take_Run_Folder_Lock(const QString &lock_path);

#endif
