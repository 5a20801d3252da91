// The APRS page with its four sub-pages and the GPS page, on real widgets over real images.

#include "dialog_answer.h"
#include "aprs/aprs_basic_page.h"
#include "aprs/aprs_decoder_page.h"
#include "aprs/aprs_encoder_page.h"
#include "aprs/aprs_form.h"
#include "aprs/aprs_tnc_page.h"
#include "aprs/gps_form.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "shell/page_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Aprs and Func are the start addresses of the two blocks these pages edit. A numeric offset into
// a block below counts from Aprs, and the GPS page's three bytes sit at Func + 1 to Func + 3.
constexpr int Aprs = Memory_Map::Aprs_Settings;
constexpr int Aprs_Len = Memory_Map::Aprs_Settings_Len;
constexpr int Func = Memory_Map::Function_Settings;

// Every byte of the image's lines, in address order.
QByteArray All_Bytes(DATA_FILE_READ_WRITE &image, int start, int len)
{
    // The image hands the bytes back as hexadecimal text. fromHex skips characters that are not
    // hex digits, so the result holds one byte per digit pair and can be indexed by address minus
    // start.
    return QByteArray::fromHex(image.Read_String_From_Ram_File(start, len).toLatin1());
}

void Set_Image(DATA_FILE_READ_WRITE &image, const QByteArray &document)
{
    // The text is replaced directly, without reading a file, so the address index is rebuilt
    // straight after it. An index built for an earlier text would not describe the new lines.
    image.Ram_File_Text = QString::fromLatin1(document);
    image.Build_Addr_Index();
}

QByteArray Random_Document(quint32 seed)
{
    // A fixed seed gives the same byte sequence in every run, so a failing row can be repeated.
    // The lambda ignores the address and simply takes the next number from 0 to 255.
    QRandomGenerator random(seed);
    return Make_Document(0x15300, 0x15A00, [&random](int) { return quint8(random.bounded(256)); });
}

// Document around the two blocks; the APRS block's bytes come from aprs, the GPS bytes from gps.
QByteArray Document(const QByteArray &aprs, const QByteArray &gps = QByteArray::fromHex("000000"))
{
    // Bytes outside the two ranges are filler that follows from the address, which makes a stray
    // write stand out. For example 0x15301 * 13 cut to eight bits is 0x0D, and the next address
    // gets 0x1A.
    return Make_Document(0x15300, 0x15A00, [&](int a) -> quint8 {
        // An aprs array shorter than the block is allowed: the rest is filled with 0xFF. With an
        // empty array the whole block reads 0xFF.
        if (a >= Aprs && a < Aprs + Aprs_Len)
            return quint8(a - Aprs < aprs.size() ? aprs.at(a - Aprs) : 0xFF);
        // The index runs from 0 to 2, so gps must hold at least three bytes; at() does not accept
        // an index past the end.
        if (a >= Func + 1 && a <= Func + 3)
            return quint8(gps.at(a - Func - 1));
        return quint8(a * 13);
    });
}

QImage Picture(const QString &resource)
{
    // The expected picture takes the same way through QPixmap as the one in the label, so both
    // images compare in the same pixel format. An unknown resource path gives a null image, not an
    // error.
    return QPixmap(resource).toImage();
}

} // namespace

// Each private slot is one test, run by Qt Test in the order declared; a slot ending in _data
// fills the rows for the slot of the same name. The tests build their own image and pages, so they
// share nothing but the folder and do not depend on each other's results.
class Tst_Aprs_Pages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, and a failure here keeps all the others from
    // running.
    void initTestCase();
    void pages_are_registered();
    void default_documents_are_fixed_points_data();
    void default_documents_are_fixed_points();
    void random_document_changes_only_own_bytes_once_data();
    void random_document_changes_only_own_bytes_once();
    void save_before_load_writes_nothing();
    void long_stored_path_survives_open_and_save_data();
    void long_stored_path_survives_open_and_save();
    void long_stored_path_is_shown_in_whole_characters();
    void user_edits_survive_save_and_reopen();
    void select_sub_page();
    void retranslate_keeps_unsaved_edits();
    void language_switch_to_english();
    void symbol_picture_follows_the_choice_data();
    void symbol_picture_follows_the_choice();
    void symbol_table_switch_keeps_symbol();
    void call_sign_validator_refuses_bad_keys();
    void comment_edit_holds_what_the_field_stores_data();
    void comment_edit_holds_what_the_field_stores();
    void beacon_channel_combo();
    void beacon_channel_past_the_custom_ones_data();
    void beacon_channel_past_the_custom_ones();
    void beacon_table_cells_data();
    void beacon_table_cells();
    void beacon_table_list_editor();
    void beacon_table_list_by_keys();
    void row_load_discards_open_editor();
    void out_of_range_values_stay_unless_edited();
    void beacon_frequency_outside_the_bands_stays_unless_edited();
    void explicit_choice_writes_out_of_list_bytes_data();
    void explicit_choice_writes_out_of_list_bytes();
    void gps_loads_and_saves_data();
    void gps_loads_and_saves();
    void gps_keeps_one_system();
    void gps_change_taken_back_after_a_save();
    void gps_short_block_is_not_written();
    void short_block_edit_is_told_data();
    void short_block_edit_is_told();

private:
    // Holds the TempFile.Dat that several tests name for their image. It is a member so that it
    // lives as long as the test object, and the tests that use the name first read a default
    // document into a new image.
    Run_Folder Folder;
};

void Tst_Aprs_Pages::initTestCase()
{
    QVERIFY(Folder.Is_Valid());
}

void Tst_Aprs_Pages::pages_are_registered()
{
    for (Page_Id id : {APRS_Page, GPS_Page}) {
        const Page_Hooks *hooks = Find_Page_Hooks(id);
        // A failed QVERIFY returns from the function, so a page that is not registered ends the
        // test here and the next line never follows a null pointer.
        QVERIFY(hooks);
        QVERIFY(hooks->Load && hooks->Save && hooks->Retranslate);
    }
    // The loop has already shown that this page's hooks exist, so the pointer can be followed
    // directly. The sub-page hook is asked of the APRS page alone.
    QVERIFY(Find_Page_Hooks(APRS_Page)->Select_Sub_Page);
}

void Tst_Aprs_Pages::default_documents_are_fixed_points_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("CN") << Shipped_Default("Default_CN.PF");
    QTest::newRow("EN") << Shipped_Default("Default_EN.PF");
}

