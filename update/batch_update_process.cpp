/*
 * Runs the whole update of one radio over one serial port: it checks the firmware file, waits for
 * the bootloader to announce itself, reads its information, writes firmware packets and flash
 * data, then optionally writes a serial number and restarts the radio. The run is one blocking
 * call chain whose waits spin nested event loops. In each step, Exchange sets a status to its busy
 * value and connects a frame handler; the handler answers each reply with the next request until
 * it moves the status on. A stop, a lost port or a refused reply ends a step through that same
 * status. The information must be read before firmware is sent, because the packet key is built
 * from it.
 */
#include "update/batch_update_process.h"

#include "image/hex_convert.h"
#include "link/serial.h"
#include "update/firmware_file.h"
#include "update/update_frames.h"
#include "update/version_compare.h"
#include "update/versions.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// Wait_While looks at its condition once per slice, so the end of a step or a stop is noticed up
// to 50 ms late. Replies inside a step are handled as they arrive and do not wait for a slice.
constexpr int Slice_Ms = 50;
// These two speeds only divide the percent bar between firmware and flash data. They do not pace
// the transfer.
constexpr double Firmware_Speed_Kbs = 35.0;
constexpr double Flash_Speed_Kbs = 55.0;

// States of the bootloader exchange.
enum Mcu_State { Mcu_Stopped = 0, Mcu_Failed = 1, Mcu_Waiting = 2, Mcu_Connected = 3, Mcu_Reading_Info = 4,
                 Mcu_Info_Complete = 5, Mcu_Writing = 9, Mcu_Verified = 10, Mcu_Writing_Serial = 11,
                 Mcu_Serial_Written = 12, Mcu_Restarting = 13, Mcu_Restarted = 14 };
// States of the flash-data exchange.
enum Flash_State { Flash_Failed = 1, Flash_Reading = 2, Flash_Read_Complete = 3, Flash_Writing = 4,
                   Flash_Write_Complete = 5 };
// Reply_Refused writes Mcu_Failed through a reference to whichever status it is given, so the two
// failed values must stay equal.
static_assert(int(Mcu_Failed) == int(Flash_Failed), "one failed value for both exchanges");

