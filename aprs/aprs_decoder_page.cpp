/*
 * Moves the reception settings between the record and a page of check boxes and popup lists, with
 * one filter, popup and ring control per report type. Beside the values it keeps a mark for each
 * check box the user has clicked. Flag_Fields is the one place that ties a box to its mark, and
 * the constructor, the load and the collection all walk it. The marks travel with the record in
 * both directions.
 */
#include "aprs/aprs_decoder_page.h"
#include "ui_aprs_decoder_page.h"

#include "aprs/aprs_page_fields.h"
#include "aprs/aprs_setting_data.h"
#include "shell/scroll_bar_style.h"
#include "shell/page_teardown.h"

APRS_DECODER_PAGE::APRS_DECODER_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_DECODER_PAGE)
{
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->checkBox_7, ui->label_16, ui->line_11, ui->checkBox_8,
                                                      ui->label_17, ui->line_61})
        w->hide();
    // clicked comes from the user and not from setChecked, so loading a record leaves no marks.
    // The setting is captured by value because the field is gone after the loop.
    for (const Flag_Field &field : Flag_Fields())
        connect(field.Box, &QCheckBox::clicked, this, [this, setting = field.Setting] { Chosen[setting] = true; });
    Retranslate_Windows_Text();
}

APRS_DECODER_PAGE::~APRS_DECODER_PAGE()
{
    Silence_Page_Children(this);
    delete ui;
}

// In Filter_Box, Popup_Box and Ring_Box, i is the report type, 0 to 6, and is not checked.
// APRS_Report_Type_Count must not exceed the seven entries.
QCheckBox *APRS_DECODER_PAGE::Filter_Box(int i) const
{
    QCheckBox *boxes[] = {ui->checkBox_9,  ui->checkBox_10, ui->checkBox_11, ui->checkBox_12,
                          ui->checkBox_13, ui->checkBox_14, ui->checkBox_15};
    return boxes[i];
}

QComboBox *APRS_DECODER_PAGE::Popup_Box(int i) const
{
    QComboBox *boxes[] = {ui->comboBox_32, ui->comboBox_33, ui->comboBox_34, ui->comboBox_35,
                          ui->comboBox_36, ui->comboBox_37, ui->comboBox_38};
    return boxes[i];
}

QCheckBox *APRS_DECODER_PAGE::Ring_Box(int i) const
{
    QCheckBox *boxes[] = {ui->checkBox_39, ui->checkBox_40, ui->checkBox_41, ui->checkBox_42,
                          ui->checkBox_43, ui->checkBox_44, ui->checkBox_45};
    return boxes[i];
}

QVector<APRS_DECODER_PAGE::Flag_Field> APRS_DECODER_PAGE::Flag_Fields() const
{
    QVector<Flag_Field> fields = {{ui->checkBox_7, APRS_Listed_Band_A_Decode},
                                  {ui->checkBox_8, APRS_Listed_Band_B_Decode},
                                  {ui->checkBox_46, APRS_Listed_Decode_CRC_Check}};
    // The filter marks and the ring marks must each be a consecutive run in the enum: type 2 pairs
    // checkBox_11 with APRS_Listed_Report_Filter + 2.
    for (int i = 0; i < APRS_Report_Type_Count; ++i) {
        fields.append({Filter_Box(i), APRS_Listed_Setting(APRS_Listed_Report_Filter + i)});
        fields.append({Ring_Box(i), APRS_Listed_Setting(APRS_Listed_Report_Ring + i)});
    }
    return fields;
}

void APRS_DECODER_PAGE::Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data)
{
    ui->checkBox_7->setChecked(data->Band_A_Decode);
    ui->checkBox_8->setChecked(data->Band_B_Decode);
    for (int i = 0; i < APRS_Report_Type_Count; ++i)
        Filter_Box(i)->setChecked(data->Report_Filter[i]);
    for (int i = 0; i < APRS_Report_Type_Count; ++i)
        Popup_Box(i)->setCurrentIndex(data->Report_Popup[i]);
    for (int i = 0; i < APRS_Report_Type_Count; ++i)
        Ring_Box(i)->setChecked(data->Report_Ring[i]);
    ui->checkBox_46->setChecked(data->Decode_CRC_Check);
    for (const Flag_Field &field : Flag_Fields())
        Chosen[field.Setting] = data->Chosen[field.Setting];
}

void APRS_DECODER_PAGE::Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data)
{
    data->Band_A_Decode = ui->checkBox_7->isChecked();
    data->Band_B_Decode = ui->checkBox_8->isChecked();
    for (int i = 0; i < APRS_Report_Type_Count; ++i)
        data->Report_Filter[i] = Filter_Box(i)->isChecked();
    for (int i = 0; i < APRS_Report_Type_Count; ++i)
        Take_Index(Popup_Box(i), &data->Report_Popup[i]);
    for (int i = 0; i < APRS_Report_Type_Count; ++i)
        data->Report_Ring[i] = Ring_Box(i)->isChecked();
    data->Decode_CRC_Check = ui->checkBox_46->isChecked();
    // Copied one by one, since the record's Chosen array also holds marks that belong to the
    // encoder page.
    for (const Flag_Field &field : Flag_Fields())
        data->Chosen[field.Setting] = Chosen[field.Setting];
}

void APRS_DECODER_PAGE::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    // The row is the stored value: 0 is off, 1 to 10 are seconds, 14S is row 12, 35S is row 21 and
    // the permanent popup is row 27. A new entry in the middle would shift saved settings.
    QStringList popup{tr("关闭")};
    for (int s = 1; s <= 10; ++s)
        popup << tr("%1S").arg(s);
    for (int s = 12; s <= 30; s += 2)
        popup << tr("%1S").arg(s);
    for (int s = 35; s <= 60; s += 5)
        popup << tr("%1S").arg(s);
    popup << tr("一直显示");
    for (int i = 0; i < APRS_Report_Type_Count; ++i)
        Refill(Popup_Box(i), popup);
}
