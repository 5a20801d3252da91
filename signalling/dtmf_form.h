#ifndef DTMF_FORM_H
#define DTMF_FORM_H

#include <QStringList>
#include <QVector>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QComboBox;
class QLineEdit;
namespace Ui {
class DTMF_FORM;
}

// The DTMF page: own ID, separator and group-call code, encoder and decoder settings, kill,
// stun and wake-up codes, the 16-memory code list and the 8-entry PTT ID list of the DTMF block.
class DTMF_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit DTMF_FORM(QWidget *parent = nullptr);
    ~DTMF_FORM() override;

    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);

private:
    void Install_Input_Validators();
    // The clean-up when the user finishes editing a code.
    void on_Dtmf_Memory_lineEdit_editingFinished(QLineEdit *lineEdit);
    QVector<QComboBox *> Setting_Combos() const;
    QVector<QComboBox *> Ptt_Id_Type_Combos() const;
    QVector<QLineEdit *> Code_Edits() const;
    struct DTMF_BLOCK_VALUES Shown_Values() const;

    Ui::DTMF_FORM *ui;
    // What the page encodes as loaded, when the image holds the block only in part: a save that
    // encodes something else has edits it cannot store.
    QByteArray Unstored_Baseline;
    QStringList Auto_Reset_Time_List;
    QStringList DTMF_Send_Time_List;
    QStringList First_Digit_Time_List;
    QStringList Tone_Time_List;
    QStringList D_Code_Pause_List;
    QStringList PTT_ID_Pause_Time_List;
    QStringList Side_Tone_List;
    QStringList Dialer_Type_List;
    QStringList PTT_ID_Type_List;
    QStringList ANI_Display_List;
    QStringList Decode_Response_List;
};

#endif
