#ifndef OPTION_INFO_WRITE_DIALOG_H
#define OPTION_INFO_WRITE_DIALOG_H

#include "link/link_exchange.h"
#include "link/serial_write_prefix.h"
#include "shell/radio_link_hooks.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QString>

class QTimer;
class Serial;

namespace Ui {
class Option_Info_Write_Dialog;
}

// Production tool: writes a radio's serial number and hardware version (its option-information
// block, link/serial_write_prefix.h) over the clone-protocol frame at 9600 baud.
class Option_Info_Write_Dialog : public QDialog, public Clone_Run_Results
{
    Q_OBJECT

public:
    explicit Option_Info_Write_Dialog(QWidget *parent = nullptr);
    ~Option_Info_Write_Dialog() override;

    static constexpr quint32 Option_Info_Addr = Option_Info_Address;
    static constexpr int Option_Info_Len = Option_Info_Block_Len;
    // Sent in front of the address of every write command; the radio takes no write without it.
    // The maker's value: /BATCH_UPDATE/SERIAL_WRITE_PREFIX, shared with the batch update.
    static QByteArray Write_Prefix();

    // "yyMMddhhmmsszzz" cut to 14 characters (hundredths of a second).
    static QString Auto_Serial_Number(const QDateTime &now);
    // The trailing digit run plus one, keeping its width (099 -> 100, 9 -> 10); "1" appended when
    // the text does not end in a digit.
    static QString Advance_Serial_Number(const QString &text);
    // The 32-byte block: mode 0 the serial number as a 64-bit big-endian number in bytes 0-7,
    // mode 1 its text in bytes 16-31; the hardware version's decimal digits as hex in bytes 8-10.
    static QByteArray Option_Info_Block(int mode, const QString &serial_number, int hw0, int hw1, int hw2);
    // Payload of the write command E8: prefix, address, length, block.
    static QByteArray Write_Command_Payload(const QByteArray &block);

    int Retry_Max_Times = 0;
    // 0 while a write runs, then Result_Done, Result_Time_Out or Result_Bad_Frame.
    int Result_Code = 0;

public slots:
    void on_pushButton_clicked();
    void timer_ComList_Check_UpDate();
    void Clone_Protocol(QString Rx_Frame);
    void Clone_Protocol_RX_0xE8(QString Rx_Frame);
    void on_comboBox_currentTextChanged(QString text);
    void on_spinBox_valueChanged(int value);
    void on_spinBox_2_valueChanged(int value);
    void on_spinBox_3_valueChanged(int value);
    void on_comboBox_2_currentTextChanged(QString text);
    void on_comboBox_2_currentIndexChanged(int index);
    void on_checkBox_checkStateChanged(Qt::CheckState state);
    void on_checkBox_stateChanged(int state);

private:
    enum class Setting_Widget { Hw_0, Hw_1, Hw_2, Mode };
    void Save_Batch_Update_Settings();
    void Setting_Changed(Setting_Widget widget);
    static unsigned Bit(Setting_Widget widget) { return 1u << unsigned(widget); }
    void Apply_Mode(int mode);

    Ui::Option_Info_Write_Dialog *ui;
    QTimer *Port_Timer = nullptr;
    bool Port_List_Ready = false;
    Serial *Com_Serial = nullptr;
    Link_Exchange Exchange;
    bool Settings_Ready = false;
    bool Write_Accepted = false;
    // The preparation (C0) is in flight: whatever answers it is not looked at.
    bool Preparing = false;
    unsigned Touched = 0; // the settings widgets the user changed
};

#endif
