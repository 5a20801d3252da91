/*
 * Edits the read and write protection switches and passwords held in the function-settings block.
 * Loading decodes the block into Loaded and shows it; saving reads the block afresh, merges the
 * widgets into it and writes it back, after which Loaded is the new baseline. Cancelling puts
 * Loaded back into the widgets. Nothing is saved until a load has happened, and the confirm button
 * only emits a signal, so the storing is done by Save_Windows_Data_To_Ram. Each row has its own
 * visibility flag, passed by reference to the shared row helpers.
 */
#include "options/password_manage_dialog.h"
#include "ui_password_manage_dialog.h"

#include "image/data_file_read_write.h"
#include "settings/settings_block.h"
#include "shell/page_registry.h"
#include "shell/unstored_edit.h"
#include "shell/page_teardown.h"
#include "shell/text_room.h"
#include "shell/window_mask.h"

#include <QLabel>
#include <QRegularExpressionValidator>

namespace {

const char Eye_Off[] = ":/ICON/ICON/Eye_Off.png";
const char Eye_On[] = ":/ICON/ICON/Eye_On.png";
// A validator must match the whole text, so typing is limited to unaccented letters and digits. An
// empty field counts as unfinished rather than invalid, so a password can be cleared.
const char Password_Pattern[] = "[a-zA-Z0-9]+$";
constexpr int Dialog_Height = 180;

}  // namespace

PASSWORD_MANAGE_DIALOG::PASSWORD_MANAGE_DIALOG(QWidget *parent) : QDialog(parent), ui(new Ui_PASSWORD_MANAGE_DIALOG)
{
    ui->setupUi(this);
    ui->lineEdit_3->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(Password_Pattern)), ui->lineEdit_3));
    ui->lineEdit_4->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(Password_Pattern)), ui->lineEdit_4));
    ui->stackedWidget->setCurrentWidget(ui->widget);
    Give_Texts_Room(this);
    Fit_Height();
    Keep_Rounded_Window_Mask(this, 4);
    ui->pushButton_5->setIcon(QIcon(QLatin1String(Eye_Off)));
    ui->pushButton_6->setIcon(QIcon(QLatin1String(Eye_Off)));
    // The eye buttons never take Return: pressed in a password field it would show the password
    // instead of confirming the dialog.
    ui->pushButton_5->setAutoDefault(false);
    ui->pushButton_6->setAutoDefault(false);
    ui->pushButton->setDefault(true);
    // Qt signals stateChanged only when a state really changes, so the starting look of both rows
    // is applied by hand. The argument is ignored; Protection_Switch reads the box itself.
    on_checkBox_stateChanged(0);
    on_checkBox_2_stateChanged(0);
}

PASSWORD_MANAGE_DIALOG::~PASSWORD_MANAGE_DIALOG()
{
    Silence_Page_Children(this);
    delete ui;
}

Programming_Protection PASSWORD_MANAGE_DIALOG::Shown() const
{
    Programming_Protection p;
    p.Read_On = ui->checkBox->isChecked();
    p.Write_On = ui->checkBox_2->isChecked();
    p.Read_Password = ui->lineEdit_3->text();
    p.Write_Password = ui->lineEdit_4->text();
    return p;
}

// Masks both rows explicitly, because setChecked triggers no slot when the state stays the same
// and an eye opened earlier would remain open.
void PASSWORD_MANAGE_DIALOG::Show(const Programming_Protection &protection)
{
    ui->checkBox->setChecked(protection.Read_On);
    ui->checkBox_2->setChecked(protection.Write_On);
    ui->lineEdit_3->setText(protection.Read_Password);
    ui->lineEdit_4->setText(protection.Write_Password);
    Mask(ui->lineEdit_3, ui->pushButton_6, Read_Password_Visible);
    Mask(ui->lineEdit_4, ui->pushButton_5, Write_Password_Visible);
}

void PASSWORD_MANAGE_DIALOG::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File)
        return;
    // An empty block decodes to protection off and empty passwords, and still counts as loaded.
    Loaded = Decode_Programming_Protection(Settings_Block::Read(Read_Wirte_Temp_File, Protection_Bytes::Block));
    Has_Loaded = true;
    Show(Loaded);
}

void PASSWORD_MANAGE_DIALOG::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // Never loaded: the widgets hold nothing of the document's.
    if (!Read_Wirte_Temp_File || !Has_Loaded)
        return;
    // A block the image does not hold whole is left as it is (the read says so).
    QString block = Settings_Block::Read(Read_Wirte_Temp_File, Protection_Bytes::Block);
    const Programming_Protection shown = Shown();
    if (block.isEmpty()) {
        // Edits with no bytes to go to: the dialog shows the document again and says so.
        if (shown.Read_On != Loaded.Read_On || shown.Write_On != Loaded.Write_On
            || shown.Read_Password != Loaded.Read_Password || shown.Write_Password != Loaded.Write_Password) {
            Show(Loaded);
            Tell_Edits_Not_Stored(this);
        }
        return;
    }
    // Encoding changes only the local text; the image changes in the write below. Loaded is passed
    // along so that a password field the user did not edit keeps its original bytes.
    if (!Encode_Programming_Protection(shown, Loaded, block))
        return;
    Settings_Block::Write(Read_Wirte_Temp_File, Protection_Bytes::Block, block);
    // What is stored now is what Cancel goes back to.
    Loaded = shown;
}

