// The APRS block codec: decoding, encoding, their guards and the beacon frequency normalisation.

#include "aprs/aprs_setting_data.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "run_folder.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The layout checks below cover offsets 0 to 1023, and 32 record lines of 32 bytes make up the
// same 1024, so these tests hold only while the block keeps that length.
constexpr int Block_Len = Memory_Map::Aprs_Settings_Len;

// Spaces in the literal only group the fields for the reader. They are stripped before the digits
// are converted, so they never shift an offset.
QByteArray Hex_Bytes(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The upper case matters: several tests compare whole hex strings, and the encoder is expected to
// return upper-case digits.
QString To_Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray From_Hex(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

QByteArray Erased()
{
    return QByteArray(Block_Len, char(0xFF));
}

// A block every field of which decodes cleanly, with patterned bytes in the unused areas.
QByteArray Canonical_Block()
{
    QByteArray b(Block_Len, '\0');
    // The factor 37 is odd, so the pattern runs through all 256 byte values before it repeats:
    // byte 0 is 0x0B, byte 1 is 0x30. Neighbouring bytes therefore differ, and an unused area that
    // gets cleared or shifted shows up in a comparison.
    for (int i = 0; i < Block_Len; ++i)
        b[i] = char((i * 37 + 11) & 0xFF);
    // Replaces exactly as many bytes as it inserts, so the block keeps its length and later
    // offsets stay where they are.
    auto put = [&b](int at, const QByteArray &bytes) { b.replace(at, bytes.size(), bytes); };
    put(0, QByteArray("BG7XYZ"));
    put(6, Hex_Bytes("09 01 1D 01 00"));                // SSID 9, alternate table, symbol 29, band A on, B off
    put(11, Hex_Bytes("01 00 01 00 01 00 01"));         // filters
    put(18, Hex_Bytes("00 05 0A 14 1B 01 02"));         // popups
    put(25, Hex_Bytes("00 01 00 01 00 01 00 01"));      // rings, CRC check
    put(33, QByteArray("APRS\0\0", 6));
    put(39, Hex_Bytes("00"));
    // A beacon row is ten bytes: the frequency in Hz with the high byte first, 0xFF, bandwidth,
    // power, tone type, CTCSS index and DCS index. 0x089B3770 is 144390000, hence 144.390000 MHz.
    put(40, Hex_Bytes("089B3770 FF 00 02 00 00 00"));   // 144.390000, high, wide, no tone
    put(50, Hex_Bytes("1A22FAA0 FF 01 01 01 08 00"));   // 438.500000, middle, narrow, 88.5
    put(60, Hex_Bytes("08A48640 FF 00 00 02 00 0C"));   // 145.000000, low, wide, DCS 071
    // Rows 3 to 7 are left free, which is what a frequency of FFFFFFFF means. Row 7 later serves
    // as the target of the row encoding test.
    for (int k = 3; k < 8; ++k)
        put(40 + 10 * k, QByteArray(10, char(0xFF)));
    put(200, Hex_Bytes("03 01 02 05"));
    // Six little-endian 32-bit words: latitude, scale, longitude, scale, altitude, scale. The
    // latitude 0x0E52AFE0 is 240300000, read as 24 degrees and 3.00000 minutes, so it shows as
    // 24.05. The longitude is negative, which marks the other hemisphere.
    put(204, Hex_Bytes("E0AF520E A0860100 C0D226EC A0860100 A0860100 E8030000"));
    put(228, Hex_Bytes("01 03 04 01 17 02 01 00"));
    // The path starts with its entry count, followed by seven bytes an entry: six for the call,
    // padded with zeros, and one for the SSID.
    put(255, Hex_Bytes("02 574944453100 01 52454C415900 00"));
    QByteArray comment = QByteArray("Hello APRS");
    put(512, comment.leftJustified(64, '\0'));
    put(576, Hex_Bytes("03 02 01 00 02 01 01 00 01"));
    return b;
}

// Builds a record document that holds the block with other data before and after it, so a test can
// see whether a write strays outside the block.
QString Image_Text(const QByteArray &aprs_block)
{
    const int start = Memory_Map::Function_Settings;
    const int stop = Memory_Map::Aprs_Settings + Block_Len + 256;
    return QString::fromLatin1(Make_Document(start, stop, [&](int a) -> quint8 {
        if (a >= Memory_Map::Aprs_Settings && a < Memory_Map::Aprs_Settings + Block_Len)
            return quint8(aprs_block.at(a - Memory_Map::Aprs_Settings));
        // Bytes around the block carry the low byte of their own address, which makes a misplaced
        // write visible.
        return quint8(a & 0xFF);
    }));
}

// The index is built after the text is assigned, since it has to describe the text that the
// following reads and writes work on.
void Set_Image(DATA_FILE_READ_WRITE &image, const QString &text)
{
    image.Ram_File_Text = text;
    image.Build_Addr_Index();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// a test itself: it fills the table whose rows its namesake fetches, one run a row.
class Tst_Aprs_Codec : public QObject
{
    Q_OBJECT

private slots:
    void erased_block_decodes_to_defaults_of_the_radio();
    void default_block_is_clean();
    void canonical_block_decodes();
    void decode_then_encode_gives_the_block_back_data();
    void decode_then_encode_gives_the_block_back();
    void second_save_changes_nothing_data();
    void second_save_changes_nothing();
    void position_decodes_data();
    void position_decodes();
    void position_encodes_data();
    void position_encodes();
    void altitude_encodes_data();
    void altitude_encodes();
    void beacon_rows_decode_data();
    void beacon_rows_decode();
    void beacon_rows_encode_data();
    void beacon_rows_encode();
    void path_encodes_data();
    void path_encodes();
    void path_decodes_data();
    void path_decodes();
    void call_signs_encode_data();
    void call_signs_encode();
    void comment_round_trip_data();
    void comment_round_trip();
    void beacon_channel_guard_data();
    void beacon_channel_guard();
    void short_block_is_not_written();
    void lower_case_digits_come_back_upper_case();
    void normalize_tx_freq_data();
    void normalize_tx_freq();
};

// Shows how 0xFF is treated field by field. Plain settings keep the raw 255, filters, rings and
// band flags read as on, while the current-channel and send-beacon flags and the TNC settings fall
// back to 0.
void Tst_Aprs_Codec::erased_block_decodes_to_defaults_of_the_radio()
{
    const APRS_Setting_Data d = Decode_APRS_Block(To_Hex(Erased()));
    QVERIFY(d.Own_Call_Sign.isEmpty());
    QVERIFY(d.Dest_Call_Sign.isEmpty());
    for (int v : {d.Own_SSID, d.Symbol_Table, d.Symbol_Index, d.Dest_SSID, d.Beacon_Channel, d.Beacon_Type,
                  d.Manual_Beacon_Mode, d.Auto_Beacon_Interval, d.Altitude_Unit, d.Tx_Preamble, d.Tx_End_Delay,
                  d.Manual_Beacon_Interval, d.Manual_Beacon_Band})
        QCOMPARE(v, 255);
    for (int i = 0; i < APRS_Report_Type_Count; ++i) {
        QCOMPARE(d.Report_Popup[i], 255);
        QVERIFY(d.Report_Filter[i] && d.Report_Ring[i]);
    }
    QVERIFY(d.Band_A_Decode && d.Band_B_Decode && d.Decode_CRC_Check && d.Tx_Side_Tone);
    for (const APRS_Beacon_Channel &row : d.Beacon_Channel_List)
        QCOMPARE(row, APRS_Beacon_Channel());
    QCOMPARE(d.Beacon_Use_Current_Channel, 0);
    QCOMPARE(d.RF_Send_Beacon, 0);
    // Four 0xFF bytes are -1 as a signed number, so the hemisphere is 1 although the value itself
    // is too small to show in six decimals.
    QCOMPARE(d.Latitude_NS, 1);
    QCOMPARE(d.Longitude_EW, 1);
    QCOMPARE(d.Fixed_Latitude, QString("0.000000"));
    QCOMPARE(d.Fixed_Longitude, QString("0.000000"));
    QCOMPARE(d.Fixed_Altitude, QString("0.0"));
    QVERIFY(d.Digi_Path.isEmpty());
    QCOMPARE(d.Comment_Text, QString()); // 0xFF ends the text: no replacement characters
    for (int v : {d.TNC_USB_Output, d.TNC_USB_Format, d.TNC_SPP_Output, d.TNC_SPP_Format, d.TNC_BLE_Output,
                  d.TNC_BLE_Format, d.TNC_USB_Input, d.TNC_SPP_Input, d.TNC_BLE_Input})
        QCOMPARE(v, 0);
}

// Pins the default block area by area, unused areas included, so the expected pieces join up
// without a gap: 40 + 80 + 80 + 36 + 19 + 57 + 200 + 73 + 439 = 1024.
void Tst_Aprs_Codec::default_block_is_clean()
{
    const QByteArray b = From_Hex(APRS_Default_Block());
    QCOMPARE(b.size(), Block_Len);
    QCOMPARE(b.left(40), QByteArray(40, '\0'));
    QCOMPARE(b.mid(40, 80), QByteArray(80, char(0xFF)));   // eight free rows
    QCOMPARE(b.mid(120, 80), QByteArray(80, char(0xFF)));  // unused
    // Latitude 0x0E4E1C00 is 240000000, or 24 degrees and 0 minutes, and longitude 0x46555F00 is
    // 1180000000, or 118 degrees. The final 01 is byte 235, which turns on current-channel mode.
    QCOMPARE(b.mid(200, 36).toHex().toUpper(),
             QByteArray("00000000001C4E0EA0860100005F5546A086010000000000E80300000000000000000001"));
    QCOMPARE(b.mid(236, 19), QByteArray(19, char(0xFF)));
    // The path area: one count byte and eight entries of seven bytes, 57 in all, ending at byte
    // 311.
    QCOMPARE(b.mid(255, 57), QByteArray(57, '\0'));
    QCOMPARE(b.mid(312, 200), QByteArray(200, char(0xFF)));
    QCOMPARE(b.mid(512, 73), QByteArray(73, '\0'));
    QCOMPARE(b.mid(585), QByteArray(439, char(0xFF)));
    const APRS_Setting_Data d = Decode_APRS_Block(APRS_Default_Block());
    QCOMPARE(d.Beacon_Use_Current_Channel, 1);
    QCOMPARE(d.Fixed_Latitude, QString("24.000000"));
    QCOMPARE(d.Fixed_Longitude, QString("118.000000"));
}

void Tst_Aprs_Codec::canonical_block_decodes()
{
    const APRS_Setting_Data d = Decode_APRS_Block(To_Hex(Canonical_Block()));
    QCOMPARE(d.Own_Call_Sign, QString("BG7XYZ"));
    QCOMPARE(d.Own_SSID, 9);
    QCOMPARE(d.Symbol_Table, 1);
    QCOMPARE(d.Symbol_Index, 29);
    QVERIFY(d.Band_A_Decode && !d.Band_B_Decode);
    QCOMPARE(d.Report_Popup[4], 27);
    QVERIFY(d.Decode_CRC_Check);
    QCOMPARE(d.Dest_Call_Sign, QString("APRS"));
    QCOMPARE(d.Beacon_Channel_List[0].Tx_Freq, QString("144.390000"));
    QCOMPARE(d.Beacon_Channel_List[0].Tx_Power, 2);
    // The expected text goes through the same translation call as a displayed string, so the
    // comparison does not depend on a particular language.
    QCOMPARE(d.Beacon_Channel_List[0].Tone_Value, QObject::tr("无"));
    QCOMPARE(d.Beacon_Channel_List[1].Tx_Freq, QString("438.500000"));
    QCOMPARE(d.Beacon_Channel_List[1].WN, 1);
    QCOMPARE(d.Beacon_Channel_List[1].Tone_Value, QString("88.5"));
    QCOMPARE(d.Beacon_Channel_List[2].Tone_Type, 2);
    QCOMPARE(d.Beacon_Channel_List[2].Tone_Value, QString("071"));
    QCOMPARE(d.Beacon_Channel_List[3].Tx_Freq, QString());
    QCOMPARE(d.Beacon_Channel, 3);
    QCOMPARE(d.Beacon_Use_Current_Channel, 0);
    QCOMPARE(d.Fixed_Latitude, QString("24.050000"));
    QCOMPARE(d.Latitude_NS, 0);
    QCOMPARE(d.Fixed_Longitude, QString("33.500000"));
    QCOMPARE(d.Longitude_EW, 1);
    QCOMPARE(d.Fixed_Altitude, QString("100.0"));
    QCOMPARE(d.Altitude_Unit, 1);
    QCOMPARE(d.Manual_Beacon_Interval, 23);
    QCOMPARE(d.RF_Send_Beacon, 1);
    // The decoded path ends with a comma after its last entry, and an SSID of 0 is not shown,
    // hence RELAY and not RELAY-0. The encoder skips the empty piece after that comma.
    QCOMPARE(d.Digi_Path, QString("WIDE1-1,RELAY,"));
    QCOMPARE(d.Comment_Text, QString("Hello APRS"));
    QCOMPARE(d.TNC_USB_Output, 3);
    QCOMPARE(d.TNC_USB_Format, 2);
    QCOMPARE(d.TNC_BLE_Input, 1);
}

void Tst_Aprs_Codec::decode_then_encode_gives_the_block_back_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("canonical") << Canonical_Block();
    QByteArray zeroed(Block_Len, '\0');
    // A zeroed block has the scale constants the encoder always writes.
    zeroed.replace(208, 4, Hex_Bytes("A0860100"));
    zeroed.replace(216, 4, Hex_Bytes("A0860100"));
    zeroed.replace(224, 4, Hex_Bytes("E8030000"));
    // Byte 4 of each beacon row, at offsets 44, 54 and so on up to 114, gets the 0xFF that it has
    // in the canonical rows.
    for (int k = 0; k < 8; ++k)
        zeroed[40 + 10 * k + 4] = char(0xFF);
    QTest::newRow("zeroed") << zeroed;
    QTest::newRow("default") << From_Hex(APRS_Default_Block());
    // Bytes that do not decode cleanly stay as loaded while their fields are not edited.
    QByteArray odd = Canonical_Block();
    // Byte 9 is the band A flag. Encoding the decoded flag afresh could only give 0 or 1, so
    // getting 2 back proves that the loaded byte was kept.
    odd[9] = 0x02;                                            // flag
    odd[18] = char(200);                                      // popup past its list
    odd.replace(40 + 10 * 4, 10, Hex_Bytes("089B3770 00 07 05 03 77 88")); // row with bytes past their lists
    odd[234] = 0x07;                                          // beacon over the air
    odd[235] = 0x02;                                          // "current channel" other than 1
    odd.replace(512, 64, QByteArray(64, char(0xFF)));         // erased comment
    odd.replace(576, 9, Hex_Bytes("04 03 09 09 09 09 02 02 02"));
    QTest::newRow("undecodable bytes") << odd;
}

// The second argument of the encoder is the block as loaded. It supplies the bytes of fields that
// were not edited and of the unused areas, without which this exact round trip would be
// impossible.
void Tst_Aprs_Codec::decode_then_encode_gives_the_block_back()
{
    QFETCH(QByteArray, block);
    const QString hex = To_Hex(block);
    QCOMPARE(Encode_APRS_Block(Decode_APRS_Block(hex), hex), hex);
}

// These blocks may change on their first save, because values that cannot be represented are
// settled then. What has to hold is that the settled block is stable afterwards.
void Tst_Aprs_Codec::second_save_changes_nothing_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("erased") << Erased();
    QByteArray far = Erased();
    far[200] = 0;
    // The bytes are 0x7FE95C7F, or 2145999999, against a signed 32-bit maximum of 2147483647. A
    // rounding step upwards in the conversion between minutes and decimal degrees has little room
    // left here.
    far.replace(204, 4, QByteArray::fromHex("7F5CE97F")); // 214 deg and 59.99 min: near the 32-bit limit
    QTest::newRow("latitude near the limit") << far;
    // Fixed seeds give the same blocks on each run, so a failing row can be reproduced by its
    // name.
    for (quint32 seed : {1u, 2u, 3u, 77u, 1234u}) {
        QRandomGenerator random(seed);
        QByteArray b(Block_Len, '\0');
        for (char &c : b)
            c = char(random.bounded(256));
        b[200] = char(random.bounded(8)); // a block the guard lets through
        QTest::newRow(qPrintable(QString("random %1").arg(seed))) << b;
    }
}

// Compares the second save with the first, not with the original block, so a first save that
// normalises bytes is accepted while one that keeps drifting is not.
void Tst_Aprs_Codec::second_save_changes_nothing()
{
    QFETCH(QByteArray, block);
    const QString first = Encode_APRS_Block(Decode_APRS_Block(To_Hex(block)), To_Hex(block));
    QCOMPARE(Encode_APRS_Block(Decode_APRS_Block(first), first), first);
}

void Tst_Aprs_Codec::position_decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hemisphere");
    // The stored number is degrees times 10000000 plus minutes times 100000. For 243000000 that is
    // 24 degrees and 30 minutes, and 30 / 60 gives the .5 shown.
    QTest::newRow("24 deg 3 min N") << Hex_Bytes("E0AF520E") << "24.050000" << 0;
    QTest::newRow("33 deg 30 min S") << Hex_Bytes("C0D226EC") << "33.500000" << 1;
    QTest::newRow("24 deg 30 min") << Hex_Bytes("C0E27B0E") << "24.500000" << 0;
    // The remainder after 24 degrees is 99996, so 0.99996 minutes; divided by 60 this is 0.016666
    // degrees.
    QTest::newRow("240099996") << Hex_Bytes("9CA24F0E") << "24.016666" << 0;
    QTest::newRow("zero") << Hex_Bytes("00000000") << "0.000000" << 0;
}

