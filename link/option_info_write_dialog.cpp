/*
 * Builds a block from a serial number and three version numbers and writes it to the radio on the
 * chosen port. A click on the button drives the whole job: it opens a Serial, sends C0, pauses,
 * sends E8 with the block and runs events until Result_Code is no longer 0. Replies arrive as
 * queued signals in Clone_Protocol, which lets Exchange sort them and sets Result_Code, while
 * Write_Accepted carries the verdict back to the click handler. Port_List_Ready keeps the port
 * list still during a write; Settings_Ready and Touched decide which widget values are stored.
 */
#include "link/option_info_write_dialog.h"

#include "link/serial.h"
#include "link/serial_write_prefix.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "shell/port_memory.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "ui_option_info_write_dialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace {

// The constant is there for its initialiser, which registers the factory before the program opens
// any dialog.
const bool Registered = Register_Dialog(Option_Info_Write_Dialog_Id,
                                        [](QWidget *parent) -> QDialog * { return new Option_Info_Write_Dialog(parent); });

} // namespace

Option_Info_Write_Dialog::Option_Info_Write_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Option_Info_Write_Dialog)
{
    ui->setupUi(this);
    Port_List_Ready = false;
    // setupUi connects the on_ slots by name, so loading the widgets below already calls them.
    // Until this flag is set they neither store anything nor mark a widget as changed by the user.
    Settings_Ready = false;
    {
        System_Config settings;
        Retry_Max_Times = qBound(0, Settings_Int(settings, Settings_Key::SP_READ_WIRTE_RETRY_MAX_TIMES()), 255);
        ui->spinBox->setValue(settings.value(Settings_Key::HW_0()).toInt());
        ui->spinBox_2->setValue(settings.value(Settings_Key::HW_1()).toInt());
        ui->spinBox_3->setValue(settings.value(Settings_Key::HW_2()).toInt());
        ui->checkBox->setChecked(settings.value(Settings_Key::AUTO_ADD_1()).toBool());
        ui->comboBox_2->setCurrentIndex(settings.value(Settings_Key::SERIAL_NO_MODE()).toInt());
    }
    // Called directly because the combo box signals nothing when the loaded index equals the
    // current one.
    Apply_Mode(ui->comboBox_2->currentIndex());
    Port_Timer = new QTimer(this);
    connect(Port_Timer, &QTimer::timeout, this, &Option_Info_Write_Dialog::timer_ComList_Check_UpDate);
    Port_Timer->start(500);
    Port_List_Ready = true;
    Settings_Ready = true;
}

Option_Info_Write_Dialog::~Option_Info_Write_Dialog()
{
    // Null unless a write is under way.
    delete Com_Serial;
    Silence_Page_Children(this);
    delete ui;
}

QString Option_Info_Write_Dialog::Auto_Serial_Number(const QDateTime &now)
{
    return Serial_Number_Digits(now);
}

QString Option_Info_Write_Dialog::Advance_Serial_Number(const QString &text)
{
    int run = text.size();
    // isDigit also takes digits of other scripts, which the arithmetic on '0' to '9' below could
    // not count on.
    while (run > 0 && text.at(run - 1).isDigit() && text.at(run - 1).unicode() < 128)
        --run;
    if (run == text.size())
        return text + QLatin1Char('1');
    // Decimal increment on the digits themselves: a run of any length counts on without wrapping.
    QString digits = text.mid(run);
    int i = digits.size() - 1;
    // Trailing nines become 0 and carry to the left. AB099 stops at the first 0 and gives AB100;
    // A99 runs out of digits (i = -1) and gets a 1 in front, A100.
    while (i >= 0 && digits.at(i) == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
        --i;
    }
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    else
        digits[i] = QChar(digits.at(i).unicode() + 1);
    return text.left(run) + digits;
}

