/*
 * Shows the scan-edge block as a table of named frequency ranges, each with a step and a mode
 * selector, and two popups that tick the edges of bands A and B. A load only numbers a request;
 * the block is read into the cells when the page is visible. Edits pass through one cell handler
 * or the selector handlers, which correct the row, rebuild the popups and mark what was touched. A
 * save merges the edited rows into the stored block and relies on those marks to keep what the
 * table cannot show. Guard mutes the handlers while the code itself writes.
 */
#include "zones/scan_edge_set_form.h"
#include "ui_scan_edge_set_form.h"

#include "channels/shared_cell_editors.h"
#include "channels/channel_value_lists.h"
#include "channels/table_helpers.h"
#include "channels/utf8_byte_limit.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/text_room.h"
#include "shell/scroll_bar_style.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "zones/band_check_menu.h"
#include "zones/cell_editor_discard.h"
#include "zones/list_block_codec.h"
#include "zones/scan_edge_block.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpression>
#include <QTimer>

namespace {

constexpr int Name_Column = 0;
constexpr int Low_Column = 1;
constexpr int High_Column = 2;
constexpr int Step_Column = 3;
constexpr int Mode_Column = 4;
constexpr int Name_Byte_Limit = 24;
constexpr quint64 One_Mhz = 1000000;

// The page registers itself while the program's static objects are initialised, before any form
// exists.
const bool Registered = Register_Page(Scan_Edge_Set_Page, Usual_Page_Hooks<SCAN_EDGE_SET_FORM>());

const char Cell_Combo_Style[] =
    "QComboBox {border: none;outline: none;margin: 0px;padding: 2px 4px;background-color: white;color: black;}"
    "QComboBox:hover, QComboBox:focus, QComboBox:on {background-color: white;color: black;border: none;}"
    "QComboBox::drop-down {width: 0px;border: none;}QComboBox::down-arrow {image: none;width: 0px;}"
    "QComboBox QAbstractItemView {border: 1px solid rgba(0, 0, 0, 12%);background-color: white;outline: none;"
    "selection-background-color: rgba(204, 229, 255, 220);selection-color: black;}";

void styleCellCombo(QComboBox *selector)
{
    // The keys stay with the table: its arrows move the cursor, and Return or Alt+Down opens the
    // selector's list (a selector with the focus would change its value on an arrow).
    selector->setFocusPolicy(Qt::NoFocus);
    selector->setFrame(false);
    selector->setAttribute(Qt::WA_StyledBackground, true);
    selector->setStyleSheet(QLatin1String(Cell_Combo_Style));
}

// The refill runs with signals blocked, so it does not count as a choice by the user. The previous
// blocking state is put back, which lets callers nest.
void fillModeCombo(QComboBox *selector, int code)
{
    if (!selector)
        return;
    const bool blocked = selector->blockSignals(true);
    selector->clear();
    const char *const modes[] = {QT_TRANSLATE_NOOP("SCAN_EDGE_SET_FORM", "FM"),
                                 QT_TRANSLATE_NOOP("SCAN_EDGE_SET_FORM", "FM-N"),
                                 QT_TRANSLATE_NOOP("SCAN_EDGE_SET_FORM", "AM"),
                                 QT_TRANSLATE_NOOP("SCAN_EDGE_SET_FORM", "AM-N")};
    for (int m = 0; m < Scan_Edge_Block::Mode_Count; ++m)
        selector->addItem(QCoreApplication::translate("SCAN_EDGE_SET_FORM", modes[m]), m);
    selector->setCurrentIndex(code >= 0 && code < Scan_Edge_Block::Mode_Count ? code : 0);
    selector->blockSignals(blocked);
}

// Reads the item's data instead of its index, because the step list may lack the 8.33 kHz entry
// and the items after it then sit one place lower than their codes. An empty selector or unusable
// data gives 0.
uint comboCode(QComboBox *selector)
{
    if (!selector || selector->count() == 0)
        return 0;
    int index = selector->currentIndex();
    if (index < 0 || index >= selector->count())
        index = 0;
    QVariant data = selector->itemData(index, Qt::UserRole);
    if (!data.isValid())
        data = selector->itemData(0, Qt::UserRole);
    bool ok = false;
    const uint code = data.toUInt(&ok);
    return ok ? code : 0;
}

void setBlankCell(QTableWidget *table, int row, int column)
{
    if (!table || row < 0 || column < 0)
        return;
    auto *item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    // The cell is neither editable nor selectable; it merely lies under the selector. setItem
    // hands the item to the table and deletes the one before it.
    item->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, column, item);
}

}  // namespace

