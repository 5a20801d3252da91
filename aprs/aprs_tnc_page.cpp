#include "aprs/aprs_tnc_page.h"
#include "ui_aprs_tnc_page.h"

#include "aprs/aprs_page_fields.h"
#include "aprs/aprs_setting_data.h"
#include "settings/scroll_bar_style.h"
#include "shell/page_teardown.h"

APRS_TNC_PAGE::APRS_TNC_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_TNC_PAGE)
{
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);
    Retranslate_Windows_Text();
}

APRS_TNC_PAGE::~APRS_TNC_PAGE()
{
    Silence_Page_Children(this);
    delete ui;
}

void APRS_TNC_PAGE::Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data)
{
    ui->comboBox_17->setCurrentIndex(data->TNC_USB_Output);
    ui->comboBox_18->setCurrentIndex(data->TNC_USB_Format);
    ui->comboBox_19->setCurrentIndex(data->TNC_SPP_Output);
    ui->comboBox_20->setCurrentIndex(data->TNC_SPP_Format);
    ui->comboBox_21->setCurrentIndex(data->TNC_BLE_Output);
    ui->comboBox_22->setCurrentIndex(data->TNC_BLE_Format);
    ui->comboBox_23->setCurrentIndex(data->TNC_USB_Input);
    ui->comboBox_24->setCurrentIndex(data->TNC_SPP_Input);
    ui->comboBox_25->setCurrentIndex(data->TNC_BLE_Input);
}

void APRS_TNC_PAGE::Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data)
{
    Take_Index(ui->comboBox_17, &data->TNC_USB_Output);
    Take_Index(ui->comboBox_18, &data->TNC_USB_Format);
    Take_Index(ui->comboBox_19, &data->TNC_SPP_Output);
    Take_Index(ui->comboBox_20, &data->TNC_SPP_Format);
    Take_Index(ui->comboBox_21, &data->TNC_BLE_Output);
    Take_Index(ui->comboBox_22, &data->TNC_BLE_Format);
    Take_Index(ui->comboBox_23, &data->TNC_USB_Input);
    Take_Index(ui->comboBox_24, &data->TNC_SPP_Input);
    Take_Index(ui->comboBox_25, &data->TNC_BLE_Input);
}

void APRS_TNC_PAGE::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    Fill_ComboBox_Lists();
}

void APRS_TNC_PAGE::Fill_ComboBox_Lists()
{
    Data_Input_List = QStringList{tr("关闭"), tr("打开")};
    Data_Output_List = QStringList{tr("关闭"), tr("发射的信标"), tr("接收的信标"), tr("收发的信标")};
    for (QComboBox *box : {ui->comboBox_17, ui->comboBox_19, ui->comboBox_21})
        Refill(box, Data_Output_List);
    Data_Format_List = QStringList{tr("KISS"), tr("GPWPL"), tr("UI文本")};
    for (QComboBox *box : {ui->comboBox_18, ui->comboBox_20, ui->comboBox_22})
        Refill(box, Data_Format_List);
    for (QComboBox *box : {ui->comboBox_23, ui->comboBox_24, ui->comboBox_25})
        Refill(box, Data_Input_List);
}
