/*
 * Acts out the radio's half of the clone protocol on an in-memory image. Handle_Frame parses a
 * request, lets Sim_Apply_Request_Faults alter it, has Answer carry it out and passes the reply
 * through Sim_Apply_Faults. Answer keeps state between frames: identify and the password check set
 * the unlock flags that later reads and writes need, and a write leaves a mark that the end
 * command reports and clears. Memory and Held are always written together, so a saved document
 * holds just the bytes that were loaded or written.
 */
#include "sim_radio.h"

#include "image/program_identity.h"
#include "image/record_line.h"
#include "link/clone_frame.h"
#include "link/serial_write_prefix.h"
#include "update/boot_picture_flash.h"

#include <QFile>
#include <QRegularExpression>

#include <climits>

namespace {

// The caller must have checked that four bytes stand from at onwards. Each byte goes through
// quint8 first, since a signed char of 0x80 or more would spread its sign over the higher bytes.
// 00 7D 00 00 gives 0x7D0000.
quint32 Be32(const QByteArray &b, int at)
{
    return (quint32(quint8(b.at(at))) << 24) | (quint32(quint8(b.at(at + 1))) << 16)
        | (quint32(quint8(b.at(at + 2))) << 8) | quint32(quint8(b.at(at + 3)));
}

quint16 Be16(const QByteArray &b, int at)
{
    return quint16((quint8(b.at(at)) << 8) | quint8(b.at(at + 1)));
}

// Overwrites in place and never lengthens the payload: bytes that would land past its end are
// dropped, so a short identity reply simply loses its later fields. frame_offset must be at least
// 4.
void Put_Field(QByteArray *payload, int frame_offset, const QByteArray &bytes)
{
    // Frame offsets count from the head; the payload starts at frame byte 4.
    const int at = frame_offset - 4;
    for (int i = 0; i < bytes.size() && at + i < payload->size(); ++i)
        (*payload)[at + i] = bytes.at(i);
}

// Cuts a long text and fills a short one with zeros, so the field after it keeps its place.
QByteArray Fixed_Text(const QString &text, int length)
{
    QByteArray b = text.toLatin1().left(length);
    b.append(QByteArray(length - b.size(), '\0'));
    return b;
}

// Passwords travel as eight bytes filled up with FF: "1234" becomes 31 32 33 34 FF FF FF FF.
// Characters after the eighth play no part in the comparison.
QByteArray Password_Bytes(const QString &password)
{
    QByteArray b = password.toLatin1().left(8);
    b.append(QByteArray(8 - b.size(), char(0xFF)));
    return b;
}

} // namespace

// Unwritten memory reads as FF, and with no Held bit set it stays out of a saved document.
Sim_Radio::Sim_Radio(const Sim_Options &options)
    : Options(options)
    , Memory(Memory_Size, char(0xFF))
    , Held(Memory_Size)
{
}

// "3" gives 3..3, "2-5" gives 2..5, and "4-" gives 4 up to INT_MAX. The outputs may have been
// changed even when the result is false.
bool Sim_Parse_Ordinals(const QString &text, int *first, int *last)
{
    static const QRegularExpression form(QStringLiteral("^(\\*|(\\d+)(-(\\d*))?)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    if (m.captured(1) == QLatin1String("*")) {
        *first = 1;
        *last = INT_MAX;
    } else {
        *first = m.captured(2).toInt();
        // Group 3 includes the dash and group 4 only the digits after it, which tells "4" from
        // "4-".
        if (m.captured(3).isEmpty())
            *last = *first;
        else
            *last = m.captured(4).isEmpty() ? INT_MAX : m.captured(4).toInt();
    }
    // A number too large for int was read as 0, so this check turns it away along with ranges that
    // run backwards.
    return *first >= 1 && *last >= *first;
}

bool Sim_Parse_Latency(const QString &text, Sim_Latency *latency)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    bool ok = false;
    // Without a colon the index is -1, and left(-1) returns the whole text, so "200" and "200:3-5"
    // both give 200 here.
    latency->ms = text.left(colon).toInt(&ok);
    if (!ok || latency->ms < 0)
        return false;
    if (colon < 0) {
        latency->first = 1;
        latency->last = INT_MAX;
        return true;
    }
    return Sim_Parse_Ordinals(text.mid(colon + 1), &latency->first, &latency->last);
}

