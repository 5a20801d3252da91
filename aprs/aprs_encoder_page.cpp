/*
 * Edits the beacon settings: destination, digi path, position, timing and a table of beacon
 * channels. Simple fields map straight to the record, mostly by list row. Table cells hold
 * translated words, which are turned into indices on collection. A frequency makes a row exist;
 * the other cells are filled, emptied or matched to each other when a cell changes, and lists
 * opened over a cell feed the same path. Table_Change_Suspended blocks that path during writes
 * from code. Loaded originals and edit marks let untouched values return to the record as they
 * came.
 */
#include "aprs/aprs_encoder_page.h"
#include "ui_aprs_encoder_page.h"

#include "aprs/aprs_page_fields.h"
#include "aprs/aprs_setting_data.h"
#include "channels/channel_value_lists.h"
#include "channels/custom_double_validator.h"
#include "channels/shared_cell_editors.h"
#include "channels/table_helpers.h"
#include "channels/utf8_byte_limit.h"
#include "shell/scroll_bar_style.h"
#include "shell/page_teardown.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int Row_Count = APRS_Beacon_Channel_Count;
// These numbers tie together the header labels, the loops over the cells and the defaults array,
// so the order can't be changed in one place alone.
constexpr int Column_Freq = 0;
constexpr int Column_Power = 1;
constexpr int Column_WN = 2;
constexpr int Column_Tone_Type = 3;
constexpr int Column_Tone_Value = 4;
constexpr int Column_Count = 5;
constexpr int Default_Power = 2;  // "高功"

const QColor Current_Row_Colour(223, 223, 223);
const QColor Row_Colour(255, 255, 255);

// One arg call fills both places of %1: the row header gets 0 pixels of padding above and below,
// the column header 4.
const char *const Header_Style =
    "QHeaderView::section {\n  background-color: rgba(0, 0, 0, 178);\n  color: rgba(56, 245, 250, 255);\n"
    "  border: 1px solid rgb(255, 255, 255);\n  border-radius: 4px;\n  padding-left: 10px;\n"
    "  padding-right: 10px;\n  padding-top: %1px;\n  padding-bottom: %1px;\n}";

// The grey equals Current_Row_Colour and the arrow has no width, so an open list looks like the
// cell it covers.
const char *const Combo_Style =
    "QComboBox {\n  border: none;\n  background-color: rgba(223, 223, 223, 255);\n  color: rgb(0, 0, 0);\n}\n"
    "QComboBox::drop-down {\n  width: 0px;\n  border: none;\n}\n"
    "QComboBox::down-arrow {\n  image: none;\n}\n"
    "QComboBox QAbstractItemView {\n  background-color: rgba(223, 223, 223, 125);\n  color: rgb(0, 0, 0);\n}\n"
    "QScrollBar:vertical {\n  width: 6px;\n  background: transparent;\n}\n"
    "QScrollBar::handle:vertical {\n  background: rgba(0, 0, 0, 128);\n  border-left: 2px solid grey;\n"
    "  min-height: 30px;\n}\n"
    "QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed, "
    "QScrollBar::handle:vertical:disabled {\n  background: rgba(0, 0, 0, 255);\n}\n"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {\n  height: 0px;\n}";

// A word that is not in the list gives -1 from indexOf and so becomes row 0. An empty cell is
// therefore collected as the first choice.
int Index_In(const QStringList &list, const QString &text)
{
    return qMax(0, list.indexOf(text));
}

// The counterpart for loading: a stored index outside the list shows the first entry, so a power
// of 7 with three powers shows row 0. An empty list gives an empty string.
QString Item_At(const QStringList &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : list.value(0);
}

}  // namespace

