#ifndef SP_READ_WRITE_PROCESS_FORM_H
#define SP_READ_WRITE_PROCESS_FORM_H

#include "link/link_exchange.h"
#include "shell/radio_link_hooks.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QWidget>

class Serial;
class PASSWORD_INPUT_DIALOG;

namespace Ui {
class SP_READ_WRITE_PROCESS_FORM;
}

// A slim status bar that runs one clone-protocol read or write of the radio and returns its
// result code (Clone_Run_Results); the shell also uses it as its progress display
// (Set_Process_Status), through the hooks this file registers.
class SP_READ_WRITE_PROCESS_FORM : public QWidget, public Clone_Run_Results
{
    Q_OBJECT

public:
    SP_READ_WRITE_PROCESS_FORM(QWidget *parent, int mode);
    ~SP_READ_WRITE_PROCESS_FORM() override;

    int SP_Read(QString port, int baud);
    int SP_Write(QString port, int baud);
    int Clone_Start(QString port, int baud);
    // Cable ports the caller found a moment ago: the run then needs no scan of its own, unless the
    // list is empty or the port does not open.
    void Use_Cable_Ports(const QStringList &ports) { Known_Cable_Ports = ports; }
    void Set_ProcessBar_Value(quint8 value);
    void Show_Connect_Status();
    void Show_Status_Text(const QString &text);
    void Read_Com_Setting();

    // Why the transfer settings cannot work (empty when they can); checked before a port opens.
    static QString Check_Com_Setting(qint64 addr_start, qint64 addr_stop, qint64 read_len, qint64 write_len,
                                     qint64 save_len, qint64 retry_max);
    // Write-block payload text: lower-case hex digits upper-cased, anything else not hex becomes F.
    static QString Sanitize_Hex(const QString &text);

    int Result_Code = 0;
    int Process_Mode = 0;
    int Addr_Start = 0;
    int Addr_Stop = 0;
    int Read_Frame_Data_Len = 0;
    int Write_Frame_Data_Len = 0;
    int Save_Frame_Data_Len = 0;
    int Retry_Max_Times = 0;

signals:
    void Clone_Read_Write_Notice(QString Notic);

public slots:
    void Clone_Protocol(QString Rx_Frame);
    void Clone_Protocol_RX_0xE1(QString Rx_Frame);
    void Clone_Protocol_RX_0xE2(QString Rx_Frame);
    void Clone_Protocol_RX_0xE3(QString Rx_Frame);
    void Clone_Protocol_RX_0xE4(QString Rx_Frame);
    void Clone_Protocol_RX_0xE5(QString Rx_Frame);
    void Clone_Protocol_RX_0xE6(QString Rx_Frame);
    void Clone_Protocol_RX_0xE7(QString Rx_Frame);
    void Clone_Protocol_Rx_0xEE(QString Rx_Frame);
    void Set_Process_Status(QString Status, int ProcessBar_Value);
    void Password_Input_Get(QString Password);

private slots:
    void Port_Lost(QString port);

private:
    // The reply the exchange waits for; any other command in a good frame is unexpected.
    enum class Step { Idle, Identify, Password, Start, Transfer, End };

    void Save_Rx_Data_To_Temp_File(QString frame);
    void Send_Command(const QString &command, const QString &payload, const Clone_Frame::Reply_Key &reply,
                      bool secret = false);
    void Send_Range_Start();
    void Send_Read_Request();
    void Send_Write_Block(const QString &payload);
    // The acknowledgement of the block last sent.
    Clone_Frame::Reply_Key Write_Ack() const;
    void Retry_Or_End(int result);
    void End_Run(int result);
    bool Next_Write_Block(QString *payload);
    bool Take_Tx_Line(QByteArray *line);
    void Show_Progress(qint64 addr);
    void Close_Temp_Files();
    // A read, or the read that proves a write.
    bool Reading() const { return Process_Mode != 1 || Verifying; }
    void Remember_Sent_Block(const QString &payload);
    void Start_Verify();
    bool Verify_Block(qint64 addr, const QString &data_hex);

    Ui::SP_READ_WRITE_PROCESS_FORM *ui;
    Serial *Com_Serial = nullptr;
    quint8 Last_Process_Value = 0;
    // The request in flight, its resends and the replies it takes.
    Link_Exchange Exchange;
    bool Device_Answered = false;
    int Current_Addr = 0;
    int Current_Len = 0;
    QString Temp_File_Name;
    // The radio's memory as read so far, in the working file's lines: it replaces the working
    // file only once the whole range is in.
    QByteArray Rx_Lines;
    QFile Tx_Temp_File;
    PASSWORD_INPUT_DIALOG *Password_Dialog = nullptr;
    QString Last_Tx_Block_Head;
    // The radio's identification reply, kept until its password is accepted.
    QString Identity_Frame;

    QStringList Known_Cable_Ports;
    static constexpr qint64 Status_Pass_Interval_Ms = 16;
    QElapsedTimer Last_Status_Pass;
    Step Run_Step = Step::Idle;
    QByteArray Pending_Tx_Line;
    // A bare acknowledgement ("WF OK" alone) names no block: one sent twice, by the radio or the
    // cable, passes for the next block's, whose request may have been lost. A write that took one
    // is proven by reading the range back and comparing it with what was sent.
    bool Bare_Acks = false;
    bool Verifying = false;
    QByteArray Sent_Bytes;   // what the write sent, from Addr_Start
    QByteArray Sent_Mask;    // 1 where it sent a byte
};

#endif
