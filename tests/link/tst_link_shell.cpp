// Reading and writing the radio from the main window (F5, F6) and its COM-port menu, against the
// simulated radio.

#include "dialog_answer.h"
#include "full_disk.h"
#include "run_folder.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "test_files.h"

#include "image/data_file_read_write.h"
#include "link/sp_read_write_process_form.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QGraphicsEffect>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

// The range ends before 0x21000, so Length is 0x19000, or 102400 bytes. Its last 16 bytes begin at
// 0x20FF0.
constexpr int Start = 0x8000;
constexpr int Length = 0x21000 - 0x8000;

// The shifted term changes the pattern every 512 bytes, which address * 31 alone would not, as it
// repeats after 256. 0x8000 gives 0x40, 0x8001 gives 0x5F and 0x8200 gives 0x41.
quint8 Radio_Pattern(int address)
{
    return quint8((address * 31 + (address >> 9)) & 0xFF);
}

// This only arms the answer; the lambda runs later, when the dialog is up. It captures how by
// value because the caller's string may be gone by then. The word "cancel" presses the other
// button, so it cannot serve as a password in a row.
void Answer_Password_Dialog(const QString &how)
{
    Dialog_Answer::Next([how](QWidget *modal) {
        if (how == QLatin1String("cancel")) {
            modal->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
            return;
        }
        // The password is typed key by key into the field, as a user would, before the confirming
        // button is clicked.
        QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("lineEdit_3")), how);
        modal->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    });
}

} // namespace

// Most tests follow one path: init() makes a fresh run folder, a simulator is started, its port is
// offered through the settings and the environment, and then a MainWindow is created and its F5 or
// F6 slot called. The slot returns when the closing box has been answered, so the box and the
// window's state can be checked right after it. The answers to dialogs are armed before the call,
// and cleanup() checks that none is left over.
class Tst_Link_Shell : public QObject
{
    Q_OBJECT

private:
    // Made by init() and deleted by cleanup(), so each test function, and each of its data rows,
    // has its own folder and settings.
    Run_Folder *Folder = nullptr;

    // Puts the port into the settings and into KVR27P_EXTRA_PORTS. Callers do this before they
    // create the MainWindow, so the window finds both in place from its start.
    void Offer_Port(const Sim_Radio_Process &sim, bool no_port, bool open_fails, bool bad_settings)
    {
        QString port = sim.Device_Path();
        // An ordinary file stands in for the port: it exists, so it is found, but it cannot be
        // opened as a serial line.
        if (open_fails) {
            port = Folder->File(QStringLiteral("not-a-port"));
            Write_File(port, "x");
            // Each ignoreMessage() call covers one warning, and Qt Test fails a test whose
            // expected message does not come. The run must therefore log at least five failed
            // attempts to open the port.
            for (int i = 0; i < 5; ++i)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: ")));
        }
        // The environment names a path that does not exist while the setting keeps the simulator's
        // port, so the setting alone must not count as a cable.
        if (no_port)
            qputenv("KVR27P_EXTRA_PORTS", Folder->File(QStringLiteral("unplugged")).toLocal8Bit());
        else
            qputenv("KVR27P_EXTRA_PORTS", port.toLocal8Bit());
        Folder->Set_Setting(Settings_Key::PORT(), port);
        // The expected box names this key, so the row and this line have to change together.
        if (bad_settings)
            Folder->Set_Setting(Settings_Key::SP_READ_FRAME_DATA_LEN(), 1000);
    }

    // A failed check returns from this helper alone, so callers either make it their last step or
    // look at currentTestFailed() afterwards.
    static void Check_Unlocked(MainWindow &window)
    {
        QVERIFY(window.isEnabled());
        QVERIFY(window.Progress_Form == nullptr);
        // isHidden() is asked rather than isVisible() because several tests do not show the
        // window; its children are then not visible although nothing has hidden them.
        QVERIFY(!window.ui->centralwidget->isHidden());
        QVERIFY(window.ui->treeWidget->graphicsEffect() == nullptr);
        QVERIFY(window.ui->stackedWidget->graphicsEffect() == nullptr);
    }

