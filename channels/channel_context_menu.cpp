// Channel page: the right-click menu of the memory table, its batch-add sub-menus and the
// table's keyboard shortcuts.
#include "channels/channel_info_form.h"
#include "ui_channel_info_form.h"

#include "shell/scroll_bar_style.h"

#include <QAction>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidgetAction>

#include <functional>

namespace C = Channel_Column;

namespace {

// Shared by both sub-menus, and raised at each sub-menu opening, each preparation of the main menu
// and each pick. A placement put off to the event loop keeps the value of its own opening and
// gives up when the number has moved on: opened at 5, a pick makes it 6, and the late placement
// finds 6 and returns.
int Sub_Menu_Generation = 0;

// The highlight and disabled colours are repeated in the pick list's style and, for the grey, in
// Prepare_Batch_Add_Sub_Menus, so a change here belongs there too.
const char Menu_Style[] =
    "QMenu {background-color: white;border: 1px solid white;}"
    "QMenu::item {background-color: transparent;padding:8px 16px;margin:0px 0px;}"
    "QMenu::item:selected {background-color: rgb(76, 76, 76);color: rgb(56, 245, 250);}"
    "QMenu::item:disabled {background-color: transparent;color: rgb(175, 175, 175);}";

// The sub-menu holds one widget as its single entry, so padding and highlight are taken off that
// entry; the highlight seen is that of the list's rows.
const char Sub_Menu_Style[] =
    "QMenu {  background-color: white;  border: 1px solid white;  padding: 0px;}"
    "QMenu::item {  padding: 0px;  background: transparent;}"
    "QMenu::item:selected {  background: transparent;}";

// Fit_Pick_List counts on the row padding given here: 8 px above and below are its 16, and 16 px
// on each side are its 32.
const char Pick_List_Style[] =
    "QListWidget {   background-color: white;   border: none;   outline: none;}"
    "QListWidget::item {   padding: 8px 16px;   border: none;}"
    "QListWidget::item:selected {   background-color: rgb(76, 76, 76);   color: rgb(56, 245, 250);}"
    "QListWidget::item:hover {   background-color: rgb(76, 76, 76);   color: rgb(56, 245, 250);}"
    "QListWidget::item:disabled {   color: rgb(175, 175, 175);}";

void Style_Pick_List_Scroll_Bars(QAbstractScrollArea *list) { Style_Scroll_Bars(list); }

// A null item counts as not enabled, so currentItem() can be passed straight in when no row is
// current.
bool Pick_List_Entry_Enabled(const QListWidgetItem *item) { return item && (item->flags() & Qt::ItemIsEnabled); }

// The keys of a batch-add sub-menu, whose one entry is its pick list: the arrows move in the list,
// passing over the lists that cannot take the channels, and Return, Enter or Space picks the entry
// they reached as a click does.
class Pick_List_Keys : public QObject
{
public:
    // The menu owns the filter as its QObject parent. The list is only borrowed; it sits inside
    // the same menu.
    Pick_List_Keys(QMenu *menu, QListWidget *list) : QObject(menu), List(list) {}

