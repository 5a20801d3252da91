/*
 * Checks the conversions behind the channel pages as plain functions on values, with no window or
 * radio: 48-byte records to and from Channel_Record, name fitting, presence bits, scan marks,
 * membership words and frequency arithmetic. Stored data is written here as hex digits, two per
 * byte, so byte n begins at digit 2 * n. A data slot fills a table, and the slot of the same name
 * runs once per row and fetches its columns by name. The decoding tests settle what stored bits
 * mean; the re-encoding and single-field tests settle which bits survive a write.
 */
#include "channels/channel_frequency.h"
#include "channels/channel_record.h"

#include <QtTest>

// Lets a whole Channel_Record be a table column for addColumn and QFETCH. The macro has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Channel_Record)

namespace {

QString Hex(const char *text) { return QString::fromLatin1(text).remove(QLatin1Char(' ')); }

// A record as the new-channel defaults store it: 145.5 MHz, "CH-007", offset 0.6 MHz, step 5k,
// power high, everything else off.
const char *const New_Channel_Hex =
    "08AC2760 08AC2760 43482D303037000000000000000000000000000000000000 000927C0 "
    "20 10 00 00 00 00 00 00 00 00 00 FF";

}  // namespace

// Slot names have to match their _data partners exactly. The presence test is the one without a
// table; its steps build on the same bitmap, so their order counts.
class Tst_Channel_Record : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void reencode_data();
    void reencode();
    void encodeIsAlwaysOneRecord_data();
    void encodeIsAlwaysOneRecord();
    void putOneField_data();
    void putOneField();
    void nameFit_data();
    void nameFit();
    void listedFields_data();
    void listedFields();
    void presence();
    void scanMark_data();
    void scanMark();
    void linkWords_data();
    void linkWords();
    void freqText_data();
    void freqText();
    void rxNormalize_data();
    void rxNormalize();
    void offsetNormalize_data();
    void offsetNormalize();
    void txNormalize_data();
    void txNormalize();
    void txCalc_data();
    void txCalc();
};

