/*
 * Lets a table cell be edited through a pop-up check list and stores the result as a bit mask with
 * its text. The view calls createEditor, setEditorData turns the mask into checks, and
 * updateEditorGeometry places the pop-up on the screen. Each toggle makes the view call
 * setModelData, which writes the cell only if the mask changed. The event filter on the pop-up
 * ends the edit through commitDataAndClose. An item's position in the owner's text list is its bit
 * number, so the order of that list must not change while a cell is being edited.
 */
#include "channels/zone_scan_check_list_editor.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int Popup_Gap = 2;
constexpr int Window_Margin = 5;
constexpr int Focus_Close_Delay_Ms = 100;
constexpr int Outside_Click_Close_Delay_Ms = 50;

int Item_Count(const QStringList *texts)
{
    return texts ? qMin(texts->size(), MultiSelectDelegate::Max_Items) : 0;
}

}  // namespace

MultiSelectDelegate::MultiSelectDelegate(QStringList *item_texts, QObject *parent)
    : TableCellDelegate(parent), Item_Texts(item_texts)
{
}

MultiSelectDelegate::~MultiSelectDelegate() = default;

QWidget *MultiSelectDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    // Owned by the view rather than its viewport: the view puts an editor on its viewport into its
    // tab order, which a pop-up window of its own cannot join.
    auto *area = parent ? qobject_cast<QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
    QWidget *owner = area && area->viewport() == parent ? area : parent;
    auto *editor = new MultiSelectList(Item_Texts ? *Item_Texts : QStringList(), owner);
    editor->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    auto *self = const_cast<MultiSelectDelegate *>(this);
    editor->installEventFilter(new EditorEventFilter(self, editor));
    // commitData makes the view call setModelData while the pop-up stays open; editingFinished
    // commits and closes it.
    connect(editor, &MultiSelectList::selectionChanged, self, [self, editor] { emit self->commitData(editor); });
    connect(editor, &MultiSelectList::editingFinished, self, [self, editor] { self->commitDataAndClose(editor); });
    return editor;
}

void MultiSelectDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *list = qobject_cast<MultiSelectList *>(editor);
    if (!list)
        return;
    // Bit 31 makes the stored int negative; the cast keeps the bit pattern, so item 31 is tested
    // like the others.
    const quint32 mask = quint32(index.data(Qt::UserRole).toInt());
    QStringList texts;
    for (int i = 0; i < Item_Count(Item_Texts); ++i) {
        if (mask & (1u << i))
            texts.append(Item_Texts->at(i));
    }
    list->setCheckedTexts(texts);
    for (int i : Disabled_Items) {
        if (QListWidgetItem *item = list->item(i)) {
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setForeground(QBrush(Qt::gray));
        }
    }
}

// Matches by text, so the item texts must differ: equal ones would share a check. With texts A, B,
// C and A and C checked, bits 0 and 2 give 5.
int MultiSelectDelegate::Checked_Mask(const QStringList &item_texts, const QStringList &checked)
{
    quint32 mask = 0;
    for (int i = 0; i < qMin(item_texts.size(), Max_Items); ++i) {
        if (checked.contains(item_texts.at(i)))
            mask |= 1u << i;
    }
    return int(mask);
}

// Lists the set bits from the lowest up, each followed by a comma: 137 is 128 + 8 + 1 and gives
// "0,3,7,".
QString MultiSelectDelegate::Mask_Display_Text(int mask)
{
    if (mask == 0)
        return tr("无");
    QString shown;
    for (int i = 0; i < Max_Items; ++i) {
        if (quint32(mask) & (1u << i))
            shown += QString::number(i) + QLatin1Char(',');
    }
    return shown;
}

void MultiSelectDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *list = qobject_cast<MultiSelectList *>(editor);
    if (!list || !model)
        return;
    const int mask = Checked_Mask(Item_Texts ? *Item_Texts : QStringList(), list->checkedTexts());
    const int old = index.data(Qt::UserRole).toInt();
    // The commit at closing follows those of the toggles and finds the mask already stored;
    // returning here keeps it from announcing the row again.
    if (old == mask)
        return;

    auto *self = const_cast<MultiSelectDelegate *>(this);
    const int column = index.column();
    const bool membership_column = column == Zone_Column || column == ScanList_Column;
    // The signals are invoked by name, so a renamed one would still compile but no longer arrive.
    if (membership_column && index.row() <= Last_Signalled_Row) {
        // Queued: the page updates the link word after the view's commit has returned.
        QMetaObject::invokeMethod(self,
                                  column == Zone_Column ? "Encoder_Update_One_Channel_Zone_Set_Flag"
                                                        : "Encoder_Update_One_Channel_ScanList_Set_Flag",
                                  Qt::QueuedConnection, Q_ARG(int, index.row()), Q_ARG(int, mask),
                                  Q_ARG(bool, false));
    }
    model->setData(index, mask, Qt::UserRole);
    model->setData(index, Mask_Display_Text(mask), Qt::DisplayRole);

    QObject *page = parent();
    // The page is known by its class name only, so its header is not needed; as the timer's
    // context it cancels the call if it is destroyed first.
    if (membership_column && page && page->inherits("CHANNEL_INFO_FORM")) {
        QTimer::singleShot(0, page, [page] { QMetaObject::invokeMethod(page, "Fit_Membership_Column_Widths"); });
    }
}

void MultiSelectDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    auto *list = qobject_cast<MultiSelectList *>(editor);
    if (!list)
        return;
    // The cell's rectangle is in the view's viewport.
    QWidget *cell_parent = editor->parentWidget();
    // createEditor may have made the view the parent; mapping from the view instead of its
    // viewport would shift the pop-up by the size of the headers.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(cell_parent))
        cell_parent = area->viewport();
    QWidget *window = cell_parent ? cell_parent->window() : nullptr;
    if (!window) {
        editor->setGeometry(option.rect);
        return;
    }
    const QRect cell = option.rect;
    const QRect bounds = window->geometry();
    const int width = qMax(Preferred_Popup_Width(list), cell.width());
    const int height = Preferred_Popup_Size(list).height();

    QPoint corner = cell_parent->mapToGlobal(cell.bottomLeft());
    int x = corner.x();
    int y = corner.y() + Popup_Gap;
    // Aligns the right edges when the list would pass the window's: a cell at 700, 100 wide, with
    // a list 160 wide gives x = 640.
    if (x + width > bounds.right())
        x = x + cell.width() - width;
    if (x < bounds.left())
        x = bounds.left() + Window_Margin;
    // Below the cell is tried first, then above it; if neither fits, the pop-up sits at the
    // window's bottom and may cover the cell.
    if (y + height > bounds.bottom()) {
        y = cell_parent->mapToGlobal(cell.topLeft()).y() - height - Popup_Gap;
        if (y < bounds.top())
            y = bounds.bottom() - height - Window_Margin;
    }
    editor->setGeometry(x, y, width, height);
}

QString MultiSelectDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return value.toString();
}

// The commit comes first, because on closeEditor the view lets go of the editor and its checks.
void MultiSelectDelegate::commitDataAndClose(QWidget *editor)
{
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

MultiSelectDelegate::EditorEventFilter::EditorEventFilter(MultiSelectDelegate *delegate, MultiSelectList *editor)
    : QObject(editor), Delegate(delegate), Editor(editor)
{
}

MultiSelectDelegate::EditorEventFilter::~EditorEventFilter() = default;

bool MultiSelectDelegate::EditorEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            // Focus may have come back by the time the timer fires, so it is looked at again; with
            // no active window in the application the edit ends too.
            QTimer::singleShot(Focus_Close_Delay_Ms, this, [this] {
                if (!Editor || !Delegate || Editor->hasFocus())
                    return;
                QWidget *active = QApplication::activeWindow();
                if (active && (active == Editor || active->isAncestorOf(Editor)))
                    return;
                Delegate->commitDataAndClose(Editor);
            });
        }
        break;
    case QEvent::MouseButtonPress:
        if (Editor) {
            const QPoint global = static_cast<QMouseEvent *>(event)->screenPos().toPoint();
            if (!QRect(0, 0, Editor->width(), Editor->height()).contains(Editor->mapFromGlobal(global))) {
                // Swallowed: the pop-up must not close itself before its checks are committed.
                QTimer::singleShot(Outside_Click_Close_Delay_Ms, this, [this] {
                    if (Editor && Delegate)
                        Delegate->commitDataAndClose(Editor);
                });
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        // Escape keeps the checks: each toggle is in the cell already, so there is nothing to
        // cancel.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && Editor && Delegate) {
            Delegate->commitDataAndClose(Editor);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
