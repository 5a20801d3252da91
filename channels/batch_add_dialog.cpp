// Channel page: adding the selected channels to one zone or scan list in one step.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "shell/scroll_bar_style.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace C = Channel_Column;

namespace {

// The progress dialog appears from 31 channels up; a batch of 30 or fewer runs without one.
const int Progress_Threshold = 30;

const char Confirm_Style[] =
    "QDialog#BatchAddConfirmDialog {   background-color: #f5f5f5;}"
    "QLabel#BatchAddConfirmHeader {   background-color: white;   border: 1px solid #dddddd;   border-radius: 4px;"
    "   padding: 12px;}"
    "QTableWidget#BatchAddConfirmChannelTable {   background-color: white;   border: 1px solid #cccccc;"
    "   border-radius: 4px;   gridline-color: #eeeeee;   outline: none;}"
    "QTableWidget#BatchAddConfirmChannelTable::item {   padding: 4px 8px;   border: none;}"
    "QTableWidget#BatchAddConfirmChannelTable::item:alternate {   background-color: #fafafa;}"
    "QTableWidget#BatchAddConfirmChannelTable QHeaderView::section {   background-color: #ececec;   color: #333333;"
    "   padding: 6px 8px;   border-top: none;   border-left: none;   border-right: 1px solid #cccccc;"
    "   border-bottom: 1px solid #cccccc;   font-weight: bold;}";

// Wraps a text in the palette's link colour for the rich-text header. The text is escaped first,
// so a list title holding "<" or "&" is shown as typed and not read as markup.
QString Html_Highlight_Text(const QString &text)
{
    // Both values go through one arg call, which fills the markers in a single pass, so a "%1"
    // inside the text is not replaced.
    return QStringLiteral("<span style=\"color:%1;font-weight:600;\">%2</span>")
        .arg(QGuiApplication::palette().color(QPalette::Link).name(), text.toHtmlEscaped());
}

}  // namespace

void CHANNEL_INFO_FORM::Batch_Add_Channels_To_Zone(int Zone_Index) { Batch_Add_Channels(true, Zone_Index); }

void CHANNEL_INFO_FORM::Batch_Add_Channels_To_ScanList(int Scan_List_Index) { Batch_Add_Channels(false, Scan_List_Index); }

// Shared by the zone and the scan-list entry points. It works out which selected channels are not
// yet members, asks the user, then sets one membership bit per channel and refreshes that
// channel's cell. Nothing is changed before the user has agreed.
void CHANNEL_INFO_FORM::Batch_Add_Channels(bool zone, int index)
{
    // A list index is a bit position in a 32-bit mask, so only 0 to 31 is usable. The running flag
    // also turns away a second batch started while this one is handling events.
    if (Channel_Type != Memory || Row_Operation_Running || index < 0 || index > 31)
        return;
    // The selection is gathered afresh instead of relying on what was known when the command was
    // offered; an empty selection gives an empty candidate list.
    SelectRanges_Extern_Select_Each_Rows();
    Gather_Selected_Rows(Select_Ranges);
    const QList<int> candidates = Select_Ranges.isEmpty() ? QList<int>() : Selected_Used_Row_Numbers();
    // Only these channels are shown for confirmation and written; the capacity check below is
    // given the full candidate list.
    const QList<int> members = Membership_Data.Channels_Not_In_List(zone, index, candidates);
    if (!Membership_Data.Can_Add_Channels(zone, index, candidates)) {
        QMessageBox::information(this, tr("提示"), tr("选区或容量已变化，无法添加。"));
        return;
    }
    if (!Batch_Add_Confirm(zone, index, members))
        return;

    // Stays in force until the method returns. Without it the cell writes below would enter
    // on_tableWidget_itemChanged, which handles the cell as a user's edit and stores the row.
    Change_Slot_Suspension suspended(this);
    Row_Operation_Running = true;
    QTableWidget *table = ui->tableWidget;
    // Fixed sections spare the table a new size calculation at each cell write; the widths are
    // fitted once after the loop.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QScopedPointer<QProgressDialog> progress;
    // The dialog is given the last value the loop reaches: 40 members pass 39, and i ends at 39.
    if (members.size() > Progress_Threshold) {
        progress.reset(Create_Progress_Dialog(members.size() - 1));
    }
    // The one is unsigned, so that index 31 gives 0x80000000 without overflowing a signed int.
    const quint32 bit = quint32(1) << index;
    for (int i = 0; i < members.size(); ++i) {
        const int ch = members[i];
        // Handling events lets the dialog repaint, but it also lets other page code run in
        // mid-loop, which is why Row_Operation_Running has to be set by now.
        if (progress) {
            progress->setValue(i);
            QCoreApplication::processEvents();
        }
        // The new bit is ORed into the present mask, so other memberships stay: mask 0x5 with
        // index 3 asks for 0xD. The cell is written from the returned mask, not from the requested
        // one, since an add can be refused.
        const quint32 now = Update_Mask(zone, ch, Membership_Data.Mask(zone, ch) | bit, true, true);
        Set_Cell_Text(ch, zone ? C::Zones : C::Scan_Lists, Membership_Cell_Text(now));
    }
    Write_Link_Words(zone);
    progress.reset();
    Fit_Membership_Column_Widths();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Cleared before the refused adds are reported, so the page no longer counts as busy by then.
    Row_Operation_Running = false;
    Report_Refused_List_Adds();
}

