// The check-list popup: building, opening and closing, sizing, ticks and the mask.
#include "page_widgets.h"
#include "zones/band_check_menu.h"

#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Gives the row height that the popup's limit of twelve rows is reckoned with. A font height of 17
// pixels or less gives 17 + 4 = 21, and a font 20 pixels high gives 24.
int Yahei_Row()
{
    return qMax(QFontMetrics(QFont(QStringLiteral("Microsoft YaHei"), 11)).height(), 17) + 4;
}
}  // namespace

// Each test runs on a window that init() shows and cleanup() deletes. A menu is built as a child
// of Anchor, Check_Menu_Connect ties it to the button's click, and the test then clicks, presses
// keys or emits the list's signals and reads the ticks back as a bit mask. No test deletes a menu
// itself, because the menus go with the window.
class Tst_Band_Check_Menu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void Built_Hidden_With_Its_List();
    void Empty_List_Shows_Nothing_Or_Placeholder();
    void Click_Ticks_And_Runs_On_Change();
    void Keys_Move_Tick_And_Close();
    void Second_Click_Hides_And_Runs_Before_Show();
    void Sizing_data();
    void Sizing();
    void Little_Room_Still_Gets_120();
    void Mask_Ignores_Foreign_Values();
    void Null_Arguments_Do_Nothing();
    void Icons_Differ();

private:
    // Owns the whole widget tree of a test: Anchor, the menus built on it and their lists.
    QWidget *Window = nullptr;
    // A child of Window, so it is valid only between init() and cleanup().
    QToolButton *Anchor = nullptr;
};

void Tst_Band_Check_Menu::init()
{
    Window = new QWidget;
    // A height of 600 leaves far more than 120 pixels below the button, so Sizing() meets the
    // ordinary limit and not the small-window case.
    Window->setGeometry(100, 100, 400, 600);
    auto *layout = new QVBoxLayout(Window);
    Anchor = new QToolButton(Window);
    // The fixed width gives the popup a known width to match, and the fixed height puts its top
    // edge right below the 24 pixels of the button.
    Anchor->setFixedSize(260, 24);
    layout->addWidget(Anchor);
    // The stretch takes the spare height and keeps the button at the top, with the rest of the
    // window as room below it.
    layout->addStretch();
    Window->show();
    // Global positions are compared later, so the window has to be on the screen first. If this
    // check fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(Window));
}

void Tst_Band_Check_Menu::cleanup()
{
    // Deleting the window also deletes the popups: they are windows on the screen but still
    // children of Anchor in the object tree.
    delete Window;
    Window = nullptr;
}