void Tst_Aprs_Pages::default_documents_are_fixed_points()
{
    QFETCH(QString, path);
    DATA_FILE_READ_WRITE image(Folder.File("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(path));
    // The copy keeps the text as it was read: QString shares data until one side is changed, so
    // later writes to the image do not reach it.
    const QString before = image.Ram_File_Text;
    APRS_FORM aprs;
    GPS_FORM gps;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    gps.Set_Windows_Data_From_SP_Read(&image);
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    gps.Save_Windows_Data_To_Ram(&image);
    // The whole document text is compared, not just the two blocks, so a change anywhere in it
    // fails the row. Opening and saving a default without an edit must be a no-op.
    QCOMPARE(image.Ram_File_Text, before);
    // The default shows what a new page shows: current channel, 24 N 118 E.
    QCOMPARE(Child<QComboBox>(aprs.Encoder_Page, "comboBox_31")->currentData().toInt(), 8);
    QCOMPARE(Child<QLineEdit>(aprs.Encoder_Page, "lineEdit_5")->text(), QString("24.000000"));
    QCOMPARE(Child<QComboBox>(&gps, "comboBox_3")->currentText(), QString("UTC"));
}

void Tst_Aprs_Pages::random_document_changes_only_own_bytes_once_data()
{
    QTest::addColumn<quint32>("seed");
    // The u suffix makes the list elements unsigned. The stream type must match the column type
    // quint32, or Qt Test stops with a type mismatch.
    for (quint32 seed : {5u, 6u, 7u, 8u})
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void Tst_Aprs_Pages::random_document_changes_only_own_bytes_once()
{
    QFETCH(quint32, seed);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Random_Document(seed));
    // 0x700 is the full length of the random document, 0x15A00 - 0x15300, so every byte in it is
    // watched.
    const QByteArray before = All_Bytes(image, 0x15300, 0x700);
    APRS_FORM aprs;
    GPS_FORM gps;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    gps.Set_Windows_Data_From_SP_Read(&image);
    aprs.Save_Windows_Data_To_Ram(&image);
    gps.Save_Windows_Data_To_Ram(&image);
    // The first save may bring random values in the pages' own bytes into a form the pages accept,
    // so this state is not compared with the start inside those ranges. It becomes the reference
    // for the second round.
    const QByteArray first = All_Bytes(image, 0x15300, 0x700);
    for (int i = 0; i < first.size(); ++i) {
        const int a = 0x15300 + i;
        // The pages own the APRS block and the three GPS bytes. Even the neighbours of those
        // three, Func and Func + 4, count as foreign and must come through unchanged.
        const bool own = (a >= Aprs && a < Aprs + Aprs_Len) || (a >= Func + 1 && a <= Func + 3);
        if (!own && first[i] != before[i])
            QFAIL(qPrintable(QString("byte 0x%1 changed").arg(a, 0, 16)));
    }
    // The second round loads what the first one wrote. If a save produced a value that loads
    // differently, the bytes would drift with each open and save, and the last comparison would
    // fail.
    aprs.Set_Windows_Data_From_SP_Read(&image);
    gps.Set_Windows_Data_From_SP_Read(&image);
    aprs.Save_Windows_Data_To_Ram(&image);
    gps.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(All_Bytes(image, 0x15300, 0x700).toHex(), first.toHex());
}

void Tst_Aprs_Pages::save_before_load_writes_nothing()
{
    DATA_FILE_READ_WRITE image;
    // With every page byte at 0xFF, a save that wrote a new page's default values would show up in
    // the text comparison.
    Set_Image(image, Document(QByteArray(Aprs_Len, char(0xFF)), QByteArray::fromHex("FFFFFF")));
    const QString before = image.Ram_File_Text;
    APRS_FORM aprs;
    GPS_FORM gps;
    // Without a load the form has no document values behind its widgets, so the save must refuse
    // and report false.
    QVERIFY(!aprs.Save_Windows_Data_To_Ram(&image));
    gps.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, before);
}

// The block holds eight path entries of up to nine characters each, more than the path edit's 64:
// a path the user leaves alone goes back whole, and one typed over is stored as typed.
void Tst_Aprs_Pages::long_stored_path_survives_open_and_save_data()
{
    // An entry such as ABCDE0-12 takes ten characters with its comma. Eight of them make 80 and
    // seven make 70, both over the edit's 64, while six make 60 and fit, so both sides of the
    // limit are covered.
    QTest::addColumn<int>("entries");
    QTest::newRow("eight long entries") << 8;
    QTest::newRow("seven long entries") << 7;
    QTest::newRow("six long entries") << 6;
}

void Tst_Aprs_Pages::long_stored_path_survives_open_and_save()
{
    QFETCH(int, entries);
    QByteArray block(Aprs_Len, '\0');
    // The beacon table takes eight rows of ten bytes from offset 40. A row of 0xFF is a free one;
    // the zeros the block was created with would not say that.
    block.replace(40, 80, QByteArray(80, char(0xFF))); // free beacon rows
    // A save always writes these constants at 208, 216 and 224. They are put in beforehand so that
    // the whole block can be compared with what was stored.
    for (int at : {208, 216})
        block.replace(at, 4, QByteArray::fromHex("A0860100"));
    block.replace(224, 4, QByteArray::fromHex("E8030000"));
    // Byte 255 holds the number of path entries. The entries follow from 256, seven bytes each:
    // six for the call, one for the number after the hyphen.
    block[255] = char(entries);
    for (int j = 0; j < entries; ++j)
        block.replace(256 + 7 * j, 7, QByteArray("ABCDE") + char('0' + j) + char(12));
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(block));
    APRS_FORM aprs;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    // The 57 bytes are the count and all eight slots of seven bytes, used or not. The path is
    // checked before the whole block so that a failure in it is reported by itself.
    QCOMPARE(All_Bytes(image, Aprs + 255, 57).toHex(), block.mid(255, 57).toHex());
    QCOMPARE(All_Bytes(image, Aprs, Aprs_Len).toHex(), block.toHex());
    auto *path = Child<QLineEdit>(aprs.Encoder_Page, "lineEdit_23");
    path->setText("WIDE1-1");
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    // The new path replaces the old one from the first slot: count 1, then WIDE1 padded with a
    // zero to six bytes, then the number 1.
    QCOMPARE(All_Bytes(image, Aprs + 255, 8).toHex(), QByteArray("0157494445310001"));
}

// The edit's 64 characters end inside the emoji of the last entry: the emoji is left out whole,
// so the path the user then edits is stored without a question mark.
void Tst_Aprs_Pages::long_stored_path_is_shown_in_whole_characters()
{
    // Four bytes in UTF-8 but two characters in a QString, because it is stored there as a
    // surrogate pair. That is what makes it possible for a limit to fall in its middle.
    const QByteArray emoji("\xF0\x9F\x98\x80");
    const QList<QPair<QByteArray, int>> stored{
        {"ABCDEF", 12}, {"ABCDEF", 12}, {"ABCDEF", 12}, {"ABCDEF", 12}, // 40 characters
        {emoji + "AB", 12}, {emoji + "AB", 12},                         // 16
        {"ABCD", 0},                                                    // 5
        {"AB" + emoji, 12}};                                            // 8, from the 61st
    QByteArray block(Aprs_Len, '\0');
    block.replace(40, 80, QByteArray(80, char(0xFF)));
    block[255] = char(stored.size());
    // Shorter calls are padded with zeros to six bytes, which puts the number at the seventh byte
    // of the slot. The emoji entries already fill all six.
    for (int j = 0; j < stored.size(); ++j)
        block.replace(256 + 7 * j, 7, stored.at(j).first.leftJustified(6, '\0') + char(stored.at(j).second));
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(block));
    APRS_FORM aprs;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    auto *path = Child<QLineEdit>(aprs.Encoder_Page, "lineEdit_23");
    // The first seven entries take 40 + 16 + 5 = 61 characters, which leaves three: A, B and the
    // first half of the emoji. The half is dropped, so the text is 63 characters long.
    QVERIFY(path->text().endsWith(QLatin1String("ABCD,AB")));
    // Real key presses make this an edit by the user. Deleting the first A turns the leading entry
    // into BCDEF-12, and from then on the path is stored from the text shown, no longer from the
    // loaded bytes.
    path->setFocus();
    QTest::keyClick(path, Qt::Key_Home);
    QTest::keyClick(path, Qt::Key_Delete);
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    // The shortened last entry is still an entry, so the count stays at eight.
    QCOMPARE(int(All_Bytes(image, Aprs + 255, 1).at(0)), 8);
    QCOMPARE(All_Bytes(image, Aprs + 256, 7).toHex(), QByteArray("4243444546000c"));
    // The eighth slot keeps just AB. Its -12 stood behind the emoji and was cut off with it, so
    // the number byte is 0 as well.
    QCOMPARE(All_Bytes(image, Aprs + 256 + 7 * 7, 7).toHex(), QByteArray("41420000000000"));
}

