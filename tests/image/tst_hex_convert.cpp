/*
 * Checks free functions that turn hexadecimal text into numbers and characters and back, read and
 * change bits inside such text, and fit a frequency to a raster of steps. A slot ending in _data
 * fills a table, and Qt Test then runs the slot of the same name once per row, fetching columns by
 * name. The tables act as the contract for odd lengths, bad digits, embedded NULs and limits. Rows
 * share no state, so their order does not matter.
 */
#include "image/hex_convert.h"

#include <QtTest>

class Tst_Hex_Convert : public QObject
{
    Q_OBJECT

private slots:
    void hexDigitsValue_data();
    void hexDigitsValue();
    void hexToLocal8Bit_data();
    void hexToLocal8Bit();
    void stringToHex_data();
    void stringToHex();
    void byteReverse_data();
    void byteReverse();
    void utf16le_data();
    void utf16le();
    void intToHex_data();
    void intToHex();
    void getBit_data();
    void getBit();
    void setBit_data();
    void setBit();
    void onStep_data();
    void onStep();
    void clamp_data();
    void clamp();
};

void Tst_Hex_Convert::hexDigitsValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("value");
    // Reading starts at index 2 and takes 03E7, which is 3*256 + 14*16 + 7 = 999; the letters
    // around it do not disturb it.
    QTest::newRow("four digits inside") << "xx03E7yy" << 2 << 4 << true << quint32(999);
    QTest::newRow("lower case") << "ff" << 0 << 2 << true << quint32(0xFF);
    QTest::newRow("eight digits") << "FFFFFFFF" << 0 << 8 << true << quint32(0xFFFFFFFF);
    // Qt's own toUInt() would skip a leading blank and accept a sign, so these two rows demand
    // that the requested characters are hex digits throughout.
    QTest::newRow("a sign is no digit") << "+FFF" << 0 << 4 << false << quint32(0);
    QTest::newRow("a blank is no digit") << " FFF" << 0 << 4 << false << quint32(0);
    QTest::newRow("past the end") << "12" << 1 << 2 << false << quint32(0);
    QTest::newRow("before the start") << "12" << -1 << 2 << false << quint32(0);
    QTest::newRow("more than eight") << "123456789" << 0 << 9 << false << quint32(0);
}

void Tst_Hex_Convert::hexDigitsValue()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, digits);
    QFETCH(bool, ok);
    QFETCH(quint32, value);
    // The 7 marks the output as untouched. No row expects it as a value, so a failed call that
    // stored 0 is caught by the second comparison.
    quint32 got = 7;
    QCOMPARE(Hex_Digits_Value(text, at, digits, &got), ok);
    QCOMPARE(got, ok ? value : quint32(7));
}

void Tst_Hex_Convert::hexToLocal8Bit_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "414243" << "ABC";
    QTest::newRow("blanks removed") << "41 42 43" << "ABC";
    // A bad pair yields one NUL character and is not dropped: the expected string has length 1,
    // unlike the one in the empty row.
    QTest::newRow("not hex gives NUL") << "4G" << QString(QChar(0));
    QTest::newRow("odd digit ignored") << "414" << "A";
    QTest::newRow("zero byte kept") << "410042" << QString::fromLatin1("A\0B", 3);
    QTest::newRow("empty") << "" << "";
    QTest::newRow("lower case digits") << "6a6B" << "jk";
    // 1030 pairs go in and 1024 characters come out; the last six pairs are dropped without an
    // error.
    QTest::newRow("at most 1024 bytes") << QString("41").repeated(1030) << QString("A").repeated(1024);
}

void Tst_Hex_Convert::hexToLocal8Bit()
{
    QFETCH(QString, hex);
    QFETCH(QString, expected);
    QCOMPARE(Hex_String_To_Local8Bit_String(hex), expected);
}

void Tst_Hex_Convert::stringToHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ab") << "Ab" << "4162";
    QTest::newRow("lower-case digits") << "j" << "6a";
    QTest::newRow("latin-1") << QString(QChar(0xE9)) << "e9";
    // U+4E2D has no Latin-1 code and becomes a question mark, 0x3F, so the conversion loses it.
    QTest::newRow("outside latin-1") << QString(QChar(0x4E2D)) << "3f";
    QTest::newRow("NUL") << QString(QChar(0)) << "00";
    QTest::newRow("empty") << "" << "";
}

void Tst_Hex_Convert::stringToHex()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(String_To_Hex_String(text), expected);
}

void Tst_Hex_Convert::byteReverse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("even") << "12345678" << "78563412";
    // Pairs are taken from the end, BC first, and the single character left at the front goes
    // last.
    QTest::newRow("odd: first character last") << "ABC" << "BCA";
    QTest::newRow("one byte") << "AB" << "AB";
    QTest::newRow("one character") << "A" << "A";
    QTest::newRow("empty") << "" << "";
}

