/*
 * Keeps the radio image as text made of hexadecimal record lines and serves reads and writes by
 * memory address. A load takes a file through a size limit, a cut at the first zero byte and a
 * line check, then indexes it, adds a scan-edge block if none is there, migrates the layout and
 * only then replaces the current image. The index and the text belong together: a binary search
 * over the index finds the line, and the line's header is read again from the text. Overwriting
 * bytes in place leaves positions alone, whereas inserting or replacing blocks moves lines and so
 * ends with a new index. Saving cuts the records into document-sized lines and checks the result
 * by the same rules as a load before the file is written.
 */
#include "image/data_file_read_write.h"
#include "image/hex_convert.h"

#include "image/memory_map.h"
#include "image/record_line.h"
#include "image/regular_file.h"

#include <QDebug>
#include <QDir>

#include <limits>

namespace {

using Record_Line::Address_Digits;
using Record_Line::Count_Digits;
constexpr int Header_Chars = Record_Line::Header_Digits;  // data starts here
constexpr int Block_Chunk_Bytes = 0x8000;                  // a larger block is split into lines of this size

qint64 Parse_Hex(const QChar *d, int digits)
{
    // Callers take a negative result to mean that the field is not hexadecimal.
    return Record_Line::Hex_Field(d, digits);
}

// A record address must also fit the int the index holds.
qint64 Parse_Addr(const QChar *d)
{
    // Not hexadecimal and too large for an int both come back as -1, which the callers clamp to
    // address 0.
    const qint64 v = Parse_Hex(d, Address_Digits);
    return v > std::numeric_limits<int>::max() ? -1 : v;
}

QString Line_Header(qint64 address, qint64 count)
{
    QString out;
    out.reserve(Header_Chars);
    Record_Line::Append_Header(out, address, count);
    return out;
}

// Record lines for a block, each followed by a line feed.
QString Block_Lines(int address, const QByteArray &bytes)
{
    // The limit for a single line is Max_Count, not the chunk size, so a block longer than 0x8000
    // bytes stays whole while it is within Max_Count. An empty block gives a header with count 0
    // and no data.
    if (bytes.size() <= Record_Line::Max_Count)
        return Line_Header(address, bytes.size()) + DATA_FILE_READ_WRITE::Bytes_To_Hex_String(bytes)
               + QLatin1Char('\n');
    QString out;
    // A block of 0x12000 bytes that has to be split becomes lines of 0x8000, 0x8000 and 0x2000
    // bytes, at the address plus 0, 0x8000 and 0x10000.
    for (int offset = 0; offset < bytes.size(); offset += Block_Chunk_Bytes) {
        const QByteArray part = bytes.mid(offset, Block_Chunk_Bytes);
        out += Line_Header(qint64(address) + offset, part.size());
        out += DATA_FILE_READ_WRITE::Bytes_To_Hex_String(part);
        out += QLatin1Char('\n');
    }
    return out;
}

// One line of a text: where it starts, its characters of its own (a carriage return before its line
// feed is not), its number counting every line from 1, and its address when it is a record line.
struct Text_Line
{
    int Pos = 0;
    int Line_Feed = 0;
    int Length = 0;
    int Number = 0;
    bool Is_Record = false;
    qint64 Address = -1;
};

// Hands every line of the text to visit, in order, until visit returns false. Only text followed by a
// line feed is a line. The check, the index and both writers walk lines through this, so all of them
// take the same lines for records.
template <typename Visit>
void For_Each_Line(const QString &text, Visit visit)
{
    // This pointer is used for the whole walk, so visit must not change the text. Code that builds
    // new text collects it in a separate string.
    const QChar *d = text.constData();
    int number = 0;
    for (int pos = 0;;) {
        const int line_feed = text.indexOf(QLatin1Char('\n'), pos);
        if (line_feed < 0)
            return;
        Text_Line line;
        line.Pos = pos;
        line.Line_Feed = line_feed;
        line.Number = ++number;
        line.Length = Record_Line::Content_Length(d + pos, line_feed - pos);
        line.Is_Record = Record_Line::Is_Record_Line(d + pos, line_feed - pos, &line.Address);
        pos = line_feed + 1;
        if (!visit(line))
            return;
    }
}

QString Addr_Text(qint64 address)
{
    // Padded to the width of the address field, so an address in the log looks the way it does in
    // the document.
    return QString::number(address, 16).toUpper().rightJustified(Address_Digits, QLatin1Char('0'));
}

// The fault in words for the log; the shell words it for the user.
QString Fault_Log_Text(const LOAD_FAULT &fault)
{
    const QString at = QStringLiteral("line %1 (address %2): ").arg(fault.Line).arg(Addr_Text(fault.Address));
    switch (fault.What) {
    case LOAD_FAULT::None:
        return QString();
    case LOAD_FAULT::Cannot_Open:
        return QStringLiteral("cannot open: ") + fault.Reason;
    case LOAD_FAULT::Not_A_File:
        return QStringLiteral("not a regular file");
    case LOAD_FAULT::Too_Large:
        return QStringLiteral("%1 bytes, more than a document can hold").arg(fault.File_Size);
    case LOAD_FAULT::Bad_Count:
        return at + QStringLiteral("count \"%1\" is not hexadecimal").arg(fault.Count_Text);
    case LOAD_FAULT::Bad_Data:
        return at + QStringLiteral("data is not hexadecimal");
    case LOAD_FAULT::Count_Mismatch:
        return at + QStringLiteral("count %1 but %2 data bytes").arg(fault.Count).arg(fault.Data_Bytes);
    case LOAD_FAULT::Outside_Range:
        return at + QStringLiteral("%1 bytes outside the document range").arg(fault.Count);
    case LOAD_FAULT::Out_Of_Order:
        return at + QStringLiteral("below the line before, at %1").arg(Addr_Text(fault.Previous_Address));
    case LOAD_FAULT::Overlap:
        return at + QStringLiteral("overlaps the line before, %1 bytes at %2")
                        .arg(fault.Previous_Count)
                        .arg(Addr_Text(fault.Previous_Address));
    case LOAD_FAULT::No_Records:
        return QStringLiteral("no record line");
    case LOAD_FAULT::Migration_Failed:
        return QStringLiteral("layout migration failed");
    }
    return QString();
}

}  // namespace

