/*
 * Shows the display settings held in the function settings block and stores the user's changes
 * there. A load decodes the block into Values and sets the widgets; a save gathers every widget
 * into Values and hands them to Encode together with Touched, the set of field numbers marked by
 * user input since the last load. The constructor connects the widgets, reads the option flags and
 * fills the lists, in that order. GPS decides only whether the unit group is visible, not whether
 * its boxes are loaded or gathered.
 */
#include "settings/display_setting_form.h"
#include "ui_display_setting_form.h"

#include "channels/utf8_byte_limit.h"
#include "image/memory_map.h"
#include "settings/settings_page_edits.h"
#include "shell/option_select_settings.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/scroll_bar_style.h"
#include "shell/system_config.h"

namespace {

using namespace Display_Settings_Codec;

} // namespace

DISPLAY_SETTING_FORM::DISPLAY_SETTING_FORM(QWidget *parent)
    : QWidget(parent)
    , form(new Ui_DISPLAY_SETTING_FORM)
{
    form->setupUi(this);
    Style_Scroll_Bars(form->scrollArea);
    // Has to precede every use of Combo(n), because Combos is filled nowhere else on this page.
    Watch_Numbered_Combos(this, Combos, 1, Combo_Count, &Touched);
    for (int n = 1; n <= 7; ++n) {
        Boxes[n] = findChild<QCheckBox *>(n == 1 ? QStringLiteral("checkBox") : QStringLiteral("checkBox_%1").arg(n));
        // Boxes 1 to 4 have a field number each. Boxes 5 to 7 share Field_Memory_Display, so a
        // click on one of them marks frequency, name and zone together.
        const int field = n <= 4 ? Field_Power_On + n : Field_Memory_Display;
        connect(Boxes[n], &QCheckBox::clicked, this, [this, field] { Touched.insert(field); });
    }
    // textEdited is raised by typing but not by setText, so showing a loaded boot message does not
    // mark it as changed.
    connect(form->lineEdit, &QLineEdit::textEdited, this, [this] { Touched.insert(Field_Boot_Message); });
    Read_Function_Config();
    if (!GPS)
        Show_Unit_Group(false);
    Retranslate_Windows_Text();
}

DISPLAY_SETTING_FORM::~DISPLAY_SETTING_FORM()
{
    Silence_Page_Children(this);
    // The widgets belong to the page as its children; only the struct that points to them is freed
    // here.
    delete form;
}

void DISPLAY_SETTING_FORM::Read_Function_Config()
{
    System_Config config;
    const OPTION_SELECT_FLAGS flags = Read_Option_Select_Flags(config);
    GPS = flags.GPS;
    BT = flags.BT;
    WX = flags.WX;
    FM_RADIO = flags.FM_RADIO;
    SCRAMBLE = flags.SCRAMBLE;
    VFO = flags.VFO;
}