void Tst_Channel_Record::decode_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<Channel_Record>("expected");

    // With its bits all set, a field reads as the largest number its width holds: 2 bits give 3, 3
    // bits give 7, 4 bits give 15 and a whole byte gives 255.
    Channel_Record erased;
    erased.Rx_Freq_Hz = erased.Tx_Freq_Hz = erased.Offset_Freq_Hz = 0xFFFFFFFF;
    erased.Name = QString();  // 0xFF ends a name as a zero byte does
    erased.Duplex = 3;
    erased.Reverse = 3;
    erased.Step = 15;
    erased.Mode = 7;
    erased.Power = 3;
    erased.Rx_Only = 1;
    erased.Busy_Lock = 3;
    erased.Squelch_Type = 7;
    erased.Tone_Encode_Type = 7;
    erased.Tone_Decode_Type = 7;
    erased.DCS_Polarity = 3;
    erased.Compander = 3;
    erased.Encode_Tone = erased.Decode_Tone = 255;
    erased.Optional_Signal = 7;
    erased.Two_Tone_Decode = 255;
    erased.Scramble = 255;
    erased.PTT_ID = 15;
    erased.APRS_Rx = 3;
    QTest::newRow("erased record") << QString(96, QLatin1Char('F')) << erased;
    // Empty input must equal 96 F digits, so missing data is taken as erased memory and not as a
    // record of zeros.
    QTest::newRow("short hex reads as erased") << QString() << erased;

    // Fields not assigned here keep the defaults of Channel_Record, which must agree with the zero
    // bytes of the hex. Byte 36 = 0x20 gives step 2 from bits 4-7, and byte 37 = 0x10 gives power
    // 2 from bits 3-4.
    Channel_Record fresh;
    fresh.Rx_Freq_Hz = fresh.Tx_Freq_Hz = 145500000;
    fresh.Name = QStringLiteral("CH-007");
    fresh.Offset_Freq_Hz = 600000;
    fresh.Step = Step_Code_5k;
    fresh.Power = 2;
    QTest::newRow("new channel") << Hex(New_Channel_Hex) << fresh;

    // Byte 36 = 0x4B: duplex 3, reverse 2, step 4; byte 37 = 0xB2: AM, power 2, receive only, busy 2;
    // byte 38 = 0x44: squelch 1, encode DCS; byte 39 = 0x5C: decode DCS inverted, polarity 3, compander 2.
    Channel_Record fields;
    fields.Rx_Freq_Hz = 118008333;
    fields.Tx_Freq_Hz = 435000000;
    fields.Name = QString::fromUtf8("中文名");
    fields.Offset_Freq_Hz = 5000;
    fields.Duplex = 3;
    fields.Reverse = 2;
    fields.Step = 4;
    fields.Mode = 2;
    fields.Power = 2;
    fields.Rx_Only = 1;
    fields.Busy_Lock = 2;
    fields.Squelch_Type = 1;
    fields.Tone_Encode_Type = 2;
    fields.Tone_Decode_Type = 4;
    fields.DCS_Polarity = 3;
    fields.Compander = 2;
    fields.Encode_Tone = 103;
    fields.Decode_Tone = 12;
    fields.Optional_Signal = 2;
    fields.Two_Tone_Decode = 15;
    fields.Scramble = 8;
    fields.PTT_ID = 8;
    fields.APRS_Rx = 2;
    QTest::newRow("every field")
        << Hex("0708AA0D 19ED92C0 E4B8ADE69687E5908D000000000000000000000000000000 00001388 "
               "4B B2 44 5C 67 0C 02 0F 08 08 02 FF")
        << fields;

    // Bits outside the fields are set as noise. Byte 42 = 0xFE gives 6 from bits 0-2, byte 45 =
    // 0xF3 gives 3 from bits 0-3 and byte 46 = 0xFD gives 1 from bits 0-1. The name stops at its
    // first zero byte, so the 43 44 after it is ignored.
    Channel_Record foreign = fields;
    foreign.Name = QStringLiteral("AB");
    foreign.Optional_Signal = 6;   // read as bits 0-2
    foreign.PTT_ID = 3;
    foreign.APRS_Rx = 1;
    QTest::newRow("upper bits and bytes after the name's zero")
        << Hex("0708AA0D 19ED92C0 414200434400000000000000000000000000000000000001 00001388 "
               "4B B2 47 DC 67 0C FE 0F 08 F3 FD 00")
        << foreign;

    // 0xC2 opens a two-byte character but 0x42 cannot continue it, so it becomes U+FFFD and 0x42
    // is still read as B. The 0xFF then ends the name before 0x43.
    Channel_Record invalid = foreign;
    invalid.Name = QStringLiteral("A") + QChar(0xFFFD) + QStringLiteral("B");
    QTest::newRow("bytes that are not UTF-8, ended by 0xFF")
        << Hex("0708AA0D 19ED92C0 41C242FF4300000000000000000000000000000000000000 00001388 "
               "4B B2 47 DC 67 0C FE 0F 08 F3 FD 00")
        << invalid;

    Channel_Record ones = foreign;
    ones.Name = QStringLiteral("AB");
    QTest::newRow("trailing U+0001 dropped")
        << Hex("0708AA0D 19ED92C0 414201010000000000000000000000000000000000000000 00001388 "
               "4B B2 47 DC 67 0C FE 0F 08 F3 FD 00")
        << ones;
}

void Tst_Channel_Record::decode()
{
    QFETCH(QString, hex);
    QFETCH(Channel_Record, expected);
    const Channel_Record r = Channel_Record_From_Hex(hex);
    // Compared first on its own because QCOMPARE prints both strings on a mismatch, whereas the
    // check of the whole record tells just that something differs.
    QCOMPARE(r.Name, expected.Name);
    QVERIFY(r == expected);
}

