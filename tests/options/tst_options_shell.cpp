// The options pages in the main window: default documents, a document of random bytes, the
// protection dialog (F7) on its way to the simulated radio, and the optional functions.

#include "dialog_answer.h"
#include "options_test_image.h"
#include "run_folder.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"

#include "options/option_menu_form.h"
#include "options/programming_protection.h"
#include "options/radio_menu_bits.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "ui_mainwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QtTest>

namespace {

using namespace Options_Test;

// Start addresses of the two blocks in the document image; offsets within a block, such as 238 for
// the read flag, are added to them.
constexpr int Menu = Radio_Menu_Block::Address;
constexpr int Functions = Protection_Bytes::Block;

// Load_All and Save_All pair this array with their page list by index, so both must keep the same
// order and length.
const Page_Id Options_Pages[] = {Option_Menu_Page, Other_Setting_Page, Password_Manage_Page};

// Creates the three pages on the first call, then loads them as the shell's hydrate pass does.
void Load_All(DATA_FILE_READ_WRITE &image, QList<QWidget *> &pages)
{
    // An empty list means a first call. Later calls load into the same widgets, which lets a test
    // find state left over from an earlier load. The pages get no parent, so the caller has to
    // delete them.
    if (pages.isEmpty()) {
        for (Page_Id id : Options_Pages)
            pages << Find_Page_Hooks(id)->Create(nullptr, 0);
    }
    for (int i = 0; i < 3; ++i)
        Find_Page_Hooks(Options_Pages[i])->Load(pages[i], &image, false);
}

void Save_All(DATA_FILE_READ_WRITE &image, const QList<QWidget *> &pages)
{
    // The list must have been filled by Load_All; an empty one would be indexed out of range.
    for (int i = 0; i < 3; ++i)
        Find_Page_Hooks(Options_Pages[i])->Save(pages[i], &image);
}

QTreeWidgetItem *Child_Named(QTreeWidgetItem *parent, const QString &text)
{
    // Searches direct children only, by the text of column 0. A null parent gives null, so a
    // failed lookup of the parent can be passed straight in.
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    }
    return nullptr;
}

}  // namespace

class Test_Options_Shell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void all_pages_registered();
    void default_documents_are_fixed_points_data();
    void default_documents_are_fixed_points();
    void random_document_changes_once();
    void protection_and_menu_reach_the_radio();
    void optional_functions_change_the_tree();
    void language_switch_keeps_states();

private:
    // Work folder of the running test. Tests that need one create it before their window; cleanup
    // deletes it after the test function has returned, when the local window no longer exists.
    Run_Folder *Folder = nullptr;
};

void Test_Options_Shell::init()
{
    // Drops answers and recorded boxes left by an earlier test, which could otherwise answer the
    // wrong dialog.
    Dialog_Answer::Clear();
}

void Test_Options_Shell::cleanup()
{
    // An answer still pending means that a dialog the test prepared for never appeared.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

void Test_Options_Shell::all_pages_registered()
{
    for (Page_Id id : {Option_Menu_Page, Other_Setting_Page, Password_Manage_Page, Option_Select_Page})
        QVERIFY2(Find_Page_Hooks(id), QByteArray::number(int(id)));
    // The optional-functions page works differently: it offers a hook that loads flags and has no
    // Save hook, which is why it is not in Options_Pages.
    QVERIFY(Find_Page_Hooks(Option_Select_Page)->Load_Option_Select_Flags);
    QVERIFY(!Find_Page_Hooks(Option_Select_Page)->Save);
}

void Test_Options_Shell::default_documents_are_fixed_points_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("Chinese") << "Default_CN.PF";
    QTest::newRow("English") << "Default_EN.PF";
}

void Test_Options_Shell::default_documents_are_fixed_points()
{
    QFETCH(QString, document);
    DATA_FILE_READ_WRITE image;
    QVERIFY(image.Read_All_File_Data_To_Ram(Shipped_Default(document)));
    // Loading and then saving without an edit must give back the very same text, for the whole
    // document and not just the options blocks.
    const QString before = image.Ram_File_Text;
    QList<QWidget *> pages;
    Load_All(image, pages);
    Save_All(image, pages);
    QCOMPARE(image.Ram_File_Text, before);
    qDeleteAll(pages);
}

