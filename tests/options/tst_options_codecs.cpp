/*
 * Checks the conversions between stored hex text and the values the options pages edit: menu entry
 * bits, padded password fields, the protection bytes and the optional-function flags of an INI
 * file. The block tests build hex text from bytes, decode or encode it, and largely compare whole
 * blocks, so that a stray change outside the edited bytes shows up too. Encoding works on a block
 * that already holds data, so those tests start from a known old block. The flag tests go through
 * real files in a temporary folder.
 */
#include "shell/option_select_settings.h"
#include "options/programming_protection.h"
#include "options/radio_menu_bits.h"
#include "shell/settings_keys.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two upper-case digits per byte, so byte n sits at characters 2n and 2n+1; the tests rely on this
// when they overwrite the digits of byte 1 with replace(2, 2, ...). The upper case matters because
// blocks are compared as text.
QString Block_Of(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// A function-settings block with the given protection bytes (238..255) after filler bytes.
QString Function_Block(const QByteArray &protection)
{
    // The filler takes up whatever the protection bytes leave: 18 bytes give 238 bytes of filler,
    // which puts the first flag at offset 238. An array of another size would shift the fields.
    // The filler also shows whether encoding touches bytes outside the protection data.
    QByteArray bytes(Protection_Bytes::Block_Len - protection.size(), char(0x5A));
    return Block_Of(bytes + protection);
}

}  // namespace

class Test_Options_Codecs : public QObject
{
    Q_OBJECT

private slots:
    void menu_bits_decode_data();
    void menu_bits_decode();
    void menu_bits_round_trip_random_blocks();
    void menu_bits_encode_keeps_foreign_bits();
    void menu_bits_encode_unreadable_byte();

    void password_field_data();
    void password_field();
    void protection_decode_data();
    void protection_decode();
    void protection_encode_data();
    void protection_encode();
    void protection_short_block();

    void option_flags_write_and_read();
    void option_flags_missing_keys();
    void option_flags_write_failure();
};

void Test_Options_Codecs::menu_bits_decode_data()
{
    // "on" lists the entry numbers that must decode as set; an entry not listed must be off.
    QTest::addColumn<QString>("block");
    QTest::addColumn<QList<int>>("on");
    QList<int> all;
    for (int i = 0; i < Radio_Menu_Block::Entry_Bits; ++i)
        all << i;
    QTest::newRow("all FF") << Block_Of(QByteArray(256, char(0xFF))) << all;
    QTest::newRow("all 00") << Block_Of(QByteArray(256, 0)) << QList<int>();
    QByteArray b(256, 0);
    // Entry i is bit i % 8 of byte i / 8, counted from the least significant bit: 87 = 10 * 8 + 7
    // and 174 = 21 * 8 + 6.
    b[0] = 0x01;        // bit 0
    b[10] = char(0x80); // bit 87
    b[21] = 0x40;       // bit 174
    QTest::newRow("lsb first") << Block_Of(b) << QList<int>{0, 87, 174};
    QByteArray high(256, 0);
    // 21 * 8 + 7 = 175, one past the last entry, 174. The top bit of byte 21 therefore belongs to
    // something else and must not show up in the result.
    high[21] = char(0x80);  // no entry
    QTest::newRow("bit 175 is no entry") << Block_Of(high) << QList<int>();
    // Two bytes hold entries 0 to 15. The entries whose bytes are absent read as off, and the
    // result still has its full length.
    QTest::newRow("short block") << Block_Of(QByteArray(2, char(0xFF))) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                                                    11, 12, 13, 14, 15};
    // One bad digit spoils the whole byte: with "G1" in place of byte 1, entries 8 to 15 read as
    // off although the 1 is a valid digit. The bytes after it keep their positions.
    QString bad = Block_Of(QByteArray(256, char(0xFF)));
    bad.replace(2, 2, QStringLiteral("G1"));  // byte 1 unreadable
    QList<int> without_byte_1;
    for (int i : all) {
        if (i / 8 != 1)
            without_byte_1 << i;
    }
    QTest::newRow("unreadable byte") << bad << without_byte_1;
}

void Test_Options_Codecs::menu_bits_decode()
{
    QFETCH(QString, block);
    QFETCH(QList<int>, on);
    const QVector<bool> bits = Decode_Radio_Menu_Bits(block);
    // Checked before the loop, because the loop runs over the returned bits and would pass over
    // entries missing from a shorter result.
    QCOMPARE(bits.size(), Radio_Menu_Block::Entry_Bits);
    for (int i = 0; i < bits.size(); ++i)
        QVERIFY2(bits[i] == on.contains(i), QByteArray::number(i));
}

