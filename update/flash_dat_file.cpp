#include "update/flash_dat_file.h"

#include "image/hex_convert.h"
#include "image/record_line.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool All_Hex(const char *text, int length)
{
    for (int i = 0; i < length; ++i) {
        if (Hex_Digit_Value(QLatin1Char(text[i])) < 0)
            return false;
    }
    return true;
}

bool Is_Space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QString Line_Message(const char *text, int line)
{
    return QString::fromLatin1(text).arg(line);
}

} // namespace

bool Flash_Dat_Parse(const QByteArray &text, Flash_Dat_Parse_Result *out, QString *message)
{
    if (!out)
        return false;
    auto fail = [message](const QString &why) {
        if (message)
            *message = why;
        return false;
    };

    Flash_Dat_Parse_Result result;
    quint64 previous_end = 0;
    const char *data = text.constData();
    const int size = text.size();
    int line_number = 0;
    for (int start = 0; start <= size;) {
        int stop = text.indexOf('\n', start);
        if (stop < 0)
            stop = size;
        ++line_number;
        int from = start;
        int to = stop;
        start = stop + 1;
        while (from < to && Is_Space(data[from]))
            ++from;
        while (to > from && Is_Space(data[to - 1]))
            --to;
        const int length = to - from;
        if (length == 0)
            continue;
        const char *line = data + from;

        qint64 header_address = 0;
        qint64 header_count = 0;
        if (!Record_Line::Read_Header(QByteArray::fromRawData(line, length), &header_address, &header_count))
            return fail(Line_Message("line %1: invalid DAT header", line_number));
        const quint32 address = quint32(header_address);
        const int count = int(header_count);
        if (count == 0 || count > Flash_Dat::Max_Record_Bytes)
            return fail(Line_Message("line %1: invalid DAT address or length", line_number));
        if (length != Flash_Dat::Header_Digits + 2 * count)
            return fail(Line_Message("line %1: DAT payload length mismatch", line_number));
        if (!All_Hex(line + Flash_Dat::Header_Digits, 2 * count))
            return fail(Line_Message("line %1: DAT payload is not hexadecimal", line_number));
        const quint64 end = quint64(address) + quint64(count);
        if (end > Flash_Dat::Flash_Size || (!result.Records.isEmpty() && address < previous_end))
            return fail(Line_Message("line %1: DAT address is out of order, overlapping, or outside SPI Flash",
                                     line_number));
        Flash_Dat_Record record;
        record.Address = address;
        record.Data = QByteArray::fromHex(QByteArray::fromRawData(line + Flash_Dat::Header_Digits, 2 * count));
        if (record.Data.size() != count)
            return fail(Line_Message("line %1: DAT payload decode failed", line_number));
        result.Records.append(record);
        result.Total_Bytes += quint64(count);
        previous_end = end;
    }

    if (result.Records.isEmpty())
        return fail(QStringLiteral("DAT file contains no records"));
    const Flash_Dat_Record &last = result.Records.last();
    result.First_Address = result.Records.first().Address;
    result.Last_Address = last.Address + quint32(last.Data.size()) - 1;
    if (result.Last_Address == result.First_Address)
        return fail(QStringLiteral("DAT file span must contain at least two bytes"));
    result.Blocks = Flash_Dat_Merge_Blocks(result.Records);
    *out = result;
    if (message && !message->isEmpty())
        message->clear();
    return true;
}

QVector<Flash_Dat_Record> Flash_Dat_Merge_Blocks(const QVector<Flash_Dat_Record> &records)
{
    QVector<Flash_Dat_Record> blocks;
    Flash_Dat_Record current;
    for (const Flash_Dat_Record &record : records) {
        if (!current.Data.isEmpty()
            && (quint64(record.Address) != quint64(current.Address) + quint64(current.Data.size())
                || current.Data.size() + record.Data.size() > Flash_Dat::Max_Block_Bytes)) {
            blocks.append(current);
            current = Flash_Dat_Record();
        }
        if (current.Data.isEmpty())
            current.Address = record.Address;
        current.Data.append(record.Data);
        if (record.Data.size() < Flash_Dat::Joinable_Record_Bytes) {
            blocks.append(current);
            current = Flash_Dat_Record();
        }
    }
    if (!current.Data.isEmpty())
        blocks.append(current);
    return blocks;
}

