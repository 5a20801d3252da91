/*
 * Shows the DTMF block on a page of edits and combo boxes and puts it back on a save. A load reads
 * the block, decodes it and fills the widgets; a save collects the widgets into the same value
 * struct, encodes them over the bytes it has just read and writes the result. The widget lists
 * serve both directions, so their order must match the block's. A block the document holds only in
 * part is shown but not written back: Unstored_Baseline, taken at the load, tells the save whether
 * there are edits to report.
 */
#include "signalling/dtmf_form.h"
#include "ui_dtmf_form.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/scroll_bar_style.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/unstored_edit.h"
#include "signalling/dtmf_block.h"
#include "signalling/signalling_block_io.h"
#include "signalling/signalling_code_rules.h"
#include "signalling/signalling_time_lists.h"

#include <QApplication>
#include <QRegularExpressionValidator>

DTMF_FORM::DTMF_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::DTMF_FORM)
{
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);
    Retranslate_Windows_Text();
    Install_Input_Validators();
}

DTMF_FORM::~DTMF_FORM()
{
    // This has to run first: the widgets are children that QWidget's destructor deletes later,
    // when ui is already gone.
    Silence_Page_Children(this);
    delete ui;
}

QVector<QComboBox *> DTMF_FORM::Setting_Combos() const
{
    // In Dtmf_Setting order.
    return {ui->comboBox_2, ui->comboBox_3, ui->comboBox_13, ui->comboBox_7, ui->comboBox_1,
            ui->comboBox_6, ui->comboBox_8,  ui->comboBox_9, ui->comboBox_11, ui->comboBox_10,
            ui->comboBox_4, ui->comboBox_5,  ui->comboBox_12};
}

QVector<QComboBox *> DTMF_FORM::Ptt_Id_Type_Combos() const
{
    return {ui->comboBox_14, ui->comboBox_15, ui->comboBox_16, ui->comboBox_17,
            ui->comboBox_18, ui->comboBox_19, ui->comboBox_20, ui->comboBox_21};
}

// Every edit that takes the code validator: the code list, the PTT ID codes, kill, stun, wake-up.
QVector<QLineEdit *> DTMF_FORM::Code_Edits() const
{
    // The order is relied on by index: 0 to 15 are the code list, 16 to 31 the start and end codes
    // of the eight PTT ID entries in turn, and the last three kill, stun and wake-up, which the
    // load and save reach by name instead.
    return {ui->lineEdit_40, ui->lineEdit_41, ui->lineEdit_42, ui->lineEdit_43, ui->lineEdit_44, ui->lineEdit_45,
            ui->lineEdit_46, ui->lineEdit_47, ui->lineEdit_48, ui->lineEdit_49, ui->lineEdit_50, ui->lineEdit_51,
            ui->lineEdit_52, ui->lineEdit_53, ui->lineEdit_54, ui->lineEdit_55, ui->lineEdit_56, ui->lineEdit_57,
            ui->lineEdit_58, ui->lineEdit_59, ui->lineEdit_60, ui->lineEdit_61, ui->lineEdit_62, ui->lineEdit_63,
            ui->lineEdit_64, ui->lineEdit_65, ui->lineEdit_66, ui->lineEdit_67, ui->lineEdit_68, ui->lineEdit_69,
            ui->lineEdit_70, ui->lineEdit_71, ui->lineEdit_6,  ui->lineEdit_7,  ui->lineEdit_8};
}

// Refilling the lists drops every choice made in the combo boxes, so the block must be loaded
// again afterwards for the page to show its values.
void DTMF_FORM::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    // These two keep the items the form gives them and are not refilled below, so their choice is
    // reset here.
    ui->comboBox_2->setCurrentIndex(0);
    ui->comboBox_3->setCurrentIndex(0);
    Fill_ComboBox_Lists();
}

