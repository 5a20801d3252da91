/*
 * Drives the password dialog through its widgets and compares the document image before and after.
 * A test usually fills an image with a function-settings block, loads the dialog from it, edits by
 * clicks and key presses, and then confirms or abandons. On confirmation the dialog emits a
 * signal, and the test's connected handler calls the method that writes to the image; the dialog
 * does not store by itself. The tests also cover masking, keyboard entry, and images that were not
 * loaded or end too early.
 */
#include "dialog_answer.h"
#include "options_test_image.h"

#include "options/password_manage_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using namespace Options_Test;
// Address of the function-settings block in the image; the 18 protection bytes are its last ones.
constexpr int Block = Protection_Bytes::Block;

// A function-settings block: filler bytes owned by other pages, then the 18 protection bytes.
QByteArray Function_Block(const QByteArray &protection)
{
    QByteArray bytes(Protection_Bytes::Block_Len - protection.size(), '\0');
    // The values vary with the position, 7, 20, 33 and so on, wrapping at 256 (i = 20 gives 267,
    // stored as 11). Bytes that were moved or overwritten therefore show up in a comparison, which
    // a constant filler could miss.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 13 + 7) & 0xFF);
    return bytes + protection;
}

QString Image_Text(const QByteArray &protection)
{
    // The 32 bytes directly after the block act as a guard: a write running past its end would
    // change them and the compared text.
    return Lines(Block, Function_Block(protection)) + Lines(Block + 256, QByteArray(32, char(0xAB)));
}

// A password field without a password: eight bytes of padding.
const QByteArray None(8, char(0xFF));

// Finds the dialog's controls by object name. The pointers belong to the dialog and are valid only
// while it lives; a name that is not found gives null. The numbers do not follow the rows: button
// 6 is the eye of the read row and button 5 that of the write row.
struct Dialog_Widgets
{
    explicit Dialog_Widgets(PASSWORD_MANAGE_DIALOG &d)
        : Read(d.findChild<QCheckBox *>(QStringLiteral("checkBox"))),
          Write(d.findChild<QCheckBox *>(QStringLiteral("checkBox_2"))),
          Read_Edit(d.findChild<QLineEdit *>(QStringLiteral("lineEdit_3"))),
          Write_Edit(d.findChild<QLineEdit *>(QStringLiteral("lineEdit_4"))),
          Read_Eye(d.findChild<QPushButton *>(QStringLiteral("pushButton_6"))),
          Write_Eye(d.findChild<QPushButton *>(QStringLiteral("pushButton_5"))),
          Ok(d.findChild<QPushButton *>(QStringLiteral("pushButton"))),
          Cancel(d.findChild<QPushButton *>(QStringLiteral("pushButton_2")))
    {
    }
    QCheckBox *Read, *Write;
    QLineEdit *Read_Edit, *Write_Edit;
    QPushButton *Read_Eye, *Write_Eye, *Ok, *Cancel;
};

}  // namespace

class Test_Password_Manage_Dialog : public QObject
{
    Q_OBJECT

private slots:
    void starts_off_and_masked();
    void the_outline_follows_the_size();
    void load_data();
    void load();
    void ok_stores_the_protection_data();
    void ok_stores_the_protection();
    void abandoned_edits_go_back_data();
    void abandoned_edits_go_back();
    void eye_and_switch_mask_data();
    void eye_and_switch_mask();
    void password_entry_data();
    void password_entry();
    void return_confirms_and_never_shows_the_password_data();
    void return_confirms_and_never_shows_the_password();
    void retranslate_keeps_values();
    void nothing_written_before_a_load();
    void block_not_whole();
};

void Test_Password_Manage_Dialog::starts_off_and_masked()
{
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    // These are the sizes the dialog starts with before it is shown or loaded.
    QCOMPARE(dialog.height(), 180);
    QCOMPARE(dialog.width(), 251);
    QVERIFY(!dialog.mask().isEmpty());
    // Both protections start off, so the password fields are disabled and grey, yet already masked
    // and limited to the eight characters a stored field can hold.
    for (QLineEdit *edit : {w.Read_Edit, w.Write_Edit}) {
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->maxLength(), 8);
        QCOMPARE(edit->styleSheet(), QStringLiteral("background-color:rgba(76,76,76,127);"));
    }
    // isHidden reports a widget that was hidden explicitly. isVisible would not do here, because
    // the dialog was never shown and so no child is visible.
    QVERIFY(w.Read_Eye->isHidden());
    QVERIFY(w.Write_Eye->isHidden());
}

