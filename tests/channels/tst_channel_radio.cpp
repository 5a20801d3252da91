// The channel pages on the road to the radio and back: read from the simulated radio, edit,
// write, save, reopen.

#include "dialog_answer.h"
#include "radio_round_trip.h"
#include "run_folder.h"
#include "sim_radio_process.h"

#include "channels/channel_info_form.h"
#include "channels/channel_record.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QLabel>
#include <QtTest>

namespace C = Channel_Column;

namespace {

constexpr int Start = Radio_Round_Trip::Start;
constexpr int Length = Radio_Round_Trip::Length;

// Encodes one channel as a 48-byte record. The fixed offset of 600000 Hz matters later: with minus
// duplex, channel 0 at 145500000 Hz has to be written back with 144900000 Hz as its transmit
// frequency.
QByteArray Channel(quint32 rx, quint32 tx, const QString &name, int duplex)
{
    Channel_Record r;
    r.Rx_Freq_Hz = rx;
    r.Tx_Freq_Hz = tx;
    r.Name = name;
    r.Offset_Freq_Hz = 600000;
    r.Duplex = duplex;
    r.Step = Step_Code_5k;
    r.Power = 1;
    return Encode_Channel_Record(r);
}

// The radio's memory: the English default document with channels 0 and 5, channel 5 in zone 2.
QByteArray Radio_Memory(const QString &default_document)
{
    DATA_FILE_READ_WRITE image;
    if (!image.Read_All_File_Data_To_Ram(default_document))
        return QByteArray();
    QByteArray memory = image.Read_Bytes_From_Ram_File(Start, Length);
    // Takes absolute radio addresses, while index 0 of the array stands for Start. Replacing as
    // many bytes as are put in keeps the length unchanged, so later addresses stay right.
    auto put = [&memory](int address, const QByteArray &bytes) { memory.replace(address - Start, bytes.size(), bytes); };
    put(Memory_Map::Channel_Store, Channel(145500000, 145500000, QStringLiteral("HOME"), 0));
    put(Memory_Map::Channel_Store + 5 * 48, Channel(438500000, 431100000, QStringLiteral("RPT"), 3));
    // Bit n of this byte marks channel n: 0x21 is 0010 0001, so channels 0 and 5 exist and the
    // other six do not.
    put(Memory_Map::Channel_Present_Bitmap, QByteArray(1, char(0x21)));
    // Membership is held twice and both sides have to agree: the channel's own 4-byte word with
    // mask 0x4, bit 2 for zone 2, and the zone's 256-byte list, where 00 05 is channel 5. That
    // list's length is passed explicitly because the literal begins with a zero byte, at which a
    // plain C string would end.
    put(Memory_Map::Zone_Link_Words + 5 * 4, Hex_To_Bytes(Encode_Link_Word(0x4)));
    put(Memory_Map::Zone_Lists + 2 * 256, QByteArray("\x00\x05", 2));
    return memory;
}

}  // namespace

