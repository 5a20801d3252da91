// The firmware file: tag check, packets, the per-run packet key and the keys in the settings file.

#include "run_folder.h"
#include "update/block_cipher.h"
#include "update/firmware_file.h"
#include "update_fixtures.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Update_Fixture;

// Follows a firmware file from the keys in the settings through the tag check to the enciphered
// packets. A file is a 16-byte tag followed by the payload; once the tag is accepted, the payload
// is handled as upper-case hex text, two digits per byte, and cut into packets of 512 bytes. The
// tag check, the file check and the packet cipher take their keys as an argument, so most cases
// pass the fixture's test keys and only the settings cases read keys themselves. The declaration
// below makes the check status usable as a test column.
Q_DECLARE_METATYPE(Firmware_Check_Status)

class Tst_Firmware_File : public QObject
{
    Q_OBJECT

private slots:
    void shipped_settings_carry_the_test_keys()
    {
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        const Update_Keys keys = Update_Keys_Read();
        const Update_Keys test = Test_Keys();
        // Complete is tested first, because an incomplete set makes the comparisons of the single
        // values below meaningless.
        QVERIFY(keys.Complete);
        QCOMPARE(keys.Tag_Key_Hex, test.Tag_Key_Hex);
        QCOMPARE(keys.Rounds_Parameter, test.Rounds_Parameter);
        QCOMPARE(keys.Round_Constant, test.Round_Constant);
        QCOMPARE(keys.Packet_Key_Byte, test.Packet_Key_Byte);
        QCOMPARE(keys.Serial_Write_Prefix, test.Serial_Write_Prefix);
    }