// Returns true only when the user presses OK; Cancel, Escape and closing the window count as no.
// The dialog lives on the stack and owns its widgets, so they go with it on return.
bool CHANNEL_INFO_FORM::Batch_Add_Confirm(bool Is_Zone, int Index, const QList<int> &Channels)
{
    const QString title = Html_Highlight_Text(Membership_Title(Index, Is_Zone));
    const QString count = Html_Highlight_Text(tr("（共 %1 个）").arg(Channels.size()));
    // The sentence names the count (%2) before the title (%1), while the arguments come as title,
    // count. Translations may place the markers in another order.
    const QString question = Is_Zone ? tr("是否将以下信道%2添加到区域：%1？").arg(title, count)
                                     : tr("是否将以下信道%2添加到扫描列表：%1？").arg(title, count);

    QDialog dialog(window());
    dialog.setObjectName(QStringLiteral("BatchAddConfirmDialog"));
    dialog.setStyleSheet(QString::fromLatin1(Confirm_Style));
    dialog.setWindowTitle(Is_Zone ? tr("添加信道到区域") : tr("添加信道到扫描列表"));
    dialog.setWindowModality(Qt::WindowModal);
    // 800 stands in when no screen is known. A 1920-pixel screen gives 1840, so the limits are 600
    // and 880; a 640-pixel one gives 560 for both. The minimum thus never exceeds the maximum.
    int available = 800;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        available = screen->availableGeometry().width() - 80;
    const int max_width = qMin(available, 880);
    dialog.setMaximumWidth(max_width);
    dialog.setMinimumWidth(qMin(available, 600));

    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto *header = new QLabel(question, &dialog);
    header->setObjectName(QStringLiteral("BatchAddConfirmHeader"));
    header->setTextFormat(Qt::RichText);
    header->setWordWrap(true);
    QFont font = header->font();
    // A font set in pixels reports a point size of -1, so it is enlarged by its pixel size
    // instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 2);
    else
        font.setPixelSize(font.pixelSize() + 3);
    header->setFont(font);
    layout->addWidget(header);

    auto *list = new QTableWidget(Channels.size(), 4, &dialog);
    list->setObjectName(QStringLiteral("BatchAddConfirmChannelTable"));
    list->setHorizontalHeaderLabels({tr("信道号"), tr("接收频率"), tr("发射频率"), tr("信道名称")});
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setAlternatingRowColors(true);
    list->setShowGrid(true);
    list->verticalHeader()->hide();
    // The name takes the width left over by the three columns that fit their contents.
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setMinimumSectionSize(72);
    for (int c = 0; c < 3; ++c)
        list->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    Style_Scroll_Bars(list);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int r = 0; r < Channels.size(); ++r) {
        const int ch = Channels[r];
        auto *number = new QTableWidgetItem(QString::number(ch));
        number->setTextAlignment(Qt::AlignCenter);
        list->setItem(r, 0, number);
        const int columns[] = {C::Rx_Freq, C::Tx_Freq, C::Name};
        for (int k = 0; k < 3; ++k) {
            auto *item = new QTableWidgetItem(Cell_Text(ch, columns[k]).trimmed());
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // Frequencies use the fixed-width font so that their digits line up from row to row.
            if (k < 2)
                item->setFont(fixed);
            list->setItem(r, k + 1, item);
        }
    }
    // The table is as tall as its rows need, at least 120 and at most the cap. With 30-pixel rows
    // and header, 5 channels need 186; 20 channels would need 636, are held to 360 or less, and
    // scroll.
    const int hint = qMin(2 * Pick_List_Max_Height(), 360);
    const int natural = qMax(120, list->verticalHeader()->defaultSectionSize() * Channels.size()
                                      + list->horizontalHeader()->sizeHint().height() + 6);
    list->setFixedHeight(qMin(hint, natural));
    layout->addWidget(list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // The height comes from the laid-out contents; the resize then settles only the width.
    dialog.adjustSize();
    dialog.resize(qMin(max_width, 600), dialog.height());
    return dialog.exec() == QDialog::Accepted;
}
