// What a user has typed into a cell and not yet confirmed when pressing Save is in the saved
// document, as it is when they click elsewhere first; a load drops it.

#include "dialog_answer.h"
#include "run_folder.h"

#include "channels/channel_info_form.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "ui_mainwindow.h"

#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

QTableWidget *Page_Table(MainWindow &window, Page_Id id, const QString &table_name)
{
    QWidget *page = window.Page(id);
    return page ? page->findChild<QTableWidget *>(table_name) : nullptr;
}

QString Cell_Text(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

}  // namespace

class Tst_Typed_Text_Kept : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Dialog_Answer::Clear();
        Folder = new Run_Folder;
        QVERIFY(Folder->Is_Valid());
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
        Document = Folder->File(QStringLiteral("Data Files/typed.PF"));
    }

    void cleanup()
    {
        QCOMPARE(Dialog_Answer::Pending(), 0);
        delete Folder;
        Folder = nullptr;
    }

    void save_takes_the_open_cell_editor_data()
    {
        QTest::addColumn<QString>("tree_item");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("memory channel frequency")
            << "Memory" << int(Memory_Channel_Page) << "tableWidget" << 3 << int(Channel_Column::Rx_Freq) << "145.5" << "145.500000";
        QTest::newRow("zone name") << "Zone Settings" << int(Zone_Set_Page) << "tableWidget" << 2 << 0 << "HOME"
                                   << "HOME";
        QTest::newRow("2-tone encode tone") << "2-TONE" << int(Two_Tone_Page) << "tableWidget" << 1 << 0 << "1000"
                                            << "1000.0";
    }

    void save_takes_the_open_cell_editor()
    {
        QFETCH(QString, tree_item);
        QFETCH(int, page);
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        MainWindow window;
        QTableWidget *cells = Open_Page_Table(window, tree_item, Page_Id(page), table);
        QVERIFY(cells);
        cells->setFocus();
        cells->setCurrentCell(row, column);
        // The first key opens the cell's editor, the others go to it.
        QTest::keyClick(cells, typed.at(0).toLatin1());
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != cells && cells->isAncestorOf(editor));
        QTest::keyClicks(editor, typed.mid(1));

        Dialog_Answer::Accept_Message_Box();
        QTest::keyClick(editor, Qt::Key_F3);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        QVERIFY2(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("Success!")),
                 qPrintable(Dialog_Answer::Seen_Boxes().last()));
        QCOMPARE(Cell_Text(cells, row, column), shown);

        MainWindow reopened;
        reopened.Open_Data_File(Document, true);
        reopened.Ensure_Page(Page_Id(page));
        QCOMPARE(Cell_Text(Page_Table(reopened, Page_Id(page), table), row, column), shown);
    }

    void save_takes_the_open_channel_number_data()
    {
        QTest::addColumn<bool>("zone");
        QTest::addColumn<QString>("tree_item");
        QTest::addColumn<bool>("language");
        QTest::newRow("zone") << true << "Zones" << false;
        QTest::newRow("scan list") << false << "Scan Lists" << false;
        QTest::newRow("zone, language switch first") << true << "Zones" << true;
    }

    // A channel number typed into the first slot of a list, shown there but not yet confirmed,
    // then saved (or the language switched, which keeps unsaved edits, and then saved).
    void save_takes_the_open_channel_number()
    {
        QFETCH(bool, zone);
        QFETCH(QString, tree_item);
        QFETCH(bool, language);
        MainWindow window;
        Show_Saved(window);
        if (QTest::currentTestFailed())
            return;
        window.Ensure_Page(Memory_Channel_Page);
        auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
        QVERIFY(memory);
        memory->Set_Cell_Text(3, Channel_Column::Rx_Freq, QStringLiteral("145.5"));
        QTreeWidgetItem *lists = MainWindow::Find_Top_Level_Item(window.ui->treeWidget, tree_item);
        QVERIFY(lists && lists->childCount() > 1);
        // Child 0 is the names page, child 1 the first list.
        window.ui->treeWidget->setCurrentItem(lists->child(1));
        QWidget *page = zone ? window.Zone_Table(0) : window.ScanList_Table(0);
        QVERIFY(page && page->isVisible());
        auto *cells = page->findChild<QTableWidget *>();
        QVERIFY(cells);
        QTest::mouseDClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier,
                           cells->visualRect(cells->model()->index(0, 0)).center());
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && page->isAncestorOf(editor));
        QTest::keyClicks(editor, QStringLiteral("3"));
        QCOMPARE(Cell_Text(cells, 0, 0), QStringLiteral("3"));
        if (language) {
            window.ui->action_9->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(Cell_Text(cells, 0, 0), QStringLiteral("3"));
            editor = window.ui->treeWidget;
        }

        Dialog_Answer::Accept_Message_Box();
        QTest::keyClick(editor, Qt::Key_F3);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));

        MainWindow reopened;
        reopened.Open_Data_File(Document, true);
        if (zone)
            reopened.Ensure_Zone_Table_Form(0);
        else
            reopened.Ensure_ScanList_Table_Form(0);
        QWidget *again = zone ? reopened.Zone_Table(0) : reopened.ScanList_Table(0);
        QVERIFY(again);
        QCOMPARE(Cell_Text(again->findChild<QTableWidget *>(), 0, 0), QStringLiteral("3"));
    }

    void row_key_takes_the_open_cell_editor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("name_row");  // where the typed name ends
        QTest::addColumn<QString>("rows");  // rows 3 to 5 afterwards, by frequency
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << 3 << "146.000000 145.500000 146.500000";
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << 5 << "145.500000 146.500000 146.000000";
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << 5 << "145.500000 - 146.000000";
    }

    // A name typed into row 4 and not confirmed, then a row operation by its key: the operation
    // moves the channel with the typed name, and the saved document has it.
    void row_key_takes_the_open_cell_editor()
    {
        QFETCH(int, key);
        QFETCH(int, name_row);
        QFETCH(QString, rows);
        MainWindow window;
        QTableWidget *cells = Open_Page_Table(window, QStringLiteral("Memory"), Memory_Channel_Page,
                                              QStringLiteral("tableWidget"));
        QVERIFY(cells);
        auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
        QVERIFY(memory);
        const char *frequencies[] = {"145.5", "146", "146.5"};
        for (int row = 3; row <= 5; ++row)
            memory->Set_Cell_Text(row, Channel_Column::Rx_Freq, QLatin1String(frequencies[row - 3]));
        cells->setFocus();
        cells->setCurrentCell(4, Channel_Column::Name);
        QTest::keyClick(cells, 'N');
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != cells && cells->isAncestorOf(editor));
        QTest::keyClicks(editor, QStringLiteral("EW"));

        QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(!cells->indexWidget(cells->model()->index(4, Channel_Column::Name)));
        QStringList shown;
        for (int row = 3; row <= 5; ++row) {
            const QString rx = Cell_Text(cells, row, Channel_Column::Rx_Freq);
            shown << (rx.isEmpty() ? QStringLiteral("-") : rx);
        }
        QCOMPARE(shown.join(QLatin1Char(' ')), rows);
        QCOMPARE(Cell_Text(cells, name_row, Channel_Column::Name), QStringLiteral("NEW"));

        Dialog_Answer::Accept_Message_Box();
        QVERIFY(window.Save_Document(Document));
        MainWindow reopened;
        reopened.Open_Data_File(Document, true);
        reopened.Ensure_Page(Memory_Channel_Page);
        QTableWidget *again = Page_Table(reopened, Memory_Channel_Page, QStringLiteral("tableWidget"));
        QCOMPARE(Cell_Text(again, name_row, Channel_Column::Name), QStringLiteral("NEW"));
        QCOMPARE(Cell_Text(again, name_row, Channel_Column::Rx_Freq), QStringLiteral("146.000000"));
    }

    void list_row_key_keeps_the_open_channel_number_data()
    {
        QTest::addColumn<bool>("zone");
        QTest::addColumn<int>("key");
        for (const bool zone : {true, false}) {
            for (const auto &key : {std::make_pair("Ctrl+U", Qt::Key_U), std::make_pair("Ctrl+D", Qt::Key_D),
                                    std::make_pair("Ctrl+I", Qt::Key_I)})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(zone ? "zone" : "scan list", key.first)))
                    << zone << int(key.second);
        }
    }

    // A channel number typed into the second slot of a list and not confirmed, then a row key:
    // the key belongs to the number editor, and Save writes the number where it was typed.
    void list_row_key_keeps_the_open_channel_number()
    {
        QFETCH(bool, zone);
        QFETCH(int, key);
        MainWindow window;
        Show_Saved(window);
        if (QTest::currentTestFailed())
            return;
        window.Ensure_Page(Memory_Channel_Page);
        auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
        QVERIFY(memory);
        memory->Set_Cell_Text(3, Channel_Column::Rx_Freq, QStringLiteral("145.5"));
        memory->Set_Cell_Text(6, Channel_Column::Rx_Freq, QStringLiteral("146.5"));
        QTreeWidgetItem *lists = MainWindow::Find_Top_Level_Item(window.ui->treeWidget, zone ? "Zones" : "Scan Lists");
        QVERIFY(lists && lists->childCount() > 1);
        window.ui->treeWidget->setCurrentItem(lists->child(1));
        QWidget *page = zone ? window.Zone_Table(0) : window.ScanList_Table(0);
        QVERIFY(page && page->isVisible());
        auto *cells = page->findChild<QTableWidget *>();
        QVERIFY(cells);
        for (int row : {0, 1}) {
            QTest::mouseDClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier,
                               cells->visualRect(cells->model()->index(row, 0)).center());
            QWidget *editor = QApplication::focusWidget();
            QVERIFY(editor && page->isAncestorOf(editor));
            QTest::keyClicks(editor, row == 0 ? QStringLiteral("6") : QStringLiteral("3"));
            if (row == 0)
                QTest::keyClick(editor, Qt::Key_Return);
        }
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
        QCoreApplication::processEvents();

        Dialog_Answer::Accept_Message_Box();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        MainWindow reopened;
        reopened.Open_Data_File(Document, true);
        if (zone)
            reopened.Ensure_Zone_Table_Form(0);
        else
            reopened.Ensure_ScanList_Table_Form(0);
        QWidget *again = zone ? reopened.Zone_Table(0) : reopened.ScanList_Table(0);
        QVERIFY(again);
        QStringList members;
        for (int row = 0; row < 3; ++row)
            members << Cell_Text(again->findChild<QTableWidget *>(), row, 0);
        // The key went to the number editor: the list is as typed, nothing moved.
        QCOMPARE(members, (QStringList{"6", "3", ""}));
    }

    void load_drops_and_switch_takes_the_open_cell_editor_data()
    {
        Typed_Cells_Data();
    }

    // Typed into a cell and not confirmed, then a document opened: the page shows what it loaded,
    // and the next save writes that, not the typed text. Or then the language switched from its
    // menu: the switch keeps unsaved edits, the typed text among them.
    void load_drops_and_switch_takes_the_open_cell_editor()
    {
        QFETCH(QString, tree_item);
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, committed);
        QFETCH(bool, language);
        MainWindow window;
        QTableWidget *cells = Type_Into_Cell(window, tree_item, Page_Id(page), row, column, typed);
        QVERIFY(cells);
        QVERIFY(Loaded_Text != committed);
        const QString expected = language ? committed : Loaded_Text;

        if (language)
            window.ui->action_9->trigger();
        else
            window.Open_Data_File(Document, true);
        QCoreApplication::processEvents();
        QVERIFY(!cells->indexWidget(cells->model()->index(row, column)));
        QCOMPARE(Cell_Text(cells, row, column), expected);

        Dialog_Answer::Accept_Message_Box();
        const QString second = Folder->File(QStringLiteral("Data Files/second.PF"));
        QVERIFY(window.Save_Document(second));
        QCOMPARE(Cell_Text(cells, row, column), expected);
        QCOMPARE(Reopened_Cell_Text(second, tree_item, Page_Id(page), row, column), expected);
    }

