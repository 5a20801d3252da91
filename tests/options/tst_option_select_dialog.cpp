/*
 * Checks the dialog for the optional functions against a settings file in a run folder that is
 * made anew for each data row. Rows 0 to 6 tie a settings key to its check box, and the tests
 * compare what the boxes show, what the file holds and what Option_Select_Complete reports. The
 * signal carries true only if OK saved a difference; leaving in another way or a failed save
 * reports false. Expected warnings and message boxes are registered before the click that causes
 * them.
 */
#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "options/option_select_dialog.h"
#include "shell/option_select_settings.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Keys and Boxes are parallel: the same index names a function and its check box, so both must be
// changed together and keep seven entries, the count used by the loops.
const char *const Keys[] = {"FUNCTION_NOISE_CANCEL", "FUNCTION_GPS", "FUNCTION_BT", "FUNCTION_FM_RADIO",
                            "FUNCTION_SCRAMBLE", "FUNCTION_VFO", "FUNCTION_WX"};
const char *const Boxes[] = {"checkBox_5", "checkBox_6", "checkBox_7", "checkBox_8",
                             "checkBox_9", "checkBox_10", "checkBox_11"};

QString Key(int row)
{
    return QStringLiteral("SYSTEM_SETTING/") + QLatin1String(Keys[row]);
}

QCheckBox *Box(QDialog &dialog, int row)
{
    return dialog.findChild<QCheckBox *>(QLatin1String(Boxes[row]));
}

// The path is relative to the current directory, and the raw bytes are returned, so a comparison
// also notices reordered or reformatted lines.
QByteArray Settings_Text()
{
    return Read_File(QStringLiteral("Config/SYS_CONFIG.ini"));
}

}  // namespace

class Test_Option_Select_Dialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shows_the_file_data();
    void shows_the_file();
    void ok_data();
    void ok();
    void leaving_without_ok_data();
    void leaving_without_ok();
    void file_not_written_data();
    void file_not_written();

private:
    Run_Folder *Folder = nullptr;
};

// Runs before each data row, so a row starts without the settings or the recorded message boxes of
// the one before.
void Test_Option_Select_Dialog::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Dialog_Answer::Clear();
}

void Test_Option_Select_Dialog::cleanup()
{
    // An answer that was prepared but not used means that an expected dialog did not appear, which
    // fails the test here.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    delete Folder;
    Folder = nullptr;
}

void Test_Option_Select_Dialog::shows_the_file_data()
{
    QTest::addColumn<QVariantList>("stored");  // per row; invalid = key missing
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("shipped") << QVariantList{true, true, true, true, true, true, true}
                             << QList<bool>{true, true, true, true, true, true, true};
    QTest::newRow("missing keys read off") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                           QVariant(), QVariant()}
                                           << QList<bool>{false, false, false, false, false, false, false};
    // Numbers and words are both accepted: 1 and "true" show as on, 0 and "false" as off. The text
    // "false" must not count as on just because it is not empty.
    QTest::newRow("mixed") << QVariantList{0, 1, QStringLiteral("false"), QStringLiteral("true"), QVariant(), 1, 0}
                           << QList<bool>{false, true, false, true, false, true, false};
}

void Test_Option_Select_Dialog::shows_the_file()
{
    QFETCH(QVariantList, stored);
    QFETCH(QList<bool>, shown);
    for (int row = 0; row < 7; ++row)
        Folder->Set_Setting(Key(row), stored[row]);
    // The constructor already reads the file, so the settings have to be in place before this
    // line.
    Option_Select_Dialog dialog;
    for (int row = 0; row < 7; ++row)
        QVERIFY2(Box(dialog, row)->isChecked() == shown[row], Keys[row]);
    // A later showing reads the file again.
    Folder->Set_Setting(Key(1), 0);
    dialog.Load_Option_Select_Flags();
    QVERIFY(!Box(dialog, 1)->isChecked());
}

void Test_Option_Select_Dialog::ok_data()
{
    QTest::addColumn<QList<int>>("toggled");  // rows clicked, in order
    QTest::addColumn<bool>("changed");
    QTest::newRow("no change") << QList<int>() << false;
    // Two clicks on the same box cancel out: the change is judged by the final states, not by the
    // number of clicks.
    QTest::newRow("on and off again") << QList<int>{2, 2} << false;
    QTest::newRow("two changes") << QList<int>{1, 6} << true;
    QTest::newRow("noise cancelling") << QList<int>{0} << true;
}

