// The channel store where the settings file puts it: the channel pages place their records at
// /SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR, and the window's save copies the VFO records the pages
// wrote and puts the VFO copies and the weather channels right behind the store, never over a
// memory channel.

#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "channels/channel_info_form.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QAction>
#include <QtTest>

namespace C = Channel_Column;

namespace {

// Distinct bytes everywhere, so a patch shows where it wrote.
quint8 Pattern(int address)
{
    return quint8((address * 7 + (address >> 8)) & 0xFF);
}

QByteArray Pattern_Bytes(int address, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(Pattern(address + i)));
    return bytes;
}

// Save as to target by the window's command, then the saved document loaded into saved.
void Save_As(MainWindow &window, const QString &target, DATA_FILE_READ_WRITE &saved)
{
    Dialog_Answer::File_Dialog(target);
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action_2"))->trigger();
    QCOMPARE(window.Current_File_Path, target);
    QVERIFY(saved.Read_All_File_Data_To_Ram(target));
}

}  // namespace

class Tst_Moved_Channel_Store : public QObject
{
    Q_OBJECT

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }
    void saveFollowsTheStore_data();
    void saveFollowsTheStore();
    void damagedLayoutMovesNothing_data();
    void damagedLayoutMovesNothing();
};

void Tst_Moved_Channel_Store::saveFollowsTheStore_data()
{
    QTest::addColumn<int>("store");
    QTest::addColumn<int>("memory_channels");
    // The layout the pages and the patches take: the settings file's, or the shipped one when the
    // file's would not fit the memory map.
    QTest::addColumn<int>("taken_store");
    QTest::addColumn<int>("taken_channels");
    QTest::newRow("preset 0x8000") << 0x8000 << 1000 << 0x8000 << 1000;
    // The ten weather channels of the preset layout (0x13CA0) are memory channels 974-983 here;
    // the store still ends where the FM memories begin.
    QTest::newRow("moved to 0x8300, 16 channels fewer") << 0x8300 << 984 << 0x8300 << 984;
    // With all 1000 channels the weather channels would cover FM memories 8-23.
    QTest::newRow("moved over the FM memories") << 0x8300 << 1000 << 0x8000 << 1000;
}

void Tst_Moved_Channel_Store::saveFollowsTheStore()
{
    QFETCH(int, store);
    QFETCH(int, memory_channels);
    QFETCH(int, taken_store);
    QFETCH(int, taken_channels);
    constexpr int Len = Memory_Map::Channel_Record_Len;
    const int vfo = taken_store + Len * taken_channels;
    const int behind = vfo + Len * (Memory_Map::Vfo_Channel_Count + Memory_Map::Call_Channel_Count);  // the first VFO copy
    const int weather = behind + 2 * Len;

    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    folder.Set_Setting(Settings_Key::CHANNEL_INFO_STORE_ADDR(), store);
    folder.Set_Setting(Settings_Key::CHANNEL_MEM_COUNT(), memory_channels);
    if (taken_store != store)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Read_Channel_Store_Layout: "));
    const QString source = folder.File(QStringLiteral("Data Files/source.PF"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Make_Document(Memory_Map::Document_Start, Memory_Map::Document_End, Pattern));
    }

    MainWindow window;
    window.Open_Data_File(source, true);
    window.Ensure_Page(Memory_Channel_Page);
    window.Ensure_Page(Vfo_Channel_Page);
    auto *vfo_page = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Vfo_Channel_Page));
    QVERIFY(vfo_page);
    QCOMPARE(vfo_page->Channel_Info_Store_Addr, taken_store);
    // The user's edit of the first VFO channel reaches its record and, by the save, its copy.
    vfo_page->Set_Cell_Text(0, C::Rx_Freq, QStringLiteral("145.500000"));
    QCOMPARE(vfo_page->Cell_Text(0, C::Rx_Freq), QStringLiteral("145.500000"));

    DATA_FILE_READ_WRITE saved;
    Save_As(window, folder.File(QStringLiteral("Data Files/saved.PF")), saved);
    auto bytes = [&saved](int address, int count) { return saved.Read_Bytes_From_Ram_File(address, count); };

    QCOMPARE(bytes(vfo, 4).toHex(), QByteArray("08ac2760"));  // 145500000 Hz
    QCOMPARE(bytes(behind, Len), bytes(vfo, Len));
    QCOMPARE(bytes(behind + Len, Len), bytes(vfo + Len, Len));
    QCOMPARE(bytes(weather, Len).toHex().toUpper(), QByteArray("09B050F009B050F057582D3031") + QByteArray(38, '0')
                                                        + QByteArray("000927C010200000000000FF00FFFEFF"));
    QCOMPARE(bytes(weather + 9 * Len, 12).toHex().toUpper(), QByteArray("09BB60F809BB60F857582D31"));
    // No memory, VFO or CALL record but the edited one is touched by the save.
    QCOMPARE(bytes(Memory_Map::Document_Start, vfo - Memory_Map::Document_Start),
             Pattern_Bytes(Memory_Map::Document_Start, vfo - Memory_Map::Document_Start));
    QCOMPARE(bytes(vfo + Len, behind - vfo - Len), Pattern_Bytes(vfo + Len, behind - vfo - Len));
    // Nor anything past the last weather channel: the FM memories stay.
    const int end = weather + 10 * Len;
    QCOMPARE(bytes(end, Memory_Map::Fm_Memories + 1024 - end), Pattern_Bytes(end, Memory_Map::Fm_Memories + 1024 - end));
}

