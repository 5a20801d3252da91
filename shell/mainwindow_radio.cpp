// Reading and writing the radio.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "image/data_file_read_write.h"
#include "shell/radio_link_hooks.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QDateTime>
#include <QMessageBox>

namespace {

// Passed unchanged to the link's SP_Read and SP_Write, so both directions run at the same speed.
constexpr int Radio_Baud = 921600;

// Gives the length in seconds with at most six significant digits: 83456 ms becomes 83.456, while
// 1234567 ms is rounded to 1234.57.
QString Seconds_Between(const QDateTime &start, const QDateTime &end)
{
    return QString::number(double(start.msecsTo(end)) / 1000.0, 'g', 6);
}

// The port timer scans every 500 ms; a scan of the last second spares the run its own.
constexpr qint64 Cable_Ports_Fresh_Ms = 1000;

// Opens the settings anew at each call, so a port chosen since the last run is the one used. With
// no stored port the result is an empty string.
QString Stored_Port()
{
    System_Config settings;
    return settings.value(Settings_Key::PORT()).toString();
}

} // namespace

// Null when the link has registered no form factory. Callers must test for it; a read without a
// form ends as Result_No_Port.
QWidget *MainWindow::New_Progress_Form(int mode)
{
    const auto &create = Radio_Link().Create_Progress_Form;
    return create ? create(this, mode) : nullptr;
}

// Ignored while no form is open or the link lacks the hook; calling an empty std::function would
// throw.
void MainWindow::Set_Process_Status(const QString &status, int percent)
{
    if (Progress_Form && Radio_Link().Set_Process_Status)
        Radio_Link().Set_Process_Status(Progress_Form, status, percent);
}

void MainWindow::Unlock_After_Radio_Run()
{
    // The pointer is cleared after the delete because Set_Process_Status tests it, and a second
    // call here must not delete the form again.
    if (Progress_Form) {
        Progress_Form->close();
        delete Progress_Form;
        Progress_Form = nullptr;
    }
    Clear_Window_Tint();
    Unlock_Window();
}

void MainWindow::Offer_Cable_Ports(QWidget *form) const
{
    // A scan 999 ms old is still handed over, one 1000 ms old is not. isValid is asked first
    // because a timer that was never started has no meaningful age.
    if (form && Radio_Link().Use_Cable_Ports && Cable_Ports_Scanned.isValid()
        && Cable_Ports_Scanned.elapsed() < Cable_Ports_Fresh_Ms)
        Radio_Link().Use_Cable_Ports(form, Cable_Ports);
}

// Turns the result code of a run into the box the user sees. The seconds appear only with
// Result_Done, so callers pass an empty string for the other codes.
void MainWindow::Show_Radio_Run_Box(bool write, int result, const QString &seconds)
{
    // The run's own box has said why it never began.
    if (result == Clone_Run_Results::Result_Settings_Refused)
        return;
    QString title;
    QString text;
    switch (result) {
    case Clone_Run_Results::Result_Done:
        if (write) {
            title = tr("写频成功!   耗时【") + seconds + tr("】秒");
            text = tr("     成功从将所有数据写入设备!     ");
        } else {
            title = tr("读频成功!   耗时【") + seconds + tr("】秒");
            text = tr("     成功从设备中读取所有数据!     ");
        }
        break;
    case Clone_Run_Results::Result_No_Port:
        title = tr("查找设备失败");
        text = tr("找不到可用设备，请检测串口连接以及设备供电状态!");
        break;
    case Clone_Run_Results::Result_Cancelled:
        title = tr("用户取消");
        text = write ? tr("用户取消写频操作！") : tr("用户取消读频操作！");
        break;
    case Clone_Run_Results::Result_Wrong_Password:
        title = tr("密码错误");
        text = write ? tr("写频密码输入有误，请重新启动写频！") : tr("读频密码输入有误，请重新启动读频！");
        break;
    case Clone_Run_Results::Result_File_Failed:
        // The run's trouble was on this computer, not on the cable.
        title = write ? tr("写频失败") : tr("读频失败");
        text = tr("无法读写工作文件 %1，请检查程序所在文件夹是否可写、磁盘空间是否足够！")
                   .arg(DATA_FILE_READ_WRITE::Working_File_Name());
        break;
    // Codes without a case of their own, such as Result_Open_Failed, Result_Time_Out and
    // Result_Bad_Frame, share the general failure text. Result_Not_Confirmed is told apart only
    // for a write.
    default:
        if (write && result == Clone_Run_Results::Result_Not_Confirmed) {
            title = tr("写频未确认");
            text = tr("无法确认数据已全部写入设备，请重新写频！");
        } else if (write) {
            title = tr("写频失败");
            text = tr("写入数据失败，请检测串口连接以及设备供电状态!");
        } else {
            title = tr("读频失败");
            text = tr("读取数据失败，请检测串口连接以及设备供电状态!");
        }
        break;
    }
    QMessageBox::about(this, title, text);
}

