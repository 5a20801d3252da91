// The scan-edge block as tables: header, records, validity rule, frequencies, band masks.
#include "channels/channel_value_lists.h"
#include "zones/scan_edge_block.h"

#include <QtTest>

namespace {
// Both limits are in hertz and inclusive. Validity accepts exactly 108000000 and 585000000 and
// rejects 107999999 and 585000001.
constexpr uint Low_Limit = 108000000;
constexpr uint High_Limit = 585000000;

// Returns a fresh block by value, so a row can change single bytes of its copy without touching
// the block of another row.
QByteArray Default_Block()
{
    QByteArray b;
    initScanEdgeBlock(b);
    return b;
}
}  // namespace

// QtTest runs a slot once for each row that its _data function adds. The slots share no state, so
// they can run in any order.
class Tst_Scan_Edge_Block : public QObject
{
    Q_OBJECT

private slots:
    void Header_data();
    void Header();
    void Validity_data();
    void Validity();
    void Parse_Mhz_data();
    void Parse_Mhz();
    void Hex_Conversion();
    void Record_Round_Trip();
    void Band_Masks_data();
    void Band_Masks();
    void Header_Write();
};

void Tst_Scan_Edge_Block::Header_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << Default_Block() << true;
    QByteArray v1 = Default_Block();
    // The version is a 16-bit little-endian number in bytes 4 and 5. 1 and 2 are accepted, 0 and 3
    // are not.
    v1[4] = 1;
    QTest::newRow("version 1") << v1 << true;
    QByteArray v0 = Default_Block();
    v0[4] = 0;
    QTest::newRow("version 0") << v0 << false;
    QByteArray v3 = Default_Block();
    v3[4] = 3;
    QTest::newRow("version 3") << v3 << false;
    QByteArray v258 = Default_Block();
    // Sets the high version byte: 02 01 reads as 0x0102 = 258. A check of byte 4 alone would take
    // it for version 2.
    v258[5] = 1;
    QTest::newRow("version 0x0102") << v258 << false;
    QByteArray magic = Default_Block();
    magic[3] = '2';
    QTest::newRow("magic") << magic << false;
    // Five bytes hold the magic and the low version byte but not the high one, so the length has
    // to be checked too.
    QTest::newRow("short") << QByteArray("EDG1\x02", 5) << false;
    QTest::newRow("zeros") << QByteArray(2048, '\0') << false;
}

void Tst_Scan_Edge_Block::Header()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QCOMPARE(isScanEdgeHeaderValid(block), valid);
}

void Tst_Scan_Edge_Block::Validity_data()
{
    QTest::addColumn<uint>("low");
    QTest::addColumn<uint>("high");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("valid");
    QTest::newRow("equal frequencies") << 145000000u << 145000000u << 2 << 0 << true;
    QTest::newRow("low above high") << 145000001u << 145000000u << 2 << 0 << false;
    // Step code 4 is 8.33k, which goes with AM but not with FM-N, although each code is valid by
    // itself.
    QTest::newRow("8.33k with FM-N") << 118000000u << 136000000u << 4 << 1 << false;
    QTest::newRow("8.33k with AM") << 118000000u << 136000000u << 4 << 2 << true;
    QTest::newRow("step 12") << 118000000u << 136000000u << 12 << 0 << false;
    QTest::newRow("mode 4") << 118000000u << 136000000u << 2 << 4 << false;
    QTest::newRow("below the low limit") << 107999999u << 136000000u << 2 << 0 << false;
    // Takes both limits and the highest codes, step 11 and mode 3, in one accepted row. Step 12
    // and mode 4 above are the first ones refused.
    QTest::newRow("at the limits") << Low_Limit << High_Limit << 11 << 3 << true;
    QTest::newRow("above the high limit") << 400000000u << 585000001u << 2 << 0 << false;
}

void Tst_Scan_Edge_Block::Validity()
{
    QFETCH(uint, low);
    QFETCH(uint, high);
    QFETCH(int, step);
    QFETCH(int, mode);
    QFETCH(bool, valid);
    QCOMPARE(isEdgeRecordValid(low, high, uchar(step), uchar(mode), Low_Limit, High_Limit), valid);
}

