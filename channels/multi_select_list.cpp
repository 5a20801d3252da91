#include "channels/multi_select_list.h"

#include "shell/scroll_bar_style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

const char List_Style[] =
    "QListWidget {   border: 0px;   background-color: rgba(223, 223, 223, 255);   color: rgb(0, 0, 0);"
    "   padding-right: 0px;   outline: none;}"
    "QListWidget::item {   height: 28px;   padding: 0px 2px;   border: none;   background-color: transparent;"
    "   outline: none;}"
    "QListWidget::item:focus {   outline: none;   border: none;}"
    "QListWidget::item:selected:focus {   background-color: rgba(160, 160, 160, 255);   outline: none;   border: none;}"
    "QListWidget::item:hover {   background-color: rgba(200, 200, 200, 255);}"
    "QListWidget::item:checked {   background-color: rgba(180, 180, 180, 255);   color: rgb(0, 0, 0);}"
    "QListWidget::item:selected {   background-color: rgba(160, 160, 160, 255);   color: rgb(0, 0, 0);}"
    // Last, so that it shows on a checked item too: where the arrows are.
    "QListWidget::item:focus {   background-color: rgba(160, 160, 160, 255);}";

constexpr int Row_Height = 28;
constexpr int Max_Rows_Shown = 8;
constexpr int Min_Height = 120;
constexpr int Min_Width = 100;
constexpr int Max_Width = 300;
constexpr int Extra_Width_Few = 20;
constexpr int Extra_Width_Scrolling = 36;  // from 9 items on the scroll bar shows
constexpr int Focus_Check_Delay_Ms = 100;

}  // namespace

MultiSelectList::MultiSelectList(const QStringList &texts, QWidget *parent) : QListWidget(parent)
{
    initStyle();
    setItems(texts);
}

MultiSelectList::~MultiSelectList() = default;

void MultiSelectList::initStyle()
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setStyleSheet(QString::fromLatin1(List_Style));
    Style_Scroll_Bars(this);
}

void MultiSelectList::setItems(const QStringList &texts)
{
    clear();
    for (const QString &text : texts) {
        auto *item = new QListWidgetItem(text, this);
        item->setFlags(item->flags() | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

int MultiSelectList::setCheckedTexts(const QStringList &texts)
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(texts.contains(item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    return count();
}

QStringList MultiSelectList::checkedTexts() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->checkState() == Qt::Checked)
            texts.append(item(i)->text());
    }
    return texts;
}

void MultiSelectList::Toggle(QListWidgetItem *item)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit selectionChanged();
}

void MultiSelectList::mousePressEvent(QMouseEvent *event)
{
    QListWidgetItem *clicked = itemAt(event->localPos().toPoint());
    if (!clicked || event->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    if (!(clicked->flags() & Qt::ItemIsEnabled))
        return;
    // The ordinary press handling is skipped, so the current item and the selection stay.
    Toggle(clicked);
    event->accept();
}

void MultiSelectList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit editingFinished();
        event->accept();
        return;
    case Qt::Key_Space:
        // The entry the arrows reached, as a click on it.
        Toggle(currentItem());
        event->accept();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void MultiSelectList::focusOutEvent(QFocusEvent *event)
{
    // Deferred: a focus that comes straight back (a pop-up of our own) does not end the edit.
    QTimer::singleShot(Focus_Check_Delay_Ms, this, [this] {
        if (!hasFocus())
            emit editingFinished();
    });
    QListWidget::focusOutEvent(event);
}

void MultiSelectList::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

int Preferred_Popup_Width(const QListWidget *list)
{
    if (!list || list->count() == 0)
        return Min_Width;
    // A plain list of the same font and texts measures the widest item without the pop-up's
    // style sheet; a list that was never shown has no laid-out contents to ask instead.
    QListWidget scratch;
    scratch.setFont(list->font());
    for (int i = 0; i < list->count(); ++i)
        scratch.addItem(list->item(i)->text());
    int width = scratch.sizeHintForColumn(0) + 2 * scratch.frameWidth();
    width += list->count() <= Max_Rows_Shown ? Extra_Width_Few : Extra_Width_Scrolling;
    return qBound(Min_Width, width, Max_Width);
}

QSize Preferred_Popup_Size(const QListWidget *list)
{
    const int items = list ? list->count() : 0;
    const int height = items > Max_Rows_Shown ? Row_Height * Max_Rows_Shown : qMax(Row_Height * items, Min_Height);
    return QSize(Preferred_Popup_Width(list), height);
}
