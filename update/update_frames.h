#ifndef UPDATE_FRAMES_H
#define UPDATE_FRAMES_H

#include "update/flash_dat_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

// The frames of the bootloader and flash-data exchanges as pure functions on hex text: the
// clone-protocol frame (head, escaping, LRC over the payload, tail) with the update's commands.
// Numbers in payloads are big-endian.
namespace Update_Frame {

// Device-information items of C1/1C and the length of each item's data.
constexpr int Info_Item_Count = 7;
int Info_Item_Length(int item);   // -1 for an item number outside 00..06
// Where the E8 serial-number write goes and how long it is (8 serial bytes, 3 hardware bytes).
constexpr quint32 Serial_Write_Addr = 0x080FF880;
constexpr int Serial_Write_Len = 11;
constexpr int Flash_Read_Chunk = 32;

// "FEFEEEEF" + command + Tx_Frame_Add_FF(payload + LRC) + "FD".
QString Pc_Frame(const QString &command_hex, const QString &payload_hex);

enum class Check { Ok, Time_Out, Head_Tail, Lrc };
struct Checked
{
    Check Result = Check::Time_Out;
    QString Frame;    // un-escaped, upper-case hex without spaces (Ok only)
    QString Command;  // two hex digits
    QByteArray Payload;
};
// The checks every received frame passes: leading FE bytes shrink to one; "Rx Time Out"; head
// FE EF EE and tail FD; un-escaping; the LRC over the bytes after the command.
Checked Check_Frame(const QString &rx_frame);
// Result text of the worker's frame layer: the un-escaped frame, or "ERROR:TOT", "ERROR:HEAD TAIL",
// "ERROR:LRC".
QString Check_Text(const Checked &checked);

// Local time of day as six digits hhmmss, sent as three bytes.
QString Time_Field(const QTime &time);
// C1 payload: item number and a time field.
QString Info_Request_Payload(int item, const QString &time_field);
// C2 payload: packet count, number from 1, byte length and the enciphered packet.
QString Packet_Payload(int packet_count, int packet_number, const QString &enciphered_hex);
// Percent reported when packet index (0-based) is sent.
int Packet_Percent(int packet_index, int packet_count, int firmware_percent_end);
// "yyMMddhhmmsszzz" cut to 14 digits, read as a decimal number, as 16 hex digits.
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
// E6 acknowledgement of a write block, on the un-escaped frame text: "WF OK", and when the frame
// carries more, the echoed address and length equal to expected_ack.
bool Flash_Ack_Matches(const QString &frame, const QString &expected_ack);
// E5 payload, also at the end of a write: the text "Read Complete".
QString Flash_End_Payload();

} // namespace Update_Frame

#endif
