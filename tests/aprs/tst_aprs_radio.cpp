// The APRS and GPS pages over a memory read from the simulated radio: reading, saving and writing
// change nothing the user did not touch, and the user's edits reach the radio.

#include "dialog_answer.h"
#include "radio_round_trip.h"
#include "run_folder.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"

#include "aprs/aprs_basic_page.h"
#include "aprs/aprs_form.h"
#include "aprs/gps_form.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTest>

namespace {

constexpr int Start = Radio_Round_Trip::Start;
constexpr int Length = Radio_Round_Trip::Length;
// These two are addresses in the radio, not offsets into the byte arrays, so each use on an array
// subtracts Start first.
constexpr int Aprs = Memory_Map::Aprs_Settings;
constexpr int Func = Memory_Map::Function_Settings;

// The default document with a station set up: call sign, symbol, beacon channel, GPS on.
QByteArray Radio_Memory()
{
    // Each patch replaces as many bytes as it puts in, so the array keeps its length and later
    // offsets stay right.
    QByteArray memory;
    int missing = 0;
    Sim_Record_Bytes(Shipped_Default(QStringLiteral("Default_EN.PF")), Start, Length, &memory, &missing);
    auto put = [&memory](int address, const QByteArray &bytes) { memory.replace(address - Start, bytes.size(), bytes); };
    // The explicit length 9 is needed because the text holds a zero byte, where a plain C string
    // would end and lose the last two bytes.
    put(Aprs, QByteArray("BG7XYZ\x09\x00\x1D", 9));
    put(Aprs + 40, QByteArray::fromHex("089B3770FF0102010800"));
    put(Aprs + 200, QByteArray::fromHex("00"));
    put(Aprs + 235, QByteArray::fromHex("00"));
    // fromHex skips the space, so this is eight bytes, the last one 01.
    put(Aprs + 255, QByteArray::fromHex("01574944453100 01"));
    // GPS switch 1, systems value 6 (all three) and time zone index 0x1B = 27, which the page
    // shows as UTC+08:00.
    put(Func + 1, QByteArray::fromHex("01061B"));
    return memory;
}

} // namespace

class Tst_Aprs_Radio : public QObject
{
    Q_OBJECT

private slots:
    void read_save_and_write_back();
    void page_tree_selects_sub_pages();
};

