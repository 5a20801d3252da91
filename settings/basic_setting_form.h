#ifndef BASIC_SETTING_FORM_H
#define BASIC_SETTING_FORM_H

#include "settings/basic_settings_codec.h"
#include "settings/settings_block.h"

#include <QStringList>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QCheckBox;
class QComboBox;
class Ui_BASIC_SETTING_FORM;

// The function settings page: transmit and receive, CI-T links, squelch tails, tone burst,
// scanning, power saving, weather channels and the band work modes.
class BASIC_SETTING_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit BASIC_SETTING_FORM(QWidget *parent = nullptr);
    ~BASIC_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Option_Select_Update(bool WX, bool VFO);
    void Read_Function_Config();
    void Set_Auto_Am_Mode(int value);
    int Get_Auto_Am_Mode() const;

    bool GPS = false;
    bool BT = false;
    bool WX = false;
    bool FM_RADIO = false;
    bool SCRAMBLE = false;
    bool VFO = false;

private:
    QComboBox *Combo(int n) const { return Combos[n]; }
    void Show_Weather_Section(bool show);
    void Build_Work_Mode_Items();
    void Select_Work_Mode(QComboBox *box, int code);
    int Work_Mode_Code(QComboBox *box) const;

    Ui_BASIC_SETTING_FORM *form;
    QComboBox *Combos[Basic_Settings_Codec::Combo_Count] = {};
    QCheckBox *Weather_Boxes[Basic_Settings_Codec::Weather_Box_Count] = {};
    quint8 Auto_Am_Mode_Value = 0;
    QStringList Work_Mode_List;
    QStringList Work_Mode_Items;
    QStringList Off_On_List;
    // What the user has changed since the last load: only these fields are written back, so
    // a value that does not decode cleanly stays as it was stored.
    Settings_Block::Touched Touched;
};

#endif  // BASIC_SETTING_FORM_H
