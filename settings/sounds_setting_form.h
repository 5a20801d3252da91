#ifndef SOUNDS_SETTING_FORM_H
#define SOUNDS_SETTING_FORM_H

#include "settings/settings_block.h"
#include "settings/sounds_settings_codec.h"

#include <QStringList>
#include <QWidget>

class DATA_FILE_READ_WRITE;
class QCheckBox;
class QComboBox;
class Ui_SOUNDS_SETTING_FORM;

// The audio settings page: prompt tones, receive gains, voice operation, noise reduction,
// microphone gain and voice operation over the USB sound card.
class SOUNDS_SETTING_FORM : public QWidget
{
    Q_OBJECT

public:
    explicit SOUNDS_SETTING_FORM(QWidget *parent = nullptr);
    ~SOUNDS_SETTING_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File);
    void Retranslate_Windows_Text();
    void Fill_ComboBox_Lists();
    void Option_Select_Update(bool NOISE_CANCEL);
    QStringList Build_Gain_Level_List(int default_index) const;
    QStringList Build_Gain_dB_List() const;

    bool NOISE_CANCEL = false;

private:
    QComboBox *Combo(int n) const { return Combos[n]; }
    QCheckBox *Box(int n) const { return Boxes[n]; }
    void Set_Voice_Operation_Texts();
    void Show_Noise_Reduction(bool show);

    Ui_SOUNDS_SETTING_FORM *form;
    QComboBox *Combos[Sounds_Settings_Codec::Combo_Count] = {};
    QCheckBox *Boxes[Sounds_Settings_Codec::Check_Count] = {};
    QStringList Announce_Language_List;
    QStringList Announce_Volume_List;
    QStringList Prompt_Volume_List;
    QStringList Vox_Sensitivity_List;
    QStringList Vox_Delay_List;
    QStringList Mic_Gain_List;
    // What the user has changed since the last load; nothing else is written back.
    Settings_Block::Touched Touched;
};

#endif  // SOUNDS_SETTING_FORM_H
