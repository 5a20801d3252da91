/*
 * Checks the menu settings page against images built in memory: a bit list becomes a block through
 * Menu_Block(), Image_Text() puts it between neighbour records, the page loads it, and
 * Checked_Bits() reads the result back as a list. Saving is checked by comparing the whole image
 * text, so a stray write outside the entries shows up as well. A block has to be loaded before
 * check states mean anything, since the items have no check box until then. Context menus are
 * answered by a timer that is started before the menu is requested.
 */
#include "options_test_image.h"

#include "options/option_menu_form.h"
#include "options/radio_menu_bits.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace {

using namespace Options_Test;
constexpr int Block = Radio_Menu_Block::Address;
constexpr int Length = Radio_Menu_Block::Length;

// Bytes 21 (bit 7) and 22..255 carry a pattern no entry may touch.
QByteArray Menu_Block(const QList<int> &on_bits)
{
    QByteArray bytes(Length, '\0');
    for (int i = 22; i < Length; ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    // Assigned before the entry bits, which are ORed in below, so entries that share byte 21 leave
    // bit 7 set.
    bytes[21] = char(0x80);
    // Bit n sits in byte n / 8 at position n % 8, lowest first: entry 139 is 0x08 in byte 17.
    for (int bit : on_bits)
        bytes[bit / 8] = char(bytes[bit / 8] | (1 << (bit % 8)));
    return bytes;
}

// Runs through the entry bits in ascending order, as Checked_Bits() does, so the two lists can be
// compared directly.
QList<int> All_Bits_But(const QList<int> &off)
{
    QList<int> bits;
    for (int bit = 0; bit < Radio_Menu_Entry_Count; ++bit) {
        if (!off.contains(bit))
            bits << bit;
    }
    return bits;
}

// Both ends are included: Range(47, 52) gives six bits. A last below first gives an empty list.
QList<int> Range(int first, int last)
{
    QList<int> bits;
    for (int bit = first; bit <= last; ++bit)
        bits << bit;
    return bits;
}

// An image holding the menu block between two neighbours.
QString Image_Text(const QByteArray &menu)
{
    // The 32-byte records directly before and after the block have fixed fillers, so a save that
    // starts too early or runs too long changes the compared text.
    return Lines(Block - 32, QByteArray(32, char(0x3C))) + Lines(Block, menu) + Lines(Block + Length, QByteArray(32, char(0xC3)));
}

// QList compares position by position, so expected lists must be in ascending order like this one.
// A partially checked item would count as off.
QList<int> Checked_Bits(OPTION_MENU_FORM &page)
{
    QList<int> bits;
    for (int bit = 0; bit < Radio_Menu_Entry_Count; ++bit) {
        if (page.Entry(bit)->checkState(0) == Qt::Checked)
            bits << bit;
    }
    return bits;
}

// Picks an action of the next context menu by its text, or records that none was shown.
void Answer_Context_Menu(const QString &action_text, bool *shown)
{
    // The timer has to run before the menu is requested: its ticks are delivered inside the event
    // loop of the open menu, where the test function itself cannot act.
    auto *poll = new QTimer(QCoreApplication::instance());
    // The lambda holds copies and cannot change them, so the count lives behind a shared pointer
    // that all ticks use.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu) {
            *shown = true;
            for (QAction *action : menu->actions()) {
                if (action->text() == action_text)
                    action->trigger();
            }
            // Closes the menu even if no action had the wanted text, so the caller is not left
            // waiting in it.
            menu->close();
        } else if (++*tries < 50) {
            return;
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start(10);
}

// Marks every translation so a retranslate changes each text.
class Marking_Translator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means no translation, so Qt falls back to the source text for other
        // contexts.
        if (qstrcmp(context, "OPTION_MENU_FORM") != 0)
            return QString();
        return QStringLiteral("EN[") + QString::fromUtf8(source) + QLatin1Char(']');
    }
    // No translation file is loaded, so the base class would report an empty translator and
    // installTranslator() would not announce it.
    bool isEmpty() const override { return false; }
};

}  // namespace

