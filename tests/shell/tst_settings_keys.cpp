// The key names every reader of the settings file shares: each one is a key of the shipped file,
// and every key of the shipped file has one.

#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Shipped_Settings_File()
{
    return QStringLiteral(KVR_SOURCE_DIR "/resources/Config/SYS_CONFIG.ini");
}

}  // namespace

// The first three tests compare the key header with the shipped file in both directions, the next
// pair compares the number table with it, and the last pair tries the number reader on small files
// of its own. The shipped file is only read.
class Tst_Settings_Keys : public QObject
{
    Q_OBJECT

private slots:
    void named_key_is_in_the_shipped_file_data();
    void named_key_is_in_the_shipped_file();
    void every_shipped_key_is_named();
    void shipped_numbers_data();
    void shipped_numbers();
    void decimal_values_data();
    void decimal_values();
};

void Tst_Settings_Keys::named_key_is_in_the_shipped_file_data()
{
    QTest::addColumn<QString>("key");
    // The entries are functions that return the key. The key also serves as the row name, so a
    // failure tells which one it was.
    for (Settings_Key::Name name : Settings_Key::All())
        QTest::newRow(qPrintable(name())) << name();
}

void Tst_Settings_Keys::named_key_is_in_the_shipped_file()
{
    QFETCH(QString, key);
    // One group and one entry, behind a leading slash.
    QVERIFY(key.startsWith(QLatin1Char('/')) && key.count(QLatin1Char('/')) == 2);
    QSettings shipped(Shipped_Settings_File(), QSettings::IniFormat);
    // QSettings ignores the leading slash in a lookup, so the key can be passed as it is.
    QVERIFY2(shipped.contains(key), qPrintable(key + QStringLiteral(" is not in the shipped settings file")));
}

void Tst_Settings_Keys::every_shipped_key_is_named()
{
    QSettings shipped(Shipped_Settings_File(), QSettings::IniFormat);
    // Catches a file that cannot be parsed. A file that does not exist still gives NoError, which
    // is why the key list is also checked for being empty.
    QCOMPARE(shipped.status(), QSettings::NoError);
    QSet<QString> named;
    // allKeys returns keys without a leading slash, so "/G/N" has to be stored as "G/N" to match.
    for (Settings_Key::Name name : Settings_Key::All())
        named.insert(name().mid(1));
    const QStringList keys = shipped.allKeys();
    QVERIFY(!keys.isEmpty());
    for (const QString &key : keys)
        QVERIFY2(named.contains(key), qPrintable(key + QStringLiteral(" has no name in the key header")));
}

// The values the program falls back on and names in its messages are the shipped file's, and the
// shipped file passes its own check.
void Tst_Settings_Keys::shipped_numbers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("shipped");
    for (const Settings_Integer_Key &entry : Settings_Integer_Keys())
        QTest::newRow(qPrintable(entry.Key())) << entry.Key() << entry.Shipped;
}

void Tst_Settings_Keys::shipped_numbers()
{
    QFETCH(QString, key);
    QFETCH(qint64, shipped);
    QSettings file(Shipped_Settings_File(), QSettings::IniFormat);
    // Starts at -1 so that a read which reports Ok but stores nothing does not pass for a shipped
    // value of 0.
    qint64 value = -1;
    QCOMPARE(Read_Settings_Integer(file, key, &value), Settings_Read::Ok);
    QCOMPARE(value, shipped);
    const Settings_Integer_Key *entry = Find_Settings_Integer_Key(key);
    // Both limits belong to the range, so a shipped value may sit right on one. The pointer is
    // tested first because a key without an entry would leave nothing to compare.
    QVERIFY(entry && entry->Min <= shipped && shipped <= entry->Max);
}

// Settings-file numbers are decimal: whatever else is written reads as no number, never as 0.
void Tst_Settings_Keys::decimal_values_data()
{
    QTest::addColumn<QByteArray>("line");
    // The result is kept as an int, so the enum need not be declared as a meta type for the test
    // table.
    QTest::addColumn<int>("read");
    QTest::addColumn<qint64>("value");
    const int ok = int(Settings_Read::Ok);
    const int no = int(Settings_Read::Not_Decimal);
    QTest::newRow("decimal") << QByteArray("N=32768") << ok << qint64(32768);
    QTest::newRow("negative") << QByteArray("N=-1") << ok << qint64(-1);
    // The INI reader strips the blanks around the key and the value before the number is looked
    // at.
    QTest::newRow("blanks around") << QByteArray("N = 48 ") << ok << qint64(48);
    QTest::newRow("quoted") << QByteArray("N=\"48\"") << ok << qint64(48);
    QTest::newRow("hexadecimal") << QByteArray("N=0x8000") << no << qint64(0);
    // Refused although QString's own toLongLong would take it as 5.
    QTest::newRow("plus sign") << QByteArray("N=+5") << no << qint64(0);
    QTest::newRow("exponent") << QByteArray("N=1e3") << no << qint64(0);
    QTest::newRow("fraction") << QByteArray("N=4.5") << no << qint64(0);
    QTest::newRow("empty") << QByteArray("N=") << no << qint64(0);
    QTest::newRow("list") << QByteArray("N=1, 2") << no << qint64(0);
    // These 19 digits would still fit into a qint64, so the refusal comes from the length and not
    // from an overflow.
    QTest::newRow("too many digits") << QByteArray("N=1234567890123456789") << no << qint64(0);
    // The line sets M while the test asks for N. An absent key is told apart from an empty one,
    // which counts as not decimal.
    QTest::newRow("missing") << QByteArray("M=1") << int(Settings_Read::Missing) << qint64(0);
}

void Tst_Settings_Keys::decimal_values()
{
    QFETCH(QByteArray, line);
    QFETCH(int, read);
    QFETCH(qint64, value);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("s.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[G]\n" + line + "\n");
    // Closing writes out the buffer; before that QSettings might find an empty file.
    file.close();
    QSettings settings(file.fileName(), QSettings::IniFormat);
    qint64 got = 0;
    QCOMPARE(int(Read_Settings_Integer(settings, QStringLiteral("/G/N"), &got)), read);
    // Checked for refused rows as well: there the result must still be 0, with no partly read
    // number such as 4 from "4.5".
    QCOMPARE(got, value);
}

// QSettings needs no window system, so a QCoreApplication is enough here.
QTEST_GUILESS_MAIN(Tst_Settings_Keys)
#include "tst_settings_keys.moc"