// Only the four latitude bytes are set. The scale word after them stays at 0xFF, so a correct
// result also shows that decoding does not rely on the stored scale.
void Tst_Aprs_Codec::position_decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, hemisphere);
    QByteArray block = Erased();
    block.replace(204, 4, bytes);
    const APRS_Setting_Data d = Decode_APRS_Block(To_Hex(block));
    QCOMPARE(d.Fixed_Latitude, text);
    QCOMPARE(d.Latitude_NS, hemisphere);
}

void Tst_Aprs_Codec::position_encodes_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("ns");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<int>("ew");
    QTest::addColumn<QByteArray>("bytes"); // 204-219
    QTest::newRow("defaults") << "24.00000" << 0 << "118.00000" << 0
                              << Hex_Bytes("001C4E0E A0860100 005F5546 A0860100");
    // South and west are stored as negative numbers: 24.5 becomes -243000000, and 113.25, which is
    // 113 degrees and 15 minutes, becomes -1131500000.
    QTest::newRow("south west") << "24.5" << 1 << "113.25" << 1 << Hex_Bytes("401D84F1 A0860100 20AE8EBC A0860100");
    // Zero has no sign, so the hemisphere chosen with it cannot be stored and comes back as 0. An
    // empty text encodes as zero too.
    QTest::newRow("zero south") << "0.0" << 1 << "" << 1 << Hex_Bytes("00000000 A0860100 00000000 A0860100");
    QTest::newRow("not a number") << "abc" << 0 << "" << 0 << Hex_Bytes("00000000 A0860100 00000000 A0860100");
    // Digits read as text: 12.345678 is exactly 123456780 units of 10^-7 degree.
    QTest::newRow("exact digits") << "12.345678" << 0 << "0.000001" << 0
                                  << Hex_Bytes("D4B34607 A0860100 06000000 A0860100");
}

