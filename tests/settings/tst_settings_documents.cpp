// The settings pages in the main window: the default documents stay fixed points, a document of
// random bytes comes back as it was, and edits survive a save, a reopen and a language switch.
#include "dialog_answer.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "test_files.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/page_registry.h"
#include "shell/settings_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// Create_Pages walks this list, so a settings page left out here is never built in the main window
// tests and its load and save go unchecked.
const Page_Id Settings_Pages[] = {Radio_Info_Page, Basic_Setting_Page, Display_Setting_Page, Sounds_Setting_Page,
                                  Shortcuts_Setting_Page};

// A current-layout document of random bytes over the whole range.
QByteArray Random_Document()
{
    // The seed is fixed, so a failure repeats with the same bytes. The lambda holds the state by
    // reference, which lets it advance from one call to the next.
    quint32 state = 27;
    return Make_Document(0x8000, 0x21000, [&state](int address) -> quint8 {
        // The 32 header bytes are fixed and do not advance the generator: ten given values, then
        // 0xFF up to the end. Random bytes here would no longer describe a document of the current
        // layout.
        if (address >= Memory_Map::Layout_Header && address < Memory_Map::Layout_Header + 32) {
            static const quint8 header[10] = {'R', 'C', 'F', 'G', 2, 0, 0xFF, 0xFF, 0x20, 0};
            const int i = address - Memory_Map::Layout_Header;
            return i < 10 ? header[i] : 0xFF;
        }
        // The multiplication wraps modulo 2^32, which is well defined for quint32. From 27 the
        // first state is 1058846398, whose top byte is 63. The top byte is taken because the low
        // bits of such a generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        return quint8(state >> 24);
    });
}

// Reads 256 bytes of the window's own document as hex text, two characters a byte, so a full block
// is 512 characters long.
QString Block(MainWindow &window, int address)
{
    return window.Read_Wirte_Temp_File->Read_String_From_Ram_File(address, 256);
}

// Gives null both for a null page and for a name the page does not have, so a caller has to check
// before it follows the pointer.
QComboBox *Combo(QWidget *page, const QString &name)
{
    return page ? page->findChild<QComboBox *>(name) : nullptr;
}

} // namespace

class Tst_Settings_Documents : public QObject
{
    Q_OBJECT

    Run_Folder *Folder = nullptr;

    // Called before a document is opened, so that all five pages take part in the load and in the
    // save that follows.
    void Create_Pages(MainWindow &window)
    {
        for (Page_Id id : Settings_Pages)
            window.Ensure_Page(id);
    }

private slots:
    void init()
    {
        // Qt Test runs init before each data row, so settings and saved files of one row do not
        // reach the next. If the check below fails, the test function is not run.
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
    }
    // Runs after the test function has returned, also after a failed check, so the local
    // MainWindow is already gone when its folder is deleted.
    void cleanup() { delete Folder; }

