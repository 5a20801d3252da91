#ifndef SHORTCUTS_SETTING_FORM_H
#define SHORTCUTS_SETTING_FORM_H

#include "settings/key_settings_codec.h"
#include "settings/settings_block.h"

#include <QStringList>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QCheckBox;
class QComboBox;
class Ui_SHORTCUTS_SETTING_FORM;

// The key settings page: the programmable keys, the keypad lock and the # key work modes.
class SHORTCUTS_SETTING_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit SHORTCUTS_SETTING_FORM(QWidget *parent = nullptr);
    ~SHORTCUTS_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Option_Select_Update(bool GPS, bool BT, bool WX, bool FM_RADIO, bool SCRAMBLE, bool VFO,
                              bool NOISE_CANCEL);
    void Update_Key_Row_Visibility();
    void Set_Lock_Type_Bits(unsigned value);
    int Get_Lock_Type_Bits() const;
    void Set_Band_Mode_Bits(int value);
    int Get_Band_Mode_Bits() const;

    bool GPS = false;
    bool BT = false;
    bool WX = false;
    bool FM_RADIO = false;
    bool SCRAMBLE = false;
    bool VFO = false;
    bool NOISE_CANCEL = false;

private:
    QComboBox *Combo(int n) const { return Combos[n]; }
    bool Shown(Key_Settings_Codec::Needs needs) const;
    int Key_Code(int combo) const;
    void Select_Key_Code(int combo, int code);
    void Enable_Band_Mode_Boxes();

    Ui_SHORTCUTS_SETTING_FORM *form;
    QComboBox *Combos[Key_Settings_Codec::Combo_Count] = {};
    QCheckBox *Lock_Boxes[Key_Settings_Codec::Lock_Type_Count] = {};
    QCheckBox *Band_Mode_Boxes[Key_Settings_Codec::Band_Mode_Count] = {};
    QStringList Key_Function_List_Short;
    QStringList Key_Function_Items_Short;
    QStringList Key_Function_List_Long;
    QStringList Key_Function_Items_Long;
    QStringList Off_On_List;
    QStringList Lock_Delay_List;
    quint8 Band_Mode_Value = 15;
    // What the user has changed since the last load; nothing else is written back, so a key
    // whose function this radio does not offer keeps its code.
    Settings_Block::Touched Touched;
};

#endif  // SHORTCUTS_SETTING_FORM_H