void Tst_Aprs_Codec::position_encodes()
{
    QFETCH(QString, latitude);
    QFETCH(int, ns);
    QFETCH(QString, longitude);
    QFETCH(int, ew);
    QFETCH(QByteArray, bytes);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    d.Fixed_Latitude = latitude;
    d.Latitude_NS = ns;
    d.Fixed_Longitude = longitude;
    d.Longitude_EW = ew;
    // Encoding over an erased block makes sure that the scale words in the expected bytes come
    // from the encoder and not from the loaded data.
    const QByteArray block = From_Hex(Encode_APRS_Block(d, To_Hex(Erased())));
    QCOMPARE(block.mid(204, 16).toHex(), bytes.toHex());
    // One save settles the text: decoding and encoding again gives the same bytes.
    const APRS_Setting_Data back = Decode_APRS_Block(To_Hex(block));
    QCOMPARE(From_Hex(Encode_APRS_Block(back, To_Hex(block))).toHex(), block.toHex());
    if (latitude == "0.0")
        QCOMPARE(back.Latitude_NS, 0);
}

void Tst_Aprs_Codec::altitude_encodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("100 m") << "100.0" << 1 << Hex_Bytes("A0860100") << "100.0";
    // Altitude is stored in millimetres whatever the unit: 100 ft is 30480, which is 0x7710.
    QTest::newRow("100 ft") << "100.0" << 0 << Hex_Bytes("10770000") << "100.0";
    // 328.1 ft is 100004.88 mm and is stored as 100004, the fraction being cut. Decoding gives
    // 328.097 ft, which rounds back to 328.1, so the displayed text survives the cut.
    QTest::newRow("328.1 ft") << "328.1" << 0 << Hex_Bytes("A4860100") << "328.1";
    QTest::newRow("max m") << "99999.9" << 1 << Hex_Bytes("9CE0F505") << "99999.9";
    QTest::newRow("empty") << "" << 1 << Hex_Bytes("00000000") << "0.0";
}

