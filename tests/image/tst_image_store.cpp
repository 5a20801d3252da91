/*
 * Tests the in-memory image of a document: text made of record lines, plus an index from a line's
 * address to its position in that text. The tests put text straight into an image or load it from
 * a temporary file, run an operation and compare the result, often the whole text, so that a
 * change elsewhere shows up too. A string write overwrites digits that exist, while a block write
 * may cut, replace and add lines. Later tests go from file to image to saved file, including
 * failures that must leave the old image or file intact.
 */
#include "image_fixtures.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Fixture;

namespace {

// Small image: two contiguous lines, a gap, a line, a short line (count 4, two bytes),
// and a line holding a pair that is not hexadecimal.
const QString L1 = QStringLiteral("0000800000080011223344556677\n");
// A record line is eight hex digits of address, four of byte count, then two digits per byte. This
// one starts at 8008, where the eight bytes from 8000 end, so a read or write can run from the
// first line into the second.
const QString L2 = QStringLiteral("0000800800088899AABBCCDDEEFF\n");
const QString L3 = QStringLiteral("000080200004DEADBEEF\n");
// The count promises bytes 8030 to 8033, but digits exist for 8030 and 8031 alone, which separates
// counted bytes from held ones in the tests below.
const QString L4 = QStringLiteral("000080300004AABB\n");
const QString L5 = QStringLiteral("000080400002ZZ11\n");
const QString Small_Image = L1 + L2 + L3 + L4 + L5;

// Record lines in ascending order that do not overlap, read from the text itself.
bool Lines_Ordered(const DATA_FILE_READ_WRITE &image)
{
    // End of the line before, one past its last byte; -1 lets the first line start at 0 or above,
    // and 64 bits keep start plus count from overflowing.
    qint64 last_end = -1;
    for (const ADDR_INDEX_ENTRY &entry : image.Addr_Index) {
        bool ok = false;
        const int start = image.Ram_File_Text.mid(entry.Pos, 8).toInt(&ok, 16);
        const int count = image.Ram_File_Text.mid(entry.Pos + 8, 4).toInt(nullptr, 16);
        // Comparing the text with entry.Addr also catches an index whose positions no longer fit
        // the text. A start equal to the previous end is allowed, since contiguous lines touch.
        if (!ok || start != entry.Addr || start < last_end)
            return false;
        last_end = qint64(start) + count;
    }
    return true;
}

QString Default_Scan_Edge_Line()
{
    QByteArray block(2048, char(0xFF));
    // The length 6 keeps the final zero byte, which would otherwise end the string. The block is
    // built by hand so that the placement tests do not rely on Build_Default_Scan_Edge_Block() for
    // their expected text.
    block.replace(0, 6, QByteArray("EDG1\x02\x00", 6));
    return Line(Memory_Map::Scan_Edge, block);
}

}  // namespace

class Tst_Image_Store : public QObject
{
    Q_OBJECT

private slots:
    void index_data();
    void index();
    void lookup();
    void readString_data();
    void readString();
    void readBytes_data();
    void readBytes();
    void writeString_data();
    void writeString();
    void writeBlock_data();
    void writeBlock();
    void scanEdgePlacement_data();
    void scanEdgePlacement();
    void scanEdgeSavedToDocument();
    void documentWriter_data();
    void documentWriter();
    void documentWriteFailure_data();
    void documentWriteFailure();
    void loadReplacesWholeImage();
    void failedLoadKeepsImage_data();
    void failedLoadKeepsImage();
    void ensureIndexReady();
    void firstMissingAddress_data();
    void firstMissingAddress();
};

void Tst_Image_Store::index_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("addresses");
    QTest::newRow("record line") << L1 + L2 << QList<int>{0x8000, 0x8008};
    QTest::newRow("10 characters") << "0000800000\n" << QList<int>();
    // Twelve characters are a complete address and count, so the line is indexed although it holds
    // no bytes; with ten the count is cut short and the line is skipped.
    QTest::newRow("12 characters, count 0000") << "000080000000\n" << QList<int>{0x8000};
    QTest::newRow("address not hex") << "0000800G000411223344\n" << QList<int>();
    // A plain number conversion would accept the minus sign, so the eight address characters have
    // to be checked as digits.
    QTest::newRow("signed address") << "-000800000011122\n" << QList<int>();
    QTest::newRow("lower-case address") << "0000800a000111\n" << QList<int>{0x800A};
    // A bad count does not keep a line out of the index, but saving and block writes drop such a
    // line.
    QTest::newRow("count not hex still indexed") << "00008000ZZZZ11\n" << QList<int>{0x8000};
    QTest::newRow("carriage return") << "0000800000011122\r\n000080100001AB\r\n" << QList<int>{0x8000, 0x8010};
    // A line counts once its line feed is there; the unterminated rest stays in the text without
    // an entry.
    QTest::newRow("last line without line feed") << L1 + "000080100001AB" << QList<int>{0x8000};
    QTest::newRow("other lines between") << "junk\n" + L1 + "\n" + L3 << QList<int>{0x8000, 0x8020};
}

