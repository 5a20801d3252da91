/*
 * Opens a path for reading once the system has told what kind of file it is and how large, then
 * takes its content in chunks up to a bound. Regular_File_Read chains the two steps; a caller may
 * also run them apart, handing the same QFile from one to the other. On Unix the checks run on a
 * descriptor that the QFile then takes over, elsewhere on the path before opening. The bound is
 * tested on the reported size and again on the bytes that arrive.
 */
#include "image/regular_file.h"

#include <QFileInfo>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 Read_Chunk = 1 << 20;

void Set(qint64 *out, qint64 value)
{
    if (out)
        *out = value;
}

void Set(QString *out, const QString &value)
{
    if (out)
        *out = value;
}

} // namespace

Regular_File_Fault Regular_File_Open(QFile *file, const QString &path, qint64 max_bytes, QIODevice::OpenMode extra,
                                     qint64 *size, QString *reason)
{
    if (!file || path.isEmpty())
        return Regular_File_Fault::Cannot_Open;
    file->close();
#ifdef Q_OS_UNIX
    // Opened without waiting, so a pipe is told by what it is, not by a hang; then looked at
    // through the descriptor itself, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Set(reason, qt_error_string(errno));
        return Regular_File_Fault::Cannot_Open;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        Set(reason, qt_error_string(errno));
        ::close(fd);
        return Regular_File_Fault::Cannot_Open;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return Regular_File_Fault::Not_Regular;
    }
    // Set before the bound is tested, so a caller told Too_Large still learns the size.
    Set(size, qint64(status.st_size));
    if (qint64(status.st_size) > max_bytes) {
        ::close(fd);
        return Regular_File_Fault::Too_Large;
    }
    // O_NONBLOCK served only the opening, so it is cleared before the QFile takes over the
    // descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file->open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        Set(reason, file->errorString());
        ::close(fd);
        return Regular_File_Fault::Cannot_Open;
    }
    return Regular_File_Fault::None;
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        Set(reason, QStringLiteral("No such file"));
        return Regular_File_Fault::Cannot_Open;
    }
    if (!info.isFile())
        return Regular_File_Fault::Not_Regular;
    Set(size, info.size());
    if (info.size() > max_bytes)
        return Regular_File_Fault::Too_Large;
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly | extra)) {
        Set(reason, file->errorString());
        return Regular_File_Fault::Cannot_Open;
    }
    return Regular_File_Fault::None;
#endif
}

Regular_File_Fault Regular_File_Read_Open(QFile *file, qint64 max_bytes, QByteArray *bytes, QString *reason)
{
    if (!file || !file->isOpen())
        return Regular_File_Fault::Cannot_Open;
    // A byte array holds less than 2 GiB.
    max_bytes = qBound<qint64>(0, max_bytes, std::numeric_limits<int>::max() - 1);
    QByteArray read;
    read.reserve(int(qBound<qint64>(0, file->size(), max_bytes)));
    while (read.size() <= max_bytes) {
        // Asks for up to one byte more than allowed, to tell a full file from an overlong one:
        // with max_bytes 10, an 11th byte ends the loop and gives Too_Large, while a file of
        // exactly 10 gets an empty chunk next.
        const QByteArray chunk = file->read(qMin(Read_Chunk, max_bytes + 1 - read.size()));
        if (chunk.isEmpty())
            break;
        read += chunk;
    }
    // An empty chunk ends the loop at the end of the file and on a read error alike. Without this
    // check a read that broke off would pass as the whole file.
    if (file->error() != QFileDevice::NoError) {
        Set(reason, file->errorString());
        return Regular_File_Fault::Cannot_Open;
    }
    if (read.size() > max_bytes)
        return Regular_File_Fault::Too_Large;
    *bytes = read;
    return Regular_File_Fault::None;
}

Regular_File_Fault Regular_File_Read(const QString &path, qint64 max_bytes, QByteArray *bytes,
                                     QIODevice::OpenMode extra, qint64 *size, QString *reason)
{
    QFile file;
    qint64 known = 0;
    Regular_File_Fault fault = Regular_File_Open(&file, path, max_bytes, extra, &known, reason);
    if (fault == Regular_File_Fault::None) {
        fault = Regular_File_Read_Open(&file, max_bytes, bytes, reason);
        // The size seen at opening was within the bound, yet more bytes arrived. The size is
        // raised to at least one past the bound so that it agrees with the fault.
        if (fault == Regular_File_Fault::Too_Large)
            known = qMax(known, max_bytes + 1);
    }
    Set(size, known);
    return fault;
}
