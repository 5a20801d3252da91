// Damaged documents: the load refuses what the address index cannot serve, and the document
// writer refuses to replace a file with one that would not load again.
#include "image_fixtures.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Fixture;

Q_DECLARE_METATYPE(LOAD_FAULT::Kind)

namespace {

// A line whose count field says count while it holds the given bytes.
QString Line_Claiming(int address, int count, const QByteArray &bytes)
{
    return Hex(quint32(address), 8) + Hex(quint32(count), 4) + QString::fromLatin1(bytes.toHex().toUpper())
           + QLatin1Char('\n');
}

QByteArray Members()
{
    QByteArray list(32, char(0xFF));
    list.replace(0, 4, QByteArray::fromHex("00010203"));
    return list;
}

// A small current-layout document: channels, the 32 bytes before the header, the header and
// the first scan list with members 0-3. With `hiding`, the line before the header claims 64
// bytes while it holds 32, so that the lookup of the header ends in that line.
QString Current_Document(bool hiding)
{
    const QString before = hiding ? Line_Claiming(0x17EE0, 0x40, Pattern(32, 5)) : Line(0x17EE0, Pattern(32, 5));
    return Lines32(0x8000, Pattern(64, 1)) + before + Header_Line() + Line(Memory_Map::Scan_Lists, Members());
}

}  // namespace

class Tst_Document_Grammar : public QObject
{
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void accepted_data();
    void accepted();
    void currentLayoutNeverMigrated();
    void oversizedFileRefused();
    void unreadableDocumentNotWritten_data();
    void unreadableDocumentNotWritten();
};

void Tst_Document_Grammar::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LOAD_FAULT::Kind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");

    const QString good = Line(0x8000, Pattern(32, 1));
    QTest::newRow("count above its data hides the layout header")
        << Current_Document(true) << LOAD_FAULT::Count_Mismatch << 3 << 0x17EE0 << 0x40;
    QTest::newRow("count A020 with 32 bytes of data")
        << good + Line_Claiming(0x8020, 0xA020, Pattern(32, 2)) + Line(0x8040, Pattern(32, 3))
        << LOAD_FAULT::Count_Mismatch << 2 << 0x8020 << 0xA020;
    QTest::newRow("data longer than its count")
        << Line_Claiming(0x8000, 0x10, Pattern(32, 1)) << LOAD_FAULT::Count_Mismatch << 1 << 0x8000 << 0x10;
    QTest::newRow("odd number of data digits")
        << good + QStringLiteral("000080200002ABC\n") << LOAD_FAULT::Count_Mismatch << 2 << 0x8020 << 2;
    QTest::newRow("count not hexadecimal")
        << good + QStringLiteral("00008020ZZ20") + QString(64, QLatin1Char('0')) + QLatin1Char('\n')
        << LOAD_FAULT::Bad_Count << 2 << 0x8020 << 0;
    QTest::newRow("data not hexadecimal")
        << good + QStringLiteral("00008020000212G4\n") << LOAD_FAULT::Bad_Data << 2 << 0x8020 << 2;
    QTest::newRow("lines out of order")
        << Line(0x8020, Pattern(32, 2)) + good << LOAD_FAULT::Out_Of_Order << 2 << 0x8000 << 0x20;
    QTest::newRow("line overlapping the one before")
        << good + Line(0x8010, Pattern(32, 2)) << LOAD_FAULT::Overlap << 2 << 0x8010 << 0x20;
    QTest::newRow("same address twice")
        << good + good << LOAD_FAULT::Overlap << 2 << 0x8000 << 0x20;
    QTest::newRow("line below the document range")
        << Line(0x7FE0, Pattern(32, 1)) + good << LOAD_FAULT::Outside_Range << 1 << 0x7FE0 << 0x20;
    QTest::newRow("line running past the end of the range")
        << good + Line(0x20FF0, Pattern(32, 2)) << LOAD_FAULT::Outside_Range << 2 << 0x20FF0 << 0x20;
    QTest::newRow("address far outside")
        << good + Line_Claiming(int(0xFFFFFFF0u), 0x20, Pattern(32, 2)) << LOAD_FAULT::Outside_Range << 2
        << int(0xFFFFFFF0u) << 0x20;
    QTest::newRow("line numbers count every line")
        << QStringLiteral("\nnotes\r\n") + good + QStringLiteral("000080200004AABB\n") << LOAD_FAULT::Count_Mismatch
        << 4 << 0x8020 << 4;
}