// A dialog that grows for longer texts shows all of itself, its corners still rounded.
void Test_Password_Manage_Dialog::the_outline_follows_the_size()
{
    PASSWORD_MANAGE_DIALOG dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both widths are computed before the loop starts, so the dialog first grows by 40 and then
    // shrinks to 10 above its starting width. The outline has to follow in both directions.
    for (int width : {dialog.width() + 40, dialog.width() + 10}) {
        dialog.resize(width, dialog.height());
        QCoreApplication::processEvents();
        const QRegion mask = dialog.mask();
        QCOMPARE(mask.boundingRect(), dialog.rect());
        // The middle of the right edge must be inside the outline, which an outline kept from a
        // narrower size would miss. The top right corner must be outside, as a plain rectangle
        // would contain it.
        QVERIFY(mask.contains(QPoint(width - 1, dialog.height() / 2)));
        QVERIFY(!mask.contains(QPoint(width - 1, 0)));
    }
}

void Test_Password_Manage_Dialog::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read_on");
    QTest::addColumn<QString>("read_password");
    QTest::addColumn<bool>("write_on");
    QTest::addColumn<QString>("write_password");
    QTest::newRow("erased") << QByteArray(18, char(0xFF)) << false << "" << false << "";
    QTest::newRow("read on, four digits") << QByteArray("\x01\xFF" "1234\xFF\xFF\xFF\xFF", 10) + None << true << "1234"
                                          << false << "";
    // The read flag 00 counts as off, but the password "O" is loaded all the same. The write
    // password fills all eight bytes, so no padding ends it.
    QTest::newRow("write on, eight") << QByteArray("\x00\x01", 2) + QByteArray("O\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8)
                                            + QByteArray("Zz09Zz09")
                                     << false << "O" << true << "Zz09Zz09";
}

void Test_Password_Manage_Dialog::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read_on);
    QFETCH(QString, read_password);
    QFETCH(bool, write_on);
    QFETCH(QString, write_password);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Image_Text(bytes));
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    // Loads the image into the controls; the checks after this call cover values, enabled state,
    // eye buttons and masking.
    dialog.Set_Windows_Data_From_SP_Read(&image);
    QCOMPARE(w.Read->isChecked(), read_on);
    QCOMPARE(w.Write->isChecked(), write_on);
    QCOMPARE(w.Read_Edit->text(), read_password);
    QCOMPARE(w.Write_Edit->text(), write_password);
    // The flag, not the presence of a password, decides whether a row can be edited and has an eye
    // button.
    QCOMPARE(w.Read_Edit->isEnabled(), read_on);
    QCOMPARE(w.Write_Edit->isEnabled(), write_on);
    QCOMPARE(w.Read_Eye->isHidden(), !read_on);
    QCOMPARE(w.Write_Eye->isHidden(), !write_on);
    QCOMPARE(w.Read_Edit->echoMode(), QLineEdit::Password);
    QCOMPARE(w.Write_Edit->echoMode(), QLineEdit::Password);
    // Shown masked: the display text gives nothing away.
    QVERIFY(read_password.isEmpty() || w.Read_Edit->displayText() != read_password);
}

