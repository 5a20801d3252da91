#include "link/serial.h"

#include "image/hex_convert.h"
#include "link/clone_frame.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QTimer>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace {

const char Cable_Serial_Number[] = "QDX_KVR-27P";
constexpr quint16 Cable_Vendor = 0x2E3C;
constexpr quint16 Cable_Product = 0x9900;
const char Info_Prefix[] = "[Serial info]:";

// The bytes of a text of hex-digit pairs. Any other text (an odd length, a character that is no
// hex digit) gives false and takes the codec's pair-by-pair reading, which keeps its old results.
bool Hex_Pairs_To_Bytes(const QChar *text, int size, QByteArray *bytes)
{
    if (size < 0 || size % 2 != 0)
        return false;
    bytes->resize(size / 2);
    char *out = bytes->data();
    for (int i = 0; i < size; i += 2) {
        const int high = Hex_Digit_Value(text[i]);
        const int low = Hex_Digit_Value(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out[i / 2] = char((high << 4) | low);
    }
    return true;
}

QString Upper_Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

Serial::Serial(QObject *parent)
    : QObject(parent)
{
    std::memset(Rx_Buffer, 0, sizeof(Rx_Buffer));
    Rx_Timer = new QTimer(this);
    Rx_Timer->setSingleShot(true);
    connect(Rx_Timer, &QTimer::timeout, this, &Serial::timerUpDate);
}

Serial::~Serial()
{
    Rx_Timer->stop();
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
    return serial_number == QLatin1String(Cable_Serial_Number);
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
}

bool Serial::Open_Port(QString port, int baud, int dataBits, int parity, int stopBits, int flowControl)
{
    {
        System_Config settings;
        Wait_Frame_Ms = settings.value(Settings_Key::SERIAL_READ_WAIT_FRAME_MS()).toInt();
        Wait_Bytes_Ms = settings.value(Settings_Key::SERIAL_READ_WAIT_BYTES_MS()).toInt();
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
    if (Serial_Port) {
        if (Serial_Port->isOpen())
            Serial_Port->close();
        delete Serial_Port;
    }
    Serial_Port = new QSerialPort(this);
    Serial_Port->setPortName(port);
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
    Clear_Rx_Buffer();
    connect(Serial_Port, &QSerialPort::readyRead, this, &Serial::readMyCom);
    connect(Serial_Port, &QSerialPort::errorOccurred, this, &Serial::Port_Error);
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

void Serial::Send_Frame(QString hex, bool secret)
{
    Clear_Rx_Buffer();
    QString spaceless = hex;
    spaceless.remove(QLatin1Char(' '));
    emit serial_event_report_signal(QLatin1String(Info_Prefix) + QLatin1String("[TX]:")
                                    + (secret ? Clone_Frame::Masked_Frame_Text(spaceless) : hex));
    Last_Tx_Frame = spaceless;
    Last_Tx_Secret = secret;
    const QByteArray bytes = QByteArray::fromHex(spaceless.toLatin1());
    if (Is_Open()) {
        Serial_Port->flush();
        Serial_Port->clearError();
        Serial_Port->clear(QSerialPort::AllDirections);
        Serial_Port->setReadBufferSize(Rx_Buffer_Size);
        Serial_Port->write(bytes);
    }
    // On a closed port the wait still runs out, so the caller sees a time-out and not silence.
    Rx_Timer->start(Wait_Frame_Ms);
}

void Serial::Resend_Last_Frame()
{
    Send_Frame(Last_Tx_Frame, Last_Tx_Secret);
}

void Serial::Wait_Next_Frame()
{
    Clear_Rx_Buffer();
    Rx_Timer->start(Wait_Frame_Ms);
}

void Serial::Close_Port()
{
    Rx_Timer->stop();
    if (Serial_Port && Serial_Port->isOpen()) {
        Serial_Port->clear(QSerialPort::AllDirections);
        Serial_Port->close();
    }
}

void Serial::readMyCom()
{
    if (!Is_Open())
        return;
    Rx_Timer->stop();
    const qint64 room = Rx_Buffer_Size - Rx_Count;
    if (room > 0) {
        const qint64 got = Serial_Port->read(Rx_Buffer + Rx_Count, room);
        if (got > 0)
            Rx_Count += int(got);
    }
    if (Rx_Count == 0 || quint8(Rx_Buffer[Rx_Count - 1]) != 0xFD) {
        Rx_Timer->start(Wait_Bytes_Ms);
        return;
    }
    const QString frame = QString::fromLatin1(QByteArray::fromRawData(Rx_Buffer, Rx_Count).toHex().toUpper());
    emit serial_rx_one_frame_signal(frame);
}

void Serial::timerUpDate()
{
    Rx_Timer->stop();
    emit serial_error_report_signal(QLatin1String(Info_Prefix)
                                    + tr("串口操作超时，请检查线缆连接，重新开关机对讲机后，再次尝试！！！\n"));
    emit serial_rx_one_frame_signal(QStringLiteral("Rx Time Out"));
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
    hex.remove(QLatin1Char(' '));
    if (hex.size() % 2 != 0)
        return QString();
    int sum = init;
    QByteArray bytes;
    if (Hex_Pairs_To_Bytes(hex.constData(), hex.size(), &bytes)) {
        for (char c : qAsConst(bytes))
            sum += quint8(c);
    } else {
        for (int i = 0; i < hex.size(); i += 2) {
            bool ok = false;
            const int b = hex.midRef(i, 2).toInt(&ok, 16);
            if (ok)
                sum += b;
        }
    }
    return Upper_Hex(QByteArray(1, char((-sum) & 0xFF)));
}

QString Serial::Tx_Frame_Add_FF(QString hex)
{
    hex.remove(QLatin1Char(' '));
    QByteArray bytes;
    if (Hex_Pairs_To_Bytes(hex.constData(), hex.size(), &bytes))
        return Upper_Hex(Clone_Frame::Escape(bytes));
    hex = hex.toUpper();
    QString out;
    out.reserve(hex.size() * 2);
    for (int i = 0; i + 1 < hex.size(); i += 2) {
        const int b = hex.midRef(i, 2).toInt(nullptr, 16);
        const int v = (b + 0x80) & 0xFF;
        if (v > 0xF9)
            out += QStringLiteral("FF0") + QString::number(v & 0x0F, 16);
        else
            out += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
    }
    return out.toUpper();
}

QString Serial::Rx_Frame_Remove_FF(QString hex)
{
    hex.remove(QLatin1Char(' '));
    // Head and command (8 digits) stay as they are, the tail (2 digits) is written anew.
    QByteArray escaped;
    if (hex.size() >= 10 && Hex_Pairs_To_Bytes(hex.constData() + 8, hex.size() - 10, &escaped)) {
        QByteArray plain;
        if (!Clone_Frame::Unescape(escaped, &plain))
            return QString(); // a lone FF before the tail cannot be un-escaped
        return hex.left(8).toUpper() + Upper_Hex(plain) + QStringLiteral("FD");
    }
    QString out = hex.left(8);
    const int end = hex.size() - 2; // the final FD
    for (int i = 8; i < end; i += 2) {
        const int e = hex.midRef(i, 2).toInt(nullptr, 16);
        int b;
        if (e == 0xFF) {
            i += 2;
            if (i >= end)
                return QString(); // a lone FF before the tail cannot be un-escaped
            b = (hex.midRef(i, 2).toInt(nullptr, 16) + 0x70) & 0xFF;
        } else {
            b = (e - 0x80) & 0xFF;
        }
        out += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    out += QStringLiteral("FD");
    return out.toUpper();
}
