// Channel page: the cell editors, the double click that picks one, and the normalisers of typed
// frequencies, offsets and names.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "channels/channel_record.h"
#include "channels/shared_cell_editors.h"
#include "channels/zone_scan_check_list_editor.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace C = Channel_Column;

// Decides which editor the view creates in each column: a line editor by default, a restricted one
// for the three frequency columns and check lists for the two membership columns. Choice columns
// get no delegate of their own, as their combo is placed in the cell on a double click. The view
// does not own its delegates, so the form is their parent.
void CHANNEL_INFO_FORM::Init_Item_Delegates()
{
    // The name keeps the plain line editor, whose Tab leaves the table as the others' does.
    ui->tableWidget->setItemDelegate(new TableCellDelegate(this));
    // The pattern admits digits and dots only, but also "1.2.3"; turning the text into a proper
    // frequency is left to the normalisers the change slot calls.
    auto *frequency = new CustomItemDelegrate(QRegularExpression(QStringLiteral("^[0-9\\.]+$")), this);
    for (int c : {int(C::Rx_Freq), int(C::Tx_Freq), int(C::Offset_Freq)})
        ui->tableWidget->setItemDelegateForColumn(c, frequency);

    // The delegate gets the address of the form's title list, which the double-click handler
    // refills before it opens the editor.
    auto *zones = new MultiSelectDelegate(&Zone_Title_List, this);
    zones->Set_Title(tr("区域"));
    ui->tableWidget->setItemDelegateForColumn(C::Zones, zones);
    connect(zones, &MultiSelectDelegate::Encoder_Update_One_Channel_Zone_Set_Flag, this,
            &CHANNEL_INFO_FORM::Encoder_Update_One_Channel_Zone_Set_Flag);

    auto *lists = new MultiSelectDelegate(&ScanList_Title_List, this);
    lists->Set_Title(tr("扫描列表"));
    ui->tableWidget->setItemDelegateForColumn(C::Scan_Lists, lists);
    connect(lists, &MultiSelectDelegate::Encoder_Update_One_Channel_ScanList_Set_Flag, this,
            &CHANNEL_INFO_FORM::Encoder_Update_One_Channel_ScanList_Set_Flag);
    // Deferred: the view has let the check list go by then.
    for (MultiSelectDelegate *delegate : {zones, lists})
        connect(delegate, &QAbstractItemDelegate::closeEditor, this,
                [this] { QTimer::singleShot(0, this, &CHANNEL_INFO_FORM::Report_Refused_List_Adds); });
}

// Removes the combo without storing its choice. The cell keeps its text, and the fields return to
// the state in which no combo is open, so a second call does nothing.
void CHANNEL_INFO_FORM::Drop_Cell_ComboBox()
{
    if (!Cell_ComboBox)
        return;
    // Detached first, so that its closing activates nothing; the removal schedules its deletion.
    disconnect(Cell_ComboBox, nullptr, this, nullptr);
    Cell_ComboBox->hidePopup();
    // A combo that was never placed in a cell can't be removed through the table, so it is
    // scheduled for deletion directly.
    if (Cell_ComboBox_Row >= 0 && Cell_ComboBox_Column >= 0)
        ui->tableWidget->removeCellWidget(Cell_ComboBox_Row, Cell_ComboBox_Column);
    else
        Cell_ComboBox->deleteLater();
    Cell_ComboBox = nullptr;
    Cell_ComboBox_Row = -1;
}

// Ends an open combo before something else takes its place. If its list still counts as open, the
// current choice is stored as if picked; otherwise the combo is just dropped. The 0 passed on
// carries no meaning, as the slot reads the choice from the combo.
void CHANNEL_INFO_FORM::Settle_Cell_ComboBox()
{
    if (Cell_ComboBox_Row == -1 || Cell_ComboBox_Column == -1)
        return;
    if (List_Cell_Editor_Open(Cell_ComboBox))
        on_combox_item_changed(0);
    else
        Drop_Cell_ComboBox();
}