void Tst_Aprs_Pages::user_edits_survive_save_and_reopen()
{
    DATA_FILE_READ_WRITE image(Folder.File("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(Shipped_Default("Default_EN.PF")));
    {
        // The inner scope destroys the form before the second one is opened. Whatever the second
        // form shows must therefore have come through the document.
        APRS_FORM aprs;
        aprs.Set_Windows_Data_From_SP_Read(&image);
        QTest::keyClicks(Child<QLineEdit>(aprs.Basic_Page, "lineEdit_1"), "BG7XYZ");
        Child<QComboBox>(aprs.Basic_Page, "comboBox_1")->setCurrentIndex(9);
        Child<QComboBox>(aprs.Basic_Page, "comboBox_3")->setCurrentIndex(1);
        Child<QComboBox>(aprs.Basic_Page, "comboBox_4")->setCurrentIndex(29);
        QWidget *enc = aprs.Encoder_Page;
        Child<QLineEdit>(enc, "lineEdit_5")->setText("33.5");
        Child<QComboBox>(enc, "comboBox_13")->setCurrentIndex(1);
        Child<QLineEdit>(enc, "lineEdit_23")->setText("WIDE1-1,WIDE2-2");
        Child<QLineEdit>(enc, "lineEdit_24")->setText("Hello");
        // Item 0 is the current channel, so a custom channel stands one place further down than
        // its number: item 4 stores 3.
        Child<QComboBox>(enc, "comboBox_31")->setCurrentIndex(4); // channel 3
        auto *table = Child<QTableWidget>(enc, "tableWidget");
        // Setting the frequency of a free row also fills its other cells with the starting values,
        // which the block and the reopened table show below.
        table->item(3, 0)->setText("438.5");
        Child<QCheckBox>(aprs.Decoder_Page, "checkBox_46")->setChecked(true);
        Child<QComboBox>(aprs.Decoder_Page, "comboBox_35")->setCurrentIndex(27);
        Child<QComboBox>(aprs.TNC_Page, "comboBox_22")->setCurrentIndex(2);
        QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    }
    const QByteArray block = All_Bytes(image, Aprs, Aprs_Len);
    // Six letters of the call, then the three combo box indexes as they are: 9, 1 and 29 (0x1D).
    QCOMPARE(block.left(9).toHex(), QByteArray("42473758595a09011d"));
    QCOMPARE(int(block[200]), 3);
    // Byte 235 says whether the beacon uses the current channel. Choosing a custom channel must
    // turn it off along with writing the channel number.
    QCOMPARE(int(block[235]), 0);
    // Row 3 starts at 40 + 3 * 10 = 70. Its first four bytes are the frequency in hertz, high byte
    // first: 0x1A22FAA0 is 438500000. The 02 at the seventh byte is the high power a new row
    // starts with.
    QCOMPARE(block.mid(70, 10).toHex().toUpper(), QByteArray("1A22FAA0FF0002000000"));
    QCOMPARE(block.mid(255, 15).toHex().toUpper(), QByteArray("025749444531000157494445320002"));

    APRS_FORM reopened;
    reopened.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Child<QLineEdit>(reopened.Basic_Page, "lineEdit_1")->text(), QString("BG7XYZ"));
    QCOMPARE(Child<QComboBox>(reopened.Basic_Page, "comboBox_4")->currentText(), QString(">:NV:29 No. Car"));
    QWidget *enc = reopened.Encoder_Page;
    QCOMPARE(Child<QLineEdit>(enc, "lineEdit_5")->text(), QString("33.500000"));
    QCOMPARE(Child<QComboBox>(enc, "comboBox_13")->currentText(), QString("S"));
    // A loaded path has a comma after every entry, the last included, so the text reads back one
    // character longer than it was typed.
    QCOMPARE(Child<QLineEdit>(enc, "lineEdit_23")->text(), QString("WIDE1-1,WIDE2-2,"));
    QCOMPARE(Child<QLineEdit>(enc, "lineEdit_24")->text(), QString("Hello"));
    QCOMPARE(Child<QComboBox>(enc, "comboBox_31")->currentText(), QString("3"));
    auto *table = Child<QTableWidget>(enc, "tableWidget");
    QCOMPARE(table->item(3, 0)->text(), QString("438.500000"));
    QCOMPARE(table->item(3, 1)->text(), reopened.Encoder_Page->tr("高功"));
    QVERIFY(Child<QCheckBox>(reopened.Decoder_Page, "checkBox_46")->isChecked());
    QCOMPARE(Child<QComboBox>(reopened.Decoder_Page, "comboBox_35")->currentIndex(), 27);
    QCOMPARE(Child<QComboBox>(reopened.TNC_Page, "comboBox_22")->currentIndex(), 2);
    // A second save of what was read changes nothing.
    const QString text = image.Ram_File_Text;
    // The trailing comma and the six decimals differ from what was typed, so this also proves that
    // the shown form of a value saves to the same bytes.
    QVERIFY(reopened.Save_Windows_Data_To_Ram(&image));
    QCOMPARE(image.Ram_File_Text, text);
}

void Tst_Aprs_Pages::select_sub_page()
{
    APRS_FORM aprs;
    auto *stack = Child<QStackedWidget>(&aprs, "stackedWidget");
    QCOMPARE(stack->currentIndex(), 0);
    // The sub-pages are numbered in the order Basic, Encoder, Decoder, TNC, so 3 is the last one.
    aprs.Select_Sub_Page(3);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(aprs.TNC_Page));
    // Numbers on both sides of the range 0 to 3 are ignored, and the page selected before stays in
    // front.
    aprs.Select_Sub_Page(-1);
    aprs.Select_Sub_Page(4);
    QCOMPARE(stack->currentIndex(), 3);
}

