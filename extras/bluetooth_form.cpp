/*
 * Shows seven Bluetooth settings as list choices and writes the changed ones back into their
 * shared settings block. Fields ties each box to its byte, so load and save run over the same
 * table. A load sets the boxes and clears the Touched flags, a choice by the user sets one, and
 * once loaded, a save replaces just those bytes. Refilling the lists drops the selections, so a
 * load has to follow a change of language to show the stored values.
 */
#include "extras/bluetooth_form.h"

#include "image/data_file_read_write.h"
#include "image/hex_convert.h"
#include "image/memory_map.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/unstored_edit.h"
#include "ui_bluetooth_form.h"

#include <algorithm>

namespace {

namespace Byte {
constexpr int Switch = 64;
constexpr int Own_Microphone = 65;
constexpr int Own_Speaker = 66;
constexpr int Microphone_Gain = 67;
constexpr int Speaker_Gain = 68;
constexpr int Mode = 69;
constexpr int Hold_Time = 75;
} // namespace Byte

// The index of the last entry of Hold_Time_List: the five ranges give 10 + 5 + 8 + 6 + 6 = 35
// entries, at 0 to 34.
constexpr int Hold_Time_Unlimited = 35;

// Two hex digits make a byte: in "0A1F" offset 1 reads "1F", 31. An offset past the end or digits
// that are not hex give 0.
int Byte_At(const QString &block, int offset)
{
    bool ok = false;
    const int value = block.mid(2 * offset, 2).toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

BLUETOOTH_FORM::BLUETOOTH_FORM(QWidget *parent) : QWidget(parent), ui(new Ui_BLUETOOTH_FORM)
{
    ui->setupUi(this);
    Fields = {{ui->comboBox_0, Byte::Switch, false},          {ui->comboBox_5, Byte::Mode, false},
              {ui->comboBox_1, Byte::Own_Speaker, false},     {ui->comboBox_2, Byte::Own_Microphone, false},
              {ui->comboBox_4, Byte::Microphone_Gain, false}, {ui->comboBox_3, Byte::Speaker_Gain, false},
              {ui->comboBox_6, Byte::Hold_Time, false}};
    // activated comes from the user's choice and not from setCurrentIndex, so loading marks
    // nothing. The lambda keeps the index i, which stays valid as Fields is not resized later.
    for (int i = 0; i < Fields.size(); ++i)
        connect(Fields[i].Box, QOverload<int>::of(&QComboBox::activated), this, [this, i] { Fields[i].Touched = true; });
    Retranslate_Windows_Text();
}

BLUETOOTH_FORM::~BLUETOOTH_FORM()
{
    Silence_Page_Children(this);
    delete ui;
}

void BLUETOOTH_FORM::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    Fill_ComboBox_Lists();
}

void BLUETOOTH_FORM::Fill_ComboBox_Lists()
{
    On_Off_List.clear();
    On_Off_List << tr("关闭") << tr("打开");
    for (QComboBox *box : {ui->comboBox_0, ui->comboBox_1, ui->comboBox_2}) {
        box->clear();
        box->addItems(On_Off_List);
    }
    QStringList levels;
    static const char *const Levels[] = {QT_TR_NOOP("1级"), QT_TR_NOOP("2级"), QT_TR_NOOP("3级"), QT_TR_NOOP("4级"),
                                         QT_TR_NOOP("5级"), QT_TR_NOOP("6级"), QT_TR_NOOP("7级"), QT_TR_NOOP("8级")};
    for (const char *level : Levels)
        levels << tr(level);
    Mic_Gain_List = levels;
    ui->comboBox_4->clear();
    ui->comboBox_4->addItems(Mic_Gain_List);
    Speaker_Gain_List = levels;
    ui->comboBox_3->clear();
    ui->comboBox_3->addItems(Speaker_Gain_List);

    Mode_List.clear();
    Mode_List << tr("主机模式") << tr("从机模式");
    ui->comboBox_5->clear();
    ui->comboBox_5->addItems(Mode_List);

    // 1 s steps up to 10, 2 s up to 20, 5 s up to 60, 10 s up to 120, 30 s up to 300, then unlimited.
    Hold_Time_List.clear();
    const int steps[][3] = {{1, 10, 1}, {12, 20, 2}, {25, 60, 5}, {70, 120, 10}, {150, 300, 30}};
    for (const auto &step : steps)
        for (int s = step[0]; s <= step[1]; s += step[2])
            Hold_Time_List << tr("%1秒").arg(s);
    Hold_Time_List << tr("无限");
    ui->comboBox_6->clear();
    ui->comboBox_6->addItems(Hold_Time_List);
}

void BLUETOOTH_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    const QString block =
        Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Function_Settings, Memory_Map::Function_Settings_Len);
    for (Field &field : Fields) {
        int value = Byte_At(block, field.Byte);
        // A stored mode past the list shows master; a hold time past it shows unlimited.
        if (field.Byte == Byte::Mode && value >= Mode_List.size())
            value = 0;
        if (field.Byte == Byte::Hold_Time && value >= Hold_Time_List.size())
            value = Hold_Time_Unlimited;
        // A value past the list selects nothing: a gain byte of FF is 255, the list has 8 entries,
        // so the box is blank.
        field.Box->setCurrentIndex(value < field.Box->count() ? value : -1);
        field.Touched = false;
    }
    Loaded = true;
}

void BLUETOOTH_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // Read afresh at each save, so the other settings in this block keep their present values.
    QString block =
        Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Function_Settings, Memory_Map::Function_Settings_Len);
    // A block the image does not hold whole is not written back; edits made on it are told.
    if (block.size() != 2 * Memory_Map::Function_Settings_Len) {
        const bool edited = std::any_of(std::begin(Fields), std::end(Fields), [](const Field &f) { return f.Touched; });
        if (Loaded && edited) {
            // The reload shows the stored values again and clears Touched, so the next save does
            // not tell of the same edits.
            Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
            Tell_Edits_Not_Stored(this);
        }
        return;
    }
    for (const Field &field : Fields) {
        const int index = field.Box->currentIndex();
        // Only a choice the user made is written: a stored byte the lists do not hold (an
        // unprogrammed FF) stays as it was.
        if (index < 0 || (Loaded && !field.Touched))
            continue;
        // The list index is the stored value; the hold time, byte 75, takes digits 150 and 151.
        block.replace(2 * field.Byte, 2, Int_To_Hex_String(index, 2));
    }
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Function_Settings, block.toUpper());
}

namespace {

// Initializing this constant registers the page.
const bool Registered = Register_Page(Bluetooth_Page, Usual_Page_Hooks<BLUETOOTH_FORM>());

} // namespace
