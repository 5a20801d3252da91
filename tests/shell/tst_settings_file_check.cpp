// A damaged settings file stops the program at start with a box that names every faulty key and
// its shipped value; the file is neither read into any layout nor written back.

#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "shell/settings_file_refusal.h"
#include "shell/settings_keys.h"

#include <QDir>
#include <QtTest>

namespace {

using Damage = QByteArray (*)(QByteArray);

// Puts a new value behind an existing key and leaves the other bytes as they are; without the key
// the text comes back unchanged. The newline before the name ties the match to the start of a
// line, so FREQ_LIMIT_RIGHT is not found inside OFFSET_FREQ_LIMIT_RIGHT.
QByteArray Set(QByteArray text, const char *key, const char *value)
{
    const QByteArray name = QByteArray("\n") + key + '=';
    const int at = text.indexOf(name);
    if (at < 0)
        return text;
    // The search starts one past the match, which itself begins with a newline; from "at" it would
    // find that one.
    const int end = text.indexOf('\n', at + 1);
    // For LANGUAGE the matched name is 10 bytes with its newline and equals sign, so the old value
    // runs from at + 10 up to the next newline.
    return text.replace(at + name.size(), end - at - name.size(), value);
}

// Takes a whole line out, found in the same way as in Set.
QByteArray Drop(QByteArray text, const char *key)
{
    const QByteArray name = QByteArray("\n") + key + '=';
    const int at = text.indexOf(name);
    if (at < 0)
        return text;
    // The newline before the line goes and the one after it stays, so the neighbouring lines
    // remain separate.
    return text.remove(at, text.indexOf('\n', at + 1) - at);
}

}  // namespace

