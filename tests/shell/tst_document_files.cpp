/*
 * Checks what the main window does when a folder, the disk or an existing file stands in the way
 * of its files: what stays on disk, which path remains current and what the boxes say. Dialogs are
 * modal, so a test queues the answers in Dialog_Answer, in the order the dialogs will come, before
 * it triggers the action. Afterwards the boxes are read back as one string each, the title and the
 * text joined by a bar. cleanup() fails a test that leaves an answer unused, so a dialog that did
 * not open is noticed as well.
 */
#include "dialog_answer.h"
#include "full_disk.h"
#include "run_folder.h"
#include "special_files.h"
#include "test_files.h"
#include "unwritable_folders.h"

#include "image/data_file_read_write.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The name must be the object name of an action in the window, because the result of the lookup is
// used unchecked. The dialogs an action opens must have their answers queued before this call.
void Trigger(MainWindow &window, const char *action)
{
    window.findChild<QAction *>(QLatin1String(action))->trigger();
}

// A box that did not come gives an empty string, so the caller's startsWith() check fails with a
// message instead of reading past the list.
QString Box(int k)
{
    const QStringList seen = Dialog_Answer::Seen_Boxes();
    return k < seen.size() ? seen.at(k) : QString();
}

} // namespace

// Every file the window writes: never in place, the reason of a failure told, the question
// about an existing file asked about the name written; messages that name the real cause.
class Test_Document_Files : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void save_never_in_place_data();
    void save_never_in_place();
    void replace_asked_about_final_name_data();
    void replace_asked_about_final_name();
    void csv_export_asks_about_final_name();
    void read_only_run_folder_names_cause();
    void language_not_stored_is_told();
    void port_not_stored_is_told();
    void pipe_refused_at_once();
    void working_file_follows_umask_data();
    void working_file_follows_umask();

private:
    // Made new in init() and deleted in cleanup(), so locked folders, settings and documents do
    // not pass from one test or data row to the next.
    Run_Folder *Folder = nullptr;
};

void Test_Document_Files::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    // The expected texts are Chinese, and a window takes its language from the settings, so this
    // is stored before a test builds one.
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    Dialog_Answer::Clear();
}

void Test_Document_Files::cleanup()
{
    // An answer still waiting means that a dialog the test counted on did not open.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

void Test_Document_Files::save_never_in_place_data()
{
    QTest::addColumn<bool>("folder_refuses");
    QTest::addColumn<qint64>("disk_left");  // bytes a file may grow to; 0: no limit
    QTest::addColumn<QString>("reason");    // %1: the document's folder
    // Data functions run before init() has made a run folder, so its path is left open as %1 and
    // filled in by the test.
    const QString no_temporary = QStringLiteral("\n文件夹“%1”不可写入，无法在其中创建临时文件（Permission denied）。");
    // The user may write the document but not its folder.
    QTest::newRow("folder takes no temporary file") << true << qint64(0) << no_temporary;
    QTest::newRow("folder takes no temporary file, disk nearly full") << true << qint64(225280) << no_temporary;
#ifdef Q_OS_UNIX
    // Here the folder accepts new files, and the write itself breaks off once the file would pass
    // 4096 bytes. The text after the colon is the system's own for that error.
    QTest::newRow("disk fills") << false << qint64(4096) << QStringLiteral("\n写入失败：File too large");
#endif
}

// The old document stays whole, the box says why the new one was not written.
void Test_Document_Files::save_never_in_place()
{
    QFETCH(bool, folder_refuses);
    QFETCH(qint64, disk_left);
    QFETCH(QString, reason);
    const QString document = Folder->File(QStringLiteral("Data Files/old.PF"));
    const QByteArray old = Read_File(Shipped_Default(QStringLiteral("Default_CN.PF")));
    QVERIFY(Write_File(document, old));
    MainWindow window;
    window.Open_Data_File(document, true);
    // The document must be the current one: the save below then goes to it without a file dialog,
    // and none is queued.
    QCOMPARE(window.Current_File_Path, document);
    // An edit: the new document differs from the old one.
    QVERIFY(window.Read_Wirte_Temp_File->Write_String_To_Ram_File(0x8008, QStringLiteral("4142434445")));

    {
        // Declared outside the if, so that the folder stays locked through the save and until the
        // end of this block.
        std::unique_ptr<Unwritable_Folders> folders;
        if (folder_refuses) {
            folders.reset(new Unwritable_Folders(Folder->Path(), {QStringLiteral("Data Files")}));
            if (!folders->Is_Valid())
                QSKIP("this system lets the process write in a folder without write permission");
        }
#ifdef Q_OS_UNIX
        Full_Disk disk;
        if (disk_left)
            QVERIFY(disk.Fill(disk_left));
#endif
        Dialog_Answer::Accept_Message_Box();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written to")));
        Trigger(window, "action");
    }
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    // QString::arg() prints a warning when the text has no placeholder, so it is called only for
    // the reasons that name the folder.
    const QString expected = reason.contains(QLatin1String("%1"))
                                 ? reason.arg(Native(Folder->File(QStringLiteral("Data Files"))))
                                 : reason;
    QVERIFY2(Box(0).startsWith(QStringLiteral("保存失败|数据文件保存失败，原文件未改动。\n[") + document + QStringLiteral("]")
                               + expected),
             qPrintable(Box(0)));
    // The size is compared first: a file cut short then fails with two numbers, while the
    // comparison of the contents only tells that they differ.
    QCOMPARE(Read_File(document).size(), old.size());
    QVERIFY(Read_File(document) == old);
}

void Test_Document_Files::replace_asked_about_final_name_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("no: the dialog again") << false;
    QTest::newRow("yes") << true;
}

