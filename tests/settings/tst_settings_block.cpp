// The shared block helpers: exact pairs in, two digits out, whole blocks only.
#include "settings_page_fixture.h"

#include "settings/settings_block.h"

#include <QtTest>

class Tst_Settings_Block : public QObject
{
    Q_OBJECT

private slots:
    void byte_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("hex");
        // Byte n is the pair of digits at 2n and 2n + 1, so byte 1 of 00AB is AB.
        QTest::newRow("upper") << "00AB" << 1 << 0xAB << true;
        QTest::newRow("lower") << "00ab" << 1 << 0xAB << true;
        // Byte gives 0 for a pair it cannot read, the same as for a stored 00. Byte_Is_Hex is what
        // tells the two apart.
        QTest::newRow("not hex") << "0GAB" << 0 << 0 << false;
        QTest::newRow("past the end") << "00AB" << 2 << 0 << false;
        // Byte 1 would need four digits and there are three, so the lone A is not read as a value.
        QTest::newRow("half a pair") << "00A" << 1 << 0 << false;
        QTest::newRow("negative") << "00AB" << -1 << 0 << false;
    }

    void byte()
    {
        QFETCH(QString, block);
        QFETCH(int, n);
        QFETCH(int, value);
        QFETCH(bool, hex);
        QCOMPARE(Settings_Block::Byte(block, n), value);
        QCOMPARE(Settings_Block::Byte_Is_Hex(block, n), hex);
    }

    void set_byte_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("pair");
        QTest::newRow("one digit") << 5 << "05";
        QTest::newRow("two digits") << 0xC3 << "C3";
        // A combo box without a selection has index -1, and its low byte is FF.
        QTest::newRow("no item (-1) stays two digits") << -1 << "FF";
        QTest::newRow("wider value keeps its low byte") << 0x1234 << "34";
    }

    // A value never widens the block: every write is exactly two digits.
    void set_byte()
    {
        QFETCH(int, value);
        QFETCH(QString, pair);
        // The A digits on both sides show whether a write spills over: 5 at byte 1 must give
        // AA05AA, not a shorter or shifted text.
        QString block = QStringLiteral("AAAAAA");
        Settings_Block::Set_Byte(block, 1, value);
        QCOMPARE(block, QStringLiteral("AA") + pair + QStringLiteral("AA"));
        Settings_Block::Set_Byte(block, 3, value);  // past the end: nothing
        QCOMPARE(block.size(), 6);
    }

    // A block the image does not hold whole is neither decoded from its rest nor written back.
    void whole_blocks_only()
    {
        DATA_FILE_READ_WRITE image;
        // The image holds just the first 128 bytes of the 256-byte block.
        image.Ram_File_Text = QString::fromLatin1(
            Make_Document(Memory_Map::Function_Settings, Memory_Map::Function_Settings + 128, [](int) { return 0x11; }));
        // The text was assigned directly, so the address index is rebuilt before the block is
        // looked up.
        image.Build_Addr_Index();
        // Has to be registered before the call that warns. The text contains the block's address,
        // so it changes if Function_Settings moves.
        QTest::ignoreMessage(QtWarningMsg, "Settings_Block::Read: the block at 0x15400 holds 128 of its 256 bytes; "
                                           "it is left as it is");
        QVERIFY(Settings_Block::Read(&image, Memory_Map::Function_Settings).isEmpty());
        const QString before = image.Ram_File_Text;
        Settings_Block::Write(&image, Memory_Map::Function_Settings, QString(256, QLatin1Char('0')));
        QCOMPARE(image.Ram_File_Text, before);
        // A null image is accepted by both calls: the write does nothing and the read gives an
        // empty block.
        Settings_Block::Write(nullptr, Memory_Map::Function_Settings, QString(512, QLatin1Char('0')));
        QVERIFY(Settings_Block::Read(nullptr, Memory_Map::Function_Settings).isEmpty());

        Settings_Fixture::Fill(image, [](int) { return quint8(0x22); });
        QString block = Settings_Block::Read(&image, Memory_Map::Function_Settings);
        QCOMPARE(block.size(), 512);
        // One lower-case digit turns the first pair from 22 into a2. The block is still whole and
        // is written, and the image ends up with upper-case A2.
        block[0] = QLatin1Char('a');
        Settings_Block::Write(&image, Memory_Map::Function_Settings, block);
        QCOMPARE(Settings_Fixture::Function_Byte(image, 0), 0xA2);
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Function_Settings, 1), QStringLiteral("A2"));
    }
};

QTEST_MAIN(Tst_Settings_Block)
#include "tst_settings_block.moc"
