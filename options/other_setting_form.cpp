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

void OTHER_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *) {}

void OTHER_SETTING_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *) {}

void OTHER_SETTING_FORM::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
}

namespace {

OTHER_SETTING_FORM *Other_Page(QWidget *page)
{
    return static_cast<OTHER_SETTING_FORM *>(page);
}

Page_Hooks Hooks()
{
    Page_Hooks hooks;
    hooks.Create = [](QWidget *parent, int) -> QWidget * { return new OTHER_SETTING_FORM(parent); };
    hooks.Load = [](QWidget *page, DATA_FILE_READ_WRITE *image, bool) {
        Other_Page(page)->Set_Windows_Data_From_SP_Read(image);
    };
    hooks.Save = [](QWidget *page, DATA_FILE_READ_WRITE *image) { Other_Page(page)->Save_Windows_Data_To_Ram(image); };
    hooks.Retranslate = [](QWidget *page, bool) { Other_Page(page)->Retranslate_Windows_Text(); };
    return hooks;
}

const bool Registered = Register_Page(Other_Setting_Page, Hooks());

}  // namespace
