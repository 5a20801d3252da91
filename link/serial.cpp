#include "link/serial.h"

#include "image/program_identity.h"
#include "link/clone_frame.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <sys/ioctl.h>
#endif

namespace {

// The cable's serial-number text names the radio it is made for.
QString Cable_Serial_Number()
{
    return QStringLiteral("QDX_") + QLatin1String(Program_Identity::Model_Text);
}
constexpr quint16 Cable_Vendor = 0x2E3C;
constexpr quint16 Cable_Product = 0x9900;
const char Info_Prefix[] = "[Serial info]:";

} // namespace

Serial::Serial(QObject *parent)
    : QObject(parent)
{
    std::memset(Rx_Buffer, 0, sizeof(Rx_Buffer));
    Clock.start();
    Rx_Timer = new QTimer(this);
    Rx_Timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early, and a reply at the end of the wait would be lost.
    Rx_Timer->setTimerType(Qt::PreciseTimer);
    connect(Rx_Timer, &QTimer::timeout, this, &Serial::timerUpDate);
    Quiet_Timer = new QTimer(this);
    Quiet_Timer->setSingleShot(true);
    Quiet_Timer->setTimerType(Qt::PreciseTimer);
    connect(Quiet_Timer, &QTimer::timeout, this, &Serial::Quiet_Line);
}

Serial::~Serial()
{
    Rx_Timer->stop();
    Quiet_Timer->stop();
    if (Serial_Port) {
        if (Serial_Port->isOpen())
            Serial_Port->close();
        delete Serial_Port;
        Serial_Port = nullptr;
    }
}

bool Serial::Is_Cable_Port(bool has_ids, quint16 vendor, quint16 product, const QString &serial_number)
{
    if (has_ids && vendor == Cable_Vendor && product == Cable_Product)
        return true;
    return serial_number == Cable_Serial_Number();
}

QStringList Serial::Extra_Port_Paths()
{
    QStringList paths;
    const QString list = qEnvironmentVariable("KVR27P_EXTRA_PORTS");
    for (const QString &path : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QFileInfo::exists(path) && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

QStringList Serial::Menu_Port_Names(const QStringList &ports)
{
    static const QRegularExpression numbered(QStringLiteral("^(COM|ttyACM|ttyUSB)(\\d+)$"));
    struct Entry { int group; QString prefix; int number; int position; QString name; };
    QList<Entry> entries;
    for (int i = 0; i < ports.size(); ++i) {
        const QString &name = ports.at(i);
        const QRegularExpressionMatch m = numbered.match(name);
        if (m.hasMatch()) {
            const QString prefix = m.captured(1);
            bool ok = false;
            const int number = m.captured(2).toInt(&ok);
            if (!ok || (prefix == QLatin1String("COM") && (number < 1 || number > 255)))
                continue;
            entries.append({prefix == QLatin1String("COM") ? 0 : 1, prefix, number, i, name});
        } else if (name.contains(QLatin1Char('/'))) {
            entries.append({2, QString(), 0, i, name});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.group == 2)
            return a.position < b.position;
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return a.number < b.number;
    });
    QStringList names;
    for (const Entry &e : entries) {
        if (!names.contains(e.name))
            names.append(e.name);
    }
    return names;
}

QStringList Serial::ComList_Check()
{
    emit serial_event_report_signal(QLatin1String(Info_Prefix) + tr("..."));
    Com_List.clear();
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        const bool has_ids = info.hasVendorIdentifier() && info.hasProductIdentifier();
        if (!Is_Cable_Port(has_ids, info.vendorIdentifier(), info.productIdentifier(), info.serialNumber()))
            continue;
        Com_List.append(info.portName());
        emit serial_event_report_signal(QLatin1String(Info_Prefix) + info.portName());
    }
    for (const QString &path : Extra_Port_Paths()) {
        if (Com_List.contains(path))
            continue;
        Com_List.append(path);
        emit serial_event_report_signal(QLatin1String(Info_Prefix) + path);
    }
    if (Com_List.isEmpty())
        emit serial_error_report_signal(QLatin1String(Info_Prefix) + tr("找不到可用的串口，请检查好串口连接！！！\n"));
    else
        emit serial_event_report_signal(QLatin1String(Info_Prefix) + tr("串口检测完毕！"));
    return Com_List;
}