    // F5 or F6 with the row's answers armed (password, the box naming bad settings, the closing
    // box): the row's box closes the run, and the window is unlocked again.
    static void Run_Row(MainWindow &window, void (MainWindow::*command)(), const QString &password, bool bad_settings,
                        const QString &title, const QString &text)
    {
        // The password answer is armed before the one for the closing box, in the order in which
        // the dialogs appear.
        if (!password.isEmpty())
            Answer_Password_Dialog(password);
        // One warning from Clone_Start is expected; if it does not come, the row fails.
        if (bad_settings)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Clone_Start: ")));
        Dialog_Answer::Accept_Message_Box();
        (window.*command)();
        // Settings the run cannot work with are told once, by the run, naming the key.
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        // A seen box is recorded as its title, a bar and its text. The title is compared as a
        // prefix, because a success title goes on with the elapsed seconds, while a text that is
        // given must match to the end.
        const QString box = Dialog_Answer::Seen_Boxes().last();
        QVERIFY2(box.startsWith(title), qPrintable(box));
        QVERIFY2(text.isEmpty() || box.endsWith(QLatin1Char('|') + text), qPrintable(box));
        Check_Unlocked(window);
    }

private slots:
    void init()
    {
        QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
        Folder->Set_Setting(Settings_Key::SERIAL_READ_WAIT_FRAME_MS(), 150);
        Folder->Set_Setting(Settings_Key::SERIAL_READ_WAIT_BYTES_MS(), 60);
        // The rows compare Chinese titles and texts, so the language is fixed before a window is
        // created.
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
        Dialog_Answer::Clear();
    }

    void cleanup()
    {
        // An answer still pending means that a dialog the test expected did not open.
        QCOMPARE(Dialog_Answer::Pending(), 0);
        Dialog_Answer::Clear();
        delete Folder;
        Folder = nullptr;
    }

    // sim_options mixes real simulator switches with the plain words no-port, open-fails,
    // bad-settings and full-disk, which read() takes out and acts on itself.
    void read_data()
    {
        QTest::addColumn<QStringList>("sim_options");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        // The title stops at the opening bracket because the measured time follows it. The spaces
        // around the text belong to the message and are compared too.
        QTest::newRow("done") << QStringList() << "" << "读频成功!   耗时【" << "     成功从设备中读取所有数据!     ";
        QTest::newRow("password right") << QStringList{"--read-password=r1"} << "r1" << "读频成功!   耗时【"
                                        << "     成功从设备中读取所有数据!     ";
        QTest::newRow("no cable") << QStringList{"no-port"} << "" << "查找设备失败"
                                  << "找不到可用设备，请检测串口连接以及设备供电状态!";
        QTest::newRow("cancelled") << QStringList{"--read-password=r1"} << "cancel" << "用户取消" << "用户取消读频操作！";
        QTest::newRow("wrong password") << QStringList{"--read-password=r1"} << "r2" << "密码错误"
                                        << "读频密码输入有误，请重新启动读频！";
        // A silent radio, bad frames and a port that does not open all end in the same box, so
        // these rows tell the user's view and not the cause.
        QTest::newRow("time-out") << QStringList{"--fault=silent:*"} << "" << "读频失败"
                                  << "读取数据失败，请检测串口连接以及设备供电状态!";
        QTest::newRow("bad frames") << QStringList{"--fault=lrc:3-"} << "" << "读频失败"
                                    << "读取数据失败，请检测串口连接以及设备供电状态!";
        QTest::newRow("port does not open") << QStringList{"open-fails"} << "" << "读频失败"
                                            << "读取数据失败，请检测串口连接以及设备供电状态!";
        // The bar is inside the title here, so the prefix covers the box's title and the start of
        // its text up to the key's name. The empty text column leaves the rest of the message
        // unchecked.
        QTest::newRow("unworkable settings") << QStringList{"bad-settings"} << "" << "通信设置错误|通信设置 /COM_SETTING/SP_READ_FRAME_DATA_LEN"
                                             << "";
        // The trouble is on this computer: the box says so rather than blame the cable.
        QTest::newRow("working file cannot be written") << QStringList{"full-disk"} << "" << "读频失败"
            << "无法读写工作文件 TempFile.Dat，请检查程序所在文件夹是否可写、磁盘空间是否足够！";
    }

    void read()
    {
        QFETCH(QStringList, sim_options);
        QFETCH(QString, password);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // removeAll() returns how many entries it took out, which tells whether the word was there
        // and keeps it off the simulator's command line at once.
        const bool no_port = sim_options.removeAll(QStringLiteral("no-port")) > 0;
        const bool open_fails = sim_options.removeAll(QStringLiteral("open-fails")) > 0;
        const bool bad_settings = sim_options.removeAll(QStringLiteral("bad-settings")) > 0;
        const bool full_disk = sim_options.removeAll(QStringLiteral("full-disk")) > 0;
        const QString radio_doc = Folder->File(QStringLiteral("radio.PF"));
        QVERIFY(Write_File(radio_doc, Make_Document(Start, Start + Length, Radio_Pattern)));
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start(sim_options << QStringLiteral("--in=") + radio_doc), qPrintable(sim.Error()));
        Offer_Port(sim, no_port, open_fails, bad_settings);

