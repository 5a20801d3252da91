// Writes the two default documents that the program loads at start-up and for "new":
//
//   make-default-docs <output folder>      ->  <folder>/Default_CN.PF, <folder>/Default_EN.PF
//
// A default document covers the whole range the radio link reads and writes (0x8000 up to the end
// of the 4096-byte area at 0x20000) without a gap, as record lines of 32 bytes. Every byte is in the
// erased state 0xFF except the blocks below, which hold the values the program itself treats as
// defaults. Keep the tables here in step with the pages that own the blocks.

#include "aprs/aprs_setting_data.h"
#include "aprs/gps_settings_codec.h"
#include "channels/channel_record.h"
#include "extras/fm_radio_block.h"
#include "extras/spectrum_block.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "image/program_identity.h"
#include "image/record_line.h"
#include "settings/basic_settings_codec.h"
#include "settings/display_settings_codec.h"
#include "shell/save_patches.h"
#include "signalling/dtmf_block.h"
#include "signalling/five_tone_block.h"
#include "signalling/two_tone_block.h"
#include "zones/list_block_codec.h"
#include "zones/scan_edge_block.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

namespace {

namespace Range {
constexpr int Start = Memory_Map::Document_Start;
constexpr int End = Memory_Map::Document_End; // exclusive; the last block is the 0xFF area at 0x20000
constexpr int Line_Bytes = Record_Line::Document_Line_Bytes;
} // namespace Range

namespace Block {
using namespace Memory_Map;
constexpr int Channel_Len = Channel_Record_Len;
constexpr int Vfo_Copies = Vfo_Copy_A;
constexpr int Channel_Presence = Channel_Present_Bitmap;
constexpr int Channel_Presence_Len = Channel_Present_Bitmap_Len;
} // namespace Block

class Radio_Memory
{
public:
    Radio_Memory() : Bytes(Range::End - Range::Start, char(0xFF)) {}

    void Put(int addr, const QByteArray& data)
    {
        Q_ASSERT(addr >= Range::Start && addr + data.size() <= Range::End);
        Bytes.replace(addr - Range::Start, data.size(), data);
    }
    void Put_U8(int addr, int value) { Put(addr, QByteArray(1, char(value & 0xFF))); }
    void Put_U32_BE(int addr, quint32 value)
    {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char((value >> (24 - 8 * i)) & 0xFF);
        Put(addr, b);
    }
    QByteArray Get(int addr, int len) const { return Bytes.mid(addr - Range::Start, len); }

