/*
 * Shows the 5-tone block on a page and writes the edited values back. Loading reads the block as
 * hex text, decodes it and spreads the values over tables of widgets whose index is the entry
 * number; saving gathers the same tables, encodes them over a fresh copy of the block and writes
 * that. Beside the stored settings, a selector and a row of cells show the tones of one standard,
 * and they follow whichever standard was changed last. Windows_Data_Loaded keeps that link quiet
 * while a load sets the combo boxes. A block that the image holds only in part is shown but not
 * written, and a baseline taken at load reveals edits that would be lost.
 */
#include "signalling/five_tone_form.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/scroll_bar_style.h"
#include "shell/unstored_edit.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "signalling/five_tone_block.h"
#include "signalling/signalling_code_rules.h"
#include "signalling/signalling_time_lists.h"
#include "ui_five_tone_form.h"

#include <QRegularExpressionValidator>

namespace {

void Fill(QComboBox *box, const QStringList &items)
{
    // Clearing and refilling signals index changes and leaves the box on item 0, so an earlier
    // choice is gone afterwards.
    box->clear();
    box->addItems(items);
}

// A stored index beyond the list leaves the combo box on no item.
void Show_Index(QComboBox *box, int value)
{
    // A stored 255 in the 15-item standard list selects nothing, and the encoder turns that -1
    // into 0xFF again.
    box->setCurrentIndex(value < box->count() ? value : -1);
}

} // namespace