void Tst_Scan_Edge_Block::Parse_Mhz_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<uint>("hz");
    QTest::newRow("145.5") << "145.5" << true << 145500000u;
    // The blanks are trimmed and the seventh decimal is rounded: 136.1234567 MHz becomes 136123457
    // Hz, while the 4 at the end of the next row rounds down.
    QTest::newRow("rounded, blanks") << "  136.1234567 " << true << 136123457u;
    QTest::newRow("round down") << "136.1234564" << true << 136123456u;
    // The result must be exact to the hertz. Truncating a floating-point product could give one
    // hertz less.
    QTest::newRow("no double error") << "446.00625" << true << 446006250u;
    QTest::newRow("largest") << "4294.967295" << true << 4294967295u;
    QTest::newRow("overflow") << "4294.967296" << false << 0u;
    // 4294.9672955 rounds up to 4294967296, one more than 32 bits hold, so the range must be
    // checked after the rounding.
    QTest::newRow("rounds into overflow") << "4294.9672955" << false << 0u;
    QTest::newRow("minus") << "-1" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("two points") << "1.2.3" << false << 0u;
    QTest::newRow("zero") << "0" << true << 0u;
    QTest::newRow("leading point") << ".5" << true << 500000u;
    QTest::newRow("letters") << "14a" << false << 0u;
}

void Tst_Scan_Edge_Block::Parse_Mhz()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(uint, hz);
    // A marker value: when parsing fails, the output argument must still hold 12345.
    uint out = 12345;
    QCOMPARE(parseMhzToHz(text, out), ok);
    QCOMPARE(out, ok ? hz : 12345u);
    // Text made by Hz_To_Mhz_Text must be accepted by the parser again, up to the largest value,
    // 4294.967295.
    if (ok)
        QCOMPARE(parseMhzToHz(Hz_To_Mhz_Text(out), out), true);
}

void Tst_Scan_Edge_Block::Hex_Conversion()
{
    // "G1" is no hexadecimal pair and becomes 00, FF and 0A follow, and a zero fills up the fourth
    // byte.
    QCOMPARE(hexToBytes(QStringLiteral("G1ff0a"), 4), QByteArray("\x00\xFF\x0A\x00", 4));
    const QString hundred = QString(100, QLatin1Char('1'));
    // 100 digits give 50 bytes of 0x11. The other 1998 bytes up to the requested size are zero.
    const QByteArray b = hexToBytes(hundred, 2048);
    QCOMPARE(b.size(), 2048);
    QCOMPARE(b.left(50), QByteArray(50, char(0x11)));
    QCOMPARE(b.mid(50), QByteArray(2048 - 50, '\0'));
    QCOMPARE(bytesToHex(QByteArray("\x01\xab", 2)), QStringLiteral("01AB"));
    QVERIFY(!isScanEdgeHeaderValid(hexToBytes(QString(), 2048)));  // a missing block
    QCOMPARE(Hz_To_Mhz_Text(145500000), QStringLiteral("145.500000"));
    QCOMPARE(Hz_To_Mhz_Text(108000000), QStringLiteral("108.000000"));
    // The result is a bit index, so -1 is needed for an empty mask: 0 already means the lowest
    // bit.
    QCOMPARE(lowestSetBit(0), -1);
    QCOMPARE(lowestSetBit(0x80000000u), 31);
}

