/*
 * Shows the spectrum-scan settings and moves them between the widgets and the mode-settings block
 * of the image. A load reads the block, repairs masks and custom range against the frequency
 * limits, writes the repairs back and then fills the widgets and popup menus. A save reads the
 * block afresh and changes mode and speed, plus the fields of the chosen mode. Loading is set
 * during a load so that the change handlers stay quiet, and the limits read in the constructor
 * steer every check.
 */
#include "extras/spectrum_form.h"

#include "channels/channel_value_lists.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/channel_store.h"
#include "shell/page_registry.h"
#include "shell/unstored_edit.h"
#include "shell/page_teardown.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "ui_spectrum_form.h"
#include "zones/band_check_menu.h"

#include <QListWidget>
#include <QSettings>
#include <QSignalBlocker>

namespace {

// The values serve as combo box index and as the byte stored in the block, so their order must
// match Mode_List.
enum Spectrum_Mode { Centre_Frequency, Scan_Edges, Zones, Scan_Lists };

// Returns -1 when no entry carries the code; callers clamp that to 0 and so land on the first
// entry.
int Find_Data(const QComboBox *box, int data)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toInt() == data)
            return i;
    return -1;
}

int Current_Data(const QComboBox *box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

} // namespace

// The order matters. The menus must exist before the texts are set, because the edge button's text
// walks Edge_Popup, and the combo boxes must be filled before the default range looks up its codes
// in them.
SPECTRUM_FORM::SPECTRUM_FORM(QWidget *parent) : QWidget(parent), ui(new Ui_SPECTRUM_FORM)
{
    ui->setupUi(this);
    loadSettings();
    setupBandMenus();
    Retranslate_Windows_Text();
    setCustomRangeWidgets(Default_Custom_Range());
    updateModeRows(ui->comboBox_mode->currentIndex());
}

SPECTRUM_FORM::~SPECTRUM_FORM()
{
    // The child widgets outlive ui, since QWidget's destructor deletes them after this body. A
    // slot reached from one of them after the delete would use a freed ui, so this comes first.
    Silence_Page_Children(this);
    delete ui;
}

void SPECTRUM_FORM::loadSettings()
{
    QSettings settings(Settings_File_Path(), QSettings::IniFormat);
    // A missing or non-decimal limit is the shipped one, never 0.
    auto hz = [&settings](const QString &key) { return uint(qMax(0, Settings_Int(settings, key))); };
    // The lambda clamps before the cast: -1 as an unsigned value would be 4294967295, and with
    // that as left limit no range could pass.
    Limits.Left = hz(Settings_Key::FREQ_LIMIT_LEFT());
    Limits.Right = hz(Settings_Key::FREQ_LIMIT_RIGHT());
    // The records where the channel pages place them.
    const Channel_Store_Layout store = Read_Channel_Store_Layout(settings);
    Limits.Channel_Store = store.Store_Addr;
    // The record length sets both how much Read_Image_View reads and the stride isChannelInLimits
    // uses, so the two have to come from the same value.
    Limits.Channel_Record_Len = store.Record_Len;
}

void SPECTRUM_FORM::setupBandMenus()
{
    Edge_Popup = new BandCheckMenu(ui->btn_edge);
    Zone_Popup = new BandCheckMenu(ui->btn_zone);
    Scan_List_Popup = new BandCheckMenu(ui->btn_scanlist);
    for (QToolButton *button : {ui->btn_edge, ui->btn_zone, ui->btn_scanlist})
        Style_Popup_Tool_Button(button);
    // The edge menu also holds the custom entry, so a tick there can enable or disable the custom
    // range fields; the zone and scan-list menus only affect their button text.
    Check_Menu_Connect(Edge_Popup, ui->btn_edge, this, nullptr, [this] {
        if (Loading)
            return;
        updateEdgeButtonText();
        updateCustomEnabled();
    }, tr("无可用的扫描边界"));
    Check_Menu_Connect(Zone_Popup, ui->btn_zone, this, nullptr, [this] {
        if (!Loading)
            updateZoneButtonText();
    }, tr("无可用的区域"));
    Check_Menu_Connect(Scan_List_Popup, ui->btn_scanlist, this, nullptr, [this] {
        if (!Loading)
            updateScanListButtonText();
    }, tr("无可用的扫描列表"));
}

