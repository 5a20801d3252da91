/*
 * Drives the 5-tone page through its named child widgets and compares what it shows and what it
 * saves. Data goes from a document text into the image, from there into the widgets by
 * Set_Windows_Data_From_SP_Read, and back into the image by Save_Windows_Data_To_Ram. Edits stay
 * in the widgets until that save. The page also changes behaviour with its first load: before it,
 * choosing a standard leaves the tone cells empty; after it, the cells follow the choice.
 */
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "signalling/five_tone_form.h"
#include "tests/image/image_fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

// This is the block's address in the image. Tests add byte offsets to it, so Block + 30 is the
// decode standard.
const int Block = Memory_Map::Five_Tone_Settings;
const int Block_Len = Memory_Map::Five_Tone_Settings_Len;

// A document holding the 5-tone block and one 32-byte line on each side of it.
QString Document(const QByteArray &block)
{
    // The neighbours hold 5A and A5, two different fills, so a save that runs over either edge of
    // the block changes the text.
    return Fixture::Lines32(Block - 32, QByteArray(32, char(0x5A))) + Fixture::Lines32(Block, block)
           + Fixture::Lines32(Block + Block_Len, QByteArray(32, char(0xA5)));
}

// The bytes look random but depend on the seed alone, so a failing row can be repeated. The
// arithmetic is unsigned because it relies on wrapping at 32 bits. Bits 16 to 23 are used since
// the low bits of such a generator repeat after short periods.
QByteArray Random_Block(int seed)
{
    QByteArray bytes(Block_Len, '\0');
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < Block_Len; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 16);
    }
    return bytes;
}

} // namespace

