#ifndef FILE_WRITE_FAULT_TEXT_H
#define FILE_WRITE_FAULT_TEXT_H

#include "image/whole_file_write.h"

#include <QString>

// The file system's reason as given, or the words for none.
QString File_System_Reason(const QString &reason);

// Why a file was not written, for the user: the folder that takes no file, or the file system's
// own reason. Empty when there was no fault.
QString File_Write_Fault_Text(const FILE_WRITE_FAULT &fault);

#endif
