/*
 * Turns the fields of update requests into hex text and takes reply payloads, which arrive as raw
 * bytes, apart again. Numbers go out through Hex and come back through Be, high byte first both
 * ways. Reply_Key_Of works from the command and payload text of a request, so the reply to wait
 * for follows from what is sent. Nothing here keeps state between calls.
 */
#include "update/update_frames.h"

#include "image/hex_convert.h"

#include <QLocale>

namespace Update_Frame {

namespace {

QString Hex(quint64 value, int digits)
{
    // The width is a minimum: 0x12345 in 4 digits gives 12345, uncut, and would shift every field
    // after it, so a value must fit its field.
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

quint32 Be(const QByteArray &bytes, int at, int count)
{
    // Bounds are left to the caller, which tests the payload's size first. The quint8 cast stops a
    // byte of 80 or more from being sign-extended over the bytes already gathered.
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

} // namespace

int Info_Item_Length(int item)
{
    static const int lengths[Info_Item_Count] = {12, 7, 20, 16, 8, 20, 256};
    return item >= 0 && item < Info_Item_Count ? lengths[item] : -1;
}

QString Check_Text(const Clone_Frame::Rx_Frame &checked)
{
    switch (checked.Result) {
    case Clone_Frame::Rx_Check::Ok:
        return checked.Frame;
    case Clone_Frame::Rx_Check::Time_Out:
        return QStringLiteral("ERROR:TOT");
    case Clone_Frame::Rx_Check::Head_Tail:
        return QStringLiteral("ERROR:HEAD TAIL");
    case Clone_Frame::Rx_Check::Lrc:
        break;
    }
    // The LRC case and any value outside the listed ones end here, so an unknown result is not
    // taken for a good frame.
    return QStringLiteral("ERROR:LRC");
}

Clone_Frame::Reply_Key Reply_Key_Of(const QString &command_hex, const QString &payload_hex)
{
    // Text that is not hex converts to 0 and ends in the default case.
    const quint8 command = quint8(command_hex.toUInt(nullptr, 16));
    const QByteArray payload = QByteArray::fromHex(payload_hex.toLatin1());
    switch (command) {
    case 0xC0:
    case 0xC2:
    case 0xC3:
    case 0xC4:
        // The bootloader answers Cn with nC.
        return Clone_Frame::Reply_To(quint8(((command & 0x0F) << 4) | (command >> 4)));
    case 0xC1:
        return Clone_Frame::Reply_To(0x1C, payload.left(1));
    // The flash-data exchange is the clone protocol's: the radio may ask for any request again.
    case 0xE6:
        // The first 4 bytes of the request are its address; the length after them is not part of
        // the key.
        return Clone_Frame::Or_Command(Clone_Frame::Reply_To(0xE4, payload.left(4)), Clone_Frame::Repeat_Request);
    case 0xE4:
        // These 6 bytes are the block's address and length, the same 12 digits Flash_Block_Payload
        // hands out as expected_ack.
        return Clone_Frame::Or_Command(Clone_Frame::Write_Ack_Of(payload.left(6)), Clone_Frame::Repeat_Request);
    default:
        return Clone_Frame::Or_Command(Clone_Frame::Reply_To(command), Clone_Frame::Repeat_Request);
    }
}

QString Time_Field(const QTime &time)
{
    // The radio reads Latin digits, whatever the system's locale writes.
    return QLocale::c().toString(time, QStringLiteral("hhmmss"));
}

QString Info_Request_Payload(int item, const QString &time_field)
{
    return Hex(quint64(item), 2) + time_field;
}

QString Packet_Payload(int packet_count, int packet_number, const QString &enciphered_hex)
{
    return Hex(quint64(packet_count), 4) + Hex(quint64(packet_number), 4) + Hex(quint64(enciphered_hex.size() / 2), 4)
           + enciphered_hex;
}

int Packet_Percent(int packet_index, int packet_count, int firmware_percent_end)
{
    if (packet_count <= 0)
        return 0;
    // Both steps round down: packet index 0 of 3 with an end of 90 gives 33, then 90 * 33 / 100 =
    // 29. The last packet gives 100 and so exactly the end value.
    const int p = int(double(packet_index + 1) / double(packet_count) * 100.0);
    return firmware_percent_end * p / 100;
}

QString Serial_Number_Text(const QDateTime &now)
{
    return Hex(Serial_Number_Digits(now).toULongLong(), 16);
}

QString Serial_Write_Payload(const QByteArray &prefix, const QString &serial_number, const QString &hardware_hex)
{
    // The length field is the constant 11, not measured: serial_number has to be 16 digits and
    // hardware_hex 6 for it to hold.
    return QString::fromLatin1(prefix.toHex().toUpper()) + Hex(Serial_Write_Addr, 8) + Hex(Serial_Write_Len, 4)
           + serial_number + hardware_hex;
}

bool Parse_Info_Reply(const QByteArray &payload, int *item, QByteArray *data)
{
    if (payload.isEmpty())
        return false;
    *item = quint8(payload.at(0));
    // *item is already set here, so it changes even when the reply is then refused; *data changes
    // only on success.
    const int length = Info_Item_Length(*item);
    if (length < 0 || payload.size() - 1 < length)
        return false;
    *data = payload.mid(1, length);
    return true;
}

bool Parse_Verify_Reply(const QByteArray &payload, QString *first, QString *second)
{
    if (payload.size() < 8)
        return false;
    *first = Hex(Be(payload, 0, 4), 8);
    *second = Hex(Be(payload, 4, 4), 8);
    return true;
}

bool Is_Ok_Reply(const QByteArray &payload, quint8 first_byte)
{
    return payload.size() >= 1 && quint8(payload.at(0)) == first_byte
           && Hex_String_To_Local8Bit_String(QString::fromLatin1(payload.mid(1).toHex())) == QLatin1String("OK");
}

QString Flash_Range_Payload(quint32 first, quint32 last)
{
    return Hex(first, 8) + Hex(last, 8);
}

QString Flash_Read_Request_Payload(quint32 address, quint32 length)
{
    return Hex(address, 8) + Hex(length, 4);
}

bool Parse_Flash_Read_Reply(const QByteArray &payload, QByteArray *data, quint32 *address)
{
    if (payload.size() < 6)
        return false;
    // Two bytes give at most 65535, so n is never negative. With n = 2 the payload needs 8 bytes;
    // n = 0 is accepted and gives empty data.
    const int n = int(Be(payload, 4, 2));
    if (payload.size() - 6 < n)
        return false;
    *data = payload.mid(6, n);
    if (address)
        *address = Be(payload, 0, 4);
    return true;
}

QString Flash_Block_Payload(const Flash_Dat_Record &block, QString *expected_ack)
{
    if (block.Data.isEmpty() || block.Data.size() > Flash_Dat::Max_Block_Bytes)
        return QString();
    const QString head = Hex(block.Address, 8) + Hex(quint64(block.Data.size()), 4);
    if (expected_ack)
        *expected_ack = head;
    return head + QString::fromLatin1(block.Data.toHex().toUpper());
}

QString Flash_End_Payload()
{
    return Clone_Frame::Hex_Text(Clone_Frame::Read_Complete_Text());
}

} // namespace Update_Frame
