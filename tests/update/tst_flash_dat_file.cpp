// Flash-data files: the record-line parser with its messages, the merge into write blocks, loading
// and the overlap check across the files of one run.

#include "update/flash_dat_file.h"
#include "special_files.h"
#include "update_fixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Update_Fixture;

namespace {

// Builds flash-data text from generated records and checks what the parser, the loader and the
// preparation of a whole run make of it. A record line holds 8 hex digits of address, 4 of byte
// count and then the data; accepted records are merged into write blocks of at most 512 bytes. The
// helpers here produce repeatable bytes and lines, render the blocks as short text for comparison,
// and collect the events a load sends to its sink. Most outputs are given a marker value before
// the call, because whether a failure leaves them alone or clears them differs from function to
// function.
QByteArray Bytes(int count, int seed = 1)
{
    QByteArray data(count, '\0');
    for (int i = 0; i < count; ++i)
        data[i] = char((seed * 37 + i * 11) & 0xFF);
    return data;
}

// Records given as (address, count) pairs, one line each.
QByteArray Dat(const QVector<QPair<quint32, int>> &records)
{
    QByteArray text;
    // Each record gets its own seed, counted up before use, so neighbouring records carry
    // different bytes and a swap or repetition shows when blocks are compared with records.
    int seed = 0;
    for (const auto &r : records)
        text += Dat_Line(r.first, Bytes(r.second, ++seed)) + '\n';
    return text;
}

// Writes each block as its address in lower-case hex, a plus sign and its size in decimal: 48
// bytes at 0x1000 become "1000+48". Blocks are separated by single spaces, so one comparison
// covers their number, order, addresses and sizes.
QString Blocks_Text(const QVector<Flash_Dat_Record> &blocks)
{
    QStringList parts;
    for (const Flash_Dat_Record &b : blocks)
        parts << QStringLiteral("%1+%2").arg(b.Address, 0, 16).arg(b.Data.size());
    return parts.join(QLatin1Char(' '));
}

// Keeps the events in the order they arrive, with "E " before an error and "N " before any other
// level, so that a single list comparison checks level, text and sequence.
struct Event_Recorder
{
    QStringList Lines;
    Update_Event_Sink Sink()
    {
        // The sink holds a pointer to this recorder, so the recorder must outlive every call made
        // through it.
        return [this](Update_Event_Level level, const QString &text) {
            Lines << (level == Update_Event_Level::Error ? QStringLiteral("E ") : QStringLiteral("N ")) + text;
        };
    }
};

} // namespace