// For when the cells are about to lose their meaning: whatever is being edited is closed and its
// input thrown away. Commit_Cell_Editor is the counterpart that keeps it.
void CHANNEL_INFO_FORM::Discard_Cell_Editors()
{
    QTableWidget *table = ui->tableWidget;
    Drop_Cell_ComboBox();
    // An open line or check-list editor belongs to the current cell; closing it without a
    // commit drops its text.
    // (The page sets no other index widgets than the combo, already removed above.)
    if (QWidget *editor = table->indexWidget(table->currentIndex()))
        QMetaObject::invokeMethod(table, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

// Finishes typing that is still in progress, so that the row holds it before other work reads the
// table. Both calls are direct, so the change slot has run by the time this returns, unless it is
// suspended.
void CHANNEL_INFO_FORM::Commit_Cell_Editor()
{
    QTableWidget *table = ui->tableWidget;
    // The line or check-list editor of the current cell hands its text over as when the user
    // clicks elsewhere; the change slot takes it. A combo has stored its choice when it was made.
    if (QWidget *editor = table->indexWidget(table->currentIndex())) {
        // This also keeps the combo from being closed through the editor calls, which are meant
        // for delegate editors.
        if (editor == Cell_ComboBox)
            return;
        // The view's slots are protected and therefore called by name. The commit must come first:
        // after the close the typed text would be gone.
        QMetaObject::invokeMethod(table, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, editor));
        QMetaObject::invokeMethod(table, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

// Edit triggers hold for the whole table, not for a cell, so they are set anew for the cell that
// is current or double-clicked. Columns not named here get none, because their editors are opened
// by code and a line editor must not appear beside them.
void CHANNEL_INFO_FORM::Set_Edit_Triggers_For(int row, int column)
{
    const QAbstractItemView::EditTriggers typing = QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed;
    QAbstractItemView::EditTriggers triggers = QAbstractItemView::NoEditTriggers;
    switch (column) {
    case C::Rx_Freq: triggers = typing; break;
    case C::Tx_Freq:
        // Only a split channel has a transmit frequency to type; otherwise it is calculated from
        // the receive frequency.
        if (Cell_Text(row, C::Duplex) == Duplex_List.value(Duplex_Split))
            triggers = typing;
        break;
    case C::Name:
    case C::Offset_Freq:
        // A name or offset can't be typed into a row that has no channel yet.
        if (!Cell_Text(row, C::Rx_Freq).isEmpty())
            triggers = typing;
        break;
    default: break;
    }
    ui->tableWidget->setEditTriggers(triggers);
}

// The combo of the cell being left is settled first, since its choice still has to reach that
// cell. Then the triggers are set for the new cell, and the row colour moves if the row has
// changed.
void CHANNEL_INFO_FORM::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                          int previousColumn)
{
    Q_UNUSED(previousColumn);
    Settle_Cell_ComboBox();
    Set_Edit_Triggers_For(currentRow, currentColumn);
    if (currentRow == previousRow)
        return;
    // Setting a background raises itemChanged as well; unsuspended, merely moving through the
    // table would store rows.
    Change_Slot_Suspension suspended(this);
    QTableWidget *table = ui->tableWidget;
    const QBrush current(Current_Row_Color);
    const QBrush white(QColor(255, 255, 255, 255));
    for (int c = 0; c < table->columnCount(); ++c) {
        // Either row may be -1 or no longer exist, for example with nothing current or after the
        // table has shrunk.
        if (currentRow >= 0 && currentRow < table->rowCount())
            if (QTableWidgetItem *item = table->item(currentRow, c))
                item->setBackground(current);
        if (previousRow >= 0 && previousRow < table->rowCount())
            if (QTableWidgetItem *item = table->item(previousRow, c))
                item->setBackground(white);
    }
}

// A channel begins with its receive frequency; then each column opens its own editor.
void CHANNEL_INFO_FORM::on_tableWidget_cellDoubleClicked(int row, int column)
{
    if (Row_Operation_Busy())
        return;
    QTableWidget *table = ui->tableWidget;
    // The view sends this signal before it tries its own double-click editing, so the triggers set
    // here already govern the same click.
    Set_Edit_Triggers_For(row, column);

    if (Cell_Text(row, C::Rx_Freq).isEmpty()) {
        // A channel always begins with its receive frequency.
        Change_Slot_Suspension suspended(this);
        // Under the suspension this empty text is not handled as an entered frequency.
        Set_Cell_Text(row, C::Rx_Freq, QString());
        QTableWidgetItem *rx = table->item(row, C::Rx_Freq);
        table->setCurrentItem(rx);
        // Opens the editor directly, whatever the triggers say.
        table->editItem(rx);
        // Leaves out the double click, so the view doesn't go on to edit the cell that was
        // actually clicked.
        table->setEditTriggers(QAbstractItemView::AnyKeyPressed);
        table->scrollToItem(rx, QAbstractItemView::EnsureVisible);
        table->clearSelection();
        return;
    }

    // Opens the combo of a choice column. Several of these openers do nothing when the row's other
    // settings make the cell meaningless. Frequency and name columns are absent because the
    // triggers let the view edit them.
    switch (column) {
    case C::Duplex: Open_Duplex_Editor(row, column); break;
    case C::Reverse: Open_Reverse_Editor(row, column); break;
    case C::Step: Open_Step_Editor(row, column); break;
    case C::Mode: Open_Mode_Editor(row, column); break;
    case C::Power: Open_Power_Editor(row, column); break;
    case C::Rx_Only: Open_Rx_Only_Editor(row, column); break;
    case C::Busy_Lock: Open_Busy_Lock_Editor(row, column); break;
    case C::Scan_Mark: Open_Scan_Mark_Editor(row, column); break;
    case C::Scramble: Open_Scramble_Editor(row, column); break;
    case C::Compander: Open_Compander_Editor(row, column); break;
    case C::Squelch_Type: Open_Squelch_Type_Editor(row, column); break;
    case C::Tone_Encode_Type: Open_Tone_Encode_Type_Editor(row, column); break;
    case C::Tone_Decode_Type: Open_Tone_Decode_Type_Editor(row, column); break;
    case C::Encode_Tone: Open_Encode_Tone_Editor(row, column); break;
    case C::Decode_Tone: Open_Decode_Tone_Editor(row, column); break;
    case C::DCS_Polarity: Open_DCS_Polarity_Editor(row, column); break;
    case C::Optional_Signal: Open_Optional_Signal_Editor(row, column); break;
    case C::PTT_ID: Open_PTT_ID_Editor(row, column); break;
    case C::Two_Tone_Decode: Open_Two_Tone_Decode_Editor(row, column); break;
    case C::APRS_Rx: Open_APRS_Rx_Editor(row, column); break;
    default: break;
    }

    // Only memory channels have memberships. Here the row number serves as the channel number.
    if ((column == C::Zones || column == C::Scan_Lists) && Channel_Type == Memory) {
        const bool zone = column == C::Zones;
        QStringList &titles = zone ? Zone_Title_List : ScanList_Title_List;
        // Refilled at each opening, so that a zone or scan list renamed meanwhile shows its
        // present title. Position i in the list is bit i of the mask.
        titles.clear();
        for (int i = 0; i < 32; ++i)
            titles << Membership_Title(i, zone);
        const quint32 mask = Membership_Data.Mask(zone, row);
        // Lists that can't take this channel are disabled; the mask is passed so that its present
        // memberships can be taken into account.
        if (auto *delegate = qobject_cast<MultiSelectDelegate *>(table->itemDelegateForColumn(column)))
            delegate->Set_Disabled_Items(Membership_Data.Lists_Closed_To(zone, mask));
        QTableWidgetItem *cell = table->item(row, column);
        {
            Change_Slot_Suspension suspended(this);
            // The item carries the mask to the check-list editor, so it must be set before the
            // editor opens. With bit 31 set the int is negative, but the bits are the same.
            cell->setData(Qt::UserRole, int(mask));
        }
        table->editItem(cell);
    }
}

// Places a combo over the cell and opens its list at once. At most one exists at a time, as an
// earlier one is settled first; the row and column are remembered because the choice arrives
// later, through a signal.
void CHANNEL_INFO_FORM::Open_Cell_ComboBox(int row, int column, const QStringList &items)
{
    Settle_Cell_ComboBox();
    Cell_ComboBox = new QComboBox(ui->tableWidget);
    Cell_ComboBox->setFrame(false);
    Cell_ComboBox->setFont(QFont(QStringLiteral("Segoe UI"), 11, QFont::Normal));
    Cell_ComboBox->setStyleSheet(ComboBox_Style_Sheet);
    Cell_ComboBox->addItems(items);
    // A cell text missing from the items gives -1, a combo with nothing chosen; closing it then
    // leaves the cell as it was.
    Cell_ComboBox->setCurrentIndex(items.indexOf(Cell_Text(row, column)));
    // From here on the table owns the combo, so it has to be taken out through removeCellWidget.
    ui->tableWidget->setCellWidget(row, column, Cell_ComboBox);
    Cell_ComboBox_Row = row;
    Cell_ComboBox_Column = column;
    connect(Cell_ComboBox, QOverload<int>::of(&QComboBox::activated), this, &CHANNEL_INFO_FORM::on_combox_item_changed);
    // The callback handed over closes the combo without storing a choice.
    Make_List_Cell_Editor(Cell_ComboBox, ui->tableWidget, [this] { Drop_Cell_ComboBox(); });
    Cell_ComboBox->showPopup();
}

// Takes the choice from the combo into the cell. Besides the user's pick, Settle_Cell_ComboBox
// calls it, which is why the index is ignored and the combo itself is asked.
void CHANNEL_INFO_FORM::on_combox_item_changed(int index)
{
    Q_UNUSED(index);
    QComboBox *combo = Cell_ComboBox;
    const int r = Cell_ComboBox_Row;
    const int c = Cell_ComboBox_Column;
    if (!combo || r < 0 || c < 0)
        return;
    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A combo without a current item leaves the cell as it was.
    const bool chosen = combo->currentIndex() >= 0;
    const QString text = combo->currentText();
    // The choice and position are already copied, so the fields are cleared before the combo is
    // removed. Should removal or a focus change lead back to Settle_Cell_ComboBox, it finds no
    // open combo and the choice is not stored twice.
    disconnect(combo, nullptr, this, nullptr);
    Cell_ComboBox = nullptr;
    Cell_ComboBox_Row = -1;
    // Never deleted inside its own signal: the removal schedules the deletion.
    table->removeCellWidget(r, c);

    if (chosen && text == Cell_Text(r, c)) {
        // Picked again: the same text changes no cell, but the choice is stored; a mode picked
        // again still puts a step no FM channel has right, as a mode change does.
        Chosen_Row = r;
        Chosen_Column = c;
        if (c == C::Mode) {
            Change_Slot_Suspension suspended(this);
            Put_FM_Mode_Step(r);
        }
        Save_One_Channel_Row(table->item(r, c));
    } else if (chosen) {
        Set_Cell_Text(r, c, text);  // the change slot handles and stores the edit
    }
    {
        // Alignment and colour are looks only and must not pass for an edit. The row colour is put
        // back because the cell belongs to the current row.
        Change_Slot_Suspension suspended(this);
        if (QTableWidgetItem *item = table->item(r, c)) {
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(QBrush(Current_Row_Color));
        }
    }
    // The removed combo had the keyboard; without this the arrow keys would not go on moving
    // through the table.
    table->setFocus();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// ---- the combo editors ----

namespace {
// Squelch types whose tone cells are in effect: neither carrier (0) nor optional signalling only (2).
bool Squelch_Uses_Tones(int position) { return position != 0 && position != 2; }
}  // namespace

// Duplex and reverse can be chosen on any existing channel, so their openers check nothing.
void CHANNEL_INFO_FORM::Open_Duplex_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Duplex_List); }
void CHANNEL_INFO_FORM::Open_Reverse_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Reverse_List); }

