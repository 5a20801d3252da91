// The states of a radio in a batch update: their numbers as the worker reports them, the reports
// read back, and which states count as updating or final for the window's rules.

#include "update/update_report.h"

#include <QTest>

// Checks that each listed device state and its decimal report text convert into each other, and
// that the two predicates sort the states as the table says. A data method fills a table, and the
// test method of the same name runs once per row, fetching the columns by name. The declaration
// below lets the enum travel through the QVariant-based columns as a type of its own.
Q_DECLARE_METATYPE(Device_Update_State)

class Tst_Device_State : public QObject
{
    Q_OBJECT

private slots:
    void numbers_and_kinds_data()
    {
        QTest::addColumn<Device_Update_State>("state");
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("updating");
        QTest::addColumn<bool>("final");
        using S = Device_Update_State;
        QTest::newRow("waiting") << S::Waiting << "0" << false << false;
        QTest::newRow("checking firmware") << S::Checking_Firmware << "1" << false << false;
        QTest::newRow("firmware check failed") << S::Firmware_Check_Failed << "2" << false << false;
        QTest::newRow("connecting") << S::Connecting << "3" << false << false;
        // Updating starts at Connected, 4, and ends with Writing_Options, 7; Connecting, 3, is
        // still outside.
        QTest::newRow("connected") << S::Connected << "4" << true << false;
        QTest::newRow("writing firmware") << S::Writing_Firmware << "5" << true << false;
        QTest::newRow("writing flash") << S::Writing_Flash << "6" << true << false;
        QTest::newRow("writing options") << S::Writing_Options << "7" << true << false;
        QTest::newRow("succeeded") << S::Succeeded << "8" << false << true;
        QTest::newRow("failed") << S::Failed << "9" << false << true;
        // Final covers 8 to 10. Free, 11, is neither updating nor final, so neither predicate is
        // the negation of the other.
        QTest::newRow("up to date") << S::Up_To_Date << "10" << false << true;
        QTest::newRow("free slot") << S::Free << "11" << false << false;
    }

    void numbers_and_kinds()
    {
        QFETCH(Device_Update_State, state);
        QFETCH(QString, report);
        QFETCH(bool, updating);
        QFETCH(bool, final);
        QCOMPARE(Device_State_Report_Text(state), report);
        // Free differs from the expected state in every row but the last, so in those rows a parse
        // that reports success without storing a state is caught.
        Device_Update_State back = Device_Update_State::Free;
        QVERIFY(Device_State_From_Report(report, &back));
        QCOMPARE(back, state);
        QCOMPARE(Device_State_Updating(state), updating);
        QCOMPARE(Device_State_Final(state), final);
    }

    void reports_refused_data()
    {
        QTest::addColumn<QString>("report");
        QTest::newRow("empty") << "";
        // The highest number in use is 11, so 12 is the first one above the range.
        QTest::newRow("past the last state") << "12";
        QTest::newRow("negative") << "-1";
        QTest::newRow("not a number") << "eight";
        QTest::newRow("hexadecimal") << "0x8";
        QTest::newRow("fraction") << "8.5";
    }

    void reports_refused()
    {
        QFETCH(QString, report);
        // None of the refused texts names state 4, Connected; finding it unchanged shows that a
        // refused report leaves the caller's value alone.
        Device_Update_State state = Device_Update_State::Connected;
        QVERIFY(!Device_State_From_Report(report, &state));
        QCOMPARE(state, Device_Update_State::Connected);
    }
};

QTEST_GUILESS_MAIN(Tst_Device_State)
#include "tst_device_state.moc"
