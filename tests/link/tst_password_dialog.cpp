// The password dialog on its own: what can be typed, what it answers, and its parent's visibility.

#include "link/password_input_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Types into and closes the password dialog in the ways a user can, and checks what it reports.
// The first test covers which keys the field keeps. The second follows one full run: the
// constructor hides the parent, some way of ending the dialog emits Password_Set_Finish with the
// password or the cancel text, and the parent is shown again.
class Tst_Password_Dialog : public QObject
{
    Q_OBJECT

private slots:
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and digits") << "aB3dE5f7" << "aB3dE5f7";
        QTest::newRow("a ninth character is refused") << "123456789" << "12345678";
        QTest::newRow("space and punctuation are refused") << "ab c-d!e" << "abcde";
        // The space is dropped and the length stops at eight, so a typed password can never equal
        // the text that reports a cancel.
        QTest::newRow("the cancel text cannot be typed") << "USER CANCEL" << "USERCANC";
    }

    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        QWidget parent;
        PASSWORD_INPUT_DIALOG dialog(&parent, 0);
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_3"));
        // Real key events are needed, as setText() would bypass a validator.
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
    }

    void answers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("label");
        QTest::newRow("read, confirm") << 0 << "confirm" << "pw12" << "请输入读频密码";
        // Confirming an empty field answers with an empty text, which is distinct from a cancel.
        QTest::newRow("write, confirm empty") << 1 << "confirm-empty" << "" << "请输入写频密码";
        QTest::newRow("any other mode asks for the write password") << 7 << "cancel" << "USER CANCEL" << "请输入写频密码";
        QTest::newRow("Escape counts as cancel") << 0 << "escape" << "USER CANCEL" << "请输入读频密码";
        QTest::newRow("closing the window counts as cancel") << 1 << "close" << "USER CANCEL" << "请输入写频密码";
    }

    void answers()
    {
        QFETCH(int, mode);
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(QString, label);
        QWidget parent;
        // The parent must be visible first, or the check that the constructor hides it would prove
        // nothing.
        parent.show();
        PASSWORD_INPUT_DIALOG dialog(&parent, quint8(mode));
        QVERIFY(!parent.isVisible());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_14"))->text(), label);
        QSignalSpy spy(&dialog, &PASSWORD_INPUT_DIALOG::Password_Set_Finish);
        dialog.show();
        if (how == QLatin1String("confirm"))
            QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_3")), answer);
        // Matches both confirm rows; only the plain one has typed anything before.
        if (how.startsWith(QLatin1String("confirm")))
            dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        else if (how == QLatin1String("cancel"))
            dialog.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // Exactly one answer, whichever way the dialog ends: a second would reach the receiver as
        // another password.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toString(), answer);
        QVERIFY(parent.isVisible());
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(Tst_Password_Dialog)
#include "tst_password_dialog.moc"
