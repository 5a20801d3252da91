/*
 * Plays a radio in update mode from memory: a request frame goes in, a reply and a memory-changed
 * flag come out. Handle_Frame unpacks the request, lets request faults alter it, has Answer act on
 * the command, then applies the reply faults. Order matters in a firmware write: information items
 * 0 and 2 build the packet key, packets are checked with it as they arrive, and the verify command
 * judges the stored results. Flash bytes and their marks in Held are set together, so that saving
 * can tell data from the FF fill.
 */
#include "sim_bootloader.h"

#include "link/clone_frame.h"
#include "update/firmware_file.h"
#include "update/flash_dat_file.h"
#include "update/update_frames.h"

#include <QFile>

namespace {

// Big-endian read of up to four bytes: 12 34 gives 0x1234. Callers check the payload size first,
// as at() needs a valid index. The quint8 cast keeps a byte such as 80 from sign-extending over
// those already read.
quint32 Be(const QByteArray &b, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(b.at(at + i));
    return value;
}

QByteArray Be_Bytes(quint32 value, int count)
{
    QByteArray out;
    for (int i = count - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// A longer value is cut and a shorter one filled with zero bytes, so AB at length 4 becomes 41 42
// 00 00.
QByteArray Fixed(const QByteArray &bytes, int length)
{
    return bytes.left(length).leftJustified(length, '\0');
}

QByteArray Reply(quint8 command, const QByteArray &payload)
{
    return Clone_Frame::Build(Clone_Frame::Radio_Head(), command, payload);
}

} // namespace

Sim_Bootloader::Sim_Bootloader(const Sim_Boot_Options &options)
    : Options(options)
    , Flash(Flash_Size, char(0xFF))
    , Held(Flash_Size)
{
    // Without an expected payload the count stays 0 and no packet is judged good.
    if (Options.has_expected_payload)
        Packets_Expected = Firmware_Packets_Cut(QString::fromLatin1(Options.expected_payload.toHex())).size();
}

bool Sim_Bootloader::Load_Flash(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    Flash_Dat_Parse_Result parsed;
    if (!Flash_Dat_Parse(file.readAll(), &parsed, error))
        return false;
    for (const Flash_Dat_Record &r : parsed.Records) {
        for (int i = 0; i < r.Data.size(); ++i) {
            Flash[int(r.Address) + i] = r.Data.at(i);
            Held.setBit(int(r.Address) + i);
        }
    }
    return true;
}

bool Sim_Bootloader::Save_Flash(const QString &path, QString *error) const
{
    return Sim_Save_Record_Lines(path, Flash, Held, error);
}

bool Sim_Bootloader::Save_Serial(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(Serial_Written.toHex().toUpper() + '\n');
    return true;
}

QByteArray Sim_Bootloader::Announcement() const
{
    return Reply(Options.greeting, QByteArray(1, '\0'));
}

QByteArray Sim_Bootloader::Info_Item(int item) const
{
    switch (item) {
    case 0: return Fixed(Options.device_id, 12);
    case 1: return Fixed(Options.bootloader_version, 7);
    case 2: return Fixed(Options.bootloader_build_time, 20);
    case 3: return Fixed(Options.model, 16);
    case 4: return Fixed(Options.firmware_version, 8);
    case 5: return Fixed(Options.firmware_build_time, 20);
    // 128 UTF-16 units, low byte first: A becomes 41 00, and the space after the text stays zero.
    case 6: {
        QByteArray text(256, '\0');
        const QString info = Options.embedded_info.left(128);
        for (int i = 0; i < info.size(); ++i) {
            text[2 * i] = char(info.at(i).unicode() & 0xFF);
            text[2 * i + 1] = char(info.at(i).unicode() >> 8);
        }
        return text;
    }
    default:
        return QByteArray();
    }
}

// Packets number from 1, so packet 2 starts at offset Packet_Bytes. A number past the end gives an
// empty array.
QByteArray Sim_Bootloader::Expected_Packet(int number) const
{
    return Options.expected_payload.mid((number - 1) * Firmware_File::Packet_Bytes, Firmware_File::Packet_Bytes);
}

QByteArray Sim_Bootloader::Answer(quint8 command, const QByteArray &payload, QString *log, bool *changed)
{
    switch (command) {
    case 0xC0:
        return Reply(0x0C, QByteArray(1, '\0'));
    case 0xC1: {
        if (payload.size() != 4)
            return Reply(0xEE, QByteArray());
        const int item = quint8(payload.at(0));
        const QString time = QString::fromLatin1(payload.mid(1, 3).toHex());
        // The key is built in two steps: item 0 starts it from the device id and the three time
        // bytes of the request, item 2 mixes in the build time. Asking for item 0 again discards
        // what item 2 added.
        if (item == 0)
            Packet_Key = Packet_Key_From_Device_Id(Fixed(Options.device_id, 12), time);
        else if (item == 2)
            Packet_Key = Packet_Key_Apply_Build_Time(Packet_Key, Fixed(Options.bootloader_build_time, 20),
                                                     Options.keys.Packet_Key_Byte);
        QByteArray data = Info_Item(item);
        // Shortened after the key step, so this fault reaches the reply but not the key.
        if (item == Options.short_item)
            data.chop(1);
        return Reply(0x1C, QByteArray(1, char(item)) + data);
    }
    case 0xC2: {
        if (payload.size() < 6)
            return Reply(0xEE, QByteArray());
        const int count = int(Be(payload, 0, 2));
        const int number = int(Be(payload, 2, 2));
        const int length = int(Be(payload, 4, 2));
        const QByteArray data = payload.mid(6);
        // Packet 1 opens a new write; packets left from an earlier, longer one would spoil the
        // count at verify.
        if (number == 1) {
            Packets.clear();
            Packets_Good.clear();
        }
        Packets.insert(number, data);
        // The packet is good when the firmware's own packet, enciphered with this run's key, is
        // what arrived (for a single-word packet the cipher has no inverse).
        const QByteArray expected = Expected_Packet(number);
        const QString sent = Firmware_Packet_Encipher(QString::fromLatin1(expected.toHex().toUpper()), Packet_Key,
                                                      Options.keys);
        const bool good = Options.has_expected_payload && count == Packets_Expected && length == data.size()
                          && length == expected.size() && QString::fromLatin1(data.toHex().toUpper()) == sent;
        Packets_Good.insert(number, good);
        *log += good ? QStringLiteral(" packet %1/%2 good").arg(number).arg(count)
                     : QStringLiteral(" packet %1/%2 BAD").arg(number).arg(count);
        // Good and bad packets get the same reply; a bad one shows in the log and at verify.
        return Reply(0x2C, QByteArray(1, '\0'));
    }
    case 0xC3: {
        quint32 received_sum = 0;
        // The map runs in packet order, so order of arrival does not matter. The sum wraps at 32
        // bits; bytes 01 02 alone give 1 * 31 + 2 = 33.
        for (const QByteArray &data : qAsConst(Packets)) {
            for (char c : data)
                received_sum = received_sum * 31 + quint8(c);
        }
        // With three packets expected, 1, 2 and 4 have the right count but the wrong last number.
        // lastKey needs a non-empty map.
        const bool verified = Packets.size() == Packets_Expected && !Packets_Good.values().contains(false)
                              && (Packets.isEmpty() || Packets.lastKey() == Packets_Expected);
        *log += verified ? QStringLiteral(" firmware verified") : QStringLiteral(" firmware NOT verified");
        // Two equal values mean verified. A complement never equals its sum: 00000021 goes out
        // with FFFFFFDE.
        const quint32 second = verified && !Options.wrong_verify ? received_sum : ~received_sum;
        return Reply(0x3C, Be_Bytes(received_sum, 4) + Be_Bytes(second, 4));
    }
    case 0xE8:
        // The size test comes first because it keeps the Be reads inside the payload.
        if (payload.size() == 6 + 4 + 2 + Update_Frame::Serial_Write_Len && payload.left(6) == Options.keys.Serial_Write_Prefix
            && Be(payload, 6, 4) == Update_Frame::Serial_Write_Addr
            && int(Be(payload, 10, 2)) == Update_Frame::Serial_Write_Len) {
            Serial_Written = payload.mid(12);
            *changed = true;
            return Reply(0xE8, QByteArray(1, '\2') + QByteArrayLiteral("OK"));
        }
        return Reply(0xE8, QByteArray(1, '\1') + QByteArrayLiteral("NG"));
    case 0xC4:
        return Reply(0x4C, QByteArray(1, '\0') + QByteArrayLiteral("OK"));
    case 0xE2:
    case 0xE3:
        if (payload.size() != 8)
            return Reply(0xEE, QByteArray());
        return Reply(command, payload);
    case 0xE6: {
        if (payload.size() != 6)
            return Reply(0xEE, QByteArray());
        const quint32 addr = Be(payload, 0, 4);
        const quint32 len = Be(payload, 4, 2);
        QByteArray block = payload;
        // Added in 64 bits, as FFFFFFFF + 1 would wrap to 0 in 32 and pass. A read crossing the
        // end returns FF throughout, even for the part inside flash.
        block += quint64(addr) + len <= quint64(Flash_Size) ? Flash.mid(int(addr), int(len)) : QByteArray(int(len), char(0xFF));
        return Reply(0xE4, block);
    }
    case 0xE4: {
        if (payload.size() < 6)
            return Reply(0xEE, QByteArray());
        const quint32 addr = Be(payload, 0, 4);
        const quint32 len = Be(payload, 4, 2);
        const QByteArray data = payload.mid(6, int(len));
        // Unlike a read, a write across the end is clipped and its first part stored. The
        // acknowledgement still repeats the requested address and length.
        for (int i = 0; i < data.size() && quint64(addr) + quint64(i) < quint64(Flash_Size); ++i) {
            Flash[int(addr) + i] = data.at(i);
            Held.setBit(int(addr) + i);
        }
        return Reply(0xE6, Clone_Frame::Write_Ack_Text() + payload.left(6));
    }
    // Block writes leave the changed flag alone; it is raised here, after them.
    case 0xE5:
        *changed = true;
        return Reply(0xE5, payload);
    default:
        return Reply(0xEE, QByteArray());
    }
}

Sim_Reply Sim_Bootloader::Handle_Frame(const QByteArray &frame, int ordinal, QString *log)
{
    Sim_Reply reply;
    quint8 command = 0;
    QByteArray payload;
    // A damaged request still passes through the reply faults below, so a fault can fall on its
    // ordinal too.
    if (!Clone_Frame::Parse(frame, Clone_Frame::Pc_Head(), &command, &payload)) {
        *log += QStringLiteral(" damaged request");
        reply.bytes = Reply(0xEE, QByteArray());
    } else {
        Sim_Apply_Request_Faults(Options.faults, ordinal, command, &payload);
        reply.bytes = Answer(command, payload, log, &reply.memory_changed);
    }
    Sim_Apply_Faults(Options.faults, ordinal, command, payload, &reply);
    return reply;
}
