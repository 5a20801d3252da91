// The batch update window without radios: file choice by browsing and dropping, version packages,
// the locked file choice of a run, and the report slots.

#include "dialog_answer.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "special_files.h"
#include "update_fixtures.h"

#include "shell/page_registry.h"
#include "shell/settings_keys.h"
#include "update/batch_update_dialog.h"
#include "update/versions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace Update_Fixture;

namespace {

// The path is resolved against the current directory at the moment of the call, so each test
// creates its Run_Folder before it makes files. The returned path is absolute and can be compared
// directly with what the dialog reports. Tests that care just about a file's name or kind rely on
// the default content.
QString Make_File(const QString &relative, const QByteArray &bytes = QByteArrayLiteral("00001000000411223344\r\n"))
{
    const QString path = QDir::current().absoluteFilePath(relative);
    // Opening a file for writing does not create its directories, so nested paths such as
    // "Firmware/1.0.5/data" need this first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    Write_File(path, bytes);
    return path;
}

// Builds an image that the dialog's firmware check accepts, unlike the default bytes of Make_File.
// Use it wherever a .Fir file should be taken without an error box.
QString Good_Firmware(const QString &relative = QStringLiteral("Firmware/good.Fir"))
{
    return Make_File(relative, Firmware(Payload(600)));
}

// Sends a drag enter and a drop of these files; true when the drop was accepted.
bool Drop(Batch_Update_Dialog &dialog, const QStringList &paths, bool *enter_accepted = nullptr)
{
    QMimeData mime;
    QList<QUrl> urls;
    // Names beginning with "http" stay remote URLs. Passing them through fromLocalFile would turn
    // them into file URLs and defeat the case that tests a non-local drop.
    for (const QString &path : paths)
        urls.append(path.startsWith(QLatin1String("http")) ? QUrl(path) : QUrl::fromLocalFile(path));
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the events and the mime data they point to can live on
    // the stack. The enter event goes first, as in a real drag.
    QApplication::sendEvent(&dialog, &enter);
    if (enter_accepted)
        *enter_accepted = enter.isAccepted();
    // The drop is sent whatever the enter event answered, and the function returns the drop's own
    // accept flag. Callers that also want the first answer pass enter_accepted.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &drop);
    return drop.isAccepted();
}

// Keeps empty rows, so index n - 1 is always row n. Flash_File_List_Get leaves empty rows out,
// which makes it unfit for checking which row a file landed in.
QStringList Row_Texts(const Batch_Update_Dialog &dialog)
{
    QStringList texts;
    for (const Flash_File_Row &row : dialog.Rows())
        texts.append(row.Edit->text());
    return texts;
}

// Row numbers shown, as "1,2,3".
QString Shown_Rows(const Batch_Update_Dialog &dialog)
{
    QStringList shown;
    for (int n = 1; n <= dialog.Rows().size(); ++n) {
        // isHidden reports the widget's own state, whereas isVisible is false for every child of a
        // window not yet shown. This lets the helper work on a dialog that was built but never
        // shown, as in window_as_built.
        if (!dialog.Rows().at(n - 1).Edit->isHidden())
            shown.append(QString::number(n));
    }
    return shown.join(QLatin1Char(','));
}

} // namespace