void Tst_Image_Store::index()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, addresses);
    DATA_FILE_READ_WRITE image;
    Set_Text(image, text);
    QList<int> found;
    for (const ADDR_INDEX_ENTRY &entry : image.Addr_Index) {
        found << entry.Addr;
        QVERIFY(entry.Pos == 0 || text.at(entry.Pos - 1) == QLatin1Char('\n'));
        QCOMPARE(text.mid(entry.Pos, 8).toInt(nullptr, 16), entry.Addr);
    }
    QCOMPARE(found, addresses);
}

void Tst_Image_Store::lookup()
{
    // Lines of 1 to 40 bytes every 64 bytes: a gap before and after each.
    QString text;
    for (int i = 0; i < 300; ++i)
        text += Line(0x8000 + 64 * i, Pattern(1 + i % 40, i));
    DATA_FILE_READ_WRITE image;
    Set_Text(image, text);
    QCOMPARE(image.Addr_Index.size(), 300);
    for (int i = 0; i < 300; ++i) {
        const int start = 0x8000 + 64 * i;
        const int count = 1 + i % 40;
        QCOMPARE(image.Find_Record_Index(start), i);
        // A line covers start up to, but not including, start + count: its last byte finds it, the
        // next address gives -1.
        QCOMPARE(image.Find_Record_Index(start + count - 1), i);
        QCOMPARE(image.Find_Record_Index(start + count), -1);
        QCOMPARE(image.Find_Record_Index(start - 1), -1);
        QVERIFY(image.Has_Record_At_Addr(start));
        // Has_Record_At_Addr() is true at the first address of a line and not at its last; in a
        // one-byte line the last byte is also the first, hence the exception.
        QVERIFY(!image.Has_Record_At_Addr(start + count - 1) || count == 1);
    }
    DATA_FILE_READ_WRITE empty;
    QCOMPARE(empty.Find_Record_Index(0x8000), -1);
}

void Tst_Image_Store::readString_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inside a line") << 0x8002 << 2 << "2233";
    QTest::newRow("whole line") << 0x8000 << 8 << "0011223344556677";
    QTest::newRow("across contiguous lines") << 0x8004 << 8 << "445566778899AABB";
    // Reading stops at the first address not held, 8010, so the caller gets four bytes instead of
    // eight and has to check the length.
    QTest::newRow("runs into a gap") << 0x800C << 8 << "CCDDEEFF";
    QTest::newRow("starts in a gap") << 0x8010 << 4 << "";
    QTest::newRow("before every line") << 0x7000 << 4 << "";
    QTest::newRow("after every line") << 0x9000 << 1 << "";
    QTest::newRow("zero bytes") << 0x8000 << 0 << "";
    QTest::newRow("short line: what it holds") << 0x8030 << 4 << "AABB";
    QTest::newRow("short line: from its middle") << 0x8031 << 3 << "BB";
    QTest::newRow("not hex returned as held") << 0x8040 << 2 << "ZZ11";
}

void Tst_Image_Store::readString()
{
    QFETCH(int, address);
    QFETCH(int, count);
    QFETCH(QString, expected);
    DATA_FILE_READ_WRITE image;
    Set_Text(image, Small_Image);
    QCOMPARE(image.Read_String_From_Ram_File(address, count), expected);
}

void Tst_Image_Store::readBytes_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("across lines") << 0x8006 << 4 << QByteArray::fromHex("66778899");
    // Unlike the string read, the byte read returns the full count: 800C to 800F are held, and the
    // four bytes from 8010 are filled with FF.
    QTest::newRow("gap reads as FF") << 0x800C << 8 << QByteArray::fromHex("CCDDEEFFFFFFFFFF");
    QTest::newRow("nothing held") << 0x8010 << 2 << QByteArray::fromHex("FFFF");
    QTest::newRow("short line") << 0x8030 << 4 << QByteArray::fromHex("AABBFFFF");
    // Just the bad pair becomes FF; the valid 11 after it is still converted. A caller cannot tell
    // this FF from a stored one.
    QTest::newRow("pair not hex") << 0x8040 << 2 << QByteArray::fromHex("FF11");
    QTest::newRow("zero bytes") << 0x8000 << 0 << QByteArray();
}

