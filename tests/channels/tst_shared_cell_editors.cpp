/*
 * Checks the helpers behind the table cells: hex text patched by byte position, names held to a
 * number of UTF-8 bytes, delegates that put a validator on the cell editor, and the fitting of
 * tables and their headers. The string helpers run from data rows. The delegate tests show a
 * table, send keys to its open editor and wait for the result in the item. The width tests mostly
 * start from Set_Up, whose plain columns turn the expected widths into simple sums.
 */
#include "channels/shared_cell_editors.h"
#include "channels/table_helpers.h"
#include "channels/utf8_byte_limit.h"
#include "page_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

namespace {

// Its size hint has no width, so a table that reserves room for this bar has to get that room from
// something other than the hint.
class No_Width_Scroll_Bar : public QScrollBar
{
public:
    No_Width_Scroll_Bar() : QScrollBar(Qt::Vertical) {}
    QSize sizeHint() const override { return QSize(0, 100); }
};

// A table of rows x columns of 50-pixel columns, no frame, row header hidden.
void Set_Up(QTableWidget &table, int rows, int columns)
{
    table.setRowCount(rows);
    table.setColumnCount(columns);
    // With no frame and no row header, the columns alone make up the width: three of them give
    // 150.
    table.setFrameShape(QFrame::NoFrame);
    table.verticalHeader()->hide();
    for (int c = 0; c < columns; ++c)
        table.setColumnWidth(c, 50);
}

// Returns the first line edit found under the table, or null when no editor opened. An editor from
// an earlier cell must be gone first, or it could be returned instead. The cell needs an item.
QLineEdit *Open_Editor(QTableWidget &table, int row, int column)
{
    table.setCurrentCell(row, column);
    table.editItem(table.item(row, column));
    return table.findChild<QLineEdit *>();
}

}  // namespace