// The order matters: the limits come before any row is checked, the popups before
// Retranslate_Windows_Text rebuilds their lists, and the step texts before the first step selector
// is filled.
SCAN_EDGE_SET_FORM::SCAN_EDGE_SET_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::SCAN_EDGE_SET_FORM)
{
    ui->setupUi(this);
    System_Config settings;
    // A missing or non-decimal limit is the shipped one, never 0.
    auto hz = [&settings](const QString &key) { return uint(qMax(0, Settings_Int(settings, key))); };
    Limit_Low = hz(Settings_Key::FREQ_LIMIT_LEFT());
    Limit_High = hz(Settings_Key::FREQ_LIMIT_RIGHT());

    for (QToolButton *anchor : {ui->comboBandA, ui->comboBandB}) {
        Style_Popup_Tool_Button(anchor);
        anchor->setToolTip(QString());
        anchor->setStatusTip(QString());
    }
    setupBandMenus();
    ui->verticalLayout_2->setStretch(1, 1);
    ui->verticalLayout->setStretch(2, 1);

    All_Step_Texts = Step_Code_Texts();

    // The pattern still lets through texts such as "1.2.3"; parseMhzToHz refuses those later.
    auto *frequency = new CustomItemDelegrate(QRegularExpression(QStringLiteral("^[0-9\\.]*$")), this);
    ui->tableWidget->setItemDelegateForColumn(Low_Column, frequency);
    ui->tableWidget->setItemDelegateForColumn(High_Column, frequency);
    ui->tableWidget->setItemDelegateForColumn(Name_Column, new Utf8ByteLimitNameDelegate(Name_Byte_Limit, this));

    // Placing an item makes the table report a change, which must not be taken for an edit.
    Guard = true;
    ui->tableWidget->setRowCount(Row_Count);
    for (int r = 0; r < Row_Count; ++r) {
        for (int c = Name_Column; c <= High_Column; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            ui->tableWidget->setItem(r, c, item);
        }
        setBlankCell(ui->tableWidget, r, Step_Column);
        setBlankCell(ui->tableWidget, r, Mode_Column);
        ensureStepCombo(r);
        fillStepCombo(Step[r], Scan_Edge_Block::Step_5k);
    }
    Guard = false;
    ui->tableWidget->setTabKeyNavigation(false);
    Open_Cells_By_Key(ui->tableWidget, [this](int row, int column) {
        // Other columns have no selector here, and a row without a valid range has its selectors
        // hidden, so the key opens nothing there.
        QComboBox *selector = column == Step_Column ? Step_Selector(row) : column == Mode_Column ? Mode_Selector(row) : nullptr;
        if (selector && selector->isVisible() && selector->isEnabled())
            selector->showPopup();
    });
    Retranslate_Windows_Text();
    Style_Table();
    fitTableWidth();
    Q_UNUSED(Registered);
}

SCAN_EDGE_SET_FORM::~SCAN_EDGE_SET_FORM()
{
    Silence_Page_Children(this);
    delete ui;
}

QTableWidget *SCAN_EDGE_SET_FORM::Table() const
{
    return ui->tableWidget;
}

QToolButton *SCAN_EDGE_SET_FORM::Band_Button(int band) const
{
    return band ? ui->comboBandB : ui->comboBandA;
}

// Loading, showing and saving all ask this first; before the first load Image is null.
bool SCAN_EDGE_SET_FORM::Image_Ready() const
{
    return Image && Image->Ensure_Addr_Index_Ready();
}

// --- selectors ---

void SCAN_EDGE_SET_FORM::Place_Selector(int row, int column, QComboBox *selector, bool shown)
{
    // The selector lives in a holder that stays in its cell: taking a cell widget out of a Qt 5
    // table deletes it, and the selector must keep its code while the range is invalid.
    QWidget *holder = ui->tableWidget->cellWidget(row, column);
    // One holder per cell, made on first use and owned by the table from then on.
    if (!holder) {
        holder = new QWidget;
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        ui->tableWidget->setCellWidget(row, column, holder);
    }
    // A new selector is a child of the page; adding it to the layout moves it into the holder.
    // Later calls find it there and skip this.
    if (selector->parentWidget() != holder)
        holder->layout()->addWidget(selector);
    // Hiding keeps the selected code, so a row whose range becomes valid again shows its former
    // step and mode.
    selector->setVisible(shown);
    selector->setEnabled(shown);
    Fit_Selector_Column(selector, column);
}

// A column as wide as its selectors' longest item needs in the font in use (the grid line takes a
// pixel of the cell), the rows as high as their text.
void SCAN_EDGE_SET_FORM::Fit_Selector_Column(QComboBox *selector, int column)
{
    // Grows the rows and the column but does not shrink them, so the widest selector met so far
    // decides.
    QTableWidget *table = ui->tableWidget;
    const int height = selector->fontMetrics().height() + (table->showGrid() ? 1 : 0);
    if (height > table->verticalHeader()->defaultSectionSize())
        table->verticalHeader()->setDefaultSectionSize(height);
    const int need = Combo_Box_Need_Width(selector) + (table->showGrid() ? 1 : 0);
    if (need <= table->columnWidth(column))
        return;
    table->setColumnWidth(column, need);
    fitTableWidth();
}

// Does nothing for a row that has its selector, so callers may ask freely before using Step[row].
void SCAN_EDGE_SET_FORM::ensureStepCombo(int row)
{
    if (row < 0 || row >= Row_Count || Step[row])
        return;
    auto *selector = new QComboBox(this);
    styleCellCombo(selector);
    // Stored before the fill, because fillStepCombo finds the row by comparing this pointer.
    Step[row] = selector;
    fillStepCombo(selector, Scan_Edge_Block::Step_5k);
    selector->setEnabled(false);
    selector->hide();
    connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, row] { Step_Changed(row); });
    Place_Selector(row, Step_Column, selector, false);
}

