#include "image/whole_file_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Reason_Of(const QFileDevice &file)
{
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

}  // namespace

FILE_WRITE_FAULT Write_Whole_File(const QString &path, const QByteArray &bytes, bool text)
{
    FILE_WRITE_FAULT fault;
    fault.Folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The fallback would empty the old file and write it in place where the folder takes no
    // temporary file: a full disk or a kill then leaves it cut short.
    file.setDirectWriteFallback(false);
    // Unbuffered: a short write is seen where it happens, and the write of the rest says why.
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (text)
        mode |= QIODevice::Text;
    if (!file.open(mode)) {
        const QFileInfo target(path);
        fault.What = target.exists() && !target.isWritable() ? FILE_WRITE_FAULT::Write_Failed
                                                             : FILE_WRITE_FAULT::No_Temporary_File;
        fault.Reason = Reason_Of(file);
        return fault;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written == bytes.size() && file.commit())
        return FILE_WRITE_FAULT();
    fault.What = FILE_WRITE_FAULT::Write_Failed;
    fault.Reason = Reason_Of(file);
    file.cancelWriting();
    return fault;
}