void Tst_Channel_Record::reencode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::newRow("encoder's own record") << Hex(New_Channel_Hex) << Hex(New_Channel_Hex);
    QTest::newRow("24-byte name, no zero byte")
        << Hex("08AC2760 08AC2760 414243444546474849504152535455565758595A31323334 000927C0 "
               "20 10 00 00 00 00 00 00 00 00 00 FF")
        << Hex("08AC2760 08AC2760 414243444546474849504152535455565758595A31323334 000927C0 "
               "20 10 00 00 00 00 00 00 00 00 00 FF");
    // The foreign bits are lost, byte 47 becomes FF; codes are clamped to their width.
    QTest::newRow("foreign bits")
        << Hex("0708AA0D 19ED92C0 414200434400000000000000000000000000000000000000 00001388 "
               "4B B2 47 DC 67 0C FE 0F 08 F3 FD 00")
        << Hex("0708AA0D 19ED92C0 414200000000000000000000000000000000000000000000 00001388 "
               "4B B2 44 5C 67 0C 03 0F 08 03 01 FF");
    // An erased name reads as no name; codes are clamped to their width.
    QTest::newRow("erased record")
        << QString(96, QLatin1Char('F'))
        << Hex("FFFFFFFF FFFFFFFF 000000000000000000000000000000000000000000000000 FFFFFFFF "
               "FF FF FC 7F FF FF 03 FF FF 0F 03 FF");
    // 24 bytes that are not UTF-8 decode as 24 U+FFFD (3 bytes each): cut to 8 whole characters.
    QTest::newRow("invalid name")
        << Hex("08AC2760 08AC2760 C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0 000927C0 "
               "20 10 00 00 00 00 00 00 00 00 00 FF")
        << Hex("08AC2760 08AC2760 EFBFBDEFBFBDEFBFBDEFBFBDEFBFBDEFBFBDEFBFBDEFBFBD 000927C0 "
               "20 10 00 00 00 00 00 00 00 00 00 FF");
}

// Traced for the erased record: byte 38 goes from FF to FC and byte 39 from FF to 7F, because bits
// 0-1 and bit 7 belong to no field and are written as 0. Byte 42 reads as 7 but is stored as 3,
// the highest code the writer lets through; bytes 45 and 46 keep 4 and 2 bits, giving 0F and 03.
void Tst_Channel_Record::reencode()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QCOMPARE(Channel_Record_To_Hex(Channel_Record_From_Hex(stored)), written);
}

void Tst_Channel_Record::encodeIsAlwaysOneRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name_hex");
    QTest::newRow("over-long ASCII") << QString(30, QLatin1Char('A')) << 0 << QString("41").repeated(24);
    QTest::newRow("nine Chinese characters") << QString::fromUtf8("一二三四五六七八九") << 0
                                             << Hex("E4B880E4BA8CE4B889E59B9BE4BA94E585ADE4B883E585AB");
    // 22 letters and a four-byte emoji come to 26 bytes. The emoji is not cut to two bytes but
    // dropped whole, and the two free bytes are zero.
    QTest::newRow("emoji at the edge") << QString(22, QLatin1Char('a')) + QString::fromUtf8("😀")
                                       << 0 << QString("61").repeated(22) + QStringLiteral("0000");
    QTest::newRow("negative codes") << QStringLiteral("A") << -1 << QStringLiteral("41") + QString("00").repeated(23);
    QTest::newRow("huge codes") << QString() << 100000 << QString("00").repeated(24);
}

void Tst_Channel_Record::encodeIsAlwaysOneRecord()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, name_hex);
    Channel_Record r;
    r.Name = name;
    // One number for all the codes pushes them past the same end together: -1 has to be stored as
    // 0 and 100000 as the highest code, without spilling into neighbouring bits.
    r.Duplex = r.Reverse = r.Step = r.Mode = r.Power = r.Rx_Only = r.Busy_Lock = code;
    r.Squelch_Type = r.Tone_Encode_Type = r.Tone_Decode_Type = r.DCS_Polarity = r.Compander = code;
    r.Encode_Tone = r.Decode_Tone = r.Optional_Signal = r.Two_Tone_Decode = r.Scramble = code;
    r.PTT_ID = r.APRS_Rx = code;
    const QByteArray bytes = Encode_Channel_Record(r);
    QCOMPARE(bytes.size(), 48);
    QCOMPARE(Bytes_To_Hex(bytes).mid(16, 48), name_hex);
    // Byte 36 packs duplex, reverse and step in 2 + 2 + 4 bits, so three clamped codes fill it to
    // 0xFF. Bits 0-1 of byte 38 and bit 7 of byte 39 stay 0 even then, having no field.
    QCOMPARE(int(quint8(bytes[36])), code <= 0 ? 0 : 0xFF);
    QCOMPARE(int(quint8(bytes[38])) & 3, 0);
    QCOMPARE(int(quint8(bytes[39])) & 0x80, 0);
    QCOMPARE(int(quint8(bytes[42])), code <= 0 ? 0 : 3);
    QCOMPARE(int(quint8(bytes[45])), code <= 0 ? 0 : 15);
    QCOMPARE(int(quint8(bytes[47])), 0xFF);
}