void Tst_Band_Check_Menu::Built_Hidden_With_Its_List()
{
    auto *menu = new BandCheckMenu(Anchor);
    QVERIFY(!menu->isVisible());
    QCOMPARE(menu->parentWidget(), Anchor);
    QCOMPARE(menu->objectName(), QStringLiteral("BandCheckPopup"));
    QVERIFY(menu->windowFlags() & Qt::Popup);
    QVERIFY(menu->list);
    QCOMPARE(menu->list->parentWidget(), menu);
    QCOMPARE(menu->list->iconSize(), QSize(17, 17));
    QCOMPARE(menu->anchor, Anchor);
    // Styling is a separate call on the button, and the menu takes no part in it.
    Style_Popup_Tool_Button(Anchor);
    QCOMPARE(Anchor->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(Anchor->popupMode(), QToolButton::DelayedPopup);
    QVERIFY(Anchor->styleSheet().contains(QStringLiteral("text-align: left")));
}

// An empty list has two outcomes, set by the last argument of Check_Menu_Connect: with an empty
// text the popup stays shut, with any other text it opens on one inert row.
void Tst_Band_Check_Menu::Empty_List_Shows_Nothing_Or_Placeholder()
{
    auto *menu = new BandCheckMenu(Anchor);
    int before = 0, changes = 0;
    Check_Menu_Connect(menu, Anchor, Window, [&] { ++before; }, [&] { ++changes; }, QString());
    Anchor->click();
    // The callback has run although nothing opened. It comes before the check for an empty list,
    // which is what lets a callback fill the list at the last moment.
    QCOMPARE(before, 1);
    QVERIFY(!menu->isVisible());
    QCOMPARE(menu->list->count(), 0);

    // The first button still has its own menu on its click, so the second menu needs another
    // button.
    auto *second_anchor = new QToolButton(Window);
    auto *other = new BandCheckMenu(second_anchor);
    Check_Menu_Connect(other, second_anchor, Window, {}, [&] { ++changes; }, QStringLiteral("nothing here"));
    second_anchor->click();
    QVERIFY(other->isVisible());
    QCOMPARE(other->list->count(), 1);
    QListWidgetItem *placeholder = other->list->item(0);
    QCOMPARE(placeholder->text(), QStringLiteral("nothing here"));
    QCOMPARE(placeholder->flags(), Qt::NoItemFlags);
    // The value -1 names no bit, so the placeholder cannot get into the mask.
    QCOMPARE(placeholder->data(BandCheckMenu::Value_Role).toInt(), -1);
    QCOMPARE(placeholder->foreground().color(), QColor(120, 120, 120));
    // Emitted by hand, so the handler itself has to turn the placeholder away, whatever the view
    // does with a click on a row without flags.
    emit other->list->itemClicked(placeholder);
    QCOMPARE(changes, 0);
    QCOMPARE(Check_Menu_Get_Mask(other, 32), 0u);
    other->hide();
}

void Tst_Band_Check_Menu::Click_Ticks_And_Runs_On_Change()
{
    auto *menu = new BandCheckMenu(Anchor);
    int changes = 0;
    Check_Menu_Connect(menu, Anchor, Window, {}, [&] { ++changes; }, QStringLiteral("-"));
    Check_Menu_Add_Item(menu, QStringLiteral("Zone 0"), 0, false);
    Check_Menu_Add_Item(menu, QStringLiteral("Zone 3"), 3, true);
    // Only value 3 is ticked, and 1 << 3 is 8. The mask goes by the item's value, not by its row,
    // which is 1 here.
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 8u);
    Anchor->click();
    QVERIFY(menu->isVisible());
    const QPoint top_left = Anchor->mapToGlobal(QPoint(0, Anchor->height()));
    QCOMPARE(menu->pos(), top_left);
    QCOMPARE(menu->width(), Anchor->width());

    const QRect first = menu->list->visualItemRect(menu->list->item(0));
    // Item rectangles are in the viewport's coordinates, so the click has to go to the viewport
    // and not to the list.
    QTest::mouseClick(menu->list->viewport(), Qt::LeftButton, {}, first.center());
    // One change for one click: neither adding a ticked item nor opening the popup counts as a
    // change.
    QCOMPARE(changes, 1);
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 9u);
    QVERIFY(menu->isVisible());  // stays open
    QCOMPARE(menu->list->currentItem(), menu->list->item(0));
    // The second item was ticked from the start, so this click takes its bit away: 9 - 8 leaves 1.
    emit menu->list->itemClicked(menu->list->item(1));
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 1u);
    QCOMPARE(changes, 2);
    menu->hide();
}

// By keyboard alone: Space on the anchor opens the popup with its first item shown, the arrows
// move over the items, Space ticks the one they reached as a click does, Return and Escape close
// the popup and give the keys back to the anchor.
void Tst_Band_Check_Menu::Keys_Move_Tick_And_Close()
{
    auto *menu = new BandCheckMenu(Anchor);
    int changes = 0;
    Check_Menu_Connect(menu, Anchor, Window, nullptr, [&] { ++changes; }, QStringLiteral("none"));
    for (int i = 0; i < 5; ++i)
        Check_Menu_Add_Item(menu, QStringLiteral("Zone %1").arg(i), i, i == 1);
    Window->activateWindow();
    // Keyboard focus needs an active window; without this wait setFocus() would not yet make the
    // button the focus widget.
    QVERIFY(QTest::qWaitForWindowActive(Window));
    Anchor->setFocus();
    Press_Key(Window, Qt::Key_Space);
    QVERIFY(menu->isVisible());
    // While the popup is open the keys go to its list, even though the test sends them by way of
    // the window.
    QCOMPARE(Key_Receiver(), static_cast<QWidget *>(menu->list));
    QCOMPARE(menu->list->currentRow(), 0);
    QVERIFY(menu->list->currentItem()->isSelected());
    Press_Key(Window, Qt::Key_Down);
    Press_Key(Window, Qt::Key_Down);
    QCOMPARE(menu->list->currentRow(), 2);
    QVERIFY(menu->list->currentItem()->isSelected());
    Press_Key(Window, Qt::Key_Space);
    QCOMPARE(changes, 1);
    // Zone 1 was ticked at the start and Space added zone 2: 2 + 4 = 6. The next Space, one row
    // up, unticks zone 1 and leaves 4.
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 0x6u);
    Press_Key(Window, Qt::Key_Up);
    Press_Key(Window, Qt::Key_Space);
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 0x4u);
    QVERIFY(menu->isVisible());
    Press_Key(Window, Qt::Key_Return);
    QVERIFY(!menu->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Anchor));
    Press_Key(Window, Qt::Key_Space);
    QVERIFY(menu->isVisible());
    Press_Key(Window, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Anchor));
    // Still the two changes made with Space in the list. The Space that reopened the popup, Return
    // and Escape changed no tick.
    QCOMPARE(changes, 2);
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 0x4u);
}