void Serial::Clear_Rx_Buffer()
{
    std::memset(Rx_Buffer, 0, sizeof(Rx_Buffer));
    Rx_Count = 0;
    Early_Bytes = 0;
}

bool Serial::Open_Port(QString port, int baud, int dataBits, int parity, int stopBits, int flowControl)
{
    {
        System_Config settings;
        // A missing or non-decimal wait is the shipped one; a negative one is put right below.
        Wait_Frame_Ms = Settings_Int(settings, Settings_Key::SERIAL_READ_WAIT_FRAME_MS());
        Wait_Bytes_Ms = Settings_Int(settings, Settings_Key::SERIAL_READ_WAIT_BYTES_MS());
    }
    // A timer does not start on a negative interval, so no time-out would ever come: such a wait
    // counts as 0, like a missing key.
    const struct { const char *key; int *wait; } waits[] = {
        {"SERIAL_READ_WAIT_FRAME_MS", &Wait_Frame_Ms},
        {"SERIAL_READ_WAIT_BYTES_MS", &Wait_Bytes_Ms},
    };
    for (const auto &w : waits) {
        if (*w.wait < 0) {
            qWarning("Open_Port: /COM_SETTING/%s is %d, taken as 0", w.key, *w.wait);
            *w.wait = 0;
        }
    }

    Rx_Timer->stop();
    Quiet_Timer->stop();
    Quiet_Resend = false;
    if (Serial_Port) {
        if (Serial_Port->isOpen())
            Serial_Port->close();
        delete Serial_Port;
    }
    Serial_Port = new QSerialPort(this);
    Serial_Port->setPortName(port);
    Line_Baud = baud;
    Tx_Pending = false;
    Tx_Request_Pending = false;
    Serial_Port->setReadBufferSize(1024);

    if (!Serial_Port->open(QIODevice::ReadWrite)) {
        qWarning("Open_Port: %s: %s", qUtf8Printable(port), qUtf8Printable(Serial_Port->errorString()));
        emit serial_error_report_signal(QLatin1String(Info_Prefix) + tr("串口 ") + port + tr(":打开失败!!!"));
        return false;
    }

    // Line settings after the open: a stand-in port (a pseudo-terminal) may refuse or ignore them,
    // which must not fail the open.
    const bool line_ok = Serial_Port->setBaudRate(baud)
        && Serial_Port->setDataBits(QSerialPort::DataBits(dataBits))
        && Serial_Port->setParity(QSerialPort::Parity(parity))
        && Serial_Port->setStopBits(QSerialPort::StopBits(stopBits))
        && Serial_Port->setFlowControl(QSerialPort::FlowControl(flowControl));
    if (!line_ok)
        qDebug("Open_Port: %s: line settings not applied: %s", qUtf8Printable(port),
               qUtf8Printable(Serial_Port->errorString()));
    Serial_Port->setRequestToSend(false);
    Serial_Port->setRequestToSend(true);
    Serial_Port->clearError();
    Serial_Port->flush();
    Wait_Quiet_Line();
    Clear_Rx_Buffer();
    connect(Serial_Port, &QSerialPort::readyRead, this, &Serial::readMyCom);
    connect(Serial_Port, &QSerialPort::errorOccurred, this, &Serial::Port_Error);
    connect(Serial_Port, &QSerialPort::bytesWritten, this, &Serial::Port_Bytes_Written);
    emit serial_event_report_signal(QLatin1String(Info_Prefix) + tr("串口 ") + port + tr(":打开成功!!!"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

bool Serial::Serial_Init(QString port, int baud)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Open_Port(port, baud, QSerialPort::Data8, QSerialPort::NoParity, QSerialPort::OneStop,
                      QSerialPort::NoFlowControl))
            return true;
        qDebug("\033[31m[ERROR] Serial_Init: %s FAIL, Retry!!!\033[0m", qUtf8Printable(port));
    }
    return false;
}

bool Serial::Is_Open() const
{
    return Serial_Port && Serial_Port->isOpen();
}

