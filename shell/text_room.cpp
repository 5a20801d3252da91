#include "shell/text_room.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace {

// The sizes the form gave a widget, kept from the first pass on.
const char Form_Minimum[] = "kvr_form_minimum_size";
const char Form_Maximum[] = "kvr_form_maximum_size";

struct Form_Sizes
{
    QSize Minimum;
    QSize Maximum;
};

Form_Sizes Form_Sizes_Of(QWidget *widget)
{
    if (!widget->property(Form_Minimum).isValid()) {
        widget->setProperty(Form_Minimum, widget->minimumSize());
        widget->setProperty(Form_Maximum, widget->maximumSize());
    }
    return {widget->property(Form_Minimum).toSize(), widget->property(Form_Maximum).toSize()};
}

// The form's sizes, widened where they cap the text's need: never narrower than the text, also
// where a page narrower than it likes lays its widgets out at their least widths.
bool Give_Room(QWidget *widget, const Form_Sizes &form, QSize need)
{
    QSize minimum = form.Minimum;
    QSize maximum = form.Maximum;
    maximum.setWidth(qMax(maximum.width(), need.width()));
    minimum.setWidth(qMax(minimum.width(), need.width()));
    if (need.height() > maximum.height()) {
        if (minimum.height() == maximum.height())
            minimum.setHeight(need.height());
        maximum.setHeight(need.height());
    }
    widget->setMinimumSize(minimum);
    widget->setMaximumSize(maximum);
    return maximum.width() > form.Maximum.width();
}

QString Without_Mnemonic(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

bool Is_Plain_Text_Label(const QLabel *label)
{
    return !label->wordWrap() && !label->text().trimmed().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull()
           && !label->movie();
}

QSize Combo_Need(const QComboBox *combo)
{
    return QSize(Combo_Box_Need_Width(combo), combo->fontMetrics().height());
}

// What a push button needs for its text and icon, without the style's least width for a button.
QSize Push_Button_Need(const QPushButton *button)
{
    const QString text = Without_Mnemonic(button->text());
    int content = Text_Width(button, text);
    if (!button->icon().isNull())
        content += button->iconSize().width() + 4;
    QStyleOptionButton option;
    option.initFrom(button);
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    const QSize need = button->style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                                         QSize(content, button->fontMetrics().height()), button);
    return QSize(need.width(), button->fontMetrics().height());
}

// Widgets that item views make for their cells take the cell's size.
bool In_Item_View(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

// The box layout that holds the widget among its items, searched from its parent's layout down.
QBoxLayout *Row_Of(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!parent || !parent->layout())
        return nullptr;
    QList<QLayout *> layouts{parent->layout()};
    while (!layouts.isEmpty()) {
        QLayout *layout = layouts.takeFirst();
        if (layout->indexOf(widget) >= 0)
            return qobject_cast<QBoxLayout *>(layout);
        for (int i = 0; i < layout->count(); ++i) {
            if (QLayout *inner = layout->itemAt(i)->layout())
                layouts.append(inner);
        }
    }
    return nullptr;
}

// A row of a label cell and its value cells. Where a page's texts grew past their form's widths,
// value cells at their widest can fall short of the column's width: the row then keeps them at
// its start instead of spreading the rest between the cells, so every row of the column keeps
// its cells where the others have them (at the form's widths the cells fill the column as they
// always did). A value cell of a fixed height (a button) grows with the label's text, which the
// row must hold.
void Keep_Row_In_Line(QLabel *label, bool keep_left)
{
    QBoxLayout *row = Row_Of(label);
    if (!row || row->direction() != QBoxLayout::LeftToRight || row->indexOf(label) != 0 || row->count() < 2)
        return;
    for (int i = row->count() - 1; i > 0; --i) {
        QLayoutItem *item = row->itemAt(i);
        QWidget *last = item->widget();
        if (!last)
            continue;
        const char form_alignment[] = "kvr_form_alignment";
        if (!last->property(form_alignment).isValid())
            last->setProperty(form_alignment, int(item->alignment()));
        const auto alignment = Qt::Alignment(last->property(form_alignment).toInt());
        const Qt::Alignment wanted = keep_left && !(alignment & Qt::AlignHorizontal_Mask)
                                         ? alignment | Qt::AlignLeft : alignment;
        if (item->alignment() != wanted) {
            row->setAlignment(last, wanted);
            // The layout keeps the cell's sizes until the cell says they changed.
            last->updateGeometry();
        }
        break;
    }
    const int height = label->sizeHint().height();
    for (int i = 1; i < row->count(); ++i) {
        QWidget *cell = row->itemAt(i)->widget();
        if (!cell || cell->sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
            continue;
        const Form_Sizes form = Form_Sizes_Of(cell);
        cell->setMinimumHeight(qMin(qMax(form.Minimum.height(), height), cell->maximumHeight()));
    }
}

} // namespace