APRS_ENCODER_PAGE::APRS_ENCODER_PAGE(QWidget *parent) : QWidget(parent), ui(new Ui::APRS_ENCODER_PAGE)
{
    ui->setupUi(this);
    Style_Scroll_Bars(ui->scrollArea);
    ui->lineEdit_3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z0-9]+")), this));
    // Commas and hyphens are let through here, so several call signs with SSIDs fit in one field.
    ui->lineEdit_23->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[A-Z0-9\\,\\-]+$")), this));
    // The edit counts characters, the field bytes: a Chinese comment must stop where the field does.
    ui->lineEdit_24->setValidator(new Utf8ByteLimitValidator(APRS_Comment_Bytes, this));
    // The ranges start at 0 because the degrees carry no sign; the hemisphere is chosen in
    // comboBox_13 for the latitude and comboBox_12 for the longitude.
    auto *latitude = new CustomDoubleValidator(0, 90, 6, this);
    auto *longitude = new CustomDoubleValidator(0, 180, 6, this);
    auto *altitude = new CustomDoubleValidator(0, 99999.9, 1, this);
    // The default notation of QDoubleValidator would also accept an exponent such as "1e1".
    for (CustomDoubleValidator *v : {latitude, longitude, altitude})
        v->setNotation(QDoubleValidator::StandardNotation);
    ui->lineEdit_5->setValidator(latitude);
    ui->lineEdit_4->setValidator(longitude);
    ui->lineEdit_6->setValidator(altitude);
    // A delegate set for a column wins over the one Setup_Beacon_Channel_Table sets for the whole
    // table. The pattern lets blank text through, which is how a row is freed, and checks
    // characters only; the value itself is corrected after the edit.
    ui->tableWidget->setItemDelegateForColumn(
        Column_Freq, new CustomItemDelegrate(QRegularExpression(QStringLiteral("^\\s*$|^[0-9\\.]+$")), this));
    Setup_Beacon_Channel_Table();
    Fill_ComboBox_Lists();
    Retranslate_Windows_Text();
    // activated and clicked report the user's action, even when the same entry is picked again,
    // and stay quiet when code sets a value. Loading a record thus can't set these marks by
    // itself.
    connect(ui->comboBox_16, QOverload<int>::of(&QComboBox::activated), this, [this] { RF_Send_Beacon_Chosen = true; });
    connect(ui->comboBox_31, QOverload<int>::of(&QComboBox::activated), this, [this] { Beacon_Channel_Chosen = true; });
    connect(ui->checkBox_47, &QCheckBox::clicked, this, [this] { Tx_Side_Tone_Chosen = true; });
}

APRS_ENCODER_PAGE::~APRS_ENCODER_PAGE()
{
    // The widgets outlive ui, which is just a struct of pointers to them, so their signals are
    // dealt with before it is freed.
    Silence_Page_Children(this);
    delete ui;
}

// --- lists ---

void APRS_ENCODER_PAGE::Fill_ComboBox_Lists()
{
    // The row number is the stored value, and the words double as cell texts. Cells are read back
    // by looking their word up in these lists, so after a change of language the table has to be
    // loaded again before it is collected.
    Tx_Power_List = QStringList{tr("低功"), tr("中功"), tr("高功")};
    WN_List = QStringList{tr("宽带"), tr("窄带")};
    Tone_Type_List = QStringList{tr("无"), tr("模拟亚音"), tr("数字亚音")};
    CTCSS_Value_List = CTCSS_Tone_List();
    DTCSS_Value_List = DCS_Code_List();
    NULL_Value_List = QStringList{tr("无")};
    // Row 0 is off, rows 1 to 10 are 1S to 10S, 11 to 20 run from 12S to 30S, 21 to 26 from 35S to
    // 60S and 27 to 50 from 70S to 300S. The step grows with the value, so a row can't be computed
    // with one formula.
    Manual_Beacon_Interval_List = QStringList{tr("关闭")};
    for (int s = 1; s <= 10; ++s)
        Manual_Beacon_Interval_List << tr("%1S").arg(s);
    for (int s = 12; s <= 30; s += 2)
        Manual_Beacon_Interval_List << tr("%1S").arg(s);
    for (int s = 35; s <= 60; s += 5)
        Manual_Beacon_Interval_List << tr("%1S").arg(s);
    for (int s = 70; s <= 300; s += 10)
        Manual_Beacon_Interval_List << tr("%1S").arg(s);
    Off_On_List = Get_On_Off_List();
    Refill(ui->comboBox_11, Manual_Beacon_Interval_List);
    Refill(ui->comboBox_16, Off_On_List);
    // comboBox_31 is read by item data and not by row: row 0 carries the key of the current
    // channel and row 3 carries channel 2. The rows must be there already, since setItemData on a
    // missing row does nothing.
    ui->comboBox_31->setItemData(0, APRS_Current_Channel_Key);
    for (int i = 0; i < APRS_Beacon_Channel_Count; ++i)
        ui->comboBox_31->setItemData(i + 1, i);
    // Setting item data emits no index change, so the hint would otherwise still reflect the state
    // before the data was attached.
    Update_Current_Channel_Hint();
}