void Tst_Aprs_Codec::altitude_encodes()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, decoded);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    d.Fixed_Altitude = text;
    d.Altitude_Unit = unit;
    const QString hex = Encode_APRS_Block(d, To_Hex(Erased()));
    // The word after the altitude is its scale of 1000, and the encoder writes it even for an
    // empty altitude.
    QCOMPARE(From_Hex(hex).mid(220, 8).toHex(), (bytes + Hex_Bytes("E8030000")).toHex());
    QCOMPARE(Decode_APRS_Block(hex).Fixed_Altitude, decoded);
}

void Tst_Aprs_Codec::beacon_rows_decode_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("wn");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tone");
    // A free frequency overrides the rest of the row: the settings behind it hold values but come
    // back as empty or 0.
    QTest::newRow("free whatever follows") << Hex_Bytes("FFFFFFFF 00 01 02 01 05 06") << "" << 0 << 0 << 0 << "";
    // Indexes past their list fall back to the first entry: 67.0 for CTCSS and 023 for DCS. DCS
    // index 104 is the first one outside, as 754, at 103, is the last code.
    QTest::newRow("ctcss index 200") << Hex_Bytes("089B3770 FF 00 01 01 C8 00") << "144.390000" << 1 << 0 << 1
                                     << "67.0";
    QTest::newRow("dcs index 104") << Hex_Bytes("089B3770 FF 01 00 02 00 68") << "144.390000" << 0 << 1 << 2
                                   << "023";
    QTest::newRow("tone type 3") << Hex_Bytes("089B3770 FF 02 03 03 01 01") << "144.390000" << 0 << 0 << 0
                                 << QObject::tr("无");
    // The decimal point goes in six digits from the right, so 999999 Hz shows without a leading
    // zero.
    QTest::newRow("six digits") << Hex_Bytes("000F423F FF 00 00 00 00 00") << ".999999" << 0 << 0 << 0
                                << QObject::tr("无");
    QTest::newRow("high bit") << Hex_Bytes("80000000 FF 00 00 00 00 00") << "0" << 0 << 0 << 0 << QObject::tr("无");
}

