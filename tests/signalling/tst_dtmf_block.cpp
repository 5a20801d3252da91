/*
 * Checks the conversion between the raw DTMF settings block and its decoded values, in both
 * directions. A typical test decodes a block, changes one value or none and encodes the result
 * together with the block it came from, because fields without an edit must keep the bytes of that
 * block. The places of codes and PTT IDs are written out as numbers, so a shifted field fails
 * here. Code i starts at 40 + 24 * i; PTT ID entry i starts at 450 + 49 * i with its type,
 * followed by the start code at + 1 and the end code at + 25.
 */
#include "image/memory_map.h"
#include "signalling/dtmf_block.h"
#include "signalling/signalling_code_rules.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

constexpr int Len = Memory_Map::Dtmf_Settings_Len;

// Hex can put a zero byte in the middle of a field: 310032 gives '1', 0, '2'.
QByteArray Bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// Zeros fill the rest of the field, so "888" in 8 bytes is followed by five of them. The text has
// to fit, as nothing is cut here.
QByteArray Code_Field(const QByteArray &text, int length)
{
    return text + QByteArray(length - text.size(), '\0');
}

// A block as the radio would hold it after the user set every field.
QByteArray Canonical_Block()
{
    // Bytes that belong to no field, such as 424 to 449 between the codes and the PTT IDs, stay
    // 0xFF, so a round trip also shows whether the gaps are kept.
    QByteArray block(Len, char(0xFF));
    block.replace(0, 8, Code_Field("888", 8));
    // The order is that of the setting indexes: position 1 is the group call code, position 5 the
    // first digit time and position 11 the auto reset time, which Decode_Fields expects as 5, 50
    // and 35.
    const int settings[Dtmf_Setting_Count] = {0, 5, 1, 1, 2, 50, 42, 3, 15, 31, 2, 35, 2};
    for (int i = 0; i < Dtmf_Setting_Count; ++i)
        block[Dtmf_Setting_Offset[i]] = char(settings[i]);
    // Each code gets its own number, "100*#" to "115*#", so that two swapped codes can be told
    // apart.
    for (int i = 0; i < 16; ++i)
        block.replace(40 + 24 * i, 24, Code_Field(QByteArray::number(100 + i) + "*#", 24));
    // Code 0 is written again with 24 characters, which leaves no room for a closing zero: the
    // decoder has to stop at the field's width.
    block.replace(40, 24, "0123456789ABCD*#01234567");
    for (int i = 0; i < 8; ++i) {
        // The types run through 0 to 3 twice. For entry 7 the type is at 793, the start code at
        // 794 and the end code at 818.
        block[450 + 49 * i] = char(i % 4);
        block.replace(451 + 49 * i, 24, Code_Field("1" + QByteArray::number(i), 24));
        block.replace(475 + 49 * i, 24, Code_Field("2" + QByteArray::number(i), 24));
    }
    // Fourteen characters are the most the kill code edit holds, so this code is shown whole.
    block.replace(900, 24, Code_Field("12345678901234", 24));
    block.replace(924, 24, Code_Field("A*", 24));
    block.replace(948, 24, Code_Field("#", 24));
    return block;
}

QByteArray Random_Block(quint32 seed)
{
    // The seed makes the block the same on every run, so a failing row can be repeated.
    QRandomGenerator random(seed);
    QByteArray block(Len, '\0');
    for (char &c : block)
        c = char(random.bounded(256));
    return block;
}

} // namespace