void PASSWORD_MANAGE_DIALOG::Retranslate_Windows_Text()
{
    // The form empties the edits; the passwords shown stay.
    const QString read = ui->lineEdit_3->text();
    const QString write = ui->lineEdit_4->text();
    ui->retranslateUi(this);
    ui->lineEdit_3->setText(read);
    ui->lineEdit_4->setText(write);
    // Translated texts can differ in length, so room and height are worked out again.
    Give_Texts_Room(this);
    Fit_Height();
}

// The form's height while its rows, squeezed into it, still hold their texts; in a larger font
// (taller rows) the height its rows need.
void PASSWORD_MANAGE_DIALOG::Fit_Height()
{
    // The missing height is shared over the rows, rounded up. With a minimum of 190 and 4 rows,
    // the deficit is 10 and each row loses (10 + 3) / 4 = 3. A label needing 20 is left with 17: a
    // font height of 16 fits and the dialog stays at 180, one of 18 does not and it grows to 190.
    const int deficit = minimumSizeHint().height() - Dialog_Height;
    const int rows = ui->verticalLayout_2->count();
    bool squeezed = false;
    if (deficit > 0 && rows > 0) {
        for (const QLabel *label : ui->widget->findChildren<QLabel *>()) {
            const int least = qMax(label->minimumHeight(), label->minimumSizeHint().height());
            if (least - (deficit + rows - 1) / rows < label->fontMetrics().height())
                squeezed = true;
        }
    }
    setFixedHeight(squeezed ? minimumSizeHint().height() : Dialog_Height);
}

void PASSWORD_MANAGE_DIALOG::reject()
{
    // Restoring before closing matters because the dialog object can be shown again. Before any
    // load, Loaded holds the defaults: both switches off, both passwords empty.
    Show(Loaded);
    QDialog::reject();
}

void PASSWORD_MANAGE_DIALOG::on_pushButton_clicked()
{
    emit Save_Windows_Data();
    accept();
}

void PASSWORD_MANAGE_DIALOG::on_pushButton_2_clicked()
{
    reject();
}

// The numbering crosses over: lineEdit_3 (read) belongs to pushButton_6, and lineEdit_4 (write) to
// pushButton_5.
void PASSWORD_MANAGE_DIALOG::on_checkBox_stateChanged(int)
{
    Protection_Switch(ui->checkBox, ui->lineEdit_3, ui->pushButton_6, Read_Password_Visible);
}

void PASSWORD_MANAGE_DIALOG::on_checkBox_2_stateChanged(int)
{
    Protection_Switch(ui->checkBox_2, ui->lineEdit_4, ui->pushButton_5, Write_Password_Visible);
}

void PASSWORD_MANAGE_DIALOG::on_pushButton_6_clicked()
{
    Toggle_Eye(ui->lineEdit_3, ui->pushButton_6, Read_Password_Visible);
}

void PASSWORD_MANAGE_DIALOG::on_pushButton_5_clicked()
{
    Toggle_Eye(ui->lineEdit_4, ui->pushButton_5, Write_Password_Visible);
}

// Switching a row off disables and greys its field but keeps the text, so Shown() still returns
// that password and switching on again brings it back. The row is masked on every switch, in
// either direction.
void PASSWORD_MANAGE_DIALOG::Protection_Switch(QCheckBox *box, QLineEdit *edit, QPushButton *eye, bool &visible)
{
    const bool on = box->isChecked();
    edit->setEnabled(on);
    edit->setStyleSheet(on ? QStringLiteral("background-color:rgb(255,255,255);")
                           : QStringLiteral("background-color:rgba(76,76,76,127);"));
    eye->setVisible(on);
    Mask(edit, eye, visible);
}

// Flips one row. The flag, the echo mode and the icon must change together, since the flag alone
// decides what the next click does.
void PASSWORD_MANAGE_DIALOG::Toggle_Eye(QLineEdit *edit, QPushButton *eye, bool &visible)
{
    if (visible) {
        Mask(edit, eye, visible);
        return;
    }
    visible = true;
    edit->setEchoMode(QLineEdit::Normal);
    eye->setIcon(QIcon(QLatin1String(Eye_On)));
}

void PASSWORD_MANAGE_DIALOG::Mask(QLineEdit *edit, QPushButton *eye, bool &visible)
{
    visible = false;
    edit->setEchoMode(QLineEdit::Password);
    eye->setIcon(QIcon(QLatin1String(Eye_Off)));
}

namespace {

const bool Registered = Register_Page(Password_Manage_Page, Usual_Page_Hooks<PASSWORD_MANAGE_DIALOG>());

}  // namespace
