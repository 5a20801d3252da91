/*
 * Shows nine combo boxes for the TNC links and moves their indexes to and from an
 * APRS_Setting_Data record. One table ties each box to its record member and its Chosen mark, and
 * the constructor, the load and the save all walk it. The constructor also fills the lists, so a
 * later load finds the items it selects.
 */
#include "aprs/aprs_tnc_page.h"
#include "ui_aprs_tnc_page.h"

#include "aprs/aprs_page_fields.h"
#include "aprs/aprs_setting_data.h"
#include "shell/scroll_bar_style.h"
#include "shell/page_teardown.h"

#include <QComboBox>

APRS_TNC_PAGE::APRS_TNC_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_TNC_PAGE)
{
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);
    // activated fires on a user's pick, even of the item already shown, but not on
    // setCurrentIndex(), so a load never sets a mark by itself.
    for (const Field &field : Fields())
        connect(field.Box, QOverload<int>::of(&QComboBox::activated), this,
                [this, setting = field.Setting] { Chosen[setting] = true; });
    Retranslate_Windows_Text();
}

APRS_TNC_PAGE::~APRS_TNC_PAGE()
{
    // The boxes outlive ui: the QWidget base destructor deletes them only after this body has run.
    Silence_Page_Children(this);
    delete ui;
}

QVector<APRS_TNC_PAGE::Field> APRS_TNC_PAGE::Fields() const
{
    return {
        {ui->comboBox_17, &APRS_Setting_Data::TNC_USB_Output, APRS_Listed_TNC_USB_Output},
        {ui->comboBox_18, &APRS_Setting_Data::TNC_USB_Format, APRS_Listed_TNC_USB_Format},
        {ui->comboBox_19, &APRS_Setting_Data::TNC_SPP_Output, APRS_Listed_TNC_SPP_Output},
        {ui->comboBox_20, &APRS_Setting_Data::TNC_SPP_Format, APRS_Listed_TNC_SPP_Format},
        {ui->comboBox_21, &APRS_Setting_Data::TNC_BLE_Output, APRS_Listed_TNC_BLE_Output},
        {ui->comboBox_22, &APRS_Setting_Data::TNC_BLE_Format, APRS_Listed_TNC_BLE_Format},
        {ui->comboBox_23, &APRS_Setting_Data::TNC_USB_Input, APRS_Listed_TNC_USB_Input},
        {ui->comboBox_24, &APRS_Setting_Data::TNC_SPP_Input, APRS_Listed_TNC_SPP_Input},
        {ui->comboBox_25, &APRS_Setting_Data::TNC_BLE_Input, APRS_Listed_TNC_BLE_Input},
    };
}

void APRS_TNC_PAGE::Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data)
{
    for (const Field &field : Fields()) {
        field.Box->setCurrentIndex(data->*field.Member);
        // Replaces the page's mark with the record's, so picks made before this load no longer
        // count.
        Chosen[field.Setting] = data->Chosen[field.Setting];
    }
}

void APRS_TNC_PAGE::Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data)
{
    for (const Field &field : Fields()) {
        Take_Index(field.Box, &(data->*field.Member));
        // Copied even when false, so the record ends with the page's marks and not its own earlier
        // ones.
        data->Chosen[field.Setting] = Chosen[field.Setting];
    }
}

void APRS_TNC_PAGE::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    Fill_ComboBox_Lists();
}

void APRS_TNC_PAGE::Fill_ComboBox_Lists()
{
    // The codec's lists: the items the page offers are the values the block takes.
    Data_Input_List = Get_On_Off_List();
    Data_Output_List = Get_TNC_Output_List();
    for (QComboBox *box : {ui->comboBox_17, ui->comboBox_19, ui->comboBox_21})
        Refill(box, Data_Output_List);
    Data_Format_List = Get_TNC_Format_List();
    for (QComboBox *box : {ui->comboBox_18, ui->comboBox_20, ui->comboBox_22})
        Refill(box, Data_Format_List);
    for (QComboBox *box : {ui->comboBox_23, ui->comboBox_24, ui->comboBox_25})
        Refill(box, Data_Input_List);
}