class Tst_Channel_Radio : public QObject
{
    Q_OBJECT

private slots:
    // Follows a few known channels through the whole trip. The order counts: the radio gets its
    // memory before the read, the pages exist before their cells are checked, and the radio is
    // stopped before the memory written to it is examined.
    void Read_Edit_Write_Save_Reopen()
    {
        QVERIFY2(!Sim_Radio_Process::Program().isEmpty(), "radio-sim is needed");
        Radio_Round_Trip trip(QStringLiteral("ENGLISH"), Radio_Round_Trip::Shipped_Frames_Short_Waits());
        const Run_Folder &folder = trip.Folder;
        QVERIFY(folder.Is_Valid());
        const QByteArray radio = Radio_Memory(folder.File(QStringLiteral("Default/Default_EN.PF")));
        QCOMPARE(radio.size(), Length);
        QVERIFY2(trip.Start_Radio(radio), qPrintable(trip.Error()));

        MainWindow window;
        window.Ensure_Page(Memory_Channel_Page);
        window.Ensure_Page(Vfo_Channel_Page);
        auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
        auto *vfo = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Vfo_Channel_Page));
        QVERIFY(memory && vfo);

        trip.Read(window);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QStringLiteral("Read successful!")),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        QCOMPARE(memory->Cell_Text(0, C::Rx_Freq), QStringLiteral("145.500000"));
        QCOMPARE(memory->Cell_Text(0, C::Name), QStringLiteral("HOME"));
        QCOMPARE(memory->Cell_Text(0, C::Power), memory->Power_List.value(1));
        QCOMPARE(memory->Cell_Text(5, C::Tx_Freq), QStringLiteral("431.100000"));
        QCOMPARE(memory->Cell_Text(5, C::Duplex), memory->Duplex_List.value(3));
        QCOMPARE(memory->Cell_Text(5, C::Zones), QStringLiteral("2,"));
        // Bit 1 of the presence byte 0x21 is clear, so row 1 stays blank. The VFO value checked
        // next comes from the default document, since Radio_Memory puts nothing there.
        QCOMPARE(memory->Cell_Text(1, C::Rx_Freq), QString());
        QCOMPARE(vfo->Cell_Text(0, C::Rx_Freq), QStringLiteral("145.000000"));

        // Just a receive frequency is typed for row 9; the name CH-009 expected in the written
        // memory is never entered here.
        memory->Set_Cell_Text(9, C::Rx_Freq, QStringLiteral("446.00625"));
        // Duplex entry 1 is minus: 145.5 MHz less the 0.6 MHz offset gives the 144900000 Hz
        // expected after the write, though the transmit cell itself is not touched.
        memory->Set_Cell_Text(0, C::Duplex, memory->Duplex_List.value(1));
        memory->Encoder_Update_One_Channel_ScanList_Set_Flag(9, 0x1, false);
        vfo->Set_Cell_Text(1, C::Rx_Freq, QStringLiteral("436"));

        trip.Write(window);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        QVERIFY2(Dialog_Answer::Seen_Boxes().last().startsWith(QStringLiteral("Write successful!")),
                 qPrintable(Dialog_Answer::Seen_Boxes().last()));
        QVERIFY(trip.Stop_Radio());

        QByteArray written;
        int missing = -1;
        QVERIFY(trip.Written_Memory(&written, &missing));
        QCOMPARE(missing, 0);
        auto at = [&written](int address, int count) { return written.mid(address - Start, count); };
        const Channel_Record nine = Decode_Channel_Record(at(Memory_Map::Channel_Store + 9 * 48, 48));
        QCOMPARE(nine.Rx_Freq_Hz, quint32(446006250));
        QCOMPARE(nine.Name, QStringLiteral("CH-009"));
        const Channel_Record zero = Decode_Channel_Record(at(Memory_Map::Channel_Store, 48));
        QCOMPARE(zero.Tx_Freq_Hz, quint32(144900000));
        // Channel 5 was not edited, so its 48 bytes must come back bit for bit. The plain index 5
        // * 48 relies on the channel store beginning at Start.
        QCOMPARE(at(Memory_Map::Channel_Store + 5 * 48, 48), radio.mid(5 * 48, 48));
        QCOMPARE(Decode_Channel_Record(at(Memory_Map::Vfo_B_Record, 48)).Rx_Freq_Hz, quint32(436000000));
        // Two bytes cover channels 0 to 15: 0x21 keeps channels 0 and 5, and 0x02 is bit 1 of the
        // second byte, channel 8 + 1 = 9.
        QCOMPARE(at(Memory_Map::Channel_Present_Bitmap, 2).toHex(), QByteArray("2102"));
        QCOMPARE(Decode_Link_Word(Bytes_To_Hex(at(Memory_Map::Scan_List_Link_Words + 9 * 4, 4))), quint32(1));
        QCOMPARE(Decode_Link_Word(Bytes_To_Hex(at(Memory_Map::Zone_Link_Words + 5 * 4, 4))), quint32(4));

        // Saved as a document and opened again in a fresh window: every value is back.
        const QString document = folder.File(QStringLiteral("Data Files/channels.PF"));
        // The answer is set up before the save, because the box appears while Save_Document is
        // still running and a later line could not answer it.
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(window.Save_Document(document));
        MainWindow reopened;
        reopened.Open_Data_File(document, true);
        reopened.Ensure_Page(Memory_Channel_Page);
        auto *again = qobject_cast<CHANNEL_INFO_FORM *>(reopened.Page(Memory_Channel_Page));
        QVERIFY(again);
        for (int row : {0, 5, 9})
            for (int c = 0; c < C::Scan_Lists; ++c)
                QCOMPARE(again->Cell_Text(row, c), memory->Cell_Text(row, c));
        // (The check-list editor shows a new membership itself; the direct call above does not.)
        QCOMPARE(again->Cell_Text(9, C::Scan_Lists), QStringLiteral("0,"));
        QCOMPARE(Dialog_Answer::Pending(), 0);
    }

    // List cells have to follow their stored codes and not the words typed: values are entered in
    // Chinese, read in English, and read in Chinese again together with one edit made in English.
    void Language_Switch_Keeps_Values()
    {
        Run_Folder folder;
        QVERIFY(folder.Is_Valid());
        // Set before the window is built, so that it starts in Chinese and the words typed below
        // match its lists.
        folder.Set_Setting(Settings_Key::LANGUAGE(), QStringLiteral("CHINESE"));
        MainWindow window;
        window.Ensure_Page(Memory_Channel_Page);
        window.Ensure_Page(Call_Channel_Page);
        auto *memory = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Memory_Channel_Page));
        auto *call = qobject_cast<CHANNEL_INFO_FORM *>(window.Page(Call_Channel_Page));
        QVERIFY(memory && call);
        memory->Set_Cell_Text(3, C::Rx_Freq, QStringLiteral("145.5"));
        memory->Set_Cell_Text(3, C::Duplex, QStringLiteral("正差频"));
        memory->Set_Cell_Text(3, C::Squelch_Type, QStringLiteral("数模亚音"));
        memory->Set_Cell_Text(3, C::Tone_Decode_Type, QStringLiteral("数字反向"));
        call->Set_Cell_Text(0, C::Power, QStringLiteral("低功"));

        window.Switch_Language(QStringLiteral("ENGLISH"));
        QCOMPARE(memory->Cell_Text(3, C::Duplex), QStringLiteral("Plus"));
        QCOMPARE(memory->Cell_Text(3, C::Tone_Decode_Type), QStringLiteral("DCS inv."));
        QCOMPARE(memory->Cell_Text(3, C::Decode_Tone), QStringLiteral("023"));
        // Plus duplex with the new channel's default offset: 145.5 + 0.6 MHz = 146.1 MHz. Neither
        // the offset nor this cell was typed.
        QCOMPARE(memory->Cell_Text(3, C::Tx_Freq), QStringLiteral("146.100000"));
        QCOMPARE(memory->Cell_Text(3, C::Zones), QStringLiteral("None"));
        QCOMPARE(call->Cell_Text(0, C::Power), QStringLiteral("Low"));
        QCOMPARE(call->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("|CALL channels|"));
        // An edit in the new language is stored with the same codes.
        memory->Set_Cell_Text(3, C::Reverse, QStringLiteral("Reverse"));

        window.Switch_Language(QStringLiteral("CHINESE"));
        QCOMPARE(memory->Cell_Text(3, C::Duplex), QStringLiteral("正差频"));
        QCOMPARE(memory->Cell_Text(3, C::Reverse), QStringLiteral("倒频"));
        QCOMPARE(memory->Cell_Text(3, C::Tone_Decode_Type), QStringLiteral("数字反向"));
        QCOMPARE(call->Cell_Text(0, C::Power), QStringLiteral("低功"));
    }
};

QTEST_MAIN(Tst_Channel_Radio)
#include "tst_channel_radio.moc"