void Tst_Scan_Edge_Block::Record_Round_Trip()
{
    const QByteArray record = Encode_Scan_Edge_Record(QStringLiteral("Air"), 118000000, 136975000, 4, 2);
    QCOMPARE(record.size(), 36);
    // The layout is 24 bytes of name padded with zeros, low and high as 32-bit little-endian
    // numbers, step, mode and two spare bytes. 118000000 is 0x07088980, stored as 80 89 08 07.
    QCOMPARE(bytesToHex(record),
             QStringLiteral("416972000000000000000000000000000000000000000000"  // name
                            "80890807"                                          // 118000000 LE
                            "98122A08"                                          // 136975000 LE
                            "04020000"));
    const ScanEdgeRecord r = Decode_Scan_Edge_Record(record);
    QCOMPARE(r.Name, QByteArray("Air"));
    QCOMPARE(r.Low, 118000000u);
    QCOMPARE(r.High, 136975000u);
    QCOMPARE(int(r.Step), 4);
    QCOMPARE(int(r.Mode), 2);

    QByteArray mode9 = record;
    // Byte 33 is the mode. A code past the list decodes as 0 and not as the stored 9.
    mode9[33] = 9;
    QCOMPARE(int(Decode_Scan_Edge_Record(mode9).Mode), 0);
    // Ten characters of three UTF-8 bytes each need 30 bytes. The field holds 24, so exactly eight
    // characters remain.
    const QString full24 = QString::fromUtf8("扫描边界名称八个字符");
    QCOMPARE(Decode_Scan_Edge_Record(Encode_Scan_Edge_Record(full24, 1, 2, 0, 0)).Name,
             QString::fromUtf8("扫描边界名称八个").toUtf8());
    // Low reads as 0xFFFFFFFF, far above the high limit, so an empty record can't pass as a valid
    // edge.
    const ScanEdgeRecord empty = Decode_Scan_Edge_Record(Empty_Scan_Edge_Record());
    QCOMPARE(empty.Low, 0xFFFFFFFFu);
    QCOMPARE(Decode_Scan_Edge_Record(QByteArray(10, '\0')).High, 0xFFFFFFFFu);  // filled up with FF
}

void Tst_Scan_Edge_Block::Band_Masks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<uint>("mask_a");
    QTest::addColumn<uint>("mask_b");
    QTest::newRow("default: every bit") << Default_Block() << 0xFFFFFFFFu << 0xFFFFFFFFu;
    QByteArray v1 = Default_Block();
    v1[4] = 1;
    // Version 1 names one edge by its index in byte 6: 3 becomes 1 << 3 = 8. Bytes 8 to 15 still
    // hold FF here and must be ignored.
    v1[6] = 3;
    QTest::newRow("version 1") << v1 << 8u << 0u;
    QByteArray v2 = Default_Block();
    // The masks are little-endian, A in bytes 8 to 11 and B in 12 to 15. The final 80 is the top
    // byte of B, which is edge 31.
    v2.replace(8, 8, QByteArray("\x05\x00\x00\x00\x00\x00\x00\x80", 8));
    QTest::newRow("version 2") << v2 << 5u << 0x80000000u;
    QTest::newRow("short") << QByteArray("EDG1\x02\x00\x01", 7) << 0u << 0u;
}

void Tst_Scan_Edge_Block::Band_Masks()
{
    QFETCH(QByteArray, block);
    QFETCH(uint, mask_a);
    QFETCH(uint, mask_b);
    // Both start at 1, so a call that leaves them unset fails in the rows that expect 0.
    quint32 a = 1, b = 1;
    Scan_Edge_Band_Masks(block, a, b);
    QCOMPARE(a, mask_a);
    QCOMPARE(b, mask_b);
}

void Tst_Scan_Edge_Block::Header_Write()
{
    QByteArray block = Default_Block();
    block[4] = 1;
    // Writes version 2 over the 1 set above. Byte 6 gets the lowest edge of mask A, 3 for the mask
    // 8, and byte 7 gets FF because mask B is empty.
    Put_Scan_Edge_Header(block, 8, 0);
    QCOMPARE(block.left(16), QByteArray("EDG1\x02\x00\x03\xFF\x08\x00\x00\x00\x00\x00\x00\x00", 16));
    QCOMPARE(block.mid(16), Default_Block().mid(16));
    QCOMPARE(Step_Code_Texts().value(1), QStringLiteral("3.125K"));
    // Step_Count is one past the last code, where value() returns a default string and does not
    // assert.
    QCOMPARE(Step_Code_Texts().value(Scan_Edge_Block::Step_Count), QString());
}

QTEST_APPLESS_MAIN(Tst_Scan_Edge_Block)
#include "tst_scan_edge_block.moc"