QByteArray Option_Info_Write_Dialog::Option_Info_Block(int mode, const QString &serial_number, int hw0, int hw1, int hw2)
{
    // Bytes that no field below fills stay FF.
    QByteArray block(Option_Info_Len, char(0xFF));
    if (mode == 0) {
        // Text that is no decimal number, or one past 64 bits, converts to 0.
        const quint64 number = serial_number.toULongLong();
        // Highest byte first: 258 puts 01 in byte 6 and 02 in byte 7, with zeros before them.
        for (int i = 0; i < 8; ++i)
            block[i] = char((number >> (56 - 8 * i)) & 0xFF);
    } else {
        // Shorter text is filled up with zero bytes, longer text is cut at 16 characters.
        QByteArray text(16, '\0');
        for (int i = 0; i < serial_number.size() && i < 16; ++i) {
            const ushort u = serial_number.at(i).unicode();
            // A character past Latin-1 does not fit one byte and becomes a question mark.
            text[i] = char(u < 256 ? u : 0x3F);
        }
        block.replace(16, 16, text);
    }
    const int hw[3] = {hw0, hw1, hw2};
    // The decimal digits are read again as hex: 12 gives byte 0x12, 5 becomes "05" and gives 0x05,
    // and of 123 only the last two digits count, 0x23.
    for (int i = 0; i < 3; ++i)
        block[8 + i] = char(QString::number(hw[i]).rightJustified(2, QLatin1Char('0')).right(2).toInt(nullptr, 16));
    return block;
}

QByteArray Option_Info_Write_Dialog::Write_Prefix()
{
    return Serial_Write_Prefix_Read();
}

QByteArray Option_Info_Write_Dialog::Write_Command_Payload(const QByteArray &block)
{
    QByteArray payload = Write_Prefix();
    // Address and length go out highest byte first. The length is the constant and not the block's
    // size, so the block must be Option_Info_Len bytes long, as Option_Info_Block makes it.
    for (int shift = 24; shift >= 0; shift -= 8)
        payload.append(char((Option_Info_Addr >> shift) & 0xFF));
    payload.append(char((Option_Info_Len >> 8) & 0xFF));
    payload.append(char(Option_Info_Len & 0xFF));
    payload.append(block);
    return payload;
}

void Option_Info_Write_Dialog::Apply_Mode(int mode)
{
    // Only mode 1 takes a typed number; in mode 0 the click handler fills the field.
    ui->lineEdit->setReadOnly(mode != 1);
    ui->checkBox->setVisible(mode == 1);
}

void Option_Info_Write_Dialog::Save_Batch_Update_Settings()
{
    if (!Settings_Ready)
        return;
    System_Config settings;
    // A stored value the widget could not show (a mode past the list, a version past the spin
    // box's range) stays as it is until the user changes that widget.
    const auto put = [&](const QString &key, Setting_Widget widget, const QVariant &shown) {
        const QVariant stored = settings.value(key);
        // If 120 is stored and the box can only show 99, the texts differ and the widget is
        // untouched, so 120 stays. Once the user changes the box, its bit is set and the shown
        // value is stored.
        if ((Touched & Bit(widget)) || !stored.isValid() || stored.toString() == shown.toString())
            settings.setValue(key, shown);
    };
    put(Settings_Key::HW_0(), Setting_Widget::Hw_0, ui->spinBox->value());
    put(Settings_Key::HW_1(), Setting_Widget::Hw_1, ui->spinBox_2->value());
    put(Settings_Key::HW_2(), Setting_Widget::Hw_2, ui->spinBox_3->value());
    settings.setValue(Settings_Key::AUTO_ADD_1(), ui->checkBox->isChecked());
    // An index of -1 means no mode is selected and is not stored.
    if (ui->comboBox_2->currentIndex() >= 0)
        put(Settings_Key::SERIAL_NO_MODE(), Setting_Widget::Mode, ui->comboBox_2->currentIndex());
}

void Option_Info_Write_Dialog::Setting_Changed(Setting_Widget widget)
{
    // Set before the save below, which reads the bit.
    if (Settings_Ready)
        Touched |= Bit(widget);
    Save_Batch_Update_Settings();
}

void Option_Info_Write_Dialog::on_spinBox_valueChanged(int)
{
    Setting_Changed(Setting_Widget::Hw_0);
}

void Option_Info_Write_Dialog::on_spinBox_2_valueChanged(int)
{
    Setting_Changed(Setting_Widget::Hw_1);
}

void Option_Info_Write_Dialog::on_spinBox_3_valueChanged(int)
{
    Setting_Changed(Setting_Widget::Hw_2);
}