void Tst_Channel_Record::putOneField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("written");
    // Every byte of this record holds bits no list decodes; one field is written, the rest stays.
    const char *const Stored = "0708AA0D 19ED92C0 41C242FF4300000000000000000000000000000000000001 00001388 "
                               "DB FD FF FF 99 9A FE 1F 09 F3 FD 5A";
    // Builds the expected record from the stored one by overwriting digits from 2 * byte on, so a
    // row names just the bytes that may change and a stray write anywhere else fails.
    auto with = [Stored](int byte, const char *hex) {
        QString h = Hex(Stored);
        h.replace(2 * byte, QString::fromLatin1(hex).size(), QString::fromLatin1(hex));
        return h;
    };
    QTest::newRow("receive frequency") << int(Channel_Field::Rx_Freq) << with(0, "08AC2760");
    QTest::newRow("name") << int(Channel_Field::Name) << with(8, "43482D303037000000000000000000000000000000000000");
    QTest::newRow("step, bits 4-7") << int(Channel_Field::Step) << with(36, "2B");
    QTest::newRow("reverse, bits 2-3") << int(Channel_Field::Reverse) << with(36, "D3");
    QTest::newRow("mode, bits 0-2") << int(Channel_Field::Mode) << with(37, "F9");
    QTest::newRow("busy lockout, bits 6-7") << int(Channel_Field::Busy_Lock) << with(37, "3D");
    // 0xFF with 001 in bits 2-4 is 1110 0111 = 0xE7. A full encode writes bits 0-1 as 0; writing a
    // single field keeps them.
    QTest::newRow("squelch, bits 2-4; bits 0-1 kept") << int(Channel_Field::Squelch_Type) << with(38, "E7");
    QTest::newRow("compander, bits 5-6; bit 7 kept") << int(Channel_Field::Compander) << with(39, "9F");
    QTest::newRow("encode tone, whole byte") << int(Channel_Field::Encode_Tone) << with(40, "03");
    QTest::newRow("optional signal, upper bits 0") << int(Channel_Field::Optional_Signal) << with(42, "01");
    QTest::newRow("PTT ID, upper bits 0") << int(Channel_Field::PTT_ID) << with(45, "05");
    QTest::newRow("APRS, upper bits 0") << int(Channel_Field::APRS_Rx) << with(46, "02");
}

void Tst_Channel_Record::putOneField()
{
    QFETCH(int, field);
    QFETCH(QString, written);
    Channel_Record values;
    values.Rx_Freq_Hz = 145500000;
    values.Name = QStringLiteral("CH-007");
    values.Step = Step_Code_5k;
    values.Reverse = 0;
    values.Mode = 1;
    values.Busy_Lock = 0;
    values.Squelch_Type = 1;
    values.Compander = 0;
    values.Encode_Tone = 3;
    values.Optional_Signal = 1;
    values.PTT_ID = 5;
    values.APRS_Rx = 2;
    // Has to stay the same as Stored in the data slot, from which the expected rows are built. The
    // values above fill several fields, so one leaking in beside the named field would show.
    QByteArray record = Hex_To_Bytes(Hex("0708AA0D 19ED92C0 41C242FF4300000000000000000000000000000000000001 00001388 "
                                         "DB FD FF FF 99 9A FE 1F 09 F3 FD 5A"));
    Put_Channel_Field(record, Channel_Field(field), values);
    QCOMPARE(Bytes_To_Hex(record), written);
}

void Tst_Channel_Record::listedFields_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("bits");  // flipped in the new-channel record
    QTest::addColumn<bool>("listed");
    QTest::newRow("receive frequency") << 3 << 0x01 << true;
    QTest::newRow("transmit frequency") << 4 << 0x80 << true;
    // Byte 31 lies after the zero that ends CH-007, so the decoded name is unchanged and the
    // record still counts as different: the name bytes are compared as stored.
    QTest::newRow("last name byte") << 31 << 0x41 << true;
    QTest::newRow("offset") << 33 << 0x01 << false;
    QTest::newRow("step") << 36 << 0x10 << false;
    QTest::newRow("mode") << 37 << 0x04 << true;
    QTest::newRow("power") << 37 << 0x18 << true;
    QTest::newRow("receive only") << 37 << 0x20 << false;
    QTest::newRow("squelch type") << 38 << 0x10 << true;
    QTest::newRow("encode tone type") << 38 << 0x20 << false;
    QTest::newRow("decode tone type") << 39 << 0x01 << false;
    QTest::newRow("APRS") << 46 << 0x01 << false;
}