    // Installed on the menu, because the list takes no focus and key presses arrive at the menu.
    // Returning true keeps QMenu from using the key for its own navigation; other keys, Escape for
    // one, stay with the menu.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // sendEvent delivers at once and leaves the event with its sender, so the same event
            // can be handed on; postEvent would take ownership of it.
            QCoreApplication::sendEvent(List, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Emitting the list's own signal puts the keyboard on the path of a mouse click. With
            // no enabled row current, the key is still swallowed and the menu stays open.
            if (Pick_List_Entry_Enabled(List->currentItem()))
                emit List->itemClicked(List->currentItem());
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QListWidget *List;
};

}  // namespace

// The vertical policy set here also records whether the list scrolls: the refresh in
// Create_Batch_Add_Sub_Menu reads it back instead of keeping a flag.
void Set_Pick_List_Scroll_Bar(QAbstractScrollArea *list, bool on)
{
    if (!list)
        return;
    list->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Style_Pick_List_Scroll_Bars(list);
    list->verticalScrollBar()->setEnabled(on);
    if (on)
        list->verticalScrollBar()->show();
}

// Sets the scroll bar state again and asks for a repaint of the list's viewport, the widget around
// it and the menu. The last two may be null and are then passed over.
void Refresh_Pick_List(QAbstractScrollArea *list, QWidget *embed, QWidget *menu, bool on)
{
    if (!list)
        return;
    Set_Pick_List_Scroll_Bar(list, on);
    list->viewport()->update();
    if (embed)
        embed->update();
    if (menu)
        menu->update();
}

// Sizes the list and the widget around it to whole rows and returns whether it must scroll. With
// 32 rows of 33 px, 1056 px are needed; a max_height of 500 leaves 500 / 33 = 15 rows, so the
// height becomes 495 and the bar is turned on. A null or empty list is left as it is.
bool Fit_Pick_List(QListWidget *list, int max_height)
{
    if (!list || list->count() == 0)
        return false;
    // Callers may have just changed the texts, so the layout is brought up to date before the row
    // sizes are read.
    list->doItemsLayout();
    int row_height = 0;
    // The tallest row stands for all of them, which keeps the height a plain multiple.
    for (int i = 0; i < list->count(); ++i)
        row_height = qMax(row_height, list->sizeHintForRow(i));
    if (row_height <= 0)
        row_height = list->fontMetrics().height() + 16;
    const int entries = list->count();
    int height = row_height * entries;
    bool scroll = false;
    if (max_height < height && row_height > 0) {
        // One row is kept even when max_height is less than a row: 20 / 33 gives 0, raised to 1,
        // and the list is then taller than the limit.
        const int rows = qMax(1, max_height / row_height);
        if (rows < entries) {
            scroll = true;
            height = row_height * rows;
        }
    }
    int width = 0;
    for (int i = 0; i < entries; ++i)
        width = qMax(width, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    width = qMax(width + 32, list->sizeHintForColumn(0));
    // The bar takes its room from the rows, so the list grows by the bar's width, at least 12 px,
    // to leave the texts as much space as before.
    if (scroll)
        width += qMax(12, list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The limits include the scroll bar. A text 600 px wide asks for 632 and gets 520, and as the
    // horizontal bar is off, the rest cannot be scrolled to.
    width = qBound(100, width, 520);
    list->setFixedSize(width, height);
    // The menu measures the embedding widget, not the list, so both must have the same size.
    if (QWidget *embed = list->parentWidget())
        embed->setFixedSize(width, height);
    Set_Pick_List_Scroll_Bar(list, scroll);
    list->updateGeometry();
    return scroll;
}

// Builds a sub-menu whose one entry is a list of 32 rows. The rows have no text yet;
// Prepare_Batch_Add_Sub_Menus titles and enables them before each opening. The menu belongs to
// parent, the list to the menu through its embedding widget, and list_out may be null.
QMenu *Create_Batch_Add_Sub_Menu(QMenu *parent, QListWidget **list_out)
{
    auto *menu = new QMenu(parent);
    menu->setStyleSheet(QString::fromLatin1(Sub_Menu_Style));
    // Created without a parent because setDefaultWidget below hands it to the action, which the
    // menu owns.
    auto *embed = new QWidget;
    embed->setObjectName(QStringLiteral("BatchAddSubMenuEmbed"));
    embed->setStyleSheet(QStringLiteral("QWidget#BatchAddSubMenuEmbed {  background-color: white;  border: none;}"));
    embed->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(embed);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *list = new QListWidget(embed);
    layout->addWidget(list);
    for (int i = 0; i < 32; ++i) {
        auto *item = new QListWidgetItem(list);
        // The index travels with the row, so the click handlers need not rely on its text, which
        // changes with the list's title.
        item->setData(Qt::UserRole, i);
    }
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    // Scrolling by whole rows suits the height from Fit_Pick_List, which never cuts a row in half.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The keyboard focus stays with the menu; Pick_List_Keys passes the list the keys it needs.
    list->setFocusPolicy(Qt::NoFocus);
    // Without tracking, itemEntered would come only while a mouse button is held down.
    list->setMouseTracking(true);
    list->setStyleSheet(QString::fromLatin1(Pick_List_Style));
    Style_Pick_List_Scroll_Bars(list);
    // Pointing at a row makes it current, so the arrow keys go on from where the mouse was and
    // Return picks the highlighted row.
    QObject::connect(list, &QListWidget::itemEntered, list, [list](QListWidgetItem *item) {
        if (Pick_List_Entry_Enabled(item))
            list->setCurrentItem(item);
    });
    menu->installEventFilter(new Pick_List_Keys(menu, list));
    // The keys start from the first list that can take the channels, shown as the mouse shows it.
    QObject::connect(menu, &QMenu::aboutToShow, list, [list] {
        // The row of the last opening is dropped first, so no row stays current when none can be
        // picked. With rows 0 and 1 disabled and row 2 enabled, the keys start at row 2.
        list->setCurrentItem(nullptr);
        for (int i = 0; i < list->count(); ++i) {
            if (Pick_List_Entry_Enabled(list->item(i))) {
                list->setCurrentItem(list->item(i));
                break;
            }
        }
    });
    // Passes back the scroll state already in force, so scrolling repaints the list without
    // changing whether it has a bar.
    auto refresh = [list, embed, menu] {
        Refresh_Pick_List(list, embed, menu, list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    };
    QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, refresh);
    QObject::connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, list, refresh);
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(embed);
    menu->addAction(action);
    if (list_out)
        *list_out = list;
    return menu;
}

// Refits the sub-menu each time it opens and then places it beside its entry. max_height is copied
// into the connection and called at each opening, so the caller may pass a local lambda and the
// limit follows the current state. A null list leaves only the placement.
void Attach_Sub_Menu_Fitting(QMenu *sub_menu, QMenu *parent_menu, QAction *action, QListWidget *list,
                             const std::function<int()> &max_height)
{
    if (!sub_menu || !parent_menu || !action)
        return;
    QObject::connect(sub_menu, &QMenu::aboutToShow, sub_menu, [=] {
        const int g = ++Sub_Menu_Generation;
        if (list) {
            // Back to the first row, as the list keeps its scroll position from one opening to the
            // next.
            list->scrollToTop();
            list->verticalScrollBar()->setValue(0);
            const bool scroll = Fit_Pick_List(list, max_height());
            Refresh_Pick_List(list, list->parentWidget(), sub_menu, scroll);
        }
        // aboutToShow comes before the menu is on the screen, and QMenu then sets its own
        // position, so a move made here would be lost. The zero timer runs after that, and not at
        // all if the sub-menu is gone.
        QTimer::singleShot(0, sub_menu, [=] {
            if (Sub_Menu_Generation != g || !parent_menu->isVisible() || !sub_menu->isVisible())
                return;
            if (list)
                Fit_Pick_List(list, max_height());
            const QRect rect = parent_menu->actionGeometry(action);
            if (rect.isValid()) {
                const QPoint right = parent_menu->mapToGlobal(rect.topRight());
                // Only the horizontal place changes: an entry ending at screen x 640 puts the
                // sub-menu at 644, while the height chosen by QMenu is kept.
                sub_menu->move(right.x() + 4, sub_menu->y());
            }
        });
    });
}

// Called from a click signal of a list inside the menu, so closing and work both wait until that
// signal has returned. The menu closes first, and the work, which may take long or open a dialog,
// runs without it on the screen. As the timer hangs on the menu, neither happens if the menu is
// destroyed before.
void Close_Menu_Then_Run(QWidget *menu, const std::function<void()> &work)
{
    ++Sub_Menu_Generation;
    QPointer<QWidget> guard(menu);
    QTimer::singleShot(0, menu, [guard, work] {
        if (guard)
            guard->close();
        work();
    });
}

// Builds the menu once; later openings only change the state of its entries. The texts come last,
// from Retranslate_Right_Key_Menu, which needs all the actions to exist.
void CHANNEL_INFO_FORM::Init_Right_Key_Menu()
{
    QTableWidget *table = ui->tableWidget;
    Right_Key_Menu = new QMenu(table);
    // Handle_Shortcut_Key tests for the same keys on its own, so a shortcut changed here must be
    // changed there as well. Delete alone clears and Ctrl+Delete deletes in both places.
    auto make = [&](QAction *&action, const QKeySequence &keys, void (CHANNEL_INFO_FORM::*slot)()) {
        action = new QAction(table);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
    };
    make(Action_Cut, QKeySequence(Qt::CTRL + Qt::Key_X), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Cut_triggered);
    make(Action_Copy, QKeySequence(Qt::CTRL + Qt::Key_C), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Copy_triggered);
    make(Action_Paste, QKeySequence(Qt::CTRL + Qt::Key_V),
         &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Paste_triggered);
    make(Action_Insert, QKeySequence(Qt::CTRL + Qt::Key_I),
         &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Insert_triggered);
    make(Action_Delete, QKeySequence(Qt::CTRL + Qt::Key_Delete),
         &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Delete_triggered);
    make(Action_Clear, QKeySequence(Qt::Key_Delete), &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Clear_triggered);
    make(Action_Move_Up, QKeySequence(Qt::CTRL + Qt::Key_U),
         &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Up_triggered);
    make(Action_Move_Down, QKeySequence(Qt::CTRL + Qt::Key_D),
         &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Down_triggered);
    Right_Key_Menu->addActions({Action_Cut, Action_Copy, Action_Paste});
    Right_Key_Menu->addSeparator();
    Right_Key_Menu->addActions({Action_Insert, Action_Delete, Action_Clear});
    Right_Key_Menu->addSeparator();
    Right_Key_Menu->addActions({Action_Move_Up, Action_Move_Down});
    Right_Key_Menu->addSeparator();

    auto height = [this] { return Pick_List_Max_Height(); };
    Zone_Sub_Menu = Create_Batch_Add_Sub_Menu(Right_Key_Menu, &Zone_Pick_List);
    Action_Add_To_Zone = new QAction(this);
    // An action does not own the menu it is given; the sub-menu stays a child of Right_Key_Menu,
    // which lets Prepare_Right_Key_Menu take it off and put it back.
    Action_Add_To_Zone->setMenu(Zone_Sub_Menu);
    Right_Key_Menu->addAction(Action_Add_To_Zone);
    Attach_Sub_Menu_Fitting(Zone_Sub_Menu, Right_Key_Menu, Action_Add_To_Zone, Zone_Pick_List, height);
    connect(Zone_Pick_List, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Mouse clicks and the keys of Pick_List_Keys both end here. The index is copied before
        // the menu closes, so the work no longer needs the item.
        if (!item || !(item->flags() & Qt::ItemIsEnabled))
            return;
        const int i = item->data(Qt::UserRole).toInt();
        Close_Menu_Then_Run(Right_Key_Menu, [this, i] { Batch_Add_Channels_To_Zone(i); });
    });

    ScanList_Sub_Menu = Create_Batch_Add_Sub_Menu(Right_Key_Menu, &ScanList_Pick_List);
    Action_Add_To_ScanList = new QAction(this);
    Action_Add_To_ScanList->setMenu(ScanList_Sub_Menu);
    Right_Key_Menu->addAction(Action_Add_To_ScanList);
    Attach_Sub_Menu_Fitting(ScanList_Sub_Menu, Right_Key_Menu, Action_Add_To_ScanList, ScanList_Pick_List, height);
    connect(ScanList_Pick_List, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (!item || !(item->flags() & Qt::ItemIsEnabled))
            return;
        const int i = item->data(Qt::UserRole).toInt();
        Close_Menu_Then_Run(Right_Key_Menu, [this, i] { Batch_Add_Channels_To_ScanList(i); });
    });

