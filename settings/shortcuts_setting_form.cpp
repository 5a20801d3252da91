/*
 * Shows the key functions, keypad lock and band modes on a page and moves them between its widgets
 * and the function-settings block. The constructor collects the widgets, reads the option flags
 * and fills the lists; a load then decodes the block into the widgets, and a save encodes the
 * widgets over a copy of the block. Key combo boxes offer only the functions the flags allow, so
 * their rows can differ from the stored codes, and Key_Code and Select_Key_Code translate between
 * the two. Touched ties load and save together: edits add field numbers, a load empties it, and a
 * save passes it on to pick what gets written.
 */
#include "settings/shortcuts_setting_form.h"
#include "ui_shortcuts_setting_form.h"

#include "image/memory_map.h"
#include "settings/settings_page_edits.h"
#include "shell/option_select_settings.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/scroll_bar_style.h"
#include "shell/system_config.h"

namespace {

using namespace Key_Settings_Codec;

// Combo boxes 1, 3 and 5 take their codes from the short list; the other key combo boxes use the
// long one.
bool Is_Short(int combo)
{
    return combo == 1 || combo == 3 || combo == 5;
}

} // namespace

SHORTCUTS_SETTING_FORM::SHORTCUTS_SETTING_FORM(QWidget *parent)
    : QWidget(parent)
    , form(new Ui_SHORTCUTS_SETTING_FORM)
{
    form->setupUi(this);
    Style_Scroll_Bars(form->scrollArea);
    // Has to come before the first use of Combo(n): the Combos array starts out all null.
    Watch_Numbered_Combos(this, Combos, 1, Combo_Count, &Touched);
    QCheckBox *locks[] = {form->checkBox_lock_pf1, form->checkBox_lock_pf2, form->checkBox_lock_top,
                          form->checkBox_lock_dial, form->checkBox_lock_panel, form->checkBox_lock_ptt};
    for (int i = 0; i < Lock_Type_Count; ++i) {
        Lock_Boxes[i] = locks[i];
        // clicked comes from the user's action and not from setChecked, so loading a block does
        // not mark the field.
        connect(locks[i], &QCheckBox::clicked, this, [this] { Touched.insert(Field_Lock_Type); });
    }
    QCheckBox *modes[] = {form->checkBox_band_mode_memory, form->checkBox_band_mode_vfo,
                          form->checkBox_band_mode_call, form->checkBox_band_mode_wx};
    for (int bit = 0; bit < Band_Mode_Count; ++bit) {
        Band_Mode_Boxes[bit] = modes[bit];
        connect(modes[bit], &QCheckBox::clicked, this, [this, bit] {
            Touched.insert(Field_Band_Mode + bit);
            Band_Mode_Value = quint8(Get_Band_Mode_Bits());
        });
    }

    // The flags must be in place before Retranslate_Windows_Text below, because filling the lists
    // asks Shown which functions to offer.
    System_Config config;
    const OPTION_SELECT_FLAGS flags = Read_Option_Select_Flags(config);
    GPS = flags.GPS;
    BT = flags.BT;
    WX = flags.WX;
    FM_RADIO = flags.FM_RADIO;
    SCRAMBLE = flags.SCRAMBLE;
    VFO = flags.VFO;
    NOISE_CANCEL = flags.NOISE_CANCEL;
    Enable_Band_Mode_Boxes();
    Retranslate_Windows_Text();
    Set_Lock_Type_Bits(Lock_Type_Default);

    connect(Combo(1), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SHORTCUTS_SETTING_FORM::Update_Key_Row_Visibility);
    connect(Combo(3), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SHORTCUTS_SETTING_FORM::Update_Key_Row_Visibility);
}

SHORTCUTS_SETTING_FORM::~SHORTCUTS_SETTING_FORM()
{
    // The child widgets are destroyed by the QWidget base class, after this class's lists and
    // Touched are already gone. A signal from a child in that gap would reach dead members, so the
    // children are silenced first.
    Silence_Page_Children(this);
    delete form;
}