// Row 5 is used, at offset 90, so a wrong row stride would read the erased bytes around it
// instead.
void Tst_Aprs_Codec::beacon_rows_decode()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, freq);
    QFETCH(int, power);
    QFETCH(int, wn);
    QFETCH(int, type);
    QFETCH(QString, tone);
    QByteArray block = Erased();
    block.replace(40 + 10 * 5, 10, row);
    const APRS_Beacon_Channel e = Decode_APRS_Block(To_Hex(block)).Beacon_Channel_List[5];
    QCOMPARE(e.Tx_Freq, freq);
    QCOMPARE(e.Tx_Power, power);
    QCOMPARE(e.WN, wn);
    QCOMPARE(e.Tone_Type, type);
    QCOMPARE(e.Tone_Value, tone);
}

void Tst_Aprs_Codec::beacon_rows_encode_data()
{
    QTest::addColumn<QString>("freq");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("wn");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QByteArray>("row");
    // An empty frequency frees the whole row, and the other settings given with it are dropped.
    QTest::newRow("free") << "" << 1 << 1 << 1 << "88.5" << Hex_Bytes("FFFFFFFFFFFFFFFFFFFF");
    // Spaces are not the same as an empty text: the row counts as used and gets frequency 0.
    QTest::newRow("spaces") << "   " << 0 << 0 << 0 << "" << Hex_Bytes("00000000 FF 00 00 00 00 00");
    QTest::newRow("ctcss 88.5") << "144.390000" << 2 << 0 << 1 << "88.5" << Hex_Bytes("089B3770 FF 00 02 01 08 00");
    // 88.6 is not in the CTCSS list, so the index becomes 0 while the tone type stays 1.
    QTest::newRow("ctcss missing") << "438.500000" << 0 << 1 << 1 << "88.6" << Hex_Bytes("1A22FAA0 FF 01 00 01 00 00");
    QTest::newRow("dcs 754") << "438.500000" << 3 << 2 << 2 << "754" << Hex_Bytes("1A22FAA0 FF 00 03 02 00 67");
    // A power of -1 is stored as 2 and a tone type of 5 as 0, which leaves both tone indexes at 0.
    QTest::newRow("power out of range") << "438.500000" << -1 << 0 << 5 << "x" << Hex_Bytes("1A22FAA0 FF 00 02 00 00 00");
}

