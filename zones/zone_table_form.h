/*
 * Declares the zone flavour of the list table page: slots that take changes in, a signal that
 * reports them, and overrides through which the base class reaches both the signal and the
 * designer form.
 */
#ifndef ZONE_TABLE_FORM_H
#define ZONE_TABLE_FORM_H

#include "zones/list_block_codec.h"
#include "zones/list_table_page.h"

namespace Ui {
// A forward declaration is enough for the pointer member, so just the .cpp needs the generated ui
// header.
class ZONE_TABLE_FORM;
}

// The member table of one of the 32 zones.
class ZONE_TABLE_FORM : public List_Table_Page
{
    Q_OBJECT

public:
    ZONE_TABLE_FORM(QWidget *parent, int index);
    ~ZONE_TABLE_FORM() override;

public slots:
    void Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);
    void Zone_CH_List_Update_One_Display_Slot(int &Result, int Zone_Index, int CH_Num);
    void Zone_CH_List_Renumber_Slot(int &Result, int Zone_Index, const QVector<int> &New_CH_Nums);

signals:
    void Zone_CH_List_Change_Signal(int &Result, bool Is_Delete, int Zone_Index, int CH_Num);

protected:
    void Emit_Change(int &Result, bool Is_Delete, int CH_Num) override;
    void Retranslate_Form() override;

private:
    QString Find_And_Replace_Zone_CH(QString zoneChList, QString targetValue, QString replaceValue,
                                     QList<int> &replacedPositions);
    List_Members::ReplaceResult Find_And_Replace_First_Value(QString &zoneChList, QString replaceValue,
                                                           QString findValue);

    // Owned by this page: allocated in the constructor and deleted in the destructor.
    Ui::ZONE_TABLE_FORM *ui;
};

#endif  // ZONE_TABLE_FORM_H
