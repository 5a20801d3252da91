/*
 * Shows the audio settings on a page and moves them between its widgets and the function-settings
 * block. The constructor collects the numbered combo and check boxes into arrays, so that load and
 * save can loop over them by number, and the codec turns block bytes into Values and back. User
 * edits add field numbers to Touched, a load empties it, and a save hands it to Encode, which
 * changes only those fields. The NOISE_CANCEL option decides whether the noise reduction rows are
 * visible and how the voice operation labels read.
 */
#include "settings/sounds_setting_form.h"
#include "ui_sounds_setting_form.h"

#include "image/memory_map.h"
#include "settings/settings_page_edits.h"
#include "shell/option_select_settings.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/scroll_bar_style.h"
#include "shell/system_config.h"

namespace {

using namespace Sounds_Settings_Codec;

} // namespace

SOUNDS_SETTING_FORM::SOUNDS_SETTING_FORM(QWidget *parent)
    : QWidget(parent)
    , form(new Ui_SOUNDS_SETTING_FORM)
{
    form->setupUi(this);
    Style_Scroll_Bars(form->scrollArea);
    Watch_Numbered_Combos(this, Combos, 3, Combo_Count, &Touched);  // there is no comboBox_8
    for (int n = 1; n < Check_Count; ++n) {
        // The form's object names must follow this pattern for 1 to 13: load and save use Box(n)
        // with no null test.
        Boxes[n] = findChild<QCheckBox *>(n == 1 ? QStringLiteral("checkBox") : QStringLiteral("checkBox_%1").arg(n));
        // Boxes 9 and 10 are two bits of one byte, so they share a field number, and a click on
        // either writes both.
        const int field = n == 9 || n == 10 ? Field_Call_Tones : Field_Check + n;
        connect(Boxes[n], &QCheckBox::clicked, this, [this, field] { Touched.insert(field); });
    }
    connect(form->usbAudioTxCheckBox, &QCheckBox::clicked, this, [this] { Touched.insert(Field_Usb_Audio_Tx); });
    // activated reports a choice by the user and not a setCurrentIndex call, so loading or
    // refilling does not mark the field.
    connect(form->callEndToneCombo, QOverload<int>::of(&QComboBox::activated), this,
            [this] { Touched.insert(Field_Call_End_Sound); });

    System_Config config;
    // Needed before Retranslate_Windows_Text, which picks the voice operation labels by this flag.
    NOISE_CANCEL = Read_Option_Select_Flags(config).NOISE_CANCEL;
    if (!NOISE_CANCEL)
        Show_Noise_Reduction(false);
    Retranslate_Windows_Text();

    // The voice announcement and the prompt tone master switch and volume are kept but never shown.
    QWidget *hidden[] = {form->label_3, form->line_13, form->label_9, form->checkBox_2, form->line_8,
                         form->label_13, form->comboBox_5, form->line_10, form->label_8, form->checkBox,
                         form->line_11, form->label_12, form->comboBox_4, form->line_15, form->label_7,
                         form->comboBox_3, form->line_16};
    // The hidden boxes stay in Combos and Boxes, so the load and save loops treat them like the
    // visible ones.
    for (QWidget *w : hidden)
        w->hide();
    // A spacer cannot be hidden, so it is shrunk to nothing. The layout uses the new size only
    // once it is invalidated.
    form->verticalSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->verticalLayout->invalidate();
}

SOUNDS_SETTING_FORM::~SOUNDS_SETTING_FORM()
{
    // The base class destroys the child widgets after Touched is gone, so their signals must be
    // stopped before that.
    Silence_Page_Children(this);
    delete form;
}

