/*
 * Shows the 2-tone block as setting lists and two tables of 16 entries, and puts the user's edits
 * back. A load decodes the block into combos and cells; a save collects them through Shown_Values
 * and encodes them over bytes read afresh. In between, cell edits pass through Table_Item_Changed,
 * which normalizes tones and fills or clears the rest of the row. Writing_Cells marks cell writes
 * that are not to be taken for edits. The decode table's response is chosen from a combo box
 * placed in the cell. Lists must be filled before a load.
 */
#include "signalling/two_tone_form.h"
#include "ui_two_tone_form.h"

#include "channels/shared_cell_editors.h"
#include "channels/table_helpers.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/scroll_bar_style.h"
#include "shell/unstored_edit.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "signalling/signalling_block_io.h"
#include "signalling/signalling_code_rules.h"
#include "signalling/signalling_time_lists.h"
#include "signalling/two_tone_block.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

namespace {

const QColor Current_Row_Colour(223, 223, 223);
const QColor Other_Row_Colour(255, 255, 255);

// Columns 0 and 1 are tones in both tables; column 2 is the name in the encode table but the
// response in the decode table.
constexpr int Encode_Name_Column = 2;
constexpr int Decode_Response_Column_Index = 2;
constexpr int Decode_Name_Column = 3;

// Callers fix the column widths while they rewrite cells, so that ResizeToContents does not
// measure again at each change, and go back to it at the end.
void Set_Header_Modes(QTableWidget *table, QHeaderView::ResizeMode horizontal)
{
    table->horizontalHeader()->setSectionResizeMode(horizontal);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// setBackground makes the table emit itemChanged, so callers hold Writing_Cells. Row -1 stands for
// no current cell and paints nothing.
void Paint_Row(QTableWidget *table, int row, const QColor &colour)
{
    if (row < 0 || row >= table->rowCount())
        return;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (QTableWidgetItem *item = table->item(row, column))
            item->setBackground(colour);
    }
}

} // namespace

TWO_TONE_FORM::TWO_TONE_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::TWO_TONE_FORM)
{
    ui->setupUi(this);
    Setup_Tone_Tables();
    Fill_ComboBox_Lists();
    Retranslate_Windows_Text();
    Install_Input_Validators();
    // Tab leaves a table; Return or Alt+Down opens a cell as a double click does.
    for (QTableWidget *table : {ui->tableWidget, ui->tableWidget_2}) {
        table->setTabKeyNavigation(false);
        // A column delegate takes precedence over this one, so in effect it serves the decode
        // table's response column.
        table->setItemDelegate(new TableCellDelegate(this));
    }
    Open_Cells_By_Key(ui->tableWidget, [this](int row, int column) { on_tableWidget_cellDoubleClicked(row, column); });
    Open_Cells_By_Key(ui->tableWidget_2,
                      [this](int row, int column) { on_tableWidget_2_cellDoubleClicked(row, column); });
}

TWO_TONE_FORM::~TWO_TONE_FORM()
{
    Silence_Page_Children(this);
    // This frees only the struct of pointers: the widgets are children of the page and go later,
    // in QWidget's destructor. A slot that reaches for ui must not run from here on.
    delete ui;
}

void TWO_TONE_FORM::Retranslate_Windows_Text()
{
    // Done before the texts change: an open response list still holds items in the old language,
    // and picking one would put a text in the cell that the new Decode_Response_List does not
    // know.
    Discard_Open_Editors();
    ui->retranslateUi(this);
    Set_Tone_Table_Headers();
    Fill_ComboBox_Lists();
}

void TWO_TONE_FORM::Fill_ComboBox_Lists()
{
    auto fill = [](QStringList &list, const QStringList &items, std::initializer_list<QComboBox *> combos) {
        list = items;
        for (QComboBox *combo : combos)
            combo->clear();
        for (QComboBox *combo : combos)
            combo->addItems(list);
    };
    // Shown_Values finds a response by its text in this list, so its order is the stored value, 0,
    // 1 or 2, and its length has to match Two_Tone_Response_Count.
    Decode_Response_List = QStringList{tr("无"), tr("提示音"), tr("提示音并回复")};
    // The index is what gets stored, so index 0 means 0.5 s here and index 5 means 1.0 s.
    fill(Tone_Duration_List, Signalling_Tenths_Items(5, 100), {ui->comboBox_1, ui->comboBox_2, ui->comboBox_3});
    fill(Interval_Time_List, Signalling_Tenths_Items(0, 20), {ui->comboBox_4});
    fill(Auto_Reset_Time_List, Signalling_Auto_Reset_Time_Items(), {ui->comboBox_5});
    fill(Side_Tone_List, {tr("关闭"), tr("打开")}, {ui->comboBox_6});
}

