/*
 * Adapts the shared list table page to zones, passing true to the base constructor where the scan
 * list page passes false. Channel changes arrive through the slots and go on to base handlers;
 * outgoing ones pass through Emit_Change, which adds this page's List_Index().
 */
#include "zones/zone_table_form.h"
#include "ui_zone_table_form.h"

#include "shell/page_teardown.h"

namespace {

const bool Registered = Register_Page(Zone_Table_Page, List_Table_Page_Hooks<ZONE_TABLE_FORM>());

}  // namespace

ZONE_TABLE_FORM::ZONE_TABLE_FORM(QWidget *parent, int index)
    : List_Table_Page(parent, index, true), ui(new Ui::ZONE_TABLE_FORM)
{
    ui->setupUi(this);
    Form_Widgets widgets;
    widgets.Title = ui->label_2;
    widgets.Title_Line = ui->line_17;
    widgets.Table = ui->tableWidget;
    Init_Page(widgets);
    Q_UNUSED(Registered);
}

ZONE_TABLE_FORM::~ZONE_TABLE_FORM()
{
    // Must precede the end of this destructor, since the child widgets outlive ui and are
    // destroyed later by the QWidget base.
    Silence_Page_Children(this);
    delete ui;
}

void ZONE_TABLE_FORM::Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num)
{
    Change_Slot(Result, Is_Delete, Zone_Index, CH_Num);
}

void ZONE_TABLE_FORM::Zone_CH_List_Update_One_Display_Slot(int &Result, int Zone_Index, int CH_Num)
{
    Update_One_Display_Slot(Result, Zone_Index, CH_Num);
}

void ZONE_TABLE_FORM::Zone_CH_List_Renumber_Slot(int &Result, int Zone_Index, const QVector<int> &New_CH_Nums)
{
    Renumber_Slot(Result, Zone_Index, New_CH_Nums);
}

void ZONE_TABLE_FORM::Emit_Change(int &Result, bool Is_Delete, int CH_Num)
{
    // With direct connections the receivers have run by the time emit returns, so the caller can
    // read Result at once.
    emit Zone_CH_List_Change_Signal(Result, Is_Delete, List_Index(), CH_Num);
}

void ZONE_TABLE_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
    ui->label_4->setText(QString());
}

QString ZONE_TABLE_FORM::Find_And_Replace_Zone_CH(QString zoneChList, QString targetValue, QString replaceValue,
                                                  QList<int> &replacedPositions)
{
    return List_Members::Find_And_Replace_All(zoneChList, targetValue, replaceValue, replacedPositions);
}

List_Members::ReplaceResult ZONE_TABLE_FORM::Find_And_Replace_First_Value(QString &zoneChList, QString replaceValue,
                                                                        QString findValue)
{
    // The replacement comes before the search value here, the reverse of the function above. All
    // three are QString, so swapped arguments still compile.
    return List_Members::Find_And_Replace_First(zoneChList, replaceValue, findValue);
}
