#include "page_widgets.h"
#include "run_folder.h"
#include "signalling_fixtures.h"

#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"
#include "signalling/two_tone_form.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace Signalling_Fixture;

namespace {

constexpr int Block = Memory_Map::Two_Tone_Settings;
constexpr int Len = Memory_Map::Two_Tone_Settings_Len;

QByteArray Le(int value)
{
    return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char((value >> 8) & 0xFF));
}

QStringList Column_Texts(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

QStringList All_Texts(QTableWidget *table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts += Column_Texts(table, column);
    return texts;
}

// A document holding only the 2-tone block.
QByteArray Block_Document(const QByteArray &block)
{
    return Make_Document(Block, Block + Len, [&block](int a) { return quint8(block.at(a - Block)); });
}

QByteArray Sample_Block()
{
    QByteArray block(Len, char(0xFF));
    block.replace(0, 6, QByteArray::fromHex("012300050A14"));
    block.replace(10 + 12 * 1, 12, Le(10000) + Le(0xFFFF) + QByteArray("ENC1\0\0\0\0", 8));
    block.replace(256 + 14 * 3, 14, Le(2880) + Le(31060) + QByteArray(1, 2) + QByteArray("DEC3\0\0\0\0", 8) + '\x42');
    return block;
}

} // namespace

class Tst_Two_Tone_Page : public QObject
{
    Q_OBJECT

    QTableWidget *Encode(QWidget *page) { return Child<QTableWidget>(page, "tableWidget"); }
    QTableWidget *Decode(QWidget *page) { return Child<QTableWidget>(page, "tableWidget_2"); }