// Later entries override earlier ones, so a general pause can come first and its exceptions after
// it: 100 for every reply, then 500 for request 3, gives 500 for 3 and 100 elsewhere. A request
// that no entry names gets 0.
int Sim_Latency_Of(const QList<Sim_Latency> &latencies, int ordinal)
{
    int ms = 0;
    for (const Sim_Latency &l : latencies) {
        if (ordinal >= l.first && ordinal <= l.last)
            ms = l.ms;
    }
    return ms;
}

// "lrc:2-4" gives Bad_Lrc for requests 2 to 4. An unknown name or a bad range fails the whole
// text, though fault->kind may already be set by then.
bool Sim_Radio::Parse_Fault(const QString &text, Sim_Fault *fault)
{
    static const QRegularExpression form(QStringLiteral("^([a-z0-9]+):(.*)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    static const struct { const char *name; Sim_Fault::Kind kind; } kinds[] = {
        {"silent", Sim_Fault::Silent}, {"lrc", Sim_Fault::Bad_Lrc}, {"ee", Sim_Fault::Repeat_Request},
        {"echo", Sim_Fault::Wrong_Echo}, {"e5", Sim_Fault::Stray_End}, {"hangup", Sim_Fault::Hang_Up},
        {"lead", Sim_Fault::Lead_Byte}, {"split", Sim_Fault::Split}, {"addr", Sim_Fault::Wrong_Address},
        {"empty", Sim_Fault::Empty_Block}, {"again", Sim_Fault::Again}, {"lost", Sim_Fault::Lost},
        {"stale", Sim_Fault::Stale},
    };
    bool known = false;
    for (const auto &k : kinds) {
        if (m.captured(1) == QLatin1String(k.name)) {
            fault->kind = k.kind;
            known = true;
        }
    }
    return known && Sim_Parse_Ordinals(m.captured(2), &fault->first, &fault->last);
}

// Lays the document over what Memory already holds; where lines overlap, the later one wins. Lines
// that do not read as records are skipped, and only a file that cannot be opened makes the result
// false.
bool Sim_Radio::Load_Document(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        qint64 addr = 0;
        qint64 count = 0;
        QByteArray data;
        if (!Record_Line::Read_Line(line, &addr, &count, &data))
            continue;
        for (int i = 0; i < data.size() && addr + i < Memory_Size; ++i) {
            Memory[int(addr) + i] = data.at(i);
            Held.setBit(int(addr) + i);
        }
    }
    return true;
}

bool Sim_Radio::Save_Document(const QString &path, QString *error) const
{
    return Sim_Save_Record_Lines(path, Memory, Held, error);
}

QByteArray Sim_Record_Lines(const QByteArray &memory, const QBitArray &held)
{
    QByteArray out;
    // The shorter of the two sets the limit, so neither is read past its end.
    const int size = qMin(memory.size(), held.size());
    for (int addr = 0; addr < size;) {
        if (!held.testBit(addr)) {
            ++addr;
            continue;
        }
        // A run ends at a gap, at the line limit or at the end of memory. With 32 bytes to a line,
        // held bytes 0..39 and 50 give lines at 0 (32 bytes), 32 (8 bytes) and 50 (1 byte).
        int n = 0;
        while (n < Record_Line::Document_Line_Bytes && addr + n < size && held.testBit(addr + n))
            ++n;
        Record_Line::Append_Line(out, addr, memory.mid(addr, n));
        addr += n;
    }
    return out;
}