    void default_documents_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        QTest::newRow("Chinese") << "CHINESE" << "Default/Default_CN.PF";
        QTest::newRow("English") << "ENGLISH" << "Default/Default_EN.PF";
    }

    // Open, create every settings page, save: the saved document is the default document.
    void default_documents()
    {
        QFETCH(QString, language);
        QFETCH(QString, document);
        // The language goes into the settings before the window is constructed, so the window and
        // its pages are built under it.
        Folder->Set_Setting(Settings_Key::LANGUAGE(), language);
        const QByteArray original = Read_File(Folder->File(document));
        // Without this check, an original that could not be read would equal an empty saved file
        // and the test would pass on nothing.
        QVERIFY(!original.isEmpty());
        MainWindow window;
        Create_Pages(window);
        window.Open_Data_File(Folder->File(document), false);
        const QString saved = Folder->File(QStringLiteral("Data Files/saved.PF"));
        QVERIFY(window.Save_Windows_Data_To_File(saved));
        // QVERIFY2 names the document on a failure.
        QVERIFY2(Read_File(saved) == original, qPrintable(document));
    }

    // A document of random bytes: the settings blocks come back unchanged, and a second save
    // changes nothing at all.
    void random_document()
    {
        const QString path = Folder->File(QStringLiteral("Data Files/random.PF"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Random_Document());
        // Closing flushes the buffered bytes; the window opens the same path next and must find
        // the complete document.
        file.close();
        MainWindow window;
        Create_Pages(window);
        window.Open_Data_File(path, false);
        // Both blocks are taken after the open and before the save. Comparing them again
        // afterwards shows whether the pages, while saving, put back exactly what they loaded.
        const QString function_block = Block(window, Memory_Map::Function_Settings);
        const QString aprs_block = Block(window, Memory_Map::Aprs_Settings);
        // 256 bytes make 512 characters. A short or empty read would otherwise compare equal to
        // itself later on.
        QCOMPARE(function_block.size(), 512);
        const QString first = Folder->File(QStringLiteral("Data Files/first.PF"));
        const QString second = Folder->File(QStringLiteral("Data Files/second.PF"));
        QVERIFY(window.Save_Windows_Data_To_File(first));
        QCOMPARE(Block(window, Memory_Map::Function_Settings), function_block);
        QCOMPARE(Block(window, Memory_Map::Aprs_Settings), aprs_block);
        // The second round starts from the first save, not from the random document. Bytes outside
        // the two blocks may therefore change in the first save, but the result has to be stable
        // from then on.
        window.Open_Data_File(first, false);
        QVERIFY(window.Save_Windows_Data_To_File(second));
        QCOMPARE(Read_File(second), Read_File(first));
    }

    // One row for each page that edits the function block, with a combo box to change on it. The
    // page travels as an int and is cast back to Page_Id in the test.
    void cut_block_edits_are_told_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("combo");
        QTest::newRow("function") << int(Basic_Setting_Page) << "comboBox_1";
        QTest::newRow("display") << int(Display_Setting_Page) << "comboBox_1";
        QTest::newRow("audio") << int(Sounds_Setting_Page) << "comboBox_3";
        QTest::newRow("keys") << int(Shortcuts_Setting_Page) << "comboBox_7";
    }

    // A document that lacks the end of the function block: an edit has no bytes to go to, so the
    // save writes nothing, tells the user once, and the page shows the document again.
    void cut_block_edits_are_told()
    {
        QFETCH(int, page);
        QFETCH(QString, combo);
        DATA_FILE_READ_WRITE image;
        // The document ends 200 bytes into the function block, of which Block reads 256. The rule
        // covers the whole block: comboBox_7 of the key page belongs to byte 32, before the cut,
        // and its edit must not be written either.
        image.Ram_File_Text = QString::fromLatin1(Make_Document(
            Memory_Map::Mode_Settings, Memory_Map::Function_Settings + 200, [](int) { return quint8(0x01); }));
        // The text was assigned directly, so the address index has to be built from it before a
        // page looks up an address.
        image.Build_Addr_Index();
        const QString before = image.Ram_File_Text;
        const Page_Hooks *hooks = Find_Page_Hooks(Page_Id(page));
        // The page is driven through its hooks alone, without a main window, so all three must be
        // set before they are called.
        QVERIFY(hooks && hooks->Create && hooks->Load && hooks->Save);
        std::unique_ptr<QWidget> holder(new QWidget);
        QWidget *widget = hooks->Create(holder.get(), 0);
        hooks->Load(widget, &image, false);
        QComboBox *box = Combo(widget, combo);
        QVERIFY(box && box->count() > 1);
        const int loaded = box->currentIndex();
        // Picks an entry that surely differs from the loaded one. With three entries, loaded 2
        // gives 0, and loaded -1 (nothing selected) gives 1. This needs the count above 1 checked
        // earlier.
        const int picked = (qMax(0, loaded) + 1) % box->count();
        box->setCurrentIndex(picked);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the test emits it to make this count as an edit.
        emit box->activated(picked);

        Dialog_Answer::Clear();
        // The answer is armed before the save, because a modal message box would block inside Save
        // with nobody to close it. Clearing first makes the count below cover this test alone.
        Dialog_Answer::Accept_Message_Box();
        hooks->Save(widget, &image);
        QCOMPARE(image.Ram_File_Text, before);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        // Nothing pending means that the armed answer was used up by the one box.
        QCOMPARE(Dialog_Answer::Pending(), 0);
        QCOMPARE(box->currentIndex(), loaded);
        // Nothing was edited since: the next save tells nothing.
        hooks->Save(widget, &image);
        // The list of seen boxes was not cleared in between, so a count still at 1 means that the
        // second save raised none.
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    }

    // An edit on each page is saved, found again after reopening, and kept by a language switch.
    void edits_survive()
    {
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
        MainWindow window;
        Create_Pages(window);
        QWidget *basic = window.Page(Basic_Setting_Page);
        QWidget *display = window.Page(Display_Setting_Page);
        QWidget *sounds = window.Page(Sounds_Setting_Page);
        QWidget *keys = window.Page(Shortcuts_Setting_Page);
        QVERIFY(basic && display && sounds && keys);
        Pick(Combo(basic, "comboBox_30"), 12);   // 2.2S
        Pick(Combo(display, "comboBox_6"), 40);  // 1 hour
        Pick(Combo(sounds, "comboBox_11"), 60);  // 4.0dB
        // The entry is found by its text, because its position depends on which functions the list
        // offers.
        Pick(Combo(keys, "comboBox_19"), Combo(keys, "comboBox_19")->findText(QStringLiteral("频谱")));
        auto *message = display->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        message->clear();
        // Typed key by key, since QLineEdit emits textEdited for typing but not for setText or
        // clear.
        QTest::keyClicks(message, QStringLiteral("HELLO"));
        const QString path = Folder->File(QStringLiteral("Data Files/edited.PF"));
        QVERIFY(window.Save_Windows_Data_To_File(path));
        // Hex 16 is 22, the tenths of a second in 2.2S. The entry's index, 12, would have read 0C.
        QCOMPARE(window.Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Function_Settings + 73, 1),
                 QStringLiteral("16"));

        // Opening the default document overwrites the widgets, so the values checked after the
        // next open must come from the saved file and not from what was left on the pages.
        window.Open_Data_File(Folder->File(QStringLiteral("Default/Default_CN.PF")), false);
        QVERIFY(Combo(basic, "comboBox_30")->currentIndex() != 12 || Combo(display, "comboBox_6")->currentIndex() != 40);
        window.Open_Data_File(path, false);
        window.Switch_Language(QStringLiteral("ENGLISH"));
        QCOMPARE(Combo(basic, "comboBox_30")->currentText(), QStringLiteral("2.2S"));
        QCOMPARE(Combo(display, "comboBox_6")->currentIndex(), 40);
        QCOMPARE(Combo(display, "comboBox_6")->currentText(), QStringLiteral("1 h"));
        QCOMPARE(Combo(sounds, "comboBox_11")->currentText(), QStringLiteral("4.0dB"));
        QCOMPARE(Combo(keys, "comboBox_19")->currentText(), QStringLiteral("Spectrum"));
        // The form's own retranslateUi puts a default text into this field, so the page has to
        // carry the document's message across the language switch.
        QCOMPARE(message->text(), QStringLiteral("HELLO"));
        QCOMPARE(basic->findChild<QLabel *>(QStringLiteral("label_3"))->text(), QStringLiteral("|Function Settings|"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output is included below, after the
// class is complete.
QTEST_MAIN(Tst_Settings_Documents)
#include "tst_settings_documents.moc"
