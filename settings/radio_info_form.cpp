/*
 * Shows the identity of the radio last read. Each notice goes through Parse_Notice, and an
 * accepted one replaces all the texts and decides whether the font row is visible. The page
 * registers itself through a constant at the end.
 */
#include "settings/radio_info_form.h"
#include "ui_radio_info_form.h"

#include "settings/radio_identity.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"

RADIO_INFO_FORM::RADIO_INFO_FORM(QWidget *parent)
    : QWidget(parent)
    , form(new Ui_RADIO_INFO_FORM)
{
    form->setupUi(this);
    // The model is kept but never shown; the font version only after a long reply.
    form->label_62->hide();
    form->lineEdit->hide();
    form->line_26->hide();
    Show_Font_Row(false);
    form->label_3->setText(tr("|对讲机基本信息|"));
}

RADIO_INFO_FORM::~RADIO_INFO_FORM()
{
    // This runs while the child widgets still exist: deleting form frees only the struct of
    // pointers, and QWidget's destructor deletes the children afterwards.
    Silence_Page_Children(this);
    delete form;
}

void RADIO_INFO_FORM::Show_Font_Row(bool show)
{
    form->label_70->setVisible(show);
    form->lineEdit_8->setVisible(show);
    form->line_34->setVisible(show);
}

void RADIO_INFO_FORM::Clone_Read_Write_Notice_Get(QString Notice)
{
    const Radio_Identity::Identity identity = Radio_Identity::Parse_Notice(Notice);
    // Other notices leave the last identity on show. An accepted one overwrites every field, so a
    // short reply clears versions left by a long one.
    if (!identity.Accepted)
        return;
    form->lineEdit->setText(identity.Model);
    form->lineEdit_2->setText(identity.Serial_Number);
    form->lineEdit_3->setText(identity.Hardware_Version);
    form->lineEdit_4->setText(identity.Software_Version);
    form->lineEdit_6->setText(identity.Picture_Version);
    form->lineEdit_7->setText(identity.Language_Version);
    form->lineEdit_8->setText(identity.Font_Version);
    Show_Font_Row(identity.Font_Shown);
}

void RADIO_INFO_FORM::Retranslate_Windows_Text()
{
    form->retranslateUi(this);
    // These texts come after retranslateUi, which could otherwise overwrite them with the form's
    // own.
    form->label_3->setText(tr("|对讲机基本信息|"));
    form->label_68->setText(tr("图片版本"));
    form->label_69->setText(tr("语言版本"));
    form->label_70->setText(tr("字体版本"));
}

namespace {

const bool Registered = Register_Page(Radio_Info_Page, Usual_Page_Hooks<RADIO_INFO_FORM>());

} // namespace