private:
    // Cells with a text typed into them and what each shows once that is taken, each followed by
    // an open or by a language switch.
    static void Typed_Cells_Data()
    {
        QTest::addColumn<QString>("tree_item");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<bool>("language");
        const struct
        {
            const char *tag, *item;
            Page_Id page;
            int row, column;
            const char *typed, *committed;
        } cells[] = {
            {"memory channel frequency", "Memory", Memory_Channel_Page, 3, Channel_Column::Rx_Freq, "145.5", "145.500000"},
            {"zone name", "Zone Settings", Zone_Set_Page, 2, 0, "4321", "4321"},
            {"scan-list name", "List Settings", ScanList_Set_Page, 3, 0, "4321", "4321"},
            {"scan-edge low frequency", "Scan Edges", Scan_Edge_Set_Page, 1, 1, "4321", "585.000000"},
            {"2-tone encode tone", "2-TONE", Two_Tone_Page, 1, 0, "4321", "3106.0"},
        };
        for (const auto &c : cells) {
            for (bool language : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(c.tag, language ? "language" : "open")))
                    << c.item << int(c.page) << c.row << c.column << c.typed << c.committed << language;
        }
    }

    // The page of tree_item shown, the text typed into its cell (row, column) and not confirmed;
    // Loaded_Text keeps what the cell showed before. Null when the cell's editor did not open.
    QTableWidget *Type_Into_Cell(MainWindow &window, const QString &tree_item, Page_Id page, int row, int column,
                                 const QString &typed)
    {
        QTableWidget *cells = Open_Page_Table(window, tree_item, page, QStringLiteral("tableWidget"));
        if (!cells)
            return nullptr;
        Loaded_Text = Cell_Text(cells, row, column);
        cells->setFocus();
        cells->setCurrentCell(row, column);
        cells->editItem(cells->item(row, column));
        QWidget *editor = QApplication::focusWidget();
        if (!editor || editor == cells || !cells->isAncestorOf(editor))
            return nullptr;
        QTest::keyClicks(editor, typed);
        return cells;
    }

    // The cell as a new English window shows it on its page once the document is opened there.
    QString Reopened_Cell_Text(const QString &document, const QString &tree_item, Page_Id page, int row, int column)
    {
        Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
        MainWindow reopened;
        reopened.show();
        reopened.Open_Data_File(document, true);
        const QList<QTreeWidgetItem *> items = reopened.ui->treeWidget->findItems(tree_item, Qt::MatchRecursive);
        if (items.size() != 1)
            return QStringLiteral("(no page)");
        reopened.ui->treeWidget->setCurrentItem(items.first());
        QTest::qWait(50);
        return Cell_Text(Page_Table(reopened, page, QStringLiteral("tableWidget")), row, column);
    }

    // Shown, its document saved once (so that Save writes at once without asking for a path), and
    // active, so that keys reach its pages.
    void Show_Saved(MainWindow &window)
    {
        window.show();
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(window.Save_Document(Document));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Shown and saved as Show_Saved leaves it, on the page of its tree item: the page's table while
    // it is on screen, else null.
    QTableWidget *Open_Page_Table(MainWindow &window, const QString &tree_item, Page_Id page, const QString &table)
    {
        Show_Saved(window);
        if (QTest::currentTestFailed())
            return nullptr;
        const QList<QTreeWidgetItem *> items = window.ui->treeWidget->findItems(tree_item, Qt::MatchRecursive);
        if (items.size() != 1)
            return nullptr;
        window.ui->treeWidget->setCurrentItem(items.first());
        // A page shown for the first time may fill its table a pass later (the scan edges do).
        QTest::qWait(50);
        QTableWidget *cells = Page_Table(window, page, table);
        return cells && cells->isVisible() ? cells : nullptr;
    }

    Run_Folder *Folder = nullptr;
    QString Document;
    QString Loaded_Text;
};

QTEST_MAIN(Tst_Typed_Text_Kept)
#include "tst_typed_text_kept.moc"