void Tst_Channel_Record::listedFields()
{
    QFETCH(int, byte);
    QFETCH(int, bits);
    QFETCH(bool, listed);
    const QString record = Hex(New_Channel_Hex);
    QByteArray other = Hex_To_Bytes(record);
    // XOR turns over just the given bits, so the two records differ in one field. The comparison
    // is then made both ways round, because the answer must not depend on the order of its
    // arguments.
    other[byte] = char(other.at(byte) ^ bits);
    QCOMPARE(Channel_Listed_Fields_Differ(record, Bytes_To_Hex(other)), listed);
    QCOMPARE(Channel_Listed_Fields_Differ(Bytes_To_Hex(other), record), listed);
    QVERIFY(!Channel_Listed_Fields_Differ(record, record));
}

void Tst_Channel_Record::nameFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("30 letters") << QString(30, QLatin1Char('x')) << QString(24, QLatin1Char('x'));
    QTest::newRow("nine Chinese") << QString::fromUtf8("一二三四五六七八九") << QString::fromUtf8("一二三四五六七八");
    QTest::newRow("two-byte letters") << QString(13, QChar(0xE9)) << QString(12, QChar(0xE9));
    // 20 + 4 = 24 bytes fit exactly and just the b goes. In the next row, 21 letters and the emoji
    // need 25 bytes, and the surrogate pair is dropped together, since half of it is no character.
    QTest::newRow("pair kept whole") << QString(20, QLatin1Char('a')) + QString::fromUtf8("😀b")
                                     << QString(20, QLatin1Char('a')) + QString::fromUtf8("😀");
    QTest::newRow("pair not split") << QString(21, QLatin1Char('a')) + QString::fromUtf8("😀")
                                    << QString(21, QLatin1Char('a'));
    QTest::newRow("lone surrogate counts 3") << QString(21, QLatin1Char('a')) + QChar(0xD800)
                                             << QString(21, QLatin1Char('a')) + QChar(0xD800);
}

void Tst_Channel_Record::nameFit()
{
    QFETCH(QString, text);
    QFETCH(QString, fitted);
    QCOMPARE(Channel_Name_Fit(text), fitted);
}

void Tst_Channel_Record::presence()
{
    // 256 digits are 128 bytes with one bit per channel, lowest bit first: channel 7 is bit 7 of
    // byte 0 (80), channel 8 is bit 0 of byte 1 (01), and channel 999 is bit 999 - 992 = 7 of byte
    // 124.
    QString bitmap(256, QLatin1Char('0'));
    Channel_Flag_Set(bitmap, 7, true);
    Channel_Flag_Set(bitmap, 8, true);
    Channel_Flag_Set(bitmap, 999, true);
    QCOMPARE(bitmap.left(4), QStringLiteral("8001"));
    QCOMPARE(bitmap.mid(2 * 124, 2), QStringLiteral("80"));
    QVERIFY(Channel_Flag_Get(bitmap, 7));
    QVERIFY(!Channel_Flag_Get(bitmap, 6));
    Channel_Flag_Set(bitmap, 7, false);
    QCOMPARE(bitmap.left(2), QStringLiteral("00"));

    // The VFO and CALL bits (byte 125, bits 0-3) each alone; the bits past them never change.
    bitmap.replace(250, 6, QStringLiteral("A5F00F"));
    // 0xA5 is 1010 0101. Setting bit 0 changes nothing, setting bit 1 gives A7, clearing bit 2
    // gives A3 and setting bit 3 gives AB.
    Channel_Flag_Set(bitmap, 1000, true);
    Channel_Flag_Set(bitmap, 1001, true);
    Channel_Flag_Set(bitmap, 1002, false);
    Channel_Flag_Set(bitmap, 1003, true);
    // Runs on to 1029, past the 1024 bits of the string, so both the bits above the CALL channels
    // and numbers with no byte behind them have to be ignored.
    for (int ch = 1004; ch < 1030; ++ch)
        Channel_Flag_Set(bitmap, ch, ch % 2);
    QCOMPARE(bitmap.mid(250, 6), QStringLiteral("ABF00F"));
    QVERIFY(Channel_Flag_Get(bitmap, 1001));
    QVERIFY(!Channel_Flag_Get(bitmap, 1002));

    // A page's own bits over the stored bitmap: whole bytes, then the byte it shares.
    const QString stored = QStringLiteral("FF").repeated(124) + QStringLiteral("00A5F000");
    const QString own = QString(256, QLatin1Char('0'));
    QCOMPARE(Channel_Flags_Merged(stored, own, 0, 1000), QString(250, QLatin1Char('0')) + QStringLiteral("A5F000"));
    // Two channels from 1000 touch bits 0-1 of byte 125: A5 with both cleared is A4. Next,
    // channels 1002 and 1003 set bits 2-3, and A5 | 0C is AD.
    QCOMPARE(Channel_Flags_Merged(stored, own, 1000, 2), stored.left(248) + QStringLiteral("00A4F000"));
    QCOMPARE(Channel_Flags_Merged(stored, QStringLiteral("FF").repeated(128), 1002, 2).mid(250, 2), QStringLiteral("AD"));
    QCOMPARE(Channel_Flags_Merged(stored, own.left(10), 0, 1000), stored);

    // A short bitmap is never lengthened.
    QString shorter(10, QLatin1Char('F'));
    Channel_Flag_Set(shorter, 100, false);
    QCOMPARE(shorter, QString(10, QLatin1Char('F')));
    QVERIFY(!Channel_Flag_Get(shorter, 100));
}

