/*
 * Tests the spectrum page: the range checks and parsers, and what loading, editing and saving do
 * to the stored block at Mode_Settings. Memory builds the radio's contents area by area, Text
 * turns them into a document, and the image loaded from it feeds the page. The load itself writes:
 * it filters stored selections against what the image offers and repairs the custom range, so
 * tests compare bytes after Set_Windows_Data_From_SP_Read and again after
 * Save_Windows_Data_To_Ram. Menu entries are clicked by value and not by row, since what does not
 * count is left out of the lists.
 */
#include "extras/spectrum_block.h"
#include "extras/spectrum_form.h"
#include "run_folder.h"
#include "tests/extras/extras_fixtures.h"
#include "zones/band_check_menu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// The areas the spectrum page reads, as bytes by address.
struct Memory
{
    // Keyed by start address. Put relies on the map's order to find the area around an address,
    // and Text to write the lines in ascending order.
    QMap<int, QByteArray> Areas;
    bool Bitmap_Cleared = false;

    explicit Memory(char fill = char(0xFF))
    {
        Areas[0x8000] = QByteArray(1000 * 48, fill);
        Areas[Memory_Map::Channel_Present_Bitmap] = QByteArray(0x100, fill);
        Areas[Memory_Map::Mode_Settings] = QByteArray(0x200, fill);
        Areas[Memory_Map::Zone_Lists] = QByteArray(0x2000, fill);
        Areas[Memory_Map::Scan_Lists] = QByteArray(0x2000, fill);
        Areas[Memory_Map::Zone_Names] = QByteArray(0x800, fill); // zone and scan-list names
        QByteArray edges;
        DATA_FILE_READ_WRITE::Build_Default_Scan_Edge_Block(edges);
        Areas[Memory_Map::Scan_Edge] = edges;
    }
    void Put(int address, const QByteArray &bytes)
    {
        // upperBound finds the first area that starts after the address, so one step back is the
        // area that holds it. The address must not lie below 0x8000, the lowest key, and the bytes
        // must end inside the same area.
        auto it = Areas.upperBound(address);
        --it;
        it.value().replace(address - it.key(), bytes.size(), bytes);
    }
    // char() keeps the low 8 bits, so callers pass shifted values without masking: {300 >> 8, 300}
    // gives 01 2C.
    static QByteArray Bytes(std::initializer_list<int> values)
    {
        QByteArray bytes;
        for (int v : values)
            bytes.append(char(v));
        return bytes;
    }
    void Put_U32_BE(int address, quint32 v)
    {
        Put(address, Bytes({int(v >> 24), int(v >> 16), int(v >> 8), int(v)}));
    }
    // Scan edges store the low byte first, channels and the spectrum block the high byte:
    // 146,000,000 is 80 C8 B3 08 here and 08 B3 C8 80 there.
    void Put_U32_LE(int address, quint32 v)
    {
        Put(address, Bytes({int(v), int(v >> 8), int(v >> 16), int(v >> 24)}));
    }
    // Channel n present at hz.
    void Channel(int n, quint32 hz)
    {
        QByteArray bitmap = Areas[Memory_Map::Channel_Present_Bitmap];
        // Starts from an erased bitmap: only the channels placed here are present.
        if (!Bitmap_Cleared) {
            // fill with a size also resizes, so the area becomes 128 bytes: 1024 bits, enough for
            // the 1000 channels. The flag keeps a later call from wiping the channels already
            // placed.
            bitmap.fill('\0', 128);
            Bitmap_Cleared = true;
        }
        // Channel 5 is bit 5 of byte 0. Its 48-byte record begins with the frequency.
        bitmap[n / 8] = char(bitmap.at(n / 8) | (1 << (n % 8)));
        Areas[Memory_Map::Channel_Present_Bitmap] = bitmap;
        Put_U32_BE(0x8000 + 48 * n, hz);
    }
    void Member(int list_base, int list, int slot, int channel)
    {
        // A list takes 256 bytes, room for 128 channel numbers of two bytes, high byte first.
        // Slots that are not set keep the fill.
        Put(list_base + 256 * list + 2 * slot, Bytes({channel >> 8, channel}));
    }
    void Scan_Edge(int i, quint32 low, quint32 high, int step, int mode, const QByteArray &name = QByteArray())
    {
        // 16 bytes precede the first edge, and an edge takes 36: 24 of name, 4 of low limit, 4 of
        // high limit, step, modulation and two that stay as they are. Edge 2 starts at 16 + 72 =
        // 88.
        const int at = Memory_Map::Scan_Edge + 16 + 36 * i;
        QByteArray n = name;
        n.append(QByteArray(24 - n.size(), '\0'));
        Put(at, n);
        Put_U32_LE(at + 24, low);
        Put_U32_LE(at + 28, high);
        Put(at + 32, Bytes({step, mode}));
    }
    QString Text() const
    {
        QString text;
        for (auto it = Areas.begin(); it != Areas.end(); ++it)
            text += Fixture::Lines32(it.key(), it.value());
        return text;
    }
};