void DTMF_FORM::Fill_ComboBox_Lists()
{
    // An item's position in its list is the byte stored in the block: "100ms" in the send time
    // list is stored as 2. Inserting or reordering items would change the meaning of stored data.
    auto fill = [](QStringList &list, const QStringList &items, const QVector<QComboBox *> &combos) {
        list.clear();
        for (QComboBox *combo : combos)
            combo->clear();
        list = items;
        for (QComboBox *combo : combos)
            combo->addItems(list);
    };
    const QString off = tr("关闭");
    fill(Auto_Reset_Time_List, Signalling_Auto_Reset_Time_Items(), {ui->comboBox_5});
    fill(DTMF_Send_Time_List, {"50ms", "75ms", "100ms", "200ms", "300ms", "500ms"}, {ui->comboBox_1});
    fill(First_Digit_Time_List, Signalling_Step_Items(0, 2500, 50, "ms"), {ui->comboBox_6});
    // One list serves both boxes, so the same byte means the same time in either.
    fill(Tone_Time_List,
         Signalling_Step_Items(10, 100, 10, "ms") + Signalling_Step_Items(120, 200, 20, "ms")
             + QStringList{"225ms", "250ms", "275ms", "300ms"} + Signalling_Step_Items(350, 500, 50, "ms")
             + Signalling_Step_Items(600, 2500, 100, "ms"),
         {ui->comboBox_8, ui->comboBox_9});
    fill(D_Code_Pause_List, QStringList{off} + Signalling_Step_Items(1, 15, 1, "S"), {ui->comboBox_11});
    fill(PTT_ID_Pause_Time_List,
         Signalling_Step_Items(0, 10, 1, "S") + Signalling_Step_Items(12, 20, 2, "S")
             + Signalling_Step_Items(25, 100, 5, "S"),
         {ui->comboBox_10});
    fill(Side_Tone_List, {off, tr("打开")}, {ui->comboBox_7});
    fill(Dialer_Type_List, {tr("手动"), tr("自动")}, {ui->comboBox_13});
    fill(PTT_ID_Type_List, {off, tr("发射开始"), tr("发射结束"), tr("开始结束")}, Ptt_Id_Type_Combos());
    fill(ANI_Display_List, {off, tr("匹配ID"), tr("任意ID")}, {ui->comboBox_12});
    fill(Decode_Response_List, {tr("无"), tr("提示音"), tr("提示音并回复")}, {ui->comboBox_4});
}

void DTMF_FORM::Install_Input_Validators()
{
    // The edits do not own their validators; the form does, which lets one validator serve all the
    // code edits.
    auto *code = new QRegularExpressionValidator(Signalling_Code_Expression(), this);
    auto *digits = new QRegularExpressionValidator(Signalling_Digit_Expression(), this);
    for (QLineEdit *edit : Code_Edits()) {
        edit->setValidator(code);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { on_Dtmf_Memory_lineEdit_editingFinished(edit); });
    }
    ui->lineEdit_3->setValidator(digits);
    connect(ui->lineEdit_3, &QLineEdit::editingFinished, this,
            [this] { on_Dtmf_Memory_lineEdit_editingFinished(ui->lineEdit_3); });
}

void DTMF_FORM::on_Dtmf_Memory_lineEdit_editingFinished(QLineEdit *lineEdit)
{
    // Only what the user typed is tidied: passing through an edit that a load filled leaves the
    // stored code as it was.
    if (!lineEdit || !lineEdit->isModified())
        return;
    // setText() also clears the modified flag, so leaving the edit again without typing does
    // nothing.
    lineEdit->setText(Tidy_Dtmf_Code(lineEdit->text()));
}