void Test_Option_Select_Dialog::ok()
{
    QFETCH(QList<int>, toggled);
    QFETCH(bool, changed);
    // OK writes this key as 0 although it was absent, yet the row without clicks still expects no
    // change, so a missing key equals a stored 0 in the comparison.
    Folder->Set_Setting(Key(3), QVariant());  // FM radio missing: shown off
    Option_Select_Dialog dialog;
    QList<bool> expected;
    for (int row = 0; row < 7; ++row)
        expected << Box(dialog, row)->isChecked();
    for (int row : toggled) {
        Box(dialog, row)->click();
        expected[row] = !expected[row];
    }
    QByteArray file_at_signal;
    QList<bool> signals_seen;
    connect(&dialog, &Option_Select_Dialog::Option_Select_Complete, &dialog, [&](bool c) {
        signals_seen << c;
        // Keeps the file as it was at the moment of the signal. Reading it after the click could
        // not tell whether the write came before or after.
        file_at_signal = Settings_Text();
    });
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
    QVERIFY(dialog.isHidden());
    // Comparing the whole list also proves that the signal came exactly once.
    QCOMPARE(signals_seen, QList<bool>{changed});
    // Every key written as 1 or 0 before the shell hears of it; the rest of the file kept.
    for (int row = 0; row < 7; ++row) {
        const QByteArray line = QByteArray(Keys[row]) + '=' + (expected[row] ? '1' : '0');
        QVERIFY2(file_at_signal.contains(line), line.constData());
    }
    QVERIFY(file_at_signal.contains("OPTION_SELECT_DISPLAY=true"));
    QVERIFY(file_at_signal.contains("SP_READ_WRITE_ADDR_START=32768"));
    // The next OK compares against what was just written.
    signals_seen.clear();
    // click() needs an enabled button, not a visible one, so it works on the dialog that has just
    // been hidden.
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
    QCOMPARE(signals_seen, QList<bool>{false});
}

void Test_Option_Select_Dialog::leaving_without_ok_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

void Test_Option_Select_Dialog::leaving_without_ok()
{
    QFETCH(QString, how);
    const QByteArray before = Settings_Text();
    Option_Select_Dialog dialog;
    QSignalSpy spy(&dialog, &Option_Select_Dialog::Option_Select_Complete);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Box(dialog, 0)->click();
    Box(dialog, 4)->click();
    if (how == QLatin1String("cancel"))
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton_4"))->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(dialog.isHidden());
    // Escape and close() both end in QDialog's reject handling, so a second signal from an
    // overlapping path would be caught here.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), false);
    QCOMPARE(Settings_Text(), before);
    // The clicks had turned both boxes off. Reading the file again must bring back the stored
    // states, which are on.
    dialog.Load_Option_Select_Flags();
    QVERIFY(Box(dialog, 0)->isChecked());
    QVERIFY(Box(dialog, 4)->isChecked());
}

void Test_Option_Select_Dialog::file_not_written_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::newRow("read-only file") << true;
    // A folder where the settings file should be: not writable for any user, root included.
    QTest::newRow("folder in its place") << false;
}

void Test_Option_Select_Dialog::file_not_written()
{
    QFETCH(bool, read_only);
    const QByteArray original = Settings_Text();
    // Built while the file is still intact, so it holds the real states before the path is made
    // unwritable.
    Option_Select_Dialog dialog;
    const bool gps = Box(dialog, 1)->isChecked();
    Box(dialog, 1)->click();
    const QString path = QStringLiteral("Config/SYS_CONFIG.ini");
    if (read_only) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QFile probe(path);
        // Some users, such as root, can write in spite of the permissions; the save would then
        // succeed and the row would prove nothing.
        if (probe.open(QIODevice::ReadWrite))
            QSKIP("this user writes read-only files");
    } else {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/x")));
    }
    QSignalSpy spy(&dialog, &Option_Select_Dialog::Option_Select_Complete);
    dialog.show();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Write_Option_Select_Flags: ")));
    // Prepared in advance because click() returns only after the failed save and its message box
    // are finished.
    Dialog_Answer::Accept_Message_Box();
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), false);
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("警告|可选功能设置未能保存")),
             qPrintable(Dialog_Answer::Seen_Boxes().first()));
    QVERIFY(dialog.isHidden());

    // What was not saved is not applied either: the dialog and the shell read what the file holds
    // (a folder holds no keys).
    const bool held = read_only ? gps : false;
    {
        System_Config settings;
        QCOMPARE(Read_Option_Select_Flags(settings).GPS, held);
    }
    dialog.Load_Option_Select_Flags();
    QCOMPARE(Box(dialog, 1)->isChecked(), held);
    // Nor does the next successful write of another setting bring it into the file.
    if (read_only) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    } else {
        QVERIFY(QDir(path).removeRecursively());
        // The original bytes are put back, so both branches go on from the same content. The file
        // is closed at the end of this block, before the settings are opened again.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    {
        // QSettings objects for the same file share their values within a process, so a GPS change
        // left over from the failed save would be written by this sync().
        System_Config settings;
        settings.setValue(Settings_Key::PORT(), QStringLiteral("COM9"));
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    // Read through a copy, so that no in-memory state of the settings file takes part.
    const QString copy = QStringLiteral("Config/copy.ini");
    QVERIFY(QFile::copy(path, copy));
    QSettings file(copy, QSettings::IniFormat);
    QCOMPARE(file.value(Settings_Key::PORT()).toString(), QStringLiteral("COM9"));
    // Expects the value from before the click: the port was saved, the rejected GPS change was
    // not.
    QCOMPARE(file.value(Key(1)).toBool(), gps);
}

QTEST_MAIN(Test_Option_Select_Dialog)
#include "tst_option_select_dialog.moc"
