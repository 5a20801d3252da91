// The zone and scan-list blocks as tables: member lists, names, band selections, row fields.
#include "zones/list_block_codec.h"

#include <QtTest>

using namespace List_Block;
using namespace List_Members;

namespace {
// Two upper-case digits per byte, so byte n of a block starts at digit 2 * n of the text.
QString Hex(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }
// A list in which every four-digit slot reads FFFF, the value of an empty slot.
QString Empty_List() { return QString(Text_Len, QLatin1Char('F')); }
}  // namespace

// The codec works on hex text, so the tests build bytes or digits, convert them and compare plain
// values. Most functions have a table of cases in a _data() slot, which Qt Test runs before the
// slot of the same name. Slots and lists come first, then names, band masks, member counts and the
// fields of a channel row.
class Tst_List_Block_Codec : public QObject
{
    Q_OBJECT

private slots:
    void Slot_Values_data();
    void Slot_Values();
    void Free_Slots_And_Duplicates();
    void Find_And_Replace();
    void Renumber_data();
    void Renumber();
    void Names_data();
    void Names();
    void List_Names_data();
    void List_Names();
    void Name_Encoding_data();
    void Name_Encoding();
    void Truncate_Utf8_data();
    void Truncate_Utf8();
    void Band_Read_Priority_data();
    void Band_Read_Priority();
    void Band_Encoding_data();
    void Band_Encoding();
    void Member_Counts();
    void Frequency_Texts_data();
    void Frequency_Texts();
    void Row_Fields_From_Record();
};

void Tst_List_Block_Codec::Slot_Values_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("channel");
    QTest::newRow("empty") << "FFFF" << 0xFFFF << false;
    // 999 is the highest channel number. From 1000 up a value still reads back as it is, but the
    // slot counts as free.
    QTest::newRow("999") << "03E7" << 999 << true;
    QTest::newRow("1000 is free") << "03E8" << 1000 << false;
    QTest::newRow("zero") << "0000" << 0 << true;
    // Text that cannot be read as hex gives 0, and 0 is a real channel, so such a slot counts as
    // used and not as free.
    QTest::newRow("not hex reads 0") << "0G12" << 0 << true;
    QTest::newRow("lower case") << "00ab" << 0xAB << true;
}

void Tst_List_Block_Codec::Slot_Values()
{
    QFETCH(QString, slot);
    QFETCH(int, value);
    QFETCH(bool, channel);
    QString list = Empty_List();
    // Slots are four digits wide, so slot 7 starts at digit 28.
    list.replace(4 * 7, 4, slot);
    QCOMPARE(Slot_Value(list, 7), value);
    QCOMPARE(Is_Channel(Slot_Value(list, 7)), channel);
    // -1 means that there is no such slot, which differs from 0xFFFF for a slot that is there but
    // empty. Slot numbers end at 127.
    QCOMPARE(Slot_Value(list, 128), -1);
    // 20 digits hold slots 0 to 4, so slot 5 lies past the end of the text.
    QCOMPARE(Slot_Value(list.left(20), 5), -1);
}

void Tst_List_Block_Codec::Free_Slots_And_Duplicates()
{
    QString list = Empty_List();
    QCOMPARE(First_Free_Slot(list), 0);
    Set_Slot(list, 0, Slot_Text(5));
    Set_Slot(list, 1, QStringLiteral("1234"));  // above 999: free
    // Slot 1 holds digits but no channel: 0x1234 is 4660. Free means "names no channel", not
    // "reads FFFF".
    QCOMPARE(First_Free_Slot(list), 1);
    QCOMPARE(list.left(8), QStringLiteral("00051234"));
    Set_Slot(list, 3, Slot_Text(5));
    QCOMPARE(Slots_Of(list, 5), (QList<int>{0, 3}));
    // Slots are counted, not different channels: channel 5 stands in two slots and counts twice,
    // and 1234 does not count.
    QCOMPARE(Member_Count(list), 2);
    Swap_Slots(list, 0, 1);
    QCOMPARE(list.left(8), QStringLiteral("12340005"));
    QString full;
    for (int k = 0; k < Slot_Count; ++k)
        full += Slot_Text(k);
    QCOMPARE(First_Free_Slot(full), -1);
    // The 25 slots in these 100 digits are all used, and the slots cut off are not offered as
    // free.
    QCOMPARE(First_Free_Slot(full.left(100)), -1);  // a short text offers no slot
    // A number too big for four digits keeps its lowest four, so a slot's text cannot push the
    // slots after it out of place.
    QCOMPARE(Slot_Text(0x12345), QStringLiteral("2345"));
}