// Rebuilds each list in the new language. The table headers and comboBox_31 come before
// Fill_ComboBox_Lists, which attaches data to that box's rows, and the column widths are measured
// last, once the new texts are in place.
void APRS_ENCODER_PAGE::Retranslate_Windows_Text()
{
    // An open list still offers words of the old language, so it is dropped before the texts
    // change.
    Discard_Open_Editors();
    ui->retranslateUi(this);
    QStringList ssid;
    for (int i = 0; i <= 15; ++i)
        ssid << tr("-%1").arg(i);
    Refill(ui->comboBox_5, ssid);
    Refill(ui->comboBox_6, {tr("固定信标"), tr("GPS信标")});
    // The row is stored: 0 is off, 1 to 12 are 5S to 60S, 13 to 20 are 90S to 300S, and minutes
    // follow from row 21, 6MIN, to row 38, 60MIN.
    QStringList auto_interval{tr("关闭")};
    for (int s = 5; s <= 60; s += 5)
        auto_interval << tr("%1S").arg(s);
    for (int s = 90; s <= 300; s += 30)
        auto_interval << tr("%1S").arg(s);
    for (int m = 6; m <= 10; ++m)
        auto_interval << tr("%1MIN").arg(m);
    for (int m = 12; m <= 20; m += 2)
        auto_interval << tr("%1MIN").arg(m);
    for (int m = 25; m <= 60; m += 5)
        auto_interval << tr("%1MIN").arg(m);
    Refill(ui->comboBox_8, auto_interval);
    // Both delay boxes share these 25 rows. There is no entry for off: row 0 is 30MS, row 8 is
    // 120MS and row 24 is 1000MS.
    QStringList delays;
    for (int ms : {30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 210, 240, 270, 300, 350, 400, 450, 500, 600,
                   700, 800, 900, 1000})
        delays << tr("%1MS").arg(ms);
    Refill(ui->comboBox_9, delays);
    Refill(ui->comboBox_10, delays);
    QStringList channels{tr("当前信道")};
    for (int i = 0; i < APRS_Beacon_Channel_Count; ++i)
        channels << tr("%1").arg(i);
    Refill(ui->comboBox_31, channels);
    Refill(ui->comboBox_7, {tr("关闭"), tr("PTT开始"), tr("PTT结束")});
    Refill(ui->comboBox_15, {tr("频段A"), tr("频段B"), tr("频段A+B")});
    Refill(ui->comboBox_13, {tr("N"), tr("S")});
    Refill(ui->comboBox_12, {tr("E"), tr("W")});
    Refill(ui->comboBox_14, {tr("Feet"), tr("Meter")});
    Set_Beacon_Channel_Table_Headers();
    Fill_ComboBox_Lists();
    ui->tableWidget->resizeColumnsToContents();
    Show_Every_Column();
}

// The beacon table never hides a column behind a scroll: the page scrolls sideways instead.
void APRS_ENCODER_PAGE::Show_Every_Column()
{
    QTableWidget *table = ui->tableWidget;
    // Sums the columns, the row header and the frame on both sides. With columns of 500, a header
    // of 40 and a frame of 1 this gives 542. Callers resize the columns first, because length()
    // returns the present widths.
    int width = table->horizontalHeader()->length() + table->verticalHeader()->sizeHint().width()
                + 2 * table->frameWidth();
    // Room for the scroll bar is reserved even while it is hidden, so its appearance does not
    // cover part of the last column.
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += table->verticalScrollBar()->sizeHint().width();
    table->setMinimumWidth(width);
}

void APRS_ENCODER_PAGE::Update_Current_Channel_Hint()
{
    ui->label_call_channel_hint->setVisible(ui->comboBox_31->currentData().toInt() == APRS_Current_Channel_Key);
}

void APRS_ENCODER_PAGE::on_comboBox_31_currentIndexChanged(int)
{
    Update_Current_Channel_Hint();
}

// --- record ---

