/*
 * Checks that an image in the older RAM layout is turned into layout 2, and that one already in
 * layout 2 keeps its bytes except where older link words can be recovered. The first four tests
 * call the block converters directly, one data row at a time. The other three drive
 * DATA_FILE_READ_WRITE: they write a text document to a temporary directory, load it or normalize
 * an image in place, then compare the result with blocks built by hand. Log messages serve as
 * evidence too, since they show whether a migration or an import took place.
 */
#include "image_fixtures.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Fixture;
namespace MM = Memory_Map;

namespace {

// Collects every message while alive (Qt Test's own handler is set aside meanwhile).
class Message_Capture
{
public:
    // The handlers form a chain through Previous, so captures must end in the reverse order of
    // their start. Each one lives in its own braces, which puts the earlier handler back before
    // the code after them runs.
    Message_Capture() { Previous = qInstallMessageHandler(&Message_Capture::Handler); }
    ~Message_Capture() { qInstallMessageHandler(Previous); }
    QStringList Take()
    {
        // The list is static and outlives the object, so whatever is not taken here would show up
        // in the next capture.
        const QStringList out = Messages;
        Messages.clear();
        return out;
    }

private:
    // Qt takes a plain function pointer with no user data, so the handler must be static and can
    // only reach a static list.
    static void Handler(QtMsgType, const QMessageLogContext &, const QString &message) { Messages << message; }
    static QStringList Messages;
    QtMessageHandler Previous = nullptr;
};
QStringList Message_Capture::Messages;

// Both texts are matched as whole strings, so a change of wording in the loader must be repeated
// here.
const char Migrating[] = "NormalizeRamToLayoutV2: migrating RAM layout V1 -> V2";
const char Importing[] = "NormalizeRamToLayoutV2: importing V1 CH link bitmaps into V2 addresses";

QByteArray Ff(int size)
{
    return QByteArray(size, char(0xFF));
}

// Overwrites part.size() bytes at pos and returns the changed copy, leaving the caller's array
// alone, so calls can be nested. The size stays the same only while part fits: a part that runs
// past the end makes the array grow.
QByteArray Put(QByteArray bytes, int pos, const QByteArray &part)
{
    bytes.replace(pos, part.size(), part);
    return bytes;
}

QByteArray Hex_Bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray Default_Scan_Edge()
{
    // The explicit length 6 is needed because the last header byte is zero, and a plain C string
    // would stop before it. The rest of the block stays 0xFF, including the selections at 6 and 7
    // and the masks at 8 to 15.
    return Put(Ff(2048), 0, QByteArray("EDG1\x02\x00", 6));
}

// Older-layout fixture blocks.
struct V1_Fixture
{
    QByteArray Channel0 = Pattern(48, 11);
    QByteArray Mode_Settings = Pattern(256, 12);
    QByteArray Zone_Lists = Pattern(4096, 13);
    QByteArray Scan_Lists = Pattern(4096, 14);
    // One big-endian 16-bit word per channel, at 2 * channel, where a clear bit means membership.
    // Channels 0, 1, 2 and 999 are set explicitly. The block has room for 1024 words, so the
    // pattern at 2000 fills the slots of channels 1000 to 1023.
    QByteArray Zone_Links = Put(Put(Put(Put(Put(Ff(2048), 0, Hex_Bytes("FEFF")), 2, Hex_Bytes("FFFF")), 4,
                                        Hex_Bytes("0001")),
                                    2 * 999, Hex_Bytes("7FFF")),
                                2000, Pattern(48, 1));  // beyond channel 999: not carried over
    QByteArray Scan_Links = Put(Put(Ff(2048), 0, Hex_Bytes("FFFE")), 10, Hex_Bytes("1234"));
    QByteArray Zone_Names = Pattern(384, 15);
    QByteArray Zone_Band = Put(Pattern(512, 16), 0, Hex_Bytes("0314"));
    QByteArray Scan_Names = Pattern(384, 17);
    // Selections 5 and 9 disagree on purpose with the mask 6 stored at 18. The S at offset 22
    // marks the masks as valid, so they must win over the selections.
    QByteArray Scan_Band = Put(Put(Pattern(512, 18), 0, Hex_Bytes("0509")), 18, QByteArray("\x06\x00\x00\x00S", 5));
    QByteArray Menu = Pattern(256, 19);
    QByteArray Scan_Edge = Put(Pattern(2048, 20), 6, Hex_Bytes("02FF"));