void Tst_Aprs_Codec::beacon_rows_encode()
{
    QFETCH(QString, freq);
    QFETCH(int, power);
    QFETCH(int, wn);
    QFETCH(int, type);
    QFETCH(QString, tone);
    QFETCH(QByteArray, row);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    d.Beacon_Channel_List[7] = {freq, power, wn, type, tone};
    const QByteArray block = From_Hex(Encode_APRS_Block(d, To_Hex(Canonical_Block())));
    // Row 7 starts at 40 + 7 * 10 = 110 and is the last row, so a write that runs too far would
    // land in the unused area checked next.
    QCOMPARE(block.mid(110, 10).toHex(), row.toHex());
    QCOMPARE(block.mid(120, 80), Canonical_Block().mid(120, 80)); // unused, untouched
}

void Tst_Aprs_Codec::path_encodes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("entries"); // count byte, then the entries written
    QTest::newRow("two") << "WIDE1-1,WIDE2-2" << Hex_Bytes("02 574944453100 01 574944453200 02");
    // Empty pieces are neither stored nor counted, so four pieces give two entries.
    QTest::newRow("empty pieces") << "A,,B," << Hex_Bytes("02 410000000000 00 420000000000 00");
    // A call is cut to six characters, and the SSID typed behind such a long call is stored as 0.
    QTest::newRow("long call cut") << "ABCDEFGH-5" << Hex_Bytes("01 414243444546 00");
    // Two digits of the SSID are kept, so 123 is stored as 12, or 0x0C.
    QTest::newRow("three digit ssid") << "ABC-123" << Hex_Bytes("01 414243000000 0C");
    QTest::newRow("ssid not a number") << "ABC-X" << Hex_Bytes("01 414243000000 00");
    QTest::newRow("empty") << "" << Hex_Bytes("00");
    QTest::newRow("ten entries") << "A,B,C,D,E,F,G,H,I,J"
                                 << Hex_Bytes("08 410000000000 00 420000000000 00 430000000000 00 440000000000 00"
                                              " 450000000000 00 460000000000 00 470000000000 00 480000000000 00");
}

// The baseline is the canonical block, whose patterned bytes follow its path. An encoder that
// cleared the unused entries would fail the second comparison.
void Tst_Aprs_Codec::path_encodes()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, entries);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    d.Digi_Path = path;
    const QByteArray before = Canonical_Block();
    const QByteArray block = From_Hex(Encode_APRS_Block(d, To_Hex(before)));
    QCOMPARE(block.mid(255, entries.size()).toHex(), entries.toHex());
    // Nothing after the written entries changes, the path never writes past byte 311.
    QCOMPARE(block.mid(255 + entries.size(), 512 - 255 - entries.size()).toHex(),
             before.mid(255 + entries.size(), 512 - 255 - entries.size()).toHex());
}