// Reads the radio through the link's SP_Read on the progress form, then loads the working file
// into the document. The load is reached only with Result_Done; with another code the slot shows
// the reason and returns before it.
void MainWindow::on_action_5_triggered()
{
    if (Window_Locked())
        return;
    // A named local, so the hold lasts until the slot returns, whichever return is taken.
    const Window_Hold hold(this, true);
    // The read writes the working file, which this run may not touch.
    if (Run_Folder.What != RUN_FOLDER_LOCK::Held) {
        QMessageBox::warning(this, tr("读频失败"), Run_Folder_Fault(), QMessageBox::Ok);
        return;
    }
    const QDateTime start = QDateTime::currentDateTime();
    Set_Window_Tint();
    Progress_Form = New_Progress_Form(0);
    Offer_Cable_Ports(Progress_Form);
    Ensure_Radio_Info_Form();
    QWidget *info = Page(Radio_Info_Page);
    // A connection by SIGNAL and SLOT strings is checked only at run time, so the slot is looked
    // up first and a page without it is left unconnected. The page must have been ensured before
    // Page is asked for it.
    if (Progress_Form && info && info->metaObject()->indexOfSlot("Clone_Read_Write_Notice_Get(QString)") >= 0)
        connect(Progress_Form, SIGNAL(Clone_Read_Write_Notice(QString)), info, SLOT(Clone_Read_Write_Notice_Get(QString)));
    // This value stands when there is no form or no SP_Read hook, so the user is told that no
    // device was found.
    int result = Clone_Run_Results::Result_No_Port;
    if (Progress_Form && Radio_Link().SP_Read) {
        Progress_Form->show();
        result = Radio_Link().SP_Read(Progress_Form, Stored_Port(), Radio_Baud);
    }

    // On failure the box comes before the unlocking: the window stays locked and the form stays
    // open until the user closes the box.
    if (result != Clone_Run_Results::Result_Done) {
        ui->centralwidget->show();
        Show_Radio_Run_Box(false, result, QString());
        Unlock_After_Radio_Run();
        return;
    }
    // Taken before the load, so the reported time covers building the form and the transfer but
    // not filling the pages.
    const QDateTime end = QDateTime::currentDateTime();
    Unlock_After_Radio_Run();
    ui->centralwidget->show();
    // A working file that does not load means nothing was read: say so instead of reporting success.
    bool load_failed = false;
    Set_Windows_Data_From_SP_Read(Working_File_Path(), false, &load_failed);
    if (load_failed) {
        qWarning("on_action_5_triggered: the memory read from the radio does not load; the document is unchanged");
        Show_Radio_Run_Box(false, Clone_Run_Results::Result_File_Failed, QString());
        return;
    }
    Show_Radio_Run_Box(false, result, Seconds_Between(start, end));
}

// Saves the pages into the working file, then has the link write it to the radio. Missing data or
// an incomplete document ends the command before the tint and the form appear, so those returns
// have nothing to undo.
void MainWindow::on_action_8_triggered()
{
    if (Window_Locked())
        return;
    const Window_Hold hold(this, true);
    // The pointer is tested before Is_Loaded is called on it. A known cause is added to the text
    // on a line of its own.
    if (!Read_Wirte_Temp_File || !Read_Wirte_Temp_File->Is_Loaded()) {
        QString text = tr("数据尚未加载，无法写频。");
        const QString cause = Not_Loaded_Cause();
        if (!cause.isEmpty())
            text += QLatin1Char('\n') + cause;
        QMessageBox::warning(this, tr("写频失败"), text, QMessageBox::Ok);
        return;
    }
    // The radio would keep its old memory where the document has none, and be told all was written.
    const QString incomplete = Incomplete_Document_Text();
    if (!incomplete.isEmpty()) {
        QMessageBox::warning(this, tr("写频失败"), incomplete + QLatin1Char('\n') + tr("无法写频。"), QMessageBox::Ok);
        return;
    }
    // The clock starts before the pages are saved, so the time reported for a write includes that
    // step.
    const QDateTime start = QDateTime::currentDateTime();
    Set_Window_Tint();
    Progress_Form = New_Progress_Form(1);
    Offer_Cable_Ports(Progress_Form);
    if (Progress_Form)
        Progress_Form->show();
    const QString port = Stored_Port();
    // Stays Result_File_Failed when the save fails, which leads to the box about the working file.
    // After a good save, a missing form or SP_Write hook gives Result_No_Port instead.
    int result = Clone_Run_Results::Result_File_Failed;
    // A working file that could not be brought up to date must not go to the radio.
    if (Save_Windows_Data_To_File(Working_File_Path()))
        result = Progress_Form && Radio_Link().SP_Write ? Radio_Link().SP_Write(Progress_Form, port, Radio_Baud)
                                                       : int(Clone_Run_Results::Result_No_Port);
    else
        qWarning("on_action_8_triggered: the pages could not be saved into the working file; nothing is written");
    ui->centralwidget->show();
    QString seconds;
    if (result == Clone_Run_Results::Result_Done)
        seconds = Seconds_Between(start, QDateTime::currentDateTime());
    Show_Radio_Run_Box(true, result, seconds);
    Unlock_After_Radio_Run();
}