bool Flash_Dat_File_Load(const QString &path, Flash_Dat_File *out, QVector<Flash_Dat_Record> *records,
                         const Update_Event_Sink &report)
{
    if (!out || path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        report(Update_Event_Level::Error, QCoreApplication::translate("Flash_Dat_File", "Flash数据文件打开失败！"));
        return false;
    }
    QString message;
    if (file.size() > Flash_Dat::Max_File_Bytes) {
        report(Update_Event_Level::Error, QCoreApplication::translate("Flash_Dat_File", "Flash数据文件格式错误！"));
        report(Update_Event_Level::Normal, QStringLiteral("DAT parser: file is %1 bytes, larger than any flash-data file "
                                                          "(at most %2 bytes)")
                                               .arg(file.size())
                                               .arg(Flash_Dat::Max_File_Bytes));
        return false;
    }
    const QByteArray text = file.readAll();
    file.close();
    Flash_Dat_Parse_Result parsed;
    if (!Flash_Dat_Parse(text, &parsed, &message)) {
        report(Update_Event_Level::Error, QCoreApplication::translate("Flash_Dat_File", "Flash数据文件格式错误！"));
        report(Update_Event_Level::Normal, QStringLiteral("DAT parser: ") + message);
        return false;
    }
    out->Path = path;
    out->First_Address = parsed.First_Address;
    out->Last_Address = parsed.Last_Address;
    out->Total_Bytes = parsed.Total_Bytes;
    out->Blocks = parsed.Blocks;
    if (records)
        *records = parsed.Records;
    return true;
}

bool Flash_Dat_Files_Prepare(const QStringList &paths, bool has_flash, QVector<Flash_Dat_File> *files,
                             quint64 *total_bytes, const Update_Event_Sink &report)
{
    files->clear();
    *total_bytes = 0;
    if (!has_flash)
        return true;

    struct Owned_Record
    {
        quint32 Address;
        quint32 Length;
        int File;
    };
    QVector<Owned_Record> all;
    quint64 total = 0;
    for (const QString &path : paths) {
        Flash_Dat_File file;
        QVector<Flash_Dat_Record> records;
        if (!Flash_Dat_File_Load(path, &file, &records, report)) {
            files->clear();
            return false;
        }
        for (const Flash_Dat_Record &r : records)
            all.append({r.Address, quint32(r.Data.size()), files->size()});
        files->append(file);
        total += file.Total_Bytes;
    }

    std::stable_sort(all.begin(), all.end(),
                     [](const Owned_Record &a, const Owned_Record &b) { return a.Address < b.Address; });
    for (int i = 0; i < all.size(); ++i) {
        const quint64 end = quint64(all.at(i).Address) + all.at(i).Length;
        const bool wraps = end > 0xFFFFFFFFull + 1;
        if (wraps || (i + 1 < all.size() && all.at(i + 1).Address < end)) {
            // Name the two files and where they meet, so the user knows which to drop.
            const int other = i + 1 < all.size() ? all.at(i + 1).File : all.at(i).File;
            const QString first = QFileInfo(files->at(all.at(i).File).Path).fileName();
            const QString second = QFileInfo(files->at(other).Path).fileName();
            const quint32 at = i + 1 < all.size() ? all.at(i + 1).Address : all.at(i).Address;
            report(Update_Event_Level::Error, QCoreApplication::translate("Flash_Dat_File", "Flash数据文件格式错误！"));
            report(Update_Event_Level::Normal, QStringLiteral("DAT overlap: ")
                                                   + QStringLiteral("Flash DAT files contain overlapping records")
                                                   + QStringLiteral(" (%1, %2 at %3)").arg(first, second,
                                                                                          Hex_Address_Text(at)));
            files->clear();
            return false;
        }
    }

    *total_bytes = total;
    report(Update_Event_Level::Normal,
           QCoreApplication::translate("Flash_Dat_File", "进度诊断：Flash待写入=%1字节，文件数=%2。")
               .arg(total)
               .arg(files->size()));
    return true;
}