void Tst_Aprs_Pages::retranslate_keeps_unsaved_edits()
{
    // A form that was never loaded has to survive a retranslation too, with its first items still
    // selected.
    APRS_FORM before_load;
    before_load.Retranslate_Windows_Text();
    QCOMPARE(Child<QComboBox>(before_load.Basic_Page, "comboBox_1")->currentIndex(), 0);

    DATA_FILE_READ_WRITE image(Folder.File("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(Shipped_Default("Default_CN.PF")));
    APRS_FORM aprs;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    Child<QComboBox>(aprs.Basic_Page, "comboBox_1")->setCurrentIndex(7);
    Child<QComboBox>(aprs.Decoder_Page, "comboBox_32")->setCurrentIndex(11);
    Child<QComboBox>(aprs.TNC_Page, "comboBox_17")->setCurrentIndex(3);
    // The cell turns into 145.000000 as soon as it is set, and the retranslation must carry the
    // row over even though it exists only in the table and not yet in the image.
    Child<QTableWidget>(aprs.Encoder_Page, "tableWidget")->item(0, 0)->setText("145");
    aprs.Retranslate_Windows_Text();
    QCOMPARE(Child<QComboBox>(aprs.Basic_Page, "comboBox_1")->currentIndex(), 7);
    // The text is compared here, not the index, so a list refilled with other items or in another
    // order would be noticed.
    QCOMPARE(Child<QComboBox>(aprs.Decoder_Page, "comboBox_32")->currentText(), QString("12S"));
    QCOMPARE(Child<QComboBox>(aprs.TNC_Page, "comboBox_17")->currentIndex(), 3);
    QCOMPARE(Child<QTableWidget>(aprs.Encoder_Page, "tableWidget")->item(0, 0)->text(), QString("145.000000"));
}

void Tst_Aprs_Pages::language_switch_to_english()
{
    DATA_FILE_READ_WRITE image(Folder.File("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(Shipped_Default("Default_CN.PF")));
    APRS_FORM aprs;
    GPS_FORM gps;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    gps.Set_Windows_Data_From_SP_Read(&image);
    auto *table = Child<QTableWidget>(aprs.Encoder_Page, "tableWidget");
    // The frequency comes first because it fills the row with its starting values; the power set
    // on the next line then replaces the high power given by it.
    table->item(0, 0)->setText("145");
    // The cell texts are translated in the page's own context, so the expected text is looked up
    // through the page. The test's own tr would search under another class name.
    table->item(0, 1)->setText(aprs.Encoder_Page->tr("中功"));
    Child<QComboBox>(aprs.TNC_Page, "comboBox_19")->setCurrentIndex(1);
    Child<QCheckBox>(&gps, "checkBox_2")->setChecked(true);

    QTranslator english;
    QVERIFY(english.load(QString(KVR_APP_DIR) + "/Config/English.qm"));
    QCoreApplication::installTranslator(&english);
    aprs.Retranslate_Windows_Text();
    gps.Retranslate_Windows_Text();
    // The widgets hold their own copies of the English texts by now, so the checks still see them.
    // Removing the translator here, before any check can return early, keeps the later tests on
    // the source texts.
    QCoreApplication::removeTranslator(&english);

    // The row was filled with source-language texts, so each cell has to be matched to its value
    // and written anew in English; a cell that was merely left alone would still show the old
    // word.
    QCOMPARE(table->item(0, 1)->text(), QString("Middle"));
    QCOMPARE(table->item(0, 2)->text(), QString("Wide"));
    QCOMPARE(table->item(0, 4)->text(), QString("None"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Tx Frequency[MHz]"));
    QCOMPARE(Child<QComboBox>(aprs.TNC_Page, "comboBox_19")->currentText(), QString("Transmitted beacons"));
    QCOMPARE(Child<QComboBox>(aprs.Basic_Page, "comboBox_3")->currentText(), QString("/:Primary"));
    QCOMPARE(Child<QComboBox>(aprs.Encoder_Page, "comboBox_31")->currentText(), QString("Current Ch."));
    QVERIFY(Child<QCheckBox>(&gps, "checkBox_2")->isChecked());
    QCOMPARE(Child<QComboBox>(&gps, "comboBox_1")->currentText(), QString("Off"));
    QCOMPARE(Child<QComboBox>(&gps, "comboBox_3")->currentIndex(), 0);
    // The values survive into the block.
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    const QByteArray block = All_Bytes(image, Aprs, Aprs_Len);
    // 0x08A48640 is 145000000 hertz, and the 01 at the seventh byte is the middle power. The
    // English word Middle must lead back to the same number as the text it replaced.
    QCOMPARE(block.mid(40, 10).toHex().toUpper(), QByteArray("08A48640FF0001000000"));
    QCOMPARE(int(block[578]), 1);
}

void Tst_Aprs_Pages::symbol_picture_follows_the_choice_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("picture");
    // The picture files are numbered from 01, one more than the symbol index: index 8 uses _09 and
    // index 9 uses _10. These two rows cover the step from a padded number to a two-digit one, and
    // 93 covers the far end.
    QTest::newRow("primary 0") << 0 << 0 << "!:BB:0 Police Stn" << ":/ICON/APRS_Symbol/Primary/aprs-symbols-64-0_01.png";
    QTest::newRow("primary 8") << 0 << 8 << ")" ":BJ:8 WheelChair" << ":/ICON/APRS_Symbol/Primary/aprs-symbols-64-0_09.png";
    QTest::newRow("primary 9") << 0 << 9 << "*:BK:9 Snowmobile" << ":/ICON/APRS_Symbol/Primary/aprs-symbols-64-0_10.png";
    QTest::newRow("alternate 93") << 1 << 93 << "~:Q4:93 TNC Stream SW"
                                  << ":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_94.png";
    QTest::newRow("erased") << 255 << 255 << "" << "";
}

void Tst_Aprs_Pages::symbol_picture_follows_the_choice()
{
    QFETCH(int, table);
    QFETCH(int, symbol);
    QFETCH(QString, item);
    QFETCH(QString, picture);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    // Starts from the default settings and changes just the two symbol fields, so the other
    // widgets are loaded with ordinary values.
    d.Symbol_Table = table;
    d.Symbol_Index = symbol;
    APRS_BASIC_PAGE page;
    page.Set_Page_Data_From_APRS_Setting_Data(&d);
    auto *symbols = Child<QComboBox>(&page, "comboBox_4");
    QCOMPARE(symbols->currentText(), item);
    const QPixmap shown = Child<QLabel>(&page, "label_11")->pixmap(Qt::ReturnByValue);
    if (picture.isEmpty()) {
        // With both bytes at 255 there is no symbol to show: the box has no selection, and the
        // label must be without a picture instead of keeping an earlier one.
        QVERIFY(shown.isNull());
        QCOMPARE(symbols->itemText(0), QString("!:OB:0 Emergency")); // table 255 reads as the alternate one
    } else {
        QVERIFY(!shown.isNull());
        // Two null images compare equal, so both sides are first checked to be real pictures.
        // Otherwise a wrong resource path would pass.
        QVERIFY(!Picture(picture).isNull());
        QCOMPARE(shown.toImage(), Picture(picture));
    }
    // Nothing the box cannot show is handed back changed.
    APRS_Setting_Data back = d;
    // The page gets a copy of the loaded settings to fill in. A value it cannot show, such as 255,
    // has to come out as it went in and not as the -1 of an empty selection.
    page.Get_Page_Data_To_APRS_Setting_Data(&back);
    QCOMPARE(back.Symbol_Table, table);
    QCOMPARE(back.Symbol_Index, symbol);
}

void Tst_Aprs_Pages::symbol_table_switch_keeps_symbol()
{
    APRS_BASIC_PAGE page;
    auto *tables = Child<QComboBox>(&page, "comboBox_3");
    auto *symbols = Child<QComboBox>(&page, "comboBox_4");
    symbols->setCurrentIndex(30);
    QCOMPARE(symbols->currentText(), QString("?:MW:30 File svr"));
    // Changing the table refills the symbol list. The index has to be kept across the refill, and
    // the text and the picture have to be those of the other table at the same place.
    tables->setCurrentIndex(1);
    QCOMPARE(symbols->currentIndex(), 30);
    QCOMPARE(symbols->currentText(), QString("?:NW:30 Info Kiosk"));
    QCOMPARE(Child<QLabel>(&page, "label_11")->pixmap(Qt::ReturnByValue).toImage(),
             Picture(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_31.png"));
    // Neighbouring pictures differ.
    QVERIFY(Picture(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_31.png")
            != Picture(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_32.png"));
    // The same index has different pictures in the two tables, so a label that was not refreshed
    // after the switch cannot pass the comparison above.
    QVERIFY(Picture(":/ICON/APRS_Symbol/Primary/aprs-symbols-64-0_31.png")
            != Picture(":/ICON/APRS_Symbol/Alternate/aprs-symbols-64-1_31.png"));
}

void Tst_Aprs_Pages::call_sign_validator_refuses_bad_keys()
{
    APRS_BASIC_PAGE page;
    auto *call = Child<QLineEdit>(&page, "lineEdit_1");
    // A lower-case letter, a hyphen and a space are each refused, so the edit stays empty.
    QTest::keyClicks(call, "a- ");
    QCOMPARE(call->text(), QString());
    // The call field stores six bytes, and the seventh character is refused.
    QTest::keyClicks(call, "A1B2C3D");
    QCOMPARE(call->text(), QString("A1B2C3"));
    APRS_ENCODER_PAGE enc;
    auto *path = Child<QLineEdit>(&enc, "lineEdit_23");
    // The path allows the hyphen and the comma that the call refuses, but the space, the
    // lower-case x and the semicolon are dropped.
    QTest::keyClicks(path, "WIDE1-1,WIDE2-1 x;");
    QCOMPARE(path->text(), QString("WIDE1-1,WIDE2-1"));
    auto *lat = Child<QLineEdit>(&enc, "lineEdit_5");
    // A new page already shows a latitude, so the field is emptied before typing.
    lat->clear();
    QTest::keyClicks(lat, "90.5");
    // The text 90. is still a possible beginning of a valid latitude, but 90.5 lies beyond the
    // pole, so the last key is refused.
    QCOMPARE(lat->text(), QString("90."));
}

// The comment field keeps 64 UTF-8 bytes: the edit refuses what would not fit, so what it shows
// is what a save stores and a reopen shows.
void Tst_Aprs_Pages::comment_edit_holds_what_the_field_stores_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString zhong(QChar(0x4E2D));
    QTest::newRow("65 letters") << QString(65, 'x') << QString(64, 'x');
    // Each of these characters takes three bytes: 21 of them make 63 and fit, a 22nd would make
    // 66. One byte of the field stays unused, since a character is not split.
    QTest::newRow("22 Chinese") << zhong.repeated(22) << zhong.repeated(21);
    // 62 + 3 is 65, one too many, so the character is refused whole. In the next row 61 + 3 fills
    // the 64 bytes exactly.
    QTest::newRow("62 letters and a Chinese") << QString(62, 'x') + zhong << QString(62, 'x');
    QTest::newRow("61 letters and a Chinese") << QString(61, 'x') + zhong << QString(61, 'x') + zhong;
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // Four bytes each, so 16 fill the field exactly. Counted as QString characters they would be
    // just 32, which shows that the limit is about bytes.
    QTest::newRow("17 emoji") << emoji.repeated(17) << emoji.repeated(16);
}

void Tst_Aprs_Pages::comment_edit_holds_what_the_field_stores()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    DATA_FILE_READ_WRITE image(Folder.File("TempFile.Dat"));
    QVERIFY(image.Read_All_File_Data_To_Ram(Shipped_Default("Default_EN.PF")));
    {
        APRS_FORM aprs;
        aprs.Set_Windows_Data_From_SP_Read(&image);
        auto *comment = Child<QLineEdit>(aprs.Encoder_Page, "lineEdit_24");
        comment->clear();
        Type_Characters(comment, typed);
        QCOMPARE(comment->text(), kept);
        QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    }
    // The comment sits at offset 512 and is padded with zeros to its 64 bytes. A text that fills
    // the field, such as 64 letters, has no zero behind it.
    QCOMPARE(All_Bytes(image, Aprs + 512, 64), kept.toUtf8().leftJustified(64, '\0'));
    APRS_FORM reopened;
    reopened.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(Child<QLineEdit>(reopened.Encoder_Page, "lineEdit_24")->text(), kept);
}

void Tst_Aprs_Pages::beacon_channel_combo()
{
    APRS_ENCODER_PAGE page;
    // isVisible is false for any child of a page that is not shown, so the hint can be tested this
    // way only on a shown page.
    page.show();
    auto *combo = Child<QComboBox>(&page, "comboBox_31");
    auto *hint = Child<QLabel>(&page, "label_call_channel_hint");
    QCOMPARE(combo->currentData().toInt(), 8);
    QVERIFY(hint->isVisible());
    // Item 1 is custom channel 0. The hint belongs to the current-channel item and goes away with
    // it.
    combo->setCurrentIndex(1);
    QVERIFY(!hint->isVisible());

    APRS_Setting_Data d = APRS_Default_Setting_Data();
    // The current-channel setting wins over the channel number: 200 is in no list, yet the box
    // shows item 0.
    d.Beacon_Use_Current_Channel = 1;
    d.Beacon_Channel = 200;
    page.Set_Page_Data_From_APRS_Setting_Data(&d);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(hint->isVisible());
    page.Get_Page_Data_To_APRS_Setting_Data(&d);
    QCOMPARE(d.Beacon_Channel, 200); // left for the codec, which stores it as 0

    d.Beacon_Use_Current_Channel = 0;
    // With the current channel off, 9 matches no custom channel, so the box shows nothing. The
    // same load gives the other box a value outside its list.
    d.Beacon_Channel = 9;
    d.Dest_SSID = 255;
    page.Set_Page_Data_From_APRS_Setting_Data(&d);
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(!hint->isVisible());
    QCOMPARE(Child<QComboBox>(&page, "comboBox_5")->currentIndex(), -1);
    page.Get_Page_Data_To_APRS_Setting_Data(&d);
    QCOMPARE(d.Beacon_Use_Current_Channel, 0);
    // The two unknown values are treated differently: the channel comes back as 0, while the 255
    // stays as it was loaded.
    QCOMPARE(d.Beacon_Channel, 0);
    QCOMPARE(d.Dest_SSID, 255);
    QCOMPARE(Child<QComboBox>(&page, "comboBox_11")->count(), 51);
    QCOMPARE(Child<QComboBox>(&page, "comboBox_11")->itemText(23), QString("45S"));
    QCOMPARE(Child<QComboBox>(&page, "comboBox_11")->itemText(50), QString("300S"));
    QCOMPARE(Child<QComboBox>(&page, "comboBox_8")->count(), 39);
}

// A stored beacon channel past the eight custom ones is shown as none of them, and 8 too, which is
// the data of the "current channel" item: open and save store the channel as 0 and never turn the
// current-channel byte on.
void Tst_Aprs_Pages::beacon_channel_past_the_custom_ones_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("shown");  // item of comboBox_31
    // 8 is the first number past the custom channels, 9 the next and 255 the highest a byte can
    // hold. A current-channel byte of 0x40 counts as off, just like 0, because only 1 turns it on.
    for (int channel : {8, 9, 255}) {
        for (int current : {0x00, 0x40})
            QTest::addRow("channel %d, current-channel byte %02X", channel, current) << channel << current << -1;
        QTest::addRow("channel %d, current channel on", channel) << channel << 0x01 << 0;
    }
    // The last valid channel is the counterexample: it is shown, at item 7 + 1, and keeps its
    // byte.
    QTest::newRow("channel 7") << 7 << 0x00 << 8;
}

void Tst_Aprs_Pages::beacon_channel_past_the_custom_ones()
{
    QFETCH(int, channel);
    QFETCH(int, current);
    QFETCH(int, shown);
    QByteArray block = QByteArray::fromHex(APRS_Default_Block().toLatin1());
    // The offsets below need the full block, so its length is checked before any byte is replaced.
    QCOMPARE(block.size(), Aprs_Len);
    block[200] = char(channel);
    block[235] = char(current);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(block));
    APRS_FORM aprs;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    QByteArray expected = block;
    // A channel above 7 is saved as 0 even when the current channel is on. Byte 235 is left as
    // stored, so a 0x40 there stays 0x40.
    expected[200] = char(channel <= 7 ? channel : 0);
    QCOMPARE(All_Bytes(image, Aprs, Aprs_Len).toHex(), expected.toHex());
    QCOMPARE(Child<QComboBox>(aprs.Encoder_Page, "comboBox_31")->currentIndex(), shown);
    // isVisibleTo tells whether the hint would be seen if the page were shown, so this test needs
    // no window.
    QCOMPARE(Child<QLabel>(aprs.Encoder_Page, "label_call_channel_hint")->isVisibleTo(aprs.Encoder_Page), shown == 0);
}

void Tst_Aprs_Pages::beacon_table_cells_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("145.5") << "145.5" << "145.500000";
    // The frequency moves to the nearest step of the grid: 145.006 becomes 145.00625. The next
    // rows show a value between the bands moved up to 400 and a blank text read as 136.
    QTest::newRow("145.006") << "145.006" << "145.006250";
    QTest::newRow("300") << "300" << "400.000000";
    QTest::newRow("spaces") << "  " << "136.000000";
}

void Tst_Aprs_Pages::beacon_table_cells()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    APRS_ENCODER_PAGE page;
    auto *table = Child<QTableWidget>(&page, "tableWidget");
    // The page reacts to the change of the item inside this call, so the corrected text can be
    // read on the next line without running the event loop.
    table->item(2, 0)->setText(typed);
    QCOMPARE(table->item(2, 0)->text(), shown);
    QStringList row;
    for (int c = 1; c < 5; ++c)
        row << table->item(2, c)->text();
    QCOMPARE(row, QStringList({page.tr("高功"), page.tr("宽带"), page.tr("无"), page.tr("无")}));
    // Tone rule on column 3.
    table->item(2, 3)->setText(page.tr("模拟亚音"));
    // Choosing a tone type puts the first tone of its list into column 4, because None or a tone
    // of the other type would not belong to it.
    QCOMPARE(table->item(2, 4)->text(), QString("67.0"));
    table->item(2, 4)->setText("88.5");
    table->item(2, 3)->setText(page.tr("数字亚音"));
    // The 88.5 set just before is no DCS code, so the change of type replaces it with the first
    // code.
    QCOMPARE(table->item(2, 4)->text(), QString("023"));
    // A new frequency keeps the other cells; an emptied one frees the row.
    table->item(2, 0)->setText("146");
    QCOMPARE(table->item(2, 3)->text(), page.tr("数字亚音"));
    table->item(2, 1)->setText("");
    APRS_Setting_Data d;
    page.Get_Page_Data_To_APRS_Setting_Data(&d);
    // An emptied power cell is read as 0, although the row started at high power, which is 2. The
    // row stays in use, as its frequency is still there.
    QCOMPARE(d.Beacon_Channel_List[2].Tx_Power, 0);
    QCOMPARE(d.Beacon_Channel_List[2].Tone_Type, 2);
    // The frequency decides whether a row is in use. Emptying it clears the other four cells, and
    // the row then reads as a default-constructed channel with nothing left from before.
    table->item(2, 0)->setText("");
    for (int c = 1; c < 5; ++c)
        QCOMPARE(table->item(2, c)->text(), QString());
    page.Get_Page_Data_To_APRS_Setting_Data(&d);
    QCOMPARE(d.Beacon_Channel_List[2], APRS_Beacon_Channel());
}

void Tst_Aprs_Pages::beacon_table_list_editor()
{
    APRS_ENCODER_PAGE page;
    page.show();
    auto *table = Child<QTableWidget>(&page, "tableWidget");
    table->item(1, 0)->setText("438.5");
    table->setCurrentCell(1, 3);
    // The test emits the signal itself, so it does not depend on where the cell lies on the
    // screen.
    emit table->cellDoubleClicked(1, 3);
    // The cast gives null both when the cell has no widget and when it holds one of another kind,
    // so a single check covers both cases.
    auto *editor = qobject_cast<QComboBox *>(table->cellWidget(1, 3));
    QVERIFY(editor);
    QCOMPARE(editor->currentText(), page.tr("无"));
    QCOMPARE(editor->count(), 3);
    editor->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which a combo box sends only for a choice by the
    // user. It is that signal that writes the choice into the cell and closes the editor.
    emit editor->activated(1);
    QVERIFY(!table->cellWidget(1, 3));
    QCOMPARE(table->item(1, 3)->text(), page.tr("模拟亚音"));
    QCOMPARE(table->item(1, 4)->text(), QString("67.0"));
    // Column 4 offers the CTCSS tones now.
    emit table->cellDoubleClicked(1, 4);
    editor = qobject_cast<QComboBox *>(table->cellWidget(1, 4));
    QVERIFY(editor);
    QCOMPARE(editor->count(), 50);
    // Moving to another row closes it with its text.
    editor->setCurrentIndex(8);
    // This time activated is not emitted: leaving the row has to take over the text chosen so far,
    // here item 8, before the editor is removed.
    table->setCurrentCell(5, 0);
    QVERIFY(!table->cellWidget(1, 4));
    QCOMPARE(table->item(1, 4)->text(), QString("88.5"));
    // The grey marks the row of the cursor. The row that was left has to turn white again.
    QCOMPARE(table->item(5, 0)->background().color(), QColor(223, 223, 223));
    QCOMPARE(table->item(1, 0)->background().color(), QColor(255, 255, 255));
    // A double-click on a free row starts the frequency entry, never a list editor.
    emit table->cellDoubleClicked(6, 2);
    QVERIFY(!table->cellWidget(6, 2));
}

// Return opens a list cell, Escape closes it with no change and the next arrow moves the cursor;
// the arrows and Return in the open list pick; Tab leaves the table.
void Tst_Aprs_Pages::beacon_table_list_by_keys()
{
    APRS_ENCODER_PAGE page;
    page.show();
    // Keys go to the widget with the focus, and focus needs an active window, so the test waits
    // for that before the first key.
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *table = Child<QTableWidget>(&page, "tableWidget");
    table->item(1, 0)->setText("438.5");
    const QString power = table->item(1, 1)->text();
    table->setFocus();
    table->setCurrentCell(1, 1);
    Press_Key(&page, Qt::Key_Return);
    QVERIFY(qobject_cast<QComboBox *>(table->cellWidget(1, 1)));
    // The editor alone is not enough: its list has to be open at once, or the next keys would not
    // reach it.
    QVERIFY(QApplication::activePopupWidget());
    Press_Key(&page, Qt::Key_Escape);
    // The editor may be removed only after control is back in the event loop, so the check is
    // repeated until it holds.
    QTRY_VERIFY(!table->cellWidget(1, 1));
    Press_Key(&page, Qt::Key_Down);
    // The cursor moving from row 1 to row 2 shows that the focus went back to the table and not to
    // the closed editor.
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(table->item(1, 1)->text(), power);

    table->setCurrentCell(1, 3);
    // Alt with the down arrow opens the list as well. The plain arrow then steps from the first
    // item to the second, and Return picks it.
    Press_Key(&page, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    Press_Key(&page, Qt::Key_Down);
    Press_Key(&page, Qt::Key_Return);
    QTRY_VERIFY(!table->cellWidget(1, 3));
    QCOMPARE(table->item(1, 3)->text(), page.tr("模拟亚音"));
    QCOMPARE(table->item(1, 4)->text(), QString("67.0"));
    Press_Key(&page, Qt::Key_Tab);
    // By default Tab would go to the next cell of a table. Here it has to hand the focus on, with
    // the cursor staying in its row.
    QVERIFY(QApplication::focusWidget() != table);
    QCOMPARE(table->currentRow(), 1);
}

void Tst_Aprs_Pages::row_load_discards_open_editor()
{
    APRS_ENCODER_PAGE page;
    page.show();
    auto *table = Child<QTableWidget>(&page, "tableWidget");
    table->item(0, 0)->setText("145");
    table->setCurrentCell(0, 1);
    emit table->cellDoubleClicked(0, 1);
    auto *editor = qobject_cast<QComboBox *>(table->cellWidget(0, 1));
    QVERIFY(editor);
    // Leaves a choice in the editor that has not been written to the cell. If the editor outlived
    // the load, this choice would overwrite the loaded power later.
    editor->setCurrentIndex(0);
    APRS_Setting_Data d = APRS_Default_Setting_Data();
    d.Beacon_Channel_List[0] = {"144.390000", 1, 0, 0, "x"};
    page.Set_Page_Data_From_APRS_Setting_Data(&d);
    QVERIFY(!table->cellWidget(0, 1));
    // Leaving the row is what normally takes over an open editor. The loaded middle power still
    // being there afterwards proves that the old choice was discarded.
    table->setCurrentCell(4, 0);
    QCOMPARE(table->item(0, 1)->text(), page.tr("中功"));
    // A typed frequency editor is dropped by a load as well.
    table->editItem(table->item(3, 0));
    auto *line = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(line);
    line->setText("146");
    page.Set_Page_Data_From_APRS_Setting_Data(&d);
    // Lets the event loop run, so that anything the closing editor still has queued happens before
    // the cell is checked.
    QTest::qWait(1);
    table->setCurrentCell(6, 0);
    QCOMPARE(table->item(3, 0)->text(), QString());
}

// A stored beacon frequency the table can only show moved into a band (or onto the grid) keeps
// its bytes while the row is not edited; typed over, the row's new frequency is written.
void Tst_Aprs_Pages::beacon_frequency_outside_the_bands_stays_unless_edited()
{
    QByteArray block(Aprs_Len, char(0xFF));
    const QByteArray row_0 = QByteArray::fromHex("05F5E100" "FF" "00" "02" "00" "00" "00");  // 100 MHz
    const QByteArray row_1 = QByteArray::fromHex("08A856D0" "FF" "00" "01" "00" "00" "00");  // 145.25 MHz
    const QByteArray row_2 = QByteArray::fromHex("0AB92B81" "FF" "01" "00" "00" "00" "00");  // 179.907457 MHz
    block.replace(40, 10, row_0);
    block.replace(50, 10, row_1);
    block.replace(60, 10, row_2);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(block));
    APRS_FORM aprs;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    auto *table = Child<QTableWidget>(aprs.Encoder_Page, "tableWidget");
    // The table shows the frequency moved to the edge of a band: 100 MHz appears as 136, and
    // 179.907457 MHz as 174. The stored bytes have to be kept apart from this text, or a save
    // would write the shown value.
    QCOMPARE(table->item(0, 0)->text(), QString("136.000000"));
    QCOMPARE(table->item(2, 0)->text(), QString("174.000000"));
    table->item(1, 0)->setText("146");
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    QByteArray saved = All_Bytes(image, Aprs, Aprs_Len);
    QCOMPARE(saved.mid(40, 10).toHex(), row_0.toHex());
    // Only the row that was typed over gets a new frequency: 146000000 hertz is 0x08B3C880.
    QCOMPARE(saved.mid(50, 4).toHex(), QByteArray("08b3c880"));
    QCOMPARE(saved.mid(60, 10).toHex(), row_2.toHex());
    // Loaded again it shows the same; typed over, even with the text it shows, it is the user's.
    aprs.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(table->item(0, 0)->text(), QString("136.000000"));
    // The new text leads to the same 136.000000 the cell showed before. It still counts as an
    // edit, so comparing the shown texts is not enough to tell whether a row was touched.
    table->item(0, 0)->setText("136");
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    saved = All_Bytes(image, Aprs, Aprs_Len);
    QCOMPARE(saved.mid(40, 4).toHex(), QByteArray("081b3200"));
    // Row 2 was never edited, and its bytes are still the original ones after two loads and two
    // saves.
    QCOMPARE(saved.mid(60, 10).toHex(), row_2.toHex());
}

void Tst_Aprs_Pages::out_of_range_values_stay_unless_edited()
{
    QByteArray block(Aprs_Len, char(0xFF));
    // TNC bytes one past their lists, a popup of 255, a ring byte of 2.
    block.replace(576, 9, QByteArray::fromHex("040300000000020000"));
    block[25] = 2;
    // A channel of 0xFF would be saved as 0, so the byte starts at 0 and is not changed by the
    // save.
    block[200] = 0;
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(block));
    APRS_FORM aprs;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    // The TNC boxes show their first item for a value past the list. The popup box below shows no
    // selection for such a value, so the two pages differ here.
    QCOMPARE(Child<QComboBox>(aprs.TNC_Page, "comboBox_17")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(aprs.TNC_Page, "comboBox_18")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(aprs.TNC_Page, "comboBox_23")->currentIndex(), 0);
    auto *popup = Child<QComboBox>(aprs.Decoder_Page, "comboBox_32");
    QCOMPARE(popup->currentIndex(), -1);
    QCOMPARE(popup->count(), 28);
    // The steps of this list are not even: 10S is followed by 12S and 30S by 35S. Checking both
    // sides of each change fixes which index stands for which time.
    const QStringList shown{popup->itemText(10), popup->itemText(11), popup->itemText(20), popup->itemText(21),
                            popup->itemText(26), popup->itemText(27)};
    QCOMPARE(shown, QStringList({"10S", "12S", "30S", "35S", "60S", aprs.Decoder_Page->tr("一直显示")}));
    QVERIFY(Child<QCheckBox>(aprs.Decoder_Page, "checkBox_39")->isChecked());
    // Not edited: every byte stays as loaded.
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    QByteArray saved = All_Bytes(image, Aprs, Aprs_Len);
    QCOMPARE(saved.mid(576, 9).toHex(), QByteArray("040300000000020000"));
    QCOMPARE(int(quint8(saved[18])), 255);
    QCOMPARE(int(saved[25]), 2);
    QCOMPARE(int(quint8(saved[228])), 255); // altitude unit 255 stays
    QCOMPARE(saved.mid(512, 64), QByteArray(64, char(0xFF)));
    // Edited: written in the page's terms.
    Child<QComboBox>(aprs.TNC_Page, "comboBox_18")->setCurrentIndex(1);
    // setChecked changes the state without the clicked signal of a user's click. The box ends as
    // it was loaded, so the stored 2 is kept; a real click off and on writes 1, as the flag rows
    // of the next test show.
    Child<QCheckBox>(aprs.Decoder_Page, "checkBox_39")->setChecked(false);
    Child<QCheckBox>(aprs.Decoder_Page, "checkBox_39")->setChecked(true);
    Child<QComboBox>(aprs.Decoder_Page, "comboBox_32")->setCurrentIndex(3);
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    saved = All_Bytes(image, Aprs, Aprs_Len);
    // Only the second byte changes. The first and the seventh are past their lists too, but their
    // boxes were not touched.
    QCOMPARE(saved.mid(576, 9).toHex(), QByteArray("040100000000020000"));
    QCOMPARE(int(saved[18]), 3);
    QCOMPARE(int(saved[25]), 2); // checked again, as loaded: the byte stays
}

void Tst_Aprs_Pages::explicit_choice_writes_out_of_list_bytes_data()
{
    // A byte past its list shows as the list's first item; picking that very item writes it. A
    // beacon row field is chosen in the row's list editor (column), a setting in its combo box.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    // Tells the test how to make the choice: -1 for a combo box, -2 for a check box, and 1 to 4
    // for that column of beacon row 0.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("written");
    // The nine boxes stand for the bytes 576 to 584 in order, each stored with a value its list
    // does not have.
    const struct { const char *Box; int At; const char *Stored; } tnc[] = {
        {"comboBox_17", 576, "04"}, {"comboBox_18", 577, "03"}, {"comboBox_19", 578, "09"},
        {"comboBox_20", 579, "FE"}, {"comboBox_21", 580, "04"}, {"comboBox_22", 581, "03"},
        {"comboBox_23", 582, "02"}, {"comboBox_24", 583, "07"}, {"comboBox_25", 584, "02"},
    };
    for (const auto &t : tnc)
        QTest::newRow(qPrintable(QString("TNC %1").arg(t.At))) << "tnc" << t.Box << -1 << t.At
                                                             << QByteArray::fromHex(t.Stored) << 0 << QByteArray(1, '\0');
    QTest::newRow("RF beacon") << "encoder" << "comboBox_16" << -1 << 234 << QByteArray::fromHex("05") << 0
                               << QByteArray(1, '\0');
    // A current-channel byte other than 1 shows custom channel 0 (item 1): picking it writes 0.
    QTest::newRow("beacon channel") << "encoder" << "comboBox_31" << -1 << 235 << QByteArray::fromHex("05") << 1
                                    << QByteArray(1, '\0');
    // A flag byte other than 0 and 1 shows as on; a box clicked off and on again writes 1 (column
    // -2: a check box).
    const struct { const char *Page; const char *Box; int At; const char *Stored; } flags[] = {
        {"decoder", "checkBox_46", 32, "02"}, {"decoder", "checkBox_9", 11, "FF"},
        {"decoder", "checkBox_45", 31, "80"}, {"encoder", "checkBox_47", 231, "7E"},
    };
    for (const auto &f : flags)
        QTest::newRow(qPrintable(QString("flag %1").arg(f.At))) << f.Page << f.Box << -2 << f.At
                                                              << QByteArray::fromHex(f.Stored) << 1
                                                              << QByteArray(1, '\1');
    // Row 0: 144.39 MHz, byte 4 0x11, bandwidth 7, power 9, tone type 5, tone bytes 0x77 0x88.
    const QByteArray row = QByteArray::fromHex("089B3770110709057788");
    // Only the power byte, 09, becomes 00. The bandwidth, the tone type and the tone bytes are
    // past their lists as well and have to stay.
    QTest::newRow("row power") << "encoder" << "" << 1 << 40 << row << 0 << QByteArray::fromHex("089B3770110700057788");
    QTest::newRow("row bandwidth") << "encoder" << "" << 2 << 40 << row << 0
                                   << QByteArray::fromHex("089B3770110009057788");
    // A new tone type makes the stored tone meaningless, so the two tone bytes are cleared
    // together with the type byte.
    QTest::newRow("row tone type") << "encoder" << "" << 3 << 40 << row << 0
                                   << QByteArray::fromHex("089B3770110709000000");
    // 0x32 is 50, one past the last index of the fifty tones. Picking the first tone writes 0 and
    // also clears the second tone byte, which the stored value had at 0x88.
    QTest::newRow("row CTCSS") << "encoder" << "" << 4 << 40 << QByteArray::fromHex("089B3770FF0001013288") << 0
                               << QByteArray::fromHex("089B3770FF0001010000");
    QTest::newRow("row DCS") << "encoder" << "" << 4 << 40 << QByteArray::fromHex("089B3770FF00010277C8") << 0
                             << QByteArray::fromHex("089B3770FF0001020000");
}

void Tst_Aprs_Pages::explicit_choice_writes_out_of_list_bytes()
{
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(int, column);
    QFETCH(int, at);
    QFETCH(QByteArray, stored);
    QFETCH(int, choice);
    QFETCH(QByteArray, written);
    QByteArray block(Aprs_Len, char(0xFF));
    // A channel byte of 0xFF would be saved as 0 and spoil the comparison of the whole block at
    // the end.
    block[200] = 0;
    block.replace(at, stored.size(), stored);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(block));
    APRS_FORM aprs;
    // The sub-page with the widget under test is brought to the front and shown, so that clicks
    // and cell editors work as they do for a user.
    aprs.Select_Sub_Page(page == "tnc" ? 3 : page == "decoder" ? 2 : 1);
    aprs.show();
    aprs.Set_Windows_Data_From_SP_Read(&image);
    // Untouched, the byte stays.
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    QCOMPARE(All_Bytes(image, Aprs, Aprs_Len).mid(at, stored.size()).toHex(), stored.toHex());

    // The casts give the branches a common type, since a conditional expression cannot join
    // pointers to unrelated page classes by itself.
    QWidget *sub = page == "tnc"       ? static_cast<QWidget *>(aprs.TNC_Page)
                   : page == "decoder" ? static_cast<QWidget *>(aprs.Decoder_Page)
                                       : aprs.Encoder_Page;
    if (column == -2) {
        auto *check = Child<QCheckBox>(sub, qPrintable(box));
        QCOMPARE(int(check->isChecked()), choice);
        // Two clicks bring the box back to the state it had. The byte must still become 1, so the
        // click has to be remembered and not just the final state.
        check->click();
        check->click();
    } else if (column < 0) {
        auto *combo = Child<QComboBox>(sub, qPrintable(box));
        QCOMPARE(combo->currentIndex(), choice); // the choice is the item shown
        // The item is already the current one, so this call emits no change signal. The activated
        // signal on the next line is the only sign that the user picked it.
        combo->setCurrentIndex(choice);
        emit combo->activated(choice);
    } else {
        auto *table = Child<QTableWidget>(sub, "tableWidget");
        table->setCurrentCell(0, column);
        emit table->cellDoubleClicked(0, column);
        auto *editor = qobject_cast<QComboBox *>(table->cellWidget(0, column));
        QVERIFY(editor);
        // The editor opens on the first item for a value that is not in its list, the same as the
        // combo boxes.
        QCOMPARE(editor->currentIndex(), choice);
        emit editor->activated(choice);
        QVERIFY(!table->cellWidget(0, column));
    }
    // The choice survives a language switch's collect and refill.
    aprs.Retranslate_Windows_Text();
    // The retranslation reads the widgets and fills them again. The mark that the value was chosen
    // must come through this, or the save would put the old byte back.
    QVERIFY(aprs.Save_Windows_Data_To_Ram(&image));
    const QByteArray saved = All_Bytes(image, Aprs, Aprs_Len);
    QCOMPARE(saved.mid(at, written.size()).toHex(), written.toHex());
    // Nothing else moved.
    QByteArray expected = block;
    // The expected block is the stored one with just the chosen bytes replaced, so a change to any
    // other byte fails, apart from the constants added below.
    expected.replace(at, written.size(), written);
    expected.replace(208, 4, QByteArray::fromHex("A0860100")); // the constants are always written
    expected.replace(216, 4, QByteArray::fromHex("A0860100"));
    expected.replace(224, 4, QByteArray::fromHex("E8030000"));
    QCOMPARE(saved.toHex(), expected.toHex());
    // Reopened, the choice shows, and a second save changes nothing.
    const QString text = image.Ram_File_Text;
    APRS_FORM reopened;
    reopened.Set_Windows_Data_From_SP_Read(&image);
    QVERIFY(reopened.Save_Windows_Data_To_Ram(&image));
    QCOMPARE(image.Ram_File_Text, text);
}

void Tst_Aprs_Pages::gps_loads_and_saves_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sw");
    QTest::addColumn<QString>("systems");
    QTest::addColumn<QString>("zone");
    // The bytes are the switch, the systems and the time zone. The systems column gives the three
    // check boxes in order, and 0x1B is 27, the index of UTC+08:00, with UTC itself at 14.
    QTest::newRow("on, all, +8") << QByteArray::fromHex("01061B") << "on" << "111" << "UTC+08:00";
    QTest::newRow("off, gps, utc") << QByteArray::fromHex("00000E") << "off" << "100" << "UTC";
    QTest::newRow("beidou") << QByteArray::fromHex("000100") << "off" << "010" << "UTC-12:00";
    QTest::newRow("out of lists") << QByteArray::fromHex("020725") << "" << "000" << "";
    QTest::newRow("erased") << QByteArray::fromHex("FFFFFF") << "" << "000" << "";
    // 08 is shown as the first system alone, whereas 07 in an earlier row checks no box at all.
    // The time zone of 0xFF leaves its box empty.
    QTest::newRow("systems byte 08") << QByteArray::fromHex("0108FF") << "on" << "100" << "";
}

void Tst_Aprs_Pages::gps_loads_and_saves()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sw);
    QFETCH(QString, systems);
    QFETCH(QString, zone);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(QByteArray(Aprs_Len, char(0xFF)), bytes));
    const QString before = image.Ram_File_Text;
    GPS_FORM gps;
    // Shown before: GPS alone, so that the load must clear it for BeiDou alone.
    Child<QCheckBox>(&gps, "checkBox")->setChecked(true);
    gps.Set_Windows_Data_From_SP_Read(&image);
    // A switch byte that is neither 0 nor 1 has no item, so an empty text is expected for it.
    const QString expected_sw = sw == "on" ? gps.tr("打开") : sw == "off" ? gps.tr("关闭") : QString();
    QCOMPARE(Child<QComboBox>(&gps, "comboBox_1")->currentText(), expected_sw);
    const QString shown = QString(Child<QCheckBox>(&gps, "checkBox")->isChecked() ? "1" : "0")
                          + (Child<QCheckBox>(&gps, "checkBox_2")->isChecked() ? "1" : "0")
                          + (Child<QCheckBox>(&gps, "checkBox_3")->isChecked() ? "1" : "0");
    QCOMPARE(shown, systems);
    QCOMPARE(Child<QComboBox>(&gps, "comboBox_3")->currentText(), zone);
    gps.Save_Windows_Data_To_Ram(&image);
    // Holds for the rows past the lists as well: what the page cannot show is left in the document
    // as it was.
    QCOMPARE(image.Ram_File_Text, before);
}