    // Holds no layout header block, unlike the linkWordImport documents, which begin with
    // Header_Line() and are not migrated. The header in the expected result is therefore something
    // the migration has to add.
    QString Document() const
    {
        return Lines32(0x8000, Channel0) + Lines32(MM::Mode_Settings, Mode_Settings)
               + Lines32(MM::V1::Zone_Lists, Zone_Lists) + Lines32(MM::V1::Scan_Lists, Scan_Lists)
               + Lines32(MM::V1::Zone_Link_Words, Zone_Links) + Lines32(MM::V1::Scan_List_Link_Words, Scan_Links)
               + Lines32(MM::V1::Zone_Names, Zone_Names) + Lines32(MM::V1::Zone_Band, Zone_Band)
               + Lines32(MM::V1::Scan_List_Names, Scan_Names) + Lines32(MM::V1::Scan_List_Band, Scan_Band)
               + Lines32(MM::V1::Menu_Entries, Menu) + Lines32(MM::V1::Scan_Edge, Scan_Edge);
    }
};

// The current-layout blocks the fixture must become, worked out by hand from the layouts.
QMap<int, QByteArray> Expected_V2(const V1_Fixture &v1)
{
    QMap<int, QByteArray> blocks;
    blocks[0x8000] = v1.Channel0;
    blocks[MM::Mode_Settings] = v1.Mode_Settings;
    blocks[MM::Layout_Header] = Current_Header();
    // The older lists fill the first half and the added half is blank, so list numbers and their
    // 256-byte spacing do not change. The name blocks grow the same way, from 384 to 768 bytes.
    blocks[MM::Zone_Lists] = v1.Zone_Lists + Ff(4096);
    blocks[MM::Scan_Lists] = v1.Scan_Lists + Ff(4096);
    // Words widen to 32 bits, switch to little-endian and move from 2 * channel to 4 * channel.
    // Channel 2 held 00 01, which becomes 0xFFFF0001, stored as 01 00 FF FF at offset 8. The block
    // ends after channel 999, at 4000 bytes.
    blocks[MM::Zone_Link_Words] =
        Put(Put(Put(Ff(4000), 0, Hex_Bytes("FFFEFFFF")), 8, Hex_Bytes("0100FFFF")), 4 * 999, Hex_Bytes("FF7FFFFF"));
    // Channel 5 moves from offset 10 to 20, and its 0x1234 is stored as 34 12 FF FF.
    blocks[MM::Scan_List_Link_Words] = Put(Put(Ff(4000), 0, Hex_Bytes("FEFFFFFF")), 20, Hex_Bytes("3412FFFF"));
    blocks[MM::Zone_Names] = v1.Zone_Names + Ff(384);
    // The two selections and the first run of 16 bytes keep their place. The second run moves from
    // 18 to 34, because each run now has room for 32 entries; the unused 16 of each stay 0xFF.
    QByteArray zone_band = Ff(512);
    zone_band = Put(zone_band, 0, v1.Zone_Band.left(18));
    zone_band = Put(zone_band, 34, v1.Zone_Band.mid(18, 16));
    // Two little-endian 32-bit masks, then the marker Z (0x5A) at 74. Selection 3 gives 1 << 3 =
    // 8, while selection 20 lies above 15 and gives an empty mask, although its byte stays at
    // offset 1.
    zone_band = Put(zone_band, 66, Hex_Bytes("08000000000000005A"));
    blocks[MM::Zone_Band] = zone_band;
    blocks[MM::Scan_List_Names] = v1.Scan_Names + Ff(384);
    QByteArray scan_band = Put(Ff(512), 2, v1.Scan_Band.mid(2, 16));
    // The selections are rebuilt from the masks: 6 has bits 1 and 2 set, so the first becomes 1,
    // and the empty second mask gives FF. The older 05 09 must not survive.
    scan_band = Put(scan_band, 0, Hex_Bytes("01FF"));
    scan_band = Put(scan_band, 34, Hex_Bytes("060000000000000053"));
    blocks[MM::Scan_List_Band] = scan_band;
    blocks[MM::Menu_Entries] = v1.Menu;
    // Selection 2 gives mask 4 and selection FF gives mask 0. The first six bytes come from the
    // default block, not from the older pattern.
    QByteArray edge = Put(Default_Scan_Edge(), 6, Hex_Bytes("02FF0400000000000000"));
    // The 576 bytes of records stay at offset 16. What the older block held from 592 onward is
    // dropped and reads 0xFF.
    blocks[MM::Scan_Edge] = Put(edge, 16, v1.Scan_Edge.mid(16, 576));
    return blocks;
}

// The document holds exactly these blocks, in 32-byte lines.
void Compare_Document(const QByteArray &content, const QMap<int, QByteArray> &blocks)
{
    const Parsed_Document doc = Parse_Document(content, 32);
    QVERIFY2(doc.Ok, "malformed, unordered or overlapping record lines");
    int total = 0;
    for (auto it = blocks.begin(); it != blocks.end(); ++it) {
        const QByteArray held = doc.Bytes(it.key(), it.value().size());
        QVERIFY2(held.size() == it.value().size(), qPrintable(QString::number(it.key(), 16) + " missing"));
        for (int i = 0; i < held.size(); ++i) {
            if (held.at(i) != it.value().at(i))
                QFAIL(qPrintable(QString("byte at %1: %2, expected %3")
                                     .arg(it.key() + i, 0, 16)
                                     .arg(quint8(held.at(i)), 2, 16, QChar('0'))
                                     .arg(quint8(it.value().at(i)), 2, 16, QChar('0'))));
        }
        // The expected blocks must not overlap, or their bytes would be counted twice here.
        total += held.size();
    }
    int held_total = 0;
    for (const QByteArray &line : doc.Lines)
        held_total += line.size();
    // The loop above finds missing or wrong bytes, and this total finds extra ones: a line outside
    // the expected blocks makes held_total larger.
    QCOMPARE(held_total, total);
}

}  // namespace

