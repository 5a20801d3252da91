// Channel page: the channel side of zone and scan-list membership. A changed mask tells the
// table pages, a table page's change is followed without telling anyone back, and the lists that
// refused a channel are named to the user once the edit is over.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "channels/list_members.h"
#include "channels/multi_select_list.h"

#include <QHeaderView>
#include <QMessageBox>

// Membership_Text gives an empty text for a mask of 0, so that case gets a visible placeholder; a
// mask of 0x9 shows as "0,3,".
QString CHANNEL_INFO_FORM::Membership_Cell_Text(quint32 mask) const
{
    return mask ? Membership_Text(mask) : tr("无");
}

// The int carries the same 32 bits as the mask, so a channel in list 31 gives a negative value.
// Test single bits rather than the sign; the setters below cast back to quint32 and get the mask
// unchanged.
int CHANNEL_INFO_FORM::Decoder_Get_One_Channel_Zone_Flag_Bitmap(int CH_Num)
{
    return int(Membership_Data.Mask(true, CH_Num));
}

int CHANNEL_INFO_FORM::Decoder_Get_One_Channel_ScanList_Flag_Bitmap(int CH_Num)
{
    return int(Membership_Data.Mask(false, CH_Num));
}

// The shared path for both kinds: Set_Mask tells the lists and settles the mask, the refused lists
// are taken out of the display, then the words are written. The returned mask can lack bits that
// Bitmap asked for, so callers must not assume the request was met. Refusals stay noted in the
// model until Report_Refused_List_Adds takes them.
quint32 CHANNEL_INFO_FORM::Update_Mask(bool zone, int CH_Num, quint32 Bitmap, bool Write_Ram_File_Later,
                                       bool Signal_Emit)
{
    // Only the memory page keeps link words; the VFO and CALL channels have none.
    if (Channel_Type != Memory || CH_Num < 0 || CH_Num >= Channel_Mem_Count)
        return Membership_Data.Mask(zone, CH_Num);
    // Left empty when Signal_Emit is false: Set_Mask then counts the members without asking any
    // list page.
    Channel_Membership::List_Teller tell;
    if (Signal_Emit) {
        // The signals carry a delete flag, hence the negated joins. Result goes out by reference
        // and is read as soon as emit returns, so a receiver must fill it in during the call; with
        // no receiver it stays -1.
        tell = [this, zone, CH_Num](int list, bool joins) {
            int Result = -1;
            if (zone)
                emit Zone_CH_List_Change_Signal(Result, !joins, list, CH_Num);
            else
                emit Scan_CH_List_Change_Signal(Result, !joins, list, CH_Num);
            return Result;
        };
    }
    const quint32 before = Membership_Data.Mask(zone, CH_Num);
    const quint32 kept = Membership_Data.Set_Mask(zone, CH_Num, Bitmap, tell);
    // The bits that were asked for, were not set before and are still clear. With before 0001,
    // Bitmap 0111 and kept 0011 this leaves 0100, so only list 2 is shown as refused.
    const quint32 refused = Bitmap & ~before & ~kept;
    for (int list = 0; list < Channel_Membership::List_Count; ++list) {
        if (refused & (quint32(1) << list))
            Show_Refused_Membership(zone, CH_Num, list, kept);
    }
    // A caller that passes Write_Ram_File_Later has to see to Write_Link_Words itself; until then
    // the change is in the model alone.
    if (!Write_Ram_File_Later)
        Write_Link_Words(zone);
    return kept;
}

// The row's membership cell without the refused list, and an open check list of that cell with
// the list unchecked and closed to further tries.
void CHANNEL_INFO_FORM::Show_Refused_Membership(bool zone, int CH_Num, int list_index, quint32 mask)
{
    const int column = zone ? Channel_Column::Zones : Channel_Column::Scan_Lists;
    {
        // The braces limit the suspension to the two cell writes; it ends before the check list is
        // touched.
        Change_Slot_Suspension suspended(this);
        Set_Cell_Text(CH_Num, column, Membership_Cell_Text(mask));
        if (QTableWidgetItem *item = ui->tableWidget->item(CH_Num, column))
            item->setData(Qt::UserRole, int(mask));
    }
    QTableWidget *table = ui->tableWidget;
    // The cast gives null both when the cell has no widget and when the widget is of another type,
    // and the rest is then skipped. Entries are found by list number, so the check list must keep
    // list n in row n.
    auto *editor = qobject_cast<MultiSelectList *>(table->indexWidget(table->model()->index(CH_Num, column)));
    if (QListWidgetItem *entry = editor ? editor->item(list_index) : nullptr) {
        entry->setCheckState(Qt::Unchecked);
        entry->setFlags(entry->flags() & ~Qt::ItemIsEnabled);
        entry->setForeground(QBrush(Qt::gray));
    }
}