// The mode counterpart of ensureStepCombo, equally free to call again; a new selector starts at
// code 0, which is FM.
void SCAN_EDGE_SET_FORM::ensureModeCombo(int row)
{
    if (row < 0 || row >= Row_Count || Mode[row])
        return;
    auto *selector = new QComboBox(this);
    styleCellCombo(selector);
    Mode[row] = selector;
    fillModeCombo(selector, 0);
    selector->setEnabled(false);
    selector->hide();
    connect(selector, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, row] { Mode_Changed(row); });
    // A pick of the item already shown is a choice too: a mode byte past the list then becomes it.
    connect(selector, QOverload<int>::of(&QComboBox::activated), this, [this, row] {
        if (!Guard)
            Modes_Picked |= 1u << row;
    });
    Place_Selector(row, Mode_Column, selector, false);
}

// Rebuilds the list for the row's current mode and keeps the code if it is still offered. The mode
// selector therefore has to hold its new value before this runs.
void SCAN_EDGE_SET_FORM::fillStepCombo(QComboBox *selector, int code)
{
    if (!selector)
        return;
    const bool blocked = selector->blockSignals(true);
    selector->clear();
    int row = -1;
    for (int r = 0; r < Row_Count; ++r) {
        if (Step[r] == selector)
            row = r;
    }
    // Modes 2 and 3 are AM and AM-N. A row without a mode selector is treated as FM.
    const bool am = row >= 0 && Mode[row] && comboCode(Mode[row]) >= uint(Scan_Edge_Block::Mode_AM);
    // 8.33 kHz goes with AM alone.
    for (int c = 0; c < All_Step_Texts.size(); ++c) {
        if (am || c != Scan_Edge_Block::Step_8_33k)
            selector->addItem(All_Step_Texts.at(c), c);
    }
    // A code that is not in the list falls back to code 0 with AM and to 5 kHz otherwise. A row on
    // 8.33 kHz that is switched to FM thus ends on 5 kHz.
    int index = selector->findData(code);
    if (index < 0)
        index = selector->findData(am ? 0 : Scan_Edge_Block::Step_5k);
    selector->setCurrentIndex(index < 0 ? 0 : index);
    selector->blockSignals(blocked);
    Fit_Selector_Column(selector, Step_Column);
}

// Refills the items in the current language and keeps the code. Rows without a valid range are
// left as they are.
void SCAN_EDGE_SET_FORM::refreshModeCombo(int row)
{
    if (row < 0 || row >= Row_Count || !isRowRangeValid(row))
        return;
    ensureModeCombo(row);
    fillModeCombo(Mode[row], int(comboCode(Mode[row])));
}

void SCAN_EDGE_SET_FORM::refreshStepCombo(int row)
{
    if (row < 0 || row >= Row_Count)
        return;
    ensureStepCombo(row);
    if (isRowRangeValid(row))
        fillStepCombo(Step[row], int(comboCode(Step[row])));
}

// Mode goes before step, as the steps on offer depend on the mode; visibility is settled last.
void SCAN_EDGE_SET_FORM::refreshRow(int row)
{
    refreshModeCombo(row);
    refreshStepCombo(row);
    syncRowEditors(row);
}

// Creates missing selectors and shows both exactly when the row's two frequencies form a valid
// range.
void SCAN_EDGE_SET_FORM::syncRowEditors(int row)
{
    if (row < 0 || row >= Row_Count)
        return;
    ensureStepCombo(row);
    ensureModeCombo(row);
    const bool valid = isRowRangeValid(row);
    Place_Selector(row, Step_Column, Step[row], valid);
    Place_Selector(row, Mode_Column, Mode[row], valid);
}

void SCAN_EDGE_SET_FORM::refreshAllRows()
{
    for (int r = 0; r < Row_Count; ++r)
        syncRowEditors(r);
    ui->tableWidget->viewport()->update();
}

// Empties name, low and high. The selectors keep their codes; the caller's refresh hides them,
// since an empty range is not valid.
void SCAN_EDGE_SET_FORM::clearRow(int row)
{
    if (row < 0 || row >= Row_Count)
        return;
    // The former value is restored instead of false, so a call made under Guard does not switch
    // the handlers back on.
    const bool was = Guard;
    Guard = true;
    for (int c = Name_Column; c <= High_Column; ++c) {
        if (QTableWidgetItem *item = ui->tableWidget->item(row, c))
            item->setText(QString());
    }
    Guard = was;
}

void SCAN_EDGE_SET_FORM::Set_Cell_Text(int row, int column, const QString &text)
{
    QTableWidgetItem *item = ui->tableWidget->item(row, column);
    if (!item || item->text() == text)
        return;
    // Without Guard this write would come back through the cell handler as an edit by the user.
    const bool was = Guard;
    Guard = true;
    item->setText(text);
    Guard = was;
}