    table->setContextMenuPolicy(Qt::CustomContextMenu);
    Right_Key_Menu->setStyleSheet(QString::fromLatin1(Menu_Style));
    connect(table, &QTableWidget::customContextMenuRequested, this,
            &CHANNEL_INFO_FORM::on_tableWidget_customContextMenuRequested);
    Retranslate_Right_Key_Menu();
}

// Does nothing before the menu is built, so a language change may come early. The rows of the pick
// lists are not set here; they get their titles at each opening.
void CHANNEL_INFO_FORM::Retranslate_Right_Key_Menu()
{
    if (!Right_Key_Menu)
        return;
    Action_Cut->setText(tr("剪切信道"));
    Action_Copy->setText(tr("复制信道"));
    Action_Paste->setText(tr("粘贴信道"));
    Action_Insert->setText(tr("插入信道"));
    Action_Delete->setText(tr("删除信道"));
    Action_Clear->setText(tr("清除信道"));
    Action_Move_Up->setText(tr("信道上移"));
    Action_Move_Down->setText(tr("信道下移"));
    Action_Add_To_Zone->setText(tr("添加到区域"));
    Action_Add_To_ScanList->setText(tr("添加到扫描列表"));
}

void CHANNEL_INFO_FORM::Prepare_Right_Key_Menu()
{
    // Handle_Shortcut_Key makes the same two calls before an operation, so the menu and the keys
    // start from a selection gathered in the same way.
    SelectRanges_Extern_Select_Each_Rows();
    Gather_Selected_Rows(Select_Ranges);
    const QList<std::pair<QAction *, Row_Op>> entries = {
        {Action_Cut, Row_Op::Cut},         {Action_Copy, Row_Op::Copy},         {Action_Paste, Row_Op::Paste},
        {Action_Insert, Row_Op::Insert},   {Action_Delete, Row_Op::Delete},     {Action_Clear, Row_Op::Clear},
        {Action_Move_Up, Row_Op::Move_Up}, {Action_Move_Down, Row_Op::Move_Down}};
    for (const auto &entry : entries)
        entry.first->setEnabled(Row_Op_Allowed_Now(entry.second));
    // Cancels a sub-menu placement still waiting from the previous opening.
    ++Sub_Menu_Generation;
    // Giving the sub-menus back resets their placement for this opening.
    Action_Add_To_Zone->setMenu(nullptr);
    Action_Add_To_Zone->setMenu(Zone_Sub_Menu);
    Action_Add_To_ScanList->setMenu(nullptr);
    Action_Add_To_ScanList->setMenu(ScanList_Sub_Menu);
    Prepare_Batch_Add_Sub_Menus();
}

