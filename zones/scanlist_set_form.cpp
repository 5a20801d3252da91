/*
 * Adapts the shared List_Name_Page to scan lists by supplying texts, form widgets and a change
 * signal. Static initialisation registers the page's hooks; the constructor then builds the form
 * and hands its widgets to the base, which reaches the signal and form texts through two
 * overrides.
 */
#include "zones/scanlist_set_form.h"
#include "ui_scanlist_set_form.h"

#include "shell/page_teardown.h"

namespace {

// QT_TRANSLATE_NOOP only marks strings for extraction, so a runtime lookup must use this same
// context name.
const List_Name_Texts Scan_List_Texts = {
    "SCANLIST_SET_FORM",
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "扫描列表%1"),
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "无可用的扫描列表"),
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "全信道"),
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "已选 %1 个列表"),
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "名称"),
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "提示"),
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "扫描列表%1的名称无法保存：文档中缺少该名称的数据。"),
    QT_TRANSLATE_NOOP("SCANLIST_SET_FORM", "扫描列表的 A/B 段选择无法保存：文档中缺少它的数据。"),
};

const bool Registered =
    Register_Page(ScanList_Set_Page, List_Name_Page_Hooks<SCANLIST_SET_FORM>(List_Name_Page::Kind::Scan_List, Scan_List_Texts));

}  // namespace

SCANLIST_SET_FORM::SCANLIST_SET_FORM(QWidget *parent)
    : List_Name_Page(parent, Kind::Scan_List, Scan_List_Texts), ui(new Ui::SCANLIST_SET_FORM)
{
    ui->setupUi(this);
    ui->line_scanList_mask_top->hide();
    ui->label_scanList_mask_hint->hide();
    Form_Widgets widgets;
    widgets.Table = ui->tableWidget;
    widgets.Names_Heading = ui->label_3;
    widgets.Names_Line = ui->line_10;
    widgets.Form_Buttons[0] = ui->toolButton_band_A;
    widgets.Form_Buttons[1] = ui->toolButton_band_B;
    // Must follow setupUi, which creates the widgets these pointers refer to.
    Init_Page(widgets);
    Q_UNUSED(Registered);
}

SCANLIST_SET_FORM::~SCANLIST_SET_FORM()
{
    // Runs while ui is still valid; deleting ui frees only the pointer struct, and ~QWidget
    // deletes the children later.
    Silence_Page_Children(this);
    delete ui;
}

void SCANLIST_SET_FORM::Retranslate_Windows_Text()
{
    Retranslate_Page(true);
}

void SCANLIST_SET_FORM::Emit_Name_Changed(int index, const QString &name)
{
    emit ScanList_Name_Changed(uchar(index), name);
}

void SCANLIST_SET_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
    // Blanked after retranslateUi, which would otherwise put the form's own texts back.
    ui->label_4->setText(QString());
    ui->label_scanList_mask_hint->setText(QString());
    ui->toolButton_band_A->setText(QString());
    ui->toolButton_band_B->setText(QString());
}