void Tst_Band_Check_Menu::Second_Click_Hides_And_Runs_Before_Show()
{
    auto *menu = new BandCheckMenu(Anchor);
    int before = 0;
    // The callback rebuilds the list with its own run number in the text, so the text shown tells
    // which run filled it.
    Check_Menu_Connect(menu, Anchor, Window, [&] {
        ++before;
        menu->list->clear();
        Check_Menu_Add_Item(menu, QStringLiteral("Edge %1").arg(before), before, false);
    }, {}, QString());
    Anchor->click();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->list->item(0)->text(), QStringLiteral("Edge 1"));
    Anchor->click();
    // The callback runs on the closing click too, which is why the third click shows "Edge 3" and
    // not "Edge 2".
    QCOMPARE(before, 2);
    QVERIFY(!menu->isVisible());
    Anchor->click();
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->list->item(0)->text(), QStringLiteral("Edge 3"));  // rebuilt before each opening
    menu->hide();
}

void Tst_Band_Check_Menu::Sizing_data()
{
    QTest::addColumn<int>("items");
    QTest::newRow("5 items") << 5;
    QTest::newRow("30 items") << 30;
}

// Works out the expected height on its own and compares it with the popup. The height is a whole
// number of rows, so no row is cut in half at the lower edge.
void Tst_Band_Check_Menu::Sizing()
{
    QFETCH(int, items);
    auto *menu = new BandCheckMenu(Anchor);
    Check_Menu_Connect(menu, Anchor, Window, {}, {}, QString());
    for (int i = 0; i < items; ++i)
        Check_Menu_Add_Item(menu, QStringLiteral("Item %1").arg(i), i, false);
    Anchor->click();
    QVERIFY(menu->isVisible());
    const int row = menu->Row_Height();
    const int anchor_bottom = Anchor->mapToGlobal(QPoint(0, Anchor->height())).y();
    const int room = Window->geometry().bottom() - anchor_bottom - 8;
    // The limit is twelve rows or the room down to the window's lower edge less 8 pixels,
    // whichever is smaller, but 120 once the room is 120 or less.
    const int limit = room > 120 ? qMin(12 * Yahei_Row(), room) : 120;
    // The limit uses Yahei_Row() while the rows use the menu's own height, so fewer than twelve
    // may fit. With a limit of 252 and rows of 24 pixels, 252 / 24 gives 10 rows and a height of
    // 240.
    const int rows = items * row <= limit ? items : qMax(1, limit / row);
    QCOMPARE(menu->height(), rows * row);
    const bool scrolling = items > rows;
    // The policy is on or off and not left to the view, so the bar appears exactly when some rows
    // do not fit.
    QCOMPARE(menu->list->verticalScrollBarPolicy(),
             scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QCOMPARE(menu->list->verticalScrollBar()->isEnabled(), scrolling);
    QCOMPARE(menu->list->item(0)->sizeHint().height(), row);
    QCOMPARE(menu->list->item(0)->sizeHint().width(), qMax(menu->list->viewport()->width(), 1));
    if (row == 21 && Yahei_Row() == 21) {  // the numbers of fonts up to 17 pixels high
        QCOMPARE(menu->height(), items == 30 ? 252 : 105);
    }
    menu->hide();
}

void Tst_Band_Check_Menu::Little_Room_Still_Gets_120()
{
    // The lower edge is at 159 and the button ends at 124 or below, so at most 27 pixels of room
    // remain and the fixed 120 applies.
    Window->setGeometry(100, 100, 400, 60);
    // Lets the event loop handle the resize and lay the button out again before positions are
    // read.
    QTest::qWait(10);
    auto *menu = new BandCheckMenu(Anchor);
    Check_Menu_Connect(menu, Anchor, Window, {}, {}, QString());
    for (int i = 0; i < 20; ++i)
        Check_Menu_Add_Item(menu, QStringLiteral("Item %1").arg(i), i, false);
    Anchor->click();
    const int row = menu->Row_Height();
    // With rows of 21 pixels, 120 / 21 gives 5 rows and a height of 105. The popup may then reach
    // below the window.
    QCOMPARE(menu->height(), qMax(1, 120 / row) * row);
    menu->hide();
}

void Tst_Band_Check_Menu::Mask_Ignores_Foreign_Values()
{
    auto *menu = new BandCheckMenu(Anchor);
    // Values outside 0 to 31 have to be skipped before the shift, since shifting a 32-bit number
    // by -1 or 32 is undefined in C++.
    Check_Menu_Add_Item(menu, QStringLiteral("neg"), -1, true);
    Check_Menu_Add_Item(menu, QStringLiteral("32"), 32, true);
    Check_Menu_Add_Item(menu, QStringLiteral("31"), 31, true);
    Check_Menu_Add_Item(menu, QStringLiteral("5"), 5, true);
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 0x80000020u);
    // The second argument is an upper bound that is itself left out: with 6, value 5 still counts
    // and 31 does not.
    QCOMPARE(Check_Menu_Get_Mask(menu, 6), 0x20u);
    QCOMPARE(Check_Menu_Get_Mask(menu, 0), 0u);
    Check_Menu_Set_Item_Checked(menu->list->item(3), false);
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 0x80000000u);
}

