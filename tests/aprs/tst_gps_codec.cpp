// The GPS page's bytes of the function-settings block: decoding, encoding and the systems value.

#include "aprs/gps_settings_codec.h"

#include <QtTest>

using namespace Gps_Settings_Codec;

namespace {

// A 256-byte block of 0xAA around the given bytes 1-3, as hex text.
QString Block(const char *bytes_1_to_3)
{
    // The AA filler makes a write outside bytes 1-3 visible. Block("01061B") starts AA 01 06 1B AA
    // and comes to 512 hex digits.
    QByteArray block(256, char(0xAA));
    const QByteArray own = QByteArray::fromHex(bytes_1_to_3);
    block.replace(1, own.size(), own);
    // Upper case matters, since encode() compares the text exactly.
    return QString::fromLatin1(block.toHex().toUpper());
}

}  // namespace

// Qt Test pairs each test with the slot of the same name plus _data, and QFETCH finds columns by
// name and type, so both must be renamed or retyped together.
class Tst_Gps_Codec : public QObject
{
    Q_OBJECT

private slots:
    void systems_value_data();
    void systems_value();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
};

// In these rows the low three bits plus one act as a mask with GPS 1, BeiDou 2 and GLONASS 4.
// Value 4 gives 5, GPS and GLONASS; value 7 gives 8, which sets none of the three.
void Tst_Gps_Codec::systems_value_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("boxes");  // GPS, BeiDou, GLONASS
    QTest::newRow("GPS") << 0 << "100";
    QTest::newRow("BeiDou") << 1 << "010";
    QTest::newRow("GPS and BeiDou") << 2 << "110";
    QTest::newRow("GLONASS") << 3 << "001";
    QTest::newRow("GPS and GLONASS") << 4 << "101";
    QTest::newRow("BeiDou and GLONASS") << 5 << "011";
    QTest::newRow("all three") << 6 << "111";
    QTest::newRow("7: none") << 7 << "000";
    QTest::newRow("8: higher bits ignored") << 8 << "100";
    QTest::newRow("FF: none") << 255 << "000";
}

void Tst_Gps_Codec::systems_value()
{
    QFETCH(int, value);
    QFETCH(QString, boxes);
    bool gps = false, beidou = false, glonass = false;
    Systems_From_Byte(value, &gps, &beidou, &glonass);
    QCOMPARE(QString("%1%2%3").arg(int(gps)).arg(int(beidou)).arg(int(glonass)), boxes);
    const int back = Systems_Byte(gps, beidou, glonass);
    // The way back yields only the low three bits, so 8 returns as 0. With no system set the
    // result is -1, not 7, which is why 255 expects -1.
    QCOMPARE(back, boxes == "000" ? -1 : value & 7);
}

void Tst_Gps_Codec::decode_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("gps_switch");
    QTest::addColumn<int>("systems");
    QTest::addColumn<int>("zone");
    QTest::newRow("on, all three, UTC+08:00") << Block("01061B") << 1 << 6 << 27;
    QTest::newRow("off, GPS, UTC") << Block("00000E") << 0 << 0 << 14;
    // Hex 25 is 37. Decode must pass such values on without clamping them, so the caller can see
    // what is stored.
    QTest::newRow("beyond the lists, told as stored") << Block("020725") << 2 << 7 << 37;
    QTest::newRow("lower-case digits") << Block("01061B").toLower() << 1 << 6 << 27;
    QTest::newRow("no block") << QString() << 0 << 0 << 0;
    // Has the length of a real block, so it is the content that must lead to zeros here.
    QTest::newRow("not hex") << QString(512, 'Z') << 0 << 0 << 0;
}

void Tst_Gps_Codec::decode()
{
    QFETCH(QString, block);
    QFETCH(int, gps_switch);
    QFETCH(int, systems);
    QFETCH(int, zone);
    const Values values = Decode(block);
    QCOMPARE(values.Switch, gps_switch);
    QCOMPARE(values.Systems, systems);
    QCOMPARE(values.Time_Zone, zone);
}

// A value of -1 means there is nothing to write and the stored byte stays. The chosen flag matters
// when the systems value equals what the stored byte already shows.
void Tst_Gps_Codec::encode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("gps_switch");
    QTest::addColumn<int>("systems");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("every field") << Block("000000") << 1 << 6 << 27 << Block("01061B") << false;
    QTest::newRow("unchanged") << Block("01061B") << 1 << 6 << 27 << Block("01061B") << false;
    QTest::newRow("no current items keep their bytes") << Block("020325") << -1 << 3 << -1 << Block("020325") << false;
    QTest::newRow("no system keeps the byte") << Block("000700") << 0 << -1 << 0 << Block("000700") << false;
    QTest::newRow("no system chosen keeps the byte") << Block("000700") << 0 << -1 << 0 << Block("000700") << true;
    // 08 shows as 08 & 7 = 0, the same as the value passed in, so without a choice by the user the
    // byte is left at 08.
    QTest::newRow("a byte above 6 shown as it is stays") << Block("000800") << 0 << 0 << 0 << Block("000800") << false;
    // 1 differs from the shown 0, so it is written even though chosen is false.
    QTest::newRow("a byte above 6 changed") << Block("000800") << 0 << 1 << 0 << Block("000100") << false;
    QTest::newRow("a byte above 6 chosen as it shows") << Block("000800") << 0 << 0 << 0 << Block("000000") << true;
    // E4 & 7 is 4, equal to the value passed in, but the choice makes Encode write a plain 04 and
    // drop the upper bits.
    QTest::newRow("stray bits chosen as they show") << Block("00E400") << 0 << 4 << 0 << Block("000400") << true;
}

void Tst_Gps_Codec::encode()
{
    QFETCH(QString, stored);
    QFETCH(int, gps_switch);
    QFETCH(int, systems);
    QFETCH(int, zone);
    QFETCH(QString, written);
    QFETCH(bool, chosen);
    Values values;
    values.Switch = gps_switch;
    values.Systems = systems;
    values.Time_Zone = zone;
    values.Systems_Chosen = chosen;
    // Encode changes the text in place, so it works on a copy of the stored block.
    QString block = stored;
    Encode(values, block);
    // Compares the whole block, filler included, so a change to a neighbouring byte fails too.
    QCOMPARE(block, written);
}

// The codec works on strings alone, so no GUI application is needed.
QTEST_GUILESS_MAIN(Tst_Gps_Codec)
#include "tst_gps_codec.moc"