// Refilling drops the current selections, which is why Retranslate_Windows_Text saves and restores
// them around this call. List positions are the stored codes, so the entries cannot be reordered
// freely.
void SPECTRUM_FORM::Fill_ComboBox_Lists()
{
    Mode_List = QStringList{tr("中心频率"), tr("扫描边界"), tr("区域"), tr("扫描列表")};
    {
        // Without the blocker, clear() would report index -1 to the mode handler and hide the
        // rows.
        const QSignalBlocker block(ui->comboBox_mode);
        ui->comboBox_mode->clear();
        ui->comboBox_mode->addItems(Mode_List);
    }
    Speed_List = QStringList{tr("慢速"), tr("中速"), tr("快速"), tr("高速"), tr("极速")};
    {
        const QSignalBlocker block(ui->comboBox_speed);
        ui->comboBox_speed->clear();
        ui->comboBox_speed->addItems(Speed_List);
    }
    Step_List = Step_Code_Texts();
    Modulation_List = QStringList{tr("FM"), tr("FM-N"), tr("AM"), tr("AM-N")};
    {
        const QSignalBlocker block(ui->comboBox_custom_mode);
        ui->comboBox_custom_mode->clear();
        for (int i = 0; i < Modulation_List.size(); ++i)
            ui->comboBox_custom_mode->addItem(Modulation_List.at(i), i);
    }
    // Comes last because it reads both Step_List and the selected modulation. Code 9 is 25 kHz,
    // the step of the default range.
    rebuildStepList(9);
}

void SPECTRUM_FORM::Retranslate_Windows_Text()
{
    // Taken before the refill clears the boxes. The step is remembered as its code, since its
    // position shifts when 8.33 kHz is left out.
    const int mode = ui->comboBox_mode->currentIndex();
    const int speed = ui->comboBox_speed->currentIndex();
    const int modulation = Current_Data(ui->comboBox_custom_mode);
    const int step = Current_Data(ui->comboBox_custom_ts);
    ui->retranslateUi(this);
    Fill_ComboBox_Lists();
    {
        const QSignalBlocker block_mode(ui->comboBox_mode);
        const QSignalBlocker block_speed(ui->comboBox_speed);
        const QSignalBlocker block_modulation(ui->comboBox_custom_mode);
        if (mode >= 0 && mode < ui->comboBox_mode->count())
            ui->comboBox_mode->setCurrentIndex(mode);
        if (speed >= 0 && speed < ui->comboBox_speed->count())
            ui->comboBox_speed->setCurrentIndex(speed);
        ui->comboBox_custom_mode->setCurrentIndex(qMax(0, Find_Data(ui->comboBox_custom_mode, modulation)));
    }
    // Runs after the modulation is restored; under the FM that a refill selects, a chosen 8.33 kHz
    // step would be missing from the list and lost.
    rebuildStepList(step);
    updateModeRows(ui->comboBox_mode->currentIndex());
    updateEdgeButtonText();
    updateZoneButtonText();
    updateScanListButtonText();
}

// Offers the steps that suit the selected modulation and selects code if it is among them,
// otherwise the first entry. Going from AM with 8.33 kHz to FM therefore lands on 2.5 kHz.
void SPECTRUM_FORM::rebuildStepList(int code)
{
    const QSignalBlocker block(ui->comboBox_custom_ts);
    ui->comboBox_custom_ts->clear();
    const int modulation = Current_Data(ui->comboBox_custom_mode);
    const bool am = modulation == 2 || modulation == 3;
    for (int step = 0; step < Step_List.size(); ++step) {
        if (!am && step == Step_Code_8_33k)
            continue; // 8.33 kHz goes with AM only
        // The code travels as item data because positions and codes differ: without 8.33 kHz, code
        // 9 sits at position 8.
        ui->comboBox_custom_ts->addItem(Step_List.at(step), step);
    }
    ui->comboBox_custom_ts->setCurrentIndex(qMax(0, Find_Data(ui->comboBox_custom_ts, code)));
}