class Tst_Flash_Dat_File : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a text with the exact message for it. Line numbers count from 1 and include
    // blank lines.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray good = Dat_Line(0x454000, Bytes(3));

        QTest::newRow("empty file") << QByteArray() << "DAT file contains no records";
        QTest::newRow("blank lines only") << QByteArray(" \r\n\t\n\n") << "DAT file contains no records";
        QTest::newRow("line of 11 characters") << "\n" + good + "\n00454000000" << "line 3: invalid DAT header";
        QTest::newRow("non-hex in the header") << QByteArray("0045400G000301FF00FF") << "line 1: invalid DAT header";
        // The three bytes of the mark are not skipped; they become the first characters of the
        // header, which is then not hexadecimal.
        QTest::newRow("byte-order mark before the address") << "\xEF\xBB\xBF" + good << "line 1: invalid DAT header";
        // The first 12 characters are "00454000 000", so the space falls inside the header. Spaces
        // are tolerated only around a line, never within it.
        QTest::newRow("space between address and count") << QByteArray("00454000 000301FF00") << "line 1: invalid DAT header";
        // Count 3 asks for 6 digits, but 7 characters follow the header. The length is compared
        // before the digits are looked at, so the space is reported as a wrong length.
        QTest::newRow("space before the data") << QByteArray("004540000003 01FF00")
                                               << "line 1: DAT payload length mismatch";
        QTest::newRow("count 0000") << QByteArray("004540000000") << "line 1: invalid DAT address or length";
        // 0x0201 is 513, one more than a record may hold; 0x0200 is accepted in the other table.
        QTest::newRow("count 0201") << Dat_Line(0, Bytes(513)) << "line 1: invalid DAT address or length";
        QTest::newRow("data one byte short") << QByteArray("00454000000301FF") << "line 1: DAT payload length mismatch";
        QTest::newRow("data one digit long") << QByteArray("00454000000301FF00F") << "line 1: DAT payload length mismatch";
        // "01FFZZ" has the 6 characters that count 3 demands, so the line gets past the length
        // test and fails on its digits.
        QTest::newRow("data not hex") << QByteArray("00454000000301FFZZ") << "line 1: DAT payload is not hexadecimal";
        // The flash ends at 0x800000. Three bytes from 0x7FFFFE would reach 0x800001.
        QTest::newRow("ends one byte past the flash") << Dat_Line(0x7FFFFE, Bytes(3))
                                                      << "line 1: DAT address is out of order, overlapping, or outside SPI Flash";
        // 0xFFFFFFF0 + 16 is exactly 2^32, which wraps to 0 in 32 bits. An end computed that way
        // would look as if it lay inside the flash.
        QTest::newRow("address far outside") << Dat_Line(0xFFFFFFF0u, Bytes(16))
                                             << "line 1: DAT address is out of order, overlapping, or outside SPI Flash";
        // The first record covers 0x1000 to 0x101F, so the second one shares its last byte.
        QTest::newRow("overlapping the previous record") << Dat({{0x1000, 32}, {0x101F, 32}})
                                                         << "line 2: DAT address is out of order, overlapping, or outside SPI Flash";
        // The two records have no byte in common; descending order alone is enough for a refusal.
        QTest::newRow("unordered records") << Dat({{0x2000, 32}, {0x1000, 32}})
                                           << "line 2: DAT address is out of order, overlapping, or outside SPI Flash";
        QTest::newRow("a single byte") << Dat_Line(0x454000, Bytes(1)) << "DAT file span must contain at least two bytes";
        // Checks run in order: a short header is found before the bad count of a later line.
        QTest::newRow("first fault wins") << "\n\n" + good + "\n0045\n004540000000\n" << "line 4: invalid DAT header";
        QTest::newRow("line numbers count blank CR LF lines") << "\r\n  \r\n" + good + "\r\n\r\n00454003000301FFZZ\r\n"
                                                              << "line 5: DAT payload is not hexadecimal";
    }

    void refused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        Flash_Dat_Parse_Result result;
        // The marker 77 must survive: a refused text may not touch the caller's result, not even
        // partly.
        result.First_Address = 77;
        QString why;
        QVERIFY(!Flash_Dat_Parse(text, &result, &why));
        QCOMPARE(why, message);
        QCOMPARE(result.First_Address, 77u);
        QVERIFY(result.Records.isEmpty());
    }

    void accepted_data()
    {
        // The last address is inclusive, first + count - 1 for a single record: 0x454000 with 3
        // bytes ends at 0x454002.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("last");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<QString>("blocks");

        QTest::newRow("the example line") << QByteArray("0045400000030100FF") << 0x454000u << 0x454002u
                                          << quint64(3) << "454000+3";
        QTest::newRow("lower-case digits") << QByteArray("0045400000030100ff") << 0x454000u << 0x454002u
                                           << quint64(3) << "454000+3";
        // 0x0200 is 512 bytes, the largest count, and the record fills a whole block by itself.
        QTest::newRow("count 0200 accepted") << Dat_Line(0x1000, Bytes(512)) << 0x1000u << 0x11FFu << quint64(512)
                                             << "1000+512";
        QTest::newRow("ends exactly at 0x800000") << Dat_Line(0x7FFFF0, Bytes(16)) << 0x7FFFF0u << 0x7FFFFFu
                                                  << quint64(16) << "7ffff0+16";
        // Being adjacent is not enough to be joined. A short record closes the block it is in, so
        // the second byte starts a new one.
        QTest::newRow("two adjacent single bytes: two blocks") << Dat({{0x10, 1}, {0x11, 1}}) << 0x10u << 0x11u
                                                               << quint64(2) << "10+1 11+1";
        QTest::newRow("adjacent full records join") << Dat({{0x1000, 32}, {0x1020, 64}}) << 0x1000u << 0x105Fu
                                                    << quint64(96) << "1000+96";
        // The first record ends at 0x101F and the next starts at 0x1021. The one missing byte,
        // 0x1020, is enough to split them, since a block has a single start address and no holes.
        QTest::newRow("a gap starts a new block") << Dat({{0x1000, 32}, {0x1021, 32}}) << 0x1000u << 0x1040u
                                                  << quint64(64) << "1000+32 1021+32";
        QTest::newRow("32, 16, 32 adjacent: the short record ends its block")
            << Dat({{0x1000, 32}, {0x1020, 16}, {0x1030, 32}}) << 0x1000u << 0x104Fu << quint64(80)
            << "1000+48 1030+32";
        // The 16-byte record ends its block at once. The two 32-byte records after it are free to
        // join, which gives 64 bytes at 0x1010.
        QTest::newRow("short record first stands alone") << Dat({{0x1000, 16}, {0x1010, 32}, {0x1030, 32}})
                                                         << 0x1000u << 0x104Fu << quint64(80) << "1000+16 1010+64";
        QVector<QPair<quint32, int>> sixteen;
        for (int i = 0; i < 17; ++i)
            sixteen.append({quint32(0x2000 + 32 * i), 32});
        // Sixteen records of 32 bytes fill the 512 of a block exactly, from 0x2000 to 0x21FF. The
        // seventeenth opens the next block at 0x2200, and the total is 17 * 32 = 544.
        QTest::newRow("seventeen adjacent 32-byte records: 512 and 32") << Dat(sixteen) << 0x2000u << 0x221Fu
                                                                        << quint64(544) << "2000+512 2200+32";
        // 500 + 32 would be 532, over the limit of 512. The second record is not split to fill the
        // first block up; it moves whole to a block of its own at 500, 0x1f4.
        QTest::newRow("block limit: 500 and 32 do not join") << Dat({{0, 500}, {500, 32}}) << 0u << 531u
                                                            << quint64(532) << "0+500 1f4+32";
        // Blank lines and the spaces, tabs and CR around a line are ignored. The 3-byte record is
        // a short one, so the adjacent 2 bytes at 0x454003 still form a second block.
        QTest::newRow("CR LF, blank lines and spaces")
            << "\r\n  " + Dat_Line(0x454000, Bytes(3)) + " \t\r\n\r\n\t" + Dat_Line(0x454003, Bytes(2)) + "\r\n"
            << 0x454000u << 0x454004u << quint64(5) << "454000+3 454003+2";
        QTest::newRow("no line feed at the end") << Dat_Line(0, Bytes(2)) << 0u << 1u << quint64(2) << "0+2";
    }

    void accepted()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint32, first);
        QFETCH(quint32, last);
        QFETCH(quint64, total);
        QFETCH(QString, blocks);
        Flash_Dat_Parse_Result result;
        // The leftover text has to be gone afterwards: a successful parse clears the message.
        QString why = QStringLiteral("stale");
        QVERIFY2(Flash_Dat_Parse(text, &result, &why), qPrintable(why));
        QVERIFY(why.isEmpty());
        QCOMPARE(result.First_Address, first);
        QCOMPARE(result.Last_Address, last);
        QCOMPARE(result.Total_Bytes, total);
        QCOMPARE(Blocks_Text(result.Blocks), blocks);

        // The blocks carry exactly the bytes of the records, in order.
        QByteArray from_records;
        QByteArray from_blocks;
        for (const Flash_Dat_Record &r : result.Records)
            from_records += r.Data;
        for (const Flash_Dat_Record &b : result.Blocks) {
            QVERIFY(b.Data.size() <= 512);
            from_blocks += b.Data;
        }
        QCOMPARE(from_blocks, from_records);
    }

    void parse_without_result_or_message()
    {
        // A result is required: without one even a valid text is refused. The message pointer is
        // optional for success and failure alike.
        QVERIFY(!Flash_Dat_Parse(Dat_Line(0, Bytes(4)), nullptr, nullptr));
        Flash_Dat_Parse_Result result;
        QVERIFY(Flash_Dat_Parse(Dat_Line(0, Bytes(4)), &result, nullptr));
        QVERIFY(!Flash_Dat_Parse(QByteArray(), &result, nullptr));
        // The total of 4 comes from the successful parse before; the failed one in between has
        // left it in place.
        QCOMPARE(result.Total_Bytes, quint64(4));
    }

    void load_reports_data()
    {
        QTest::addColumn<QString>("kind"); // "file", "missing", "device" or "pipe"
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("events");
        const QStringList open_failed{QStringLiteral("E Flash数据文件打开失败！")};
        // A format error sends two events: first the error in general words, then a notice with
        // the parser's message. A file that cannot be opened sends only the error.
        QTest::newRow("format error") << "file" << QByteArray("00\n\n0045") << QStringList{
            QStringLiteral("E Flash数据文件格式错误！"), QStringLiteral("N DAT parser: line 1: invalid DAT header")};
        QTest::newRow("missing file") << "missing" << QByteArray() << open_failed;
        // Neither is read: a device would give bytes without end, a pipe waits for a writer for good.
        QTest::newRow("a link to an endless device") << "device" << QByteArray() << open_failed;
        QTest::newRow("a named pipe no one writes") << "pipe" << QByteArray() << open_failed;
    }

    void load_reports()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, events);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.Dat"));
        if (kind == "file")
            QVERIFY(Write_File(path, text));
        else if (kind == "device")
            QVERIFY(Link_To_Endless_Device(path));
        else if (kind == "pipe")
            QVERIFY(Make_Named_Pipe(path));
        Event_Recorder events_seen;
        Flash_Dat_File file;
        // The total of 9 and the single record are markers. Unlike the preparation of a whole run,
        // a failed load leaves both outputs as they were.
        file.Total_Bytes = 9;
        QVector<Flash_Dat_Record> records(1);
        QVERIFY(!Flash_Dat_File_Load(path, &file, &records, events_seen.Sink()));
        QCOMPARE(events_seen.Lines, events);
        QCOMPARE(file.Total_Bytes, quint64(9));
        QCOMPARE(records.size(), 1);
        // An empty path and a missing output are refused without an event, so the recorded list
        // must still equal the one from the first load.
        QVERIFY(!Flash_Dat_File_Load(QString(), &file, nullptr, events_seen.Sink()));
        QVERIFY(!Flash_Dat_File_Load(path, nullptr, nullptr, events_seen.Sink()));
        QCOMPARE(events_seen.Lines, events);
        // The list is emptied because the preparation must send the same events by itself, and
        // send them once.
        events_seen.Lines.clear();
        quint64 total = 0;
        QVector<Flash_Dat_File> files;
        QVERIFY(!Flash_Dat_Files_Prepare({path}, true, &files, &total, events_seen.Sink()));
        QCOMPARE(events_seen.Lines, events);
    }

    // No flash-data file can be larger than one line of 16 characters per byte of the flash: a
    // larger one is refused before it is read into memory.
    void huge_file_refused_unread()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.Dat"));
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The limit comes from the longest possible way to write the flash: one byte per line
        // takes 12 header digits, 2 data digits, CR and LF, 16 characters. For 0x800000 bytes that
        // makes 134217728, and the file is one byte larger.
        QVERIFY(huge.resize(qint64(128) * 1024 * 1024 + 1)); // sparse: nothing is written
        huge.close();
        Event_Recorder seen;
        Flash_Dat_File file;
        QVERIFY(!Flash_Dat_File_Load(path, &file, nullptr, seen.Sink()));
        QCOMPARE(seen.Lines, (QStringList{QStringLiteral("E Flash数据文件格式错误！"),
                                          QStringLiteral("N DAT parser: file is 134217729 bytes, larger than any "
                                                         "flash-data file (at most 134217728 bytes)")}));
    }

    void prepare_data()
    {
        QTest::addColumn<QList<QByteArray>>("texts");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<quint64>("total");

        // Covers 0x1000 to 0x103F without a gap; the rows below place their other files against
        // these two borders.
        const QByteArray a = Dat({{0x1000, 32}, {0x1020, 32}});
        QTest::newRow("one file") << QList<QByteArray>{a} << true
                                  << QStringList{QStringLiteral("N 进度诊断：Flash待写入=64字节，文件数=1。")} << quint64(64);
        // The second file starts at 0x1040, right after the first, and the third ends at 0x0FFF,
        // right before it. Touching is allowed, the files need not come in address order, and the
        // sum is 64 + 8 + 256 = 328.
        QTest::newRow("files that touch") << QList<QByteArray>{a, Dat({{0x1040, 8}}), Dat({{0xF00, 256}})} << true
                                          << QStringList{QStringLiteral("N 进度诊断：Flash待写入=328字节，文件数=3。")}
                                          << quint64(328);
        // The first file holds 0 to 15 and 64 to 79, the second 16 to 63 and 80 to 81. Their
        // overall spans cross although no byte is shared, so the check has to compare records, not
        // first and last addresses.
        QTest::newRow("files interleaved without common bytes") << QList<QByteArray>{Dat({{0, 16}, {64, 16}}), Dat({{16, 48}, {80, 2}})}
                                                                << true
                                                                << QStringList{QStringLiteral("N 进度诊断：Flash待写入=82字节，文件数=2。")}
                                                                << quint64(82);
        // The first file's last byte, 0x103F, is also the first of the second file. The message
        // names both files and that address, and the total is 0 although each file is good by
        // itself.
        QTest::newRow("one common byte") << QList<QByteArray>{a, Dat({{0x103F, 8}})} << false
                                         << QStringList{QStringLiteral("E Flash数据文件格式错误！"),
                                                        QStringLiteral("N DAT overlap: Flash DAT files contain overlapping records (1.Dat, 2.Dat at 0x0000103F)")}
                                         << quint64(0);
        // Any two files can collide, not just the first with another: here the second and third
        // are named, and the first at address 0 is left out.
        QTest::newRow("the same address, third file") << QList<QByteArray>{Dat({{0, 4}}), a, Dat({{0x1010, 4}})} << false
                                                      << QStringList{QStringLiteral("E Flash数据文件格式错误！"),
                                                                     QStringLiteral("N DAT overlap: Flash DAT files contain overlapping records (2.Dat, 3.Dat at 0x00001010)")}
                                                      << quint64(0);
        QTest::newRow("a bad second file stops the load") << QList<QByteArray>{a, QByteArray("zz")} << false
                                                          << QStringList{QStringLiteral("E Flash数据文件格式错误！"),
                                                                         QStringLiteral("N DAT parser: line 1: invalid DAT header")}
                                                          << quint64(0);
        // Found from the files' records before any file is loaded, so the third is never opened.
        QTest::newRow("a common byte found before a later file is read")
            << QList<QByteArray>{a, Dat({{0x103F, 8}}), QByteArray()} << false
            << QStringList{QStringLiteral("E Flash数据文件格式错误！"),
                           QStringLiteral("N DAT overlap: Flash DAT files contain overlapping records (1.Dat, 2.Dat at 0x0000103F)")}
            << quint64(0);
        // The record in the second file starts at 0x1000, but the first file begins at 0x1010. The
        // reported address is the larger of the two starts, where the common bytes begin.
        QTest::newRow("the common byte named, not the record's start")
            << QList<QByteArray>{Dat({{0x1010, 4}}), a} << false
            << QStringList{QStringLiteral("E Flash数据文件格式错误！"),
                           QStringLiteral("N DAT overlap: Flash DAT files contain overlapping records (1.Dat, 2.Dat at 0x00001010)")}
            << quint64(0);
    }

    void prepare()
    {
        QFETCH(QList<QByteArray>, texts);
        QFETCH(bool, ok);
        QFETCH(QStringList, events);
        QFETCH(quint64, total);
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < texts.size(); ++i) {
            paths << dir.filePath(QStringLiteral("%1.Dat").arg(i + 1));
            // The test is for a null array, not an empty one: an empty but non-null text would
            // still be written, as a file of 0 bytes.
            if (!texts.at(i).isNull()) // else missing
                QVERIFY(Write_File(paths.last(), texts.at(i)));
        }
        Event_Recorder seen;
        // Two stale entries and a total of 5 go in. The preparation must replace them on success
        // and clear both on failure, so no caller can go on with part of a run.
        QVector<Flash_Dat_File> files(2);
        quint64 bytes = 5;
        QCOMPARE(Flash_Dat_Files_Prepare(paths, true, &files, &bytes, seen.Sink()), ok);
        QCOMPARE(seen.Lines, events);
        QCOMPARE(bytes, total);
        QCOMPARE(files.size(), ok ? paths.size() : 0);
        // The files come back in the order of the paths, whatever their addresses. After a failure
        // the list is empty, and the loop is skipped.
        for (int i = 0; ok && i < files.size(); ++i)
            QCOMPARE(files.at(i).Path, paths.at(i));
    }

    void prepare_without_flash()
    {
        Event_Recorder seen;
        QVector<Flash_Dat_File> files(1);
        quint64 bytes = 5;
        // With the flag false the paths are not looked at: one that does not exist causes neither
        // a failure nor an event. The outputs are still cleared, so old files and bytes cannot
        // leak into a run without flash data.
        QVERIFY(Flash_Dat_Files_Prepare({QStringLiteral("/nonexistent/x.Dat")}, false, &files, &bytes, seen.Sink()));
        QVERIFY(files.isEmpty());
        QCOMPARE(bytes, quint64(0));
        QVERIFY(seen.Lines.isEmpty());
    }

    void pf_document_as_flash_data()
    {
        // A document of the radio memory is read by the same parser.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.PF"));
        QByteArray text;
        // Eight lines of 32 bytes from 0x8000 on run without a gap to 0x80FF, so they come back as
        // 8 records but as one block of 256 bytes.
        for (int line = 0; line < 8; ++line)
            text += Dat_Line(quint32(0x8000 + 32 * line), Bytes(32, line)) + "\r\n";
        QVERIFY(Write_File(path, text));
        Event_Recorder seen;
        Flash_Dat_File file;
        QVector<Flash_Dat_Record> records;
        QVERIFY(Flash_Dat_File_Load(path, &file, &records, seen.Sink()));
        QCOMPARE(file.Path, path);
        QCOMPARE(file.First_Address, 0x8000u);
        QCOMPARE(file.Last_Address, 0x80FFu);
        QCOMPARE(records.size(), 8);
        QCOMPARE(Blocks_Text(file.Blocks), QStringLiteral("8000+256"));
        QVERIFY(seen.Lines.isEmpty());
    }

    void address_and_speed_texts_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("speed");
        // Without bytes, or with a time of zero or less, there is no meaningful speed and the text
        // is "--"; this also keeps the division away from zero.
        QTest::newRow("no bytes") << quint64(0) << qint64(500) << "--";
        QTest::newRow("no time") << quint64(1000) << qint64(0) << "--";
        QTest::newRow("negative time") << quint64(1000) << qint64(-5) << "--";
        QTest::newRow("1 KB in a second") << quint64(1024) << qint64(1000) << "1.00 KB/s";
        // A KB is 1024 bytes here: 1048576 bytes are 1024 KB, and divided by 30 seconds that gives
        // 34.13, rounded to two decimals.
        QTest::newRow("1 MiB in 30 s") << quint64(1 << 20) << qint64(30000) << "34.13 KB/s";
    }

    void address_and_speed_texts()
    {
        QFETCH(quint64, bytes);
        QFETCH(qint64, ms);
        QFETCH(QString, speed);
        QCOMPARE(Transfer_Speed_Text(bytes, ms), speed);
        // Addresses are padded to 8 upper-case digits, so 31 becomes 0x0000001F. These two checks
        // do not depend on the row.
        QCOMPARE(Hex_Address_Text(31), QStringLiteral("0x0000001F"));
        QCOMPARE(Hex_Address_Text(0xFFFFFFFFu), QStringLiteral("0xFFFFFFFF"));
    }
};

QTEST_GUILESS_MAIN(Tst_Flash_Dat_File)
#include "tst_flash_dat_file.moc"