// Fills in a name for a valid row whose name is blank. Numbering starts at 0, so the first row
// becomes "Edge 0".
void SCAN_EDGE_SET_FORM::applyDefaultName(int row)
{
    if (row < 0 || row >= Row_Count || !isRowRangeValid(row))
        return;
    QTableWidgetItem *name = ui->tableWidget->item(row, Name_Column);
    if (name && name->text().trimmed().isEmpty())
        Set_Cell_Text(row, Name_Column, tr("Edge %1").arg(row));
}

void SCAN_EDGE_SET_FORM::Step_Changed(int row)
{
    if (Guard)
        return;
    Edited = true;
    // Bit r stands for row r. buildBlockFromRows reads it to tell an edited row from a stored
    // record that merely cannot be shown.
    Rows_Edited |= 1u << row;
    refreshRow(row);
    rebuildBandMenus();
    refreshAllRows();
}

// The step list is refreshed before the popups are rebuilt, because a change from AM to FM may
// replace the step, and isRowValid judges both together.
void SCAN_EDGE_SET_FORM::Mode_Changed(int row)
{
    if (Guard)
        return;
    Edited = true;
    Rows_Edited |= 1u << row;
    // From now on Keep_Unedited_Bytes no longer puts back a stored mode byte past the list.
    Modes_Picked |= 1u << row;
    refreshStepCombo(row);
    refreshAllRows();
    rebuildBandMenus();
}

// --- row conditions ---

QString SCAN_EDGE_SET_FORM::Frequency_Cell_Text(int row, int column) const
{
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    return item ? item->text() : QString();
}

// Judges the two frequencies alone: both readable, not zero, in order and within the limits. It
// decides whether the selectors show, so it must not depend on their values.
bool SCAN_EDGE_SET_FORM::isRowRangeValid(int row) const
{
    if (row < 0 || row >= Row_Count || !ui->tableWidget->item(row, Low_Column) ||
        !ui->tableWidget->item(row, High_Column))
        return false;
    const QString low_text = Frequency_Cell_Text(row, Low_Column).trimmed();
    const QString high_text = Frequency_Cell_Text(row, High_Column).trimmed();
    uint low = 0, high = 0;
    if (low_text.isEmpty() || high_text.isEmpty() || !parseMhzToHz(low_text, low) || !parseMhzToHz(high_text, high))
        return false;
    return low != 0 && high != 0 && low >= Limit_Low && high <= Limit_High && low <= high;
}

// The stricter test for the band popups: step and mode must also fit together, as a saved record
// requires. It is not const because it may create the selectors it reads.
bool SCAN_EDGE_SET_FORM::isRowValid(int row)
{
    if (row < 0 || row >= Row_Count)
        return false;
    ensureStepCombo(row);
    ensureModeCombo(row);
    uint low = 0, high = 0;
    if (!parseMhzToHz(Frequency_Cell_Text(row, Low_Column), low) ||
        !parseMhzToHz(Frequency_Cell_Text(row, High_Column), high) || low == 0 || high == 0)
        return false;
    return isEdgeRecordValid(low, high, uchar(comboCode(Step[row])), uchar(comboCode(Mode[row])), Limit_Low,
                             Limit_High);
}

// --- cell edits ---

void SCAN_EDGE_SET_FORM::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    // Handles what the user typed into name, low or high. Writes by the code itself come with
    // Guard set and end here, which also stops the corrections below from calling this again.
    if (!item || Guard || !item->tableWidget())
        return;
    const int column = item->column();
    const int row = item->row();
    if (column <= High_Column) {
        Edited = true;
        if (row >= 0 && row < Row_Count)
            Rows_Edited |= 1u << row;
    }
    if (column == Name_Column) {
        QString text = item->text();
        // The limit counts UTF-8 bytes, not characters, to fit the 24 bytes of the stored name.
        Utf8_Chop_To_Byte_Limit(text, Name_Byte_Limit);
        if (text != item->text())
            Set_Cell_Text(row, column, text);
    } else if (column == Low_Column || column == High_Column) {
        const QString text = item->text().trimmed();
        uint f = 0;
        bool read = !text.isEmpty() && parseMhzToHz(text, f);
        // A number too large to read lies above every limit, as one just above the highest does.
        static const QRegularExpression number(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
        // "5000" is a number that parseMhzToHz refuses as too large, so it is taken as the upper
        // limit. "1.2.3" does not match: it stays as typed and the row is not valid.
        if (!read && number.match(text).hasMatch()) {
            f = Limit_High;
            read = true;
        }
        if (read) {
            // With limits of 100 and 500 MHz, 50 becomes 100.000000 and 600 becomes 500.000000.
            // Zero is not raised to the limit but empties the cell. Should the limits be the wrong
            // way round, the high one is used.
            if (f != 0) {
                if (f < Limit_Low)
                    f = Limit_Low > Limit_High ? Limit_High : Limit_Low;
                if (f > Limit_High)
                    f = Limit_High;
            }
            Set_Cell_Text(row, column, f == 0 ? QString() : Hz_To_Mhz_Text(f));
        }
        if (column == Low_Column) {
            uint low = 0;
            // Emptying the low frequency, or typing zero, removes the whole edge with its name and
            // high frequency.
            if (Frequency_Cell_Text(row, Low_Column).trimmed().isEmpty()) {
                clearRow(row);
            } else if (ui->tableWidget->item(row, High_Column) &&
                       parseMhzToHz(Frequency_Cell_Text(row, Low_Column), low) && low >= Limit_Low &&
                       low <= Limit_High && low != 0) {
                // The high frequency follows only when it cannot stand with the new low one.
                uint high = 0;
                const bool high_ok = parseMhzToHz(Frequency_Cell_Text(row, High_Column), high) && high != 0 &&
                                     high >= Limit_Low && high <= Limit_High && high >= low;
                // With low 145 and high 144 the high cell becomes 146.000000, or the upper limit
                // if that is less; a high of 150 would stay. The sum is taken in 64 bits because
                // low plus 1 MHz may exceed 32.
                if (!high_ok)
                    Set_Cell_Text(row, High_Column, Hz_To_Mhz_Text(qMin<quint64>(quint64(low) + One_Mhz, Limit_High)));
            }
        }
    } else {
        return;
    }
    // The row is settled first, then named, and the popups are rebuilt after that since they list
    // the valid rows by name.
    if (row >= 0 && row < Row_Count)
        refreshRow(row);
    applyDefaultName(row);
    rebuildBandMenus();
    refreshAllRows();
}

