#ifndef APRS_FORM_H
#define APRS_FORM_H

#include "aprs/aprs_setting_data.h"

#include <QWidget>

class APRS_BASIC_PAGE;
class APRS_DECODER_PAGE;
class APRS_ENCODER_PAGE;
class APRS_TNC_PAGE;
class DATA_FILE_READ_WRITE;
class QStackedWidget;
class QVBoxLayout;

// The APRS page: four sub-pages over one settings record, decoded from the APRS block on load
// and encoded into it on save.
class APRS_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit APRS_FORM(QWidget *parent = nullptr);
    ~APRS_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    bool Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Select_Sub_Page(int index);

    APRS_BASIC_PAGE *Basic_Page = nullptr;
    APRS_ENCODER_PAGE *Encoder_Page = nullptr;
    APRS_DECODER_PAGE *Decoder_Page = nullptr;
    APRS_TNC_PAGE *TNC_Page = nullptr;

private:
    void Set_Page_Data_From_APRS_Setting_Data();
    void Get_Page_Data_To_APRS_Setting_Data();

    struct Layout_Holder
    {
        QVBoxLayout *verticalLayout_root = nullptr;
        QStackedWidget *stackedWidget = nullptr;
    };
    Layout_Holder *Layout = nullptr;
    APRS_Setting_Data Setting_Data;
    bool Record_Loaded = false;
    // The widgets as loaded from a block the document holds only in part (null when it is whole).
    QString Unstored_Baseline;
};

#endif