void Tst_Image_Store::readBytes()
{
    QFETCH(int, address);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    DATA_FILE_READ_WRITE image;
    Set_Text(image, Small_Image);
    QCOMPARE(image.Read_Bytes_From_Ram_File(address, count), expected);
}

void Tst_Image_Store::writeString_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty text") << 0x8000 << "" << true << Small_Image;
    QTest::newRow("single character") << 0x8000 << "A" << true << Small_Image;
    QTest::newRow("3 characters write one byte")
        << 0x8000 << "ABC" << true << "000080000008AB11223344556677\n" + L2 + L3 + L4 + L5;
    QTest::newRow("in place") << 0x8002 << "A1A2" << true
                              << "0000800000080011A1A244556677\n" + L2 + L3 + L4 + L5;
    // 01 and 02 go to 8006 and 8007, 03 and 04 to 8008 and 8009; addresses and counts of both
    // lines stay.
    QTest::newRow("across contiguous lines")
        << 0x8006 << "01020304" << true
        << "0000800000080011223344550102\n0000800800080304AABBCCDDEEFF\n" + L3 + L4 + L5;
    QTest::newRow("into a gap") << 0x8010 << "01" << false << Small_Image;
    // 800E and 800F take 01 and 02, then 8010 has no line. The result is false, yet the two bytes
    // are not taken back, so false does not mean unchanged.
    QTest::newRow("runs into a gap: bytes before stay")
        << 0x800E << "010203" << false << L1 + "0000800800088899AABBCCDD0102\n" + L3 + L4 + L5;
    QTest::newRow("lower case kept") << 0x8020 << "abcd" << true << L1 + L2 + "000080200004abcdBEEF\n" + L4 + L5;
    // 01 replaces BB at 8031. 8032 has no digits to overwrite and the line is not lengthened, so
    // the call fails.
    QTest::newRow("short line lacks the byte")
        << 0x8031 << "0102" << false << L1 + L2 + L3 + "000080300004AA01\n" + L5;
}

void Tst_Image_Store::writeString()
{
    QFETCH(int, address);
    QFETCH(QString, hex);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    DATA_FILE_READ_WRITE image;
    Set_Text(image, Small_Image);
    const QVector<ADDR_INDEX_ENTRY> index = image.Addr_Index;
    QCOMPARE(image.Write_String_To_Ram_File(address, hex), result);
    QCOMPARE(image.Ram_File_Text, expected);
    QCOMPARE(image.Addr_Index.size(), index.size());
    // A failed write may have stored just part of the bytes, so reading back makes sense after
    // success alone. The halving drops an odd last digit: ABC is compared as AB.
    if (result)
        QCOMPARE(image.Read_String_From_Ram_File(address, hex.size() / 2), hex.left(hex.size() / 2 * 2));
}