void Tst_Channel_Record::scanMark_data()
{
    // A mark takes 2 bits, four channels to a byte. Channel 5 is in byte 5 / 4 = 1 at bits 2-3,
    // where mark 2 turns FF into FB.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("bitmap");
    QTest::newRow("channel 0 skip") << 0 << 1 << "FD00";
    QTest::newRow("channel 5 priority: byte 1 bits 2-3") << 5 << 2 << "FFFB";
    QTest::newRow("channel 7 off") << 7 << 0 << "FF3F";
    QTest::newRow("no item stores 3") << 5 << -1 << "FFFF";
}

void Tst_Channel_Record::scanMark()
{
    QFETCH(int, channel);
    QFETCH(int, mark);
    QFETCH(QString, bitmap);
    QString hex = QStringLiteral("FFFF");
    if (channel == 0)
        hex = QStringLiteral("FF00");
    Scan_Mark_Set(hex, channel, mark);
    QCOMPARE(hex, bitmap);
    // A mark of -1 has both low bits set and is stored as 3, so the value read back is compared
    // with mark & 3 and not with mark.
    QCOMPARE(Scan_Mark_Get(hex, channel), mark & 3);
}

void Tst_Channel_Record::linkWords_data()
{
    // A cleared bit means membership, and the first byte holds lists 0-7. F6 inverted is 0000
    // 1001, lists 0 and 3; in the third byte, FD inverted is 02, which is bit 17.
    QTest::addColumn<QString>("word");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<QString>("text");
    QTest::newRow("erased: no list") << "FFFFFFFF" << quint32(0) << "";
    QTest::newRow("zones 0 and 3") << "F6FFFFFF" << quint32(9) << "0,3,";
    QTest::newRow("zones 0, 3, 17") << "F6FFFDFF" << quint32(0x20009) << "0,3,17,";
    QTest::newRow("zone 31") << "FFFFFF7F" << quint32(0x80000000) << "31,";
    QTest::newRow("every list") << "00000000" << quint32(0xFFFFFFFF)
                                << "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,";
    QTest::newRow("all") << "00000000" << quint32(0xFFFFFFFF) << QString();
    QTest::newRow("lower case") << "f6ffffff" << quint32(9) << "0,3,";
    // An unreadable pair counts as 0 before the inversion, so lists 8-15 come out as set: 0xFF in
    // the second byte of the mask.
    QTest::newRow("pair not hex contributes nothing") << "F6GGFFFF" << quint32(0x0000FF09) << QString();
    // A four-digit word is read as one number and inverted at 32 bits: ~0xFFFE is 0xFFFF0001. FFFF
    // is an exception and means no list, not ~0xFFFF.
    QTest::newRow("only past the end: 4 digits") << "FFFE" << ~quint32(0xFFFE) << QString();
    QTest::newRow("4 digits FFFF") << "FFFF" << quint32(0) << QString();
    QTest::newRow("4 digits not hex") << "ZZ" << quint32(0) << QString();
    QTest::newRow("empty") << "" << quint32(0) << "";
}

