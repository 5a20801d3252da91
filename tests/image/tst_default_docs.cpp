// The shipped default documents: format, coverage and the blocks they must carry.

#include "image/data_file_read_write.h"
#include "run_folder.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Range_Start = 0x8000;
constexpr int Range_End = 0x21000;
constexpr int Line_Bytes = 32;

struct Document
{
    QByteArray Text;
    QByteArray Bytes; // Range_Start .. Range_End, when the lines are well formed
    QString Error;
};

// Reads a document strictly: every line a 32-byte record, contiguous and ascending over the range.
Document Read_Document(const QString &path)
{
    Document doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        doc.Error = "cannot open " + path;
        return doc;
    }
    doc.Text = file.readAll();
    if (!doc.Text.endsWith('\n')) {
        doc.Error = "text does not end with a line feed";
        return doc;
    }
    static const QRegularExpression record("^([0-9A-F]{8})0020([0-9A-F]{64})$");
    const QList<QByteArray> lines = doc.Text.left(doc.Text.size() - 1).split('\n');
    int expected = Range_Start;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = record.match(QString::fromLatin1(lines[i]));
        if (!m.hasMatch()) {
            doc.Error = QString("line %1 is no 32-byte record: %2").arg(i + 1).arg(QString::fromLatin1(lines[i]));
            return doc;
        }
        const int addr = m.captured(1).toInt(nullptr, 16);
        if (addr != expected) {
            doc.Error = QString("line %1 starts at %2, expected %3").arg(i + 1).arg(addr, 0, 16).arg(expected, 0, 16);
            return doc;
        }
        doc.Bytes += QByteArray::fromHex(m.captured(2).toLatin1());
        expected += Line_Bytes;
    }
    if (expected != Range_End)
        doc.Error = QString("document ends at %1, expected %2").arg(expected, 0, 16).arg(Range_End, 0, 16);
    return doc;
}

QByteArray At(const Document &doc, int addr, int len)
{
    return doc.Bytes.mid(addr - Range_Start, len);
}

QByteArray Hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

class Tst_Default_Docs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lines_are_contiguous_32_byte_records_data() { Add_Document_Rows(); }
    void lines_are_contiguous_32_byte_records();
    void header_and_scan_edge_block_data() { Add_Document_Rows(); }
    void header_and_scan_edge_block();
    void save_patches_find_nothing_to_change_data() { Add_Document_Rows(); }
    void save_patches_find_nothing_to_change();
    void channels_data() { Add_Document_Rows(); }
    void channels();
    void settings_defaults_data() { Add_Document_Rows(); }
    void settings_defaults();
    void documents_differ_only_in_the_radio_languages();
    void image_loads_and_writes_back_unchanged_data() { Add_Document_Rows(); }
    void image_loads_and_writes_back_unchanged();

private:
    static void Add_Document_Rows();
    Document Cn, En;
    const Document &Doc(const QString &name) const { return name == "Default_CN.PF" ? Cn : En; }
};

void Tst_Default_Docs::initTestCase()
{
    for (const char *name : {"Default_CN.PF", "Default_EN.PF"})
        QVERIFY2(QFile::exists(Shipped_Default(name)), qPrintable(Shipped_Default(name) + " is missing"));
    Cn = Read_Document(Shipped_Default("Default_CN.PF"));
    En = Read_Document(Shipped_Default("Default_EN.PF"));
}

void Tst_Default_Docs::Add_Document_Rows()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("CN") << "Default_CN.PF";
    QTest::newRow("EN") << "Default_EN.PF";
}

void Tst_Default_Docs::lines_are_contiguous_32_byte_records()
{
    QFETCH(QString, name);
    const Document &doc = Doc(name);
    QVERIFY2(doc.Error.isEmpty(), qPrintable(doc.Error));
    QCOMPARE(doc.Bytes.size(), Range_End - Range_Start);
    QCOMPARE(doc.Text.count('\n'), (Range_End - Range_Start) / Line_Bytes);
}