void DTMF_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    const QByteArray read =
        Read_Signalling_Block(Read_Wirte_Temp_File, Memory_Map::Dtmf_Settings, Memory_Map::Dtmf_Settings_Len);
    const DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(read);
    ui->lineEdit_3->setText(values.Own_Id);
    const QVector<QComboBox *> combos = Setting_Combos();
    // A byte past the end of its list leaves the box with no current item, index -1. Encoding
    // skips -1, so a stored 200 survives a save unless the user picks an item.
    for (int i = 0; i < Dtmf_Setting_Count; ++i)
        combos[i]->setCurrentIndex(values.Settings[i]);
    ui->lineEdit_6->setText(values.Kill_Code);
    ui->lineEdit_7->setText(values.Stun_Code);
    ui->lineEdit_8->setText(values.Wake_Code);
    const QVector<QLineEdit *> edits = Code_Edits();
    for (int i = 0; i < Dtmf_Offset::Code_Count; ++i)
        edits[i]->setText(values.Codes[i]);
    const QVector<QComboBox *> types = Ptt_Id_Type_Combos();
    for (int i = 0; i < Dtmf_Offset::Ptt_Id_Count; ++i) {
        types[i]->setCurrentIndex(values.Ptt_Ids[i].Type);
        // Start and end codes alternate after the 16 list codes: entry 3 uses edits 22 and 23,
        // lineEdit_62 and lineEdit_63.
        edits[Dtmf_Offset::Code_Count + 2 * i]->setText(values.Ptt_Ids[i].Start_Code);
        edits[Dtmf_Offset::Code_Count + 2 * i + 1]->setText(values.Ptt_Ids[i].End_Code);
    }
    // An empty baseline means the last load found the block whole, or that nothing was loaded yet.
    Unstored_Baseline.clear();
    if (read.size() != Memory_Map::Dtmf_Settings_Len) {
        const QByteArray padded = Padded_Signalling_Block(read, Memory_Map::Dtmf_Settings_Len);
        // The baseline is built from what the widgets show rather than from the bytes read. The
        // save compares a result made the same way, so a value that the widgets altered while
        // loading does not pass for an edit.
        Unstored_Baseline = Encode_Dtmf_Block(Shown_Values(), padded);
    }
}

// The mirror of the load: each value must come from the same widget the load put it in, or a save
// would move data between fields.
DTMF_BLOCK_VALUES DTMF_FORM::Shown_Values() const
{
    DTMF_BLOCK_VALUES values;
    values.Own_Id = ui->lineEdit_3->text();
    const QVector<QComboBox *> combos = Setting_Combos();
    for (int i = 0; i < Dtmf_Setting_Count; ++i)
        values.Settings[i] = combos[i]->currentIndex();
    values.Kill_Code = ui->lineEdit_6->text();
    values.Stun_Code = ui->lineEdit_7->text();
    values.Wake_Code = ui->lineEdit_8->text();
    const QVector<QLineEdit *> edits = Code_Edits();
    for (int i = 0; i < Dtmf_Offset::Code_Count; ++i)
        values.Codes[i] = edits[i]->text();
    const QVector<QComboBox *> types = Ptt_Id_Type_Combos();
    for (int i = 0; i < Dtmf_Offset::Ptt_Id_Count; ++i) {
        values.Ptt_Ids[i].Type = types[i]->currentIndex();
        values.Ptt_Ids[i].Start_Code = edits[Dtmf_Offset::Code_Count + 2 * i]->text();
        values.Ptt_Ids[i].End_Code = edits[Dtmf_Offset::Code_Count + 2 * i + 1]->text();
    }
    return values;
}

void DTMF_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    const QByteArray read =
        Read_Signalling_Block(Read_Wirte_Temp_File, Memory_Map::Dtmf_Settings, Memory_Map::Dtmf_Settings_Len);
    // A code still being typed (a save by shortcut) is tidied as leaving the edit would tidy it.
    if (auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget()); focused && isAncestorOf(focused))
        on_Dtmf_Memory_lineEdit_editingFinished(focused);
    // Collected only after the tidying above, which may rewrite the text of the focused edit.
    const DTMF_BLOCK_VALUES values = Shown_Values();
    if (read.size() != Memory_Map::Dtmf_Settings_Len) {
        // Edits of a block the document lacks in part have no bytes to go to.
        const QByteArray padded = Padded_Signalling_Block(read, Memory_Map::Dtmf_Settings_Len);
        // Comparing encoded blocks rather than texts means that a change which encodes to the same
        // bytes is not reported.
        if (!Unstored_Baseline.isEmpty() && Encode_Dtmf_Block(values, padded) != Unstored_Baseline) {
            // Reloading first puts the document's values back on the page before the message box
            // waits for the user, and takes a fresh baseline, so the next save does not report the
            // same edits again.
            Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
            Tell_Edits_Not_Stored(this);
        }
        // With or without edits, a partial block is left as the document has it.
        return;
    }
    Write_Signalling_Block(Read_Wirte_Temp_File, Memory_Map::Dtmf_Settings, Memory_Map::Dtmf_Settings_Len, read,
                           Encode_Dtmf_Block(values, read));
}

namespace {

// Initialising this constant registers the page during program start, without any call from
// elsewhere.
const bool Registered = Register_Page(Dtmf_Page, Usual_Page_Hooks<DTMF_FORM>());

} // namespace
