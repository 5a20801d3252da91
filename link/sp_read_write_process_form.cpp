/*
 * Runs one read or write of the radio's memory over the cable and shows its progress. SP_Read and
 * SP_Write enter Clone_Start, which opens the port, sends the identify request and pumps events
 * until some handler stores a nonzero Result_Code. Replies reach Clone_Protocol through a queued
 * connection; it checks them against Run_Step and calls the handler for the command, which sends
 * the next request. The steps are identify, password if the radio asks for one, range start, block
 * transfer and end. A write acknowledged without block addresses passes through them again as a
 * comparing read.
 */
#include "link/sp_read_write_process_form.h"

#include "image/data_file_read_write.h"
#include "image/program_identity.h"
#include "image/record_line.h"
#include "image/whole_file_write.h"
#include "link/clone_frame.h"
#include "link/password_input_dialog.h"
#include "link/serial.h"
#include "shell/page_teardown.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "ui_sp_read_write_process_form.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QSaveFile>
#include <QTimer>

namespace {

// Pads to the width but does not cut: Hex_Field(300, 4) gives 012C, while a value that needs more
// digits comes out longer and would shift the fields behind it.
QString Hex_Field(qint64 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// Overwrites *value with 0 when the text is not a number, so a start value such as -1 does not
// survive a failure and the return value has to be looked at.
bool Parse_Hex(const QString &text, qint64 *value)
{
    bool ok = false;
    *value = text.toLongLong(&ok, 16);
    return ok;
}

// The cast is unchecked, so the widget must be one that Create_Progress_Form made.
SP_READ_WRITE_PROCESS_FORM *Form(QWidget *form)
{
    return static_cast<SP_READ_WRITE_PROCESS_FORM *>(form);
}

// The shell's progress display, its read and write runs and its port menu.
const bool Registered = Register_Radio_Link([] {
    // This runs during static initialisation, so it may do no more than fill in the table; the
    // code inside the hooks runs when the shell calls them.
    Radio_Link_Hooks hooks;
    hooks.Create_Progress_Form = [](QWidget *parent, int mode) -> QWidget * {
        return new SP_READ_WRITE_PROCESS_FORM(parent, mode);
    };
    hooks.Set_Process_Status = [](QWidget *form, const QString &status, int percent) {
        Form(form)->Set_Process_Status(status, percent);
    };
    hooks.Use_Cable_Ports = [](QWidget *form, const QStringList &ports) { Form(form)->Use_Cable_Ports(ports); };
    hooks.SP_Read = [](QWidget *form, const QString &port, int baud) { return Form(form)->SP_Read(port, baud); };
    hooks.SP_Write = [](QWidget *form, const QString &port, int baud) { return Form(form)->SP_Write(port, baud); };
    // A temporary object does the scan, so no Serial outlives the call.
    hooks.ComList_Check = [] { return Serial().ComList_Check(); };
    hooks.Menu_Port_Names = &Serial::Menu_Port_Names;
    return hooks;
}());

} // namespace

// Mode 1 makes a write form and any other value a read form. The mode is fixed here, before a run
// is started.
SP_READ_WRITE_PROCESS_FORM::SP_READ_WRITE_PROCESS_FORM(QWidget *parent, int mode)
    : QWidget(parent)
    , ui(new Ui::SP_READ_WRITE_PROCESS_FORM)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SP_READ_WRITE_PROCESS_FORM"));
    ui->setupUi(this);
    if (parent) {
        // No wider than the window it stands in, on a small screen too.
        setMinimumWidth(qMin(minimumWidth(), parent->width()));
        resize(qMin(width(), parent->width()), height());
        // Centred in the parent's own coordinates: a form 400 wide in a parent 600 wide stands at
        // x = 100.
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    }
    Read_Com_Setting();
    Process_Mode = mode;
    // The text from the form design goes through Show_Status_Text as well, so that the label
    // starts wide enough for it.
    Show_Status_Text(ui->label->text());
    if (mode == 1) {
        Show_Status_Text(tr("数据处理中:"));
        setWindowTitle(tr("写频"));
    } else {
        setWindowTitle(tr("读频"));
    }
    Last_Process_Value = 0;
}

SP_READ_WRITE_PROCESS_FORM::~SP_READ_WRITE_PROCESS_FORM()
{
    // The password step and Clone_Start null their pointers after their own delete, so the two
    // deletes below find an object when the form goes away in the middle of a run.
    Close_Temp_Files();
    delete Password_Dialog;
    delete Com_Serial;
    Silence_Page_Children(this);
    delete ui;
}

void SP_READ_WRITE_PROCESS_FORM::Read_Com_Setting()
{
    System_Config settings;
    // A missing or non-decimal value is the shipped one, never 0; Check_Com_Setting judges the rest.
    auto value = [&settings](const QString &key) { return Settings_Int(settings, key); };
    Addr_Start = value(Settings_Key::SP_READ_WRITE_ADDR_START());
    Addr_Stop = value(Settings_Key::SP_READ_WRITE_ADDR_STOP());
    Read_Frame_Data_Len = value(Settings_Key::SP_READ_FRAME_DATA_LEN());
    Write_Frame_Data_Len = value(Settings_Key::SP_WRITE_FRAME_DATA_LEN());
    Save_Frame_Data_Len = value(Settings_Key::SP_SAVE_FRAME_DATA_LEN());
    Retry_Max_Times = value(Settings_Key::SP_READ_WIRTE_RETRY_MAX_TIMES());
}