void Tst_Channel_Record::linkWords()
{
    QFETCH(QString, word);
    QFETCH(quint32, mask);
    QFETCH(QString, text);
    QCOMPARE(Decode_Link_Word(word), mask);
    // The encoder has one spelling, eight upper-case digits, so a short, lower-case or unreadable
    // word cannot be expected back.
    if (word.size() == 8 && word == word.toUpper() && !word.contains(QLatin1Char('G')))
        QCOMPARE(Encode_Link_Word(mask), word);
    if (!text.isNull())
        QCOMPARE(Membership_Text(mask), text);
}

void Tst_Channel_Record::freqText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("hertz");
    QTest::addColumn<QString>("shown");
    QTest::newRow("145.5") << "145.5" << qint64(145500000) << "145.500000";
    QTest::newRow("446.00625 exactly") << "446.00625" << qint64(446006250) << "446.006250";
    // Digits past the sixth decimal are cut, not rounded: .0123456 MHz is 12345 Hz, not 12346.
    QTest::newRow("seven decimals cut") << "145.0123456" << qint64(145012345) << "145.012345";
    QTest::newRow("no point") << "50" << qint64(50000000) << "50.000000";
    QTest::newRow("leading point") << ".0025" << qint64(2500) << "0.002500";
    QTest::newRow("1 GHz") << "1000" << qint64(1000000000) << "1000.000000";
    QTest::newRow("below 1 MHz") << "0.6" << qint64(600000) << "0.600000";
    QTest::newRow("5 MHz") << "5" << qint64(5000000) << "5.000000";
    // 4500000000 does not fit 32 bits, hence the qint64 column. Wrapped, it would be 205032704 Hz,
    // which lies inside the receive range and would get past the limits unnoticed.
    QTest::newRow("4500 does not wrap") << "4500" << qint64(4500000000LL) << "4500.000000";
    QTest::newRow("empty") << "" << qint64(0) << "0.000000";
    QTest::newRow("not a number") << "abc" << qint64(0) << "0.000000";
    QTest::newRow("sign is no number") << "-5" << qint64(0) << "0.000000";
    // A second point voids the whole fraction: 1.2.3 is 1 MHz, not 1.2 MHz.
    QTest::newRow("second point") << "1.2.3" << qint64(1000000) << "1.000000";
}

void Tst_Channel_Record::freqText()
{
    QFETCH(QString, text);
    QFETCH(qint64, hertz);
    QFETCH(QString, shown);
    QCOMPARE(Freq_Text_To_Hz(text), hertz);
    QCOMPARE(Hz_To_Freq_Text(hertz), shown);
}

void Tst_Channel_Record::rxNormalize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("am_833");
    QTest::addColumn<QString>("result");
    QTest::newRow("below range") << "100" << false << "108.000000";
    QTest::newRow("above range") << "600" << false << "585.000000";
    QTest::newRow("4500 clamps to the top") << "4500" << false << "585.000000";
    // In hertz this number exceeds 64 bits, yet it must end at the upper limit and not wrap to
    // some value below it.
    QTest::newRow("huge") << "99999999999999999999" << false << "585.000000";
    QTest::newRow("FM raster") << "145.001" << false << "145.000000";
    QTest::newRow("cut before raster") << "145.0123456" << false << "145.012500";
    QTest::newRow("on 3.125") << "145.003125" << false << "145.003125";
    // The same text goes to 118.008333 in AM, where steps are a third of 25 kHz cut to whole
    // hertz, and to 118.007500 in FM, the nearest multiple of 2.5 or 3.125 kHz.
    QTest::newRow("AM 8.33") << "118.008" << true << "118.008333";
    QTest::newRow("FM same text") << "118.008" << false << "118.007500";
    QTest::newRow("AM 8.33 position 58333") << "118.058" << true << "118.058333";
    QTest::newRow("AM 8.33 position 91666") << "118.0916" << true << "118.091666";
    QTest::newRow("empty gives the lower limit") << "" << false << "108.000000";
}

void Tst_Channel_Record::rxNormalize()
{
    QFETCH(QString, typed);
    QFETCH(bool, am_833);
    QFETCH(QString, result);
    const Channel_Freq_Limits limits;
    QCOMPARE(Hz_To_Freq_Text(Normalize_Rx_Freq_Hz(Freq_Text_To_Hz(typed), limits, am_833)), result);
}