void APRS_ENCODER_PAGE::Set_Page_Data_From_APRS_Setting_Data(const APRS_Setting_Data *data)
{
    // The boxes take stored numbers as rows; a number outside a list leaves its box without a
    // selection.
    ui->lineEdit_3->setText(data->Dest_Call_Sign);
    ui->comboBox_5->setCurrentIndex(data->Dest_SSID);
    // A custom channel is looked for among the custom items only: a stored 8 is no custom channel,
    // though it is the data of the current-channel item.
    int beacon_channel = -1;
    // The flag wins over the number: when it is 1 the stored channel is not looked at. With the
    // flag at 0 and channel 3, findData returns row 4.
    if (data->Beacon_Use_Current_Channel == 1)
        beacon_channel = ui->comboBox_31->findData(APRS_Current_Channel_Key);
    else if (data->Beacon_Channel >= 0 && data->Beacon_Channel < APRS_Beacon_Channel_Count)
        beacon_channel = ui->comboBox_31->findData(data->Beacon_Channel);
    ui->comboBox_31->setCurrentIndex(beacon_channel);
    Update_Current_Channel_Hint();
    ui->comboBox_6->setCurrentIndex(data->Beacon_Type);
    ui->comboBox_7->setCurrentIndex(data->Manual_Beacon_Mode);
    ui->comboBox_8->setCurrentIndex(data->Auto_Beacon_Interval);
    ui->lineEdit_5->setText(data->Fixed_Latitude);
    ui->comboBox_13->setCurrentIndex(data->Latitude_NS);
    ui->lineEdit_4->setText(data->Fixed_Longitude);
    ui->comboBox_12->setCurrentIndex(data->Longitude_EW);
    ui->lineEdit_6->setText(data->Fixed_Altitude);
    ui->comboBox_14->setCurrentIndex(data->Altitude_Unit);
    ui->comboBox_9->setCurrentIndex(data->Tx_Preamble);
    ui->comboBox_10->setCurrentIndex(data->Tx_End_Delay);
    ui->checkBox_47->setChecked(data->Tx_Side_Tone);
    ui->comboBox_11->setCurrentIndex(data->Manual_Beacon_Interval);
    ui->comboBox_15->setCurrentIndex(data->Manual_Beacon_Band);
    ui->comboBox_16->setCurrentIndex(data->RF_Send_Beacon);
    // The marks come from the record, so a choice made before an earlier collection survives being
    // loaded again.
    RF_Send_Beacon_Chosen = data->Chosen[APRS_Listed_RF_Send_Beacon];
    Beacon_Channel_Chosen = data->Chosen[APRS_Listed_Beacon_Use_Current_Channel];
    Tx_Side_Tone_Chosen = data->Chosen[APRS_Listed_Tx_Side_Tone];
    ui->lineEdit_23->setText(Text_Within_Units(data->Digi_Path, ui->lineEdit_23->maxLength()));
    // The field may hold something other than the full stored path. Both forms are kept, so that
    // collection can tell an untouched field from an edited one and return the stored path
    // unchanged.
    Loaded_Digi_Path = data->Digi_Path;
    Shown_Digi_Path = ui->lineEdit_23->text();
    ui->lineEdit_24->setText(data->Comment_Text);

    // An open editor belongs to the rows being replaced: drop it without taking its text.
    Discard_Open_Editors();
    // Without this each setText would run on_tableWidget_itemChanged, which would mark the
    // frequency as edited and apply defaults and tone rules to a half filled row. It is a counter,
    // so suspended sections can nest.
    ++Table_Change_Suspended;
    for (int k = 0; k < Row_Count; ++k) {
        const APRS_Beacon_Channel &e = data->Beacon_Channel_List[k];
        // The frequency mark starts as false on each load, as it means an edit in this page and
        // has no counterpart in the record.
        Row_Chosen[k] = {e.Power_Chosen, e.WN_Chosen, e.Tone_Chosen, false};
        Loaded_Freq[k] = e.Tx_Freq;
        // No frequency means a free row, whose cells are emptied whatever else the entry holds.
        if (e.Tx_Freq.isEmpty()) {
            for (int c = 0; c < Column_Count; ++c)
                Set_Cell_Text(k, c, QString());
            continue;
        }
        // A stored frequency outside the bands or off the grid is shown moved; it stays stored so
        // until the cell is edited.
        Set_Cell_Text(k, Column_Freq, Normalize_Tx_Freq_Text(e.Tx_Freq));
        Set_Cell_Text(k, Column_Power, Item_At(Tx_Power_List, e.Tx_Power));
        Set_Cell_Text(k, Column_WN, Item_At(WN_List, e.WN));
        Set_Cell_Text(k, Column_Tone_Type, Item_At(Tone_Type_List, e.Tone_Type));
        // "None" is shown in the language of the page, whatever language the record was collected in.
        Set_Cell_Text(k, Column_Tone_Value, e.Tone_Type == 0 ? NULL_Value_List.value(0) : e.Tone_Value);
    }
    --Table_Change_Suspended;
}

