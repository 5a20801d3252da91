// The channel store where the settings file puts it: the channel pages place their records at
// /SYSTEM_SETTING/CHANNEL_INFO_STORE_ADDR, and the window's save copies the VFO records the pages
// wrote and puts the VFO copies and the weather channels right behind the store, never over a
// memory channel.

#include "dialog_answer.h"
#include "run_folder.h"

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

}  // namespace

class Tst_Moved_Channel_Store : public QObject
{
    Q_OBJECT

private slots:
    void init() { Dialog_Answer::Clear(); }
    void cleanup() { QCOMPARE(Dialog_Answer::Pending(), 0); }
    void saveFollowsTheStore_data();
    void saveFollowsTheStore();
};

void Tst_Moved_Channel_Store::saveFollowsTheStore_data()
{
    QTest::addColumn<int>("store");
    QTest::newRow("preset 0x8000") << 0x8000;
    // The ten weather channels of the preset layout (0x13CA0) are memory channels 990-999 here.
    QTest::newRow("moved to 0x8300") << 0x8300;
}

void Tst_Moved_Channel_Store::saveFollowsTheStore()
{
    QFETCH(int, store);
    constexpr int Len = Memory_Map::Channel_Record_Len;
    const int vfo = store + Len * Memory_Map::Vfo_Channel_First;
    const int behind = store + Len * Memory_Map::Channel_Record_Count;  // the first VFO copy
    const int weather = behind + 2 * Len;

    Run_Folder folder;
    QVERIFY(folder.Is_Valid());
    folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
    folder.Set_Setting(Settings_Key::CHANNEL_INFO_STORE_ADDR(), store);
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
    QCOMPARE(vfo_page->Channel_Info_Store_Addr, store);
    // The user's edit of the first VFO channel reaches its record and, by the save, its copy.
    vfo_page->Set_Cell_Text(0, C::Rx_Freq, QStringLiteral("145.500000"));
    QCOMPARE(vfo_page->Cell_Text(0, C::Rx_Freq), QStringLiteral("145.500000"));

    const QString target = folder.File(QStringLiteral("Data Files/saved.PF"));
    Dialog_Answer::File_Dialog(target);
    Dialog_Answer::Accept_Message_Box();
    window.findChild<QAction *>(QStringLiteral("action_2"))->trigger();
    QCOMPARE(window.Current_File_Path, target);

    DATA_FILE_READ_WRITE saved(target);
    QVERIFY(saved.Read_All_File_Data_To_Ram(target));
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
}

QTEST_MAIN(Tst_Moved_Channel_Store)
#include "tst_moved_channel_store.moc"