void Tst_List_Block_Codec::Renumber_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVector<int>>("numbers");
    QTest::addColumn<QString>("renumbered");
    QTest::addColumn<QList<int>>("changed");
    // numbers[c] = the new number of channel c, -1 for a channel that is gone.
    QTest::newRow("each in its slot") << "000C00050009" << QVector<int>{0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                                      << "000B00040008" << QList<int>{0, 1, 2};
    // Each slot has to be looked up once from its stored value. Replacing 5 by 4 all over the list
    // and then 4 by 5 would leave 0005 in both slots.
    QTest::newRow("a swap keeps the order") << "00050004" << QVector<int>{0, 1, 2, 3, 5, 4} << "00040005"
                                            << QList<int>{0, 1};
    // Channel 3 has the new number -1, so slots 0 and 2 become FFFF without moving the others up.
    // Channel 5 keeps its number, so slot 1 is not reported as changed.
    QTest::newRow("a channel that is gone empties its slot") << "000300050003" << QVector<int>{0, 1, 2, -1, 4, 5}
                                                             << "FFFF0005FFFF" << QList<int>{0, 2};
    // 000A is channel 10, but the table has only two entries, so the slot stays. Only channel 1
    // has a different new number, 7.
    QTest::newRow("past the numbers, free slots and 1000 up stay") << "FFFF03E8000A0001"
                                                                   << QVector<int>{0, 7} << "FFFF03E8000A0007"
                                                                   << QList<int>{3};
}

void Tst_List_Block_Codec::Renumber()
{
    QFETCH(QString, stored);
    QFETCH(QVector<int>, numbers);
    QFETCH(QString, renumbered);
    QFETCH(QList<int>, changed);
    QString list = Empty_List();
    list.replace(0, stored.size(), stored);
    QCOMPARE(Renumber_Slots(list, numbers), changed);
    QCOMPARE(list.left(stored.size()), renumbered);
    // The rest of the list was empty and has to stay so, digit for digit.
    QCOMPARE(list.mid(stored.size()), Empty_List().mid(stored.size()));
}

void Tst_List_Block_Codec::Find_And_Replace()
{
    QList<int> positions;
    const QString input = QStringLiteral("0001FFFF0001");
    // Both values are brought to four upper-case digits first, so "1" finds 0001 and "ffff" is
    // written as FFFF.
    QCOMPARE(Find_And_Replace_All(input, QStringLiteral("1"), QStringLiteral("ffff"), positions),
             QStringLiteral("FFFFFFFFFFFF"));
    // Positions are slot numbers, not digit offsets; slot 2 starts at digit 8.
    QCOMPARE(positions, (QList<int>{0, 2}));
    QCOMPARE(input, QStringLiteral("0001FFFF0001"));

    QString list = Empty_List();
    for (int k = 0; k < 5; ++k)
        Set_Slot(list, k, Slot_Text(k + 10));
    // The arguments run the other way round from Find_And_Replace_All: here the new value comes
    // first and the value looked for second.
    ReplaceResult r = Find_And_Replace_First(list, QStringLiteral("2a"), QStringLiteral("FFFF"));
    QVERIFY(r.found);
    // Slots 0 to 4 hold channels 10 to 14, so the first FFFF is in slot 5.
    QCOMPARE(r.index, 5);
    QCOMPARE(r.oldValue, QStringLiteral("FFFF"));
    QCOMPARE(r.newValue, QStringLiteral("002A"));
    QCOMPARE(Slot_Value(list, 5), 42);

    QString full;
    for (int k = 0; k < Slot_Count; ++k)
        full += Slot_Text(k);
    const QString before = full;
    // All slots hold channels, so FFFF is not found. The result then has index -1 and the text
    // stays as it was.
    r = Find_And_Replace_First(full, QStringLiteral("7"), QStringLiteral("FFFF"));
    QVERIFY(!r.found);
    QCOMPARE(r.index, -1);
    QCOMPARE(full, before);
}

