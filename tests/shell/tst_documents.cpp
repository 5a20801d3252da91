/*
 * Runs the document commands of the main window, which are open, new, save, save as and dropping
 * files, on documents of known bytes and on the shipped templates. An opened document is copied to
 * the working file TempFile.Dat and held as record lines in Read_Wirte_Temp_File; a save writes
 * those lines out with patches at fixed addresses. The tests compare these stages, the current
 * path and the title before and after a command. Answers to dialogs are queued before the command
 * that opens them, and cleanup() requires that none is left.
 */
#include "dialog_answer.h"
#include "recording_page.h"
#include "run_folder.h"
#include "test_files.h"

#include "image/data_file_read_write.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QAction>
#include <QMimeData>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Distinct bytes everywhere, so copies and patches show where they came from.
unsigned char Pattern(int address)
{
    // For example 0x8000 gives 80, 0x8001 gives 87 and 0x8100 gives 81 in hex. The factor 7 makes
    // the 256 bytes of a page all different, and the second term shifts the next page by one. The
    // values repeat after 0x10000 bytes, so a copy over exactly that distance would not show.
    return (unsigned char)((address * 7 + (address >> 8)) & 0xFF);
}

} // namespace

class Test_Documents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void save_applies_patches();
    void save_to_unwritable_path();
    void save_asks_for_templates_only();
    void broken_document_changes_nothing_data();
    void broken_document_changes_nothing();
    void unreadable_save_is_no_success();
    void template_never_overwritten_data();
    void template_never_overwritten();
    void default_save_names_data();
    void default_save_names();
    void drops_data();
    void drops();
    void new_reloads_template();
    void saved_name_gets_suffix_data();
    void saved_name_gets_suffix();
    void read_only_document_keeps_working_file_writable();

private:
    QString Write_Pattern_Document(const QString &name);
    Run_Folder *Folder = nullptr;
};

void Test_Documents::initTestCase()
{
    // Runs once, ahead of all tests, so the recording pages are registered before the first window
    // is built.
    Recording_Page::Register_All();
}

void Test_Documents::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    Dialog_Answer::Clear();
}

