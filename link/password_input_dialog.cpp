/*
 * Takes one password entry and reports it through Password_Set_Finish. The parent is hidden
 * meanwhile and shown again before the signal goes out. Both buttons and done lead to Answer, and
 * Answered lets only the first of them through.
 */
#include "link/password_input_dialog.h"
#include "shell/page_teardown.h"
#include "shell/text_room.h"
#include "shell/window_mask.h"

#include "ui_password_input_dialog.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

PASSWORD_INPUT_DIALOG::PASSWORD_INPUT_DIALOG(QWidget *parent, quint8 mode)
    : QDialog(parent)
    , ui(new Ui::PASSWORD_INPUT_DIALOG)
{
    ui->setupUi(this);
    ui->label_14->setText(mode != 0 ? tr("请输入写频密码") : tr("请输入读频密码"));
    if (parent)
        parent->hide();
    ui->lineEdit_3->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]+$")), ui->lineEdit_3));
    Give_Texts_Room(this);
    Keep_Rounded_Window_Mask(this, 0);
}

PASSWORD_INPUT_DIALOG::~PASSWORD_INPUT_DIALOG()
{
    Silence_Page_Children(this);
    delete ui;
}

void PASSWORD_INPUT_DIALOG::Answer(const QString &password)
{
    // Set before close(), which can lead back into done; that would otherwise send the cancel text
    // first.
    Answered = true;
    close();
    if (parentWidget())
        parentWidget()->show();
    emit Password_Set_Finish(password);
}

void PASSWORD_INPUT_DIALOG::on_pushButton_clicked()
{
    // An empty field is passed on as it is.
    if (!Answered)
        Answer(ui->lineEdit_3->text());
}

void PASSWORD_INPUT_DIALOG::on_pushButton_2_clicked()
{
    if (!Answered)
        Answer(Cancel_Text());
}

void PASSWORD_INPUT_DIALOG::done(int result)
{
    QDialog::done(result);
    if (!Answered)
        Answer(Cancel_Text());
}