void TWO_TONE_FORM::Set_Tone_Table_Headers()
{
    QStringList texts{tr("音频1\n[Hz]"), tr("音频2\n[Hz]"), tr("    名称    ")};
    ui->tableWidget->setColumnCount(texts.size());
    ui->tableWidget->setHorizontalHeaderLabels(texts);
    texts.clear();
    for (int row = 0; row < Two_Tone_Offset::Entry_Count; ++row)
        texts << QString::number(row, 16).toUpper();
    ui->tableWidget->setVerticalHeaderLabels(texts);
    texts = QStringList{tr("音频1\n[Hz]"), tr("音频2\n[Hz]"), tr("  解码响应  "), tr("    名称    ")};
    ui->tableWidget_2->setColumnCount(texts.size());
    ui->tableWidget_2->setHorizontalHeaderLabels(texts);
    texts.clear();
    for (int row = 0; row < Two_Tone_Offset::Entry_Count; ++row)
        texts << QString::number(row);
    ui->tableWidget_2->setVerticalHeaderLabels(texts);
}

void TWO_TONE_FORM::Setup_Tone_Tables()
{
    for (QTableWidget *table : {ui->tableWidget, ui->tableWidget_2}) {
        table->horizontalHeader()->setResizeContentsPrecision(0);
        table->verticalHeader()->setResizeContentsPrecision(0);
        // One call sets the columns of both tables, so the first pass makes it, before items are
        // created for each column.
        if (table == ui->tableWidget)
            Set_Tone_Table_Headers();
        // Formatting a placed item emits itemChanged; with the flag set, the slots ignore it.
        Writing_Cells = true;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                auto *item = new QTableWidgetItem(QString());
                table->setItem(row, column, item);
                item->setTextAlignment(Qt::AlignCenter);
            }
        }
        Writing_Cells = false;
        table->setAlternatingRowColors(false);
        table->verticalHeader()->setStyleSheet(Table_Header_Section_Style(6, 0, 6));
        table->verticalHeader()->setFont(Header_Font());
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->horizontalHeader()->setFont(Header_Font());
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The encode table's checked sections are a little narrower than the decode table's.
        table->horizontalHeader()->setStyleSheet(Table_Header_Section_Style(10, 4, table == ui->tableWidget ? 8 : 10));
        Style_Scroll_Bars(table);
    }
}

void TWO_TONE_FORM::Install_Input_Validators()
{
    // A view does not take ownership of a delegate, hence the page as parent. Each table gets its
    // own, as every view using a delegate reacts to its closeEditor signal.
    auto *encode_tones = new CustomItemDelegrate(Two_Tone_Tone_Expression(), this);
    ui->tableWidget->setItemDelegateForColumn(0, encode_tones);
    ui->tableWidget->setItemDelegateForColumn(1, encode_tones);
    auto *decode_tones = new CustomItemDelegrate(Two_Tone_Tone_Expression(), this);
    ui->tableWidget_2->setItemDelegateForColumn(0, decode_tones);
    ui->tableWidget_2->setItemDelegateForColumn(1, decode_tones);
    for (QTableWidget *table : {ui->tableWidget, ui->tableWidget_2}) {
        // A name has eight bytes: typing stops there rather than losing the rest on commit.
        auto *names = new CustomItemDelegrate(Signalling_Name_Expression(), this);
        names->Set_Max_Length(Two_Tone_Offset::Name_Len);
        table->setItemDelegateForColumn(table == ui->tableWidget ? Encode_Name_Column : Decode_Name_Column, names);
    }
}

QString TWO_TONE_FORM::Cell_Text(const QTableWidget *table, int row, int column) const
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

void TWO_TONE_FORM::Set_Cell_Text(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
}

// ---- Editing -----------------------------------------------------------------------------------------------------

void TWO_TONE_FORM::on_tableWidget_itemChanged(QTableWidgetItem *item)
{
    Table_Item_Changed(ui->tableWidget, item);
}

void TWO_TONE_FORM::on_tableWidget_2_itemChanged(QTableWidgetItem *item)
{
    Table_Item_Changed(ui->tableWidget_2, item);
}

