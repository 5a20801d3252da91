// With no document loaded, a read from the radio that fails part-way leaves a partial working
// file behind. It must never become the document: writing the radio and saving refuse, and
// opening a page loads nothing.

#include "dialog_answer.h"
#include "run_folder.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "test_files.h"

#include "image/data_file_read_write.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QAction>
#include <QFile>
#include <QtTest>

namespace {

quint8 Radio_Byte(int address)
{
    return quint8((address * 13 + (address >> 8)) & 0xFF);
}

} // namespace

class Tst_No_Document : public QObject
{
    Q_OBJECT

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }
    void partial_read_never_becomes_the_document();
};

void Tst_No_Document::partial_read_never_becomes_the_document()
{
    QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
    Sim_Work_Dir folder;  // 0x8000..0x8FFF in blocks of 1024 bytes
    QVERIFY(folder.Is_Valid());
    // No template: nothing is loaded at start-up.
    QVERIFY(QFile::remove(folder.File(QStringLiteral("Default/Default_CN.PF"))));
    const QString radio = folder.File(QStringLiteral("radio.PF"));
    QVERIFY(Write_File(radio, Make_Document(0x8000, 0x9000, Radio_Byte)));
    const QString log = folder.File(QStringLiteral("radio.log"));
    // Requests 1-3 are the identification, the read start and the first block; the radio falls
    // silent after that.
    Sim_Radio_Process sim;
    QVERIFY2(sim.Start({QStringLiteral("--in=") + radio, QStringLiteral("--log=") + log,
                        QStringLiteral("--fault=silent:4-")}),
             qPrintable(sim.Error()));
    sim.Offer_As_Cable_Port();
    folder.Set_Setting(Settings_Key::PORT(), sim.Device_Path());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Load_Template: refused"));
    Dialog_Answer::Accept_Message_Box();
    MainWindow window;
    QVERIFY(!window.Read_Wirte_Temp_File->Is_Loaded());
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    Dialog_Answer::Clear();

    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("actionReadFreq"))->trigger();
    QCOMPARE(Dialog_Answer::Seen_Boxes(),
             QStringList({QStringLiteral("读频失败|读取数据失败，请检测串口连接以及设备供电状态!")}));
    // The block that came is neither in the working file, which a failed read leaves as it was,
    // nor in the program.
    const QString work = folder.File(QStringLiteral("TempFile.Dat"));
    const QByteArray partial = Read_File(work);
    QVERIFY2(!partial.contains("0000800000"), partial.left(40).constData());
    QVERIFY(!window.Read_Wirte_Temp_File->Is_Loaded());

    // F6: the warning of an empty program, and nothing goes to the radio.
    Dialog_Answer::Clear();
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("actionWriteFreq"))->trigger();
    QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList({QStringLiteral("写频失败|数据尚未加载，无法写频。")}));
    QVERIFY(window.isEnabled());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("treeWidget"))->graphicsEffect());

    // F3: the path is asked for (the document is still the missing template), then refused.
    const QString target = folder.File(QStringLiteral("Data Files/saved.PF"));
    Dialog_Answer::Clear();
    Dialog_Answer::File_Dialog(target);
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action"))->trigger();
    QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList({QStringLiteral("保存失败|数据尚未加载，无法保存。")}));
    QVERIFY(!QFile::exists(target));

    // A page opened now, and an edit on it, load nothing either.
    window.Ensure_Page(Dtmf_Page);
    QVERIFY(!window.Read_Wirte_Temp_File->Write_String_To_Ram_File(0x8000, QStringLiteral("12")));
    QVERIFY(!window.Read_Wirte_Temp_File->Is_Loaded());
    QCOMPARE(Read_File(work), partial);

    QVERIFY(sim.Stop());
    QVERIFY(Sim_Received_Frames(Sim_Read_Log(log), QStringLiteral("E3")).isEmpty());
}

QTEST_MAIN(Tst_No_Document)
#include "tst_no_document.moc"
