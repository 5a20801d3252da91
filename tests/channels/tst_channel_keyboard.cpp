// The memory channel table by keyboard, in the real window: its list cells, the zone and scan-list
// check list and the batch add's pick lists. Keys go where the window system sends them
// (Press_Key): the focus widget, or the open pop-up.
#include "dialog_answer.h"
#include "page_widgets.h"
#include "run_folder.h"
#include "window_pages.h"

#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "channels/zone_scan_check_list_editor.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "ui_mainwindow.h"
#include "zones/list_block_codec.h"
#include "zones/list_table_page.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace C = Channel_Column;

namespace {

constexpr int Row = 5;

// The warnings the program writes while a test runs, besides the test's own output.
QStringList Warnings;
QtMessageHandler Test_Handler = nullptr;
void Keep_Warnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg)
        Warnings << text;
    if (Test_Handler)
        Test_Handler(type, context, text);
}

// How far the item's current-row paint differs from the list's plain background.
int Shade(const QImage &image, const QRect &rect)
{
    const QColor c = image.pixelColor(rect.right() - 3, rect.center().y());
    return qAbs(c.red() - 223) + qAbs(c.green() - 223) + qAbs(c.blue() - 223);
}

}  // namespace

class Tst_Channel_Keyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void escapeOnAListChangesNothing_data();
    void escapeOnAListChangesNothing();
    void listPickedByKeys();
    void checkListByKeys();
    void pickListByKeys();
    void menuKeyOpensTheMenuAtTheCell();

private:
    QString Record(int channel) const
    {
        return Window->Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Channel_Store + 48 * channel, 48);
    }
    Run_Folder *Folder = nullptr;
    MainWindow *Window = nullptr;
    CHANNEL_INFO_FORM *Memory = nullptr;
    QTableWidget *Table = nullptr;
};

void Tst_Channel_Keyboard::init()
{
    Dialog_Answer::Clear();
    Warnings.clear();
    Test_Handler = qInstallMessageHandler(Keep_Warnings);
    Folder = new Run_Folder;
    QVERIFY(Folder->Is_Valid());
    Folder->Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("ENGLISH"));
    Window = new MainWindow;
    Window->show();
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window));
    Window->ui->treeWidget->setCurrentItem(MainWindow::Find_Tree_Item(Window->ui->treeWidget, Memory_Channel_Page));
    Memory = qobject_cast<CHANNEL_INFO_FORM *>(Window->Page(Memory_Channel_Page));
    QVERIFY(Memory && Memory->isVisible());
    Table = Memory->Table();
    Memory->Set_Cell_Text(Row, C::Rx_Freq, QStringLiteral("145.5"));
    QCOMPARE(Memory->Cell_Text(Row, C::Power), QStringLiteral("High"));
    Table->setFocus();
}

void Tst_Channel_Keyboard::cleanup()
{
    delete Window;
    Window = nullptr;
    delete Folder;
    Folder = nullptr;
    qInstallMessageHandler(Test_Handler);
    QCOMPARE(Dialog_Answer::Pending(), 0);
}

void Tst_Channel_Keyboard::escapeOnAListChangesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("opening");  // "double click", "Return" or "Alt+Down"
    QTest::addColumn<int>("key");          // pressed after Escape
    QTest::addColumn<int>("row_after");    // the cursor's row after the key, -1: not checked
    QTest::newRow("power, Up") << int(C::Power) << "double click" << int(Qt::Key_Up) << Row - 1;
    QTest::newRow("duplex, Down") << int(C::Duplex) << "double click" << int(Qt::Key_Down) << Row + 1;
    QTest::newRow("mode, End") << int(C::Mode) << "Return" << int(Qt::Key_End) << Row;
    QTest::newRow("step, PageDown") << int(C::Step) << "Alt+Down" << int(Qt::Key_PageDown) << -1;
    QTest::newRow("power, Home") << int(C::Power) << "Return" << int(Qt::Key_Home) << Row;
    QTest::newRow("mode, a letter") << int(C::Mode) << "double click" << int(Qt::Key_A) << -1;
    QTest::newRow("squelch, a letter") << int(C::Squelch_Type) << "Alt+Down" << int(Qt::Key_T) << -1;
}

