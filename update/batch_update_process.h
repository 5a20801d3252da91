#ifndef BATCH_UPDATE_PROCESS_H
#define BATCH_UPDATE_PROCESS_H

#include "link/link_exchange.h"
#include "update/flash_dat_file.h"
#include "update/update_keys.h"
#include "update/update_report.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class Serial;

// The update of one radio on one port, run by its own worker object in its own thread: the
// bootloader exchange (firmware), the flash-data exchange, the version comparison, the serial
// number and the restart, with reports, device states and a progress log. The run is one slot
// call; frames, stops and answers reach the worker inside the run's waits.
class Batch_Update_Process : public QObject
{
    Q_OBJECT

public:
    Batch_Update_Process(QObject *parent, const QString &port);
    ~Batch_Update_Process() override;

    // Report types of Batch_Update_Report_Signal.
    enum Report_Type : char { Normal_Event = 0, Error_Event = 1, Percent = 2, Device_State = 3, Elapsed_Ms = 4,
                              Bootloader_Version_Report = 5, Firmware_Version_Report = 6,
                              Failed_Step_Report = 7 };
    static constexpr int Question_Pending = 255;
    static constexpr int Answer_Yes = 0x4000;
    static constexpr int Answer_No = 0x10000;

    // Read by the dialog from its own thread.
    bool Is_Run_Ended() const { return Run_Ended.load(); }
    QString Log_Path() const { return Progress_Log_Path; }

    // Progress log file name of a run started at this time on this port.
    static QString Progress_Log_File_Name(const QDateTime &start, const QString &port);

    // The percent split between firmware and flash by the general speeds; sets the two ends.
    void Progress_Range_Estimate(bool has_firmware, bool has_flash);
    int Firmware_Percent_End_Value() const { return Firmware_Percent_End; }
    int Flash_Percent_End_Value() const { return Flash_Percent_End; }
    void Set_Byte_Counts(quint64 firmware, quint64 flash)
    {
        Firmware_Total_Bytes = firmware;
        Flash_Total_Bytes = flash;
    }
    void Report_Process_Percent(quint32 percent);

signals:
    void Batch_Update_Report_Signal(QString ComPort, char Report_Type, QString Report_String);
    void Batch_Update_MsgBox_Request(QString ComPort, uchar Type, QString title, QString text, int button0,
                                     int button1);
    void Batch_Update_Finished(QString ComPort);

public slots:
    void Batch_Update_Start(QString ComPort, QString MCU_File_Name, QStringList Flash_File_List, bool Auto_Mode,
                            QString Target_Firmware_Version, bool Write_Option, bool Reboot, bool MCU_Version_Check,
                            QString Hardware_Version);
    void Thread_Stop(QString ComName);
    void Batch_Update_MsgBox_Request_Result_Slot(QString ComName, int button);

    void normal_event_reports(QString event);
    void error_event_reports(QString event);

    // Dispatchers of the two exchanges, connected to the serial object's frames one at a time.
    void MCU_Program_OP_Waiting_Connect_Protocol(QString Rx_Frame);
    void MCU_Program_OP_Read_Info_Protocol(QString Rx_Frame);
    void MCU_Program_OP_Update_Firmware_Protocol(QString Rx_Frame);
    void EEPROM_FLASH_Program_OP_Protocol(QString Rx_Frame);

private:
    void Run();
    bool Firmware_Load();
    bool Firmware_Part();
    bool Flash_Part(bool info_read);
    bool Finishing_Steps();
    bool Connect_And_Read_Info();
    bool Read_Device_Info();
    bool Compare_With_Package(bool *write_firmware, bool *flash_left);
    bool Ask(const QString &title, const QString &text);
    // A question before the firmware write: false on a stop, or when the answer is No (the run
    // then fails with refused).
    bool Version_Question(const QString &title, const QString &text, const QString &refused);
    // One wait of the run: 50 ms slices of event processing while busy() holds; false on a stop.
    bool Wait_While(const std::function<bool()> &busy);
    // A dispatcher of the radio's frames for one exchange.
    using Frame_Handler = void (Batch_Update_Process::*)(QString);
    // One exchange with the radio: status becomes busy, begin() sends the first frame (none when
    // the radio speaks first), and the handler takes the replies until it moves status on, making
    // at most the given number of requests (resends aside). True when it ends at done; false on a
    // stop, and after failed() when it ends anywhere else.
    bool Exchange(Frame_Handler handler, int &status, int busy, int done, int requests,
                  const std::function<void()> &begin, const std::function<void()> &failed);
    // The step that did not succeed, for the radio's row.
    void Report_Failed_Step(Update_Step step);
    // A step failed and the run ends without a final state: the step and the error.
    void Step_Failed(Update_Step step, const QString &error);
    // The run has failed at a step: the step, the error (when there is one), the failed state and
    // the time.
    void Run_Failed(Update_Step step, const QString &error = QString());
    void Write_Failed(Update_Step step);
    void Report_Up_To_Date();
    void Update_Finish();

