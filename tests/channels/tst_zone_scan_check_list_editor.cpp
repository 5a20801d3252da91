/*
 * Checks the pop-up check list that edits a 32-bit mask in a table cell, from its size and
 * position to the text and signals a toggle produces. The editing tests go through a real table:
 * Open stores a mask in the cell and starts the editor, Click toggles an item, and the cell's
 * data, its text and the delegate's signals are compared. The size and placement tests call the
 * list and the delegate directly. Signals come from the event loop after the cell has changed, so
 * the tests wait before counting them, and a pop-up must be gone before Open is used again.
 */
#include "channels/zone_scan_check_list_editor.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// Both %1 marks take the same number, so Titles(2) gives "[0] : Zone0" and "[1] : Zone1". That
// number is also the item's bit in the mask.
QStringList Titles(int count)
{
    QStringList titles;
    for (int i = 0; i < count; ++i)
        titles.append(QString("[%1] : Zone%1").arg(i));
    return titles;
}

// A memory-page-like table: 26 columns, the zone delegate on column 24 and the scan-list one on 25.
struct Check_List_Table
{
    // The delegates work through the addresses of these lists, so a list refilled later shows in
    // the next pop-up. Members are built in the order written and destroyed in reverse, so the
    // lists and the table must stay above the delegates that point to them.
    QStringList Zone_Titles = Titles(32);
    QStringList Scan_Titles = Titles(32);
    QTableWidget Table{1001, 26};
    MultiSelectDelegate *Zones = new MultiSelectDelegate(&Zone_Titles, &Table);
    MultiSelectDelegate *Scans = new MultiSelectDelegate(&Scan_Titles, &Table);

    Check_List_Table()
    {
        Table.setItemDelegateForColumn(MultiSelectDelegate::Zone_Column, Zones);
        Table.setItemDelegateForColumn(MultiSelectDelegate::ScanList_Column, Scans);
        Table.setItemDelegateForColumn(3, Zones);  // a column that never signals
        // Open needs an item in its cell, so a test on another cell has to add it here. Row 1000
        // is the last of the 1001 rows and stands for the rows above 999.
        for (int row : {0, 1, 1000})
            for (int column : {3, 24, 25}) {
                auto *item = new QTableWidgetItem("无");
                // The user data holds the mask, one bit per item; 0 goes with the text for none.
                item->setData(Qt::UserRole, 0);
                Table.setItem(row, column, item);
            }
        Table.resize(600, 400);
        Table.show();
    }

    // Stores the mask first, because the editor takes its checks from the cell, then scrolls,
    // because columns 24 and 25 start outside the 600-pixel table. The result is the first list
    // found below the table, or null if no editor opened, so an earlier pop-up that is still alive
    // could be returned instead.
    MultiSelectList *Open(int row, int column, int mask)
    {
        Table.item(row, column)->setData(Qt::UserRole, mask);
        Table.scrollToItem(Table.item(row, column));
        Table.editItem(Table.item(row, column));
        return Table.findChild<MultiSelectList *>();
    }
};

// An item view takes its mouse events on the viewport, and visualItemRect is in viewport
// coordinates, so both must refer to the same widget.
void Click(MultiSelectList *list, int item, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->visualItemRect(list->item(item)).center());
}

}  // namespace

