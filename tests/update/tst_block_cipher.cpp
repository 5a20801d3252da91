// The update subsystem's block cipher and its hex wrapper.

#include "update/block_cipher.h"
#include "update_fixtures.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// 32 hex digits make the 16 bytes of a key, the four 32-bit words that the raw call takes.
const QString Zero_Key = QString(32, QLatin1Char('0'));
const QString Key_1 = QStringLiteral("00112233445566778899AABBCCDDEEFF");
constexpr quint32 Delta = 0x9E3779B9u;

// Upper case, because callers compare the text with cipher output, which is upper case. The step 7
// is odd, so a byte value returns only after 256 bytes, and misplaced words show up. Three bytes
// give "030A11".
QString Counting_Hex(int bytes)
{
    QByteArray data(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        data[i] = char((i * 7 + 3) & 0xFF);
    return QString::fromLatin1(data.toHex().toUpper());
}

} // namespace

// Runs the cipher through its hex wrapper against fixed vectors, then at its length limit, then
// there and back. Qt Test pairs each _data slot with the slot of the same name and runs that once
// per row. Encryption is pinned by literal results first, because a round trip alone would also
// pass if both directions shared an error.
class Tst_Block_Cipher : public QObject
{
    Q_OBJECT

private slots:
    // Expected texts come from an independent implementation of published XXTEA (and of the
    // single-word rule), so they check the cipher rather than restate it.
    void vectors_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("rounds_parameter");
        QTest::addColumn<QString>("key");
        QTest::addColumn<quint32>("round_constant");
        QTest::addColumn<QString>("cipher");

