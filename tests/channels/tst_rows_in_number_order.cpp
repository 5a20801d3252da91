// The memory page takes the selected rows in number order whatever the locale: under the C locale
// a collation of the row numbers as text puts "10" before "8", and every operation that starts
// from the first selected row, or keeps the rows' pattern, then lands somewhere else.
#include "dialog_answer.h"
#include "run_folder.h"
#include "window_pages.h"

#include "channels/channel_info_form.h"
#include "shell/mainwindow.h"
#include "tests/zones/zone_fixtures.h"
#include "zones/list_table_page.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace Zone_Fixture;
namespace C = Channel_Column;

namespace {

// The name carries the row number, so after a move the names alone tell which record landed in
// which row.
QString Name_Of(int row)
{
    return QStringLiteral("C%1").arg(row);
}

}  // namespace

class Tst_Rows_In_Number_Order : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void selectedRowsInNumberOrder_data();
    void selectedRowsInNumberOrder();

private:
    // Replaces the selection with whole rows, top and bottom included.
    void Select(int top, int bottom);
    // The names rows first..last show, an empty row as "-".
    QString Names(int first, int last) const;

    // Folder and Window are created in init and deleted in cleanup for each data row. Memory_Page
    // is only borrowed from Window and must not be deleted here.
    Run_Folder *Folder = nullptr;
    MainWindow *Window = nullptr;
    CHANNEL_INFO_FORM *Memory_Page = nullptr;
};

void Tst_Rows_In_Number_Order::init()
{
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Memory mem;
    mem.Clear_Presence();
    // Rows 8 to 11 cross from one digit to two, where text order gives 10, 11, 8, 9. Channels 498
    // and 499 sit right before the paste target, so a paste that starts too early would show.
    for (int ch : {8, 9, 10, 11, 498, 499})
        mem.Put_Channel(ch, 145000000u + 12500u * ch, Name_Of(ch).toLatin1());
    mem.Put(Memory_Map::Layout_Header, QByteArray::fromHex("524346470200FFFF2000") + QByteArray(22, char(0xFF)));
    QFile doc(Folder->File(QStringLiteral("Data Files/order.PF")));
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write(mem.Text().toLatin1());
    // Closing flushes the text to disk before the window opens the same file.
    doc.close();
    Window = new MainWindow;
    Window->Open_Data_File(doc.fileName(), false);
    // The page has to be created before Page() is asked for it.
    Window->Ensure_Memory_Channel_Info_Form();
    Memory_Page = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QVERIFY(Memory_Page);
    Dialog_Answer::Clear();
}

void Tst_Rows_In_Number_Order::cleanup()
{
    // An answer still queued means that an expected dialog did not come up.
    QCOMPARE(Dialog_Answer::Pending(), 0);
    // The window goes before the folder that holds its open document.
    delete Window;
    Window = nullptr;
    Memory_Page = nullptr;
    delete Folder;
    Folder = nullptr;
    QLocale::setDefault(QLocale::system());
}

void Tst_Rows_In_Number_Order::Select(int top, int bottom)
{
    QTableWidget *table = Memory_Page->Table();
    // setRangeSelected adds to what is selected, so the earlier selection has to be dropped first.
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, table->columnCount() - 1), true);
}

QString Tst_Rows_In_Number_Order::Names(int first, int last) const
{
    QStringList names;
    for (int row = first; row <= last; ++row) {
        const QString name = Memory_Page->Cell_Text(row, C::Name);
        // The receive frequency decides whether a row is empty; a name left without one would
        // still show as "-".
        names << (Memory_Page->Cell_Text(row, C::Rx_Freq).isEmpty() ? QStringLiteral("-") : name);
    }
    return names.join(QLatin1Char(' '));
}

void Tst_Rows_In_Number_Order::selectedRowsInNumberOrder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("operation");
    const struct
    {
        const char *Name;
        QLocale Locale;
    } locales[] = {{"C", QLocale::c()},
                   {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
                   {"de_DE", QLocale(QLocale::German, QLocale::Germany)}};
    // Three locales times four operations give twelve rows, each with its own window from init.
    for (const auto &l : locales) {
        for (const char *operation : {"copy", "cut", "insert", "batch add"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(l.Name, operation))) << l.Locale << operation;
    }
}

// Rows 8 to 11 selected, then copied or cut and pasted at row 500, an insert made, or the rows
// added to zone 0.
void Tst_Rows_In_Number_Order::selectedRowsInNumberOrder()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, operation);
    QLocale::setDefault(locale);
    Window->show();
    QTableWidget *table = Memory_Page->Table();
    Select(8, 11);

    if (operation == QLatin1String("batch add")) {
        QStringList listed;
        // The answer is queued before the call because the call opens a modal dialog. While that
        // dialog is up, the lambda copies the first column of its channel table and then presses
        // OK.
        Dialog_Answer::Next([&listed](QWidget *modal) {
            if (auto *channels = modal->findChild<QTableWidget *>(QStringLiteral("BatchAddConfirmChannelTable"))) {
                for (int r = 0; r < channels->rowCount(); ++r)
                    listed << channels->item(r, 0)->text();
            }
            modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        Memory_Page->Batch_Add_Channels_To_Zone(0);
        QCOMPARE(listed, (QStringList{"8", "9", "10", "11"}));
        QTableWidget *zone = List_Table(*Window, true, 0)->Table();
        QStringList members;
        // The fifth row is read as well: it must be empty, which shows that four channels were
        // added and no more.
        for (int r = 0; r < 5; ++r)
            members << zone->item(r, 0)->text();
        QCOMPARE(members, (QStringList{"8", "9", "10", "11", ""}));
        return;
    }
    if (operation == QLatin1String("insert")) {
        QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);
        // The gap opens at the first selected row and the rest move down by one. Were row 10 taken
        // as the first, the gap would come after C9.
        QCOMPARE(Names(8, 12), QStringLiteral("- C8 C9 C10 C11"));
        return;
    }
    const bool cut = operation == QLatin1String("cut");
    QTest::keyClick(table, cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
    Select(500, 500);
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    // Four rows pasted at 500 fill 500 to 503. Rows 497 and 504 are free and show that nothing
    // spilled past either end.
    QCOMPARE(Names(497, 504), QStringLiteral("- C498 C499 C8 C9 C10 C11 -"));
    // A cut leaves its rows empty in place; later rows do not move up to close the hole.
    QCOMPARE(Names(8, 11), cut ? QStringLiteral("- - - -") : QStringLiteral("C8 C9 C10 C11"));
}

QTEST_MAIN(Tst_Rows_In_Number_Order)
#include "tst_rows_in_number_order.moc"