void SPECTRUM_FORM::setCustomRangeWidgets(const Scan_Range &range)
{
    ui->lineEdit_custom_lo->setText(Spectrum_Mhz_Text(range.Low));
    ui->lineEdit_custom_hi->setText(Spectrum_Mhz_Text(range.High));
    {
        const QSignalBlocker block(ui->comboBox_custom_mode);
        ui->comboBox_custom_mode->setCurrentIndex(qMax(0, Find_Data(ui->comboBox_custom_mode, range.Modulation)));
    }
    // The modulation has to be set first, as it decides whether the step list contains 8.33 kHz.
    rebuildStepList(range.Step);
}

// Each limit falls back by itself: an unreadable lower text with 150 as the upper one gives 146 to
// 150 MHz. The result is not validated here, so callers check or repair it.
Scan_Range SPECTRUM_FORM::readCustomRangeWidgets() const
{
    const Scan_Range defaults = Default_Custom_Range();
    Scan_Range range;
    if (!parseMHzText(ui->lineEdit_custom_lo->text(), &range.Low))
        range.Low = defaults.Low;
    if (!parseMHzText(ui->lineEdit_custom_hi->text(), &range.High))
        range.High = defaults.High;
    range.Step = Current_Data(ui->comboBox_custom_ts);
    range.Modulation = Current_Data(ui->comboBox_custom_mode);
    return range;
}

// The custom entry has value 32, one past the mask bits 0 to 31, so it is found by value. If the
// menu holds no such entry, the answer is false.
bool SPECTRUM_FORM::isCustomEdgeChecked() const
{
    for (int i = 0; i < Edge_Popup->list->count(); ++i) {
        const QListWidgetItem *item = Edge_Popup->list->item(i);
        if (item->data(BandCheckMenu::Value_Role).toInt() == Spectrum_Custom_Edge_Value)
            return item->data(BandCheckMenu::Checked_Role).toBool();
    }
    return false;
}

// Looks at the combo box rather than at a passed mode, so the box must already show the new mode
// when this runs.
void SPECTRUM_FORM::updateCustomEnabled()
{
    const bool on = ui->comboBox_mode->currentIndex() == Scan_Edges && isCustomEdgeChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineEdit_custom_lo, ui->lineEdit_custom_hi,
                                                       ui->comboBox_custom_ts, ui->comboBox_custom_mode})
        w->setEnabled(on);
}

// Centre frequency, like an index of -1, matches none of the rows and hides them all.
void SPECTRUM_FORM::updateModeRows(int mode)
{
    ui->widget_edge_row->setVisible(mode == Scan_Edges);
    ui->widget_custom_group->setVisible(mode == Scan_Edges);
    ui->widget_zone_row->setVisible(mode == Zones);
    ui->widget_scanlist_row->setVisible(mode == Scan_Lists);
    ui->line_101->setVisible(true);
    updateCustomEnabled();
}

void SPECTRUM_FORM::updateEdgeButtonText()
{
    // Edges and the custom entry are counted apart: two edges plus custom give "已选2项 + 自定义",
    // custom alone gives just "自定义".
    const int count = qPopulationCount(Check_Menu_Get_Mask(Edge_Popup, Spectrum_List_Count));
    const bool custom = isCustomEdgeChecked();
    if (count == 0 && !custom) {
        ui->btn_edge->setText(tr("未选择"));
        return;
    }
    QString text = count > 0 ? tr("已选%1项").arg(count) : QString();
    if (custom)
        text += (text.isEmpty() ? QString() : QStringLiteral(" + ")) + tr("自定义");
    ui->btn_edge->setText(text);
}

void SPECTRUM_FORM::updateZoneButtonText()
{
    const int count = Zone_Popup ? qPopulationCount(Check_Menu_Get_Mask(Zone_Popup, Spectrum_List_Count)) : 0;
    ui->btn_zone->setText(count > 0 ? tr("已选%1项").arg(count) : tr("未选择"));
}