QString DATA_FILE_READ_WRITE::Working_File_Path()
{
    // The current directory is asked for on each call, so the path follows the process if that
    // directory changes.
    return QDir::currentPath() + QLatin1Char('/') + Working_File_Name();
}

DATA_FILE_READ_WRITE::DATA_FILE_READ_WRITE(QString file_name)
    : Current_File_Name(std::move(file_name))
{
}

LOAD_FAULT DATA_FILE_READ_WRITE::Check_Record_Lines(const QString &text)
{
    // The fault is filled in while a line is being checked and cleared once the line passes.
    // Leaving the walk early therefore returns the details of the first bad line, and reaching the
    // end returns None.
    LOAD_FAULT fault;
    const QChar *d = text.constData();
    // -1 means no record line has been accepted yet, so the first one is not compared with a
    // predecessor.
    qint64 previous_start = -1;
    qint64 previous_count = 0;
    // Lines that are no record are never indexed and are dropped on writing.
    For_Each_Line(text, [&](const Text_Line &record) {
        if (!record.Is_Record)
            return true;
        const QChar *line = d + record.Pos;
        const qint64 start = record.Address;
        fault = LOAD_FAULT();
        fault.Line = record.Number;
        fault.Address = start;
        const qint64 count = Parse_Hex(line + Address_Digits, Count_Digits);
        if (count < 0) {
            fault.What = LOAD_FAULT::Bad_Count;
            fault.Count_Text = QString(line + Address_Digits, Count_Digits);
            return false;
        }
        fault.Count = count;
        const int data_chars = record.Length - Header_Chars;
        // Each byte takes two digits, so a count of 0x10 needs exactly 32 characters after the
        // header. This comes before the digit check because a wrong length makes the data unusable
        // anyway.
        if (data_chars != 2 * count) {
            fault.What = LOAD_FAULT::Count_Mismatch;
            fault.Data_Bytes = data_chars / 2;
            return false;
        }
        for (int i = 0; i < data_chars; ++i) {
            if (Hex_Digit_Value(line[Header_Chars + i]) < 0) {
                fault.What = LOAD_FAULT::Bad_Data;
                return false;
            }
        }
        // The end is exclusive: a line may finish exactly at Document_End. The sum is done in 64
        // bits, so a high address cannot wrap round and pass.
        if (start < Memory_Map::Document_Start || start + count > Memory_Map::Document_End) {
            fault.What = LOAD_FAULT::Outside_Range;
            return false;
        }
        if (previous_start >= 0) {
            fault.Previous_Address = previous_start;
            fault.Previous_Count = previous_count;
            if (start < previous_start) {
                fault.What = LOAD_FAULT::Out_Of_Order;
                return false;
            }
            // Lines may touch but not overlap. After a line of 0x10 bytes at 0x100, a start of
            // 0x110 is accepted, 0x10F is an overlap, and 0xFF has already been refused as out of
            // order.
            if (start < previous_start + previous_count) {
                fault.What = LOAD_FAULT::Overlap;
                return false;
            }
        }
        previous_start = start;
        previous_count = count;
        fault = LOAD_FAULT();
        return true;
    });
    return fault;
}