void Test_Documents::cleanup()
{
    // A queued answer that nobody fetched means that an expected dialog did not open.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

// The document covers 0x8000 up to, but not including, 0x21000. A failed open is told by an empty
// path, because QVERIFY returns without a value and cannot be used in a function that has a
// result.
QString Test_Documents::Write_Pattern_Document(const QString &name)
{
    const QString path = Folder->File(QStringLiteral("Data Files/") + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The file is closed when the function returns, so the content is complete before a caller
    // opens it.
    file.write(Make_Document(0x8000, 0x21000, Pattern));
    return path;
}

void Test_Documents::save_applies_patches()
{
    MainWindow window;
    const QString source = Write_Pattern_Document(QStringLiteral("source.PF"));
    window.Open_Data_File(source, true);
    QCOMPARE(window.Current_File_Path, source);

    const QString target = Folder->File(QStringLiteral("Data Files/saved.PF"));
    // The answers are for save as: first the path, then the box that reports success.
    Dialog_Answer::File_Dialog(target);
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action_2"))->trigger();
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("成功！|数据文件保存成功！\n[") + target + QStringLiteral("]")}));
    QCOMPARE(window.Current_File_Path, target);
    QVERIFY(window.windowTitle().contains(QStringLiteral("[saved.PF]")));

    const QByteArray text = Read_File(target);
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        // A record line is eight hex digits of address, four of byte count and then the data.
        // 000080000020, for instance, starts a line of 0x20 = 32 bytes at 0x8000. Longer lines
        // must not appear in a saved document.
        QVERIFY2(line.mid(8, 4).toInt(nullptr, 16) <= 32, line.constData());
    }
    // The document is loaded again from disk, so the checks below see what was written and not
    // what the window holds in memory.
    DATA_FILE_READ_WRITE saved(target);
    QVERIFY(saved.Read_All_File_Data_To_Ram(target));
    auto bytes = [&saved](int address, int count) { return saved.Read_Bytes_From_Ram_File(address, count); };
    auto pattern = [](int address, int count) {
        QByteArray expected;
        for (int i = 0; i < count; ++i)
            expected.append(char(Pattern(address + i)));
        return expected;
    };

    // These 96 bytes, checked in two halves, are copied from 0xC0 bytes lower. The pattern shows
    // it: the byte at 0x13C40 would be FC if left alone, and after the patch it is BB, the pattern
    // value of 0x13B80.
    QCOMPARE(bytes(0x13C40, 48), pattern(0x13B80, 48));
    QCOMPARE(bytes(0x13C70, 48), pattern(0x13BB0, 48));
    QByteArray mode = pattern(0x15300, 256);
    // The numbers are offsets from 0x15300, so 5 is the byte at 0x15305 and 23 the one at 0x15317.
    // The patch clears these bytes, and the rest of the 256 must still show the pattern.
    for (int b : {5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 23})
        mode[b] = 0;
    QCOMPARE(bytes(0x15300, 256), mode);
    // The expected record is 48 bytes long: 13 bytes written out, 38 zero digits for another 19,
    // and 16 bytes at its end.
    QCOMPARE(bytes(0x13CA0, 48).toHex().toUpper(), QByteArray("09B050F009B050F057582D3031") + QByteArray(38, '0')
                                                       + QByteArray("000927C010200000000000FF00FFFEFF"));
    // Records follow each other every 48 bytes, so the tenth begins at 0x13CA0 + 9 * 48 = 0x13E50.
    // Its first 12 bytes show that the values change from record to record.
    QCOMPARE(bytes(0x13CA0 + 9 * 48, 12).toHex().toUpper(), QByteArray("09BB60F809BB60F857582D31"));
    // The filled block runs from 0x20000 to 0x20FFF, which is the last address of the document.
    QCOMPARE(bytes(0x20000, 4096), QByteArray(4096, char(0xFF)));
    // Everything the patches do not own is kept.
    QCOMPARE(bytes(0x8000, 0x13C40 - 0x8000), pattern(0x8000, 0x13C40 - 0x8000));
    QCOMPARE(bytes(0x16000, 0x1000), pattern(0x16000, 0x1000));
}

