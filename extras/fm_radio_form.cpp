/*
 * Edits the FM settings and memories, with a name and a frequency field for each memory. A load
 * fills the widgets and clears the touched flags, typing or choosing sets them, and a save takes
 * what is flagged, or everything if the page was never loaded. In a row the two fields depend on
 * each other: the editingFinished handlers fill in or clear the partner, and the save runs the
 * same handlers for text still being typed. FM_CH_Used_Bitmap is shared by the per-memory methods,
 * so it has to be read before they run and written after them.
 */
#include "extras/fm_radio_form.h"

#include "channels/utf8_byte_limit.h"
#include "image/data_file_read_write.h"
#include "image/hex_convert.h"
#include "image/memory_map.h"
#include "shell/scroll_bar_style.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/unstored_edit.h"
#include "ui_fm_radio_form.h"

#include <algorithm>

using namespace Fm_Radio;

namespace {

// Hex text has two digits a byte, so another length means the read did not give the whole range.
bool Holds(const QString &block, int bytes)
{
    return block.size() == 2 * bytes;
}

} // namespace

FM_RADIO_FORM::FM_RADIO_FORM(QWidget *parent) : QWidget(parent), ui(new Ui_FM_RADIO_FORM)
{
    ui->setupUi(this);
    for (int n = 0; n < Memory_Count; ++n) {
        // The form numbers its fields in pairs: memory 0 has lineEdit and lineEdit_2, memory 1
        // lineEdit_3 and lineEdit_4, memory 31 lineEdit_63 and lineEdit_64. The names must match
        // the form, as findChild finds nothing under another name and the code below uses the
        // pointers directly.
        Name_Edits[n] = findChild<QLineEdit *>(n == 0 ? QStringLiteral("lineEdit") : QString("lineEdit_%1").arg(2 * n + 1));
        Frequency_Edits[n] = findChild<QLineEdit *>(QString("lineEdit_%1").arg(2 * n + 2));
        QLineEdit *frequency = Frequency_Edits[n];
        QLineEdit *name = Name_Edits[n];
        connect(frequency, &QLineEdit::editingFinished, this,
                [this, frequency, name, n] { Freq_lineEdit_editingFinished(frequency, name, Default_Name(n)); });
        connect(name, &QLineEdit::editingFinished, this,
                [this, frequency, name] { Name_lineEdit_editingFinished(frequency, name); });
        // textEdited comes from typing but not from setText, so a load or a filled-in default
        // marks nothing. One flag serves both fields, since they are stored as one record.
        connect(frequency, &QLineEdit::textEdited, this, [this, n] { Memory_Touched[n] = true; });
        connect(name, &QLineEdit::textEdited, this, [this, n] { Memory_Touched[n] = true; });
    }
    connect(ui->lineEdit_65, &QLineEdit::textEdited, this, [this] { Vfo_Touched = true; });
    connect(ui->comboBox_1, QOverload<int>::of(&QComboBox::activated), this, [this] { Switch_Touched = true; });
    connect(ui->comboBox_2, QOverload<int>::of(&QComboBox::activated), this, [this] { Mode_Touched = true; });
    Style_Scroll_Bars(ui->scrollArea);
    Retranslate_Windows_Text();
}

FM_RADIO_FORM::~FM_RADIO_FORM()
{
    Silence_Page_Children(this);
    delete ui;
}

// Counts from 0 with two digits: memory 3 becomes "FM-03".
QString FM_RADIO_FORM::Default_Name(int memory)
{
    return QString("FM-%1").arg(memory, 2, 10, QLatin1Char('0'));
}

void FM_RADIO_FORM::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    Fill_ComboBox_Lists();
}

void FM_RADIO_FORM::Fill_ComboBox_Lists()
{
    FM_Switch_List.clear();
    ui->comboBox_1->clear();
    FM_Mode_List.clear();
    ui->comboBox_2->clear();
    FM_Switch_List << tr("关闭") << tr("打开");
    FM_Mode_List << tr("频率模式") << tr("信道模式");
    ui->comboBox_1->addItems(FM_Switch_List);
    ui->comboBox_2->addItems(FM_Mode_List);
}