QString Block_Bytes(DATA_FILE_READ_WRITE &image, int offset, int count)
{
    return image.Read_String_From_Ram_File(Memory_Map::Mode_Settings + offset, count);
}

// Gives null when the value is not on offer, which the page decides from the image.
QListWidgetItem *Item_With_Value(BandCheckMenu *menu, int value)
{
    for (int i = 0; i < menu->list->count(); ++i)
        if (menu->list->item(i)->data(BandCheckMenu::Value_Role).toInt() == value)
            return menu->list->item(i);
    return nullptr;
}

// Emits the list's own signal in place of a mouse click. QVERIFY returns from this helper alone:
// the calling test is marked as failed but runs on.
void Click(BandCheckMenu *menu, int value)
{
    QListWidgetItem *item = Item_With_Value(menu, value);
    QVERIFY(item);
    emit menu->list->itemClicked(item);
}

} // namespace

class Tst_Spectrum_Page : public QObject
{
    Q_OBJECT

private:
    Spectrum_Limits Limits;

private slots:
    void Range_Check_data()
    {
        QTest::addColumn<uint>("low");
        QTest::addColumn<uint>("high");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("modulation");
        QTest::addColumn<bool>("valid");
        // Step and modulation are table indexes: steps 0, 1 and 4 are 2.5k, 3.125K and 8.33k, and
        // modulations 0, 1 and 2 are FM, FM-N and AM.
        QTest::newRow("default") << 146000000u << 148000000u << 9 << 0 << true;
        QTest::newRow("equal limits") << 146000000u << 146000000u << 0 << 0 << false;
        // A range has to be at least one step wide: 2,500 Hz passes with 2.5k and fails with
        // 3.125K.
        QTest::newRow("span equal to 2.5k") << 146000000u << 146002500u << 0 << 0 << true;
        QTest::newRow("span below 3.125K") << 146000000u << 146002500u << 1 << 0 << false;
        QTest::newRow("8.33k with FM") << 118000000u << 137000000u << 4 << 0 << false;
        QTest::newRow("8.33k with FM-N") << 118000000u << 137000000u << 4 << 1 << false;
        QTest::newRow("8.33k with AM") << 118000000u << 137000000u << 4 << 2 << true;
        QTest::newRow("below the limits") << 100000000u << 148000000u << 9 << 0 << false;
        QTest::newRow("above the limits") << 146000000u << 600000000u << 9 << 0 << false;
        QTest::newRow("step past the table") << 146000000u << 148000000u << 12 << 0 << false;
        QTest::newRow("modulation past the table") << 146000000u << 148000000u << 9 << 4 << false;
        QTest::newRow("reversed") << 148000000u << 146000000u << 9 << 0 << false;
    }
    void Range_Check()
    {
        QFETCH(uint, low);
        QFETCH(uint, high);
        QFETCH(int, step);
        QFETCH(int, modulation);
        QFETCH(bool, valid);
        QCOMPARE(isScanRangeValid({low, high, step, modulation}, Limits), valid);
    }