void Test_Documents::save_to_unwritable_path()
{
    MainWindow window;
    const QString source = Write_Pattern_Document(QStringLiteral("source.PF"));
    window.Open_Data_File(source, true);
    const QByteArray before = Read_File(source);
    const QString title = window.windowTitle();

    // A plain file stands where the path needs a folder. Nothing can be created below it, not even
    // by an administrator, whom permission bits would not stop.
    QFile blocker(Folder->File(QStringLiteral("Data Files/not-a-folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The file dialog itself would refuse such a path, so the save is asked for directly.
    const QString target = blocker.fileName() + QStringLiteral("/doc.PF");
    Dialog_Answer::Accept_Message_Box();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written to"));
    QVERIFY(!window.Save_Document(target));
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    QVERIFY(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("保存失败|数据文件保存失败")));
    // After a failed save the window stays with the old document in path and title, and that
    // document is unchanged on disk.
    QCOMPARE(window.Current_File_Path, source);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(Read_File(source), before);
}

void Test_Documents::save_asks_for_templates_only()
{
    MainWindow window;
    // After start-up the document is a template: save asks, and cancelling changes nothing.
    Dialog_Answer::File_Dialog(QString());
    window.findChild<QAction *>(QStringLiteral("action"))->trigger();
    QCOMPARE(window.Current_File_Path, QStringLiteral("./Default/Default_CN.PF"));

    const QString target = Folder->File(QStringLiteral("Data Files/first.PF"));
    Dialog_Answer::File_Dialog(target);
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action_2"))->trigger();
    QVERIFY(QFile::exists(target));
    // Removed so that its return proves that the next save wrote it.
    QFile::remove(target);
    // Save after save as writes to the same path without a dialog.
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action"))->trigger();
    QVERIFY(QFile::exists(target));
    // The two saves showed one box each, and the cancelled one showed none.
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
}

void Test_Documents::broken_document_changes_nothing_data()
{
    QTest::addColumn<bool>("by_drop");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("detail");

    QFile file(Shipped_Default(QStringLiteral("Default_CN.PF")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray template_text = file.readAll();
    QList<QByteArray> lines = template_text.split('\n');
    // Ends each line with a line feed, the last one too, so an unchanged list gives the template
    // text again. This is why the empty entry that split() leaves at the end is removed below.
    auto join = [](const QList<QByteArray> &parts) {
        QByteArray out;
        for (const QByteArray &part : parts)
            out += part + '\n';
        return out;
    };
    lines.removeLast();  // after the last line feed
    const int hiding_line = (0x17EE0 - 0x8000) / 32;
    QCOMPARE(lines.at(hiding_line).left(12), QByteArray("00017EE00020"));

    const QByteArray not_a_document("this is not a radio document\n");
    const QString none = QStringLiteral("文件中没有任何数据记录行。");
    QTest::newRow("no record line, open command") << false << not_a_document << none;
    QTest::newRow("no record line, drop") << true << not_a_document << none;

    QList<QByteArray> hiding = lines;
    // Characters 8 to 11 of a line are its byte count. 0040 claims 64 bytes where the line still
    // holds 32.
    hiding[hiding_line].replace(8, 4, "0040");
    QTest::newRow("count above its data before the layout header")
        << false << join(hiding) << QStringLiteral("第 %1 行（地址 0x17EE0）：字节数为 64，但该行数据为 32 字节。").arg(hiding_line + 1);
    QList<QByteArray> a020 = lines;
    // A020 is 10 * 4096 + 32 = 40992, the count the message gives. Its last two digits are those
    // of the right count, so looking at these alone would miss the fault.
    a020[0].replace(8, 4, "A020");
    QTest::newRow("count A020 with 32 bytes, drop")
        << true << join(a020) << QStringLiteral("第 1 行（地址 0x8000）：字节数为 40992，但该行数据为 32 字节。");
    QList<QByteArray> overlapping = lines;
    // The copy becomes the third line and starts at 0x8020 like the line before it. An equal
    // address is reported as an overlap, while a lower one, as in the next row, is reported as
    // wrong order.
    overlapping.insert(2, lines.at(1));
    QTest::newRow("a line twice")
        << false << join(overlapping) << QStringLiteral("第 3 行（地址 0x8020）：与上一行（地址 0x8020，32 字节）的地址范围重叠。");
    QList<QByteArray> swapped = lines;
    swapped.swapItemsAt(0, 1);
    QTest::newRow("lines out of order, drop")
        << true << join(swapped)
        << QStringLiteral("第 2 行（地址 0x8000）：地址小于上一行（地址 0x8020），记录行必须按地址升序排列。");
    // The extra line holds two bytes at 0x30000 and follows the whole template, so its number is
    // one above the template's line count.
    QTest::newRow("line outside the radio's range")
        << false << template_text + "000300000002FFFF\n"
        << QStringLiteral("第 %1 行（地址 0x30000，2 字节）：超出对讲机数据的地址范围 0x8000 至 0x20FFF。").arg(lines.size() + 1);
    // Whole templates are added until the size passes 4194304 bytes. The second copy starts again
    // at 0x8000, which would be an error of order, yet the message speaks of the size, so the size
    // is judged before the lines.
    QByteArray huge;
    while (huge.size() <= 4 * 1024 * 1024)
        huge += template_text;
    QTest::newRow("far larger than any document, drop")
        << true << huge
        << QStringLiteral("文件大小为 %1 字节，远超对讲机数据文件可能的大小（最多 4194304 字节）。").arg(huge.size());
}

void Test_Documents::broken_document_changes_nothing()
{
    QFETCH(bool, by_drop);
    QFETCH(QByteArray, content);
    QFETCH(QString, detail);
    MainWindow window;
    Recording_Page::Log.clear();
    // An open page is part of the state: a refused document must not be loaded into it either.
    window.Ensure_Page(Dtmf_Page);
    const QString text = window.Read_Wirte_Temp_File->Ram_File_Text;
    const QString title = window.windowTitle();
    const QByteArray working = Read_File(Folder->File(QStringLiteral("TempFile.Dat")));

    const QString broken = Folder->File(QStringLiteral("Data Files/broken.PF"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Open_Data_File: refused"));
    if (by_drop) {
        Dialog_Answer::Accept_Message_Box();
        // Both events keep only a pointer to the mime data, so it has to live until the drop has
        // been handled.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(broken)});
        auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree, &drop);
    } else {
        Dialog_Answer::File_Dialog(broken);
        // Both ways of opening lead to the same box, so the expected text below does not depend on
        // the row's by_drop.
        Dialog_Answer::Accept_Message_Box();
        window.findChild<QAction *>(QStringLiteral("action_12"))->trigger();
    }
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("打开失败|无法打开数据文件，文件格式无效或已损坏。\n") + detail}));
    QCOMPARE(window.Read_Wirte_Temp_File->Ram_File_Text, text);
    QCOMPARE(window.Current_File_Path, QStringLiteral("./Default/Default_CN.PF"));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(Read_File(Folder->File(QStringLiteral("TempFile.Dat"))), working);
    // The log was emptied before the page was made, so this covers the making of the page as well
    // as the refused document.
    QVERIFY(!Recording_Page::Log.contains(QStringLiteral("load:Dtmf:0")));
}

void Test_Documents::unreadable_save_is_no_success()
{
    MainWindow window;
    const QString source = Write_Pattern_Document(QStringLiteral("source.PF"));
    window.Open_Data_File(source, true);
    QCOMPARE(window.Current_File_Path, source);
    const QByteArray before = Read_File(source);
    // An image whose first line claims far more bytes than it holds: written out, the line
    // would be padded over the lines after it.
    DATA_FILE_READ_WRITE *image = window.Read_Wirte_Temp_File;
    // Makes sure that the four characters replaced next are the byte count of the first line,
    // which goes from 0020 to A020.
    QVERIFY(image->Ram_File_Text.startsWith(QLatin1String("000080000020")));
    image->Ram_File_Text.replace(8, 4, QStringLiteral("A020"));
    // The text was changed directly, without the methods of the image, so the index of addresses
    // is built again to match it.
    image->Build_Addr_Index();

    Dialog_Answer::Accept_Message_Box();
    // Two warnings must come: one from the check that the document can be loaded again, one from
    // the save that fails because of it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Write_All_Ram_Data_to_File: the document would not load again"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written to"));
    window.findChild<QAction *>(QStringLiteral("action"))->trigger();
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("保存失败|数据文件保存失败，原文件未改动。\n[") + source + QStringLiteral("]")}));
    QCOMPARE(Read_File(source), before);
}