// "repeaters" typed where repeaters.PF exists: the dialog asked about "repeaters" only.
void Test_Document_Files::replace_asked_about_final_name()
{
    QFETCH(bool, replace);
    const QString existing = Folder->File(QStringLiteral("Data Files/repeaters.PF"));
    QVERIFY(Write_File(existing, "mine\n"));
    MainWindow window;
    Dialog_Answer::File_Dialog(Folder->File(QStringLiteral("Data Files/repeaters")));
    // The answers follow the order of the dialogs. After Yes comes the box that reports the save.
    // After No the file dialog opens a second time, and the empty name cancels it.
    Dialog_Answer::Answer_Message_Box(replace ? QMessageBox::Yes : QMessageBox::No);
    if (replace)
        Dialog_Answer::Accept_Message_Box();
    else
        Dialog_Answer::File_Dialog(QString());
    Trigger(window, "action_2");
    // The name came from the dialog without a suffix, so a question about repeaters.PF shows that
    // the suffix is added before the check for an existing file.
    QCOMPARE(Box(0), QStringLiteral("选择另存为数据文件路径|repeaters.PF 已存在。\n要替换它吗？"));
    if (replace) {
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        QCOMPARE(window.Current_File_Path, existing);
        // The old content was one line of plain text and no document, so a file that passes this
        // check has really been replaced.
        QVERIFY(DATA_FILE_READ_WRITE::Check_Document_File(existing).What == LOAD_FAULT::None);
    } else {
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QCOMPARE(Read_File(existing), QByteArray("mine\n"));
        QCOMPARE(window.Current_File_Path, QStringLiteral("./Default/Default_CN.PF"));
    }
}

void Test_Document_Files::csv_export_asks_about_final_name()
{
    const QString existing = Folder->File(QStringLiteral("list.csv"));
    QVERIFY(Write_File(existing, "mine\n"));
    MainWindow window;
    Dialog_Answer::File_Dialog(Folder->File(QStringLiteral("list")));
    // The rule is the same as for documents, with .csv as the suffix: "list" becomes list.csv. No
    // leads back to the file dialog, and cancelling that ends the export without a further box.
    Dialog_Answer::Answer_Message_Box(QMessageBox::No);
    Dialog_Answer::File_Dialog(QString());
    Trigger(window, "action_CHIRP_CSV_Export");
    QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList({QStringLiteral("保存CSV文件|list.csv 已存在。\n要替换它吗？")}));
    QCOMPARE(Read_File(existing), QByteArray("mine\n"));
}