void Test_Options_Codecs::menu_bits_round_trip_random_blocks()
{
    // The fixed seed gives the same 200 blocks on each run, so a failure can be repeated.
    QRandomGenerator random(27);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(Radio_Menu_Block::Length, 0);
        for (char &c : bytes)
            c = char(random.bounded(256));
        const QString block = Block_Of(bytes);
        // Encoding goes into a copy of the block it was decoded from. The bits that are no entries
        // are already there, and the comparison shows that they survive along with the entry bits.
        QString saved = block;
        Encode_Radio_Menu_Bits(Decode_Radio_Menu_Bits(block), saved);
        QCOMPARE(saved, block);
    }
}

void Test_Options_Codecs::menu_bits_encode_keeps_foreign_bits()
{
    QString block = Block_Of(QByteArray(256, char(0xFF)));
    QVector<bool> off(Radio_Menu_Block::Entry_Bits, false);
    Encode_Radio_Menu_Bits(off, block);
    // Clearing all 175 entries empties bytes 0 to 20 and the low seven bits of byte 21. Bit 175
    // stays set, hence 0x80, and so do the 234 bytes behind it: 21 + 1 + 234 = 256.
    QCOMPARE(block, Block_Of(QByteArray(21, 0) + QByteArray(1, char(0x80)) + QByteArray(234, char(0xFF))));
    QVector<bool> on(Radio_Menu_Block::Entry_Bits, true);
    QString zero = Block_Of(QByteArray(256, 0));
    Encode_Radio_Menu_Bits(on, zero);
    // The opposite case: entries 168 to 174 fill byte 21 up to 0x7F, and its top bit stays clear.
    QCOMPARE(zero, Block_Of(QByteArray(21, char(0xFF)) + QByteArray(1, char(0x7F)) + QByteArray(234, 0)));
    // A block the image holds only in part never grows.
    QString part = Block_Of(QByteArray(3, 0));
    // There are 175 entries to store but only three bytes to hold them, so entries 0 to 23 are
    // written and the rest are dropped.
    Encode_Radio_Menu_Bits(on, part);
    QCOMPARE(part, QStringLiteral("FFFFFF"));
}

void Test_Options_Codecs::menu_bits_encode_unreadable_byte()
{
    QString block = Block_Of(QByteArray(256, 0));
    block.replace(2, 2, QStringLiteral("ZZ"));
    QVector<bool> bits = Decode_Radio_Menu_Bits(block);
    // Nothing was edited, so the unreadable digits must come back as they were. Writing 00 for
    // them would change a document that the user only opened and saved.
    QString saved = block;
    Encode_Radio_Menu_Bits(bits, saved);
    QCOMPARE(saved, block);
    // Once an entry of the unreadable byte is set, the byte has to be rebuilt. It has no old value
    // to start from, so the entries alone decide it: only bit 1 is set, which gives 02.
    bits[9] = true;  // byte 1, bit 1
    Encode_Radio_Menu_Bits(bits, saved);
    QCOMPARE(saved.mid(2, 2), QStringLiteral("02"));
}

void Test_Options_Codecs::password_field_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("password");
    // round_trip is false for fields that do not come back the same: the decoded text no longer
    // tells where padding stood or which letter case the digits had.
    QTest::addColumn<bool>("round_trip");
    QTest::newRow("empty") << "FFFFFFFFFFFFFFFF" << "" << true;
    QTest::newRow("four digits") << "31323334FFFFFFFF" << "1234" << true;
    // "O" is 0x4F, so its last digit runs into the padding. Stripping single F digits instead of
    // whole FF bytes would damage the character.
    QTest::newRow("one char ending in F") << "4FFFFFFFFFFFFFFF" << "O" << true;
    QTest::newRow("two chars ending in F") << "4F4FFFFFFFFFFFFF" << "OO" << true;
    QTest::newRow("eight chars") << "4142434445464748" << "ABCDEFGH" << true;
    QTest::newRow("lower-case padding") << "6162ffffffffffff" << "ab" << false;
    // Padding between characters is dropped byte by byte; the neighbours' digits never join.
    QTest::newRow("padding between") << "31FF32FFFFFFFFFF" << "12" << false;
    // The bytes are 1F, F2 and then padding. A search for "FF" in the text would match across the
    // first two bytes and leave 12; going byte by byte keeps both characters. The expected text is
    // built with the local 8-bit codec, as neither byte is a plain printable character.
    QTest::newRow("digits around padding") << "1FF2FFFFFFFFFFFF" << QString::fromLocal8Bit("\x1F\xF2") << false;
}

