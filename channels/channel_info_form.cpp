// Channel page: construction, rows and cells, column model and layout, load and save.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "channels/channel_record.h"
#include "channels/shared_cell_editors.h"
#include "channels/table_helpers.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/channel_store.h"
#include "shell/option_select_settings.h"
#include "shell/page_teardown.h"
#include "shell/scroll_bar_style.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

const QColor CHANNEL_INFO_FORM::Normal_Text_Color(0, 0, 0, 255);
const QColor CHANNEL_INFO_FORM::Dimmed_Text_Color(0, 0, 0, 80);
const QColor CHANNEL_INFO_FORM::Current_Row_Color(223, 223, 223, 255);

namespace {

// The zero-width drop-down and the missing arrow make an open combo box look like a plain cell in
// the colour of the current row.
const char Combo_Style[] =
    "QComboBox{border:none;background-color:rgba(223,223,223,255);color:black;}"
    "QComboBox::drop-down{border:none;width:0px;}"
    "QComboBox::down-arrow{image:none;}"
    "QComboBox QAbstractItemView{background-color:rgba(223,223,223,125);}"
    "QComboBox QScrollBar:vertical{width:6px;background:transparent;}"
    "QComboBox QScrollBar::handle:vertical{background:rgba(0,0,0,50%);"
    "border-left:2px solid rgba(223,223,223,125);min-height:30px;}"
    "QComboBox QScrollBar::handle:vertical:hover,QComboBox QScrollBar::handle:vertical:pressed,"
    "QComboBox QScrollBar::handle:vertical:disabled{background:black;}"
    "QComboBox QScrollBar::add-line:vertical,QComboBox QScrollBar::sub-line:vertical{height:0px;}";

const char Progress_Style[] =
    "QProgressBar{border:1px solid grey;background-color:rgba(255,255,255,100);padding:1px;"
    "border-radius:4px;text-align:right;color:rgb(85,0,255,0);}"
    "QProgressDialog{background-color:white;}"
    "QProgressBar::chunk{border-radius:4px;background:qlineargradient(spread:reflect,x1:0,y1:0,x2:1,y2:0,"
    "stop:0 rgba(58,172,222,255),stop:0.11 rgba(23,131,195,255),stop:0.22 rgba(110,80,166,255),"
    "stop:0.33 rgba(150,62,148,255),stop:0.44 rgba(235,70,74,255),stop:0.55 rgba(248,120,59,255),"
    "stop:0.66 rgba(255,198,50,255),stop:0.77 rgba(249,229,36,255),stop:0.88 rgba(155,211,76,255),"
    "stop:1 rgba(88,195,101,255));}";

// Reads exactly byte_count bytes: a gap or a short line never shifts later bytes; bytes that are
// missing read as fill and are reported through whole (and per byte in missing, when given).
QString Read_Exact_Hex(DATA_FILE_READ_WRITE *image, int address, int byte_count, bool *whole,
                       QVector<bool> *missing = nullptr, QLatin1String fill = QLatin1String("FF"))
{
    // Sized before the early return, so the caller gets one false entry per byte even when the
    // first read is complete.
    if (missing)
        missing->fill(false, byte_count);
    QString hex = image ? image->Read_String_From_Ram_File(address, byte_count) : QString();
    // Two hex digits stand for one byte, so only a text of exactly this length is a complete read.
    if (hex.size() == 2 * byte_count) {
        *whole = true;
        return hex;
    }
    *whole = false;
    // Past a gap or a short line, the read resumes byte by byte until a line holds data again.
    QString out = hex.left(hex.size() & ~1);
    out.reserve(2 * byte_count);
    int done = out.size() / 2;
    // Each pass fills at least one byte, so the loop ends even with a null image, which yields
    // nothing but fill. Example: of 8 bytes the first read returns 3; byte 3 is marked missing and
    // filled, then the read resumes at address + 4 for the last 4 bytes.
    while (done < byte_count) {
        if (missing)
            (*missing)[done] = true;
        out += fill;
        ++done;
        if (done < byte_count && image) {
            const QString more = image->Read_String_From_Ram_File(address + done, byte_count - done);
            // An odd last digit is half a byte. It is dropped here and in the count below, or all
            // later bytes would shift by one digit.
            out += more.left(more.size() & ~1);
            done += more.size() / 2;
        }
    }
    return out;
}

// Bytes missing from the image are counted as FF; whether the read was complete is not passed on
// to the caller.
QList<int> Count_List_Members(DATA_FILE_READ_WRITE *image, int address)
{
    bool whole = false;
    return List_Member_Counts(Read_Exact_Hex(image, address, Memory_Map::Zone_Lists_Len, &whole));
}

}  // namespace