// A run folder nobody may write in: no document or template is "damaged", nothing is "not
// loaded" without the reason.
void Test_Document_Files::read_only_run_folder_names_cause()
{
    const QString good = Folder->File(QStringLiteral("Data Files/good.PF"));
    QVERIFY(Write_File(good, Read_File(Shipped_Default(QStringLiteral("Default_CN.PF")))));
    // The text stops at the opening bracket, after which the reason follows, so the boxes are
    // compared by their beginnings only.
    const QString cause = QStringLiteral("运行文件夹“%1”不可写入，程序无法在其中创建工作文件（").arg(Native(QDir::currentPath()));
    // The lock names the run folder itself and not Data Files. The document there is written
    // beforehand and has nothing wrong with it, so the cause in the boxes must be the run folder.
    Unwritable_Folders folders(Folder->Path(), {QStringLiteral(".")});
    // Permission bits do not hold back an administrator such as root, under whom the situation
    // cannot be set up.
    if (!folders.Is_Valid())
        QSKIP("this system lets the process write in a folder without write permission");

    Dialog_Answer::Accept_Message_Box();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Set_Windows_Data_From_SP_Read: ")));
    MainWindow window;
    QVERIFY2(Box(0).startsWith(QStringLiteral("运行文件夹不可写入|") + cause), qPrintable(Box(0)));
    // Start-up ended without data. Open, new and save below all start from this state, and each
    // has to repeat the cause in its own box.
    QVERIFY(!window.Read_Wirte_Temp_File->Is_Loaded());

    Dialog_Answer::File_Dialog(good);
    Dialog_Answer::Accept_Message_Box();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Set_Windows_Data_From_SP_Read: ")));
    Trigger(window, "action_12");
    QVERIFY2(Box(1).startsWith(QStringLiteral("打开失败|无法打开数据文件：数据文件须先复制为工作文件。\n") + cause),
             qPrintable(Box(1)));

    Dialog_Answer::Accept_Message_Box();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Set_Windows_Data_From_SP_Read: ")));
    Trigger(window, "action_11");
    QVERIFY2(Box(2).startsWith(QStringLiteral("载入默认数据失败|无法载入默认数据文件 ./Default/Default_CN.PF：数据文件须先复制为工作文件。\n")
                               + cause),
             qPrintable(Box(2)));

    // The save asks for a path even though there is nothing to save, so a file dialog is queued
    // ahead of the box.
    Dialog_Answer::File_Dialog(Folder->File(QStringLiteral("Data Files/new.PF")));
    Dialog_Answer::Accept_Message_Box();
    Trigger(window, "action");
    QVERIFY2(Box(3).startsWith(QStringLiteral("保存失败|数据尚未加载，无法保存。\n") + cause), qPrintable(Box(3)));
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 4);
    QVERIFY(!QFile::exists(Folder->File(QStringLiteral("Data Files/new.PF"))));
}

void Test_Document_Files::language_not_stored_is_told()
{
    // The file says English and action_9 switches to Chinese. The box is therefore expected in the
    // new language, while the file must keep the old one.
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    MainWindow window;
    {
        Unwritable_Folders folders(Folder->Path(), {QStringLiteral("Config")});
        if (!folders.Is_Valid())
            QSKIP("this system lets the process write in a folder without write permission");
        Dialog_Answer::Accept_Message_Box();
        Trigger(window, "action_9");
    }
    QCOMPARE(window.Current_Language, QStringLiteral("CHINESE"));
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("语言设置未保存|界面已切换为新的语言，但设置文件“%1”无法写入，下次启动时仍将使用原来的语言。")
                              .arg(Native(QDir::current().absoluteFilePath(QStringLiteral("Config/SYS_CONFIG.ini"))))}));
    QCOMPARE(Folder->Setting(Settings_Key::LANGUAGE()).toString(), QStringLiteral("ENGLISH"));
    // Nor does the next setting that is stored take the language with it.
    {
        // The lock has gone out of scope by now. A language value still waiting in memory could
        // reach the file together with this write.
        System_Config settings;
        settings.setValue(Settings_Key::PORT(), QStringLiteral("COM9"));
    }
    QCOMPARE(Folder->Setting(Settings_Key::LANGUAGE()).toString(), QStringLiteral("ENGLISH"));
}

// The read and the write open the port the settings file holds: one that cannot be stored there
// is said to be not chosen, and is not.
void Test_Document_Files::port_not_stored_is_told()
{
    Folder->Set_Setting(Settings_Key::PORT(), QStringLiteral("COM3"));
    MainWindow window;
    auto *menu = window.findChild<QMenu *>(QStringLiteral("menu_2"));
    QVERIFY(menu);
    // Added by hand, so the test does not depend on the serial ports of the machine. The text of
    // the action is the port name that the box must repeat.
    auto *port = new QAction(QStringLiteral("COM7"), menu);
    menu->addAction(port);
    connect(port, &QAction::triggered, &window, &MainWindow::on_comlist_action_triggered);
    {
        Unwritable_Folders folders(Folder->Path(), {QStringLiteral("Config")});
        if (!folders.Is_Valid())
            QSKIP("this system lets the process write in a folder without write permission");
        Dialog_Answer::Accept_Message_Box();
        port->trigger();
    }
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("串口设置未保存|设置文件“%1”无法写入，串口 COM7 未被选用。")
                              .arg(Native(QDir::current().absoluteFilePath(QStringLiteral("Config/SYS_CONFIG.ini"))))}));
    // Read in two ways, through the settings class and through the run folder, so that a value
    // left in memory cannot pass for one in the file or the other way round.
    QCOMPARE(System_Config().value(Settings_Key::PORT()).toString(), QStringLiteral("COM3"));
    QCOMPARE(Folder->Setting(Settings_Key::PORT()).toString(), QStringLiteral("COM3"));
}