// Returns true only for a text that passed the line check and holds at least one record line; each
// false return sets fault.What. The text may already be filled when the check fails, so callers
// read into a string they can throw away.
bool DATA_FILE_READ_WRITE::Read_Document_Text(const QString &path, QString &text, LOAD_FAULT &fault)
{
    fault = LOAD_FAULT();
    // Bounded before anything is read whole: no document of this radio comes near the limit.
    QByteArray raw;
    qint64 size = 0;
    switch (Regular_File_Read(path, Memory_Map::Max_Document_File_Bytes, &raw, QIODevice::NotOpen, &size,
                              &fault.Reason)) {
    case Regular_File_Fault::None:
        break;
    case Regular_File_Fault::Cannot_Open:
        fault.What = LOAD_FAULT::Cannot_Open;
        return false;
    case Regular_File_Fault::Not_Regular:
        fault.What = LOAD_FAULT::Not_A_File;
        return false;
    case Regular_File_Fault::Too_Large:
        fault.What = LOAD_FAULT::Too_Large;
        fault.File_Size = size;
        return false;
    }
    // Content ends at the first zero byte, so whatever follows it is neither checked nor loaded.
    const int zero = raw.indexOf('\0');
    if (zero >= 0)
        raw.truncate(zero);
    text = QString::fromUtf8(raw);
    fault = Check_Record_Lines(text);
    if (fault.What != LOAD_FAULT::None)
        return false;
    // An empty or foreign file is no document, though the load would fill in the blocks it lacks.
    bool any_record = false;
    // The walk stops at the first record line, as one is enough.
    For_Each_Line(text, [&any_record](const Text_Line &line) {
        any_record = line.Is_Record;
        return !any_record;
    });
    if (!any_record)
        fault.What = LOAD_FAULT::No_Records;
    return any_record;
}

LOAD_FAULT DATA_FILE_READ_WRITE::Check_Document_File(const QString &path)
{
    // The result can be ignored because the fault carries the same answer. Migration is not tried
    // here, so a file that passes can still fail to load with Migration_Failed.
    QString text;
    LOAD_FAULT fault;
    Read_Document_Text(path, text, fault);
    return fault;
}