// Builds the page for one kind of channel; a kind other than Vfo or Call becomes Memory. The order
// of the steps matters: settings, widgets, table style, cells, texts, delegates, and only then the
// change slot.
CHANNEL_INFO_FORM::CHANNEL_INFO_FORM(QWidget *parent, int kind)
    : QWidget(parent), ui(new Ui::CHANNEL_INFO_FORM)
{
    Channel_Type = (kind == Vfo || kind == Call) ? kind : Memory;
    // The row count, the record layout and the hidden columns come from these settings, so they
    // must be read before Init_Table_Style builds the table.
    Read_System_Config();
    ui->setupUi(this);
    // The change slot is connected once the cells exist, and only once: the name connection of
    // the form goes (a connection by name is undone only by name).
    disconnect(ui->tableWidget, SIGNAL(itemChanged(QTableWidgetItem *)), this,
               SLOT(on_tableWidget_itemChanged(QTableWidgetItem *)));

    Init_Table_Style(false);
    // With precision 0, sizing to contents looks at the visible part only, which keeps it quick on
    // a long table. Texts further down do not count, so the membership columns are measured
    // separately.
    ui->tableWidget->horizontalHeader()->setResizeContentsPrecision(0);
    ui->tableWidget->verticalHeader()->setResizeContentsPrecision(0);
    // Gives every cell a centred item up front, while the change slot is not connected, so that
    // filling the table is not taken for an edit.
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        for (int c = 0; c < ui->tableWidget->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            ui->tableWidget->setItem(r, c, item);
        }
    }
    Retranslate_Windows_Text(true);
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Init_Item_Delegates();
    connect(ui->tableWidget, &QTableWidget::itemChanged, this, &CHANNEL_INFO_FORM::on_tableWidget_itemChanged,
            Qt::UniqueConnection);
    ui->tableWidget->installEventFilter(this);
    // Tab leaves the table for the next control; the arrows move from cell to cell, and Return or
    // Alt+Down opens a cell as a double click does.
    ui->tableWidget->setTabKeyNavigation(false);
    Open_Cells_By_Key(ui->tableWidget, [this](int row, int column) { on_tableWidget_cellDoubleClicked(row, column); });
    Init_Right_Key_Menu();
    connect(ui->tableWidget->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CHANNEL_INFO_FORM::HorizontalScrollBar_Value_Changed);
}

CHANNEL_INFO_FORM::~CHANNEL_INFO_FORM()
{
    // Editors closing with the table must not reach a page that is going away.
    Suspend_Change_Slot();
    // Cuts every connection from the table to this page before the widgets go, so that no table
    // signal runs a slot that uses ui.
    ui->tableWidget->disconnect(this);
    Silence_Page_Children(this);
    // Frees only the struct of pointers; the widgets themselves are children of the page and go
    // with the QWidget base.
    delete ui;
    ui = nullptr;
}

QTableWidget *CHANNEL_INFO_FORM::Table() const { return ui->tableWidget; }

void CHANNEL_INFO_FORM::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The flag is cleared before the layout is queued, so one request gives one layout run. The
    // zero timer lets the show finish first, and with this as its context it is dropped if the
    // page is destroyed meanwhile.
    if (Table_Layout_Pending) {
        Table_Layout_Pending = false;
        QTimer::singleShot(0, this, [this] { Adjust_Table_Layout(); });
    }
}

void CHANNEL_INFO_FORM::Read_System_Config()
{
    System_Config settings;
    // A missing or non-decimal limit is the shipped one, never 0.
    auto i = [&settings](const QString &key) { return Settings_Int(settings, key); };
    Freq_Limit_Left = i(Settings_Key::FREQ_LIMIT_LEFT());
    Freq_Limit_Right = i(Settings_Key::FREQ_LIMIT_RIGHT());
    Offset_Freq_Limit_Left = i(Settings_Key::OFFSET_FREQ_LIMIT_LEFT());
    Offset_Freq_Limit_Right = i(Settings_Key::OFFSET_FREQ_LIMIT_RIGHT());
    Freq_Tx_Limit_Left_1 = i(Settings_Key::FREQ_TX_LIMIT_LEFT_1());
    Freq_Tx_Limit_Left_2 = i(Settings_Key::FREQ_TX_LIMIT_LEFT_2());
    Freq_Tx_Limit_Right_1 = i(Settings_Key::FREQ_TX_LIMIT_RIGHT_1());
    Freq_Tx_Limit_Right_2 = i(Settings_Key::FREQ_TX_LIMIT_RIGHT_2());
    // The save patches place the VFO copies and the weather channels by the same layout.
    const Channel_Store_Layout store = Read_Channel_Store_Layout(settings);
    // Store_Addr is where channel 0 starts and Record_Len is bytes per channel, so record i lies
    // at Store_Addr + i * Record_Len. In the hex texts the same record starts at digit 2 * i *
    // Record_Len.
    Channel_Info_Store_Addr = store.Store_Addr;
    Channel_Info_Each_Len = store.Record_Len;
    Channel_Mem_Count = store.Mem_Count;
    Channel_Vfo_Count = store.Vfo_Count;
    Channel_Call_Count = store.Call_Count;
    const OPTION_SELECT_FLAGS flags = Read_Option_Select_Flags(settings);
    Function_GPS = flags.GPS;
    Function_Scramble = flags.SCRAMBLE;
}

