// The default documents are checked as Open checks a document: a missing, empty or damaged
// template is told at start and on New; a document that does not hold the radio's whole memory is
// saved as it is, with a word that it lacks part, and F6 refuses it.

#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "image/data_file_read_write.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QAction>
#include <QtTest>

namespace {

const char Template[] = "Default/Default_CN.PF";

quint8 Pattern(int address)
{
    return quint8((address * 7 + (address >> 8)) & 0xFF);
}

void Trigger(MainWindow &window, const char *action)
{
    window.findChild<QAction *>(QLatin1String(action))->trigger();
}

// F3 to target (the path is asked for: the document is a template), then F6; the boxes they show.
QStringList Save_And_Write(MainWindow &window, const QString &target)
{
    Dialog_Answer::Clear();
    Dialog_Answer::File_Dialog(target);
    Dialog_Answer::Accept_Message_Box();
    Trigger(window, "action");
    Dialog_Answer::Accept_Message_Box();
    Trigger(window, "actionWriteFreq");
    return Dialog_Answer::Seen_Boxes();
}

}  // namespace

class Tst_Template_Check : public QObject
{
    Q_OBJECT

private:
    Run_Folder *Folder = nullptr;

private slots:
    void init()
    {
        Dialog_Answer::Clear();
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    }

    void cleanup()
    {
        QCOMPARE(Dialog_Answer::Pending(), 0);
        delete Folder;
        Folder = nullptr;
    }

    void bad_template_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("detail");
        QTest::newRow("missing") << false << QByteArray() << QString();
        QTest::newRow("empty") << true << QByteArray() << QStringLiteral("文件中没有任何数据记录行。");
        QTest::newRow("garbage") << true << QByteArray("PK\x03\x04 not a document\n\x01\x02\x03\nhello\n")
                                 << QStringLiteral("文件中没有任何数据记录行。");
        QTest::newRow("a record line short of its count")
            << true << QByteArray("0000800000040102\n") << QStringLiteral("第 1 行（地址 0x8000）：字节数为 4，但该行数据为 2 字节。");
    }

    // Told at start; nothing is loaded, so neither Save nor F6 has anything to go on.
    void bad_template()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, detail);
        const QString path = Folder->File(QLatin1String(Template));
        if (present)
            QVERIFY(Write_File(path, content));
        else
            QVERIFY(QFile::remove(path));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Load_Template: refused"));
        Dialog_Answer::Accept_Message_Box();
        MainWindow window;
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        const QString box = Dialog_Answer::Seen_Boxes().first();
        QVERIFY2(box.startsWith(QStringLiteral("载入默认数据失败|默认数据文件 ./Default/Default_CN.PF 缺失或已损坏，无法载入。")),
                 qPrintable(box));
        QVERIFY2(box.contains(detail), qPrintable(box));
        QVERIFY(!window.Read_Wirte_Temp_File->Is_Loaded());

        const QString target = Folder->File(QStringLiteral("Data Files/saved.PF"));
        QCOMPARE(Save_And_Write(window, target), QStringList({QStringLiteral("保存失败|数据尚未加载，无法保存。"),
                                                              QStringLiteral("写频失败|数据尚未加载，无法写频。")}));
        QVERIFY(!QFile::exists(target));

        // New says so as well.
        Dialog_Answer::Clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Load_Template: refused"));
        Dialog_Answer::Accept_Message_Box();
        Trigger(window, "action_11");
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("载入默认数据失败|")));
        QVERIFY(!window.Read_Wirte_Temp_File->Is_Loaded());
    }

    // New with a template damaged since start-up keeps the open document, its path and title.
    void new_keeps_the_open_document()
    {
        const QString document = Folder->File(QStringLiteral("Data Files/mine.PF"));
        QVERIFY(Write_File(document, Make_Document(0x8000, 0x21000, Pattern)));
        MainWindow window;
        window.Open_Data_File(document, true);
        QCOMPARE(window.Current_File_Path, document);
        const QString title = window.windowTitle();
        const QString image = window.Read_Wirte_Temp_File->Ram_File_Text;
        QVERIFY(Write_File(Folder->File(QLatin1String(Template)), QByteArray()));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Load_Template: refused"));
        Dialog_Answer::Accept_Message_Box();
        Trigger(window, "action_11");
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().endsWith(QStringLiteral("当前数据保持不变。")),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        QCOMPARE(window.Current_File_Path, document);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.Read_Wirte_Temp_File->Ram_File_Text, image);
    }

    // A template of a few lines loads. Save keeps it as it is and says that it lacks part of the
    // radio's memory from 0x8000 to 0x20FFF; F6 refuses it.
    void part_of_a_document_is_saved_as_it_is_and_not_written()
    {
        const QByteArray part = Make_Document(0x8000, 0x8100, Pattern);
        QVERIFY(Write_File(Folder->File(QLatin1String(Template)), part));
        MainWindow window;
        QVERIFY(window.Read_Wirte_Temp_File->Is_Loaded());
        QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());

        const QString target = Folder->File(QStringLiteral("Data Files/saved.PF"));
        const QStringList boxes = Save_And_Write(window, target);
        const QString missing = QStringLiteral("数据不完整：缺少地址 0x8100 起的数据（对讲机的数据范围为 0x8000 至 0x20FFF）。\n");
        QCOMPARE(boxes, QStringList({QStringLiteral("成功！|数据文件保存成功！\n[") + target + QStringLiteral("]\n") + missing
                                         + QStringLiteral("此数据文件不能写入对讲机。"),
                                     QStringLiteral("写频失败|") + missing + QStringLiteral("无法写频。")}));
        // Its lines as they were (the load adds the blocks a document of the older layout lacks).
        QVERIFY(Read_File(target).startsWith(part));
        QVERIFY(window.isEnabled());
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("treeWidget"))->graphicsEffect());
    }
};

QTEST_MAIN(Tst_Template_Check)
#include "tst_template_check.moc"