bool DATA_FILE_READ_WRITE::Read_All_File_Data_To_Ram(QString path)
{
    // Built aside so that a failed load leaves the current image as it was.
    Load_Fault = LOAD_FAULT();
    DATA_FILE_READ_WRITE loaded(path);
    // With loading on demand switched off, a call to Ensure_Addr_Index_Ready on this temporary
    // image cannot start another load from inside this one.
    loaded.Load_On_Demand = false;
    LOAD_FAULT fault;
    if (!Read_Document_Text(path, loaded.Ram_File_Text, fault)) {
        if (fault.What == LOAD_FAULT::Cannot_Open)
            qWarning().noquote() << "Read_All_File_Data_To_Ram: cannot open" << path;
        else if (fault.What == LOAD_FAULT::No_Records)
            qWarning().noquote() << "Read_All_File_Data_To_Ram: no valid address records in" << path;
        else
            qWarning().noquote() << "Read_All_File_Data_To_Ram: refused" << path + QStringLiteral(":")
                                 << Fault_Log_Text(fault);
        Load_Fault = fault;
        return false;
    }
    // The index has to exist first, because Ensure_Scan_Edge_Block looks in it to decide whether
    // the block is present and where to insert it.
    loaded.Build_Addr_Index();
    loaded.Ensure_Scan_Edge_Block();
    if (!loaded.NormalizeRamToLayoutV2()) {
        qWarning().noquote() << "Read_All_File_Data_To_Ram: NormalizeRamToLayoutV2 failed for" << path;
        Load_Fault = LOAD_FAULT();
        Load_Fault.What = LOAD_FAULT::Migration_Failed;
        return false;
    }
    // The move replaces every member, including Current_File_Name and both faults. Load_On_Demand
    // is the owner's setting and not part of the document, so it is carried across; otherwise the
    // temporary's false would stay.
    const bool on_demand = Load_On_Demand;
    *this = std::move(loaded);
    Load_On_Demand = on_demand;
    return true;
}

void DATA_FILE_READ_WRITE::Build_Addr_Index()
{
    Addr_Index.clear();
    // The division only estimates the number of lines for the reservation. A poor estimate costs
    // memory or a reallocation, not correctness.
    Addr_Index.reserve(Ram_File_Text.size() / 76 + 1);
    For_Each_Line(Ram_File_Text, [this](const Text_Line &line) {
        // An address the int of the index cannot hold lies outside every document anyway.
        if (line.Is_Record && line.Address <= std::numeric_limits<int>::max())
            Addr_Index.append(ADDR_INDEX_ENTRY{int(line.Address), line.Pos});
        return true;
    });
}

int DATA_FILE_READ_WRITE::Find_Record_Index(int address) const
{
    // Finds the entry whose line covers the address, not just one that starts there: a line at
    // 0x100 with count 0x20 is found for 0x100 up to 0x11F. The halving depends on ascending lines
    // without overlap. An address in a gap gives -1.
    const QString &text = Ram_File_Text;
    const QChar *d = text.constData();
    int low = 0;
    int high = Addr_Index.size() - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int pos = Addr_Index.at(middle).Pos;
        if (pos < 0 || pos + Header_Chars > text.size())
            return -1;
        // The fixed-width header must lie within one line. If a line feed falls inside it, the
        // position does not point at a record line and the search gives up.
        for (int i = 0; i < Header_Chars; ++i) {
            if (d[pos + i] == QLatin1Char('\n'))
                return -1;
        }
        // Read again from the text: the index only says where the line is.
        const qint64 start = qMax<qint64>(0, Parse_Addr(d + pos));
        // An unreadable count becomes 0, so such a line covers no address and the search moves
        // past it.
        const qint64 count = qMax<qint64>(0, Parse_Hex(d + pos + Address_Digits, Count_Digits));
        if (address < start)
            high = middle - 1;
        else if (address < start + count)
            return middle;
        else
            low = middle + 1;
    }
    return -1;
}

