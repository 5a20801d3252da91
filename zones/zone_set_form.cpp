/*
 * Fits the shared name page to zones by supplying its texts, its designer widgets and a typed
 * rename signal. Zone_Texts goes both to the registration hooks and to each page's base
 * constructor, so the two work from the same strings.
 */
#include "zones/zone_set_form.h"
#include "ui_zone_set_form.h"

#include "shell/page_teardown.h"

namespace {

// Filled by position, so the order must match the struct. QT_TRANSLATE_NOOP only marks a literal
// for translation and leaves it unchanged; translations must keep %1, where 3 turns the first text
// into 区域3.
const List_Name_Texts Zone_Texts = {
    "ZONE_SET_FORM",
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "区域%1"),
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "无可用的区域"),
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "全区域"),
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "已选 %1 个区域"),
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "名称"),
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "提示"),
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "区域%1的名称无法保存：文档中缺少该名称的数据。"),
    QT_TRANSLATE_NOOP("ZONE_SET_FORM", "区域的 A/B 段选择无法保存：文档中缺少它的数据。"),
};

const bool Registered =
    Register_Page(Zone_Set_Page, List_Name_Page_Hooks<ZONE_SET_FORM>(List_Name_Page::Kind::Zone, Zone_Texts));

}  // namespace

ZONE_SET_FORM::ZONE_SET_FORM(QWidget *parent)
    : List_Name_Page(parent, Kind::Zone, Zone_Texts), ui(new Ui::ZONE_SET_FORM)
{
    ui->setupUi(this);
    // Both designer combo boxes stay hidden; the base class gets the two row layouts instead.
    ui->comboBox_1->hide();
    ui->comboBox_2->hide();
    Form_Widgets widgets;
    widgets.Table = ui->tableWidget;
    widgets.Names_Heading = ui->label_3;
    widgets.Names_Line = ui->line_10;
    widgets.Band_Rows[0] = ui->horizontalLayout_2;
    widgets.Band_Rows[1] = ui->horizontalLayout_3;
    Init_Page(widgets);
    Q_UNUSED(Registered);
}

ZONE_SET_FORM::~ZONE_SET_FORM()
{
    Silence_Page_Children(this);
    delete ui;
}

void ZONE_SET_FORM::Retranslate_Windows_Text(bool rebuild_band_menus)
{
    Retranslate_Page(rebuild_band_menus);
}

void ZONE_SET_FORM::Emit_Name_Changed(int index, const QString &name)
{
    // The cast keeps the low 8 bits: the 32 zone indexes fit, while 256 would become 0.
    emit Zone_Name_Changed(uchar(index), name);
}

void ZONE_SET_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
    ui->label_4->setText(QString());
    ui->comboBox_1->setCurrentText(QString());
    ui->comboBox_2->setCurrentText(QString());
}