QString File_Name_Of(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The converter takes hex digits, so the raw bytes are turned into hex text first.
QString Bytes_Text(const QByteArray &bytes)
{
    return Hex_String_To_Local8Bit_String(QString::fromLatin1(bytes.toHex().toUpper()));
}

// A fixed-width text field without the zero bytes that pad it, for showing.
QString Without_Padding(QString text)
{
    // A text made of nothing but zero characters ends up empty.
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

} // namespace

Batch_Update_Process::Batch_Update_Process(QObject *parent, const QString &port)
    : QObject(parent)
    , ComPort(port)
{
}

// Closes and frees a port that is still held, and sends the finished signal if it is still owed.
Batch_Update_Process::~Batch_Update_Process()
{
    Update_Finish();
}

QString Batch_Update_Process::Progress_Log_File_Name(const QDateTime &start, const QString &port)
{
    QString name = port;
    // Characters that could act as path separators become underscores, so "/dev/ttyUSB0" gives
    // "_dev_ttyUSB0". The milliseconds and the port name together keep the logs of parallel runs
    // apart.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("COM");
    return QStringLiteral("firmware_upgrade_progress_") + QLocale::c().toString(start, QStringLiteral("yyyyMMdd_hhmmss_zzz"))
           + QLatin1Char('_') + name + QStringLiteral(".log");
}

// ---- reports --------------------------------------------------------------------------------

void Batch_Update_Process::Report(char type, const QString &text)
{
    emit Batch_Update_Report_Signal(ComPort, type, text);
}

void Batch_Update_Process::Report_State(Device_Update_State state)
{
    Report(Device_State, Device_State_Report_Text(state));
}

// Counts from the moment Connect_And_Read_Info starts waiting for the radio, and gives 0 before
// that, so the time spent loading files is not included.
qint64 Batch_Update_Process::Elapsed_Ms_Since_Start() const
{
    return Start_Time.isValid() ? Start_Time.msecsTo(QDateTime::currentDateTime()) : 0;
}

void Batch_Update_Process::Report_Time()
{
    Report(Elapsed_Ms, QString::number(Elapsed_Ms_Since_Start()));
}

// Text with either of these two prefixes is dropped before both the log and the dialog. The device
// details that Read_Info_RX_1C marks with "########" therefore do not get through here; the
// versions reach the dialog through Read_Device_Info's own reports.
void Batch_Update_Process::normal_event_reports(QString event)
{
    if (event.startsWith(QLatin1String("[Serial info]:")) || event.startsWith(QLatin1String("########")))
        return;
    Progress_Log_Write(QStringLiteral("INFO"), event);
    Report(Normal_Event, event);
}

void Batch_Update_Process::error_event_reports(QString event)
{
    if (event.startsWith(QLatin1String("[Serial info]:")) || event.startsWith(QLatin1String("########")))
        return;
    Progress_Log_Write(QStringLiteral("ERROR"), event);
    Report(Error_Event, event);
}

// The returned function keeps a pointer to this object and must not be called after the object is
// gone.
Update_Event_Sink Batch_Update_Process::Event_Sink()
{
    return [this](Update_Event_Level level, const QString &text) {
        // After a stop the run ends quietly: what a cut-off step would say is not news.
        if (Stop_Request)
            return;
        if (level == Update_Event_Level::Error)
            error_event_reports(text);
        else
            normal_event_reports(text);
    };
}

// Opens and closes the file for each line, so earlier lines are already on disk if the program
// dies. A log that can't be opened is ignored and doesn't disturb the update. Before Run sets the
// path, nothing is written.
void Batch_Update_Process::Progress_Log_Write(const QString &level, const QString &event)
{
    if (Progress_Log_Path.isEmpty())
        return;
    QFile file(Progress_Log_Path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    // Declared after the file, so it is destroyed first and flushes its text while the file is
    // still open.
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) << '\t' << ComPort << '\t'
        << level << '\t' << event << '\n';
}

// Keeps the bar from going backwards: the value is capped at 100 and raised to the highest one
// reported in this run. A report of 49 after 60 is sent as 60. Batch_Update_Start resets the
// maximum.
void Batch_Update_Process::Report_Process_Percent(quint32 percent)
{
    quint32 v = qMin<quint32>(percent, 100);
    v = qMax(v, Percent_Max);
    Percent_Max = v;
    Report(Percent, QString::number(v));
}

// Splits 0 to 99 by estimated time, leaving 100 for the end of the run. Firmware of 350 KB takes
// 10 s at 35 KB/s and flash data of 1650 KB takes 30 s at 55 KB/s, so 99 * 10 / 40 = 24.75 rounds
// to 25: firmware gets 0-25 and flash 25-99.
void Batch_Update_Process::Progress_Range_Estimate(bool has_firmware, bool has_flash)
{
    const double firmware_s = Firmware_Total_Bytes ? double(Firmware_Total_Bytes) / 1024.0 / Firmware_Speed_Kbs : 0.0;
    const double flash_s = Flash_Total_Bytes ? double(Flash_Total_Bytes) / 1024.0 / Flash_Speed_Kbs : 0.0;
    if (has_firmware && has_flash) {
        if (firmware_s + flash_s <= 0.0) {
            Firmware_Percent_End = 49;
        } else {
            int end = int(std::floor(99.0 * firmware_s / (firmware_s + flash_s) + 0.5));
            // The bounds leave each part at least one percent, however small it is beside the
            // other.
            Firmware_Percent_End = quint8(qBound(1, end, 98));
        }
        Flash_Percent_End = 99;
    } else if (has_flash) {
        Firmware_Percent_End = 0;
        Flash_Percent_End = 99;
    } else {
        // Also taken when neither part is left, as in an automatic run that only writes the serial
        // number. The flash end of 0 then gives Flash_Part a span of 0.
        Firmware_Percent_End = 99;
        Flash_Percent_End = 0;
    }
    normal_event_reports(
        tr("进度诊断：进度分段按通用速度估算，Firmware=%1 KB/s，Flash=%2 KB/s，Firmware估算=%3秒，Flash估算=%4秒，"
           "Firmware区间=0-%5%，Flash区间=%5-%6%。")
            .arg(Firmware_Speed_Kbs, 0, 'f', 1)
            .arg(Flash_Speed_Kbs, 0, 'f', 1)
            .arg(has_firmware ? firmware_s : 0.0, 0, 'f', 2)
            .arg(has_flash ? flash_s : 0.0, 0, 'f', 2)
            .arg(Firmware_Percent_End)
            .arg(Flash_Percent_End));
}

// ---- slots of the dialog --------------------------------------------------------------------

void Batch_Update_Process::Thread_Stop(QString ComName)
{
    // Only the object that serves the named port reacts.
    if (ComName != ComPort)
        return;
    // Set first, so that whatever the following lines set off already finds the run stopped and
    // stays quiet. Moving both statuses off their busy values and answering the open question
    // releases each kind of wait.
    Stop_Request = true;
    MCU_OP_Status = Mcu_Stopped;
    Flash_OP_Status = Flash_Failed;
    MsgBox_Result = Answer_No;
    // The port is closed but not deleted, because this slot can be running inside a nested loop of
    // an exchange that still uses the port. Update_Finish deletes it after Run has returned.
    if (Serial_Port)
        Serial_Port->Close_Port();
}

void Batch_Update_Process::Batch_Update_MsgBox_Request_Result_Slot(QString ComName, int button)
{
    if (ComName == ComPort)
        MsgBox_Result = button;
}

// Called after each run and by the destructor, so it must bear being called twice: the port is
// freed only if there is one, and the flag lets the finished signal out once per run.
void Batch_Update_Process::Update_Finish()
{
    Flash_Write_Blocks.clear();
    if (Serial_Port) {
        Serial_Port->Close_Port();
        delete Serial_Port;
        Serial_Port = nullptr;
    }
    // Run gave the link this port; the link must not keep a pointer to it after the delete.
    Link.Begin(nullptr, 0);
    // Set before the signal, so that a receiver which starts the next run straight from it is not
    // turned away by Batch_Update_Start.
    Run_Ended = true;
    if (!Finished_Sent) {
        Finished_Sent = true;
        emit Batch_Update_Finished(ComPort);
    }
}

// Keeps the event loop turning while it blocks, and the serial signals that change the statuses
// are delivered inside it. It has no time limit of its own, so a handler, a lost port or a stop
// has to end the condition. It returns false after a stop even if the condition had ended too.
bool Batch_Update_Process::Wait_While(const std::function<bool()> &busy)
{
    while (busy()) {
        QEventLoop slice;
        QTimer::singleShot(Slice_Ms, &slice, &QEventLoop::quit);
        slice.exec();
        if (Stop_Request)
            return false;
    }
    return !Stop_Request;
}

// ---- frame layer ----------------------------------------------------------------------------

void Batch_Update_Process::Send_Command_Frame(const QString &command_hex, const QString &payload_hex)
{
    if (!Serial_Port)
        return;
    // Every step knows how many requests it makes; a radio whose replies would make it ask more
    // has failed the step.
    if (Requests_Left <= 0) {
        qWarning("Send_Command_Frame: %s is one request more than the step makes", qUtf8Printable(command_hex));
        // Both statuses are failed because this function does not know which of the two exchanges
        // is running.
        MCU_OP_Status = Mcu_Failed;
        Flash_OP_Status = Flash_Failed;
        return;
    }
    // Resends go through Link.Retry and not through here, so they do not use up the step's
    // allowance.
    --Requests_Left;
    // The key says which reply would answer this request. It is stored before the frame goes out,
    // because MCU_Program_Protocol_Check compares each incoming frame with it.
    Asked = Update_Frame::Reply_Key_Of(command_hex, payload_hex);
    Asking = true;
    Link.Send(command_hex, payload_hex, Asked);
}

bool Batch_Update_Process::Resend_In_Flight()
{
    return Link.Retry();
}

// Asks again for a reply that passed the frame check but has unusable content. It returns true
// only when no resend is left and the step has been failed, so a caller can report the error once
// and not at each attempt.
bool Batch_Update_Process::Reply_Refused(int &status)
{
    if (Resend_In_Flight())
        return false;
    status = Mcu_Failed;   // the failed value of both exchanges
    return true;
}

// Sorts every incoming frame before a handler sees it. An empty result means there is nothing to
// do, because a resend is under way or the step is over. A result starting with "ERROR" means the
// step has failed. A handler must test for both before it uses the checked frame.
QString Batch_Update_Process::MCU_Program_Protocol_Check(const QString &Rx_Frame, Clone_Frame::Rx_Frame *checked)
{
    const Link_Exchange::Received received = Link.Receive(Rx_Frame, checked);
    // The step has ended, on the reply to one copy of a resent request: the replies to the other
    // copies are only counted by the link, never taken for the step's next move.
    if (Step_Status && *Step_Status != Step_Busy)
        return QString();
    switch (received) {
    case Link_Exchange::Received::Frame: {
        // The radio's repeat request, and a reply that names another item, address, block or step
        // than the request in flight asked for, are bad replies: the request goes again while the
        // resends allow.
        const bool repeat = checked->Command == QLatin1String("EE");
        // While the bootloader's announcement is awaited no request is in flight, so there is no
        // key to compare and a good frame is passed on as it is.
        if (!Asking || (!repeat && Clone_Frame::Answers(Asked, *checked)))
            return checked->Frame;
        qInfo("MCU_Program_Protocol_Check: %s does not answer the request in flight",
              qUtf8Printable(checked->Frame.left(40)));
        if (Resend_In_Flight())
            return QString();
        // Only the bootloader status is set here. The flash handler recognises the error text and
        // fails its own status.
        MCU_OP_Status = Mcu_Failed;
        return QStringLiteral("ERROR:REPLY");
    }
    case Link_Exchange::Received::Left_Over:
        return QString();
    case Link_Exchange::Received::Resent:
        // The request went again: its reply is still to come, in either exchange.
        return QString();
    case Link_Exchange::Received::Time_Out:
    case Link_Exchange::Received::Bad_Frame:
        MCU_OP_Status = Mcu_Failed;
        break;
    }
    return Update_Frame::Check_Text(*checked);
}

// ---- bootloader -----------------------------------------------------------------------------

void Batch_Update_Process::MCU_Program_OP_Waiting_Connect_Protocol(QString Rx_Frame)
{
    if (Serial_Port)
        Serial_Port->Clear_Receive();
    Clone_Frame::Rx_Frame checked;
    const QString frame = MCU_Program_Protocol_Check(Rx_Frame, &checked);
    if (frame.isEmpty() || frame.startsWith(QLatin1String("ERROR")))
        return;
    // 9C is the announcement. Any other well-formed command fails the connect step.
    if (checked.Command == QLatin1String("9C")) {
        ++Connect_Count;
        MCU_OP_Status = Mcu_Connected;
    } else {
        MCU_OP_Status = Mcu_Failed;
    }
}

// The reply 0C to the opening C0 starts the chain, and each 1C reply carries one item and sets off
// the request for the next.
void Batch_Update_Process::MCU_Program_OP_Read_Info_Protocol(QString Rx_Frame)
{
    Clone_Frame::Rx_Frame checked;
    const QString frame = MCU_Program_Protocol_Check(Rx_Frame, &checked);
    if (frame.isEmpty() || frame.startsWith(QLatin1String("ERROR")))
        return;
    const QString &command = checked.Command;
    if (command == QLatin1String("0C"))
        Read_Info_RX_0C();
    else if (command == QLatin1String("1C"))
        Read_Info_RX_1C(checked.Payload);
    else
        MCU_OP_Status = Mcu_Failed;
}

void Batch_Update_Process::Request_Info_Item(int item, const QString &time_field)
{
    Send_Command_Frame(QStringLiteral("C1"), Update_Frame::Info_Request_Payload(item, time_field));
}

void Batch_Update_Process::Read_Info_RX_0C()
{
    normal_event_reports(tr("设备连接成功！"));
    // This exact text goes out with the request for item 0 and is used again when that reply
    // arrives, since the packet key is derived from the device id and this time. A fresh time
    // taken there would give another key.
    Connect_Time = Update_Frame::Time_Field(QTime::currentTime());
    Request_Info_Item(0, Connect_Time);
}

// Stores one item and asks for the next. The order matters: item 0 sets the packet key and item 2
// then changes it. Because item 0 assigns the key afresh, the information can be read again later
// in the same run.
void Batch_Update_Process::Read_Info_RX_1C(const QByteArray &payload)
{
    int item = -1;
    QByteArray data;
    // A short item is a bad reply, asked for again like a damaged one.
    if (!Update_Frame::Parse_Info_Reply(payload, &item, &data)) {
        Reply_Refused(MCU_OP_Status);
        return;
    }
    // Goes with the next request. Only the time sent with item 0 enters the packet key.
    const QString now = Update_Frame::Time_Field(QTime::currentTime());
    switch (item) {
    case 0:
        Packet_Key = Packet_Key_From_Device_Id(data, Connect_Time);
        normal_event_reports(QStringLiteral("########设备ID：") + QString::fromLatin1(data.toHex().toUpper()));
        break;
    case 1:
        Bootloader_Version = Bytes_Text(data);
        normal_event_reports(QStringLiteral("########Bootloader版本：") + Bootloader_Version);
        break;
    case 2:
        Packet_Key = Packet_Key_Apply_Build_Time(Packet_Key, data, Keys.Packet_Key_Byte);
        normal_event_reports(QStringLiteral("########Bootloader最后编译时间：") + Bytes_Text(data));
        break;
    case 3:
        Device_Model = Bytes_Text(data);
        normal_event_reports(QStringLiteral("########设备型号：") + Device_Model);
        break;
    case 4: {
        // Kept even when it begins with "ERROR", because Firmware_Part looks for that text to skip
        // the version comparison.
        Device_Firmware_Version = Bytes_Text(data);
        const QString text = QStringLiteral("########设备固件版本：") + Device_Firmware_Version;
        Device_Firmware_Version.startsWith(QLatin1String("ERROR")) ? error_event_reports(text)
                                                                   : normal_event_reports(text);
        break;
    }
    case 5: {
        const QString time = Bytes_Text(data);
        const QString text = QStringLiteral("########设备固件生成时间：") + time;
        time.startsWith(QLatin1String("ERROR")) ? error_event_reports(text) : normal_event_reports(text);
        break;
    }
    // The item after 5 is the last: it sends no request and completes the step.
    default:
        normal_event_reports(QStringLiteral("########设备嵌入信息：\n")
                             + Hex_UTF16LE_To_String(QString::fromLatin1(data.toHex().toUpper())));
        MCU_OP_Status = Mcu_Info_Complete;
        return;
    }
    Request_Info_Item(item + 1, now);
}

// Serves three separate exchanges: writing firmware, writing the serial number and restarting. The
// status that Exchange set tells them apart, and a reply that does not fit it fails the step.
void Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol(QString Rx_Frame)
{
    Clone_Frame::Rx_Frame checked;
    const QString frame = MCU_Program_Protocol_Check(Rx_Frame, &checked);
    if (frame.isEmpty() || frame.startsWith(QLatin1String("ERROR")))
        return;
    const QString &command = checked.Command;
    const QByteArray &payload = checked.Payload;
    // Each reply belongs to one step; one that arrives in another is unexpected.
    if (command == QLatin1String("2C") && MCU_OP_Status == Mcu_Writing) {
        Firmware_RX_2C();
    } else if (command == QLatin1String("3C") && MCU_OP_Status == Mcu_Writing) {
        Firmware_RX_3C(payload);
    } else if (command == QLatin1String("E8") && MCU_OP_Status == Mcu_Writing_Serial) {
        MCU_OP_Status = Update_Frame::Is_Ok_Reply(payload, 0x02) ? Mcu_Serial_Written : Mcu_Failed;
    } else if (command == QLatin1String("4C") && MCU_OP_Status == Mcu_Restarting) {
        MCU_OP_Status = Update_Frame::Is_Ok_Reply(payload, 0x00) ? Mcu_Restarted : Mcu_Failed;
    } else {
        MCU_OP_Status = Mcu_Failed;
    }
}

// Takes an index from 0, while the radio counts packets from 1, so index 0 goes out as packet 1.
// The packet is enciphered only now, because the key depends on the device id and time of this
// connection.
void Batch_Update_Process::Send_Packet(int index)
{
    Report_Process_Percent(quint32(Update_Frame::Packet_Percent(index, Packet_Count, Firmware_Percent_End)));
    Report_Time();
    const QString sent = Firmware_Packet_Encipher(Firmware_Packets.at(index), Packet_Key, Keys);
    Send_Command_Frame(QStringLiteral("C2"), Update_Frame::Packet_Payload(Packet_Count, index + 1, sent));
}

// Each 2C acknowledges one packet. With 3 packets, the first two replies send indexes 1 and 2; the
// third brings Packet_Index to 3 and sends the verify request C3. That makes the Packet_Count + 1
// requests which Firmware_Part allows.
void Batch_Update_Process::Firmware_RX_2C()
{
    ++Packet_Index;
    if (Packet_Index < Packet_Count) {
        Send_Packet(Packet_Index);
        return;
    }
    normal_event_reports(tr("写入固件完成！"));
    normal_event_reports(tr("设备已写入固件校验中..."));
    Report_Time();
    Send_Command_Frame(QStringLiteral("C3"), Update_Frame::Time_Field(QTime::currentTime()));
}

void Batch_Update_Process::Firmware_RX_3C(const QByteArray &payload)
{
    QString first;
    QString second;
    // A malformed reply is asked for again, and the error is told only when the resends are used
    // up.
    if (!Update_Frame::Parse_Verify_Reply(payload, &first, &second)) {
        if (Reply_Refused(MCU_OP_Status))
            error_event_reports(tr("设备更新失败！"));
        return;
    }
    Report_Time();
    normal_event_reports(tr("设备固件校验值为：%1").arg(first));
    // The reply carries both values, and only their equality moves the step to verified.
    if (first == second) {
        normal_event_reports(QStringLiteral("########设备固件校验成功!########"));
        normal_event_reports(tr("设备更新成功！(耗时：%1秒)").arg(double(Elapsed_Ms_Since_Start()) / 1000.0, 0, 'g', 6));
        // Measured from the first packet, so it covers writing and verifying. The time in the
        // message above counts from the start of the connection wait.
        const qint64 ms = Phase_Start_Time.msecsTo(QDateTime::currentDateTime());
        normal_event_reports(tr("进度诊断：Firmware写入+校验耗时=%1秒，平均速度=%2。")
                                 .arg(double(ms) / 1000.0, 0, 'f', 2)
                                 .arg(Transfer_Speed_Text(Firmware_Total_Bytes, ms)));
        MCU_OP_Status = Mcu_Verified;
    } else {
        normal_event_reports(QStringLiteral("########校验失败!########"));
        error_event_reports(tr("设备更新失败！"));
        MCU_OP_Status = Mcu_Failed;
    }
    Report_Time();
}

// ---- flash data -----------------------------------------------------------------------------

void Batch_Update_Process::EEPROM_FLASH_Program_OP_Protocol(QString Rx_Frame)
{
    // A frame that still arrives after a stop must not set off another request.
    if (Stop_Request) {
        Flash_OP_Status = Flash_Failed;
        return;
    }
    Clone_Frame::Rx_Frame checked;
    const QString frame = MCU_Program_Protocol_Check(Rx_Frame, &checked);
    if (frame.isEmpty())
        return;
    // The check marks only the bootloader status as failed, so the flash status has to be failed
    // here or the exchange would go on waiting.
    if (frame.startsWith(QLatin1String("ERROR"))) {
        Flash_OP_Status = Flash_Failed;
        return;
    }
    const QString &command = checked.Command;
    const QByteArray &payload = checked.Payload;
    // Requests and replies cross over: a read request goes out as E6 and its data comes back as
    // E4, while a written block goes out as E4 and is acknowledged by E6. E2 opens a read, E3
    // opens a write and E5 closes either.
    if (command == QLatin1String("E2"))
        Flash_RX_E2();
    else if (command == QLatin1String("E3"))
        Flash_RX_E3();
    else if (command == QLatin1String("E4"))
        Flash_RX_E4(payload);
    else if (command == QLatin1String("E5"))
        Flash_RX_E5();
    else if (command == QLatin1String("E6"))
        Flash_RX_E6(checked);
    else
        Flash_OP_Status = Flash_Failed;
}

// Opens a read or a write according to the status, so the status must hold its busy value
// beforehand; Exchange sets it before it calls this. Clearing the flag makes Flash_RX_E5 refuse an
// end reply until the end frame of this exchange has been sent.
void Batch_Update_Process::Flash_Range_Request()
{
    Flash_End_Sent = false;
    Send_Command_Frame(Flash_OP_Status == Flash_Reading ? QStringLiteral("E2") : QStringLiteral("E3"),
                       Update_Frame::Flash_Range_Payload(Flash_Start_Address, Flash_End_Address));
}

void Batch_Update_Process::Flash_Read_Request()
{
    Send_Command_Frame(QStringLiteral("E6"),
                       Update_Frame::Flash_Read_Request_Payload(Flash_Next_Address, Flash_Request_Length));
}

// Reads the addresses from start to end, both included. The output is filled only on success; a
// failed or stopped read leaves it empty. No failure is reported here, since Compare_With_Package
// reports the failed comparison.
bool Batch_Update_Process::Flash_Range_Read(quint32 start, quint32 end, QByteArray *out)
{
    if (!out || end < start)
        return false;
    out->clear();
    Flash_Read_Buffer.clear();
    Flash_Start_Address = start;
    Flash_End_Address = end;
    // E2, a request for each piece (of a byte at the least), E5.
    const int requests = int(qMin<quint64>(quint64(end) - start + 1 + 2, quint64(std::numeric_limits<int>::max())));
    // A stop ends the read; the run then ends itself, quietly.
    if (!Exchange(&Batch_Update_Process::EEPROM_FLASH_Program_OP_Protocol, Flash_OP_Status, Flash_Reading,
                  Flash_Read_Complete, requests, [this] { Flash_Range_Request(); }, {}))
        return false;
    *out = Flash_Read_Buffer;
    return true;
}

void Batch_Update_Process::Flash_RX_E2()
{
    if (Flash_OP_Status != Flash_Reading) {
        Flash_OP_Status = Flash_Failed;
        return;
    }
    Flash_Next_Address = Flash_Start_Address;
    // The last address belongs to the range, hence the + 1: from 0x100 to 0x1FF there are 0x100
    // bytes to read. The first request takes all of them or one chunk, whichever is less.
    Flash_Request_Length = qMin<quint32>(Flash_End_Address + 1 - Flash_Start_Address, quint32(Flash_Read_Chunk));
    if (Flash_Request_Length == 0)
        Flash_OP_Status = Flash_Read_Complete;
    else
        Flash_Read_Request();
}

void Batch_Update_Process::Flash_RX_E4(const QByteArray &payload)
{
    QByteArray data;
    quint32 address = 0;
    if (Flash_OP_Status != Flash_Reading) {
        Flash_OP_Status = Flash_Failed;
        return;
    }
    // A malformed block, one of another address (its bytes would be compared as the versions
    // asked for) and an empty one are asked for again, as often as a damaged reply is: a radio
    // that only ever answers so would otherwise hold the read for ever.
    if (!Update_Frame::Parse_Flash_Read_Reply(payload, &data, &address) || address != Flash_Next_Address
        || data.isEmpty()) {
        Reply_Refused(Flash_OP_Status);
        return;
    }
    Flash_Read_Buffer.append(data);
    // Moves on by the bytes that came, not by those asked for, so a short block simply leads to
    // one more request. Flash_Range_Read allows for this by counting one request per byte.
    Flash_Next_Address += quint32(data.size());
    // With a last address of 0x10F, a block of 16 bytes at 0x100 moves the next address to 0x110,
    // which is past the end, so the end frame follows.
    if (Flash_Next_Address > Flash_End_Address) {
        Flash_End_Sent = true;
        Send_Command_Frame(QStringLiteral("E5"), Update_Frame::Flash_End_Payload());
    } else {
        Flash_Request_Length = qMin<quint32>(quint32(Flash_Read_Chunk), Flash_End_Address - Flash_Next_Address + 1);
        Flash_Read_Request();
    }
}

void Batch_Update_Process::Flash_RX_E3()
{
    if (Flash_OP_Status != Flash_Writing) {
        Flash_OP_Status = Flash_Failed;
        return;
    }
    normal_event_reports(tr("Flash数据处理中..."));
    // The counters start again for each file, since each file is an exchange of its own. A file
    // without blocks fails just below, because Flash_Block_Send has nothing to send.
    Flash_Block_Index = 0;
    Flash_Block_Size = 0;
    Flash_Acked_Bytes = 0;
    if (Flash_Block_Send()) {
        normal_event_reports(tr("批量写入Flash数据中..."));
        Phase_Start_Time = QDateTime::currentDateTime();
    } else {
        Flash_OP_Status = Flash_Failed;
    }
}

// Sends the block at Flash_Block_Index. It returns false without sending when the index is out of
// range, the block is larger than Flash_Write_Block_Max or no payload could be built; the callers
// then fail the step.
bool Batch_Update_Process::Flash_Block_Send()
{
    if (Flash_Block_Index < 0 || Flash_Block_Index >= Flash_Write_Blocks.size()
        || Flash_Write_Blocks.at(Flash_Block_Index).Data.size() > Flash_Write_Block_Max)
        return false;
    const Flash_Dat_Record &block = Flash_Write_Blocks.at(Flash_Block_Index);
    // The acknowledgement expected for this block is worked out together with its payload, and
    // Flash_RX_E6 checks the reply against it.
    const QString payload = Update_Frame::Flash_Block_Payload(block, &Expected_E6_Ack);
    if (payload.isEmpty())
        return false;
    // Moves on before the acknowledgement arrives, so in Flash_RX_E6 the index already names the
    // next block, while Flash_Block_Size still holds the size of the one in flight.
    ++Flash_Block_Index;
    Flash_Block_Size = quint32(block.Data.size());
    Send_Command_Frame(QStringLiteral("E4"), payload);
    return true;
}

void Batch_Update_Process::Flash_Write_End()
{
    Flash_End_Sent = true;
    Send_Command_Frame(QStringLiteral("E5"), Update_Frame::Flash_End_Payload());
}

void Batch_Update_Process::Flash_RX_E6(const Clone_Frame::Rx_Frame &frame)
{
    if (Flash_OP_Status != Flash_Writing) {
        Flash_OP_Status = Flash_Failed;
        return;
    }
    // The block is counted only if the acknowledgement matches the one worked out for it.
    // Otherwise the same block is sent again while resends are left.
    if (!Clone_Frame::Answers(Clone_Frame::Write_Ack_Of(QByteArray::fromHex(Expected_E6_Ack.toLatin1())), frame)) {
        Reply_Refused(Flash_OP_Status);
        return;
    }
    Flash_Acked_Bytes += Flash_Block_Size;
    quint64 total = 0;
    for (const Flash_Dat_Record &b : Flash_Write_Blocks)
        total += quint64(b.Data.size());
    quint64 percent = Flash_Percent_From;
    // Places the acknowledged share inside this file's part of the bar. With a part from 50 to 99
    // and 512 of 1024 bytes acknowledged, the share is 50 percent, 50 * 49 / 100 gives 24, and 74
    // is reported.
    if (total > 0)
        percent += qMin<quint64>(100, Flash_Acked_Bytes * 100 / total) * (Flash_Percent_To - Flash_Percent_From) / 100;
    Report_Process_Percent(quint32(percent));
    Report_Time();
    // The index was advanced on sending, so reaching the block count means that the last block has
    // just been acknowledged.
    if (Flash_Block_Index >= Flash_Write_Blocks.size())
        Flash_Write_End();
    else if (!Flash_Block_Send())
        Flash_OP_Status = Flash_Failed;
}

void Batch_Update_Process::Flash_RX_E5()
{
    // An end reply to a request or a data block would end the exchange with bytes missing.
    if ((Flash_OP_Status == Flash_Reading || Flash_OP_Status == Flash_Writing) && !Flash_End_Sent) {
        Flash_OP_Status = Flash_Failed;
        return;
    }
    // One reply closes both kinds of exchange, and the status decides which one is complete.
    if (Flash_OP_Status == Flash_Reading) {
        Flash_OP_Status = Flash_Read_Complete;
    } else if (Flash_OP_Status == Flash_Writing) {
        normal_event_reports(tr("批量写入数据完成！(耗时：%1秒)").arg(double(Elapsed_Ms_Since_Start()) / 1000.0, 0, 'g', 6));
        normal_event_reports(tr("写入文件名: %1").arg(Flash_File_Name.mid(Flash_File_Name.lastIndexOf(QLatin1Char('/')) + 1)));
        Flash_OP_Status = Flash_Write_Complete;
    }
}

// ---- the run --------------------------------------------------------------------------------

void Batch_Update_Process::Batch_Update_Start(QString ComPort_, QString MCU_File_Name_, QStringList Flash_File_List_,
                                              bool Auto_Mode_, QString Target_Firmware_Version_, bool Write_Option_,
                                              bool Reboot_, bool MCU_Version_Check_, QString Hardware_Version_)
{
    // The nested loops of a run still deliver queued calls, so a second start can arrive while Run
    // is on the stack. It is ignored until Update_Finish has marked the run as ended.
    if (ComPort_ != ComPort || !Run_Ended)
        return;
    // The rest of the run takes a non-empty list to mean that there is flash data to write, so
    // blank names must go first.
    Flash_File_List_.removeAll(QString());
    MCU_File_Name = MCU_File_Name_;
    Flash_File_List = Flash_File_List_;
    Auto_Mode = Auto_Mode_;
    Target_Firmware_Version = Target_Firmware_Version_;
    Write_Option = Write_Option_;
    Reboot = Reboot_;
    MCU_Version_Check = MCU_Version_Check_;
    Hardware_Version = Hardware_Version_;
    Flash_File_Name = Flash_File_List.isEmpty() ? QString() : Flash_File_List.first();
    Stop_Request = false;
    Run_Ended = false;
    Finished_Sent = false;
    Percent_Max = 0;
    Firmware_Total_Bytes = 0;
    Flash_Total_Bytes = 0;
    // An invalid time makes the elapsed time 0 until the connection wait begins.
    Start_Time = QDateTime();
    Run();
    // Run has many early returns; the port is released and the finished signal sent here for all
    // of them.
    Update_Finish();
}

void Batch_Update_Process::Run()
{
    Keys = Update_Keys_Read();
    const QString log_dir = QDir::current().absoluteFilePath(QStringLiteral("Log/FirmwareUpgradeProgress"));
    QDir().mkpath(log_dir);
    Progress_Log_Path = QDir(log_dir).absoluteFilePath(Progress_Log_File_Name(QDateTime::currentDateTime(), ComPort));
    normal_event_reports(tr("进度诊断日志文件：%1").arg(QDir::toNativeSeparators(Progress_Log_Path)));
    normal_event_reports(QStringLiteral("AUTO_COMPARE start: mode=%1 target=%2 flash_files=%3")
                             .arg(Auto_Mode ? QStringLiteral("automatic") : QStringLiteral("manual"),
                                  Target_Firmware_Version)
                             .arg(Flash_File_List.size()));

    Retry_Max = 5;
    Serial_Port = new Serial(this);
    // The link is set up before the port is opened and holds this port until Update_Finish takes
    // it away.
    Link.Begin(Serial_Port, int(Retry_Max));
    // A port that goes away mid-run fails the step in hand; nothing waits on it any more.
    connect(Serial_Port, &Serial::serial_port_lost_signal, this, [this] {
        MCU_OP_Status = Mcu_Failed;
        Flash_OP_Status = Flash_Failed;
    });
    // The result is not acted on yet: when there is a firmware file, a fault in that file is
    // reported ahead of a port that did not open.
    const bool opened = Serial_Port->Serial_Init(ComPort, 115200);

    const bool flash_present = !Flash_File_List.isEmpty();
    if (MCU_File_Name.isEmpty()) {
        // With neither firmware nor flash data there is nothing to do, and the run ends without a
        // device state being reported.
        if (!flash_present)
            return;
        if (!opened) {
            // Without an open port no bootloader can ever announce itself.
            Step_Failed(Update_Step::Connecting, tr("设备连接失败！"));
            return;
        }
        // A bad flash file is found here, before anyone has to connect the radio. In automatic
        // mode the files are prepared once more after the comparison, which can shorten the list.
        if (!Flash_Dat_Files_Prepare(Flash_File_List, true, &Flash_Dat_Files, &Flash_Total_Bytes, Event_Sink())) {
            Report_Failed_Step(Update_Step::Flash_Files);
            Report_State(Device_Update_State::Failed);
            return;
        }
        Progress_Range_Estimate(false, true);
        // False tells Flash_Part that the radio has not been contacted, so it makes the connection
        // itself.
        Flash_Part(false);
        return;
    }
    if (!Firmware_Load()) {
        Report_Failed_Step(Update_Step::Firmware_File);
        return;
    }
    if (!opened) {
        Step_Failed(Update_Step::Connecting, tr("设备连接失败！"));
        return;
    }
    Firmware_Part();
}

// Opens, reads and checks the file, then leaves the payload as hex text in Firmware_Hex and cut
// into packets. False means that the failure has been reported as far as it will be, apart from
// the failed step, which Run adds.
bool Batch_Update_Process::Firmware_Load()
{
    Report_State(Device_Update_State::Checking_Firmware);
    // A version package's firmware comes here unchecked: a device or a pipe under its name is not
    // opened, and a file larger than any firmware is refused before it is read.
    QFile file;
    Firmware_Check_Status read = Firmware_File_Open(&file, MCU_File_Name);
    if (read == Firmware_Check_Status::Open_Failed) {
        Report_State(Device_Update_State::Firmware_Check_Failed);
        return false;
    }
    normal_event_reports(tr("固件加载读取中..."));
    QByteArray bytes;
    if (read == Firmware_Check_Status::Accepted)
        read = Firmware_File_Read(&file, &bytes);
    if (read != Firmware_Check_Status::Accepted) {
        if (read == Firmware_Check_Status::Too_Large)
            error_event_reports(Firmware_Check_Worker_Text(read));
        Report_State(Device_Update_State::Firmware_Check_Failed);
        return false;
    }
    Firmware_Hex = QString::fromLatin1(bytes.toHex().toUpper());
    if (bytes.isEmpty()) {
        error_event_reports(Firmware_Check_Worker_Text(Firmware_Check_Status::Empty));
        Report_State(Device_Update_State::Firmware_Check_Failed);
        return false;
    }
    normal_event_reports(tr("固件数据校验中..."));
    QString payload;
    const Firmware_Check_Status status = Firmware_Tag_Check(bytes, Keys, &payload);
    if (status != Firmware_Check_Status::Accepted) {
        // Too many packets for the 16-bit counts is refused like an empty file.
        error_event_reports(Firmware_Check_Worker_Text(status));
        if (status == Firmware_Check_Status::Too_Large)
            Report_State(Device_Update_State::Firmware_Check_Failed);
        return false;
    }
    // From here on Firmware_Hex holds the payload returned by the tag check and no longer the
    // whole file. The version and model offsets in Firmware_Part count from its start.
    Firmware_Hex = payload;
    normal_event_reports(tr("固件数据校验完毕."));
    Firmware_Packets = Firmware_Packets_Cut(Firmware_Hex);
    Packet_Count = Firmware_Packets.size();
    // Four hex digits: 300 packets give "012C".
    Packet_Count_Text = QString::number(Packet_Count, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    // Two hex digits stand for one byte.
    Firmware_Total_Bytes = quint64(Firmware_Hex.size() / 2);
    normal_event_reports(tr("固件加载读取成功！"));
    normal_event_reports(tr("进度诊断：Firmware文件=%1，大小=%2字节，包数=%3。")
                             .arg(File_Name_Of(MCU_File_Name))
                             .arg(Firmware_Total_Bytes)
                             .arg(Packet_Count));
    return true;
}

// Runs one step of the protocol and blocks until it is over. It returns true only when the status
// moves from busy to done. Any other value is a failure and calls failed; a stop returns false
// without calling it, so nothing is reported. The requests argument limits how many new requests
// the step may send.
bool Batch_Update_Process::Exchange(Frame_Handler handler, int &status, int busy, int done, int requests,
                                    const std::function<void()> &begin, const std::function<void()> &failed)
{
    // Must come before begin: Flash_Range_Request reads the status to choose its command, and
    // begin itself may already fail the step, which a later assignment would wipe out.
    status = busy;
    Requests_Left = requests;
    Step_Status = &status;
    Step_Busy = busy;
    // The handler is connected for this step alone. If it stayed connected, the next step's frames
    // would reach two handlers.
    const QMetaObject::Connection frames = connect(Serial_Port, &Serial::serial_rx_one_frame_signal, this, handler);
    if (begin)
        begin();
    const bool waited = Wait_While([&status, busy] { return status == busy; });
    disconnect(frames);
    // Step_Status is what lets the protocol check drop frames that arrive after a step's end, and
    // it is only meant to be set while a step runs.
    Step_Status = nullptr;
    if (!waited)
        return false;
    if (status != done) {
        if (failed)
            failed();
        return false;
    }
    return true;
}

void Batch_Update_Process::Report_Failed_Step(Update_Step step)
{
    // After a stop the run ends quietly.
    if (!Stop_Request)
        Report(Failed_Step_Report, Update_Step_Report_Text(step));
}

// Tells the failed step and the error but leaves the device state alone, unlike Run_Failed. A
// failed restart is reported this way in a run that still counts as a success.
void Batch_Update_Process::Step_Failed(Update_Step step, const QString &error)
{
    Report_Failed_Step(step);
    error_event_reports(error);
}

// Ends the run as failed for the dialog. An empty error text sends no error event.
void Batch_Update_Process::Run_Failed(Update_Step step, const QString &error)
{
    Report_Failed_Step(step);
    if (!error.isEmpty())
        error_event_reports(error);
    Report_State(Device_Update_State::Failed);
    Report_Time();
}

void Batch_Update_Process::Write_Failed(Update_Step step)
{
    Run_Failed(step, tr("通信出错，更新失败！"));
}

void Batch_Update_Process::Report_Up_To_Date()
{
    normal_event_reports(tr("设备已是目标版本，无需升级。"));
    Report_Process_Percent(100);
    Report_State(Device_Update_State::Up_To_Date);
    Report_Time();
}

bool Batch_Update_Process::Connect_And_Read_Info()
{
    Connect_Count = 0;
    // The link is told to expect a frame that no request called for, and with Asking cleared that
    // frame is not compared with the key of an older request. The step's allowance of 0 requests
    // fits this: sending anything while waiting would fail it.
    Link.Await_Unasked();
    Asking = false;
    Serial_Port->Clear_Receive();
    // The radio speaks first: its bootloader announces itself.
    if (!Exchange(
            &Batch_Update_Process::MCU_Program_OP_Waiting_Connect_Protocol, MCU_OP_Status, Mcu_Waiting, Mcu_Connected,
            0,
            [this] {
                Start_Time = QDateTime::currentDateTime();
                normal_event_reports(tr("设备连接中..."));
            },
            [this] { Step_Failed(Update_Step::Connecting, tr("设备连接失败！")); }))
        return false;
    normal_event_reports(tr("设备连接成功！"));
    Report_State(Device_Update_State::Connected);
    Report_Time();
    return Read_Device_Info();
}

// Used twice in a run: before writing, where it also sets up the packet key, and in
// Finishing_Steps, where the dialog gets the versions the radio gives after the update.
bool Batch_Update_Process::Read_Device_Info()
{
    // C0, then every information item.
    if (!Exchange(
            &Batch_Update_Process::MCU_Program_OP_Read_Info_Protocol, MCU_OP_Status, Mcu_Reading_Info,
            Mcu_Info_Complete, 1 + Update_Frame::Info_Item_Count,
            [this] {
                normal_event_reports(tr("读取设备信息中..."));
                Send_Command_Frame(QStringLiteral("C0"), QStringLiteral("00"));
            },
            [this] { Step_Failed(Update_Step::Device_Info, tr("设备通信失败！")); }))
        return false;
    normal_event_reports(tr("读取设备信息完成！"));
    Report(Bootloader_Version_Report, Bootloader_Version);
    Report(Firmware_Version_Report, Device_Firmware_Version);
    Report_Time();
    return true;
}

bool Batch_Update_Process::Ask(const QString &title, const QString &text)
{
    // Set before the signal, because a directly connected receiver can answer while the signal is
    // still being sent, and its answer must not be overwritten.
    MsgBox_Result = Question_Pending;
    emit Batch_Update_MsgBox_Request(ComPort, 0, title, text, Answer_Yes, Answer_No);
    if (!Wait_While([this] { return MsgBox_Result == Question_Pending; }))
        return false;
    // Any button other than No counts as consent.
    return MsgBox_Result != Answer_No;
}

bool Batch_Update_Process::Version_Question(const QString &title, const QString &text, const QString &refused)
{
    // Ask returns false both for a No and for a stop, so Stop_Request has to be looked at to tell
    // them apart.
    const bool go_on = Ask(title, text);
    // A stop ends the run quietly, also when it came while the question was open.
    if (Stop_Request)
        return false;
    if (!go_on) {
        Run_Failed(Update_Step::Version_Question, refused);
        return false;
    }
    return true;
}

// The automatic roads' comparison of the radio with the version package (it reads the device's
// flash ranges), then the flash-data files it leaves are prepared and the percent split set.
// False when stopped or when the run has failed.
bool Batch_Update_Process::Compare_With_Package(bool *write_firmware, bool *flash_left)
{
    // The comparison reads the radio's flash through the function passed in, which runs a full
    // exchange for each range. It also replaces the file list with the files that still need
    // writing.
    const bool compared = Auto_Compare_Targets(
        {MCU_File_Name, Target_Firmware_Version, Device_Firmware_Version},
        [this](quint32 start, quint32 end, QByteArray *out) { return Flash_Range_Read(start, end, out); },
        Event_Sink(), write_firmware, &Flash_File_List);
    // Tested before the result, because a stop can make the comparison fail as well and must not
    // be reported as a failed run.
    if (Stop_Request)
        return false;
    if (!compared) {
        Run_Failed(Update_Step::Version_Compare);
        return false;
    }
    *flash_left = !Flash_File_List.isEmpty();
    if (!*write_firmware)
        MCU_File_Name.clear();
    if (!Flash_Dat_Files_Prepare(Flash_File_List, *flash_left, &Flash_Dat_Files, &Flash_Total_Bytes, Event_Sink())) {
        Run_Failed(Update_Step::Flash_Files);
        return false;
    }
    // The split is worked out after the comparison, when it is known which parts will be written.
    Progress_Range_Estimate(*write_firmware, *flash_left);
    return true;
}

// Connects, compares versions and model, writes the firmware and goes on to the flash data. A
// manual run prepares its flash files before connecting; an automatic one has to read the radio
// first to know which files are needed.
bool Batch_Update_Process::Firmware_Part()
{
    const bool flash_present = !Flash_File_List.isEmpty();
    if (!Auto_Mode) {
        if (!Flash_Dat_Files_Prepare(Flash_File_List, flash_present, &Flash_Dat_Files, &Flash_Total_Bytes,
                                     Event_Sink())) {
            Report_Failed_Step(Update_Step::Flash_Files);
            Report_State(Device_Update_State::Failed);
            return false;
        }
        Progress_Range_Estimate(true, flash_present);
    }

    Report_State(Device_Update_State::Waiting);
    Report_Time();
    // The port object is new in each run, so these connections do not pile up.
    connect(Serial_Port, &Serial::serial_event_report_signal, this, &Batch_Update_Process::normal_event_reports);
    connect(Serial_Port, &Serial::serial_error_report_signal, this, &Batch_Update_Process::error_event_reports);
    if (!Connect_And_Read_Info())
        return false;

    if (Auto_Mode) {
        bool write_firmware = true;
        bool flash_left = false;
        if (!Compare_With_Package(&write_firmware, &flash_left))
            return false;
        // The firmware is up to date, but flash files or a serial number may still have to be
        // written. Only if neither is wanted does the run end here.
        if (!write_firmware) {
            if (flash_left || Write_Option)
                return Flash_Part(true);
            Report_Up_To_Date();
            return true;
        }
    }

    // The version field is eight characters wide, so the text is padded with three spaces. Such a
    // radio has no version to compare, and the firmware is written without a question.
    if (Device_Firmware_Version != QLatin1String("ERROR   ")) {
        const quint32 device_value = Firmware_Version_Value(Device_Firmware_Version);
        // 16 hex digits from digit 16 are bytes 8 to 15 of the payload.
        const QString file_version = Hex_String_To_Local8Bit_String(Firmware_Hex.mid(16, 16));
        const quint32 file_value = Firmware_Version_Value(file_version);
        // Older or equal firmware needs the user's consent, but only with the version check
        // switched on. Newer firmware is written without a question.
        if (device_value > file_value && MCU_Version_Check) {
            const QString title = tr("设备(") + ComPort + QStringLiteral(")") + tr("固件降级提醒");
            const QString text = tr("当前设备(") + ComPort + QStringLiteral(")") + tr("的固件版本[  ")
                                 + Device_Firmware_Version + tr("] 高于 加载的固件版本[ ") + file_version
                                 + tr("]。\n继续进行降级更新请点击'Yes'，取消降级更新请点击'No'!");
            if (!Version_Question(title, text, tr("加载的固件版本低于当前设备的固件版本，用户取消更新操作！")))
                return false;
        } else if (device_value == file_value && MCU_Version_Check) {
            const QString title = tr("设备(") + ComPort + QStringLiteral(")") + tr("固件重刷提醒");
            const QString text = tr("当前设备(") + ComPort + QStringLiteral(")") + tr("固件版本[  ")
                                 + Device_Firmware_Version + tr("] 与 加载的固件版本[ ") + file_version
                                 + tr("]相同。\n重新刷新设备固件请点击'Yes'，取消更新请点击'No'!");
            if (!Version_Question(title, text, tr("加载的固件版本与当前设备的固件版本相同，用户取消更新操作！")))
                return false;
        }
    }

    // 32 hex digits from digit 32 are bytes 16 to 31 of the payload. A field filled with FF names
    // no model, and the firmware is then accepted for every radio.
    const QString model_hex = Firmware_Hex.mid(32, 32);
    if (model_hex != QString(32, QLatin1Char('F'))) {
        const QString model = Hex_String_To_Local8Bit_String(model_hex);
        // Both texts are compared with their padding; it is removed only for the message.
        if (model != Device_Model) {
            Run_Failed(Update_Step::Model_Check, tr("该固件仅能适配设备型号为：") + Without_Padding(model)
                                                     + tr("的机型，不适用于:") + Without_Padding(Device_Model));
            return false;
        }
    }

    normal_event_reports(tr("开始写入固件..."));
    normal_event_reports(tr("进度诊断：Firmware写入开始，进度区间=0-%1%。").arg(Firmware_Percent_End));
    Report_State(Device_Update_State::Writing_Firmware);
    // The 2C handler sends the further packets and then the verify request.
    if (!Exchange(
            &Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol, MCU_OP_Status, Mcu_Writing, Mcu_Verified,
            Packet_Count + 1,
            [this] {
                Phase_Start_Time = QDateTime::currentDateTime();
                Packet_Index = 0;
                Send_Packet(0);
            },
            [this] {
                // Packet_Index reaches Packet_Count only when the last packet has been
                // acknowledged, so a smaller value means that writing failed and not verifying.
                Write_Failed(Packet_Index < Packet_Count ? Update_Step::Firmware_Write : Update_Step::Firmware_Verify);
            }))
        return false;
    return Flash_Part(true);
}

// The flag says whether the radio is already connected and its information read. It is false only
// for a run without firmware, which connects here and, in automatic mode, compares here too.
bool Batch_Update_Process::Flash_Part(bool info_read)
{
    Report_Process_Percent(Firmware_Percent_End);
    Report_Time();
    const bool flash_present = !Flash_File_List.isEmpty();
    const bool automatic_flash_road = Auto_Mode && MCU_File_Name.isEmpty() && !info_read;
    if (!info_read && flash_present) {
        if (!Connect_And_Read_Info())
            return false;
        if (automatic_flash_road) {
            bool write_firmware = false;
            bool flash_left = false;
            if (!Compare_With_Package(&write_firmware, &flash_left))
                return false;
            if (!flash_left && !Write_Option) {
                Report_Up_To_Date();
                return true;
            }
        }
    }

    // An automatic run with no flash files left still comes through here when a serial number is
    // to be written.
    if (!Flash_File_List.isEmpty() || (automatic_flash_road && Write_Option)) {
        Report_State(Device_Update_State::Writing_Flash);
        const quint64 base = Firmware_Percent_End;
        const quint64 span = Flash_Percent_End > Firmware_Percent_End ? Flash_Percent_End - Firmware_Percent_End : 0;
        const quint64 total = Flash_Total_Bytes;
        const int n = Flash_Dat_Files.size();
        quint64 done = 0;
        for (int i = 0; i < n; ++i) {
            // The members set below are what the frame handlers work from, so they must describe
            // this file before its exchange begins. Three blocks take five requests: E3, three
            // times E4, and E5.
            const Flash_Dat_File file = Flash_Dat_Files.at(i);
            Flash_File_Name = file.Path;
            Flash_Start_Address = file.First_Address;
            Flash_End_Address = file.Last_Address;
            Flash_Write_Blocks = file.Blocks;
            // Each file gets a share of the flash part by its size. With a part from 50 to 99 and
            // files of 1024 and 3072 bytes, the first runs from 50 to 50 + 1024 * 49 / 4096 = 62
            // and the second from 62 to 99.
            Flash_Percent_From = quint32(base + (total ? done * span / total : 0));
            // The last file takes the exact end, so that rounding down leaves no gap.
            Flash_Percent_To = i == n - 1 ? Flash_Percent_End
                                          : quint32(base + (total ? (done + file.Total_Bytes) * span / total : 0));
            // The E3 handler sends the blocks, one an acknowledgement, then the end frame.
            if (!Exchange(
                    &Batch_Update_Process::EEPROM_FLASH_Program_OP_Protocol, Flash_OP_Status, Flash_Writing,
                    Flash_Write_Complete, Flash_Write_Blocks.size() + 2,
                    [&] {
                        Flash_File_Start_Time = QDateTime::currentDateTime();
                        normal_event_reports(tr("开始写入Flash..."));
                        normal_event_reports(
                            tr("进度诊断：Flash文件%1/%2，文件=%3，大小=%4字节，地址=%5-%6，进度区间=%7-%8%。")
                                .arg(i + 1)
                                .arg(n)
                                .arg(File_Name_Of(file.Path))
                                .arg(file.Total_Bytes)
                                .arg(Hex_Address_Text(file.First_Address), Hex_Address_Text(file.Last_Address))
                                .arg(Flash_Percent_From)
                                .arg(Flash_Percent_To));
                        Flash_Range_Request();
                    },
                    [this] { Write_Failed(Update_Step::Flash_Write); }))
                return false;
            const qint64 ms = Flash_File_Start_Time.msecsTo(QDateTime::currentDateTime());
            normal_event_reports(tr("进度诊断：Flash文件=%1，写入耗时=%2秒，平均速度=%3。")
                                     .arg(File_Name_Of(file.Path))
                                     .arg(double(ms) / 1000.0, 0, 'f', 2)
                                     .arg(Transfer_Speed_Text(file.Total_Bytes, ms)));
            Report_Process_Percent(Flash_Percent_To);
            Report_Time();
            done += file.Total_Bytes;
        }
        Report_Process_Percent(Flash_Percent_End);
        Report_Time();
    }
    return Finishing_Steps();
}

// Writes the serial number, reads the information again and restarts the radio, the first and last
// only if asked for. A serial number that can't be written still fails the run; the two later
// steps do not.
bool Batch_Update_Process::Finishing_Steps()
{
    if (Write_Option) {
        normal_event_reports(tr("开始写入序列号..."));
        const QString serial = Update_Frame::Serial_Number_Text(QDateTime::currentDateTime());
        const QString payload = Update_Frame::Serial_Write_Payload(Keys.Serial_Write_Prefix, serial, Hardware_Version);
        normal_event_reports(QString::fromUtf8(Serial_Number_Marker) + serial);
        // One request and one reply. The handler is the one used for firmware, and the status
        // value makes it expect E8.
        if (!Exchange(
                &Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol, MCU_OP_Status, Mcu_Writing_Serial,
                Mcu_Serial_Written, 1, [&] { Send_Command_Frame(QStringLiteral("E8"), payload); },
                [this] { Write_Failed(Update_Step::Serial_Write); }))
            return false;
        normal_event_reports(tr("写入序列号完成！"));
    }

    // The update is in the radio now: a closing step that fails is told, and the update stays a
    // success.
    if (!Read_Device_Info() && Stop_Request)
        return false;

    // As above, only a stop ends the run here. After a failed restart the user is told to restart
    // the radio by hand, and the success is still reported.
    if (Reboot) {
        normal_event_reports(tr("设备重启..."));
        if (!Exchange(
                &Batch_Update_Process::MCU_Program_OP_Update_Firmware_Protocol, MCU_OP_Status, Mcu_Restarting,
                Mcu_Restarted, 1, [this] { Send_Command_Frame(QStringLiteral("C4"), QStringLiteral("00")); },
                [this] { Step_Failed(Update_Step::Restart, tr("设备重启失败，请手动重启设备！")); })
            && Stop_Request)
            return false;
    }

    Report_State(Device_Update_State::Succeeded);
    // The write parts reach 99 at most, so 100 is shown only once nothing is left to do.
    Report_Process_Percent(100);
    Report_Time();
    normal_event_reports(tr("更新完成！"));
    return true;
}