bool DATA_FILE_READ_WRITE::Take_Line(int entry, Line_View &line) const
{
    const QString &text = Ram_File_Text;
    // Accepts the -1 of Find_Record_Index, so callers can pass its result straight in and handle a
    // missing address and an unusable line in one test.
    if (entry < 0 || entry >= Addr_Index.size())
        return false;
    const int pos = Addr_Index.at(entry).Pos;
    if (pos < 0 || pos > text.size())
        return false;
    // A last line without a line feed runs to the end of the text.
    int line_feed = text.indexOf(QLatin1Char('\n'), pos);
    if (line_feed < 0)
        line_feed = text.size();
    line.Pos = pos;
    line.Len = Record_Line::Content_Length(text.constData() + pos, line_feed - pos);
    if (line.Len < Header_Chars)
        return false;
    const QChar *d = text.constData() + pos;
    line.Start = qMax<qint64>(0, Parse_Addr(d));
    line.Count = int(qMax<qint64>(0, Parse_Hex(d + Address_Digits, Count_Digits)));
    return true;
}

qint64 DATA_FILE_READ_WRITE::First_Missing_Address(qint64 start, qint64 end) const
{
    // next is the first address not yet known to be held. For 0x100 to 0x200, a line of 0x80 bytes
    // at 0x100 moves it to 0x180; if the following line starts at 0x190, the loop stops and 0x180
    // is returned. With an empty index the result is start itself, and an empty range gives -1.
    qint64 next = start;
    for (int entry = 0; entry < Addr_Index.size() && next < end; ++entry) {
        Line_View line;
        if (!Take_Line(entry, line))
            continue;
        // Lines ascend, so once one starts beyond next, no later line can fill the gap.
        if (line.Start > next)
            break;
        // A line shorter than its count holds only the bytes it has.
        const qint64 held = qMin<qint64>(line.Count, (line.Len - Header_Chars) / 2);
        // The maximum keeps lines that end below start from pulling next backwards.
        next = qMax(next, line.Start + held);
    }
    return next < end ? next : -1;
}

bool DATA_FILE_READ_WRITE::Has_Record_At_Addr(int address) const
{
    // Matches only a line that begins exactly at the address. A line that merely covers it is
    // found by Find_Record_Index instead.
    for (const ADDR_INDEX_ENTRY &entry : Addr_Index) {
        if (entry.Addr == address)
            return true;
    }
    return false;
}

void DATA_FILE_READ_WRITE::Warn_Addr_Index_Unavailable(const char *member)
{
    // The flag is shared by all images and members, so the message appears once per process and
    // later failures are silent here.
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    qWarning("%s: address index unavailable (RAM not loaded or file read failed)", member);
}

QString DATA_FILE_READ_WRITE::Read_String_From_Ram_File(int address, int byte_count)
{
    // The result may be shorter than two digits per requested byte: reading stops at the first gap
    // without an error, so callers that need the full length must check the size.
    if (!Ensure_Addr_Index_Ready()) {
        Warn_Addr_Index_Unavailable("Read_String_From_Ram_File");
        return QString();
    }
    QString result;
    if (byte_count <= 0)
        return result;
    result.reserve(2 * byte_count);
    const QChar *d = Ram_File_Text.constData();
    qint64 addr = address;
    qint64 remaining = byte_count;
    // The address bound keeps the cast to int below exact.
    while (remaining > 0 && addr <= std::numeric_limits<int>::max()) {
        Line_View line;
        if (!Take_Line(Find_Record_Index(int(addr)), line))
            break;
        // A read may cross lines. For 0x20 bytes at 0x1F0 with a line of 0x20 bytes at 0x1E0, 0x10
        // bytes are available, starting 32 characters into the data; the other 0x10 come from the
        // line that covers 0x200.
        const qint64 available = line.Start + line.Count - addr;
        const qint64 take = qMin(remaining, available);
        const qint64 first = Header_Chars + 2 * (addr - line.Start);
        // A line shorter than its count lacks its last bytes: the read ends there, as at a gap.
        const qint64 present = qBound<qint64>(0, (line.Len - first) / 2, take);
        result.append(d + line.Pos + first, int(2 * present));
        if (present < take)
            break;
        remaining -= take;
        addr += take;
    }
    return result;
}

