#include "channels/table_helpers.h"

#include "shell/scroll_bar_style.h"

#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVariant>

QFont Header_Font()
{
    QFont font(QStringLiteral("Segoe UI"), 12);
    font.setBold(true);
    return font;
}

QString Table_Header_Section_Style(int side, int top_bottom, int checked_side)
{
    return QStringLiteral("QHeaderView::section {background-color: rgba(0,0,0, 70%);color: rgba(56,245,250, 100%);"
                          "border-radius: 4px;padding-left: %1px;padding-right: %1px;padding-top: %2px;"
                          "padding-bottom: %2px;border: 1px solid white;}"
                          "QHeaderView::section:checked {background-color: rgba(0,0,0, 100%);"
                          "color: rgba(255,255,255, 100%);border-radius: 6px;padding-left: %3px;"
                          "padding-right: %3px;padding-top: %2px;padding-bottom: %2px;border: 2px solid white;}")
        .arg(side)
        .arg(top_bottom)
        .arg(checked_side);
}

namespace {

constexpr int Default_Scroll_Bar_Width = 12;

// The row header counts while it is not hidden. Its width is the one the table's layout gives it,
// so a table fixed before it is first shown gets the same width as afterwards.
int Row_Header_Width(QTableView *table)
{
    QHeaderView *header = table->verticalHeader();
    if (!header || header->isHidden())
        return 0;
    const int width = qMax(header->minimumWidth(), header->sizeHint().width());
    return qMin(width, header->maximumWidth());
}

}  // namespace

void Table_Fix_Width(QTableView *table)
{
    if (!table || !table->horizontalHeader())
        return;
    int width = table->horizontalHeader()->length();
    if (width < 1)
        return;
    width += 2 * table->frameWidth();
    width += Row_Header_Width(table);
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        const int bar = table->verticalScrollBar() ? table->verticalScrollBar()->sizeHint().width() : 0;
        width += bar < 1 ? Default_Scroll_Bar_Width : bar;
    }
    // As wide as the columns where the page has the room; narrower, it scrolls sideways, so a wide
    // table never holds its page (and the window) wider than the user made it.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // By pixels: a table of one wide column cannot scroll by columns.
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    table->setMinimumWidth(0);
    table->setMaximumWidth(width);
}

void Widgets_Match_Table_Width(QWidget *first, QWidget *second, QTableView *table)
{
    if (!first || !table)
        return;
    int width = table->horizontalHeader() ? table->horizontalHeader()->length() : 0;
    width += Row_Header_Width(table);
    if (width <= 0)
        return;
    for (QWidget *widget : {first, second}) {
        if (!widget)
            continue;
        widget->setMinimumWidth(0);
        widget->setMaximumWidth(width);
    }
    Table_Fix_Width(table);
}

void Table_Number_Row_Headers(QTableWidget *table)
{
    if (!table)
        return;
    QStringList labels;
    labels.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row)
        labels.append(QString::number(row));
    table->setVerticalHeaderLabels(labels);
    QHeaderView *header = table->verticalHeader();
    header->setVisible(true);
    header->setStyleSheet(Table_Header_Section_Style(10, 0, 8));
    header->setFont(Header_Font());
    header->setSectionResizeMode(QHeaderView::Fixed);
}

void Table_Set_Column_Width(QTableView *table, int column, int width)
{
    table->setColumnWidth(column, qMax(width, table->horizontalHeader()->sectionSizeHint(column)));
}

void Table_Apply_Name_List_Style(QAbstractItemView *view)
{
    auto *table = qobject_cast<QTableView *>(view);
    if (!table)
        return;
    table->setAlternatingRowColors(false);
    QHeaderView *columns = table->horizontalHeader();
    columns->setStretchLastSection(false);
    columns->setResizeContentsPrecision(0);
    table->verticalHeader()->setResizeContentsPrecision(0);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    // The header's own font and padding first: the column widths make room for its texts.
    columns->setFont(Header_Font());
    columns->setStyleSheet(Table_Header_Section_Style(10, 0, 10));

    const QString widths = table->property("nameListColumnWidths").toString();
    if (!widths.isEmpty()) {
        QStringList parts;
        for (const QString &part : widths.split(QLatin1Char(','))) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        const int column_count = table->model() ? table->model()->columnCount() : 0;
        for (int i = 0; i < parts.size() && i < column_count; ++i) {
            bool ok = false;
            const int width = parts.at(i).toInt(&ok, 10);
            if (ok && width > 0)
                Table_Set_Column_Width(table, i, width);
        }
    }

    Style_Scroll_Bars(table);
    Table_Fix_Width(table);
}
