/*
 * Fills the function settings page from two blocks of the document and writes the user's edits
 * back into them. A load decodes both blocks into Values, sets the boxes and then empties Touched;
 * a save reads the blocks again, encodes the touched fields over them and writes both. Most combo
 * boxes map item position to stored value, so list order and length have to agree with the codec's
 * table. The two work mode boxes go through Work_Mode_List instead, because their items depend on
 * WX and VFO.
 */
#include "settings/basic_setting_form.h"
#include "ui_basic_setting_form.h"

#include "image/memory_map.h"
#include "settings/settings_page_edits.h"
#include "shell/option_select_settings.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/scroll_bar_style.h"
#include "shell/system_config.h"
#include "shell/unstored_edit.h"

namespace {

using namespace Basic_Settings_Codec;

QStringList Seconds(const QList<int> &values)
{
    QStringList list;
    for (int v : values)
        list << BASIC_SETTING_FORM::tr("%1秒").arg(v);
    return list;
}

// The upper end is included when a step lands on it: Steps(15, 30, 5) gives 15, 20, 25, 30.
QList<int> Steps(int from, int to, int step)
{
    QList<int> values;
    for (int v = from; v <= to; v += step)
        values << v;
    return values;
}


} // namespace

BASIC_SETTING_FORM::BASIC_SETTING_FORM(QWidget *parent)
    : QWidget(parent)
    , form(new Ui_BASIC_SETTING_FORM)
{
    form->setupUi(this);
    Style_Scroll_Bars(form->scrollArea);
    // Combos starts out as null pointers, so this has to come before anything that uses Combo(n),
    // such as the list filling below.
    Watch_Numbered_Combos(this, Combos, 1, Combo_Count, &Touched);
    for (int i = 0; i < Weather_Box_Count; ++i) {
        // The first box has no number in its name: i = 0 finds checkBox, i = 9 finds checkBox_10.
        // The signal is clicked, which setChecked does not raise, so loading a document does not
        // mark the mask as edited.
        Weather_Boxes[i] = findChild<QCheckBox *>(i == 0 ? QStringLiteral("checkBox")
                                                         : QStringLiteral("checkBox_%1").arg(i + 1));
        connect(Weather_Boxes[i], &QCheckBox::clicked, this, [this] { Touched.insert(Field_Weather_Mask); });
    }
    // WX and VFO have to be known before Retranslate_Windows_Text builds the work mode items.
    Read_Function_Config();
    if (!WX)
        Show_Weather_Section(false);
    Retranslate_Windows_Text();
}

BASIC_SETTING_FORM::~BASIC_SETTING_FORM()
{
    Silence_Page_Children(this);
    // Frees only the struct of widget pointers; the widgets are children of the page and go with
    // it.
    delete form;
}

void BASIC_SETTING_FORM::Read_Function_Config()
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

void BASIC_SETTING_FORM::Show_Weather_Section(bool show)
{
    QWidget *widgets[] = {form->label_28, form->line_32, form->label_29, form->comboBox_21, form->line_33,
                          form->label_30, form->comboBox_22, form->line_34, form->label_32, form->line_36,
                          form->label_31, form->comboBox_23, form->line_35};
    for (QWidget *w : widgets)
        w->setVisible(show);
    for (QCheckBox *box : Weather_Boxes)
        box->setVisible(show);
}

// A mode's position in Work_Mode_List is its stored code; Work_Mode_Items is the part on offer.
// With WX on and VFO off, weather stands at position 2 of the items while its code stays 3. The
// full list is built only when empty, so a language change has to clear it first.
void BASIC_SETTING_FORM::Build_Work_Mode_Items()
{
    if (Work_Mode_List.isEmpty())
        Work_Mode_List = QStringList{tr("存储模式"), tr("频率模式"), tr("呼叫模式"), tr("天气模式")};
    Work_Mode_Items = Work_Mode_List;
    if (!WX)
        Work_Mode_Items.removeAll(tr("天气模式"));
    if (!VFO)
        Work_Mode_Items.removeAll(tr("频率模式"));
}