QByteArray DATA_FILE_READ_WRITE::Read_Bytes_From_Ram_File(int address, int byte_count)
{
    if (byte_count <= 0)
        return QByteArray();
    // The array always has the requested length. Bytes that could not be read stay 0xFF, and since
    // the text read ends at the first gap, so does everything after that gap, even where later
    // lines hold data.
    QByteArray bytes(byte_count, char(0xFF));
    const QString hex = Read_String_From_Ram_File(address, byte_count);
    const int n = qMin(byte_count, hex.size() / 2);
    const QChar *d = hex.constData();
    for (int i = 0; i < n; ++i) {
        // A pair that is not hexadecimal leaves its byte at 0xFF, and the pairs after it are still
        // converted.
        const qint64 v = Parse_Hex(d + 2 * i, 2);
        if (v >= 0)
            bytes[i] = char(v);
    }
    return bytes;
}

bool DATA_FILE_READ_WRITE::Write_String_To_Ram_File(int address, QString hex)
{
    if (!Ensure_Addr_Index_Ready()) {
        Warn_Addr_Index_Unavailable("Write_String_To_Ram_File");
        return false;
    }
    // Overwrites digits of existing lines and never adds a line, so text length and index stay
    // valid; new ranges need Write_Block_To_Ram_File. An odd last digit is ignored. The characters
    // are copied as given, so the caller must pass hexadecimal digits. When false is returned part
    // way, the bytes before that point have already been changed.
    qint64 remaining = hex.size() / 2;
    if (remaining == 0)
        return true;
    const QChar *source = hex.constData();
    // data() detaches the text from any copy that shares it, so such copies keep their old
    // content. The pointer stays valid through the loop because only characters are replaced.
    QChar *d = Ram_File_Text.data();
    qint64 addr = address;
    for (;;) {
        if (addr > std::numeric_limits<int>::max())
            return false;
        Line_View line;
        if (!Take_Line(Find_Record_Index(int(addr)), line))
            return false;
        const qint64 available = line.Start + line.Count - addr;
        const qint64 take = qMin(remaining, available);
        const qint64 first = Header_Chars + 2 * (addr - line.Start);
        // Bytes a short line lacks are not stored anywhere else; the write reports failure.
        const qint64 present = qBound<qint64>(0, (line.Len - first) / 2, take);
        QChar *target = d + line.Pos + first;
        for (qint64 i = 0; i < 2 * present; ++i)
            target[i] = source[i];
        if (present < take)
            return false;
        source += 2 * take;
        remaining -= take;
        if (remaining == 0)
            return true;
        addr += take;
    }
}

bool DATA_FILE_READ_WRITE::Ensure_Addr_Index_Ready()
{
    // A filled index counts as ready, which makes this cheap enough to call before every access.
    if (!Addr_Index.isEmpty())
        return true;
    // Text that was set without an index is indexed here instead of being read from the file
    // again.
    if (!Ram_File_Text.isEmpty()) {
        Build_Addr_Index();
        Ensure_Scan_Edge_Block();
        if (!Addr_Index.isEmpty())
            return true;
    }
    if (!Load_On_Demand)
        return false;
    if (Current_File_Name.isEmpty()) {
        qWarning("Ensure_Addr_Index_Ready: index unavailable and Current_File_Name is empty");
        return false;
    }
    // A failed load leaves the image as it was. The path parameter is a copy, so it outlives the
    // replacement of Current_File_Name during the load.
    if (!Read_All_File_Data_To_Ram(Current_File_Name) || Addr_Index.isEmpty()) {
        qWarning().noquote() << "Ensure_Addr_Index_Ready: failed to reload" << Current_File_Name;
        return false;
    }
    return true;
}

void DATA_FILE_READ_WRITE::Build_Default_Scan_Edge_Block(QByteArray &block)
{
    // Everything except the magic bytes and the version stays 0xFF. The version is stored low byte
    // first: 0x0102 would be written as 02 01.
    block = QByteArray(Memory_Map::Scan_Edge_Len, char(0xFF));
    for (int i = 0; i < 4; ++i)
        block[i] = Memory_Map::Scan_Edge_Magic[i];
    block[Memory_Map::Scan_Edge_Version_Offset] = char(Memory_Map::Scan_Edge_Version & 0xFF);
    block[Memory_Map::Scan_Edge_Version_Offset + 1] = char((Memory_Map::Scan_Edge_Version >> 8) & 0xFF);
}