// The counterpart of the load. It writes into the record it is given, so where a stored original
// is kept for an untouched field, that original goes back and not the displayed form.
void APRS_ENCODER_PAGE::Get_Page_Data_To_APRS_Setting_Data(APRS_Setting_Data *data)
{
    data->Dest_Call_Sign = ui->lineEdit_3->text();
    Take_Index(ui->comboBox_5, &data->Dest_SSID);
    const int d = ui->comboBox_31->currentData().toInt();
    if (d == APRS_Current_Channel_Key) {
        data->Beacon_Use_Current_Channel = 1;
    } else if (d >= 0 && d < APRS_Beacon_Channel_Count) {
        data->Beacon_Use_Current_Channel = 0;
        data->Beacon_Channel = d;
    }
    Take_Index(ui->comboBox_6, &data->Beacon_Type);
    Take_Index(ui->comboBox_7, &data->Manual_Beacon_Mode);
    Take_Index(ui->comboBox_8, &data->Auto_Beacon_Interval);
    data->Fixed_Latitude = ui->lineEdit_5->text();
    Take_Index(ui->comboBox_13, &data->Latitude_NS);
    data->Fixed_Longitude = ui->lineEdit_4->text();
    Take_Index(ui->comboBox_12, &data->Longitude_EW);
    data->Fixed_Altitude = ui->lineEdit_6->text();
    Take_Index(ui->comboBox_14, &data->Altitude_Unit);
    Take_Index(ui->comboBox_9, &data->Tx_Preamble);
    Take_Index(ui->comboBox_10, &data->Tx_End_Delay);
    data->Tx_Side_Tone = ui->checkBox_47->isChecked();
    Take_Index(ui->comboBox_11, &data->Manual_Beacon_Interval);
    Take_Index(ui->comboBox_15, &data->Manual_Beacon_Band);
    Take_Index(ui->comboBox_16, &data->RF_Send_Beacon);
    data->Chosen[APRS_Listed_RF_Send_Beacon] = RF_Send_Beacon_Chosen;
    data->Chosen[APRS_Listed_Beacon_Use_Current_Channel] = Beacon_Channel_Chosen;
    data->Chosen[APRS_Listed_Tx_Side_Tone] = Tx_Side_Tone_Chosen;
    const QString path = ui->lineEdit_23->text();
    // Compared by text: typing something and restoring the shown path counts as no change.
    data->Digi_Path = path == Shown_Digi_Path ? Loaded_Digi_Path : path;
    data->Comment_Text = ui->lineEdit_24->text();

    for (int k = 0; k < Row_Count; ++k) {
        APRS_Beacon_Channel &e = data->Beacon_Channel_List[k];
        // The cell may show a corrected frequency. While the row has not been edited, the loaded
        // text replaces it, so opening and saving the page does not alter the record. An emptied
        // cell stays empty and frees the row.
        e.Tx_Freq = Cell_Text(k, Column_Freq);
        if (!e.Tx_Freq.isEmpty() && !Row_Chosen[k].Freq && !Loaded_Freq[k].isEmpty())
            e.Tx_Freq = Loaded_Freq[k];
        // A free row is reset as a whole, so no power, tone or mark of its former content stays in
        // the record.
        if (e.Tx_Freq.isEmpty()) {
            e = APRS_Beacon_Channel();
            continue;
        }
        // The three words become indices again, while the tone value below is stored as the text
        // of its cell.
        e.Tx_Power = Index_In(Tx_Power_List, Cell_Text(k, Column_Power));
        e.WN = Index_In(WN_List, Cell_Text(k, Column_WN));
        e.Tone_Type = Index_In(Tone_Type_List, Cell_Text(k, Column_Tone_Type));
        e.Tone_Value = Cell_Text(k, Column_Tone_Value);
        e.Power_Chosen = Row_Chosen[k].Power;
        e.WN_Chosen = Row_Chosen[k].WN;
        e.Tone_Chosen = Row_Chosen[k].Tone;
    }
}

// --- table ---

QString APRS_ENCODER_PAGE::Cell_Text(int row, int column) const
{
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    return item ? item->text() : QString();
}

// A real change of text emits itemChanged, so outside a suspended section this also runs the rules
// for that column. A missing item is skipped, just as Cell_Text reads it as empty.
void APRS_ENCODER_PAGE::Set_Cell_Text(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = ui->tableWidget->item(row, column))
        item->setText(text);
}

// A background is item data too and reports an item change, so callers suspend the handling around
// it.
void APRS_ENCODER_PAGE::Set_Row_Background(int row, const QColor &colour)
{
    for (int c = 0; c < Column_Count; ++c) {
        if (QTableWidgetItem *item = ui->tableWidget->item(row, c))
            item->setBackground(colour);
    }
}

