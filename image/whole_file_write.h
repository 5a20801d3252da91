#ifndef WHOLE_FILE_WRITE_H
#define WHOLE_FILE_WRITE_H

#include <QByteArray>
#include <QString>

// Why a file was not written. Whatever the kind, the file that was there before is as it was.
struct FILE_WRITE_FAULT
{
    enum Kind {
        None,
        No_Temporary_File,  // the folder takes no new file beside the target (read-only, missing)
        Write_Failed,       // the new content did not reach the disk whole (full disk, I/O error)
    };
    Kind What = None;
    QString Folder;  // the target's folder
    QString Reason;  // the file system's own words; empty when it gave none
};

// Writes bytes as the whole new content of path: into a temporary file beside it, which replaces
// the old file only once complete. Never in place, so neither a failure nor a kill leaves a file
// cut short. With text, line feeds become the platform's line ends.
FILE_WRITE_FAULT Write_Whole_File(const QString &path, const QByteArray &bytes, bool text = false);

#endif  // WHOLE_FILE_WRITE_H