void DATA_FILE_READ_WRITE::Ensure_Scan_Edge_Block()
{
    // Three cases count as present: a line starting at the block, a line from below reaching over
    // its start, and a line starting somewhere inside it. The default goes in only when none
    // applies.
    if (Has_Record_At_Addr(Memory_Map::Scan_Edge))
        return;
    // A document whose lines hold scan-edge bytes without one starting at the block has its own
    // scan edges: a default line laid over them would overlap and shadow them.
    if (Find_Record_Index(Memory_Map::Scan_Edge) >= 0)
        return;
    for (const ADDR_INDEX_ENTRY &entry : qAsConst(Addr_Index)) {
        if (entry.Addr > Memory_Map::Scan_Edge && entry.Addr < Memory_Map::Scan_Edge + Memory_Map::Scan_Edge_Len)
            return;
    }
    QByteArray block;
    Build_Default_Scan_Edge_Block(block);

    // Before the first line above the block keeps the lines in address order; otherwise
    // after the last line, ahead of any unterminated text so that it stays no line.
    int insert_at = Ram_File_Text.lastIndexOf(QLatin1Char('\n')) + 1;
    // In a text without a line feed lastIndexOf gives -1, so the position starts out as 0. The
    // index is in address order, so the first higher entry is the right neighbour.
    for (const ADDR_INDEX_ENTRY &entry : qAsConst(Addr_Index)) {
        if (entry.Addr > Memory_Map::Scan_Edge) {
            insert_at = entry.Pos;
            break;
        }
    }
    // The insertion shifts the positions of all lines behind it, so the index is stale until it is
    // rebuilt just below.
    Ram_File_Text.insert(insert_at, Block_Lines(Memory_Map::Scan_Edge, block));
    Build_Addr_Index();
}

bool DATA_FILE_READ_WRITE::Write_Block_To_Ram_File(int address, QByteArray bytes)
{
    // Replaces the range [block_start, block_end) by rebuilding the whole text, whether or not
    // lines existed there. Both bounds are taken before bytes is cleared, which would make its
    // size 0. Lines that are not records, or whose count is unreadable, are left out of the new
    // text.
    const qint64 block_start = address;
    const qint64 block_end = block_start + bytes.size();
    const QString new_lines = Block_Lines(address, bytes);
    bytes.clear();

    const QString &text = Ram_File_Text;
    const QChar *d = text.constData();
    // Built separately because d still points into the current text while its lines are copied.
    QString out;
    out.reserve(text.size() + new_lines.size());
    bool inserted = false;
    // The new line goes before the first line that does not start below the block.
    auto place_block = [&](qint64 start) {
        // The flag matters because every later line also starts at or above the block, and the
        // block must go in once.
        if (!inserted && start >= block_start) {
            out += new_lines;
            inserted = true;
        }
    };
    auto put = [&](qint64 start, const QChar *line, int length) {
        place_block(start);
        out.append(line, length);
        out += QLatin1Char('\n');
    };
    auto put_piece = [&](qint64 start, qint64 count, const QChar *data, qint64 data_chars) {
        place_block(start);
        out += Line_Header(start, count);
        out.append(data, int(data_chars));
        out += QLatin1Char('\n');
    };

    For_Each_Line(text, [&](const Text_Line &record) {
        if (!record.Is_Record)
            return true;
        const QChar *line = d + record.Pos;
        const qint64 start = record.Address;
        const qint64 count = Parse_Hex(line + Address_Digits, Count_Digits);
        if (count < 0)
            return true;
        const qint64 end = start + count;
        // Both ranges are half open, so a line that only touches the block is copied unchanged.
        if (start >= block_end || block_start >= end) {
            // The length up to the line feed includes a carriage return, so an untouched line
            // keeps its exact characters.
            put(start, line, record.Line_Feed - record.Pos);
            return true;
        }
        // The line meets the block: its bytes outside the block stay, as lines of their own.
        const QChar *data = line + Header_Chars;
        const qint64 data_chars = record.Length - Header_Chars;
        // A line can leave a piece on both sides. With 0x40 bytes at 0x100 and a block of 0x10
        // bytes at 0x110, the front piece is 0x10 bytes at 0x100, then comes the block, then 0x20
        // bytes at 0x120.
        if (start < block_start) {
            const qint64 keep = block_start - start;
            put_piece(start, keep, data, qBound<qint64>(0, data_chars, 2 * keep));
        }
        if (end > block_end) {
            // skip counts characters and keep counts bytes: in that example 64 characters are
            // passed over and 0x20 bytes remain. The clamps keep the copy inside a line that holds
            // less data than its count.
            const qint64 skip = 2 * (block_end - start);
            const qint64 keep = end - block_end;
            const qint64 chars = qBound<qint64>(0, data_chars - skip, 2 * keep);
            put_piece(block_end, keep, data + qMin(skip, qMax<qint64>(0, data_chars)), chars);
        }
        return true;
    });
    // The block lies above every line, or there were no lines at all.
    if (!inserted)
        out += new_lines;
    Ram_File_Text = std::move(out);
    Build_Addr_Index();
    return true;
}