    void Whole_Limits_Are_Repaired()
    {
        const Scan_Range whole{Limits.Left, Limits.Right, 9, 0};
        QVERIFY(isScanRangeValid(whole, Limits));
        // The full limits are a valid range and are still replaced by the default of 146 to 148
        // MHz, so the repair looks at more than validity.
        QCOMPARE(repairCustomRange(whole, Limits).Low, 146000000u);
        const Scan_Range kept{150000000, 160000000, 5, 2};
        QCOMPARE(repairCustomRange(kept, Limits).High, 160000000u);
    }

    void Mhz_Texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<uint>("hz");
        QTest::newRow("plain") << "146.000000" << true << 146000000u;
        QTest::newRow("blanks around") << "  446.00625 " << true << 446006250u;
        QTest::newRow("whole MHz") << "146" << true << 146000000u;
        // Six decimals are whole hertz, so the seventh decides the rounding.
        QTest::newRow("rounded half up") << "146.0000005" << true << 146000001u;
        QTest::newRow("comma") << "146,5" << false << 0u;
        QTest::newRow("no number") << "abc" << false << 0u;
        QTest::newRow("negative") << "-146" << false << 0u;
        QTest::newRow("largest") << "4294.967295" << true << 4294967295u;
        QTest::newRow("past 32 bits") << "4294.967296" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("leading zeros") << "000147.000000" << true << 147000000u;
        QTest::newRow("many leading zeros") << "0000000000004294.967295" << true << 4294967295u;
        // Parsing does not look at the band: 0 Hz is a number like others, and the range check is
        // a separate step.
        QTest::newRow("zeros only") << "000000" << true << 0u;
        QTest::newRow("leading zeros past 32 bits") << "0004294.967296" << false << 0u;
        // This is 2^64 + 1, which would wrap to 1 in 64-bit arithmetic and pass for a small
        // number.
        QTest::newRow("twenty digits") << "18446744073709551617" << false << 0u;
        QTest::newRow("leading plus") << "+147.5" << true << 147500000u;
        QTest::newRow("plus alone") << "+" << false << 0u;
        QTest::newRow("two signs") << "+-147" << false << 0u;
        QTest::newRow("nan") << "nan" << false << 0u;
        QTest::newRow("inf") << "inf" << false << 0u;
        QTest::newRow("exponent overflow") << "1e999" << false << 0u;
    }
    void Mhz_Texts()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(uint, hz);
        quint32 value = 0;
        QCOMPARE(parseMHzText(text, &value), ok);
        if (ok)
            QCOMPARE(value, hz);
        QCOMPARE(Spectrum_Mhz_Text(146000000), QString("146.000000"));
    }

    // Typed limits reach the image as the numbers they are, whatever zeros lead them.
    void Typed_Limits_Saved_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("stored");
        // 08C30AC0 is 147,000,000 Hz and 08E93060 is 149,500,000 Hz, so the first four rows store
        // the same bytes.
        QTest::newRow("plain") << "147" << "149.5" << "08C30AC008E93060";
        QTest::newRow("leading zeros") << "000147.000000" << "0000149.500000" << "08C30AC008E93060";
        QTest::newRow("zeros before a short number") << "0000000147" << "00000000000149.5" << "08C30AC008E93060";
        QTest::newRow("leading plus") << "+147" << "+0149.5" << "08C30AC008E93060";
        // Both limits fail and get their defaults, 146,000,000 (08B3C880) and 148,000,000
        // (08D24D00). In the two rows after this one, the limit that parsed is kept.
        QTest::newRow("nan and inf") << "nan" << "inf" << "08B3C88008D24D00";
        // A limit that is no frequency becomes its default.
        QTest::newRow("low no number") << "abc" << "149.5" << "08B3C88008E93060";
        QTest::newRow("high past 32 bits") << "147" << "0004294.967296" << "08C30AC008D24D00";
    }
    void Typed_Limits_Saved()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, stored);
        Memory memory; // no scan edge counts: the custom range is chosen
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, memory.Text());
        SPECTRUM_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.findChild<QComboBox *>("comboBox_mode")->setCurrentIndex(1);
        QLineEdit *low_edit = page.findChild<QLineEdit *>("lineEdit_custom_lo");
        QLineEdit *high_edit = page.findChild<QLineEdit *>("lineEdit_custom_hi");
        // The edits are usable because the custom range is chosen; a disabled edit would not take
        // the keys typed below.
        QVERIFY(low_edit->isEnabled());
        low_edit->selectAll();
        QTest::keyClicks(low_edit, low);
        high_edit->selectAll();
        QTest::keyClicks(high_edit, high);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Custom_Low, 8), stored);
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Custom_Flag, 1), QString("01"));
    }

    void Name_Fields()
    {
        // A field of 24 bytes that are all 00 or all FF holds no name, and the fallback that was
        // passed in comes back.
        QCOMPARE(nameFromHexField(QString(48, '0'), "Z0"), QString("Z0"));
        QCOMPARE(nameFromHexField(QString(48, 'F'), "Z31"), QString("Z31"));
        QCOMPARE(nameFromHexField(QString::fromLatin1(QByteArray("HOME").toHex().toUpper()) + QString(40, '0'), "x"),
                 QString("HOME"));
    }

    // An unprogrammed block: the load picks what counts and writes the repairs at once.
    void Unprogrammed_Block_Repaired_On_Load()
    {
        Memory memory;
        memory.Channel(5, 145000000);
        memory.Channel(6, 50000000); // outside the limits
        memory.Member(Memory_Map::Zone_Lists, 1, 0, 6);
        // The member sits in slot 7 behind seven erased slots, so a search that stopped at the
        // first gap would miss it.
        memory.Member(Memory_Map::Zone_Lists, 3, 7, 5);
        memory.Member(Memory_Map::Scan_Lists, 7, 0, 5);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, memory.Text());
        SPECTRUM_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);

        QCOMPARE(page.findChild<QComboBox *>("comboBox_mode")->currentIndex(), 0);
        QCOMPARE(page.findChild<QComboBox *>("comboBox_speed")->currentIndex(), 0);
        // Four mask bytes, high byte first, then the custom flag. The erased mask does not count
        // as everything chosen: with no scan edge on offer, the custom range is turned on.
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Edge_Mask, 5), QString("0000000001"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Custom_Low, 10), QString("08B3C88008D24D000900"));
        // Bit 3 stands for zone 3; in the next mask, bit 7 for scan list 7 gives 80.
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Zone_Mask, 4), QString("00000008"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Scan_List_Mask, 4), QString("00000080"));
        // The combo boxes already show entry 0, but the load leaves the mode and speed bytes
        // erased and the save fills them in.
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Mode, 1), QString("FF"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Speed, 1), QString("FF"));
        // Only the zone and scan list that hold a channel within the limits are offered.
        QCOMPARE(page.Zone_Menu()->list->count(), 1);
        QCOMPARE(page.Zone_Menu()->list->item(0)->text(), QString::fromUtf8("区域3"));
        QCOMPARE(page.Edge_Menu()->list->count(), 1); // the custom range alone
        QCOMPARE(page.findChild<QToolButton *>("btn_edge")->text(), QString::fromUtf8("自定义"));

        const QString after_load = image.Ram_File_Text;
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Mode, 1), QString("00"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Speed, 1), QString("00"));
        // A save in centre-frequency mode changes nothing else.
        DATA_FILE_READ_WRITE before;
        Extras_Fixture::Load(before, after_load);
        QString a = before.Read_String_From_Ram_File(Memory_Map::Mode_Settings, 256);
        QString b = image.Read_String_From_Ram_File(Memory_Map::Mode_Settings, 256);
        // A byte is two hex digits, hence the factor 2. The expected block is the one after the
        // load with these two bytes set to 00.
        a.replace(2 * Spectrum_Byte::Mode, 2, "00").replace(2 * Spectrum_Byte::Speed, 2, "00");
        QCOMPARE(b, a);
        const QString saved = image.Ram_File_Text;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, saved);
    }

    void Choices_Saved()
    {
        Memory memory;
        for (int ch = 0; ch < 3; ++ch)
            memory.Channel(ch, 440000000 + ch * 25000);
        memory.Member(Memory_Map::Zone_Lists, 0, 0, 0);
        memory.Member(Memory_Map::Zone_Lists, 4, 3, 1);
        memory.Member(Memory_Map::Zone_Lists, 9, 0, 2);
        memory.Scan_Edge(2, 144000000, 146000000, 9, 0, "2M");
        memory.Scan_Edge(3, 118000000, 137000000, 4, 0, "AIR"); // 8.33k with FM: not offered
        memory.Scan_Edge(5, 430000000, 440000000, 6, 1);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, memory.Text());
        SPECTRUM_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // With an erased mask the first edge on offer is chosen: edge 2, so bit 2 gives 04. The
        // menu holds edges 2 and 5 and the custom range.
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Edge_Mask, 5), QString("0000000400"));
        QCOMPARE(page.Edge_Menu()->list->count(), 3);
        QCOMPARE(page.Edge_Menu()->list->item(0)->text(), QString("2M"));
        QCOMPARE(page.Edge_Menu()->list->item(1)->text(), QString("Edge 5"));

        // Scan edges 2 and 5 and the custom range, with a range of the user's own.
        page.findChild<QComboBox *>("comboBox_mode")->setCurrentIndex(1);
        // This adds edge 5 to edge 2, 04 + 20 = 24. The custom range has its own flag byte behind
        // the mask.
        Click(page.Edge_Menu(), 5);
        Click(page.Edge_Menu(), Spectrum_Custom_Edge_Value);
        QCOMPARE(page.findChild<QToolButton *>("btn_edge")->text(), QString::fromUtf8("已选2项 + 自定义"));
        QVERIFY(page.findChild<QLineEdit *>("lineEdit_custom_lo")->isEnabled());
        page.findChild<QLineEdit *>("lineEdit_custom_lo")->setText("150.5");
        page.findChild<QLineEdit *>("lineEdit_custom_hi")->setText("152");
        QComboBox *modulation = page.findChild<QComboBox *>("comboBox_custom_mode");
        // The modulation has to be set before the step: entry 4 is 8.33k in the list of 12, which
        // FM shortens to 11.
        modulation->setCurrentIndex(2); // AM offers 8.33k
        QComboBox *step = page.findChild<QComboBox *>("comboBox_custom_ts");
        QCOMPARE(step->count(), 12);
        step->setCurrentIndex(4);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Edge_Mask, 5), QString("0000002401"));
        // 150,500,000 and 152,000,000 Hz, then step 4 and modulation 2.
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Custom_Low, 10), QString("08F872A0090F56000402"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Mode, 1), QString("01"));

        // Back to FM: 8.33k is gone and 2.5k takes its place; 25k would have stayed.
        modulation->setCurrentIndex(0);
        QCOMPARE(step->count(), 11);
        QCOMPARE(step->currentText(), QString("2.5k"));
        // Found by text, since leaving out 8.33k moves up the entries behind it.
        step->setCurrentIndex(step->findText("25k"));
        modulation->setCurrentIndex(3);
        QCOMPARE(step->currentText(), QString("25k"));

        // Zones: the stored masks of the other modes stay.
        page.findChild<QComboBox *>("comboBox_mode")->setCurrentIndex(2);
        QCOMPARE(page.Zone_Menu()->list->count(), 3);
        // Zone 0, the first on offer, is already chosen, so bits 0 and 9 are set: 0201.
        Click(page.Zone_Menu(), 9);
        QCOMPARE(page.findChild<QToolButton *>("btn_zone")->text(), QString::fromUtf8("已选2项"));
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Zone_Mask, 4), QString("00000201"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Edge_Mask, 5), QString("0000002401"));

        // A retranslation keeps the choices.
        page.Retranslate_Windows_Text();
        QCOMPARE(page.findChild<QComboBox *>("comboBox_mode")->currentIndex(), 2);
        QCOMPARE(modulation->currentIndex(), 3);
        QCOMPARE(step->currentText(), QString("25k"));

        // Reopened, the choices come back.
        SPECTRUM_FORM reopened;
        reopened.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(reopened.findChild<QComboBox *>("comboBox_mode")->currentIndex(), 2);
        QCOMPARE(Check_Menu_Get_Mask(reopened.Zone_Menu(), 32), 0x201u);
        QCOMPARE(Check_Menu_Get_Mask(reopened.Edge_Menu(), 32), 0x24u);
        QCOMPARE(reopened.findChild<QLineEdit *>("lineEdit_custom_lo")->text(), QString("150.500000"));
    }

    void Stored_Selections_Filtered()
    {
        Memory memory;
        memory.Channel(0, 440000000);
        memory.Member(Memory_Map::Zone_Lists, 2, 0, 0);
        memory.Scan_Edge(0, 144000000, 146000000, 9, 0);
        // 108,000,000 and 585,000,000 Hz, with step 9 and modulation 0.
        memory.Put(Memory_Map::Mode_Settings + Spectrum_Byte::Custom_Low,
                   QByteArray::fromHex("066FF300" "22DE6440" "0900")); // exactly the limits
        memory.Put(Memory_Map::Mode_Settings + Spectrum_Byte::Edge_Mask, QByteArray::fromHex("0000000201")); // edge 1 is gone
        memory.Put(Memory_Map::Mode_Settings + Spectrum_Byte::Zone_Mask, QByteArray::fromHex("00000000"));
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, memory.Text());
        SPECTRUM_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // Edge 1 dropped; the custom flag stays set, the range is replaced by the default.
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Edge_Mask, 5), QString("0000000001"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Custom_Low, 4), QString("08B3C880"));
        QCOMPARE(Block_Bytes(image, Spectrum_Byte::Zone_Mask, 4), QString("00000004"));
    }

    void Documents_Keep_Their_Bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fixed_point");
        for (const char *name : {"Default_CN.PF", "Default_EN.PF"})
            QTest::newRow(name) << Shipped_Default_Text(name) << true;
        for (quint32 seed = 1; seed <= 2; ++seed) {
            Memory memory;
            for (auto it = memory.Areas.begin(); it != memory.Areas.end(); ++it)
                it.value() = Extras_Fixture::Noise(it.value().size(), seed * 977 + quint32(it.key()));
            // Noise may need repairs on load, so the first save is not required to match the text.
            QTest::newRow(qPrintable(QString("random %1").arg(seed))) << memory.Text() << false;
        }
    }
    void Documents_Keep_Their_Bytes()
    {
        QFETCH(QString, text);
        QFETCH(bool, fixed_point);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, text);
        SPECTRUM_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        if (fixed_point)
            QCOMPARE(image.Ram_File_Text, text);
        const QString first = image.Ram_File_Text;
        // Only bytes 26 and 28-51 of the mode block may have changed.
        DATA_FILE_READ_WRITE original;
        Extras_Fixture::Load(original, text);
        const QString was = original.Read_String_From_Ram_File(Memory_Map::Mode_Settings, 256);
        const QString now = image.Read_String_From_Ram_File(Memory_Map::Mode_Settings, 256);
        // Compares the block in pairs of hex digits. Byte 27 lies between the page's bytes and
        // must stay as it was.
        for (int b = 0; b < 256; ++b)
            if (was.mid(2 * b, 2) != now.mid(2 * b, 2))
                QVERIFY2(b == 26 || (b >= 28 && b <= 51), qPrintable(QString::number(b)));
        // Repairs have to settle in one pass: a second load and save may not change what the first
        // one wrote.
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, first);
    }
};

QTEST_MAIN(Tst_Spectrum_Page)
#include "tst_spectrum_page.moc"