// Offers the steps that go with the mode. A mode not found among the FM ones counts as AM.
void CHANNEL_INFO_FORM::Open_Step_Editor(int row, int column)
{
    const bool am = Mode_List_FM.indexOf(Cell_Text(row, C::Mode)) < 0;
    Open_Cell_ComboBox(row, column, am ? Step_List_AM : Step_List_FM);
}

void CHANNEL_INFO_FORM::Open_Mode_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Mode_List); }
void CHANNEL_INFO_FORM::Open_Power_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Power_List); }
void CHANNEL_INFO_FORM::Open_Rx_Only_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Rx_Only_List); }
void CHANNEL_INFO_FORM::Open_Busy_Lock_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Busy_Lock_List); }
void CHANNEL_INFO_FORM::Open_Scan_Mark_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Scan_Mark_List); }
void CHANNEL_INFO_FORM::Open_Scramble_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Scramble_List); }
void CHANNEL_INFO_FORM::Open_Compander_Editor(int row, int column) { Open_Cell_ComboBox(row, column, Compander_List); }

// Needs no condition, because the tone and two-tone openers below take their own permission from
// this setting.
void CHANNEL_INFO_FORM::Open_Squelch_Type_Editor(int row, int column)
{
    Open_Cell_ComboBox(row, column, Squelch_Type_List);
}