void Test_Documents::template_never_overwritten_data()
{
    // Paths relative to the run folder; "@" stands for the run folder itself.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("template_file");
    QTest::addColumn<bool>("link");
    QTest::newRow("absolute path") << "@/Default/Default_CN.PF" << "Default/Default_CN.PF" << false;
    // As text this path differs from the template's, and it leads to the same file only once it is
    // resolved.
    QTest::newRow("other spelling") << "./Data Files/../Default//Default_CN.PF" << "Default/Default_CN.PF" << false;
    // The window runs in Chinese, so this row shows that the template of the language not in use
    // is protected as well.
    QTest::newRow("other language's template") << "@/Default/Default_EN.PF" << "Default/Default_EN.PF" << false;
    QTest::newRow("through a link") << "@/Data Files/link.PF" << "Default/Default_CN.PF" << true;
}

void Test_Documents::template_never_overwritten()
{
    QFETCH(QString, path);
    QFETCH(QString, template_file);
    QFETCH(bool, link);
    // The rows cannot contain the run folder's path, because data functions run before init() has
    // made the folder.
    path.replace(QLatin1Char('@'), Folder->Path());
    if (link)
        QVERIFY(QFile::link(Folder->File(template_file), path));
    const QByteArray before = Read_File(Folder->File(template_file));
    MainWindow window;
    window.Open_Data_File(path, true);
    QCOMPARE(window.Current_File_Path, path);
    // One byte is changed, so that the image is no longer a mere copy of the template and a save
    // that went through could be seen in the file.
    QVERIFY(window.Read_Wirte_Temp_File->Write_String_To_Ram_File(0x8000, QStringLiteral("12")));

    // Save asks for a path, as for a template opened by New; cancelling writes nothing.
    Dialog_Answer::File_Dialog(QString());
    window.findChild<QAction *>(QStringLiteral("action"))->trigger();
    QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());
    QCOMPARE(Read_File(Folder->File(template_file)), before);

    // A save onto the template, however its path was chosen, is refused. (The file dialog would
    // first ask whether to replace the existing file, so the save is asked for directly.)
    Dialog_Answer::Accept_Message_Box();
    QVERIFY(!window.Save_Document(path));
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("保存失败|默认模板不能被覆盖，请另选保存路径。\n[") + path + QStringLiteral("]")}));
    QCOMPARE(Read_File(Folder->File(template_file)), before);
    // The current path stays spelled as it was opened, even where that is not the shortest form of
    // it.
    QCOMPARE(window.Current_File_Path, path);
}

