#ifndef APRS_TNC_PAGE_H
#define APRS_TNC_PAGE_H

#include "aprs/aprs_setting_data.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

class QComboBox;
namespace Ui {
class APRS_TNC_PAGE;
}

// Data output, format and input of the TNC's USB, SPP and BLE links.
class APRS_TNC_PAGE : public QWidget
{
    Q_OBJECT

public:
    explicit APRS_TNC_PAGE(QWidget *parent = nullptr);
    ~APRS_TNC_PAGE() override;

    void Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data);
    void Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();

private:
    struct Field
    {
        QComboBox *Box;
        int APRS_Setting_Data::*Member;
        APRS_Listed_Setting Setting;
    };
    QVector<Field> Fields() const;

    Ui::APRS_TNC_PAGE *ui;
    // Boxes whose item the user picked since the load: their pick is written even where it equals
    // what an out-of-list stored byte shows as.
    bool Chosen[APRS_Listed_Setting_Count] = {};
    QStringList Data_Output_List;
    QStringList Data_Format_List;
    QStringList Data_Input_List;
};

#endif
