#include "run_folder.h"
#include "test_files.h"
#include "unwritable_folders.h"

#include "image/channel_record_layout.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>
#include <memory>

// Kills at random moments while the program saves: the document on disk is always the whole old or
// the whole new one, never one cut short or emptied. A few kills here; more with
//   KVR_SAVE_KILLS=<kills per case> [KVR_SAVE_KILLS_SEED=<seed>] tst_save_kills

namespace {

const char Save_Loop_Flag[] = "--save-loop";
const char As_Owner_Flag[] = "--as-owner";

QString Target(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Data Files/target.PF"));
}

QString Saved(const QString &folder, char which)
{
    return QDir(folder).filePath(QStringLiteral("saved-%1.PF").arg(QLatin1Char(which)));
}

QString Source(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("Data Files/source.PF"));
}

// The first memory channel's name, in one document or the other.
QString Channel_Name(char which)
{
    return QString::fromLatin1(QByteArray(which == 'x' ? "FIRST" : "OTHER").toHex().toUpper());
}

// The program killed: in the run folder given, it saves the document with one channel name or the
// other over one target in turn, through the window's one save, until it is killed.
int Save_Loop(const QString &folder, bool folder_refuses)
{
    if (!QDir::setCurrent(folder))
        return 2;
    if (folder_refuses && QTemporaryFile(QDir(folder).filePath(QStringLiteral("Data Files/probe-XXXXXX"))).open()) {
        std::printf("writable\n");
        return 0;
    }
    MainWindow window;
    window.Open_Data_File(Source(folder), false);
    DATA_FILE_READ_WRITE *image = window.Read_Wirte_Temp_File;
    if (!image->Is_Loaded())
        return 2;
    auto save = [&window, image](char which, const QString &path) {
        image->Write_String_To_Ram_File(Memory_Map::Channel_Store + Channel_Record_Offset::Name, Channel_Name(which));
        return window.Save_Windows_Data_To_File(path);
    };
    // What a save of each writes; the target starts as one of them.
    if (!save('x', Saved(folder, 'x')) || !save('y', Saved(folder, 'y')))
        return 2;
    const QByteArray first = Read_File(Saved(folder, 'x'));
    const QByteArray target = Read_File(Target(folder));
    if (target != first && target != Read_File(Saved(folder, 'y')) && !Write_File(Target(folder), first))
        return 2;
    QElapsedTimer clock;
    clock.start();
    save('y', Target(folder));
    save('x', Target(folder));
    std::printf("ready %lld\n", static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);
    for (;;) {
        save('y', Target(folder));
        save('x', Target(folder));
    }
}

} // namespace

class Test_Save_Kills : public QObject
{
    Q_OBJECT

private slots:
    void kills_leave_whole_document_data();
    void kills_leave_whole_document();
};

void Test_Save_Kills::kills_leave_whole_document_data()
{
    QTest::addColumn<bool>("folder_refuses");
    QTest::addColumn<int>("kills");
    QTest::newRow("folder takes temporary files") << false << 4;
    // Where no temporary file can be made a save could only write in place.
    QTest::newRow("folder takes no temporary file") << true << 10;
}

void Test_Save_Kills::kills_leave_whole_document()
{
    QFETCH(bool, folder_refuses);
    QFETCH(int, kills);
    if (qEnvironmentVariableIsSet("KVR_SAVE_KILLS"))
        kills = qEnvironmentVariableIntValue("KVR_SAVE_KILLS");
    const quint32 seed = qEnvironmentVariableIsSet("KVR_SAVE_KILLS_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KVR_SAVE_KILLS_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (KVR_SAVE_KILLS_SEED), %d kills", seed, kills);
    QRandomGenerator random(seed);

    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    QVERIFY(Write_File(Source(folder.Path()), Read_File(Shipped_Default(QStringLiteral("Default_CN.PF")))));
    QVERIFY(Write_File(Target(folder.Path()), "placeholder\n"));
    std::unique_ptr<Unwritable_Folders> folders;
    if (folder_refuses) {
        folders.reset(new Unwritable_Folders(folder.Path(), {QStringLiteral("Data Files")}, false));
        QVERIFY(folders->Is_Valid());
    }

    for (int k = 0; k < kills; ++k) {
        QProcess program;
        QStringList arguments = {QLatin1String(Save_Loop_Flag), folder.Path()};
        if (folder_refuses)
            arguments << QLatin1String(As_Owner_Flag);
        // Its warnings (a refused save each round) are of no interest.
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(program.waitForStarted(10000));
        QByteArray line;
        while (!line.contains('\n') && program.waitForReadyRead(60000))
            line += program.readAllStandardOutput();
        QVERIFY2(line.startsWith("ready "), line.constData());
        if (line.startsWith("writable"))
            QSKIP("this system lets the process write in a folder without write permission");
        const int round_ms = qMax(1, line.mid(6).trimmed().toInt());
        if (k == 0)
            qInfo("two saves: %d ms", round_ms);
        QThread::usleep(random.bounded(quint32(1000 * round_ms)));
        program.kill();
        QVERIFY(program.waitForFinished(10000));

        const QByteArray x = Read_File(Saved(folder.Path(), 'x'));
        const QByteArray y = Read_File(Saved(folder.Path(), 'y'));
        QVERIFY(!x.isEmpty() && x != y);
        const QByteArray target = Read_File(Target(folder.Path()));
        QVERIFY2(target == x || target == y,
                 qPrintable(QStringLiteral("kill %1 within two saves of %2 ms: %3 bytes, the documents %4")
                                .arg(k)
                                .arg(round_ms)
                                .arg(target.size())
                                .arg(x.size())));
    }
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], Save_Loop_Flag) == 0) {
        const bool as_owner = argc >= 4 && qstrcmp(argv[3], As_Owner_Flag) == 0;
        if (as_owner && !Unwritable_Folders::Become_Owner_For_Good())
            return 3;
        QApplication application(argc, argv);
        return Save_Loop(QString::fromLocal8Bit(argv[2]), as_owner);
    }
    QApplication application(argc, argv);
    Test_Save_Kills test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_save_kills.moc"