void Test_Documents::default_save_names_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pattern");
    // The time is written with underscores, since a colon is not allowed in a Windows file name.
    QTest::newRow("english") << "ENGLISH"
                             << "^\\d{4}-\\d\\d-\\d\\d (Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday) "
                                "\\d\\d_\\d\\d_\\d\\d$";
    QTest::newRow("chinese") << "CHINESE" << QString::fromUtf8("^\\d{4}-\\d\\d-\\d\\d 星期[一二三四五六日] \\d\\d时\\d\\d分\\d\\d秒$");
}

void Test_Documents::default_save_names()
{
    QFETCH(QString, language);
    QFETCH(QString, pattern);
    Folder->Set_Setting(Settings_Key::LANGUAGE(), language);
    MainWindow window;
    const QString name = window.Default_Save_Name();
    QVERIFY2(QRegularExpression(pattern).match(name).hasMatch(), qPrintable(name));
}

void Test_Documents::drops_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("opened");
    QTest::newRow("one document") << QStringList({"a.PF"}) << "a.PF";
    QTest::newRow("lower-case suffix") << QStringList({"b.pf"}) << "b.pf";
    // The suffix is recognised in any mixture of cases and the first match wins: notes.txt is
    // passed over, c.Pf is opened and d.PF is left alone.
    QTest::newRow("first document of several") << QStringList({"notes.txt", "c.Pf", "d.PF"}) << "c.Pf";
    // x.PF.bak has the suffix inside its name but not at the end, so it does not count as a
    // document.
    QTest::newRow("no document") << QStringList({"notes.txt", "x.PF.bak"}) << "";
}