Channel_Freq_Limits CHANNEL_INFO_FORM::Freq_Limits() const
{
    Channel_Freq_Limits l;
    l.Freq_Limit_Left = Freq_Limit_Left;
    l.Freq_Limit_Right = Freq_Limit_Right;
    l.Offset_Freq_Limit_Left = Offset_Freq_Limit_Left;
    l.Offset_Freq_Limit_Right = Offset_Freq_Limit_Right;
    l.Freq_Tx_Limit_Left_1 = Freq_Tx_Limit_Left_1;
    l.Freq_Tx_Limit_Right_1 = Freq_Tx_Limit_Right_1;
    l.Freq_Tx_Limit_Left_2 = Freq_Tx_Limit_Left_2;
    l.Freq_Tx_Limit_Right_2 = Freq_Tx_Limit_Right_2;
    return l;
}

// ---- rows and cells ----

int CHANNEL_INFO_FORM::Page_Row_Count() const
{
    switch (Channel_Type) {
    case Vfo: return Channel_Vfo_Count;
    case Call: return Channel_Call_Count;
    default: return Channel_Mem_Count;
    }
}

// The records lie in one run: memory channels, then VFO, then CALL. With 1000 memory and 4 VFO
// channels, for example, row 1 of the CALL page is channel 1005.
int CHANNEL_INFO_FORM::Page_First_Channel() const
{
    switch (Channel_Type) {
    case Vfo: return Channel_Mem_Count;
    case Call: return Channel_Mem_Count + Channel_Vfo_Count;
    default: return 0;
    }
}

int CHANNEL_INFO_FORM::Channel_Of_Row(int row) const { return Page_First_Channel() + row; }

// Works from the channel number alone, whatever kind this page shows, and does not check the upper
// end. With 1000 memory and 4 VFO channels, 1002 gives VFO row 2 and 1005 gives CALL row 1.
int CHANNEL_INFO_FORM::Row_Of_Channel(int channel) const
{
    if (channel < Channel_Mem_Count)
        return channel;
    if (channel < Channel_Mem_Count + Channel_Vfo_Count)
        return channel - Channel_Mem_Count;
    return channel - Channel_Mem_Count - Channel_Vfo_Count;
}

// A cell without an item reads as empty text, the same as a blank cell.
QString CHANNEL_INFO_FORM::Cell_Text(int row, int column) const
{
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    return item ? item->text() : QString();
}

void CHANNEL_INFO_FORM::Set_Cell_Text(int row, int column, const QString &text)
{
    QTableWidgetItem *item = ui->tableWidget->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        ui->tableWidget->setItem(row, column, item);
    } else {
        // Changing the text of an item raises itemChanged, so code that fills cells without
        // meaning an edit must suspend the change slot first. The item is kept, and with it its
        // alignment and colour.
        item->setText(text);
    }
}

void CHANNEL_INFO_FORM::Set_Cell_Dimmed(int row, int column, bool dimmed)
{
    // Changing the colour raises itemChanged as well, just as a text change does. A cell without
    // an item is left alone.
    if (QTableWidgetItem *item = ui->tableWidget->item(row, column))
        item->setForeground(QBrush(dimmed ? Dimmed_Text_Color : Normal_Text_Color));
}

// ---- column model ----