void Tst_Aprs_Pages::gps_keeps_one_system()
{
    DATA_FILE_READ_WRITE image;
    // A systems byte of 02 stands for the first two systems together, so one can be taken away and
    // the other remains.
    Set_Image(image, Document(QByteArray(Aprs_Len, char(0xFF)), QByteArray::fromHex("000200")));
    GPS_FORM gps;
    gps.Set_Windows_Data_From_SP_Read(&image);
    auto *g = Child<QCheckBox>(&gps, "checkBox");
    auto *b = Child<QCheckBox>(&gps, "checkBox_2");
    g->setChecked(false);
    QVERIFY(!g->isChecked() && b->isChecked());
    b->setChecked(false);
    // The page checks the box again inside the same call, so there is never a state with no system
    // that could be saved.
    QVERIFY(b->isChecked()); // the last one stays
    gps.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(All_Bytes(image, Func + 1, 3).toHex(), QByteArray("000100"));
    Child<QComboBox>(&gps, "comboBox_3")->setCurrentIndex(36);
    gps.Retranslate_Windows_Text();
    QVERIFY(b->isChecked());
    // The check boxes keep their state through a retranslation, but the time zone box goes from
    // item 36 to its first one.
    QCOMPARE(Child<QComboBox>(&gps, "comboBox_3")->currentIndex(), 0);
}

