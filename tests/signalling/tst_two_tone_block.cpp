#include "image/memory_map.h"
#include "signalling/two_tone_block.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

constexpr int Len = Memory_Map::Two_Tone_Settings_Len;

QByteArray Le(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

QByteArray Name(const QByteArray &text)
{
    return text + QByteArray(8 - text.size(), '\0');
}

QByteArray Encode_Entry(int tone_1, int tone_2, const QByteArray &name)
{
    return Le(tone_1) + Le(tone_2) + Name(name);
}

QByteArray Decode_Entry(int tone_1, int tone_2, int response, const QByteArray &name, char spare = char(0x5A))
{
    return Le(tone_1) + Le(tone_2) + QByteArray(1, char(response)) + Name(name) + QByteArray(1, spare);
}

QByteArray Canonical_Block()
{
    QByteArray block(Len, char(0xFF));
    const char settings[] = {1, 35, 0, 10, 95, 20};
    block.replace(0, 6, QByteArray(settings, 6));
    block.replace(10, 12, Encode_Entry(10000, 20000, "2TENC-00"));
    block.replace(10 + 12 * 15, 12, Encode_Entry(2880, 0, "LAST"));
    block.replace(256, 14, Decode_Entry(31060, 2880, 2, "2TDEC-00"));
    block.replace(256 + 14 * 15, 14, Decode_Entry(4000, 0, 1, ""));
    return block;
}

QByteArray Random_Block(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray block(Len, '\0');
    for (char &c : block)
        c = char(random.bounded(256));
    // Put some entries in range so the in-use paths run too.
    for (int r = 0; r < 16; r += 3) {
        block.replace(10 + 12 * r, 2, Le(2880 + int(random.bounded(28181))));
        block.replace(256 + 14 * r, 2, Le(2880 + int(random.bounded(28181))));
    }
    return block;
}

} // namespace

