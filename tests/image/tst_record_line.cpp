// The record line every document, the working file, the radio link and the simulated radio read
// and write.

#include "image/record_line.h"

#include <QtTest>

// Checks the text form of a record line: eight hex digits of address, four of byte count, then the
// data as hex pairs. Rows from the data slots feed the reading tests, which try the header alone,
// the looser test for a record, and the lenient reading that also returns bytes. The write test
// goes the other way, appending a line and reading it back. Outputs start from marker values such
// as -7 or "untouched", so a refused line that still writes something is caught.
class Tst_Record_Line : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with header() by the _data suffix; the column names and types must
    // match the QFETCH calls there.
    void header_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("address");
        QTest::addColumn<qint64>("count");
        // 00008000 gives address 0x8000 and 0002 gives count 2; the FFFF after the twelve header
        // digits is data and plays no part in the result.
        QTest::newRow("a document line") << QByteArray("000080000002FFFF") << true << qint64(0x8000) << qint64(2);
        QTest::newRow("the header alone") << QByteArray("00020000FFFF") << true << qint64(0x20000) << qint64(0xFFFF);
        QTest::newRow("lower case") << QByteArray("0000abcd00ff") << true << qint64(0xABCD) << qint64(0xFF);
        // Eight F digits are 4294967295, more than a signed 32-bit value holds, which is why
        // addresses travel as qint64.
        QTest::newRow("the highest address") << QByteArray("FFFFFFFF0001") << true << qint64(0xFFFFFFFF) << qint64(1);
        QTest::newRow("data that is no hex is not the header's") << QByteArray("000080000001zz") << true
                                                                 << qint64(0x8000) << qint64(1);
        QTest::newRow("one digit short") << QByteArray("00008000001") << false << qint64(0) << qint64(0);
        QTest::newRow("empty") << QByteArray() << false << qint64(0) << qint64(0);
        // Twelve characters long, so length cannot refuse it: the address field is "+0008000",
        // which an ordinary number parser would accept. The header needs a digit check of its own.
        QTest::newRow("a sign in the address") << QByteArray("+00080000020") << false << qint64(0) << qint64(0);
        QTest::newRow("a prefix in the address") << QByteArray("0x0080000020") << false << qint64(0) << qint64(0);
        // The count field is " 020"; a parser that skips leading blanks would read 0x20 from it.
        QTest::newRow("a blank in the count") << QByteArray("00008000 020") << false << qint64(0) << qint64(0);
        QTest::newRow("a letter past F in the count") << QByteArray("00008000002G") << false << qint64(0) << qint64(0);
    }

    // The one rule of what is a record line: a carriage return before the line feed is no
    // character of the line, so eleven characters and a carriage return are no record.
    void record_lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("record");
        QTest::addColumn<qint64>("address");
        QTest::newRow("a document line") << QStringLiteral("000080000002FFFF") << true << qint64(0x8000);
        QTest::newRow("the header alone") << QStringLiteral("000080000000") << true << qint64(0x8000);
        QTest::newRow("the header and a carriage return") << QStringLiteral("000080000000\r") << true << qint64(0x8000);
        // Twelve characters reach the reader, but the carriage return is dropped first, leaving
        // eleven.
        QTest::newRow("eleven characters and a carriage return") << QStringLiteral("00008000000\r") << false << qint64(-7);
        QTest::newRow("eleven characters") << QStringLiteral("00008000000") << false << qint64(-7);
        // Only one carriage return is dropped: thirteen characters become twelve, the last being
        // the other carriage return. It falls in the count field, which this check does not look
        // at, so the line passes.
        QTest::newRow("two carriage returns") << QStringLiteral("00008000000\r\r") << true << qint64(0x8000);
        QTest::newRow("an address that is no hex") << QStringLiteral("0000800G0002FFFF") << false << qint64(-7);
        // Here only the address must be hex. Read_Header is stricter and refuses a bad count, so
        // passing this check does not promise a readable header.
        QTest::newRow("a count that is no hex is still a record") << QStringLiteral("00008000ZZZZ") << true << qint64(0x8000);
        QTest::newRow("empty") << QString() << false << qint64(-7);
    }

    void record_lines()
    {
        QFETCH(QString, line);
        QFETCH(bool, record);
        QFETCH(qint64, address);
        qint64 a = -7;
        QCOMPARE(Record_Line::Is_Record_Line(line.constData(), line.size(), &a), record);
        QCOMPARE(a, address);
    }

    // The text and the byte reading agree, and a refused line leaves the values as they were.
    void header()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(qint64, address);
        QFETCH(qint64, count);
        qint64 a = -7;
        qint64 n = -7;
        // The header is all or nothing: with the count "002G" the address digits are good, yet the
        // address must stay -7 too.
        QCOMPARE(Record_Line::Read_Header(line, &a, &n), ok);
        QCOMPARE(a, ok ? address : qint64(-7));
        QCOMPARE(n, ok ? count : qint64(-7));
        const QString text = QString::fromLatin1(line);
        // Reset both, or the text reading could pass on values left by the byte reading.
        a = n = -7;
        QCOMPARE(Record_Line::Read_Header(text.constData(), text.size(), &a, &n), ok);
        QCOMPARE(a, ok ? address : qint64(-7));
        QCOMPARE(n, ok ? count : qint64(-7));
    }

    // The lenient reading of the simulated radio and the tests: the count names the bytes taken.
    void lenient_lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("whole") << QByteArray("0000800000020A0B") << true << qint64(2) << QByteArray::fromHex("0A0B");
        QTest::newRow("more data than counted") << QByteArray("0000800000010A0B") << true << qint64(1)
                                                << QByteArray::fromHex("0A");
        // The count is returned as written, 4, while only the two bytes present come back. A
        // caller that needs a whole line has to compare the count with the size of the data.
        QTest::newRow("less data than counted") << QByteArray("0000800000040A0B") << true << qint64(4)
                                                << QByteArray::fromHex("0A0B");
        QTest::newRow("no header") << QByteArray("00008000000") << false << qint64(-7) << QByteArray("untouched");
    }

    void lenient_lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(qint64, count);
        QFETCH(QByteArray, bytes);
        qint64 a = -7;
        qint64 n = -7;
        QByteArray data("untouched");
        QCOMPARE(Record_Line::Read_Line(line, &a, &n, &data), ok);
        // The accepted rows share the address 0x8000, so the table has no address column.
        QCOMPARE(a, ok ? qint64(0x8000) : qint64(-7));
        QCOMPARE(n, count);
        QCOMPARE(data, bytes);
    }

    void written_lines_read_back_data()
    {
        QTest::addColumn<qint64>("address");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("line");
        // The address is padded to eight digits and the count to four, and the lower-case input
        // comes out in upper case: 00013B80, 0004, 00AB10FF, then a line feed.
        QTest::newRow("a document line") << qint64(0x13B80) << QByteArray::fromHex("00ab10ff")
                                         << QByteArray("00013B80000400AB10FF\n");
        QTest::newRow("one byte") << qint64(0x8000) << QByteArray(1, '\0') << QByteArray("00008000000100\n");
        // 0xFFFF is the most four hex digits can hold. The line is 12 + 131070 + 1 = 131083
        // characters long.
        QTest::newRow("the largest count") << qint64(0x10000) << QByteArray(0xFFFF, char(0x5A))
                                           << QByteArray("00010000FFFF" + QByteArray(0xFFFF, char(0x5A)).toHex().toUpper()
                                                         + "\n");
    }

    void written_lines_read_back()
    {
        QFETCH(qint64, address);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, line);
        // Text already in the buffer shows that the line is added behind it and does not replace
        // it.
        QByteArray out("before\n");
        Record_Line::Append_Line(out, address, bytes);
        QCOMPARE(out, "before\n" + line);
        QString header;
        Record_Line::Append_Header(header, address, bytes.size());
        QCOMPARE(header, QString::fromLatin1(line.left(Record_Line::Header_Digits)));
        qint64 a = 0;
        qint64 n = 0;
        QVERIFY(Record_Line::Read_Header(line, &a, &n));
        QCOMPARE(a, address);
        QCOMPARE(n, qint64(bytes.size()));
        // Two digits per byte, so the cut ends before the line feed.
        QCOMPARE(QByteArray::fromHex(line.mid(Record_Line::Header_Digits, int(2 * n))), bytes);
    }
};

// No application object is created, so tests added here must not need an event loop.
QTEST_APPLESS_MAIN(Tst_Record_Line)
#include "tst_record_line.moc"