class Tst_Zone_Scan_Check_List_Editor : public QObject
{
    Q_OBJECT

private slots:
    void Popup_Size_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("height");
        // A row is 28 pixels high and the height is held between 120 and 224. Four rows need 112
        // and are raised to 120, five give 140, eight give 224, and from nine on the list scrolls.
        QTest::newRow("none") << 0 << 120;
        QTest::newRow("4 items") << 4 << 120;
        QTest::newRow("5 items") << 5 << 140;
        QTest::newRow("8 items") << 8 << 224;
        QTest::newRow("9 items") << 9 << 224;
        QTest::newRow("32 items") << 32 << 224;
    }

    void Popup_Size()
    {
        QFETCH(int, items);
        QFETCH(int, height);
        QStringList texts;
        for (int i = 0; i < items; ++i)
            texts.append(QString(20, QChar('A' + i)));
        MultiSelectList list(texts);
        QCOMPARE(Preferred_Popup_Size(&list).height(), height);
        const int width = Preferred_Popup_Width(&list);
        // Text width depends on the font, so just the limits of 100 and 300 are checked here; an
        // empty list has no text and must give exactly 100.
        QVERIFY(width >= 100 && width <= 300);
        if (items == 0)
            QCOMPARE(width, 100);
    }

    void Popup_Width_Makes_Room_For_The_Scroll_Bar()
    {
        const QString text(8, 'W');
        MultiSelectList eight(QStringList(QVector<QString>(8, text).toList()));
        MultiSelectList nine(QStringList(QVector<QString>(9, text).toList()));
        // Eight rows fit without scrolling and the ninth brings the scroll bar, which adds 16
        // pixels. The texts are equal, so the font's width cancels out, provided the upper limit
        // of 300 does not cut the wider list.
        QCOMPARE(Preferred_Popup_Width(&nine) - Preferred_Popup_Width(&eight), 16);
        MultiSelectList wide(QStringList{QString(300, 'W')});
        QCOMPARE(Preferred_Popup_Width(&wide), 300);
    }

    void List_Set_Up_And_Checks()
    {
        MultiSelectList list({"a", "b", "c"});
        QCOMPARE(list.selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(list.styleSheet().contains("height: 28px"));
        for (int i = 0; i < list.count(); ++i) {
            QVERIFY(list.item(i)->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(list.item(i)->checkState(), Qt::Unchecked);
        }
        // Matching is case-sensitive, so "A" checks nothing, yet the call returns 3 here. Do not
        // read the result as the number of items checked. checkedTexts then answers in list order,
        // not in the order given.
        QCOMPARE(list.setCheckedTexts({"c", "A", "a"}), 3);
        QCOMPARE(list.checkedTexts(), QStringList({"a", "c"}));
        list.setItems({"x"});
        // setItems replaces the old items; had it appended, the count would be 4.
        QCOMPARE(list.count(), 1);
    }

    // Each toggle writes the mask and the text into the cell and queues one signal.
    void Toggles_Commit_At_Once()
    {
        Check_List_Table page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.Table));
        QSignalSpy zone_spy(page.Zones, &MultiSelectDelegate::Encoder_Update_One_Channel_Zone_Set_Flag);
        MultiSelectList *list = page.Open(0, 24, 0);
        QVERIFY(list);
        // The list is a child of the table, which lets findChild reach it, and still a window of
        // its own.
        QVERIFY(list->isWindow());
        QTRY_VERIFY(list->isVisible());
        for (int item : {0, 3, 7})
            Click(list, item);
        // Items 0, 3 and 7 give 0x01 + 0x08 + 0x80 = 0x89.
        QCOMPARE(page.Table.item(0, 24)->data(Qt::UserRole).toInt(), 0x89);
        QCOMPARE(page.Table.item(0, 24)->text(), QString("0,3,7,"));
        QCOMPARE(zone_spy.count(), 0);  // queued: not yet inside the commit
        QTRY_COMPARE(zone_spy.count(), 3);
        // The arguments are the row, the mask and a flag that is false here. Each signal carries
        // the mask as it was after its own toggle, not the final one, although all three are
        // delivered later.
        QCOMPARE(zone_spy.at(0), QVariantList({0, 0x01, false}));
        QCOMPARE(zone_spy.at(1), QVariantList({0, 0x09, false}));
        QCOMPARE(zone_spy.at(2), QVariantList({0, 0x89, false}));

        // Escape keeps the checks made so far and closes the pop-up.
        QTest::keyClick(list, Qt::Key_Escape);
        // The editor is destroyed from the event loop, so its absence has to be waited for.
        QTRY_VERIFY(!page.Table.findChild<MultiSelectList *>());
        QCOMPARE(page.Table.item(0, 24)->data(Qt::UserRole).toInt(), 0x89);

        // Unchecking every item leaves mask 0 and the text for none.
        list = page.Open(0, 24, 0x89);
        QVERIFY(list);
        QCOMPARE(list->checkedTexts(), QStringList({"[0] : Zone0", "[3] : Zone3", "[7] : Zone7"}));
        for (int item : {0, 3, 7})
            Click(list, item);
        QCOMPARE(page.Table.item(0, 24)->text(), QString("无"));
        QCOMPARE(page.Table.item(0, 24)->data(Qt::UserRole).toInt(), 0);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!page.Table.findChild<MultiSelectList *>());
        // Three signals came from checking and three from unchecking, where the mask goes 0x89,
        // 0x88, 0x80, 0. Closing with Return adds none.
        QTRY_COMPARE(zone_spy.count(), 6);
        QCOMPARE(zone_spy.last(), QVariantList({0, 0, false}));
    }

    void Closing_Without_Change_Writes_Nothing()
    {
        Check_List_Table page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.Table));
        QSignalSpy zone_spy(page.Zones, &MultiSelectDelegate::Encoder_Update_One_Channel_Zone_Set_Flag);
        MultiSelectList *list = page.Open(1, 24, 0x5);
        QVERIFY(list);
        // The spy is made after Open, because storing the mask 0x5 there changes the item and
        // would be counted.
        QSignalSpy changed(&page.Table, &QTableWidget::itemChanged);
        Click(list, 1, Qt::RightButton);  // a right click toggles nothing
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(list->item(2)->checkState(), Qt::Checked);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!page.Table.findChild<MultiSelectList *>());
        // A signal that must not come cannot be waited for, so the event loop runs for a moment to
        // let a queued one arrive before the counts are compared with 0.
        QTest::qWait(20);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(zone_spy.count(), 0);
    }

    void Disabled_Items_Do_Not_Toggle()
    {
        Check_List_Table page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.Table));
        page.Zones->Set_Disabled_Items({2, 5});
        QSignalSpy zone_spy(page.Zones, &MultiSelectDelegate::Encoder_Update_One_Channel_Zone_Set_Flag);
        // Mask 0x20 is bit 5, so one disabled item starts unchecked and the other checked, and the
        // clicks below try both directions.
        MultiSelectList *list = page.Open(0, 24, 0x20);
        QVERIFY(list);
        QVERIFY(!(list->item(2)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(list->item(2)->foreground().color(), QColor(Qt::gray));
        QCOMPARE(list->item(5)->checkState(), Qt::Checked);  // a list the channel is in shows its check
        Click(list, 2);
        Click(list, 5);
        QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
        QCOMPARE(list->item(5)->checkState(), Qt::Checked);
        QTest::qWait(20);
        QCOMPARE(zone_spy.count(), 0);
        QCOMPARE(page.Table.item(0, 24)->data(Qt::UserRole).toInt(), 0x20);
    }

    // Each row gives the signals expected from one toggle. Column 3 uses the zone delegate too, so
    // its row shows that the column decides about signalling, not the delegate alone.
    void Signals_Follow_Column_And_Row_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("zone_signals");
        QTest::addColumn<int>("scan_signals");
        QTest::newRow("zone column") << 1 << 24 << 1 << 0;
        QTest::newRow("scan-list column") << 1 << 25 << 0 << 1;
        QTest::newRow("row above 999") << 1000 << 24 << 0 << 0;
        QTest::newRow("other column") << 1 << 3 << 0 << 0;
    }

    void Signals_Follow_Column_And_Row()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, zone_signals);
        QFETCH(int, scan_signals);
        Check_List_Table page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.Table));
        QSignalSpy zone_spy(page.Zones, &MultiSelectDelegate::Encoder_Update_One_Channel_Zone_Set_Flag);
        QSignalSpy scan_spy(page.Scans, &MultiSelectDelegate::Encoder_Update_One_Channel_ScanList_Set_Flag);
        MultiSelectList *list = page.Open(row, column, 0);
        QVERIFY(list);
        Click(list, 31);
        // Item 31 is the top bit, so the mask is a negative number when held as an int. Cell and
        // signal both carry it in that form, and the cell is written even where no signal follows.
        QCOMPARE(page.Table.item(row, column)->data(Qt::UserRole).toInt(), int(0x80000000u));
        QCOMPARE(page.Table.item(row, column)->text(), QString("31,"));
        QTest::qWait(20);
        QCOMPARE(zone_spy.count(), zone_signals);
        QCOMPARE(scan_spy.count(), scan_signals);
        if (scan_signals)
            QCOMPARE(scan_spy.at(0), QVariantList({row, int(0x80000000u), false}));
    }

    void Only_The_First_32_Texts_Count()
    {
        // "b" and "d" stand at positions 1 and 3, which gives 2 + 8 = 0xA; "x" is not among the
        // titles and adds nothing.
        QCOMPARE(MultiSelectDelegate::Checked_Mask({"a", "b", "c", "d"}, {"b", "d", "x"}), 0xA);
        QStringList many = Titles(40);
        // Position 35 has no bit in a 32-bit mask and is dropped, which leaves bit 1.
        QCOMPARE(MultiSelectDelegate::Checked_Mask(many, {many.at(35), many.at(1)}), 0x2);
        QCOMPARE(MultiSelectDelegate::Mask_Display_Text(0x89), QString("0,3,7,"));
        QCOMPARE(MultiSelectDelegate::Mask_Display_Text(0), QString("无"));

        // With four titles, a stored mask above them is reduced to the titles on the next toggle.
        Check_List_Table page;
        page.Zone_Titles = Titles(4);
        QVERIFY(QTest::qWaitForWindowExposed(&page.Table));
        MultiSelectList *list = page.Open(0, 24, -1);
        QVERIFY(list);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->checkedTexts().size(), 4);
        Click(list, 1);
        // The stored -1 has all 32 bits set, but four items are shown. Unchecking item 1 leaves
        // bits 0, 2 and 3, so 1 + 4 + 8 = 0xD.
        QCOMPARE(page.Table.item(0, 24)->data(Qt::UserRole).toInt(), 0xD);
    }

    void Click_Outside_Commits_And_Closes()
    {
        Check_List_Table page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.Table));
        MultiSelectList *list = page.Open(0, 25, 0);
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        Click(list, 4);
        // Outside presses reach the pop-up itself; the filter swallows them and closes later.
        QMouseEvent outside(QEvent::MouseButtonPress, QPointF(-50, -50), list->mapToGlobal(QPoint(-50, -50)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!QApplication::sendEvent(list, &outside) || outside.isAccepted());
        // Still there right after the press: the list must not be destroyed while its own event is
        // being handled.
        QVERIFY(page.Table.findChild<MultiSelectList *>());
        QTRY_VERIFY(!page.Table.findChild<MultiSelectList *>());
        QCOMPARE(page.Table.item(0, 25)->text(), QString("4,"));
    }

    void Popup_Placement_data()
    {
        QTest::addColumn<int>("window_width");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("long_texts");
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QString>("where");

        // The window is 300 high and four items need 120. For the cell at y 260 the space below is
        // too small, so the list goes above, at 260 - 120 - 2 = 138. Twelve items need 224, which
        // fits neither below nor above the cell at y 100.
        QTest::newRow("below the cell") << 400 << 4 << false << QRect(10, 10, 120, 24) << "below";
        QTest::newRow("right edge") << 400 << 4 << false << QRect(350, 10, 40, 24) << "right-aligned";
        QTest::newRow("last row") << 400 << 4 << false << QRect(10, 260, 120, 24) << "above";
        QTest::newRow("fits neither way") << 400 << 12 << false << QRect(10, 100, 120, 24) << "bottom";
        // The long texts reach the width limit of 300. Right-aligned to the cell the list would
        // start at 60 - 300 = -240, outside the window, so it goes 5 pixels inside the left edge.
        QTest::newRow("pushed inside on the left") << 150 << 4 << true << QRect(0, 10, 60, 24) << "left";
    }

    void Popup_Placement()
    {
        QFETCH(int, window_width);
        QFETCH(int, items);
        QFETCH(bool, long_texts);
        QFETCH(QRect, cell);
        QFETCH(QString, where);

        QWidget window;
        window.setGeometry(100, 100, window_width, 300);
        // Declared after its parent, so it is destroyed first and the window does not try to
        // delete it.
        QWidget viewport(&window);
        viewport.setGeometry(0, 0, window_width, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList texts;
        for (int i = 0; i < items; ++i)
            texts.append(long_texts ? QString(80, 'W') : QString("Z%1").arg(i));
        MultiSelectDelegate delegate(&texts);
        auto *list = new MultiSelectList(texts, &viewport);
        // As a pop-up the list is a top-level window, so its geometry is in screen coordinates and
        // the cell has to be mapped to them before comparing.
        list->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        QStyleOptionViewItem option;
        option.rect = cell;
        delegate.updateEditorGeometry(list, option, QModelIndex());

        const QRect bounds = window.geometry();
        const int width = qMax(Preferred_Popup_Width(list), cell.width());
        const int height = Preferred_Popup_Size(list).height();
        const QPoint cell_global = viewport.mapToGlobal(cell.topLeft());
        QCOMPARE(list->width(), width);
        QCOMPARE(list->height(), height);
        const QRect popup = list->geometry();
        if (where == "below") {
            // height - 1 reaches the cell's last pixel row and 2 more leave the gap: a cell at y
            // 10 with height 24 puts the list 35 below the viewport's top.
            QCOMPARE(popup.topLeft(), cell_global + QPoint(0, cell.height() - 1 + 2));
        } else if (where == "right-aligned") {
            // left() + width is used because QRect::right() is one pixel less.
            QCOMPARE(popup.left() + width, cell_global.x() + cell.width());
            QCOMPARE(popup.top(), cell_global.y() + cell.height() + 1);
        } else if (where == "above") {
            QCOMPARE(popup.top(), cell_global.y() - height - 2);
            QCOMPARE(popup.left(), cell_global.x());
        } else if (where == "bottom") {
            QCOMPARE(popup.top(), bounds.bottom() - height - 5);
        } else {
            QCOMPARE(popup.left(), bounds.left() + 5);
        }
        delete list;

        // Without a parent widget the editor takes the cell's rectangle.
        MultiSelectList orphan(texts);
        delegate.updateEditorGeometry(&orphan, option, QModelIndex());
        QCOMPARE(orphan.geometry(), cell);
    }
};

QTEST_MAIN(Tst_Zone_Scan_Check_List_Editor)
#include "tst_zone_scan_check_list_editor.moc"
