#ifndef DISPLAY_SETTING_FORM_H
#define DISPLAY_SETTING_FORM_H

#include "settings/display_settings_codec.h"
#include "settings/settings_block.h"

#include <QStringList>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QCheckBox;
class QComboBox;
class Ui_DISPLAY_SETTING_FORM;

// The display settings page: backlight and dimming, power-on display and boot message, memory
// channel display, the GPS units and the theme, language, menu, battery and lamp settings.
class DISPLAY_SETTING_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit DISPLAY_SETTING_FORM(QWidget *parent = nullptr);
    ~DISPLAY_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Option_Select_Update(bool GPS);
    void Read_Function_Config();

    bool GPS = false;
    bool BT = false;
    bool WX = false;
    bool FM_RADIO = false;
    bool SCRAMBLE = false;
    bool VFO = false;

private:
    QComboBox *Combo(int n) const { return Combos[n]; }
    QCheckBox *Box(int n) const { return Boxes[n]; }
    void Show_Unit_Group(bool show);

    Ui_DISPLAY_SETTING_FORM *form;
    QComboBox *Combos[Display_Settings_Codec::Combo_Count] = {};
    QCheckBox *Boxes[8] = {};  // checkBox (1) .. checkBox_7
    // What the user has changed since the last load; nothing else is written back.
    Settings_Block::Touched Touched;
};

#endif  // DISPLAY_SETTING_FORM_H
