/*
 * Shows a popup list of rows with painted check boxes, each row keeping its value and tick flag as
 * item data. Check_Menu_Connect ties the anchor's click to Toggle, which sizes, places and opens
 * the popup. A mouse click and the Space key both end in the list's itemClicked signal, whose
 * handler flips the flag and then tells the caller. Check_Menu_Get_Mask reads the flags, never the
 * icons, so the two are written together in Check_Menu_Set_Item_Checked.
 */
#include "zones/band_check_menu.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char Popup_Style[] =
    "BandCheckMenu, QFrame#BandCheckPopup {  background-color: rgb(255, 255, 255);  border: 1px solid rgb(0, 0, 0);"
    "  border-left: none;  margin: 0px;  padding: 0px;}";

const char List_Style[] =
    "QListWidget {  background-color: white;  border: none;  outline: none;  padding: 0px;  margin: 0px;}"
    "QListWidget::item {  padding: 0px 6px 0px 4px;  border: none;  margin: 0px;}"
    "QListWidget::item:selected {  background-color: rgb(76, 76, 76);  color: rgb(56, 245, 250);}"
    "QListWidget::item:hover {  background-color: rgb(76, 76, 76);  color: rgb(56, 245, 250);}"
    "QScrollBar:vertical {  border: none;  width: 10px;  background: transparent;  margin: 0px;}"
    "QScrollBar::handle:vertical {  background-color: rgb(190, 190, 190);  min-height: 18px;  border-radius: 3px;"
    "  margin: 1px;}"
    "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed {  background-color: rgb(60, 60, 60);}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height: 0px; border: none;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {  background: transparent;}";

const char Anchor_Style[] =
    "QToolButton {  background-color: rgb(255, 255, 255);  color: rgb(0, 0, 0);  border: none;  outline: none;"
    "  padding-left: 6px;  padding-right: 6px;  text-align: left;}"
    "QToolButton:focus { border: none; outline: none; }"
    "QToolButton:hover, QToolButton:pressed, QToolButton:open {  background-color: rgb(255, 255, 255);"
    "  color: rgb(0, 0, 0);  border: none;}";

// Make_Check_Box_Icon draws with fixed coordinates from 0.5 to 16.5, so another size needs those
// coordinates changed too.
constexpr int Icon_Size = 17;
constexpr int Min_Text_Height = 17;
constexpr int Row_Padding = 4;
constexpr int Max_Rows = 12;
constexpr int Min_Room = 120;
constexpr int Room_Margin = 8;
constexpr int Width_Without_Anchor = 260;

QFont Popup_Font()
{
    return QFont(QStringLiteral("Microsoft YaHei"), 11);
}

// A font 15 pixels high gives max(15, 17) + 4 = 21, one 20 pixels high gives 24.
int Row_Height_Of(const QFont &font)
{
    return qMax(QFontMetrics(font).height(), Min_Text_Height) + Row_Padding;
}

}  // namespace

BandCheckMenu::BandCheckMenu(QToolButton *anchor_button)
    : QFrame(anchor_button, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BandCheckPopup"));
    setAttribute(Qt::WA_TranslucentBackground, false);
    setFont(Popup_Font());
    setStyleSheet(QLatin1String(Popup_Style));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    list = new QListWidget(this);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Off only until Fit_To_Items knows whether the rows fit.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setTextElideMode(Qt::ElideRight);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::StrongFocus);
    // The list holds the focus while the popup is open, so its keys reach this object only through
    // the filter.
    list->installEventFilter(this);
    // Without tracking, itemEntered would come only while a mouse button is held, and the current
    // row would not follow the pointer.
    list->setMouseTracking(true);
    list->setIconSize(QSize(Icon_Size, Icon_Size));
    list->setFont(Popup_Font());
    list->setStyleSheet(QLatin1String(List_Style));
    // The lambda captures the list and has it as context, so the connection ends with the list and
    // does not depend on this popup.
    QListWidget *items = list;
    QObject::connect(list, &QListWidget::itemEntered, list, [items](QListWidgetItem *item) {
        if (item && (item->flags() & Qt::ItemIsEnabled))
            items->setCurrentItem(item);
    });
    layout->addWidget(list);
    anchor = anchor_button;
}