FIVE_TONE_FORM::FIVE_TONE_FORM(QWidget *parent) : QWidget(parent), ui(new Ui_FIVE_TONE_FORM)
{
    // The widgets exist only from here on, so the tables below can't be built any earlier. This
    // call also connects the slots named on_<object>_<signal>, which is why no connect() appears
    // for them.
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);

    // Follows the order of bytes 10 to 17 in the block, not the numbers in the widget names:
    // element 0 is the side tone at byte 10, element 7 the PTT ID pause time at byte 17.
    // Reordering it would store settings in each other's bytes.
    QComboBox *const encoder[] = {ui->comboBox_12, ui->comboBox_9, ui->comboBox_8, ui->comboBox_10,
                                  ui->comboBox_1,  ui->comboBox_2, ui->comboBox_3, ui->comboBox_11};
    // Element k stands for bit k of the decode digits byte.
    QCheckBox *const digits[] = {ui->checkBox,   ui->checkBox_2, ui->checkBox_3, ui->checkBox_4,
                                 ui->checkBox_5, ui->checkBox_6, ui->checkBox_7, ui->checkBox_8};
    QComboBox *const code_standards[] = {ui->comboBox_30, ui->comboBox_31, ui->comboBox_32, ui->comboBox_33,
                                         ui->comboBox_34, ui->comboBox_35, ui->comboBox_36, ui->comboBox_37,
                                         ui->comboBox_38, ui->comboBox_39, ui->comboBox_40, ui->comboBox_41,
                                         ui->comboBox_42, ui->comboBox_43, ui->comboBox_44, ui->comboBox_45};
    QLineEdit *const codes[] = {ui->lineEdit_40, ui->lineEdit_41, ui->lineEdit_42, ui->lineEdit_43,
                                ui->lineEdit_44, ui->lineEdit_45, ui->lineEdit_46, ui->lineEdit_47,
                                ui->lineEdit_48, ui->lineEdit_49, ui->lineEdit_50, ui->lineEdit_51,
                                ui->lineEdit_52, ui->lineEdit_53, ui->lineEdit_54, ui->lineEdit_55};
    QLineEdit *const names[] = {ui->lineEdit_72, ui->lineEdit_73, ui->lineEdit_74, ui->lineEdit_75,
                                ui->lineEdit_76, ui->lineEdit_77, ui->lineEdit_78, ui->lineEdit_79,
                                ui->lineEdit_80, ui->lineEdit_81, ui->lineEdit_82, ui->lineEdit_83,
                                ui->lineEdit_84, ui->lineEdit_85, ui->lineEdit_86, ui->lineEdit_87};
    QComboBox *const ptt_types[] = {ui->comboBox_14, ui->comboBox_15, ui->comboBox_16, ui->comboBox_17,
                                    ui->comboBox_18, ui->comboBox_19, ui->comboBox_20, ui->comboBox_21};
    QComboBox *const ptt_standards[] = {ui->comboBox_22, ui->comboBox_23, ui->comboBox_24, ui->comboBox_25,
                                        ui->comboBox_26, ui->comboBox_27, ui->comboBox_28, ui->comboBox_29};
    // Start and end edits alternate in the widget numbering: entry 0 has lineEdit_56 and
    // lineEdit_57, entry 1 has 58 and 59.
    QLineEdit *const ptt_starts[] = {ui->lineEdit_56, ui->lineEdit_58, ui->lineEdit_60, ui->lineEdit_62,
                                     ui->lineEdit_64, ui->lineEdit_66, ui->lineEdit_68, ui->lineEdit_70};
    QLineEdit *const ptt_ends[] = {ui->lineEdit_57, ui->lineEdit_59, ui->lineEdit_61, ui->lineEdit_63,
                                   ui->lineEdit_65, ui->lineEdit_67, ui->lineEdit_69, ui->lineEdit_71};
    QComboBox *const functions[] = {ui->comboBox_46, ui->comboBox_47, ui->comboBox_48, ui->comboBox_49,
                                    ui->comboBox_50, ui->comboBox_51, ui->comboBox_52, ui->comboBox_53,
                                    ui->comboBox_54, ui->comboBox_55, ui->comboBox_56, ui->comboBox_57,
                                    ui->comboBox_58, ui->comboBox_59, ui->comboBox_60, ui->comboBox_61};
    QLineEdit *const infos[] = {ui->lineEdit_88,  ui->lineEdit_90,  ui->lineEdit_92,  ui->lineEdit_94,
                                ui->lineEdit_96,  ui->lineEdit_98,  ui->lineEdit_100, ui->lineEdit_102,
                                ui->lineEdit_104, ui->lineEdit_106, ui->lineEdit_108, ui->lineEdit_110,
                                ui->lineEdit_112, ui->lineEdit_114, ui->lineEdit_116, ui->lineEdit_118};
    // Element order of a tone set; the cell names do not follow it.
    QLineEdit *const cells[] = {ui->lineEdit_4,  ui->lineEdit_5,  ui->lineEdit_6,  ui->lineEdit_7,  ui->lineEdit_8,
                                ui->lineEdit_9,  ui->lineEdit_10, ui->lineEdit_11, ui->lineEdit_12, ui->lineEdit_17,
                                ui->lineEdit_15, ui->lineEdit_14, ui->lineEdit_19, ui->lineEdit_20, ui->lineEdit_16,
                                ui->lineEdit_18, ui->lineEdit_13, ui->lineEdit_21, ui->lineEdit_22};
    // The local arrays exist to give the member tables their order. std::copy doesn't check the
    // target, so each member table needs room for as many elements as its source.
    std::copy(std::begin(encoder), std::end(encoder), Encoder_Combos);
    std::copy(std::begin(digits), std::end(digits), Decode_Digit_Boxes);
    std::copy(std::begin(code_standards), std::end(code_standards), Code_Standards);
    std::copy(std::begin(codes), std::end(codes), Code_Edits);
    std::copy(std::begin(names), std::end(names), Name_Edits);
    std::copy(std::begin(ptt_types), std::end(ptt_types), Ptt_Types);
    std::copy(std::begin(ptt_standards), std::end(ptt_standards), Ptt_Standards);
    std::copy(std::begin(ptt_starts), std::end(ptt_starts), Ptt_Starts);
    std::copy(std::begin(ptt_ends), std::end(ptt_ends), Ptt_Ends);
    std::copy(std::begin(functions), std::end(functions), Info_Functions);
    std::copy(std::begin(infos), std::end(infos), Info_Edits);
    std::copy(std::begin(cells), std::end(cells), Standard_Cells);

    // Needs the member tables in place, because clearing the texts and filling the lists both walk
    // through them.
    Retranslate_Windows_Text();
    // Only after the lists are filled: the selector must never act before the tone sets exist.
    Five_Tone_Standard_Table = Standard_Tone_Sets();
    Install_Input_Validators();
}