// A slot whose name ends in _data fills the rows for the slot of the same name without the suffix,
// which then runs once per row.
class Test_Option_Menu_Page : public QObject
{
    Q_OBJECT

private slots:
    void tree_follows_the_table();
    void load_shows_the_block_data();
    void load_shows_the_block();
    void load_save_identity_random_blocks();
    void changes_data();
    void changes();
    void context_menu_only_on_branches();
    void retranslate_keeps_states();
    void partial_block();
};

void Test_Option_Menu_Page::tree_follows_the_table()
{
    OPTION_MENU_FORM page;
    auto *tree = page.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    QVERIFY(tree);
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->columnCount(), 1);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(page.windowTitle(), QStringLiteral("|菜单设置|"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("|菜单设置|"));
    QCOMPARE(tree->topLevelItem(0), page.Entry(0));
    QVERIFY(page.Entry(0)->isExpanded());
    // Counts the children met so far for each parent. A missing key starts at 0, so the n-th table
    // entry with a given parent must be that parent's n-th child.
    QHash<int, int> next_child;
    for (const Radio_Menu_Entry &e : Radio_Menu_Entries) {
        QTreeWidgetItem *item = page.Entry(e.Bit);
        QVERIFY(item);
        QCOMPARE(item->text(0), QString::fromUtf8(e.Source_Text));
        QCOMPARE(item->isHidden(), e.Hidden);
        QCOMPARE(item->data(0, Qt::CheckStateRole), QVariant());  // no check box before a load
        if (e.Parent_Bit >= 0) {
            QCOMPARE(item->parent(), page.Entry(e.Parent_Bit));
            QCOMPARE(item->parent()->indexOfChild(item), next_child[e.Parent_Bit]++);
            QVERIFY(!item->isExpanded());
        }
    }
    // The loop compares with the table only; these two checks also fail if the table itself stops
    // hiding the entries.
    QVERIFY(page.Entry(52)->isHidden());
    QVERIFY(page.Entry(73)->isHidden());
}

void Test_Option_Menu_Page::load_shows_the_block_data()
{
    QTest::addColumn<QList<int>>("on");
    QTest::newRow("all on") << All_Bits_But({});
    QTest::newRow("all off") << QList<int>();
    // Followed through the change handling these would spread; the page shows them as stored.
    QTest::newRow("only the root") << QList<int>{0};
    QTest::newRow("radio without its mode and list") << All_Bits_But({3, 16, 17});
    QTest::newRow("root, radio settings, auto key lock") << QList<int>{0, 2, 139};
    QTest::newRow("group on, children off") << QList<int>{0, 7, 33};
}