// Returns the text for the first setting that cannot work, or an empty string when a run may
// start. The order matters: the lengths are proven positive before save_len is used as a divisor.
QString SP_READ_WRITE_PROCESS_FORM::Check_Com_Setting(qint64 addr_start, qint64 addr_stop, qint64 read_len,
                                                      qint64 write_len, qint64 save_len, qint64 retry_max)
{
    const struct { const char *key; qint64 value; } lengths[] = {
        {"SP_READ_FRAME_DATA_LEN", read_len},
        {"SP_WRITE_FRAME_DATA_LEN", write_len},
        {"SP_SAVE_FRAME_DATA_LEN", save_len},
    };
    for (const auto &l : lengths) {
        if (l.value <= 0)
            return tr("通信设置 /COM_SETTING/%1 为 %2，必须大于 0。").arg(QLatin1String(l.key)).arg(l.value);
        // A block travels as two hex digits a byte plus 20 bytes of framing, so the receive buffer
        // of 20480 bytes leaves room for 10230 data bytes.
        if (l.value > Serial::Max_Frame_Data_Len)
            return tr("通信设置 /COM_SETTING/%1 为 %2，不能大于接收缓冲区允许的 %3 字节。")
                .arg(QLatin1String(l.key)).arg(l.value).arg(Serial::Max_Frame_Data_Len);
    }
    // Covers the read and write lengths, the first two entries. Blocks are cut into lines of
    // save_len bytes: with 16, a block of 128 gives 8 lines, while one of 100 would leave 4 bytes
    // over in each block.
    for (int i = 0; i < 2; ++i) {
        if (lengths[i].value % save_len != 0)
            return tr("通信设置 /COM_SETTING/%1 为 %2，必须是 SP_SAVE_FRAME_DATA_LEN（%3）的整数倍。")
                .arg(QLatin1String(lengths[i].key)).arg(lengths[i].value).arg(save_len);
    }
    // The stop address belongs to the range, hence the + 1: 0 to 15 is 16 bytes. The range need
    // not be a multiple of save_len, since the last block and line may be shorter.
    if (addr_start < 0 || addr_stop - addr_start + 1 < save_len)
        return tr("通信设置的读写地址范围 %1 至 %2 不足一行数据（%3 字节）。").arg(addr_start).arg(addr_stop).arg(save_len);
    if (retry_max < 0 || retry_max > 255)
        return tr("通信设置 /COM_SETTING/SP_READ_WIRTE_RETRY_MAX_TIMES 为 %1，必须在 0 到 255 之间。").arg(retry_max);
    return QString();
}

// Keeps the length, so every digit stays at its place and the byte count stated for the line still
// holds. Lower case is raised and anything else becomes F: "1g a" turns into "1FFA".
QString SP_READ_WRITE_PROCESS_FORM::Sanitize_Hex(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F'))
            continue;
        c = (u >= 'a' && u <= 'f') ? QChar(u - 'a' + 'A') : QLatin1Char('F');
    }
    return out;
}

// The direction comes from the mode given to the constructor, not from the method called; SP_Write
// makes the same call.
int SP_READ_WRITE_PROCESS_FORM::SP_Read(QString port, int baud)
{
    return Clone_Start(port, baud);
}

int SP_READ_WRITE_PROCESS_FORM::SP_Write(QString port, int baud)
{
    return Clone_Start(port, baud);
}