void SOUNDS_SETTING_FORM::Show_Noise_Reduction(bool show)
{
    for (QWidget *w : {static_cast<QWidget *>(form->label_5), static_cast<QWidget *>(form->label_15),
                       static_cast<QWidget *>(form->checkBox_6), static_cast<QWidget *>(form->line_18),
                       static_cast<QWidget *>(form->line_19)})
        w->setVisible(show);
    // The gap closes together with the rows; otherwise 20 pixels of empty space would stay behind.
    form->verticalSpacer_4->changeSize(show ? 20 : 0, show ? 20 : 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->verticalLayout_3->invalidate();
}

void SOUNDS_SETTING_FORM::Set_Voice_Operation_Texts()
{
    if (NOISE_CANCEL) {
        form->label_6->setText(tr("▼『AI声控』"));
        form->label_16->setText(tr("AI声控开关"));
        form->label_17->setText(tr("AI声控灵敏度"));
        form->label_18->setText(tr("AI声控延时"));
    } else {
        form->label_6->setText(tr("▼『声控』"));
        form->label_16->setText(tr("声控开关"));
        form->label_17->setText(tr("声控灵敏度"));
        form->label_18->setText(tr("声控延时"));
    }
}

QStringList SOUNDS_SETTING_FORM::Build_Gain_Level_List(int default_index) const
{
    return Gain_Level_List(default_index);
}

QStringList SOUNDS_SETTING_FORM::Build_Gain_dB_List() const
{
    return Gain_dB_List();
}

// Rebuilds every list in the current language. The call end tone is carried over by its item data
// and combo boxes 10 to 13 by row number, since clearing them drops the selection.
void SOUNDS_SETTING_FORM::Fill_ComboBox_Lists()
{
    QComboBox *tone = form->callEndToneCombo;
    bool ok = false;
    int sound = tone->currentData().toInt(&ok);
    // An empty combo box has no item data, so ok is false on the first fill and the tone starts at
    // 0.
    if (!ok || sound < 0 || sound >= Call_End_Sound_Count)
        sound = 0;
    tone->clear();
    tone->addItem(tr("常规"), 0);
    tone->addItem(QStringLiteral("MDC0"), 1);
    tone->addItem(QStringLiteral("MDC1"), 2);
    tone->setCurrentIndex(tone->findData(sound));

    int gains[4];
    for (int i = 0; i < 4; ++i) {
        // -1 marks a list that was still empty, for which no row is restored below.
        gains[i] = Combo(10 + i)->count() > 0 ? Combo(10 + i)->currentIndex() : -1;
        Combo(10 + i)->clear();
    }

    Announce_Language_List = QStringList{tr("中文报号"), tr("英文报号")};
    Announce_Volume_List.clear();
    for (int level = 1; level <= 9; ++level)
        Announce_Volume_List << tr("%1级").arg(level);
    Prompt_Volume_List = Announce_Volume_List;
    Vox_Sensitivity_List = QStringList{tr("低"), tr("中"), tr("高"), tr("超高")};
    Vox_Delay_List.clear();
    // Counts in half seconds: 1 gives 0.5, 10 gives 5.0.
    for (int half = 1; half <= 10; ++half)
        Vox_Delay_List << tr("%1秒").arg(QString::number(half * 0.5, 'f', 1));
    // Three named levels and the numbers 0 to 31 make 35 rows, the count Combo_Fields() has for
    // combo box 9. Row 3 is therefore "0" and row 34 is "31".
    Mic_Gain_List = QStringList{tr("低"), tr("中"), tr("高")};
    for (int level = 0; level <= 31; ++level)
        Mic_Gain_List << QString::number(level);
    Refill(Combo(3), Announce_Language_List);
    Refill(Combo(5), Announce_Volume_List);
    Refill(Combo(4), Prompt_Volume_List);
    Refill(Combo(6), Vox_Sensitivity_List);
    Refill(Combo(7), Vox_Delay_List);
    Refill(Combo(9), Mic_Gain_List);

    // The starred levels 10 and 15 are the fallback rows of combo boxes 10 and 12 in
    // Combo_Fields(), so these numbers must change together.
    Combo(10)->addItems(Build_Gain_Level_List(10));
    Combo(11)->addItems(Build_Gain_dB_List());
    Combo(12)->addItems(Build_Gain_Level_List(15));
    Combo(13)->addItems(Build_Gain_dB_List());
    for (int i = 0; i < 4; ++i) {
        if (gains[i] >= 0)
            Combo(10 + i)->setCurrentIndex(qMax(0, qMin(gains[i], Combo(10 + i)->count() - 1)));
    }
}

// The lists must be filled already, because values are shown by selecting a row. A value of -1
// from Decode leaves a combo box without a selection.
void SOUNDS_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    for (int n = 3; n < Combo_Count; ++n) {
        if (Combo(n))
            Combo(n)->hidePopup();
    }
    form->callEndToneCombo->hidePopup();
    const Values values = Decode(Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Function_Settings));
    form->callEndToneCombo->setCurrentIndex(form->callEndToneCombo->findData(values.Call_End_Sound));
    form->usbAudioTxCheckBox->setChecked(values.Usb_Audio_Tx);
    for (int n = 1; n < Check_Count; ++n)
        Box(n)->setChecked(values.Check[n]);
    for (int n = 3; n < Combo_Count; ++n) {
        if (Combo(n))
            Combo(n)->setCurrentIndex(values.Combo[n]);
    }
    // Comes after all the widgets are set, so that the load itself leaves no field marked.
    Touched.clear();
}

