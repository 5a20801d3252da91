// The clone-protocol frame codec shared by every run (building, the receive check, the replies that
// answer a request), the identity-flag search and the checks of transfer settings.

#include "link/clone_frame.h"
#include "link/serial.h"
#include "link/sp_read_write_process_form.h"

#include <QTest>

// Checks how clone frames are built, escaped, checked and matched to requests, along with the
// protection flags in an identity frame and the limits on transfer settings. A frame is a head, a
// command byte, the escaped payload, its escaped LRC and the tail FD. Where a hex-text function
// and a byte function do the same job, the tests hold both to the same expected result. Replies
// are mostly built by the codec itself and then damaged on purpose, so a change to the escape or
// LRC rule shows first in the rows with literal frames.
Q_DECLARE_METATYPE(Clone_Frame::Rx_Check)

namespace {

QString Spaced_To_Plain(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Builds a reply with a correct LRC and escaping, as upper-case hex text; rows that need a bad
// frame change the text afterwards.
QString Radio_Frame(quint8 command, const QByteArray &payload)
{
    return QString::fromLatin1(Clone_Frame::Build(Clone_Frame::Radio_Head(), command, payload).toHex().toUpper());
}

} // namespace

class Tst_Clone_Frame : public QObject
{
    Q_OBJECT

private slots:
    void worked_frames_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("lrc");
        QTest::addColumn<QString>("frame");

        // The payload adds up to 0x1D9; its low byte D9 taken from 0x100 leaves the LRC 27. On the
        // line payload and LRC bytes are shifted by 0x80, so 4B goes as CB and 27 as A7. The
        // command is neither shifted nor summed.
        QTest::newRow("identify with the model identifier") << "E0" << "4B56522D323750" << "27"
                                                            << "FE FE EE EF E0 CB D6 D2 AD B2 B7 D0 A7 FD";
        QTest::newRow("read request 0x40 bytes at 0x8000") << "E6" << "000080000040" << "40"
                                                           << "FE FE EE EF E6 80 80 00 80 80 C0 C0 FD";
        // The sum is 0x385, so the LRC is 0x100 - 0x85 = 7B. That lies in 7A..7F and must be
        // escaped like payload, as FF 0B.
        QTest::newRow("escaped bytes and an escaped LRC") << "E4" << "7A7D7F80FF007917" << "7B"
                                                         << "FE FE EE EF E4 FF 0A FF 0D FF 0F 00 7F 80 F9 97 FF 0B FD";
        // An empty payload still carries an LRC: 00, sent as 80.
        QTest::newRow("empty payload") << "E5" << "" << "00" << "FE FE EE EF E5 80 FD";
    }

    void worked_frames()
    {
        QFETCH(QString, command);
        QFETCH(QString, payload);
        QFETCH(QString, lrc);
        QFETCH(QString, frame);
        QCOMPARE(Serial::Get_LRC(0, payload), lrc);
        QCOMPARE(Clone_Frame::Pc_Frame_Text(command, payload), Spaced_To_Plain(frame));
        // The byte codec has to give the same frame as the text function above, so neither can
        // change alone.
        const QByteArray bytes = Clone_Frame::Build(Clone_Frame::Pc_Head(), quint8(command.toInt(nullptr, 16)),
                                                    QByteArray::fromHex(payload.toLatin1()));
        QCOMPARE(QString::fromLatin1(bytes.toHex().toUpper()), Spaced_To_Plain(frame));
    }

    void lrc_data()
    {
        QTest::addColumn<int>("init");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("lrc");
        QTest::newRow("sum 0x1D9") << 0 << "4B 56 52 2D 32 37 50" << "27";
        QTest::newRow("sum 0 gives 00") << 0 << "" << "00";
        // FF + 01 has the low byte 00, and 0x100 - 0 must wrap to 00 in two digits, not give 100.
        QTest::newRow("sum 0x100 gives 00") << 0 << "FF01" << "00";
        QTest::newRow("lower case digits") << 0 << "ff" << "01";
        // The start value is part of the sum: 1 + 1 = 2 gives FE.
        QTest::newRow("init counts") << 1 << "01" << "FE";
        // An odd number of digits gives an empty text, unlike a bad pair, which counts as 0 and
        // still gives an LRC.
        QTest::newRow("odd digit count") << 0 << "123" << "";
        QTest::newRow("a pair that is no hex counts 0") << 0 << "ZZ01" << "FF";
    }