void Tst_Channel_Record::offsetNormalize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("1") << "1" << "1.000000";
    QTest::newRow(".0025") << ".0025" << "0.002500";
    // The candidates are multiples of 2500 and of 3125 Hz. 2600 is 100 away from 2500 and 525 from
    // 3125; in the next row, 2900 is 400 and 225 away.
    QTest::newRow("0.0026 nearer 2500") << "0.0026" << "0.002500";
    QTest::newRow("0.0029 nearer 3125") << "0.0029" << "0.003125";
    QTest::newRow("200 MHz") << "200" << "100.000000";
    QTest::newRow("3000 clamps to the top") << "3000" << "100.000000";
    QTest::newRow("0 clamps to the bottom") << "0" << "0.002500";
    // 5625 Hz lies 625 from both 5000 and 6250, and the lower one wins.
    QTest::newRow("tie goes to 2500") << "0.005625" << "0.005000";
}

void Tst_Channel_Record::offsetNormalize()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    const Channel_Freq_Limits limits;
    QCOMPARE(Hz_To_Freq_Text(Normalize_Offset_Freq_Hz(Freq_Text_To_Hz(typed), limits)), result);
}

void Tst_Channel_Record::txNormalize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("below band 1") << "100" << "136.000000";
    // The transmit bands are 136-174 and 400-470 MHz. 200 lies 26 above the first and 200 below
    // the second, so it goes to 174; 350 in the next row is nearer to 400.
    QTest::newRow("200 MHz") << "200" << "174.000000";
    QTest::newRow("350 MHz") << "350" << "400.000000";
    QTest::newRow("inside band 1") << "145.5" << "145.500000";
    QTest::newRow("off raster") << "145.501" << "145.500000";
    QTest::newRow("above band 2") << "4500" << "470.000000";
}

void Tst_Channel_Record::txNormalize()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    const Channel_Freq_Limits limits;
    QCOMPARE(Hz_To_Freq_Text(Normalize_Tx_Freq_Hz(Freq_Text_To_Hz(typed), limits)), result);
}

void Tst_Channel_Record::txCalc_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QString>("tx");
    QTest::newRow("minus") << "145.500000" << "0.600000" << 1 << "144.900000";
    QTest::newRow("plus") << "145.500000" << "0.600000" << 2 << "146.100000";
    QTest::newRow("plus UHF") << "435.000000" << "0.600000" << 2 << "435.600000";
    // A code outside the list is treated like plus, while both 0 and 3 give back the receive
    // frequency.
    QTest::newRow("unknown duplex adds") << "435.000000" << "0.600000" << -1 << "435.600000";
    QTest::newRow("off") << "145.500000" << "0.600000" << 0 << "145.500000";
    QTest::newRow("split") << "145.500000" << "0.600000" << 3 << "145.500000";
    QTest::newRow("just above band 1") << "170.000000" << "10.000000" << 2 << "174.000000";
    // 200 + 80 = 280 MHz lies 106 above 174 and 120 below 400, so the result is a band edge and
    // not the plain sum.
    QTest::newRow("never between the bands") << "200.000000" << "80.000000" << 2 << "174.000000";
    QTest::newRow("below band 2") << "380.000000" << "1.000000" << 2 << "400.000000";
    // 108 - 100 = 8 MHz is raised to 136; in the next row, 585 + 100 = 685 MHz comes down to 470.
    QTest::newRow("minus below band 1") << "108.000000" << "100.000000" << 1 << "136.000000";
    QTest::newRow("above band 2") << "585.000000" << "100.000000" << 2 << "470.000000";
}

void Tst_Channel_Record::txCalc()
{
    QFETCH(QString, rx);
    QFETCH(QString, offset);
    QFETCH(int, duplex);
    QFETCH(QString, tx);
    const Channel_Freq_Limits limits;
    QCOMPARE(Hz_To_Freq_Text(Calc_Tx_Freq_Hz(Freq_Text_To_Hz(rx), Freq_Text_To_Hz(offset), duplex, limits)), tx);
}

// No application object is created; the tested functions work on strings, bytes and numbers alone.
QTEST_APPLESS_MAIN(Tst_Channel_Record)
#include "tst_channel_record.moc"
