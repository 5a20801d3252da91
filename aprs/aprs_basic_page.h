#ifndef APRS_BASIC_PAGE_H
#define APRS_BASIC_PAGE_H

#include <QStringList>
#include <QWidget>

struct APRS_Setting_Data;
namespace Ui {
class APRS_BASIC_PAGE;
}

// Own call sign, SSID and APRS symbol (table and symbol, with the symbol's picture).
class APRS_BASIC_PAGE : public QWidget
{
    Q_OBJECT

public:
    explicit APRS_BASIC_PAGE(QWidget *parent = nullptr);
    ~APRS_BASIC_PAGE() override;

    void Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data);
    void Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Update_APRS_Symbol_Image();

    // The resource name of a symbol's picture; table 0 primary, any other the alternate one.
    static QString Symbol_Picture_Name(int table, int symbol);

private slots:
    void on_comboBox_3_currentIndexChanged(int index);
    void on_comboBox_4_currentIndexChanged(int index);

private:
    Ui::APRS_BASIC_PAGE *ui;
    QStringList Symbol_Table_List;
    QStringList Symbol_Item_List;
    QStringList Primary_Symbol_List;
    QStringList Alternate_Symbol_List;
};

#endif
