/*
 * Checks which Qt messages become a log line, how that line reads, and that the installed handler
 * writes it to standard error. The line tests call the conversion directly, an empty result
 * meaning that the message is dropped. The last test sends real messages while standard error
 * points to a temporary file, then compares the whole file.
 */
#include "shell/message_handler.h"

#include <QtTest>
#include <cstdio>
#include <unistd.h>

class Test_Message_Handler : public QObject
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void handler_writes_standard_error();
};

void Test_Message_Handler::line_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("warning") << int(QtWarningMsg) << "file missing" << QByteArray("Warning: file missing\n");
    QTest::newRow("critical") << int(QtCriticalMsg) << "bad" << QByteArray("Critical: bad\n");
    QTest::newRow("fatal") << int(QtFatalMsg) << "end" << QByteArray("Fatal: end\n");
    QTest::newRow("info") << int(QtInfoMsg) << "migrating" << QByteArray("Info: migrating\n");
    QTest::newRow("debug dropped") << int(QtDebugMsg) << "trace" << QByteArray();
    // 7 is a value the type can hold without naming a message type (42 would be out of its range).
    QTest::newRow("unknown type") << 7 << "odd" << QByteArray();
    QTest::newRow("slots noise inside longer text")
        << int(QtWarningMsg) << "x QMetaObject::connectSlotsByName: No matching signal for on_y()" << QByteArray();
    QTest::newRow("png noise inside longer text")
        << int(QtWarningMsg) << "libpng warning: iCCP: known incorrect sRGB profile (again)" << QByteArray();
    QTest::newRow("style noise") << int(QtCriticalMsg) << "Unknown property bordert-radius" << QByteArray();
    QTest::newRow("other case is not noise")
        << int(QtWarningMsg) << "LIBPNG WARNING: iCCP: known incorrect sRGB profile"
        << QByteArray("Warning: LIBPNG WARNING: iCCP: known incorrect sRGB profile\n");
    // The expected bytes go through toLocal8Bit() as well, so the row holds under whatever
    // encoding the system uses.
    QTest::newRow("non-ascii text") << int(QtWarningMsg) << QString::fromUtf8("区域") << QByteArray("Warning: ")
        + QString::fromUtf8("区域").toLocal8Bit() + "\n";
}

void Test_Message_Handler::line()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(Message_Handler_Line(QtMsgType(type), text), expected);
}

// The installed handler really reaches standard error, one line per message.
void Test_Message_Handler::handler_writes_standard_error()
{
    // mkstemp() writes the final name over the X characters, so this must be a writable array.
    char path[] = "/tmp/kvr27p-stderr-XXXXXX";
    const int capture = mkstemp(path);
    QVERIFY(capture >= 0);
    // Text still buffered would otherwise land in the capture file.
    fflush(stderr);
    const int saved = dup(fileno(stderr));
    dup2(capture, fileno(stderr));

    // The previous handler is kept and put back, so later messages go where they went before.
    QtMessageHandler previous = qInstallMessageHandler(Message_Handler);
    qDebug("hidden trace");
    qInfo("shown info");
    qWarning("shown warning");
    qInstallMessageHandler(previous);

    // Flushed while the capture is still in place, then restored before the checks, so a failing
    // check cannot leave standard error redirected.
    fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    close(capture);
    QFile file(QString::fromLatin1(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An exact match also proves that the debug message was dropped.
    QCOMPARE(file.readAll(), QByteArray("Info: shown info\nWarning: shown warning\n"));
    file.remove();
}

QTEST_GUILESS_MAIN(Test_Message_Handler)
#include "tst_message_handler.moc"