// --- loading ---

void SCAN_EDGE_SET_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    Image = Read_Wirte_Temp_File;
    if (!Image_Ready())
        return;
    // A waiting timer carries the number of an earlier request, which the next line makes stale.
    if (Apply_Timer)
        Apply_Timer->stop();
    // Each load gets its own number, and Applied below Requested means that the table is behind
    // the image. A hidden page leaves the reading to showEvent.
    ++Requested;
    if (isVisible())
        applyRamToUi(Requested);
}

void SCAN_EDGE_SET_FORM::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitTableWidth();
    // A load arrived while the page was hidden. It is applied after the show event, not inside it.
    if (Image_Ready() && Applied < Requested) {
        scheduleApply(Requested);
        return;
    }
    refreshAllRows();
}

void SCAN_EDGE_SET_FORM::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTableWidth();
}

// Reuses one timer, so of several requests the last one counts. With a delay of 0 it fires once
// control is back in the event loop. If the page is hidden again by then, nothing is read, and the
// next show schedules it anew because Applied is still behind.
void SCAN_EDGE_SET_FORM::scheduleApply(quint64 generation)
{
    if (!Apply_Timer) {
        Apply_Timer = new QTimer(this);
        Apply_Timer->setSingleShot(true);
        connect(Apply_Timer, &QTimer::timeout, this, [this] {
            if (isVisible() && Image_Ready())
                applyRamToUi(Pending);
        });
    }
    Apply_Timer->stop();
    Pending = generation;
    Apply_Timer->start(0);
}

// Reads the image's block into the table for one request. Applied moves up only at the end, and
// until it does Save_Windows_Data_To_Ram writes nothing.
void SCAN_EDGE_SET_FORM::applyRamToUi(quint64 generation)
{
    if (generation != Requested) {
        qWarning().noquote() << "SCAN_EDGE|stale hydrate skipped|gen=" << generation << "current=" << Requested;
        return;
    }
    if (Applying) {
        qWarning().noquote() << "SCAN_EDGE|hydrate reentry skipped|gen=" << generation;
        return;
    }
    if (!Image_Ready())
        return;
    // An editor left open would belong to a row whose content is about to be replaced.
    Discard_Open_Cell_Editor(ui->tableWidget);
    Applying = true;
    QByteArray block = hexToBytes(Image->Read_String_From_Ram_File(Memory_Map::Scan_Edge, Memory_Map::Scan_Edge_Len),
                                  Memory_Map::Scan_Edge_Len);
    // A block without a usable header is shown as an empty table. This changes the local copy, not
    // the image.
    if (!isScanEdgeHeaderValid(block))
        initScanEdgeBlock(block);
    loadTableFromBlock(block);
    // The cells now match the image, so the marks of earlier edits no longer apply.
    Edited = false;
    Rows_Edited = 0;
    Modes_Picked = 0;
    Applying = false;
    if (Requested != generation) {
        qWarning().noquote() << "SCAN_EDGE|stale hydrate after load|gen=" << generation << "current=" << Requested;
        return;
    }
    Applied = generation;
    if (isVisible()) {
        // Guard covers the selectors while the refresh shows, hides and resizes them.
        const bool was = Guard;
        Guard = true;
        refreshAllRows();
        Guard = was;
    }
}