// Unticks as well as disables, so that a mode the options rule out does not look selected.
void SHORTCUTS_SETTING_FORM::Enable_Band_Mode_Boxes()
{
    form->checkBox_band_mode_vfo->setEnabled(VFO);
    form->checkBox_band_mode_wx->setEnabled(WX);
    if (!VFO)
        form->checkBox_band_mode_vfo->setChecked(false);
    if (!WX)
        form->checkBox_band_mode_wx->setChecked(false);
}

bool SHORTCUTS_SETTING_FORM::Shown(Needs needs) const
{
    switch (needs) {
    case Needs::Nothing: return true;
    case Needs::Gps: return GPS;
    case Needs::Scramble: return SCRAMBLE;
    case Needs::Noise_Cancel: return NOISE_CANCEL;
    case Needs::Fm_Radio: return FM_RADIO;
    case Needs::Bt: return BT;
    case Needs::Wx: return WX;
    case Needs::Never: return false;
    }
    // Reached only by a value outside the enumerators; such a function is not offered.
    return false;
}

// Builds two lists per press type. The full list holds every function that has a code, and
// Key_Code and Select_Key_Code take a position in it as the code, so the order of Key_Functions()
// matters. The item list holds just the functions on offer. Refilling loses the current
// selections, so a caller that wants to keep them must note them first, as
// Retranslate_Windows_Text does.
void SHORTCUTS_SETTING_FORM::Fill_ComboBox_Lists()
{
    Key_Function_List_Short.clear();
    Key_Function_List_Long.clear();
    Key_Function_Items_Short.clear();
    Key_Function_Items_Long.clear();
    for (const Key_Function &function : Key_Functions()) {
        const QString text = tr(function.Text);
        if (function.Short_Code >= 0) {
            Key_Function_List_Short << text;
            if (Shown(function.Needs_Function))
                Key_Function_Items_Short << text;
        }
        if (function.Long_Code >= 0) {
            Key_Function_List_Long << text;
            if (Shown(function.Needs_Function))
                Key_Function_Items_Long << text;
        }
    }
    Off_On_List = QStringList{tr("关闭"), tr("打开")};
    // The row number is the stored value, so the three runs must keep their order and length: rows
    // 0-12 are 3 to 15 seconds, rows 13-20 are 20 to 55 seconds in steps of 5, and rows 21-30 are
    // 1 to 10 minutes.
    Lock_Delay_List.clear();
    for (int s = 3; s <= 15; ++s)
        Lock_Delay_List << tr("%1秒").arg(s);
    for (int s = 20; s <= 55; s += 5)
        Lock_Delay_List << tr("%1秒").arg(s);
    for (int m = 1; m <= 10; ++m)
        Lock_Delay_List << tr("%1分钟").arg(m);

    // Clearing and filling these two would call Update_Key_Row_Visibility with half-built lists.
    // They stay blocked until the function returns, and the rows are updated once by the direct
    // call at the end.
    const QSignalBlocker block_1(Combo(1));
    const QSignalBlocker block_3(Combo(3));
    for (int n = 1; n < Combo_Count; ++n) {
        if (Combo(n))
            Combo(n)->clear();
    }
    for (int n : {1, 3, 5})
        Combo(n)->addItems(Key_Function_Items_Short);
    // Combo box 5 does not offer this function. Only its item goes; the full list keeps the entry,
    // so the codes of the functions after it do not shift.
    const int ptt = Combo(5)->findText(tr("副频PTT"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (ptt >= 0)
        Combo(5)->removeItem(ptt);
    for (int n : {2, 4, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
        Combo(n)->addItems(Key_Function_Items_Long);
    Combo(7)->addItems(Off_On_List);
    Combo(8)->addItems(Lock_Delay_List);
    Update_Key_Row_Visibility();
}

// The code of a key combo box's current item in its full list, or -1.
int SHORTCUTS_SETTING_FORM::Key_Code(int combo) const
{
    // The lookup goes by text because rows move when a function is left out. If the function with
    // code 2 is not offered, row 2 shows the one with code 3, and indexOf returns 3.
    const QStringList &full = Is_Short(combo) ? Key_Function_List_Short : Key_Function_List_Long;
    return Combo(combo)->currentIndex() < 0 ? -1 : full.indexOf(Combo(combo)->currentText());
}

// A code outside the full list selects the list's first function, and a function that is not among
// the items selects row 0. The row shown can therefore stand for another code than the stored one,
// which is why a save must not write untouched keys.
void SHORTCUTS_SETTING_FORM::Select_Key_Code(int combo, int code)
{
    const QStringList &full = Is_Short(combo) ? Key_Function_List_Short : Key_Function_List_Long;
    const QString text = code >= 0 && code < full.size() ? full.at(code) : full.value(0);
    Combo(combo)->setCurrentIndex(qMax(0, Combo(combo)->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

// Combo boxes 2 and 4 are hidden while 1 and 3, respectively, are set to the sub-band PTT
// function. Hiding leaves their selection alone, so it is back when the row reappears.
void SHORTCUTS_SETTING_FORM::Update_Key_Row_Visibility()
{
    const bool side_1 = Key_Function_List_Short.indexOf(Combo(1)->currentText()) != Sub_Band_Ptt_Code;
    const bool side_2 = Key_Function_List_Short.indexOf(Combo(3)->currentText()) != Sub_Band_Ptt_Code;
    form->label_6->setVisible(side_1);
    form->comboBox_2->setVisible(side_1);
    form->line_5->setVisible(side_1);
    form->label_8->setVisible(side_2);
    form->comboBox_4->setVisible(side_2);
    form->line_9->setVisible(side_2);
}

// Bit i belongs to Lock_Boxes[i], in the order the constructor lists them: 5 is binary 101 and
// ticks the pf1 and top boxes. Six boxes make 63 the highest value; anything above it gives the
// default, and so does a negative int, which turns into a huge unsigned number.
void SHORTCUTS_SETTING_FORM::Set_Lock_Type_Bits(unsigned value)
{
    if (value >= 64)
        value = Lock_Type_Default;
    for (int i = 0; i < Lock_Type_Count; ++i)
        Lock_Boxes[i]->setChecked(value & (1u << i));
}

int SHORTCUTS_SETTING_FORM::Get_Lock_Type_Bits() const
{
    int bits = 0;
    for (int i = 0; i < Lock_Type_Count; ++i) {
        if (Lock_Boxes[i]->isChecked())
            bits |= 1 << i;
    }
    return bits;
}

// Only the low four bits count, so 0x1F is taken as 0x0F. The value is also kept in
// Band_Mode_Value, from which a retranslation sets the boxes again.
void SHORTCUTS_SETTING_FORM::Set_Band_Mode_Bits(int value)
{
    Band_Mode_Value = quint8(value & 0x0F);
    for (int bit = 0; bit < Band_Mode_Count; ++bit)
        Band_Mode_Boxes[bit]->setChecked(Band_Mode_Value & (1 << bit));
}

// The VFO and WX bits need their option flag as well as the tick, because Set_Band_Mode_Bits ticks
// boxes without looking at the flags. With all four ticked and VFO off the result is 1 + 4 + 8 =
// 13.
int SHORTCUTS_SETTING_FORM::Get_Band_Mode_Bits() const
{
    int bits = 0;
    if (form->checkBox_band_mode_memory->isChecked())
        bits |= 1;
    if (form->checkBox_band_mode_vfo->isChecked() && VFO)
        bits |= 2;
    if (form->checkBox_band_mode_call->isChecked())
        bits |= 4;
    if (form->checkBox_band_mode_wx->isChecked() && WX)
        bits |= 8;
    return bits;
}

void SHORTCUTS_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    for (int n = 1; n < Combo_Count; ++n) {
        if (Combo(n))
            Combo(n)->hidePopup();
    }
    const QString block = Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Function_Settings);
    const Values values = Decode(block);
    for (const Key_Field &field : Key_Fields())
        Select_Key_Code(field.Combo, values.Key[field.Combo]);
    // Without a block these fields show 0, while the keys and the lock type still take whatever
    // Decode returns.
    Combo(7)->setCurrentIndex(block.isEmpty() ? 0 : values.Auto_Lock);
    Set_Lock_Type_Bits(unsigned(values.Lock_Type));
    Combo(8)->setCurrentIndex(block.isEmpty() ? 0 : values.Lock_Delay);
    Set_Band_Mode_Bits(block.isEmpty() ? 0 : values.Band_Modes);
    Update_Key_Row_Visibility();
    // Comes last, so that nothing marked while the widgets were being set counts as a user's edit.
    Touched.clear();
}

void SHORTCUTS_SETTING_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // An empty block means there is nothing to write, and the stored data stays as it is.
    QString block = Function_Block_For_Save(this, Read_Wirte_Temp_File, Touched);
    if (block.isEmpty())
        return;
    Values values;
    for (const Key_Field &field : Key_Fields())
        values.Key[field.Combo] = Key_Code(field.Combo);
    values.Auto_Lock = Combo(7)->currentIndex();
    values.Lock_Delay = Combo(8)->currentIndex();
    values.Lock_Type = Get_Lock_Type_Bits();
    values.Band_Modes = Get_Band_Mode_Bits();
    // All values are handed over, but Touched goes along so that unmarked fields keep the bytes
    // already in the block.
    Encode(values, Touched, block);
    Settings_Block::Write(Read_Wirte_Temp_File, Memory_Map::Function_Settings, block);
}

void SHORTCUTS_SETTING_FORM::Option_Select_Update(bool GPS, bool BT, bool WX, bool FM_RADIO, bool SCRAMBLE,
                                                  bool VFO, bool NOISE_CANCEL)
{
    this->GPS = GPS;
    this->BT = BT;
    this->WX = WX;
    this->FM_RADIO = FM_RADIO;
    this->SCRAMBLE = SCRAMBLE;
    this->VFO = VFO;
    this->NOISE_CANCEL = NOISE_CANCEL;
    Enable_Band_Mode_Boxes();
    // Taken after the boxes of missing options were unticked. Otherwise the next retranslation
    // would tick them again from the old value.
    Band_Mode_Value = quint8(Get_Band_Mode_Bits());
    Fill_ComboBox_Lists();
}

// Key selections are carried over as codes, since both the texts and the rows may change. The
// codes must be read before the lists are rebuilt, because Key_Code looks up the old text in the
// old list. Combo boxes 7 and 8 have fixed rows, so their index is enough. In the constructor's
// call the key lists are still empty, and each key code becomes 0.
void SHORTCUTS_SETTING_FORM::Retranslate_Windows_Text()
{
    int codes[Combo_Count];
    for (int n = 1; n < Combo_Count; ++n) {
        codes[n] = 0;
        if (!Combo(n))
            continue;
        Combo(n)->hidePopup();
        if (n != 7 && n != 8)
            codes[n] = qMax(0, Key_Code(n));
    }
    const int auto_lock = Combo(7)->currentIndex();
    const int lock_delay = Combo(8)->currentIndex();
    form->retranslateUi(this);
    Fill_ComboBox_Lists();
    for (const Key_Field &field : Key_Fields())
        Select_Key_Code(field.Combo, codes[field.Combo]);
    if (auto_lock >= 0 && auto_lock < Combo(7)->count())
        Combo(7)->setCurrentIndex(auto_lock);
    if (lock_delay >= 0 && lock_delay < Combo(8)->count())
        Combo(8)->setCurrentIndex(lock_delay);
    Set_Band_Mode_Bits(Band_Mode_Value);
    Update_Key_Row_Visibility();
}

namespace {

// Runs during static initialization, so the page is registered without any call from elsewhere.
const bool Registered = Register_Page(Shortcuts_Setting_Page, [] {
    Page_Hooks hooks = Usual_Page_Hooks<SHORTCUTS_SETTING_FORM>();
    hooks.Option_Update = [](QWidget *page, const OPTION_SELECT_FLAGS &f) {
        // All seven arguments are bool, so the compiler will not notice two in the wrong order;
        // they must follow the parameter list exactly.
        static_cast<SHORTCUTS_SETTING_FORM *>(page)->Option_Select_Update(f.GPS, f.BT, f.WX, f.FM_RADIO, f.SCRAMBLE, f.VFO,
                                                                          f.NOISE_CANCEL);
    };
    return hooks;
}());

} // namespace
