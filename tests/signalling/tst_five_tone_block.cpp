/*
 * Checks the conversion between the 5-tone block, held as hex text, and the values a form edits.
 * The encoding tests decode a block, change the result, encode it into the same string and compare
 * the text. Encoding updates an existing block instead of building a new one, so the bytes already
 * in the string are an input too: some values leave their byte as it was. Offsets are counted in
 * bytes, and text positions are twice as large.
 */
#include "signalling/five_tone_block.h"

#include <QtTest>

namespace {

const int Block_Len = 2048;

QString Hex_Of(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// Offset and count are in bytes, so both are doubled before the text is cut: byte 3 sits at
// characters 6 and 7.
QByteArray Bytes_Of(const QString &block, int offset, int count)
{
    return QByteArray::fromHex(block.mid(2 * offset, 2 * count).toLatin1());
}

QString Block_Of(char fill)
{
    return Hex_Of(QByteArray(Block_Len, fill));
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs before its namesake and
// fills the table whose rows that test fetches.
class Tst_Five_Tone_Block : public QObject
{
    Q_OBJECT

private slots:
    // Texts the user typed, as the bytes they are stored as.
    void Text_Fields_data()
    {
        QTest::addColumn<int>("field"); // 0 own id, 1 code 0, 2 name 0, 3 PTT 7 end, 4 info 15
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The explicit length keeps the zeros. Without it the array would end at the first one,
        // and the padding would go unchecked.
        QTest::newRow("own id 123") << 0 << "123" << QByteArray("123\0\0\0\0\0", 8);
        QTest::newRow("empty code") << 1 << "" << QByteArray(24, '\0');
        // Spaces count as typed text: three 0x20 bytes are stored, not an empty field.
        QTest::newRow("white space code") << 1 << "   " << (QByteArray("   ") + QByteArray(21, '\0'));
        QTest::newRow("code upper-cased") << 1 << "12ab*#" << (QByteArray("12AB*#") + QByteArray(18, '\0'));
        // A name field takes nine bytes and a code field 24, so two letters are followed by seven
        // zeros here.
        QTest::newRow("name AB") << 2 << "AB" << (QByteArray("AB") + QByteArray(7, '\0'));
        QTest::newRow("empty name") << 2 << "" << QByteArray(9, '\0');
        QTest::newRow("PTT end code") << 3 << "EF" << (QByteArray("EF") + QByteArray(22, '\0'));
        QTest::newRow("info code") << 4 << "9" << (QByteArray("9") + QByteArray(23, '\0'));
    }
    void Text_Fields()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        using namespace Five_Tone_Offset;
        // With 0x37 in every byte, old digits stay visible unless the encoder pads to the end of
        // the field: "123" over "77777777" must give 31 32 33 and five zeros.
        QString block = Block_Of('7'); // a stored text the user then replaces
        Five_Tone_Values v = Decode_Five_Tone_Block(block);
        int offset = 0;
        switch (field) {
        case 0: v.Own_Id = text; offset = Own_Id; break;
        case 1: v.Codes[0].Code = text; offset = Code_List + Code_Text; break;
        case 2: v.Codes[0].Name = text; offset = Code_List + Code_Name; break;
        // A late entry shows up a wrong entry length: an error of one byte per entry has grown to
        // seven bytes here.
        case 3: v.Ptt_Ids[7].End = text; offset = Ptt_List + 7 * Ptt_Entry_Len + Ptt_End; break;
        case 4: v.Info_Codes[15].Code = text; offset = Info_List + 15 * Info_Entry_Len + Info_Code; break;
        }
        const QString before = block;
        Encode_Five_Tone_Block(v, block);
        QCOMPARE(Bytes_Of(block, offset, bytes.size()), bytes);
        // Nothing else moved.
        QCOMPARE(block.left(2 * offset), before.left(2 * offset));
        // With the check above, this covers every byte outside the field, including index bytes
        // that hold 0x37.
        QCOMPARE(block.mid(2 * (offset + bytes.size())), before.mid(2 * (offset + bytes.size())));
    }

    void Decode_Fields_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // The literal is split because \xFF2 would be read as one longer escape. The five bytes
        // are 31 FF 32 00 41.
        QTest::newRow("stray bytes skipped anywhere") << QByteArray("1\xFF" "2\0A", 5) << "12A" << "12A";
        QTest::newRow("name across zeros") << QByteArray("A\0B", 3) << "AB" << "AB";
        // Decoding drops lower-case letters from a code, although encoding turns typed ones into
        // capitals.
        QTest::newRow("lower case is no code digit") << QByteArray("ab") << "" << "ab";
        QTest::newRow("erased") << QByteArray(9, char(0xFF)) << "" << "";
    }
    void Decode_Fields()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, code);
        QFETCH(QString, name);
        using namespace Five_Tone_Offset;
        QByteArray bytes(Block_Len, '\0');
        // Old and new lengths are equal, so the array keeps its size and later offsets stay valid.
        bytes.replace(Code_List + Code_Text, stored.size(), stored);
        bytes.replace(Code_List + Code_Name, stored.size(), stored);
        const Five_Tone_Values v = Decode_Five_Tone_Block(Hex_Of(bytes));
        QCOMPARE(v.Codes[0].Code, code);
        QCOMPARE(v.Codes[0].Name, name);
    }

    void Index_And_Flag_Bytes()
    {
        using namespace Five_Tone_Offset;
        QString block = Block_Of(char(0x33));
        Five_Tone_Values v = Decode_Five_Tone_Block(block);
        // The decoder passes the raw byte on: 0x33 is 51, whether or not a list has that many
        // items.
        QCOMPARE(v.Encoder[0], 0x33);
        v.Encoder[3] = 10;          // item 10 -> "0A", upper case
        v.Encoder[4] = -1;          // no current item: the stored byte stays
        v.Decode_Standard = -1;     // a standard with no current item is stored as FF
        v.Decode_Digits = 0x81;
        v.Ptt_Ids[2].Standard = -1;
        // Unlike a standard, a type of -1 keeps the stored byte, hence 33 and not FF below.
        v.Ptt_Ids[2].Type = -1;
        Encode_Five_Tone_Block(v, block);
        QCOMPARE(block.mid(2 * (Encoder_First + 3), 2), QString("0A"));
        QCOMPARE(block.mid(2 * (Encoder_First + 4), 2), QString("33"));
        QCOMPARE(block.mid(2 * Decode_Standard, 2), QString("FF"));
        QCOMPARE(block.mid(2 * Decode_Digits, 2), QString("81"));
        QCOMPARE(block.mid(2 * (Ptt_List + 2 * Ptt_Entry_Len + Ptt_Standard), 2), QString("FF"));
        QCOMPARE(block.mid(2 * (Ptt_List + 2 * Ptt_Entry_Len + Ptt_Type), 2), QString("33"));
    }

    // Decoding and encoding again changes nothing: stray bytes in text fields, kept bytes and
    // out-of-range indexes all stay as stored.
    void Decode_Encode_Identity_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("erased") << QByteArray(Block_Len, char(0xFF));
        QTest::newRow("zeroed") << QByteArray(Block_Len, '\0');
        QByteArray pattern(Block_Len, '\0');
        for (int i = 0; i < Block_Len; ++i)
            pattern[i] = char((i * 37 + 11) & 0xFF);
        // 37 is odd, so 256 steps of i run through all 256 byte values: 0B, 30, 55 and so on. The
        // block holds eight such runs.
        QTest::newRow("every byte value") << pattern;
        QByteArray long_name(Block_Len, '\0');
        // Nine letters fill the field completely and leave no closing zero.
        long_name.replace(Five_Tone_Offset::Code_List + Five_Tone_Offset::Code_Name, 9, "ABCDEFGHI");
        QTest::newRow("nine-character name") << long_name;
    }
    void Decode_Encode_Identity()
    {
        QFETCH(QByteArray, bytes);
        const QString original = Hex_Of(bytes);
        Five_Tone_Values v = Decode_Five_Tone_Block(original);
        // The name edit shows at most eight characters.
        for (Five_Tone_Code_Entry &entry : v.Codes)
            entry.Name = entry.Name.left(8);
        QString block = original;
        Encode_Five_Tone_Block(v, block);
        QCOMPARE(block, original);
    }

    void Short_Block_Reads_Empty()
    {
        using namespace Five_Tone_Offset;
        // The data ends inside the first code entry: one byte for its standard, then two
        // characters of its code.
        QByteArray bytes(Code_List + 3, '1');
        const Five_Tone_Values v = Decode_Five_Tone_Block(Hex_Of(bytes).left(2 * (Code_List + 3)));
        QCOMPARE(v.Own_Id, QString("11111111"));
        QCOMPARE(v.Codes[0].Code, QString("11")); // the part of the field that was read
        // Fields past the end read as empty texts and zero indexes. QCOMPARE treats a null and an
        // empty QString as equal.
        QCOMPARE(v.Codes[1].Code, QString());
        QCOMPARE(v.Ptt_Ids[0].Standard, 0);
        QCOMPARE(v.Info_Codes[15].Function, 0);
    }
};

// The tests use strings and byte arrays alone, so no application object is needed.
QTEST_APPLESS_MAIN(Tst_Five_Tone_Block)
#include "tst_five_tone_block.moc"