// Qt Test pairs the slots by name: a slot ending in _data fills the rows, and the slot of the same
// name without the ending runs once for each row, so both have to be renamed together. Every test
// builds its own block and none depends on the order of the others.
class Tst_Dtmf_Block : public QObject
{
    Q_OBJECT

private slots:
    // Nothing edited: every block comes back byte for byte, whatever it holds.
    void Untouched_Block_Round_Trips_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("erased") << QByteArray(Len, char(0xFF));
        QTest::newRow("all zero") << QByteArray(Len, '\0');
        QTest::newRow("canonical") << Canonical_Block();
        QByteArray past = Canonical_Block();
        // Values from 0x40 (64) up stand for indexes with no list entry. They have to survive as
        // they are instead of being pulled back into the list.
        for (int i = 0; i < Dtmf_Setting_Count; ++i)
            past[Dtmf_Setting_Offset[i]] = char(0x40 + i);
        // The types are 0 to 3, so 4 is the first value past the list.
        past[450] = 4;
        QTest::newRow("indexes past each list") << past;
        QByteArray untidy = Canonical_Block();
        untidy.replace(900, 24, "1234567890123456789ABCDE"); // longer than the kill edit holds
        untidy.replace(64, 24, Code_Field("1\x00" "2ef e", 24));
        QTest::newRow("codes that do not decode cleanly") << untidy;
        QTest::newRow("random 1") << Random_Block(1);
        QTest::newRow("random 2") << Random_Block(2);
    }
    void Untouched_Block_Round_Trips()
    {
        QFETCH(QByteArray, block);
        const DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(block);
        // The block is passed as the base as well as being the expected result: with no value
        // edited, the encoder has nothing to change in it.
        QCOMPARE(Encode_Dtmf_Block(values, block).toHex(), block.toHex());
    }

    void Decode_Fields()
    {
        const DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(Canonical_Block());
        QCOMPARE(values.Own_Id, QStringLiteral("888"));
        QCOMPARE(values.Settings[Dtmf_Group_Call_Code], 5);
        QCOMPARE(values.Settings[Dtmf_First_Digit_Time], 50);
        QCOMPARE(values.Settings[Dtmf_Auto_Reset_Time], 35);
        QCOMPARE(values.Codes[0], QStringLiteral("0123456789ABCD*#01234567"));
        QCOMPARE(values.Codes[1], QStringLiteral("101*#"));
        QCOMPARE(values.Codes[15], QStringLiteral("115*#"));
        for (int i = 0; i < 8; ++i) {
            // The type comes back as the plain index, 0 to 3 here and then again for entries 4 to
            // 7.
            QCOMPARE(values.Ptt_Ids[i].Type, i % 4);
            QCOMPARE(values.Ptt_Ids[i].Start_Code, QStringLiteral("1%1").arg(i));
            QCOMPARE(values.Ptt_Ids[i].End_Code, QStringLiteral("2%1").arg(i));
        }
        QCOMPARE(values.Kill_Code, QStringLiteral("12345678901234"));
        QCOMPARE(values.Stun_Code, QStringLiteral("A*"));
        QCOMPARE(values.Wake_Code, QStringLiteral("#"));
    }

    // The 49-byte PTT ID entries and the 24-byte code memories sit where the radio reads them:
    // each entry's fields are marked with bytes no neighbour shares.
    void Field_Places()
    {
        QByteArray block(Len, '\0');
        for (int i = 0; i < 8; ++i) {
            const int entry = 450 + 49 * i;
            // Types 4 to 7 lie past the list on purpose: the decoder hands the byte on without
            // limiting it.
            block[entry] = char(i);
            block.replace(entry + 1, 24, QByteArray(24, char('0' + i)));
            // Code letters end at D, so the end codes repeat after four entries. Neighbouring
            // entries still differ, and the letters never match the digits of the start codes.
            block.replace(entry + 25, 24, QByteArray(24, char('A' + i % 4)));
        }
        // There are sixteen codes and sixteen code characters, so each code is filled with a
        // character of its own.
        for (int i = 0; i < 16; ++i)
            block.replace(40 + 24 * i, 24, QByteArray(24, "0123456789ABCD*#"[i]));
        const DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(block);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(values.Ptt_Ids[i].Type, i);
            QCOMPARE(values.Ptt_Ids[i].Start_Code, QString(24, QChar('0' + i)));
            QCOMPARE(values.Ptt_Ids[i].End_Code, QString(24, QChar('A' + i % 4)));
        }
        for (int i = 0; i < 16; ++i)
            QCOMPARE(values.Codes[i], QString(24, QChar("0123456789ABCD*#"[i])));
        // The separator and the kill code were not marked, so a value here would mean that a code
        // or a PTT ID reaches into their bytes.
        QCOMPARE(values.Settings[Dtmf_Separator], 0);
        QVERIFY(values.Kill_Code.isEmpty());
    }

    void Decode_Skips_Non_Code_Bytes_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("shown");
        // A zero does not end the code: the bytes '1', 0, '2' read as "12".
        QTest::newRow("gap inside") << Code_Field(Bytes("310032"), 24) << "12";
        // Lower case is dropped when a block is read, while the same letters typed into an edit
        // are turned into capitals.
        QTest::newRow("lower case and blanks") << Code_Field("1a b2", 24) << "12";
        QTest::newRow("erased") << QByteArray(24, char(0xFF)) << "";
        QTest::newRow("full field") << QByteArray("0123456789ABCD*#01234567") << "0123456789ABCD*#01234567";
    }
    void Decode_Skips_Non_Code_Bytes()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, shown);
        QByteArray block(Len, char(0xFF));
        // Code 2 starts at 40 + 24 * 2 = 88.
        block.replace(88, 24, field);
        QCOMPARE(Decode_Dtmf_Block(block).Codes[2], shown);
    }

    // One edited value: the bytes it leaves at its field.
    void Edited_Field_Bytes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("own ID") << "own" << "888" << 0 << Bytes("3838380000000000");
        // Blanks count as an edit that empties the field, so zeros replace the old bytes.
        QTest::newRow("own ID of blanks") << "own" << "  " << 0 << QByteArray(8, '\0');
        // E and F are the hex digits for * and #, so "1e2f" is stored as "1*2#" at 40 + 24 = 64.
        QTest::newRow("code typed as hex digits") << "code 1" << "1e2f" << 64 << Code_Field("1*2#", 24);
        QTest::newRow("lower case") << "code 1" << "abcd" << 64 << Code_Field("ABCD", 24);
        QTest::newRow("blanks only") << "code 1" << "   " << 64 << QByteArray(24, '\0');
        // The field shows empty already (0x77 is no code character): nothing to store.
        QTest::newRow("left empty") << "code 1" << "" << 64 << QByteArray(24, char(0x77));
        QTest::newRow("24 characters, no zero") << "code 1" << "0123456789ABCD*#01234567" << 64
                                                << QByteArray("0123456789ABCD*#01234567");
        QTest::newRow("kill code") << "kill" << "12345678901234" << 900 << Code_Field("12345678901234", 24);
        QTest::newRow("kill code cut to its edit") << "kill" << "123456789012345678" << 900
                                                   << Code_Field("12345678901234", 24);
        // 450 + 49 * 7 is 793, and the end code follows 25 bytes later at 818.
        QTest::newRow("PTT ID 7 end code") << "ptt 7 end" << "#9" << 818 << Code_Field("#9", 24);
        QTest::newRow("PTT ID 3 start code") << "ptt 3 start" << "12" << 598 << Code_Field("12", 24);
        QTest::newRow("index 10") << "first digit" << "10" << 22 << Bytes("0A");
        // A combo box without a current item gives -1, which is no value to store.
        QTest::newRow("no current item keeps the byte") << "first digit" << "-1" << 22 << Bytes("77");
        QTest::newRow("PTT ID 7 type") << "ptt 7 type" << "3" << 793 << Bytes("03");
    }
    void Edited_Field_Bytes()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        // 0x77 is no code character, so every code decodes as empty, and a byte written outside
        // the edited field stands out against it.
        QByteArray block(Len, char(0x77));
        DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(block);
        if (field == "own")
            values.Own_Id = text;
        else if (field == "code 1")
            values.Codes[1] = text;
        else if (field == "kill")
            values.Kill_Code = text;
        else if (field == "ptt 7 end")
            values.Ptt_Ids[7].End_Code = text;
        else if (field == "ptt 3 start")
            values.Ptt_Ids[3].Start_Code = text;
        else if (field == "first digit")
            values.Settings[Dtmf_First_Digit_Time] = text.toInt();
        else if (field == "ptt 7 type")
            values.Ptt_Ids[7].Type = text.toInt();
        const QByteArray saved = Encode_Dtmf_Block(values, block);
        QCOMPARE(saved.size(), Len);
        QCOMPARE(saved.mid(offset, bytes.size()).toHex(), bytes.toHex());
        // Nothing outside the field moves.
        QByteArray expected = block;
        // The expected block is the old one with just this field replaced, which makes the
        // comparison cover every other byte too.
        expected.replace(offset, bytes.size(), bytes);
        QCOMPARE(saved.toHex(), expected.toHex());
    }

    // A kill code longer than its edit shows its first 14 characters and keeps its bytes until
    // the user changes it.
    void Long_Kill_Code()
    {
        QByteArray block(Len, '\0');
        block.replace(900, 24, Code_Field("12345678901234567890", 24));
        DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(block);
        QCOMPARE(values.Kill_Code, QStringLiteral("12345678901234"));
        // The text shown is shorter than the 20 characters stored, yet without an edit it must not
        // be taken for a change that cuts them.
        QCOMPARE(Encode_Dtmf_Block(values, block), block);
        values.Kill_Code = QStringLiteral("1234567890123");
        // After the edit the whole field is rewritten: 13 characters, then zeros, with nothing
        // left of the old digits 14 to 20.
        QCOMPARE(Encode_Dtmf_Block(values, block).mid(900, 24), Code_Field("1234567890123", 24));
    }

    // Typed, stored, shown: the clean-up of a code edit.
    void Code_Clean_Up_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tidied");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hex digits") << "1e2f" << "1*2#" << Code_Field("1*2#", 24) << "1*2#";
        QTest::newRow("lower case") << "abcd" << "ABCD" << Code_Field("ABCD", 24) << "ABCD";
        QTest::newRow("upper E and F") << "EF" << "*#" << Code_Field("*#", 24) << "*#";
        QTest::newRow("already tidy") << "0123456789ABCD*#" << "0123456789ABCD*#"
                                      << Code_Field("0123456789ABCD*#", 24) << "0123456789ABCD*#";
        // Tidying leaves blanks as they are; they become zeros when stored and show as empty
        // afterwards.
        QTest::newRow("blanks only") << "   " << "   " << QByteArray(24, '\0') << "";
        QTest::newRow("still typing e") << "e" << "*" << Code_Field("*", 24) << "*";
    }
    void Code_Clean_Up()
    {
        QFETCH(QString, typed);
        QFETCH(QString, tidied);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QCOMPARE(Tidy_Dtmf_Code(typed), tidied);
        // Tidying a tidy code must change nothing, so running it again on the same edit does no
        // harm.
        QCOMPARE(Tidy_Dtmf_Code(tidied), tidied);
        const QByteArray block(Len, '\0');
        DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(block);
        // The raw text goes in without Tidy_Dtmf_Code, so the encoder has to do the tidying
        // itself.
        values.Codes[5] = typed; // saved before the edit was finished
        const QByteArray saved = Encode_Dtmf_Block(values, block);
        // Code 5 starts at 40 + 24 * 5 = 160.
        QCOMPARE(saved.mid(160, 24).toHex(), stored.toHex());
        QCOMPARE(Decode_Dtmf_Block(saved).Codes[5], shown);
    }

    void Input_Rules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("code digits and symbols") << "code" << "0123456789abcdefABCDEF*#" << true;
        QTest::newRow("code empty") << "code" << "" << true;
        QTest::newRow("code blanks") << "code" << "   " << true;
        // Blanks are admitted only on their own, not mixed with code characters.
        QTest::newRow("code blank after digit") << "code" << "1 " << false;
        QTest::newRow("code G") << "code" << "G" << false;
        QTest::newRow("code comma") << "code" << "1," << false;
        QTest::newRow("digits") << "digit" << "12345678" << true;
        QTest::newRow("digit letter") << "digit" << "1A" << false;
        QTest::newRow("digit star") << "digit" << "*" << false;
        QTest::newRow("name punctuation") << "name" << "A-b_9!~" << true;
        QTest::newRow("name blank") << "name" << "A B" << false;
        QTest::newRow("name colon") << "name" << "A:" << false;
        QTest::newRow("name semicolon") << "name" << "A;" << false;
        QTest::newRow("name backslash") << "name" << "A\\" << false;
        QTest::newRow("name empty") << "name" << "" << false;
    }
    void Input_Rules()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(bool, admitted);
        const QRegularExpression expression = rule == "code"    ? Signalling_Code_Expression()
                                              : rule == "digit" ? Signalling_Digit_Expression()
                                                                : Signalling_Name_Expression();
        QVERIFY(expression.isValid());
        // Anchored at both ends, the pattern has to match the whole text; otherwise "1," would
        // pass on its "1". Only the pattern text is carried over, so options set on the expression
        // itself do not count here.
        const QRegularExpression whole(QRegularExpression::anchoredPattern(expression.pattern()));
        QCOMPARE(whole.match(text).hasMatch(), admitted);
    }

    // A short block decodes as zero-filled and is never written back.
    void Short_Block()
    {
        // The first 100 bytes hold codes 0 and 1 whole (40 to 87), while the PTT IDs and the kill
        // code lie past the end.
        const QByteArray block = Canonical_Block().left(100);
        DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(block);
        QCOMPARE(values.Codes[1], QStringLiteral("101*#"));
        QVERIFY(values.Kill_Code.isEmpty());
        QCOMPARE(values.Ptt_Ids[0].Type, 0);
        values.Codes[1] = QStringLiteral("9");
        // The edit is dropped and the block keeps its 100 bytes; it is not filled up to the full
        // length.
        QCOMPARE(Encode_Dtmf_Block(values, block), block);
    }
};

// Blocks and values need no application object or event loop, so none is created.
QTEST_APPLESS_MAIN(Tst_Dtmf_Block)
#include "tst_dtmf_block.moc"