// Apart from boxes 8 and 9, each list must have as many items as Count in Combo_Fields: Encode
// drops an index beyond it.
void BASIC_SETTING_FORM::Fill_ComboBox_Lists()
{
    Refill(Combo(1), {tr("单收发"), tr("双守候单发射"), tr("双接收单发射"), tr("跨段中转")});
    Refill(Combo(2), {tr("单向中转"), tr("双向中转")});
    QStringList levels;
    for (int level = 1; level <= 9; ++level)
        levels << tr("%1级").arg(level);
    Refill(Combo(3), levels);
    QStringList timeout{tr("关闭")};
    for (int minutes : Steps(1, 10, 1) + Steps(15, 30, 5))
        timeout << tr("%1分钟").arg(minutes);
    Refill(Combo(4), timeout);
    Refill(Combo(6), {tr("主信道"), tr("最后通话信道")});
    // 8 + 10 + 6 + 6 = 30 items; index 8 is 15 seconds.
    Refill(Combo(7), Seconds(Steps(3, 10, 1) + Steps(15, 60, 5) + Steps(70, 120, 10) + Steps(150, 300, 30)));

    Work_Mode_List.clear();
    Work_Mode_Items.clear();
    Build_Work_Mode_Items();
    Refill(Combo(8), Work_Mode_Items);
    Refill(Combo(9), Work_Mode_Items);

    Refill(Combo(10), {tr("关闭"), tr("55Hz"), tr("相移120°"), tr("相移180°"), tr("相移240°")});
    Refill(Combo(11), {tr("关闭"), tr("134.4Hz")});
    Refill(Combo(12), {tr("关闭"), tr("55.2Hz"), tr("259.2Hz")});
    QStringList tail;
    for (int ms : Steps(50, 500, 25))
        tail << tr("%1ms").arg(ms);
    Refill(Combo(13), tail);

    Refill(Combo(15), {tr("1S"), tr("持续")});
    Refill(Combo(14), {tr("1000Hz"), tr("1450Hz"), tr("1750Hz"), tr("2100Hz")});

    Off_On_List = QStringList{tr("关闭"), tr("打开")};
    for (int n : {16, 5, 19, 24, 25, 26, 27})
        Refill(Combo(n), Off_On_List);

    Refill(Combo(28), {tr("关闭"), QStringLiteral("[108.0,136.0)MHz"), QStringLiteral("[108.0,137.0)MHz")});

    Refill(Combo(17), {tr("载波"), tr("时间"), tr("搜索")});
    Refill(Combo(18), {tr("常规"), tr("优先")});

    QStringList resume, hold, dwell;
    for (int t = 0; t <= 100; ++t)
        resume << QStringLiteral("%1.%2S").arg(t / 10).arg(t % 10);
    // The list starts at 1.0S, matching the bias of 10 in the codec: index 0 is stored as 10.
    for (int t = 10; t <= 100; ++t)
        hold << QStringLiteral("%1.%2S").arg(t / 10).arg(t % 10);
    for (int ms = 10; ms <= 50; ms += 10)
        dwell << tr("%1 ms").arg(ms);
    Refill(Combo(29), resume);
    Refill(Combo(30), hold);
    Refill(Combo(31), dwell);

    Refill(Combo(20), Seconds(Steps(3, 10, 1) + Steps(12, 20, 2) + Steps(25, 60, 5) + Steps(70, 120, 10)
                              + Steps(150, 300, 30)));
    Refill(Combo(21), {tr("常规"), tr("1050信令")});
    Refill(Combo(22), {tr("单一信道守候"), tr("多信道扫描")});
    // 11 + 5 + 4 items, then 45 and 50 seconds, then 5 + 5 + 4 more make the 36 the codec expects.
    QStringList reset = Seconds(Steps(0, 10, 1) + Steps(12, 20, 2) + Steps(25, 40, 5));
    reset << tr("45S");
    reset += Seconds(QList<int>{50} + Steps(60, 100, 10) + Steps(120, 200, 20) + Steps(225, 300, 25));
    Refill(Combo(23), reset);
}

// A value outside the list becomes 0. The value is also kept in Auto_Am_Mode_Value, from which
// Retranslate_Windows_Text selects the item again after refilling the list.
void BASIC_SETTING_FORM::Set_Auto_Am_Mode(int value)
{
    if (value < 0 || value >= Combo(28)->count())
        value = 0;
    Auto_Am_Mode_Value = quint8(value);
    Combo(28)->setCurrentIndex(value);
}

int BASIC_SETTING_FORM::Get_Auto_Am_Mode() const
{
    const int index = Combo(28)->currentIndex();
    return index >= 0 ? index : 0;
}

// Goes from code to name to position. A code out of range, or one whose mode is not on offer,
// shows the first item; with WX off, code 3 shows memory.
void BASIC_SETTING_FORM::Select_Work_Mode(QComboBox *box, int code)
{
    int position = 0;
    if (code >= 0 && code < Work_Mode_List.size())
        position = qMax(0, Work_Mode_Items.indexOf(Work_Mode_List.at(code)));
    box->setCurrentIndex(position);
}

