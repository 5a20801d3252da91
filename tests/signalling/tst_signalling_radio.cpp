// The DTMF and 2-tone pages on the road to the radio and back: read from the simulated radio,
// edit, write, save, reopen.

#include "dialog_answer.h"
#include "page_widgets.h"
#include "radio_round_trip.h"
#include "run_folder.h"
#include "signalling_fixtures.h"
#include "sim_radio_process.h"

#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "signalling/dtmf_form.h"
#include "signalling/two_tone_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using namespace Signalling_Fixture;

namespace {

constexpr int Start = Radio_Round_Trip::Start;
constexpr int Length = Radio_Round_Trip::Length;
constexpr int Dtmf = Memory_Map::Dtmf_Settings;
constexpr int Two_Tone = Memory_Map::Two_Tone_Settings;

QByteArray Le(int value)
{
    return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char((value >> 8) & 0xFF));
}

// The radio's memory: the default document with a few signalling values of its own.
QByteArray Radio_Memory()
{
    DATA_FILE_READ_WRITE image;
    Set_Text(image, Default_Document());
    QByteArray memory = Bytes(image, Start, Length);
    memory.replace(Dtmf - Start, 8, Code_Field("4711", 8));
    memory[Dtmf - Start + 21] = 3;
    memory.replace(Dtmf - Start + 64, 24, Code_Field("123#", 24));
    memory.replace(Two_Tone - Start + 10, 12, Le(15000) + Le(0) + QByteArray("RADIO\0\0\0", 8));
    return memory;
}

} // namespace

class Tst_Signalling_Radio : public QObject
{
    Q_OBJECT

private slots:
    void Read_Edit_Write_Save_Reopen()
    {
        QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
        Radio_Round_Trip trip(QStringLiteral("ENGLISH"), Radio_Round_Trip::Shipped_Frames_Short_Waits());
        const Run_Folder &folder = trip.Folder;
        QVERIFY(folder.Is_Valid());
        const QByteArray radio = Radio_Memory();
        QVERIFY2(trip.Start_Radio(radio), qPrintable(trip.Error()));

        MainWindow window;
        window.Ensure_Page(Dtmf_Page);
        window.Ensure_Page(Two_Tone_Page);
        auto *dtmf = qobject_cast<DTMF_FORM *>(window.Page(Dtmf_Page));
        auto *two_tone = qobject_cast<TWO_TONE_FORM *>(window.Page(Two_Tone_Page));
        QVERIFY(dtmf && two_tone);

        trip.Read(window);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("Read successful!")),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        QCOMPARE(Child<QLineEdit>(dtmf, "lineEdit_3")->text(), QStringLiteral("4711"));
        QCOMPARE(Child<QComboBox>(dtmf, "comboBox_1")->currentText(), QStringLiteral("200ms"));
        QCOMPARE(Child<QLineEdit>(dtmf, "lineEdit_41")->text(), QStringLiteral("123#"));
        QTableWidget *encode = Child<QTableWidget>(two_tone, "tableWidget");
        QTableWidget *decode = Child<QTableWidget>(two_tone, "tableWidget_2");
        QCOMPARE(encode->item(0, 0)->text(), QStringLiteral("1500.0"));
        QCOMPARE(encode->item(0, 2)->text(), QStringLiteral("RADIO"));

        Child<QLineEdit>(dtmf, "lineEdit_3")->setText(QStringLiteral("12345678"));
        Child<QLineEdit>(dtmf, "lineEdit_47")->setText(QStringLiteral("*7#"));
        Child<QComboBox>(dtmf, "comboBox_15")->setCurrentIndex(2);
        Child<QLineEdit>(dtmf, "lineEdit_59")->setText(QStringLiteral("99"));
        Child<QLineEdit>(dtmf, "lineEdit_6")->setText(QStringLiteral("0000"));
        encode->item(3, 0)->setText(QStringLiteral("1234.5"));
        encode->item(3, 1)->setText(QStringLiteral("2345.6"));
        decode->item(8, 0)->setText(QStringLiteral("800"));
        decode->item(8, 3)->setText(QStringLiteral("GATE"));
        Child<QComboBox>(two_tone, "comboBox_4")->setCurrentIndex(7);

