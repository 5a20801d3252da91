#ifndef FM_RADIO_FORM_H
#define FM_RADIO_FORM_H

#include "extras/fm_radio_block.h"

#include <QStringList>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QLineEdit;
class Ui_FM_RADIO_FORM;

// The FM broadcast-radio page: 32 memories, the FM switch, mode and VFO frequency.
class FM_RADIO_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit FM_RADIO_FORM(QWidget *parent = nullptr);
    ~FM_RADIO_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();

    static QString Default_Name(int memory);

public slots:
    void Decoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                 DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Encoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                 DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Freq_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit, QString New_Name);
    void Name_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit);

private slots:
    void on_lineEdit_65_editingFinished();

private:
    Ui_FM_RADIO_FORM *ui;
    QStringList FM_Switch_List;
    QStringList FM_Mode_List;
    QString FM_CH_Used_Bitmap;

    QLineEdit *Frequency_Edits[Fm_Radio::Memory_Count];
    QLineEdit *Name_Edits[Fm_Radio::Memory_Count];
    // What the user changed since the last load: a save leaves the rest as it was stored, so a
    // value the page cannot show (an erased memory, a name longer than the edit) survives.
    bool Memory_Touched[Fm_Radio::Memory_Count] = {};
    // Each memory's stored name digits and the text its edit showed for them: a name left as shown
    // goes back as stored, also where its bytes are no UTF-8.
    QString Loaded_Name_Hex[Fm_Radio::Memory_Count];
    QString Loaded_Name_Text[Fm_Radio::Memory_Count];
    bool Switch_Touched = false;
    bool Mode_Touched = false;
    bool Vfo_Touched = false;
    bool Loaded = false;
};

#endif
