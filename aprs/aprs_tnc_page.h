#ifndef APRS_TNC_PAGE_H
#define APRS_TNC_PAGE_H

#include <QStringList>
#include <QWidget>

struct APRS_Setting_Data;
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
    Ui::APRS_TNC_PAGE *ui;
    QStringList Data_Output_List;
    QStringList Data_Format_List;
    QStringList Data_Input_List;
};

#endif