    // The receive check and the retry rule: the un-escaped frame that answers the request in flight
    // (its parts in *checked); "ERROR:..." once the step has failed (the resends are used up); or
    // empty when nothing is to be done: a frame left over from an earlier request, dropped, or a
    // time-out or bad reply after which the request went again.
    QString MCU_Program_Protocol_Check(const QString &Rx_Frame, Clone_Frame::Rx_Frame *checked);
    // Sends the frame in flight again; false, and the count starts again, once the resends are
    // used up.
    bool Resend_In_Flight();
    // A reply that cannot be used: the request goes again while the resends allow; true, with the
    // step failed (status), once they are used up.
    bool Reply_Refused(int &status);
    void Send_Command_Frame(const QString &command_hex, const QString &payload_hex);
    void Send_Packet(int index);
    void Request_Info_Item(int item, const QString &time_field);

    void Read_Info_RX_0C();
    void Read_Info_RX_1C(const QByteArray &payload);
    void Firmware_RX_2C();
    void Firmware_RX_3C(const QByteArray &payload);

    bool Flash_Range_Read(quint32 start, quint32 end, QByteArray *out);
    void Flash_Range_Request();
    void Flash_Read_Request();
    bool Flash_Block_Send();
    void Flash_Write_End();
    void Flash_RX_E2();
    void Flash_RX_E3();
    void Flash_RX_E4(const QByteArray &payload);
    void Flash_RX_E5();
    void Flash_RX_E6(const Clone_Frame::Rx_Frame &frame);

    void Report(char type, const QString &text);
    void Report_State(Device_Update_State state);
    void Report_Time();
    qint64 Elapsed_Ms_Since_Start() const;
    void Progress_Log_Write(const QString &level, const QString &event);
    Update_Event_Sink Event_Sink();

    QString ComPort;
    Serial *Serial_Port = nullptr;
    QString MCU_File_Name;
    QString Flash_File_Name;
    QStringList Flash_File_List;
    bool Auto_Mode = false;
    QString Target_Firmware_Version;
    bool Write_Option = false;
    bool Reboot = false;
    QString Hardware_Version;
    bool Stop_Request = false;
    std::atomic<bool> Run_Ended{true};
    bool Finished_Sent = true;
    int MsgBox_Result = Answer_No;
    QString Expected_E6_Ack;
    // Whether the end frame of the current read or write is out: only then does an E5 end it.
    bool Flash_End_Sent = false;
    QDateTime Start_Time;
    QDateTime Phase_Start_Time;
    // The request in flight, its resends and the replies it takes.
    Link_Exchange Link;
    Clone_Frame::Reply_Key Asked;   // what answers the request in flight
    bool Asking = false;            // false while the radio is to speak unasked
    int Requests_Left = 0;          // requests the step in hand may still make
    int *Step_Status = nullptr;     // the state the step in hand moves on, while it is busy
    int Step_Busy = 0;
    quint32 Retry_Max = 5;
    quint32 Connect_Count = 0;
    QString Connect_Time;
    QString Firmware_Hex;
    QStringList Firmware_Packets;
    int Packet_Count = 0;
    int Packet_Index = 0;
    quint32 Percent_Max = 0;
    quint64 Firmware_Total_Bytes = 0;
    quint64 Flash_Total_Bytes = 0;
    QString Packet_Count_Text;
    QString Packet_Key;
    QString Device_Model;
    QString Device_Firmware_Version;
    QString Bootloader_Version;
    bool MCU_Version_Check = false;
    int MCU_OP_Status = 0;
    int Flash_OP_Status = 0;
    quint32 Flash_Start_Address = 0;
    quint32 Flash_End_Address = 0;
    quint32 Flash_Next_Address = 0;
    quint32 Flash_Request_Length = 0;
    int Flash_Read_Chunk = 32;
    QByteArray Flash_Read_Buffer;
    int Flash_Write_Block_Max = 512;
    QVector<Flash_Dat_Record> Flash_Write_Blocks;
    int Flash_Block_Index = 0;
    quint32 Flash_Block_Size = 0;
    quint64 Flash_Acked_Bytes = 0;
    quint8 Firmware_Percent_End = 0;
    quint8 Flash_Percent_End = 0;
    quint32 Flash_Percent_From = 0;
    quint32 Flash_Percent_To = 0;
    QDateTime Flash_File_Start_Time;
    QString Progress_Log_Path;
    QVector<Flash_Dat_File> Flash_Dat_Files;
    Update_Keys Keys;
};

#endif
