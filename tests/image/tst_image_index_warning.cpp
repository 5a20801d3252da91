// The index warning is logged once per run, so it has a program of its own.

#include "image/data_file_read_write.h"

#include <QtTest>

namespace {
QStringList Messages;
void Collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    Messages << message;
}
}  // namespace

class Tst_Image_Index_Warning : public QObject
{
    Q_OBJECT

private slots:
    void loggedOncePerRun();
};

void Tst_Image_Index_Warning::loggedOncePerRun()
{
    const QtMessageHandler previous = qInstallMessageHandler(&Collect);
    DATA_FILE_READ_WRITE nameless;
    // A second object shows that the once-per-run limit belongs to the process and not to one
    // image.
    DATA_FILE_READ_WRITE other;
    const bool written_first = nameless.Write_String_To_Ram_File(0x8000, "00");
    const QString read_first = nameless.Read_String_From_Ram_File(0x8000, 1);
    const bool written = other.Write_String_To_Ram_File(0x8000, "00");
    const QString read_again = other.Read_String_From_Ram_File(0x8000, 1);
    const QByteArray bytes = other.Read_Bytes_From_Ram_File(0x8000, 2);
    // Restored before the checks, because a failing QVERIFY leaves the function at once and the
    // collector would stay installed.
    qInstallMessageHandler(previous);

    QVERIFY(!written_first);
    QVERIFY(read_first.isEmpty());
    QVERIFY(!written);
    QVERIFY(read_again.isEmpty());
    QCOMPARE(bytes, QByteArray(2, char(0xFF)));
    const QStringList index_warnings = Messages.filter("address index unavailable");
    // The first write uses up the single index warning; the read after it and the other image's
    // calls add none.
    QCOMPARE(index_warnings,
             QStringList{"Write_String_To_Ram_File: address index unavailable (RAM not loaded or file read failed)"});
    // This message is not limited: two writes, two string reads and one byte read give five.
    QCOMPARE(Messages.filter("Ensure_Addr_Index_Ready: index unavailable and Current_File_Name is empty").size(), 5);
}

QTEST_APPLESS_MAIN(Tst_Image_Index_Warning)
#include "tst_image_index_warning.moc"