void Tst_Default_Docs::header_and_scan_edge_block()
{
    QFETCH(QString, name);
    const Document &doc = Doc(name);
    QVERIFY2(doc.Error.isEmpty(), qPrintable(doc.Error));
    QByteArray header(32, char(0xFF));
    header.replace(0, 10, Hex("52434647 0200 FFFF 2000"));
    QCOMPARE(At(doc, 0x17F00, 32).toHex(), header.toHex());
    QCOMPARE(At(doc, 0x1EB00, 6), QByteArray("EDG1\x02\x00", 6));
    // No edge selected for either band (indexes FF, masks zero), every record empty.
    QCOMPARE(At(doc, 0x1EB06, 10), Hex("FFFF 00000000 00000000"));
    QCOMPARE(At(doc, 0x1EB10, 2032), QByteArray(2032, char(0xFF)));
    // Band selections: nothing selected, in every encoding the name pages write.
    QCOMPARE(At(doc, 0x1E300, 2), Hex("FFFF"));
    QCOMPARE(At(doc, 0x1E300 + 66, 9), Hex("00000000 00000000 5A"));
    QCOMPARE(At(doc, 0x1E800, 2), Hex("FFFF"));
    QCOMPARE(At(doc, 0x1E800 + 18, 5), Hex("0000 0000 53"));
    QCOMPARE(At(doc, 0x1E800 + 34, 9), Hex("00000000 00000000 53"));
}

// What every save writes into the image; a template that already holds it saves unchanged.
void Tst_Default_Docs::save_patches_find_nothing_to_change()
{
    QFETCH(QString, name);
    const Document &doc = Doc(name);
    QVERIFY2(doc.Error.isEmpty(), qPrintable(doc.Error));

    QCOMPARE(At(doc, 0x13C40, 48).toHex(), At(doc, 0x13B80, 48).toHex());
    QCOMPARE(At(doc, 0x13C70, 48).toHex(), At(doc, 0x13BB0, 48).toHex());

    for (int byte : {5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 23})
        QVERIFY2(At(doc, 0x15300 + byte, 1) == QByteArray(1, '\0'), qPrintable(QString("byte %1").arg(byte)));

    const QByteArray wx01 = Hex("09B050F0 09B050F0 57582D3031 00000000000000000000000000000000000000"
                                "000927C0 10 20 0000000000 FF 00 FF FE FF");
    QCOMPARE(wx01.size(), 48);
    QCOMPARE(At(doc, 0x13CA0, 48).toHex(), wx01.toHex());
    const char *const freqs[10] = {"09B050F0", "09AE0700", "09AF2BF8", "09AE68A8", "09AECA50",
                                   "09AF8DA0", "09AFEF48", "09A29550", "09A47D98", "09BB60F8"};
    for (int i = 0; i < 10; ++i) {
        const QByteArray rec = At(doc, 0x13CA0 + 48 * i, 48);
        QCOMPARE(rec.left(4).toHex().toUpper(), QByteArray(freqs[i]));
        QCOMPARE(rec.mid(4, 4), rec.left(4));
        QCOMPARE(rec.mid(8, 24), QString("WX-%1").arg(i + 1, 2, 10, QChar('0')).toLatin1().leftJustified(24, '\0'));
        QCOMPARE(rec.mid(32).toHex(), wx01.mid(32).toHex());
    }

    QCOMPARE(At(doc, 0x20000, 4096), QByteArray(4096, char(0xFF)));
}