void TWO_TONE_FORM::Table_Item_Changed(QTableWidget *table, QTableWidgetItem *item)
{
    // Handlers write cells themselves; without this test each such write would come back here.
    if (Writing_Cells || !item || item->tableWidget() != table)
        return;
    Writing_Cells = true;
    Set_Header_Modes(table, QHeaderView::Fixed);
    const bool encode = table == ui->tableWidget;
    switch (item->column()) {
    case 0: encode ? Encode_Tone1_Changed(item) : Decode_Tone1_Changed(item); break;
    case 1: encode ? Encode_Tone2_Changed(item) : Decode_Tone2_Changed(item); break;
    case Encode_Name_Column:
        if (encode)
            Encode_Name_Changed(item);
        break; // the decode table's response column
    case Decode_Name_Column:
        if (!encode)
            Decode_Name_Changed(item);
        break;
    default: break;
    }
    Set_Header_Modes(table, QHeaderView::ResizeToContents);
    Writing_Cells = false;
}

void TWO_TONE_FORM::Encode_Tone1_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    // A row counts as used through its tone 1, so clearing that cell empties the rest; the save
    // then stores the entry as 0xFF bytes.
    if (item->text().isEmpty()) {
        Set_Cell_Text(ui->tableWidget, row, 1, QString());
        Set_Cell_Text(ui->tableWidget, row, Encode_Name_Column, QString());
        return;
    }
    item->setText(Normalize_Two_Tone_Frequency(item->text()));
    // Row 3 gets "2TENC-03", which just fills the eight bytes of a name. A name already there is
    // kept.
    if (Cell_Text(ui->tableWidget, row, Encode_Name_Column).isEmpty())
        Set_Cell_Text(ui->tableWidget, row, Encode_Name_Column,
                      QStringLiteral("2TENC-%1").arg(row, 2, 10, QLatin1Char('0')));
}

void TWO_TONE_FORM::Decode_Tone1_Changed(QTableWidgetItem *item)
{
    const int row = item->row();
    if (item->text().isEmpty()) {
        for (int column = 1; column <= Decode_Name_Column; ++column)
            Set_Cell_Text(ui->tableWidget_2, row, column, QString());
        return;
    }
    item->setText(Normalize_Two_Tone_Frequency(item->text()));
    if (Cell_Text(ui->tableWidget_2, row, Decode_Name_Column).isEmpty())
        Set_Cell_Text(ui->tableWidget_2, row, Decode_Name_Column,
                      QStringLiteral("2TDEC-%1").arg(row, 2, 10, QLatin1Char('0')));
    // A used row needs a response text that the list knows; an empty cell would be looked up as -1
    // and stored as 0xFF.
    if (Cell_Text(ui->tableWidget_2, row, Decode_Response_Column_Index).isEmpty())
        Set_Cell_Text(ui->tableWidget_2, row, Decode_Response_Column_Index, Decode_Response_List.value(0));
}

void TWO_TONE_FORM::Encode_Tone2_Changed(QTableWidgetItem *item)
{
    item->setText(Normalize_Two_Tone_Frequency(item->text()));
}

void TWO_TONE_FORM::Decode_Tone2_Changed(QTableWidgetItem *item)
{
    item->setText(Normalize_Two_Tone_Frequency(item->text()));
}

void TWO_TONE_FORM::Encode_Name_Changed(QTableWidgetItem *item)
{
    // The editor limits typing already; this also cuts a text that gets into the cell another way.
    // The write is not seen as an edit, because Table_Item_Changed holds Writing_Cells.
    item->setText(item->text().left(Two_Tone_Offset::Name_Len));
}

void TWO_TONE_FORM::Decode_Name_Changed(QTableWidgetItem *item)
{
    item->setText(item->text().left(Two_Tone_Offset::Name_Len));
}

void TWO_TONE_FORM::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int)
{
    Current_Cell_Changed(ui->tableWidget, currentRow, currentColumn, previousRow);
}

void TWO_TONE_FORM::on_tableWidget_2_currentCellChanged(int currentRow, int currentColumn, int previousRow, int)
{
    // Moving on with the list open commits the item it shows. This path leaves Response_Picked
    // alone, so an unchanged choice keeps the stored byte. The 0 passed is not used.
    if (Decode_Response_Row != -1 && Decode_Response_Column != -1) {
        // A list closed unpicked is on its way out with no change.
        if (List_Cell_Editor_Open(Decode_Response_Combo))
            on_combox_item_changed(0);
        else
            Drop_Decode_Response_Combo();
    }
    Current_Cell_Changed(ui->tableWidget_2, currentRow, currentColumn, previousRow);
}