void DISPLAY_SETTING_FORM::Show_Unit_Group(bool show)
{
    QWidget *widgets[] = {form->label_23, form->line_27, form->label_24, form->label_grid_prec, form->label_25,
                          form->label_26, form->label_27, form->label_28, form->label_29, form->label_30,
                          form->comboBox_13, form->comboBox_20, form->comboBox_14, form->comboBox_15,
                          form->comboBox_16, form->comboBox_17, form->comboBox_18, form->comboBox_19,
                          form->line_39, form->line_28, form->line_29, form->line_30, form->line_31,
                          form->line_32, form->line_33, form->line_34};
    for (QWidget *w : widgets)
        w->setVisible(show);
    // A spacer is not a widget and cannot be hidden, so it is shrunk to nothing instead. The
    // layout has to be invalidated afterwards, or it may go on using the old spacer size.
    form->verticalSpacer_4->changeSize(show ? 20 : 0, show ? 20 : 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->verticalLayout_5->invalidate();
}

// A box's index is what Decode supplies and Encode receives, so inserting or reordering items
// changes the meaning of stored settings.
void DISPLAY_SETTING_FORM::Fill_ComboBox_Lists()
{
    const QStringList off_on{tr("关闭"), tr("打开")};
    // 1 + 11 + 8 + 10 = 30 items: index 0 is off, 1 is 5 seconds, 12 is 20 seconds and 20 is one
    // minute.
    QStringList menu_exit{tr("关闭")};
    for (int s = 5; s <= 15; ++s)
        menu_exit << tr("%1秒").arg(s);
    for (int s = 20; s <= 55; s += 5)
        menu_exit << tr("%1秒").arg(s);
    for (int m = 1; m <= 10; ++m)
        menu_exit << tr("%1分钟").arg(m);
    QStringList levels;
    for (int level = 1; level <= 9; ++level)
        levels << tr("%1级").arg(level);
    QStringList dimming{tr("关闭"), tr("自动关闭")};
    for (int level = 1; level <= 8; ++level)
        dimming << tr("自动调光%1级").arg(level);
    // There is no off item here, so index 0 is 3 seconds. The steps widen at index 13 (20 seconds)
    // and 31 (15 minutes), and index 40 is one hour.
    QStringList delay;
    for (int s = 3; s <= 15; ++s)
        delay << tr("%1秒").arg(s);
    for (int s = 20; s <= 55; s += 5)
        delay << tr("%1秒").arg(s);
    for (int m = 1; m <= 10; ++m)
        delay << tr("%1分钟").arg(m);
    for (int m = 15; m <= 55; m += 5)
        delay << tr("%1分钟").arg(m);
    delay << tr("1小时");

    Refill(Combo(1), {tr("简体中文"), tr("繁體中文"), tr("ENGLISH"), tr("Türkçe"), tr("Русский")});
    Refill(Combo(2), {tr("白色"), tr("黑色")});
    Refill(Combo(3), menu_exit);
    Refill(Combo(4), levels);
    Refill(Combo(5), dimming);
    Refill(Combo(6), delay);
    for (int n : {7, 8, 10, 12})
        Refill(Combo(n), off_on);
    Refill(Combo(9), {tr("图标"), tr("电压"), tr("图标和电压")});
    Refill(Combo(11), {tr("关闭"), tr("dBm"), tr("RSSI等级"), tr("RSSI等级/dBm")});
    Refill(Combo(13), {tr("D.D°"), tr("D°M.M′"), tr("D°M′S″"), tr("网格")});
    Refill(Combo(20), {tr("4位"), tr("6位"), tr("8位")});
    Refill(Combo(14), {tr("m/s,km/h"), tr("MPH"), tr("Knot")});
    Refill(Combo(16), {tr("m,km"), tr("mile"), tr("n mile")});
    Refill(Combo(15), {tr("m"), tr("foot")});
    Refill(Combo(17), {tr("mm"), tr("inch")});
    Refill(Combo(18), {tr("m/s,km/h"), tr("mph"), tr("knot")});
    Refill(Combo(19), {tr("°C"), tr("°F")});
}

// The lists must already be filled, since setCurrentIndex can only select an item that exists; the
// constructor sees to that.
void DISPLAY_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    for (int n = 1; n < Combo_Count; ++n)
        Combo(n)->hidePopup();
    const QString block = Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Function_Settings);
    const Values values = Decode(block);
    qDebug("\033[32m[INFO] MR_Display=%d\033[0m", Settings_Block::Byte(block, Offset::Memory_Display));
    for (int n = 1; n < Combo_Count; ++n)
        Combo(n)->setCurrentIndex(values.Combo[n]);
    Box(5)->setChecked(values.Frequency);
    Box(6)->setChecked(values.Name);
    Box(7)->setChecked(values.Zone);
    for (int n = 1; n <= 4; ++n)
        Box(n)->setChecked(values.Power_On[n]);
    // The limit is taken from the line edit itself, so a changed maxLength in the form applies
    // here too.
    form->lineEdit->setText(Text_Within_Units(values.Boot_Message, form->lineEdit->maxLength()));
    // Comes after the last widget is set, so the page starts with no edits.
    Touched.clear();
}

void DISPLAY_SETTING_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // An empty result ends the save before any widget is read, and nothing is written to the
    // document here.
    QString block = Function_Block_For_Save(this, Read_Wirte_Temp_File, Touched);
    if (block.isEmpty())
        return;
    Values values;
    for (int n = 1; n < Combo_Count; ++n)
        values.Combo[n] = Combo(n)->currentIndex();
    values.Frequency = Box(5)->isChecked();
    values.Name = Box(6)->isChecked();
    values.Zone = Box(7)->isChecked();
    for (int n = 1; n <= 4; ++n)
        values.Power_On[n] = Box(n)->isChecked();
    values.Boot_Message = form->lineEdit->text();
    Encode(values, Touched, block);
    Settings_Block::Write(Read_Wirte_Temp_File, Memory_Map::Function_Settings, block);
}

// The parameter hides the member of the same name, hence this->. Selections in the unit boxes are
// left alone, so they are back as they were when the group is shown again.
void DISPLAY_SETTING_FORM::Option_Select_Update(bool GPS)
{
    this->GPS = GPS;
    Show_Unit_Group(GPS);
}

// Also the constructor's way of filling the lists for the first time. Open drop-downs are closed
// before their items are replaced.
void DISPLAY_SETTING_FORM::Retranslate_Windows_Text()
{
    for (int n = 1; n < Combo_Count; ++n)
        Combo(n)->hidePopup();
    form->retranslateUi(this);
    Fill_ComboBox_Lists();
}

namespace {

// Happens before main as part of static initialization; of the option flags, this page's update
// hook passes on GPS alone.
const bool Registered = Register_Page(Display_Setting_Page, [] {
    Page_Hooks hooks = Usual_Page_Hooks<DISPLAY_SETTING_FORM>();
    hooks.Option_Update = [](QWidget *page, const OPTION_SELECT_FLAGS &flags) {
        static_cast<DISPLAY_SETTING_FORM *>(page)->Option_Select_Update(flags.GPS);
    };
    return hooks;
}());

} // namespace