void Tst_Image_Store::writeBlock_data()
{
    const QString a = QStringLiteral("0000800000080011223344556677\n");
    const QString b = QStringLiteral("0000800800088899AABBCCDDEEFF\n");
    const QString c = QStringLiteral("000080200004DEADBEEF\n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("replaces a line") << a + b + c << 0x8008 << QByteArray(8, 0x01)
                                     << a + "0000800800080101010101010101\n" + c;
    // Bytes 8000 and 8001 keep a line of their own, A1A2 gets one, and 44556677 moves to a line at
    // 8004, with the counts adjusted to 2, 2 and 4.
    QTest::newRow("inside a line: cut around it")
        << a + b + c << 0x8002 << QByteArray::fromHex("A1A2")
        << "0000800000020011\n000080020002A1A2\n00008004000444556677\n" + b + c;
    QTest::newRow("end of one line, start of the next")
        << a + b + c << 0x8006 << QByteArray::fromHex("01020304")
        << "000080000006001122334455\n00008006000401020304\n0000800A0006AABBCCDDEEFF\n" + c;
    QTest::newRow("covers several lines")
        << a + b + c << 0x7FF0 << QByteArray(0x40, char(0xEE)) << Line(0x7FF0, QByteArray(0x40, char(0xEE)));
    QTest::newRow("into a gap, in order") << a + b + c << 0x8010 << QByteArray::fromHex("01020304")
                                          << a + b + "00008010000401020304\n" + c;
    QTest::newRow("after every line") << a + b + c << 0x9000 << QByteArray::fromHex("01")
                                      << a + b + c + "00009000000101\n";
    QTest::newRow("before every line") << a + b + c << 0x7000 << QByteArray::fromHex("01")
                                       << "00007000000101\n" + a + b + c;
    QTest::newRow("empty image") << "" << 0x8000 << QByteArray::fromHex("ab") << "000080000001AB\n";
    // The rewrite drops junk, a bad address, a bad count and the line without a line feed. The AB
    // at 9000 is therefore gone before 01 is placed there.
    QTest::newRow("other lines dropped")
        << "junk\n" + a + "0000800G0001AA\n" + b + "00008010ZZZZ11\n" + c + "000090000001AB" << 0x9000
        << QByteArray::fromHex("01") << a + b + c + "00009000000101\n";
    // Bytes 8000 to 8003 are held, 8004 to 8007 merely counted. The tail starts at 8003 with count
    // 8 - 3 = 5 and the single held byte 33, so the counted range still ends before 8008.
    QTest::newRow("short line: bytes stay at their addresses")
        << "00008000000800112233\n" << 0x8002 << QByteArray::fromHex("EE")
        << "0000800000020011\n000080020001EE\n00008003000533\n";
    QTest::newRow("short line: cut part lacks all bytes")
        << "000080000008001122\n" << 0x8004 << QByteArray::fromHex("EE")
        << "000080000004001122\n000080040001EE\n000080050003\n";
    // The pieces are new lines ended by a line feed alone; in the next row the old line is not cut
    // and keeps its carriage return.
    QTest::newRow("carriage return line cut")
        << "00008000000411223344\r\n" << 0x8001 << QByteArray::fromHex("EE")
        << "00008000000111\n000080010001EE\n0000800200023344\n";
    QTest::newRow("lines kept as they are") << "00008000000211\r\n" << 0x8010 << QByteArray::fromHex("EE")
                                            << "00008000000211\r\n000080100001EE\n";
    // Four hex digits count up to FFFF, one less than these 0x10000 bytes, so two lines of 0x8000
    // bytes are needed, at 0x8000 and 0x10000.
    const QByteArray big(0x10000, char(0xAB));
    QTest::newRow("more than a count holds: split")
        << "" << 0x8000 << big << Line(0x8000, big.left(0x8000)) + Line(0x10000, big.mid(0x8000));
}

void Tst_Image_Store::writeBlock()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    DATA_FILE_READ_WRITE image;
    Set_Text(image, text);
    QVERIFY(image.Write_Block_To_Ram_File(address, bytes));
    QCOMPARE(image.Ram_File_Text, expected);
    QVERIFY(Lines_Ordered(image));
    QCOMPARE(image.Read_Bytes_From_Ram_File(address, bytes.size()), bytes);
}

void Tst_Image_Store::scanEdgePlacement_data()
{
    const QString low = Line(0x8000, QByteArray::fromHex("0102"));
    const QString high = Line(0x20000, QByteArray(4, char(0xFF)));
    const QString edge = Default_Scan_Edge_Line();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty image") << "" << edge;
    QTest::newRow("lines below only: appended") << low + Header_Line() << low + Header_Line() + edge;
    QTest::newRow("before a line above") << low + high << low + edge + high;
    // The unterminated text stays last. Appending after it would join the new line to it, and the
    // new line could not be read as a record.
    QTest::newRow("ahead of unterminated text") << low + "000200000001FF" << low + edge + "000200000001FF";
    // Four of the 2048 bytes are enough to count as present: the document's block is neither
    // replaced nor filled up.
    const QString own = Line(Memory_Map::Scan_Edge, QByteArray::fromHex("45444731"));
    QTest::newRow("present: unchanged") << low + own + high << low + own + high;
    // Scan-edge bytes held by lines that do not start at the block are the document's own.
    const QString across = Line(Memory_Map::Scan_Edge - 0x10, QByteArray(0x30, char(0x11)));
    // The line starts 16 bytes below the block and has 48 bytes, so it holds the block's first 32;
    // a default line added at the block would overlap it.
    QTest::newRow("covered from below: unchanged") << low + across + high << low + across + high;
    const QString inside = Line(Memory_Map::Scan_Edge + 0x10, QByteArray(0x20, char(0x22)));
    QTest::newRow("a line inside the block: unchanged") << low + inside + high << low + inside + high;
}