void Test_Options_Codecs::password_field()
{
    QFETCH(QString, field);
    QFETCH(QString, password);
    QFETCH(bool, round_trip);
    QCOMPARE(Decode_Password_Field(field), password);
    if (round_trip)
        QCOMPARE(Encode_Password_Field(password), field);
}

void Test_Options_Codecs::protection_decode_data()
{
    // The 18 bytes are the read flag, the write flag, eight bytes of read password and eight bytes
    // of write password.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read_on");
    QTest::addColumn<bool>("write_on");
    QTest::addColumn<QString>("read_password");
    QTest::addColumn<QString>("write_password");
    const QByteArray none(8, char(0xFF));
    QTest::newRow("erased") << QByteArray(18, char(0xFF)) << false << false << "" << "";
    // The literal is split after \xFF because a hex escape takes in all hex digits that follow,
    // and "1234" would become part of it. The explicit length is the two flags plus one eight-byte
    // field.
    QTest::newRow("read on, four digits")
        << QByteArray("\x01\xFF" "1234\xFF\xFF\xFF\xFF", 10) + none << true << false << "1234" << "";
    // A password of eight characters fills its field, so there is no padding to mark its end.
    QTest::newRow("write on") << QByteArray("\xFF\x01", 2) + none + QByteArray("abcdefgh") << false << true << ""
                              << "abcdefgh";
    // The explicit length is needed here: without it QByteArray would stop at the first zero byte
    // and be empty.
    QTest::newRow("flag 00 is off") << QByteArray("\x00\x00", 2) + none + none << false << false << "" << "";
    // Only the exact value 01 means on. Neither another non-zero value nor one with the lowest bit
    // set, such as 0x11, counts.
    QTest::newRow("flag 02 is off") << QByteArray("\x02\x11", 2) + none + none << false << false << "" << "";
}

void Test_Options_Codecs::protection_decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read_on);
    QFETCH(bool, write_on);
    QFETCH(QString, read_password);
    QFETCH(QString, write_password);
    // Guards the data rows: Function_Block would accept another size and move the fields without
    // notice.
    QCOMPARE(bytes.size(), 18);
    const Programming_Protection p = Decode_Programming_Protection(Function_Block(bytes));
    QCOMPARE(p.Read_On, read_on);
    QCOMPARE(p.Write_On, write_on);
    QCOMPARE(p.Read_Password, read_password);
    QCOMPARE(p.Write_Password, write_password);
}

void Test_Options_Codecs::protection_encode_data()
{
    // The row gives the old bytes, the values as the user left them and the bytes expected
    // afterwards. A password equal to the one decoded from "before" counts as not edited.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("read_on");
    QTest::addColumn<bool>("write_on");
    QTest::addColumn<QString>("read_password");
    QTest::addColumn<QString>("write_password");
    QTest::addColumn<QByteArray>("after");
    const QByteArray none(8, char(0xFF));
    const QByteArray p1234("1234\xFF\xFF\xFF\xFF", 8);
    const QByteArray read_on_1234 = QByteArray("\x01\xFF", 2) + p1234 + none;
    QTest::newRow("unchanged") << read_on_1234 << true << false << "1234" << "" << read_on_1234;
    QTest::newRow("set write password") << read_on_1234 << true << true << "1234" << "AB12"
                                        << QByteArray("\x01\x01", 2) + p1234 + QByteArray("AB12\xFF\xFF\xFF\xFF", 8);
    // Off keeps the password the disabled edit still shows.
    QTest::newRow("read off keeps password") << read_on_1234 << false << false << "1234" << ""
                                             << QByteArray("\xFF\xFF", 2) + p1234 + none;
    // Clearing a password fills its field with padding but leaves the flag on; the two are stored
    // independently.
    QTest::newRow("clear password") << read_on_1234 << true << false << "" << ""
                                    << QByteArray("\x01\xFF", 2) + none + none;
    QTest::newRow("on with empty password") << QByteArray(18, char(0xFF)) << true << true << "" << ""
                                            << QByteArray("\x01\x01", 2) + none + none;
    // Flags are written even when nothing was edited: 00 and 37 both decode as off, and off is
    // stored as FF.
    QTest::newRow("odd flag becomes off") << QByteArray("\x00\x37", 2) + none + none << false << false << "" << ""
                                          << QByteArray(18, char(0xFF));
    // A field the user did not touch keeps bytes the program would never write.
    const QByteArray foreign = QByteArray("\xFF\xFF" "1\xFF" "2\xFF\xFF\xFF\xFF\xFF", 10) + QByteArray("\x80\x81\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    // The read field 31 FF 32 decodes to "12". The edited password is also "12", so the field is
    // left alone; encoding it afresh would close the gap and give 31 32 FF.
    QTest::newRow("untouched foreign bytes") << foreign << false << false << "12"
                                             << QString::fromLocal8Bit("\x80\x81") << foreign;
    // "123" differs from the loaded "12", so all eight read bytes are rewritten, without the old
    // gap. The write password is unchanged and keeps its bytes: the decision is made for each
    // field on its own.
    QTest::newRow("edited field is rewritten whole") << foreign << false << false << "123"
                                                     << QString::fromLocal8Bit("\x80\x81")
                                                     << QByteArray("\xFF\xFF" "123\xFF\xFF\xFF\xFF\xFF", 10)
                                                            + QByteArray("\x80\x81\xFF\xFF\xFF\xFF\xFF\xFF", 8);
}

void Test_Options_Codecs::protection_encode()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, read_on);
    QFETCH(bool, write_on);
    QFETCH(QString, read_password);
    QFETCH(QString, write_password);
    QFETCH(QByteArray, after);
    QString block = Function_Block(before);
    // The state before the edit has to be decoded before the block is overwritten, since encoding
    // compares it with the edited values to find the fields to rewrite.
    const Programming_Protection loaded = Decode_Programming_Protection(block);
    Programming_Protection edited;
    edited.Read_On = read_on;
    edited.Write_On = write_on;
    edited.Read_Password = read_password;
    edited.Write_Password = write_password;
    QVERIFY(Encode_Programming_Protection(edited, loaded, block));
    QCOMPARE(block, Function_Block(after));
}

