/*
 * Tests the FM radio page on three levels: conversions between stored bytes and shown text,
 * documents that are loaded and saved, and edits made through the page's widgets. A page test
 * loads a document text into an image, fills the edits with Set_Windows_Data_From_SP_Read, types,
 * calls Save_Windows_Data_To_Ram and compares the image's bytes as upper-case hex. The load has to
 * come before the edits, since it overwrites what the widgets show. The rules for leaving an edit
 * run on editingFinished, which the tests emit by hand; where they leave it out, the save has to
 * finish the half-typed text itself.
 */
#include "dialog_answer.h"
#include "extras/fm_radio_block.h"
#include "extras/fm_radio_form.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "tests/extras/extras_fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QtTest>

namespace {

// The lookup goes by object name and gives null for a name the form does not have, so these
// strings have to follow the form's widget names.
QLineEdit *Edit(QWidget &page, const QString &name)
{
    return page.findChild<QLineEdit *>(name);
}

// A memory's two edits are numbered as a pair, with the frequency on the even number: memory 0 is
// lineEdit_2, memory 17 lineEdit_36 and memory 31 lineEdit_64. The VFO follows as lineEdit_65.
QLineEdit *Frequency(QWidget &page, int memory)
{
    return Edit(page, QString("lineEdit_%1").arg(2 * memory + 2));
}

// The odd numbers, except that memory 0 has plain lineEdit and not lineEdit_1. Memory 5 is
// lineEdit_11.
QLineEdit *Name(QWidget &page, int memory)
{
    return Edit(page, memory == 0 ? QString("lineEdit") : QString("lineEdit_%1").arg(2 * memory + 1));
}

// As the user types: the page tells typing from its own changes.
void Type(QLineEdit *edit, const QString &text)
{
    // Backspace on the selection empties the edit first, so an empty text works too: keyClicks
    // then sends nothing, and the edit was still cleared by a key. setText would not do, as it
    // emits textChanged but not textEdited.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The hex text of a settings block of 256 bytes of fill, with some bytes put in.
QString Block(char fill, const QMap<int, QByteArray> &bytes = {})
{
    QByteArray block(256, fill);
    // The keys are byte offsets. A replacement is as long as what it overwrites, so the block
    // keeps its 256 bytes, or 512 hex digits, as long as no entry runs past the end.
    for (auto it = bytes.begin(); it != bytes.end(); ++it)
        block.replace(it.key(), it.value().size(), it.value());
    return QString::fromLatin1(block.toHex().toUpper());
}

QString Erased_Document()
{
    return Extras_Fixture::Document([](int, int size) { return QByteArray(size, char(0xFF)); });
}

// The bytes this page owns: the memories, bitmap bytes 0-3, mode and VFO, switch.
bool Owned(int address)
{
    using namespace Memory_Map;
    // 32 memories of 32 bytes take 0x400 bytes, and one bit for each takes 4 bitmap bytes. The
    // mode is byte 9 and the VFO bytes 18 to 21 of its block; the upper bounds here are exclusive.
    return (address >= Fm_Memories && address < Fm_Memories + 0x400)
           || (address >= Fm_Present_Bitmap && address < Fm_Present_Bitmap + 4) || address == Mode_Settings + 9
           || (address >= Mode_Settings + 18 && address < Mode_Settings + 22) || address == Function_Settings + 4;
}

// The document without its lines of 32 bytes from first up to last.
QString Without_Lines(const QString &text, int first, int last)
{
    QString out;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line opens with its address as 8 hex digits. SkipEmptyParts matters here: the empty
        // piece after the last newline would otherwise read as address 0. Both ends are inclusive,
        // so first == last drops a single line.
        const int address = line.left(8).toInt(nullptr, 16);
        if (address < first || address > last)
            out += line + QLatin1Char('\n');
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in order and repeats a test for each row of the slot with the
// same name plus _data. Tests that need an image or a page build their own, so no state passes
// from one to the next.
class Tst_Fm_Radio_Page : public QObject
{
    Q_OBJECT

private slots:
    // The band runs from 64,000,000 up to, but not including, 108,100,000 Hz. Stored values are
    // truncated to 100 kHz, so 108,099,999 still shows as 108.0, and a value outside the band
    // gives an empty text, not the nearest limit.
    void Frequency_Text_data()
    {
        QTest::addColumn<uint>("hz");
        QTest::addColumn<QString>("text");
        QTest::newRow("lowest") << 64000000u << "64.0";
        QTest::newRow("highest, truncated") << 108099999u << "108.0";
        QTest::newRow("below") << 63999999u << "";
        QTest::newRow("above") << 108100000u << "";
        QTest::newRow("90.4") << 90400000u << "90.4";
        QTest::newRow("100.0") << 100000000u << "100.0";
        QTest::newRow("erased") << 0xFFFFFFFFu << "";
    }
    void Frequency_Text()
    {
        QFETCH(uint, hz);
        QFETCH(QString, text);
        QCOMPARE(Fm_Frequency_Text(hz), text);
    }

    // Typed text follows other rules than stored hertz: it is rounded to one decimal and then held
    // within the band. 107.96 becomes 108.0, while 63.9 and -95 become 64.0.
    void Typed_Frequency_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("below the band") << "63.9" << "64.0";
        QTest::newRow("top") << "108" << "108.0";
        QTest::newRow("rounds up to the top") << "107.96" << "108.0";
        QTest::newRow("no number") << "abc" << "64.0";
        QTest::newRow("rounded") << "95.26" << "95.3";
        QTest::newRow("whole") << "95" << "95.0";
        QTest::newRow("minus") << "-95" << "64.0";
        // Comparisons with nan are false, so a clamp built on them can let it through. It has to
        // be caught on its own.
        QTest::newRow("nan") << "nan" << "64.0";
        QTest::newRow("inf") << "inf" << "64.0";
        QTest::newRow("-nan") << "-nan" << "64.0";
        QTest::newRow("overflow") << "1e999" << "64.0";
    }
    void Typed_Frequency()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(Fm_Normalize_Frequency_Text(typed), shown);
        // What is stored must be a whole multiple of 100 kHz: 95.3 has to give 95,300,000 and not
        // a neighbour left over from binary fractions.
        QCOMPARE(Fm_Text_To_Hz(shown) % 100000, 0u);
    }

    void Stored_Names_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("zero padded") << QByteArray("FM ONE") << "FM ONE";
        QTest::newRow("trailing 0x01") << QByteArray("ABC\x01\x01") << "ABC";
        // The length 5 is needed because the constructor would otherwise stop at the first zero
        // byte. The zeros in the middle are taken out and do not end the name, so the B still
        // counts.
        QTest::newRow("three zero bytes dropped first") << QByteArray("A\0\0\0B", 5) << "AB";
        QTest::newRow("utf-8") << QByteArray("\xE6\x94\xB6\xE9\x9F\xB3") << QString::fromUtf8("收音");
    }
    void Stored_Names()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, name);
        QByteArray bytes = field;
        // A name field is 24 bytes, or 48 hex digits, so a row may hold at most 24 bytes.
        bytes.append(QByteArray(24 - bytes.size(), '\0'));
        QCOMPARE(Fm_Decode_Name(QString::fromLatin1(bytes.toHex().toUpper())), name);
    }

    // The switch in 0x15400, the mode and VFO in 0x15300, as the page shows them.
    void Settings_Decoding_data()
    {
        // The mode byte is 5 for frequency mode and 6 for channel mode, and decoding subtracts 5.
        // A byte of 0 therefore gives -5 and 0xFF gives 250: bytes that match no list entry are
        // passed on unclamped.
        QTest::addColumn<QString>("functions");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<int>("fm_switch");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("vfo");
        QTest::newRow("on, channel mode, 100.0")
            << Block(0, {{4, "\x01"}}) << Block(0, {{9, "\x06"}, {18, QByteArray::fromHex("05F5E100")}}) << 1 << 1
            << "100.0";
        QTest::newRow("off, frequency mode, lowest")
            << Block(0) << Block(0, {{9, "\x05"}, {18, QByteArray::fromHex("03D09000")}}) << 0 << 0 << "64.0";
        QTest::newRow("highest, truncated")
            << Block(0) << Block(0, {{18, QByteArray::fromHex("0671799F")}}) << 0 << -5 << "108.0";
        // 067179A0 is 108,100,000 Hz, one more than in the row above and the first value past the
        // band. A VFO out of band falls back to 90.4, where a memory's text would be empty.
        QTest::newRow("VFO above the band")
            << Block(0) << Block(0, {{18, QByteArray::fromHex("067179A0")}}) << 0 << -5 << "90.4";
        QTest::newRow("erased: beyond the lists, VFO beyond 32 bits signed")
            << Block(char(0xFF)) << Block(char(0xFF)) << 255 << 250 << "90.4";
        // A block that is absent or unreadable counts as zeros: switch 0, mode 0 - 5 = -5, and a
        // VFO of 0 Hz, which is replaced by 90.4.
        QTest::newRow("blocks missing") << QString() << QString() << 0 << -5 << "90.4";
        QTest::newRow("not hex") << QString(512, 'Z') << QString(512, 'Z') << 0 << -5 << "90.4";
    }
    void Settings_Decoding()
    {
        QFETCH(QString, functions);
        QFETCH(QString, modes);
        QFETCH(int, fm_switch);
        QFETCH(int, mode);
        QFETCH(QString, vfo);
        const Fm_Settings values = Decode_Fm_Settings(functions, modes);
        QCOMPARE(values.Switch, fm_switch);
        QCOMPARE(values.Mode, mode);
        QCOMPARE(values.Vfo_Frequency, vfo);
    }

    // Only the page's bytes change, and a field left out (-1, empty) keeps them.
    void Settings_Encoding_data()
    {
        QTest::addColumn<int>("fm_switch");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("vfo");
        QTest::addColumn<QString>("functions");
        QTest::addColumn<QString>("modes");
        // The 0xAA fill makes a stray write visible: the expected blocks differ from it in byte 4
        // of the one and bytes 9 and 18 to 21 of the other.
        QTest::newRow("every field")
            << 1 << 1 << "100.0" << Block(char(0xAA), {{4, "\x01"}})
            << Block(char(0xAA), {{9, "\x06"}, {18, QByteArray::fromHex("05F5E100")}});
        // QByteArray(1, 0) is one zero byte. The literal "\x00" would turn into an empty array and
        // put nothing in.
        QTest::newRow("off, frequency mode, 90.4")
            << 0 << 0 << "90.4" << Block(char(0xAA), {{4, QByteArray(1, 0)}})
            << Block(char(0xAA), {{9, "\x05"}, {18, QByteArray::fromHex("05636500")}});
        QTest::newRow("nothing") << -1 << -1 << "" << Block(char(0xAA)) << Block(char(0xAA));
        QTest::newRow("VFO alone")
            << -1 << -1 << "108.0" << Block(char(0xAA)) << Block(char(0xAA), {{18, QByteArray::fromHex("066FF300")}});
    }
    void Settings_Encoding()
    {
        QFETCH(int, fm_switch);
        QFETCH(int, mode);
        QFETCH(QString, vfo);
        QFETCH(QString, functions);
        QFETCH(QString, modes);
        Fm_Settings values;
        values.Switch = fm_switch;
        values.Mode = mode;
        values.Vfo_Frequency = vfo;
        QString functions_block = Block(char(0xAA));
        QString modes_block = Block(char(0xAA));
        Encode_Fm_Settings(values, functions_block, modes_block);
        QCOMPARE(functions_block, functions);
        QCOMPARE(modes_block, modes);
        // What encoding wrote decodes to the same fields.
        const Fm_Settings back = Decode_Fm_Settings(functions_block, modes_block);
        // A field left out still has its 0xAA bytes, which do not decode to -1 or to an empty
        // text, so there is nothing to compare.
        if (fm_switch >= 0)
            QCOMPARE(back.Switch, fm_switch);
        if (mode >= 0)
            QCOMPARE(back.Mode, mode);
        if (!vfo.isEmpty())
            QCOMPARE(back.Vfo_Frequency, vfo);
    }

    void Record_Encoding()
    {
        // A record is 32 bytes: 4 of frequency with the high byte first, 24 of name and 4 spare
        // ones at FF. Three letters leave 21 zero bytes, the 42 zeros here.
        QCOMPARE(Encode_Fm_Record("90.4", "ABC"), QString("05636500414243") + QString(42, '0') + "FFFFFFFF");
        // A name never spills into the spare bytes.
        const QString record = Encode_Fm_Record("100.0", QString::fromUtf8("收音机收音机收音机"));
        // Nine characters of 3 UTF-8 bytes make 27, more than the 24 the field holds, so the name
        // has to be cut and the record must not grow.
        QCOMPARE(record.size(), 64);
        QVERIFY(record.endsWith("FFFFFFFF"));
    }

    // Open then save changes nothing; a random document changes only this page's bytes, once.
    void Load_Save_Keeps_Documents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fixed_point");
        for (const char *name : {"Default_CN.PF", "Default_EN.PF"})
            QTest::newRow(name) << Shipped_Default_Text(name) << true;
        QTest::newRow("erased") << Erased_Document() << true;
        QTest::newRow("zeroed") << Extras_Fixture::Document([](int, int size) { return QByteArray(size, '\0'); }) << true;
        // The area's address is added to the seed so that areas differ in their noise. Noise can
        // hold set bitmap bits over frequencies out of band and names that are no UTF-8, and the
        // save must leave these alone too.
        for (quint32 seed = 1; seed <= 3; ++seed)
            QTest::newRow(qPrintable(QString("random %1").arg(seed)))
                << Extras_Fixture::Document([seed](int at, int size) { return Extras_Fixture::Noise(size, seed + at); })
                << true;
    }
    void Load_Save_Keeps_Documents()
    {
        QFETCH(QString, text);
        QFETCH(bool, fixed_point);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, text);
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        if (fixed_point)
            QCOMPARE(image.Ram_File_Text, text);
        const QString first = image.Ram_File_Text;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, first);
    }

    void Edits_Reach_The_Image()
    {
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Extras_Fixture::Document([](int at, int size) {
            QByteArray bytes(size, char(0xFF));
            // The fixture fills whole areas, and the bitmap lies 0x180 bytes into its own. Its
            // first four bytes are cleared so that no memory is in use; the 5A bytes behind them
            // show whether a save reaches too far.
            if (at == Memory_Map::Fm_Present_Bitmap - 0x180)
                bytes.replace(0x180, 8, QByteArray("\x00\x00\x00\x00\x5A\x5A\x5A\x5A", 8));
            return bytes;
        }));
        const QString before = image.Ram_File_Text;
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);

        // Memory 0 gets no editingFinished, so both of its texts are taken over by the save.
        Type(Frequency(page, 0), "90.4");
        Type(Name(page, 0), "ABC");
        // Memory 17: a frequency typed into an empty row gets the default name.
        Type(Frequency(page, 17), "95");
        emit Frequency(page, 17)->editingFinished();
        QCOMPARE(Name(page, 17)->text(), QString("FM-17"));
        QCOMPARE(Frequency(page, 17)->text(), QString("95.0"));
        // Memory 5: a name without frequency gets 90.4.
        Type(Name(page, 5), "X");
        emit Name(page, 5)->editingFinished();
        QCOMPARE(Frequency(page, 5)->text(), QString("90.4"));
        // Memory 31: still being typed when the save comes.
        Type(Frequency(page, 31), "95.26");
        // Entry 1 of the two lists is the switch turned on and channel mode, stored as 01 and 06.
        Pick(page.findChild<QComboBox *>("comboBox_1"), 1);
        Pick(page.findChild<QComboBox *>("comboBox_2"), 1);
        // The VFO has no empty state, unlike a memory: the save puts 90.4 in both the edit and the
        // image.
        Type(Edit(page, "lineEdit_65"), "");
        page.Save_Windows_Data_To_Ram(&image);

        // The save rounds 95.26 up, supplies the default name and shows both in the row.
        // 95,300,000 Hz is 05AE29A0.
        QCOMPARE(Frequency(page, 31)->text(), QString("95.3"));
        QCOMPARE(Name(page, 31)->text(), QString("FM-31"));
        QCOMPARE(Edit(page, "lineEdit_65")->text(), QString("90.4"));
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories, 32),
                 QString("05636500414243") + QString(42, '0') + "FFFFFFFF");
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories + 31 * 32, 4), QString("05AE29A0"));
        // Memories 0, 5 and 17 and 31 in use; bytes 4-7 kept.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Present_Bitmap, 8), QString("21000280") + "5A5A5A5A");
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Function_Settings + 4, 1), QString("01"));
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Mode_Settings + 9, 1), QString("06"));
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Mode_Settings + 18, 4), QString("05636500"));
        // Nothing but the page's own bytes moved.
        const QByteArray old_bytes = image.Read_Bytes_From_Ram_File(0, 0); // keeps the index warm
        Q_UNUSED(old_bytes);
        DATA_FILE_READ_WRITE original;
        Extras_Fixture::Load(original, before);
        // 0x200 bytes from Fm_Memories cover memories 0 to 15. From Mode_Settings they run on into
        // the switch block, which starts 0x100 bytes later.
        for (int address : {Memory_Map::Fm_Memories, Memory_Map::Fm_Present_Bitmap - 0x180, Memory_Map::Mode_Settings}) {
            const QByteArray was = original.Read_Bytes_From_Ram_File(address, 0x200);
            const QByteArray now = image.Read_Bytes_From_Ram_File(address, 0x200);
            for (int i = 0; i < was.size(); ++i)
                if (was.at(i) != now.at(i))
                    QVERIFY2(Owned(address + i), qPrintable(QString::number(address + i, 16)));
        }

        // Reopened, the memories come back; emptying a frequency frees its memory.
        FM_RADIO_FORM reopened;
        reopened.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Name(reopened, 0)->text(), QString("ABC"));
        QCOMPARE(Frequency(reopened, 5)->text(), QString("90.4"));
        QCOMPARE(reopened.findChild<QComboBox *>("comboBox_2")->currentIndex(), 1);
        Type(Frequency(reopened, 0), "");
        emit Frequency(reopened, 0)->editingFinished();
        QVERIFY(Name(reopened, 0)->text().isEmpty());
        reopened.Save_Windows_Data_To_Ram(&image);
        // The whole record goes back to FF, spare bytes included. Bitmap byte 0 falls from 21 to
        // 20, which leaves memory 5 in use.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories, 32), QString(64, 'F'));
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Present_Bitmap, 1), QString("20"));
    }

    // A document that lacks some of the page's lines: an edit that needs them is told, and the page
    // shows the document again; an edit whose bytes are all there is stored without a word.
    void Edits_Of_Missing_Lines_data()
    {
        using namespace Memory_Map;
        QTest::addColumn<int>("first"); // the lines missing
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("switch_picked");
        QTest::addColumn<int>("memory"); // typed into, or -1
        QTest::addColumn<bool>("told");
        // A record fills one 32-byte line, so taking out the line at this address removes memory 3
        // and nothing else.
        const int memory_3 = Fm_Memories + 3 * 32;
        QTest::newRow("switch block missing, switch picked") << Function_Settings << Function_Settings + 255 << true << -1
                                                             << true;
        // Nothing in the switch block was edited, so its absence is no reason for a message and
        // the memory is stored.
        QTest::newRow("switch block missing, memory typed") << Function_Settings << Function_Settings + 255 << false << 3
                                                            << false;
        QTest::newRow("record missing, its memory typed") << memory_3 << memory_3 << false << 3 << true;
        QTest::newRow("record missing, another memory typed") << memory_3 << memory_3 << false << 4 << false;
        // The record of memory 4 is there but its bitmap byte is not. The edit needs both, so
        // neither may be written.
        QTest::newRow("bitmap missing, memory typed") << Fm_Present_Bitmap << Fm_Present_Bitmap << false << 4 << true;
    }
    void Edits_Of_Missing_Lines()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, switch_picked);
        QFETCH(int, memory);
        QFETCH(bool, told);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Without_Lines(Erased_Document(), first, last));
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        if (switch_picked)
            Pick(page.findChild<QComboBox *>("comboBox_1"), 1);
        if (memory >= 0) {
            Type(Frequency(page, memory), "95");
            emit Frequency(page, memory)->editingFinished();
        }
        // Clear drops what an earlier row left behind. The answer has to be queued before the
        // save, because the box opens inside that call and the test gets no turn until it is
        // closed.
        Dialog_Answer::Clear();
        if (told)
            Dialog_Answer::Accept_Message_Box();
        page.Save_Windows_Data_To_Ram(&image);
        // Nothing pending means the queued answer was used up; the count of seen boxes also
        // catches a message that nobody should have got.
        QCOMPARE(Dialog_Answer::Pending(), 0);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), told ? 1 : 0);
        if (switch_picked)
            QCOMPARE(page.findChild<QComboBox *>("comboBox_1")->currentIndex(), 0); // a missing byte reads 0
        // Without a typed memory there is no record to look at, and 32 * -1 would address the
        // bytes before the memories.
        if (memory < 0)
            return;
        const QString record = image.Read_String_From_Ram_File(Memory_Map::Fm_Memories + 32 * memory, 4);
        const QString bitmap = image.Read_String_From_Ram_File(Memory_Map::Fm_Present_Bitmap, 1);
        if (told) {
            // The typed 95.0 is gone again. A missing line reads as an empty text, and bytes that
            // are there must still be erased, so a half-stored memory fails here.
            QVERIFY(Frequency(page, memory)->text().isEmpty());
            QVERIFY(record.isEmpty() || record == QString(8, 'F'));
            QVERIFY(bitmap.isEmpty() || bitmap == QString("FF"));
        } else {
            QCOMPARE(Frequency(page, memory)->text(), QString("95.0"));
            QCOMPARE(record, QString("05A995C0"));
        }
    }

    // A text that is no finite number counts as 0 in the memories and the VFO edit alike, and the
    // save stores 64.0 MHz, never 0 Hz.
    void Non_Numbers_Store_The_Lowest_Frequency_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nan") << "nan";
        QTest::newRow("NaN") << "NaN";
        QTest::newRow("-nan") << "-nan";
        QTest::newRow("inf") << "inf";
        QTest::newRow("-inf") << "-inf";
        QTest::newRow("overflow") << "1e999";
        QTest::newRow("letters") << "abc";
    }
    void Non_Numbers_Store_The_Lowest_Frequency()
    {
        QFETCH(QString, typed);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Erased_Document());
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // Memory 0 goes through editingFinished and memory 9 through the save, while the VFO edit
        // tries both in turn. They have to agree on 64.0, stored as 03D09000.
        Type(Frequency(page, 0), typed);
        emit Frequency(page, 0)->editingFinished();
        QCOMPARE(Frequency(page, 0)->text(), QString("64.0"));
        // Still being typed when the save comes.
        Type(Frequency(page, 9), typed);
        Type(Edit(page, "lineEdit_65"), typed);
        emit Edit(page, "lineEdit_65")->editingFinished();
        QCOMPARE(Edit(page, "lineEdit_65")->text(), QString("64.0"));
        Type(Edit(page, "lineEdit_65"), typed);
        page.Save_Windows_Data_To_Ram(&image);

        QCOMPARE(Frequency(page, 9)->text(), QString("64.0"));
        QCOMPARE(Edit(page, "lineEdit_65")->text(), QString("64.0"));
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories, 4), QString("03D09000"));
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories + 9 * 32, 4), QString("03D09000"));
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Mode_Settings + 18, 4), QString("03D09000"));
    }

    // A memory whose frequency is retyped keeps the name bytes it was stored with while its name
    // edit still shows what was loaded: bytes that are no UTF-8 never come back as EF BF BD.
    void Untouched_Name_Keeps_Its_Bytes_data()
    {
        QTest::addColumn<QByteArray>("name"); // 24 bytes
        // This row and the next are not valid UTF-8, so decoding and encoding them again would
        // change the bytes. The plain row shows that a name which survives the round trip is kept
        // as well.
        QTest::newRow("GBK") << QByteArray("\xC4\xE3\xBA\xC3").leftJustified(24, '\0');
        QTest::newRow("half a character") << QByteArray("AB\xE4\xB8").leftJustified(24, '\0');
        QTest::newRow("plain") << QByteArray("NEWS").leftJustified(24, '\0');
    }
    void Untouched_Name_Keeps_Its_Bytes()
    {
        QFETCH(QByteArray, name);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Extras_Fixture::Document([&name](int at, int size) {
            QByteArray bytes(size, char(0xFF));
            if (at == Memory_Map::Fm_Memories)
                bytes.replace(0, 28, QByteArray("\x05\x63\x65\x00", 4) + name); // 90.4 MHz
            if (at == Memory_Map::Fm_Present_Bitmap - 0x180)
                bytes.replace(0x180, 1, QByteArray("\x01", 1));
            return bytes;
        }));
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        // An empty name edit would be given the default name once the frequency is left, and the
        // stored bytes would be lost, so the test first makes sure that something is shown.
        QVERIFY(!Name(page, 0)->text().isEmpty());
        Type(Frequency(page, 0), "95.5");
        emit Frequency(page, 0)->editingFinished();
        page.Save_Windows_Data_To_Ram(&image);
        // 05B136E0 is 95,500,000 Hz; the 24 bytes behind it are the name exactly as loaded.
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories, 28),
                 QString::fromLatin1(QByteArray("\x05\xB1\x36\xE0", 4).toHex().toUpper() + name.toHex().toUpper()));
        // Once the name is typed over, its text is stored.
        Type(Name(page, 0), "KISS");
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories + 4, 24),
                 QString::fromLatin1(QByteArray("KISS").leftJustified(24, '\0').toHex().toUpper()));
    }

    // The name edit holds 8 UTF-16 units: a character past them is left out whole, never halved.
    void Stored_Name_Cut_At_A_Character_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // This character takes two UTF-16 units. Seven letters and the emoji make 9, so the emoji
        // goes; six make exactly 8 and it stays. In the last row 2 + 7 units lose the final G.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("seven letters and an emoji") << QStringLiteral("ABCDEFG") + emoji << QStringLiteral("ABCDEFG");
        QTest::newRow("six letters and an emoji") << QStringLiteral("ABCDEF") + emoji << QStringLiteral("ABCDEF") + emoji;
        QTest::newRow("emoji first") << emoji + QStringLiteral("ABCDEFG") << emoji + QStringLiteral("ABCDEF");
    }
    void Stored_Name_Cut_At_A_Character()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Extras_Fixture::Document([&stored](int at, int size) {
            QByteArray bytes(size, char(0xFF));
            if (at == Memory_Map::Fm_Memories) {
                QByteArray name = stored.toUtf8();
                name.append(QByteArray(24 - name.size(), '\0'));
                bytes.replace(0, 28, QByteArray("\x05\x63\x65\x00", 4) + name); // 90.4 MHz
            }
            if (at == Memory_Map::Fm_Present_Bitmap - 0x180)
                bytes.replace(0x180, 1, QByteArray("\x01", 1));
            return bytes;
        }));
        const QString before = image.Ram_File_Text;
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Name(page, 0)->text(), shown);
        // Showing a shortened name is no edit, so the part that did not fit has to survive this
        // save.
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
        // The user deletes the first character.
        Name(page, 0)->setFocus();
        QTest::keyClick(Name(page, 0), Qt::Key_Home);
        QTest::keyClick(Name(page, 0), Qt::Key_Delete);
        page.Save_Windows_Data_To_Ram(&image);
        // The first character is two units long when it starts with a high surrogate. As the name
        // is now edited, its shown text replaces the stored one: the first row stores BCDEFG and
        // zeros, without the emoji.
        const QString kept = shown.mid(shown.at(0).isHighSurrogate() ? 2 : 1);
        QCOMPARE(image.Read_String_From_Ram_File(Memory_Map::Fm_Memories + 4, 24),
                 QString::fromLatin1(kept.toUtf8().toHex().toUpper()).leftJustified(48, QLatin1Char('0')));
    }

    void Row_Rules()
    {
        FM_RADIO_FORM page;
        // Emptying the name of a memory that has a frequency empties both.
        Frequency(page, 3)->setText("100.0");
        Name(page, 3)->clear();
        // Which edit is left decides the outcome. An empty name beside a frequency clears the row
        // when the name is left, but gets the default name when the frequency is left, as in the
        // loop below.
        emit Name(page, 3)->editingFinished();
        QVERIFY(Frequency(page, 3)->text().isEmpty());
        for (int memory : {0, 18, 31}) {
            Name(page, memory)->clear();
            Frequency(page, memory)->setText("88");
            emit Frequency(page, memory)->editingFinished();
            QCOMPARE(Name(page, memory)->text(), FM_RADIO_FORM::Default_Name(memory));
        }
        QCOMPARE(FM_RADIO_FORM::Default_Name(0), QString("FM-00"));
    }

    void Stored_Values_Shown()
    {
        DATA_FILE_READ_WRITE image;
        Extras_Fixture::Load(image, Extras_Fixture::Document([](int at, int size) {
            QByteArray bytes(size, char(0xFF));
            if (at == Memory_Map::Fm_Memories) {
                bytes.replace(0, 4, QByteArray("\x03\xD0\x90\x00", 4)); // 64,000,000 Hz
                // Nine letters fill bytes 4 to 12 and the zeros bytes 13 to 27, which completes
                // the name field.
                bytes.replace(4, 9, QByteArray("LONGNAMES"));
                bytes.replace(13, 15, QByteArray(15, '\0'));
                bytes.replace(32, 4, QByteArray("\x06\x71\x60\xFF", 4)); // 108,093,695 Hz
                bytes.replace(64, 4, QByteArray("\x05\x63\x65\x00", 4)); // valid, but its bit is clear
            }
            // 0x03 sets bits 0 and 1, so memory 2 counts as empty in spite of its valid 90.4 MHz.
            if (at == Memory_Map::Fm_Present_Bitmap - 0x180)
                bytes.replace(0x180, 1, QByteArray("\x03", 1));
            if (at == Memory_Map::Mode_Settings)
                bytes.replace(9, 1, QByteArray("\x05", 1));
            return bytes;
        }));
        const QString before = image.Ram_File_Text;
        FM_RADIO_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Frequency(page, 0)->text(), QString("64.0"));
        QCOMPARE(Name(page, 0)->text(), QString("LONGNAME")); // the edit holds eight
        QCOMPARE(Frequency(page, 1)->text(), QString("108.0"));
        QVERIFY(Frequency(page, 2)->text().isEmpty());
        QCOMPARE(page.findChild<QComboBox *>("comboBox_2")->currentIndex(), 0);
        // The switch byte is 0xFF and matches no entry. Entry 0 would pass for a stored choice of
        // off.
        QCOMPARE(page.findChild<QComboBox *>("comboBox_1")->currentIndex(), -1);
        QCOMPARE(Edit(page, "lineEdit_65")->text(), QString("90.4"));
        // Unedited, the ninth character and the switch byte stay as stored.
        page.Save_Windows_Data_To_Ram(&image);
        // The VFO bytes stay FF as well, although the edit shows 90.4: a fallback on show is not
        // written by itself.
        QCOMPARE(image.Ram_File_Text, before);
    }
};

// QTEST_MAIN sets up the application object that widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(Tst_Fm_Radio_Page)
#include "tst_fm_radio_page.moc"