// While the squelch type uses no tones, the double click has no effect and the stored tone type
// stays as it is.
void CHANNEL_INFO_FORM::Open_Tone_Encode_Type_Editor(int row, int column)
{
    if (Squelch_Uses_Tones(Squelch_Type_List.indexOf(Cell_Text(row, C::Squelch_Type))))
        Open_Cell_ComboBox(row, column, Tone_Encode_Type_List);
}

void CHANNEL_INFO_FORM::Open_Tone_Decode_Type_Editor(int row, int column)
{
    if (Squelch_Uses_Tones(Squelch_Type_List.indexOf(Cell_Text(row, C::Squelch_Type))))
        Open_Cell_ComboBox(row, column, Tone_Decode_Type_List);
}

// Two conditions must hold: the squelch type uses tones and encoding is not off. The list then
// follows the encode type, the same choice Tone_Encode_Type_Item_Changed makes when it resets the
// tone, so the cell's text is found in the list offered.
void CHANNEL_INFO_FORM::Open_Encode_Tone_Editor(int row, int column)
{
    if (!Squelch_Uses_Tones(Squelch_Type_List.indexOf(Cell_Text(row, C::Squelch_Type))))
        return;
    const int type = Tone_Encode_Type_List.indexOf(Cell_Text(row, C::Tone_Encode_Type));
    if (type > Tone_Type_Off)
        Open_Cell_ComboBox(row, column, Encode_Type_Is_DCS(type) ? DCS_List : CTCSS_List);
}