bool Sim_Save_Record_Lines(const QString &path, const QByteArray &memory, const QBitArray &held, QString *error)
{
    const QByteArray out = Sim_Record_Lines(memory, held);
    QFile file(path);
    // A short write counts as a failure too. Truncate has emptied the file by then, so its earlier
    // content is gone even when the write fails.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Before any option write has been accepted, the file holds just the line end.
bool Sim_Radio::Save_Option_Info(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(Option_Info.toHex().toUpper() + '\n');
    return true;
}

bool Sim_Fault_Active(const QList<Sim_Fault> &faults, Sim_Fault::Kind kind, int ordinal)
{
    for (const Sim_Fault &f : faults) {
        if (f.kind == kind && ordinal >= f.first && ordinal <= f.last)
            return true;
    }
    return false;
}

void Sim_Apply_Request_Faults(const QList<Sim_Fault> &faults, int ordinal, quint8 command, QByteArray *payload)
{
    if (!Sim_Fault_Active(faults, Sim_Fault::Wrong_Address, ordinal) || command != 0xE6 || payload->size() < 4)
        return;
    // Changing the request before Answer sees it keeps the reply consistent in itself: asked for
    // 0x1000, the radio sends the block of 0x1001 under the address 0x1001.
    const quint32 addr = Be32(*payload, 0) + 1;
    for (int i = 0; i < 4; ++i)
        (*payload)[i] = char((addr >> (24 - 8 * i)) & 0xFF);
}

// Runs after the request has been carried out, so a write whose reply is silenced has still
// changed Memory. Hang-up and silence end the matter at once. Of the faults that replace the
// reply, the last one that applies wins, and the damage to the sum and the lead byte then fall on
// that reply. The delayed verdict in reply->later is left alone.
void Sim_Apply_Faults(const QList<Sim_Fault> &faults, int ordinal, quint8 command, const QByteArray &payload,
                      Sim_Reply *reply)
{
    if (Sim_Fault_Active(faults, Sim_Fault::Hang_Up, ordinal)) {
        reply->bytes.clear();
        reply->hang_up = true;
        return;
    }
    if (Sim_Fault_Active(faults, Sim_Fault::Silent, ordinal)) {
        reply->bytes.clear();
        return;
    }
    if (Sim_Fault_Active(faults, Sim_Fault::Repeat_Request, ordinal))
        reply->bytes = Clone_Frame::Build(Clone_Frame::Radio_Head(), 0xEE, QByteArray());
    if (Sim_Fault_Active(faults, Sim_Fault::Stray_End, ordinal))
        reply->bytes = Clone_Frame::Build(Clone_Frame::Radio_Head(), 0xE5, QByteArrayLiteral("Read Complete"));
    // The block keeps the address asked for, but its length field is zero and no data follows.
    if (Sim_Fault_Active(faults, Sim_Fault::Empty_Block, ordinal) && command == 0xE6 && payload.size() >= 6)
        reply->bytes = Clone_Frame::Build(Clone_Frame::Radio_Head(), 0xE4, payload.left(4) + QByteArray(2, '\0'));
    // This acknowledgement carries an address and length even when Options.echo is off.
    if (Sim_Fault_Active(faults, Sim_Fault::Wrong_Echo, ordinal) && command == 0xE4 && payload.size() >= 6) {
        QByteArray ack = Clone_Frame::Write_Ack_Text() + payload.left(6);
        ack[8] = char(quint8(ack.at(8)) ^ 0x01); // another address
        reply->bytes = Clone_Frame::Build(Clone_Frame::Radio_Head(), 0xE6, ack);
    }
    if (Sim_Fault_Active(faults, Sim_Fault::Bad_Lrc, ordinal) && reply->bytes.size() >= 6) {
        // The byte before the tail is (part of) the escaped LRC; one changed bit breaks the sum.
        const int at = reply->bytes.size() - 2;
        quint8 b = quint8(reply->bytes.at(at));
        // Zero goes up to 1 instead of wrapping round to FF.
        b = b == 0x00 ? 0x01 : quint8(b - 1);
        reply->bytes[at] = char(b);
    }
    if (Sim_Fault_Active(faults, Sim_Fault::Lead_Byte, ordinal))
        reply->bytes.prepend(char(0xFE));
    reply->split = Sim_Fault_Active(faults, Sim_Fault::Split, ordinal);
    reply->again = Sim_Fault_Active(faults, Sim_Fault::Again, ordinal);
}

QByteArray Sim_Radio::Reply_Frame(quint8 command, const QByteArray &payload) const
{
    return Clone_Frame::Build(Clone_Frame::Radio_Head(), command, payload);
}

QByteArray Sim_Radio::Identity_Payload() const
{
    // Fields stand behind the model text and its '_' the way the radio information page reads them.
    const QByteArray model = Options.model.toLatin1();
    const int m = 4 + model.size();
    const int length = Options.identity_length;
    // identity_length counts the whole frame, six bytes of which are not payload: 90 gives a
    // payload of 84.
    QByteArray payload(qMax(0, length - 6), '\0');
    Put_Field(&payload, 4, model);
    Put_Field(&payload, m, QByteArrayLiteral("_"));
    Put_Field(&payload, m + 3, QByteArray(1, Options.read_password.isEmpty() ? '\0' : '\1'));
    Put_Field(&payload, m + 4, QByteArray(1, Options.write_password.isEmpty() ? '\0' : '\1'));
    Put_Field(&payload, m + 5, Fixed_Text(Options.software, 8));
    Put_Field(&payload, m + 14, Options.picture_version.left(3));
    Put_Field(&payload, m + 17, Options.language_version.left(3));
    // Above 87 bytes a three-byte font version stands at m + 45 and moves the hardware text from m
    // + 45 to m + 48 and the serial number from m + 54 to m + 57. Below 85 all three are left out.
    if (length > 87) {
        Put_Field(&payload, m + 45, Options.font_version.left(3));
        Put_Field(&payload, m + 48, Fixed_Text(Options.hardware, 9));
        Put_Field(&payload, m + 57, Fixed_Text(Options.serial_number, 20));
    } else if (length >= 85) {
        Put_Field(&payload, m + 45, Fixed_Text(Options.hardware, 9));
        Put_Field(&payload, m + 54, Fixed_Text(Options.serial_number, 20));
    }
    return payload;
}

// A request of the wrong size, or a block read or write without its unlock, gets EE. *changed is
// set only by the end command and by an accepted option write, so the caller should pass it in as
// false.
QByteArray Sim_Radio::Answer(quint8 command, const QByteArray &payload, QString *log, bool *changed)
{
    switch (command) {
    case 0xE0:
        if (payload != Options.model.toLatin1())
            *log += QStringLiteral(" (identify for another model)");
        // Every identify locks again whatever has a password, so an unlock lasts only until the
        // next identify.
        Read_Unlocked = Options.read_password.isEmpty();
        Write_Unlocked = Options.write_password.isEmpty();
        return Reply_Frame(0xE1, Identity_Payload());
    case 0xE7: {
        if (payload.size() != 9)
            return Reply_Frame(0xEE, QByteArray());
        // A first byte of 1 means the write password; any other value is checked against the read
        // password.
        const bool write = payload.at(0) == 1;
        const QString &expected = write ? Options.write_password : Options.read_password;
        if (payload.mid(1) != Password_Bytes(expected))
            return Reply_Frame(0xE7, QByteArrayLiteral("Password Error"));
        (write ? Write_Unlocked : Read_Unlocked) = true;
        return Reply_Frame(0xE7, write ? QByteArrayLiteral("Write Password Right") : QByteArrayLiteral("Read Password Right"));
    }
    case 0xE2:
    case 0xE3:
        if (payload.size() != 8)
            return Reply_Frame(0xEE, QByteArray());
        if (!(command == 0xE2 ? Read_Unlocked : Write_Unlocked))
            return Reply_Frame(0xE7, QByteArrayLiteral("Password Error"));
        return Reply_Frame(command, payload);
    case 0xE6: {
        if (payload.size() != 6 || !Read_Unlocked)
            return Reply_Frame(0xEE, QByteArray());
        const quint32 addr = Be32(payload, 0);
        const quint16 len = Be16(payload, 4);
        QByteArray block = payload;
        // A block that would run past the end of memory comes back as FF throughout, not cut
        // short: two bytes at 0x7FFFFF are both FF.
        block += addr + len <= quint32(Memory_Size) ? Memory.mid(int(addr), len) : QByteArray(len, char(0xFF));
        return Reply_Frame(0xE4, block);
    }
    case 0xE4: {
        if (payload.size() < 6 || !Write_Unlocked)
            return Reply_Frame(0xEE, QByteArray());
        const quint32 addr = Be32(payload, 0);
        const quint16 len = Be16(payload, 4);
        // Takes at most the bytes that are there, even if the length field claims more. Bytes past
        // the end of memory are dropped in the loop below, yet the block is still acknowledged.
        const QByteArray data = payload.mid(6, len);
        for (int i = 0; i < data.size() && addr + quint32(i) < quint32(Memory_Size); ++i) {
            Memory[int(addr) + i] = data.at(i);
            Held.setBit(int(addr) + i);
        }
        Wrote_Since_End = true;
        QByteArray ack = Clone_Frame::Write_Ack_Text();
        if (Options.echo)
            ack += payload.left(6);
        return Reply_Frame(0xE6, ack);
    }
    // Written blocks are reported as a change once, at the end command, and not block by block.
    case 0xE5:
        *changed = Wrote_Since_End;
        Wrote_Since_End = false;
        return Reply_Frame(0xE5, payload);
    case 0xC0:
        return Reply_Frame(0xC0, QByteArray(1, '\2'));
    case 0xE8:
        return Option_Write_Answer(payload, changed);
    default:
        return Reply_Frame(0xEE, QByteArray());
    }
}

bool Sim_Radio::Is_Picture_Upload_Frame(const QByteArray &frame)
{
    quint8 command = 0;
    QByteArray payload;
    if (!Clone_Frame::Parse(frame, Clone_Frame::Pc_Head(), &command, &payload))
        return false;
    // Identify and end carry no flash address, so they count for either kind of session.
    if (command == 0xE0 || command == 0xE5)
        return true;
    return (command == 0xE3 || command == 0xE4) && payload.size() >= 4
        && Be32(payload, 0) >= quint32(Boot_Picture_Flash::Start);
}

QByteArray Sim_Radio::Option_Write_Answer(const QByteArray &payload, bool *changed)
{
    // The size is tested first, so the reads at 6 and 10 stay inside the payload. Prefix, address
    // and length fill 6 + 4 + 2 bytes, which is why the block starts at 12. No password unlock is
    // asked for here.
    if (payload.size() == 6 + 4 + 2 + Option_Info_Block_Len && payload.left(6) == Options.option_prefix
        && Be32(payload, 6) == Option_Info_Address && Be16(payload, 10) == Option_Info_Block_Len) {
        Option_Info = payload.mid(12);
        *changed = true;
        return Reply_Frame(0xE8, QByteArray(1, '\2') + QByteArrayLiteral("OK"));
    }
    return Reply_Frame(0xE8, QByteArray(1, '\1') + QByteArrayLiteral("NG"));
}

Sim_Reply Sim_Radio::Handle_Frame(const QByteArray &frame, int ordinal, QString *log)
{
    Sim_Reply reply;
    quint8 command = 0;
    QByteArray payload;
    if (!Clone_Frame::Parse(frame, Clone_Frame::Pc_Head(), &command, &payload)) {
        *log += QStringLiteral(" damaged request");
        reply.bytes = Reply_Frame(0xEE, QByteArray());
    } else {
        Sim_Apply_Request_Faults(Options.faults, ordinal, command, &payload);
        reply.bytes = Answer(command, payload, log, &reply.memory_changed);
        // A radio busy writing its option information says so, and gives its verdict later.
        if (command == 0xE8 && Options.option_busy_ms > 0) {
            // The verdict is moved aside before the faults are applied, so they fall on the busy
            // notice and the verdict goes out unaltered.
            reply.later = reply.bytes;
            reply.later_ms = Options.option_busy_ms;
            reply.bytes = Reply_Frame(0xE4, QByteArray());
        }
    }

    Sim_Apply_Faults(Options.faults, ordinal, command, payload, &reply);
    return reply;
}
