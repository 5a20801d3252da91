/*
 * Declares the scan list flavour of the list table page, which adds typed signals and slots to the
 * base class. The change signal and the change slot take the same arguments in the same order, so
 * one can be connected straight to the other.
 */
#ifndef SCANLIST_TABLE_FORM_H
#define SCANLIST_TABLE_FORM_H

#include "zones/list_block_codec.h"
#include "zones/list_table_page.h"

namespace Ui {
class SCANLIST_TABLE_FORM;
}

// The member table of one of the 32 scan lists.
class SCANLIST_TABLE_FORM : public List_Table_Page
{
    Q_OBJECT

public:
    SCANLIST_TABLE_FORM(QWidget *parent, int index);
    ~SCANLIST_TABLE_FORM() override;

public slots:
    void Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);
    void Scan_CH_List_Update_One_Display_Slot(int &Result, int Scan_List_Index, int CH_Num);
    void Scan_CH_List_Renumber_Slot(int &Result, int Scan_List_Index, const QVector<int> &New_CH_Nums);
    // Takes the list by value and returns the new text, leaving the caller's string as it was; the
    // function below takes it by reference.
    QString Find_And_Replace_ScanList_CH(QString scanChList, QString targetValue, QString replaceValue,
                                     QList<int> &replacedPositions);
    List_Members::ReplaceResult Find_And_Replace_First_Value(QString &scanChList, QString replaceValue,
                                                           QString findValue);

signals:
    // Receivers answer through Result, so connections must be direct: Qt cannot queue a non-const
    // reference argument.
    void Scan_CH_List_Change_Signal(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num);

protected:
    void Emit_Change(int &Result, bool Is_Delete, int CH_Num) override;
    void Retranslate_Form() override;

private:
    Ui::SCANLIST_TABLE_FORM *ui;
};

#endif  // SCANLIST_TABLE_FORM_H