void Test_Password_Manage_Dialog::ok_stores_the_protection_data()
{
    QTest::addColumn<QByteArray>("before");
    // Steps are separated by "|" and run from left to right. "read on" has to come before
    // "read=..." when the protection was off, because a disabled field takes no typed keys.
    QTest::addColumn<QString>("edit");  // read on/off, write on/off, then the passwords typed
    QTest::addColumn<QByteArray>("after");
    const QByteArray read_1234 = QByteArray("\x01\xFF" "1234\xFF\xFF\xFF\xFF", 10) + None;
    QTest::newRow("no change") << read_1234 << "" << read_1234;
    QTest::newRow("set both") << QByteArray(18, char(0xFF)) << "read on|write on|read=ab12|write=XYZ"
                              << QByteArray("\x01\x01" "ab12\xFF\xFF\xFF\xFF" "XYZ\xFF\xFF\xFF\xFF\xFF", 18);
    // Switching a protection off changes its flag to FF and leaves the password in place, so it is
    // still there when the protection is switched on again.
    QTest::newRow("write off keeps its password")
        << QByteArray("\xFF\x01", 2) + None + QByteArray("12345678") << "write off"
        << QByteArray("\xFF\xFF", 2) + None + QByteArray("12345678");
    // An emptied field is stored as eight bytes of padding while its flag stays on.
    QTest::newRow("clear the read password") << read_1234 << "read=" << QByteArray("\x01\xFF", 2) + None + None;
    QTest::newRow("on without a password") << QByteArray(18, char(0xFF)) << "read on"
                                           << QByteArray("\x01\xFF", 2) + None + None;
    // Confirming writes the flags even without an edit: 00 and 02 both load as off and are stored
    // as FF.
    QTest::newRow("odd flags are stored off") << QByteArray("\x00\x02", 2) + None + None << ""
                                              << QByteArray(18, char(0xFF));
    // Bytes the program never writes stay as long as their field is not edited.
    const QByteArray foreign = QByteArray("\x01\xFF" "1\xFF" "2\xFF\xFF\xFF\xFF\xFF", 10) + None;
    // The bytes 31 FF 32 load as "12". As the text is not edited, the gap stays; storing the text
    // afresh would close it.
    QTest::newRow("untouched field keeps its bytes") << foreign << "" << foreign;
    QTest::newRow("edited field is stored from its first byte")
        << foreign << "read=123" << QByteArray("\x01\xFF" "123\xFF\xFF\xFF\xFF\xFF", 10) + None;
}

void Test_Password_Manage_Dialog::ok_stores_the_protection()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, edit);
    QFETCH(QByteArray, after);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Image_Text(before));
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    // The dialog only announces that its data should be saved; the owner has to call the saving
    // method. The handler captures the image and the dialog by reference, and both outlive the
    // connection.
    connect(&dialog, &PASSWORD_MANAGE_DIALOG::Save_Windows_Data, &dialog,
            [&] { dialog.Save_Windows_Data_To_Ram(&image); });
    dialog.Set_Windows_Data_From_SP_Read(&image);
    dialog.show();
    // Empty parts are skipped, so an empty edit string means no step at all.
    for (const QString &step : edit.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // The leading blank separates the switch steps from password steps, which have the form
        // "read=..." or "write=...".
        if (step.endsWith(QLatin1String(" on")) || step.endsWith(QLatin1String(" off")))
            (step.startsWith(QLatin1String("read")) ? w.Read : w.Write)->setChecked(step.endsWith(QLatin1String(" on")));
        else {
            QLineEdit *field = step.startsWith(QLatin1String("read")) ? w.Read_Edit : w.Write_Edit;
            // The old password is removed first, as typed keys would be added to it. With nothing
            // after the "=" the field simply stays empty.
            field->clear();
            QTest::keyClicks(field, step.section(QLatin1Char('='), 1));
        }
    }
    w.Ok->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Compares the whole image, so the filler of the block and the guard bytes behind it must be
    // unchanged too.
    QCOMPARE(image.Ram_File_Text, Image_Text(after));
    // A second save stores the same again.
    dialog.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, Image_Text(after));
}

void Test_Password_Manage_Dialog::abandoned_edits_go_back_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

void Test_Password_Manage_Dialog::abandoned_edits_go_back()
{
    QFETCH(QString, how);
    const QString text = Image_Text(QByteArray("\x01\xFF" "1234\xFF\xFF\xFF\xFF", 10) + None);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, text);
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    // Counts the save signals; abandoning the dialog must not emit one.
    int saves = 0;
    connect(&dialog, &PASSWORD_MANAGE_DIALOG::Save_Windows_Data, &dialog, [&saves] { ++saves; });
    dialog.Set_Windows_Data_From_SP_Read(&image);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Touches a switch, both passwords and an eye button, so that each kind of state has something
    // to go back to. The switch comes first because it enables the field typed into next.
    w.Write->setChecked(true);
    QTest::keyClicks(w.Write_Edit, QStringLiteral("9999"));
    w.Read_Edit->clear();
    w.Read_Eye->click();
    // Three ways out of the dialog that must all have the same effect: its own button, the Escape
    // key and closing the window.
    if (how == QLatin1String("cancel"))
        w.Cancel->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(dialog.isHidden());
    QCOMPARE(saves, 0);
    // The controls go back to the loaded values at once and not only at the next load, and a
    // password shown in plain text is masked again.
    QVERIFY(w.Read->isChecked());
    QVERIFY(!w.Write->isChecked());
    QCOMPARE(w.Read_Edit->text(), QStringLiteral("1234"));
    QCOMPARE(w.Read_Edit->echoMode(), QLineEdit::Password);
    QVERIFY(w.Write_Edit->text().isEmpty());
    // The next save pass stores nothing of the abandoned edit.
    dialog.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, text);
}

