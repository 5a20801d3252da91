#ifndef UPDATE_FRAMES_H
#define UPDATE_FRAMES_H

#include "link/clone_frame.h"
#include "link/serial_write_prefix.h"
#include "update/flash_dat_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

// The payloads of the bootloader and flash-data exchanges as pure functions on hex text; the
// frame around them (head, escaping, LRC over the payload, tail) and its receive check are the
// clone protocol's (link/clone_frame.h). Numbers in payloads are big-endian.
namespace Update_Frame {

// Device-information items of C1/1C and the length of each item's data.
constexpr int Info_Item_Count = 7;
int Info_Item_Length(int item);   // -1 for an item number outside 00..06
// Where the E8 serial-number write goes and how long it is (8 serial bytes, 3 hardware bytes).
constexpr quint32 Serial_Write_Addr = Option_Info_Address;
constexpr int Serial_Write_Len = 11;
constexpr int Flash_Read_Chunk = 32;

// Result text of the worker's frame layer: the un-escaped frame, or "ERROR:TOT", "ERROR:HEAD TAIL",
// "ERROR:LRC".
QString Check_Text(const Clone_Frame::Rx_Frame &checked);
// The reply that answers a request of the update: 0C to C0, 1C naming the item to C1, 2C to C2,
// 3C to C3, 4C to C4, E8 to E8; E2, E3 and E5 to themselves, E4 naming the address to a read
// request E6, and "WF OK" (echoing the block when it echoes) to a write block E4.
Clone_Frame::Reply_Key Reply_Key_Of(const QString &command_hex, const QString &payload_hex);

// Local time of day as six digits hhmmss, sent as three bytes.
QString Time_Field(const QTime &time);
// C1 payload: item number and a time field.
QString Info_Request_Payload(int item, const QString &time_field);
// C2 payload: packet count, number from 1, byte length and the enciphered packet.
QString Packet_Payload(int packet_count, int packet_number, const QString &enciphered_hex);
// Percent reported when packet index (0-based) is sent.
int Packet_Percent(int packet_index, int packet_count, int firmware_percent_end);
// Serial_Number_Digits read as a decimal number, as 16 hex digits.
QString Serial_Number_Text(const QDateTime &now);
// E8 payload: prefix, address, length 000B, serial number, hardware version (hex text as given).
QString Serial_Write_Payload(const QByteArray &prefix, const QString &serial_number, const QString &hardware_hex);

// A 1C reply: item number and its data; false when the payload is empty, the item unknown, or the
// data shorter than the item's length (it is then not read past its end).
bool Parse_Info_Reply(const QByteArray &payload, int *item, QByteArray *data);
// A 3C reply: both check values as 8 hex digits; false for fewer than 8 payload bytes.
bool Parse_Verify_Reply(const QByteArray &payload, QString *first, QString *second);
// E8 (02) and 4C (00) acceptances: the first byte, then exactly the text "OK".
bool Is_Ok_Reply(const QByteArray &payload, quint8 first_byte);

// E2/E3 payload: first and last (inclusive) address.
QString Flash_Range_Payload(quint32 first, quint32 last);
// E6 read request: address and length.
QString Flash_Read_Request_Payload(quint32 address, quint32 length);
// E4 read reply: at least 6 bytes, a length n and n data bytes after it (more are ignored); the
// address it names goes to *address when given.
bool Parse_Flash_Read_Reply(const QByteArray &payload, QByteArray *data, quint32 *address = nullptr);
// E4 write block: address, length, data; *expected_ack gets the address and length (12 digits).
// Empty for a block of 0 bytes or more than 512.
QString Flash_Block_Payload(const Flash_Dat_Record &block, QString *expected_ack);
// E5 payload, also at the end of a write: the text "Read Complete".
QString Flash_End_Payload();

} // namespace Update_Frame

#endif