void SCAN_EDGE_SET_FORM::loadTableFromBlock(const QByteArray &block)
{
    if (!Applying) {
        qWarning().noquote() << "SCAN_EDGE|loadTableFromBlock called outside applyRamToUi";
        return;
    }
    // Two guards are needed: the blocked signals silence the table's items, and Guard silences the
    // selectors, which are separate objects.
    const bool blocked = ui->tableWidget->blockSignals(true);
    Guard = true;
    // The masks are taken first, and the rebuild after the rows then drops the bits of rows that
    // turned out to have no valid edge.
    Scan_Edge_Band_Masks(block, Mask_A, Mask_B);
    for (int r = 0; r < Row_Count; ++r) {
        QByteArray record = block.mid(Scan_Edge_Block::First_Record + Scan_Edge_Block::Record_Len * r,
                                      Scan_Edge_Block::Record_Len);
        if (record.size() < Scan_Edge_Block::Record_Len)
            record.append(QByteArray(Scan_Edge_Block::Record_Len - record.size(), char(0xFF)));
        loadRowFromRecord(r, record);
    }
    rebuildBandMenus();
    Guard = false;
    ui->tableWidget->blockSignals(blocked);
}

void SCAN_EDGE_SET_FORM::loadRowFromRecord(int row, const QByteArray &record)
{
    if (record.size() < Scan_Edge_Block::Record_Len || row < 0 || row >= Row_Count)
        return;
    const ScanEdgeRecord edge = Decode_Scan_Edge_Record(record);
    ensureStepCombo(row);
    ensureModeCombo(row);
    // A record that fails the check leaves a blank row with default selectors. Its bytes stay in
    // the image, and buildBlockFromRows keeps them as long as the row is not edited.
    if (isEdgeRecordValid(edge.Low, edge.High, edge.Step, edge.Mode, Limit_Low, Limit_High)) {
        // A name that starts with 0x00 or 0xFF was never set, so the row shows its default.
        const uchar first = uchar(record.at(0));
        const QString name =
            first == 0x00 || first == 0xFF
                ? tr("Edge %1").arg(row)
                : List_Block::Decode_Name(bytesToHex(record.left(Scan_Edge_Block::Record::Name_Len)));
        Set_Cell_Text(row, Name_Column, name);
        Set_Cell_Text(row, Low_Column, Hz_To_Mhz_Text(edge.Low));
        Set_Cell_Text(row, High_Column, Hz_To_Mhz_Text(edge.High));
        // The mode is set before the step: fillStepCombo reads it to decide whether 8.33 kHz is
        // offered.
        fillModeCombo(Mode[row], edge.Mode);
        fillStepCombo(Step[row], edge.Step);
    } else {
        clearRow(row);
        fillModeCombo(Mode[row], 0);
        fillStepCombo(Step[row], Scan_Edge_Block::Step_5k);
    }
}

// --- saving ---

void SCAN_EDGE_SET_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *image)
{
    Image = image;
    if (!Image_Ready())
        return;
    // The table shows an older image while a load waits: the stored block is the newer data.
    if (Applied == 0 || Applied < Requested)
        return;
    // Untouched, the block goes back as loaded, exactly as from a page never shown: rebuilding it
    // would drop the records and selections that do not decode, so that merely showing the page
    // changed the next save of a document that an earlier save had kept.
    if (!Edited)
        return;
    // The current block is the base for the merge, so bytes the table does not cover survive the
    // save.
    const QByteArray stored =
        hexToBytes(Image->Read_String_From_Ram_File(Memory_Map::Scan_Edge, Memory_Map::Scan_Edge_Len),
                   Memory_Map::Scan_Edge_Len);
    Image->Write_String_To_Ram_File(Memory_Map::Scan_Edge, bytesToHex(buildBlockFromRows(stored)));
}