void Tst_List_Block_Codec::Names_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("zero bytes") << QByteArray(24, '\0') << QString();
    // Erased memory reads as FF bytes and gives an empty name, just as zero bytes do.
    QTest::newRow("FF bytes") << QByteArray(24, char(0xFF)) << QString();
    QTest::newRow("AB") << QByteArray("AB").leftJustified(24, '\0') << QStringLiteral("AB");
    QTest::newRow("cut at first zero") << QByteArray("AB\0\0\0C", 6).leftJustified(24, '\0') << QStringLiteral("AB");
    // The literal is in two pieces because C and D are hex digits and would otherwise be read as
    // part of the \xFF escape.
    QTest::newRow("cut at first FF") << QByteArray("AB\xFF" "CD").leftJustified(24, '\0') << QStringLiteral("AB");
    QTest::newRow("U+0001 dropped") << QByteArray("Zone\x01\x01").leftJustified(24, '\0') << QStringLiteral("Zone");
    // The digits begin 503000, and the first "00" in them starts in the middle of the byte 30. The
    // end has to be looked for byte by byte, or the digit 0 would be lost.
    QTest::newRow("P0 keeps its zero digit") << QByteArray("P0").leftJustified(24, '\0') << QStringLiteral("P0");
    const QString cjk = QString::fromUtf8("区域名称测试八个");
    // Eight characters of three bytes fill all 24 bytes, so a name may end without any closing
    // byte.
    QTest::newRow("24 bytes, no zero") << cjk.toUtf8() << cjk;
}

void Tst_List_Block_Codec::Names()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(Decode_Name(Hex(bytes)), name);
}

void Tst_List_Block_Codec::List_Names_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("name");
    QTest::newRow("zero bytes") << QString(48, QLatin1Char('0')) << "default";
    QTest::newRow("erased") << QString(48, QLatin1Char('F')) << "default";
    QTest::newRow("ABC") << QStringLiteral("414243") + QString(42, QLatin1Char('0')) << "ABC";
    QTest::newRow("digit 0") << QStringLiteral("30") + QString(46, QLatin1Char('0')) << "0";
    QTest::newRow("utf-8") << QStringLiteral("E4B8ADE69687") + QString(36, QLatin1Char('F')) << QString::fromUtf8("中文");
    // The name pages' rule: the name ends at the first 0x00 or 0xFF byte.
    QTest::newRow("stray FF") << QStringLiteral("41FF42") + QString(42, QLatin1Char('0')) << "A";
    QTest::newRow("inner zero run") << QStringLiteral("414243000000444546") + QString(30, QLatin1Char('0')) << "ABC";
    QTest::newRow("zero run off the byte grid") << QStringLiteral("3100000041") + QString(38, QLatin1Char('0')) << "1";
    // The very first byte ends the name, so the result is empty and the fallback text is used,
    // even though letters follow.
    QTest::newRow("erased start") << QStringLiteral("FFFFFF4142") + QString(38, QLatin1Char('0')) << "default";
}

void Tst_List_Block_Codec::List_Names()
{
    QFETCH(QString, hex);
    QFETCH(QString, name);
    // The second argument is the fallback for a name that comes out empty.
    QCOMPARE(Decode_List_Name(hex, QStringLiteral("default")), name);
}

void Tst_List_Block_Codec::Name_Encoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Zone 1") << QByteArray("Zone 1").leftJustified(24, '\0');
    QTest::newRow("empty") << QString() << QByteArray(24, '\0');
    // Nine characters would need 27 bytes. The cut leaves eight whole ones, which fill the 24
    // bytes exactly.
    QTest::newRow("cut on a character") << QString::fromUtf8("一二三四五六七八九")
                                       << QString::fromUtf8("一二三四五六七八").toUtf8();
    QTest::newRow("25 ascii") << QString(25, QLatin1Char('x')) << QByteArray(24, 'x');
}