void APRS_ENCODER_PAGE::Setup_Beacon_Channel_Table()
{
    QTableWidget *table = ui->tableWidget;
    Cell_Combo_Style = QString::fromLatin1(Combo_Style);
    // With a precision of 0 the headers measure just the visible cells when they fit sections to
    // their contents.
    table->horizontalHeader()->setResizeContentsPrecision(0);
    table->verticalHeader()->setResizeContentsPrecision(0);
    // Sets the row and column counts, without which setItem would have no cell to put an item
    // into.
    Set_Beacon_Channel_Table_Headers();
    ++Table_Change_Suspended;
    for (int r = 0; r < Row_Count; ++r) {
        for (int c = 0; c < Column_Count; ++c) {
            // The table owns the items. Each cell gets one up front, because Set_Cell_Text fills
            // existing items and creates none.
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
    --Table_Change_Suspended;
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table->setAlternatingRowColors(false);
    table->verticalHeader()->setStyleSheet(QString::fromLatin1(Header_Style).arg(0));
    table->verticalHeader()->setFont(Header_Font());
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setFont(Header_Font());
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStyleSheet(QString::fromLatin1(Header_Style).arg(4));
    Style_Scroll_Bars(table);
    // Tab leaves the table; Return or Alt+Down opens a cell as a double click does.
    table->setTabKeyNavigation(false);
    table->setItemDelegate(new TableCellDelegate(this));
    // The keys go through the same slot as the mouse, so the rules for free rows and tone lists
    // hold for both.
    Open_Cells_By_Key(table, [this](int row, int column) { on_tableWidget_cellDoubleClicked(row, column); });
}

// Also runs after a change of language; the counts are then the same as before, so the items in
// the table stay. The number of labels has to match Column_Count.
void APRS_ENCODER_PAGE::Set_Beacon_Channel_Table_Headers()
{
    const QStringList columns{tr("发码频率[MHz]"), tr("发码功率"), tr("宽窄带"), tr("亚音类型"), tr("亚音数值")};
    ui->tableWidget->setColumnCount(columns.size());
    ui->tableWidget->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int r = 0; r < Row_Count; ++r)
        rows << tr("%1").arg(r);
    ui->tableWidget->setRowCount(rows.size());
    ui->tableWidget->setVerticalHeaderLabels(rows);
}

// Loading and editing both pass through here, so a frequency looks the same whichever way it got
// into the cell.
QString APRS_ENCODER_PAGE::Normalize_Tx_Freq_Text(const QString &text) const
{
    return Normalize_Beacon_Tx_Freq_Text(text);
}

// Expects the change handling to be suspended by its caller, since it writes to its own cell and
// its neighbours. The mark is set before the text is examined, so a cleared row counts as edited
// too.
void APRS_ENCODER_PAGE::Tx_Freq_Cell_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    if (row >= 0 && row < Row_Count)
        Row_Chosen[row].Freq = true;
    if (item->text().isEmpty()) {
        for (int c = Column_Power; c < Column_Count; ++c)
            Set_Cell_Text(row, c, QString());
        return;
    }
    item->setText(Normalize_Tx_Freq_Text(item->text()));
    // Listed in column order from Column_Power, so column 3, the tone type, takes entry 2. Cells
    // that hold something are left alone: a new row gets high power, wide band and no tone, while
    // a changed frequency keeps the row's settings.
    const QString defaults[] = {Tx_Power_List.value(Default_Power), WN_List.value(0), Tone_Type_List.value(0),
                                NULL_Value_List.value(0)};
    for (int c = Column_Power; c < Column_Count; ++c) {
        if (Cell_Text(row, c).isEmpty())
            Set_Cell_Text(row, c, defaults[c - Column_Power]);
    }
}

// Keeps the tone value in line with its type. A value that occurs in the new type's list stays,
// any other is replaced by that list's first entry, and no tone forces the word for none. A type
// that is not in the list changes nothing.
void APRS_ENCODER_PAGE::Tone_Type_Cell_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    const int type = Tone_Type_List.indexOf(item->text());
    const QString value = Cell_Text(row, Column_Tone_Value);
    if (type == 0)
        Set_Cell_Text(row, Column_Tone_Value, NULL_Value_List.value(0));
    else if (type == 1 && !CTCSS_Value_List.contains(value))
        Set_Cell_Text(row, Column_Tone_Value, CTCSS_Value_List.value(0));
    else if (type == 2 && !DTCSS_Value_List.contains(value))
        Set_Cell_Text(row, Column_Tone_Value, DTCSS_Value_List.value(0));
}