void Test_Documents::drops()
{
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    MainWindow window;
    QList<QUrl> urls;
    for (const QString &name : files) {
        QFile file(Folder->File(QStringLiteral("Data Files/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Make_Document(0x8000, 0x21000, Pattern));
        urls << QUrl::fromLocalFile(file.fileName());
    }
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.findChild<QWidget *>(QStringLiteral("stackedWidget")), &enter);
    // The drag is judged by the same rule as the drop: it is accepted just when the list holds a
    // document to open.
    QCOMPARE(enter.isAccepted(), !opened.isEmpty());
    if (!opened.isEmpty())
        QCOMPARE(enter.dropAction(), Qt::LinkAction);

    // The drag went to stackedWidget and the drop goes to toolBar, so the handling must not depend
    // on a single child widget.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.findChild<QWidget *>(QStringLiteral("toolBar")), &drop);
    if (opened.isEmpty()) {
        QCOMPARE(window.Current_File_Path, QStringLiteral("./Default/Default_CN.PF"));
    } else {
        QCOMPARE(window.Current_File_Path, Folder->File(QStringLiteral("Data Files/") + opened));
        // The pattern gives 80 and 87 for these two addresses, so the image must return the text
        // 8087.
        const char expected[] = {char(Pattern(0x8000)), char(Pattern(0x8001))};
        QCOMPARE(window.Read_Wirte_Temp_File->Read_String_From_Ram_File(0x8000, 2).toLatin1(),
                 QByteArray(expected, 2).toHex().toUpper());
    }

    // A locked window refuses drops.
    window.setEnabled(false);
    // Emptied so that any document opened by the repeated drop would show up as a path.
    window.Current_File_Path.clear();
    QApplication::sendEvent(window.findChild<QWidget *>(QStringLiteral("toolBar")), &drop);
    QVERIFY(window.Current_File_Path.isEmpty());
}

void Test_Documents::new_reloads_template()
{
    MainWindow window;
    window.Open_Data_File(Write_Pattern_Document(QStringLiteral("mine.PF")), false);
    QVERIFY(window.Current_File_Path.endsWith(QLatin1String("mine.PF")));
    window.findChild<QAction *>(QStringLiteral("action_11"))->trigger();
    QCOMPARE(window.Current_File_Path, QStringLiteral("./Default/Default_CN.PF"));
    DATA_FILE_READ_WRITE fresh(Folder->File(QStringLiteral("Default/Default_CN.PF")));
    QVERIFY(fresh.Read_All_File_Data_To_Ram(fresh.Current_File_Name));
    // These 64 bytes held the pattern of mine.PF before, so finding the template's bytes here
    // shows that the image was loaded again and not just the path set back.
    QCOMPARE(window.Read_Wirte_Temp_File->Read_String_From_Ram_File(0x8000, 64),
             fresh.Read_String_From_Ram_File(0x8000, 64));
}

void Test_Documents::saved_name_gets_suffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no suffix") << "no suffix" << "no suffix.PF";
    // What follows the last dot is kept unless it is PF in either case: club.v2 becomes club.v2.PF
    // and list.txt becomes list.txt.PF, while lower.pf stays as typed.
    QTest::newRow("a dot in the name") << "club.v2" << "club.v2.PF";
    QTest::newRow("another suffix") << "list.txt" << "list.txt.PF";
    QTest::newRow("suffix in lower case") << "lower.pf" << "lower.pf";
    QTest::newRow("suffix") << "upper.PF" << "upper.PF";
}

// Whatever name is typed, the document is saved where it can be opened again.
void Test_Documents::saved_name_gets_suffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    MainWindow window;
    const QString target = Folder->File(QStringLiteral("Data Files/") + typed);
    const QString document = Folder->File(QStringLiteral("Data Files/") + saved);
    Dialog_Answer::File_Dialog(target);
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action_2"))->trigger();
    QCOMPARE(window.Current_File_Path, document);
    QVERIFY(QFile::exists(document));
    // Where a suffix was added, no second file may remain under the name as typed.
    if (target != document)
        QVERIFY(!QFile::exists(target));

    // Another window opens the document from disk. The number of boxes stays at the one from the
    // save, so the opening raised no complaint.
    MainWindow reopened;
    reopened.Open_Data_File(document, true);
    QCOMPARE(reopened.Current_File_Path, document);
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
}

void Test_Documents::read_only_document_keeps_working_file_writable()
{
    MainWindow window;
    const QString source = Write_Pattern_Document(QStringLiteral("locked.PF"));
    // The document may now be read but not written. A copy made with QFile::copy() would take
    // these permissions over, and the working file could then not be written.
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::ReadGroup));
    window.Open_Data_File(source, true);
    QCOMPARE(window.Current_File_Path, source);
    QVERIFY(QFileInfo(Folder->File(QStringLiteral("TempFile.Dat"))).permissions() & QFile::WriteOwner);
    // The permission bit alone is not enough: the window must really be able to write its data to
    // the working file.
    QVERIFY(window.Save_Windows_Data_To_File(window.Working_File_Path()));
}

QTEST_MAIN(Test_Documents)
#include "tst_documents.moc"