void Tst_List_Block_Codec::Name_Encoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Encode_Name(name), Hex(bytes));
    // The field has the same length for every name, so writing it back into a block moves nothing
    // after it.
    QCOMPARE(Encode_Name(name).size(), Name_Digits);
}

void Tst_List_Block_Codec::Truncate_Utf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("30 ascii") << QString(30, QLatin1Char('a')) << QString(24, QLatin1Char('a'));
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // 4 bytes
    // 21 letters and 4 bytes make 25, one too many. The character goes as a whole, because half of
    // it would not be valid UTF-8.
    QTest::newRow("pair ending at byte 25") << QString(21, QLatin1Char('a')) + pair
                                           << QString(21, QLatin1Char('a'));
    // 20 letters and 4 bytes make exactly 24, so the limit itself is still allowed.
    QTest::newRow("pair ending at byte 24") << QString(20, QLatin1Char('a')) + pair
                                           << QString(20, QLatin1Char('a')) + pair;
    // Each é takes two bytes: 13 need 26, and 12 fill the 24. The limit counts bytes, not
    // characters.
    QTest::newRow("two-byte letters") << QString(13, QChar(0x00E9)) << QString(12, QChar(0x00E9));
}

void Tst_List_Block_Codec::Truncate_Utf8()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(Truncate_Utf8_Name(text), result);
}

// A block can hold a selection in several forms, and a mark byte tells whether a wider form is
// valid. In a scan list 0x53 at byte 42 selects the 32-bit masks, failing that 0x53 at byte 22 the
// 16-bit masks, and failing that bytes 0 and 1 each hold a single index. A zone has 32-bit masks
// marked by 0x5A at byte 74, or the single indexes.
void Tst_List_Block_Codec::Band_Read_Priority_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("patch");  // byte offset, value pairs
    QTest::addColumn<uint>("mask_a");
    QTest::addColumn<uint>("mask_b");
    auto bytes = [](std::initializer_list<int> v) {
        QByteArray b;
        for (int x : v)
            b.append(char(x));
        return b;
    };
    const int scan = int(Band_Kind::Scan_List);
    const int zone = int(Band_Kind::Zone);
    // All three forms are present. Bytes 34 and 36 are 1, and with the lowest byte first that is
    // 0x00010001; the index 3 and the 16-bit mask 5 are ignored.
    QTest::newRow("scan 32-bit wins") << scan << bytes({42, 0x53, 34, 1, 36, 1, 0, 3, 22, 0x53, 18, 5})
                                      << uint(0x00010001) << 0u;
    // Mask A is in bytes 18 and 19 and mask B in bytes 20 and 21, so 0x80 in byte 21 is bit 15 of
    // B.
    QTest::newRow("scan 16-bit") << scan << bytes({22, 0x53, 18, 5, 20, 0, 21, 0x80}) << 5u << uint(0x8000);
    QTest::newRow("scan single index") << scan << bytes({0, 3, 1, 31}) << 8u << uint(0x80000000);
    // An index of 32 or more, FF included, selects nothing.
    QTest::newRow("scan index FF") << scan << bytes({0, 0xFF, 1, 32}) << 0u << 0u;
    // The masks are in bytes 66 to 69 and 70 to 73, so 0x80 in byte 73 is bit 31 of B. The index 9
    // in byte 0 gives way to them.
    QTest::newRow("zone masks") << zone << bytes({74, 0x5A, 66, 5, 73, 0x80, 0, 9}) << 5u << uint(0x80000000);
    // Byte 74 holds no mark, so the 7 in byte 66 is not taken for a mask and index 2 gives 1 << 2
    // = 4.
    QTest::newRow("zone single index") << zone << bytes({0, 2, 1, 0xFF, 66, 7}) << 4u << 0u;
}

void Tst_List_Block_Codec::Band_Read_Priority()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, patch);
    QFETCH(uint, mask_a);
    QFETCH(uint, mask_b);
    QByteArray block(512, '\0');
    // The cast to uchar keeps an offset from turning negative where char is signed.
    for (int i = 0; i + 1 < patch.size(); i += 2)
        block[uchar(patch[i])] = patch[i + 1];
    QCOMPARE(Band_Mask_From_Block(Hex(block), Band_Kind(kind), 0), mask_a);
    QCOMPARE(Band_Mask_From_Block(Hex(block), Band_Kind(kind), 1), mask_b);
}