void TWO_TONE_FORM::Current_Cell_Changed(QTableWidget *table, int currentRow, int currentColumn, int previousRow)
{
    // Off first, so that column -1, no current cell, leaves the table without edit triggers.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The response is picked from its list, never typed: text there would be stored as no response.
    if (currentColumn >= 0 && !(table == ui->tableWidget_2 && currentColumn == Decode_Response_Column_Index))
        table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    if (currentRow == previousRow)
        return;
    // Restored, not set to false: a caller may already hold the flag, and clearing it would let
    // that caller's further writes count as edits.
    const bool writing = Writing_Cells;
    Writing_Cells = true;
    Paint_Row(table, currentRow, Current_Row_Colour);
    Paint_Row(table, previousRow, Other_Row_Colour);
    Writing_Cells = writing;
}

void TWO_TONE_FORM::on_tableWidget_cellDoubleClicked(int row, int column)
{
    // Redirect_To_Tone_1 leaves key presses as the only trigger. The view tries to edit after it
    // has emitted this signal, so double-clicking is put back in time for this very click.
    if (column == 0 || column == 1)
        ui->tableWidget->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    if (!Cell_Text(ui->tableWidget, row, 0).isEmpty())
        return;
    Redirect_To_Tone_1(ui->tableWidget, row);
}

void TWO_TONE_FORM::on_tableWidget_2_cellDoubleClicked(int row, int column)
{
    if (column == 0 || column == 1 || column == Decode_Name_Column)
        ui->tableWidget_2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    if (!Cell_Text(ui->tableWidget_2, row, 0).isEmpty()) {
        if (column == Decode_Response_Column_Index)
            on_tableWidget_2_cellDoubleClicked_Decoder_Response(row, Decode_Response_Column_Index);
        return;
    }
    Redirect_To_Tone_1(ui->tableWidget_2, row);
}

// A double-click into an empty row edits its tone 1: a row is stored only once it has one.
void TWO_TONE_FORM::Redirect_To_Tone_1(QTableWidget *table, int row)
{
    QTableWidgetItem *tone_1 = table->item(row, 0);
    if (!tone_1)
        return;
    const bool writing = Writing_Cells;
    Writing_Cells = true;
    table->editItem(tone_1);
    // The table's own double-click handling must open no second editor on the clicked cell.
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    table->scrollToItem(tone_1, QAbstractItemView::EnsureVisible);
    table->clearSelection();
    Writing_Cells = writing;
}

void TWO_TONE_FORM::on_tableWidget_2_cellDoubleClicked_Decoder_Response(int row, int column)
{
    Show_Decode_Response_Combo(row, column, Decode_Response_List);
}

void TWO_TONE_FORM::Show_Decode_Response_Combo(int row, int column, const QStringList &items)
{
    auto *combo = new QComboBox;
    // The table owns the combo once setCellWidget has placed it; this member only refers to it.
    Decode_Response_Combo = combo;
    combo->setFrame(false);
    QFont font(QStringLiteral("Segoe UI"), 11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    combo->setFont(font);
    combo->addItems(items);
    combo->setCurrentIndex(items.indexOf(Cell_Text(ui->tableWidget_2, row, column)));
    ui->tableWidget_2->setCellWidget(row, column, combo);
    // A row other than -1 is the sign that a list is open; closing resets just the row.
    Decode_Response_Row = row;
    Decode_Response_Column = column;
    // activated also fires when the item already shown is picked. That matters for a stored
    // response of 7, shown as item 0: picking item 0 sets Response_Picked, and the save writes 0
    // in place of 7.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, row](int index) {
        Response_Picked[size_t(row)] = true;
        on_combox_item_changed(index);
    });
    Make_List_Cell_Editor(combo, ui->tableWidget_2, [this] { Drop_Decode_Response_Combo(); });
    combo->showPopup();
}

void TWO_TONE_FORM::Drop_Decode_Response_Combo()
{
    // Callers need not know whether a list is open: with the row at -1 nothing is removed. The
    // cell keeps its text either way.
    if (Decode_Response_Row >= 0 && Decode_Response_Column >= 0)
        ui->tableWidget_2->removeCellWidget(Decode_Response_Row, Decode_Response_Column);
    Decode_Response_Combo = nullptr;
    Decode_Response_Row = -1;
}