void SPECTRUM_FORM::updateScanListButtonText()
{
    const int count =
        Scan_List_Popup ? qPopulationCount(Check_Menu_Get_Mask(Scan_List_Popup, Spectrum_List_Count)) : 0;
    ui->btn_scanlist->setText(count > 0 ? tr("已选%1项").arg(count) : tr("未选择"));
}

SPECTRUM_FORM::Image_View SPECTRUM_FORM::Read_Image_View(DATA_FILE_READ_WRITE *image) const
{
    Image_View view;
    // Edge records are turned into bytes because their limits are little-endian; the rest stays
    // hex text.
    view.Edges = QByteArray::fromHex(image->Read_String_From_Ram_File(Memory_Map::Scan_Edge, Memory_Map::Scan_Edge_Len).toLatin1());
    const QString bitmap = image->Read_String_From_Ram_File(Memory_Map::Channel_Present_Bitmap,
                                                            Memory_Map::Channel_Present_Bitmap_Len);
    const QString records =
        image->Read_String_From_Ram_File(Limits.Channel_Store,
                                          Memory_Map::Memory_Channel_Count * Limits.Channel_Record_Len);
    // Zones and scan lists share one bitmap and one set of records and differ only in their list
    // text.
    view.Zones = {bitmap, records, image->Read_String_From_Ram_File(Memory_Map::Zone_Lists, Memory_Map::Zone_Lists_Len)};
    view.Scan_Lists = {bitmap, records,
                       image->Read_String_From_Ram_File(Memory_Map::Scan_Lists, Memory_Map::Scan_Lists_Len)};
    view.Zone_Names = image->Read_String_From_Ram_File(Memory_Map::Zone_Names, Memory_Map::Zone_Names_Len);
    view.Scan_List_Names = image->Read_String_From_Ram_File(Memory_Map::Scan_List_Names, Memory_Map::Scan_List_Names_Len);
    return view;
}

// Tests the range as stored, without repair, so a set flag with an invalid range is dropped
// instead of silently selecting the default range.
bool SPECTRUM_FORM::isStoredCustomRangeValid(const QString &block, int flag) const
{
    return flag != 0 && isScanRangeValid(Read_Custom_Range(block), Limits);
}

// Chooses the first usable edge, and custom only when there is none. Both come back 0 if even the
// repaired range fails, which happens when the default lies outside the limits.
void SPECTRUM_FORM::pickFirstScanEdge(const Image_View &view, const QString &block, quint32 *mask, int *custom) const
{
    *mask = Pick_First_Scan_Edge_Mask(view.Edges, Limits);
    *custom = *mask != 0 ? 0 : int(isScanRangeValid(repairCustomRange(Read_Custom_Range(block), Limits), Limits));
}

// Unusable edges are left out, so an entry's position says nothing about its edge number; the
// number is stored as the entry's value.
void SPECTRUM_FORM::fillScanEdgeMenu(const Image_View &view, quint32 mask, int custom)
{
    Edge_Popup->list->clear();
    for (int i = 0; i < Spectrum_List_Count; ++i) {
        Scan_Range range;
        QString name;
        if (readScanEdgeRecord(view.Edges, i, &range, &name) && isScanRangeValid(range, Limits))
            Check_Menu_Add_Item(Edge_Popup, name, i, (mask >> i) & 1);
    }
    // Judges the range in the widgets, so setCustomRangeWidgets has to run before this.
    if (isScanRangeValid(readCustomRangeWidgets(), Limits))
        Check_Menu_Add_Item(Edge_Popup, tr("自定义"), Spectrum_Custom_Edge_Value, custom != 0);
    updateEdgeButtonText();
    updateCustomEnabled();
}

void SPECTRUM_FORM::fillZoneMenu(const Image_View &view, quint32 mask)
{
    Zone_Popup->list->clear();
    // A name takes 24 bytes, or 48 digits, so the name of zone 3 starts at digit 144. Zones
    // without a usable channel get no entry.
    for (int i = 0; i < Spectrum_List_Count; ++i)
        if (List_Has_Channel_In_Limits(view.Zones, i, Limits))
            Check_Menu_Add_Item(Zone_Popup, nameFromHexField(view.Zone_Names.mid(48 * i, 48), tr("区域%1").arg(i)), i,
                                (mask >> i) & 1);
    updateZoneButtonText();
}