void Tst_Image_Store::scanEdgePlacement()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    DATA_FILE_READ_WRITE image;
    Set_Text(image, text);
    image.Ensure_Scan_Edge_Block();
    QCOMPARE(image.Ram_File_Text, expected);
    QVERIFY(Lines_Ordered(image));
    if (expected != text)
        QVERIFY(image.Has_Record_At_Addr(Memory_Map::Scan_Edge));
}

void Tst_Image_Store::scanEdgeSavedToDocument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("no_edge.PF");
    const QString saved = dir.filePath("saved.PF");
    const QByteArray area = Pattern(64, 9);
    // The source has no scan-edge lines, so the block found after saving was added on the way.
    QVERIFY(Write_File(source, (Lines32(0x8000, Pattern(48, 1)) + Header_Line() + Lines32(0x20000, area)).toUtf8()));

    DATA_FILE_READ_WRITE image(dir.filePath("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(source));
    QVERIFY(image.Write_All_Ram_Data_to_File(saved));

    const Parsed_Document doc = Parse_Document(Read_File(saved), 32);
    QVERIFY(doc.Ok);
    QByteArray expected;
    DATA_FILE_READ_WRITE::Build_Default_Scan_Edge_Block(expected);
    QCOMPARE(doc.Bytes(Memory_Map::Scan_Edge, 2048), expected);
    QCOMPARE(doc.Bytes(0x20000, 64), area);
    QCOMPARE(doc.Bytes(0x8000, 48), Pattern(48, 1));
    // 48 bytes make two lines of up to 32, the header one, the 2048-byte block 64, and the area at
    // 20000 two.
    QCOMPARE(doc.Lines.size(), 2 + 1 + 64 + 2);
}

void Tst_Image_Store::documentWriter_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("expected");
    QTest::newRow("100 bytes in four lines") << Line(0x8000, Pattern(100, 3)) << "" << Lines32(0x8000, Pattern(100, 3));
    QTest::newRow("32 bytes in one line") << Line(0x8000, Pattern(32, 4)) << "" << Line(0x8000, Pattern(32, 4));
    QTest::newRow("count 0000 dropped") << "000080000000\n" << "" << "";
    // A saved line must match its count: missing digits are filled with F, and surplus ones are
    // cut in the row for long data.
    QTest::newRow("short data filled with F") << "000080000004AABB\n" << "" << "000080000004AABBFFFF\n";
    QTest::newRow("short data, carriage return") << "000080000004AABB\r\n" << "" << "000080000004AABBFFFF\n";
    QTest::newRow("long data cut") << "000080000002AABBCCDD\n" << "" << "000080000002AABB\n";
    QTest::newRow("carriage return dropped") << "0000800000021122\r\n" << "" << "0000800000021122\n";
    QTest::newRow("10 characters dropped") << "0000800000\n" << "" << "";
    QTest::newRow("address not hex dropped") << "0000800G000411223344\n" << "" << "";
    QTest::newRow("count not hex dropped") << "00008000ZZZZ11\n" << "" << "";
    QTest::newRow("lower case kept") << "000080000002abcd\n" << "" << "000080000002abcd\n";
    QTest::newRow("last line without line feed") << "" << "000090000001AB" << "";
    // 40 bytes split into 32 and 8; the short piece is not merged with the contiguous line at
    // 8028.
    QTest::newRow("long line in text order")
        << Line(0x8000, Pattern(40, 5)) + Line(0x8028, Pattern(8, 6)) << ""
        << Lines32(0x8000, Pattern(40, 5)) + Line(0x8028, Pattern(8, 6));
}

void Tst_Image_Store::documentWriter()
{
    QFETCH(QString, body);
    QFETCH(QString, tail);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("out.PF");
    QVERIFY(Write_File(path, "old content that is replaced\n"));

    DATA_FILE_READ_WRITE image;
    Set_Text(image, body + Header_Line() + tail);
    const QString before = image.Ram_File_Text;
    QVERIFY(image.Write_All_Ram_Data_to_File(path));
    QCOMPARE(QString::fromUtf8(Read_File(path)), expected + Header_Line());
    // Splitting, filling and dropping lines happen in the file alone; the image must come out
    // unchanged.
    QCOMPARE(image.Ram_File_Text, before);
}