void APRS_ENCODER_PAGE::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    if (Table_Change_Suspended || !item)
        return;
    // The rules below write to cells themselves; the counter stops those writes from entering this
    // slot again.
    ++Table_Change_Suspended;
    // Fixed sections keep the headers from measuring again after each write. The columns return to
    // automatic width once at the end, and the table's minimum width is then taken from the
    // result.
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (item->column() == Column_Freq)
        Tx_Freq_Cell_Changed(item);
    else if (item->column() == Column_Tone_Type)
        Tone_Type_Cell_Changed(item);
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Show_Every_Column();
    --Table_Change_Suspended;
}

// In a row with a frequency, the other columns open a list here, while the frequency cell is left
// to the view's own editor. In a free row any column leads to the frequency cell.
void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked(int row, int column)
{
    QTableWidget *table = ui->tableWidget;
    if (column == Column_Freq)
        table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    if (!Cell_Text(row, Column_Freq).isEmpty()) {
        if (column == Column_Power) {
            on_tableWidget_cellDoubleClicked_Tx_Power(row, column);
        } else if (column == Column_WN) {
            on_tableWidget_cellDoubleClicked_WN(row, column);
        } else if (column == Column_Tone_Type) {
            on_tableWidget_cellDoubleClicked_Tone_Type(row, column);
        } else if (column == Column_Tone_Value) {
            // The type shown in the row decides which list is offered, so a tone of the wrong kind
            // can't be picked.
            const QString type = Cell_Text(row, Column_Tone_Type);
            if (type == Tone_Type_List.value(1))
                on_tableWidget_cellDoubleClicked_CTCSS_Value(row, column);
            else if (type == Tone_Type_List.value(2))
                on_tableWidget_cellDoubleClicked_DTCSS_Value(row, column);
            else
                on_tableWidget_cellDoubleClicked_NULL(row, column);
        }
        return;
    }
    // A free row always starts with its frequency.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    ++Table_Change_Suspended;
    QTableWidgetItem *freq = table->item(row, Column_Freq);
    table->editItem(freq);
    // The view handles the double click itself after this slot returns. With that trigger removed
    // it does not open a second editor on the clicked cell; the next change of current cell brings
    // the trigger back.
    table->setEditTriggers(QAbstractItemView::EditKeyPressed);
    table->scrollToItem(freq);
    table->clearSelection();
    --Table_Change_Suspended;
}