void SPECTRUM_FORM::fillScanListMenu(const Image_View &view, quint32 mask)
{
    Scan_List_Popup->list->clear();
    for (int i = 0; i < Spectrum_List_Count; ++i)
        if (List_Has_Channel_In_Limits(view.Scan_Lists, i, Limits))
            Check_Menu_Add_Item(Scan_List_Popup,
                                nameFromHexField(view.Scan_List_Names.mid(48 * i, 48), tr("扫描列表%1").arg(i)), i,
                                (mask >> i) & 1);
    updateScanListButtonText();
}

void SPECTRUM_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File)
        return;
    using namespace Spectrum_Byte;
    Loading = true;
    QString block = Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Mode_Settings, Memory_Map::Mode_Settings_Len);
    // A short read still fills the page, with missing fields read as 0, but must not be written
    // back.
    const bool whole = block.size() == 2 * Memory_Map::Mode_Settings_Len;
    const Image_View view = Read_Image_View(Read_Wirte_Temp_File);

    const int stored_mode = readU8Field(block, Mode);
    const int mode = stored_mode < Spectrum_Mode_Count ? stored_mode : Centre_Frequency;
    {
        const QSignalBlocker blocker(ui->comboBox_mode);
        ui->comboBox_mode->setCurrentIndex(mode);
    }
    const int stored_speed = readU8Field(block, Speed);
    {
        const QSignalBlocker blocker(ui->comboBox_speed);
        ui->comboBox_speed->setCurrentIndex(stored_speed < Spectrum_Speed_Count ? stored_speed : 0);
    }

    quint32 edges = readU32Field(block, Edge_Mask);
    int custom = readU8Field(block, Custom_Flag);
    // A flag other than 0 or 1, such as the FF of erased memory, makes the stored mask
    // meaningless, so a selection is picked afresh. Otherwise only usable edges are kept, with a
    // new pick if nothing remains.
    if ((custom == 0xFF && edges == 0xFFFFFFFFu) || (custom != 0 && custom != 1)) {
        pickFirstScanEdge(view, block, &edges, &custom);
    } else {
        edges = filterScanEdgeMask(view.Edges, edges, Limits);
        custom = int(isStoredCustomRangeValid(block, custom));
        if (edges == 0 && custom == 0)
            pickFirstScanEdge(view, block, &edges, &custom);
    }
    // All bits set counts as never stored, not as everything selected. A mask of 5 whose list 2
    // has no usable channel becomes 1; if no bit survives, the first usable list is taken, or 0
    // when there is none.
    auto repaired_list = [this](quint32 stored, const Spectrum_Channel_View &lists) {
        if (stored == 0xFFFFFFFFu)
            return Pick_First_List(lists, Limits);
        const quint32 kept = Filter_List_Mask(lists, stored, Limits);
        return kept != 0 ? kept : Pick_First_List(lists, Limits);
    };
    const quint32 zones = repaired_list(readU32Field(block, Zone_Mask), view.Zones);
    const quint32 scan_lists = repaired_list(readU32Field(block, Scan_List_Mask), view.Scan_Lists);

    const Scan_Range custom_range = repairCustomRange(Read_Custom_Range(block), Limits);
    // The repairs reach the image at once; a block the image does not hold whole is left alone.
    if (whole) {
        writeU32Field(block, Edge_Mask, edges);
        writeU8Field(block, Custom_Flag, custom);
        writeU32Field(block, Zone_Mask, zones);
        writeU32Field(block, Scan_List_Mask, scan_lists);
        Write_Custom_Range(block, custom_range);
        Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Mode_Settings, block.toUpper());
    }

    // The range goes first, because the edge menu decides from these widgets whether to offer the
    // custom entry.
    setCustomRangeWidgets(custom_range);
    fillScanEdgeMenu(view, edges, custom);
    fillZoneMenu(view, zones);
    fillScanListMenu(view, scan_lists);
    updateModeRows(mode);
    // Taken once all widgets are filled, so later differences are user edits. It stays null for a
    // whole block, where edits can be stored.
    Unstored_Baseline = whole ? QString() : Edit_Widget_State(this);
    Loading = false;
}