void CHANNEL_INFO_FORM::Init_Table_Style(bool auto_width)
{
    QTableWidget *table = ui->tableWidget;
    // The row count is set before the row labels, because HorizontalScrollBar_Value_Changed labels
    // as many rows as the table has at that moment.
    table->setRowCount(Page_Row_Count());
    HorizontalScrollBar_Value_Changed(0);
    table->setAlternatingRowColors(false);

    QHeaderView *vertical = table->verticalHeader();
    vertical->setStyleSheet(Table_Header_Section_Style(10, 0, 8));
    vertical->setFont(Header_Font());
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *horizontal = table->horizontalHeader();
    horizontal->setFont(Header_Font());
    horizontal->setSectionResizeMode(auto_width ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    horizontal->setStyleSheet(Table_Header_Section_Style(10, 4, 8));

    Style_Scroll_Bars(table);
    ComboBox_Style_Sheet = QString::fromLatin1(Combo_Style);
    Progress_Style_Sheet = QString::fromLatin1(Progress_Style);
    Set_Table_Header(true);
}

void CHANNEL_INFO_FORM::Retranslate_Table_Header() { Set_Table_Header(false); }

// With with_columns the columns are created, ordered and hidden from scratch. Without it only the
// texts change, so a language switch keeps the widths, the order and the cells.
void CHANNEL_INFO_FORM::Set_Table_Header(bool with_columns)
{
    if (Channel_Type == Vfo)
        ui->label->setText(tr("|VFO信道|"));
    else if (Channel_Type == Call)
        ui->label->setText(tr("|CALL信道|"));
    else
        ui->label->setText(tr("|存储信道|"));

    // The position in this list is the logical column number, so the order must match
    // Channel_Column. The blanks are part of the titles and widen a column that is sized to its
    // contents.
    const QStringList headers = {
        tr("接收频率"), tr("发射频率"), tr("   信道名称   "), tr("差频模式"), tr("差频频率"), tr("脱网\n倒频"),
        tr(" 频率 \n 步进 "), tr("信道模式"), tr("发射功率"), tr("仅接收"), tr("遇忙\n禁发"), tr("扫描\n标记"),
        tr("扰频"), tr("压扩"), tr("静噪类型"), tr("亚音\n编码类型"), tr("亚音\n解码类型"), tr("编码\n亚音"),
        tr("解码\n亚音"), tr("数字亚音\n极性"), tr("可选信令"), tr("PTT  ID"), tr("2TONE\n解码"), tr("APRS接收"),
        tr("                     区域                     "), tr("                 扫描列表                 ")};
    QTableWidget *table = ui->tableWidget;
    if (with_columns) {
        table->setColumnCount(Channel_Column::Count);
        table->setHorizontalHeaderLabels(headers);
        Reset_Column_Order();
        Update_Column_Visibility();
        return;
    }
    // A section in ResizeToContents mode would be measured again on each title change, so those
    // sections are released before the loop.
    Release_Auto_Column_Widths();
    table->setUpdatesEnabled(false);
    for (int c = 0; c < headers.size() && c < table->columnCount(); ++c) {
        if (QTableWidgetItem *header = table->horizontalHeaderItem(c))
            header->setText(headers[c]);
        else
            table->setHorizontalHeaderItem(c, new QTableWidgetItem(headers[c]));
    }
    table->setUpdatesEnabled(true);
}

void CHANNEL_INFO_FORM::Reset_Column_Order()
{
    QHeaderView *header = ui->tableWidget->horizontalHeader();
    header->setSectionsMovable(true);
    // Going up from 0, every place left of the current one is already settled, so each move puts
    // one section right without disturbing the earlier ones.
    for (int logical = 0; logical < Channel_Column::Count; ++logical) {
        const int visual = header->visualIndex(logical);
        if (visual >= 0 && visual != logical)
            header->moveSection(visual, logical);
    }
    const int step = header->visualIndex(Channel_Column::Step);
    const int mode = header->visualIndex(Channel_Column::Mode);
    // Shows the mode column in the place of the step column. Only the visual order changes; cells
    // are still addressed by their logical Channel_Column number.
    if (step >= 0 && mode >= 0 && step != mode)
        header->moveSection(mode, step);
    header->setSectionsMovable(false);
}

// Depends only on the page kind and the two option flags, so it can be asked again whenever a flag
// changes. A VFO row has no name, and only memory channels show scan mark, zones and scan lists.
bool CHANNEL_INFO_FORM::Is_Column_Hidden(int column) const
{
    switch (column) {
    case Channel_Column::Name: return Channel_Type == Vfo;
    case Channel_Column::Scan_Mark:
    case Channel_Column::Zones:
    case Channel_Column::Scan_Lists: return Channel_Type == Vfo || Channel_Type == Call;
    case Channel_Column::Scramble: return !Function_Scramble;
    case Channel_Column::Compander: return true;
    case Channel_Column::APRS_Rx: return !Function_GPS;
    default: return false;
    }
}

void CHANNEL_INFO_FORM::Update_Column_Visibility()
{
    // Sets both states, so a column whose option was switched on comes back. A hidden column keeps
    // its cells.
    for (int c = 0; c < Channel_Column::Count; ++c)
        ui->tableWidget->setColumnHidden(c, Is_Column_Hidden(c));
}

void CHANNEL_INFO_FORM::Option_Select_Update(bool gps, bool scramble)
{
    Function_GPS = gps;
    Function_Scramble = scramble;
    Update_Column_Visibility();
}

void CHANNEL_INFO_FORM::Release_Auto_Column_Widths()
{
    QHeaderView *header = ui->tableWidget->horizontalHeader();
    if (!header)
        return;
    for (int c = 0; c < header->count(); ++c) {
        // Interactive keeps the current width but stops the automatic measuring; sections in other
        // modes are left as they are.
        if (header->sectionResizeMode(c) == QHeaderView::ResizeToContents)
            header->setSectionResizeMode(c, QHeaderView::Interactive);
    }
}

void CHANNEL_INFO_FORM::Adjust_Table_Layout()
{
    if (!ui || !ui->tableWidget)
        return;
    // Sizes all columns by their visible content first, then widens the membership columns over
    // all rows. Interactive mode comes last so that the widths found here stay.
    ui->tableWidget->resizeColumnsToContents();
    Fit_Membership_Column_Widths();
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ui->tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Only notes the wish; the next showEvent carries it out, when the table has its real size and
// font.
void CHANNEL_INFO_FORM::Request_Table_Layout() { Table_Layout_Pending = true; }

void CHANNEL_INFO_FORM::Fit_Membership_Column_Widths()
{
    Widen_Membership_Columns(nullptr);
}

// Measures the given rows, or all rows for a null list, and only ever widens a column. The other
// page kinds hide both columns, so there is nothing to do for them.
void CHANNEL_INFO_FORM::Widen_Membership_Columns(const QList<int> *rows)
{
    if (Channel_Type != Memory || !ui || !ui->tableWidget)
        return;
    QTableWidget *table = ui->tableWidget;
    const QFontMetrics header_metrics(table->horizontalHeader()->font());
    const QFontMetrics cell_metrics(table->font());
    // Shaping a text is the cost here, and a row operation shows the same texts in other rows.
    if (Membership_Text_Font != table->font() || Membership_Text_Widths.size() > 8192) {
        // The cached widths hold for one font only, so a new font empties the cache. The size
        // limit stops it from growing without end as memberships change.
        Membership_Text_Widths.clear();
        Membership_Text_Font = table->font();
    }
    for (int c : {int(Channel_Column::Zones), int(Channel_Column::Scan_Lists)}) {
        int width = 0;
        if (QTableWidgetItem *header = table->horizontalHeaderItem(c))
            width = header_metrics.horizontalAdvance(header->text()) + 16;
        auto measure = [&](int r) {
            QTableWidgetItem *item = table->item(r, c);
            if (!item)
                return;
            const QString text = item->text();
            auto known = Membership_Text_Widths.constFind(text);
            if (known == Membership_Text_Widths.constEnd())
                known = Membership_Text_Widths.insert(text, cell_metrics.horizontalAdvance(text));
            // The 16 pixels leave room around the text. If the title needs 136 and the longest
            // cell text measures 200, width becomes 216: a column of 180 is widened to it, one of
            // 300 stays.
            width = qMax(width, known.value() + 16);
        };
        if (rows) {
            for (int r : *rows)
                measure(r);
        } else {
            for (int r = 0; r < table->rowCount(); ++r)
                measure(r);
        }
        if (table->columnWidth(c) < width)
            table->setColumnWidth(c, width);
    }
}

int CHANNEL_INFO_FORM::Pick_List_Max_Height() const
{
    // Leaves 16 pixels of the viewport free, within 120 to 408: a viewport of 300 gives 284, one
    // of 1000 gives 408, and one of 100 still gives 120.
    return qBound(120, ui->tableWidget->viewport()->height() - 16, 408);
}

// Labels the rows for a scroll position. At the left edge the number is enough; once scrolled,
// column 0 may be out of sight, so its text joins the label: row 5 changes from "5" to "[005] :
// 146.500000 ". Since the label copies cell text, it must run again after cells change, as loading
// and storing do.
void CHANNEL_INFO_FORM::HorizontalScrollBar_Value_Changed(int value)
{
    QTableWidget *table = ui->tableWidget;
    const int rows = table->rowCount();
    auto label = [&](int r) -> QString {
        if (Channel_Type == Memory) {
            if (value <= 0)
                return QString::number(r);
            return QStringLiteral("[%1] : %2 ").arg(r, 3, 10, QLatin1Char('0')).arg(Cell_Text(r, 0));
        }
        const QString kind = Channel_Type == Vfo ? QStringLiteral("VFO") : QStringLiteral("CALL");
        if (value <= 0)
            return QStringLiteral("%1 %2").arg(kind).arg(r);
        return QStringLiteral("[%1 %2] : %3").arg(kind).arg(r).arg(Cell_Text(r, 0));
    };
    for (int r = 0; r < rows; ++r) {
        const QString text = label(r);
        if (QTableWidgetItem *header = table->verticalHeaderItem(r)) {
            // Setting a header text makes the view update, so unchanged labels are skipped; this
            // runs for every row on every scroll step.
            if (header->text() != text)
                header->setText(text);
        } else {
            table->setVerticalHeaderItem(r, new QTableWidgetItem(text));
        }
    }
}

qint64 CHANNEL_INFO_FORM::Retranslate_Windows_Text(bool also_headers)
{
    // Open editors go first, because the lists they offer are filled again below.
    Discard_Cell_Editors();
    setWindowTitle(QCoreApplication::translate("CHANNEL_INFO_FORM", "Form"));
    ui->label->setText(QCoreApplication::translate("CHANNEL_INFO_FORM", "|存储信道|"));
    ui->label_4->setText(QString());
    if (also_headers)
        Set_Table_Header(false);
    // The returned milliseconds cover only the combo box lists and the context menu, not the
    // titles set above.
    QElapsedTimer timer;
    timer.start();
    Fill_ComboBox_Lists();
    Retranslate_Right_Key_Menu();
    return timer.elapsed();
}

// ---- load and save ----

void CHANNEL_INFO_FORM::Write_Block(int address, const QString &hex, bool whole)
{
    // A block that was read incompletely contains fill bytes. Writing it back would turn the fill
    // into data, so it is dropped, as it is when no image is set.
    if (whole && Read_Wirte_Temp_File)
        Read_Wirte_Temp_File->Write_String_To_Ram_File(address, hex);
}

void CHANNEL_INFO_FORM::Write_Link_Words(bool zone)
{
    Write_Block(zone ? Memory_Map::Zone_Link_Words : Memory_Map::Scan_List_Link_Words, Membership_Data.Words_Hex(zone),
                Membership_Data.Words_Whole(zone));
}

QList<int> CHANNEL_INFO_FORM::Count_Zone_Members(DATA_FILE_READ_WRITE *image) const
{
    return Count_List_Members(image, Memory_Map::Zone_Lists);
}

QList<int> CHANNEL_INFO_FORM::Count_ScanList_Members(DATA_FILE_READ_WRITE *image) const
{
    return Count_List_Members(image, Memory_Map::Scan_Lists);
}

// Loads the page from the image: bitmaps, link words and member counts first, then the records,
// then the rows. The records of all three page kinds are kept, so Channel_Info_Hex is indexed by
// channel number, not by row. With a null image all presence bits are 0 and every row is blank.
void CHANNEL_INFO_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image, bool resize)
{
    // An open editor or a pending cut refers to the old contents and must not be applied to the
    // new ones.
    Discard_Cell_Editors();
    Drop_Pending_Cut();
    Read_Wirte_Temp_File = image;
    Membership_Image = image;
    // A channel whose presence bit is missing from the image is no channel.
    Channel_Flag_Hex = Read_Exact_Hex(image, Memory_Map::Channel_Present_Bitmap,
                                      Memory_Map::Channel_Present_Bitmap_Len, &Channel_Flag_Whole, nullptr,
                                      QLatin1String("00"));
    Scan_Mark_Hex = Read_Exact_Hex(image, Memory_Map::Scan_Mark_Bitmap, Memory_Map::Scan_Mark_Bitmap_Len,
                                   &Scan_Mark_Whole);
    bool words_whole = false;
    QString words = Read_Exact_Hex(image, Memory_Map::Zone_Link_Words, Memory_Map::Link_Words_Len, &words_whole);
    // The member counts are read from the same image as the words, so that both describe the same
    // state.
    Membership_Data.Load(true, words, words_whole, Count_Zone_Members(image));
    words = Read_Exact_Hex(image, Memory_Map::Scan_List_Link_Words, Memory_Map::Link_Words_Len, &words_whole);
    Membership_Data.Load(false, words, words_whole, Count_ScanList_Members(image));

    const int records = Channel_Mem_Count + Channel_Vfo_Count + Channel_Call_Count;
    bool all_whole = false;
    QVector<bool> missing;
    Channel_Info_Hex = Read_Exact_Hex(image, Channel_Info_Store_Addr, records * Channel_Info_Each_Len, &all_whole,
                                      &missing);
    Channel_Record_Whole.fill(true, records);
    if (!all_whole) {
        // One missing byte marks its whole record as incomplete. With 64 bytes per record, for
        // instance, missing byte 130 belongs to record 130 / 64 = 2. Such records are still shown,
        // with fill, but are not written back.
        for (int i = 0; i < missing.size(); ++i) {
            if (missing[i])
                Channel_Record_Whole[i / Channel_Info_Each_Len] = false;
        }
    }

    // Holds the change slot off until the function returns; otherwise each cell filled below would
    // be handled as a user's edit.
    Change_Slot_Suspension suspended(this);
    QTableWidget *table = ui->tableWidget;
    // Fixed sections are not measured again for each cell that is filled; the modes are set for
    // normal use at the end.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int record_digits = 2 * Channel_Info_Each_Len;
    const int first = Page_First_Channel();
    for (int i = first; i < first + Page_Row_Count(); ++i) {
        const int row = i - first;
        if (Channel_Flag_Get(Channel_Flag_Hex, i)) {
            One_Channel_Hex = Channel_Info_Hex.mid(record_digits * i, record_digits);
            Decoder_One_Channel_Info_To_Table(i, One_Channel_Hex);
        } else {
            // Blanks all cells, including hidden ones, since the row may still show a channel of
            // the previous image.
            for (int c = 0; c < Channel_Column::Count; ++c)
                Set_Cell_Text(row, c, QString());
            Set_Row_Shows_Record(row, false);
        }
    }
    // The row labels may contain the receive frequency, so they are built again for the current
    // scroll position.
    HorizontalScrollBar_Value_Changed(table->horizontalScrollBar()->value());
    if (resize)
        table->resizeColumnsToContents();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Writes this page's part into the image: presence bits, scan marks on the memory page, then the
// records from Channel_Info_Hex. The records are not encoded from the cells here;
// Save_One_Channel_Row must have put each edit into that text before.
void CHANNEL_INFO_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *image)
{
    Read_Wirte_Temp_File = image;
    if (!image)
        return;
    const int record_digits = 2 * Channel_Info_Each_Len;
    const int first = Page_First_Channel();
    const int count = Page_Row_Count();

    // A row holds a channel exactly when it shows a receive frequency, on every page.
    Channel_Flag_Hex = Read_Exact_Hex(image, Memory_Map::Channel_Present_Bitmap, Memory_Map::Channel_Present_Bitmap_Len,
                                      &Channel_Flag_Whole, nullptr, QLatin1String("00"));
    // Sets this page's bits from its rows and writes the bitmap. The bits were just read from the
    // target image, so those of the other pages are current.
    Rebuild_Channel_Flags();
    if (Channel_Type == Memory) {
        // The scan marks are kept current by every stored or erased row; a mark nobody touched
        // is written back as it was loaded.
        Write_Block(Memory_Map::Scan_Mark_Bitmap, Scan_Mark_Hex, Scan_Mark_Whole);
    }

    // If every record of the page was read completely, one write covers them all. A single
    // incomplete record makes the loop further down write record by record and leave that one in
    // the image as it is.
    bool all_whole = true;
    for (int i = first; i < first + count; ++i)
        all_whole = all_whole && Channel_Record_Whole.value(i, false);
    if (all_whole) {
        image->Write_String_To_Ram_File(Channel_Info_Store_Addr + first * Channel_Info_Each_Len,
                                        Channel_Info_Hex.mid(record_digits * first, record_digits * count));
        return;
    }
    for (int i = first; i < first + count; ++i) {
        if (Channel_Record_Whole.value(i, false))
            image->Write_String_To_Ram_File(Channel_Info_Store_Addr + i * Channel_Info_Each_Len,
                                            Channel_Info_Hex.mid(record_digits * i, record_digits));
    }
}

void CHANNEL_INFO_FORM::Set_One_Channel_Flag(bool present, int channel)
{
    // Ignores channels of other page kinds, so this page cannot change their bits. Only the text
    // in memory changes; Write_Channel_Flag_To_Ram stores it.
    const int first = Page_First_Channel();
    if (channel >= first && channel < first + Page_Row_Count())
        Channel_Flag_Set(Channel_Flag_Hex, channel, present);
}

void CHANNEL_INFO_FORM::Write_Channel_Flag_To_Ram()
{
    // Without a complete bitmap from the last read, the bits here rest partly on fill and are not
    // written.
    if (!Channel_Flag_Whole || !Read_Wirte_Temp_File)
        return;
    // The memory, VFO and CALL pages share the bitmap: each writes only its own channels' bits
    // over what the image holds now.
    bool whole = false;
    const QString stored = Read_Exact_Hex(Read_Wirte_Temp_File, Memory_Map::Channel_Present_Bitmap,
                                          Memory_Map::Channel_Present_Bitmap_Len, &whole, nullptr,
                                          QLatin1String("00"));
    // The stored bitmap must be complete too, or the merge would write fill into the other pages'
    // bits.
    if (!whole)
        return;
    // The merged text is kept as well, so this page also takes over the other pages' current bits.
    Channel_Flag_Hex = Channel_Flags_Merged(stored, Channel_Flag_Hex, Page_First_Channel(), Page_Row_Count());
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Channel_Present_Bitmap, Channel_Flag_Hex);
}