BandCheckMenu::~BandCheckMenu() = default;

int BandCheckMenu::Row_Height() const
{
    return Row_Height_Of(list ? list->font() : font());
}

// Shows whole rows only, up to Max_Rows or the room below the anchor. With rows of 21 pixels the
// limit is 12 x 21 = 252; if only 130 pixels are left, 130 / 21 gives 6 rows, a height of 126, and
// a scroll bar for the rest.
void BandCheckMenu::Fit_To_Items()
{
    int limit = Max_Rows * Row_Height_Of(Popup_Font());
    if (anchor) {
        const int anchor_bottom = anchor->mapToGlobal(QPoint(0, anchor->height())).y();
        const int room = anchor->window()->geometry().bottom() - anchor_bottom - Room_Margin;
        // A cramped anchor still gets Min_Room, even if the popup then reaches past the window's
        // lower edge.
        limit = room > Min_Room ? qMin(limit, room) : Min_Room;
    }
    if (!list || list->count() == 0)
        return;
    const int row = Row_Height();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QSize hint = item->sizeHint();
        item->setSizeHint(QSize(hint.isValid() ? hint.width() : -1, row));
    }
    const int n = list->count();
    int height = n * row;
    bool scrolling = false;
    if (height > limit) {
        // One row is shown even when it is higher than the limit.
        const int rows = qMax(1, limit / row);
        height = rows * row;
        scrolling = n > rows;
    }
    const int width = anchor ? qMax(anchor->width(), 1) : Width_Without_Anchor;
    list->setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setEnabled(scrolling);
    list->setFixedSize(width, height);
    setFixedSize(width, height);
    list->doItemsLayout();
    // Measured only after the scroll bar policy and the fixed size are set, since a visible scroll
    // bar narrows the viewport and the rows must fit what is left.
    const int item_width = qMax(list->viewport()->width(), 1);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(item_width, row));
    list->doItemsLayout();
    list->updateGeometry();
}

// Fits again on each show, so a popup opened without Toggle is sized as well.
void BandCheckMenu::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (!list)
        return;
    Fit_To_Items();
}

// Closes an open popup, otherwise opens it below the given button. With no rows and no placeholder
// text nothing opens.
void BandCheckMenu::Toggle(QToolButton *from, const QString &placeholderText)
{
    if (isVisible()) {
        hide();
        return;
    }
    if (!list)
        return;
    if (list->count() == 0) {
        if (placeholderText.isEmpty())
            return;
        auto *placeholder = new QListWidgetItem(placeholderText);
        // The value -1 keeps this row out of every mask, and having no flags keeps the click
        // handler from ticking it. It stays in the list until the list is cleared.
        placeholder->setData(Value_Role, -1);
        placeholder->setFlags(Qt::NoItemFlags);
        placeholder->setForeground(QBrush(QColor(120, 120, 120)));
        placeholder->setSizeHint(QSize(0, Row_Height()));
        list->addItem(placeholder);
    }
    if (!from || list->count() == 0)
        return;
    // Set before Fit_To_Items, which takes the width and the room from the anchor.
    anchor = from;
    list->scrollToTop();
    list->verticalScrollBar()->setValue(0);
    Fit_To_Items();
    move(from->mapToGlobal(QPoint(0, from->height())));
    show();
    raise();
    activateWindow();
    // The keys start from the first item that can be ticked.
    if (!list->currentItem() || !(list->currentItem()->flags() & Qt::ItemIsEnabled)) {
        // A usable current row from the last opening is kept. If no row is enabled, as with the
        // placeholder alone, the loop selects nothing.
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->flags() & Qt::ItemIsEnabled) {
                list->setCurrentRow(i);
                break;
            }
        }
    }
    list->setFocus(Qt::PopupFocusReason);
}

// Returning true for the handled keys keeps the list from acting on them too; the arrows and other
// keys pass through.
bool BandCheckMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Space:
            // Goes through the signal rather than flipping the flag here, so the disabled-row
            // check and the caller's callback apply as for a click.
            if (QListWidgetItem *item = list->currentItem())
                emit list->itemClicked(item);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            hide();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

