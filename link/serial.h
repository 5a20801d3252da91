#ifndef SERIAL_H
#define SERIAL_H

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

class QSerialPortInfo;
class QTimer;

// The one wrapper around the radio's programming cable: finds its ports, opens one, sends a
// frame given as hex text and hands back each reply frame as upper-case hex text, or the
// pseudo-frame "Rx Time Out" when the line stays silent.
//
// The waits never end early and count from when the frame has left: the frame wait starts once
// the port has taken every byte of the frame and adds the frame's own time on the line (10 bits a
// byte at the port's rate); a timer that fires before its time is started again for the rest, and
// bytes already at the port when it runs out count as arrived in time.
class Serial : public QObject
{
    Q_OBJECT

public:
    explicit Serial(QObject *parent = nullptr);
    ~Serial() override;

    static constexpr int Rx_Buffer_Size = 20480;
    // A read block of n data bytes takes at most 2n + 20 bytes on the line.
    static constexpr int Max_Frame_Data_Len = (Rx_Buffer_Size - 20) / 2;

    QStringList ComList_Check();
    bool Open_Port(QString port, int baud, int dataBits, int parity, int stopBits, int flowControl);
    bool Serial_Init(QString port, int baud);
    // A secret frame (the password command) is reported with its payload masked. A new frame
    // starts its reply afresh: what the port holds then answers an earlier one and is dropped.
    // Nothing of a frame still being sent is ever discarded.
    void Send_Frame(QString hex, bool secret = false);
    // The frame in flight once more; a reply on its way to an earlier copy is kept.
    void Resend_Last_Frame();
    // The frame in flight once more as soon as the line has been quiet for the byte wait (after a
    // damaged reply, whose rest may still be coming); frames that arrive meanwhile are handed on.
    void Resend_When_Quiet();
    bool Resend_Pending() const { return Quiet_Resend; }
    // Calls off a resend that waits for a quiet line; true when one was waiting.
    bool Call_Off_Resend();
    // Restarts the frame wait without sending, for a reply that announces a later one.
    void Wait_Next_Frame();
    // Goes on waiting for the reply to the frame in flight after a frame that was not its reply:
    // the rest of its wait, at least the byte wait.
    void Keep_Waiting();

    // Line time of a frame of this many bytes at the rate of the last open, in milliseconds.
    qint64 Line_Ms(qint64 bytes) const;
    // Empties the receive buffer without sending, for a wait on a frame the peer sends unasked.
    void Clear_Receive() { Clear_Rx_Buffer(); }
    void Close_Port();
    bool Is_Open() const;

    // Frame codec; these use no state of the object.
    static QString Get_LRC(int init, QString hex);
    static QString Tx_Frame_Add_FF(QString hex);
    static QString Rx_Frame_Remove_FF(QString hex);

    // Port listing: the radio's cable by its USB identifiers or serial-number text, plus every
    // existing path named in KVR27P_EXTRA_PORTS (':'-separated), which stands in for the cable.
    static bool Is_Cable_Port(bool has_ids, quint16 vendor, quint16 product, const QString &serial_number);
    static QStringList Extra_Port_Paths();
    // The ports the COM-port menu shows, in its order: COM1..COM255 and ttyACM/ttyUSB by number,
    // then the extra paths as given. Names of any other form are left out.
    static QStringList Menu_Port_Names(const QStringList &ports);

signals:
    void serial_error_report_signal(QString err);
    void serial_event_report_signal(QString event);
    void serial_rx_one_frame_signal(QString Rx_String);
    // The port went away (cable pulled); it has been closed already.
    void serial_port_lost_signal(QString port);

public slots:
    void readMyCom();
    void timerUpDate();

private slots:
    void Port_Error(QSerialPort::SerialPortError error);
    void Port_Bytes_Written();
    void Quiet_Line();

private:
    void Transmit(const QString &hex, bool secret, bool resend);
    void Wait_Quiet_Line();
    // Bytes before the last frame head among the first `length` held bytes belong to a frame
    // that was cut off; they are dropped. Returns how many.
    int Drop_Cut_Frame(int length);
    void Drop_Held(int count);
    void Clear_Rx_Buffer();
    void Start_Wait(qint64 ms);
    void Start_Frame_Wait();
    // Bytes that reached the port and were not read yet.
    qint64 Input_Pending() const;

    QSerialPort *Serial_Port = nullptr;
    QTimer *Rx_Timer = nullptr;
    QStringList Com_List;
    int Rx_Count = 0;
    QString Last_Tx_Frame;
    bool Last_Tx_Secret = false;
    char Rx_Buffer[Rx_Buffer_Size];
    int Wait_Frame_Ms = 200;
    int Wait_Bytes_Ms = 200;

    int Line_Baud = 0;
    QElapsedTimer Clock;
    qint64 Wait_End_Ns = 0;      // when the running wait is over
    qint64 Frame_End_Ns = 0;     // when the frame wait of the frame in flight is over
    qint64 Last_Tx_Bytes = 0;
    bool Tx_Pending = false;     // the port still holds bytes of the frame in flight
    bool Tx_Request_Pending = false;  // ... of its first copy: no reply to it can have begun
    int Early_Bytes = 0;         // held bytes that arrived before then
    quint64 Tx_Count = 0;        // frames sent, to tell a send made while frames are handed on
    QTimer *Quiet_Timer = nullptr;
    bool Quiet_Resend = false;
};

#endif