// The encoder writes every form the reader knows, with the marks, so a reader of any form finds a
// value.
void Tst_List_Block_Codec::Band_Encoding_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("mask_a");
    QTest::addColumn<uint>("mask_b");
    QTest::addColumn<QByteArray>("expected");  // offset, value pairs over a block of 0xEE
    auto bytes = [](std::initializer_list<int> v) {
        QByteArray b;
        for (int x : v)
            b.append(char(x));
        return b;
    };
    // The mask is 0x00020004. The index byte holds 2, its lowest bit; the 16-bit form keeps bit 2
    // only, and bit 17 is found just in byte 36 of the 32-bit form.
    QTest::newRow("scan 2 and 17") << int(Band_Kind::Scan_List) << uint((1 << 2) | (1 << 17)) << 0u
                                   << bytes({0, 2, 1, 0xFF, 18, 4, 19, 0, 20, 0, 21, 0, 22, 0x53, 34, 4, 35, 0,
                                             36, 2, 37, 0, 38, 0, 39, 0, 40, 0, 41, 0, 42, 0x53});
    // An empty selection still sets both marks and writes FF as the index, so it reads back as 0
    // in each form.
    QTest::newRow("scan empty") << int(Band_Kind::Scan_List) << 0u << 0u
                                << bytes({0, 0xFF, 1, 0xFF, 18, 0, 19, 0, 20, 0, 21, 0, 22, 0x53, 34, 0, 35, 0, 36, 0,
                                          37, 0, 38, 0, 39, 0, 40, 0, 41, 0, 42, 0x53});
    QTest::newRow("zones 0 and 31") << int(Band_Kind::Zone) << 1u << uint(0x80000000)
                                    << bytes({0, 0, 1, 31, 66, 1, 67, 0, 68, 0, 69, 0, 70, 0, 71, 0, 72, 0,
                                              73, 0x80, 74, 0x5A});
}

void Tst_List_Block_Codec::Band_Encoding()
{
    QFETCH(int, kind);
    QFETCH(uint, mask_a);
    QFETCH(uint, mask_b);
    QFETCH(QByteArray, expected);
    // The filler 0xEE differs from every value the encoder should write, so a byte written by
    // mistake or left out shows up.
    QByteArray stored(512, char(0xEE));
    QByteArray want = stored;
    for (int i = 0; i + 1 < expected.size(); i += 2)
        want[uchar(expected[i])] = expected[i + 1];
    const QString out = Encode_Band_Block(Hex(stored), Band_Kind(kind), mask_a, mask_b);
    QCOMPARE(out.size(), 1024);
    // Byte 74, the zone's mark, is the last one written in either kind, so the comparison is split
    // after 75 bytes.
    QCOMPARE(out.mid(0, 2 * 75), Hex(want).mid(0, 2 * 75));
    QCOMPARE(out.mid(2 * 75), Hex(want).mid(2 * 75));  // untouched bytes
    QCOMPARE(Band_Mask_From_Block(out, Band_Kind(kind), 0), mask_a);
    QCOMPARE(Band_Mask_From_Block(out, Band_Kind(kind), 1), mask_b);
    // FF stands for "no bit set"; 0x400 has bit 10 as its lowest, which is 0A.
    QCOMPARE(Lowest_Bit_Index_Hex(0), QStringLiteral("FF"));
    QCOMPARE(Lowest_Bit_Index_Hex(0x400), QStringLiteral("0A"));
}