void FM_RADIO_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    const Fm_Settings values = Decode_Fm_Settings(
        Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Function_Settings, Memory_Map::Function_Settings_Len),
        Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Mode_Settings, Memory_Map::Mode_Settings_Len));
    ui->comboBox_1->setCurrentIndex(values.Switch);
    // An index outside the list, such as the -5 of a missing mode byte, leaves the box blank.
    ui->comboBox_2->setCurrentIndex(values.Mode);
    ui->lineEdit_65->setText(values.Vfo_Frequency);

    FM_CH_Used_Bitmap = Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Fm_Present_Bitmap, Bitmap_Len);
    for (int n = 0; n < Memory_Count; ++n)
        Decoder_FM_Radio_One_CH(Frequency_Edits[n], Name_Edits[n], n, Read_Wirte_Temp_File);
    std::fill(std::begin(Memory_Touched), std::end(Memory_Touched), false);
    Switch_Touched = Mode_Touched = Vfo_Touched = false;
    Loaded = true;
}

void FM_RADIO_FORM::Decoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                            DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    Fm_Memory memory;
    // Stays empty for a memory that is not shown, which tells the encoder that there are no stored
    // name bytes to put back.
    Loaded_Name_Hex[CH_Num].clear();
    if (Hex_String_Get_Bit(FM_CH_Used_Bitmap, unsigned(CH_Num))) {
        const QString record =
            Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Fm_Memories + CH_Num * Record_Len, Record_Len);
        memory = Decode_Fm_Record(record, true);
        if (!memory.Frequency.isEmpty())
            Loaded_Name_Hex[CH_Num] = record.mid(2 * Record_Name, 2 * Record_Name_Len).toUpper();
    }
    Freq_Line_Edit->setText(memory.Frequency);
    Name_Line_Eidit->setText(Text_Within_Units(memory.Name, Name_Line_Eidit->maxLength()));
    // Taken from the edit, not from memory.Name, because the save compares it with what the edit
    // holds.
    Loaded_Name_Text[CH_Num] = Name_Line_Eidit->text();
}

void FM_RADIO_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // The VFO text may still be in the middle of typing; this brings it to one decimal before it
    // is encoded.
    on_lineEdit_65_editingFinished();
    // A field the user did not change, or that shows nothing, keeps its stored bytes.
    Fm_Settings values;
    if (Switch_Touched || !Loaded)
        values.Switch = ui->comboBox_1->currentIndex();
    if (Mode_Touched || !Loaded)
        values.Mode = ui->comboBox_2->currentIndex();
    if (Vfo_Touched || !Loaded)
        values.Vfo_Frequency = ui->lineEdit_65->text();
    QString functions = Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Function_Settings, Memory_Map::Function_Settings_Len);
    QString modes = Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Mode_Settings, Memory_Map::Mode_Settings_Len);
    // A block the image does not hold whole is not written back; an edit that needed it is told.
    const bool functions_whole = Holds(functions, Memory_Map::Function_Settings_Len);
    const bool modes_whole = Holds(modes, Memory_Map::Mode_Settings_Len);
    bool unstored = Loaded && ((Switch_Touched && !functions_whole) || ((Mode_Touched || Vfo_Touched) && !modes_whole));
    Encode_Fm_Settings(values, functions, modes);
    if (functions_whole)
        Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Function_Settings, functions.toUpper());
    if (modes_whole)
        Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Mode_Settings, modes.toUpper());

    // Read again so that the bits of skipped memories are the image's present ones; the loop
    // changes bits in this copy, and it is written once at the end.
    FM_CH_Used_Bitmap = Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Fm_Present_Bitmap, Bitmap_Len);
    const bool bitmap_whole = Holds(FM_CH_Used_Bitmap, Bitmap_Len);
    for (int n = 0; n < Memory_Count; ++n) {
        QLineEdit *frequency = Frequency_Edits[n];
        QLineEdit *name = Name_Edits[n];
        if (!Memory_Touched[n] && Loaded)
            continue;
        // A memory goes only where both its bit and its whole record can.
        const int address = Memory_Map::Fm_Memories + n * Record_Len;
        if (!bitmap_whole || !Holds(Read_Wirte_Temp_File->Read_String_From_Ram_File(address, Record_Len), Record_Len)) {
            unstored = unstored || Loaded;
            continue;
        }
        // What is still being typed counts as the row's own rules would take it.
        if (frequency->text().isEmpty() && !name->text().isEmpty())
            Name_lineEdit_editingFinished(frequency, name);
        // Runs after the name rule, so a row with only a name has 90.4 by now. A row with only a
        // frequency gets its default name here, where the name rule would have cleared it.
        if (!frequency->text().isEmpty())
            Freq_lineEdit_editingFinished(frequency, name, Default_Name(n));
        Encoder_FM_Radio_One_CH(frequency, name, n, Read_Wirte_Temp_File);
    }
    if (bitmap_whole)
        Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Fm_Present_Bitmap, FM_CH_Used_Bitmap);
    // Can be true just for a loaded page. The reload clears the touched flags, so these edits are
    // not told again at the next save.
    if (unstored) {
        // The page shows the document again, with what could be stored.
        Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
        Tell_Edits_Not_Stored(this);
    }
}