// A named pipe called x.PF: an open would wait for a writer that never comes.
void Test_Document_Files::pipe_refused_at_once()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are made here on Unix only");
#else
    MainWindow window;
    const QString pipe = Folder->File(QStringLiteral("Data Files/x.PF"));
    QVERIFY(Make_Named_Pipe(pipe));
    // An open that waits gets a writer after a while, so the test ends either way.
    constexpr int Patience_Ms = 3000;
    std::atomic<bool> done{false};
    // With O_NONBLOCK, opening a pipe for writing fails at once while nobody is reading it, so
    // nothing happens if the window has refused the pipe. If the window hangs in its open, the
    // first attempt after 3000 ms succeeds and lets it go on, and closing this end gives it the
    // end of the file.
    std::thread writer([&done, pipe] {
        QElapsedTimer waited;
        waited.start();
        while (!done) {
            QThread::msleep(50);
            if (waited.elapsed() < Patience_Ms)
                continue;
            const int fd = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                close(fd);
        }
    });
    QElapsedTimer clock;
    clock.start();
    Dialog_Answer::File_Dialog(pipe);
    Dialog_Answer::Accept_Message_Box();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Data_File: refused")));
    Trigger(window, "action_12");
    const qint64 elapsed = clock.elapsed();
    // The thread is stopped and joined before the first check. A failed QCOMPARE returns from the
    // function, and destroying a std::thread that was not joined ends the whole program.
    done = true;
    writer.join();
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("打开失败|无法打开数据文件：“%1”不是普通文件（而是文件夹、管道或设备）。").arg(Native(pipe))}));
    // From 3000 ms on the writer thread may have freed a waiting open, so such a time counts as
    // having waited.
    QVERIFY2(elapsed < Patience_Ms, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    QCOMPARE(window.Current_File_Path, QStringLiteral("./Default/Default_CN.PF"));
#endif
}

void Test_Document_Files::working_file_follows_umask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    // A new file asks for 0666 and the umask takes bits away: without 077 this leaves 0600,
    // without 027 it leaves 0640.
    QTest::newRow("077") << 077 << 0600;
    QTest::newRow("027") << 027 << 0640;
}

// The working file holds the radio's memory, passwords included: it is made with the user's
// umask, whatever the permissions of the template or document it is copied from.
void Test_Document_Files::working_file_follows_umask()
{
#ifndef Q_OS_UNIX
    QSKIP("the umask is a Unix thing");
#else
    QFETCH(int, mask);
    QFETCH(int, mode);
    // This is 0644, unlike either expected mode, so a working file that took over the permissions
    // of its source is noticed.
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(Folder->File(QStringLiteral("Default/Default_CN.PF")), everyone));
    const QString document = Folder->File(QStringLiteral("Data Files/shared.PF"));
    QVERIFY(Write_File(document, Read_File(Shipped_Default(QStringLiteral("Default_CN.PF")))));
    QVERIFY(QFile::setPermissions(document, everyone));
    // -1 stands for a file that cannot be examined and equals no expected mode. The mask 0777
    // drops the file type, which st_mode holds as well.
    auto working_mode = [this] {
        struct stat info {};
        if (stat(QFile::encodeName(Folder->File(QStringLiteral("TempFile.Dat"))).constData(), &info) != 0)
            return -1;
        return int(info.st_mode & 0777);
    };
    // Set before the window is built, because start-up already makes a working file from the
    // template.
    const mode_t before = umask(mode_t(mask));
    {
        MainWindow window;
        const int at_start = working_mode();
        window.Open_Data_File(document, true);
        const int after_open = working_mode();
        // The umask belongs to the process. It is put back before the first check, since a failed
        // one returns at once and would leave the mask to later tests.
        umask(before);
        QCOMPARE(window.Current_File_Path, document);
        QCOMPARE(at_start, mode);
        QCOMPARE(after_open, mode);
    }
    umask(before);
#endif
}

QTEST_MAIN(Test_Document_Files)
#include "tst_document_files.moc"