void Test_Password_Manage_Dialog::eye_and_switch_mask_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("eye again") << "eye";
    // Each row is another way back from plain text to masked text.
    QTest::newRow("protection off and on") << "switch";
    QTest::newRow("load") << "load";
}

void Test_Password_Manage_Dialog::eye_and_switch_mask()
{
    QFETCH(QString, then);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Image_Text(QByteArray("\xFF\x01", 2) + None + QByteArray("ab\xFF\xFF\xFF\xFF\xFF\xFF", 8)));
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    dialog.Set_Windows_Data_From_SP_Read(&image);
    // Shows the password in plain text first, which gives the following step something to undo. A
    // click from code works although the dialog itself is not shown.
    w.Write_Eye->click();
    QCOMPARE(w.Write_Edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(w.Write_Edit->displayText(), QStringLiteral("ab"));
    if (then == QLatin1String("eye")) {
        w.Write_Eye->click();
    } else if (then == QLatin1String("switch")) {
        // Switching the protection off masks at once; switching it on again must not bring the
        // plain text back.
        w.Write->setChecked(false);
        QCOMPARE(w.Write_Edit->echoMode(), QLineEdit::Password);
        w.Write->setChecked(true);
    } else {
        dialog.Set_Windows_Data_From_SP_Read(&image);
    }
    QCOMPARE(w.Write_Edit->echoMode(), QLineEdit::Password);
    QCOMPARE(w.Write_Edit->text(), QStringLiteral("ab"));
    // The protection is on at the end of all three ways, so the eye button must still be offered.
    QVERIFY(!w.Write_Eye->isHidden());
}

void Test_Password_Manage_Dialog::password_entry_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters and digits") << false << "aZ09" << "aZ09";
    QTest::newRow("ninth character") << false << "123456789" << "12345678";
    // Typed characters arrive one at a time, so the blank and the sign are refused singly and the
    // letters around them are kept.
    QTest::newRow("blank and sign") << false << "a b-c" << "abc";
    QTest::newRow("pasted") << true << "Ab12" << "Ab12";
    QTest::newRow("pasted non-ascii") << true << QStringLiteral("密1码") << "";
    // Pasted text is one insertion: a single character that is not allowed makes the field refuse
    // all of it, so nothing is kept, not even "ab".
    QTest::newRow("pasted blank") << true << "ab 12" << "";
}

void Test_Password_Manage_Dialog::password_entry()
{
    QFETCH(bool, paste);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    // The field is disabled until its protection is ticked and would take neither keys nor a
    // paste.
    w.Read->setChecked(true);
    dialog.show();
    if (paste) {
        // Goes through the application's clipboard, so this replaces whatever it held.
        QApplication::clipboard()->setText(typed);
        w.Read_Edit->paste();
    } else {
        QTest::keyClicks(w.Read_Edit, typed);
    }
    QCOMPARE(w.Read_Edit->text(), kept);
}

void Test_Password_Manage_Dialog::return_confirms_and_never_shows_the_password_data()
{
    QTest::addColumn<bool>("write_row");
    // The moment of ticking matters because the eye buttons are hidden while a protection is off.
    // They are either already there when the dialog is shown or appear later, and the button that
    // Return triggers must be right in both cases.
    QTest::addColumn<bool>("ticked_when_shown");
    QTest::newRow("read password, protection on when shown") << false << true;
    QTest::newRow("read password, protection ticked after") << false << false;
    QTest::newRow("write password, protection on when shown") << true << true;
    QTest::newRow("write password, protection ticked after") << true << false;
}

