#ifndef CLONE_FRAME_H
#define CLONE_FRAME_H

#include <QByteArray>
#include <QString>

// The clone-protocol frame. The runs that talk to the radio (read and write, option information,
// boot picture, update) hold frames as upper-case hex text and use the text forms, through
// Link_Exchange and Serial (whose Get_LRC, Tx_Frame_Add_FF and Rx_Frame_Remove_FF are these);
// the byte forms (Lrc, Escape, Unescape, Build, Parse) serve the simulated radio, which holds
// frames as bytes. The tests take both.
namespace Clone_Frame {

// Head of a frame from the program to the radio, and of one from the radio to the program.
inline QByteArray Pc_Head() { return QByteArray::fromHex("FEFEEEEF"); }
inline QByteArray Radio_Head() { return QByteArray::fromHex("FEEFEE"); }
constexpr char Tail = char(0xFD);

// Text of the radio's acknowledgement of a write block (E6).
inline QByteArray Write_Ack_Text() { return QByteArrayLiteral("WF OK"); }

// What the end command (E5) carries after a read and after a write; the boot picture upload and
// the flash-data update end as a read does.
inline QByteArray Read_Complete_Text() { return QByteArrayLiteral("Read Complete"); }
inline QByteArray Write_Complete_Text() { return QByteArrayLiteral("Write Complete"); }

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

// Bytes as the upper-case hex text a run sends: the identify command's model text
// (image/program_identity.h), an end text, a block.
QString Hex_Text(const QByteArray &bytes);

// Text forms: hex digit pairs in, upper-case hex out; spaces are ignored. A pair that is no hex
// number counts as 00 and an odd last digit is left out; an LRC of an odd digit count is empty.
QString Lrc_Text(int init, QString hex);
QString Escape_Text(QString hex);
// A received frame: head and command kept, the body un-escaped, the tail written anew; empty for
// a lone FF before the tail.
QString Unescape_Text(QString hex);

// Frame text to the radio: "FEFEEEEF" + command + the escaped payload and LRC + "FD".
QString Pc_Frame_Text(const QString &command_hex, const QString &payload_hex);

// What the serial wrapper hands on when the wait for a reply runs out.
inline QString Time_Out_Text() { return QStringLiteral("Rx Time Out"); }

// The checks every received text passes, in order: leading FE bytes shrink to one; the time-out
// text; head FE EF EE and tail FD; un-escaping; the LRC over the bytes after the command.
enum class Rx_Check { Ok, Time_Out, Head_Tail, Lrc };
struct Rx_Frame
{
    Rx_Check Result = Rx_Check::Time_Out;
    QString Frame;      // un-escaped, upper-case hex without spaces (Ok only)
    QString Command;    // two hex digits (Ok only)
    QByteArray Payload; // between the command and the LRC (Ok only)
};
Rx_Frame Check_Rx_Frame(const QString &rx_text);
// The parts of a frame that passed the checks, from its un-escaped text.
Rx_Frame Checked_Rx_Frame(const QString &unescaped);

// What a reply must be to answer a request: its command, and the payload bytes it begins with
// where it names what it answers (the address of a read block, an information item); a write
// acknowledgement that goes on past "WF OK" must echo the block sent. Commands in Also answer
// whatever they carry (the radio's repeat request, a busy notice).
struct Reply_Key
{
    bool Any = false;       // any frame answers (a command whose reply is not looked at)
    quint8 Command = 0;
    QByteArray Head;
    QByteArray Echo;
    QByteArray Also;
};
Reply_Key Reply_To(quint8 command, const QByteArray &head = QByteArray());
Reply_Key Any_Reply();
// E6 "WF OK", with or without the echo of block_head (address and length, 6 bytes).
Reply_Key Write_Ack_Of(const QByteArray &block_head);
// The key, also answered by the command given.
Reply_Key Or_Command(Reply_Key key, quint8 command);
// The radio's repeat request (EE), which answers any request of the clone protocol.
constexpr quint8 Repeat_Request = 0xEE;
bool Answers(const Reply_Key &key, const Rx_Frame &frame);
// A write acknowledgement that names no block ("WF OK" alone): it would answer any write block.
bool Is_Bare_Write_Ack(const Rx_Frame &frame);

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