// One pass through read, save, edit and write. The same memory array is the reference for both
// comparisons, so it stays const and the edits go into a copy.
void Tst_Aprs_Radio::read_save_and_write_back()
{
    QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
    Radio_Round_Trip trip(QStringLiteral("CHINESE"));
    const Run_Folder &folder = trip.Folder;
    QVERIFY(folder.Is_Valid());
    // Set before the window is constructed, as in the other test.
    folder.Set_Setting(Settings_Key::FUNCTION_GPS(), true);

    const QByteArray memory = Radio_Memory();
    QVERIFY2(trip.Start_Radio(memory), qPrintable(trip.Error()));

    MainWindow window;
    window.Ensure_Page(APRS_Page);
    window.Ensure_Page(GPS_Page);
    // The casts give null for an absent page or one of another type, and the check below stops the
    // test before either pointer is used.
    auto *aprs = qobject_cast<APRS_FORM *>(window.Page(APRS_Page));
    auto *gps = qobject_cast<GPS_FORM *>(window.Page(GPS_Page));
    QVERIFY(aprs && gps);

    trip.Read(window);
    // Only the start of the message is compared. On failure the whole text is printed.
    QVERIFY2(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("读频成功")),
             qPrintable(Dialog_Answer::Seen_Boxes().last()));
    QCOMPARE(aprs->Basic_Page->findChild<QLineEdit *>("lineEdit_1")->text(), QString("BG7XYZ"));
    QCOMPARE(gps->findChild<QComboBox *>("comboBox_3")->currentText(), QString("UTC+08:00"));
    QVERIFY(gps->findChild<QCheckBox *>("checkBox_3")->isChecked());

    // Saving what was read changes no byte of the memory.
    const QString saved = folder.File(QStringLiteral("saved.PF"));
    QVERIFY(window.Save_Windows_Data_To_File(saved));
    QByteArray bytes;
    int missing = 0;
    QVERIFY(Sim_Record_Bytes(saved, Start, Length, &bytes, &missing));
    // Checked before the bytes, so that the comparison covers the full range from Start.
    QCOMPARE(missing, 0);
    QVERIFY(bytes == memory);

    // Edits go to the radio, nothing else changes.
    QLineEdit *call = aprs->Basic_Page->findChild<QLineEdit *>("lineEdit_1");
    // Typed as key presses, so the text passes through the field's own input handling, which
    // setText would bypass. The new call sign has six characters like the old one, so the bytes 09
    // 00 1D behind it must survive.
    call->clear();
    QTest::keyClicks(call, "BH4ABC");
    // Index 0 must turn the byte at Func + 1 from 01 into 00 and leave the systems and zone bytes
    // behind it at 06 and 1B.
    gps->findChild<QComboBox *>("comboBox_1")->setCurrentIndex(0);
    trip.Write(window);
    QVERIFY2(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("写频成功")),
             qPrintable(Dialog_Answer::Seen_Boxes().last()));
    // The radio is stopped before its memory is fetched. The fetch then overwrites bytes, which
    // held the saved file until here.
    QVERIFY(trip.Stop_Radio());
    QVERIFY(trip.Written_Memory(&bytes, &missing));
    QByteArray expected = memory;
    expected.replace(Aprs - Start, 6, QByteArray("BH4ABC"));
    expected[Func + 1 - Start] = 0;
    // Compared byte by byte so that a failure names the radio address and both values. The quint8
    // casts keep a byte such as FF from printing as a negative number where char is signed.
    for (int i = 0; i < Length; ++i) {
        if (bytes[i] != expected[i])
            QFAIL(qPrintable(QString("radio byte 0x%1 is %2, expected %3")
                                 .arg(Start + i, 0, 16)
                                 .arg(quint8(bytes[i]), 2, 16, QChar('0'))
                                 .arg(quint8(expected[i]), 2, 16, QChar('0'))));
    }
    QCOMPARE(Dialog_Answer::Pending(), 0);
}

// Needs no radio and never calls Ensure_Page: selecting a tree item must itself bring up the right
// form.
void Tst_Aprs_Radio::page_tree_selects_sub_pages()
{
    // Declared before the window, so it is destroyed after it.
    Sim_Work_Dir folder;
    folder.Set_Setting(Settings_Key::FUNCTION_GPS(), true);
    MainWindow window;
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(tree && pages);
    // value(0) gives null when nothing matches, so a missing item fails the check below instead of
    // reading past an empty list.
    QTreeWidgetItem *aprs_item = tree->findItems(QStringLiteral("APRS"), Qt::MatchExactly).value(0);
    QVERIFY(aprs_item && aprs_item->childCount() == 4);
    // Out of order on purpose of coverage: each step changes the selection, and starting at 2
    // means a sub-page stack stuck on its first page fails at once.
    for (int i : {2, 0, 3, 1}) {
        tree->setCurrentItem(aprs_item->child(i));
        auto *aprs = qobject_cast<APRS_FORM *>(pages->currentWidget());
        QVERIFY(aprs);
        // The form's inner stack has the same object name as the window's, so the search starts
        // from the form. The child's position in the tree must equal the sub-page index.
        QCOMPARE(aprs->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), i);
    }
    QTreeWidgetItem *gps_item = tree->findItems(QStringLiteral("GPS"), Qt::MatchExactly).value(0);
    QVERIFY(gps_item);
    tree->setCurrentItem(gps_item);
    QVERIFY(qobject_cast<GPS_FORM *>(pages->currentWidget()));
    // Created on selection and loaded at once from the default document.
    QCOMPARE(pages->currentWidget()->findChild<QComboBox *>(QStringLiteral("comboBox_3"))->currentText(),
             QString("UTC"));
}

// The pages are widgets, so this main creates a full QApplication.
QTEST_MAIN(Tst_Aprs_Radio)
#include "tst_aprs_radio.moc"