// Blocks the caller until the run is over and returns its result code, while events go on being
// handled inside. Refused settings, a missing cable and a failed open return before anything is
// sent.
int SP_READ_WRITE_PROCESS_FORM::Clone_Start(QString port, int baud)
{
    const QString problem = Check_Com_Setting(Addr_Start, Addr_Stop, Read_Frame_Data_Len, Write_Frame_Data_Len,
                                              Save_Frame_Data_Len, Retry_Max_Times);
    if (!problem.isEmpty()) {
        qWarning("Clone_Start: %s", qUtf8Printable(problem));
        QMessageBox::warning(this, tr("通信设置错误"), problem);
        return Result_Settings_Refused;
    }

    Com_Serial = new Serial();
    // Ports the caller has already found spare a second scan. Without them an empty scan ends the
    // run before an open is tried.
    const bool scanned = Known_Cable_Ports.isEmpty();
    if (scanned && Com_Serial->ComList_Check().isEmpty()) {
        delete Com_Serial;
        Com_Serial = nullptr;
        return Result_No_Port;
    }
    // Queued, so that a handler's nested event loops (progress repaint, password dialog) never run
    // inside the port's readyRead, which the port does not emit again while it is on the stack.
    connect(Com_Serial, &Serial::serial_rx_one_frame_signal, this, &SP_READ_WRITE_PROCESS_FORM::Clone_Protocol,
            Qt::QueuedConnection);
    connect(Com_Serial, &Serial::serial_port_lost_signal, this, &SP_READ_WRITE_PROCESS_FORM::Port_Lost,
            Qt::QueuedConnection);
    if (!Com_Serial->Serial_Init(port, baud)) {
        // The cable may have gone since the caller's scan.
        const bool gone = !scanned && Com_Serial->ComList_Check().isEmpty();
        delete Com_Serial;
        Com_Serial = nullptr;
        return gone ? Result_No_Port : Result_Open_Failed;
    }

    // The form may run more than once, so what the last run left is reset before the first
    // request. Zero in Result_Code means the run is still going on.
    Result_Code = 0;
    Device_Answered = false;
    Bare_Acks = false;
    Verifying = false;
    Sent_Bytes.clear();
    Sent_Mask.clear();
    // Has to come before Show_Connect_Status, which reads the resend count, and before the first
    // Send_Command.
    Exchange.Begin(Com_Serial, Retry_Max_Times);
    Show_Connect_Status();
    // Set before the request goes out, because Clone_Protocol drops any frame that arrives while
    // the step is Idle.
    Run_Step = Step::Identify;
    Send_Command(QStringLiteral("E0"), Clone_Frame::Hex_Text(Program_Identity::Model_Text),
                 Clone_Frame::Reply_To(0xE1));

    // WaitForMoreEvents sleeps until an event comes. The 10 ms timer supplies one, so the loop
    // looks at Result_Code again even when it was set and nothing else follows.
    QTimer slice;
    slice.start(10);
    while (Result_Code == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // Frames still queued for this form can be delivered after the port object is gone; the Idle
    // step makes Clone_Protocol and Port_Lost ignore them.
    Run_Step = Step::Idle;
    Close_Temp_Files();
    // Detaches the exchange from the port before the port is deleted, so it keeps no dangling
    // pointer.
    Exchange.Begin(nullptr, 0);
    delete Com_Serial;
    Com_Serial = nullptr;
    return Result_Code;
}

void SP_READ_WRITE_PROCESS_FORM::Set_ProcessBar_Value(quint8 value)
{
    ui->progressBar->setValue(value);
    Last_Process_Value = value;
}

// Pumps events, so a queued reply may be handled, and the run may even end, before this returns.
// The block handlers therefore send their next request first and show the progress after it.
void SP_READ_WRITE_PROCESS_FORM::Set_Process_Status(QString Status, int ProcessBar_Value)
{
    // Cut to one byte to match Last_Process_Value, so callers have to stay within 0 to 100; 300
    // would arrive as 44.
    const quint8 value = quint8(ProcessBar_Value & 0xFF);
    const bool new_text = ui->label->text() != Status;
    if (value == Last_Process_Value && !new_text)
        return;
    // The bar repaints itself at once when its value changes.
    if (value != Last_Process_Value)
        Set_ProcessBar_Value(value);
    Show_Status_Text(Status);
    // An event pass paints the rest; passes closer than a screen frame show nothing more, and one
    // per page of a long operation would cost it more than a millisecond each.
    if (!new_text && Last_Status_Pass.isValid() && Last_Status_Pass.elapsed() < Status_Pass_Interval_Ms)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QEventLoop paint;
    QTimer::singleShot(1, &paint, &QEventLoop::quit);
    // The caller is in the middle of its command: a key pressed now waits until it has ended.
    paint.exec(QEventLoop::ExcludeUserInputEvents);
    // Started after the pass, so the interval counts from its end and the time spent painting is
    // not part of it.
    Last_Status_Pass.start();
}

void SP_READ_WRITE_PROCESS_FORM::Show_Connect_Status()
{
    // Once the radio has identified itself the label belongs to the transfer, and a resend there
    // leaves its text alone.
    if (Device_Answered)
        return;
    if (Exchange.Resends() != 0)
        Show_Status_Text(tr("重试：%1/%2").arg(Exchange.Resends()).arg(Retry_Max_Times));
    else
        Show_Status_Text(tr("连接设备中："));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A status shows whole: the label widens to the longest status of the run, from its form's width
// up, and never narrows again, so the bar beside it does not jump between statuses.
void SP_READ_WRITE_PROCESS_FORM::Show_Status_Text(const QString &text)
{
    ui->label->setText(text);
    // Measured after setText, so the hint is that of the new text. setFixedWidth raises
    // minimumWidth too, which is the mark the next text is compared with.
    const int need = ui->label->minimumSizeHint().width();
    if (need > ui->label->minimumWidth())
        ui->label->setFixedWidth(need);
}

// Takes the address reached, that is, the first one not yet done. With a range of 1000 to 1999,
// address 1250 gives 25 percent and 2000 gives 100. The product is formed in 64 bits because an
// address distance times 100 can exceed 32.
void SP_READ_WRITE_PROCESS_FORM::Show_Progress(qint64 addr)
{
    const qint64 span = qint64(Addr_Stop) - Addr_Start + 1;
    const int value = int(qBound<qint64>(0, (addr - Addr_Start) * 100 / span, 100));
    // Many blocks fall within the same percent; they cost neither a repaint nor an event pass.
    if (quint8(value) != Last_Process_Value)
        Set_Process_Status(ui->label->text(), value);
}

// Serves both directions: it drops the lines a read has gathered in memory and closes the file a
// write takes its lines from. After an unfinished read the working file is therefore still the old
// one.
void SP_READ_WRITE_PROCESS_FORM::Close_Temp_Files()
{
    Rx_Lines.clear();
    if (Tx_Temp_File.isOpen())
        Tx_Temp_File.close();
}

void SP_READ_WRITE_PROCESS_FORM::Send_Command(const QString &command, const QString &payload,
                                              const Clone_Frame::Reply_Key &reply, bool secret)
{
    // The radio may ask for any request again.
    if (Com_Serial)
        Exchange.Send(command, payload, Clone_Frame::Or_Command(reply, Clone_Frame::Repeat_Request), secret);
}

void SP_READ_WRITE_PROCESS_FORM::Send_Range_Start()
{
    Run_Step = Step::Start;
    // The radio answers the range start with the same command byte, so one value serves as the
    // request and as the key of its reply.
    const quint8 command = Reading() ? 0xE2 : 0xE3;
    Send_Command(QString::number(command, 16).toUpper(), Hex_Field(Addr_Start, 8) + Hex_Field(Addr_Stop, 8),
                 Clone_Frame::Reply_To(command));
}

// Asks for Current_Len bytes at Current_Addr, so both must be set first. 128 bytes at 0x1000 are
// asked for as 00001000 followed by 0080. In a read E6 is the request and E4 brings the data; in a
// write E4 carries the data and E6 acknowledges it.
void SP_READ_WRITE_PROCESS_FORM::Send_Read_Request()
{
    const QString head = Hex_Field(Current_Addr, 8);
    // Only the block of the address asked for answers.
    Send_Command(QStringLiteral("E6"), head + Hex_Field(Current_Len, 4),
                 Clone_Frame::Reply_To(0xE4, QByteArray::fromHex(head.toLatin1())));
}

// Built from the address and length of the block sent last, so it is valid once Next_Write_Block
// has set Last_Tx_Block_Head.
Clone_Frame::Reply_Key SP_READ_WRITE_PROCESS_FORM::Write_Ack() const
{
    return Clone_Frame::Write_Ack_Of(QByteArray::fromHex(Last_Tx_Block_Head.toLatin1()));
}

// The payload must be the one Next_Write_Block has just built, because Write_Ack takes the
// expected address and length from the head stored there, not from the payload.
void SP_READ_WRITE_PROCESS_FORM::Send_Write_Block(const QString &payload)
{
    Remember_Sent_Block(payload);
    Send_Command(QStringLiteral("E4"), payload, Write_Ack());
}

// Keeps an image of the range as it was sent, for Verify_Block to compare with. The mask marks the
// bytes really sent: the filler 0xFF could not tell them apart, being a valid data byte itself.
void SP_READ_WRITE_PROCESS_FORM::Remember_Sent_Block(const QString &payload)
{
    const qint64 span = qint64(Addr_Stop) - Addr_Start + 1;
    // Clone_Start empties both arrays, so the first block of a run sizes them and the later ones
    // add to them.
    if (Sent_Bytes.size() != span) {
        Sent_Bytes = QByteArray(int(span), char(0xFF));
        Sent_Mask = QByteArray(int(span), '\0');
    }
    qint64 addr = 0;
    Parse_Hex(payload.left(8), &addr);
    // The data follow 8 digits of address and 4 digits of length.
    const QByteArray data = QByteArray::fromHex(payload.mid(12).toLatin1());
    for (int i = 0; i < data.size(); ++i) {
        // Offset into the image: with Addr_Start 1000, byte 2 of a block at 1016 is stored at 18.
        const qint64 at = addr - Addr_Start + i;
        if (at >= 0 && at < span) {
            Sent_Bytes[int(at)] = data.at(i);
            Sent_Mask[int(at)] = 1;
        }
    }
}

void SP_READ_WRITE_PROCESS_FORM::Start_Verify()
{
    qInfo("Start_Verify: the radio acknowledged blocks without naming them; reading the range back");
    // Set before the request, because the handlers take their direction from it: the replies that
    // follow are handled as those of a read, and if the radio protects reading, its read password
    // is asked for now.
    Verifying = true;
    Set_Process_Status(tr("校验中："), 0);
    // As a read run does: identified again, then the range.
    Run_Step = Step::Identify;
    Send_Command(QStringLiteral("E0"), Clone_Frame::Hex_Text(Program_Identity::Model_Text), Clone_Frame::Reply_To(0xE1));
}

// Compares one block read back with the image of the write and stops at the first difference.
// Bytes the write did not send, such as gaps between the file's lines, are passed over, since the
// radio may hold anything there.
bool SP_READ_WRITE_PROCESS_FORM::Verify_Block(qint64 addr, const QString &data_hex)
{
    const QByteArray data = QByteArray::fromHex(data_hex.toLatin1());
    for (int i = 0; i < data.size(); ++i) {
        const qint64 at = addr - Addr_Start + i;
        if (at < 0 || at >= Sent_Mask.size() || !Sent_Mask.at(int(at)))
            continue;
        if (data.at(i) != Sent_Bytes.at(int(at))) {
            qWarning("Verify_Block: the radio holds %02X at %s, the write sent %02X", quint8(data.at(i)),
                     qUtf8Printable(Hex_Field(addr + i, 8)), quint8(Sent_Bytes.at(int(at))));
            return false;
        }
    }
    return true;
}

// Does not unwind anything itself: it stores the result, and Clone_Start leaves its loop when it
// next looks at Result_Code. Handlers have to return after calling it.
void SP_READ_WRITE_PROCESS_FORM::End_Run(int result)
{
    // Whatever ends the read that proves a write, the write is not proven.
    if (Verifying && result != Result_Done)
        result = Result_Not_Confirmed;
    // The first result stands; a later fault in the same run does not replace it.
    if (Result_Code == 0)
        Result_Code = result;
    // A run that ends while the password is asked for must not leave the dialog waiting.
    if (Password_Dialog && Password_Dialog->isVisible())
        Password_Dialog->reject();
}

// A resend repeats the request in flight, so the caller must not have moved its address or step on
// yet. When no resend is granted, the run ends with the result passed in.
void SP_READ_WRITE_PROCESS_FORM::Retry_Or_End(int result)
{
    if (Exchange.Retry())
        Show_Connect_Status();
    else
        End_Run(result);
}

void SP_READ_WRITE_PROCESS_FORM::Port_Lost(QString port)
{
    // The signal is queued and may arrive after the run has ended for another reason.
    if (Run_Step == Step::Idle || Result_Code != 0)
        return;
    qWarning("Port_Lost: %s went away during the run", qUtf8Printable(port));
    // A pulled cable is reported like a radio that stopped answering. During the read-back End_Run
    // turns this into Result_Not_Confirmed.
    End_Run(Result_Time_Out);
}

// Dispatcher and handlers ------------------------------------------------------------------

void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol(QString Rx_Frame)
{
    if (Run_Step == Step::Idle || Result_Code != 0 || !Com_Serial)
        return; // a frame queued before the run ended
    Clone_Frame::Rx_Frame frame;
    const Link_Exchange::Received received = Exchange.Receive(Rx_Frame, &frame);
    // Anything but a complete frame ends here. A resend refreshes the retry text, a nonzero run
    // result ends the run, and a result of 0 means that waiting goes on.
    if (received != Link_Exchange::Received::Frame) {
        if (received == Link_Exchange::Received::Resent)
            Show_Connect_Status();
        else if (const int result = Link_Exchange::Run_Result(received))
            End_Run(result);
        return;
    }
    const QString &plain = frame.Frame;

    // The resend count restarts only with the next request, so a radio that keeps asking for
    // repeats cannot hold the run for ever.
    const QString &command = frame.Command;
    // Taken before the step is looked at, because a request to repeat may come at any step and
    // would otherwise count as an unexpected command.
    if (command == QLatin1String("EE")) {
        Clone_Protocol_Rx_0xEE(plain);
        return;
    }
    QString expected;
    switch (Run_Step) {
    case Step::Identify: expected = QStringLiteral("E1"); break;
    case Step::Password: expected = QStringLiteral("E7"); break;
    case Step::Start: expected = Reading() ? QStringLiteral("E2") : QStringLiteral("E3"); break;
    case Step::Transfer: expected = Reading() ? QStringLiteral("E4") : QStringLiteral("E6"); break;
    case Step::End: expected = QStringLiteral("E5"); break;
    case Step::Idle: return;
    }
    // A sound frame with the wrong command means that the two sides disagree about the step.
    // Sending the request again would not settle that, so the run ends without a retry.
    if (command != expected) {
        qWarning("Clone_Protocol: unexpected command %s while waiting for %s", qUtf8Printable(command),
                 qUtf8Printable(expected));
        End_Run(Result_Bad_Frame);
        return;
    }
    // From here on the command fits the step and direction, so the handlers do not check Run_Step
    // themselves.
    if (command == QLatin1String("E1"))
        Clone_Protocol_RX_0xE1(plain);
    else if (command == QLatin1String("E2"))
        Clone_Protocol_RX_0xE2(plain);
    else if (command == QLatin1String("E3"))
        Clone_Protocol_RX_0xE3(plain);
    else if (command == QLatin1String("E4"))
        Clone_Protocol_RX_0xE4(plain);
    else if (command == QLatin1String("E5"))
        Clone_Protocol_RX_0xE5(plain);
    else if (command == QLatin1String("E6"))
        Clone_Protocol_RX_0xE6(plain);
    else if (command == QLatin1String("E7"))
        Clone_Protocol_RX_0xE7(plain);
}

// Decides whether a password is needed, going by the protection flag of the current direction. A
// radio that protects just its writing is read without a prompt.
void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_RX_0xE1(QString Rx_Frame)
{
    Device_Answered = true;
    const Clone_Frame::Protection_Flags flags = Clone_Frame::Identity_Protection_Flags(Rx_Frame);
    const bool protected_run = Reading() ? flags.Read_Protected : flags.Write_Protected;
    // Kept because a protected radio is announced after its password has been accepted, when this
    // frame is long gone.
    Identity_Frame = Rx_Frame;
    if (!protected_run) {
        // The read-back meets the radio the write has already announced, so the notice is not sent
        // twice.
        if (!Verifying)
            emit Clone_Read_Write_Notice(QStringLiteral("RX_Frame:") + Rx_Frame.toUpper());
        Send_Range_Start();
        return;
    }

    Run_Step = Step::Password;
    delete Password_Dialog;
    Password_Dialog = new PASSWORD_INPUT_DIALOG(this, Reading() ? 0 : 1);
    Password_Dialog->setWindowModality(Qt::WindowModal);
    Password_Dialog->setWindowFlags((Password_Dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint)
                                    | Qt::FramelessWindowHint);
    connect(Password_Dialog, &PASSWORD_INPUT_DIALOG::Password_Set_Finish, this,
            &SP_READ_WRITE_PROCESS_FORM::Password_Input_Get);
    // Runs a nested event loop. Password_Input_Get sends the password from inside it, and End_Run
    // may reject the dialog, so the run can be over when this returns; nothing but cleanup may
    // follow.
    Password_Dialog->exec();
    delete Password_Dialog;
    Password_Dialog = nullptr;
}

void SP_READ_WRITE_PROCESS_FORM::Password_Input_Get(QString Password)
{
    // The dialog may still deliver its text after the run has ended or moved on; nothing is sent
    // then.
    if (Result_Code != 0 || Run_Step != Step::Password)
        return;
    if (Password == PASSWORD_INPUT_DIALOG::Cancel_Text()) {
        End_Run(Result_Cancelled);
        return;
    }
    // The password field has a fixed size of 8 bytes, filled up with FF. The text AB becomes 4142
    // followed by six FF bytes, and characters after the eighth are cut off.
    QString bytes = QStringLiteral("FFFFFFFFFFFFFFFF");
    const QByteArray latin = Password.left(8).toLatin1();
    for (int i = 0; i < latin.size(); ++i)
        bytes.replace(i * 2, 2, Hex_Field(quint8(latin.at(i)), 2));
    // The leading byte names the password meant, 00 for reading and 01 for writing. The last
    // argument has the payload masked where the frame is reported.
    Send_Command(QStringLiteral("E7"), (Reading() ? QStringLiteral("00") : QStringLiteral("01")) + bytes,
                 Clone_Frame::Reply_To(0xE7), true);
}

void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_RX_0xE7(QString Rx_Frame)
{
    // Strips 8 digits in front of the text and 4 behind it: a frame of 50 digits leaves 38, the 19
    // characters of "Read Password Right".
    const QString verdict = QString::fromLatin1(QByteArray::fromHex(Rx_Frame.mid(8, Rx_Frame.size() - 12).toLatin1()));
    const QString right = Reading() ? QStringLiteral("Read Password Right") : QStringLiteral("Write Password Right");
    // The comparison is exact, so any other text ends the run as a wrong password. The user is not
    // asked again within the same run.
    if (verdict != right) {
        End_Run(Result_Wrong_Password);
        return;
    }
    // A protected radio identifies itself too, so the information page never keeps the previous one.
    if (!Verifying)
        emit Clone_Read_Write_Notice(QStringLiteral("RX_Frame:") + Identity_Frame.toUpper());
    Send_Range_Start();
}

void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_RX_0xE2(QString)
{
    Current_Addr = Addr_Start;
    // A range shorter than one block is asked for in one piece: 100 bytes with a read length of
    // 128 gives 100.
    Current_Len = int(qMin<qint64>(Read_Frame_Data_Len, qint64(Addr_Stop) - Addr_Start + 1));
    if (Verifying) {
        // The working file stays as it was sent.
        Run_Step = Step::Transfer;
        Send_Read_Request();
        return;
    }
    Temp_File_Name = DATA_FILE_READ_WRITE::Working_File_Path();
    Rx_Lines.clear();
    // Told now rather than after the whole read: the working file must be replaceable.
    QSaveFile probe(Temp_File_Name);
    if (!probe.open(QIODevice::WriteOnly)) {
        qWarning("Clone_Protocol_RX_0xE2: cannot create %s: %s", qUtf8Printable(Temp_File_Name),
                 qUtf8Printable(probe.errorString()));
        End_Run(Result_File_Failed);
        return;
    }
    // QSaveFile writes beside the target and replaces it on commit, so cancelling leaves the old
    // working file untouched.
    probe.cancelWriting();
    Current_Addr = Addr_Start;
    // The first request is cut to the range like every later one.
    Current_Len = int(qMin<qint64>(Read_Frame_Data_Len, qint64(Addr_Stop) - Addr_Start + 1));
    Run_Step = Step::Transfer;
    Send_Read_Request();
    Set_Process_Status(tr("读频中："), 0);
}

// Cuts one block into record lines and appends them to Rx_Lines; nothing goes to disk here. With
// 16 bytes a line, a block of 40 bytes at 0x100 gives lines at 0x100, 0x110 and 0x120 holding 16,
// 16 and 8 bytes.
void SP_READ_WRITE_PROCESS_FORM::Save_Rx_Data_To_Temp_File(QString frame)
{
    const QString body = frame.mid(8, frame.size() - 12);
    qint64 addr = 0;
    Parse_Hex(body.left(8), &addr);
    const QByteArray data = body.midRef(12).toLatin1();
    const int step = Save_Frame_Data_Len * 2;
    QByteArray &out = Rx_Lines;
    // Room for the digits, plus a header and line end for each line. The count is one too high
    // when the block divides evenly, which costs a few spare bytes.
    out.reserve(out.size() + data.size() + (data.size() / step + 1) * (Record_Line::Header_Digits + 1));
    for (int off = 0; off < data.size(); off += step) {
        const int digits = qMin(step, data.size() - off);
        // A short last line states the bytes it really holds.
        Record_Line::Append_Header(out, addr, digits / 2);
        out.append(data.constData() + off, digits);
        out += '\n';
        addr += Save_Frame_Data_Len;
    }
}

void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_RX_0xE4(QString Rx_Frame)
{
    // A block must be the one asked for: another address or length would leave the working file
    // with overlapping or missing lines.
    qint64 addr = -1;
    const bool addr_ok = Parse_Hex(Rx_Frame.mid(8, 8), &addr);
    // 24 digits are not data: 8 of frame head, 12 of address and length, 4 at the end. A frame of
    // 280 digits thus holds 128 bytes; qMax keeps a short frame from giving a negative length.
    const int data_len = qMax(0, Rx_Frame.size() - 24) / 2;
    if (!addr_ok || addr != Current_Addr || data_len != Current_Len) {
        qWarning("Clone_Protocol_RX_0xE4: block at %s with %d bytes, asked for %d bytes at %s",
                 qUtf8Printable(Rx_Frame.mid(8, 8)), data_len, Current_Len,
                 qUtf8Printable(Hex_Field(Current_Addr, 8)));
        // Current_Addr and Current_Len have not moved yet, so the repeated request asks for the
        // same block.
        Retry_Or_End(Result_Bad_Frame);
        return;
    }
    if (Verifying) {
        if (!Verify_Block(addr, Rx_Frame.mid(20, data_len * 2))) {
            End_Run(Result_Not_Confirmed);
            return;
        }
    } else {
        Save_Rx_Data_To_Temp_File(Rx_Frame);
    }
    if (Result_Code != 0)
        return;
    Current_Addr += Current_Len;
    // What is left, at most one block. With Addr_Stop 1999 and a read length of 128, address 1984
    // leaves 16 bytes; the next step reaches 2000, leaves 0 and ends the transfer.
    Current_Len = int(qBound<qint64>(0, qint64(Addr_Stop) + 1 - Current_Addr, Read_Frame_Data_Len));
    if (Current_Len != 0) {
        Send_Read_Request();
        Show_Progress(Current_Addr);
        return;
    }
    // A read is done only once its lines are on disk; until then the old working file stays whole.
    if (!Verifying) {
        const FILE_WRITE_FAULT fault = Write_Whole_File(Temp_File_Name, Rx_Lines);
        Rx_Lines.clear();
        if (fault.What != FILE_WRITE_FAULT::None) {
            qWarning("Clone_Protocol_RX_0xE4: cannot write %s: %s", qUtf8Printable(Temp_File_Name),
                     qUtf8Printable(fault.Reason));
            End_Run(Result_File_Failed);
            return;
        }
    }
    Run_Step = Step::End;
    Send_Command(QStringLiteral("E5"), Clone_Frame::Hex_Text(Clone_Frame::Read_Complete_Text()),
                 Clone_Frame::Reply_To(0xE5));
    Show_Progress(qint64(Addr_Stop) + 1);
}

// A line that Next_Write_Block read but could not place is handed out before the file is read on,
// so the order is kept and no line is lost between two blocks.
bool SP_READ_WRITE_PROCESS_FORM::Take_Tx_Line(QByteArray *line)
{
    if (!Pending_Tx_Line.isEmpty()) {
        *line = Pending_Tx_Line;
        Pending_Tx_Line.clear();
        return true;
    }
    if (!Tx_Temp_File.isOpen() || Tx_Temp_File.atEnd())
        return false;
    *line = Tx_Temp_File.readLine();
    return true;
}

// Joins record lines into one payload and returns false when no usable line is left. With a write
// length of 64 and 32-byte lines at 0, 32, 64 and 128, the blocks cover 0 to 63, 64 to 95 and 128
// to 159: the first ends because it is full, the second at the gap.
bool SP_READ_WRITE_PROCESS_FORM::Next_Write_Block(QString *payload)
{
    QString data;
    qint64 block_addr = -1;
    qint64 next_addr = -1;
    int lines = 0;
    QByteArray raw;
    while (Take_Tx_Line(&raw)) {
        const QString line = QString::fromLatin1(raw).trimmed();
        qint64 addr = 0;
        qint64 count = 0;
        // Lines without a readable header or with no bytes are passed over and do not end the
        // block.
        if (!Record_Line::Read_Header(line.constData(), line.size(), &addr, &count) || count <= 0)
            continue;
        // Only the range the radio accepted is sent.
        if (addr < Addr_Start || addr > Addr_Stop)
            continue;
        // A line that runs past the end of the range is shortened: 16 bytes at 1990 with Addr_Stop
        // 1999 become 10.
        count = qMin<qint64>(count, qint64(Addr_Stop) + 1 - addr);
        // A block is one contiguous run of radio memory of at most the write length: a gap or a
        // full block starts the next one, whatever the length of the file's lines.
        if (lines > 0 && (addr != next_addr || data.size() / 2 + count > Write_Frame_Data_Len)) {
            // Kept whole, header included, because the next call parses it again as the first line
            // of its block.
            Pending_Tx_Line = raw;
            break;
        }
        QString bytes = line.mid(Record_Line::Header_Digits, int(count) * 2);
        // A line with fewer digits than its header states is filled with F, so that the length
        // sent is true: 4 bytes given as 12AB become 12ABFFFF.
        bytes = bytes.leftJustified(int(count) * 2, QLatin1Char('F'));
        if (lines == 0)
            block_addr = addr;
        data += Sanitize_Hex(bytes);
        next_addr = addr + count;
        ++lines;
    }
    if (lines == 0)
        return false;
    // Stored as well as sent, since Write_Ack and the progress display read the address of the
    // block in flight from here.
    Last_Tx_Block_Head = Hex_Field(block_addr, 8) + Hex_Field(data.size() / 2, 4);
    *payload = Last_Tx_Block_Head + data;
    return true;
}

void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_RX_0xE3(QString)
{
    Temp_File_Name = DATA_FILE_READ_WRITE::Working_File_Path();
    Tx_Temp_File.setFileName(Temp_File_Name);
    if (!Tx_Temp_File.open(QIODevice::ReadOnly)) {
        qWarning("Clone_Protocol_RX_0xE3: cannot open %s: %s", qUtf8Printable(Temp_File_Name),
                 qUtf8Printable(Tx_Temp_File.errorString()));
        End_Run(Result_File_Failed);
        return;
    }
    // A run that broke off may have left a line here, which would otherwise be sent ahead of the
    // file's first one.
    Pending_Tx_Line.clear();
    QString payload;
    // A file without a usable line counts as a file failure; otherwise an empty write would be
    // reported as done.
    if (!Next_Write_Block(&payload)) {
        qWarning("Clone_Protocol_RX_0xE3: %s holds no record line in the range %s..%s",
                 qUtf8Printable(Temp_File_Name), qUtf8Printable(Hex_Field(Addr_Start, 8)),
                 qUtf8Printable(Hex_Field(Addr_Stop, 8)));
        End_Run(Result_File_Failed);
        return;
    }
    Run_Step = Step::Transfer;
    Send_Write_Block(payload);
    Set_Process_Status(tr("写频中："), 0);
}

void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_RX_0xE6(QString Rx_Frame)
{
    const Clone_Frame::Rx_Frame ack = Clone_Frame::Checked_Rx_Frame(Rx_Frame);
    // An acknowledgement that does not fit the block in flight has the same block sent again, for
    // the next one has not been built yet.
    if (!Clone_Frame::Answers(Write_Ack(), ack)) {
        qWarning("Clone_Protocol_RX_0xE6: %s for block %s", qUtf8Printable(Rx_Frame.mid(8, 22)),
                 qUtf8Printable(Last_Tx_Block_Head));
        Retry_Or_End(Result_Bad_Frame);
        return;
    }
    // Such an acknowledgement names no block, so it cannot prove which one arrived. One of them is
    // enough for the whole run to be read back after its end.
    if (Clone_Frame::Is_Bare_Write_Ack(ack))
        Bare_Acks = true;
    QString payload;
    if (Next_Write_Block(&payload)) {
        Send_Write_Block(payload);
        qint64 addr = 0;
        // The start of the block just sent is shown, so the bar counts what has been acknowledged
        // and not what is still on its way.
        Parse_Hex(Last_Tx_Block_Head.left(8), &addr);
        if (ui->label->text() != tr("写频中："))
            Set_Process_Status(tr("写频中："), Last_Process_Value);
        Show_Progress(addr);
        return;
    }
    Tx_Temp_File.close();
    Run_Step = Step::End;
    Send_Command(QStringLiteral("E5"), Clone_Frame::Hex_Text(Clone_Frame::Write_Complete_Text()),
                 Clone_Frame::Reply_To(0xE5));
    Show_Progress(qint64(Addr_Stop) + 1);
}

void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_RX_0xE5(QString)
{
    // Without the Verifying test the end of the read-back would start another one, as Bare_Acks
    // stays set for the whole run.
    if (Process_Mode == 1 && !Verifying && Bare_Acks) {
        Start_Verify();
        return;
    }
    // The result first: the status display pumps events, and a late frame must not turn the
    // acknowledged end into a failure.
    End_Run(Result_Done);
    Set_Process_Status(Process_Mode == 1 ? tr("写频完成：") : tr("读频完成："), Last_Process_Value);
}

// The radio asks for the last request again. This uses up the same resends as a damaged reply
// does, and the run ends as a bad frame when none is left.
void SP_READ_WRITE_PROCESS_FORM::Clone_Protocol_Rx_0xEE(QString)
{
    Retry_Or_End(Result_Bad_Frame);
}