void Tst_Aprs_Codec::path_decodes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("path");
    QTest::newRow("0") << 0 << "";
    QTest::newRow("2") << 2 << "WIDE1-1,RELAY,";
    // A count above the eight entries that fit is not clamped: the whole path reads as empty, so
    // no entry is taken from beyond the area.
    QTest::newRow("9") << 9 << "";
    QTest::newRow("255") << 255 << "";
}

void Tst_Aprs_Codec::path_decodes()
{
    QFETCH(int, count);
    QFETCH(QString, path);
    QByteArray block = Canonical_Block();
    block[255] = char(count);
    QCOMPARE(Decode_APRS_Block(To_Hex(block)).Digi_Path, path);
}

void Tst_Aprs_Codec::call_signs_encode_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("five") << "AB1CD" << Hex_Bytes("414231434400");
    QTest::newRow("four") << "BG7X" << Hex_Bytes("424737580000");
    // A call of seven characters is cut to six and fills the field without a terminating zero, so
    // a reader has to stop at the field length.
    QTest::newRow("seven") << "ABCDEFG" << Hex_Bytes("414243444546");
    QTest::newRow("empty") << "" << Hex_Bytes("000000000000");
}

// Starts from the decoded canonical block and edits just the two calls, so the expected block is
// the canonical one with bytes 0 to 5 and 33 to 38 replaced.
void Tst_Aprs_Codec::call_signs_encode()
{
    QFETCH(QString, call);
    QFETCH(QByteArray, bytes);
    APRS_Setting_Data d = Decode_APRS_Block(To_Hex(Canonical_Block()));
    d.Own_Call_Sign = call;
    d.Dest_Call_Sign = call;
    const QByteArray block = From_Hex(Encode_APRS_Block(d, To_Hex(Canonical_Block())));
    QCOMPARE(block.mid(0, 6).toHex(), bytes.toHex());
    QCOMPARE(block.mid(33, 6).toHex(), bytes.toHex());
    QByteArray expected = Canonical_Block();
    expected.replace(0, 6, bytes);
    expected.replace(33, 6, bytes);
    QCOMPARE(block.toHex(), expected.toHex()); // every other byte at its own offset
}

void Tst_Aprs_Codec::comment_round_trip_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("bytes"); // UTF-8 bytes of the comment that the field keeps
    QTest::addColumn<QString>("decoded");
    QTest::newRow("abc") << "abc" << 3 << "abc";
    QTest::newRow("100 ascii") << QString(100, 'x') << 64 << QString(64, 'x');
    QTest::newRow("64 bytes exactly") << QString(64, 'y') << 64 << QString(64, 'y');
    // 21 three-byte characters fill 63 bytes; the 22nd does not fit whole and is left out.
    QTest::newRow("utf-8 cut") << QString(22, QChar(0x4E2D)) << 63 << QString(21, QChar(0x4E2D));
    // The field stores the 0x01 bytes, but decoding strips them from the end of the text. One
    // inside the text stays, as the next row shows.
    QTest::newRow("trailing 0x01") << QString("ab\x01\x01") << 4 << "ab";
    // The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
    // b would become part of the escape.
    QTest::newRow("0x01 inside") << QString("a\x01" "b") << 3 << QString("a\x01" "b");
}

void Tst_Aprs_Codec::comment_round_trip()
{
    QFETCH(QString, comment);
    QFETCH(int, bytes);
    QFETCH(QString, decoded);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    d.Comment_Text = comment;
    const QString hex = Encode_APRS_Block(d, To_Hex(Erased()));
    // The rest of the 64-byte field is filled with zeros, so nothing of the erased or previous
    // comment remains behind a shorter one.
    QCOMPARE(From_Hex(hex).mid(512, 64).toHex(), comment.toUtf8().left(bytes).leftJustified(64, '\0').toHex());
    QCOMPARE(Decode_APRS_Block(hex).Comment_Text, decoded);
}

// Channels 0 to 7 can be saved. Any other in the table is refused, unless current-channel mode is
// on, where 255 is replaced by 0. A stored value of -1 marks rows that write nothing and is not
// compared.
void Tst_Aprs_Codec::beacon_channel_guard_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("stored");
    QTest::newRow("7") << 7 << 0 << true << 7;
    QTest::newRow("8") << 8 << 0 << false << -1;
    QTest::newRow("255") << 255 << 0 << false << -1;
    QTest::newRow("-1") << -1 << 0 << false << -1;
    QTest::newRow("current, 255") << 255 << 1 << true << 0;
    QTest::newRow("current, 5") << 5 << 1 << true << 5;
}