void Tst_Hex_Convert::byteReverse()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Hex_String_Byte_Reverse(text), expected);
}

void Tst_Hex_Convert::utf16le_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("A") << "4100" << "A";
    // The low byte comes first: 4E is the low half and 2D the high half, giving U+2D4E.
    QTest::newRow("byte order") << "4E2D" << QString(QChar(0x2D4E));
    QTest::newRow("two characters") << "41004200" << "AB";
    QTest::newRow("NUL does not end the text") << "410000004200" << QString::fromLatin1("A\0B", 3);
    QTest::newRow("not hex gives NUL") << "ZZ00" << QString(QChar(0));
    QTest::newRow("short group ignored") << "4100420" << "A";
    QTest::newRow("empty") << "" << "";
}

void Tst_Hex_Convert::utf16le()
{
    QFETCH(QString, hex);
    QFETCH(QString, expected);
    QCOMPARE(Hex_UTF16LE_To_String(hex), expected);
}

void Tst_Hex_Convert::intToHex_data()
{
    QTest::addColumn<bool>("byte");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("255/2") << false << 255 << 2 << "FF";
    QTest::newRow("10/4") << false << 10 << 4 << "000A";
    QTest::newRow("longer than digits") << false << 0x12345 << 4 << "12345";
    // -1 read as unsigned has 32 set bits. The digit count is a minimum width, so eight digits
    // appear although two were asked for.
    QTest::newRow("negative as unsigned") << false << -1 << 2 << "FFFFFFFF";
    QTest::newRow("zero digits") << false << 0 << 0 << "0";
    QTest::newRow("byte: low 8 bits") << true << 0x1FF << 2 << "FF";
    QTest::newRow("byte: padded") << true << 0xABC << 4 << "00BC";
    QTest::newRow("byte: one digit") << true << 5 << 1 << "5";
}

void Tst_Hex_Convert::intToHex()
{
    QFETCH(bool, byte);
    QFETCH(int, value);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(byte ? Byte_To_Hex_String(unsigned(value), digits) : Int_To_Hex_String(value, digits), expected);
}

void Tst_Hex_Convert::getBit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("bit");
    QTest::addColumn<bool>("expected");
    // Bits count from the lowest bit of the first pair, so bit n is bit n%8 of pair n/8. In 0180,
    // bit 15 is bit 7 of the pair 80 and set, while bit 8 is bit 0 of that pair and clear.
    QTest::newRow("bit 0") << "0180" << 0u << true;
    QTest::newRow("bit 15") << "0180" << 15u << true;
    QTest::newRow("bit 8") << "0180" << 8u << false;
    QTest::newRow("bit 7") << "0180" << 7u << false;
    QTest::newRow("lower case") << "0f" << 3u << true;
    QTest::newRow("outside the text") << "FF" << 8u << false;
    QTest::newRow("half a byte") << "FFF" << 8u << false;
    // The digit 1 alone would have bit 0 set; the bad digit beside it makes the answer false.
    QTest::newRow("not hex") << "G1" << 0u << false;
}

void Tst_Hex_Convert::getBit()
{
    QFETCH(QString, text);
    QFETCH(uint, bit);
    QFETCH(bool, expected);
    QCOMPARE(Hex_String_Get_Bit(text, bit), expected);
}

void Tst_Hex_Convert::setBit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("bit");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set bit 7") << "00" << 7u << true << "80";
    QTest::newRow("clear, lower case rewritten upper") << "ff" << 0u << false << "FE";
    // Bit 9 is bit 1 of the second pair, hence 02. The lower-case a shows that the first pair is
    // not rewritten.
    QTest::newRow("second byte only") << "a000" << 9u << true << "a002";
    QTest::newRow("already set") << "01" << 0u << true << "01";
    QTest::newRow("not hex reads as 0") << "G0" << 0u << true << "01";
    QTest::newRow("outside the text: unchanged") << "00" << 8u << true << "00";
}

void Tst_Hex_Convert::setBit()
{
    QFETCH(QString, text);
    QFETCH(uint, bit);
    QFETCH(bool, on);
    QFETCH(QString, expected);
    Hex_String_Set_Bit(text, bit, on);
    QCOMPARE(text, expected);
}

namespace {
const QList<int> Steps_25_3125 = {2500, 3125};
// Offsets from the start of a frequency block, not steps: 118116666 is 16666 above 118100000, and
// the same offsets count again from block to block.
const QList<int> Airband_Remainders = {8333, 16666};
}  // namespace