// Qt Test runs each test once for every row added by the slot of the same name with _data
// appended, so the two names must stay in step. As the Q_OBJECT class sits in a .cpp file, the
// .moc include at the end is needed to link.
class Tst_Layout_Migration : public QObject
{
    Q_OBJECT

private slots:
    void linkWord_data();
    void linkWord();
    void zoneBand_data();
    void zoneBand();
    void scanListBand_data();
    void scanListBand();
    void scanEdge_data();
    void scanEdge();
    void olderDocumentMigrated();
    void emptyDocumentMigrated();
    void linkWordImport_data();
    void linkWordImport();
};

// The upper 16 bits must come out as ones, since a clear bit means membership: 0x1234 becomes
// 0xFFFF1234, and zeros there would put the channel into lists 16 to 31.
void Tst_Layout_Migration::linkWord_data()
{
    QTest::addColumn<uint>("v1");
    QTest::addColumn<uint>("v2");
    QTest::newRow("zone 0 member (FE FF)") << 0xFEFFu << 0xFFFFFEFFu;
    QTest::newRow("no member") << 0xFFFFu << 0xFFFFFFFFu;
    QTest::newRow("member of all 16") << 0x0000u << 0xFFFF0000u;
    QTest::newRow("mixed") << 0x1234u << 0xFFFF1234u;
}

void Tst_Layout_Migration::linkWord()
{
    QFETCH(uint, v1);
    QFETCH(uint, v2);
    QCOMPARE(V1_Link_Word_To_V2(quint16(v1)), quint32(v2));
}

void Tst_Layout_Migration::zoneBand_data()
{
    QTest::addColumn<QByteArray>("v1");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray older = Put(Pattern(512, 3), 0, Hex_Bytes("0314"));
    QByteArray current = Put(Put(Ff(512), 0, older.left(18)), 34, older.mid(18, 16));
    QTest::newRow("A = 3, B = 20 (no mask)") << older << Put(current, 66, Hex_Bytes("08000000000000005A"));
    // Tries both ends of the valid range: 15 gives 0x8000, stored as 00 80 00 00, and 0 gives 1.
    // Zero is a real selection and must not be taken for none.
    const QByteArray both = Put(older, 0, Hex_Bytes("0F00"));
    current = Put(Put(Ff(512), 0, both.left(18)), 34, both.mid(18, 16));
    QTest::newRow("A = 15, B = 0") << both << Put(current, 66, Hex_Bytes("00800000010000005A"));
}

void Tst_Layout_Migration::zoneBand()
{
    QFETCH(QByteArray, v1);
    QFETCH(QByteArray, expected);
    QByteArray block;
    Convert_V1_Zone_Band_Block(v1, block);
    // Comparing hex text covers the whole 512-byte block and keeps a failure readable.
    QCOMPARE(block.toHex(), expected.toHex());
}