void SPECTRUM_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    if (!Read_Wirte_Temp_File)
        return;
    using namespace Spectrum_Byte;
    // Read again at save time, so bytes of the block that this page does not own keep their
    // current values.
    QString block = Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Mode_Settings, Memory_Map::Mode_Settings_Len);
    if (block.size() != 2 * Memory_Map::Mode_Settings_Len) {
        // Edits with no bytes to go to: the page shows the document again and says so.
        if (!Unstored_Baseline.isNull() && Edit_Widget_State(this) != Unstored_Baseline) {
            // Reloading also takes a new baseline, so the same edits are not reported a second
            // time.
            Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
            Tell_Edits_Not_Stored(this);
        }
        return;
    }
    const int mode = qMax(0, ui->comboBox_mode->currentIndex());
    const int speed = ui->comboBox_speed->currentIndex();
    writeU8Field(block, Mode, mode);
    writeU8Field(block, Speed, speed >= 0 && speed < Spectrum_Speed_Count ? speed : 0);

    if (mode == Scan_Edges) {
        const Image_View view = Read_Image_View(Read_Wirte_Temp_File);
        // The image may have changed since the menus were filled, so ticked edges are tested again
        // against its present content.
        quint32 edges = filterScanEdgeMask(view.Edges, Check_Menu_Get_Mask(Edge_Popup, Spectrum_List_Count), Limits);
        int custom = int(isCustomEdgeChecked());
        Scan_Range range = repairCustomRange(readCustomRangeWidgets(), Limits);
        // Even a repaired range can fail here, when the limits exclude the default range.
        if (custom && !isScanRangeValid(range, Limits))
            custom = 0;
        if (custom == 0 && edges == 0) {
            pickFirstScanEdge(view, block, &edges, &custom);
            if (custom)
                range = repairCustomRange(readCustomRangeWidgets(), Limits);
        }
        writeU32Field(block, Edge_Mask, edges);
        writeU8Field(block, Custom_Flag, custom);
        // With custom not chosen, the stored range stays as it is and edits to its fields are not
        // saved.
        if (custom == 1)
            Write_Custom_Range(block, range);
    } else if (mode == Zones || mode == Scan_Lists) {
        const Image_View view = Read_Image_View(Read_Wirte_Temp_File);
        const bool zone_mode = mode == Zones;
        const Spectrum_Channel_View &lists = zone_mode ? view.Zones : view.Scan_Lists;
        // Only the mask of the active mode is rewritten; the other one stays as stored. Centre
        // frequency reaches neither branch and saves just mode and speed.
        quint32 mask = Filter_List_Mask(
            lists, Check_Menu_Get_Mask(zone_mode ? Zone_Popup : Scan_List_Popup, Spectrum_List_Count), Limits);
        if (mask == 0)
            mask = Pick_First_List(lists, Limits);
        writeU32Field(block, zone_mode ? Zone_Mask : Scan_List_Mask, mask);
    }
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Mode_Settings, block.toUpper());
}

// setupUi connects this slot through its name, so renaming it or the combo box breaks the link
// without a compile error.
void SPECTRUM_FORM::on_comboBox_mode_currentIndexChanged(int index)
{
    if (!Loading)
        updateModeRows(index);
}

void SPECTRUM_FORM::on_comboBox_custom_mode_currentIndexChanged(int)
{
    // Passing the current step keeps it selected wherever the new modulation still allows it.
    if (!Loading)
        rebuildStepList(Current_Data(ui->comboBox_custom_ts));
}

namespace {

// Initialising this constant performs the registration at program start, so no explicit call is
// needed here.
const bool Registered = Register_Page(Spectrum_Page, Usual_Page_Hooks<SPECTRUM_FORM>());

} // namespace
