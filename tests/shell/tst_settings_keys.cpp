// The key names every reader of the settings file shares: each one is a key of the shipped file,
// and every key of the shipped file has one.

#include "shell/settings_keys.h"

#include <QSet>
#include <QSettings>
#include <QtTest>

namespace {

using Key_Name = QString (*)();

const Key_Name Named_Keys[] = {
    &Settings_Key::CHANNEL_INFO_STORE_ADDR,
    &Settings_Key::CHANNEL_INFO_EACH_LEN,
    &Settings_Key::CHANNEL_MEM_COUNT,
    &Settings_Key::CHANNEL_VFO_COUNT,
    &Settings_Key::CHANNEL_CALL_COUNT,
    &Settings_Key::FREQ_LIMIT_LEFT,
    &Settings_Key::FREQ_LIMIT_RIGHT,
    &Settings_Key::OFFSET_FREQ_LIMIT_LEFT,
    &Settings_Key::OFFSET_FREQ_LIMIT_RIGHT,
    &Settings_Key::FREQ_TX_LIMIT_LEFT_1,
    &Settings_Key::FREQ_TX_LIMIT_RIGHT_1,
    &Settings_Key::FREQ_TX_LIMIT_LEFT_2,
    &Settings_Key::FREQ_TX_LIMIT_RIGHT_2,
    &Settings_Key::FUNCTION_GPS,
    &Settings_Key::FUNCTION_BT,
    &Settings_Key::FUNCTION_WX,
    &Settings_Key::FUNCTION_FM_RADIO,
    &Settings_Key::FUNCTION_SCRAMBLE,
    &Settings_Key::FUNCTION_VFO,
    &Settings_Key::FUNCTION_NOISE_CANCEL,
    &Settings_Key::OPTION_SELECT_DISPLAY,
    &Settings_Key::FUNCTION_SUPPORT_LIGHTWEIGHT,
    &Settings_Key::LANGUAGE,
    &Settings_Key::MAKER_WEBSITE,
    &Settings_Key::PORT,
    &Settings_Key::SERIAL_READ_WAIT_FRAME_MS,
    &Settings_Key::SERIAL_READ_WAIT_BYTES_MS,
    &Settings_Key::SP_READ_WRITE_ADDR_START,
    &Settings_Key::SP_READ_WRITE_ADDR_STOP,
    &Settings_Key::SP_READ_FRAME_DATA_LEN,
    &Settings_Key::SP_WRITE_FRAME_DATA_LEN,
    &Settings_Key::SP_SAVE_FRAME_DATA_LEN,
    &Settings_Key::SP_READ_WIRTE_RETRY_MAX_TIMES,
    &Settings_Key::TARGET_VERSION,
    &Settings_Key::HW_0,
    &Settings_Key::HW_1,
    &Settings_Key::HW_2,
    &Settings_Key::AUTO_ADD_1,
    &Settings_Key::SERIAL_NO_MODE,
    &Settings_Key::FIRMWARE_TAG_KEY,
    &Settings_Key::CIPHER_ROUNDS,
    &Settings_Key::CIPHER_ROUND_CONSTANT,
    &Settings_Key::PACKET_KEY_BYTE,
    &Settings_Key::SERIAL_WRITE_PREFIX,
};

QString Shipped_Settings_File()
{
    return QStringLiteral(KVR_SOURCE_DIR "/resources/Config/SYS_CONFIG.ini");
}

}  // namespace

class Tst_Settings_Keys : public QObject
{
    Q_OBJECT

private slots:
    void named_key_is_in_the_shipped_file_data();
    void named_key_is_in_the_shipped_file();
    void every_shipped_key_is_named();
};

void Tst_Settings_Keys::named_key_is_in_the_shipped_file_data()
{
    QTest::addColumn<QString>("key");
    for (Key_Name name : Named_Keys)
        QTest::newRow(qPrintable(name())) << name();
}

void Tst_Settings_Keys::named_key_is_in_the_shipped_file()
{
    QFETCH(QString, key);
    // One group and one entry, behind a leading slash.
    QVERIFY(key.startsWith(QLatin1Char('/')) && key.count(QLatin1Char('/')) == 2);
    QSettings shipped(Shipped_Settings_File(), QSettings::IniFormat);
    QVERIFY2(shipped.contains(key), qPrintable(key + QStringLiteral(" is not in the shipped settings file")));
}

void Tst_Settings_Keys::every_shipped_key_is_named()
{
    QSettings shipped(Shipped_Settings_File(), QSettings::IniFormat);
    QCOMPARE(shipped.status(), QSettings::NoError);
    QSet<QString> named;
    for (Key_Name name : Named_Keys)
        named.insert(name().mid(1));
    const QStringList keys = shipped.allKeys();
    QVERIFY(!keys.isEmpty());
    for (const QString &key : keys)
        QVERIFY2(named.contains(key), qPrintable(key + QStringLiteral(" has no name in the key header")));
}

QTEST_GUILESS_MAIN(Tst_Settings_Keys)
#include "tst_settings_keys.moc"