qint64 Serial::Line_Ms(qint64 bytes) const
{
    return Line_Baud > 0 ? (bytes * 10 * 1000 + Line_Baud - 1) / Line_Baud : 0;
}

void Serial::Start_Wait(qint64 ms)
{
    ms = qMax<qint64>(0, ms);
    Wait_End_Ns = Clock.nsecsElapsed() + ms * 1000000;
    Rx_Timer->start(int(qMin<qint64>(ms, INT_MAX)));
}

void Serial::Start_Frame_Wait()
{
    const qint64 ms = Wait_Frame_Ms + Line_Ms(Last_Tx_Bytes);
    Frame_End_Ns = Clock.nsecsElapsed() + ms * 1000000;
    Start_Wait(ms);
}

void Serial::Wait_Quiet_Line()
{
    // What the port holds at the open is a run before this one's: it goes, and while the line
    // still talks, so does what comes until a byte wait passes in silence (bounded, should it
    // never fall silent). A line that holds nothing costs nothing.
    qint64 dropped = 0;
    QElapsedTimer since;
    since.start();
    const qint64 bound_ms = qint64(Wait_Frame_Ms) + Wait_Bytes_Ms;
    while (Input_Pending() > 0 || Serial_Port->bytesAvailable() > 0) {
        dropped += Serial_Port->readAll().size();
        Serial_Port->clear(QSerialPort::Input);
        if (since.elapsed() >= bound_ms || !Serial_Port->waitForReadyRead(qMax(1, Wait_Bytes_Ms)))
            break;
    }
    if (dropped > 0)
        qInfo("Open_Port: %lld bytes left on the line dropped", static_cast<long long>(dropped));
}

void Serial::Send_Frame(QString hex, bool secret)
{
    Transmit(hex, secret, false);
}

void Serial::Transmit(const QString &hex, bool secret, bool resend)
{
    ++Tx_Count;
    Quiet_Timer->stop();
    Quiet_Resend = false;
    if (!resend) {
        // What is still at the port answers an earlier frame: the reply to this one starts afresh.
        const qint64 left_over = Rx_Count + (Is_Open() ? Input_Pending() : 0);
        if (left_over > 0) {
            qInfo("Send_Frame: %lld bytes left over from an earlier frame dropped", static_cast<long long>(left_over));
            if (Is_Open())
                Serial_Port->clear(QSerialPort::Input);
        }
        Clear_Rx_Buffer();
    } else if (Rx_Count > 0 && (Rx_Count >= Rx_Buffer_Size || quint8(Rx_Buffer[0]) != 0xFE)) {
        // A reply on its way to the earlier copy goes on; bytes that cannot begin one do not.
        qInfo("Send_Frame: %d bytes that begin no frame dropped", Rx_Count);
        Clear_Rx_Buffer();
    }
    QString spaceless = hex;
    spaceless.remove(QLatin1Char(' '));
    emit serial_event_report_signal(QLatin1String(Info_Prefix) + QLatin1String("[TX]:")
                                    + (secret ? Clone_Frame::Masked_Frame_Text(spaceless) : hex));
    Last_Tx_Frame = spaceless;
    Last_Tx_Secret = secret;
    const QByteArray bytes = QByteArray::fromHex(spaceless.toLatin1());
    Last_Tx_Bytes = bytes.size();
    Tx_Pending = false;
    if (!resend)
        Tx_Request_Pending = false;
    if (Is_Open()) {
        // The rest of a frame still being sent goes first: a frame cut short would reach the
        // radio glued to this one.
        Serial_Port->clearError();
        Serial_Port->setReadBufferSize(Rx_Buffer_Size);
        Serial_Port->write(bytes);
        // Hand the frame to the driver now; should the port keep some of it, the wait starts
        // again once the port has taken the rest.
        Serial_Port->flush();
        Tx_Pending = Serial_Port->bytesToWrite() > 0;
        // No reply to a request can begin before the request has left the port.
        if (!resend || !Tx_Pending)
            Tx_Request_Pending = Tx_Pending;
    }
    // On a closed port the wait still runs out, so the caller sees a time-out and not silence.
    Start_Frame_Wait();
}

