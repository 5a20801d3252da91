/*
 * Edits three GPS settings that share a block with other settings pages. A load reads the block
 * text, decodes it into Values and sets the widgets; a save rereads the block, lets the codec
 * replace its bytes and writes the whole back. Saving does nothing until a load has run. The check
 * boxes also enforce, while the user clicks, that one satellite system stays on.
 */
#include "aprs/gps_form.h"
#include "ui_gps_form.h"

#include "aprs/gps_settings_codec.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "settings/settings_block.h"
#include "shell/page_registry.h"
#include "shell/unstored_edit.h"
#include "shell/page_teardown.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {

// The position in this table is the stored byte, so the order must not change: 14 is UTC and 27 is
// UTC+08:00. The last index is 36.
const char *const Time_Zones[] = {
    "UTC-12:00", "UTC-11:00", "UTC-10:00", "UTC-09:30", "UTC-09:00", "UTC-08:00", "UTC-07:00", "UTC-06:00",
    "UTC-05:00", "UTC-04:00", "UTC-03:30", "UTC-03:00", "UTC-02:00", "UTC-01:00", "UTC",       "UTC+01:00",
    "UTC+02:00", "UTC+03:00", "UTC+03:30", "UTC+04:00", "UTC+04:30", "UTC+05:00", "UTC+05:30", "UTC+05:45",
    "UTC+06:00", "UTC+06:30", "UTC+07:00", "UTC+08:00", "UTC+09:00", "UTC+09:30", "UTC+10:00", "UTC+10:30",
    "UTC+11:00", "UTC+12:00", "UTC+12:45", "UTC+13:00", "UTC+14:00"};

const bool Registered = Register_Page(GPS_Page, Usual_Page_Hooks<GPS_FORM>());

}  // namespace

using namespace Gps_Settings_Codec;

GPS_FORM::GPS_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::GPS_FORM)
{
    ui->setupUi(this);
    // clicked comes from the user and not from setChecked(), so neither a load nor
    // Keep_One_System() sets the mark.
    for (QCheckBox *box : {ui->checkBox, ui->checkBox_2, ui->checkBox_3})
        connect(box, &QCheckBox::clicked, this, [this] { Systems_Chosen = true; });
    Retranslate_Windows_Text();
}

GPS_FORM::~GPS_FORM()
{
    Silence_Page_Children(this);
    delete ui;
}

// A null file gives an empty text, which still counts as a load and shows the values of zero
// bytes.
void GPS_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    const QString hex = Read_Wirte_Temp_File ? Read_Wirte_Temp_File->Read_String_From_Ram_File(
                                                   Memory_Map::Function_Settings, Memory_Map::Function_Settings_Len)
                                             : QString();
    Loaded = true;
    Systems_Chosen = false;
    const Values values = Decode(hex);
    // A byte past the list shows no item; the resulting index of -1 makes Encode() leave that byte
    // as stored.
    ui->comboBox_1->setCurrentIndex(values.Switch < ui->comboBox_1->count() ? values.Switch : -1);
    bool gps = false, beidou = false, glonass = false;
    Systems_From_Byte(values.Systems, &gps, &beidou, &glonass);
    qDebug("%s %s %s %d %s", "\x1b[32m", "[INFO] ", "GPS_FORM::Set_Windows_Data_From_SP_Read:", values.Systems + 1,
           "\x1b[0m");
    {
        // The stored systems are shown as they are; the keep-one rule is for the user's clicks.
        const QSignalBlocker b1(ui->checkBox), b2(ui->checkBox_2), b3(ui->checkBox_3);
        // With signals on, going from GPS alone to a stored 3 (GLONASS alone) would fail: clearing
        // the first box while the others are off would check it again.
        ui->checkBox->setChecked(gps);
        ui->checkBox_2->setChecked(beidou);
        ui->checkBox_3->setChecked(glonass);
    }
    ui->comboBox_3->setCurrentIndex(values.Time_Zone < ui->comboBox_3->count() ? values.Time_Zone : -1);
    // Taken after the widgets are set, so a later difference is the user's edit. Two hex digits
    // per byte make the whole block.
    Unstored_Baseline = hex.size() == 2 * Memory_Map::Function_Settings_Len ? QString() : Edit_Widget_State(this);
}

void GPS_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File || !Loaded)
        return;
    // Shared with the settings pages: read whole, replace the three GPS bytes, write whole.
    QString hex = Settings_Block::Read(Read_Wirte_Temp_File, Memory_Map::Function_Settings);
    if (hex.isEmpty()) {
        // Edits with no bytes to go to: the page shows the document again and says so.
        if (!Unstored_Baseline.isNull() && Edit_Widget_State(this) != Unstored_Baseline) {
            // The reload also takes a new baseline, so the same edits are not reported again at
            // the next save.
            Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
            Tell_Edits_Not_Stored(this);
        }
        return;
    }
    Values values;
    values.Switch = ui->comboBox_1->currentIndex();
    // With no box checked this is -1, which Encode() does not write.
    values.Systems = Systems_Byte(ui->checkBox->isChecked(), ui->checkBox_2->isChecked(), ui->checkBox_3->isChecked());
    values.Time_Zone = ui->comboBox_3->currentIndex();
    values.Systems_Chosen = Systems_Chosen;
    Encode(values, hex);
    Settings_Block::Write(Read_Wirte_Temp_File, Memory_Map::Function_Settings, hex);
}

void GPS_FORM::Retranslate_Windows_Text()
{
    ui->retranslateUi(this);
    Fill_ComboBox_Lists();
}

// Refilling loses the selection: both boxes stand at their first item until the next load. The
// switch items are in stored order, 0 off and 1 on.
void GPS_FORM::Fill_ComboBox_Lists()
{
    Switch_List = QStringList{tr("关闭"), tr("打开")};
    ui->comboBox_1->clear();
    ui->comboBox_1->addItems(Switch_List);
    Time_Zone_List.clear();
    for (const char *zone : Time_Zones)
        Time_Zone_List << QString::fromLatin1(zone);
    ui->comboBox_3->clear();
    ui->comboBox_3->addItems(Time_Zone_List);
}

// Runs after the box has changed, so all three read as off when the last one is cleared. Checking
// it again re-enters through its toggled slot with checked true, which ends there.
void GPS_FORM::Keep_One_System(bool checked, QCheckBox *box)
{
    if (!checked && !ui->checkBox->isChecked() && !ui->checkBox_2->isChecked() && !ui->checkBox_3->isChecked())
        box->setChecked(true);
}

void GPS_FORM::on_checkBox_toggled(bool checked)
{
    Keep_One_System(checked, ui->checkBox);
}

void GPS_FORM::on_checkBox_2_toggled(bool checked)
{
    Keep_One_System(checked, ui->checkBox_2);
}

void GPS_FORM::on_checkBox_3_toggled(bool checked)
{
    Keep_One_System(checked, ui->checkBox_3);
}