    // The sample block shown in the active page, the keyboard on row 3's response cell; null
    // when the page does not become active.
    QTableWidget *Keyboard_On_Response(TWO_TONE_FORM &page, DATA_FILE_READ_WRITE &image)
    {
        Set_Text(image, Block_Document(Sample_Block()));
        page.Set_Windows_Data_From_SP_Read(&image);
        page.show();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            return nullptr;
        QTableWidget *table = Decode(&page);
        table->setFocus();
        table->setCurrentCell(3, 2);
        return table;
    }

private slots:
    void Starting_Contents()
    {
        TWO_TONE_FORM page;
        QCOMPARE(Child<QComboBox>(&page, "comboBox_1")->currentText(), QStringLiteral("0.5S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_1")->count(), 96);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_3")->itemText(95), QStringLiteral("10.0S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_4")->currentText(), QStringLiteral("0.0S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_4")->count(), 21);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_4")->itemText(20), QStringLiteral("2.0S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_5")->currentText(), QStringLiteral("0S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_5")->count(), 36);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_6")->count(), 2);
        QCOMPARE(Encode(&page)->rowCount(), 16);
        QCOMPARE(Encode(&page)->columnCount(), 3);
        QCOMPARE(Decode(&page)->columnCount(), 4);
        for (QTableWidget *table : {Encode(&page), Decode(&page)}) {
            for (int row = 0; row < 16; ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    QVERIFY(table->item(row, column)->text().isEmpty());
                    QCOMPARE(table->item(row, column)->textAlignment(), int(Qt::AlignCenter));
                }
            }
            QVERIFY(table->verticalScrollBar()->styleSheet().contains(QStringLiteral("padding-top: 0px;")));
        }
        QCOMPARE(Encode(&page)->verticalHeaderItem(9)->text(), QStringLiteral("9"));
        QCOMPARE(Encode(&page)->verticalHeaderItem(10)->text(), QStringLiteral("A"));
        QCOMPARE(Encode(&page)->verticalHeaderItem(15)->text(), QStringLiteral("F"));
        QCOMPARE(Decode(&page)->verticalHeaderItem(15)->text(), QStringLiteral("15"));
        QCOMPARE(Decode(&page)->horizontalHeaderItem(2)->text(), QStringLiteral("  解码响应  "));
    }

    // A committed cell text (what a cell editor writes) and what the row then shows.
    void Cell_Edits_data()
    {
        QTest::addColumn<bool>("decode");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("encode tone 1 and default name") << false << 5 << 0 << "1000.56"
                                                       << QStringList{"1000.5", "", "2TENC-05"};
        QTest::newRow("names count rows in decimal") << false << 10 << 0 << "12" << QStringList{"288.0", "", "2TENC-10"};
        QTest::newRow("decode tone 1, name and response") << true << 5 << 0 << "5000"
                                                         << QStringList{"3106.0", "", "无", "2TDEC-05"};
        QTest::newRow("tone 2 emptied becomes the bottom") << true << 3 << 1 << ""
                                                          << QStringList{"288.0", "288.0", "提示音并回复", "DEC3"};
        QTest::newRow("tone 1 emptied empties the row") << true << 3 << 0 << ""
                                                       << QStringList{"", "", "", ""};
        QTest::newRow("tone 1 retyped keeps name and response") << true << 3 << 0 << "1500"
                                                               << QStringList{"1500.0", "3106.0", "提示音并回复", "DEC3"};
        QTest::newRow("name cut to eight") << false << 1 << 2 << "ABCDEFGHIJ" << QStringList{"1000.0", "", "ABCDEFGH"};
    }
    void Cell_Edits()
    {
        QFETCH(bool, decode);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        DATA_FILE_READ_WRITE image;
        Set_Text(image, Block_Document(Sample_Block()));
        TWO_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QTableWidget *table = decode ? Decode(&page) : Encode(&page);
        table->item(row, column)->setText(text);
        QStringList row_texts;
        for (int c = 0; c < table->columnCount(); ++c)
            row_texts << table->item(row, c)->text();
        QCOMPARE(row_texts, shown);
    }

    // Keys the cell editors refuse, and Return committing through the item-changed handling.
    void Typing_Into_Cells()
    {
        TWO_TONE_FORM page;
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTableWidget *table = Encode(&page);
        table->setCurrentCell(2, 0);
        table->editItem(table->item(2, 0));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("1a2 3.4-5"));
        QCOMPARE(editor->text(), QStringLiteral("123.45"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(table->item(2, 0)->text(), QStringLiteral("288.0"));
        table->item(2, 0)->setText(QStringLiteral("1234.5"));
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("1234.5"));
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("2TENC-02"));

        table->setCurrentCell(2, 2);
        table->editItem(table->item(2, 2));
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("A B:C;D\\E"));
        QCOMPARE(editor->text(), QStringLiteral("ABCDE"));
        // A name has eight bytes: the ninth character is refused, not cut off after Return.
        QTest::keyClicks(editor, QStringLiteral("FGHIJ"));
        QCOMPARE(editor->text(), QStringLiteral("ABCDEFGH"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(table->item(2, 2)->text(), QStringLiteral("ABCDEFGH"));
    }

    void Double_Click_In_Empty_Row_Edits_Tone_1()
    {
        TWO_TONE_FORM page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (QTableWidget *table : {Encode(&page), Decode(&page)}) {
            const char *slot = table == Encode(&page) ? "on_tableWidget_cellDoubleClicked"
                                                      : "on_tableWidget_2_cellDoubleClicked";
            const int name_column = table->columnCount() - 1;
            QVERIFY(QMetaObject::invokeMethod(&page, slot, Q_ARG(int, 4), Q_ARG(int, name_column)));
            QVERIFY(table->indexWidget(table->model()->index(4, 0)));
            QVERIFY(!table->indexWidget(table->model()->index(4, name_column)));
            QCOMPARE(table->editTriggers(), QAbstractItemView::AnyKeyPressed);
        }
    }

    void Decode_Response_Combo()
    {
        DATA_FILE_READ_WRITE image;
        Set_Text(image, Block_Document(Sample_Block()));
        TWO_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableWidget *table = Decode(&page);
        table->item(6, 0)->setText(QStringLiteral("1000"));
        QCOMPARE(table->item(6, 2)->text(), QStringLiteral("无"));

        QVERIFY(QMetaObject::invokeMethod(&page, "on_tableWidget_2_cellDoubleClicked", Q_ARG(int, 6), Q_ARG(int, 2)));
        auto *combo = qobject_cast<QComboBox *>(table->cellWidget(6, 2));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 0);
        combo->hidePopup();
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        QVERIFY(!table->cellWidget(6, 2));
        QCOMPARE(table->item(6, 2)->text(), QStringLiteral("提示音并回复"));
        QCOMPARE(table->item(6, 2)->background().color(), QColor(223, 223, 223));

        // Closed without a choice: whatever its box shows after, the next current-cell change
        // takes nothing into the cell.
        QVERIFY(QMetaObject::invokeMethod(&page, "on_tableWidget_2_cellDoubleClicked", Q_ARG(int, 3), Q_ARG(int, 2)));
        combo = qobject_cast<QComboBox *>(table->cellWidget(3, 2));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 2);
        const QString shown = table->item(3, 2)->text();
        const QByteArray stored = Bytes(image, Block + 256 + 14 * 3 + 4, 1);
        combo->hidePopup();
        combo->setCurrentIndex(1);
        table->setCurrentCell(0, 0);
        table->setCurrentCell(1, 1);
        QVERIFY(!table->cellWidget(3, 2));
        QCOMPARE(table->item(3, 2)->text(), shown);

        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Bytes(image, Block + 256 + 14 * 6, 14).toHex(),
                 (Le(10000) + Le(0) + QByteArray(1, 2) + QByteArray("2TDEC-06") + '\xFF').toHex());
        QCOMPARE(Bytes(image, Block + 256 + 14 * 3 + 4, 1), stored);
        QCOMPARE(Bytes(image, Block + 256 + 14 * 3 + 13, 1).toHex(), QByteArray("42"));
    }

    // The response list by keys: a typed letter opens no text editor (the response is picked,
    // never typed), Return opens the list, Escape closes it with no change and the next arrow
    // moves the cursor; Alt+Down opens it again and Return picks the entry the arrows reached.
    void Decode_Response_By_Keys()
    {
        DATA_FILE_READ_WRITE image;
        TWO_TONE_FORM page;
        QTableWidget *table = Keyboard_On_Response(page, image);
        QVERIFY(table);
        const QString shown = table->item(3, 2)->text();
        const QByteArray stored = Bytes(image, Block + 256 + 14 * 3 + 4, 1);
        Press_Key(&page, Qt::Key_X);
        QVERIFY(!table->findChild<QLineEdit *>());
        QVERIFY(!table->indexWidget(table->currentIndex()));
        Press_Key(&page, Qt::Key_Return);
        QVERIFY(qobject_cast<QComboBox *>(table->cellWidget(3, 2)));
        QVERIFY(QApplication::activePopupWidget());
        Press_Key(&page, Qt::Key_Escape);
        QTRY_VERIFY(!table->cellWidget(3, 2));
        Press_Key(&page, Qt::Key_Up);
        QCOMPARE(table->currentRow(), 2);
        QCOMPARE(table->item(3, 2)->text(), shown);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Bytes(image, Block + 256 + 14 * 3 + 4, 1), stored);

        table->setCurrentCell(3, 2);
        Press_Key(&page, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        Press_Key(&page, Qt::Key_Up);
        Press_Key(&page, Qt::Key_Return);
        QTRY_VERIFY(!table->cellWidget(3, 2));
        QCOMPARE(table->item(3, 2)->text(), QStringLiteral("提示音"));
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(Bytes(image, Block + 256 + 14 * 3 + 4, 1).toHex(), QByteArray("01"));
        // Tab leaves the table for the next control.
        Press_Key(&page, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != table);
        QCOMPARE(table->currentRow(), 3);
    }

    // A response byte past the list shows as the first item; picking that very item from the
    // cell's list writes it, while an untouched row keeps the byte.
    void Decode_Response_Picked_As_Shown()
    {
        QByteArray block = Sample_Block();
        block[256 + 14 * 3 + 4] = char(0x07);
        block[256 + 14 * 5 + 4] = char(0x07);
        block.replace(256 + 14 * 5, 4, Le(5000) + Le(0));
        DATA_FILE_READ_WRITE image;
        Set_Text(image, Block_Document(block));
        TWO_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableWidget *table = Decode(&page);
        QCOMPARE(table->item(3, 2)->text(), QStringLiteral("无"));
        QVERIFY(QMetaObject::invokeMethod(&page, "on_tableWidget_2_cellDoubleClicked", Q_ARG(int, 3), Q_ARG(int, 2)));
        auto *combo = qobject_cast<QComboBox *>(table->cellWidget(3, 2));
        QVERIFY(combo);
        QCOMPARE(combo->currentIndex(), 0);
        combo->hidePopup();
        emit combo->activated(0);
        QVERIFY(!table->cellWidget(3, 2));
        page.Save_Windows_Data_To_Ram(&image);
        QByteArray expected = block;
        expected[256 + 14 * 3 + 4] = 0;
        QCOMPARE(Bytes(image, Block, Len).toHex(), expected.toHex());
        // Saved and loaded again, the pick is made: a second save changes nothing.
        const QString saved = image.Ram_File_Text;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.Save_Windows_Data_To_Ram(&image);
        QCOMPARE(image.Ram_File_Text, saved);
    }

    // A load or a retranslate drops an open combo or cell editor without taking its text.
    void Load_And_Retranslate_Discard_Editors_data()
    {
        QTest::addColumn<bool>("retranslate");
        QTest::newRow("load") << false;
        QTest::newRow("retranslate") << true;
    }
    void Load_And_Retranslate_Discard_Editors()
    {
        QFETCH(bool, retranslate);
        DATA_FILE_READ_WRITE image;
        Set_Text(image, Block_Document(Sample_Block()));
        TWO_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTableWidget *decode = Decode(&page);
        QVERIFY(QMetaObject::invokeMethod(&page, "on_tableWidget_2_cellDoubleClicked", Q_ARG(int, 3), Q_ARG(int, 2)));
        auto *combo = qobject_cast<QComboBox *>(decode->cellWidget(3, 2));
        QVERIFY(combo);
        combo->hidePopup();
        combo->setCurrentIndex(0);
        QTableWidget *encode = Encode(&page);
        encode->editItem(encode->item(1, 2));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->setText(QStringLiteral("TYPED"));

        if (retranslate)
            page.Retranslate_Windows_Text();
        else
            page.Set_Windows_Data_From_SP_Read(&image);
        QVERIFY(!decode->cellWidget(3, 2));
        QVERIFY(!encode->indexWidget(encode->model()->index(1, 2)));
        QCoreApplication::processEvents();
        QCOMPARE(decode->item(3, 2)->text(), QStringLiteral("提示音并回复"));
        QCOMPARE(encode->item(1, 2)->text(), QStringLiteral("ENC1"));
        // Nothing left over opens, closes or writes later.
        decode->setCurrentCell(5, 0);
        QCOMPARE(decode->item(3, 2)->text(), QStringLiteral("提示音并回复"));
    }

    void Open_Save_Changes_Nothing_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("default EN") << Default_Document("Default_EN.PF");
        QTest::newRow("default CN") << Default_Document("Default_CN.PF");
        QTest::newRow("random") << Random_Document(11);
        QTest::newRow("sample") << Block_Document(Sample_Block());
    }
    void Open_Save_Changes_Nothing()
    {
        QFETCH(QByteArray, document);
        QVERIFY(!document.isEmpty());
        DATA_FILE_READ_WRITE image;
        Set_Text(image, document);
        const QString before = image.Ram_File_Text;
        TWO_TONE_FORM page;
        for (int pass = 0; pass < 2; ++pass) {
            page.Set_Windows_Data_From_SP_Read(&image);
            page.Save_Windows_Data_To_Ram(&image);
            QCOMPARE(image.Ram_File_Text, before);
        }
    }

    void Edit_Save_Reload()
    {
        DATA_FILE_READ_WRITE image;
        Set_Text(image, Default_Document());
        const QByteArray outside = Bytes(image, 0x8000, Block - 0x8000) + Bytes(image, Block + Len, 0x1000);
        {
            TWO_TONE_FORM page;
            page.Set_Windows_Data_From_SP_Read(&image);
            Child<QComboBox>(&page, "comboBox_6")->setCurrentIndex(1);
            Child<QComboBox>(&page, "comboBox_5")->setCurrentIndex(35);
            Child<QComboBox>(&page, "comboBox_1")->setCurrentIndex(5);
            Child<QComboBox>(&page, "comboBox_4")->setCurrentIndex(20);
            Encode(&page)->item(0, 0)->setText(QStringLiteral("1000.5"));
            Encode(&page)->item(0, 1)->setText(QStringLiteral("2000"));
            Encode(&page)->item(15, 0)->setText(QStringLiteral("288"));
            Encode(&page)->item(15, 2)->setText(QStringLiteral("LAST-F"));
            Decode(&page)->item(9, 0)->setText(QStringLiteral("3106"));
            Decode(&page)->item(9, 3)->setText(QStringLiteral("D9"));
            page.Save_Windows_Data_To_Ram(&image);
        }
        QCOMPARE(Bytes(image, Block, 6).toHex(), QByteArray("012305000014"));
        QCOMPARE(Bytes(image, Block + 10, 12).toHex(), (Le(10005) + Le(20000) + QByteArray("2TENC-00")).toHex());
        QCOMPARE(Bytes(image, Block + 10 + 12 * 15, 12).toHex(),
                 (Le(2880) + Le(0) + QByteArray("LAST-F\0\0", 8)).toHex());
        QCOMPARE(Bytes(image, Block + 256 + 14 * 9, 14).toHex(),
                 (Le(31060) + Le(0) + QByteArray(1, 0) + QByteArray("D9\0\0\0\0\0\0", 8) + '\xFF').toHex());
        QCOMPARE(Bytes(image, Block + 10 + 12, 12), QByteArray(12, char(0xFF)));
        QCOMPARE(Bytes(image, 0x8000, Block - 0x8000) + Bytes(image, Block + Len, 0x1000), outside);

        TWO_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&image);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_6")->currentIndex(), 1);
        QCOMPARE(Child<QComboBox>(&page, "comboBox_5")->currentText(), QStringLiteral("300S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_1")->currentText(), QStringLiteral("1.0S"));
        QCOMPARE(Child<QComboBox>(&page, "comboBox_2")->currentIndex(), 0);
        QCOMPARE(Column_Texts(Encode(&page), 0).first(), QStringLiteral("1000.5"));
        QCOMPARE(Encode(&page)->item(0, 1)->text(), QStringLiteral("2000.0"));
        QCOMPARE(Encode(&page)->item(15, 2)->text(), QStringLiteral("LAST-F"));
        QCOMPARE(Decode(&page)->item(9, 2)->text(), QStringLiteral("无"));
        QCOMPARE(Decode(&page)->item(9, 3)->text(), QStringLiteral("D9"));
    }

    // Loading a second document shows exactly what loading it alone shows.
    void Second_Load_Leaves_Nothing_Behind()
    {
        DATA_FILE_READ_WRITE first;
        Set_Text(first, Block_Document(Sample_Block()));
        DATA_FILE_READ_WRITE second;
        Set_Text(second, Default_Document());
        TWO_TONE_FORM page;
        page.Set_Windows_Data_From_SP_Read(&first);
        QCOMPARE(Encode(&page)->item(1, 0)->text(), QStringLiteral("1000.0"));
        page.Set_Windows_Data_From_SP_Read(&second);
        TWO_TONE_FORM alone;
        alone.Set_Windows_Data_From_SP_Read(&second);
        QCOMPARE(All_Texts(Encode(&page)), All_Texts(Encode(&alone)));
        QCOMPARE(All_Texts(Decode(&page)), All_Texts(Decode(&alone)));
        QCOMPARE(All_Texts(Encode(&page)).join(QString()), QString());
    }

    void Row_Highlight()
    {
        TWO_TONE_FORM page;
        QTableWidget *table = Encode(&page);
        table->setCurrentCell(3, 0);
        table->setCurrentCell(7, 1);
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(table->item(7, column)->background().color(), QColor(223, 223, 223));
            QCOMPARE(table->item(3, column)->background().color(), QColor(255, 255, 255));
        }
        QCOMPARE(table->item(0, 0)->background().style(), Qt::NoBrush);
        table->setCurrentCell(7, 2);
        QCOMPARE(table->item(7, 0)->background().color(), QColor(223, 223, 223));
    }

    void Language_Switch_Keeps_Values()
    {
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
        MainWindow window;
        window.Ensure_Page(Two_Tone_Page);
        auto *page = qobject_cast<TWO_TONE_FORM *>(window.Page(Two_Tone_Page));
        QVERIFY(page);
        Child<QComboBox>(page, "comboBox_6")->setCurrentIndex(1);
        Child<QComboBox>(page, "comboBox_3")->setCurrentIndex(7);
        Encode(page)->item(2, 0)->setText(QStringLiteral("1500"));
        Decode(page)->item(4, 0)->setText(QStringLiteral("700"));
        Decode(page)->item(4, 2)->setText(QStringLiteral("提示音"));
        window.Switch_Language(QStringLiteral("ENGLISH"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_6")->currentText(), QStringLiteral("On"));
        QCOMPARE(Child<QComboBox>(page, "comboBox_3")->currentText(), QStringLiteral("1.2S"));
        QCOMPARE(Encode(page)->item(2, 0)->text(), QStringLiteral("1500.0"));
        QCOMPARE(Encode(page)->item(2, 2)->text(), QStringLiteral("2TENC-02"));
        QCOMPARE(Decode(page)->item(4, 0)->text(), QStringLiteral("700.0"));
        QCOMPARE(Decode(page)->item(4, 2)->text(), QStringLiteral("Alert Tone"));
        QCOMPARE(Decode(page)->horizontalHeaderItem(3)->text(), QStringLiteral("    Name    "));
    }
};

QTEST_MAIN(Tst_Two_Tone_Page)
#include "tst_two_tone_page.moc"