void Serial::Port_Bytes_Written()
{
    if (!Serial_Port || Serial_Port->bytesToWrite() > 0)
        return;
    Tx_Request_Pending = false;
    if (!Tx_Pending)
        return;
    Tx_Pending = false;
    // Nothing has come yet: the frame wait counts from now.
    if (Rx_Count == 0 && Rx_Timer->isActive())
        Start_Frame_Wait();
}

void Serial::Resend_Last_Frame()
{
    Transmit(Last_Tx_Frame, Last_Tx_Secret, true);
}

void Serial::Resend_When_Quiet()
{
    Rx_Timer->stop();
    Quiet_Resend = true;
    Quiet_Timer->start(qMax(0, Wait_Bytes_Ms));
}

bool Serial::Call_Off_Resend()
{
    if (!Quiet_Resend)
        return false;
    Quiet_Timer->stop();
    Quiet_Resend = false;
    return true;
}

void Serial::Quiet_Line()
{
    if (!Quiet_Resend)
        return;
    // Bytes that reached the port meanwhile count as the line still talking.
    if (Is_Open() && Input_Pending() > 0) {
        if (Serial_Port->bytesAvailable() > 0)
            readMyCom();
        else
            Quiet_Timer->start(qMax(0, Wait_Bytes_Ms));
        return;
    }
    Quiet_Resend = false;
    Resend_Last_Frame();
}

void Serial::Wait_Next_Frame()
{
    if (Quiet_Resend)
        return;
    Start_Frame_Wait();
}

void Serial::Keep_Waiting()
{
    if (Quiet_Resend)
        return;
    const qint64 rest_ms = (Frame_End_Ns - Clock.nsecsElapsed() + 999999) / 1000000;
    Start_Wait(qMax<qint64>(rest_ms, Wait_Bytes_Ms));
}

qint64 Serial::Input_Pending() const
{
    if (!Serial_Port)
        return 0;
    qint64 pending = Serial_Port->bytesAvailable();
#ifdef Q_OS_UNIX
    int queued = 0;
    if (Serial_Port->isOpen() && ::ioctl(int(Serial_Port->handle()), FIONREAD, &queued) == 0 && queued > 0)
        pending += queued;
#endif
    return pending;
}

void Serial::Close_Port()
{
    Rx_Timer->stop();
    Quiet_Timer->stop();
    Quiet_Resend = false;
    if (Serial_Port && Serial_Port->isOpen()) {
        Serial_Port->clear(QSerialPort::AllDirections);
        Serial_Port->close();
    }
}

void Serial::Drop_Held(int count)
{
    count = qBound(0, count, Rx_Count);
    std::memmove(Rx_Buffer, Rx_Buffer + count, size_t(Rx_Count - count));
    Rx_Count -= count;
    Early_Bytes = qMax(0, Early_Bytes - count);
}

int Serial::Drop_Cut_Frame(int length)
{
    // FE occurs only in a head: one that follows other bytes starts a frame of its own. A single
    // byte in front of the head is let through, as the receive check takes it.
    int head = -1;
    for (int i = length - 1; i >= 2; --i) {
        if (quint8(Rx_Buffer[i]) == 0xFE && quint8(Rx_Buffer[i - 1]) != 0xFE) {
            head = i;
            break;
        }
    }
    if (head < 0)
        return 0;
    qInfo("readMyCom: %d bytes of a cut-off frame dropped", head);
    Drop_Held(head);
    return head;
}