void Test_Options_Shell::random_document_changes_once()
{
    // A fixed seed makes the 50 documents the same on each run.
    QRandomGenerator random(2707);
    for (int round = 0; round < 50; ++round) {
        QByteArray functions(256, '\0');
        QByteArray menu(256, '\0');
        for (char &c : functions)
            c = char(random.bounded(256));
        for (char &c : menu)
            c = char(random.bounded(256));
        DATA_FILE_READ_WRITE image;
        Set_Image(image, Lines(Functions, functions) + Lines(Menu, menu));
        QList<QWidget *> pages;
        Load_All(image, pages);
        Save_All(image, pages);
        // Only the two flag bytes may change, and only to the values the radio knows.
        const QByteArray saved_functions = Bytes(image, Functions, 256);
        // Any bit pattern in the menu block must survive, including combinations of entries that
        // the page's change handling would not produce, and the bits that belong to no entry.
        QCOMPARE(Bytes(image, Menu, 256), menu);
        for (int i = 0; i < 256; ++i) {
            // A flag byte of 01 stays; any other value, such as 37, is saved as FF. The password
            // bytes fall under the other branch: they are random too, but nobody edited them.
            if (i == Protection_Bytes::Read_Flag || i == Protection_Bytes::Write_Flag)
                QCOMPARE(quint8(saved_functions[i]), quint8(functions[i]) == 0x01 ? quint8(0x01) : quint8(0xFF));
            else
                QVERIFY2(saved_functions[i] == functions[i], QByteArray::number(i));
        }
        const QString first = image.Ram_File_Text;
        // The flags now hold 01 or FF, so a second pass through the same pages has nothing left to
        // normalise.
        Load_All(image, pages);
        Save_All(image, pages);
        QCOMPARE(image.Ram_File_Text, first);
        qDeleteAll(pages);
    }
}