void CHANNEL_INFO_FORM::on_tableWidget_customContextMenuRequested(const QPoint &pos)
{
    // An import handles events while it runs, so a right click can arrive in the middle of it; the
    // running flag keeps the menu shut until the rows are complete.
    if (Channel_Type != Memory || Row_Operation_Running)
        return;
    Prepare_Right_Key_Menu();
    // Applies the style sheet before the first showing, as its paddings are part of the size
    // measured next.
    Right_Key_Menu->ensurePolished();
    const QSize size = Right_Key_Menu->sizeHint();
    // Where the mouse was clicked, or for the menu key the current cell.
    QPoint at = ui->tableWidget->viewport()->mapToGlobal(pos);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        // Moves the menu back inside the screen area: with a right edge of 1919 and a width of
        // 200, a click at 1800 opens it at 1719. The left and top tests come second, so a menu
        // larger than the area starts at its left or top edge.
        if (at.x() + size.width() > a.right())
            at.setX(a.right() - size.width());
        if (at.x() < a.left())
            at.setX(a.left());
        if (at.y() + size.height() > a.bottom())
            at.setY(a.bottom() - size.height());
        if (at.y() < a.top())
            at.setY(a.top());
    }
    Right_Key_Menu->popup(at);
}

// Shows the two batch-add entries for 1 to 128 selected used rows and hides them otherwise; when
// hidden, the rows keep their old titles, which cannot be seen. Each list is judged against the
// whole selection.
void CHANNEL_INFO_FORM::Prepare_Batch_Add_Sub_Menus()
{
    const QList<int> rows = Selected_Used_Row_Numbers();
    const bool shown = !rows.isEmpty() && rows.size() <= 128;
    Action_Add_To_Zone->setVisible(shown);
    Action_Add_To_ScanList->setVisible(shown);
    if (!shown)
        return;
    const int h = Pick_List_Max_Height();
    for (bool zone : {true, false}) {
        QListWidget *list = zone ? Zone_Pick_List : ScanList_Pick_List;
        bool any = false;
        for (int i = 0; i < 32 && i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            item->setText(Membership_Title(i, zone));
            const bool enabled = Can_Add_Channels_To_List(i, rows, zone);
            if (enabled) {
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                // The items are reused at each opening, so the grey of an earlier refusal must be
                // removed; an empty value gives the colour back to the style sheet.
                item->setData(Qt::ForegroundRole, QVariant());
            } else {
                // Leaving out ItemIsEnabled is what makes hovering, the keys and the click
                // handlers pass over this row.
                item->setFlags(Qt::ItemIsSelectable);
                item->setForeground(QColor(175, 175, 175));
            }
            any = any || enabled;
        }
        // The titles may have changed, so the width is worked out again; the entry itself can be
        // opened only if at least one list takes the channels.
        Fit_Pick_List(list, h);
        (zone ? Action_Add_To_Zone : Action_Add_To_ScanList)->setEnabled(any);
    }
}