class Tst_Settings_File_Check : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so the box counts below start afresh.
    void init() { Dialog_Answer::Clear(); }
    // An answer still pending means that a box the test had prepared for did not come.
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }

    // A row pairs the full text of a settings file with a part of the message it must lead to.
    // Most rows change one key of the shipped text, so the message can be put down to that change.
    void damaged_file_stops_the_program_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("told");
        QFile shipped(QStringLiteral(KVR_SOURCE_DIR "/resources/Config/SYS_CONFIG.ini"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // In Chinese, so that the box shows its source texts; the cut file has no language left.
        const QByteArray file = Set(shipped.readAll(), "LANGUAGE", "CHINESE");

        QTest::newRow("cut to 72 bytes, told in English")
            << file.left(72) << "/SYSTEM_SETTING/CHANNEL_MEM_COUNT is missing (shipped value: 1000).";
        QTest::newRow("memory channel count 0")
            << Set(file, "CHANNEL_MEM_COUNT", "0") << "/SYSTEM_SETTING/CHANNEL_MEM_COUNT 为 0，不在 1 至 1000 之间（出厂值为 1000）。";
        QTest::newRow("memory channel count -1")
            << Set(file, "CHANNEL_MEM_COUNT", "-1") << "/SYSTEM_SETTING/CHANNEL_MEM_COUNT 为 -1，不在 1 至 1000 之间";
        // 0x8000 is 32768, the shipped value itself: the notation alone is refused, not the
        // number.
        QTest::newRow("store address in hexadecimal")
            << Set(file, "CHANNEL_INFO_STORE_ADDR", "0x8000")
            << "/SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR 为“0x8000”，不是十进制整数（出厂值为 32768）。";
        QTest::newRow("a million VFO channels")
            << Set(file, "CHANNEL_VFO_COUNT", "1000000") << "/SYSTEM_SETTING/CHANNEL_VFO_COUNT 为 1000000，不在 0 至 2 之间（出厂值为 2）。";
        QTest::newRow("two billion CALL channels")
            << Set(file, "CHANNEL_CALL_COUNT", "2000000000") << "/SYSTEM_SETTING/CHANNEL_CALL_COUNT 为 2000000000，不在 0 至 2 之间";
        // The range of this key is a single value, so the message names 48 instead of two limits.
        QTest::newRow("records of 100 MB")
            << Set(file, "CHANNEL_INFO_EACH_LEN", "100000000") << "/SYSTEM_SETTING/CHANNEL_INFO_EACH_LEN 为 100000000，只能为 48。";
        // 33536 is 768 above the shipped 32768. The end moves by as much, from 0x13E80 to 0x14180,
        // so the shipped store ends exactly where the FM memories start and has no room to move
        // up.
        QTest::newRow("store moved over the FM memories")
            << Set(file, "CHANNEL_INFO_STORE_ADDR", "33536")
            << "/SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR 为 33536：信道存储区连同 VFO 副本和天气信道止于 0x14180，越过了 FM 存储区的起始地址 0x13E80（出厂值为 32768）。";
        // The fault lies between two keys: 600000000 is above the right limit of 585000000, so the
        // message names both keys and both shipped values.
        QTest::newRow("receive limits the wrong way round")
            << Set(file, "FREQ_LIMIT_LEFT", "600000000")
            << "/SYSTEM_SETTING/FREQ_LIMIT_LEFT 为 600000000，大于 /SYSTEM_SETTING/FREQ_LIMIT_RIGHT 的 585000000（出厂值分别为 108000000 和 585000000）。";
        QTest::newRow("offset limit missing")
            << Drop(file, "OFFSET_FREQ_LIMIT_RIGHT") << "缺少 /SYSTEM_SETTING/OFFSET_FREQ_LIMIT_RIGHT（出厂值为 100000000）。";
        QTest::newRow("transfer range start in hexadecimal")
            << Set(file, "SP_READ_WRITE_ADDR_START", "0x8000") << "/COM_SETTING/SP_READ_WRITE_ADDR_START 为“0x8000”，不是十进制整数（出厂值为 32768）。";
        // 200000 is a proper decimal number but lies above the upper limit of 135167.
        QTest::newRow("transfer range past the document")
            << Set(file, "SP_READ_WRITE_ADDR_STOP", "200000") << "/COM_SETTING/SP_READ_WRITE_ADDR_STOP 为 200000，不在 32768 至 135167 之间";
        QTest::newRow("write frame length missing")
            << Drop(file, "SP_WRITE_FRAME_DATA_LEN") << "缺少 /COM_SETTING/SP_WRITE_FRAME_DATA_LEN（出厂值为 4096）。";
        // QSettings splits an unquoted value at its commas and drops the blank after them, which
        // is why the box shows the list without the blank.
        QTest::newRow("read frame length as a list")
            << Set(file, "SP_READ_FRAME_DATA_LEN", "4096, 4096") << "/COM_SETTING/SP_READ_FRAME_DATA_LEN 为“4096,4096”，不是十进制整数";
        // Zero is still allowed, so -1 is the nearest value outside the range.
        QTest::newRow("negative frame wait")
            << Set(file, "SERIAL_READ_WAIT_FRAME_MS", "-1") << "/COM_SETTING/SERIAL_READ_WAIT_FRAME_MS 为 -1，不在 0 至 60000 之间";
        // For a text key the message ends after the name, with no shipped value.
        QTest::newRow("a key that is no number missing") << Drop(file, "MAKER_WEBSITE") << "缺少 /SYSTEM_SETTING/MAKER_WEBSITE。";
        // With every key missing the list is too long for the box, so the row looks for the
        // sentence that closes the shortened list.
        QTest::newRow("empty file, told in English") << QByteArray() << "more problems are not listed.";
    }

    void damaged_file_stops_the_program()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, told);
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        const QString path = folder.File(QStringLiteral("Config/SYS_CONFIG.ini"));
        QVERIFY(Write_File(path, text));
        // Taken before the check, so that a file added beside the settings file would show up
        // afterwards.
        const QStringList before = QDir(folder.File(QStringLiteral("Config"))).entryList(QDir::Files);

        // The answer has to be set up before the check, which does not return until its message
        // box is closed.
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(!Settings_File_Refusal::Check_At_Start());
        // However many keys are faulty, they share one box.
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        const QString box = Dialog_Answer::Seen_Boxes().first();
        QVERIFY2(box.contains(told), qPrintable(box));
        // Compared byte for byte: a rewrite that kept the same values but changed order or spacing
        // would fail too.
        QCOMPARE(Read_File(path), text);
        QCOMPARE(QDir(folder.File(QStringLiteral("Config"))).entryList(QDir::Files), before);
    }

    void missing_file_stops_the_program()
    {
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        QVERIFY(QFile::remove(folder.File(QStringLiteral("Config/SYS_CONFIG.ini"))));
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(!Settings_File_Refusal::Check_At_Start());
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        // With no file there is no language setting to follow, so the text is the English one.
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().contains(QStringLiteral("./Config/SYS_CONFIG.ini is missing or cannot be read.")),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        // QSettings creates its file when it writes, so a file present here would mean that the
        // check had stored something.
        QVERIFY(!QFile::exists(folder.File(QStringLiteral("Config/SYS_CONFIG.ini"))));
    }

    // The shipped file passes, also without its language, which start-up puts right.
    void sound_file_passes_data()
    {
        QTest::addColumn<bool>("without_language");
        QTest::newRow("as shipped") << false;
        QTest::newRow("without the language") << true;
    }

    void sound_file_passes()
    {
        QFETCH(bool, without_language);
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        if (without_language)
            folder.Set_Setting(Settings_Key::LANGUAGE(), QVariant());
        QVERIFY(Settings_File_Refusal::Check_At_Start());
        // No answer was prepared, since a sound file must pass without a box.
        QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());
    }
};

// The message boxes are widgets and need the QApplication this macro creates.
QTEST_MAIN(Tst_Settings_File_Check)
#include "tst_settings_file_check.moc"
