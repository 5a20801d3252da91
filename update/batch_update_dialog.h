#ifndef BATCH_UPDATE_DIALOG_H
#define BATCH_UPDATE_DIALOG_H

#include "update/update_plan.h"
#include "update/update_report.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class Batch_Update_Process;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class Serial;
class Ui_Batch_Update_Dialog;

// One radio of a batch update: its port, what it reported and its worker.
struct Device_Info
{
    QString ComPort;   // empty: free slot
    QString Bootloader_Version;
    QString App_Version;
    Device_Update_State Process_State = Device_Update_State::Free;
    bool Has_Failed_Step = false;   // a step of the run did not succeed (report type 7)
    Update_Step Failed_Step = Update_Step::Firmware_File;
    int Process_Percent = 0;
    int Process_Time = 0;
    QThread *Thread = nullptr;
    Batch_Update_Process *Process = nullptr;
    bool Stop_Requested = false;
    bool Remove_When_Ended = false;
};

struct Flash_File_Row
{
    QFrame *Line = nullptr;
    QLabel *Label = nullptr;
    QLineEdit *Edit = nullptr;
    QPushButton *Browse_Button = nullptr;
    QPushButton *Clear_Button = nullptr;
};

// The batch update window: the choice of a firmware file and up to eight flash-data files (or a
// version package), and the automatic run that gives every radio found on the cable ports its own
// worker in its own thread.
class Batch_Update_Dialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QStringList batchUpdateAutomationState READ Automation_State)

public:
    static constexpr int Device_Slots = 16;
    static constexpr int Flash_Rows = Update_Plan::Flash_Rows;

    explicit Batch_Update_Dialog(QWidget *parent = nullptr);
    ~Batch_Update_Dialog() override;

    bool Auto_Mode_Selected() const;
    QString MCU_File_Name_Get() const;
    QStringList Flash_File_List_Get() const;
    void Option_Controls_Set_Enabled(bool enabled);
    void File_Area_Update();
    bool Firmware_File_Check(const QString &path);
    void Flash_File_Row_Set(const QString &path, int n);
    void Flash_File_Row_Clear(int n);

    static bool Is_Firmware_File(const QString &path);
    static bool Is_Flash_Data_File(const QString &path);
    bool Drop_Files_Acceptable(const QMimeData *mime) const;

    QStringList Automation_State() const;
    // What the row's state column says: the state; for a failed run, the step that failed; for an
    // update whose restart failed, that the radio is to be restarted by hand.
    QString Row_State_Text(const Device_Info &info) const;
    const Device_Info &Device(int slot) const { return Device_Info_List.at(slot); }
    const QVector<Flash_File_Row> &Rows() const { return Flash_File_Rows; }
    QComboBox *Version_Combo() const { return firmwareVersionComboBox; }
    bool Is_Auto_Update_Running() const { return Auto_Update_Running; }
    // Time column text: milliseconds as seconds, "12.345S".
    static QString Process_Time_Text(int ms);
    // Port column text: COM7 as 7, a device path by its name (/dev/ttyACM0 as ttyACM0).
    static QString Port_Column_Text(const QString &port);
    // Busy for the close rule: a slot with a port and a worker, a thread, a pending stop or an
    // updating state.
    bool Close_Refused() const;

signals:
    void NewCom_Update_Start(QString ComPort, QString MCU_File_Name, QStringList Flash_File_List, bool Auto_Mode,
                             QString Target_Firmware_Version, bool Write_Option, bool Reboot, bool MCU_Version_Check,
                             QString Hardware_Version);
    void Thread_Stop(QString ComPort);
    void Batch_Update_MsgBox_Request_Result(QString ComName, int Button);

public slots:
    void Batch_Update_Report_Slot(QString ComPort, char Report_Type, QString Report_String);
    void Batch_Update_Report_Normal_Event(QString ComPort, QString Report_String);
    void Batch_Update_Report_Error_Event(QString ComPort, QString Report_String);
    void Batch_Update_Report_Process_Percent(QString ComPort, QString Report_String);
    void Batch_Update_Report_Process_State(QString ComPort, QString Report_String);
    void Batch_Update_Report_Process_Time(QString ComPort, QString Report_String);
    void Batch_Update_Report_Bootloader_Version(QString ComPort, QString Report_String);
    void Batch_Update_Report_App_Version(QString ComPort, QString Report_String);
    void Batch_Update_Report_Failed_Step(QString ComPort, QString Report_String);
    void Batch_Update_MsgBox_Request_Slot(QString ComName, uchar Type, QString title, QString text, int button0,
                                          int button1);
    void Batch_Update_Process_Finished_Slot(QString ComPort);
    void timer_ComList_Check_UpDate();
    void Init_All_Device_Info();
    void Refresh_All_Device_Info_Pre();
    void Device_Info_Add_Device(QString NewCom);
    void Device_Info_Delete_Device(QString DeleteCom);
    void Device_Info_Update_To_Tablewidget();
    void reject() override;

private slots:
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void on_pushButton_8_clicked();
    void on_checkBox_2_stateChanged(int state);
    void on_checkBox_stateChanged(int state);
    void on_checkBox_3_stateChanged(int state);
    void on_spinBox_valueChanged(int value);
    void on_spinBox_2_valueChanged(int value);
    void on_spinBox_3_valueChanged(int value);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The file choice (batch_update_file_choice.cpp).
    void File_Choice_Init();
    // Connected in code: the combo box is built after the form.
    void on_firmwareVersionComboBox_currentIndexChanged(int index);
    void Version_Combo_Create();
    QLabel *Create_Row_Label(const QString &text);
    void Firmware_Package_Scan();
    void Flash_Rows_Build();
    void Flash_Row_Browse(int n);
    void Flash_File_Rows_Update();
    void File_Mode_Texts_Update();
    // The file rows show the plan's texts.
    void File_Texts_Show();
    // What a radio found now is to be given: the plan with the option widgets' values.
    Update_Order Update_Order_Get() const;
    void Options_Load();
    void Save_Target_Version();
    void Drop_Action_Accept(QDropEvent *event);

    // The radios (batch_update_devices.cpp).
    void Devices_Init();
    void Device_Table_Init();
    void Device_Info_Stop(int slot, bool remove);
    void Device_Info_End(int slot);
    void Device_Info_Reset(int slot);
    int Slot_Of(const QString &port) const;
    void Device_Row_Draw(int row);
    int Cell_Text_Width(const QString &text) const;
    void Device_Table_Minimum_Width_Update();
    void Workers_Shut_Down();

    Ui_Batch_Update_Dialog *ui;
    Update_Plan Plan;
    QComboBox *firmwareVersionComboBox = nullptr;
    QVector<Flash_File_Row> Flash_File_Rows;
    bool Auto_Update_Running = false;
    bool Was_Running = false;

    QVector<Device_Info> Device_Info_List;
    QVector<Device_Info> Device_Info_Pre_List;
    QVector<QProgressBar *> Device_Progress_Bars;
    bool Device_Info_Changed = false;
    QStringList Process_State_Texts;
    QStringList Failed_Step_Texts;
    QTimer *ComList_Timer = nullptr;
    Serial *ComList_Serial = nullptr;
};

#endif