void Tst_Layout_Migration::scanListBand_data()
{
    QTest::addColumn<QByteArray>("v1");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray base = Pattern(512, 4);
    const QByteArray copied = Put(Ff(512), 2, base.mid(2, 16));

    // With S at 22 the stored mask 6 decides and selections 7 and 9 are replaced by 1 and FF.
    QTest::newRow("masks after S") << Put(Put(base, 0, Hex_Bytes("0709")), 18, QByteArray("\x06\x00\x00\x00S", 5))
                                   << Put(Put(copied, 0, Hex_Bytes("01FF")), 34, Hex_Bytes("060000000000000053"));
    // Offset 22 is cleared so that the pattern cannot hold an S there by chance. The masks then
    // come from the selections: 2 gives 4 and 0 gives 1.
    QTest::newRow("no S: masks from the selections")
        << Put(Put(base, 0, Hex_Bytes("0200")), 22, Hex_Bytes("00"))
        << Put(Put(copied, 0, Hex_Bytes("0200")), 34, Hex_Bytes("040000000100000053"));
    // 0x14 is 20, above 15, so it becomes FF with an empty mask. The zone band conversion differs
    // here, as it keeps such a byte.
    QTest::newRow("no S: selection above 15")
        << Put(Put(base, 0, Hex_Bytes("140F")), 22, Hex_Bytes("00"))
        << Put(Put(copied, 0, Hex_Bytes("FF0F")), 34, Hex_Bytes("000000000080000053"));
    // Two bytes are enough for the selections, and the absent per-list bytes stay 0xFF. Selections
    // 1 and 3 give masks 2 and 8.
    QTest::newRow("short older block") << Hex_Bytes("0103")
                                       << Put(Put(Ff(512), 0, Hex_Bytes("0103")), 34, Hex_Bytes("020000000800000053"));
}

void Tst_Layout_Migration::scanListBand()
{
    QFETCH(QByteArray, v1);
    QFETCH(QByteArray, expected);
    QByteArray block;
    Convert_V1_ScanList_Band_Block(v1, block);
    QCOMPARE(block.toHex(), expected.toHex());
}

void Tst_Layout_Migration::scanEdge_data()
{
    QTest::addColumn<QByteArray>("v1");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray older = Put(Pattern(2048, 5), 6, Hex_Bytes("02FF"));
    QTest::newRow("A = 2, B none")
        << older << Put(Put(Default_Scan_Edge(), 6, Hex_Bytes("02FF0400000000000000")), 16, older.mid(16, 576));
    const QByteArray both = Put(older, 6, Hex_Bytes("0F00"));
    QTest::newRow("A = 15, B = 0")
        << both << Put(Put(Default_Scan_Edge(), 6, Hex_Bytes("0F000080000001000000")), 16, both.mid(16, 576));
    // Records need 16 + 576 = 592 bytes, so a 100-byte block contributes its selections only and
    // the record area keeps its default 0xFF.
    QTest::newRow("too short for records") << Put(Pattern(100, 6), 6, Hex_Bytes("0101"))
                                           << Put(Default_Scan_Edge(), 6, Hex_Bytes("01010200000002000000"));
    // Three bytes do not reach offsets 6 and 7. The selections stay FF, and the masks become 0
    // instead of keeping the 0xFF of the default block.
    QTest::newRow("too short for selections")
        << Hex_Bytes("000102") << Put(Default_Scan_Edge(), 8, Hex_Bytes("0000000000000000"));
}

void Tst_Layout_Migration::scanEdge()
{
    QFETCH(QByteArray, v1);
    QFETCH(QByteArray, expected);
    QByteArray block;
    Convert_V1_Scan_Edge_Block(v1, block);
    QCOMPARE(block.toHex(), expected.toHex());
}