void Tst_Aprs_Pages::gps_change_taken_back_after_a_save()
{
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Document(QByteArray(Aprs_Len, char(0xFF)), QByteArray::fromHex("010000")));
    GPS_FORM gps;
    gps.Set_Windows_Data_From_SP_Read(&image);
    auto *beidou = Child<QCheckBox>(&gps, "checkBox_2");
    beidou->setChecked(true);
    gps.Save_Windows_Data_To_Ram(&image);
    // 02 is the first two systems together; the switch and the zone keep their loaded values.
    QCOMPARE(All_Bytes(image, Func + 1, 3).toHex(), QByteArray("010200"));
    // Back to what was loaded: the second save stores it, although the page was not loaded again.
    beidou->setChecked(false);
    // A save has to compare with what the document holds now. Compared with the values of the
    // first load, the page would look unchanged and the 02 would stay.
    gps.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(All_Bytes(image, Func + 1, 3).toHex(), QByteArray("010000"));
}

void Tst_Aprs_Pages::gps_short_block_is_not_written()
{
    DATA_FILE_READ_WRITE image;
    // The document ends halfway through the block. The three GPS bytes are in the half that is
    // there, but a block that cannot be read in full is not written at all.
    Set_Image(image, Make_Document(Func, Func + 128, [](int) { return 0x00; }));
    const QString before = image.Ram_File_Text;
    GPS_FORM gps;
    gps.Set_Windows_Data_From_SP_Read(&image);
    Child<QComboBox>(&gps, "comboBox_1")->setCurrentIndex(1);
    // Has to be set before the save that gives the warning. Qt Test fails the test if the expected
    // message never comes, so this is a check as well as a filter.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings_Block::Read: the block at 0x15400 holds 128 of its 256 bytes"));
    // The edit has no bytes to go to: the user is told, and the page shows the document again.
    Dialog_Answer::Clear();
    // The answer is arranged first because the message box appears during the save, which does not
    // return until it is closed.
    Dialog_Answer::Accept_Message_Box();
    gps.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, before);
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    // The edit is taken back: the switch shows the stored 0 again, so the page does not claim a
    // value the document lacks.
    QCOMPARE(Child<QComboBox>(&gps, "comboBox_1")->currentIndex(), 0);
}

