#ifndef OTHER_SETTING_FORM_H
#define OTHER_SETTING_FORM_H

#include <QWidget>

class DATA_FILE_READ_WRITE;
class Ui_OTHER_SETTING_FORM;

// The other-settings page: only its title for now. It owns no bytes of the image; it takes the
// page contract so the shell treats it like every page.
class OTHER_SETTING_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit OTHER_SETTING_FORM(QWidget *parent = nullptr);
    ~OTHER_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();

private:
    Ui_OTHER_SETTING_FORM *ui;
};

#endif