class Tst_Two_Tone_Block : public QObject
{
    Q_OBJECT

private slots:
    void Untouched_Block_Round_Trips_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("erased") << QByteArray(Len, char(0xFF));
        QTest::newRow("all zero") << QByteArray(Len, '\0');
        QTest::newRow("canonical") << Canonical_Block();
        QByteArray past = Canonical_Block();
        const char beyond[] = {2, 36, 96, 96, (char)0xFE, 21};
        past.replace(0, 6, QByteArray(beyond, 6));
        past[256 + 4] = 3;                                     // response past the list
        past.replace(256 + 14 * 15 + 2, 2, Le(0xFFFF));        // tone 2 out of range
        past.replace(10 + 12 * 3, 12, Encode_Entry(31061, 5000, "X"));  // tone 1 past the range
        past.replace(10 + 4, 8, QByteArray::fromHex("4100 42FF 0000 0000"));  // a name with gaps
        QTest::newRow("values past each list") << past;
        QTest::newRow("random 1") << Random_Block(1);
        QTest::newRow("random 2") << Random_Block(2);
    }
    void Untouched_Block_Round_Trips()
    {
        QFETCH(QByteArray, block);
        QCOMPARE(Encode_Two_Tone_Block(Decode_Two_Tone_Block(block), block).toHex(), block.toHex());
    }

    void Decode_Entries()
    {
        const TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(Canonical_Block());
        QCOMPARE(values.Settings[Two_Tone_Side_Tone], 1);
        QCOMPARE(values.Settings[Two_Tone_Auto_Reset_Time], 35);
        QCOMPARE(values.Settings[Two_Tone_Long_Tone_Duration], 95);
        QCOMPARE(values.Settings[Two_Tone_Interval_Time], 20);
        QVERIFY(values.Encode[0].In_Use);
        QCOMPARE(values.Encode[0].Tone_1, 10000);
        QCOMPARE(values.Encode[0].Tone_2, 20000);
        QCOMPARE(values.Encode[0].Name, QStringLiteral("2TENC-00"));
        QCOMPARE(values.Encode[15].Name, QStringLiteral("LAST"));
        QVERIFY(!values.Encode[1].In_Use);
        QCOMPARE(values.Decode[0].Tone_1, 31060);
        QCOMPARE(values.Decode[0].Response, 2);
        QCOMPARE(values.Decode[15].Response, 1);
        QVERIFY(values.Decode[15].Name.isEmpty());
        QVERIFY(!values.Decode[14].In_Use);
    }

    // Entries of 12 and 14 bytes from offsets 10 and 256: every entry marked with its own tone.
    void Entry_Places()
    {
        QByteArray block(Len, char(0xFF));
        for (int r = 0; r < 16; ++r) {
            block.replace(10 + 12 * r, 12, Encode_Entry(3000 + r, 4000 + r, "E" + QByteArray::number(r)));
            block.replace(256 + 14 * r, 14, Decode_Entry(5000 + r, 6000 + r, r % 3, "D" + QByteArray::number(r)));
        }
        const TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(block);
        for (int r = 0; r < 16; ++r) {
            QCOMPARE(values.Encode[r].Tone_1, 3000 + r);
            QCOMPARE(values.Encode[r].Tone_2, 4000 + r);
            QCOMPARE(values.Encode[r].Name, QStringLiteral("E%1").arg(r));
            QCOMPARE(values.Decode[r].Tone_1, 5000 + r);
            QCOMPARE(values.Decode[r].Tone_2, 6000 + r);
            QCOMPARE(values.Decode[r].Response, r % 3);
            QCOMPARE(values.Decode[r].Name, QStringLiteral("D%1").arg(r));
        }
        QCOMPARE(block.mid(202, 54), QByteArray(54, char(0xFF)));
    }

    void Tone_Range_data()
    {
        QTest::addColumn<int>("tone_1");
        QTest::addColumn<bool>("in_use");
        QTest::newRow("2879") << 2879 << false;
        QTest::newRow("2880") << 2880 << true;
        QTest::newRow("31060") << 31060 << true;
        QTest::newRow("31061") << 31061 << false;
        QTest::newRow("erased") << 0xFFFF << false;
    }
    void Tone_Range()
    {
        QFETCH(int, tone_1);
        QFETCH(bool, in_use);
        QByteArray block(Len, char(0xFF));
        block.replace(10, 12, Encode_Entry(tone_1, 0, "N"));
        block.replace(256, 14, Decode_Entry(tone_1, 0, 0, "N"));
        const TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(block);
        QCOMPARE(values.Encode[0].In_Use, in_use);
        QCOMPARE(values.Decode[0].In_Use, in_use);
        if (in_use)
            QCOMPARE(Two_Tone_Text(values.Encode[0].Tone_1), QString::number(tone_1 / 10) + "." + QString::number(tone_1 % 10));
    }

    // What an edited entry leaves in the block.
    void Edited_Entries()
    {
        QByteArray block(Len, char(0xFF));
        block.replace(256 + 14 * 2, 14, Decode_Entry(4000, 0xFFFF, 3, "OLD", char(0x77)));
        TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(block);
        // A new encode entry: little-endian tones in tenths of a hertz.
        values.Encode[5] = {true, 10005, 0, QStringLiteral("AB"), 0};
        values.Settings[Two_Tone_Side_Tone] = 1;
        values.Settings[Two_Tone_Auto_Reset_Time] = 35;
        // The decode entry renamed: its other bytes stay, byte 13 included.
        values.Decode[2].Name = QStringLiteral("NEWNAME1");
        // A new decode entry whose response matches no item.
        values.Decode[7] = {true, 2880, 31060, QString(), -1};
        QByteArray saved = Encode_Two_Tone_Block(values, block);
        QCOMPARE(saved.mid(0, 2).toHex(), QByteArray("0123"));
        QCOMPARE(saved.mid(10 + 12 * 5, 12).toHex(), Encode_Entry(10005, 0, "AB").toHex());
        QCOMPARE(saved.mid(256 + 14 * 2, 14).toHex(),
                 (Le(4000) + Le(0xFFFF) + QByteArray(1, 3) + QByteArray("NEWNAME1") + QByteArray(1, char(0x77))).toHex());
        QCOMPARE(saved.mid(256 + 14 * 7, 14).toHex(),
                 (Le(2880) + Le(31060) + QByteArray(1, char(0xFF)) + Name("") + QByteArray(1, char(0xFF))).toHex());
        // Everything else as it was.
        QByteArray expected = block;
        expected.replace(0, 2, QByteArray::fromHex("0123"));
        expected.replace(10 + 12 * 5, 12, saved.mid(10 + 12 * 5, 12));
        expected.replace(256 + 14 * 2, 14, saved.mid(256 + 14 * 2, 14));
        expected.replace(256 + 14 * 7, 14, saved.mid(256 + 14 * 7, 14));
        QCOMPARE(saved.toHex(), expected.toHex());

        // Emptied: the whole entry goes back to 0xFF, byte 13 too.
        values = Decode_Two_Tone_Block(saved);
        values.Decode[2] = TWO_TONE_ENTRY();
        values.Encode[5].Response = 0;
        values.Encode[5] = TWO_TONE_ENTRY();
        saved = Encode_Two_Tone_Block(values, saved);
        QCOMPARE(saved.mid(256 + 14 * 2, 14), QByteArray(14, char(0xFF)));
        QCOMPARE(saved.mid(10 + 12 * 5, 12), QByteArray(12, char(0xFF)));
    }

    void Name_Bytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("gaps dropped") << QByteArray::fromHex("410042FF00000000") << "AB";
        QTest::newRow("all zero") << QByteArray(8, '\0') << "";
        QTest::newRow("full") << QByteArray("ABCDEFGH") << "ABCDEFGH";
    }
    void Name_Bytes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QByteArray block(Len, char(0xFF));
        block.replace(10, 4, Le(5000) + Le(0));
        block.replace(14, 8, stored);
        TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(block);
        QCOMPARE(values.Encode[0].Name, shown);
        // Untouched, the bytes stay; once edited, the name is stored from the front, zero-filled.
        QCOMPARE(Encode_Two_Tone_Block(values, block), block);
        values.Encode[0].Name = shown + "Q";
        const QByteArray saved = Encode_Two_Tone_Block(values, block);
        QCOMPARE(saved.mid(14, 8).toHex(), Name((shown + "Q").left(8).toLatin1()).toHex());
    }

    void Normalize_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("cut, not rounded") << "1000.56" << "1000.5";
        QTest::newRow("no point") << "1000" << "1000.0";
        QTest::newRow("point at the end") << "1000." << "1000.0";
        QTest::newRow("below the range") << "12" << "288.0";
        QTest::newRow("above the range") << "5000" << "3106.0";
        QTest::newRow("just above") << "3106.05" << "3106.0";
        QTest::newRow("bottom edge") << "288" << "288.0";
        QTest::newRow("just below") << "287.9" << "288.0";
        QTest::newRow("top edge") << "3106.0" << "3106.0";
        QTest::newRow("empty") << "" << "288.0";
        QTest::newRow("blanks") << "   " << "288.0";
        QTest::newRow("two points") << "1.2.3" << "288.0";
        QTest::newRow("more digits than 32 bits hold") << "4294967296" << "3106.0";
        QTest::newRow("far more digits") << "99999999999999999999999999" << "3106.0";
        QTest::newRow("long with tenth") << "12345678901234.9" << "3106.0";
    }
    void Normalize()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        QCOMPARE(Normalize_Two_Tone_Frequency(typed), normalised);
        QCOMPARE(Two_Tone_Value(normalised), normalised.remove('.').toInt());
    }

    void Short_Block()
    {
        const QByteArray block = Canonical_Block().left(100);
        TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(block);
        QCOMPARE(values.Encode[0].Tone_1, 10000);
        QVERIFY(!values.Decode[0].In_Use);
        values.Encode[0].Name = QStringLiteral("X");
        QCOMPARE(Encode_Two_Tone_Block(values, block), block);
    }
};

QTEST_APPLESS_MAIN(Tst_Two_Tone_Block)
#include "tst_two_tone_block.moc"
