// The batch update's file choice as a plan, without widgets: file kinds, the eight flash rows,
// drops, version packages against the manual choice, and the order a radio is given.

#include "update/update_plan.h"

#include <QTest>

namespace {

const QString Custom = QStringLiteral("custom");
const QString Notice = QStringLiteral("automatic");

Version_Package Package(const QString &version, const QString &firmware, const QStringList &data)
{
    return Version_Package{version, firmware, data};
}

// Fills the rows named by number ("1,3") with "r1.Dat", "r3.Dat".
void Fill(Update_Plan *plan, const QString &rows)
{
    for (const QString &n : rows.split(QLatin1Char(','), Qt::SkipEmptyParts))
        plan->Flash_Row_Set(n.toInt(), QStringLiteral("r%1.Dat").arg(n));
}

// "0:a.fir 3:b.Dat": the row each dropped file goes to (0 for the firmware check).
QString Steps_Text(const Drop_Plan &drop)
{
    QStringList steps;
    for (const Drop_Step &step : drop.Steps)
        steps.append(QStringLiteral("%1:%2").arg(step.Row).arg(step.Path));
    return steps.join(QLatin1Char(' '));
}

} // namespace

class Tst_Update_Plan : public QObject
{
    Q_OBJECT

private slots:
    void file_kinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("firmware");
        QTest::addColumn<bool>("flash");
        QTest::newRow("fir") << "/a/app.fir" << true << false;
        QTest::newRow("FIR in capitals") << "A.FIR" << true << false;
        QTest::newRow("Dat") << "b.Dat" << false << true;
        QTest::newRow("DAT") << "d.DAT" << false << true;
        QTest::newRow("pf") << "c.pf" << false << true;
        QTest::newRow("PF document") << "Font 1.0.1.PF" << false << true;
        QTest::newRow("fir.bak") << "n.fir.bak" << false << false;
        QTest::newRow("other suffix") << "x.txt" << false << false;
        QTest::newRow("no suffix") << "plain" << false << false;
        QTest::newRow("a folder named .fir") << "dir.fir/file" << false << false;
    }

    void file_kinds()
    {
        QFETCH(QString, path);
        QFETCH(bool, firmware);
        QFETCH(bool, flash);
        QCOMPARE(Is_Firmware_File(path), firmware);
        QCOMPARE(Is_Flash_Data_File(path), flash);
    }

    void hardware_version_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("text");
        QTest::newRow("as built") << QStringList{"2", "3", "0"} << "020300";
        QTest::newRow("two digits stay") << QStringList{"10", "3", "99"} << "100399";
        QTest::newRow("none") << QStringList() << "";
    }

    void hardware_version()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, text);
        QCOMPARE(Hardware_Version_Text(parts), text);
    }

    void rows_shown_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none") << "" << "" << 1 << QStringList();
        QTest::newRow("row 1") << "1" << "" << 2 << QStringList{"r1.Dat"};
        QTest::newRow("all eight, no ninth") << "1,2,3,4,5,6,7,8" << "" << 8
                                             << QStringList{"r1.Dat", "r2.Dat", "r3.Dat", "r4.Dat",
                                                            "r5.Dat", "r6.Dat", "r7.Dat", "r8.Dat"};
        QTest::newRow("a gap stays in its place") << "1,2,3,4,5" << "3" << 6
                                                  << QStringList{"r1.Dat", "r2.Dat", "r4.Dat", "r5.Dat"};
        QTest::newRow("only row 4") << "4" << "" << 5 << QStringList{"r4.Dat"};
        QTest::newRow("the last row emptied") << "1,2,3,4,5,6,7,8" << "8,7,6" << 6
                                              << QStringList{"r1.Dat", "r2.Dat", "r3.Dat", "r4.Dat", "r5.Dat"};
        QTest::newRow("rows outside 1 to 8 are none") << "0,9" << "" << 1 << QStringList();
    }

    void rows_shown()
    {
        QFETCH(QString, filled);
        QFETCH(QString, cleared);
        QFETCH(int, shown);
        QFETCH(QStringList, files);
        Update_Plan plan(Custom, Notice);
        Fill(&plan, filled);
        for (const QString &n : cleared.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QVERIFY(plan.Flash_Row_Clear(n.toInt()));
        QCOMPARE(plan.Rows_Shown(), shown);
        QCOMPARE(plan.Flash_File_List(), files);
    }

    void row_numbers_checked()
    {
        Update_Plan plan(Custom, Notice);
        QVERIFY(!plan.Flash_Row_Set(0, QStringLiteral("a.Dat")));
        QVERIFY(!plan.Flash_Row_Set(9, QStringLiteral("a.Dat")));
        QVERIFY(!plan.Flash_Row_Clear(-1));
        QVERIFY(plan.Flash_Row_Set(8, QStringLiteral("a.Dat")));
        // An empty path clears the row, as a cancelled file dialog does.
        QVERIFY(plan.Flash_Row_Set(8, QString()));
        QVERIFY(plan.Flash_File_List().isEmpty());
        QVERIFY(!plan.Start_Allowed());
        plan.Firmware_Set(QStringLiteral("app.Fir"));
        QVERIFY(plan.Start_Allowed());
        plan.Firmware_Set(QString());
        QVERIFY(plan.Firmware_Text().isEmpty());
        QVERIFY(!plan.Start_Allowed());
    }

    void drops_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<bool>("acceptable");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("overflow");
        QTest::newRow("firmware") << "" << QStringList{"A.FIR"} << true << "0:A.FIR" << false;
        QTest::newRow("flash files fill rows in order") << "" << QStringList{"b.Dat", "c.pf"} << true
                                                        << "1:b.Dat 2:c.pf" << false;
        QTest::newRow("others skipped") << "" << QStringList{"x.txt", "b.Dat", "e.fir", "n.fir.bak"} << true
                                        << "1:b.Dat 0:e.fir" << false;
        QTest::newRow("the same file twice takes two rows") << "" << QStringList{"b.Dat", "b.Dat"} << true
                                                             << "1:b.Dat 2:b.Dat" << false;
        QTest::newRow("gaps first") << "1,2,4" << QStringList{"b.Dat", "c.Dat"} << true << "3:b.Dat 5:c.Dat"
                                    << false;
        QTest::newRow("nine onto empty rows")
            << "" << QStringList{"1.Dat", "2.Dat", "3.Dat", "4.Dat", "5.Dat", "6.Dat", "7.Dat", "8.Dat", "9.Dat"}
            << true << "1:1.Dat 2:2.Dat 3:3.Dat 4:4.Dat 5:5.Dat 6:6.Dat 7:7.Dat 8:8.Dat" << true;
        QTest::newRow("full rows, firmware still taken") << "1,2,3,4,5,6,7,8" << QStringList{"b.Dat", "a.fir"}
                                                          << true << "0:a.fir" << true;
        QTest::newRow("nothing of ours") << "" << QStringList{"n.fir.bak", "plain"} << false << "" << false;
        QTest::newRow("nothing") << "" << QStringList() << false << "" << false;
    }

    void drops()
    {
        QFETCH(QString, filled);
        QFETCH(QStringList, dropped);
        QFETCH(bool, acceptable);
        QFETCH(QString, steps);
        QFETCH(bool, overflow);
        Update_Plan plan(Custom, Notice);
        Fill(&plan, filled);
        QCOMPARE(plan.Drop_Acceptable(dropped, false), acceptable);
        QVERIFY(!plan.Drop_Acceptable(dropped, true));
        const Drop_Plan drop = plan.Plan_Drop(dropped);
        QCOMPARE(Steps_Text(drop), steps);
        QCOMPARE(drop.Overflow, overflow);
    }

    void packages_and_the_manual_choice()
    {
        Update_Plan plan(Custom, Notice);
        QCOMPARE(plan.Items(), QStringList{Custom});
        QCOMPARE(plan.Selected(), 0);
        QVERIFY(!plan.Package_Mode());

        plan.Set_Packages({Package(QStringLiteral("1.0.10"), QString(), {QStringLiteral("/p10/Font 1.0.1.PF")}),
                           Package(QStringLiteral("1.0.5"), QStringLiteral("/p5/app.Fir"),
                                   {QStringLiteral("/p5/Radio Image 1.2.3.dat")})});
        QCOMPARE(plan.Items(), (QStringList{QStringLiteral("1.0.10"), QStringLiteral("1.0.5"), Custom}));
        QCOMPARE(plan.Item_Of(QStringLiteral("1.0.5")), 1);
        QCOMPARE(plan.Item_Of(Custom), 2);
        // A saved version that is gone, or differs in case or spaces, selects the newest package.
        QCOMPARE(plan.Item_Of(QStringLiteral("9.9.9")), 0);
        QCOMPARE(plan.Item_Of(QStringLiteral("CUSTOM")), 0);
        QCOMPARE(plan.Item_Of(QStringLiteral(" 1.0.5")), 0);

        plan.Select(2);
        QVERIFY(!plan.Package_Mode());
        plan.Firmware_Set(QStringLiteral("/m/app.Fir"));
        plan.Flash_Row_Set(1, QStringLiteral("/m/a.Dat"));
        plan.Flash_Row_Set(2, QStringLiteral("/m/b.Dat"));
        QCOMPARE(plan.Rows_Shown(), 3);

        plan.Select(0);
        QVERIFY(plan.Package_Mode());
        QCOMPARE(plan.Selected_Text(), QStringLiteral("1.0.10"));
        QCOMPARE(plan.Firmware_Text(), QStringLiteral("1.0.10"));
        QCOMPARE(plan.Flash_Text(1), Notice);
        QCOMPARE(plan.Flash_Text(2), QStringLiteral("/m/b.Dat"));
        QCOMPARE(plan.Rows_Shown(), 1);
        QCOMPARE(plan.MCU_File_Name(), QString());
        QCOMPARE(plan.Flash_File_List(), QStringList{QStringLiteral("/p10/Font 1.0.1.PF")});
        QVERIFY(plan.Start_Allowed());
        QVERIFY(!plan.Drop_Acceptable({QStringLiteral("/m/c.Dat")}, false));
        plan.Select(1);
        QCOMPARE(plan.Firmware_Text(), QStringLiteral("1.0.5"));
        QCOMPARE(plan.MCU_File_Name(), QStringLiteral("/p5/app.Fir"));

        plan.Select(2);
        QCOMPARE(plan.Firmware_Text(), QStringLiteral("/m/app.Fir"));
        QCOMPARE(plan.Flash_Text(1), QStringLiteral("/m/a.Dat"));
        QCOMPARE(plan.MCU_File_Name(), QStringLiteral("/m/app.Fir"));
        QCOMPARE(plan.Flash_File_List(), (QStringList{QStringLiteral("/m/a.Dat"), QStringLiteral("/m/b.Dat")}));
        QCOMPARE(plan.Rows_Shown(), 3);

        // No item at all is manual mode too.
        plan.Select(-1);
        QVERIFY(!plan.Package_Mode());
        QCOMPARE(plan.Selected_Text(), QString());
    }

    // A row set while the package texts show goes into the row until the next rebuild, but not into
    // the manual choice, which comes back with manual mode.
    void package_texts_keep_the_manual_choice()
    {
        Update_Plan plan(Custom, Notice);
        plan.Set_Packages({Package(QStringLiteral("2.0.0"), QStringLiteral("/p/app.Fir"), {})});
        plan.Select(1);
        plan.Flash_Row_Set(1, QStringLiteral("/m/a.Dat"));
        plan.Select(0);
        plan.Flash_Row_Set(1, QStringLiteral("/x/other.Dat"));
        plan.Firmware_Set(QStringLiteral("/x/other.Fir"));
        QCOMPARE(plan.Flash_Text(1), QStringLiteral("/x/other.Dat"));
        // The next rebuild of the file area shows the package texts again.
        plan.Mode_Texts_Update();
        QCOMPARE(plan.Firmware_Text(), QStringLiteral("2.0.0"));
        QCOMPARE(plan.Flash_Text(1), Notice);
        // What is written is the package's, whatever the rows show.
        QCOMPARE(plan.MCU_File_Name(), QStringLiteral("/p/app.Fir"));
        QVERIFY(plan.Flash_File_List().isEmpty());
        plan.Select(1);
        QCOMPARE(plan.Firmware_Text(), QString());
        QCOMPARE(plan.Flash_Text(1), QStringLiteral("/m/a.Dat"));
    }

    void orders_data()
    {
        QTest::addColumn<bool>("package");
        QTest::addColumn<bool>("write_option");
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<bool>("version_check");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("flash");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("check_sent");
        QTest::newRow("manual, as built") << false << false << true << false << "/m/app.Fir"
                                          << QStringList{"/m/a.Dat"} << "" << false;
        QTest::newRow("manual with the reminder") << false << true << false << true << "/m/app.Fir"
                                                  << QStringList{"/m/a.Dat"} << "" << true;
        QTest::newRow("package: no reminder") << true << true << true << true << "/p/app.Fir"
                                              << QStringList{"/p/Font 1.0.1.PF"} << "3.1.0" << false;
    }

    void orders()
    {
        QFETCH(bool, package);
        QFETCH(bool, write_option);
        QFETCH(bool, reboot);
        QFETCH(bool, version_check);
        QFETCH(QString, firmware);
        QFETCH(QStringList, flash);
        QFETCH(QString, target);
        QFETCH(bool, check_sent);
        Update_Plan plan(Custom, Notice);
        plan.Set_Packages({Package(QStringLiteral("3.1.0"), QStringLiteral("/p/app.Fir"),
                                   {QStringLiteral("/p/Font 1.0.1.PF")})});
        plan.Select(1);
        plan.Firmware_Set(QStringLiteral("/m/app.Fir"));
        plan.Flash_Row_Set(1, QStringLiteral("/m/a.Dat"));
        plan.Select(package ? 0 : 1);
        Update_Options options;
        options.Write_Option = write_option;
        options.Reboot = reboot;
        options.Version_Check = version_check;
        options.Hardware_Version = QStringLiteral("020300");
        const Update_Order order = plan.Order(options);
        QCOMPARE(order.MCU_File_Name, firmware);
        QCOMPARE(order.Flash_File_List, flash);
        QCOMPARE(order.Auto_Mode, package);
        QCOMPARE(order.Target_Firmware_Version, target);
        QCOMPARE(order.Write_Option, write_option);
        QCOMPARE(order.Reboot, reboot);
        QCOMPARE(order.MCU_Version_Check, check_sent);
        QCOMPARE(order.Hardware_Version, QStringLiteral("020300"));
    }
};

QTEST_GUILESS_MAIN(Tst_Update_Plan)
#include "tst_update_plan.moc"