    void lrc()
    {
        QFETCH(int, init);
        QFETCH(QString, hex);
        QFETCH(QString, lrc);
        QCOMPARE(Serial::Get_LRC(init, hex), lrc);
    }

    void escaping_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("escaped");
        // Shifted by 0x80 these six would become FA..FF, a range that holds the FD tail and the FE
        // and FF marks. They go as FF and the low digit instead, 7A as FF 0A.
        QTest::newRow("7A..7F take two bytes") << "7A7B7C7D7E7F" << "FF0AFF0BFF0CFF0DFF0EFF0F";
        // The shift wraps at 0x100, so 80 and 00 trade places.
        QTest::newRow("80 becomes 00 and 00 becomes 80") << "8000" << "0080";
        QTest::newRow("79 and FF stay single") << "79FF" << "F97F";
        QTest::newRow("spaces and lower case") << "7a 7f" << "FF0AFF0F";
    }

    void escaping()
    {
        QFETCH(QString, plain);
        QFETCH(QString, escaped);
        QCOMPARE(Serial::Tx_Frame_Add_FF(plain), escaped);
        QCOMPARE(QString::fromLatin1(Clone_Frame::Escape(QByteArray::fromHex(plain.toLatin1())).toHex().toUpper()),
                 escaped);
    }

    // Texts that are not whole pairs of hex digits keep their pair-by-pair reading.
    void escaping_of_other_texts_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("escaped");
        // ZZ counts as 00 and is sent as 80; the 80 after it is sent as 00.
        QTest::newRow("a pair that is no hex reads as 00") << "ZZ80" << "8000";
        QTest::newRow("an odd last digit is left out") << "7A7" << "FF0A";
        // Read as a number, "-1" is FF in one byte, which is sent as 7F.
        QTest::newRow("a sign reads as part of the number") << "-1" << "7F";
    }

    void escaping_of_other_texts()
    {
        QFETCH(QString, plain);
        QFETCH(QString, escaped);
        // Only the text function is held to these rows. QByteArray::fromHex skips characters that
        // are no hex, so the byte path would see other input: ZZ80 would become the single byte
        // 80.
        QCOMPARE(Serial::Tx_Frame_Add_FF(plain), escaped);
    }

    void escaping_round_trip_covers_every_byte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QByteArray escaped = Clone_Frame::Escape(all);
        // FA..FE must not occur in escaped data, or a payload byte could pass for the tail FD or
        // for the FE of a head.
        for (char c : escaped)
            QVERIFY(quint8(c) < 0xFA || quint8(c) == 0xFF);
        // One FF for each of the six values 7A..7F. The payload byte FF adds none, since it goes
        // as 7F.
        QCOMPARE(escaped.count(char(0xFF)), 6);
        QByteArray back;
        QVERIFY(Clone_Frame::Unescape(escaped, &back));
        QCOMPARE(back, all);

        // The radio's frame built from it un-escapes to head, command, the payload and its LRC.
        const QString radio_frame = QString::fromLatin1(
            Clone_Frame::Build(Clone_Frame::Radio_Head(), 0xE4, all).toHex().toUpper());
        const QString plain = Serial::Rx_Frame_Remove_FF(radio_frame);
        // The bytes 0 to 255 add up to 0x7F80, so the LRC is 80, which travels as 00 and has to
        // come back as 80.
        QCOMPARE(plain, QStringLiteral("FEEFEEE4") + QString::fromLatin1(all.toHex().toUpper())
                            + Serial::Get_LRC(0, QString::fromLatin1(all.toHex())) + QStringLiteral("FD"));
    }

    void unescaping_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("plain");
        // Only what lies between the command and the tail is un-escaped: FF0A gives 7A, 00 gives
        // 80, 80 gives 00 and F9 gives 79.
        QTest::newRow("read block reply") << "FEEFEEE4FF0A0080F9FD" << "FEEFEEE47A800079FD";
        // The FF has no second byte before the tail. The result is an empty text, not a shortened
        // frame, so a caller can tell it from the "no body" row, which comes back unchanged.
        QTest::newRow("lone FF before the tail is refused") << "FEEFEEE480FFFD" << "";
        QTest::newRow("no body") << "FEEFEEE1FD" << "FEEFEEE1FD";
        QTest::newRow("lower case digits") << "feefeee4ff0a80fd" << "FEEFEEE47A00FD";
        QTest::newRow("a pair that is no hex reads as 00") << "FEEFEEE4ZZ80FD" << "FEEFEEE48000FD";
        QTest::newRow("spaces") << "FE EF EE E4 FF 0A 80 FD" << "FEEFEEE47A00FD";
    }

    void unescaping()
    {
        QFETCH(QString, frame);
        QFETCH(QString, plain);
        QCOMPARE(Serial::Rx_Frame_Remove_FF(frame), plain);
    }

    void parse_radio_frames_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("valid");
        QTest::newRow("end reply") << "FEEFEEE580FD" << true;
        // 81 un-escapes to 01, while an empty payload needs 00.
        QTest::newRow("damaged LRC") << "FEEFEEE581FD" << false;
        // EE EF is the order of the PC's head; a radio frame has EF EE, so a frame going the other
        // way does not parse as a reply.
        QTest::newRow("wrong head") << "FEEEEFE580FD" << false;
        QTest::newRow("no tail") << "FEEFEEE580" << false;
        QTest::newRow("lone FF") << "FEEFEEE5FFFD" << false;
    }

    void parse_radio_frames()
    {
        QFETCH(QString, frame);
        QFETCH(bool, valid);
        quint8 command = 0;
        QByteArray payload;
        // Only the verdict is compared; command and payload are here because the call takes places
        // to put them.
        QCOMPARE(Clone_Frame::Parse(QByteArray::fromHex(frame.toLatin1()), Clone_Frame::Radio_Head(), &command, &payload),
                 valid);
    }

    void receive_checks_data()
    {
        QTest::addColumn<QString>("rx");
        // QFETCH and this column can carry the enum only because of the metatype declaration at
        // the top.
        QTest::addColumn<Clone_Frame::Rx_Check>("result");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("payload");
        using Clone_Frame::Rx_Check;
        // FA and FB take one byte each on the line, 7A and 7B. The payload sum 0x3F0 gives the LRC
        // 10, sent as 90.
        const QString c3 = Radio_Frame(0x3C, QByteArray::fromHex("0102FAFB0102FAFB"));
        QTest::newRow("3C with escaped bytes") << c3 << Rx_Check::Ok << "3C" << QByteArray::fromHex("0102FAFB0102FAFB");
        QTest::newRow("leading FE bytes shrink to one") << "FEFE" + c3 << Rx_Check::Ok << "3C"
                                                        << QByteArray::fromHex("0102FAFB0102FAFB");
        // The first byte is replaced by 00. Extra FE bytes in front are dropped, but any other
        // value there is a head fault.
        QTest::newRow("one other byte in front of the head") << "00" + c3.mid(2) << Rx_Check::Head_Tail << ""
                                                             << QByteArray();
        QTest::newRow("9C announcement") << Radio_Frame(0x9C, QByteArray(1, '\0')) << Rx_Check::Ok << "9C"
                                         << QByteArray(1, '\0');
        QTest::newRow("empty payload") << Radio_Frame(0x2C, QByteArray()) << Rx_Check::Ok << "2C" << QByteArray();
        // A time-out arrives as this text in place of a frame, so the check has to know it before
        // it looks at head and tail.
        QTest::newRow("time-out") << "Rx Time Out" << Rx_Check::Time_Out << "" << QByteArray();
        QTest::newRow("PC head") << QString(c3).replace(0, 6, QStringLiteral("FEEEEF")) << Rx_Check::Head_Tail << ""
                                 << QByteArray();
        QTest::newRow("no tail") << c3.left(c3.size() - 2) << Rx_Check::Head_Tail << "" << QByteArray();
        QString bad = c3;
        // The last four characters are the LRC byte and the tail, so this alters the LRC's high
        // digit. Choosing 0 or 1 by the present digit makes sure that it really changes.
        bad[bad.size() - 4] = bad.at(bad.size() - 4) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QTest::newRow("LRC") << bad << Rx_Check::Lrc << "" << QByteArray();
        // Four bytes leave no room for a command, which is a head and tail fault. With the command
        // there but no LRC, as in the next row, the fault is the LRC's.
        QTest::newRow("too short for an LRC") << "FEEFEEFD" << Rx_Check::Head_Tail << "" << QByteArray();
        QTest::newRow("head and tail only") << "FEEFEEE1FD" << Rx_Check::Lrc << "" << QByteArray();
        QTest::newRow("lone FF before the tail") << "FEEFEEE580FFFD" << Rx_Check::Lrc << "" << QByteArray();
    }

    void receive_checks()
    {
        QFETCH(QString, rx);
        QFETCH(Clone_Frame::Rx_Check, result);
        QFETCH(QString, command);
        QFETCH(QByteArray, payload);
        const Clone_Frame::Rx_Frame checked = Clone_Frame::Check_Rx_Frame(rx);
        QCOMPARE(checked.Result, result);
        // A refused frame gives out no command and no payload, so a caller cannot act on
        // half-checked data.
        QCOMPARE(checked.Command, command);
        QCOMPARE(checked.Payload, payload);
        if (result == Clone_Frame::Rx_Check::Ok) {
            // The kept frame has a single FE in front even when the received one had more, and it
            // can be read again without a new check.
            QVERIFY(checked.Frame.startsWith(QLatin1String("FEEFEE") + command));
            const Clone_Frame::Rx_Frame again = Clone_Frame::Checked_Rx_Frame(checked.Frame);
            QCOMPARE(again.Command, command);
            QCOMPARE(again.Payload, payload);
        }
    }

    // Whether a reply answers a request: its command, the bytes it names, the echo of a block.
    void replies_answering_requests_data()
    {
        QTest::addColumn<QString>("request");  // how the key is made
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("answers");
        // A block header: address 0x8000 and count 0x0400, the bytes that an acknowledgement may
        // echo.
        const QByteArray block = QByteArray::fromHex("000080000400");
        // An acknowledgement without an echo fits whichever write is waiting, so by itself it does
        // not show which block arrived.
        QTest::newRow("acknowledgement without echo") << "ack 000080000400" << Radio_Frame(0xE6, "WF OK") << true;
        QTest::newRow("acknowledgement with the echo")
            << "ack 000080000400" << Radio_Frame(0xE6, "WF OK" + block) << true;
        QTest::newRow("acknowledgement of another block")
            << "ack 000080000400" << Radio_Frame(0xE6, "WF OK" + QByteArray::fromHex("000084000400")) << false;
        // An echo is either absent or whole; two matching bytes of it are not enough.
        QTest::newRow("part of an echo") << "ack 000080000400" << Radio_Frame(0xE6, "WF OK" + block.left(2)) << false;
        QTest::newRow("another text") << "ack 000080000400" << Radio_Frame(0xE6, "WF NG") << false;
        // The key holds only the address, and the reply's payload has to begin with it. The count
        // and data that follow are not compared.
        QTest::newRow("the block asked for") << "E4 00008400"
                                             << Radio_Frame(0xE4, QByteArray::fromHex("000084000002AABB")) << true;
        QTest::newRow("a block of another address")
            << "E4 00008400" << Radio_Frame(0xE4, QByteArray::fromHex("000080000002AABB")) << false;
        QTest::newRow("another command") << "E2" << Radio_Frame(0xE1, QByteArray(10, '\0')) << false;
        QTest::newRow("the command alone") << "E2" << Radio_Frame(0xE2, QByteArray(8, '\1')) << true;
        QTest::newRow("any reply") << "any" << Radio_Frame(0x0C, QByteArray()) << true;
        // Even the key that takes any reply needs one that passed the receive check.
        QTest::newRow("no reply is no answer") << "any" << "Rx Time Out" << false;
        QTest::newRow("a damaged reply is no answer") << "E2" << "FEEFEEE281FD" << false;
    }

    void replies_answering_requests()
    {
        QFETCH(QString, request);
        QFETCH(QString, reply);
        QFETCH(bool, answers);
        Clone_Frame::Reply_Key key;
        if (request == QLatin1String("any"))
            key = Clone_Frame::Any_Reply();
        else if (request.startsWith(QLatin1String("ack ")))
            key = Clone_Frame::Write_Ack_Of(QByteArray::fromHex(request.mid(4).toLatin1()));
        else
            key = Clone_Frame::Reply_To(quint8(request.left(2).toUInt(nullptr, 16)),
                                        QByteArray::fromHex(request.mid(3).toLatin1()));
        QCOMPARE(Clone_Frame::Answers(key, Clone_Frame::Check_Rx_Frame(reply)), answers);
    }

    void identity_flags_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("read_offset");
        QTest::addColumn<bool>("read_set");
        QTest::addColumn<bool>("write_set");

        const QString head = QStringLiteral("FEEFEEE1");
        const QString model7 = QString::fromLatin1(QByteArray("KVR-27P").toHex().toUpper());
        const QString model5 = QString::fromLatin1(QByteArray("KVR27").toHex().toUpper());
        const QString tail = QStringLiteral("00000000000000000000FD");
        // Offsets count bytes from the start of the frame: four of head and command, seven of
        // model, so '_' stands at 11 and the read flag three further on, at 14.
        QTest::newRow("7-byte model, read flag 01") << head + model7 + "5F0000" + "0100" + tail << 14 << true << false;
        QTest::newRow("7-byte model, write flag 01") << head + model7 + "5F0000" + "0001" + tail << 14 << false << true;
        QTest::newRow("lower-case 5f counts") << head + model7 + "5f0000" + "0101" + tail << 14 << true << true;
        // Only the value 01 sets a flag; other nonzero values do not.
        QTest::newRow("00 FF 02 count as not set") << head + model7 + "5F0000" + "FF02" + tail << 14 << false << false;
        // With the shorter model '_' is at 9, which moves the flags to 12 and 13.
        QTest::newRow("5-byte model: flags at 12 and 13") << head + model5 + "5F0000" + "0100" + tail << 12 << true << false;
        // Three past offset 4 would be 7, inside the text that follows, so the usual 14 and 15 are
        // used. The second '_' at 12 does not move them to 15 either.
        QTest::newRow("'_' at 4 gives 14 and 15") << head + "5F" + "11223344556677" + "5F00" + "0001" + tail << 14 << false << true;
        QTest::newRow("no '_' gives 14 and 15") << head + model7 + "000000" + "0100" + tail << 14 << true << false;
        // The '_' is at 21. Were it used, the 01 at 24 would set the read flag; the usual places
        // 14 and 15 hold 11 and 12, so neither is set.
        QTest::newRow("'_' beyond 19 is not looked for")
            << head + "1122334455667788991011121314151617" + "5F" + "000001" + "01" + tail << 14 << false << false;
        // The frame has 13 bytes, so offsets 14 and 15 lie past its end; the flags must read as
        // not set without touching them.
        QTest::newRow("frame too short for the flags") << head + model7 + "5FFD" << 14 << false << false;
    }

    void identity_flags()
    {
        QFETCH(QString, frame);
        QFETCH(int, read_offset);
        QFETCH(bool, read_set);
        QFETCH(bool, write_set);
        const Clone_Frame::Protection_Flags flags = Clone_Frame::Identity_Protection_Flags(frame);
        QCOMPARE(flags.Read_Offset, read_offset);
        QCOMPARE(flags.Write_Offset, read_offset + 1);
        QCOMPARE(flags.Read_Protected, read_set);
        QCOMPARE(flags.Write_Protected, write_set);
    }

    void transfer_settings_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("read_len");
        QTest::addColumn<int>("write_len");
        QTest::addColumn<int>("save_len");
        QTest::addColumn<int>("retries");
        QTest::addColumn<QString>("complaint"); // a word the refusal names; empty: accepted

        QTest::newRow("shipped settings") << 32768 << 135167 << 4096 << 4096 << 32 << 3 << "";
        // Both upper limits at once: 10230 and 255 pass, while the rows below refuse 10240 and
        // 256.
        QTest::newRow("largest read length") << 0 << 0xFFFFF << 10230 << 32 << 2 << 255 << "";
        // The stop address is inclusive: 0x8000 to 0x801F is 32 bytes, just one line of the save
        // length. Zero retries are allowed.
        QTest::newRow("range of one line") << 0x8000 << 0x801F << 4096 << 4096 << 32 << 0 << "";
        QTest::newRow("missing keys read as 0") << 0 << 0 << 0 << 0 << 0 << 0 << "SP_READ_FRAME_DATA_LEN";
        // The other two lengths must be multiples of this one, so a zero has to be caught before
        // it is used as a divisor.
        QTest::newRow("save length 0") << 0x8000 << 0x8FFF << 64 << 64 << 0 << 3 << "SP_SAVE_FRAME_DATA_LEN";
        // Zero passes as a multiple of 32, so the multiple rule alone would let it through.
        QTest::newRow("write length 0") << 0x8000 << 0x8FFF << 64 << 0 << 32 << 3 << "SP_WRITE_FRAME_DATA_LEN";
        // 1000 is 31 lines of 32 bytes and 8 bytes over.
        QTest::newRow("read length not a multiple") << 0x8000 << 0x8FFF << 1000 << 1024 << 32 << 3 << "SP_READ_FRAME_DATA_LEN";
        QTest::newRow("write length not a multiple") << 0x8000 << 0x8FFF << 1024 << 48 << 32 << 3 << "SP_WRITE_FRAME_DATA_LEN";
        QTest::newRow("read length over the receive buffer") << 0x8000 << 0x8FFF << 10240 << 1024 << 32 << 3 << "SP_READ_FRAME_DATA_LEN";
        QTest::newRow("stop below start") << 0x9000 << 0x8FFF << 64 << 64 << 32 << 3 << "0x";
        QTest::newRow("range shorter than a line") << 0x8000 << 0x800F << 64 << 64 << 32 << 3 << "0x";
        QTest::newRow("retries over 255") << 0x8000 << 0x8FFF << 64 << 64 << 32 << 256 << "RETRY";
        QTest::newRow("negative retries") << 0x8000 << 0x8FFF << 64 << 64 << 32 << -1 << "RETRY";
    }

    void transfer_settings()
    {
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(int, read_len);
        QFETCH(int, write_len);
        QFETCH(int, save_len);
        QFETCH(int, retries);
        QFETCH(QString, complaint);
        const QString why = SP_READ_WRITE_PROCESS_FORM::Check_Com_Setting(start, stop, read_len, write_len, save_len, retries);
        if (complaint.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
        } else if (complaint == QLatin1String("0x")) {
            // "0x" only marks the rows about the range and is not searched for; the refusal has to
            // name both addresses in decimal.
            QVERIFY(why.contains(QString::number(start)) && why.contains(QString::number(stop)));
        } else {
            QVERIFY2(why.contains(complaint), qPrintable(why));
        }
    }

    void write_block_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");
        QTest::newRow("upper case stays") << "0123456789ABCDEF" << "0123456789ABCDEF";
        QTest::newRow("lower case is upper-cased") << "abcdef" << "ABCDEF";
        // Characters are replaced one for one, blank and carriage return included, so the text
        // keeps its length and later digits keep their places.
        QTest::newRow("no hex becomes F") << "G-z 9\r" << "FFFF9F";
    }

    void write_block_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        QCOMPARE(SP_READ_WRITE_PROCESS_FORM::Sanitize_Hex(text), sent);
    }
};

// The form's functions used here are static and no widget is created, so no GUI application is
// needed; a test that makes the form would need one.
QTEST_GUILESS_MAIN(Tst_Clone_Frame)
#include "tst_clone_frame.moc"
