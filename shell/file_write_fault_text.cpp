/*
 * Turns a file write fault into a sentence for the user, with fixed words where the file system
 * gave no reason.
 */
#include "shell/file_write_fault_text.h"

#include <QCoreApplication>

QString File_System_Reason(const QString &reason)
{
    return reason.isEmpty() ? QCoreApplication::translate("File_Write_Fault", "文件系统未说明原因") : reason;
}

QString File_Write_Fault_Text(const FILE_WRITE_FAULT &fault)
{
    const QString reason = File_System_Reason(fault.Reason);
    switch (fault.What) {
    // None leaves the switch for the empty string at the end, which Save_Document takes as nothing
    // to add.
    case FILE_WRITE_FAULT::None:
        break;
    case FILE_WRITE_FAULT::No_Temporary_File:
        return QCoreApplication::translate("File_Write_Fault",
                                           "文件夹“%1”不可写入，无法在其中创建临时文件（%2）。文件从不在原处改写，原有文件保持不变。")
            .arg(fault.Folder, reason);
    case FILE_WRITE_FAULT::Write_Failed:
        return QCoreApplication::translate("File_Write_Fault", "写入失败：%1").arg(reason);
    }
    return QString();
}