void Tst_Hex_Convert::onStep_data()
{
    QTest::addColumn<int>("hertz");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<int>>("remainders");
    QTest::addColumn<bool>("expected");
    QTest::newRow("nothing listed") << 145000000 << QList<int>() << QList<int>() << false;
    QTest::newRow("multiple of 2500") << 145002500 << Steps_25_3125 << QList<int>() << true;
    QTest::newRow("multiple of 3125") << 145003125 << Steps_25_3125 << QList<int>() << true;
    QTest::newRow("off the raster") << 145001000 << Steps_25_3125 << QList<int>() << false;
    QTest::newRow("listed remainder") << 118008333 << Steps_25_3125 << Airband_Remainders << true;
    QTest::newRow("remainder in a later block") << 118116666 << QList<int>() << Airband_Remainders << true;
    // A step of 0 has to be passed over before it is used as a divisor, since an integer remainder
    // by zero is undefined.
    QTest::newRow("step 0 is no step") << 145001000 << QList<int>{0} << QList<int>() << false;
}

void Tst_Hex_Convert::onStep()
{
    QFETCH(int, hertz);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, remainders);
    QFETCH(bool, expected);
    // The function takes a pointer and a count. QList storage is not contiguous in older Qt
    // releases, so the values go into vectors, which must live until the call returns.
    const QVector<int> s = steps.toVector();
    const QVector<int> r = remainders.toVector();
    QCOMPARE(Frequency_Is_On_Step(hertz, s.constData(), s.size(), r.constData(), r.size()), expected);
}

void Tst_Hex_Convert::clamp_data()
{
    QTest::addColumn<int>("hertz");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<int>>("remainders");
    QTest::addColumn<int>("expected");
    // Both steps round down to 145000000, 1000 away; rounding up gives 145002500 or 145003125,
    // which are 1500 and 2125 away.
    QTest::newRow("down by 2500, 3125 ties") << 145001000 << 136000000 << 174000000 << Steps_25_3125 << QList<int>()
                                             << 145000000;
    // 145001250 lies 1250 from both 145000000 and 145002500; on this tie the lower one wins.
    QTest::newRow("rounded down before rounded up")
        << 145001250 << 136000000 << 174000000 << Steps_25_3125 << QList<int>() << 145000000;
    QTest::newRow("multiple of 3125 unchanged")
        << 145003125 << 136000000 << 174000000 << Steps_25_3125 << QList<int>() << 145003125;
    QTest::newRow("below low") << 130000000 << 136000000 << 174000000 << Steps_25_3125 << QList<int>() << 136000000;
    QTest::newRow("above high") << 180000000 << 136000000 << 174000000 << Steps_25_3125 << QList<int>() << 174000000;
    QTest::newRow("limit off the raster returned as is")
        << 130000000 << 136000001 << 174000000 << Steps_25_3125 << QList<int>() << 136000001;
    QTest::newRow("nothing listed") << 145001000 << 136000000 << 174000000 << QList<int>() << QList<int>()
                                    << 145001000;
    // 118008333 is 333 away; the nearest multiples are 118007500, 500 away, and 118009375, 1375
    // away.
    QTest::newRow("remainder nearer than steps")
        << 118008000 << 108000000 << 174000000 << Steps_25_3125 << Airband_Remainders << 118008333;
    QTest::newRow("remainder unchanged")
        << 118008333 << 108000000 << 174000000 << Steps_25_3125 << Airband_Remainders << 118008333;
    // The nearest match lies above the frequency, in the next block: 118100000 + 1000 is 2000
    // away. Looking just in the input's own block would miss it.
    QTest::newRow("remainder of the next block")
        << 118099000 << 108000000 << 174000000 << QList<int>() << QList<int>{1000} << 118101000;
    // 174000000 is nearer, 1000 against 1500, but lies above high, so the lower multiple is taken.
    QTest::newRow("candidate above high skipped")
        << 173999000 << 136000000 << 173999999 << QList<int>{2500} << QList<int>() << 173997500;
    QTest::newRow("no candidate in range") << 1000 << 1000 << 1000 << QList<int>{3000} << QList<int>() << 1000;
}

void Tst_Hex_Convert::clamp()
{
    QFETCH(int, hertz);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, remainders);
    QFETCH(int, expected);
    const QVector<int> s = steps.toVector();
    const QVector<int> r = remainders.toVector();
    QCOMPARE(Frequency_Clamp_To_Step(hertz, low, high, s.constData(), s.size(), r.constData(), r.size()), expected);
}

// Supplies main() without an application object. The moc output is included below it because the
// Q_OBJECT class is declared in this source file, and Qt Test finds the slots through that output.
QTEST_APPLESS_MAIN(Tst_Hex_Convert)
#include "tst_hex_convert.moc"