void Tst_Layout_Migration::olderDocumentMigrated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const V1_Fixture v1;
    const QString older = dir.filePath("older.PF");
    const QString saved = dir.filePath("saved.PF");
    const QString saved_again = dir.filePath("saved_again.PF");
    QVERIFY(Write_File(older, v1.Document().toUtf8()));

    DATA_FILE_READ_WRITE image(dir.filePath("TempFile.Dat"));
    {
        Message_Capture capture;
        QVERIFY(image.Read_All_File_Data_To_Ram(older));
        const QStringList messages = capture.Take();
        QVERIFY2(messages.contains(Migrating), qPrintable(messages.join('\n')));
    }
    QCOMPARE(image.Read_Ram_Layout_Version(), quint16(2));
    QVERIFY(image.Write_All_Ram_Data_to_File(saved));
    const QByteArray written = Read_File(saved);
    Compare_Document(written, Expected_V2(v1));
    // Compare_Document returns here even after a failure, so this stops the second round from
    // running on a document already known to be wrong.
    if (QTest::currentTestFailed())
        return;

    // A migrated document is not migrated again and is written back unchanged.
    DATA_FILE_READ_WRITE again;
    {
        Message_Capture capture;
        QVERIFY(again.Read_All_File_Data_To_Ram(saved));
        QVERIFY(again.Write_All_Ram_Data_to_File(saved_again));
        // Covers both the load and the save, and rejects any message at all, not just the
        // migration one.
        QCOMPARE(capture.Take(), QStringList());
    }
    QCOMPARE(again.Ram_File_Text, QString::fromUtf8(written));
    QCOMPARE(Read_File(saved_again), written);
}

void Tst_Layout_Migration::emptyDocumentMigrated()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString empty = dir.filePath("empty.PF");
    const QString saved = dir.filePath("saved.PF");
    QVERIFY(Write_File(empty, QByteArray()));

    // An empty file is no document: its load would make one of nothing but the blocks it lacks.
    DATA_FILE_READ_WRITE refused;
    // Qt Test also fails the test if an announced message does not arrive, so this line checks
    // that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Read_All_File_Data_To_Ram: no valid address records in"));
    QVERIFY(!refused.Read_All_File_Data_To_Ram(empty));
    QCOMPARE(refused.Load_Fault.What, LOAD_FAULT::No_Records);
    QVERIFY(!refused.Is_Loaded());

    // An image that holds nothing but the default scan edges gains every block of the layout.
    DATA_FILE_READ_WRITE image;
    image.Load_On_Demand = false;
    image.Ensure_Scan_Edge_Block();
    QTest::ignoreMessage(QtInfoMsg, Migrating);
    QVERIFY(image.NormalizeRamToLayoutV2());
    QCOMPARE(image.Read_Ram_Layout_Version(), quint16(2));
    QVERIFY(image.Write_All_Ram_Data_to_File(saved));

    // The blocks at 0x8000 and Mode_Settings are left out because migration does not create them.
    // The byte total in Compare_Document would reveal them if it did.
    QMap<int, QByteArray> blocks;
    blocks[MM::Layout_Header] = Current_Header();
    blocks[MM::Zone_Lists] = Ff(8192);
    blocks[MM::Scan_Lists] = Ff(8192);
    blocks[MM::Zone_Link_Words] = Ff(4000);
    blocks[MM::Scan_List_Link_Words] = Ff(4000);
    blocks[MM::Zone_Names] = Ff(768);
    // Blank selections are FF, which select nothing, so both masks are 0 while the marker is still
    // written.
    blocks[MM::Zone_Band] = Put(Ff(512), 66, Hex_Bytes("00000000000000005A"));
    blocks[MM::Scan_List_Names] = Ff(768);
    blocks[MM::Scan_List_Band] = Put(Ff(512), 34, Hex_Bytes("000000000000000053"));
    blocks[MM::Menu_Entries] = Ff(256);
    blocks[MM::Scan_Edge] = Put(Default_Scan_Edge(), 8, QByteArray(8, '\0'));  // masks 0, unlike the default
    Compare_Document(Read_File(saved), blocks);
}