// A document that holds the APRS block in part: open and save write nothing; an edit, a beacon
// table cell included, is told and taken back, since it has no bytes to go to.
void Tst_Aprs_Pages::short_block_edit_is_told_data()
{
    QTest::addColumn<QString>("edit");
    // An empty text means no edit. This row shows that the refusal alone, without a lost change,
    // opens no message box.
    QTest::newRow("nothing edited") << QString();
    QTest::newRow("beacon frequency") << "frequency";
    QTest::newRow("comment") << "comment";
}

void Tst_Aprs_Pages::short_block_edit_is_told()
{
    QFETCH(QString, edit);
    const QByteArray block = QByteArray::fromHex(APRS_Default_Block().toLatin1());
    DATA_FILE_READ_WRITE image;
    // The document stops in the middle of the APRS block, and the half that is there holds the
    // default values.
    Set_Image(image, Make_Document(0x15300, Aprs + Aprs_Len / 2, [&block](int a) {
                  return quint8(a >= Aprs ? block.at(a - Aprs) : 0x00);
              }));
    const QString before = image.Ram_File_Text;
    APRS_FORM aprs;
    aprs.Set_Windows_Data_From_SP_Read(&image);
    auto *table = Child<QTableWidget>(aprs.Encoder_Page, "tableWidget");
    if (edit == QLatin1String("frequency"))
        table->item(3, 0)->setText("145.5");
    else if (edit == QLatin1String("comment"))
        Child<QLineEdit>(aprs.Encoder_Page, "lineEdit_24")->setText("QRV");
    Dialog_Answer::Clear();
    // An answer is prepared only when a box is expected. One left over would be counted as pending
    // below and fail the test.
    if (!edit.isEmpty())
        Dialog_Answer::Accept_Message_Box();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Encoder_APRS_Setting_Data: the APRS block"));
    // The save reports false and warns in the log in every row, edited or not. What depends on the
    // edit is just the message to the user.
    QVERIFY(!aprs.Save_Windows_Data_To_Ram(&image));
    QCOMPARE(image.Ram_File_Text, before);
    QCOMPARE(Dialog_Answer::Pending(), 0);
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), edit.isEmpty() ? 0 : 1);
    // Row 3 starts at offset 70, inside the half that is there, and its edit is taken back all the
    // same: the block is written whole or not at all.
    QCOMPARE(table->item(3, 0)->text(), QString());
    QCOMPARE(Child<QLineEdit>(aprs.Encoder_Page, "lineEdit_24")->text(), QString());
    // Said once: the next save finds the page as the document has it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Encoder_APRS_Setting_Data: the APRS block"));
    QVERIFY(!aprs.Save_Windows_Data_To_Ram(&image));
    // No second answer was prepared, and the count stays where it was. The first save has put the
    // page back to the document, so there is no edit left to report.
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), edit.isEmpty() ? 0 : 1);
}

// Supplies main with the application object the widgets need and runs the slots. The class is
// declared in a source file and uses Q_OBJECT, so its generated moc code has to be included after
// it.
QTEST_MAIN(Tst_Aprs_Pages)
#include "tst_aprs_pages.moc"