void TWO_TONE_FORM::on_combox_item_changed(int)
{
    if (Decode_Response_Row < 0 || Decode_Response_Column < 0)
        return;
    QTableWidget *table = ui->tableWidget_2;
    const int row = Decode_Response_Row;
    const int column = Decode_Response_Column;
    // Closed before anything below can come back here: the focus given to the table can make
    // a cell current, whose change would close the combo a second time, with no text.
    Decode_Response_Row = -1;
    Set_Header_Modes(table, QHeaderView::Fixed);
    const QString text = Decode_Response_Combo ? Decode_Response_Combo->currentText() : QString();
    table->removeCellWidget(row, column);
    Decode_Response_Combo = nullptr;
    if (QTableWidgetItem *item = table->item(row, column)) {
        // Written without setting the flag, so it passes through Table_Item_Changed, where this
        // column has no handler; the formatting after it is kept out of there.
        item->setText(text);
        const bool writing = Writing_Cells;
        Writing_Cells = true;
        item->setTextAlignment(Qt::AlignCenter);
        item->setBackground(Current_Row_Colour);
        Writing_Cells = writing;
    }
    table->setFocus();
    Set_Header_Modes(table, QHeaderView::ResizeToContents);
}

void TWO_TONE_FORM::Discard_Open_Editors()
{
    // The list goes first, because indexWidget below would find it as it finds an editor.
    Drop_Decode_Response_Combo();
    for (QTableWidget *table : {ui->tableWidget, ui->tableWidget_2}) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QModelIndex index = table->model()->index(row, column);
                // Asking each cell is how open editors are found. closeEditor from the cell's own
                // delegate makes the view remove the editor without committing its text.
                if (QWidget *editor = table->indexWidget(index))
                    emit table->itemDelegate(index)->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            }
        }
    }
}

// ---- Block -------------------------------------------------------------------------------------------------------

void TWO_TONE_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // An editor left open could later commit its old text into a newly loaded row.
    Discard_Open_Editors();
    const QByteArray read = Read_Signalling_Block(Read_Wirte_Temp_File, Memory_Map::Two_Tone_Settings,
                                                  Memory_Map::Two_Tone_Settings_Len);
    const TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(read);
    // An index past a list, such as a stored 0xFF, leaves the combo with no current item.
    // Shown_Values then reports -1, and encoding leaves the byte as it is.
    ui->comboBox_1->setCurrentIndex(values.Settings[Two_Tone_First_Tone_Duration]);
    ui->comboBox_2->setCurrentIndex(values.Settings[Two_Tone_Second_Tone_Duration]);
    ui->comboBox_3->setCurrentIndex(values.Settings[Two_Tone_Long_Tone_Duration]);
    ui->comboBox_4->setCurrentIndex(values.Settings[Two_Tone_Interval_Time]);
    ui->comboBox_6->setCurrentIndex(values.Settings[Two_Tone_Side_Tone]);
    ui->comboBox_5->setCurrentIndex(values.Settings[Two_Tone_Auto_Reset_Time]);
    // Picks belong to the block that was shown before.
    Response_Picked.fill(false);

    const bool writing = Writing_Cells;
    // Without the flag each write would count as an edit: emptying a filled tone 2 cell, for one,
    // would turn it into 288.0.
    Writing_Cells = true;
    for (int row = 0; row < Two_Tone_Offset::Entry_Count; ++row) {
        const TWO_TONE_ENTRY &encode = values.Encode[row];
        Set_Cell_Text(ui->tableWidget, row, 0, encode.In_Use ? Two_Tone_Text(encode.Tone_1) : QString());
        Set_Cell_Text(ui->tableWidget, row, 1, encode.In_Use && encode.Tone_2 ? Two_Tone_Text(encode.Tone_2) : QString());
        Set_Cell_Text(ui->tableWidget, row, Encode_Name_Column, encode.In_Use ? encode.Name : QString());
        const TWO_TONE_ENTRY &decode = values.Decode[row];
        Set_Cell_Text(ui->tableWidget_2, row, 0, decode.In_Use ? Two_Tone_Text(decode.Tone_1) : QString());
        Set_Cell_Text(ui->tableWidget_2, row, 1, decode.In_Use && decode.Tone_2 ? Two_Tone_Text(decode.Tone_2) : QString());
        Set_Cell_Text(ui->tableWidget_2, row, Decode_Response_Column_Index,
                      decode.In_Use ? Decode_Response_List.value(decode.Response) : QString());
        Set_Cell_Text(ui->tableWidget_2, row, Decode_Name_Column, decode.In_Use ? decode.Name : QString());
    }
    Writing_Cells = writing;
    Unstored_Baseline.clear();
    // Bytes the image lacks count as zeros for display but as 0xFF here, so with nothing held the
    // settings encode as 0 over 0xFF. Comparing with the padded bytes would take that for an edit;
    // comparing with this first encoding does not.
    if (read.size() != Memory_Map::Two_Tone_Settings_Len)
        Unstored_Baseline = Encode_Two_Tone_Block(
            Shown_Values(), Padded_Signalling_Block(read, Memory_Map::Two_Tone_Settings_Len));
}