    // The document's record lines, as a save writes them.
    QByteArray Document_Text() const
    {
        QByteArray text;
        text.reserve((Bytes.size() / Range::Line_Bytes) * (Record_Line::Header_Digits + 2 * Range::Line_Bytes + 1));
        for (int offset = 0; offset < Bytes.size(); offset += Range::Line_Bytes)
            Record_Line::Append_Line(text, Range::Start + offset, Bytes.mid(offset, Range::Line_Bytes));
        return text;
    }

private:
    QByteArray Bytes;
};

QByteArray Zero_Padded(const QByteArray& text, int len)
{
    QByteArray out = text.left(len);
    out.append(QByteArray(len - out.size(), '\0'));
    return out;
}

// An empty text field: zero bytes in place of the erased ones.
void Zero_Fill(QByteArray& block, int at, int len)
{
    block.replace(at, len, QByteArray(len, '\0'));
}

// ---- Channel records -------------------------------------------------------------------------------------------

// A channel as the channel page creates it when a receive frequency is typed into an empty row:
// no offset direction, offset 0.600000, step "5k", mode FM, power high, carrier squelch, no tones,
// every option off (the first item of every other column).
QByteArray New_Channel_Record(quint32 hz, const char* name)
{
    constexpr int Power_High = 2; // the third item of the power column
    Channel_Record r;
    r.Rx_Freq_Hz = hz;
    r.Tx_Freq_Hz = hz;
    r.Name = QString::fromUtf8(name);
    r.Offset_Freq_Hz = 600000;
    r.Step = Step_Code_5k;
    r.Power = Power_High;
    return Encode_Channel_Record(r);
}

// VFO and CALL channels exist on every radio; the two bands start on the two transmit bands of the
// shipped settings (136-174 MHz and 400-520 MHz). The CALL names are those the CALL page gives new rows.
struct Fixed_Channel {
    int Index;
    quint32 Hz;
    const char* Name;
};
const Fixed_Channel Vfo_And_Call_Channels[] = {
    {Block::Vfo_Channel_First + 0, 145000000, ""},
    {Block::Vfo_Channel_First + 1, 435000000, ""},
    {Block::Call_Channel_First + 0, 145000000, "CALL-0"},
    {Block::Call_Channel_First + 1, 435000000, "CALL-1"},
};

// Presence bitmap: no memory channel; the VFO and CALL channels (bits 0-3 of byte 125) present,
// since nothing in the program ever sets those bits and their pages show only present rows.
QByteArray Channel_Presence_Bitmap()
{
    QByteArray bits(Block::Channel_Presence_Len, '\0');
    for (const Fixed_Channel& ch : Vfo_And_Call_Channels)
        bits[ch.Index / 8] = char(bits[ch.Index / 8] | (1 << (ch.Index % 8)));
    return bits;
}

// ---- Mode settings 0x15300 -------------------------------------------------------------------------------------

// FM mode: frequency mode, the mode list's first item; the VFO on the FM page's own default.
constexpr int Fm_Mode_Frequency = Fm_Radio::Mode_Code_Base + 0;

// The spectrum selection as the spectrum page's load repairs an unprogrammed block of a document
// without channels or scan edges: centre-frequency mode, slow speed, no scan edge but the custom
// range (the page's default range), no zone, no scan list.
constexpr int Spectrum_Mode_Centre = 0;
constexpr int Spectrum_Speed_Slow = 0;
constexpr int Spectrum_Custom_On = 1;
// Both bands in memory mode, the first work mode and the one every radio offers.
constexpr int Work_Mode_Memory = 0;

// ---- Function settings 0x15400 ---------------------------------------------------------------------------------

// A radio as it leaves the box: every byte a settings page shows holds the value that page shows
// for it. Where a page falls back on a value for an erased byte, that value; otherwise a list's
// first item, a middle level for levels and gains, and the usual choice where there is one.
struct Setting_Default {
    int Byte;
    int Value;
};

constexpr int System_Language_Byte = 0; // position in the display page's language list
constexpr int Language_Simplified_Chinese = 0;
constexpr int Language_English = 2;
// Voice announcement language (a row the audio page keeps hidden): 0 Chinese, 1 English.
constexpr int Announcement_Language_Byte = 23;

// Function settings page.
const Setting_Default Basic_Defaults[] = {
    {48, 0},   // transmit/receive mode: single
    {49, 0},   // cross-band repeat mode: one way
    {50, 4},   // squelch level 5 of 1-9
    {51, 0},   // transmit time-out timer: off
    {52, 0},   // transmit channel: main channel
    {53, 0},   // call hold time 3 s
    {54, 0},   // tail tone with CTCSS: off
    {55, 0},   // tail tone with DCS: off
    {56, 0},   // tail tone without signalling: off
    {57, 0},   // tail signal duration 50 ms
    {58, 0},   // tone burst duration 1 s
    {59, 2},   // tone burst frequency 1750 Hz, the repeaters' usual one
    {60, 0},   // tone burst side tone: off
    {61, 0},   // scan mode: carrier
    {62, 0},   // memory scan type: normal
    {63, 0},   // cross-band repeat monitoring: off
    {72, 0},   // carrier resume delay 0.0 s (the page's fallback)
    {73, 50},  // time-operated hold 5.0 s (the page's fallback)
    {74, 3},   // scan dwell time 40 ms (the page's fallback)
    {176, 0},  // power saving: off
    {177, 0},  // power-saving delay 3 s
    {178, 0},  // weather squelch control: normal
    {179, 0},  // weather receive mode: a single channel
    {180, 0x03}, {181, 0xFF}, // weather scan: all ten channels
    {182, 0},  // weather decode reset time 0 s
    {183, 0},  // automatic repeater: off
    {184, 0}, {185, 0}, {186, 0}, // CI-T over USB, SPP and BLE: off
    {188, 0},  // automatic AM mode: off
};

// Display settings page (the language byte is the document's own).
const Setting_Default Display_Defaults[] = {
    {5, 3},    // memory channels show frequency and name (the page's fallback)
    {6, 0},    // menu auto-exit: off
    {7, 4},    // backlight level 5 of 1-9
    {8, 0},    // automatic dimming: off
    {9, 0},    // automatic dimming delay 3 s
    {10, 1}, {11, 1}, // receiving and transmitting end the dimming (the page's fallback)
    {35, 0x00}, // position D.D°, speed m/s,km/h, distance m,km, altitude m
    {36, 0x40}, // rainfall mm, wind speed m/s,km/h, temperature °C, grid locator 6 characters
    {37, 0},   // theme: white
    {43, 0},   // battery display: icon
    {44, 1},   // receive lamp: on
    {45, 3},   // received signal strength: RSSI level and dBm (the page's fallback)
    {46, 1},   // screen-off lamp: on
    {96, 1}, {97, 1}, {98, 1}, {99, 1}, // boot picture, firmware version, boot message, battery voltage shown
};

// Audio settings page; the prompt tones are on, voice operation is off.
const Setting_Default Sounds_Defaults[] = {
    {12, 1},   // AI noise reduction: on
    {13, 0},   // voice operation: off, a new radio must not transmit on a sound
    {14, 1},   // voice operation sensitivity: medium
    {15, 0},   // voice operation delay 0.5 s
    {22, 1},   // voice announcement: on
    {24, 4},   // announcement volume 5 of 1-9
    {25, 1},   // all prompt tones: on
    {26, 1}, {27, 1}, // key tone, low-battery tone
    {28, 4},   // prompt tone volume 5 of 1-9
    {29, 0x03}, // call start and call end tones
    {30, 1},   // microphone gain: medium
    {31, 1},   // power-on tone
    {38, 1},   // scan pause tone
    {39, 10}, {40, 56}, {41, 15}, {47, 56}, // AM and AM-N gains: the items marked "*"
    {42, 1},   // transmit time-out tone
    {70, 1}, {71, 1}, // scan start and scan stop tones
    {76, 0},   // call-end tone sound: normal
    {77, 0},   // voice operation over the USB sound card: off
};

// Key settings page: side key 1 monitors, every other key has no function.
constexpr int Key_Monitor = 25; // short-press code of the monitor function
const Setting_Default Key_Defaults[] = {
    {16, Key_Monitor}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, // side keys 1 and 2, top key
    {80, 0}, {81, 0}, {82, 0}, {83, 0}, {84, 0}, {85, 0}, {86, 0}, {87, 0}, {88, 0}, {89, 0}, // digits 0-9
    {90, 0}, {91, 0}, // menu and back keys
    {32, 0},   // auto lock: off
    {33, 0x1F}, // lock PF1, PF2, top key, encoder and other keys, not PTT (the page's fallback)
    {34, 0},   // lock delay 3 s
    {187, 0x0F}, // # key: all four work modes (the page's fallback)
};

// Bluetooth page: off, the radio's own microphone and speaker control off, master mode.
const Setting_Default Bluetooth_Defaults[] = {
    {64, 0}, {65, 0}, {66, 0},
    {67, 3}, {68, 3}, // microphone and speaker gains 4 of 1-8
    {69, 0},   // master mode (the page's fallback)
    {75, 35},  // hold time unlimited (the page's fallback)
};

// FM switch off.
constexpr int Fm_Switch_Off = 0;

// Boot message (UTF-8 then zero bytes): the display page's default text, the model.
const char* const Boot_Message_Default = Program_Identity::Model_Text;

// ---- GPS bytes of 0x15400 and the APRS block 0x15500 ----------------------------------------------------------

// GPS off, the GPS system alone, time zone "UTC".
const Setting_Default Gps_Defaults[] = {
    {Gps_Settings_Codec::Offset::Switch, 0x00},
    {Gps_Settings_Codec::Offset::Systems, 0x00},
    {Gps_Settings_Codec::Offset::Time_Zone, 0x0E},
};

// The APRS block as the APRS pages show it before any load; unused bytes stay erased.
QByteArray Default_Aprs_Block()
{
    return QByteArray::fromHex(APRS_Default_Block().toLatin1());
}

// ---- DTMF block 0x16000 and 2-tone block 0x16800 ------------------------------------------------------------

// The DTMF page as it shows before any load: own ID 888, every combo box on its first item, the
// sample code in memory d0, every other code empty (zero-filled); unused bytes stay erased.
QByteArray Default_Dtmf_Block()
{
    using namespace Dtmf_Offset;
    QByteArray block(Memory_Map::Dtmf_Settings_Len, char(0xFF));
    Zero_Fill(block, Own_Id, Own_Id_Len);
    for (int i = 0; i < Code_Count; ++i)
        Zero_Fill(block, Code_List + Code_Len * i, Code_Len);
    for (int i = 0; i < Ptt_Id_Count; ++i) {
        Zero_Fill(block, Ptt_Id_List + Ptt_Id_Entry_Len * i + Ptt_Id_Start, Code_Len);
        Zero_Fill(block, Ptt_Id_List + Ptt_Id_Entry_Len * i + Ptt_Id_End, Code_Len);
    }
    for (int at : {Kill_Code, Stun_Code, Wake_Code})
        Zero_Fill(block, at, Remote_Code_Len);
    DTMF_BLOCK_VALUES values = Decode_Dtmf_Block(block);
    values.Own_Id = QStringLiteral("888");
    values.Settings.fill(0);
    values.Codes[0] = QStringLiteral("0123456789ABCD*#01234567");
    for (DTMF_PTT_ID_ENTRY &entry : values.Ptt_Ids)
        entry.Type = 0;
    return Encode_Dtmf_Block(values, block);
}

// The 2-tone settings on their first items and both tables empty (entries erased).
QByteArray Default_Two_Tone_Block()
{
    const QByteArray erased(Memory_Map::Two_Tone_Settings_Len, char(0xFF));
    TWO_TONE_BLOCK_VALUES values = Decode_Two_Tone_Block(erased);
    values.Settings.fill(0);
    return Encode_Two_Tone_Block(values, erased);
}

// The 5-tone page as it shows before any load: own ID 88888888, every combo box on its first
// item, all eight decode positions on, every code and name empty (zero-filled); unused bytes stay
// erased.
QByteArray Default_Five_Tone_Block()
{
    using namespace Five_Tone_Offset;
    QByteArray block(Memory_Map::Five_Tone_Settings_Len, char(0xFF));
    Zero_Fill(block, Own_Id, Own_Id_Len);
    for (int i = 0; i < Five_Tone_Code_Count; ++i)
        Zero_Fill(block, Code_List + Code_Entry_Len * i + Code_Text, Code_Text_Len + Code_Name_Len);
    for (int i = 0; i < Five_Tone_Ptt_Count; ++i)
        Zero_Fill(block, Ptt_List + Ptt_Entry_Len * i + Ptt_Start, 2 * Code_Text_Len);
    for (int i = 0; i < Five_Tone_Info_Count; ++i)
        Zero_Fill(block, Info_List + Info_Entry_Len * i + Info_Code, Code_Text_Len);
    Five_Tone_Values values; // every index 0, every text empty
    values.Own_Id = QStringLiteral("88888888");
    values.Decode_Digits = 0xFF;
    QString hex = QString::fromLatin1(block.toHex().toUpper());
    Encode_Five_Tone_Block(values, hex);
    return QByteArray::fromHex(hex.toLatin1());
}

// ---- Layout header and scan edges ------------------------------------------------------------------------------

// "RCFG", layout version 2 (little-endian), FF FF, 20 00, the rest FF.
QByteArray Layout_Header()
{
    QByteArray h(Memory_Map::Layout_Header_Len, char(0xFF));
    h.replace(0, 4, QByteArray(Memory_Map::Layout_Header_Magic, 4));
    h[Memory_Map::Layout_Header_Version_Offset] = char(Memory_Map::Layout_Version_Current);
    h[Memory_Map::Layout_Header_Version_Offset + 1] = char(0x00);
    h[Memory_Map::Layout_Header_Extra_Offset] = char(0x20);
    h[Memory_Map::Layout_Header_Extra_Offset + 1] = char(0x00);
    return h;
}

// ---- Zone and scan-list band selections, scan edges ------------------------------------------------------------

// Nothing selected, in every encoding the name pages write: single indexes FF, masks zero, markers.
QByteArray Empty_Band_Block(List_Block::Band_Kind kind, int len)
{
    const QString stored = QString(2 * len, QLatin1Char('F'));
    return QByteArray::fromHex(List_Block::Encode_Band_Block(stored, kind, 0, 0).toLatin1());
}

// No edge and no band selection, as the scan-edge page saves it: the masks zero, the records empty.
QByteArray Empty_Scan_Edge_Block()
{
    QByteArray block;
    DATA_FILE_READ_WRITE::Build_Default_Scan_Edge_Block(block);
    Put_Scan_Edge_Header(block, 0, 0);
    return block;
}

// ---------------------------------------------------------------------------------------------------------------

Radio_Memory Build_Default_Memory(int system_language)
{
    Radio_Memory mem;

    for (const Fixed_Channel& ch : Vfo_And_Call_Channels)
        mem.Put(Block::Channel_Store + ch.Index * Block::Channel_Len, New_Channel_Record(ch.Hz, ch.Name));
    for (int i = 0; i < 2; ++i)
        mem.Put(Block::Vfo_Copies + i * Block::Channel_Len,
                mem.Get(Block::Channel_Store + (Block::Vfo_Channel_First + i) * Block::Channel_Len,
                        Block::Channel_Len));
    mem.Put(Block::Weather_Channels, Weather_Channel_Records());
    mem.Put(Block::Channel_Presence, Channel_Presence_Bitmap());
    // No FM memory is in use, as the FM page itself would store it.
    mem.Put(Block::Fm_Present_Bitmap, QByteArray(Block::Fm_Present_Bitmap_Len, '\0'));

    for (int byte : Mode_Block_Zero_Bytes())
        mem.Put_U8(Block::Mode_Settings + byte, 0x00);
    mem.Put_U32_BE(Block::Mode_Settings + Fm_Radio::Vfo_Frequency_Byte, Fm_Text_To_Hz(Fm_Radio::Default_Frequency));
    mem.Put_U8(Block::Mode_Settings + Fm_Radio::Mode_Byte, Fm_Mode_Frequency);
    const Scan_Range custom = Default_Custom_Range();
    mem.Put_U32_BE(Block::Mode_Settings + Spectrum_Byte::Custom_Low, custom.Low);
    mem.Put_U32_BE(Block::Mode_Settings + Spectrum_Byte::Custom_High, custom.High);
    mem.Put_U8(Block::Mode_Settings + Spectrum_Byte::Custom_Step, custom.Step);
    mem.Put_U8(Block::Mode_Settings + Spectrum_Byte::Custom_Modulation, custom.Modulation);
    mem.Put_U8(Block::Mode_Settings + Spectrum_Byte::Mode, Spectrum_Mode_Centre);
    mem.Put_U8(Block::Mode_Settings + Spectrum_Byte::Speed, Spectrum_Speed_Slow);
    mem.Put_U32_BE(Block::Mode_Settings + Spectrum_Byte::Edge_Mask, 0);
    mem.Put_U8(Block::Mode_Settings + Spectrum_Byte::Custom_Flag, Spectrum_Custom_On);
    mem.Put_U32_BE(Block::Mode_Settings + Spectrum_Byte::Zone_Mask, 0);
    mem.Put_U32_BE(Block::Mode_Settings + Spectrum_Byte::Scan_List_Mask, 0);
    mem.Put_U8(Block::Mode_Settings + Basic_Settings_Codec::Offset::Work_Mode_A, Work_Mode_Memory);
    mem.Put_U8(Block::Mode_Settings + Basic_Settings_Codec::Offset::Work_Mode_B, Work_Mode_Memory);

    mem.Put_U8(Block::Function_Settings + System_Language_Byte, system_language);
    mem.Put_U8(Block::Function_Settings + Announcement_Language_Byte,
               system_language == Language_Simplified_Chinese ? 0 : 1);
    mem.Put_U8(Block::Function_Settings + Fm_Radio::Switch_Byte, Fm_Switch_Off);
    auto put_defaults = [&mem](const auto& table) {
        for (const Setting_Default& d : table)
            mem.Put_U8(Block::Function_Settings + d.Byte, d.Value);
    };
    put_defaults(Basic_Defaults);
    put_defaults(Display_Defaults);
    put_defaults(Sounds_Defaults);
    put_defaults(Key_Defaults);
    put_defaults(Bluetooth_Defaults);
    mem.Put(Block::Function_Settings + Display_Settings_Codec::Offset::Boot_Message,
            Zero_Padded(QByteArray(Boot_Message_Default), Display_Settings_Codec::Offset::Boot_Message_Len));
    put_defaults(Gps_Defaults);
    mem.Put(Block::Aprs_Settings, Default_Aprs_Block());
    mem.Put(Block::Dtmf_Settings, Default_Dtmf_Block());
    mem.Put(Block::Two_Tone_Settings, Default_Two_Tone_Block());
    mem.Put(Block::Five_Tone_Settings, Default_Five_Tone_Block());

    mem.Put(Block::Layout_Header, Layout_Header());
    mem.Put(Block::Zone_Band, Empty_Band_Block(List_Block::Band_Kind::Zone, Block::Zone_Band_Len));
    mem.Put(Block::Scan_List_Band, Empty_Band_Block(List_Block::Band_Kind::Scan_List, Block::Scan_List_Band_Len));
    mem.Put(Block::Scan_Edge, Empty_Scan_Edge_Block());
    return mem;
}

bool Write_Document(const QString& path, const Radio_Memory& mem)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning("Write_Document: cannot create %s", qPrintable(path));
        return false;
    }
    const QByteArray text = mem.Document_Text();
    if (file.write(text) != text.size() || !file.flush()) {
        qWarning("Write_Document: cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make-default-docs <output folder>\n";
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        qWarning("main: cannot create %s", qPrintable(dir));
        return 1;
    }
    // The two documents differ only in the radio's own menu language.
    const bool ok_cn = Write_Document(dir + "/Default_CN.PF", Build_Default_Memory(Language_Simplified_Chinese));
    const bool ok_en = Write_Document(dir + "/Default_EN.PF", Build_Default_Memory(Language_English));
    return ok_cn && ok_en ? 0 : 1;
}