// Return in a password field is the dialog's confirmation, not the eye button's click.
void Test_Password_Manage_Dialog::return_confirms_and_never_shows_the_password()
{
    QFETCH(bool, write_row);
    QFETCH(bool, ticked_when_shown);
    DATA_FILE_READ_WRITE image;
    // Starts with both protections off and no passwords, so everything stored at the end comes
    // from this entry.
    Set_Image(image, Image_Text(QByteArray(2, char(0xFF)) + None + None));
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    connect(&dialog, &PASSWORD_MANAGE_DIALOG::Save_Windows_Data, &dialog,
            [&] { dialog.Save_Windows_Data_To_Ram(&image); });
    dialog.Set_Windows_Data_From_SP_Read(&image);
    QCheckBox *box = write_row ? w.Write : w.Read;
    QLineEdit *field = write_row ? w.Write_Edit : w.Read_Edit;
    // Ticked either here, before the dialog is shown, or further down once the window is exposed.
    if (ticked_when_shown)
        box->setChecked(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (!ticked_when_shown)
        box->setChecked(true);
    // The focus is put into the field itself, as Return is handled by way of the widget that has
    // it.
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("4711"));
    QTest::keyClick(field, Qt::Key_Return);
    // If Return had clicked the eye button, the field would now be in plain text and the dialog
    // still open.
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // "4711" takes four of the eight bytes and padding the other four. The other row must keep its
    // empty field and its flag FF.
    const QByteArray stored = QByteArray("4711") + QByteArray(4, char(0xFF));
    const QByteArray flags = write_row ? QByteArray("\xFF\x01", 2) : QByteArray("\x01\xFF", 2);
    QCOMPARE(image.Ram_File_Text, Image_Text(flags + (write_row ? None + stored : stored + None)));
}

void Test_Password_Manage_Dialog::retranslate_keeps_values()
{
    DATA_FILE_READ_WRITE image;
    const QString text = Image_Text(QByteArray("\x01\x01" "1234\xFF\xFF\xFF\xFF" "abcd\xFF\xFF\xFF\xFF", 18));
    Set_Image(image, text);
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    dialog.Set_Windows_Data_From_SP_Read(&image);
    // Setting the texts again must not reset the controls. The save below shows as well that
    // nothing counts as edited afterwards.
    dialog.Retranslate_Windows_Text();
    QCOMPARE(w.Read_Edit->text(), QStringLiteral("1234"));
    QCOMPARE(w.Write_Edit->text(), QStringLiteral("abcd"));
    QVERIFY(w.Read->isChecked() && w.Write->isChecked());
    dialog.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, text);
}

void Test_Password_Manage_Dialog::nothing_written_before_a_load()
{
    DATA_FILE_READ_WRITE image;
    // 05 and 06 are flag values that a save after loading would turn into FF. Finding them
    // unchanged proves that nothing was written, rather than that the same values were written
    // again.
    const QString text = Image_Text(QByteArray("\x05\x06", 2) + None + None);
    Set_Image(image, text);
    PASSWORD_MANAGE_DIALOG dialog;
    dialog.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, text);
}

void Test_Password_Manage_Dialog::block_not_whole()
{
    // The image ends before the protection bytes: both protections show off; nothing is stored.
    DATA_FILE_READ_WRITE image;
    // The first 224 bytes are filler only: the image stops 14 bytes before the protection data at
    // 238. The 01 bytes passed in are cut off and must not show up as protections that are on.
    const QString text = Lines(Block, Function_Block(QByteArray(18, char(0x01))).left(224));
    Set_Image(image, text);
    PASSWORD_MANAGE_DIALOG dialog;
    Dialog_Widgets w(dialog);
    // Each expected message is used up by one warning, so it is registered again before the save,
    // which reads the block too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings_Block::Read: ")));
    dialog.Set_Windows_Data_From_SP_Read(&image);
    QVERIFY(!w.Read->isChecked());
    QVERIFY(w.Read_Edit->text().isEmpty());
    // Without an edit there would be nothing that could be lost, and so no reason to tell the
    // user.
    w.Read->setChecked(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings_Block::Read: ")));
    // The edit has no bytes to go to: the user is told, and the dialog shows the document again.
    Dialog_Answer::Clear();
    // The answer is queued before the save because the message box is modal and opens inside that
    // call.
    Dialog_Answer::Accept_Message_Box();
    dialog.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, text);
    QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
    // The tick is gone again: the dialog must not go on showing a protection that could not be
    // stored.
    QVERIFY(!w.Read->isChecked());
}

// The dialog and the clipboard need a full widget application.
QTEST_MAIN(Test_Password_Manage_Dialog)
#include "tst_password_manage_dialog.moc"