// ---- keyboard ----

bool CHANNEL_INFO_FORM::eventFilter(QObject *watched, QEvent *event)
{
    // The order of the tests matters: the cast to QKeyEvent is valid only once the type is known
    // to be KeyPress.
    if (watched == ui->tableWidget && event->type() == QEvent::KeyPress
        && Handle_Shortcut_Key(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is used up and false when the table should have it. The operation is
// chosen first, then the conditions are tested, so that a known key can be swallowed without
// running anything.
bool CHANNEL_INFO_FORM::Handle_Shortcut_Key(QKeyEvent *event)
{
    if (Channel_Type != Memory)
        return false;
    // Only Ctrl is looked at, so Ctrl+Shift+C copies just as Ctrl+C does.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    void (CHANNEL_INFO_FORM::*operation)() = nullptr;
    switch (event->key()) {
    case Qt::Key_Delete:
        operation = ctrl ? &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Delete_triggered
                         : &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Clear_triggered;
        break;
    case Qt::Key_C: operation = &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Copy_triggered; break;
    case Qt::Key_V: operation = &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Paste_triggered; break;
    case Qt::Key_X: operation = &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Cut_triggered; break;
    case Qt::Key_U: operation = &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Up_triggered; break;
    case Qt::Key_D: operation = &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Move_Down_triggered; break;
    case Qt::Key_I: operation = &CHANNEL_INFO_FORM::on_tableWidget_Right_Key_Menu_Insert_triggered; break;
    default: return false;
    }
    // The letters were matched without regard to Ctrl. A plain C or V is ordinary typing and goes
    // on to the table; Delete is the one key that works alone.
    if (event->key() != Qt::Key_Delete && !ctrl)
        return false;
    // A recognised key is consumed even when its operation is declined: the table must not
    // take a declined Delete as its own.
    if (Row_Operation_Running || ui->tableWidget->selectedRanges().isEmpty())
        return true;
    // The line editor passes on the keys it has no use for (Ctrl+U, Ctrl+D, Ctrl+I): what it
    // holds is the row's text before the operation moves the row.
    Commit_Cell_Editor();
    // Gathered after the editor's text is committed, and right before the operation, which works
    // on this selection.
    SelectRanges_Extern_Select_Each_Rows();
    Gather_Selected_Rows(Select_Ranges);
    (this->*operation)();
    return true;
}