// As for the encode tone, but judged by the decode type alone; the two directions may use
// different kinds of tone.
void CHANNEL_INFO_FORM::Open_Decode_Tone_Editor(int row, int column)
{
    if (!Squelch_Uses_Tones(Squelch_Type_List.indexOf(Cell_Text(row, C::Squelch_Type))))
        return;
    const int type = Tone_Decode_Type_List.indexOf(Cell_Text(row, C::Tone_Decode_Type));
    if (type > Tone_Type_Off)
        Open_Cell_ComboBox(row, column, Decode_Type_Is_DCS(type) ? DCS_List : CTCSS_List);
}

// Polarity is shared by both directions, so both types are looked up and judged together, and only
// under a squelch type that uses tones.
void CHANNEL_INFO_FORM::Open_DCS_Polarity_Editor(int row, int column)
{
    if (!Squelch_Uses_Tones(Squelch_Type_List.indexOf(Cell_Text(row, C::Squelch_Type))))
        return;
    const int decode = Tone_Decode_Type_List.indexOf(Cell_Text(row, C::Tone_Decode_Type));
    const int encode = Tone_Encode_Type_List.indexOf(Cell_Text(row, C::Tone_Encode_Type));
    if (Tones_Use_DCS(encode, decode))
        Open_Cell_ComboBox(row, column, DCS_Polarity_List);
}

