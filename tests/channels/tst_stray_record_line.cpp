// A document with a stray line that is no record (eleven characters and a carriage return) among
// its record lines opens whole: the index finds every line past it, an edit reaches its record, and
// the saved document has the edit and no trace of the stray line.

#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "channels/channel_info_form.h"
#include "image/channel_record_layout.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QAction>
#include <QtTest>

namespace C = Channel_Column;

namespace {

constexpr int Channels = 6;

QString Name_Of(int row)
{
    return QStringLiteral("CH-%1").arg(row + 1);
}

void Save_As(MainWindow &window, const QString &path)
{
    Dialog_Answer::File_Dialog(path);
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action_2"))->trigger();
}

QString Saved_Name(const QString &path, int channel)
{
    DATA_FILE_READ_WRITE saved(path);
    if (!saved.Read_All_File_Data_To_Ram(path))
        return QStringLiteral("(does not load)");
    const QByteArray name = saved.Read_Bytes_From_Ram_File(
        Memory_Map::Channel_Store + channel * Memory_Map::Channel_Record_Len + Channel_Record_Offset::Name,
        Channel_Record_Offset::Name_Len);
    return QString::fromUtf8(name.left(name.indexOf('\0')));
}

}  // namespace

class Tst_Stray_Record_Line : public QObject
{
    Q_OBJECT

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }

    void document_opens_whole_and_saves_the_edit_data()
    {
        // Were the line indexed, the lookups of the lines before it would pass it by.
        QTest::addColumn<int>("after_line");
        QTest::newRow("after the fifth line") << 5;
        QTest::newRow("after the 24th line") << 24;
        QTest::newRow("in the middle") << 1600;
    }

    void document_opens_whole_and_saves_the_edit()
    {
        QFETCH(int, after_line);
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));

        // A document with six named channels, saved by the program itself.
        const QString named = folder.File(QStringLiteral("Data Files/named.PF"));
        {
            MainWindow window;
            window.Ensure_Page(Memory_Channel_Page);
            auto *page = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
            QVERIFY(page);
            for (int row = 0; row < Channels; ++row) {
                page->Set_Cell_Text(row, C::Rx_Freq, QStringLiteral("145.%1").arg(100 + row * 25));
                page->Set_Cell_Text(row, C::Name, Name_Of(row));
            }
            Save_As(window, named);
            QCOMPARE(window.Current_File_Path, named);
        }
        Dialog_Answer::Clear();

        // The same with one stray line among its record lines.
        QByteArray text = Read_File(named);
        int at = 0;
        for (int line = 0; line < after_line; ++line)
            at = text.indexOf('\n', at) + 1;
        text.insert(at, "00008000000\r\n");
        const QString stray = folder.File(QStringLiteral("Data Files/stray.PF"));
        QVERIFY(Write_File(stray, text));

        MainWindow window;
        window.Open_Data_File(stray, true);
        QVERIFY2(Dialog_Answer::Seen_Boxes().isEmpty(), qPrintable(Dialog_Answer::Seen_Boxes().join('\n')));
        QCOMPARE(window.Current_File_Path, stray);
        window.Ensure_Page(Memory_Channel_Page);
        auto *page = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
        QVERIFY(page);
        for (int row = 0; row < Channels; ++row)
            QCOMPARE(page->Cell_Text(row, C::Name), Name_Of(row));

        page->Set_Cell_Text(2, C::Name, QStringLiteral("EDITED"));
        const QString saved = folder.File(QStringLiteral("Data Files/saved.PF"));
        Save_As(window, saved);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("成功！|")),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        QCOMPARE(Saved_Name(saved, 2), QStringLiteral("EDITED"));
        for (int row : {0, 1, 3, 4, 5})
            QCOMPARE(Saved_Name(saved, row), Name_Of(row));
        QVERIFY(!Read_File(saved).contains("00008000000\r"));
    }
};

QTEST_MAIN(Tst_Stray_Record_Line)
#include "tst_stray_record_line.moc"