void Option_Info_Write_Dialog::on_checkBox_stateChanged(int)
{
    Save_Batch_Update_Settings();
}

void Option_Info_Write_Dialog::on_checkBox_checkStateChanged(Qt::CheckState)
{
}

void Option_Info_Write_Dialog::on_comboBox_2_currentTextChanged(QString)
{
}

void Option_Info_Write_Dialog::on_comboBox_2_currentIndexChanged(int index)
{
    Apply_Mode(index);
    Setting_Changed(Setting_Widget::Mode);
}

void Option_Info_Write_Dialog::on_comboBox_currentTextChanged(QString text)
{
    // Refilling the list in the timer slot changes the text as well. Without the flag the first
    // port added would be remembered in place of the user's choice.
    if (!Port_List_Ready || ui->comboBox->currentText().isEmpty())
        return;
    Port_List_Ready = false;
    Remember_Port(this, text);
    Port_List_Ready = true;
}

void Option_Info_Write_Dialog::timer_ComList_Check_UpDate()
{
    if (!Port_List_Ready)
        return;
    Port_List_Ready = false;
    // Used only to list the ports; it opens none.
    Serial *probe = new Serial();
    const QStringList ports = probe->ComList_Check();
    // The order counts too. An unchanged list is left alone, so the selection is not reset twice a
    // second.
    bool same = ports.size() == ui->comboBox->count();
    for (int i = 0; same && i < ports.size(); ++i)
        same = ui->comboBox->itemText(i) == ports.at(i);
    if (!same) {
        ui->comboBox->clear();
        ui->comboBox->addItems(ports);
        System_Config settings;
        // A remembered port that is not in the list gives -1, which leaves nothing selected.
        ui->comboBox->setCurrentIndex(ports.indexOf(settings.value(Settings_Key::PORT()).toString()));
    }
    delete probe;
    Port_List_Ready = true;
}

void Option_Info_Write_Dialog::on_pushButton_clicked()
{
    const int mode = ui->comboBox_2->currentIndex();
    // Taken anew at each click, so the number carries the time of this write.
    if (mode == 0)
        ui->lineEdit->setText(Auto_Serial_Number(QDateTime::currentDateTime()));
    const QString port = ui->comboBox->currentText();
    if (port.isEmpty()) {
        QMessageBox::warning(this, tr("出错"), tr("请选择正确的设备串口！"));
        return;
    }
    // The loops below keep timers and slots running, so the port list is held still until the
    // write is over.
    Port_List_Ready = false;
    // A second click during those loops would start another write and replace Com_Serial under the
    // first.
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->spinBox),
                       static_cast<QWidget *>(ui->spinBox_2), static_cast<QWidget *>(ui->spinBox_3)})
        w->setEnabled(false);

    Com_Serial = new Serial();
    if (Com_Serial->ComList_Check().isEmpty()) {
        QMessageBox::warning(this, tr("出错"), tr("设备未连接！"));
    } else {
        // Queued, so that the handler, which may send again or open a box, runs outside the serial
        // object's own read loop.
        connect(Com_Serial, &Serial::serial_rx_one_frame_signal, this, &Option_Info_Write_Dialog::Clone_Protocol,
                Qt::QueuedConnection);
        // A pulled cable ends the write at once instead of after every resend has timed out.
        connect(Com_Serial, &Serial::serial_port_lost_signal, this, [this] {
            // A result already set stands.
            if (Result_Code == 0)
                Result_Code = Result_Time_Out;
        }, Qt::QueuedConnection);
        if (!Com_Serial->Serial_Init(port, 9600)) {
            QMessageBox::warning(this, tr("出错"), tr("设备连接失败！"));
        } else {
            Write_Accepted = false;
            Result_Code = 0;
            Exchange.Begin(Com_Serial, Retry_Max_Times);
            // Whatever the radio answers to the preparation is not looked at.
            Preparing = true;
            Exchange.Send(QStringLiteral("C0"), QStringLiteral("00"), Clone_Frame::Any_Reply());
            // A loop instead of a sleep: the serial object's timers and Clone_Protocol go on
            // running, so Exchange can count the reply to C0.
            QEventLoop pause;
            QTimer::singleShot(200, &pause, &QEventLoop::quit);
            pause.exec();
            Preparing = false;
            // Whatever the radio made of the preparation is not evaluated.
            Result_Code = 0;

            const QByteArray block = Option_Info_Block(mode, ui->lineEdit->text(), ui->spinBox->value(),
                                                       ui->spinBox_2->value(), ui->spinBox_3->value());
            // The radio's verdict, or its busy notice (E4) while it writes, or its repeat request.
            Clone_Frame::Reply_Key verdict = Clone_Frame::Or_Command(Clone_Frame::Reply_To(0xE8), 0xE4);
            // Should C0 have been resent and not every copy answered, Exchange may park this
            // request first; the loop below runs on meanwhile and lets it go out.
            Exchange.Send(QStringLiteral("E8"), Clone_Frame::Hex_Text(Write_Command_Payload(block)),
                          Clone_Frame::Or_Command(verdict, Clone_Frame::Repeat_Request));
            // Has no slot: it only wakes processEvents every 10 ms, so that the loop looks at
            // Result_Code even when nothing else happens.
            QTimer slice;
            slice.start(10);
            while (Result_Code == 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

            // Only a write the radio accepted moves on to the next serial number.
            if (Result_Code == Result_Done && Write_Accepted && mode == 1 && ui->checkBox->isChecked())
                ui->lineEdit->setText(Advance_Serial_Number(ui->lineEdit->text()));
        }
    }
    // Takes the exchange off the serial object before that is deleted, so Line never points at a
    // dead one.
    Exchange.Begin(nullptr, 0);
    delete Com_Serial;
    // The destructor deletes this pointer too, and Clone_Protocol tests it.
    Com_Serial = nullptr;
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->spinBox),
                       static_cast<QWidget *>(ui->spinBox_2), static_cast<QWidget *>(ui->spinBox_3)})
        w->setEnabled(true);
    ui->pushButton->setFocus();
    Port_List_Ready = true;
}