    void malformed_keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // An invalid QVariant stands for a setting that is absent. Each row spoils one key and
        // leaves the others as they were, so a refusal can be traced to that key.
        QTest::newRow("tag key missing") << "FIRMWARE_TAG_KEY" << QVariant();
        QTest::newRow("tag key of 32 digits") << "FIRMWARE_TAG_KEY" << QVariant(QString(32, QLatin1Char('0')));
        // The length, 64 digits, is right here, so only the digit test can refuse the value.
        QTest::newRow("tag key not hex") << "FIRMWARE_TAG_KEY" << QVariant(QString(64, QLatin1Char('G')));
        QTest::newRow("rounds above 255") << "CIPHER_ROUNDS" << QVariant(256);
        QTest::newRow("rounds in hex") << "CIPHER_ROUNDS" << QVariant(QStringLiteral("0x6"));
        // 4294967296 is 2^32, one more than an unsigned 32-bit value holds; a conversion that
        // wrapped would turn it into 0 and let it pass.
        QTest::newRow("round constant above 32 bits") << "CIPHER_ROUND_CONSTANT" << QVariant(QStringLiteral("4294967296"));
        QTest::newRow("packet key byte missing") << "PACKET_KEY_BYTE" << QVariant();
        // Ten hex digits make 5 bytes. The text is valid hex, so it is the length that gets it
        // refused.
        QTest::newRow("prefix of 5 bytes") << "SERIAL_WRITE_PREFIX" << QVariant(QStringLiteral("4B56524F50"));
    }

    void malformed_keys()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        Run_Folder folder;
        folder.Set_Setting(QStringLiteral("BATCH_UPDATE/") + key, value);
        // The expected warning has to be registered before the read that causes it. The test also
        // fails if no such warning arrives, so the message must name the spoiled key.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Update_Keys_Read: .*") + key));
        const Update_Keys keys = Update_Keys_Read();
        QVERIFY(!keys.Complete);

        // Without its keys no file passes, not even one made with the test keys.
        const QByteArray file = Firmware(Payload(600));
        QCOMPARE(Firmware_Tag_Check(file, keys), Firmware_Check_Status::Mismatch);
    }

    void tag_check_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Firmware_Check_Status>("status");

        const QByteArray good = Firmware(Payload(1500));
        QTest::newRow("made with the test keys") << good << Firmware_Check_Status::Accepted;
        // With no payload the tag is taken over an empty text. A file of 16 bytes can therefore be
        // accepted, while one of 0 bytes has a status of its own.
        QTest::newRow("empty payload, matching tag") << Firmware(QByteArray()) << Firmware_Check_Status::Accepted;
        QTest::newRow("one payload byte") << Firmware(QByteArray(1, 'x')) << Firmware_Check_Status::Accepted;
        QTest::newRow("empty file") << QByteArray() << Firmware_Check_Status::Empty;
        QTest::newRow("15 bytes") << good.left(15) << Firmware_Check_Status::Mismatch;
        // These 16 bytes are read as a tag with an empty payload, but the tag was made for 1500
        // bytes, so it does not match.
        QTest::newRow("tag only, not of the empty payload") << good.left(16) << Firmware_Check_Status::Mismatch;
        QTest::newRow("last byte cut") << good.left(good.size() - 1) << Firmware_Check_Status::Mismatch;
        QTest::newRow("byte appended") << good + 'x' << Firmware_Check_Status::Mismatch;
        // Positions 0, 7 and 15 lie in the tag, 16 is the first payload byte and 1515 the last
        // one: 16 + 1500 - 1. A change on either side of the border must be noticed.
        for (int at : {0, 7, 15, 16, 23, 100, 1515}) {
            QByteArray changed = good;
            changed[at] = char(changed.at(at) ^ 0x01);
            QTest::addRow("one bit changed at byte %d", at) << changed << Firmware_Check_Status::Mismatch;
        }
        Update_Keys other = Test_Keys();
        other.Tag_Key_Hex[0] = QLatin1Char('1');
        QTest::newRow("made with another tag key") << Firmware(Payload(1500), other) << Firmware_Check_Status::Mismatch;
        // Starting again from the test keys undoes the changed tag key, so this row differs in the
        // rounds parameter alone.
        other = Test_Keys();
        other.Rounds_Parameter = 7;
        QTest::newRow("made with another rounds parameter") << Firmware(Payload(1500), other)
                                                            << Firmware_Check_Status::Mismatch;
        // The digest is taken over the upper-case hex text, not the raw bytes.
        const QByteArray raw_digest_tag = QByteArray::fromHex(
            Hex_Block_Cipher_Encrypt(QString::fromLatin1(QCryptographicHash::hash(Payload(64), QCryptographicHash::Md5)
                                                             .toHex().toUpper()),
                                     6, QString(64, QLatin1Char('0')), 0x9E3779B9u)
                .toLatin1());
        QTest::newRow("tag over the raw bytes") << raw_digest_tag + Payload(64) << Firmware_Check_Status::Mismatch;
    }

    void tag_check()
    {
        QFETCH(QByteArray, file);
        QFETCH(Firmware_Check_Status, status);
        QString payload;
        // The payload text is an output of the accepted case only: the hex of everything after
        // byte 16. For any other status in the table it must stay empty, so a caller never gets
        // data whose tag failed.
        QCOMPARE(Firmware_Tag_Check(file, Test_Keys(), &payload), status);
        if (status == Firmware_Check_Status::Accepted)
            QCOMPARE(payload, QString::fromLatin1(file.mid(16).toHex().toUpper()));
        else
            QVERIFY(payload.isEmpty());
    }

    void too_many_packets()
    {
        // 65 535 packets are the most the 16-bit counts carry; one byte more is refused before
        // anything is digested.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.Fir"));
        // The limit is 65 535 packets of 512 bytes, 33 553 920 bytes in all, and it does not
        // include the tag.
        const QByteArray most(int(Firmware_File::Max_Payload_Bytes), '\x5A');
        QVERIFY(Write_File(path, Firmware(most)));
        Firmware_Image image;
        QCOMPARE(Firmware_File_Check(path, Test_Keys(), &image), Firmware_Check_Status::Accepted);
        QCOMPARE(image.Packets.size(), Firmware_File::Max_Packets);
        // The tag is just sixteen zero bytes, yet the expected status is Too_Large and not
        // Mismatch: the size decides before the tag is looked at.
        QCOMPARE(Firmware_Tag_Check(QByteArray(16, '\0') + most + 'x', Test_Keys()), Firmware_Check_Status::Too_Large);
        QVERIFY(Write_File(path, QByteArray(16, '\0') + most + 'x'));
        QCOMPARE(Firmware_File_Check(path, Test_Keys(), &image), Firmware_Check_Status::Too_Large);
    }

    void file_check_and_messages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Firmware_Check_Status>("status");
        QTest::addColumn<QString>("dialog_text");
        QTest::addColumn<QString>("worker_text");
        const QString open_failed = QStringLiteral("打开固件失败，请选择正确的固件文件！");
        const QString read_failed = QStringLiteral("读取固件失败，请载入正确的固件文件！");
        const QString length = QStringLiteral("固件数据长度有问题！");
        const QString tampered = QStringLiteral("固件数据无法通过校验，可能被非法串改，更新退出！");
        QTest::newRow("accepted") << "a.Fir" << Firmware(Payload(700)) << Firmware_Check_Status::Accepted << ""
                                  << "";
        // An empty name tells the test to write no file and to check a path that does not exist.
        // This status has a dialog text but no worker text.
        QTest::newRow("missing file") << "" << QByteArray() << Firmware_Check_Status::Open_Failed << open_failed
                                      << "";
        QTest::newRow("empty file") << "e.Fir" << QByteArray() << Firmware_Check_Status::Empty << read_failed << length;
        // Offset 40 in the file is payload byte 24, so the tag stays as it was and no longer fits
        // the data.
        QTest::newRow("changed byte") << "c.Fir" << Firmware(Payload(700)).replace(40, 1, "?")
                                      << Firmware_Check_Status::Mismatch << read_failed << tampered;
    }

    void file_check_and_messages()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(Firmware_Check_Status, status);
        QFETCH(QString, dialog_text);
        QFETCH(QString, worker_text);
        QTemporaryDir dir;
        QString path = dir.filePath(name.isEmpty() ? QStringLiteral("absent.Fir") : name);
        if (!name.isEmpty())
            QVERIFY(Write_File(path, bytes));
        Firmware_Image image;
        QCOMPARE(Firmware_File_Check(path, Test_Keys(), &image), status);
        QCOMPARE(Firmware_Check_Dialog_Text(status), dialog_text);
        QCOMPARE(Firmware_Check_Worker_Text(status), worker_text);
        if (status == Firmware_Check_Status::Accepted) {
            // The total counts the payload without the tag, 700 for the accepted row; after a
            // refusal it has to be 0.
            QCOMPARE(image.Total_Bytes, qint64(bytes.size() - 16));
            QCOMPARE(image.Payload_Hex.toLatin1(), bytes.mid(16).toHex().toUpper());
        } else {
            QCOMPARE(image.Total_Bytes, qint64(0));
        }
    }

    void packets_data()
    {
        QTest::addColumn<int>("payload_bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last_bytes");
        // Cutting never returns an empty list, even for an empty payload, so taking the last
        // packet is always possible here.
        QTest::newRow("empty payload: one empty packet") << 0 << 1 << 0;
        QTest::newRow("one byte") << 1 << 1 << 1;
        QTest::newRow("exactly one packet") << 512 << 1 << 512;
        QTest::newRow("one byte over") << 513 << 2 << 1;
        QTest::newRow("exactly three packets") << 1536 << 3 << 512;
        // 1300 = 2 * 512 + 276, so two full packets are followed by one of 276 bytes.
        QTest::newRow("short last packet") << 1300 << 3 << 276;
    }

    void packets()
    {
        QFETCH(int, payload_bytes);
        QFETCH(int, count);
        QFETCH(int, last_bytes);
        const QString hex = QString::fromLatin1(Payload(payload_bytes).toHex().toUpper());
        const QStringList packets = Firmware_Packets_Cut(hex);
        QCOMPARE(packets.size(), count);
        // Packets are hex text, so sizes are in digits: 276 bytes are 552 digits and a full packet
        // has 1024.
        QCOMPARE(packets.last().size(), 2 * last_bytes);
        QCOMPARE(packets.join(QString()), hex);
        // Every packet except the last must be full; the joined text above already shows that
        // nothing is lost or reordered.
        for (int i = 0; i + 1 < packets.size(); ++i)
            QCOMPARE(packets.at(i).size(), 1024);
    }

    void payload_fields()
    {
        const QByteArray payload = Payload(64, "2.01.0A ", "KVR-27P");
        QCOMPARE(Firmware_Payload_Version(payload), QStringLiteral("2.01.0A "));
        // The model is always returned as 16 raw bytes: 7 characters and 9 zero bytes here, and
        // sixteen FF bytes when the fixture sets none. The version above keeps its trailing space.
        // Callers have to deal with the padding themselves.
        QCOMPARE(Firmware_Payload_Model(payload), QByteArray("KVR-27P").leftJustified(16, '\0'));
        QCOMPARE(Firmware_Payload_Model(Payload(64)), QByteArray(16, char(0xFF)));
        // Payloads of 15 and 31 bytes are too short for the version and the model, and the result
        // is then empty, not a partial field.
        QVERIFY(Firmware_Payload_Version(payload.left(15)).isEmpty());
        QVERIFY(Firmware_Payload_Model(payload.left(31)).isEmpty());
    }

    void packet_key()
    {
        const QByteArray id = QByteArray::fromHex("0102030405060708090A0B0C");
        const QString first = Packet_Key_From_Device_Id(id, QStringLiteral("140509"));
        // The key is 16 bytes: the 12 bytes of the id, a zero byte, and the 3 bytes given as hex
        // text. The zero at byte 12 is the place filled in by the next step.
        QCOMPARE(first, QStringLiteral("0102030405060708090A0B0C00140509"));

        // The explicit length of 20 keeps the closing zero byte, which makes index 19 exist; the
        // next line then puts E9 there.
        QByteArray build_time("2025-03-14 10:20:3X\x00", 20);
        build_time[19] = char(0xE9);
        const QString key = Packet_Key_Apply_Build_Time(first, build_time, 0x5A);
        // Bytes 5, 9 and 11 from build-time bytes 19 (E9), 15 ("0") and 16 (":"); byte 12 fixed.
        QCOMPARE(key, QStringLiteral("01020304 05E90708 09300B3A 5A140509").remove(QLatin1Char(' ')));
        // Byte 19 is missing from a build time of 19 bytes, so the key comes back wholly
        // unchanged; not even the fixed byte 12 is set.
        QCOMPARE(Packet_Key_Apply_Build_Time(first, build_time.left(19), 0x5A), first);
    }

    void packets_enciphered_with_a_known_key_data()
    {
        QTest::addColumn<int>("packet_bytes");
        QTest::newRow("full packet") << 512;
        // 77 bytes are 19 words of 4 bytes and one byte over, which covers a length that does not
        // end on a word.
        QTest::newRow("short last packet") << 77;
        QTest::newRow("one word") << 4;
        QTest::newRow("three bytes: no whole word, sent plain") << 3;
        QTest::newRow("empty packet") << 0;
    }

    void packets_enciphered_with_a_known_key()
    {
        QFETCH(int, packet_bytes);
        const Update_Keys keys = Test_Keys();
        const QString key = QStringLiteral("0102030405E90708093A0B325A140509");
        const QString packet = QString::fromLatin1(Payload(packet_bytes).toHex().toUpper());
        const QString sent = Firmware_Packet_Encipher(packet, key, keys);
        // Enciphering may not pad: the length of a packet must be the same before and after.
        QCOMPARE(sent.size(), packet.size());
        // The numbers are written out rather than taken from the keys, so a change in how the key
        // set is passed to the cipher shows up.
        QCOMPARE(sent, Hex_Block_Cipher_Encrypt(packet, 6, key, 0x9E3779B9u));
        if (packet_bytes < 4)
            QCOMPARE(sent, packet);
        else
            QVERIFY(sent != packet);
        // The way back is checked from two words on. The row with a single word only has to come
        // out changed.
        if (packet_bytes >= 8)
            QCOMPARE(Hex_Block_Cipher_Decrypt(sent, 6, key, 0x9E3779B9u), packet);
    }
};

QTEST_GUILESS_MAIN(Tst_Firmware_File)
#include "tst_firmware_file.moc"