// A layout value that is missing, not decimal or past what the radio has leaves the pages and the
// save patches on the shipped layout: no memory channel is written over, and no page takes a
// million rows.
void Tst_Moved_Channel_Store::damagedLayoutMovesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("settings file cut to 72 bytes") << QString() << QString();
    QTest::newRow("memory channel count 0") << Settings_Key::CHANNEL_MEM_COUNT() << "0";
    QTest::newRow("memory channel count -1") << Settings_Key::CHANNEL_MEM_COUNT() << "-1";
    QTest::newRow("store address in hexadecimal") << Settings_Key::CHANNEL_INFO_STORE_ADDR() << "0x8000";
    QTest::newRow("a million VFO channels") << Settings_Key::CHANNEL_VFO_COUNT() << "1000000";
    QTest::newRow("two billion CALL channels") << Settings_Key::CHANNEL_CALL_COUNT() << "2000000000";
    QTest::newRow("records of 100 MB") << Settings_Key::CHANNEL_INFO_EACH_LEN() << "100000000";
}

void Tst_Moved_Channel_Store::damagedLayoutMovesNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    constexpr int Len = Memory_Map::Channel_Record_Len;
    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    const QString settings = folder.File(QStringLiteral("Config/SYS_CONFIG.ini"));
    if (key.isEmpty()) {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(72));
    } else {
        folder.Set_Setting(key, value);
    }
    const QString source = folder.File(QStringLiteral("Data Files/source.PF"));
    QVERIFY(Write_File(source, Make_Document(Memory_Map::Document_Start, Memory_Map::Document_End, Pattern)));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Read_Channel_Store_Layout: "));
    MainWindow window;
    window.Open_Data_File(source, true);
    const int rows[] = {Memory_Map::Memory_Channel_Count, Memory_Map::Vfo_Channel_Count, Memory_Map::Call_Channel_Count};
    for (int kind = 0; kind < 3; ++kind) {
        const Page_Id id = kind == 0 ? Memory_Channel_Page : kind == 1 ? Vfo_Channel_Page : Call_Channel_Page;
        window.Ensure_Page(id);
        auto *page = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(id));
        QVERIFY(page);
        QCOMPARE(page->Channel_Info_Store_Addr, int(Memory_Map::Channel_Store));
        QCOMPARE(page->Table()->rowCount(), rows[kind]);
    }

    DATA_FILE_READ_WRITE saved;
    Save_As(window, folder.File(QStringLiteral("Data Files/saved.PF")), saved);
    auto bytes = [&saved](int address, int count) { return saved.Read_Bytes_From_Ram_File(address, count); };
    // Every memory, VFO and CALL record as it was; the copies and weather channels where they belong.
    const int records = Memory_Map::Vfo_Copy_A - Memory_Map::Channel_Store;
    QCOMPARE(bytes(Memory_Map::Channel_Store, records), Pattern_Bytes(Memory_Map::Channel_Store, records));
    QCOMPARE(bytes(Memory_Map::Vfo_Copy_A, 2 * Len), bytes(Memory_Map::Vfo_A_Record, 2 * Len));
    QCOMPARE(bytes(Memory_Map::Weather_Channels + 8, 5), QByteArray("WX-01"));
    QCOMPARE(bytes(Memory_Map::Fm_Memories, 1024), Pattern_Bytes(Memory_Map::Fm_Memories, 1024));
}

QTEST_MAIN(Tst_Moved_Channel_Store)
#include "tst_moved_channel_store.moc"
