#ifndef SIM_RADIO_H
#define SIM_RADIO_H

#include "image/program_identity.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QString>

// The radio's side of the clone protocol, without any I/O: one request frame in, one reply out.

// A fault applies to the replies of the requests numbered First..Last (1-based, every frame the
// radio receives counts, resends included).
struct Sim_Fault
{
    // Wrong_Address: a read request is answered with the block one byte further on, as its address says.
    // Empty_Block: a read request is answered with a block of length 0.
    // Again: the reply goes once more, later, while the radio goes on with the next frames.
    // Lost: the request never reaches the radio: nothing is done and nothing is answered.
    // Stale: the request is carried out, but the reply is the one the radio sent before.
    enum Kind { Silent, Bad_Lrc, Repeat_Request, Wrong_Echo, Stray_End, Hang_Up, Lead_Byte, Split, Wrong_Address,
                Empty_Block, Again, Lost, Stale };
    Kind kind = Silent;
    int first = 1;
    int last = 1;
};

// A pause before the replies to the requests numbered First..Last (counted as for faults).
struct Sim_Latency
{
    int ms = 0;
    int first = 1;
    int last = 1;
};

// "N", "N-M", "N-" or "*" as the range of request numbers it names.
bool Sim_Parse_Ordinals(const QString &text, int *first, int *last);
// "MS" (every reply) or "MS:N" (the replies named as for faults).
bool Sim_Parse_Latency(const QString &text, Sim_Latency *latency);
// The pause before the reply to the ordinal-th request: the last entry that names it.
int Sim_Latency_Of(const QList<Sim_Latency> &latencies, int ordinal);

// The held bytes of a memory as record lines of up to 32 bytes, a line for each run, as the
// radio memory and the device flash are saved; false, with the reason, when the file is not written.
QByteArray Sim_Record_Lines(const QByteArray &memory, const QBitArray &held);
bool Sim_Save_Record_Lines(const QString &path, const QByteArray &memory, const QBitArray &held, QString *error);

struct Sim_Options
{
    QString model = QString::fromLatin1(Program_Identity::Model_Text);
    QString software = QStringLiteral("V3.09.21");
    QString hardware = QStringLiteral("HW1.00.00");
    QString serial_number = QStringLiteral("KVR27P2025000001");
    QByteArray picture_version = QByteArray::fromHex("010203");
    QByteArray language_version = QByteArray::fromHex("010001");
    QByteArray font_version = QByteArray::fromHex("010000");
    int identity_length = 90;   // 42, 85..87 or above 87 bytes, the three reply classes
    QString read_password;      // non-empty: read protection on
    QString write_password;     // non-empty: write protection on
    bool echo = true;           // acknowledge write blocks with their address and length
    QByteArray option_prefix = QByteArray::fromHex("4B56524F5054");
    int option_busy_ms = 0;     // above 0: an option write is answered with a busy notice (E4) first
    QList<Sim_Fault> faults;
};

struct Sim_Reply
{
    QByteArray bytes;           // empty: no reply
    bool hang_up = false;
    bool split = false;         // send in two parts with a pause between
    bool again = false;         // send once more, later
    QByteArray later;           // a second reply, later_ms after the first
    int later_ms = 0;
    bool memory_changed = false;
};

bool Sim_Fault_Active(const QList<Sim_Fault> &faults, Sim_Fault::Kind kind, int ordinal);
// Turns the reply to the ordinal-th request into its faulty form where a fault applies.
// The read request (E6) as the radio takes it where a wrong-address fault applies.
void Sim_Apply_Request_Faults(const QList<Sim_Fault> &faults, int ordinal, quint8 command, QByteArray *payload);
void Sim_Apply_Faults(const QList<Sim_Fault> &faults, int ordinal, quint8 command, const QByteArray &payload,
                      Sim_Reply *reply);

class Sim_Radio
{
public:
    // The clone image below 0x100000 and the flash the boot picture goes to (0x7D0000..0x7F59FF).
    static constexpr int Memory_Size = 0x800000;

    explicit Sim_Radio(const Sim_Options &options);

    bool Load_Document(const QString &path, QString *error);
    bool Save_Document(const QString &path, QString *error) const;
    bool Save_Option_Info(const QString &path) const;

    // Handles the ordinal-th complete frame (ending in FD) received from the program.
    Sim_Reply Handle_Frame(const QByteArray &frame, int ordinal, QString *log);

    // Whether the command belongs to the 9600-baud option-information exchange.
    static bool Is_Option_Command(quint8 command) { return command == 0xC0 || command == 0xE8; }
    // Whether the frame belongs to the boot picture upload, the clone protocol's write at 9600
    // baud: identify, end, and a write start or block in the picture's flash.
    static bool Is_Picture_Upload_Frame(const QByteArray &frame);

    static bool Parse_Fault(const QString &text, Sim_Fault *fault);

private:
    QByteArray Identity_Payload() const;
    QByteArray Answer(quint8 command, const QByteArray &payload, QString *log, bool *changed);
    QByteArray Option_Write_Answer(const QByteArray &payload, bool *changed);
    QByteArray Reply_Frame(quint8 command, const QByteArray &payload) const;

    Sim_Options Options;
    QByteArray Memory;
    QBitArray Held;
    QByteArray Option_Info;
    bool Read_Unlocked = false;
    bool Write_Unlocked = false;
    bool Wrote_Since_End = false;
};

#endif