// Works in two passes: the first finds the stored records that must stay, the second writes the
// remaining rows over their places. Everything past the last record, from byte 1168 on, is carried
// over unless the header is unusable and the block starts afresh.
QByteArray SCAN_EDGE_SET_FORM::buildBlockFromRows(const QByteArray &stored)
{
    QByteArray block = stored.left(Scan_Edge_Block::Block_Len);
    // A short block is filled up with 0xFF, which makes the missing records read as empty.
    if (block.size() < Scan_Edge_Block::Block_Len) {
        QByteArray filled(Scan_Edge_Block::Block_Len, char(0xFF));
        filled.replace(0, block.size(), block);
        block = filled;
    }
    // In a fresh block all records are empty, so none is kept below, and its all-ones masks add no
    // bits.
    if (!isScanEdgeHeaderValid(block))
        initScanEdgeBlock(block);
    // The ticks in the popups are what counts here; the members are brought into line with them.
    Mask_A = Check_Menu_Get_Mask(Popup_A, 32);
    Mask_B = Check_Menu_Get_Mask(Popup_B, 32);
    // The band bits of records kept as stored (below) stay: no popup offers them to untick.
    quint32 stored_a = 0, stored_b = 0;
    Scan_Edge_Band_Masks(block, stored_a, stored_b);
    quint32 kept = 0;
    for (int r = 0; r < Row_Count; ++r) {
        const QByteArray record = block.mid(Scan_Edge_Block::First_Record + Scan_Edge_Block::Record_Len * r,
                                            Scan_Edge_Block::Record_Len);
        const ScanEdgeRecord edge = Decode_Scan_Edge_Record(record);
        // Kept are records that hold something, fail the check and belong to a row the user has
        // not edited. Once edited, the row is written from its cells.
        if (!(Rows_Edited & (1u << r)) && record != Empty_Scan_Edge_Record() &&
            !isEdgeRecordValid(edge.Low, edge.High, edge.Step, edge.Mode, Limit_Low, Limit_High))
            kept |= 1u << r;
    }
    // If the stored mask has bits 1 and 4, row 4 is kept and the popup ticks row 2, the result has
    // bits 2 and 4. Bit 1 goes, as its row was on offer and is not ticked.
    Put_Scan_Edge_Header(block, Mask_A | (stored_a & kept), Mask_B | (stored_b & kept));
    for (int r = 0; r < Row_Count; ++r) {
        if (kept & (1u << r))
            continue;  // a record the table cannot show and the user did not touch
        ensureStepCombo(r);
        ensureModeCombo(r);
        const int at = Scan_Edge_Block::First_Record + Scan_Edge_Block::Record_Len * r;
        QTableWidgetItem *name = ui->tableWidget->item(r, Name_Column);
        if (!name || !ui->tableWidget->item(r, Low_Column) || !ui->tableWidget->item(r, High_Column) || !Step[r])
            continue;
        uint low = 0, high = 0;
        // Starts out empty, so a row whose cells do not make a valid edge erases its record.
        QByteArray record = Empty_Scan_Edge_Record();
        if (parseMhzToHz(Frequency_Cell_Text(r, Low_Column), low) &&
            parseMhzToHz(Frequency_Cell_Text(r, High_Column), high)) {
            const uchar step = uchar(comboCode(Step[r]));
            const uchar mode = Mode[r] ? uchar(comboCode(Mode[r])) : uchar(255);
            if (isEdgeRecordValid(low, high, step, mode, Limit_Low, Limit_High)) {
                record = Encode_Scan_Edge_Record(name->text(), low, high, step, mode);
                // Compares with the bytes still in the block, so it has to run before the replace
                // below.
                Keep_Unedited_Bytes(r, record, block.mid(at, Scan_Edge_Block::Record_Len));
            }
        }
        block.replace(at, Scan_Edge_Block::Record_Len, record);
    }
    return block;
}

// Puts back stored bytes that the table shows in a simplified form and the user did not change, so
// that editing one row does not rewrite such details in another.
void SCAN_EDGE_SET_FORM::Keep_Unedited_Bytes(int row, QByteArray &record, const QByteArray &stored) const
{
    const QTableWidgetItem *name = ui->tableWidget->item(row, Name_Column);
    Keep_Stored_Scan_Edge_Name(record, stored, name ? name->text() : QString());
    // A mode byte past the list shows as FM; it stays until a mode is picked.
    const int mode = Scan_Edge_Block::Record::Mode;
    // A stored mode of 7 is shown as FM and encoded as 0, and returns as 7 here. If the encoded
    // mode is not 0, or a mode was picked, the new value stands.
    if (!(Modes_Picked & (1u << row)) && stored.size() > mode && uchar(stored.at(mode)) >= Scan_Edge_Block::Mode_Count &&
        record.at(mode) == 0)
        record[mode] = stored.at(mode);
}

// --- band selection ---

void SCAN_EDGE_SET_FORM::setupBandMenus()
{
    Popup_A = new BandCheckMenu(ui->comboBandA);
    Popup_B = new BandCheckMenu(ui->comboBandB);
    for (int band = 0; band < 2; ++band) {
        BandCheckMenu *popup = band ? Popup_B : Popup_A;
        QToolButton *anchor = Band_Button(band);
        // The list is rebuilt just before it opens, so its names and entries follow the table as
        // it stands.
        auto before_show = [this] {
            if (Image)
                rebuildBandMenus();
        };
        // A tick goes into the image at once, without waiting for the page's next save. Edited
        // must be set first, because the save returns early without it.
        auto on_change = [this, band, popup, anchor] {
            if (Guard)
                return;
            Edited = true;
            (band ? Mask_B : Mask_A) = Check_Menu_Get_Mask(popup, 32);
            updateBandButtonText(anchor);
            if (Image)
                Save_Windows_Data_To_Ram(Image);
        };
        Check_Menu_Connect(popup, anchor, this, before_show, on_change, tr("无可用的 Scan Edge"));
    }
}

// Lists the valid rows in both popups and drops the band bits of all others. A dropped bit is
// forgotten: a row that becomes valid again comes back unticked.
void SCAN_EDGE_SET_FORM::rebuildBandMenus()
{
    QList<int> valid;
    for (int r = 0; r < Row_Count; ++r) {
        if (isRowValid(r))
            valid << r;
    }
    for (int band = 0; band < 2; ++band) {
        BandCheckMenu *popup = band ? Popup_B : Popup_A;
        quint32 &mask = band ? Mask_B : Mask_A;
        // The bits are cleared before the items are added, since each item takes its tick from the
        // mask.
        for (int r = 0; r < Row_Count; ++r) {
            if (!valid.contains(r))
                mask &= ~(1u << r);
        }
        if (popup && popup->list)
            popup->list->clear();
        if (!valid.isEmpty() && popup) {
            for (int r : valid)
                Check_Menu_Add_Item(popup, rowDisplayName(r), r, mask & (1u << r));
            // Read back from the items, so mask and popup agree when the button text is made.
            mask = Check_Menu_Get_Mask(popup, 32);
        } else {
            // With no valid edge there is nothing to tick: the selection is cleared and an open
            // popup is closed.
            mask = 0;
            if (popup && popup->isVisible())
                popup->hide();
        }
        updateBandButtonText(Band_Button(band));
    }
}

