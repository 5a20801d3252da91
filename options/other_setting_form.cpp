/*
 * Shows a page whose only working behaviour is retranslating its form; loading and saving do
 * nothing.
 */
#include "options/other_setting_form.h"
#include "ui_other_setting_form.h"

#include "shell/page_registry.h"
#include "shell/page_teardown.h"

OTHER_SETTING_FORM::OTHER_SETTING_FORM(QWidget *parent) : QWidget(parent), ui(new Ui_OTHER_SETTING_FORM)
{
    ui->setupUi(this);
}

OTHER_SETTING_FORM::~OTHER_SETTING_FORM()
{
    Silence_Page_Children(this);
    delete ui;
}

// Both transfers have empty bodies, so a null pointer is harmless and no byte of the image is read
// or changed.
void OTHER_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *) {}

void OTHER_SETTING_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *) {}

void OTHER_SETTING_FORM::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
}

namespace {

const bool Registered = Register_Page(Other_Setting_Page, Usual_Page_Hooks<OTHER_SETTING_FORM>());

}  // namespace