QString DATA_FILE_READ_WRITE::Bytes_To_Hex_String(QByteArray bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

bool DATA_FILE_READ_WRITE::Write_All_Ram_Data_to_File(QString path)
{
    // Only the file write itself fills Write_Fault. A failed migration or check returns false with
    // What still None, so the return value decides.
    Write_Fault = FILE_WRITE_FAULT();
    if (!NormalizeRamToLayoutV2()) {
        qWarning("Write_All_Ram_Data_to_File: NormalizeRamToLayoutV2 failed");
        return false;
    }
    const QString &text = Ram_File_Text;
    const QChar *d = text.constData();
    QString out;
    out.reserve(text.size() + text.size() / 8);
    For_Each_Line(text, [&](const Text_Line &record) {
        if (!record.Is_Record)
            return true;
        const QChar *line = d + record.Pos;
        const qint64 start = record.Address;
        const qint64 count = Parse_Hex(line + Address_Digits, Count_Digits);
        // Records without bytes are not saved.
        if (count <= 0)
            return true;
        QString data = QString(line + Header_Chars, record.Length - Header_Chars);
        // Data is brought to exactly the length its count states, with missing bytes written as
        // FF: a count of 4 with data 0A0B becomes 0A0BFFFF. Without this the check below would
        // refuse the line.
        if (data.size() < 2 * count)
            data = data.leftJustified(int(2 * count), QLatin1Char('F'));
        else
            data.truncate(int(2 * count));
        // Only the saved text is cut this way; the lines in memory keep their length. A record one
        // byte longer than two document lines gives two full lines and one of a single byte, each
        // with its own address.
        for (qint64 offset = 0; offset < count; offset += Record_Line::Document_Line_Bytes) {
            const qint64 n = qMin<qint64>(Record_Line::Document_Line_Bytes, count - offset);
            Record_Line::Append_Header(out, start + offset, n);
            out.append(data.constData() + 2 * offset, int(2 * n));
            out += QLatin1Char('\n');
        }
        return true;
    });
    // A document that would not load again must not replace the one on disk.
    const LOAD_FAULT fault = Check_Record_Lines(out);
    if (fault.What != LOAD_FAULT::None) {
        qWarning().noquote() << "Write_All_Ram_Data_to_File: the document would not load again, not written to"
                             << path + QStringLiteral(":") << Fault_Log_Text(fault);
        return false;
    }
    Write_Fault = Write_Whole_File(path, out.toUtf8());
    if (Write_Fault.What != FILE_WRITE_FAULT::None) {
        qWarning().noquote() << "Write_All_Ram_Data_to_File: cannot write" << path + QStringLiteral(":")
                             << Write_Fault.Reason;
        return false;
    }
    return true;
}