void CHANNEL_INFO_FORM::Report_Refused_List_Adds()
{
    if (!Membership_Data.Has_Refusals())
        return;
    // This test has to come before Take_Refusals, which empties the store: refusals taken while a
    // check list is still open would be lost without having been shown.
    for (MultiSelectList *editor : ui->tableWidget->findChildren<MultiSelectList *>()) {
        if (editor->isVisible())
            return;  // told when the check list closes
    }
    QStringList full;
    QStringList unavailable;
    for (const Channel_Membership::Refusal &refusal : Membership_Data.Take_Refusals()) {
        QStringList &titles = refusal.Unavailable ? unavailable : full;
        const QString title = Membership_Title(refusal.List, refusal.Zone);
        if (!titles.contains(title))
            titles << title;
    }
    QStringList lines;
    if (!full.isEmpty())
        lines << tr("列表已满，信道未能加入：%1").arg(full.join(QStringLiteral(", ")));
    if (!unavailable.isEmpty())
        lines << tr("文档中缺少这些列表的数据，列表无法更改，信道未能加入：%1")
                     .arg(unavailable.join(QStringLiteral(", ")));
    // The box runs its own event loop until the user closes it. The refusals were taken
    // beforehand, so a call that arrives meanwhile does not show them a second time.
    QMessageBox::warning(this, tr("提示"), lines.join(QLatin1Char('\n')));
}

// Does not report refusals, which lets a caller change many channels and show one message: call
// Report_Refused_List_Adds after the last of them.
void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap,
                                                                                       bool Write_Ram_File_Later,
                                                                                       bool Signal_Emit)
{
    Update_Mask(true, CH_Num, quint32(Bitmap), Write_Ram_File_Later, Signal_Emit);
}

// For a single edit: the list pages are told in every case, and refusals are reported at once
// unless a check list is still visible.
void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_Zone_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later)
{
    Update_Mask(true, CH_Num, quint32(Bitmap), Write_Ram_File_Later, true);
    Report_Refused_List_Adds();
}

// As with the zone variant, refusals stay noted until the caller reports them.
void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(int CH_Num, int Bitmap,
                                                                                           bool Write_Ram_File_Later,
                                                                                           bool Signal_Emit)
{
    Update_Mask(false, CH_Num, quint32(Bitmap), Write_Ram_File_Later, Signal_Emit);
}

void CHANNEL_INFO_FORM::Encoder_Update_One_Channel_ScanList_Set_Flag(int CH_Num, int Bitmap,
                                                                     bool Write_Ram_File_Later)
{
    Update_Mask(false, CH_Num, quint32(Bitmap), Write_Ram_File_Later, true);
    Report_Refused_List_Adds();
}

// The way back from a table page. Nothing is emitted here, since the news would return to the page
// that made the change. Result is left as it came, and a channel or list out of range changes
// nothing.
void CHANNEL_INFO_FORM::Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num)
{
    Q_UNUSED(Result);
    if (Channel_Type != Memory || CH_Num < 0 || CH_Num >= Channel_Mem_Count || Zone_Index < 0
        || Zone_Index >= Channel_Membership::List_Count)
        return;
    QTableWidget *table = ui->tableWidget;
    // Fixed sections are not measured again while the cell text changes. Afterwards the columns
    // return to Interactive, so the user can drag them, while the rows stay Fixed.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    {
        Change_Slot_Suspension suspended(this);
        const quint32 mask = Membership_Data.Follow_List(true, Zone_Index, CH_Num, !Is_Delete);
        Write_Link_Words(true);
        Set_Cell_Text(CH_Num, Channel_Column::Zones, Membership_Cell_Text(mask));
    }
    Fit_Membership_Column_Widths();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Takes the same checks and the same path as the zone slot, on the scan-list half of the model,
// but leaves the header modes alone.
void CHANNEL_INFO_FORM::Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num)
{
    Q_UNUSED(Result);
    if (Channel_Type != Memory || CH_Num < 0 || CH_Num >= Channel_Mem_Count || Scan_List_Index < 0
        || Scan_List_Index >= Channel_Membership::List_Count)
        return;
    const quint32 mask = Membership_Data.Follow_List(false, Scan_List_Index, CH_Num, !Is_Delete);
    Write_Link_Words(false);
    {
        Change_Slot_Suspension suspended(this);
        Set_Cell_Text(CH_Num, Channel_Column::Scan_Lists, Membership_Cell_Text(mask));
    }
    Fit_Membership_Column_Widths();
}

// The model takes zone first and this method takes it last. int and bool convert into each other
// silently, so a mixed-up order would still compile.
int CHANNEL_INFO_FORM::Count_Channels_Not_In_List(int list_index, const QList<int> &channels, bool zone)
{
    return Membership_Data.Channels_Not_In_List(zone, list_index, channels).size();
}

// False also when all the channels are in the list already, so a false answer alone does not mean
// that the list is full.
bool CHANNEL_INFO_FORM::Can_Add_Channels_To_List(int list_index, const QList<int> &channels, bool zone)
{
    return Membership_Data.Can_Add_Channels(zone, list_index, channels);
}
