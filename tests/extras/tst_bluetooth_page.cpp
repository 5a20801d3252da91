/*
 * Checks that the Bluetooth page shows the stored settings bytes in its combo boxes and writes
 * back just what was chosen. A test puts a 256-byte block into a document of noise, loads it into
 * an image, lets the page read it, and compares the box indexes or the image after saving. The
 * page must read the image before it saves, since untouched bytes have to come back as they were
 * stored.
 */
#include "extras/bluetooth_form.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "tests/extras/extras_fixtures.h"

#include <QComboBox>
#include <QtTest>

namespace {

// The block fills the second half of the 0x200-byte mode settings area, which the tests address as
// Function_Settings. It must be 256 bytes long, because replace would otherwise change the area's
// size. The area's address is the seed, so the noise is the same on every run.
QString Block_Document(const QByteArray &function_block)
{
    return Extras_Fixture::Document([&](int at, int size) {
        QByteArray bytes = Extras_Fixture::Noise(size, quint32(at));
        if (at == Memory_Map::Mode_Settings)
            bytes.replace(0x100, 0x100, function_block);
        return bytes;
    });
}

// The name must match the box's object name exactly, since findChild gives null otherwise.
QComboBox *Box(QWidget &page, const char *name)
{
    return page.findChild<QComboBox *>(QString::fromLatin1(name));
}

} // namespace

class Tst_Bluetooth_Page : public QObject
{
    Q_OBJECT

private slots:
    void Lists()
    {
        BLUETOOTH_FORM page;
        QCOMPARE(Box(page, "comboBox_6")->count(), 36);
        // The steps are uneven, so an index cannot be turned into seconds by a formula: 22 is 60
        // seconds, 29 is 150 and 34 is 300.
        QCOMPARE(Box(page, "comboBox_6")->itemText(0), QString::fromUtf8("1秒"));
        QCOMPARE(Box(page, "comboBox_6")->itemText(22), QString::fromUtf8("60秒"));
        QCOMPARE(Box(page, "comboBox_6")->itemText(29), QString::fromUtf8("150秒"));
        QCOMPARE(Box(page, "comboBox_6")->itemText(34), QString::fromUtf8("300秒"));
        QCOMPARE(Box(page, "comboBox_6")->itemText(35), QString::fromUtf8("无限"));
        QCOMPARE(Box(page, "comboBox_4")->count(), 8);
        page.Retranslate_Windows_Text();
        // Translating again must not add the entries a second time or lose the choice.
        QCOMPARE(Box(page, "comboBox_0")->count(), 2);
        QCOMPARE(Box(page, "comboBox_0")->currentIndex(), 0);
    }

    // What a stored byte shows: the mode and hold time fall back, the rest show nothing.
    void Stored_Bytes_Shown_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::newRow("hold FF is unlimited") << 75 << 0xFF << "comboBox_6" << 35;
        // 0x24 is 36, one past the last index, so it falls back to unlimited at 35; 0x22 is 34,
        // the longest timed entry.
        QTest::newRow("hold 36 is unlimited") << 75 << 0x24 << "comboBox_6" << 35;
        QTest::newRow("hold 34") << 75 << 0x22 << "comboBox_6" << 34;
        QTest::newRow("mode 2 is master") << 69 << 0x02 << "comboBox_5" << 0;
        QTest::newRow("mode slave") << 69 << 0x01 << "comboBox_5" << 1;
        // Index -1 is a combo box with nothing selected.
        QTest::newRow("switch FF shows nothing") << 64 << 0xFF << "comboBox_0" << -1;
        // Box numbers do not follow byte order: bytes 65 and 66 go to boxes 2 and 1, and bytes 67
        // and 68 to boxes 4 and 3.
        QTest::newRow("own mic is byte 65") << 65 << 0x01 << "comboBox_2" << 1;
        QTest::newRow("own speaker is byte 66") << 66 << 0x01 << "comboBox_1" << 1;
        QTest::newRow("mic gain is byte 67") << 67 << 0x07 << "comboBox_4" << 7;
        QTest::newRow("speaker gain is byte 68") << 68 << 0x03 << "comboBox_3" << 3;
    }
    void Stored_Bytes_Shown()
    {
        QFETCH(int, byte);
        QFETCH(int, value);
        QFETCH(QString, box);
        QFETCH(int, index);
        QByteArray block(256, '\0');
        block[byte] = char(value);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Block_Document(block));
        const QString before = image.Ram_File_Text;
        BLUETOOTH_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Box(page, qPrintable(box))->currentIndex(), index);
        // Unchanged, every byte stays as stored.
        page.Save_Windows_Data_To_Ram(&image);
        // A fallback is for display: a hold byte of FF shows index 35 but must not be saved as
        // 0x23.
        QCOMPARE(image.Ram_File_Text, before);
    }

    void Choices_Reach_Their_Bytes()
    {
        QByteArray block(256, char(0xFF));
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Block_Document(block));
        BLUETOOTH_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        Pick(Box(page, "comboBox_0"), 1);
        Pick(Box(page, "comboBox_5"), 0); // master chosen over an erased byte
        Pick(Box(page, "comboBox_1"), 1);
        Pick(Box(page, "comboBox_2"), 0);
        Pick(Box(page, "comboBox_4"), 6);
        Pick(Box(page, "comboBox_3"), 2);
        // The erased hold byte already shows index 35, yet picking that entry counts as a choice
        // and stores 0x23.
        Pick(Box(page, "comboBox_6"), 35);
        page.Save_Windows_Data_To_Ram(&image);
        // Bytes 64 to 69 read 01 00 01 06 02 00, bytes 70 to 74 stay FF, and byte 75 is 0x23,
        // which is index 35.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Function_Settings + 64, 12),
                 QString("010001060200") + "FFFFFFFFFF" + "23");
        // Bytes outside 64-69 and 75 stay erased.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Function_Settings, 64), QString(128, 'F'));
        // 76 + 180 = 256 reaches the end of the block, and each byte gives two hex digits.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Function_Settings + 76, 180), QString(360, 'F'));

        BLUETOOTH_FORM reopened;
        reopened.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Box(reopened, "comboBox_4")->currentIndex(), 6);
        QCOMPARE(Box(reopened, "comboBox_6")->currentIndex(), 35);
    }

    void Default_Documents_Unchanged()
    {
        for (const char *name : {"Default_CN.PF", "Default_EN.PF"}) {
            const QString text = Shipped_Default_Text(name);
            DATA_FILE_READ_WRITE image;
            Extras_Fixture::Load(image, text);
            BLUETOOTH_FORM page;
            page.Set_Windows_Data_From_SP_Read(&image);
            page.Save_Windows_Data_To_Ram(&image);
            // Reading and saving without a choice must leave the whole text identical.
            QCOMPARE(image.Ram_File_Text, text);
        }
    }
};

QTEST_MAIN(Tst_Bluetooth_Page)
#include "tst_bluetooth_page.moc"