void Tst_Aprs_Codec::beacon_channel_guard()
{
    QFETCH(int, channel);
    QFETCH(int, current);
    QFETCH(bool, written);
    QFETCH(int, stored);
    DATA_FILE_READ_WRITE image;
    const QString text = Image_Text(Erased());
    Set_Image(image, text);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    d.Own_Call_Sign = "BG7XYZ";
    d.Beacon_Channel = channel;
    d.Beacon_Use_Current_Channel = current;
    // The expected message is registered before the call that emits it. Qt Test also fails the
    // test if the warning does not come, so this checks that a refusal is reported.
    if (!written)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Encoder_APRS_Setting_Data: beacon channel"));
    QCOMPARE(Encoder_APRS_Setting_Data(&image, &d), written);
    const QByteArray block = From_Hex(image.Read_String_From_Ram_File(Memory_Map::Aprs_Settings, Block_Len));
    if (!written) {
        // A refused save must leave the image as it was, down to the last character, and not half
        // written.
        QCOMPARE(image.Ram_File_Text, text);
        return;
    }
    QCOMPARE(int(quint8(block[200])), stored);
    // Not in current-channel mode: the erased byte decodes as "no" and is kept as loaded.
    QCOMPARE(int(quint8(block[235])), current ? 1 : 0xFF);
    QCOMPARE(block.left(6), QByteArray("BG7XYZ"));
    // Nothing outside the block changed.
    const int before = text.indexOf("\n00015500");
    QCOMPARE(image.Ram_File_Text.left(before), text.left(before));
    const int after = text.indexOf("\n00015900");
    QCOMPARE(image.Ram_File_Text.mid(after), text.mid(after));
}

// A block that the image holds only in part is refused as a whole. A null image is refused as
// well, with no warning expected for it.
void Tst_Aprs_Codec::short_block_is_not_written()
{
    DATA_FILE_READ_WRITE image;
    // The image ends 16 bytes before the end of the APRS block.
    const QString text = QString::fromLatin1(
        Make_Document(Memory_Map::Aprs_Settings, Memory_Map::Aprs_Settings + Block_Len - 16, [](int) { return 0xFF; }, 16));
    Set_Image(image, text);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Encoder_APRS_Setting_Data: .* not wholly"));
    QVERIFY(!Encoder_APRS_Setting_Data(&image, &d));
    QCOMPARE(image.Ram_File_Text, text);
    QVERIFY(!Encoder_APRS_Setting_Data(nullptr, &d));
}

void Tst_Aprs_Codec::lower_case_digits_come_back_upper_case()
{
    DATA_FILE_READ_WRITE image;
    const QString upper = Image_Text(Canonical_Block());
    // Record lines start with their address; adding 1 steps over the line break that the search
    // includes.
    const int at = upper.indexOf("\n00015500") + 1;
    // Lower-case the data digits of the block's record lines.
    QString text = upper;
    // A line has 12 characters ahead of the data, 64 hex digits for 32 bytes, and a line break.
    // The 32 lines cover the 1024 bytes of the block.
    const int line_len = 12 + 64 + 1;
    for (int line = 0; line < 32; ++line)
        for (int i = 12; i < 12 + 64; ++i)
            text[at + line * line_len + i] = text[at + line * line_len + i].toLower();
    Set_Image(image, text);
    APRS_Setting_Data d;
    Decoder_APRS_Setting_Data(&image, &d);
    // No field is edited between loading and saving, so the bytes are kept as loaded, yet their
    // digits have to come back in upper case.
    QVERIFY(Encoder_APRS_Setting_Data(&image, &d));
    QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Aprs_Settings, Block_Len), To_Hex(Canonical_Block()));
}

// Frequencies are limited to 136 to 174 and 400 to 470 MHz: 200 goes down to 174, 300 up to 400.
// They also snap to a step: 145.006 becomes 145.006250, and 145.005625, midway between two steps,
// takes the lower one. Blank or overlong input gives 136.
void Tst_Aprs_Codec::normalize_tx_freq_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const char *rows[][2] = {
        {"145.5", "145.500000"},     {"145", "145.000000"},        {"0145.5", "145.500000"},
        {"145.1234567", "145.122500"}, {"145.006", "145.006250"},  {"145.005625", "145.005000"},
        {"173.999", "174.000000"},   {"100", "136.000000"},        {"200", "174.000000"},
        {"299.999999", "174.000000"}, {"300", "400.000000"},       {"500", "470.000000"},
        {"3000", "470.000000"},      {".5", "136.000000"},         {"145.5.5", "145.000000"},
        {"   ", "136.000000"},       {"99999999999", "136.000000"}, {"438.5", "438.500000"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void Tst_Aprs_Codec::normalize_tx_freq()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(Normalize_Beacon_Tx_Freq_Text(typed), shown);
}

// Runs the tests with a core application and no GUI, so they need no display.
QTEST_GUILESS_MAIN(Tst_Aprs_Codec)
#include "tst_aprs_codec.moc"
