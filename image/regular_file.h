#ifndef REGULAR_FILE_H
#define REGULAR_FILE_H

#include <QByteArray>
#include <QFile>
#include <QString>

// A file the user chose or dropped, or one found in a folder, is read only when it is a regular
// file (a link counts as what it points at): opening a named pipe waits for a writer for good, a
// device reads without end and reports no size. Its size is bounded before a byte is read.

enum class Regular_File_Fault {
    None,
    Cannot_Open,  // missing, not permitted, or the read failed
    Not_Regular,  // a folder, pipe, device or socket
    Too_Large,    // more than the caller's bound
};

// Opens path read-only (extra may add QIODevice::Text) when it is a regular file of at most
// max_bytes. *size, when given, gets the file's size once it is known; *reason, when given, the
// system's words for a failed open. On failure the file is left closed.
Regular_File_Fault Regular_File_Open(QFile *file, const QString &path, qint64 max_bytes,
                                     QIODevice::OpenMode extra = QIODevice::NotOpen, qint64 *size = nullptr,
                                     QString *reason = nullptr);

// The rest of a file Regular_File_Open opened, never more than max_bytes (Too_Large past them),
// also from a file that grows while it is read. On failure *bytes is left as it was.
Regular_File_Fault Regular_File_Read_Open(QFile *file, qint64 max_bytes, QByteArray *bytes, QString *reason = nullptr);

// The whole file, as Regular_File_Open opens it; never more than max_bytes are taken, also from a
// file that grows while it is read. On failure *bytes is left as it was.
Regular_File_Fault Regular_File_Read(const QString &path, qint64 max_bytes, QByteArray *bytes,
                                     QIODevice::OpenMode extra = QIODevice::NotOpen, qint64 *size = nullptr,
                                     QString *reason = nullptr);

#endif