class Tst_Five_Tone_Page : public QObject
{
    Q_OBJECT

private slots:
    // Other code finds these widgets by name; the names do not follow row order.
    void Form_Object_Names()
    {
        FIVE_TONE_FORM page;
        const char *const names[] = {
            "scrollArea", "scrollAreaWidgetContents", "label_3", "lineEdit_3", "comboBox_1", "comboBox_12",
            "comboBox_9", "comboBox_8", "comboBox_10", "comboBox_2", "comboBox_3", "comboBox_11", "comboBox_4",
            "comboBox_5", "comboBox_6", "comboBox_7", "comboBox_13", "checkBox", "checkBox_8",
            // code list: row 0, row "*" and row "#"
            "label_76", "comboBox_30", "lineEdit_40", "lineEdit_72", "line_95", "label_90", "comboBox_44",
            "lineEdit_54", "lineEdit_86", "label_91", "comboBox_45", "lineEdit_55", "lineEdit_87", "line_110",
            // PTT ID list
            "label_95", "comboBox_14", "comboBox_22", "lineEdit_56", "lineEdit_57", "label_102", "comboBox_21",
            "comboBox_29", "lineEdit_70", "lineEdit_71", "line_22",
            // information codes
            "label_126", "comboBox_46", "lineEdit_88", "label_141", "comboBox_61", "lineEdit_118", "line_207",
            // standard-set cells, element order
            "lineEdit_4", "lineEdit_5", "lineEdit_6", "lineEdit_7", "lineEdit_8", "lineEdit_9", "lineEdit_10",
            "lineEdit_11", "lineEdit_12", "lineEdit_17", "lineEdit_15", "lineEdit_14", "lineEdit_19", "lineEdit_20",
            "lineEdit_16", "lineEdit_18", "lineEdit_13", "lineEdit_21", "lineEdit_22", "label_21", "label_23"};
        // findChild searches nested children too, and asking for QWidget matches every widget
        // class in the list. The name is passed as the message, so a failure tells which widget is
        // absent.
        for (const char *name : names)
            QVERIFY2(page.findChild<QWidget *>(QString::fromLatin1(name)), name);
        // The own ID and a code may fill their 8 and 24 stored bytes. A name stops at eight
        // characters although its field has nine bytes.
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_3")->maxLength(), 8);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_54")->maxLength(), 24);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_86")->maxLength(), 8);
        QVERIFY(Child<QLineEdit>(page, "lineEdit_16")->isReadOnly());
    }

    void New_Page_State()
    {
        FIVE_TONE_FORM page;
        // These are the decode standard (4), the selector (13), and the first and last standard
        // combos of the PTT ID list (22, 29) and the code list (30, 45).
        for (int n : {4, 13, 22, 29, 30, 45})
            QCOMPARE(Child<QComboBox>(page, qPrintable(QString("comboBox_%1").arg(n)))->currentText(), QString("ZVEI1"));
        // The selector needs one item for each tone set, as its index picks the set to show.
        QCOMPARE(Child<QComboBox>(page, "comboBox_13")->count(), 15);
        QCOMPARE(Child<QComboBox>(page, "comboBox_2")->itemText(0), QString("0ms"));
        // The block stores list positions, not times, so item order is part of the format.
        // Position 0 means 0ms in comboBox_2 but 10ms in comboBox_9.
        QCOMPARE(Child<QComboBox>(page, "comboBox_2")->count(), 44);
        QCOMPARE(Child<QComboBox>(page, "comboBox_9")->itemText(0), QString("10ms"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_9")->itemText(42), QString("2500ms"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_11")->count(), 32);
        QCOMPARE(Child<QComboBox>(page, "comboBox_6")->count(), 36);
        QCOMPARE(Child<QComboBox>(page, "comboBox_6")->itemText(35), QString("300S"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_3")->text(), QString("88888888"));
        QVERIFY(Child<QLineEdit>(page, "lineEdit_4")->text().isEmpty());
        QVERIFY(Child<QCheckBox>(page, "checkBox_5")->isChecked());
        // Retranslating twice keeps one copy of every list.
        page.Retranslate_Windows_Text();
        // A fill that appends without clearing first would show here as repeated items.
        page.Retranslate_Windows_Text();
        QComboBox *pause = Child<QComboBox>(page, "comboBox_1");
        QStringList items;
        for (int i = 0; i < pause->count(); ++i)
            items << pause->itemText(i);
        QCOMPARE(items, QStringList({QString::fromUtf8("无"), "B", "C", "D", "F"}));
        QCOMPARE(Child<QComboBox>(page, "comboBox_46")->count(), 6);
        // Before the first load the selector leaves the cells empty.
        Child<QComboBox>(page, "comboBox_13")->setCurrentIndex(10);
        // Item 10 has a tone for this cell, as the test of the loaded page shows, so the empty
        // text comes from the page not being loaded yet.
        QVERIFY(Child<QLineEdit>(page, "lineEdit_4")->text().isEmpty());
    }

    void Tone_Sets_As_Written()
    {
        // A set lists its 19 texts in the order of the standard-set cells named above. Element 5
        // goes to lineEdit_9, element 11 to lineEdit_14 and element 16 to lineEdit_13.
        const QVector<QStringList> sets = FIVE_TONE_FORM::Standard_Tone_Sets();
        QCOMPARE(sets.size(), 15);
        for (const QStringList &set : sets) {
            QCOMPARE(set.size(), 19);
            QCOMPARE(set.at(17), QString("A"));
            QCOMPARE(set.at(18), QString("E"));
        }
        QCOMPARE(sets.at(10).at(5), QString("652.0"));
        // ZVEI3 has no tones for elements 11 to 13. They are kept as empty strings so that the
        // elements after them still meet their own cells.
        QCOMPARE(sets.at(2).mid(11, 3), QStringList({"", "", ""}));
        QCOMPARE(sets.at(12).at(14), QString("487.5"));
        QCOMPARE(sets.at(14).at(16), QString("33"));
    }

    // The cells show the selector's standard; every standard combo moves the selector once the
    // page is loaded, but a load does not.
    void Standard_Display_Follows_Choices()
    {
        QByteArray bytes(Block_Len, '\0');
        // Two different standards are stored so that the test can tell which one the selector
        // took.
        bytes[30] = 10;                // decode standard EURO SIGNAL
        // Code entries start at byte 256 and are 34 bytes long, with the standard first, so entry
        // 15 has it at byte 766.
        bytes[256 + 15 * 34] = 6;      // code-list entry "#": CCIR1, the last one the load sets
        DATA_FILE_READ_WRITE image;
        Fixture::Set_Text(image, Document(bytes));
        FIVE_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QComboBox *selector = Child<QComboBox>(page, "comboBox_13");
        // Had the load let each combo move the selector, it would now stand on CCIR1.
        QCOMPARE(selector->currentText(), QString("EURO SIGNAL"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_4")->text(), QString("979.8"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_9")->text(), QString("652.0"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_18")->text(), QString("339.9"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_13")->text(), QString("100"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_21")->text(), QString("A"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_22")->text(), QString("E"));

        // From here on the page is loaded, so this counts as a user's choice and moves the
        // selector.
        Child<QComboBox>(page, "comboBox_44")->setCurrentIndex(2); // entry "*": ZVEI3
        QCOMPARE(selector->currentIndex(), 2);
        QVERIFY(Child<QLineEdit>(page, "lineEdit_14")->text().isEmpty()); // ZVEI3 has no B
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_16")->text(), QString("2400"));
        // Only the display moved. The decode standard keeps its own value, and the save reads that
        // one.
        QCOMPARE(Child<QComboBox>(page, "comboBox_4")->currentIndex(), 10);

        // Browsing the selector changes nothing that is saved.
        const QString before = image.Ram_File_Text;
        page.Save_Windows_Data_To_Ram(&image);
        const QString saved = image.Ram_File_Text;
        // The first save has already stored the ZVEI3 choice. Any difference after the second save
        // would therefore come from the selector.
        selector->setCurrentIndex(12);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, saved);
        // Without this check the comparison above would also pass if saving wrote nothing at all.
        QVERIFY(saved != before); // the user's ZVEI3 reached the image
    }

    void Unknown_Decode_Standard_Leaves_Selector_Empty()
    {
        QByteArray bytes(Block_Len, '\0');
        // 0x0F is 15, one past the last valid index, since the 15 standards are numbered 0 to 14.
        bytes[30] = 0x0F;
        DATA_FILE_READ_WRITE image;
        Fixture::Set_Text(image, Document(bytes));
        FIVE_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Child<QComboBox>(page, "comboBox_4")->currentIndex(), -1);
        QCOMPARE(Child<QComboBox>(page, "comboBox_13")->currentIndex(), -1);
        QVERIFY(Child<QLineEdit>(page, "lineEdit_4")->text().isEmpty());
        page.Save_Windows_Data_To_Ram(&image);
        // The stored 0F is not kept. A standard without a current item is written as FF, while
        // other indexes out of range keep their byte.
        QCOMPARE(image.Read_String_From_Ram_File(Block + 30, 1), QString("FF"));
    }

    // Load then save keeps the document; on random bytes only the standards beyond the list
    // change, once, and no byte outside the block moves.
    void Load_Save_Keeps_Documents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fixed_point");
        for (const char *name : {"Default_CN.PF", "Default_EN.PF"})
            QTest::newRow(name) << Shipped_Default_Text(name) << true;
        // Erased standards are unknown too, but they already hold FF, so this document comes back
        // unchanged.
        QTest::newRow("erased") << Document(QByteArray(Block_Len, char(0xFF))) << true;
        QTest::newRow("zeroed") << Document(QByteArray(Block_Len, '\0')) << true;
        // Random standard bytes from 0F to FE turn into FF on the first save, so these rows cannot
        // expect the same text back.
        for (int seed = 1; seed <= 3; ++seed)
            QTest::newRow(qPrintable(QString("random %1").arg(seed))) << Document(Random_Block(seed)) << false;
    }
    void Load_Save_Keeps_Documents()
    {
        QFETCH(QString, text);
        QFETCH(bool, fixed_point);
        DATA_FILE_READ_WRITE image;
        Fixture::Set_Text(image, text);
        // The block has to be read before the save, which overwrites it in the same image.
        const QString original_block = image.Read_String_From_Ram_File(Block, Block_Len);
        FIVE_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        const QString first = image.Ram_File_Text;
        if (fixed_point)
            QCOMPARE(first, text);
        // Outside the block nothing changed.
        const int from = text.indexOf(Fixture::Hex(Block, 8));
        // Both positions are found in the original text and then used on the saved one. That works
        // because a save replaces digits in place and must not change the length.
        const int to = text.indexOf(Fixture::Hex(Block + Block_Len, 8));
        QCOMPARE(first.left(from), text.left(from));
        QCOMPARE(first.mid(to), text.mid(to));
        // Only standard bytes may differ, and only to FF.
        const QString block = image.Read_String_From_Ram_File(Block, Block_Len);
        // The set gathers 25 offsets: the decode standard, 16 code entries and 8 PTT entries.
        QSet<int> standards = {30};
        for (int i = 0; i < 16; ++i)
            standards << 256 + 34 * i;
        // In a PTT entry the standard is the second byte, hence the extra 1. The entries lie 50
        // bytes apart, so the last one is at 832 + 350 + 1 = 1183.
        for (int i = 0; i < 8; ++i)
            standards << 832 + 50 * i + 1;
        for (int b = 0; b < Block_Len; ++b) {
            if (block.mid(2 * b, 2) == original_block.mid(2 * b, 2))
                continue;
            QVERIFY2(standards.contains(b) && block.mid(2 * b, 2) == "FF", qPrintable(QString::number(b)));
        }
        // A second round must change nothing more: the standards replaced by FF load as no item
        // and are saved as FF again.
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, first);
    }

    void Edits_Round_Trip()
    {
        DATA_FILE_READ_WRITE image;
        Fixture::Set_Text(image, Document(QByteArray(Block_Len, char(0xFF))));
        {
            // This page lives only inside the braces. The page created later can know the edits
            // from the image alone.
            FIVE_TONE_FORM page;
            page.Set_Windows_Data_From_SP_Read(&image);
            Child<QLineEdit>(page, "lineEdit_3")->setText("123");
            // Row "*" is entry 14 of the code list, and its text starts one byte into the entry.
            // The capitals 41 42 checked below come from saving, not from the edit.
            Child<QLineEdit>(page, "lineEdit_54")->setText("12ab");
            Child<QLineEdit>(page, "lineEdit_86")->setText("STAR");
            Child<QLineEdit>(page, "lineEdit_71")->setText("E0F");
            // The PTT type combos start at comboBox_14, so this one belongs to entry 7, the last.
            Child<QComboBox>(page, "comboBox_21")->setCurrentIndex(3);
            Child<QComboBox>(page, "comboBox_61")->setCurrentIndex(5);
            Child<QLineEdit>(page, "lineEdit_118")->setText("*#");
            Child<QComboBox>(page, "comboBox_6")->setCurrentIndex(35);
            // The erased flag byte starts as FF. Clearing these six boxes takes out bits 1 to 6,
            // and checkBox and checkBox_8 leave bits 0 and 7, which is 81.
            for (const char *box : {"checkBox_2", "checkBox_3", "checkBox_4", "checkBox_5", "checkBox_6", "checkBox_7"})
                Child<QCheckBox>(page, box)->setChecked(false);
            page.Save_Windows_Data_To_Ram(&image);
        }
        // The five bytes after "123" were FF before, so this also proves that the field is padded
        // with zeros.
        QCOMPARE(image.Read_String_From_Ram_File(Block, 8), QString("3132330000000000"));
        QCOMPARE(image.Read_String_From_Ram_File(Block + 31, 1), QString("81"));
        // Item 35, the last of the list, is stored as its index: 35 is hex 23.
        QCOMPARE(image.Read_String_From_Ram_File(Block + 33, 1), QString("23"));
        QCOMPARE(image.Read_String_From_Ram_File(Block + 256 + 14 * 34 + 1, 4), QString("31324142"));

        FIVE_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_3")->text(), QString("123"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_54")->text(), QString("12AB"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_86")->text(), QString("STAR"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_71")->text(), QString("E0F"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_21")->currentIndex(), 3);
        QCOMPARE(Child<QComboBox>(page, "comboBox_61")->currentIndex(), 5);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_118")->text(), QString("*#"));
        QVERIFY(Child<QCheckBox>(page, "checkBox_8")->isChecked());
        QVERIFY(!Child<QCheckBox>(page, "checkBox_2")->isChecked());

        // A retranslate empties the lists until the next load brings them back.
        page.Retranslate_Windows_Text();
        QVERIFY(Child<QLineEdit>(page, "lineEdit_54")->text().isEmpty());
        QCOMPARE(Child<QComboBox>(page, "comboBox_13")->currentIndex(), 0);
        // Unlike on a new page, the cells are filled at once, because this page has been loaded
        // before.
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_4")->text(), QString("2400"));
        // The emptied widgets were never saved, so the image still holds the edits. Saving between
        // a retranslate and a load would write the cleared texts into it.
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_54")->text(), QString("12AB"));
    }

    void Input_Rules_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("own id digits") << "lineEdit_3" << "12a3" << "123";
        // A lower-case "a" is accepted and shown as typed, since capitals are made only on saving.
        // "G" and "z" are no code digits and are dropped.
        QTest::newRow("code digits") << "lineEdit_40" << "1aG*#z" << "1a*#";
        QTest::newRow("code length") << "lineEdit_88" << QString(26, '1') << QString(24, '1');
        // The colon, semicolon, backslash and space are refused one by one, and the letters around
        // them still arrive.
        QTest::newRow("name without separators") << "lineEdit_72" << "A:B;C\\D E" << "ABCDE";
        QTest::newRow("name length") << "lineEdit_87" << "ABCDEFGHIJ" << "ABCDEFGH";
    }
    void Input_Rules()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FIVE_TONE_FORM page;
        QLineEdit *line = Child<QLineEdit>(page, qPrintable(edit));
        // The own ID edit starts with eight digits, which is its full length, so nothing could be
        // typed without clearing it.
        line->clear();
        // Key events pass through the edit's input checks as a user's typing does, whereas setText
        // would bypass a validator.
        QTest::keyClicks(line, typed);
        QCOMPARE(line->text(), shown);
    }
};

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(Tst_Five_Tone_Page)
#include "tst_five_tone_page.moc"
