#include "zones/zone_table_form.h"
#include "ui_zone_table_form.h"

#include "shell/page_registry.h"
#include "shell/page_teardown.h"

namespace {

const bool Registered = Register_Page(
    Zone_Table_Page,
    {[](QWidget *parent, int index) -> QWidget * { return new ZONE_TABLE_FORM(parent, index); },
     [](QWidget *page, DATA_FILE_READ_WRITE *image, bool) {
         static_cast<ZONE_TABLE_FORM *>(page)->Set_Windows_Data_From_SP_Read(image);
     },
     [](QWidget *page, DATA_FILE_READ_WRITE *image) {
         static_cast<ZONE_TABLE_FORM *>(page)->Save_Windows_Data_To_Ram(image);
     },
     [](QWidget *page, bool full) { static_cast<ZONE_TABLE_FORM *>(page)->Retranslate_Windows_Text(full); },
     {},
     {},
     [](QWidget *page) { static_cast<ZONE_TABLE_FORM *>(page)->Adjust_Table_Layout(); },
     {},
     [](QWidget *page, const QString &title) { static_cast<ZONE_TABLE_FORM *>(page)->Set_Title_Label(title); },
     {}, {}, {}, {}});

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

void ZONE_TABLE_FORM::Emit_Change(int &Result, bool Is_Delete, int CH_Num)
{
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
    return List_Block::Find_And_Replace_All(zoneChList, targetValue, replaceValue, replacedPositions);
}

List_Block::ReplaceResult ZONE_TABLE_FORM::Find_And_Replace_First_Value(QString &zoneChList, QString replaceValue,
                                                                        QString findValue)
{
    return List_Block::Find_And_Replace_First(zoneChList, replaceValue, findValue);
}