void Test_Options_Shell::protection_and_menu_reach_the_radio()
{
    QMap<QString, QVariant> range;
    range.insert(QStringLiteral("SP_READ_WRITE_ADDR_START"), 0x15000);
    range.insert(QStringLiteral("SP_READ_WRITE_ADDR_STOP"), 0x1EFFF);
    // The settings for the simulated radio have to be in place before the window is built, in this
    // order: the folder, the running process, then its device path, which goes to both the
    // environment and the port setting.
    Folder = new Sim_Work_Dir(range);
    QVERIFY(Folder->Is_Valid());
    QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
    const QString after = Folder->File(QStringLiteral("after.PF"));
    Sim_Radio_Process sim;
    QVERIFY2(sim.Start({QStringLiteral("--out=") + after}), qPrintable(sim.Error()));
    qputenv("KVR27P_EXTRA_PORTS", sim.Device_Path().toLocal8Bit());
    Folder->Set_Setting(Settings_Key::PORT(), sim.Device_Path());

    MainWindow window;
    // F7: both protections on with their passwords.
    Dialog_Answer::Next([](QWidget *modal) {
        // The box is ticked before typing because a password field is disabled while its
        // protection is off, and a disabled field takes no keys.
        modal->findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
        QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_3")), QStringLiteral("1234"));
        modal->findChild<QCheckBox *>(QStringLiteral("checkBox_2"))->setChecked(true);
        QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_4")), QStringLiteral("Ab9"));
        modal->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    });
    // The answer had to be queued beforehand, since the dialog is modal and the result is checked
    // directly after this call.
    window.on_action_13_triggered();
    // Two flags, then two fields of eight bytes. The literal is split before "1234" and "Ab9", as
    // those characters are hex digits and would extend the \xFF escape.
    const QByteArray protection("\x01\x01" "1234\xFF\xFF\xFF\xFF" "Ab9\xFF\xFF\xFF\xFF\xFF", 18);
    QCOMPARE(Bytes(*window.Read_Wirte_Temp_File, Functions + 238, 18), protection);

    // The menu page from the page tree: switch the FM radio entries off.
    QTreeWidgetItem *basic = MainWindow::Find_Top_Level_Item(window.ui->treeWidget, QStringLiteral("对讲机基本设置"));
    // Selecting the item makes the window show the menu page, so the page is fetched only
    // afterwards.
    window.ui->treeWidget->setCurrentItem(Child_Named(basic, QStringLiteral("菜单设置")));
    auto *menu_page = qobject_cast<OPTION_MENU_FORM *>(window.Page(Option_Menu_Page));
    QVERIFY(menu_page);
    QCOMPARE(window.ui->stackedWidget->currentWidget(), menu_page);
    QCOMPARE(menu_page->Entry(3)->checkState(0), Qt::Checked);  // the default document has all on
    // Entry numbers are bit numbers. Switching entry 3 off also takes entries 15 to 17 with it,
    // which the bytes read back from the radio confirm below.
    menu_page->Entry(3)->setCheckState(0, Qt::Unchecked);

    // F6
    Dialog_Answer::Accept_Message_Box();
    window.on_action_8_triggered();
    QVERIFY2(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("写频成功")),
             qPrintable(Dialog_Answer::Seen_Boxes().last()));
    // The simulator is stopped before its output file is examined.
    QVERIFY(sim.Stop());
    QByteArray radio;
    // Starts at -1 so that the 0 checked below must come from the call.
    int missing = -1;
    QVERIFY(Sim_Record_Bytes(after, Functions + 238, 18, &radio, &missing));
    QCOMPARE(missing, 0);
    QCOMPARE(radio, protection);
    QVERIFY(Sim_Record_Bytes(after, Menu, 3, &radio, &missing));
    QCOMPARE(missing, 0);
    // Bits 3 (byte 0) and 15-17 (bit 7 of byte 1, bits 0-1 of byte 2) off.
    QCOMPARE(radio.toHex().toUpper(), QByteArray("F77FFC"));

    // Saved and reopened, the dialog shows what was set; Cancel leaves it so.
    const QString document = Folder->File(QStringLiteral("protected.PF"));
    Dialog_Answer::Accept_Message_Box();
    QVERIFY(window.Save_Document(document));
    // Opening another document in between replaces the values in memory, so what shows up later
    // must come from the saved file.
    window.Open_Data_File(Shipped_Default(QStringLiteral("Default_CN.PF")), false);
    QCOMPARE(Bytes(*window.Read_Wirte_Temp_File, Functions + 238, 2), QByteArray(2, char(0xFF)));
    window.Open_Data_File(document, false);
    // The page widget is still the same one; opening a document loads the new values into it.
    QCOMPARE(menu_page->Entry(3)->checkState(0), Qt::Unchecked);
    QStringList shown;
    // The answer runs while the dialog is open and copies what it shows into "shown". It then
    // empties the write password and cancels, to see whether that edit leaks out.
    Dialog_Answer::Next([&shown](QWidget *modal) {
        shown << QString::number(modal->findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked())
              << modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_3"))->text()
              << modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_4"))->text();
        modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_4"))->clear();
        modal->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    });
    window.on_action_13_triggered();
    QCOMPARE(shown, QStringList({"1", "1234", "Ab9"}));
    // Saves the pages that exist. Had Cancel left the emptied field in place, the write password
    // would now be stored as padding.
    window.Save_Created_Forms_To_Ram();
    QCOMPARE(Bytes(*window.Read_Wirte_Temp_File, Functions + 238, 18), protection);
}