// This opener and those after it differ just in the list they pass on.
void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_Tx_Power(int row, int column)
{
    Open_Cell_Combo_Editor(row, column, Tx_Power_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_WN(int row, int column)
{
    Open_Cell_Combo_Editor(row, column, WN_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_Tone_Type(int row, int column)
{
    Open_Cell_Combo_Editor(row, column, Tone_Type_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_CTCSS_Value(int row, int column)
{
    Open_Cell_Combo_Editor(row, column, CTCSS_Value_List);
}

void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_DTCSS_Value(int row, int column)
{
    Open_Cell_Combo_Editor(row, column, DTCSS_Value_List);
}

// The list has one entry, so a row without a tone can't be given a value until its type is
// changed.
void APRS_ENCODER_PAGE::on_tableWidget_cellDoubleClicked_NULL(int row, int column)
{
    Open_Cell_Combo_Editor(row, column, NULL_Value_List);
}

void APRS_ENCODER_PAGE::Open_Cell_Combo_Editor(int row, int column, const QStringList &items)
{
    // There is one set of editor fields for the whole table, so the previous list has to be
    // finished before they are overwritten.
    Settle_Cell_Combo_Editor();
    auto *combo = new QComboBox(ui->tableWidget);
    combo->setFrame(false);
    QFont font(QStringLiteral("Segoe UI"), 11);
    font.setBold(false);
    font.setItalic(false);
    combo->setFont(font);
    combo->setStyleSheet(Cell_Combo_Style);
    combo->addItems(items);
    // A text that is not in the list gives -1 and leaves the box without a selection.
    combo->setCurrentIndex(items.indexOf(Cell_Text(row, column)));
    ui->tableWidget->setCellWidget(row, column, combo);
    // Recorded before the popup opens, because picking an entry and dropping the editor both find
    // their cell through these fields.
    Cell_Combo_Editor = combo;
    Cell_Editor_Row = row;
    Cell_Editor_Column = column;
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, &APRS_ENCODER_PAGE::on_combox_item_changed);
    Make_List_Cell_Editor(combo, ui->tableWidget, [this] { Drop_Cell_Combo_Editor(); });
    combo->showPopup();
}

// Finishes a list when the user moves on: one that still counts as open hands its text to the
// cell, any other is removed without a change.
void APRS_ENCODER_PAGE::Settle_Cell_Combo_Editor()
{
    if (Cell_Editor_Row == -1 || Cell_Editor_Column == -1)
        return;
    // A list closed unpicked is on its way out with no change.
    if (List_Cell_Editor_Open(Cell_Combo_Editor))
        Close_Cell_Combo_Editor();
    else
        Drop_Cell_Combo_Editor();
}

// Can be called with no editor open. The row of -1 is the sign for that; the column keeps its old
// number. The cell's text is not touched, so no rule runs.
void APRS_ENCODER_PAGE::Drop_Cell_Combo_Editor()
{
    if (Cell_Editor_Row != -1 && Cell_Combo_Editor) {
        Cell_Combo_Editor->hidePopup();
        ui->tableWidget->removeCellWidget(Cell_Editor_Row, Cell_Editor_Column);
    }
    Cell_Combo_Editor = nullptr;
    Cell_Editor_Row = -1;
}

// Marks the choice first, because closing the editor resets the row it belongs to. Tone type and
// tone value share one mark. Picking the entry that was already shown sets the mark as well.
void APRS_ENCODER_PAGE::on_combox_item_changed(int)
{
    if (Cell_Editor_Row >= 0 && Cell_Editor_Row < Row_Count) {
        Row_Choices &chosen = Row_Chosen[Cell_Editor_Row];
        if (Cell_Editor_Column == Column_Power)
            chosen.Power = true;
        else if (Cell_Editor_Column == Column_WN)
            chosen.WN = true;
        else if (Cell_Editor_Column == Column_Tone_Type || Cell_Editor_Column == Column_Tone_Value)
            chosen.Tone = true;
    }
    Close_Cell_Combo_Editor();
}

// Takes the editor's text into its cell and removes the editor.
void APRS_ENCODER_PAGE::Close_Cell_Combo_Editor()
{
    if (Cell_Editor_Row == -1 || !Cell_Combo_Editor)
        return;
    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QString text = Cell_Combo_Editor->currentIndex() >= 0 ? Cell_Combo_Editor->currentText() : QString();
    // Copied, because the fields are reset before the text is set. The change handler that setting
    // the text starts then finds no editor in use.
    const int row = Cell_Editor_Row;
    const int column = Cell_Editor_Column;
    Cell_Combo_Editor->hidePopup();
    table->removeCellWidget(row, column);  // deleted later, after its own signal returns
    Cell_Combo_Editor = nullptr;
    Cell_Editor_Row = -1;
    // Handled as an edit: a new tone type applies the tone rule at once.
    Set_Cell_Text(row, column, text);
    // Alignment and colour are item changes as well, but not edits, so they are kept from the
    // handler.
    ++Table_Change_Suspended;
    if (QTableWidgetItem *item = table->item(row, column)) {
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(Current_Row_Colour);
    }
    --Table_Change_Suspended;
    table->setFocus();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Removes the list editor and any open line editor without taking their text.
void APRS_ENCODER_PAGE::Discard_Open_Editors()
{
    QTableWidget *table = ui->tableWidget;
    Drop_Cell_Combo_Editor();
    // Line editors of the view are direct children of its viewport, and the cell under an editor's
    // centre tells which delegate it belongs to. closeEditor without a preceding commitData throws
    // the typed text away.
    for (QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QModelIndex index = table->indexAt(editor->geometry().center());
        if (QAbstractItemDelegate *delegate = table->itemDelegate(index))
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void APRS_ENCODER_PAGE::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int)
{
    QTableWidget *table = ui->tableWidget;
    Settle_Cell_Combo_Editor();
    // Triggers are off when there is no current column, and otherwise return to double click and
    // edit key, which also undoes the limit set when a free row was opened.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (currentColumn >= 0 && currentColumn < Column_Count)
        table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    if (currentRow == previousRow)
        return;
    // Repaints just the two rows involved. Either can be -1, for example when nothing was current
    // before, and is then skipped.
    ++Table_Change_Suspended;
    if (currentRow >= 0 && currentRow < Row_Count)
        Set_Row_Background(currentRow, Current_Row_Colour);
    if (previousRow >= 0 && previousRow < Row_Count)
        Set_Row_Background(previousRow, Row_Colour);
    --Table_Change_Suspended;
}