void Tst_Default_Docs::channels()
{
    QFETCH(QString, name);
    const Document &doc = Doc(name);
    QVERIFY2(doc.Error.isEmpty(), qPrintable(doc.Error));

    // No memory channel; the VFO and CALL channels (1000-1003) present.
    const QByteArray presence = At(doc, 0x15000, 128);
    for (int i = 0; i < 1000; ++i)
        QVERIFY2(!(presence[i / 8] & (1 << (i % 8))), qPrintable(QString("memory channel %1 present").arg(i)));
    QCOMPARE(int(uchar(presence[125])) & 0x0F, 0x0F);
    QCOMPARE(At(doc, 0x8000, 1000 * 48), QByteArray(1000 * 48, char(0xFF)));

    // Present channels hold records the channel page can show: a frequency in the radio's range,
    // an offset below its limit, the unused byte 0xFF.
    for (int ch = 1000; ch < 1004; ++ch) {
        const QByteArray rec = At(doc, 0x8000 + 48 * ch, 48);
        const quint32 rx = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(rec.constData()));
        const quint32 tx = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(rec.constData() + 4));
        QVERIFY2(rx >= 136000000 && rx <= 520000000, qPrintable(QString("channel %1: %2 Hz").arg(ch).arg(rx)));
        QCOMPARE(tx, rx);
        QCOMPARE(rx % 5000, 0u);
        QCOMPARE(uchar(rec[47]), uchar(0xFF));
        QVERIFY2(!rec.mid(8, 24).contains(char(0xFF)), "name holds erased bytes");
    }
    QCOMPARE(At(doc, 0x8000 + 48 * 1002 + 8, 6), QByteArray("CALL-0"));
    QCOMPARE(At(doc, 0x8000 + 48 * 1003 + 8, 6), QByteArray("CALL-1"));

    // Empty zone and scan lists, no memberships, every scan mark "none".
    QCOMPARE(At(doc, 0x18000, 0x6000), QByteArray(0x6000, char(0xFF)));
    QCOMPARE(At(doc, 0x1C000, 4000), QByteArray(4000, char(0xFF)));
    QCOMPARE(At(doc, 0x1D000, 4000), QByteArray(4000, char(0xFF)));
    QCOMPARE(At(doc, 0x15080, 256), QByteArray(256, char(0xFF)));
}

void Tst_Default_Docs::settings_defaults()
{
    QFETCH(QString, name);
    const Document &doc = Doc(name);
    QVERIFY2(doc.Error.isEmpty(), qPrintable(doc.Error));

    const QByteArray mode = At(doc, 0x15300, 256);
    QCOMPARE(mode.mid(18, 4).toHex().toUpper(), QByteArray("05636500"));         // FM VFO 90.4 MHz
    QCOMPARE(mode.mid(28, 10).toHex().toUpper(), QByteArray("08B3C88008D24D000900")); // 146-148 MHz, 25k, FM

    const QByteArray func = At(doc, 0x15400, 256);
    QCOMPARE(func.mid(39, 3).toHex(), QByteArray("0a380f"));
    QCOMPARE(func.mid(47, 1).toHex(), QByteArray("38"));
    QCOMPARE(func.mid(100, 50), QByteArray("KVR-27P").leftJustified(50, '\0'));
    // No programming protection.
    QCOMPARE(func.mid(238, 18), QByteArray(18, char(0xFF)));
}

void Tst_Default_Docs::documents_differ_only_in_the_radio_languages()
{
    QVERIFY2(Cn.Error.isEmpty(), qPrintable(Cn.Error));
    QVERIFY2(En.Error.isEmpty(), qPrintable(En.Error));
    QCOMPARE(Cn.Bytes.size(), En.Bytes.size());
    QList<int> differing;
    for (int i = 0; i < Cn.Bytes.size(); ++i)
        if (Cn.Bytes[i] != En.Bytes[i])
            differing << Range_Start + i;
    QCOMPARE(differing, (QList<int>{0x15400, 0x15417}));
    QCOMPARE(int(At(Cn, 0x15400, 1)[0]), 0); // menus in simplified Chinese
    QCOMPARE(int(At(En, 0x15400, 1)[0]), 2); // menus in English
    QCOMPARE(int(At(Cn, 0x15417, 1)[0]), 0); // voice announcements in Chinese
    QCOMPARE(int(At(En, 0x15417, 1)[0]), 1); // voice announcements in English
}

// The image takes a template without migrating it, and writes it back byte for byte.
void Tst_Default_Docs::image_loads_and_writes_back_unchanged()
{
    QFETCH(QString, name);
    const Document &doc = Doc(name);
    QVERIFY2(doc.Error.isEmpty(), qPrintable(doc.Error));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    DATA_FILE_READ_WRITE image(dir.filePath("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(Shipped_Default(name)));
    QCOMPARE(int(image.Read_Ram_Layout_Version()), 2);
    QCOMPARE(image.Addr_Index.size(), (Range_End - Range_Start) / Line_Bytes);
    QCOMPARE(image.Read_String_From_Ram_File(0x1EB00, 6), QString("454447310200"));

    const QString out = dir.filePath("saved.PF");
    QVERIFY(image.Write_All_Ram_Data_to_File(out));
    QFile saved(out);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), doc.Text);
}

QTEST_GUILESS_MAIN(Tst_Default_Docs)
#include "tst_default_docs.moc"
