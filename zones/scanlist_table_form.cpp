/*
 * Adapts the shared list table page to scan lists. The constructor hands the designer widgets to
 * the base class, the three slots forward incoming changes to base handlers, and Emit_Change sends
 * a change out as this class's own signal, stamped with List_Index(). The page registers itself
 * during static initialization, before any instance is built.
 */
#include "zones/scanlist_table_form.h"
#include "ui_scanlist_table_form.h"

#include "shell/page_teardown.h"

namespace {

const bool Registered = Register_Page(ScanList_Table_Page, List_Table_Page_Hooks<SCANLIST_TABLE_FORM>());

}  // namespace

SCANLIST_TABLE_FORM::SCANLIST_TABLE_FORM(QWidget *parent, int index)
    : List_Table_Page(parent, index, false), ui(new Ui::SCANLIST_TABLE_FORM)
{
    // The widget pointers copied below exist only once setupUi has created the widgets, and
    // Init_Page takes them filled in.
    ui->setupUi(this);
    Form_Widgets widgets;
    widgets.Title = ui->label_2;
    widgets.Title_Line = ui->line_17;
    widgets.Table = ui->tableWidget;
    Init_Page(widgets);
    Q_UNUSED(Registered);
}

SCANLIST_TABLE_FORM::~SCANLIST_TABLE_FORM()
{
    // Called while this object is still whole: deleting ui frees only the struct of pointers, and
    // the child widgets live on until the QWidget base destructor.
    Silence_Page_Children(this);
    delete ui;
}

void SCANLIST_TABLE_FORM::Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num)
{
    Change_Slot(Result, Is_Delete, Scan_List_Index, CH_Num);
}

void SCANLIST_TABLE_FORM::Scan_CH_List_Update_One_Display_Slot(int &Result, int Scan_List_Index, int CH_Num)
{
    Update_One_Display_Slot(Result, Scan_List_Index, CH_Num);
}

void SCANLIST_TABLE_FORM::Scan_CH_List_Renumber_Slot(int &Result, int Scan_List_Index, const QVector<int> &New_CH_Nums)
{
    Renumber_Slot(Result, Scan_List_Index, New_CH_Nums);
}

void SCANLIST_TABLE_FORM::Emit_Change(int &Result, bool Is_Delete, int CH_Num)
{
    emit Scan_CH_List_Change_Signal(Result, Is_Delete, List_Index(), CH_Num);
}

void SCANLIST_TABLE_FORM::Retranslate_Form()
{
    ui->retranslateUi(this);
    // retranslateUi may put the designer text back, so label_4 is blanked after it.
    ui->label_4->setText(QString());
}

QString SCANLIST_TABLE_FORM::Find_And_Replace_ScanList_CH(QString scanChList, QString targetValue, QString replaceValue,
                                                  QList<int> &replacedPositions)
{
    return List_Members::Find_And_Replace_All(scanChList, targetValue, replaceValue, replacedPositions);
}

List_Members::ReplaceResult SCANLIST_TABLE_FORM::Find_And_Replace_First_Value(QString &scanChList, QString replaceValue,
                                                                        QString findValue)
{
    return List_Members::Find_And_Replace_First(scanChList, replaceValue, findValue);
}