void Serial::readMyCom()
{
    if (!Is_Open())
        return;
    const qint64 room = Rx_Buffer_Size - Rx_Count;
    qint64 got = 0;
    if (room > 0)
        got = Serial_Port->read(Rx_Buffer + Rx_Count, room);
    if (got <= 0 && room > 0)
        return; // nothing new: the wait in hand goes on
    Rx_Timer->stop();
    const int searched = Rx_Count;
    Rx_Count += int(qMax<qint64>(0, got));
    if (Tx_Request_Pending)
        Early_Bytes = Rx_Count;
    if (Quiet_Resend && got > 0)
        Quiet_Timer->start(qMax(0, Wait_Bytes_Ms));
    // Each frame ends at its first FD (none occurs inside an escaped frame) and is handed on once;
    // what follows it belongs to the next one.
    const quint64 sent = Tx_Count;
    int from = searched;
    while (Rx_Count > 0) {
        const void *tail = std::memchr(Rx_Buffer + from, 0xFD, size_t(Rx_Count - from));
        if (!tail)
            break;
        int length = int(static_cast<const char *>(tail) - Rx_Buffer) + 1;
        length -= Drop_Cut_Frame(length);
        const bool early = Early_Bytes > 0;
        const QString frame = QString::fromLatin1(QByteArray(Rx_Buffer, length).toHex().toUpper());
        Drop_Held(length);
        from = 0;
        if (early) {
            // It began before the request in flight had left: it cannot answer it.
            qInfo("readMyCom: frame that began before its request had left dropped: %s",
                  qUtf8Printable(frame.left(40)));
            continue;
        }
        emit serial_rx_one_frame_signal(frame);
        // A frame sent meanwhile started its own wait, and what was held then is gone.
        if (Tx_Count != sent || !Is_Open())
            return;
    }
    if (Rx_Count > 0 && !Quiet_Resend)
        Start_Wait(Wait_Bytes_Ms);
}

void Serial::timerUpDate()
{
    // A timer may still fire a little before its time.
    const qint64 early_ns = Wait_End_Ns - Clock.nsecsElapsed();
    if (early_ns > 0) {
        Rx_Timer->start(int((early_ns + 999999) / 1000000));
        return;
    }
    // Bytes that reached the port in time count, even when their notice is still on its way.
    if (Is_Open() && Rx_Count < Rx_Buffer_Size) {
        if (Serial_Port->bytesAvailable() > 0) {
            readMyCom();
            return;
        }
        if (Input_Pending() > 0) {
            Start_Wait(Wait_Bytes_Ms);
            return;
        }
    }
    Rx_Timer->stop();
    emit serial_error_report_signal(QLatin1String(Info_Prefix)
                                    + tr("串口操作超时，请检查线缆连接，重新开关机对讲机后，再次尝试！！！\n"));
    emit serial_rx_one_frame_signal(Clone_Frame::Time_Out_Text());
}

namespace {

// Whether the line reports a hang-up (a pulled cable, a closed pseudo-terminal).
bool Line_Hung_Up(QSerialPort *port)
{
#ifdef Q_OS_UNIX
    pollfd line = {int(port->handle()), POLLIN, 0};
    return ::poll(&line, 1, 0) < 0 || (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    Q_UNUSED(port)
    return true;
#endif
}

} // namespace

void Serial::Port_Error(QSerialPort::SerialPortError error)
{
    // A pulled cable (or a hung-up line) reports a resource error, and a hung-up pseudo-terminal
    // a read error on every readiness notice; either way the port is gone and must not be polled.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    if (!Serial_Port || !Serial_Port->isOpen())
        return;
    // A read error without a hang-up is a readiness whose bytes a resend's flush discarded (the
    // program was too busy to read a reply before its wait ran out): the line is still there.
    if (error == QSerialPort::ReadError && !Line_Hung_Up(Serial_Port)) {
        Serial_Port->clearError();
        return;
    }
    const QString port = Serial_Port->portName();
    qWarning("Port_Error: %s: %s, port closed", qUtf8Printable(port), qUtf8Printable(Serial_Port->errorString()));
    Rx_Timer->stop();
    Serial_Port->close();
    emit serial_error_report_signal(QLatin1String(Info_Prefix) + tr("串口 ") + port + tr(":连接已断开!!!"));
    emit serial_port_lost_signal(port);
}

// Frame codec -----------------------------------------------------------------------------

QString Serial::Get_LRC(int init, QString hex)
{
    return Clone_Frame::Lrc_Text(init, hex);
}

QString Serial::Tx_Frame_Add_FF(QString hex)
{
    return Clone_Frame::Escape_Text(hex);
}

QString Serial::Rx_Frame_Remove_FF(QString hex)
{
    return Clone_Frame::Unescape_Text(hex);
}
