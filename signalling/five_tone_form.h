#ifndef FIVE_TONE_FORM_H
#define FIVE_TONE_FORM_H

#include <QStringList>
#include <QVector>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QCheckBox;
class QComboBox;
class QLineEdit;
class Ui_FIVE_TONE_FORM;

// The 5-tone signalling page over the 5-tone block at 0x17000.
class FIVE_TONE_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit FIVE_TONE_FORM(QWidget *parent = nullptr);
    ~FIVE_TONE_FORM() override;

    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Install_Input_Validators();

    // The 15 standards' tone sets: 16 digit tones, tone length, group-call and repeat digit.
    static QVector<QStringList> Standard_Tone_Sets();

private slots:
    void on_comboBox_13_currentIndexChanged(int index);
    void on_comboBox_4_currentIndexChanged(int index);
    void on_comboBox_22_currentIndexChanged(int index);
    void on_comboBox_23_currentIndexChanged(int index);
    void on_comboBox_24_currentIndexChanged(int index);
    void on_comboBox_25_currentIndexChanged(int index);
    void on_comboBox_26_currentIndexChanged(int index);
    void on_comboBox_27_currentIndexChanged(int index);
    void on_comboBox_28_currentIndexChanged(int index);
    void on_comboBox_29_currentIndexChanged(int index);
    void on_comboBox_30_currentIndexChanged(int index);
    void on_comboBox_31_currentIndexChanged(int index);
    void on_comboBox_32_currentIndexChanged(int index);
    void on_comboBox_33_currentIndexChanged(int index);
    void on_comboBox_34_currentIndexChanged(int index);
    void on_comboBox_35_currentIndexChanged(int index);
    void on_comboBox_36_currentIndexChanged(int index);
    void on_comboBox_37_currentIndexChanged(int index);
    void on_comboBox_38_currentIndexChanged(int index);
    void on_comboBox_39_currentIndexChanged(int index);
    void on_comboBox_40_currentIndexChanged(int index);
    void on_comboBox_41_currentIndexChanged(int index);
    void on_comboBox_42_currentIndexChanged(int index);
    void on_comboBox_43_currentIndexChanged(int index);
    void on_comboBox_44_currentIndexChanged(int index);
    void on_comboBox_45_currentIndexChanged(int index);

private:
    struct Five_Tone_Values Shown_Values() const;
    // The block as the page would encode it over the bytes held, the lacking ones 0xFF.
    QString Encoded_Over_Padded(const QString &part) const;
    // Encoded_Over_Padded as loaded, when the image holds the block only in part: a save that
    // encodes something else has edits it cannot store.
    QString Unstored_Baseline;
    void Mirror_Standard(int index);
    void Clear_List_Texts();

    Ui_FIVE_TONE_FORM *ui;
    QStringList Five_Tone_Standard_List;
    QStringList PTT_ID_Type_List;
    QVector<QStringList> Five_Tone_Standard_Table;
    QStringList Side_Tone_List;
    QStringList Tone_Time_List;
    QStringList Pause_Time_List;
    QStringList PTT_ID_Pause_Time_List;
    QStringList ANI_Display_List;
    QStringList Decode_Response_List;
    QStringList Auto_Reset_Time_List;
    QStringList Info_Code_Function_List;
    bool Windows_Data_Loaded = false;

    // The form's widgets in block order.
    QComboBox *Encoder_Combos[8];
    QCheckBox *Decode_Digit_Boxes[8];
    QComboBox *Code_Standards[16];
    QLineEdit *Code_Edits[16];
    QLineEdit *Name_Edits[16];
    QComboBox *Ptt_Types[8];
    QComboBox *Ptt_Standards[8];
    QLineEdit *Ptt_Starts[8];
    QLineEdit *Ptt_Ends[8];
    QComboBox *Info_Functions[16];
    QLineEdit *Info_Edits[16];
    QLineEdit *Standard_Cells[19];
};

#endif
