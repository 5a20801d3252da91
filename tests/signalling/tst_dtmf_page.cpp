/*
 * Drives the DTMF page through its widgets and checks both what it shows and which bytes it leaves
 * in the image. A document goes into an image, Set_Windows_Data_From_SP_Read fills the widgets
 * from it, and Save_Windows_Data_To_Ram writes them back; loading comes first wherever a test
 * saves. The widgets are found by object name, so renaming one in the form breaks these tests. The
 * last test goes through the main window instead, because the language is switched there.
 */
#include "dialog_answer.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "signalling_fixtures.h"

#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "signalling/dtmf_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace Signalling_Fixture;

namespace {

// Offsets within the block are added to this address, as in Block + 64 for code 1.
constexpr int Block = Memory_Map::Dtmf_Settings;
constexpr int Len = Memory_Map::Dtmf_Settings_Len;

// Gives the texts in list order, so one comparison covers the content, the order and any doubled
// entries.
QStringList Items(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// There is no shared set-up: each test makes its own page, and its own image where it needs one,
// so edits do not carry over to the next test.
class Tst_Dtmf_Page : public QObject
{
    Q_OBJECT

private slots:
    void Starting_Contents()
    {
        DTMF_FORM page;
        page.Retranslate_Windows_Text(); // twice in all: one copy of every list
        QCOMPARE(page.objectName(), QStringLiteral("DTMF_FORM"));
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_3")->text(), QStringLiteral("888"));
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_40")->text(), QStringLiteral("0123456789ABCD*#01234567"));
        // These are codes 1 to 15 and the PTT ID codes. The edit numbers follow the block:
        // lineEdit_41 is code 1 and lineEdit_55 is code 15, while lineEdit_70 and lineEdit_71 are
        // the two codes of the last PTT ID.
        for (int i = 41; i <= 71; ++i)
            QVERIFY(Child<QLineEdit>(&page, qPrintable(QStringLiteral("lineEdit_%1").arg(i)))->text().isEmpty());
        for (const char *name : {"comboBox_2", "comboBox_3"}) {
            QCOMPARE(Items(Child<QComboBox>(&page, name)), QStringList({"A", "B", "C", "D", "*", "#"}));
            QCOMPARE(Child<QComboBox>(&page, name)->currentIndex(), 0);
        }
        // The index is what gets stored, so the length and order of a list are part of the data
        // format. Here the steps are 50 ms: index 10 is 500ms and index 50 is 2500ms.
        QCOMPARE(Child<QComboBox>(&page, "comboBox_6")->count(), 51);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_6")->itemText(50), QStringLiteral("2500ms"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_5")->count(), 36);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_5")->itemText(35), QStringLiteral("300S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_10")->count(), 32);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_10")->itemText(31), QStringLiteral("100S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_1")->count(), 6);
        const QStringList tones = Items(Child<QComboBox>(&page, "comboBox_8"));
        QCOMPARE(tones.size(), 43);
        QCOMPARE(tones.first(), QStringLiteral("10ms"));
        QCOMPARE(tones.last(), QStringLiteral("2500ms"));
        QCOMPARE(Items(Child<QComboBox>(&page, "comboBox_9")), tones);
        const QStringList pause = Items(Child<QComboBox>(&page, "comboBox_11"));
        QCOMPARE(pause.size(), 16);
        // A new page starts with Chinese texts; the first entry becomes "Off" after a switch to
        // English.
        QCOMPARE(pause.mid(0, 2), QStringList({QStringLiteral("关闭"), QStringLiteral("1S")}));
        // One type list for each of the eight PTT IDs, with comboBox_21 belonging to the last.
        for (int i = 14; i <= 21; ++i) {
            QComboBox *type = Child<QComboBox>(&page, qPrintable(QStringLiteral("comboBox_%1").arg(i)));
            QCOMPARE(type->count(), 4);
            QCOMPARE(type->currentIndex(), 0);
        }
        // The own ID fills its 8 bytes and a PTT ID code its 24, but the kill code edit stops at
        // 14 although its field has 24 bytes.
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_3")->maxLength(), 8);
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_6")->maxLength(), 14);
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_71")->maxLength(), 24);
        QScrollArea *area = Child<QScrollArea>(&page, "scrollArea");
        QVERIFY(area->verticalScrollBar()->styleSheet().contains(QStringLiteral("margin: 0px 0px 0px 0px;")));
        QVERIFY(area->verticalScrollBar()->styleSheet().contains(QStringLiteral("padding-top: 0px;")));
    }

    void Typing_Codes_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("leave_by_return");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hex digits, Return") << "lineEdit_41" << "1e2f" << true << "1*2#";
        QTest::newRow("lower case, focus out") << "lineEdit_41" << "abcd" << false << "ABCD";
        // The blank, the G and the comma are refused one by one while typing, and the keys after
        // them still arrive, which leaves "12".
        QTest::newRow("refused characters") << "lineEdit_42" << "1 G,2" << true << "12";
        // With 25 keys typed, the last one has no room and the first 24 stay.
        QTest::newRow("25th character refused") << "lineEdit_56" << "0123456789012345678901234" << true
                                                << "012345678901234567890123";
        QTest::newRow("15th in kill code refused") << "lineEdit_6" << "123456789012345" << true
                                                   << "12345678901234";
        // The letter and the symbols are refused, which leaves the nine digits 1 to 9, and the
        // limit of 8 then drops the 9.
        QTest::newRow("own ID digits only") << "lineEdit_3" << "12a*#3456789" << true << "12345678";
    }
    void Typing_Codes()
    {
        QFETCH(QString, edit);
        QFETCH(QString, keys);
        QFETCH(bool, leave_by_return);
        QFETCH(QString, shown);
        DTMF_FORM page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QLineEdit *line = Child<QLineEdit>(&page, qPrintable(edit));
        // The edit may hold a starting value, which would otherwise take up room and mix with the
        // typed keys.
        line->clear();
        line->setFocus();
        QTest::keyClicks(line, keys);
        // Return and moving the focus to another edit both finish the editing, and either one has
        // to tidy the code.
        if (leave_by_return)
            QTest::keyClick(line, Qt::Key_Return);
        else
            Child<QLineEdit>(&page, "lineEdit_50")->setFocus();
        QCOMPARE(line->text(), shown);
    }

    // Open then save is a fixed point on the default documents and on random bytes.
    void Open_Save_Changes_Nothing_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("default EN") << Default_Document("Default_EN.PF");
        QTest::newRow("default CN") << Default_Document("Default_CN.PF");
        QTest::newRow("random") << Random_Document(7);
    }
    void Open_Save_Changes_Nothing()
    {
        QFETCH(QByteArray, document);
        // An empty document would come back unchanged whatever the page does, so the test would
        // prove nothing.
        QVERIFY(!document.isEmpty());
        DATA_FILE_READ_WRITE image;
        Set_Text(image, document);
        // The whole text is kept, not just the block, so a write at any other address shows as
        // well.
        const QString before = image.Ram_File_Text;
        DTMF_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
        // The second round uses the page that has just saved, to show that saving leaves nothing
        // behind in it that changes the next save.
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
    }

    // Values set on the page land at their radio addresses and come back in a new page.
    void Edit_Save_Reload()
    {
        DATA_FILE_READ_WRITE image;
        Set_Text(image, Default_Document());
        // Takes the bytes from 0x8000 up to the block and 0x1000 bytes after it, to catch a write
        // that misses the block on either side.
        const QByteArray outside_before = Bytes(image, 0x8000, Block - 0x8000) + Bytes(image, Block + Len, 0x1000);
        {
            // This page is gone before the reload below, so the values checked there can only come
            // from the image.
            DTMF_FORM page;
            page.Set_Windows_Data_From_SP_Read(&image);
            Child<QLineEdit>(&page, "lineEdit_3")->setText(QStringLiteral("12345"));
            Child<QComboBox>(&page, "comboBox_3")->setCurrentIndex(5);
            Child<QComboBox>(&page, "comboBox_6")->setCurrentIndex(10);
            Child<QComboBox>(&page, "comboBox_12")->setCurrentIndex(2);
            Child<QLineEdit>(&page, "lineEdit_41")->setText(QStringLiteral("1*2#"));
            Child<QLineEdit>(&page, "lineEdit_55")->setText(QStringLiteral("0123456789ABCD*#01234567"));
            Child<QComboBox>(&page, "comboBox_21")->setCurrentIndex(3);
            Child<QLineEdit>(&page, "lineEdit_70")->setText(QStringLiteral("77"));
            Child<QLineEdit>(&page, "lineEdit_71")->setText(QStringLiteral("#7"));
            Child<QLineEdit>(&page, "lineEdit_7")->setText(QStringLiteral("ABCD"));
            page.Save_Windows_Data_To_Ram(&image);
        }
        // The shorter ID has to clear the rest of its 8 bytes, or old digits would stay behind it.
        QCOMPARE(Bytes(image, Block, 8), Code_Field("12345", 8));
        QCOMPARE(Bytes(image, Block + 11, 1), QByteArray::fromHex("05"));
        QCOMPARE(Bytes(image, Block + 22, 1), QByteArray::fromHex("0A"));
        QCOMPARE(Bytes(image, Block + 32, 1), QByteArray::fromHex("02"));
        QCOMPARE(Bytes(image, Block + 64, 24), Code_Field("1*2#", 24));
        // Code 15 is the last one, at 40 + 24 * 15 = 400. It fills its 24 bytes without a closing
        // zero.
        QCOMPARE(Bytes(image, Block + 400, 24), QByteArray("0123456789ABCD*#01234567"));
        // The last PTT ID starts at 450 + 49 * 7 = 793 with its type; its start code follows at
        // 794 and its end code at 818.
        QCOMPARE(Bytes(image, Block + 793, 1), QByteArray::fromHex("03"));
        QCOMPARE(Bytes(image, Block + 794, 24), Code_Field("77", 24));
        QCOMPARE(Bytes(image, Block + 818, 24), Code_Field("#7", 24));
        QCOMPARE(Bytes(image, Block + 924, 24), Code_Field("ABCD", 24));
        // Untouched fields keep their bytes: an empty code of the default document, kept bytes.
        QCOMPARE(Bytes(image, Block + 88, 24), QByteArray(24, '\0'));
        QCOMPARE(Bytes(image, Block + 8, 2), QByteArray(2, char(0xFF)));
        QCOMPARE(Bytes(image, 0x8000, Block - 0x8000) + Bytes(image, Block + Len, 0x1000), outside_before);
        QVERIFY(image.Ram_File_Text.contains(QStringLiteral("00016040")));

        DTMF_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_3")->text(), QStringLiteral("12345"));
        // Index 5 was stored as 05 and has to lead back to the sixth entry of the list.
        QCOMPARE(Child<QComboBox>(&page, "comboBox_3")->currentText(), QStringLiteral("#"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_6")->currentText(), QStringLiteral("500ms"));
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_41")->text(), QStringLiteral("1*2#"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_21")->currentIndex(), 3);
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_71")->text(), QStringLiteral("#7"));
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_7")->text(), QStringLiteral("ABCD"));
        // The default document holds what a new page shows.
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_40")->text(), QStringLiteral("0123456789ABCD*#01234567"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_13")->currentIndex(), 0);
        QVERIFY(Child<QLineEdit>(&page, "lineEdit_42")->text().isEmpty());
    }

    // A new page and the default documents show the same.
    void Default_Document_Shows_Starting_Contents_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("EN") << Default_Document("Default_EN.PF");
        QTest::newRow("CN") << Default_Document("Default_CN.PF");
    }
    void Default_Document_Shows_Starting_Contents()
    {
        QFETCH(QByteArray, document);
        DATA_FILE_READ_WRITE image;
        Set_Text(image, document);
        // One page is never loaded and the other is loaded from the document. A starting value
        // changed in the form therefore needs the same change in both default documents.
        DTMF_FORM fresh;
        DTMF_FORM loaded;
        loaded.Set_Windows_Data_From_SP_Read(&image);
        for (QLineEdit *edit : fresh.findChildren<QLineEdit *>())
            QCOMPARE(Child<QLineEdit>(&loaded, qPrintable(edit->objectName()))->text(), edit->text());
        // Indexes are compared, not texts, so the language of the entries plays no part.
        for (QComboBox *combo : fresh.findChildren<QComboBox *>())
            QCOMPARE(Child<QComboBox>(&loaded, qPrintable(combo->objectName()))->currentIndex(), combo->currentIndex());
    }

    // Ctrl+S or F6 while the cursor is still in a code: stored tidied.
    void Save_While_Typing()
    {
        DATA_FILE_READ_WRITE image;
        // The image holds nothing but the block, all zeros, so every code starts out empty.
        Set_Text(image, Make_Document(Block, Block + Len, [](int) { return quint8(0); }));
        DTMF_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.show();
        QApplication::setActiveWindow(&page);
        // An edit has the focus only while its window is the active one, so the check further down
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QLineEdit *line = Child<QLineEdit>(&page, "lineEdit_45");
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("1e"));
        // While the focus is still in the edit, the typing is not finished and the text is not
        // tidied yet; the save has to do that itself.
        QVERIFY(line->hasFocus());
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Bytes(image, Block + 160, 24), Code_Field("1*", 24));
        // The edit shows what was stored, so the page and the image agree after the save.
        QCOMPARE(line->text(), QStringLiteral("1*"));
    }

    // A block the image does not hold whole loads from what there is and is never written.
    void Short_Block()
    {
        DATA_FILE_READ_WRITE image;
        // The first 512 bytes hold all sixteen codes, filled with the digit 3 (0x33). The byte at
        // 12 is 1 to give comboBox_13 a valid index.
        QByteArray document = Make_Document(Block, Block + 512, [](int a) { return quint8(a == Block + 12 ? 1 : 0x33); });
        Set_Text(image, document);
        const QString before = image.Ram_File_Text;
        DTMF_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_13")->currentIndex(), 1);
        // The kill code starts at 900, past the 512 bytes present, so it reads as zeros and shows
        // empty.
        QVERIFY(Child<QLineEdit>(&page, "lineEdit_6")->text().isEmpty());
        const QString shown = Child<QLineEdit>(&page, "lineEdit_41")->text();
        Child<QLineEdit>(&page, "lineEdit_41")->setText(QStringLiteral("9"));
        // The edit has no bytes to go to: the user is told, and the page shows the document again.
        Dialog_Answer::Clear();
        // A message box waits for its answer inside the save call, so the answer has to be
        // arranged before that call.
        Dialog_Answer::Accept_Message_Box();
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, before);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QCOMPARE(Child<QLineEdit>(&page, "lineEdit_41")->text(), shown);
    }

    // Through the shell: a language switch keeps the page's values, in the new language.
    void Language_Switch_Keeps_Values()
    {
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        // The language has to be set before the window is made. The folder is declared first, so
        // it also outlives the window.
        folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
        MainWindow window;
        window.Ensure_Page(Dtmf_Page);
        // The cast gives null if the page is of another type, and the check after it stops the
        // test before the pointer is used.
        auto *page = qobject_cast<DTMF_FORM *>(window.Page(Dtmf_Page));
        QVERIFY(page);
        Child<QLineEdit>(page, "lineEdit_3")->setText(QStringLiteral("4321"));
        Child<QComboBox>(page, "comboBox_4")->setCurrentIndex(2);
        Child<QComboBox>(page, "comboBox_2")->setCurrentIndex(4);
        Child<QLineEdit>(page, "lineEdit_48")->setText(QStringLiteral("88*"));
        Child<QLineEdit>(page, "lineEdit_8")->setText(QStringLiteral("999"));
        window.Switch_Language(QStringLiteral("ENGLISH"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_3")->text(), QStringLiteral("4321"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_4")->currentIndex(), 2);
        // The index stays at 2 while its text is now the English one.
        QCOMPARE(Child<QComboBox>(page, "comboBox_4")->currentText(), QStringLiteral("Alert & Reply"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_2")->currentText(), QStringLiteral("*"));
        // Still six entries: the switch must not append a second copy of the list.
        QCOMPARE(Child<QComboBox>(page, "comboBox_2")->count(), 6);
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_48")->text(), QStringLiteral("88*"));
        QCOMPARE(Child<QLineEdit>(page, "lineEdit_8")->text(), QStringLiteral("999"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_6")->itemText(1), QStringLiteral("50ms"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_11")->itemText(0), QStringLiteral("Off"));
    }
};

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(Tst_Dtmf_Page)
#include "tst_dtmf_page.moc"