void SOUNDS_SETTING_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    QString block = Function_Block_For_Save(this, Read_Wirte_Temp_File, Touched);
    if (block.isEmpty())
        return;
    Values values;
    // Number 8 has no combo box and stays -1. Encode skips negative rows, so a combo box without a
    // selection leaves its byte alone too.
    values.Combo.fill(-1);
    for (int n = 3; n < Combo_Count; ++n) {
        if (Combo(n))
            values.Combo[n] = Combo(n)->currentIndex();
    }
    for (int n = 1; n < Check_Count; ++n)
        values.Check[n] = Box(n)->isChecked();
    values.Usb_Audio_Tx = form->usbAudioTxCheckBox->isChecked();
    values.Call_End_Sound = form->callEndToneCombo->currentData().toInt();
    Encode(values, Touched, block);
    Settings_Block::Write(Read_Wirte_Temp_File, Memory_Map::Function_Settings, block);
}

// Changes just visibility and label texts; the lists are not refilled, so selections and pending
// edits stay.
void SOUNDS_SETTING_FORM::Option_Select_Update(bool NOISE_CANCEL)
{
    this->NOISE_CANCEL = NOISE_CANCEL;
    Show_Noise_Reduction(NOISE_CANCEL);
    Set_Voice_Operation_Texts();
}

void SOUNDS_SETTING_FORM::Retranslate_Windows_Text()
{
    for (int n = 3; n < Combo_Count; ++n) {
        if (Combo(n))
            Combo(n)->hidePopup();
    }
    form->retranslateUi(this);
    // Has to follow retranslateUi, which puts the form's own texts back on the labels.
    Set_Voice_Operation_Texts();
    form->label_25->setText(tr("▼『接收增益』"));
    form->label_26->setText(tr("AM模拟增益"));
    form->label_27->setText(tr("AM数字增益"));
    form->label_28->setText(tr("AM-N模拟增益"));
    form->label_29->setText(tr("AM-N数字增益"));
    Fill_ComboBox_Lists();
}

namespace {

// Registers the page during static initialization. The hook passes on the one option flag this
// page depends on.
const bool Registered = Register_Page(Sounds_Setting_Page, [] {
    Page_Hooks hooks = Usual_Page_Hooks<SOUNDS_SETTING_FORM>();
    hooks.Option_Update = [](QWidget *page, const OPTION_SELECT_FLAGS &flags) {
        static_cast<SOUNDS_SETTING_FORM *>(page)->Option_Select_Update(flags.NOISE_CANCEL);
    };
    return hooks;
}());

} // namespace