// The reverse of Select_Work_Mode. A box without a current item gives -1, which Encode does not
// write.
int BASIC_SETTING_FORM::Work_Mode_Code(QComboBox *box) const
{
    return Work_Mode_List.indexOf(box->currentText());
}

void BASIC_SETTING_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    for (int n = 1; n < Combo_Count; ++n)
        Combo(n)->hidePopup();
    const QString function_block = Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Function_Settings);
    const QString mode_block = Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Mode_Settings);
    const Values values = Decode(function_block, mode_block);
    // Boxes 8 and 9 are not in the table and are set by Select_Work_Mode below; 28 is left out
    // because Set_Auto_Am_Mode also has to record its value.
    for (const Combo_Field &field : Combo_Fields()) {
        if (field.Combo != 28)
            Combo(field.Combo)->setCurrentIndex(values.Combo[field.Combo]);
    }
    Set_Auto_Am_Mode(values.Combo[28]);
    for (int i = 0; i < Weather_Box_Count; ++i)
        Weather_Boxes[i]->setChecked(values.Weather_Mask & (1 << i));
    Select_Work_Mode(Combo(8), values.Work_Mode_A);
    Select_Work_Mode(Combo(9), values.Work_Mode_B);
    // Comes last, so that nothing marked while the boxes were being set counts as an edit.
    Touched.clear();
}

// Starts from the blocks as they are now in the document, so bytes this page does not own survive.
// Touched is not emptied after a normal save: the same fields are written again until the next
// load.
void BASIC_SETTING_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    QString function_block = Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Function_Settings);
    QString mode_block = Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Mode_Settings);
    Values values;
    for (int n = 1; n < Combo_Count; ++n)
        values.Combo[n] = Combo(n)->currentIndex();
    values.Combo[28] = Get_Auto_Am_Mode();
    for (int i = 0; i < Weather_Box_Count; ++i) {
        if (Weather_Boxes[i]->isChecked())
            values.Weather_Mask |= 1 << i;
    }
    values.Work_Mode_A = Work_Mode_Code(Combo(8));
    values.Work_Mode_B = Work_Mode_Code(Combo(9));
    Encode(values, Touched, function_block, mode_block);
    Settings_Block::Write(Read_Wirte_Temp_File, Memory_Map::Function_Settings, function_block);
    Settings_Block::Write(Read_Wirte_Temp_File, Memory_Map::Mode_Settings, mode_block);
    // Edits of a block the document lacks have no bytes to go to: the page shows the document
    // again and says so.
    if ((function_block.isEmpty() || mode_block.isEmpty()) && !Touched.isEmpty()) {
        // The load also empties Touched, so the next save does not report the same edits again.
        Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
        Tell_Edits_Not_Stored(this);
    }
}

// Applies changed option flags to an open page. The item lists are rebuilt first, then each work
// mode box is matched by text, since positions shift: with VFO going off, call moves from 2 to 1.
// A mode no longer on offer falls back to the first item.
void BASIC_SETTING_FORM::Option_Select_Update(bool WX, bool VFO)
{
    this->WX = WX;
    this->VFO = VFO;
    Show_Weather_Section(WX);
    Build_Work_Mode_Items();
    for (QComboBox *box : {Combo(8), Combo(9)}) {
        const QString text = box->currentText();
        Refill(box, Work_Mode_Items);
        box->setCurrentIndex(qMax(0, Work_Mode_Items.indexOf(text)));
    }
}

void BASIC_SETTING_FORM::Retranslate_Windows_Text()
{
    for (int n = 1; n < Combo_Count; ++n)
        Combo(n)->hidePopup();
    form->retranslateUi(this);
    // Set after retranslateUi, so that these texts stand whatever the generated code puts in the
    // labels.
    form->label_autoRepeater->setText(tr("自动中继"));
    form->label_autoAmMode->setText(tr("自动AM模式"));
    form->label_scanCoResume->setText(tr("载波恢复延时"));
    form->label_scanToHold->setText(tr("时间停台"));
    form->label_scanDwell->setText(tr("扫描驻留时间"));
    Fill_ComboBox_Lists();
    Set_Auto_Am_Mode(Auto_Am_Mode_Value);
}

namespace {

// Runs during static initialization. The cast relies on the hook being given a page of the class
// named in Usual_Page_Hooks.
const bool Registered = Register_Page(Basic_Setting_Page, [] {
    Page_Hooks hooks = Usual_Page_Hooks<BASIC_SETTING_FORM>();
    hooks.Option_Update = [](QWidget *page, const OPTION_SELECT_FLAGS &flags) {
        static_cast<BASIC_SETTING_FORM *>(page)->Option_Select_Update(flags.WX, flags.VFO);
    };
    return hooks;
}());

} // namespace