        MainWindow window;
        // Taken before the run, to compare with after a failure.
        const QString before = window.Read_Wirte_Temp_File->Read_String_From_Ram_File(Start, 16);
        Full_Disk disk;
        // The disk is filled once the window exists, so its startup still has room and the run is
        // what meets the full disk. Being declared after the window, disk is also released before
        // the window is destroyed.
        if (full_disk) {
            QVERIFY(disk.Fill(4096));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Clone_Protocol_RX_0xE4: ")));
        }
        Run_Row(window, &MainWindow::on_action_5_triggered, password, bad_settings, title, text);
        // The checks in Run_Row return from Run_Row only; without this the test would go on to
        // judge the image of a run that already failed.
        if (QTest::currentTestFailed())
            return;
        const QString box = Dialog_Answer::Seen_Boxes().last();

        QByteArray radio(Length, '\0');
        for (int i = 0; i < Length; ++i)
            radio[i] = char(Radio_Pattern(Start + i));
        const QString loaded = window.Read_Wirte_Temp_File->Read_String_From_Ram_File(Start, 16);
        if (title.startsWith(QStringLiteral("读频成功"))) {
            // Title "读频成功!   耗时【<seconds>】秒" and the radio's memory in the image.
            QVERIFY(box.section(QLatin1Char('|'), 0, 0).endsWith(QStringLiteral("】秒")));
            // The image returns its bytes as upper-case hex text, so the expected bytes are
            // converted the same way; here they begin 405F7E9D.
            QCOMPARE(loaded, QString::fromLatin1(radio.left(16).toHex().toUpper()));
            // 0x20FF0 is 0x21000 less 16, the end of the range. Together with the line above, this
            // shows that the image was filled from the first block to the last.
            QCOMPARE(window.Read_Wirte_Temp_File->Read_String_From_Ram_File(0x20FF0, 16),
                     QString::fromLatin1(radio.right(16).toHex().toUpper()));
        } else {
            // After a failed read, the start of the image must still be what it was before.
            QCOMPARE(loaded, before);
        }
    }

    // The columns are those of read_data(), with write passwords and faults in the replies to
    // written blocks. write() takes out no-port, open-fails and bad-settings; it does not know
    // full-disk, so a row with that word would pass it on to the simulator.
    void write_data()
    {
        QTest::addColumn<QStringList>("sim_options");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        QTest::newRow("done") << QStringList() << "" << "写频成功!   耗时【" << "     成功从将所有数据写入设备!     ";
        QTest::newRow("password right") << QStringList{"--write-password=w1"} << "w1" << "写频成功!   耗时【"
                                        << "     成功从将所有数据写入设备!     ";
        QTest::newRow("no cable") << QStringList{"no-port"} << "" << "查找设备失败"
                                  << "找不到可用设备，请检测串口连接以及设备供电状态!";
        QTest::newRow("cancelled") << QStringList{"--write-password=w1"} << "cancel" << "用户取消" << "用户取消写频操作！";
        QTest::newRow("wrong password") << QStringList{"--write-password=w1"} << "w9" << "密码错误"
                                        << "写频密码输入有误，请重新启动写频！";
        QTest::newRow("wrong echo") << QStringList{"--fault=echo:3-"} << "" << "写频失败"
                                    << "写入数据失败，请检测串口连接以及设备供电状态!";
        // Acknowledged without the blocks named, one of them twice while the next block (the
        // settings at 0x15000; frames: 1 E0, 2 E3, 3.. the blocks from 0x8000) was lost: the proof
        // read finds that block missing.
        QTest::newRow("not confirmed") << QStringList{"--no-echo", "--fault=again:15", "--again-after=100", "--fault=lost:16"}
                                       << "" << "写频未确认" << "无法确认数据已全部写入设备，请重新写频！";
        QTest::newRow("stray end replies") << QStringList{"--fault=e5:4-"} << "" << "写频失败"
                                   << "写入数据失败，请检测串口连接以及设备供电状态!";
        QTest::newRow("port does not open") << QStringList{"open-fails"} << "" << "写频失败"
                                            << "写入数据失败，请检测串口连接以及设备供电状态!";
        QTest::newRow("unworkable settings") << QStringList{"bad-settings"} << "" << "通信设置错误|通信设置 /COM_SETTING/SP_READ_FRAME_DATA_LEN"
                                             << "";
    }

    void write()
    {
        QFETCH(QStringList, sim_options);
        QFETCH(QString, password);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const bool no_port = sim_options.removeAll(QStringLiteral("no-port")) > 0;
        const bool open_fails = sim_options.removeAll(QStringLiteral("open-fails")) > 0;
        const bool bad_settings = sim_options.removeAll(QStringLiteral("bad-settings")) > 0;
        const QString after = Folder->File(QStringLiteral("after.PF"));
        Sim_Radio_Process sim;
        // The simulator gets no --in document here, as the data under test comes from the window's
        // own working file.
        QVERIFY2(sim.Start(sim_options << QStringLiteral("--out=") + after), qPrintable(sim.Error()));
        Offer_Port(sim, no_port, open_fails, bad_settings);

        MainWindow window;
        Run_Row(window, &MainWindow::on_action_8_triggered, password, bad_settings, title, text);
        if (QTest::currentTestFailed())
            return;
        // The simulator is stopped before its --out document is read.
        QVERIFY(sim.Stop());

        if (title.startsWith(QStringLiteral("写频成功"))) {
            // The radio holds the saved working file byte for byte over the whole range.
            QByteArray radio;
            QByteArray working;
            int missing = -1;
            QVERIFY(Sim_Record_Bytes(after, Start, Length, &radio, &missing));
            // Both sides must cover the range without a gap; otherwise the comparison would also
            // be about bytes that neither document holds.
            QCOMPARE(missing, 0);
            QVERIFY(Sim_Record_Bytes(QStringLiteral("TempFile.Dat"), Start, Length, &working, &missing));
            QCOMPARE(missing, 0);
            QVERIFY(radio == working);
            // The fixed 0xFF area at 0x20000 went out with the patches applied.
            QCOMPARE(radio.right(4096), QByteArray(4096, char(0xFF)));
        }
    }

    void nothing_in_reach_during_a_run_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }

    // While a run holds the window the user reaches nothing of it: every point of the window lies
    // on a hidden or disabled widget or on the progress display, no key gets to a page, the keys
    // of the commands do nothing, a dropped document is not opened and no context menu opens.
    // Afterwards exactly what was enabled before is enabled again.
    void nothing_in_reach_during_a_run()
    {
        QFETCH(bool, write);
        const QString radio_doc = Folder->File(QStringLiteral("radio.PF"));
        QVERIFY(Write_File(radio_doc, Make_Document(Start, Start + Length, Radio_Pattern)));
        // The dropped file is a complete document, so if the drop were accepted it could be
        // opened, and Current_File_Path would show it.
        const QString dropped = Folder->File(QStringLiteral("Data Files/dropped.PF"));
        QVERIFY(Write_File(dropped, Make_Document(Start, Start + Length, Radio_Pattern)));
        Sim_Radio_Process sim;
        QVERIFY2(sim.Start({QStringLiteral("--in=") + radio_doc}), qPrintable(sim.Error()));
        Offer_Port(sim, false, false, false);

        MainWindow window;
        window.show();
        window.activateWindow();
        // Focus and visibility mean something only for a window that is shown and active, so the
        // test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus starts inside the pages, so the run has to take it away for the check to pass.
        window.ui->treeWidget->setFocus();
        // One command is disabled beforehand, to show that the end of a run restores the earlier
        // state and does not simply enable everything.
        window.ui->action_13->setEnabled(false);
        QList<QAction *> enabled;
        for (QAction *action : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (action->isEnabled())
                enabled << action;
        }
        // Counts the triggers of action_11, which the F1 key sent during the run must not cause.
        QSignalSpy new_document(window.ui->action_11, &QAction::triggered);
        const QString path_before = window.Current_File_Path;

        // The single flags start at the value that fails, so a probe that does not run cannot
        // pass. The two lists start empty, which would pass, and so depend on probed being checked
        // first.
        bool probed = false;
        QStringList reachable;
        bool focus_in_pages = true;
        QStringList live_actions;
        bool popup = true;
        // A timer of 0 ms waits for the next event loop. The test enters none before it calls the
        // command, so the probe fires inside the run, while the slot is still on the stack.
        QTimer::singleShot(0, &window, [&] {
            probed = window.Progress_Form != nullptr;
            for (int y = 0; y < window.height(); y += 8) {
                for (int x = 0; x < window.width(); x += 8) {
                    // childAt() passes over hidden widgets and gives null where only the window
                    // itself lies, so w is the innermost visible child at that point.
                    QWidget *w = window.childAt(x, y);
                    if (w && w->isEnabled() && w != window.Progress_Form && !window.Progress_Form->isAncestorOf(w))
                        reachable << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
                }
            }
            QWidget *focus = QApplication::focusWidget();
            // A hidden widget that keeps the focus counts as a failure too, since keys would still
            // go to it. No focus at all is fine.
            focus_in_pages = focus && (!focus->isVisible() || window.ui->centralwidget->isAncestorOf(focus));
            for (QAction *action : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (action->isEnabled())
                    live_actions << action->objectName();
            }
            QTest::keyClick(&window, Qt::Key_F1);
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(dropped)});
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.ui->toolBar, &drop);
            // A right click on a disabled tool bar reaches the window itself.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, window.ui->toolBar->geometry().center());
            QApplication::sendEvent(&window, &menu);
            // Whether a menu opened is noted first, and then it is closed, as an open popup would
            // hold the input for the rest of the run.
            popup = QApplication::activePopupWidget() != nullptr;
            if (QWidget *open = QApplication::activePopupWidget())
                open->close();
        });
        Dialog_Answer::Accept_Message_Box();
        if (write)
            window.on_action_8_triggered();
        else
            window.on_action_5_triggered();

        QVERIFY(probed);
        QVERIFY2(reachable.isEmpty(), qPrintable(reachable.join(QStringLiteral(", "))));
        QVERIFY(!focus_in_pages);
        QVERIFY2(live_actions.isEmpty(), qPrintable(live_actions.join(QStringLiteral(", "))));
        QCOMPARE(new_document.count(), 0);
        QCOMPARE(window.Current_File_Path, path_before);
        QVERIFY(!popup);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        // The run must also have succeeded: the keys, the drop and the right click may not disturb
        // the transfer.
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().contains(QStringLiteral("成功")),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));

        Check_Unlocked(window);
        for (QWidget *bar : {static_cast<QWidget *>(window.ui->menubar), static_cast<QWidget *>(window.ui->toolBar),
                             static_cast<QWidget *>(window.ui->toolBar_2), static_cast<QWidget *>(window.ui->statusbar)})
            QVERIFY2(bar->isEnabled(), qPrintable(bar->objectName()));
        QVERIFY(!window.ui->action_13->isEnabled());
        // Together with action_13 above, this compares the commands with the state recorded before
        // the run, both the enabled ones and the disabled one.
        for (QAction *action : qAsConst(enabled))
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        // With another policy left behind, a right click would no longer open the window's menu
        // after the run.
        QCOMPARE(window.contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    // A run takes the cable ports of the port timer's last scan; a cable pulled since then is
    // still told as "no device", as a scan of the run's own would find.
    void cable_gone_since_the_port_scan_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }

    void cable_gone_since_the_port_scan()
    {
        QFETCH(bool, write);
        Sim_Radio_Process sim;
        QVERIFY(sim.Start());
        const QString cable = Folder->File(QStringLiteral("cable"));
        // The link gives the port a name that the test can take away itself, as pulling the cable
        // would.
        QVERIFY(QFile::link(sim.Device_Path(), cable));
        Folder->Set_Setting(Settings_Key::PORT(), cable);
        qputenv("KVR27P_EXTRA_PORTS", cable.toLocal8Bit());
        MainWindow window;
        // The scan is called by hand while the link exists, so the window remembers one port. No
        // event loop runs between here and the command, so the port timer cannot correct that
        // list.
        window.Timer_ComList_Check_UpDate();
        QCOMPARE(window.ui->menu_2->actions().size(), 1);
        QVERIFY(sim.Stop());
        QVERIFY(QFile::remove(cable));
        // The run still tries the remembered port and logs five failed attempts. As the path is
        // gone, the outcome is "no device"; in the row "port does not open" the path exists and
        // the box reports a failed transfer.
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open_Port: ")));
        Dialog_Answer::Accept_Message_Box();
        if (write)
            window.on_action_8_triggered();
        else
            window.on_action_5_triggered();
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QCOMPARE(Dialog_Answer::Seen_Boxes().first(),
                 QStringLiteral("查找设备失败|找不到可用设备，请检测串口连接以及设备供电状态!"));
        Check_Unlocked(window);
    }

    // The port menu's scan (a dozen milliseconds) comes a full interval after a run, not while
    // the run's outcome is being shown.
    void port_scan_waits_an_interval_after_a_run()
    {
        qputenv("KVR27P_EXTRA_PORTS", QByteArray());
        MainWindow window;
        QTimer *port_timer = nullptr;
        // The port timer is recognised by its interval of 500 ms and by being active; a change of
        // that interval has to be repeated here and in the limit below.
        for (QTimer *timer : window.findChildren<QTimer *>()) {
            if (timer->interval() == 500 && timer->isActive())
                port_timer = timer;
        }
        QVERIFY(port_timer);
        // This uses up 300 of the 500 ms, so a timer that was not restarted would have about 200
        // ms left at most. More than 350 ms after the run therefore proves a restart, with 150 ms
        // to spare for slow machines.
        QTest::qWait(300);
        Dialog_Answer::Accept_Message_Box();
        window.on_action_5_triggered();
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY2(port_timer->remainingTime() > 350, qPrintable(QString::number(port_timer->remainingTime())));
    }

    void port_menu()
    {
        Sim_Radio_Process first;
        Sim_Radio_Process second;
        QVERIFY(first.Start());
        QVERIFY(second.Start());
        // The menu lists the simulators' terminals under names of this run folder: a stopped
        // simulator's /dev/pts number can be taken again at once by a test running beside
        // this one, a name of our own cannot.
        const QString first_port = Folder->File(QStringLiteral("cable-1"));
        const QString second_port = Folder->File(QStringLiteral("cable-2"));
        QVERIFY(QFile::link(first.Device_Path(), first_port));
        QVERIFY(QFile::link(second.Device_Path(), second_port));
        Folder->Set_Setting(Settings_Key::PORT(), second_port);
        // The paths are separated by colons, with cable-2 put first on purpose: the menu must keep
        // the given order, which a sorted list would not.
        qputenv("KVR27P_EXTRA_PORTS", (second_port + QLatin1Char(':') + first_port).toLocal8Bit());
        MainWindow window;
        QMenu *menu = window.ui->menu_2;
        window.Timer_ComList_Check_UpDate();
        QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 2); // the form's separator is gone
        QCOMPARE(actions.at(0)->text(), second_port);
        QCOMPARE(actions.at(1)->text(), first_port);
        // QIcon has no comparison of its own, so the check mark is recognised by its drawn pixels
        // at 16 by 16.
        const QImage checked = QIcon(QStringLiteral(":/ICON/ICON/check.png")).pixmap(16).toImage();
        QCOMPARE(actions.at(0)->icon().pixmap(16).toImage(), checked);
        QVERIFY(actions.at(1)->icon().pixmap(16).toImage() != checked);

        // An unchanged list leaves the entries as they are.
        window.Timer_ComList_Check_UpDate();
        // The lists hold pointers, so this demands the very same QAction objects and not just
        // equal texts. The steps below rely on it when they trigger an entry taken from the
        // earlier list.
        QCOMPARE(menu->actions(), actions);

        // Choosing marks the entry alone and stores it at once.
        actions.at(1)->trigger();
        // The stored setting is read back right after the trigger, with no run and no closing of
        // the window in between.
        QCOMPARE(Folder->Setting(Settings_Key::PORT()).toString(), first_port);
        QCOMPARE(actions.at(1)->icon().pixmap(16).toImage(), checked);
        QVERIFY(actions.at(0)->icon().pixmap(16).toImage() != checked);

        // The chosen port goes away (the simulator ends and its device name with it): its entry
        // goes, the setting stays.
        QVERIFY(first.Stop());
        QVERIFY(QFile::remove(first_port));
        window.Timer_ComList_Check_UpDate();
        // The entries are fetched anew from here on, because the earlier list still names the
        // entry that has been removed.
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), second_port);
        // The choice outlives the missing port, so the setting must not switch to the one that is
        // left.
        QCOMPARE(Folder->Setting(Settings_Key::PORT()).toString(), first_port);

        // With an empty list the last entry must go as well, although its simulator is still
        // running.
        qputenv("KVR27P_EXTRA_PORTS", QByteArray());
        window.Timer_ComList_Check_UpDate();
        QVERIFY(menu->actions().isEmpty());
    }
};

// The class is declared in this .cpp file, so the moc file has to be included after it for its
// signals and slots to link.
QTEST_MAIN(Tst_Link_Shell)
#include "tst_link_shell.moc"