// The name for lists and buttons; a blank one gives the numbered default without writing it into
// the cell.
QString SCAN_EDGE_SET_FORM::rowDisplayName(int row) const
{
    if (row < 0 || row >= Row_Count)
        return QString();
    const QTableWidgetItem *name = ui->tableWidget->item(row, Name_Column);
    if (name && !name->text().trimmed().isEmpty())
        return name->text();
    return tr("Edge %1").arg(row);
}

// An empty mask gives the text for off, and two or more bits give their number. A single bit gives
// the ticked item's text, or the row's name if the popup has no such item or its text is empty.
QString SCAN_EDGE_SET_FORM::bandMaskSummary(BandCheckMenu *popup, uint mask) const
{
    if (mask == 0)
        return tr("关");
    int count = 0;
    for (int i = 0; i < 32; ++i)
        count += (mask >> i) & 1u;
    if (count >= 2)
        return tr("已选 %1 个 Edge").arg(count);
    if (popup && popup->list) {
        for (int i = 0; i < popup->list->count(); ++i) {
            const QListWidgetItem *item = popup->list->item(i);
            if (item->data(BandCheckMenu::Checked_Role).toBool()) {
                if (!item->text().isEmpty())
                    return item->text();
                break;
            }
        }
    }
    return rowDisplayName(lowestSetBit(mask));
}

void SCAN_EDGE_SET_FORM::updateBandButtonText(QToolButton *anchor)
{
    if (!anchor)
        return;
    if (anchor == ui->comboBandA)
        anchor->setText(bandMaskSummary(Popup_A, Mask_A));
    else if (anchor == ui->comboBandB)
        anchor->setText(bandMaskSummary(Popup_B, Mask_B));
    else
        anchor->setText(bandMaskSummary(nullptr, 0));
}

// --- texts and looks ---

void SCAN_EDGE_SET_FORM::Retranslate_Windows_Text()
{
    // An open editor is dropped first, as the texts and rows around it are about to be redone.
    Discard_Open_Cell_Editor(ui->tableWidget);
    // The selections are carried across the refresh, so the rebuild below starts from the same
    // ticks.
    const quint32 a = Mask_A, b = Mask_B;
    ui->retranslateUi(this);
    ui->tableWidget->setHorizontalHeaderLabels({tr("名称"), tr("频率低 (MHz)"), tr("频率高 (MHz)"), tr("步进"), tr("模式")});
    const bool was = Guard;
    // Under Guard the refreshed selectors do not mark rows as edited; a change of language is no
    // reason to save.
    Guard = true;
    for (int r = 0; r < Row_Count; ++r)
        refreshRow(r);
    Guard = was;
    Mask_A = a;
    Mask_B = b;
    rebuildBandMenus();
    Style_Table();
    fitTableWidth();
}

void SCAN_EDGE_SET_FORM::Style_Table()
{
    QTableWidget *t = ui->tableWidget;
    t->setAlternatingRowColors(false);
    t->horizontalHeader()->setStretchLastSection(false);
    t->horizontalHeader()->setResizeContentsPrecision(0);
    t->verticalHeader()->setResizeContentsPrecision(0);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header's own font and padding first: the column widths make room for its texts.
    t->horizontalHeader()->setFont(Header_Font());
    t->horizontalHeader()->setStyleSheet(Table_Header_Section_Style(10, 4, 10));
    // The widths come as a comma-separated text in a property of the table. Blank parts are
    // dropped and later ones move up, so "120,90,,80" gives 80 to the third column. A part that is
    // no positive number leaves its column as it was.
    const QStringList widths =
        t->property("scanEdgeColumnWidths").toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList parts;
    for (const QString &w : widths) {
        if (!w.trimmed().isEmpty())
            parts << w.trimmed();
    }
    for (int i = 0; i < parts.size() && i < t->columnCount(); ++i) {
        bool ok = false;
        const int w = parts.at(i).toInt(&ok);
        if (ok && w > 0)
            Table_Set_Column_Width(t, i, w);
    }
    // Done after the listed widths are set, which may be too narrow for the selectors' items in
    // the font in use.
    for (int r = 0; r < Row_Count; ++r) {
        if (Step[r])
            Fit_Selector_Column(Step[r], Step_Column);
        if (Mode[r])
            Fit_Selector_Column(Mode[r], Mode_Column);
    }
    Style_Scroll_Bars(t);
    Table_Number_Row_Headers(t);
    Table_Fix_Width(t);
}

// Has to follow each change of a column width, and the show and resize events, so that the title
// and its line keep to the table's width.
void SCAN_EDGE_SET_FORM::fitTableWidth()
{
    Widgets_Match_Table_Width(ui->label_scan_edge_table, ui->line_scan_edge_table, ui->tableWidget);
}