FIVE_TONE_FORM::~FIVE_TONE_FORM()
{
    // This has to run while ui is still valid. Deleting ui frees only the struct of pointers; the
    // widgets are children of the page and are destroyed later by the QWidget destructor, when a
    // slot could no longer use ui.
    Silence_Page_Children(this);
    delete ui;
}

// Builds one list of 19 texts for each standard, in the order of the standard names in the combo
// boxes, since the selector's index picks the row. Row 6 (CCIR1) and row 7 (CCIR2), for example,
// hold the same tones and differ only in their length, 100 and 70 ms.
QVector<QStringList> FIVE_TONE_FORM::Standard_Tone_Sets()
{
    // Digits 0-9 and A-F in Hz, then the tone length in ms; texts exactly as the radio's tables
    // print them ("652.0" keeps its zero, an empty text where a standard has no tone).
    static const char *const Tones[Five_Tone_Standard_Count][17] = {
        {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680", "70"},
        {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600", "70"},
        {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", "", "70"},
        {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680", "70"},
        {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "740", "2600", "885", "2400", "680", "70"},
        {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", "", "70"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055", "100"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055", "70"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", "", "100"},
        {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247", "40"},
        {"979.8", "903.1", "832.5", "764.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "433.9", "400.0", "368.7", "1153.1", "1062.9", "339.9", "100"},
        {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694", "70"},
        {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", "", "40"},
        {"400", "697", "770", "852", "941", "1209", "1335", "1477", "1663", "1800", "1900", "2000", "2100", "2200", "2300", "", "70"},
        {"600", "741", "882", "1023", "1164", "1305", "1446", "1587", "1728", "1869", "2151", "2433", "2010", "2292", "459", "1091", "33"},
    };
    QVector<QStringList> table;
    for (const auto &row : Tones) {
        QStringList set;
        // The 17 texts of a row and the two added after the loop make the 19 that the cell table
        // expects; an empty text still takes its place, so later cells don't shift.
        for (const char *text : row)
            set << QString::fromLatin1(text);
        set << "A" << "E"; // group-call and repeat digit, the same in every standard
        table << set;
    }
    return table;
}

// Empties the list edits and the tone cells. The own ID and the decode digit boxes aren't touched
// here.
void FIVE_TONE_FORM::Clear_List_Texts()
{
    for (QLineEdit *edit : Code_Edits)
        edit->clear();
    for (QLineEdit *edit : Name_Edits)
        edit->clear();
    for (int i = 0; i < Five_Tone_Ptt_Count; ++i) {
        Ptt_Starts[i]->clear();
        Ptt_Ends[i]->clear();
    }
    for (QLineEdit *edit : Info_Edits)
        edit->clear();
    for (QLineEdit *cell : Standard_Cells)
        cell->clear();
}

// Puts the page in the current language at the cost of its contents: list texts are emptied and
// the refilled combo boxes fall back to their first item. The page has to be loaded again before a
// save, or these defaults would be encoded as if the user had chosen them.
void FIVE_TONE_FORM::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    Clear_List_Texts();
    // Fill_ComboBox_Lists doesn't refill this box, so it has to be reset on its own.
    ui->comboBox_1->setCurrentIndex(0);
    Fill_ComboBox_Lists();
}

// Item positions are the values stored in the block, so inserting, removing or reordering items
// changes the meaning of existing data. Translating an item's text is harmless.
void FIVE_TONE_FORM::Fill_ComboBox_Lists()
{
    // Must stay in step with the rows of Standard_Tone_Sets: EEA at index 9 belongs to row 9, with
    // its 40 ms tones. The names aren't passed through tr(), so they read the same in every
    // language.
    Five_Tone_Standard_List = QStringList{"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
                                          "PCCIR", "EEA", "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};
    Fill(ui->comboBox_4, Five_Tone_Standard_List);
    Fill(ui->comboBox_13, Five_Tone_Standard_List);
    for (QComboBox *box : Ptt_Standards)
        Fill(box, Five_Tone_Standard_List);
    for (QComboBox *box : Code_Standards)
        Fill(box, Five_Tone_Standard_List);

    PTT_ID_Type_List = QStringList{tr("关闭"), tr("发射开始"), tr("发射结束"), tr("开始结束")};
    for (QComboBox *box : Ptt_Types)
        Fill(box, PTT_ID_Type_List);

    Side_Tone_List = QStringList{tr("关闭"), tr("打开")};
    Fill(ui->comboBox_12, Side_Tone_List);

    // The steps widen as the times grow, so a stored byte can't be turned into a time by one
    // multiplication; it is only a position in this list.
    Tone_Time_List = Signalling_Step_Items(10, 100, 10, "ms") + Signalling_Step_Items(120, 200, 20, "ms") +
                     Signalling_Step_Items(225, 300, 25, "ms") + Signalling_Step_Items(350, 500, 50, "ms") +
                     Signalling_Step_Items(600, 2500, 100, "ms");
    for (QComboBox *box : {ui->comboBox_8, ui->comboBox_9, ui->comboBox_10, ui->comboBox_3})
        Fill(box, Tone_Time_List);

    // The extra first item shifts every time by one: 10ms is index 0 in the tone lists but index 1
    // here.
    Pause_Time_List = QStringList{"0ms"} + Tone_Time_List;
    Fill(ui->comboBox_2, Pause_Time_List);

    PTT_ID_Pause_Time_List = Signalling_Step_Items(0, 10, 1, "S") + Signalling_Step_Items(12, 20, 2, "S") +
                             Signalling_Step_Items(25, 100, 5, "S");
    Fill(ui->comboBox_11, PTT_ID_Pause_Time_List);

    ANI_Display_List = QStringList{tr("关闭"), tr("匹配ID"), tr("任意ID")};
    Fill(ui->comboBox_7, ANI_Display_List);

    Decode_Response_List = QStringList{tr("无"), tr("提示音"), tr("提示音并回复")};
    Fill(ui->comboBox_5, Decode_Response_List);

    Auto_Reset_Time_List = Signalling_Auto_Reset_Time_Items();
    Fill(ui->comboBox_6, Auto_Reset_Time_List);

    Info_Code_Function_List =
        QStringList{tr("信息码选呼"), tr("信息码组呼"), tr("信息码全呼"), tr("遥晕"), tr("遥毙"), tr("激活")};
    for (QComboBox *box : Info_Functions)
        box->clear();
    for (QComboBox *box : Info_Functions)
        box->addItems(Info_Code_Function_List);
}

// One validator of each kind is shared by all its edits and owned by the page. Validators restrict
// typing, not setText(), so a stored text that breaks the rules is still shown after a load and
// can be kept unedited.
void FIVE_TONE_FORM::Install_Input_Validators()
{
    auto *own_id = new QRegularExpressionValidator(Signalling_Digit_Expression(), this);
    auto *code = new QRegularExpressionValidator(Signalling_Code_Expression(), this);
    auto *name = new QRegularExpressionValidator(Signalling_Name_Expression(), this);
    ui->lineEdit_3->setValidator(own_id);
    for (QLineEdit *edit : Code_Edits)
        edit->setValidator(code);
    for (int i = 0; i < Five_Tone_Ptt_Count; ++i) {
        Ptt_Starts[i]->setValidator(code);
        Ptt_Ends[i]->setValidator(code);
    }
    for (QLineEdit *edit : Info_Edits)
        edit->setValidator(code);
    for (QLineEdit *edit : Name_Edits)
        edit->setValidator(name);
}

void FIVE_TONE_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // Setting the standard combo boxes below fires their slots. With the flag down they do
    // nothing; otherwise each one would drag the selector and the cells along during the load.
    Windows_Data_Loaded = false;
    const QString block =
        Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Five_Tone_Settings, Memory_Map::Five_Tone_Settings_Len);
    const Five_Tone_Values v = Decode_Five_Tone_Block(block);

    ui->lineEdit_3->setText(v.Own_Id);
    for (int i = 0; i < Five_Tone_Offset::Encoder_Count; ++i)
        Show_Index(Encoder_Combos[i], v.Encoder[i]);
    Show_Index(ui->comboBox_4, v.Decode_Standard);
    // A value of 5 has bits 0 and 2 set and ticks the first and third box.
    for (int k = 0; k < 8; ++k)
        Decode_Digit_Boxes[k]->setChecked(v.Decode_Digits & (1 << k));
    Show_Index(ui->comboBox_5, v.Decode_Response);
    Show_Index(ui->comboBox_6, v.Auto_Reset_Time);
    Show_Index(ui->comboBox_7, v.Ani_Display);
    for (int i = 0; i < Five_Tone_Code_Count; ++i) {
        Show_Index(Code_Standards[i], v.Codes[i].Standard);
        Code_Edits[i]->setText(v.Codes[i].Code);
        Name_Edits[i]->setText(v.Codes[i].Name);
    }
    for (int i = 0; i < Five_Tone_Ptt_Count; ++i) {
        Show_Index(Ptt_Types[i], v.Ptt_Ids[i].Type);
        Show_Index(Ptt_Standards[i], v.Ptt_Ids[i].Standard);
        Ptt_Starts[i]->setText(v.Ptt_Ids[i].Start);
        Ptt_Ends[i]->setText(v.Ptt_Ids[i].End);
    }
    for (int i = 0; i < Five_Tone_Info_Count; ++i) {
        Show_Index(Info_Functions[i], v.Info_Codes[i].Function);
        Info_Edits[i]->setText(v.Info_Codes[i].Code);
    }

    // An empty baseline means that the block was read whole and can be saved normally. For a
    // partial block the baseline is taken only now, because it encodes what the widgets show and
    // they must all be set first.
    Unstored_Baseline.clear();
    if (block.size() != 2 * Memory_Map::Five_Tone_Settings_Len)
        Unstored_Baseline = Encoded_Over_Padded(block);

    // Has to be raised before the selector is touched, since its slot ignores changes while the
    // flag is down.
    Windows_Data_Loaded = true;
    // The cells show the decode standard, also when the selector already stands on it.
    const int decode = ui->comboBox_4->currentIndex();
    // setCurrentIndex() sends no signal when the index stays the same, so in that case the slot is
    // called directly to refill the cells.
    if (ui->comboBox_13->currentIndex() == decode)
        on_comboBox_13_currentIndexChanged(decode);
    else
        ui->comboBox_13->setCurrentIndex(decode);
}

// Collects the widgets' state without changing anything, for both a save and the comparison with
// the baseline. A combo box on no item gives -1, which the encoder treats as absent.
Five_Tone_Values FIVE_TONE_FORM::Shown_Values() const
{
    Five_Tone_Values v;
    v.Own_Id = ui->lineEdit_3->text();
    for (int i = 0; i < Five_Tone_Offset::Encoder_Count; ++i)
        v.Encoder[i] = Encoder_Combos[i]->currentIndex();
    v.Decode_Standard = ui->comboBox_4->currentIndex();
    v.Decode_Digits = 0;
    for (int k = 0; k < 8; ++k)
        if (Decode_Digit_Boxes[k]->isChecked())
            v.Decode_Digits |= 1 << k;
    v.Decode_Response = ui->comboBox_5->currentIndex();
    v.Auto_Reset_Time = ui->comboBox_6->currentIndex();
    v.Ani_Display = ui->comboBox_7->currentIndex();
    // The braces fill the struct in the order of its fields. Code and name are both strings, so
    // swapping them would compile and store each in the other's place.
    for (int i = 0; i < Five_Tone_Code_Count; ++i)
        v.Codes[i] = {Code_Standards[i]->currentIndex(), Code_Edits[i]->text(), Name_Edits[i]->text()};
    for (int i = 0; i < Five_Tone_Ptt_Count; ++i)
        v.Ptt_Ids[i] = {Ptt_Types[i]->currentIndex(), Ptt_Standards[i]->currentIndex(), Ptt_Starts[i]->text(),
                        Ptt_Ends[i]->text()};
    for (int i = 0; i < Five_Tone_Info_Count; ++i)
        v.Info_Codes[i] = {Info_Functions[i]->currentIndex(), Info_Edits[i]->text()};

    return v;
}

// Encodes the page over a partial block brought to full length, so that edits to the part the
// image lacks show up too. The result is only for comparing: with the same part and the same
// padding, two results differ only if the encoded page values do.
QString FIVE_TONE_FORM::Encoded_Over_Padded(const QString &part) const
{
    // The cut to full length keeps the padding count below from going negative if the part is too
    // long.
    QString block = part.left(2 * Memory_Map::Five_Tone_Settings_Len);
    block += QString(2 * Memory_Map::Five_Tone_Settings_Len - block.size(), QLatin1Char('F'));
    Encode_Five_Tone_Block(Shown_Values(), block);
    return block;
}

void FIVE_TONE_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // The block is read again rather than kept from the load, so bytes outside the page's fields
    // are written back as the image holds them now.
    QString block =
        Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Five_Tone_Settings, Memory_Map::Five_Tone_Settings_Len);
    // A block the image does not hold whole is left as it is; edits made on it are told.
    if (block.size() != 2 * Memory_Map::Five_Tone_Settings_Len) {
        // An empty baseline here means that the page wasn't loaded from a partial block, so there
        // is nothing to compare with and the save ends silently.
        if (!Unstored_Baseline.isEmpty() && Encoded_Over_Padded(block) != Unstored_Baseline) {
            // Reloading drops the edits, so the page again shows what the image holds, and takes a
            // new baseline. A second save without further edits then finds no difference and
            // doesn't tell the user again.
            Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
            Tell_Edits_Not_Stored(this);
        }
        return;
    }
    const Five_Tone_Values v = Shown_Values();
    Encode_Five_Tone_Block(v, block);
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Five_Tone_Settings, block);
}

// Shows the tones of the chosen standard. This is display only: neither the selector nor the cells
// are part of what a save collects.
void FIVE_TONE_FORM::on_comboBox_13_currentIndexChanged(int index)
{
    // Covers the signals sent while the lists are filled and the table is still empty, as well as
    // -1 for no item; in these cases the cells keep their texts.
    if (!Windows_Data_Loaded || index < 0 || index >= Five_Tone_Standard_Table.size())
        return;
    const QStringList &set = Five_Tone_Standard_Table.at(index);
    for (int i = 0; i < 19; ++i)
        Standard_Cells[i]->setText(set.at(i));
}

// Moves the selector to a standard changed elsewhere on the page, and the selector's own slot then
// fills the cells. If the selector already stands there, no signal follows, and none is needed
// because the cells show that standard already.
void FIVE_TONE_FORM::Mirror_Standard(int index)
{
    if (Windows_Data_Loaded)
        ui->comboBox_13->setCurrentIndex(index);
}

// This slot and those below cover the decode standard (4), the PTT ID standards (22 to 29) and the
// code standards (30 to 45). Qt finds them by name, so a renamed slot loses its connection
// although the code still compiles.
void FIVE_TONE_FORM::on_comboBox_4_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_22_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_23_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_24_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_25_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_26_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_27_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_28_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_29_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_30_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_31_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_32_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_33_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_34_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_35_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_36_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_37_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_38_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_39_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_40_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_41_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_42_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_43_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_44_currentIndexChanged(int index) { Mirror_Standard(index); }
void FIVE_TONE_FORM::on_comboBox_45_currentIndexChanged(int index) { Mirror_Standard(index); }

namespace {

// Initialising this constant at program start registers the page, so no other code has to name the
// class. The value itself isn't used. In a static library the linker may leave out an object file
// that nothing refers to, and the page would then be missing.
const bool Registered = Register_Page(Five_Tone_Page, Usual_Page_Hooks<FIVE_TONE_FORM>());

} // namespace