// Qt Test calls the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. Tests that open the dialog declare the Run_Folder first, so the dialog is
// destroyed before the folder object.
class Tst_Batch_Update_Files : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The queued answers and the recorded boxes
    // are shared between tests, and a failed check returns early from its test, so leftovers could
    // otherwise be taken by the next one.
    void init()
    {
        Dialog_Answer::Clear();
    }

    // The run folder holds no packages, so the version list has just its custom entry and the
    // dialog starts in manual mode. The dialog is never shown, hence the checks on isHidden and
    // not on visibility.
    void window_as_built()
    {
        Run_Folder folder;
        Batch_Update_Dialog dialog;
        QCOMPARE(dialog.size(), QSize(958, 700));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("设备批量升级"));
        QCOMPARE(dialog.Version_Combo()->count(), 1);
        QCOMPARE(dialog.Version_Combo()->itemText(0), QStringLiteral("自定义"));
        QVERIFY(dialog.Version_Combo()->isEnabled());
        QVERIFY(!dialog.Auto_Mode_Selected());
        // The eight rows exist from the start; filling and clearing changes which of them are
        // hidden.
        QCOMPARE(dialog.Rows().size(), 8);
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1"));
        // Row labels count from 1, so index 4 carries number 5.
        QCOMPARE(dialog.Rows().at(4).Label->text(), QStringLiteral("FLASH数据5"));
        QVERIFY(!Child<QPushButton>(dialog, "pushButton_3")->isHidden());
        QVERIFY(Child<QPushButton>(dialog, "pushButton_4")->isHidden());
        QVERIFY(Child<QCheckBox>(dialog, "checkBox")->isChecked());
        QVERIFY(Child<QCheckBox>(dialog, "checkBox")->isHidden());
        QVERIFY(!Child<QCheckBox>(dialog, "checkBox_2")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "checkBox_3")->isChecked());
        QCOMPARE(Child<QSpinBox>(dialog, "spinBox")->value(), 2);
        QCOMPARE(Child<QSpinBox>(dialog, "spinBox_2")->value(), 3);
        QCOMPARE(Child<QSpinBox>(dialog, "spinBox_3")->value(), 0);
        QVERIFY(!Child<QSpinBox>(dialog, "spinBox")->isEnabled());
        // The automation state can be read through the method and through a dynamic property; both
        // must start empty.
        QVERIFY(dialog.Automation_State().isEmpty());
        QVERIFY(dialog.property("batchUpdateAutomationState").toStringList().isEmpty());
    }

    // Creates the dialog through the factory registered under its id, as a caller that does not
    // know the concrete class would, and then checks the type and parent.
    void opened_by_the_main_window_command()
    {
        Run_Folder folder;
        const auto create = Find_Dialog_Factory(Batch_Update_Dialog_Id);
        QVERIFY(create);
        // The parent must be declared before the smart pointer. Locals are destroyed in reverse
        // order, so the dialog is deleted first and detaches itself; the other way round the
        // parent would delete it and the pointer would delete it again.
        QWidget parent;
        std::unique_ptr<QDialog> dialog(create(&parent));
        QVERIFY(qobject_cast<Batch_Update_Dialog *>(dialog.get()));
        QCOMPARE(dialog->parentWidget(), &parent);
    }

    // Covers three outcomes for the firmware row: a good file is taken, a refused file leaves the
    // previous choice in place, and a cancelled browse empties the row.
    void browse_firmware()
    {
        Run_Folder folder;
        const QString good = Good_Firmware();
        QByteArray tampered = Firmware(Payload(600));
        // Flips the lowest bit of one byte. The length stays that of a good image, so the refusal
        // has to come from the content.
        tampered[100] = char(tampered.at(100) ^ 1);
        const QString bad = Make_File(QStringLiteral("Firmware/bad.Fir"), tampered);
        const QString empty = Make_File(QStringLiteral("Firmware/empty.Fir"), QByteArray());
        Batch_Update_Dialog dialog;
        dialog.show();
        auto *edit = Child<QLineEdit>(dialog, "lineEdit_1");
        auto *browse = Child<QPushButton>(dialog, "pushButton_5");

        // The answer is queued before the click, because click() returns only after the file
        // dialog has been dealt with.
        Dialog_Answer::File_Dialog(good);
        browse->click();
        QCOMPARE(edit->text(), good);
        QCOMPARE(dialog.MCU_File_Name_Get(), good);

        // Each pass needs two answers, the file to choose and the acceptance of the error box that
        // follows. The empty file gives the same "read failed" text as the altered one.
        for (const QString &refused : {bad, empty}) {
            Dialog_Answer::File_Dialog(refused);
            Dialog_Answer::Accept_Message_Box();
            browse->click();
            QCOMPARE(edit->text(), good);
        }
        QCOMPARE(Dialog_Answer::Seen_Boxes(),
                 (QStringList{QStringLiteral("出错！|读取固件失败，请载入正确的固件文件！"), QStringLiteral("出错！|读取固件失败，请载入正确的固件文件！")}));

        // An empty name stands for a cancelled file dialog. Unlike a refused file, it clears the
        // row.
        Dialog_Answer::File_Dialog(QString());
        browse->click();
        QVERIFY(edit->text().isEmpty());
        Dialog_Answer::Accept_Message_Box();
        // A file that cannot be opened gets a different message from one that opens but holds no
        // valid image.
        QVERIFY(!dialog.Firmware_File_Check(QDir::current().absoluteFilePath(QStringLiteral("missing.Fir"))));
        QCOMPARE(Dialog_Answer::Seen_Boxes().last(), QStringLiteral("出错！|打开固件失败，请选择正确的固件文件！"));

        // Firmware_File_Check also takes the file into the row when it passes, so the clear button
        // has something to remove.
        dialog.Firmware_File_Check(good);
        Child<QPushButton>(dialog, "pushButton_6")->click();
        QVERIFY(edit->text().isEmpty());
        // No answer may be left over: a remaining one would mean that an expected dialog never
        // opened.
        QCOMPARE(Dialog_Answer::Pending(), 0);
    }

    // Filling the last shown row reveals the next, so there is one empty row to browse into. Row 1
    // is reached here through its object name, the later rows through Rows().
    void browse_flash_rows()
    {
        Run_Folder folder;
        const QString a = Make_File(QStringLiteral("Flash Data/a.Dat"));
        Batch_Update_Dialog dialog;
        dialog.show();
        Dialog_Answer::File_Dialog(a);
        Child<QPushButton>(dialog, "pushButton_7")->click();
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2"));
        Dialog_Answer::File_Dialog(a);
        dialog.Rows().at(1).Browse_Button->click();
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2,3"));
        // The same file chosen in two rows is kept twice; the list does not remove duplicates.
        QCOMPARE(dialog.Flash_File_List_Get(), (QStringList{a, a}));
        // A cancelled browse clears its row.
        Dialog_Answer::File_Dialog(QString());
        Child<QPushButton>(dialog, "pushButton_7")->click();
        QCOMPARE(Row_Texts(dialog).first(), QString());
        // Row 1 is empty but row 2 is still filled, so row 3 stays shown. Visibility follows the
        // last filled row, not the number of files.
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2,3"));
        dialog.Rows().at(1).Clear_Button->click();
        // With the last file gone the window falls back to a single empty row.
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1"));
        QVERIFY(dialog.Flash_File_List_Get().isEmpty());
        QCOMPARE(Dialog_Answer::Pending(), 0);
    }

    // Checks the rule that the rows shown run up to one past the last filled row, with eight as
    // the limit.
    void rows_shown()
    {
        Run_Folder folder;
        Batch_Update_Dialog dialog;
        dialog.show();
        QStringList files;
        for (int n = 1; n <= 8; ++n)
            files.append(Make_File(QStringLiteral("Flash Data/f%1.Dat").arg(n)));
        // Row numbers passed to the dialog count from 1, while the list of files counts from 0.
        for (int n = 1; n <= 8; ++n)
            dialog.Flash_File_Row_Set(files.at(n - 1), n);
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2,3,4,5,6,7,8"));
        // Rows 9 and 0 lie just outside the valid range 1 to 8; both calls must leave the files as
        // they were.
        dialog.Flash_File_Row_Set(files.first(), 9);
        dialog.Flash_File_Row_Clear(0);
        QCOMPARE(dialog.Flash_File_List_Get(), files);
        // Clearing 8, 7 and 6 leaves row 5 as the last filled one, so rows 1 to 6 are shown.
        // Clearing row 3 afterwards makes a gap that hides nothing, and the file list closes over
        // it.
        for (int n = 8; n >= 6; --n)
            dialog.Flash_File_Row_Clear(n);
        dialog.Flash_File_Row_Clear(3);
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2,3,4,5,6"));
        QCOMPARE(dialog.Flash_File_List_Get(), (QStringList{files.at(0), files.at(1), files.at(3), files.at(4)}));
        // The next dropped file fills the gap.
        QVERIFY(Drop(dialog, {files.at(7)}));
        // Index 2 is row 3, the first empty row, although row 6 is empty too.
        QCOMPARE(Row_Texts(dialog).at(2), files.at(7));
    }

    // Each row gives the dropped names, whether the drop is accepted, and where the files end up.
    // A drop counts as accepted as soon as one file in it is usable.
    void drop_kinds_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("firmware");   // name expected in the firmware row
        QTest::addColumn<QStringList>("rows");   // names expected in the flash rows
        QTest::newRow("capital FIR") << QStringList{"A.FIR"} << true << "A.FIR" << QStringList();
        QTest::newRow("Dat and pf, any case") << QStringList{"b.Dat", "c.pf", "d.DAT"} << true << ""
                                              << QStringList{"b.Dat", "c.pf", "d.DAT"};
        // Just the last suffix counts, so "n.fir.bak" is skipped even though it contains ".fir".
        QTest::newRow("mixed, others skipped") << QStringList{"x.txt", "b.Dat", "e.fir", "n.fir.bak"} << true
                                               << "e.fir" << QStringList{"b.Dat"};
        QTest::newRow("the same file twice") << QStringList{"b.Dat", "b.Dat"} << true << ""
                                             << QStringList{"b.Dat", "b.Dat"};
        QTest::newRow("only .fir.bak") << QStringList{"n.fir.bak"} << false << "" << QStringList();
        QTest::newRow("no suffix, other suffix") << QStringList{"plain", "x.txt"} << false << "" << QStringList();
        // The suffix alone would qualify; the drop is refused because the URL does not name a
        // local file.
        QTest::newRow("not a local file") << QStringList{"http://example.invalid/a.Dat"} << false << ""
                                          << QStringList();
    }

    void drop_kinds()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, accepted);
        QFETCH(QString, firmware);
        QFETCH(QStringList, rows);
        Run_Folder folder;
        QStringList paths;
        for (const QString &name : names) {
            if (name.startsWith(QLatin1String("http")))
                paths.append(name);
            else if (Batch_Update_Dialog::Is_Firmware_File(name))
                paths.append(Good_Firmware(QStringLiteral("drop/") + name));
            else
                paths.append(Make_File(QStringLiteral("drop/") + name));
        }
        Batch_Update_Dialog dialog;
        dialog.show();
        bool enter = false;
        QCOMPARE(Drop(dialog, paths, &enter), accepted);
        // The enter event must give the same answer as the drop, so that the cursor shown during a
        // drag does not promise something else.
        QCOMPARE(enter, accepted);
        // An empty path has an empty file name, so rows that expect no firmware compare equal to
        // "".
        QCOMPARE(QFileInfo(dialog.MCU_File_Name_Get()).fileName(), firmware);
        QStringList taken;
        for (const QString &path : dialog.Flash_File_List_Get())
            taken.append(QFileInfo(path).fileName());
        QCOMPARE(taken, rows);
        // Unusable files are passed over silently, both in a mixed drop and in one that is refused
        // as a whole.
        QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());
    }

    // One file more than there are rows: the drop is still accepted, the first eight are taken in
    // order, and one warning is shown.
    void drop_nine_files()
    {
        Run_Folder folder;
        QStringList files;
        for (int n = 1; n <= 9; ++n)
            files.append(Make_File(QStringLiteral("Flash Data/f%1.Dat").arg(n)));
        Batch_Update_Dialog dialog;
        dialog.show();
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(Drop(dialog, files));
        QCOMPARE(dialog.Flash_File_List_Get(), files.mid(0, 8));
        QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList{QStringLiteral("提示|最多支持 8 个 Flash Data 文件。")});
        // Full rows: a further drop takes nothing and warns again.
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(Drop(dialog, {files.last()}));
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        QCOMPARE(dialog.Flash_File_List_Get(), files.mid(0, 8));
    }

    // A package's flash-data files go to the run in number order, not as text ("Flash 10" last).
    void package_files_in_number_order()
    {
        Run_Folder folder;
        QStringList files;
        // Compared as text, "Flash 10.dat" would come before "Flash 2.dat"; the expected order is
        // 1, 2, 9, 10.
        for (const char *name : {"Flash 1.dat", "Flash 2.dat", "Flash 9.dat", "Flash 10.dat"})
            files << Make_File(QStringLiteral("Firmware/2.0/") + QLatin1String(name));
        Batch_Update_Dialog dialog;
        QComboBox *combo = dialog.Version_Combo();
        QCOMPARE(combo->itemText(0), QStringLiteral("2.0"));
        combo->setCurrentIndex(0);
        QCOMPARE(dialog.Flash_File_List_Get(), files);
    }

    // Walks one dialog through package mode, manual mode and back, then opens a second one to
    // check that the saved choice is restored.
    void packages()
    {
        Run_Folder folder;
        const QString fir5 = Good_Firmware(QStringLiteral("Firmware/1.0.5/app.Fir"));
        // The data file sits one folder below the package, so finding it requires a search through
        // subfolders.
        const QString dat5 = Make_File(QStringLiteral("Firmware/1.0.5/data/Radio Image 1.2.3.dat"));
        const QString dat10 = Make_File(QStringLiteral("Firmware/1.0.10/Font 1.0.1.PF"));
        // The folder "notes" is no version, so it must not be listed even though it holds a .Dat
        // file. The three entries counted below are the two packages and the custom one.
        Make_File(QStringLiteral("Firmware/notes/readme.Dat"));
        // Stored before the dialog is built, because the first selection is made during
        // construction.
        folder.Set_Setting(Settings_Key::TARGET_VERSION(), QStringLiteral("9.9.9"));
        const QString manual_fir = Good_Firmware();
        const QString manual_dat = Make_File(QStringLiteral("Flash Data/m.Dat"));
        {
            // A saved version that is gone selects the newest package.
            Batch_Update_Dialog dialog;
            dialog.show();
            QComboBox *combo = dialog.Version_Combo();
            QCOMPARE(combo->count(), 3);
            // Versions are ordered by number, newest first: 10 is greater than 5, whereas a text
            // comparison would put "1.0.5" ahead.
            QCOMPARE(combo->itemText(0), QStringLiteral("1.0.10"));
            QCOMPARE(combo->itemText(1), QStringLiteral("1.0.5"));
            QCOMPARE(combo->itemText(2), QStringLiteral("自定义"));
            QCOMPARE(combo->currentIndex(), 0);
            QVERIFY(dialog.Auto_Mode_Selected());
            // This package has no firmware file. The name is empty although the firmware line edit
            // shows the version, so in package mode the choice is not read from that widget.
            QCOMPARE(dialog.MCU_File_Name_Get(), QString());
            QCOMPARE(dialog.Flash_File_List_Get(), QStringList{dat10});
            QCOMPARE(Child<QLabel>(dialog, "label_5")->text(), QStringLiteral("目标固件版本"));
            QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_1")->text(), QStringLiteral("1.0.10"));
            QCOMPARE(Child<QLabel>(dialog, "label_6")->text(), QStringLiteral("升级方式"));
            QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_2")->text(),
                     QStringLiteral("已启用自动升级，工具会自动判断需要写入的内容。"));
            QVERIFY(Child<QPushButton>(dialog, "pushButton_5")->isHidden());
            QVERIFY(Child<QPushButton>(dialog, "pushButton_7")->isHidden());
            QCOMPARE(Shown_Rows(dialog), QStringLiteral("1"));
            // No drops in package mode.
            QVERIFY(!Drop(dialog, {manual_dat}));

            combo->setCurrentIndex(1);
            QCOMPARE(dialog.MCU_File_Name_Get(), fir5);
            QCOMPARE(dialog.Flash_File_List_Get(), QStringList{dat5});
            // Changing the selection writes it to the settings right away, without waiting for the
            // window to close.
            QCOMPARE(folder.Setting(Settings_Key::TARGET_VERSION()).toString(), QStringLiteral("1.0.5"));

            // Manual mode, files chosen, then a package and back: the manual choice returns.
            combo->setCurrentIndex(2);
            QVERIFY(!dialog.Auto_Mode_Selected());
            QCOMPARE(Child<QLabel>(dialog, "label_5")->text(), QStringLiteral("MCU固件"));
            QVERIFY(Child<QLineEdit>(dialog, "lineEdit_1")->text().isEmpty());
            // One drop is split by kind: the .Fir goes to the firmware row and the two .Dat files
            // to flash rows 1 and 2, which reveals row 3.
            QVERIFY(Drop(dialog, {manual_fir, manual_dat, manual_dat}));
            QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2,3"));
            combo->setCurrentIndex(0);
            QCOMPARE(Shown_Rows(dialog), QStringLiteral("1"));
            combo->setCurrentIndex(2);
            QCOMPARE(dialog.MCU_File_Name_Get(), manual_fir);
            QCOMPARE(dialog.Flash_File_List_Get(), (QStringList{manual_dat, manual_dat}));
            QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2,3"));
            QVERIFY(!Child<QPushButton>(dialog, "pushButton_5")->isHidden());
        }
        QCOMPARE(folder.Setting(Settings_Key::TARGET_VERSION()).toString(), QStringLiteral("自定义"));
        // The saved choice is taken again, without a change slot rewriting it.
        folder.Set_Setting(Settings_Key::TARGET_VERSION(), QStringLiteral("1.0.5"));
        Batch_Update_Dialog again;
        QCOMPARE(again.Version_Combo()->currentText(), QStringLiteral("1.0.5"));
    }

    // A firmware file chosen or dropped that is a device or a pipe is refused at once, unread; the
    // firmware chosen before stays.
    void firmware_that_is_no_file()
    {
        Run_Folder folder;
        const QString good = Good_Firmware();
        const QString device = QDir::current().absoluteFilePath(QStringLiteral("Firmware/zero.Fir"));
        const QString pipe = QDir::current().absoluteFilePath(QStringLiteral("Firmware/pipe.Fir"));
        // Both names end in .Fir, so they get past the suffix test and must be refused for what
        // they are. Reading the device would never end, and opening a pipe without a writer
        // blocks.
        QVERIFY(Link_To_Endless_Device(device));
        QVERIFY(Make_Named_Pipe(pipe));
        Batch_Update_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Firmware_File_Check(good));
        QElapsedTimer timer;
        timer.start();
        Dialog_Answer::File_Dialog(device);
        Dialog_Answer::Accept_Message_Box();
        Child<QPushButton>(dialog, "pushButton_5")->click();
        Dialog_Answer::Accept_Message_Box();
        // The drop itself is accepted because the suffix fits; the refusal shows up as the error
        // box and the unchanged firmware.
        QVERIFY(Drop(dialog, {pipe}));
        // This catches a slow refusal. A read that truly blocked would never reach the line and
        // would hang the test instead.
        QVERIFY(timer.elapsed() < 2000);
        const QString open_failed = QStringLiteral("出错！|打开固件失败，请选择正确的固件文件！");
        QCOMPARE(Dialog_Answer::Seen_Boxes(), (QStringList{open_failed, open_failed}));
        QCOMPARE(dialog.MCU_File_Name_Get(), good);
    }

    // The version list takes only what lies inside the Firmware folder, regular files only, and
    // no folder larger than a release.
    void packages_bounded()
    {
        Run_Folder folder;
        const QString outside = Make_File(QStringLiteral("elsewhere/Font 1.0.0.dat"));
        // The link has a valid version name and a usable file behind it, but its target lies
        // outside the Firmware folder, so 1.0.1 is not listed.
        QVERIFY(QFile::link(QFileInfo(outside).absolutePath(), QDir::current().absoluteFilePath("Firmware/1.0.1")));
        const QString data = Make_File(QStringLiteral("Firmware/1.0.2/a.dat"));
        // One unusable entry does not disqualify a package: 1.0.2 stays listed for its data file,
        // and its firmware name is empty.
        QVERIFY(Link_To_Endless_Device(QDir::current().absoluteFilePath(QStringLiteral("Firmware/1.0.2/zero.Fir"))));
        QVERIFY(Make_Named_Pipe(QDir::current().absoluteFilePath(QStringLiteral("elsewhere/pipe"))));
        QDir().mkpath(QStringLiteral("Firmware/1.0.3"));
        // The link is the sole entry of 1.0.3 and leads to a pipe, so nothing usable remains and
        // the version is left out.
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("elsewhere/pipe")),
                            QDir::current().absoluteFilePath(QStringLiteral("Firmware/1.0.3/app.Fir"))));
        // A release of as many entries as a package may hold, and one entry more.
        const QString release = Good_Firmware(QStringLiteral("Firmware/1.0.4/sub/app.Fir"));
        // Folders count as entries. "sub" and app.Fir make two, and the loop from 2 to
        // Package_Max_Entries - 1 adds the rest, which gives exactly the limit.
        for (int n = 2; n < Package_Max_Entries; ++n)
            Make_File(QStringLiteral("Firmware/1.0.4/sub/%1.txt").arg(n));
        // Both ends of this loop are included, so it makes Package_Max_Entries + 1 files and 1.0.5
        // is dropped from the list.
        for (int n = 0; n <= Package_Max_Entries; ++n)
            Make_File(QStringLiteral("Firmware/1.0.5/%1.dat").arg(n));

        QElapsedTimer timer;
        timer.start();
        Batch_Update_Dialog dialog;
        // The packages are scanned in the constructor, so this bounds the time needed to open the
        // window.
        QVERIFY(timer.elapsed() < 5000);
        QComboBox *combo = dialog.Version_Combo();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, (QStringList{QStringLiteral("1.0.4"), QStringLiteral("1.0.2"), QStringLiteral("自定义")}));
        combo->setCurrentIndex(0);
        QCOMPARE(dialog.MCU_File_Name_Get(), release);
        combo->setCurrentIndex(1);
        QCOMPARE(dialog.MCU_File_Name_Get(), QString());
        QCOMPARE(dialog.Flash_File_List_Get(), QStringList{data});
    }

    // Follows one start and stop. A start with no file chosen is refused with a message; a running
    // update locks the browse buttons, the version list and dropping, and stop unlocks them again.
    void start_locks_the_choice()
    {
        Run_Folder folder;
        const QString dat = Make_File(QStringLiteral("Flash Data/a.Dat"));
        Batch_Update_Dialog dialog;
        dialog.show();
        auto *start = Child<QPushButton>(dialog, "pushButton_3");
        auto *stop = Child<QPushButton>(dialog, "pushButton_4");
        Dialog_Answer::Accept_Message_Box();
        start->click();
        QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList{QStringLiteral("错误|启动失败，请先选择待更新的固件文件！")});
        QVERIFY(!dialog.Is_Auto_Update_Running());

        dialog.Flash_File_Row_Set(dat, 1);
        // One flash data file is enough to start; no firmware has been chosen here.
        start->click();
        QVERIFY(dialog.Is_Auto_Update_Running());
        QVERIFY(start->isHidden());
        QVERIFY(!stop->isHidden());
        QVERIFY(!Child<QPushButton>(dialog, "pushButton_5")->isEnabled());
        QVERIFY(!dialog.Rows().at(1).Browse_Button->isEnabled());
        QVERIFY(!dialog.Version_Combo()->isEnabled());
        QVERIFY(!Drop(dialog, {dat}));
        QCOMPARE(dialog.Flash_File_List_Get(), QStringList{dat});

        stop->click();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        QVERIFY(!start->isHidden());
        QVERIFY(Child<QPushButton>(dialog, "pushButton_5")->isEnabled());
        QVERIFY(dialog.Rows().at(1).Browse_Button->isEnabled());
        QVERIFY(dialog.Version_Combo()->isEnabled());
        QVERIFY(Drop(dialog, {dat}));
        // Still the one box from the refused start: neither the run, the stop nor the refused drop
        // raised another.
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        // Nothing runs: the window closes.
        QVERIFY(dialog.close());
    }

    // Return never starts a run, neither before the first start nor after a stop: only a click does.
    void return_starts_nothing()
    {
        Run_Folder folder;
        const QString dat = Make_File(QStringLiteral("Flash Data/a.Dat"));
        Batch_Update_Dialog dialog;
        // With a file in place a start would succeed, so a Return that triggered it would be
        // noticed.
        dialog.Flash_File_Row_Set(dat, 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Push buttons inside a QDialog are auto-default unless told otherwise, and Return then
        // clicks one of them. Any button added to this window needs the property switched off as
        // well.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
        auto *start = Child<QPushButton>(dialog, "pushButton_3");
        auto *stop = Child<QPushButton>(dialog, "pushButton_4");
        // Sends the main and the keypad key to the dialog, then Return to the focused widget,
        // since a button with focus sees the key before the dialog does. The focus widget can be
        // null when the window is not active.
        auto press_return = [&dialog] {
            QTest::keyClick(&dialog, Qt::Key_Return);
            QTest::keyClick(&dialog, Qt::Key_Enter);
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Return);
        };
        press_return();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        start->setFocus();
        press_return();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        start->click();
        QVERIFY(dialog.Is_Auto_Update_Running());
        // Stopping hides the button that holds the focus, so the focus has to move on. The Return
        // that follows must not start a new run from wherever it lands.
        stop->setFocus();
        stop->click();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        press_return();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        QVERIFY(stop->isHidden());
        // Return must not close the window either.
        QVERIFY(dialog.isVisible());
        QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());
        QVERIFY(dialog.close());
    }

    // A run started and stopped in package mode leaves the flash-data rows choosable once the
    // window is back in custom mode.
    void custom_rows_choosable_after_a_package_run()
    {
        Run_Folder folder;
        Good_Firmware(QStringLiteral("Firmware/1.0.5/app.Fir"));
        const QString dat = Make_File(QStringLiteral("Flash Data/a.Dat"));
        Batch_Update_Dialog dialog;
        dialog.show();
        QComboBox *combo = dialog.Version_Combo();
        // No version was saved, and the dialog still opens on the available package rather than on
        // the custom entry.
        QCOMPARE(combo->currentText(), QStringLiteral("1.0.5"));
        Child<QPushButton>(dialog, "pushButton_3")->click();
        QVERIFY(dialog.Is_Auto_Update_Running());
        Child<QPushButton>(dialog, "pushButton_4")->click();
        QVERIFY(!dialog.Is_Auto_Update_Running());
        combo->setCurrentIndex(combo->findText(QStringLiteral("自定义")));
        QVERIFY(!dialog.Auto_Mode_Selected());
        // These controls belong to manual mode and were hidden during the run, so the stop has to
        // release them even though they were not in use.
        QVERIFY(Child<QPushButton>(dialog, "pushButton_5")->isEnabled());
        QVERIFY(Child<QPushButton>(dialog, "pushButton_7")->isEnabled());
        QVERIFY(Child<QPushButton>(dialog, "pushButton_8")->isEnabled());
        QVERIFY(Drop(dialog, {dat}));
        QCOMPARE(Shown_Rows(dialog), QStringLiteral("1,2"));
        QVERIFY(dialog.Rows().at(1).Browse_Button->isEnabled());
        QVERIFY(dialog.Rows().at(1).Clear_Button->isEnabled());
        // A click on row 1's clear button empties it again.
        Child<QPushButton>(dialog, "pushButton_8")->click();
        QVERIFY(dialog.Flash_File_List_Get().isEmpty());
        // Back in package mode and running, the rows stay locked.
        combo->setCurrentIndex(0);
        Child<QPushButton>(dialog, "pushButton_3")->click();
        // A disabled combo box blocks the user but not setCurrentIndex, so the mode can change
        // during a run. The switch must not unlock the rows; that waits for the stop.
        combo->setCurrentIndex(combo->findText(QStringLiteral("自定义")));
        QVERIFY(!Child<QPushButton>(dialog, "pushButton_7")->isEnabled());
        Child<QPushButton>(dialog, "pushButton_4")->click();
        QVERIFY(Child<QPushButton>(dialog, "pushButton_7")->isEnabled());
        QVERIFY(dialog.close());
    }

    void time_texts_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0S";
        QTest::newRow("12345") << 12345 << "12.345S";
        // 1234.567 seconds is cut to six significant digits, giving 1234.57, while 12.345 fits as
        // it is. Whole seconds carry no decimal point.
        QTest::newRow("1234567") << 1234567 << "1234.57S";
        QTest::newRow("whole seconds") << 3000 << "3S";
    }

    void time_texts()
    {
        QFETCH(int, ms);
        QFETCH(QString, text);
        QCOMPARE(Batch_Update_Dialog::Process_Time_Text(ms), text);
    }

    // Type 0 reports go to the first label and type 1 to the second, each prefixed with the port
    // name. A new report of one type removes the same port's line of the other type and leaves
    // other ports' lines alone.
    void status_lines()
    {
        Run_Folder folder;
        Batch_Update_Dialog dialog;
        auto *label = Child<QLabel>(dialog, "label");
        auto *label_2 = Child<QLabel>(dialog, "label_2");
        dialog.Batch_Update_Report_Slot(QStringLiteral("COM7"), 0, QStringLiteral("[本机序列号]:1A2B"));
        // The serial number is read as hexadecimal: 0x1A2B is 6699. The label keeps the text form,
        // with the brackets removed and a full-width colon.
        QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->text(), QStringLiteral("6699"));
        QCOMPARE(label->text(), QStringLiteral("COM7: 本机序列号：1A2B"));
        dialog.Batch_Update_Report_Slot(QStringLiteral("COM7"), 0, QStringLiteral("[本机序列号]:XYZ"));
        // "XYZ" is not hexadecimal, so the number becomes 0 rather than keeping the earlier 6699.
        QCOMPARE(Child<QLineEdit>(dialog, "lineEdit_3")->text(), QStringLiteral("0"));

        dialog.Batch_Update_Report_Slot(QStringLiteral("COM10"), 1, QStringLiteral("bad"));
        QCOMPARE(label_2->text(), QStringLiteral("COM10: bad"));
        QCOMPARE(label->text(), QStringLiteral("COM7: 本机序列号：XYZ"));
        // The error line of COM10 begins with the text COM1, yet it is not COM1's to clear.
        dialog.Batch_Update_Report_Slot(QStringLiteral("COM1"), 0, QStringLiteral("ok"));
        QCOMPARE(label_2->text(), QStringLiteral("COM10: bad"));
        QCOMPARE(label->text(), QStringLiteral("COM1: ok"));
        dialog.Batch_Update_Report_Slot(QStringLiteral("COM10"), 0, QStringLiteral("again"));
        QVERIFY(label_2->text().isEmpty());
        dialog.Batch_Update_Report_Slot(QStringLiteral("COM1"), 1, QStringLiteral("lost"));
        // The same prefix trap on the other label: an error from COM1 must not clear the line that
        // begins with "COM10".
        QCOMPARE(label->text(), QStringLiteral("COM10: again"));
        dialog.Batch_Update_Report_Slot(QStringLiteral("COM10"), 1, QStringLiteral("lost"));
        QVERIFY(label->text().isEmpty());

        // Reports of a port no slot holds change nothing else; unknown types are dropped.
        for (char type : {2, 3, 4, 5, 6, 7})
            dialog.Batch_Update_Report_Slot(QStringLiteral("COM1"), type, QStringLiteral("5"));
        QVERIFY(dialog.Automation_State().isEmpty());
        // A question nobody can answer is answered No at once.
        QSignalSpy answers(&dialog, &Batch_Update_Dialog::Batch_Update_MsgBox_Request_Result);
        dialog.Batch_Update_MsgBox_Request_Slot(QStringLiteral("COM1"), 0, QStringLiteral("t"), QStringLiteral("x"),
                                                QMessageBox::Yes, QMessageBox::No);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().at(0).toString(), QStringLiteral("COM1"));
        // 0x10000 is the value of QMessageBox::No.
        QCOMPARE(answers.first().at(1).toInt(), 0x10000);
    }
};

// Generates main() with a QApplication. The moc file is included below it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(Tst_Batch_Update_Files)
#include "tst_batch_update_files.moc"