void Option_Info_Write_Dialog::Clone_Protocol(QString Rx_Frame)
{
    // A queued frame can still arrive after the write has ended.
    if (!Com_Serial || Result_Code != 0)
        return;
    Clone_Frame::Rx_Frame frame;
    const Link_Exchange::Received received = Exchange.Receive(Rx_Frame, &frame);
    if (received != Link_Exchange::Received::Frame) {
        // This is 0 for a dropped frame or a resend, which keeps the click handler's loop running.
        Result_Code = Link_Exchange::Run_Result(received);
        return;
    }
    // Tested only after Receive, so that the reply is counted for C0 and not taken later for one
    // to E8.
    if (Preparing)
        return;
    const QString &command = frame.Command;
    // With 3 resends allowed and none used, three busy notices prolong the wait and the fourth
    // ends the write.
    if (command == QLatin1String("E4")) {
        // The radio is still busy: wait for its verdict, but not for ever.
        if (!Exchange.Wait_Longer())
            Result_Code = Result_Bad_Frame;
        return;
    }
    // Result_Done means only that a verdict came; Write_Accepted tells whether it was a good one.
    if (command == QLatin1String("E8")) {
        // The result first: the success box runs its own loop, in which a copy's reply must find
        // the write ended rather than show the box again.
        Result_Code = Result_Done;
        Clone_Protocol_RX_0xE8(frame.Frame);
    } else if (!Exchange.Retry()) {
        Result_Code = Result_Bad_Frame; // the radio keeps asking for the command again
    }
}

void Option_Info_Write_Dialog::Clone_Protocol_RX_0xE8(QString Rx_Frame)
{
    // Cuts 4 bytes off the front and 2 off the end, at two hex digits a byte: a frame of 18 digits
    // leaves 6, the three bytes 02 4F 4B of an acceptance.
    const QByteArray payload = QByteArray::fromHex(Rx_Frame.mid(8, Rx_Frame.size() - 12).toLatin1());
    // The whole payload must match; anything after "OK" counts as a refusal.
    Write_Accepted = payload.size() >= 1 && payload.at(0) == 0x02 && payload.mid(1) == QByteArrayLiteral("OK");
    if (Write_Accepted)
        QMessageBox::about(this, tr("成功"), tr("可选数据写入设备成功!"));
}