TWO_TONE_BLOCK_VALUES TWO_TONE_FORM::Shown_Values() const
{
    TWO_TONE_BLOCK_VALUES values;
    values.Settings[Two_Tone_First_Tone_Duration] = ui->comboBox_1->currentIndex();
    values.Settings[Two_Tone_Second_Tone_Duration] = ui->comboBox_2->currentIndex();
    values.Settings[Two_Tone_Long_Tone_Duration] = ui->comboBox_3->currentIndex();
    values.Settings[Two_Tone_Interval_Time] = ui->comboBox_4->currentIndex();
    values.Settings[Two_Tone_Side_Tone] = ui->comboBox_6->currentIndex();
    values.Settings[Two_Tone_Auto_Reset_Time] = ui->comboBox_5->currentIndex();
    auto entry = [this](const QTableWidget *table, int row, int name_column) {
        TWO_TONE_ENTRY e;
        // Any text in tone 1 puts the row in use; Normalize_Two_Tone_Frequency has already brought
        // edited tones into range.
        e.In_Use = !Cell_Text(table, row, 0).isEmpty();
        e.Tone_1 = Two_Tone_Value(Cell_Text(table, row, 0));
        e.Tone_2 = Cell_Text(table, row, 1).isEmpty() ? 0 : Two_Tone_Value(Cell_Text(table, row, 1));
        e.Name = Cell_Text(table, row, name_column);
        return e;
    };
    for (int row = 0; row < Two_Tone_Offset::Entry_Count; ++row) {
        values.Encode[row] = entry(ui->tableWidget, row, Encode_Name_Column);
        values.Decode[row] = entry(ui->tableWidget_2, row, Decode_Name_Column);
        // An empty cell gives -1, which is of no effect in an unused row: encoding does not look
        // at its response.
        values.Decode[row].Response =
            Decode_Response_List.indexOf(Cell_Text(ui->tableWidget_2, row, Decode_Response_Column_Index));
        values.Decode[row].Response_Picked = Response_Picked[size_t(row)];
    }
    return values;
}

void TWO_TONE_FORM::Save_Windows_Data_To_Ram(DATA_FILE_READ_WRITE *Read_Wirte_Temp_File)
{
    // Read again at save time: encoding goes over the image's present bytes, and those whose field
    // already shows the page's value stay as they are.
    const QByteArray read = Read_Signalling_Block(Read_Wirte_Temp_File, Memory_Map::Two_Tone_Settings,
                                                  Memory_Map::Two_Tone_Settings_Len);
    const TWO_TONE_BLOCK_VALUES values = Shown_Values();
    if (read.size() != Memory_Map::Two_Tone_Settings_Len) {
        // Edits of a block the document lacks in part have no bytes to go to.
        const QByteArray padded = Padded_Signalling_Block(read, Memory_Map::Two_Tone_Settings_Len);
        // An empty baseline means no partial block was loaded, so there is nothing to compare.
        // After a real edit the reload puts the page back to what the image holds and renews the
        // baseline, so the next save does not report the same edits again.
        if (!Unstored_Baseline.isEmpty() && Encode_Two_Tone_Block(values, padded) != Unstored_Baseline) {
            Set_Windows_Data_From_SP_Read(Read_Wirte_Temp_File);
            Tell_Edits_Not_Stored(this);
        }
        return;
    }
    Write_Signalling_Block(Read_Wirte_Temp_File, Memory_Map::Two_Tone_Settings, Memory_Map::Two_Tone_Settings_Len,
                           read, Encode_Two_Tone_Block(values, read));
}

namespace {

// Initialising this constant is what makes the Register_Page call, while the program's static
// objects are set up.
const bool Registered = Register_Page(Two_Tone_Page, Usual_Page_Hooks<TWO_TONE_FORM>());

} // namespace
