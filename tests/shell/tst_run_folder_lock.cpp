#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "image/data_file_read_write.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QAction>
#include <QProcess>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QString Working_File()
{
    return QDir::current().absoluteFilePath(QStringLiteral("TempFile.Dat"));
}

// The file as one object on disk: replaced, it is another one even with the same bytes.
qint64 File_Identity(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_ino) : -1;
#else
    return QFileInfo(path).lastModified().toMSecsSinceEpoch();
#endif
}

} // namespace

// Two copies of the program in one run folder: the second never touches the first one's
// working file (the radio would receive its default document, the first would report its
// read as a success while holding the other's).
class Test_Run_Folder_Lock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void second_copy_leaves_working_file_alone();
    void lock_of_ended_program_taken_over_data();
    void lock_of_ended_program_taken_over();

private:
    // The program itself, started in the run folder as its user starts it; true once its start-up
    // load has put the template into the working file.
    bool Start_First_Copy();

    Run_Folder *Folder = nullptr;
    QProcess *First = nullptr;
};

void Test_Run_Folder_Lock::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    Dialog_Answer::Clear();
}

void Test_Run_Folder_Lock::cleanup()
{
    if (First) {
        First->kill();
        First->waitForFinished(10000);
        delete First;
        First = nullptr;
    }
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

bool Test_Run_Folder_Lock::Start_First_Copy()
{
    First = new QProcess;
    First->setProgram(QStringLiteral(KVR_APP_DIR "/kvr27p"));
    First->setWorkingDirectory(Folder->Path());
    First->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    First->start();
    if (!First->waitForStarted(10000))
        return false;
    const QByteArray template_bytes = Read_File(Folder->File(QStringLiteral("Default/Default_CN.PF")));
    QElapsedTimer clock;
    clock.start();
    // The sanitized build starts slowly on a loaded machine.
    while (clock.elapsed() < 60000) {
        if (First->state() != QProcess::Running)
            return false;
        if (Read_File(Working_File()) == template_bytes && !QFile::exists(Working_File() + QStringLiteral(".bak")))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void Test_Run_Folder_Lock::second_copy_leaves_working_file_alone()
{
    QVERIFY(Start_First_Copy());
    const qint64 identity = File_Identity(Working_File());
    const QByteArray bytes = Read_File(Working_File());
    const QString in_use = QStringLiteral("运行文件夹“%1”正被另一个正在运行的程序使用。").arg(QDir::toNativeSeparators(QDir::currentPath()));

    const QString document = Folder->File(QStringLiteral("Data Files/mine.PF"));
    QVERIFY(Write_File(document, Read_File(Shipped_Default(QStringLiteral("Default_EN.PF")))));
    {
        Dialog_Answer::Accept_Message_Box();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Set_Windows_Data_From_SP_Read: the run folder is not held")));
        MainWindow second;
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("运行文件夹已被使用|") + in_use),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        // Where a lock outlives its program (another computer's, on a shared folder).
        QVERIFY(Dialog_Answer::Seen_Boxes().first().endsWith(
            QStringLiteral("可删除锁文件“%1”后重新启动。").arg(QDir::toNativeSeparators(Working_File() + QStringLiteral(".lock")))));
        QVERIFY(!second.Read_Wirte_Temp_File->Is_Loaded());

        // Whatever it is asked, it touches nothing of the first copy's.
        Dialog_Answer::Accept_Message_Box();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Set_Windows_Data_From_SP_Read: the run folder is not held")));
        second.Open_Data_File(document, true);
        QVERIFY(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("打开失败|无法打开数据文件：数据文件须先复制为工作文件。\n") + in_use));
        Dialog_Answer::Accept_Message_Box();
        second.findChild<QAction *>(QStringLiteral("actionReadFreq"))->trigger();
        QCOMPARE(Dialog_Answer::Seen_Boxes().last(), QStringLiteral("读频失败|") + in_use);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 3);
    }
    QCOMPARE(File_Identity(Working_File()), identity);
    QVERIFY(Read_File(Working_File()) == bytes);
    QCOMPARE(First->state(), QProcess::Running);
}

void Test_Run_Folder_Lock::lock_of_ended_program_taken_over_data()
{
    QTest::addColumn<bool>("half_written");
    QTest::newRow("copy killed") << false;
    // Killed while it made the lock: the file names no program.
    QTest::newRow("lock half written") << true;
}

// A copy that was killed leaves its lock behind; the next start takes it over.
void Test_Run_Folder_Lock::lock_of_ended_program_taken_over()
{
    QFETCH(bool, half_written);
    const QString lock = Working_File() + QStringLiteral(".lock");
    if (half_written) {
        QVERIFY(Write_File(lock, QByteArray()));
        QFile file(lock);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    } else {
        QVERIFY(Start_First_Copy());
        First->kill();
        QVERIFY(First->waitForFinished(10000));
    }
    QVERIFY(QFile::exists(lock));
    QVERIFY(Write_File(Working_File(), "left by the copy that was killed\n"));

    {
        MainWindow second;
        QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());
        QVERIFY(second.Read_Wirte_Temp_File->Is_Loaded());
        QVERIFY(Read_File(Working_File()) == Read_File(Folder->File(QStringLiteral("Default/Default_CN.PF"))));
    }
    // Released when the program ends.
    QVERIFY(!QFile::exists(lock));
}

QTEST_MAIN(Test_Run_Folder_Lock)
#include "tst_run_folder_lock.moc"