void Tst_Document_Grammar::refused()
{
    QFETCH(QString, text);
    QFETCH(LOAD_FAULT::Kind, kind);
    QFETCH(int, line);
    QFETCH(int, address);
    QFETCH(int, count);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath("good.PF");
    const QString bad = dir.filePath("bad.PF");
    QVERIFY(Write_File(good, (Lines32(0x8000, Pattern(64, 1)) + Header_Line()).toUtf8()));
    QVERIFY(Write_File(bad, text.toUtf8()));

    DATA_FILE_READ_WRITE image(dir.filePath("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(good));
    const QString before = image.Ram_File_Text;

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Read_All_File_Data_To_Ram: refused .*: line %1 ").arg(line)));
    QVERIFY(!image.Read_All_File_Data_To_Ram(bad));
    QCOMPARE(image.Load_Fault.What, kind);
    QCOMPARE(image.Load_Fault.Line, line);
    QCOMPARE(quint32(image.Load_Fault.Address), quint32(address));
    QCOMPARE(image.Load_Fault.Count, qint64(count));
    // The image keeps the document it held.
    QCOMPARE(image.Current_File_Name, good);
    QCOMPARE(image.Ram_File_Text, before);
    QCOMPARE(DATA_FILE_READ_WRITE::Check_Document_File(bad).What, kind);
}

void Tst_Document_Grammar::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray a = Pattern(32, 1);
    const QByteArray b = Pattern(32, 2);
    QTest::newRow("contiguous lines") << Line(0x8000, a) + Line(0x8020, b) << 0x8010 << a.mid(16) + b.left(16);
    QTest::newRow("gap between lines") << Line(0x8000, a) + Line(0x9000, b) << 0x9000 << b;
    QTest::newRow("carriage returns")
        << QString(Line(0x8000, a)).replace("\n", "\r\n") + QString(Line(0x8020, b)).replace("\n", "\r\n") << 0x8020
        << b;
    QTest::newRow("lower-case digits") << Line(0x8000, a).toLower() << 0x8000 << a;
    QTest::newRow("empty line with count 0") << Line(0x8000, a) + QStringLiteral("000080200000\n") + Line(0x8020, b)
                                             << 0x8020 << b;
    QTest::newRow("lines that are no records") << QStringLiteral("\nnotes\n0000800\n") + Line(0x8000, a) << 0x8000 << a;
    // Eleven characters and a carriage return: no record for the check and the index alike, so
    // every lookup still finds its line (were it indexed, the search would pass the lines before it).
    // The layout header spares the document the migration, which rewrites the text.
    const QByteArray run = Pattern(8 * 32, 3);
    for (int before : {2, 5}) {
        QString stray = Lines32(0x8000, run) + Header_Line();
        stray.insert(before * Line(0x8000, a).size(), QStringLiteral("00008000000\r\n"));
        QTest::addRow("an 11-character line ending in a carriage return after %d lines", before)
            << stray << 0x8000 << run;
    }
    QTest::newRow("unterminated text after the last line") << Line(0x8000, a) + QStringLiteral("000080200040AB")
                                                           << 0x8000 << a;
    QTest::newRow("both ends of the document range")
        << Line(Memory_Map::Document_Start, a) + Line(Memory_Map::Document_End - 32, b) << Memory_Map::Document_End - 32
        << b;
}

void Tst_Document_Grammar::accepted()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("doc.PF");
    QVERIFY(Write_File(path, text.toUtf8()));
    QCOMPARE(DATA_FILE_READ_WRITE::Check_Document_File(path).What, LOAD_FAULT::None);
    DATA_FILE_READ_WRITE image;
    QVERIFY(image.Read_All_File_Data_To_Ram(path));
    QCOMPARE(image.Load_Fault.What, LOAD_FAULT::None);
    QCOMPARE(image.Read_Bytes_From_Ram_File(address, bytes.size()), bytes);
    // What loads is written whole, and comes back.
    const QString saved = dir.filePath("saved.PF");
    QVERIFY(image.Write_All_Ram_Data_to_File(saved));
    DATA_FILE_READ_WRITE again;
    QVERIFY(again.Read_All_File_Data_To_Ram(saved));
    QCOMPARE(again.Read_Bytes_From_Ram_File(address, bytes.size()), bytes);
}