void CHANNEL_INFO_FORM::Update_One_Channel_Flag(bool present, int channel)
{
    Set_One_Channel_Flag(present, channel);
    Write_Channel_Flag_To_Ram();
}

void CHANNEL_INFO_FORM::Rebuild_Channel_Flags()
{
    // All bits are set in memory first and written once after the loop, rather than once per row.
    for (int row = 0; row < Page_Row_Count(); ++row)
        Set_One_Channel_Flag(!Cell_Text(row, Channel_Column::Rx_Freq).isEmpty(), Channel_Of_Row(row));
    Write_Channel_Flag_To_Ram();
}

// The text comes in by value, so the caller's copy stays as it was and must be replaced by the
// result. The stored value is the position of mark_text in Scan_Mark_List, or -1 for a text not in
// it.
QString CHANNEL_INFO_FORM::Encoder_One_Channel_Scan_Mark(QString scan_mark_hex, int channel,
                                                         const QString &mark_text) const
{
    Scan_Mark_Set(scan_mark_hex, channel, Scan_Mark_List.indexOf(mark_text));
    return scan_mark_hex;
}

// Stores one edited row. On the memory page the record and the presence bit go into the image at
// once; for VFO and CALL only Channel_Info_Hex changes here, and Save_Windows_Data_To_Ram writes
// it later. The item only serves to find the row.
void CHANNEL_INFO_FORM::Save_One_Channel_Row(QTableWidgetItem *item)
{
    if (!item)
        return;
    const int row = item->row();
    if (row < 0 || row >= Page_Row_Count())
        return;
    const int channel = Channel_Of_Row(row);
    One_Channel_Hex = Encoder_One_Channel_Info_From_Table(channel);
    const int record_digits = 2 * Channel_Info_Each_Len;
    bool listed_changed = false;
    if (Channel_Type == Memory) {
        if (Read_Wirte_Temp_File && Channel_Record_Whole.value(channel, false)) {
            const int address = Channel_Info_Store_Addr + channel * Channel_Info_Each_Len;
            // The comparison needs the old record, so it must come before the write below, after
            // which the image holds the new one and no difference would be found.
            listed_changed = Channel_Listed_Fields_Differ(
                Read_Wirte_Temp_File->Read_String_From_Ram_File(address, Channel_Info_Each_Len), One_Channel_Hex);
            Read_Wirte_Temp_File->Write_String_To_Ram_File(address, One_Channel_Hex);
        }
        // A stored row counts as a channel. The scan mark changes only in Scan_Mark_Hex and
        // reaches the image with the next full save.
        Update_One_Channel_Flag(true, channel);
        Scan_Mark_Hex = Encoder_One_Channel_Scan_Mark(Scan_Mark_Hex, channel, Cell_Text(row, Channel_Column::Scan_Mark));
    }
    // Replaces the record only if the loaded text reaches that far; in a shorter text it would
    // land in the wrong place.
    if (Channel_Info_Hex.size() >= record_digits * (channel + 1)) {
        Channel_Info_Hex.replace(record_digits * channel, record_digits, One_Channel_Hex);
        Set_Row_Shows_Record(row, true);
    }
    // The edit is finished, so no cell counts as chosen any more.
    Chosen_Row = -1;
    Chosen_Column = -1;
    HorizontalScrollBar_Value_Changed(ui->tableWidget->horizontalScrollBar()->value());
    // The tables draw their rows from the record in the image: whatever edit changed a field
    // they show (a step change can move the frequency), every list holding the channel redraws it.
    if (listed_changed && channel < Channel_Mem_Count)
        Tell_Lists_Channel_Changed(channel);
}

void CHANNEL_INFO_FORM::Tell_Lists_Channel_Changed(int channel)
{
    int result = -1;
    // Bit i of the mask stands for zone i: a mask of 5 (binary 101) notifies zones 0 and 2. The
    // unsigned 1 keeps the shift defined up to bit 31, so a mask can cover at most 32 lists.
    const quint32 zones = Membership_Data.Mask(true, channel);
    for (int i = 0; i < Memory_Map::Zone_Count; ++i)
        if (zones & (quint32(1) << i))
            emit Zone_CH_List_Update_One_Display_Signal(result, i, channel);
    const quint32 lists = Membership_Data.Mask(false, channel);
    for (int i = 0; i < Memory_Map::Scan_List_Count; ++i)
        if (lists & (quint32(1) << i))
            emit Scan_CH_List_Update_One_Display_Signal(result, i, channel);
}