void Tst_Image_Store::documentWriteFailure_data()
{
    QTest::addColumn<bool>("misordered");
    QTest::addColumn<bool>("bad_path");
    QTest::newRow("migration fails") << true << false;
    QTest::newRow("cannot create the file") << false << true;
}

void Tst_Image_Store::documentWriteFailure()
{
    QFETCH(bool, misordered);
    QFETCH(bool, bad_path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = bad_path ? dir.filePath("missing/dir/out.PF") : dir.filePath("out.PF");
    const QByteArray old_content = "0000800000011\n";
    if (!bad_path)
        QVERIFY(Write_File(path, old_content));

    DATA_FILE_READ_WRITE image;
    if (misordered) {
        // A high line first: the header the migration writes is not found again.
        QString text = Line(0x30000, Pattern(16, 0));
        for (int i = 0; i < 50; ++i)
            text += Line(0x8000 + 16 * i, Pattern(16, i));
        Set_Text(image, text);
        // ignoreMessage() also makes the test fail if the message does not come, so the three
        // calls prove that the migration was the cause.
        QTest::ignoreMessage(QtInfoMsg, "NormalizeRamToLayoutV2: migrating RAM layout V1 -> V2");
        QTest::ignoreMessage(QtWarningMsg, "NormalizeRamToLayoutV2: header verify failed after migrate");
        QTest::ignoreMessage(QtWarningMsg, "Write_All_Ram_Data_to_File: NormalizeRamToLayoutV2 failed");
    } else {
        Set_Text(image, L1 + Header_Line());
    }
    QVERIFY(!image.Write_All_Ram_Data_to_File(path));
    // The migration has to fail before the target is opened for writing, or the old content would
    // already be lost.
    if (bad_path)
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(Read_File(path), old_content);
}

void Tst_Image_Store::loadReplacesWholeImage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath("first.PF");
    const QString second = dir.filePath("second.PF");
    // Both files bring their own scan-edge lines, so loading adds nothing and the image can be
    // compared with the file text.
    const QString edge_doc = Lines32(Memory_Map::Scan_Edge, Pattern(2048, 7));
    QVERIFY(Write_File(first, (Lines32(0x8000, Pattern(96, 1)) + Header_Line() + edge_doc).toUtf8()));
    QVERIFY(Write_File(second, (Lines32(0x9000, Pattern(32, 2)) + Header_Line() + edge_doc).toUtf8()));

    DATA_FILE_READ_WRITE image(dir.filePath("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(first));
    QCOMPARE(image.Addr_Index.size(), 3 + 1 + 64);
    QVERIFY(image.Read_All_File_Data_To_Ram(second));
    QCOMPARE(image.Current_File_Name, second);
    QCOMPARE(image.Ram_File_Text, Lines32(0x9000, Pattern(32, 2)) + Header_Line() + edge_doc);
    QCOMPARE(image.Addr_Index.size(), 1 + 1 + 64);
    QCOMPARE(image.Read_String_From_Ram_File(0x8000, 1), QString());
    QCOMPARE(image.Read_Bytes_From_Ram_File(0x9000, 32), Pattern(32, 2));
}

void Tst_Image_Store::failedLoadKeepsImage_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    QTest::newRow("cannot open") << false << QByteArray() << "cannot open";
    QString misordered = Line(0x20000, Pattern(16, 0));
    for (int i = 0; i < 50; ++i)
        misordered += Line(0x8000 + 16 * i, Pattern(16, i));
    // The warning is used as a regular expression, hence the escaped brackets and the .* for the
    // part that varies.
    QTest::newRow("lines out of order") << true << misordered.toUtf8()
                                        << "refused .*: line 2 \\(address 00008000\\): below the line before";
}

void Tst_Image_Store::failedLoadKeepsImage()
{
    QFETCH(bool, create);
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath("good.PF");
    const QString bad = dir.filePath("bad.PF");
    QVERIFY(Write_File(good, (Lines32(0x8000, Pattern(64, 1)) + Header_Line()).toUtf8()));
    if (create)
        QVERIFY(Write_File(bad, content));

    DATA_FILE_READ_WRITE image(dir.filePath("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(good));
    // Taken after a good load as the state that the failed one has to keep. Text and index belong
    // together, since positions from one text would be wrong in another.
    const QString text = image.Ram_File_Text;
    const QVector<ADDR_INDEX_ENTRY> index = image.Addr_Index;

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Read_All_File_Data_To_Ram: " + warning));
    QVERIFY(!image.Read_All_File_Data_To_Ram(bad));
    QCOMPARE(image.Current_File_Name, good);
    QCOMPARE(image.Ram_File_Text, text);
    QCOMPARE(image.Addr_Index.size(), index.size());
    for (int i = 0; i < index.size(); ++i) {
        QCOMPARE(image.Addr_Index.at(i).Addr, index.at(i).Addr);
        QCOMPARE(image.Addr_Index.at(i).Pos, index.at(i).Pos);
    }
    QCOMPARE(image.Read_Bytes_From_Ram_File(0x8000, 64), Pattern(64, 1));
}

void Tst_Image_Store::ensureIndexReady()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString work = dir.filePath("TempFile.Dat");
    QVERIFY(Write_File(work, (Lines32(0x8000, Pattern(32, 1)) + Header_Line()).toUtf8()));

    // Nothing loaded: the first access loads the image's own file.
    DATA_FILE_READ_WRITE image(work);
    QCOMPARE(image.Read_Bytes_From_Ram_File(0x8000, 32), Pattern(32, 1));
    QCOMPARE(image.Current_File_Name, work);
    QVERIFY(image.Has_Record_At_Addr(Memory_Map::Scan_Edge));

    // Text without an index: rebuilt from the text, the file is not read.
    DATA_FILE_READ_WRITE text_only(dir.filePath("absent.Dat"));
    // Assigning the text directly leaves the index empty. The named file does not exist, so
    // success shows that the text was enough.
    text_only.Ram_File_Text = L1 + Header_Line();
    QVERIFY(text_only.Ensure_Addr_Index_Ready());
    QVERIFY(text_only.Has_Record_At_Addr(0x8000));
    QVERIFY(text_only.Has_Record_At_Addr(Memory_Map::Scan_Edge));

    DATA_FILE_READ_WRITE nameless;
    QTest::ignoreMessage(QtWarningMsg, "Ensure_Addr_Index_Ready: index unavailable and Current_File_Name is empty");
    QVERIFY(!nameless.Ensure_Addr_Index_Ready());

    const QString absent = dir.filePath("absent.Dat");
    DATA_FILE_READ_WRITE missing(absent);
    // The loader warns first, then the caller; both messages are expected for one failed access.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Read_All_File_Data_To_Ram: cannot open " + absent));
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Ensure_Addr_Index_Ready: failed to reload " + absent));
    QVERIFY(!missing.Ensure_Addr_Index_Ready());
}

// What Save and F6 ask before they go on: does the image hold every byte of the radio's range.
void Tst_Image_Store::firstMissingAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<qint64>("missing");
    const QString a = QStringLiteral("0000800000080011223344556677\n");
    const QString b = QStringLiteral("0000800800088899AABBCCDDEEFF\n");
    // The end is exclusive: 8000 to 8010 asks for 16 bytes, and -1 says that none is missing.
    QTest::newRow("all held") << a + b << 0x8000 << 0x8010 << qint64(-1);
    QTest::newRow("all held, range inside a line") << a + b << 0x8002 << 0x800A << qint64(-1);
    QTest::newRow("range past the last line") << a + b << 0x8000 << 0x8011 << qint64(0x8010);
    QTest::newRow("gap between lines") << a + QStringLiteral("0000800900017F\n") << 0x8000 << 0x800A << qint64(0x8008);
    QTest::newRow("range before the first line") << b << 0x8000 << 0x8010 << qint64(0x8000);
    // Held digits decide, not the count: four of eight bytes are there, so 8004 is the first
    // missing one although the line counts up to 8007.
    QTest::newRow("a line short of its count") << QStringLiteral("00008000000800112233\n") + b << 0x8000 << 0x8010
                                               << qint64(0x8004);
    QTest::newRow("empty image") << QString() << 0x8000 << 0x8001 << qint64(0x8000);
}

void Tst_Image_Store::firstMissingAddress()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(qint64, missing);
    DATA_FILE_READ_WRITE image;
    image.Load_On_Demand = false;
    Set_Text(image, text);
    QCOMPARE(image.First_Missing_Address(start, end), missing);
}

QTEST_APPLESS_MAIN(Tst_Image_Store)
#include "tst_image_store.moc"