void Test_Options_Shell::optional_functions_change_the_tree()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    // Set before the window is built, because the tree is searched for a Chinese text.
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    MainWindow window;
    QTreeWidgetItem *bluetooth = MainWindow::Find_Top_Level_Item(window.ui->treeWidget, QStringLiteral("蓝牙"));
    QVERIFY(bluetooth && !bluetooth->isHidden());
    Dialog_Answer::Next([](QWidget *modal) {
        modal->findChild<QCheckBox *>(QStringLiteral("checkBox_7"))->click();  // Bluetooth off
        modal->findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
    });
    window.on_action_Option_triggered();
    // The item is hidden rather than removed, so the pointer taken before the dialog stays usable.
    QVERIFY(bluetooth->isHidden());
    QVERIFY(!window.ui->centralwidget->isHidden());
    // The choice is stored as a number in the settings; GPS, which was not clicked, stays on.
    QCOMPARE(Folder->Setting(Settings_Key::FUNCTION_BT()).toInt(), 0);
    QCOMPARE(Folder->Setting(Settings_Key::FUNCTION_GPS()).toInt(), 1);

    // Escape: nothing changes, and the central area comes back.
    Dialog_Answer::Next([](QWidget *modal) {
        // This click would switch Bluetooth on again. Escape must discard it, so the tree item
        // stays hidden and the setting stays 0.
        modal->findChild<QCheckBox *>(QStringLiteral("checkBox_7"))->click();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::qWait(50);  // the answer sees the first showing gone before the same dialog shows again
    window.on_action_Option_triggered();
    QVERIFY(bluetooth->isHidden());
    QVERIFY(!window.ui->centralwidget->isHidden());
    QCOMPARE(Folder->Setting(Settings_Key::FUNCTION_BT()).toInt(), 0);
}

void Test_Options_Shell::language_switch_keeps_states()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    MainWindow window;
    DATA_FILE_READ_WRITE *image = window.Read_Wirte_Temp_File;
    // Menu bits that the change handling would spread: root, radio settings, automatic key lock.
    QByteArray menu = Bytes(*image, Menu, 256);
    // Clears the 22 bytes that hold the entries and leaves the rest of the block as the document
    // has it.
    menu.replace(0, 22, QByteArray(22, '\0'));
    // 0x05 sets bits 0 and 2. Entry 139 lies in byte 139 / 8 = 17 at bit 139 % 8 = 3, which gives
    // 0x08.
    menu[0] = char(0x05);
    menu[139 / 8] = char(1 << (139 % 8));
    // Both blocks go into the image before the pages are asked for, so that the pages start out
    // with these values.
    QVERIFY(image->Write_String_To_Ram_File(Menu, QString::fromLatin1(menu.toHex().toUpper())));
    const QByteArray protection("\x01\xFF" "7x7\xFF\xFF\xFF\xFF\xFF" "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 18);
    QVERIFY(image->Write_String_To_Ram_File(Functions + 238, QString::fromLatin1(protection.toHex().toUpper())));
    window.Ensure_Page(Option_Menu_Page);
    window.Ensure_Page(Password_Manage_Page);
    auto *page = qobject_cast<OPTION_MENU_FORM *>(window.Page(Option_Menu_Page));
    QVERIFY(page);
    const QString root_text = page->Entry(0)->text(0);

    window.Switch_Language(QStringLiteral("ENGLISH"));
    // The changed text proves that the switch reached the page; without it the unchanged states
    // below would show nothing.
    QVERIFY(page->Entry(0)->text(0) != root_text);
    QList<int> checked;
    for (int bit = 0; bit < Radio_Menu_Entry_Count; ++bit) {
        if (page->Entry(bit)->checkState(0) == Qt::Checked)
            checked << bit;
    }
    // Exactly the three entries set above. If translating the texts set off the change handling,
    // the checked root would spread its state to entries below it.
    QCOMPARE(checked, QList<int>({0, 2, 139}));
    // The switch must not alter the stored data either, so the image is compared as well as the
    // widgets.
    QCOMPARE(Bytes(*image, Menu, 256), menu);
    QCOMPARE(window.Page(Password_Manage_Page)->findChild<QLineEdit *>(QStringLiteral("lineEdit_3"))->text(),
             QStringLiteral("7x7"));
    QCOMPARE(Bytes(*image, Functions + 238, 18), protection);
}

// The main window needs a full widget application.
QTEST_MAIN(Test_Options_Shell)
#include "tst_options_shell.moc"
