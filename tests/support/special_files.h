#ifndef SPECIAL_FILES_H
#define SPECIAL_FILES_H

#include <QFile>
#include <QString>

#include <sys/stat.h>

// Paths that name no regular file, as a user may choose or drop them: a link to a device that
// reads without end, and a named pipe that no one writes (opening it to read waits for good).
inline bool Link_To_Endless_Device(const QString &path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

inline bool Make_Named_Pipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

#endif
