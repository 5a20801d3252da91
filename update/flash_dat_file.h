#ifndef FLASH_DAT_FILE_H
#define FLASH_DAT_FILE_H

#include "image/record_line.h"
#include "update/update_report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Flash-data files (".Dat", ".PF"): the image's record lines (image/record_line.h) with counts of
// 1-512, in ascending non-overlapping order inside the 8 MiB device flash.
namespace Flash_Dat {
constexpr quint32 Flash_Size = 0x800000;
constexpr int Max_Record_Bytes = 512;
constexpr int Max_Block_Bytes = 512;
// A record shorter than this always ends its write block.
constexpr int Joinable_Record_Bytes = 32;
constexpr int Header_Digits = Record_Line::Header_Digits;
// The largest file that can be valid: a record line of one byte (12 + 2 digits, CR LF) for every
// byte of the flash.
constexpr qint64 Max_File_Bytes = qint64(Flash_Size) * 16;
} // namespace Flash_Dat

// One record line, and also one write block.
struct Flash_Dat_Record
{
    quint32 Address = 0;
    QByteArray Data;
};

struct Flash_Dat_Parse_Result
{
    QVector<Flash_Dat_Record> Records;   // file order
    QVector<Flash_Dat_Record> Blocks;    // merged, ascending
    quint32 First_Address = 0;
    quint32 Last_Address = 0;            // inclusive
    quint64 Total_Bytes = 0;
};

// One loaded file as the worker keeps it.
struct Flash_Dat_File
{
    QString Path;
    quint32 First_Address = 0;
    quint32 Last_Address = 0;            // inclusive
    quint64 Total_Bytes = 0;
    QVector<Flash_Dat_Record> Blocks;
};

// Parses a whole file's text. On failure *out is untouched and *message names the first fault
// (with its 1-based line number); on success a given message is emptied.
bool Flash_Dat_Parse(const QByteArray &text, Flash_Dat_Parse_Result *out, QString *message);

// Checks a whole file's text as Flash_Dat_Parse does and hands each record, in file order, to
// take (its address, count, data digits and line number) without decoding it; take may stop the
// walk with a message of its own. False at the first fault, its message in *message.
using Flash_Dat_Take =
    std::function<bool(quint32 address, int count, const char *digits, int line_number, QString *message)>;
bool Flash_Dat_Walk(const QByteArray &text, const Flash_Dat_Take &take, QString *message);

// Joins adjacent records of 32 bytes and more into blocks of at most 512 bytes; a gap or a short
// record ends a block.
QVector<Flash_Dat_Record> Flash_Dat_Merge_Blocks(const QVector<Flash_Dat_Record> &records);

// Reads and parses one file; failures go to report ("Flash数据文件打开失败！", or
// "Flash数据文件格式错误！" and "DAT parser: " with the parser's message) and leave *out and
// *records untouched.
bool Flash_Dat_File_Load(const QString &path, Flash_Dat_File *out, QVector<Flash_Dat_Record> *records,
                         const Update_Event_Sink &report);

// Loads every file of the run in order and refuses files that write a common byte; every file is
// checked, the common bytes included, before any is loaded. With has_flash false nothing is
// loaded. On failure *files is emptied.
bool Flash_Dat_Files_Prepare(const QStringList &paths, bool has_flash, QVector<Flash_Dat_File> *files,
                             quint64 *total_bytes, const Update_Event_Sink &report);

#endif
