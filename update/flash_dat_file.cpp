/*
 * Reads flash-data files, validates their record lines and joins the records into write blocks.
 * Flash_Dat_Walk holds the line checks and hands each valid record to a callback: Flash_Dat_Parse
 * uses it to decode and collect records, Flash_Dat_Files_Prepare to mark the flash bytes each file
 * writes. Preparing a run therefore takes two passes, first checking all files against one shared
 * ownership map, then loading each through Flash_Dat_File_Load. Parser messages travel back
 * through a string, and the file-level functions pass them to the report sink after a general
 * error text.
 */
#include "update/flash_dat_file.h"

#include "image/hex_convert.h"
#include "image/record_line.h"
#include "image/regular_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

bool All_Hex(const char *text, int length)
{
    for (int i = 0; i < length; ++i) {
        // QByteArray::fromHex skips characters that are not hex digits instead of failing, so the
        // digits are tested one by one before anything decodes them.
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
    // Everything is gathered in a local result and copied to the caller only at the end, which
    // keeps *out untouched when a later line fails.
    Flash_Dat_Parse_Result result;
    const bool walked = Flash_Dat_Walk(
        text,
        [&result](quint32 address, int count, const char *digits, int line_number, QString *why) {
            Flash_Dat_Record record;
            record.Address = address;
            // The raw view borrows the digits from the text without copying them; fromHex then
            // creates bytes of its own, so the record can outlive the text.
            record.Data = QByteArray::fromHex(QByteArray::fromRawData(digits, 2 * count));
            if (record.Data.size() != count) {
                *why = Line_Message("line %1: DAT payload decode failed", line_number);
                return false;
            }
            result.Records.append(record);
            result.Total_Bytes += quint64(count);
            return true;
        },
        message);
    if (!walked)
        return false;
    // A successful walk has seen at least one record, so first() and last() are valid here. A last
    // record of 32 bytes at 0x1000 gives the inclusive end 0x101F.
    const Flash_Dat_Record &last = result.Records.last();
    result.First_Address = result.Records.first().Address;
    result.Last_Address = last.Address + quint32(last.Data.size()) - 1;
    result.Blocks = Flash_Dat_Merge_Blocks(result.Records);
    *out = result;
    if (message && !message->isEmpty())
        message->clear();
    return true;
}

bool Flash_Dat_Walk(const QByteArray &text, const Flash_Dat_Take &take, QString *message)
{
    auto fail = [message](const QString &why) {
        if (message)
            *message = why;
        return false;
    };

    // Ends are exclusive and kept in 64 bits.
    quint64 previous_end = 0;
    bool any = false;
    quint32 first = 0;
    quint64 last_end = 0;
    const char *data = text.constData();
    const int size = text.size();
    int line_number = 0;
    // The bound includes size so that a last line without a newline is handled; after a closing
    // newline this only adds one empty line. An empty text makes one pass and then fails for
    // having no records.
    for (int start = 0; start <= size;) {
        int stop = text.indexOf('\n', start);
        if (stop < 0)
            stop = size;
        // Blank lines are counted before they are skipped, so the numbers in messages match those
        // of a text editor.
        ++line_number;
        int from = start;
        int to = stop;
        // The next start is set before any continue, otherwise a blank line would be visited
        // forever.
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
        // The length must match exactly: a count of 32 needs the header digits plus 64 payload
        // digits, with nothing after them.
        if (length != Flash_Dat::Header_Digits + 2 * count)
            return fail(Line_Message("line %1: DAT payload length mismatch", line_number));
        if (!All_Hex(line + Flash_Dat::Header_Digits, 2 * count))
            return fail(Line_Message("line %1: DAT payload is not hexadecimal", line_number));
        // The sum is widened first, since an address near the top of 32 bits would wrap round and
        // seem to lie inside the flash. One byte at 0x7FFFFF ends at 0x800000 and is accepted, two
        // bytes are not. A record may start exactly where the previous one ended.
        const quint64 end = quint64(address) + quint64(count);
        if (end > Flash_Dat::Flash_Size || (any && address < previous_end))
            return fail(Line_Message("line %1: DAT address is out of order, overlapping, or outside SPI Flash",
                                     line_number));
        QString why;
        // The callback runs after all checks on the line, so it can rely on the address range
        // being inside the flash. It has already seen the earlier records when a later line fails,
        // so its results count only if the walk returns true.
        if (take && !take(address, count, line + Flash_Dat::Header_Digits, line_number, &why))
            return fail(why);
        if (!any)
            first = address;
        any = true;
        previous_end = end;
        last_end = end;
    }

    if (!any)
        return fail(QStringLiteral("DAT file contains no records"));
    // This is true only for a file whose single record holds one byte.
    if (last_end - 1 == first)
        return fail(QStringLiteral("DAT file span must contain at least two bytes"));
    return true;
}

QVector<Flash_Dat_Record> Flash_Dat_Merge_Blocks(const QVector<Flash_Dat_Record> &records)
{
    QVector<Flash_Dat_Record> blocks;
    Flash_Dat_Record current;
    for (const Flash_Dat_Record &record : records) {
        // Empty data in current means that no block is open. Records are never split: sixteen
        // adjacent records of 32 bytes fill a block of 512, and the seventeenth starts the next.
        if (!current.Data.isEmpty()
            && (quint64(record.Address) != quint64(current.Address) + quint64(current.Data.size())
                || current.Data.size() + record.Data.size() > Flash_Dat::Max_Block_Bytes)) {
            blocks.append(current);
            current = Flash_Dat_Record();
        }
        if (current.Data.isEmpty())
            current.Address = record.Address;
        current.Data.append(record.Data);
        // A short record still joins the open block before closing it. With 32 bytes at 0x1000, 16
        // at 0x1020 and 32 at 0x1030, the blocks are 48 bytes at 0x1000 and 32 at 0x1030, although
        // all three are adjacent.
        if (record.Data.size() < Flash_Dat::Joinable_Record_Bytes) {
            blocks.append(current);
            current = Flash_Dat_Record();
        }
    }
    if (!current.Data.isEmpty())
        blocks.append(current);
    return blocks;
}

namespace {

QString Format_Error_Text()
{
    return QCoreApplication::translate("Flash_Dat_File", "Flash数据文件格式错误！");
}

// The whole text of one file, read only when it is a regular file no larger than any flash-data
// file can be.
bool Flash_Dat_Text_Read(const QString &path, QByteArray *text, const Update_Event_Sink &report)
{
    qint64 size = 0;
    switch (Regular_File_Read(path, Flash_Dat::Max_File_Bytes, text, QIODevice::Text, &size)) {
    case Regular_File_Fault::None:
        return true;
    case Regular_File_Fault::Too_Large:
        report(Update_Event_Level::Error, Format_Error_Text());
        report(Update_Event_Level::Normal,
               QStringLiteral("DAT parser: file is %1 bytes, larger than any flash-data file (at most %2 bytes)")
                   .arg(size)
                   .arg(Flash_Dat::Max_File_Bytes));
        return false;
    case Regular_File_Fault::Cannot_Open:
    case Regular_File_Fault::Not_Regular:
        break;
    }
    report(Update_Event_Level::Error, QCoreApplication::translate("Flash_Dat_File", "Flash数据文件打开失败！"));
    return false;
}

void Parser_Fault_Report(const QString &message, const Update_Event_Sink &report)
{
    report(Update_Event_Level::Error, Format_Error_Text());
    report(Update_Event_Level::Normal, QStringLiteral("DAT parser: ") + message);
}

} // namespace

bool Flash_Dat_File_Load(const QString &path, Flash_Dat_File *out, QVector<Flash_Dat_Record> *records,
                         const Update_Event_Sink &report)
{
    // An empty path fails without a report, unlike a file that cannot be opened.
    if (!out || path.isEmpty())
        return false;
    QByteArray text;
    if (!Flash_Dat_Text_Read(path, &text, report))
        return false;
    Flash_Dat_Parse_Result parsed;
    QString message;
    if (!Flash_Dat_Parse(text, &parsed, &message)) {
        Parser_Fault_Report(message, report);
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
    // Clearing the outputs first means that each early return below leaves an empty list and a
    // total of zero.
    files->clear();
    *total_bytes = 0;
    if (!has_flash)
        return true;

    // Every file is checked, and the flash bytes each writes are marked with its number, before
    // any file is loaded: files that write a common byte are refused with little more memory than
    // one file's text and the map of the flash.
    QVector<quint16> owners(int(Flash_Dat::Flash_Size), 0);
    // Taking the pointer once avoids the detach check of a non-const QVector access for every
    // flash byte; the vector must not be resized while it is in use.
    quint16 *owner = owners.data();
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        if (path.isEmpty())
            return false;
        QByteArray text;
        if (!Flash_Dat_Text_Read(path, &text, report))
            return false;
        // Zero means unowned, so the first file marks with 1 and its index is found again as mark
        // minus 1. From the 65535th file on, the files share one mark, which still shows that a
        // byte is taken.
        const quint16 mark = quint16(qMin(i + 1, 0xFFFF));
        QString message;
        int other = -1;
        quint32 common = 0;
        const bool walked = Flash_Dat_Walk(
            text,
            [&](quint32 address, int count, const char *, int, QString *) {
                for (quint32 at = address; at < address + quint32(count); ++at) {
                    // The walk refuses overlaps within one file, so a mark found here comes from
                    // an earlier entry of the list. The same file listed twice is refused at its
                    // first byte.
                    if (owner[at] != 0) {
                        other = owner[at] - 1;
                        common = at;
                        return false;
                    }
                    owner[at] = mark;
                }
                return true;
            },
            &message);
        // This is tested before walked because the callback stops the walk without a message, and
        // the parser report would then be empty.
        if (other >= 0) {
            // Name the two files and where they meet, so the user knows which to drop.
            report(Update_Event_Level::Error, Format_Error_Text());
            report(Update_Event_Level::Normal,
                   QStringLiteral("DAT overlap: ") + QStringLiteral("Flash DAT files contain overlapping records")
                       + QStringLiteral(" (%1, %2 at %3)")
                             .arg(QFileInfo(paths.at(other)).fileName(), QFileInfo(path).fileName(),
                                  Hex_Address_Text(common)));
            return false;
        }
        if (!walked) {
            Parser_Fault_Report(message, report);
            return false;
        }
    }

    // The second pass reads each file again and keeps only its blocks. The total is handed over
    // after the last file, so a failure here leaves it at zero.
    quint64 total = 0;
    for (const QString &path : paths) {
        Flash_Dat_File file;
        if (!Flash_Dat_File_Load(path, &file, nullptr, report)) {
            files->clear();
            return false;
        }
        files->append(file);
        total += file.Total_Bytes;
    }
    *total_bytes = total;
    report(Update_Event_Level::Normal,
           QCoreApplication::translate("Flash_Dat_File", "进度诊断：Flash待写入=%1字节，文件数=%2。")
               .arg(total)
               .arg(files->size()));
    return true;
}