void Tst_Document_Grammar::currentLayoutNeverMigrated()
{
    // The sound document loads without migration: its scan-list members stay.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("doc.PF");
    QVERIFY(Write_File(path, Current_Document(false).toUtf8()));
    DATA_FILE_READ_WRITE loaded;
    QVERIFY(loaded.Read_All_File_Data_To_Ram(path));
    QCOMPARE(loaded.Read_Bytes_From_Ram_File(Memory_Map::Scan_Lists, 4), QByteArray::fromHex("00010203"));

    // An image that holds the header where its lookup cannot find it is not migrated as an older
    // one, and is not written as a document either.
    DATA_FILE_READ_WRITE image;
    image.Load_On_Demand = false;
    Set_Text(image, Current_Document(true));
    QCOMPARE(image.Read_Ram_Layout_Version(), quint16(0));
    const QString text = image.Ram_File_Text;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^NormalizeRamToLayoutV2: a current layout header is held"));
    QVERIFY(!image.NormalizeRamToLayoutV2());
    QCOMPARE(image.Ram_File_Text, text);

    const QString target = dir.filePath("saved.PF");
    QVERIFY(Write_File(target, "old\n"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^NormalizeRamToLayoutV2: a current layout header is held"));
    QTest::ignoreMessage(QtWarningMsg, "Write_All_Ram_Data_to_File: NormalizeRamToLayoutV2 failed");
    QVERIFY(!image.Write_All_Ram_Data_to_File(target));
    QCOMPARE(Read_File(target), QByteArray("old\n"));
    QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Scan_Lists, 4), QStringLiteral("00010203"));
}

void Tst_Document_Grammar::oversizedFileRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath("good.PF");
    QVERIFY(Write_File(good, (Lines32(0x8000, Pattern(64, 1)) + Header_Line()).toUtf8()));
    // Record lines all the way, so only the size gives it away.
    const QString huge = dir.filePath("huge.PF");
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line = Line(0x8000, Pattern(32, 1)).toLatin1();
        for (qint64 written = 0; written <= Memory_Map::Max_Document_File_Bytes; written += line.size())
            QCOMPARE(file.write(line), qint64(line.size()));
    }
    const qint64 size = QFileInfo(huge).size();
    QVERIFY(size > Memory_Map::Max_Document_File_Bytes);

    DATA_FILE_READ_WRITE image;
    QVERIFY(image.Read_All_File_Data_To_Ram(good));
    const QString before = image.Ram_File_Text;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Read_All_File_Data_To_Ram: refused .*more than a document"));
    QVERIFY(!image.Read_All_File_Data_To_Ram(huge));
    QCOMPARE(image.Load_Fault.What, LOAD_FAULT::Too_Large);
    QCOMPARE(image.Load_Fault.File_Size, size);
    QCOMPARE(image.Ram_File_Text, before);
    QCOMPARE(DATA_FILE_READ_WRITE::Check_Document_File(huge).What, LOAD_FAULT::Too_Large);

    // A complete document of the whole range stays far below the limit.
    QVERIFY(Lines32(Memory_Map::Document_Start, QByteArray(Memory_Map::Document_End - Memory_Map::Document_Start, 'x'))
                .size()
            < Memory_Map::Max_Document_File_Bytes / 8);
}

void Tst_Document_Grammar::unreadableDocumentNotWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault");

    QTest::newRow("count above its data, padded over the lines after it")
        << Line_Claiming(0x8000, 0xA020, Pattern(32, 1)) + Line(0x8020, Pattern(32, 2)) + Header_Line()
        << "line 1282 \\(address 00008020\\): below the line before";
    QTest::newRow("overlapping lines")
        << Line(0x8000, Pattern(64, 1)) + Line(0x8020, Pattern(32, 2)) + Header_Line()
        << "line 3 \\(address 00008020\\): overlaps the line before";
    QTest::newRow("lines out of order") << Header_Line() + Line(0x8000, Pattern(32, 1))
                                        << "line 2 \\(address 00008000\\): below the line before";
    QTest::newRow("line outside the document range") << Line(0x4000, Pattern(32, 1)) + Header_Line()
                                                     << "line 1 \\(address 00004000\\): 32 bytes outside";
}

void Tst_Document_Grammar::unreadableDocumentNotWritten()
{
    QFETCH(QString, text);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("saved.PF");
    const QByteArray old = (Lines32(0x8000, Pattern(64, 7)) + Header_Line()).toUtf8();
    QVERIFY(Write_File(target, old));

    DATA_FILE_READ_WRITE image;
    image.Load_On_Demand = false;
    Set_Text(image, text);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Write_All_Ram_Data_to_File: the document would not load again, not written to "
                                            ".*: " + fault));
    QVERIFY(!image.Write_All_Ram_Data_to_File(target));
    QCOMPARE(Read_File(target), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"saved.PF"}));
}

QTEST_APPLESS_MAIN(Tst_Document_Grammar)
#include "tst_document_grammar.moc"
