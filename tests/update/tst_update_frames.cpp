// The payloads of the bootloader and flash-data exchanges and the replies that answer them.

#include "link/clone_frame.h"
#include "update/update_frames.h"

#include <QLocale>
#include <QTest>

using namespace Update_Frame;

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
    // The runs under a locale with digits of its own (tests/CMakeLists.txt) prove something only
    // when the toolkit takes that locale from LANG, as it does without a generated system locale.
    void system_locale_follows_lang()
    {
        if (!qgetenv("LANG").startsWith("ar_"))
            QSKIP("for the runs under a locale with digits of its own");
        QVERIFY(QLocale::system().zeroDigit() != QLatin1Char('0'));
        QVERIFY(QTime(1, 2, 3).toString(QStringLiteral("hhmmss")) != QLatin1String("010203"));
    }

    // The reply each request waits for, and the worker's text for a received frame.
    void replies_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("answers");
        QTest::newRow("C0 by 0C") << "C0" << "00" << Radio_Frame(0x0C, QByteArray()) << true;
        QTest::newRow("C0 not by C0") << "C0" << "00" << Radio_Frame(0xC0, QByteArray()) << false;
        QTest::newRow("C1 by its item") << "C1" << "03140509" << Radio_Frame(0x1C, QByteArray(1, '\3') + "x") << true;
        QTest::newRow("C1 not by another item") << "C1" << "03140509" << Radio_Frame(0x1C, QByteArray(1, '\2') + "x")
                                                << false;
        QTest::newRow("C2 by 2C") << "C2" << "000100010002AABB" << Radio_Frame(0x2C, QByteArray()) << true;
        QTest::newRow("C3 by 3C") << "C3" << "140509" << Radio_Frame(0x3C, QByteArray(8, '\0')) << true;
        QTest::newRow("C4 by 4C") << "C4" << "00" << Radio_Frame(0x4C, QByteArray("\0OK", 3)) << true;
        QTest::newRow("E8 by E8") << "E8" << "00" << Radio_Frame(0xE8, "\2OK") << true;
        QTest::newRow("E2 by E2") << "E2" << "0045400000454002" << Radio_Frame(0xE2, QByteArray()) << true;
        QTest::newRow("E5 by E5") << "E5" << Flash_End_Payload() << Radio_Frame(0xE5, QByteArray()) << true;
        QTest::newRow("E6 by its block") << "E6" << "004540200020"
                                         << Radio_Frame(0xE4, QByteArray::fromHex("004540200001AA")) << true;
        QTest::newRow("E6 not by another block") << "E6" << "004540200020"
                                                 << Radio_Frame(0xE4, QByteArray::fromHex("004540000001AA")) << false;
        QTest::newRow("E4 by WF OK") << "E4" << "000010000002A1B2" << Radio_Frame(0xE6, "WF OK") << true;
        QTest::newRow("E4 by its echo") << "E4" << "000010000002A1B2"
                                        << Radio_Frame(0xE6, "WF OK" + QByteArray::fromHex("000010000002")) << true;
        QTest::newRow("E4 not by another echo") << "E4" << "000010000002A1B2"
                                                << Radio_Frame(0xE6, "WF OK" + QByteArray::fromHex("000010010002"))
                                                << false;
    }

    void replies()
    {
        QFETCH(QString, command);
        QFETCH(QString, payload);
        QFETCH(QString, reply);
        QFETCH(bool, answers);
        const Clone_Frame::Rx_Frame checked = Clone_Frame::Check_Rx_Frame(reply);
        QCOMPARE(Clone_Frame::Answers(Reply_Key_Of(command, payload), checked), answers);
        QCOMPARE(Check_Text(checked), checked.Frame);
    }

    void check_texts()
    {
        QCOMPARE(Check_Text(Clone_Frame::Check_Rx_Frame(QStringLiteral("Rx Time Out"))), QStringLiteral("ERROR:TOT"));
        QCOMPARE(Check_Text(Clone_Frame::Check_Rx_Frame(QStringLiteral("FEEEEFE580FD"))),
                 QStringLiteral("ERROR:HEAD TAIL"));
        QCOMPARE(Check_Text(Clone_Frame::Check_Rx_Frame(QStringLiteral("FEEFEEE581FD"))), QStringLiteral("ERROR:LRC"));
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
};

QTEST_GUILESS_MAIN(Tst_Update_Frames)
#include "tst_update_frames.moc"
