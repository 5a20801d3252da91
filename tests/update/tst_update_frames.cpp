// The frames of the bootloader and flash-data exchanges.

#include "link/clone_frame.h"
#include "update/update_frames.h"

#include <QTest>

using namespace Update_Frame;

Q_DECLARE_METATYPE(Update_Frame::Check)

namespace {

QString Radio_Frame(quint8 command, const QByteArray &payload)
{
    return QString::fromLatin1(Clone_Frame::Build(Clone_Frame::Radio_Head(), command, payload).toHex().toUpper());
}

} // namespace

class Tst_Update_Frames : public QObject
{
    Q_OBJECT

private slots:
    void pc_frames_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("payload");
        QTest::newRow("C0 00") << "C0" << "00";
        QTest::newRow("C1 item 00 at 14:05:09") << "C1" << "00140509";
        QTest::newRow("escaped bytes") << "E4" << "7A7D7F80FF007917";
        QTest::newRow("empty payload") << "E5" << "";
    }

    void pc_frames()
    {
        // The same frame as the clone protocol's byte codec builds.
        QFETCH(QString, command);
        QFETCH(QString, payload);
        const QByteArray bytes = Clone_Frame::Build(Clone_Frame::Pc_Head(), quint8(command.toUInt(nullptr, 16)),
                                                    QByteArray::fromHex(payload.toLatin1()));
        QCOMPARE(Pc_Frame(command, payload), QString::fromLatin1(bytes.toHex().toUpper()));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<Check>("result");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("payload");
        const QString c3 = Radio_Frame(0x3C, QByteArray::fromHex("0102FAFB0102FAFB"));
        QTest::newRow("3C with escaped bytes") << c3 << Check::Ok << "3C" << QByteArray::fromHex("0102FAFB0102FAFB");
        QTest::newRow("leading FE bytes shrink to one") << "FEFE" + c3 << Check::Ok << "3C"
                                                        << QByteArray::fromHex("0102FAFB0102FAFB");
        QTest::newRow("9C announcement") << Radio_Frame(0x9C, QByteArray(1, '\0')) << Check::Ok << "9C"
                                         << QByteArray(1, '\0');
        QTest::newRow("empty payload") << Radio_Frame(0x2C, QByteArray()) << Check::Ok << "2C" << QByteArray();
        QTest::newRow("time-out") << "Rx Time Out" << Check::Time_Out << "" << QByteArray();
        QTest::newRow("PC head") << QString(c3).replace(0, 6, QStringLiteral("FEEEEF")) << Check::Head_Tail << ""
                                 << QByteArray();
        QTest::newRow("no tail") << c3.left(c3.size() - 2) << Check::Head_Tail << "" << QByteArray();
        QString bad = c3;
        bad[bad.size() - 4] = bad.at(bad.size() - 4) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QTest::newRow("LRC") << bad << Check::Lrc << "" << QByteArray();
        QTest::newRow("too short for an LRC") << "FEEFEEFD" << Check::Head_Tail << "" << QByteArray();
    }

    void checks()
    {
        QFETCH(QString, rx);
        QFETCH(Check, result);
        QFETCH(QString, command);
        QFETCH(QByteArray, payload);
        const Checked checked = Check_Frame(rx);
        QCOMPARE(checked.Result, result);
        QCOMPARE(checked.Command, command);
        QCOMPARE(checked.Payload, payload);
        if (result == Check::Ok)
            QVERIFY(Check_Text(checked).startsWith(QLatin1String("FEEFEE") + command));
        else
            QVERIFY(Check_Text(checked).startsWith(QLatin1String("ERROR:")));
    }

    void bootloader_payloads()
    {
        QCOMPARE(Time_Field(QTime(14, 5, 9)), QStringLiteral("140509"));
        QCOMPARE(Info_Request_Payload(6, QStringLiteral("235959")), QStringLiteral("06235959"));
        QCOMPARE(Packet_Payload(3, 1, QStringLiteral("A1B2C3D4")), QStringLiteral("0003" "0001" "0004" "A1B2C3D4"));
        QCOMPARE(Packet_Payload(65535, 65535, QString(1024, QLatin1Char('0'))).left(12), QStringLiteral("FFFFFFFF0200"));
        QCOMPARE(Serial_Number_Text(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9, 123))),
                 QStringLiteral("000016C3EAD1C960"));
        QCOMPARE(Serial_Write_Payload(QByteArray::fromHex("4B56524F5054"), QStringLiteral("000016C3EAD1C960"),
                                      QStringLiteral("010000")),
                 QStringLiteral("4B56524F5054" "080FF880" "000B" "000016C3EAD1C960" "010000"));
    }

    void packet_percent_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("percent");
        QTest::newRow("one packet") << 0 << 1 << 60 << 60;
        QTest::newRow("first of three, end 60") << 0 << 3 << 60 << 19;
        QTest::newRow("second of three") << 1 << 3 << 60 << 39;
        QTest::newRow("last of three") << 2 << 3 << 60 << 60;
        QTest::newRow("no packets") << 0 << 0 << 60 << 0;
    }

    void packet_percent()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, end);
        QFETCH(int, percent);
        QCOMPARE(Packet_Percent(index, count, end), percent);
    }

    void info_replies_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("length");
        QTest::newRow("device ID") << QByteArray(1, '\0') + QByteArray(12, 'i') << true << 0 << 12;
        QTest::newRow("device ID, extra bytes ignored") << QByteArray(1, '\0') + QByteArray(14, 'i') << true << 0 << 12;
        QTest::newRow("device ID one byte short") << QByteArray(1, '\0') + QByteArray(11, 'i') << false << 0 << 0;
        QTest::newRow("build time") << QByteArray(1, '\2') + QByteArray(20, 't') << true << 2 << 20;
        QTest::newRow("build time short") << QByteArray(1, '\2') + QByteArray(19, 't') << false << 2 << 0;
        QTest::newRow("embedded information") << QByteArray(1, '\6') + QByteArray(256, 'e') << true << 6 << 256;
        QTest::newRow("embedded information short") << QByteArray(1, '\6') + QByteArray(255, 'e') << false << 6 << 0;
        QTest::newRow("item 07") << QByteArray(1, '\7') + QByteArray(20, 'x') << false << 7 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    }

    void info_replies()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, ok);
        QFETCH(int, item);
        QFETCH(int, length);
        int got_item = -1;
        QByteArray data;
        QCOMPARE(Parse_Info_Reply(payload, &got_item, &data), ok);
        if (ok) {
            QCOMPARE(got_item, item);
            QCOMPARE(data.size(), length);
        }
    }

    void other_replies()
    {
        QString a;
        QString b;
        QVERIFY(Parse_Verify_Reply(QByteArray::fromHex("DEADBEEF0000002A"), &a, &b));
        QCOMPARE(a, QStringLiteral("DEADBEEF"));
        QCOMPARE(b, QStringLiteral("0000002A"));
        QVERIFY(!Parse_Verify_Reply(QByteArray::fromHex("DEADBEEF000000"), &a, &b));

        QVERIFY(Is_Ok_Reply(QByteArray("\x02OK"), 0x02));
        QVERIFY(Is_Ok_Reply(QByteArray("\x00OK", 3), 0x00));
        QVERIFY(!Is_Ok_Reply(QByteArray("\x00OK", 3), 0x02));
        QVERIFY(!Is_Ok_Reply(QByteArray("\x02NG"), 0x02));
        QVERIFY(!Is_Ok_Reply(QByteArray("\x02OK!"), 0x02));
        QVERIFY(!Is_Ok_Reply(QByteArray(), 0x02));
    }

    void flash_frames()
    {
        QCOMPARE(Flash_Range_Payload(0x454000, 0x454002), QStringLiteral("0045400000454002"));
        QCOMPARE(Flash_Read_Request_Payload(0x740020, 15), QStringLiteral("00740020000F"));
        QCOMPARE(Flash_End_Payload(), QStringLiteral("5265616420436F6D706C657465"));

        QByteArray data;
        quint32 address = 0;
        QVERIFY(Parse_Flash_Read_Reply(QByteArray::fromHex("00454000 0003 010203 FFFF"), &data, &address));
        QCOMPARE(data, QByteArray::fromHex("010203"));
        QCOMPARE(address, 0x454000u);
        QVERIFY(Parse_Flash_Read_Reply(QByteArray::fromHex("004540000000"), &data));
        QVERIFY(data.isEmpty());
        QVERIFY(!Parse_Flash_Read_Reply(QByteArray::fromHex("00454000 0003 0102"), &data));
        QVERIFY(!Parse_Flash_Read_Reply(QByteArray::fromHex("0045400000"), &data));

        QString ack;
        QCOMPARE(Flash_Block_Payload({0x1000, QByteArray::fromHex("A1B2")}, &ack), QStringLiteral("000010000002A1B2"));
        QCOMPARE(ack, QStringLiteral("000010000002"));
        QVERIFY(Flash_Block_Payload({0x1000, QByteArray()}, &ack).isEmpty());
        QVERIFY(Flash_Block_Payload({0x1000, QByteArray(513, 'x')}, &ack).isEmpty());
        QCOMPARE(Flash_Block_Payload({0x1000, QByteArray(512, 'x')}, &ack).size(), 12 + 1024);
    }

    void acknowledgements_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("text only") << QByteArray("WF OK") << true;
        QTest::newRow("with the right echo") << QByteArray("WF OK") + QByteArray::fromHex("000010000002") << true;
        QTest::newRow("with another address") << QByteArray("WF OK") + QByteArray::fromHex("000010010002") << false;
        QTest::newRow("with a part of an echo") << QByteArray("WF OK") + QByteArray::fromHex("0000") << false;
        QTest::newRow("another text") << QByteArray("WF NG") << false;
    }

    void acknowledgements()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, accepted);
        const Checked checked = Check_Frame(Radio_Frame(0xE6, payload));
        QCOMPARE(checked.Result, Check::Ok);
        QCOMPARE(Flash_Ack_Matches(checked.Frame, QStringLiteral("000010000002")), accepted);
    }
};

QTEST_GUILESS_MAIN(Tst_Update_Frames)
#include "tst_update_frames.moc"