// Stored states may contradict the tree, such as a child on below a parent that is off, and a load
// must not even them out.
void Test_Option_Menu_Page::load_shows_the_block()
{
    QFETCH(QList<int>, on);
    DATA_FILE_READ_WRITE image;
    Set_Image(image, Image_Text(Menu_Block(on)));
    OPTION_MENU_FORM page;
    // First load, then a later one onto states the user changed.
    for (int round = 0; round < 2; ++round) {
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Checked_Bits(page), on);
        // Toggling the root makes the page differ from the block, so the second round passes only
        // if the load sets the states again.
        page.Entry(0)->setCheckState(0, page.Entry(0)->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void Test_Option_Menu_Page::load_save_identity_random_blocks()
{
    // A fixed seed repeats the same blocks in each run, so a reported round number can be
    // reproduced.
    QRandomGenerator random(175);
    OPTION_MENU_FORM page;
    DATA_FILE_READ_WRITE image;
    for (int round = 0; round < 300; ++round) {
        QByteArray menu(Length, '\0');
        // All bytes are random, including those without entries, so the save has to carry over
        // bits that the page does not show.
        for (char &c : menu)
            c = char(random.bounded(256));
        const QString text = Image_Text(menu);
        Set_Image(image, text);
        // The same page serves all rounds, so a state left from the round before would end up in
        // the saved text.
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QVERIFY2(image.Ram_File_Text == text, qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void Test_Option_Menu_Page::changes_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QString>("action");  // "check", "uncheck", "menu on", "menu off"
    QTest::addColumn<QList<int>>("targets");
    QTest::addColumn<QList<int>>("after");

    // A check goes down the subtree and up one level only.
    QTest::newRow("auto key lock checks its parent, not the grandparent")
        << QList<int>{0} << "check" << QList<int>{139} << QList<int>{0, 131, 139};
    // The targets are unchecked one after another. With 15 and 16 off the radio, bit 3, is still
    // on, as the next row shows; it goes off only with 17.
    QTest::newRow("last radio child unchecks the radio")
        << All_Bits_But({}) << "uncheck" << QList<int>{15, 16, 17} << All_Bits_But({3, 15, 16, 17});
    QTest::newRow("two radio children keep the radio")
        << All_Bits_But({}) << "uncheck" << QList<int>{15, 16} << All_Bits_But({15, 16});
    // The range 47 to 52 includes entry 52, which is hidden in the tree but follows its parent all
    // the same.
    QTest::newRow("5-tone off clears its hidden child too")
        << All_Bits_But({}) << "uncheck" << QList<int>{35} << All_Bits_But(QList<int>{35} + Range(47, 52));
    QTest::newRow("group on checks its subtree and the root")
        << QList<int>() << "check" << QList<int>{7} << QList<int>{0, 7} + Range(33, 52);
    QTest::newRow("one child off keeps its parent")
        << QList<int>{0, 9} + Range(74, 79) + QList<int>{166, 167} << "uncheck" << QList<int>{74}
        << QList<int>{0, 9} + Range(75, 79) + QList<int>{166, 167};
    // The context menu includes the item; its parent follows only when the item itself changed.
    QTest::newRow("menu on, signalling, empty tree")
        << QList<int>() << "menu on" << QList<int>{7} << QList<int>{0, 7} + Range(33, 52);
    QTest::newRow("menu on, checked item keeps its parent")
        << QList<int>{7} << "menu on" << QList<int>{7} << QList<int>{7} + Range(33, 52);
    QTest::newRow("menu off, root") << All_Bits_But({}) << "menu off" << QList<int>{0} << QList<int>();
    // The cleared range ends at 72, so the hidden entry 73 and the root stay on.
    QTest::newRow("menu off, channel information")
        << All_Bits_But({}) << "menu off" << QList<int>{8} << All_Bits_But(QList<int>{8} + Range(53, 72));
}

void Test_Option_Menu_Page::changes()
{
    QFETCH(QList<int>, before);
    QFETCH(QString, action);
    QFETCH(QList<int>, targets);
    QFETCH(QList<int>, after);
    DATA_FILE_READ_WRITE image;
    const QString text = Image_Text(Menu_Block(before));
    Set_Image(image, text);
    OPTION_MENU_FORM page;
    // Tall enough to lay out many rows at once. Item positions are needed below, and they exist
    // only once the tree has been laid out.
    page.resize(600, 2000);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.Set_Windows_Data_From_SP_Read(&image);
    auto *tree = page.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    for (int bit : targets) {
        QTreeWidgetItem *item = page.Entry(bit);
        if (action == QLatin1String("check") || action == QLatin1String("uncheck")) {
            // What a click on the check box does to the item.
            item->setCheckState(0, action == QLatin1String("check") ? Qt::Checked : Qt::Unchecked);
            continue;
        }
        // An item outside the laid-out rows has no usable rectangle, so it is scrolled into view
        // before its position is taken.
        tree->scrollToItem(item);
        const QPoint pos = tree->visualItemRect(item).center();
        bool shown = false;
        Answer_Context_Menu(action == QLatin1String("menu on") ? QStringLiteral("打开所有子菜单")
                                                              : QStringLiteral("关闭所有子菜单"),
                            &shown);
        // Emits the signal directly instead of sending a right click. The check of shown follows
        // at once, so the handler must not return before the menu has been answered.
        emit tree->customContextMenuRequested(pos);
        QVERIFY(shown);
    }
    QCOMPARE(Checked_Bits(page), after);
    // The expected text comes from the same helpers as the input, so the pattern bytes and both
    // neighbours are compared along with the entry bits.
    page.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, Image_Text(Menu_Block(after)));
}

void Test_Option_Menu_Page::context_menu_only_on_branches()
{
    OPTION_MENU_FORM page;
    page.resize(600, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *tree = page.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    // Items below a collapsed parent have no rectangle, so entry 3 is opened before the position
    // of its child 15 is taken.
    page.Entry(3)->setExpanded(true);
    for (const QPoint &pos : {tree->visualItemRect(page.Entry(15)).center(), QPoint(5, tree->viewport()->height() - 3)}) {
        // Makes sure that the point really hits a childless item or blank space; on a branch the
        // menu would be right to open.
        QVERIFY(!tree->itemAt(pos) || tree->itemAt(pos)->childCount() == 0);
        bool shown = false;
        Answer_Context_Menu(QString(), &shown);
        emit tree->customContextMenuRequested(pos);
        QTest::qWait(100);
        QVERIFY(!shown);
    }
}

void Test_Option_Menu_Page::retranslate_keeps_states()
{
    DATA_FILE_READ_WRITE image;
    // Entry 139 is on while its parent 131 is off. Setting an item's text emits itemChanged just
    // as a check does, so handling it as a check would turn 131 on and fail the comparison below.
    const QList<int> on{0, 2, 139};
    const QString text = Image_Text(Menu_Block(on));
    Set_Image(image, text);
    OPTION_MENU_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    Marking_Translator translator;
    QCoreApplication::installTranslator(&translator);
    page.Retranslate_Windows_Text();
    // The texts were fetched during the call above, so they stay marked after the translator is
    // gone, until the next retranslate.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(Checked_Bits(page), on);
    QCOMPARE(page.windowTitle(), QStringLiteral("EN[|菜单设置|]"));
    for (const Radio_Menu_Entry &e : Radio_Menu_Entries)
        QCOMPARE(page.Entry(e.Bit)->text(0), QStringLiteral("EN[") + QString::fromUtf8(e.Source_Text) + QLatin1Char(']'));
    // Trailing spaces belong to the source text and must not be trimmed: this entry ends in two,
    // entry 51 below in three.
    QCOMPARE(page.Entry(45)->text(0), QStringLiteral("EN[编码列表  ]"));
    QCOMPARE(page.Entry(93)->text(0), page.Entry(116)->text(0));
    page.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, text);
    // Back in the source language: the same again.
    page.Retranslate_Windows_Text();
    QCOMPARE(Checked_Bits(page), on);
    QCOMPARE(page.Entry(51)->text(0), QStringLiteral("编码列表   "));
}

void Test_Option_Menu_Page::partial_block()
{
    // The image ends 8 bytes into the block: bits of missing bytes load off, and the block is not
    // written back since it was not read whole.
    DATA_FILE_READ_WRITE image;
    const QString text = Lines(Block, QByteArray(8, char(0xFF)));
    Set_Image(image, text);
    OPTION_MENU_FORM page;
    page.Set_Windows_Data_From_SP_Read(&image);
    // Eight bytes of 0xFF cover bits 0 to 63, 8 times 8, and the entries from 64 on have no byte
    // to read.
    QCOMPARE(Checked_Bits(page), Range(0, 63));
    // Makes the page differ from the image, so that an unwanted write would be visible in the
    // text.
    page.Entry(1)->setCheckState(0, Qt::Unchecked);
    // Has to be announced before the save. The test also fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^OPTION_MENU_FORM::Save_Windows_Data_To_Ram: ")));
    page.Save_Windows_Data_To_Ram(&image);
    QCOMPARE(image.Ram_File_Text, text);
}

// Creates the QApplication that the widgets need, then runs the private slots in the order of
// their declaration.
QTEST_MAIN(Test_Option_Menu_Page)
#include "tst_option_menu_page.moc"
