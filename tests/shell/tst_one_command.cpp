// One command at a time: a key the user presses while a save, a load or a language switch is
// under way waits until that command has ended. No command runs inside another, and no progress
// form is left over the window.

#include "dialog_answer.h"
#include "run_folder.h"

#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

enum class Command { Save, Switch, Open, New };

// The command's own boxes: a save tells its outcome, the others show none when they succeed.
int Own_Boxes(Command command)
{
    return command == Command::Save ? 1 : 0;
}

QList<QWidget *> Progress_Forms(MainWindow &window)
{
    return window.findChildren<QWidget *>(QStringLiteral("SP_READ_WRITE_PROCESS_FORM"));
}

// A key pressed at the command's first event pass, handed over as the window system does it:
// queued, and delivered by whichever event pass takes user input next.
void Press_Key_Later(QWindow *window, int key)
{
    QTimer::singleShot(0, [window, key] {
        using System = QWindowSystemInterface;
        System::handleKeyEvent<System::AsynchronousDelivery>(window, QEvent::KeyPress, key, Qt::NoModifier);
        System::handleKeyEvent<System::AsynchronousDelivery>(window, QEvent::KeyRelease, key, Qt::NoModifier);
    });
}

}  // namespace

Q_DECLARE_METATYPE(Command)

class Tst_One_Command : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Dialog_Answer::Clear();
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    }

    void cleanup()
    {
        QCOMPARE(Dialog_Answer::Pending(), 0);
        delete Folder;
        Folder = nullptr;
    }

    void key_waits_for_the_running_command_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("key");
        const struct { const char *name; Command command; } commands[] = {
            {"save", Command::Save}, {"language switch", Command::Switch},
            {"open", Command::Open}, {"new", Command::New}};
        for (const auto &c : commands) {
            QTest::addRow("F5 during %s", c.name) << c.command << int(Qt::Key_F5);
            QTest::addRow("F6 during %s", c.name) << c.command << int(Qt::Key_F6);
        }
    }

    void key_waits_for_the_running_command()
    {
        QFETCH(Command, command);
        QFETCH(int, key);
        const QString document = Folder->File(QStringLiteral("Data Files/kept.PF"));
        QVERIFY(QFile::copy(Shipped_Default(QStringLiteral("Default_EN.PF")), document));

        MainWindow window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The fade-in's page build is a pass of its own; let it be done first.
        QTest::qWait(700);

        // One box in all: the save's own, which the key meets and goes no further (a modal box
        // takes no keys for the window), or else the key's run, which finds no radio.
        Dialog_Answer::Accept_Message_Box();
        Press_Key_Later(window.windowHandle(), key);
        switch (command) {
        case Command::Save:
            QVERIFY(window.Save_Document(document));
            break;
        case Command::Switch:
            window.ui->action_9->trigger();
            break;
        case Command::Open:
            window.Open_Data_File(document, true);
            break;
        case Command::New:
            window.ui->action_11->trigger();
            break;
        }
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), Own_Boxes(command));
        QVERIFY(!window.Window_Locked());

        // A command without a box of its own kept the key, whose run comes now.
        QTRY_COMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QTest::qWait(200);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QTRY_VERIFY(!window.Window_Locked());
        QCOMPARE(window.Progress_Form, nullptr);
        QTRY_VERIFY(Progress_Forms(window).isEmpty());
    }

private:
    Run_Folder *Folder = nullptr;
};

QTEST_MAIN(Tst_One_Command)
#include "tst_one_command.moc"