void Test_Options_Codecs::protection_short_block()
{
    // 240 bytes end right after the two flags at 238 and 239; the password fields, which start at
    // 240, are absent.
    QString block = Block_Of(QByteArray(240, char(0x01)));
    const Programming_Protection p = Decode_Programming_Protection(block);
    QVERIFY(p.Read_On);  // byte 238 is there
    QVERIFY(p.Read_Password.isEmpty());
    QString empty;
    QCOMPARE(Decode_Programming_Protection(empty).Read_On, false);
    Programming_Protection edited = p;
    edited.Read_Password = QStringLiteral("1");
    const QString before = block;
    // A block without room for all the protection bytes is refused as a whole. Nothing is written,
    // not even the flags that would fit.
    QVERIFY(!Encode_Programming_Protection(edited, p, block));
    QCOMPARE(block, before);
}

void Test_Options_Codecs::option_flags_write_and_read()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SYS_CONFIG.ini"));
    {
        // The scope ends before the file is used again, as the QSettings destructor writes pending
        // values out. "true" is a textual form that reading must accept as on.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(Settings_Key::FUNCTION_GPS(), QStringLiteral("true"));
        settings.setValue(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    }
    OPTION_SELECT_FLAGS flags;
    flags.GPS = false;
    flags.BT = true;
    flags.VFO = true;
    {
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(Read_Option_Select_Flags(settings).GPS);
        QVERIFY(Write_Option_Select_Flags(settings, flags));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Looks at the raw text, since reading through QSettings would hide how the values are stored:
    // as 0 and 1, also for the GPS key that held "true". The language key must survive the write.
    const QByteArray text = file.readAll();
    for (const char *line : {"FUNCTION_GPS=0", "FUNCTION_BT=1", "FUNCTION_WX=0", "FUNCTION_FM_RADIO=0",
                             "FUNCTION_SCRAMBLE=0", "FUNCTION_VFO=1", "FUNCTION_NOISE_CANCEL=0", "LANGUAGE=ENGLISH"})
        QVERIFY2(text.contains(line), line);
    QSettings settings(path, QSettings::IniFormat);
    QVERIFY(Read_Option_Select_Flags(settings) == flags);
}

void Test_Options_Codecs::option_flags_missing_keys()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("none.ini")), QSettings::IniFormat);
    // The file does not exist, so each flag falls back to its default-constructed value.
    QVERIFY(Read_Option_Select_Flags(settings) == OPTION_SELECT_FLAGS());
}

void Test_Options_Codecs::option_flags_write_failure()
{
    QTemporaryDir dir;
    // A folder where the file should be: no process, root included, can write it.
    const QString path = dir.filePath(QStringLiteral("SYS_CONFIG.ini"));
    // mkpath creates both levels, so the settings path itself becomes a folder that is not empty.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    QSettings settings(path, QSettings::IniFormat);
    // The expected warning is part of the check: the test also fails if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Write_Option_Select_Flags: ")));
    QVERIFY(!Write_Option_Select_Flags(settings, OPTION_SELECT_FLAGS()));
}

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(Test_Options_Codecs)
#include "tst_options_codecs.moc"