int Combo_Box_Need_Width(const QComboBox *combo)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const QIcon icon = combo->itemIcon(i);
        widest = qMax(widest, Text_Width(combo, combo->itemText(i)) + (icon.isNull() ? 0 : combo->iconSize().width() + 4));
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QSize content(widest, qMax(combo->fontMetrics().height(), 14) + 2);
    int width = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
    // The box draws its text a pixel in from its field, and a style sheet may draw the field
    // narrower than the style's size for it: widen until the field holds the widest item.
    for (int pass = 0; pass < 3; ++pass) {
        option.rect = QRect(0, 0, width, qMax(combo->height(), content.height()));
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        const int room = field.width() - 2;
        if (room >= widest)
            break;
        width += widest - room;
    }
    return width;
}

int Text_Width(const QWidget *widget, const QString &text)
{
    // Pages hold thousands of list items, most of them the same few texts: measure each once.
    static QHash<QString, int> measured;
    const QString key = widget->font().key() + QLatin1Char('\x1f') + text;
    const auto known = measured.constFind(key);
    if (known != measured.cend())
        return known.value();
    const QFontMetrics metrics = widget->fontMetrics();
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::AlignLeft, line).width());
    if (measured.size() > 50000)
        measured.clear();
    measured.insert(key, widest);
    return widest;
}

void Give_Texts_Room(QWidget *root)
{
    if (!root)
        return;
    // Label cells of one fixed form width share the widest need among them.
    QHash<int, QList<QLabel *>> cells;
    QHash<int, int> cell_width;
    QList<QLabel *> free_cells; // label cells whose form leaves their width free
    bool widened = false;       // a text needed more than its form's width
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget->isWindow() && widget != root)
            continue;
        if (In_Item_View(widget))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap() && !label->text().trimmed().isEmpty()) {
                // A wrapped text takes more lines in a larger font: as high as at its least width.
                const Form_Sizes form = Form_Sizes_Of(label);
                Give_Room(label, form, QSize(0, label->heightForWidth(qMax(1, form.Minimum.width()))));
                continue;
            }
            if (!Is_Plain_Text_Label(label))
                continue;
            const Form_Sizes form = Form_Sizes_Of(label);
            QSize need = label->sizeHint();
            // A centred text's box can round a pixel wider than its left-aligned one.
            if (label->alignment() & Qt::AlignHCenter)
                need.rwidth() += 1;
            if (form.Minimum.width() == form.Maximum.width() && form.Maximum.width() > 0) {
                const int width = form.Maximum.width();
                cells[width].append(label);
                cell_width[width] = qMax(cell_width.value(width, width), need.width());
                Give_Room(label, form, QSize(0, need.height()));
            } else {
                widened |= Give_Room(label, form, need);
                if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
                    free_cells.append(label);
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            widened |= Give_Room(combo, Form_Sizes_Of(combo), Combo_Need(combo));
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            if (!button->text().isEmpty())
                widened |= Give_Room(button, Form_Sizes_Of(button), Push_Button_Need(button));
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            auto *box = static_cast<QAbstractButton *>(widget);
            if (!box->text().isEmpty())
                widened |= Give_Room(box, Form_Sizes_Of(box), box->sizeHint());
        }
    }
    for (auto group = cells.cbegin(); group != cells.cend(); ++group) {
        const int width = cell_width.value(group.key());
        widened = widened || width > group.key();
        for (QLabel *label : group.value())
            label->setFixedWidth(width);
    }
    for (auto group = cells.cbegin(); group != cells.cend(); ++group) {
        for (QLabel *label : group.value())
            Keep_Row_In_Line(label, widened);
    }
    for (QLabel *label : qAsConst(free_cells))
        Keep_Row_In_Line(label, widened);
}