        QTest::newRow("published XXTEA, zero key and data") << "0000000000000000" << 6 << Zero_Key << Delta
                                                            << "AB043705808C5D57";
        QTest::newRow("two words") << "0102040810204080" << 6 << Zero_Key << Delta << "5F46CE1583C76EA1";
        QTest::newRow("two words, key") << "0123456789ABCDEF" << 6 << Key_1 << Delta << "D1BEFFAA2420F93D";
        // The u suffix matters: the column is quint32, and Qt Test rejects a value of another
        // type.
        QTest::newRow("other rounds parameter and constant") << "0123456789ABCDEF" << 0 << Key_1 << 0x12345678u
                                                             << "316099B03D147979";
        QTest::newRow("one word") << "01020304" << 6 << Zero_Key << Delta << "8F93D489";
        QTest::newRow("one word, three bytes left as they are") << "01020304AABBCC" << 6 << Zero_Key << Delta
                                                                << "8F93D489AABBCC";
        // 17 bytes are 4 * 4 + 1, so the last byte, 10, ends the cipher text unchanged.
        QTest::newRow("17 bytes: four words and one plain byte")
            << "000102030405060708090A0B0C0D0E0F10" << 6 << Key_1 << Delta << "D0A054AABC1098BA38604D5A9EE4E40210";
        QTest::newRow("fewer than 4 bytes unchanged") << "A1B2C3" << 6 << Key_1 << Delta << "A1B2C3";
        QTest::newRow("empty") << "" << 6 << Key_1 << Delta << "";
        // Five digits leave two whole bytes, too few for a word, so they come back unencrypted but
        // in upper case.
        QTest::newRow("odd digit dropped, lower case read") << "a1b2c" << 6 << Key_1 << Delta << "A1B2";
        QTest::newRow("pair that is not hex gives 0") << "00000000000000ZZ" << 6 << Zero_Key << Delta
                                                      << "AB043705808C5D57";
        QTest::newRow("short key: missing digits are zero") << "0000000000000000" << 6 << "" << Delta
                                                            << "AB043705808C5D57";
        // Two words give 52 / 2 = 26 rounds before the parameter is added; 26 + 230 = 256 is 0 in
        // a byte, so no round runs.
        QTest::newRow("rounds 26 + 230 wrap to 0: unchanged") << "0102030405060708" << 230 << Key_1 << Delta
                                                              << "0102030405060708";
    }

    void vectors()
    {
        QFETCH(QString, plain);
        QFETCH(int, rounds_parameter);
        QFETCH(QString, key);
        QFETCH(quint32, round_constant);
        QFETCH(QString, cipher);
        QCOMPARE(Hex_Block_Cipher_Encrypt(plain, rounds_parameter, key, round_constant), cipher);
    }

    void longest_allowed()
    {
        const QString plain = Counting_Hex(Block_Cipher::Max_Bytes);
        const QString cipher = Hex_Block_Cipher_Encrypt(plain, 6, Key_1, Delta);
        QCOMPARE(cipher.size(), plain.size());
        QCOMPARE(cipher.left(16), QStringLiteral("6F27A80EECDBF6D8"));
        QCOMPARE(cipher.right(16), QStringLiteral("F33E09624918DDC8"));
        // The ends above cover eight bytes each; the hash of the decoded bytes covers the middle
        // too.
        QCOMPARE(QCryptographicHash::hash(QByteArray::fromHex(cipher.toLatin1()), QCryptographicHash::Md5).toHex(),
                 QByteArray("3a0ee6e724c17efd2004baa3a2010f20"));
        QCOMPARE(Hex_Block_Cipher_Decrypt(cipher, 6, Key_1, Delta), plain);
    }

    void too_long_is_refused()
    {
        // 256 words would count as none and divide by zero; more would overrun the buffer.
        for (int bytes : {Block_Cipher::Max_Bytes + 1, 1024, 2048, 4000}) {
            // Each call here covers one warning, so it is repeated before every refusal; a warning
            // that never comes fails the test.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Hex_Block_Cipher_Encrypt: ")));
            QVERIFY(Hex_Block_Cipher_Encrypt(Counting_Hex(bytes), 6, Key_1, Delta).isEmpty());
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Hex_Block_Cipher_Decrypt: ")));
        QVERIFY(Hex_Block_Cipher_Decrypt(Counting_Hex(1021), 6, Key_1, Delta).isEmpty());

        // 1024 bytes are exactly these 256 words. The raw call must report false and leave the
        // first word as it was.
        quint32 words[256] = {1, 2, 3};
        const quint32 key[4] = {};
        QVERIFY(!Block_Cipher_Encrypt(words, 1024, 6, key, Delta));
        QCOMPARE(words[0], 1u);
    }

    void decrypt_undoes_encrypt_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("rounds_parameter");
        QTest::newRow("two words") << 8 << 6;
        QTest::newRow("two words and two bytes") << 10 << 6;
        QTest::newRow("a packet of 512 bytes") << 512 << 6;
        QTest::newRow("a short last packet") << 301 << 6;
        // 64 bytes are 16 words: 52 / 16 = 3, and 3 + 250 = 253 stays below the wrap at 256.
        QTest::newRow("rounds parameter 250") << 64 << 250;
    }

    void decrypt_undoes_encrypt()
    {
        QFETCH(int, bytes);
        QFETCH(int, rounds_parameter);
        const QString plain = Counting_Hex(bytes);
        const QString cipher = Hex_Block_Cipher_Encrypt(plain, rounds_parameter, Key_1, Delta);
        // Without this, a cipher that changed nothing would pass the round trip.
        QVERIFY(cipher != plain);
        // Bytes after the last whole word stay plain, two digits each: 301 bytes leave one, 512
        // leave none and compare empty strings.
        QCOMPARE(cipher.right(2 * (bytes % 4)), plain.right(2 * (bytes % 4)));
        QCOMPARE(Hex_Block_Cipher_Decrypt(cipher, rounds_parameter, Key_1, Delta), plain);
    }
};

// No GUI application is needed for strings and buffers. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(Tst_Block_Cipher)
#include "tst_block_cipher.moc"