void Tst_List_Block_Codec::Member_Counts()
{
    QString lists;
    for (int n = 0; n < 32; ++n)
        lists += Empty_List();
    lists.replace(0, 8, QStringLiteral("00010002"));           // list 0: 2 slots
    lists.replace(Text_Len * 3, 4, QStringLiteral("GGGG"));    // list 3: not hex counts as 0
    lists.replace(Text_Len * 4, 4, QStringLiteral("03E8"));    // list 4: 1000 does not count
    QList<quint32> links;
    for (int ch = 0; ch < 1000; ++ch)
        links << 0u;
    // One word per channel, one bit per list: channel 10 is linked to lists 5 and 0.
    links[10] = (1u << 5) | 1u;  // list 5 only in the link words; list 0 once more
    const QList<int> counts = List_Member_Counts(lists, links);
    QCOMPARE(counts.size(), 32);
    // List 0 has two slots and one link from a channel that is in neither slot, yet the count is
    // 2. Slots and links are not added together.
    QCOMPARE(counts[0], 2);
    // GGGG reads as 0, which is channel 0 and so a member.
    QCOMPARE(counts[3], 1);
    QCOMPARE(counts[4], 0);
    QCOMPARE(counts[5], 1);
    QCOMPARE(counts[6], 0);
    QCOMPARE(List_Member_Counts(QString(), {}).value(0), 0);
}

void Tst_List_Block_Codec::Frequency_Texts_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    // The field holds hertz, and the point goes before the last six decimal digits to show
    // megahertz.
    QTest::newRow("438.5 MHz") << QString::number(438500000, 16) << "438.500000";
    QTest::newRow("14.5 MHz") << QString::number(14500000, 16).rightJustified(8, '0') << "14.500000";
    QTest::newRow("below 100 MHz") << QString::number(99999999, 16).rightJustified(8, '0') << "99.999999";
    // The number has ten digits and is shown as it is, without a point.
    QTest::newRow("1000 MHz") << QString::number(1000000000, 16) << "1000000000";
    QTest::newRow("zero") << "00000000" << "0.";
    // An erased field reads as zero and not as 4294967295 Hz.
    QTest::newRow("FF field") << "FFFFFFFF" << "0.";
    QTest::newRow("not hex") << "0000G000" << "0.";
}

void Tst_List_Block_Codec::Frequency_Texts()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QCOMPARE(Frequency_Text(hex), text);
}

void Tst_List_Block_Codec::Row_Fields_From_Record()
{
    QByteArray record(48, '\0');
    const quint32 rx = 145500000, tx = 145600000;
    for (int i = 0; i < 4; ++i) {
        // Frequencies are stored with the highest byte first: 145500000 is 0x08AC2760, so bytes 0
        // to 3 become 08, AC, 27 and 60.
        record[i] = char(rx >> (24 - 8 * i));
        record[4 + i] = char(tx >> (24 - 8 * i));
    }
    record.replace(8, 5, "CH-01");
    // Mode is in the low bits and power starts at bit 3: (2 << 3) | 3 is 19, which decodes to
    // power 2 and mode 3.
    record[37] = char((2 << 3) | 3);  // high power, AM-N
    record[38] = char(4 << 2);        // sub-tone or signalling
    Row_Fields f = Decode_Row_Fields(Hex(record));
    QCOMPARE(f.Rx_Text, QStringLiteral("145.500000"));
    QCOMPARE(f.Tx_Text, QStringLiteral("145.600000"));
    QCOMPARE(f.Name, QStringLiteral("CH-01"));
    QCOMPARE(f.Mode, 3);
    QCOMPARE(f.Power, 2);
    QCOMPARE(f.Squelch, 4);

    // Fields past the end of the text get their empty values, so a missing record can be shown
    // like any other.
    f = Decode_Row_Fields(QString());  // a record of length 0
    QCOMPARE(f.Rx_Text, QStringLiteral("0."));
    QCOMPARE(f.Name, QString());
    QCOMPARE(f.Mode, 0);

    const QStringList power{QStringLiteral("low"), QStringLiteral("mid"), QStringLiteral("high")};
    // An index outside the list falls back to the first entry, and an empty list gives an empty
    // text.
    QCOMPARE(List_Text(power, 3), QStringLiteral("low"));
    QCOMPARE(List_Text(power, 1), QStringLiteral("mid"));
    QCOMPARE(List_Text({}, 1), QString());
}

// Only text and numbers are handled here, so no application object is needed.
QTEST_APPLESS_MAIN(Tst_List_Block_Codec)
#include "tst_list_block_codec.moc"
