// Opening a file the user chose, dropped or a folder held: regular files only, the size bounded
// before anything is read.

#include "image/regular_file.h"
#include "special_files.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <future>

namespace {

// Tries the guarded opening and reading of a path against ordinary files, links, a device, a pipe,
// a folder and missing targets, made in a fresh temporary folder per row. The read runs on a
// second thread, so an open that blocks shows up as a failure instead of hanging the test. This
// bound is the largest accepted size: 1000 bytes pass and 1001 are refused.
constexpr qint64 Bound = 1000;

} // namespace

class Tst_Regular_File : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray some("record lines\r\n");
        QTest::newRow("a regular file") << "file" << int(Regular_File_Fault::None) << some;
        QTest::newRow("an empty file") << "empty" << int(Regular_File_Fault::None) << QByteArray();
        QTest::newRow("a file of the bound") << "bound" << int(Regular_File_Fault::None) << QByteArray(Bound, 'x');
        // Links are followed and judged by their target: this one is read, the one to a device is
        // not regular, and the dangling one cannot be opened.
        QTest::newRow("a link to a file") << "link" << int(Regular_File_Fault::None) << some;
        QTest::newRow("one byte over the bound") << "over" << int(Regular_File_Fault::Too_Large) << QByteArray();
        QTest::newRow("a link to an endless device") << "device" << int(Regular_File_Fault::Not_Regular) << QByteArray();
        QTest::newRow("a named pipe no one writes") << "pipe" << int(Regular_File_Fault::Not_Regular) << QByteArray();
        QTest::newRow("a folder") << "folder" << int(Regular_File_Fault::Not_Regular) << QByteArray();
        QTest::newRow("missing") << "missing" << int(Regular_File_Fault::Cannot_Open) << QByteArray();
        QTest::newRow("a dangling link") << "dangling" << int(Regular_File_Fault::Cannot_Open) << QByteArray();
    }

    // Each kind is told at once, a pipe included; only a regular file within the bound is read.
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("chosen.dat");
        const QString target = dir.filePath("target.dat");
        if (kind == "file" || kind == "empty" || kind == "bound")
            QVERIFY(Write_File(path, bytes));
        else if (kind == "link")
            QVERIFY(Write_File(target, bytes) && QFile::link(target, path));
        else if (kind == "over")
            QVERIFY(Write_File(path, QByteArray(Bound + 1, 'x')));
        else if (kind == "device")
            QVERIFY(Link_To_Endless_Device(path));
        else if (kind == "pipe")
            QVERIFY(Make_Named_Pipe(path));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("chosen.dat"));
        else if (kind == "dangling")
            QVERIFY(QFile::link(dir.filePath("gone.dat"), path));

        // A refused file must leave the caller's buffer as it was, so it starts with text that no
        // row expects from a successful read.
        QByteArray read("untouched");
        qint64 size = -1;
        // The async policy forces a real thread; a deferred call would run only on get(), and
        // wait_for would never report it ready.
        auto reading = std::async(std::launch::async, [&] { return Regular_File_Read(path, Bound, &read, {}, &size); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            QFile writer(path); // lets a waiting open go on, so the test can end
            writer.open(QIODevice::WriteOnly);
            // The task uses locals of this function by reference, and QFAIL returns from it, so
            // the task has to end first.
            reading.wait();
            QFAIL("the open waited for a writer");
        }
        QCOMPARE(int(reading.get()), fault);
        QCOMPARE(read, fault == int(Regular_File_Fault::None) ? bytes : QByteArray("untouched"));
        // A file refused for its size still has that size reported, here 1001.
        if (kind == "over")
            QCOMPARE(size, Bound + 1);
    }

    // An opened file reads as a file does; text mode takes the line ends apart as before.
    void opened_file_reads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lines.txt");
        QVERIFY(Write_File(path, "one\r\ntwo\r\n"));
        QFile file;
        qint64 size = 0;
        QCOMPARE(Regular_File_Open(&file, path, Bound, QIODevice::Text, &size), Regular_File_Fault::None);
        // The size counts the bytes on disk: 3 + 2 + 3 + 2 = 10, although text mode hands out only
        // 8 after turning each \r\n into \n.
        QCOMPARE(size, qint64(10));
        QCOMPARE(file.readAll(), QByteArray("one\ntwo\n"));
        QString reason;
        // The same QFile is still open from the call before; a failed open has to leave it closed,
        // not attached to the old file. The size pointer may be null.
        QCOMPARE(Regular_File_Open(&file, dir.filePath("missing"), Bound, {}, nullptr, &reason),
                 Regular_File_Fault::Cannot_Open);
        QVERIFY(!file.isOpen());
        QVERIFY2(reason.contains("No such file"), qPrintable(reason));
    }
};

QTEST_GUILESS_MAIN(Tst_Regular_File)
#include "tst_regular_file.moc"
