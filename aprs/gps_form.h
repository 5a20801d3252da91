#ifndef GPS_FORM_H
#define GPS_FORM_H

#include <QStringList>
#include <QWidget>

class DATA_FILE_READ_WRITE;
namespace Ui {
class GPS_FORM;
}

// GPS switch, satellite systems and time zone: bytes 1-3 of the function-settings block 0x15400.
class GPS_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit GPS_FORM(QWidget *parent = nullptr);
    ~GPS_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();

private slots:
    void on_checkBox_toggled(bool checked);
    void on_checkBox_2_toggled(bool checked);
    void on_checkBox_3_toggled(bool checked);

private:
    void Keep_One_System(bool checked, class QCheckBox *box);

    Ui::GPS_FORM *ui;
    QStringList Switch_List;
    QStringList Time_Zone_List;
    // A page never loaded has nothing of the image to write back.
    bool Loaded = false;
    // The widgets as loaded from a block the document holds only in part (null when it is whole).
    QString Unstored_Baseline;
    // A system box clicked since the load.
    bool Systems_Chosen = false;
};

#endif
