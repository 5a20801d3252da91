/*
 * Warns about edits that cannot be saved and takes text snapshots of a page, so that a caller can
 * compare two of them to find out whether its widgets changed.
 */
#include "shell/unstored_edit.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

void Tell_Edits_Not_Stored(QWidget *page)
{
    QMessageBox::warning(page, QCoreApplication::translate("UNSTORED_EDIT", "提示"),
                         QCoreApplication::translate("UNSTORED_EDIT",
                                                     "此页的更改有的无法保存：文档中缺少保存它们的数据（整块或其中几行）。"));
}

// Works through the widgets type by type, one line per value, with nothing naming the widget. Two
// results are therefore comparable only while the page keeps the same widgets and table sizes. A
// null page gives an empty string.
QString Edit_Widget_State(const QWidget *page)
{
    QString state;
    if (!page)
        return state;
    for (const QComboBox *box : page->findChildren<QComboBox *>())
        state += QString::number(box->currentIndex()) + QLatin1Char('\n');
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
        state += QLatin1String(button->isChecked() ? "1\n" : "0\n");
    for (const QLineEdit *edit : page->findChildren<QLineEdit *>())
        state += edit->text() + QLatin1Char('\n');
    for (const QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>())
        state += box->text() + QLatin1Char('\n');
    for (const QTableWidget *table : page->findChildren<QTableWidget *>()) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                // A cell without an item counts as empty text, yet still adds its line.
                state += (item ? item->text() : QString()) + QLatin1Char('\n');
            }
        }
    }
    return state;
}
