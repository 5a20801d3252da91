#ifndef BLUETOOTH_FORM_H
#define BLUETOOTH_FORM_H

#include <QStringList>
#include <QVector>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QComboBox;
class Ui_BLUETOOTH_FORM;

// The Bluetooth page: seven choices in bytes 64-69 and 75 of the function-settings block.
class BLUETOOTH_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit BLUETOOTH_FORM(QWidget *parent = nullptr);
    ~BLUETOOTH_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();

private:
    struct Field
    {
        QComboBox *Box;
        int Byte;
        bool Touched; // the user chose an item since the last load
    };

    Ui_BLUETOOTH_FORM *ui;
    QStringList On_Off_List;
    QStringList Mic_Gain_List;
    QStringList Speaker_Gain_List;
    QStringList Mode_List;
    QStringList Hold_Time_List;
    QVector<Field> Fields;
    bool Loaded = false;
};

#endif