void Tst_Layout_Migration::linkWordImport_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QByteArray>("zone_words");
    QTest::addColumn<QByteArray>("scan_words");
    QTest::addColumn<bool>("imported");

    const QString header = Header_Line();
    const QString edge = Lines32(MM::Scan_Edge, Default_Scan_Edge());
    const QString empty_v2 = Lines32(MM::Zone_Link_Words, Ff(4000)) + Lines32(MM::Scan_List_Link_Words, Ff(4000));
    // Layout 2 scan lists cover the addresses of the older link words, zone words first and
    // scan-list words 2048 bytes later. Offset 6 is channel 3, and its 0x00FE has bits 0 and 8 to
    // 15 clear, which claims those nine zones.
    const QByteArray first_lists = Put(Ff(2048), 6, Hex_Bytes("00FE"));
    // Channel 0 with bit 15 clear, which claims scan list 15.
    const QByteArray second_lists = Put(Ff(2048), 0, Hex_Bytes("7FFF"));
    const QString lists = Lines32(MM::Scan_Lists, first_lists) + Lines32(MM::Scan_Lists + 2048, second_lists);

    // Zone 0 and zone 9 hold channel 3, scan list 15 (0x1AF00, inside the older scan-list words)
    // holds channel 0: those memberships of the older words come back, zones 8 and 10-15 do not.
    const QString zone_lists =
        Lines32(MM::Zone_Lists, Put(Put(Ff(4096), 0, Hex_Bytes("0003")), 9 * 256 + 10, Hex_Bytes("0003")));
    // 2048 + 1792 = 15 * 256, the first entry of scan list 15. The same two zero bytes also read
    // as the older word of channel 896, claiming all 16 lists; no list holds that channel, so its
    // word must stay blank.
    const QString held_lists =
        Lines32(MM::Scan_Lists, first_lists) + Lines32(MM::Scan_Lists + 2048, Put(second_lists, 1792, Hex_Bytes("0000")));

    QTest::newRow("empty link words, older words present")
        << header + zone_lists + held_lists + empty_v2 + edge << Put(Ff(4000), 12, Hex_Bytes("FEFDFFFF"))
        << Put(Ff(4000), 0, Hex_Bytes("FF7FFFFF")) << true;
    QTest::newRow("link word lines missing") << header + zone_lists + held_lists + edge
                                             << Put(Ff(4000), 12, Hex_Bytes("FEFDFFFF"))
                                             << Put(Ff(4000), 0, Hex_Bytes("FF7FFFFF")) << true;
    QTest::newRow("older words that no list holds") << header + lists + empty_v2 + edge << Ff(4000) << Ff(4000)
                                                    << false;
    // 0x03E8 is 1000, one past the last channel. Read as older words, these entries would give
    // memberships to channels 0 and 1, which no list confirms.
    QTest::newRow("scan lists with a free-slot value")
        << header + Lines32(MM::Scan_Lists, Put(Ff(2048), 0, Hex_Bytes("03E80005"))) + empty_v2 + edge << Ff(4000)
        << Ff(4000) << false;
    // Offset 3996 is 4 * 999, the last channel's word. One membership there must come through the
    // load unchanged.
    const QString in_use =
        Lines32(MM::Zone_Link_Words, Ff(4000)) + Lines32(MM::Scan_List_Link_Words, Put(Ff(4000), 3996, Hex_Bytes("FEFFFFFF")));
    QTest::newRow("link words in use") << header + lists + in_use + edge << Ff(4000)
                                       << Put(Ff(4000), 3996, Hex_Bytes("FEFFFFFF")) << false;
    QTest::newRow("no older words") << header + empty_v2 + edge << Ff(4000) << Ff(4000) << false;
    // Offset 2000 is where the word of channel 1000 would be, so the zero there lies outside the
    // 1000 channels and must not count as an older membership.
    QTest::newRow("older words all unused")
        << header + Lines32(MM::Scan_Lists, Put(Ff(2048), 2000, Hex_Bytes("0000"))) + empty_v2 + edge << Ff(4000)
        << Ff(4000) << false;
}

void Tst_Layout_Migration::linkWordImport()
{
    QFETCH(QString, document);
    QFETCH(QByteArray, zone_words);
    QFETCH(QByteArray, scan_words);
    QFETCH(bool, imported);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("current.PF");
    QVERIFY(Write_File(path, document.toUtf8()));

    DATA_FILE_READ_WRITE image;
    QStringList messages;
    {
        Message_Capture capture;
        QVERIFY(image.Read_All_File_Data_To_Ram(path));
        messages = capture.Take();
    }
    // The whole list is compared, so an import must log its one message and nothing else, and the
    // migration message must not appear for a document that has the current header.
    QCOMPARE(messages, imported ? QStringList{Importing} : QStringList());
    QCOMPARE(image.Read_Ram_Layout_Version(), quint16(2));
    QCOMPARE(image.Read_Bytes_From_Ram_File(MM::Zone_Link_Words, 4000).toHex(), zone_words.toHex());
    QCOMPARE(image.Read_Bytes_From_Ram_File(MM::Scan_List_Link_Words, 4000).toHex(), scan_words.toHex());
    // An import rewrites link words and so changes the text. In the other rows the loaded text
    // must equal the document exactly, which also shows that no blocks were added.
    if (!imported)
        QCOMPARE(image.Ram_File_Text, document);
}

// Runs the tests without creating an application object, so a test added here must not depend on
// one, for example through an event loop.
QTEST_APPLESS_MAIN(Tst_Layout_Migration)
#include "tst_layout_migration.moc"