void Tst_Band_Check_Menu::Null_Arguments_Do_Nothing()
{
    QCOMPARE(Check_Menu_Get_Mask(nullptr, 32), 0u);
    Check_Menu_Add_Item(nullptr, QStringLiteral("x"), 1, true);
    Check_Menu_Set_Item_Checked(nullptr, true);
    Style_Popup_Tool_Button(nullptr);
    auto *menu = new BandCheckMenu(Anchor);
    // Deleting the list takes it out of the menu's children, so the menu does not delete it again.
    // Setting the pointer to null then gives the helpers something they can test.
    delete menu->list;
    menu->list = nullptr;
    Check_Menu_Add_Item(menu, QStringLiteral("x"), 1, true);
    QCOMPARE(Check_Menu_Get_Mask(menu, 32), 0u);

    auto *other = new BandCheckMenu(Anchor);
    int before = 0;
    // Without a window there is nothing to measure the room against, so a click neither runs the
    // callback nor opens the popup.
    Check_Menu_Connect(other, Anchor, nullptr, [&] { ++before; }, {}, QStringLiteral("x"));
    Anchor->click();
    QCOMPARE(before, 0);
    QVERIFY(!other->isVisible());
}

void Tst_Band_Check_Menu::Icons_Differ()
{
    const QImage on = Make_Check_Box_Icon(true).pixmap(17, 17).toImage();
    const QImage off = Make_Check_Box_Icon(false).pixmap(17, 17).toImage();
    QCOMPARE(on.size(), QSize(17, 17));
    // QColor made from a pixel value drops the alpha, so this compares the colour alone; the
    // transparent corner is therefore checked with qAlpha.
    QCOMPARE(QColor(on.pixel(2, 14)), QColor(48, 144, 240));
    QCOMPARE(QColor(off.pixel(8, 8)), QColor(Qt::white));
    QCOMPARE(qAlpha(off.pixel(0, 0)) < 255, true);  // rounded corner stays transparent
}

// Widgets need an application object, which this macro creates before it runs the tests.
QTEST_MAIN(Tst_Band_Check_Menu)
#include "tst_band_check_menu.moc"