        trip.Write(window);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        QVERIFY2(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("Write successful!")),
                 qPrintable(Dialog_Answer::Seen_Boxes().last()));
        QVERIFY(trip.Stop_Radio());

        QByteArray written;
        int missing = -1;
        QVERIFY(trip.Written_Memory(&written, &missing));
        QCOMPARE(missing, 0);
        auto at = [&written](int address, int count) { return written.mid(address - Start, count); };
        QCOMPARE(at(Dtmf, 8), QByteArray("12345678"));
        QCOMPARE(at(Dtmf + 21, 1), QByteArray(1, 3));
        QCOMPARE(at(Dtmf + 64, 24), Code_Field("123#", 24));
        QCOMPARE(at(Dtmf + 208, 24), Code_Field("*7#", 24));
        QCOMPARE(at(Dtmf + 499, 1), QByteArray(1, 2));
        QCOMPARE(at(Dtmf + 524, 24), Code_Field("99", 24));
        QCOMPARE(at(Dtmf + 900, 24), Code_Field("0000", 24));
        QCOMPARE(at(Two_Tone + 5, 1), QByteArray(1, 7));
        QCOMPARE(at(Two_Tone + 10, 12), Le(15000) + Le(0) + QByteArray("RADIO\0\0\0", 8));
        QCOMPARE(at(Two_Tone + 10 + 36, 12), Le(12345) + Le(23456) + QByteArray("2TENC-03"));
        QCOMPARE(at(Two_Tone + 256 + 14 * 8, 13), Le(8000) + Le(0) + QByteArray(1, 0) + QByteArray("GATE\0\0\0\0", 8));
        // Nothing else of the two blocks moved.
        QByteArray expected = radio.mid(Dtmf - Start, 0x1000);
        for (const auto &field : {qMakePair(0, 8), qMakePair(208, 24), qMakePair(499, 1), qMakePair(524, 24),
                                  qMakePair(900, 24), qMakePair(0x800 + 5, 1), qMakePair(0x800 + 46, 12),
                                  qMakePair(0x800 + 256 + 112, 14)})
            expected.replace(field.first, field.second, written.mid(Dtmf - Start + field.first, field.second));
        QCOMPARE(written.mid(Dtmf - Start, 0x1000).toHex(), expected.toHex());

        // Saved as a document and opened again in a fresh window: every value is back.
        const QString document = folder.File(QStringLiteral("Data Files/signalling.PF"));
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(window.Save_Document(document));
        MainWindow reopened;
        reopened.Open_Data_File(document, true);
        reopened.Ensure_Page(Dtmf_Page);
        reopened.Ensure_Page(Two_Tone_Page);
        QWidget *dtmf_again = reopened.Page(Dtmf_Page);
        QWidget *two_tone_again = reopened.Page(Two_Tone_Page);
        QCOMPARE(Child<QLineEdit>(dtmf_again, "lineEdit_3")->text(), QStringLiteral("12345678"));
        QCOMPARE(Child<QLineEdit>(dtmf_again, "lineEdit_47")->text(), QStringLiteral("*7#"));
        QCOMPARE(Child<QComboBox>(dtmf_again, "comboBox_15")->currentText(), QStringLiteral("TX End"));
        QCOMPARE(Child<QLineEdit>(dtmf_again, "lineEdit_6")->text(), QStringLiteral("0000"));
        QCOMPARE(Child<QTableWidget>(two_tone_again, "tableWidget")->item(3, 1)->text(), QStringLiteral("2345.6"));
        QCOMPARE(Child<QTableWidget>(two_tone_again, "tableWidget_2")->item(8, 2)->text(), QStringLiteral("None"));
        QCOMPARE(Child<QTableWidget>(two_tone_again, "tableWidget_2")->item(8, 3)->text(), QStringLiteral("GATE"));
        QCOMPARE(Child<QComboBox>(two_tone_again, "comboBox_4")->currentText(), QStringLiteral("0.7S"));
        QCOMPARE(Dialog_Answer::Pending(), 0);
    }
};

QTEST_MAIN(Tst_Signalling_Radio)
#include "tst_signalling_radio.moc"
