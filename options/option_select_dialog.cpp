/*
 * Offers seven check boxes filled from the settings file and writes them back on confirmation. The
 * constructor loads the flags into Remembered, which stays the baseline for deciding whether a
 * confirmed choice is a change. Each closing path emits Option_Select_Complete once before the
 * dialog closes, with true only after a successful write of flags that differ from that baseline.
 */
#include "options/option_select_dialog.h"
#include "ui_option_select_dialog.h"

#include "shell/option_select_settings.h"
#include "shell/scroll_bar_style.h"
#include "shell/window_mask.h"
#include "shell/page_teardown.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QMessageBox>

Option_Select_Dialog::Option_Select_Dialog(QWidget *parent) : QDialog(parent), ui(new Ui_Option_Select_Dialog)
{
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);
    // The rows scroll on a screen too small for them; where they have room no bar shows.
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Keep_Rounded_Window_Mask(this, 4);
    Load_Option_Select_Flags();
}

Option_Select_Dialog::~Option_Select_Dialog()
{
    // Must come before ui is deleted; the child widgets still exist here, since the QWidget base
    // destructor destroys them later.
    Silence_Page_Children(this);
    delete ui;
}

void Option_Select_Dialog::Load_Option_Select_Flags()
{
    {
        System_Config settings;
        Remembered = Read_Option_Select_Flags(settings);
    }
    ui->checkBox_5->setChecked(Remembered.NOISE_CANCEL);
    ui->checkBox_6->setChecked(Remembered.GPS);
    ui->checkBox_7->setChecked(Remembered.BT);
    ui->checkBox_8->setChecked(Remembered.FM_RADIO);
    ui->checkBox_9->setChecked(Remembered.SCRAMBLE);
    ui->checkBox_10->setChecked(Remembered.VFO);
    ui->checkBox_11->setChecked(Remembered.WX);
}

// The pairing of boxes and flags must match Load_Option_Select_Flags, or a save would swap
// functions.
OPTION_SELECT_FLAGS Option_Select_Dialog::Shown() const
{
    OPTION_SELECT_FLAGS flags;
    flags.NOISE_CANCEL = ui->checkBox_5->isChecked();
    flags.GPS = ui->checkBox_6->isChecked();
    flags.BT = ui->checkBox_7->isChecked();
    flags.FM_RADIO = ui->checkBox_8->isChecked();
    flags.SCRAMBLE = ui->checkBox_9->isChecked();
    flags.VFO = ui->checkBox_10->isChecked();
    flags.WX = ui->checkBox_11->isChecked();
    return flags;
}

void Option_Select_Dialog::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
}

void Option_Select_Dialog::on_pushButton_3_clicked()
{
    const OPTION_SELECT_FLAGS flags = Shown();
    bool written = false;
    {
        // The inner scope destroys the settings object before the message box below can open and
        // wait for the user.
        System_Config settings;
        written = Write_Option_Select_Flags(settings, flags);
    }
    if (!written) {
        QMessageBox::warning(this, tr("警告"),
                             tr("可选功能设置未能保存：无法写入设置文件 %1。")
                                 .arg(Settings_File_Path()));
        // Remembered keeps the old flags here, because the file did not take the new ones.
        emit Option_Select_Complete(false);
        accept();
        return;
    }
    // Compare before Remembered is overwritten: turning GPS off reports true, confirming again
    // without an edit reports false.
    const bool changed = flags != Remembered;
    Remembered = flags;
    emit Option_Select_Complete(changed);
    accept();
}

void Option_Select_Dialog::on_pushButton_4_clicked()
{
    reject();
}

void Option_Select_Dialog::reject()
{
    emit Option_Select_Complete(false);
    QDialog::reject();
}

namespace {

const bool Registered = Register_Page(Option_Select_Page, [] {
    Page_Hooks hooks = Usual_Page_Hooks<Option_Select_Dialog>();
    hooks.Load_Option_Select_Flags = Page_Call(&Option_Select_Dialog::Load_Option_Select_Flags);
    return hooks;
}());

}  // namespace