void CHANNEL_INFO_FORM::Open_Optional_Signal_Editor(int row, int column)
{
    Open_Cell_ComboBox(row, column, Optional_Signal_List);
}

// Signals 1 and 3 have a PTT ID. For 0 and 2 the cell is dimmed by Optional_Signal_Item_Changed,
// and no list opens here either.
void CHANNEL_INFO_FORM::Open_PTT_ID_Editor(int row, int column)
{
    const int signal = Optional_Signal_List.indexOf(Cell_Text(row, C::Optional_Signal));
    if (signal == 1 || signal == 3)
        Open_Cell_ComboBox(row, column, PTT_ID_List);
}

// Needs optional signal 2 together with squelch type 2, 3 or 4. Signal 2 under squelch 1 opens
// nothing, just as the cell is dimmed then.
void CHANNEL_INFO_FORM::Open_Two_Tone_Decode_Editor(int row, int column)
{
    const int squelch = Squelch_Type_List.indexOf(Cell_Text(row, C::Squelch_Type));
    const int signal = Optional_Signal_List.indexOf(Cell_Text(row, C::Optional_Signal));
    if (squelch >= 2 && squelch <= 4 && signal == 2)
        Open_Cell_ComboBox(row, column, Two_Tone_Decode_List);
}

void CHANNEL_INFO_FORM::Open_APRS_Rx_Editor(int row, int column) { Open_Cell_ComboBox(row, column, APRS_Rx_List); }

// ---- normalisers ----

QString CHANNEL_INFO_FORM::Normalize_Offset_Freq_Text(const QString &text) const
{
    return Hz_To_Freq_Text(Normalize_Offset_Freq_Hz(Freq_Text_To_Hz(text), Freq_Limits()));
}

QString CHANNEL_INFO_FORM::Normalize_Tx_Freq_Text(const QString &text) const
{
    return Hz_To_Freq_Text(Normalize_Tx_Freq_Hz(Freq_Text_To_Hz(text), Freq_Limits()));
}

// Writes to the item it was called for, which would raise itemChanged again; the change slot has
// suspended itself before calling.
void CHANNEL_INFO_FORM::Normalize_Tx_Freq_Item(QTableWidgetItem *item)
{
    if (item)
        item->setText(Normalize_Tx_Freq_Text(item->text()));
}

// With duplex off the transmit frequency is the receive text itself, with no conversion. Split
// gives the same here, though the edit handlers keep a split channel's own frequency and don't
// ask. Other settings are calculated in hertz within the page's limits.
QString CHANNEL_INFO_FORM::Calc_Tx_Freq_Text(const QString &rx_text, const QString &offset_text, int duplex) const
{
    if (duplex == Duplex_Off || duplex >= Duplex_Split)
        return rx_text;
    return Hz_To_Freq_Text(Calc_Tx_Freq_Hz(Freq_Text_To_Hz(rx_text), Freq_Text_To_Hz(offset_text), duplex, Freq_Limits()));
}

// Replaces the name only if fitting has altered it, so a name that already fits is left untouched.
void CHANNEL_INFO_FORM::Limit_Name_Item(QTableWidgetItem *item)
{
    if (!item)
        return;
    const QString fitted = Channel_Name_Fit(item->text());
    if (fitted != item->text())
        item->setText(fitted);
}