void FM_RADIO_FORM::Encoder_FM_Radio_One_CH(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Eidit, int CH_Num,
                                            DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // The frequency alone decides: without one the bit is cleared and the record becomes 64 F
    // digits.
    const bool in_use = !Freq_Line_Edit->text().isEmpty();
    Hex_String_Set_Bit(FM_CH_Used_Bitmap, unsigned(CH_Num), in_use);
    QString record(2 * Record_Len, QLatin1Char('F'));
    if (in_use) {
        if (Name_Line_Eidit->text().isEmpty())
            Name_Line_Eidit->setText(Default_Name(CH_Num));
        record = Encode_Fm_Record(Freq_Line_Edit->text(), Name_Line_Eidit->text());
        const QString &stored = Loaded_Name_Hex[CH_Num];
        // An unchanged name gets its stored 24 bytes back. Decoding drops the bytes after a zero
        // and the text may be cut to the field's length, so encoding the shown text could give
        // other bytes.
        if (stored.size() == 2 * Record_Name_Len && Name_Line_Eidit->text() == Loaded_Name_Text[CH_Num])
            record.replace(2 * Record_Name, stored.size(), stored);
    }
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Fm_Memories + CH_Num * Record_Len, record);
}

void FM_RADIO_FORM::Freq_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit, QString New_Name)
{
    if (Freq_Line_Edit->text().isEmpty()) {
        Name_Line_Edit->clear();
        return;
    }
    Freq_Line_Edit->setText(Fm_Normalize_Frequency_Text(Freq_Line_Edit->text()));
    if (Name_Line_Edit->text().isEmpty())
        Name_Line_Edit->setText(New_Name);
}

// Keeps a row either full or empty: a name alone brings in 90.4 MHz, and a removed name takes the
// frequency with it.
void FM_RADIO_FORM::Name_lineEdit_editingFinished(QLineEdit *Freq_Line_Edit, QLineEdit *Name_Line_Edit)
{
    const bool has_name = !Name_Line_Edit->text().isEmpty();
    const bool has_frequency = !Freq_Line_Edit->text().isEmpty();
    if (has_name && !has_frequency) {
        Freq_Line_Edit->setText(QLatin1String(Default_Frequency));
    } else if (!has_name && has_frequency) {
        Name_Line_Edit->clear();
        Freq_Line_Edit->clear();
    }
}

void FM_RADIO_FORM::on_lineEdit_65_editingFinished()
{
    // Tested first because normalizing an empty text would give "64.0", not "90.4".
    if (ui->lineEdit_65->text().isEmpty())
        ui->lineEdit_65->setText(QLatin1String(Default_Frequency));
    else
        ui->lineEdit_65->setText(Fm_Normalize_Frequency_Text(ui->lineEdit_65->text()));
}

namespace {

// Initializing this constant registers the page.
const bool Registered = Register_Page(FM_Radio_Page, Usual_Page_Hooks<FM_RADIO_FORM>());

} // namespace
