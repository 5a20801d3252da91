#ifndef CLONE_FRAME_H
#define CLONE_FRAME_H

#include <QByteArray>
#include <QString>

// Byte-level form of the clone-protocol frame, shared by the program and the simulated radio.
// The QString operations of Serial (Get_LRC, Tx_Frame_Add_FF, Rx_Frame_Remove_FF) are the ones the
// exchanges use; these work on raw bytes for peers that never hold frames as text.
namespace Clone_Frame {

// Head of a frame from the program to the radio, and of one from the radio to the program.
inline QByteArray Pc_Head() { return QByteArray::fromHex("FEFEEEEF"); }
inline QByteArray Radio_Head() { return QByteArray::fromHex("FEEFEE"); }
constexpr char Tail = char(0xFD);

// Model identifier sent with the identify command.
inline QByteArray Model_Id() { return QByteArrayLiteral("KVR-27P"); }

// Two's complement of the 8-bit sum of the payload.
quint8 Lrc(const QByteArray &payload);

// Escapes payload and LRC bytes: b + 0x80, with FA..FF sent as FF 0A..FF 0F.
QByteArray Escape(const QByteArray &bytes);

// Inverse of Escape; false for a lone FF at the end.
bool Unescape(const QByteArray &escaped, QByteArray *bytes);

// head + command + Escape(payload + LRC) + FD.
QByteArray Build(const QByteArray &head, quint8 command, const QByteArray &payload);

// Splits a received frame that starts with the given head and ends with FD into command and
// payload, checking its LRC; false for any frame that fails.
bool Parse(const QByteArray &frame, const QByteArray &head, quint8 *command, QByteArray *payload);

// Read- and write-protection flags of an un-escaped identity reply given as hex text.
struct Protection_Flags
{
    bool Read_Protected = false;
    bool Write_Protected = false;
    int Read_Offset = 14;   // byte offsets the flags were taken from
    int Write_Offset = 15;
};
Protection_Flags Identity_Protection_Flags(const QString &frame_hex);

// A frame that carries a secret (the password command), as hex text without spaces, fit for a
// log: head and command readable, then a mask of fixed length and the tail, so that not even
// the payload's escaped length shows.
QString Masked_Frame_Text(const QString &frame_hex);

} // namespace Clone_Frame

#endif