// Escape closes the cell's list with no change; the next key moves the table's cursor and
// changes no cell and no stored byte.
void Tst_Channel_Keyboard::escapeOnAListChangesNothing()
{
    QFETCH(int, column);
    QFETCH(QString, opening);
    QFETCH(int, key);
    QFETCH(int, row_after);
    const QStringList before = [&] {
        QStringList texts;
        for (int c = 0; c < C::Count; ++c)
            texts << Memory->Cell_Text(Row, c);
        return texts;
    }();
    const QString record = Record(Row);
    Table->setCurrentCell(Row, column);
    if (opening == QLatin1String("double click")) {
        const QPoint at = Table->visualRect(Table->model()->index(Row, column)).center();
        QTest::mouseClick(Table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(Table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        Press_Key(Window, opening == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Down,
                  opening == QLatin1String("Return") ? Qt::NoModifier : Qt::AltModifier);
    }
    QVERIFY(Memory->Cell_ComboBox);
    QVERIFY(QApplication::activePopupWidget());

    Press_Key(Window, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(!Memory->Cell_ComboBox);
    QCOMPARE(QApplication::focusWidget(), Table);
    Press_Key(Window, key);
    QTest::qWait(50);
    QStringList after;
    for (int c = 0; c < C::Count; ++c)
        after << Memory->Cell_Text(Row, c);
    QCOMPARE(after, before);
    QCOMPARE(Record(Row), record);
    QVERIFY(!Memory->Cell_ComboBox);
    QCOMPARE(QApplication::focusWidget(), Table);
    if (row_after >= 0)
        QCOMPARE(Table->currentRow(), row_after);

    Window->Save_Created_Forms_To_Ram();
    QCOMPARE(Record(Row), record);
}

// Return opens the list, the arrows move in it and Return picks: the pick is stored as a click's.
void Tst_Channel_Keyboard::listPickedByKeys()
{
    Table->setCurrentCell(Row, C::Duplex);
    Press_Key(Window, Qt::Key_Return);
    QVERIFY(Memory->Cell_ComboBox);
    Press_Key(Window, Qt::Key_Down);
    Press_Key(Window, Qt::Key_Return);
    QTRY_VERIFY(!Memory->Cell_ComboBox);
    QCOMPARE(Memory->Cell_Text(Row, C::Duplex), QStringLiteral("Minus"));
    QCOMPARE(Memory->Cell_Text(Row, C::Tx_Freq), QStringLiteral("144.900000"));
    QCOMPARE(Channel_Record_From_Hex(Record(Row)).Tx_Freq_Hz, 144900000u);
    QCOMPARE(QApplication::focusWidget(), Table);

    // A typed cell opens its line editor on Return; Return there takes the text.
    Table->setCurrentCell(Row, C::Name);
    Press_Key(Window, Qt::Key_Return);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("HILL"));
    Press_Key(Window, Qt::Key_Return);
    QCOMPARE(Memory->Cell_Text(Row, C::Name), QStringLiteral("HILL"));

    // Tab in an open editor takes its text and leaves the table, opening no editor in the list
    // cell beside it.
    Press_Key(Window, Qt::Key_Return);
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, QStringLiteral("TOP"));
    Press_Key(Window, Qt::Key_Tab);
    QCOMPARE(Memory->Cell_Text(Row, C::Name), QStringLiteral("HILLTOP"));
    QVERIFY(QApplication::focusWidget() != Table && !Table->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(!Table->indexWidget(Table->model()->index(Row, C::Duplex)));
    QCOMPARE(Table->currentColumn(), int(C::Name));
    QCOMPARE(Memory->Cell_Text(Row, C::Duplex), QStringLiteral("Minus"));
}

// Return opens the zone cell's check list; the arrows show where they are and pass over a full
// zone, Space ticks the entry there (at once, as a click does) but never a disabled one, and
// Escape closes the list.
void Tst_Channel_Keyboard::checkListByKeys()
{
    Table->setCurrentCell(Row, C::Zones);
    Memory->Membership().Set_Member_Count(true, 2, 128);  // zone 2 is full
    Press_Key(Window, Qt::Key_Return);
    auto *list = qobject_cast<MultiSelectList *>(Key_Receiver());
    QVERIFY(list);
    list->setCurrentRow(0);
    Press_Key(Window, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    // The entry the arrows reached is painted apart from the others.
    const QImage shown = list->viewport()->grab().toImage();
    QVERIFY2(Shade(shown, list->visualItemRect(list->item(1))) > Shade(shown, list->visualItemRect(list->item(3))) + 20,
             "the current entry looks like any other");
    Press_Key(Window, Qt::Key_Space);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    QTRY_COMPARE(Memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(Row), 0x2);
    // The full zone is passed over.
    Press_Key(Window, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 3);
    list->setCurrentRow(2);
    Press_Key(Window, Qt::Key_Space);
    QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
    Press_Key(Window, Qt::Key_Escape);
    QTRY_VERIFY(!Table->indexWidget(Table->model()->index(Row, C::Zones)));
    QCOMPARE(Memory->Cell_Text(Row, C::Zones), QStringLiteral("1,"));
    QCOMPARE(Memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(Row), 0x2);
    QCOMPARE(QApplication::focusWidget(), Table);
    QCOMPARE(List_Members::Slots_Of(List_Table(*Window, true, 1)->Member_List_Text(), Row), QList<int>{0});
    // Tab closes it and leaves the table: the scan-list cell beside it opens nothing.
    Press_Key(Window, Qt::Key_Return);
    QVERIFY(qobject_cast<MultiSelectList *>(Key_Receiver()));
    Press_Key(Window, Qt::Key_Tab);
    QTRY_VERIFY(!Table->indexWidget(Table->model()->index(Row, C::Zones)));
    QVERIFY(!Table->indexWidget(Table->model()->index(Row, C::Scan_Lists)));
    QVERIFY(!Table->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != Table);
    QCOMPARE(Memory->Cell_Text(Row, C::Zones), QStringLiteral("1,"));
    // The check list is a window of its own: the table gives it no tab order.
    for (const QString &warning : qAsConst(Warnings))
        QVERIFY2(!warning.contains(QLatin1String("setTabOrder")), qPrintable(warning));
}

// The batch add's pick list by keys: the menu key opens the menu, Right the list, the arrows move
// on the enabled entries with the entry shown, Return picks it.
void Tst_Channel_Keyboard::pickListByKeys()
{
    Memory->Set_Cell_Text(Row + 1, C::Rx_Freq, QStringLiteral("146.5"));
    Table->clearSelection();
    Table->setRangeSelected(QTableWidgetSelectionRange(Row, 0, Row + 1, C::Count - 1), true);
    Table->setCurrentCell(Row, 0, QItemSelectionModel::NoUpdate);
    Memory->Membership().Set_Member_Count(true, 1, 128);  // zone 1 is full: passed over
    Memory->on_tableWidget_customContextMenuRequested(QPoint());
    QCOMPARE(QApplication::activePopupWidget(), Memory->Right_Key_Menu);
    while (Memory->Right_Key_Menu->activeAction() != Memory->Action_Add_To_Zone)
        Press_Key(Window, Qt::Key_Up);
    Press_Key(Window, Qt::Key_Right);
    QCOMPARE(QApplication::activePopupWidget(), Memory->Zone_Sub_Menu);
    QListWidget *picks = Memory->Zone_Pick_List;
    QCOMPARE(picks->currentRow(), 0);
    Press_Key(Window, Qt::Key_Down);
    QCOMPARE(picks->currentRow(), 2);
    QVERIFY(picks->currentItem()->isSelected());  // the selection's look shows the entry
    Press_Key(Window, Qt::Key_Up);
    Press_Key(Window, Qt::Key_Down);
    QCOMPARE(picks->currentRow(), 2);

    Dialog_Answer::Next_After_Progress([](QWidget *modal) {
        modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    Press_Key(Window, Qt::Key_Return);
    QTRY_COMPARE(Dialog_Answer::Pending(), 0);
    QTRY_COMPARE(Memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(Row), 0x4);
    QCOMPARE(Memory->Decoder_Get_One_Channel_Zone_Flag_Bitmap(Row + 1), 0x4);
    QVERIFY(!QApplication::activePopupWidget());
}

// The menu key opens the row menu at the current cell, not wherever the mouse was left.
void Tst_Channel_Keyboard::menuKeyOpensTheMenuAtTheCell()
{
    Table->setCurrentCell(Row, C::Rx_Freq);
    const QRect cell = Table->visualItemRect(Table->item(Row, C::Rx_Freq));
    const QPoint cell_centre = Table->viewport()->mapToGlobal(cell.center());
    QCursor::setPos(Window->mapToGlobal(QPoint(Window->width() - 2, Window->height() - 2)));
    // What the window system sends for the menu key.
    QWindowSystemInterface::handleContextMenuEvent(Window->windowHandle(), false, QPoint(), QPoint(),
                                                   Qt::NoModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), Memory->Right_Key_Menu);
    // The menu begins at the cell's centre, moved only as far as the screen's edge asks.
    QCOMPARE(Memory->Right_Key_Menu->x(), cell_centre.x());
    QVERIFY(Memory->Right_Key_Menu->geometry().contains(cell_centre));
    Press_Key(Window, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(Tst_Channel_Keyboard)
#include "tst_channel_keyboard.moc"