QIcon Make_Check_Box_Icon(bool ticked)
{
    QPixmap pixmap(Icon_Size, Icon_Size);
    // A new pixmap has undefined content, and the corners outside the rounded box must stay
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the 1-pixel outline exactly on pixels 0 and 16 of the 17, which
    // keeps it sharp.
    const QRectF box(0.5, 0.5, 16.0, 16.0);
    if (ticked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(48, 144, 240));
        painter.drawRoundedRect(box, 2.5, 2.5);
        QPen pen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(3.5, 8.5), QPointF(7.5, 12.0));
        painter.drawLine(QPointF(7.5, 12.0), QPointF(13.5, 5.0));
    } else {
        painter.setPen(QPen(QColor(90, 90, 90), 1.0));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 2.5, 2.5);
    }
    painter.end();
    return QIcon(pixmap);
}

// Bit v is set for a ticked row of value v: ticked rows 0 and 3 give 1 + 8 = 9. Rows without a
// number or with a value outside 0 to n - 1 are ignored.
quint32 Check_Menu_Get_Mask(const BandCheckMenu *menu, int n)
{
    if (!menu || !menu->list || n <= 0)
        return 0;
    // A shift by 32 or more is undefined for a 32-bit value.
    n = qMin(n, 32);
    quint32 mask = 0;
    for (int i = 0; i < menu->list->count(); ++i) {
        const QListWidgetItem *item = menu->list->item(i);
        bool ok = false;
        const int value = item->data(BandCheckMenu::Value_Role).toInt(&ok);
        if (ok && value >= 0 && value < n && item->data(BandCheckMenu::Checked_Role).toBool())
            mask |= 1u << value;
    }
    return mask;
}

void Check_Menu_Add_Item(BandCheckMenu *menu, const QString &text, int value, bool ticked)
{
    if (!menu || !menu->list)
        return;
    auto *item = new QListWidgetItem(text);
    item->setData(BandCheckMenu::Value_Role, value);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The width is a stand-by that Fit_To_Items replaces with the viewport's width.
    item->setSizeHint(QSize(0, menu->Row_Height()));
    Check_Menu_Set_Item_Checked(item, ticked);
    menu->list->addItem(item);
}

// Leaves the button without a menu of its own, so a press ends in the clicked signal that
// Check_Menu_Connect uses.
void Style_Popup_Tool_Button(QToolButton *button)
{
    if (!button)
        return;
    button->setStyleSheet(QLatin1String(Anchor_Style));
    button->setFont(Popup_Font());
    button->setPopupMode(QToolButton::DelayedPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMenu(nullptr);
}

// Call it once per menu and anchor: a second call adds a second pair of handlers, and one click
// would then open and close the popup. The connections end when context is destroyed.
void Check_Menu_Connect(BandCheckMenu *menu, QToolButton *anchor, QObject *context,
                        std::function<void()> beforeShow, std::function<void()> onChange,
                        const QString &placeholderText)
{
    if (!menu || !anchor || !context)
        return;
    menu->anchor = anchor;
    QObject::connect(anchor, &QToolButton::clicked, context, [menu, anchor, beforeShow, placeholderText] {
        // Runs on every click, also on the one that closes the popup, so the hook must cope with a
        // visible list.
        if (beforeShow)
            beforeShow();
        menu->Toggle(anchor, placeholderText);
    });
    if (menu->list) {
        QObject::connect(menu->list, &QListWidget::itemClicked, context, [onChange](QListWidgetItem *item) {
            if (!item || !(item->flags() & Qt::ItemIsEnabled))
                return;
            // Flipped before the callback, so that a mask read inside onChange already has the new
            // state.
            Check_Menu_Set_Item_Checked(item, !item->data(BandCheckMenu::Checked_Role).toBool());
            if (onChange)
                onChange();
        });
    }
}

// Changes the flag and icon without calling onChange, so code can set ticks without looking like a
// user.
void Check_Menu_Set_Item_Checked(QListWidgetItem *item, bool ticked)
{
    if (!item)
        return;
    item->setData(BandCheckMenu::Checked_Role, ticked);
    item->setIcon(Make_Check_Box_Icon(ticked));
}