class Tst_Shared_Cell_Editors : public QObject
{
    Q_OBJECT

private slots:
    void Hex_Fields_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        // Position and count are in bytes, two hex digits each. Writing "ab" at byte 2 of an empty
        // record first fills bytes 0 and 1 with zeros, then pads the two-byte field to "AB00".
        QTest::newRow("empty record padded") << "" << 2 << 2 << "ab" << "0000AB00";
        QTest::newRow("value cut to field") << "" << 0 << 2 << "123456" << "1234";
        QTest::newRow("inside a record") << "11223344" << 1 << 1 << "ff" << "11FF3344";
        // A lone "5" becomes the high digit of the field: "5000" replaces "2233", and the last
        // byte stays.
        QTest::newRow("short value left-aligned") << "11223344" << 1 << 2 << "5" << "11500044";
        // A negative position or a count of zero leaves the record untouched.
        QTest::newRow("negative position") << "1122" << -1 << 1 << "AA" << "1122";
        QTest::newRow("zero count") << "1122" << 0 << 0 << "AA" << "1122";
    }

    void Hex_Fields()
    {
        QFETCH(QString, record);
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        Hex_String_Set_Bytes(record, position, count, value);
        QCOMPARE(record, expected);
    }

    void Hex_Padding()
    {
        QString text = "12";
        Hex_String_Pad_To_Bytes(text, 3);
        QCOMPARE(text, QString("120000"));
        // Padding only lengthens: a text of three bytes asked for two keeps all six digits, and so
        // do sizes of zero or below.
        Hex_String_Pad_To_Bytes(text, 2);
        QCOMPARE(text, QString("120000"));
        Hex_String_Pad_To_Bytes(text, 0);
        Hex_String_Pad_To_Bytes(text, -4);
        QCOMPARE(text, QString("120000"));
        // This one counts digits, not bytes, so an odd length is possible.
        Hex_String_Pad_To_Length(text, 7);
        QCOMPARE(text, QString("1200000"));
    }

    void Utf8_Limit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("chopped");
        QTest::addColumn<bool>("acceptable");

        // Eight characters of three bytes each fill the limit of 24 exactly; a ninth would need
        // 27.
        const QString eight = QString::fromUtf8("信道名称中继台站");
        QTest::newRow("eight chinese = 24 bytes") << eight << 24 << eight << true;
        QTest::newRow("nine chinese") << eight + QString::fromUtf8("点") << 24 << eight << false;
        QTest::newRow("24 ascii") << QString(24, 'A') << 24 << QString(24, 'A') << true;
        QTest::newRow("25 ascii") << QString(25, 'A') << 24 << QString(24, 'A') << false;
        // 30 bytes: 22 ASCII + 'é' (2) + '中' (3) + 'x' (1) + '台' (3) -> whole characters within 24
        QTest::newRow("30 bytes mixed") << QString(22, 'a') + QString::fromUtf8("é中x台") << 24
                                        << QString(22, 'a') + QString::fromUtf8("é") << false;
        // U+1F4FB takes 4 bytes and two UTF-16 units; the cut takes both units.
        QTest::newRow("surrogate pair") << QString(21, 'a') + QString::fromUtf8("\xF0\x9F\x93\xBB") << 24
                                        << QString(21, 'a') << false;
        QTest::newRow("empty") << QString() << 24 << QString() << true;
    }

    void Utf8_Limit()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, chopped);
        QFETCH(bool, acceptable);

        Utf8ByteLimitValidator validator(limit);
        int position = 0;
        QString input = text;
        // A text over the limit is Invalid, not Intermediate, so a line edit refuses the key that
        // would cause it.
        QCOMPARE(validator.validate(input, position),
                 acceptable ? QValidator::Acceptable : QValidator::Invalid);
        // fixup also runs on texts within the limit, where it must change nothing.
        validator.fixup(input);
        QCOMPARE(input, chopped);
        QVERIFY(input.toUtf8().size() <= limit);
        // The free function starts from a fresh copy and has to cut at the same place as fixup.
        QString cut = text;
        Utf8_Chop_To_Byte_Limit(cut, limit);
        QCOMPARE(cut, chopped);
    }

    void Expression_Delegate_Edits_Through_Its_Expression()
    {
        QTableWidget table(2, 2);
        table.setItem(0, 0, new QTableWidgetItem("145.500000"));
        // The table does not take ownership of an item delegate; the parent given here is what
        // deletes it.
        table.setItemDelegateForColumn(0, new CustomItemDelegrate(QRegularExpression("^[0-9\\.]+$"), &table));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        QLineEdit *editor = Open_Editor(table, 0, 0);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("145.500000"));
        auto *validator = qobject_cast<const QRegularExpressionValidator *>(editor->validator());
        QVERIFY(validator);
        QCOMPARE(validator->regularExpression().pattern(), QString("^[0-9\\.]+$"));
        // The editor owns its validator, so the validator goes when the editor closes and none
        // pile up on the delegate.
        QCOMPARE(validator->parent(), editor);

        editor->selectAll();
        // With everything selected, the first key replaces the old text. "x" and "a" are then
        // refused one by one while the digits and the point pass.
        QTest::keyClicks(editor, "4x46.a00625");
        QCOMPARE(editor->text(), QString("446.00625"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits after Return through the event loop, so the item has to be waited
        // for.
        QTRY_COMPARE(table.item(0, 0)->text(), QString("446.00625"));
    }

    void Name_Delegate_Holds_The_Byte_Limit()
    {
        QTableWidget table(2, 1);
        const QString thirty = QString(22, 'a') + QString::fromUtf8("é中x台");
        table.setItem(0, 0, new QTableWidgetItem(QString::fromUtf8("中继")));
        table.setItem(1, 0, new QTableWidgetItem(thirty));
        table.setItemDelegateForColumn(0, new Utf8ByteLimitNameDelegate(24, &table));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        // Typing past 24 bytes is refused: six more Chinese characters fit, the seventh not.
        QLineEdit *editor = Open_Editor(table, 0, 0);
        QVERIFY(editor);
        // Moves the cursor to the end and drops any selection, so that typing appends to the name
        // instead of replacing it.
        editor->end(false);
        Type_Characters(editor, QString::fromUtf8("台站信道名称点"));
        // The two characters already there take 6 bytes, which leaves 18 of the 24 for six more.
        QCOMPARE(editor->text(), QString::fromUtf8("中继台站信道名称"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(table.item(0, 0)->text(), QString::fromUtf8("中继台站信道名称"));
        // Open_Editor takes the first line edit it finds, so the old editor has to be gone before
        // the next cell is opened.
        QTRY_VERIFY(!table.findChild<QLineEdit *>());

        // A longer text from the model is shown whole and committed cut to whole characters.
        editor = Open_Editor(table, 1, 0);
        QVERIFY(editor);
        QCOMPARE(editor->text(), thirty);
        // No key is typed here, so the validator has refused nothing; the commit itself has to
        // shorten the text.
        QTest::keyClick(editor, Qt::Key_Return);
        // The 22 letters and the two-byte "é" make 24 bytes, so the cut falls right before the
        // next character.
        QTRY_COMPARE(table.item(1, 0)->text(), QString(22, 'a') + QString::fromUtf8("é"));
    }

    void Row_Headers_Are_Numbered()
    {
        QTableWidget table(32, 1);
        Table_Number_Row_Headers(&table);
        // Labels count from 0, like the rows themselves, so row 31 is the last of 32.
        QCOMPARE(table.verticalHeaderItem(0)->text(), QString("0"));
        QCOMPARE(table.verticalHeaderItem(31)->text(), QString("31"));
        QVERIFY(!table.verticalHeader()->isHidden());
        QCOMPARE(table.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QVERIFY(table.verticalHeader()->styleSheet().contains("padding-left: 8px"));
        QCOMPARE(table.verticalHeader()->font().family(), QString("Segoe UI"));
        QVERIFY(table.verticalHeader()->font().bold());
        // A null table must be accepted; the check is simply that the call returns.
        Table_Number_Row_Headers(nullptr);
    }

    void Name_List_Column_Widths_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QList<int>>("widths");

        // A blank part uses up no column: 200 goes to the second column and the third keeps its
        // 50.
        QTest::newRow("empty part skipped") << "100, ,200" << QList<int>{100, 200, 50};
        // Unlike a blank part, an unusable one does use up its column: "x" and "0" leave the first
        // two at 50, and 70 goes to the third.
        QTest::newRow("not a number or zero") << "x,0,70" << QList<int>{50, 50, 70};
        QTest::newRow("more parts than columns") << "40,60,70,80" << QList<int>{40, 60, 70};
        QTest::newRow("no property") << "" << QList<int>{50, 50, 50};
    }

    void Name_List_Column_Widths()
    {
        QFETCH(QString, property);
        QFETCH(QList<int>, widths);
        QTableWidget table;
        Set_Up(table, 4, 3);
        // Switched on first, so that the check below shows the style switching it off.
        table.setAlternatingRowColors(true);
        // The style call reads the widths from this property, so it has to be set before the call.
        table.setProperty("nameListColumnWidths", property);
        Table_Apply_Name_List_Style(&table);
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(table.columnWidth(c), widths.at(c));
        QVERIFY(!table.alternatingRowColors());
        QVERIFY(!table.horizontalHeader()->stretchLastSection());
        QCOMPARE(table.horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
        QVERIFY(table.horizontalHeader()->styleSheet().startsWith("QHeaderView::section {"));
        QVERIFY(table.verticalScrollBar()->styleSheet().contains("width: 12px"));
        QCOMPARE(table.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    }

    // As wide as its columns at most; narrower, the table scrolls, and it never holds its page wider.
    void Width_Counts_The_Scroll_Bar()
    {
        QTableWidget table;
        Set_Up(table, 4, 3);
        // With the bar ruled out by policy, no room is kept for it and the width is just 3 x 50.
        table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Table_Fix_Width(&table);
        QCOMPARE(table.maximumWidth(), 150);
        QCOMPARE(table.minimumWidth(), 0);
        QVERIFY(table.minimumSizeHint().width() < 150);
        QCOMPARE(table.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(table.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

        table.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The table takes ownership of the bar. Under the as-needed policy room is kept for it:
        // 150 + 12 = 162, although its hint says 0.
        table.setVerticalScrollBar(new No_Width_Scroll_Bar);
        Table_Fix_Width(&table);
        QCOMPARE(table.maximumWidth(), 162);

        table.setFrameShape(QFrame::Box);
        table.setLineWidth(2);
        Table_Fix_Width(&table);
        // The frame counts on both sides. Its width is asked of the table because it depends on
        // the frame's shape and shadow as well as on the line width.
        QCOMPARE(table.maximumWidth(), 162 + 2 * table.frameWidth());

        QTableWidget empty;
        empty.setFixedWidth(77);
        Table_Fix_Width(&empty);  // no columns: left alone
        QCOMPARE(empty.width(), 77);
        QCOMPARE(empty.maximumWidth(), 77);
        Table_Fix_Width(nullptr);
    }

    // A table fitted before it is first shown keeps its width once shown with its row labels.
    void Width_Counts_The_Row_Header()
    {
        QTableWidget table;
        Set_Up(table, 32, 2);
        table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Table_Number_Row_Headers(&table);
        Table_Fix_Width(&table);
        const int before = table.maximumWidth();
        // The two columns make 100; anything above that is the row header, counted although the
        // table has not been shown yet.
        QVERIFY(before > 100);
        table.resize(before, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // The header's real width is known once the table is laid out, and the earlier fit must
        // have allowed exactly that much.
        QCOMPARE(before, 100 + table.verticalHeader()->width());
        // Fitting again after showing must change nothing, so the call can be repeated.
        Table_Fix_Width(&table);
        QCOMPARE(table.maximumWidth(), before);
    }

    void Widgets_Take_The_Table_Width()
    {
        QTableWidget table;
        Set_Up(table, 4, 3);
        table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QLabel first, second;
        first.setFixedWidth(300);  // an earlier, wider table
        Widgets_Match_Table_Width(&first, &second, &table);
        QCOMPARE(first.maximumWidth(), 150);
        // setFixedWidth had raised the minimum to 300 too; left there, it would hold the label
        // wider than the table.
        QCOMPARE(first.minimumWidth(), 0);
        QCOMPARE(second.maximumWidth(), 150);
        QCOMPARE(table.maximumWidth(), 150);
        // Each argument may be null in turn; these calls only have to return.
        Widgets_Match_Table_Width(&first, nullptr, &table);
        Widgets_Match_Table_Width(nullptr, &second, &table);
        Widgets_Match_Table_Width(&first, &second, nullptr);
    }
};

QTEST_MAIN(Tst_Shared_Cell_Editors)
#include "tst_shared_cell_editors.moc"
