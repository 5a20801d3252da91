// The batch update window's radios: the port watch, one worker per radio in its own thread, the
// device table, the workers' reports and questions, and the end of the workers.

#include "update/batch_update_dialog.h"

#include "link/serial.h"
#include "ui_batch_update_dialog.h"
#include "update/batch_update_process.h"

#include <QDeadlineTimer>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStyle>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// One timer drives both the port scan and the redraw, so a worker's report can take this long to
// show in the table.
constexpr int ComList_Period_Ms = 100;
// How long the destructor waits for all worker threads together.
constexpr int Shut_Down_Wait_Ms = 3000;
// The device table's port and state columns at their narrowest.
constexpr int Port_Column_Width = 50;
constexpr int State_Column_Width = 150;

const char Table_Sheet[] =
    "QTableWidget{ background-color: rgb(255, 255, 255); gridline-color: rgb(0, 0, 0); }"
    "QHeaderView::section{ color: rgb(56, 245, 250); background-color: rgb(0, 0, 0);"
    " border: 1px solid rgb(56, 245, 250); font-family: \"Segoe UI\"; font-size: 12pt; font-weight: bold; }"
    "QScrollBar:vertical{ width: 12px; background: transparent; }"
    "QScrollBar:horizontal{ height: 12px; background: transparent; }"
    "QScrollBar::handle{ background: rgb(160, 160, 160); border-radius: 5px; min-height: 20px; min-width: 20px; }"
    "QScrollBar::add-line, QScrollBar::sub-line{ width: 0px; height: 0px; }";
const char Bar_Chunk_Gradient[] =
    "QProgressBar::chunk{ border-radius: 4px; background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, "
    "y2:0.5, stop:0 rgb(0, 0, 255), stop:0.2 rgb(128, 0, 255), stop:0.4 rgb(255, 0, 0), stop:0.6 rgb(255, 165, 0), "
    "stop:0.8 rgb(255, 255, 0), stop:1 rgb(0, 200, 0)); }";

// The gradient is joined on after the arg calls, so placeholder replacement never touches it.
QString Bar_Sheet(const QString &text_colour, int point_size, bool bold)
{
    return QStringLiteral("QProgressBar{ border: 1px solid rgb(200, 200, 200); background-color: rgb(255, 255, 255);"
                          " text-align: center; color: %1; font-size: %2pt; font-weight: %3; }")
               .arg(text_colour)
               .arg(point_size)
               .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"))
           + QLatin1String(Bar_Chunk_Gradient);
}

// Text that is not wholly a number counts as 0, so "45%" gives 0 and not 45.
int Decimal_Or_Zero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// A thread's quit makes every later wait of its event loops return at once, so a worker that is
// still to see its stop order would spin in its waits: the quit is queued behind the worker's
// pending orders instead, and so takes effect only after them.
void Quit_After_Pending(Batch_Update_Process *worker, QThread *thread)
{
    if (!thread)
        return;
    // With the worker as context, the call runs in the worker's thread behind the orders already
    // queued there, and Qt drops it if the worker is deleted first.
    if (worker)
        QMetaObject::invokeMethod(worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
    else
        thread->quit();
}

// A status line names its port followed by ": ", so COM1 does not claim COM10's line.
bool Line_Of_Port(const QString &line, const QString &port)
{
    return line.startsWith(port + QStringLiteral(": "));
}

// Compares only what a row displays. The thread, the worker and the stop flags are left out, since
// they change nothing on screen. A new field shown in the table must be added here, or a change in
// it alone will not be drawn.
bool Same_Row(const Device_Info &a, const Device_Info &b)
{
    return a.ComPort == b.ComPort && a.App_Version == b.App_Version && a.Bootloader_Version == b.Bootloader_Version
           && a.Process_Time == b.Process_Time && a.Process_State == b.Process_State
           && a.Process_Percent == b.Process_Percent && a.Has_Failed_Step == b.Has_Failed_Step
           && a.Failed_Step == b.Failed_Step;
}

} // namespace

void Batch_Update_Dialog::Devices_Init()
{
    // The lists get their full length first, because the steps below reach the slots by index and
    // never append.
    Device_Info_List.resize(Device_Slots);
    Device_Info_Pre_List.resize(Device_Slots);
    Device_Progress_Bars.resize(Device_Slots);
    // In the order of Device_Update_State; the table's state column takes the longest of these
    // and of the failed steps.
    Process_State_Texts = QStringList{tr("等待中..."),  tr("固件校验..."),   tr("固件校验失败"),
                                      tr("连接中..."),  tr("连接成功"),      tr("MCU编程中..."),
                                      tr("FLASH编程中..."), tr("可选信息写入中..."), tr("升级成功"),
                                      tr("升级失败"),   tr("无需升级"),      QString()};
    // In the order of Update_Step: each names its step as failed, short enough for the column.
    Failed_Step_Texts = QStringList{tr("固件文件有误"), tr("数据文件有误"), tr("连接失败"),     tr("读取信息失败"),
                                    tr("版本比较失败"), tr("已取消"),       tr("型号不符"),     tr("固件写入失败"),
                                    tr("校验失败"),     tr("数据写入失败"), tr("序列号写入失败"), tr("重启失败")};
    // Must follow the two text lists, whose longest entry sets the width of the state column.
    Device_Table_Init();
    ComList_Timer = new QTimer(this);
    connect(ComList_Timer, &QTimer::timeout, this, &Batch_Update_Dialog::timer_ComList_Check_UpDate);
    ComList_Timer->start(ComList_Period_Ms);
    ComList_Serial = new Serial(this);
    Init_All_Device_Info();
    // Taking the snapshot after the reset makes both lists equal, and clearing the flag cancels
    // the redraw the reset asked for: the new cells are blank already.
    Refresh_All_Device_Info_Pre();
    Device_Info_Changed = false;
}

// Every worker is told to stop and its thread to quit; the threads get a bounded wait together,
// so no worker keeps a port open behind a closed window for longer than that.
void Batch_Update_Dialog::Workers_Shut_Down()
{
    // The threads are gathered apart from the slots, which are cleared in the loop. A thread
    // object deletes itself once finished, and QPointer then turns null instead of dangling.
    QList<QPointer<QThread>> threads;
    for (Device_Info &info : Device_Info_List) {
        // The stop order has to go out before the quit is queued, so that the worker meets it
        // first. A worker already told to stop is not told again.
        if (info.Process && !info.Stop_Requested)
            emit Thread_Stop(info.ComPort);
        if (info.Thread) {
            Quit_After_Pending(info.Process, info.Thread);
            threads.append(info.Thread);
        }
        // With its port name gone, a report still on its way finds no row to change.
        info = Device_Info();
    }
    // The deadline is shared: if the first thread takes 2500 ms to end, 500 ms remain for all the
    // others.
    QDeadlineTimer deadline(Shut_Down_Wait_Ms);
    for (const QPointer<QThread> &thread : threads) {
        if (thread)
            thread->wait(deadline);
    }
}

// Sets up the fixed parts of the table: headers, column widths and one item for each cell. It
// needs the state and step texts in place, while the progress bars come later from
// Init_All_Device_Info.
void Batch_Update_Dialog::Device_Table_Init()
{
    QTableWidget *table = ui->tableWidget;
    table->setColumnCount(6);
    table->setRowCount(Device_Slots);
    table->setHorizontalHeaderLabels(
        {tr("串口"), QStringLiteral("Bootloader"), QStringLiteral("Firmware"), tr("更新状态"), tr("更新进度"), tr("耗时")});
    QStringList numbers;
    for (int r = 1; r <= Device_Slots; ++r)
        numbers.append(QString::number(r));
    table->setVerticalHeaderLabels(numbers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setTabKeyNavigation(false);
    table->setAutoScroll(false);
    table->setTextElideMode(Qt::ElideMiddle);
    table->setCornerButtonEnabled(false);
    table->setStyleSheet(QLatin1String(Table_Sheet));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setFont(QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold));
    table->verticalHeader()->setFont(QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold));
    // Every column shows at once: the version columns as wide as their headers need in the
    // header font, the progress column takes what the others leave of the window's width.
    QHeaderView *header = table->horizontalHeader();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The port, state and time columns also as wide as their longest texts in the cells' largest font.
    table->setColumnWidth(0, qMax(Port_Column_Width, header->sectionSizeHint(0)));
    for (int column : {1, 2})
        table->setColumnWidth(column, qMax(header->defaultSectionSize(), header->sectionSizeHint(column)));
    int state_width = qMax(State_Column_Width, header->sectionSizeHint(3));
    // Measuring the translated texts keeps the longest state readable in any language of the
    // window.
    for (const QString &text : Process_State_Texts + Failed_Step_Texts)
        state_width = qMax(state_width, Cell_Text_Width(text));
    table->setColumnWidth(3, state_width);
    // Only a starting width: the stretch mode set below takes over.
    table->setColumnWidth(4, 400);
    // The sample stands for a long run: 8888888 ms is shown as "8888.89S", with all six
    // significant digits in use.
    table->setColumnWidth(5, std::max({header->defaultSectionSize(), header->sectionSizeHint(5),
                                       Cell_Text_Width(Process_Time_Text(8888888))}));
    // Adds up the widths of the other columns, so it has to come after they are set.
    Device_Table_Minimum_Width_Update();
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    for (int r = 0; r < Device_Slots; ++r) {
        table->setRowHeight(r, 28);
        for (int c = 0; c < 6; ++c) {
            // Device_Row_Draw uses these items without a null check, so each text cell must have
            // one before the first draw.
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
}

void Batch_Update_Dialog::Init_All_Device_Info()
{
    for (int slot = 0; slot < Device_Slots; ++slot) {
        // A slot with a live worker is only asked to stop and is freed when the finished notice
        // arrives. Clearing it here would let a second worker open the same port.
        if (Device_Info_List.at(slot).Process)
            Device_Info_Stop(slot, true);
        else
            Device_Info_Reset(slot);
        auto *bar = new QProgressBar;
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setAlignment(Qt::AlignCenter);
        // White text: a free row shows no percentage.
        bar->setStyleSheet(QStringLiteral("QProgressBar{ background-color: rgb(255, 255, 255); text-align: center;"
                                          " color: rgb(255, 255, 255); }"
                                          "QProgressBar::chunk{ background-color: rgb(0, 200, 0); }"));
        // The table takes ownership of the bar and deletes the one it had in that cell, so the
        // stored pointer must be replaced along with it.
        ui->tableWidget->setCellWidget(slot, 4, bar);
        Device_Progress_Bars[slot] = bar;
    }
    // A fresh bar shows 0: rows must be drawn again even where the slot kept its values.
    for (Device_Info &pre : Device_Info_Pre_List)
        pre.Process_Percent = -1;
    Device_Info_Changed = true;
}

// The second list holds the rows as last drawn; making it equal to the first means that nothing is
// waiting to be drawn.
void Batch_Update_Dialog::Refresh_All_Device_Info_Pre()
{
    Device_Info_Pre_List = Device_Info_List;
}

int Batch_Update_Dialog::Slot_Of(const QString &port) const
{
    // Free slots have an empty port name, so without this test an empty argument would match the
    // first free one.
    if (port.isEmpty())
        return -1;
    for (int slot = 0; slot < Device_Slots; ++slot) {
        if (Device_Info_List.at(slot).ComPort == port)
            return slot;
    }
    return -1;
}

void Batch_Update_Dialog::timer_ComList_Check_UpDate()
{
    // A start or end of the automatic update sets the change flag, so the rows are compared with
    // what is drawn even if no worker has reported anything.
    if (Auto_Update_Running != Was_Running) {
        Was_Running = Auto_Update_Running;
        Device_Info_Changed = true;
    }
    // While the update is off, ports are neither added nor removed, but reports from workers still
    // winding down are drawn.
    if (!Auto_Update_Running) {
        if (Device_Info_Changed)
            Device_Info_Update_To_Tablewidget();
        return;
    }
    const QStringList ports = ComList_Serial->ComList_Check();
    for (int slot = 0; slot < Device_Slots; ++slot) {
        // A copy, because the removal below may clear the slot this name comes from.
        const QString port = Device_Info_List.at(slot).ComPort;
        if (!port.isEmpty() && !ports.contains(port))
            Device_Info_Delete_Device(port);
    }
    for (const QString &port : ports) {
        // A slot keeps its port name until its worker has ended. A radio that is unplugged and
        // comes back quickly therefore gets no second worker while the first still runs; a later
        // tick adds it once the slot is free.
        if (Slot_Of(port) < 0)
            Device_Info_Add_Device(port);
    }
    Device_Info_Update_To_Tablewidget();
}

void Batch_Update_Dialog::Device_Info_Add_Device(QString NewCom)
{
    int slot = -1;
    for (int i = 0; i < Device_Slots && slot < 0; ++i) {
        if (Device_Info_List.at(i).ComPort.isEmpty())
            slot = i;
    }
    // With all slots taken the port is passed over. It still has no slot at the next tick, so it
    // is tried again until one becomes free.
    if (slot < 0)
        return;
    Device_Info &info = Device_Info_List[slot];
    info = Device_Info();
    info.ComPort = NewCom;
    info.Process_State = Device_Update_State::Waiting;

    auto *thread = new QThread;
    // The worker gets no parent, since Qt refuses to move an object with a parent to another
    // thread. It is deleted through the thread's finished signal instead.
    auto *worker = new Batch_Update_Process(nullptr, NewCom);
    worker->moveToThread(thread);
    // These connections are matched by their text at run time: a changed parameter list on either
    // side still compiles, but the connection then fails with no more than a warning.
    connect(this, SIGNAL(NewCom_Update_Start(QString, QString, QStringList, bool, QString, bool, bool, bool, QString)),
            worker, SLOT(Batch_Update_Start(QString, QString, QStringList, bool, QString, bool, bool, bool, QString)));
    connect(worker, SIGNAL(Batch_Update_Report_Signal(QString, char, QString)), this,
            SLOT(Batch_Update_Report_Slot(QString, char, QString)));
    connect(this, SIGNAL(Thread_Stop(QString)), worker, SLOT(Thread_Stop(QString)));
    connect(worker, SIGNAL(Batch_Update_MsgBox_Request(QString, uchar, QString, QString, int, int)), this,
            SLOT(Batch_Update_MsgBox_Request_Slot(QString, uchar, QString, QString, int, int)));
    connect(this, SIGNAL(Batch_Update_MsgBox_Request_Result(QString, int)), worker,
            SLOT(Batch_Update_MsgBox_Request_Result_Slot(QString, int)));
    // The finished notice is queued behind the reports the worker sent before it, so its last
    // state is in the slot by the time the slot is released.
    connect(worker, SIGNAL(Batch_Update_Finished(QString)), this, SLOT(Batch_Update_Process_Finished_Slot(QString)),
            Qt::QueuedConnection);
    // The quit leads to finished, and finished deletes both the worker and the thread object.
    // Nothing else here deletes them, so a thread that is never told to quit would keep both
    // alive.
    connect(thread, SIGNAL(finished()), worker, SLOT(deleteLater()));
    connect(thread, SIGNAL(finished()), thread, SLOT(deleteLater()));
    info.Thread = thread;
    info.Process = worker;
    thread->start(QThread::InheritPriority);

    const Update_Order order = Update_Order_Get();
    // The signal goes to every connected worker, with the port as first argument to tell which one
    // is meant. The order is queued, so it waits in the new thread until its event loop runs.
    emit NewCom_Update_Start(NewCom, order.MCU_File_Name, order.Flash_File_List, order.Auto_Mode,
                             order.Target_Firmware_Version, order.Write_Option, order.Reboot, order.MCU_Version_Check,
                             order.Hardware_Version);
    Device_Info_Changed = true;
}

// The worker has ended only when its own finished notice arrives: its run-ended flag also holds
// before the queued start has reached it, and freeing the slot then would let a second worker
// take the port while the first still runs.
void Batch_Update_Dialog::Device_Info_Stop(int slot, bool remove)
{
    if (slot < 0 || slot >= Device_Slots)
        return;
    Device_Info &info = Device_Info_List[slot];
    // A wish to remove the row sticks: a later stop without it, such as the one after a final
    // state, does not take it back.
    info.Remove_When_Ended = info.Remove_When_Ended || remove;
    // With no worker there will be no finished notice, so the slot is ended at once.
    if (!info.Process) {
        Device_Info_End(slot);
        return;
    }
    // The port watch asks again at each tick while a lost port's worker is ending; the flag keeps
    // that to a single stop order.
    if (!info.Stop_Requested) {
        info.Stop_Requested = true;
        emit Thread_Stop(info.ComPort);
    }
}

void Batch_Update_Dialog::Device_Info_End(int slot)
{
    Device_Info &info = Device_Info_List[slot];
    // Has to come before the slot is cleared, as it needs both pointers.
    Quit_After_Pending(info.Process, info.Thread);
    if (info.Remove_When_Ended) {
        Device_Info_Reset(slot);
    } else {
        // The row keeps its port, state and versions, so the result stays readable. The port also
        // still counts as known, so the same radio is not updated a second time until it has been
        // unplugged.
        info.Thread = nullptr;
        info.Process = nullptr;
        info.Stop_Requested = false;
        info.Remove_When_Ended = false;
    }
    Device_Info_Changed = true;
}

void Batch_Update_Dialog::Device_Info_Reset(int slot)
{
    Device_Info_List[slot] = Device_Info();
}

void Batch_Update_Dialog::Batch_Update_Process_Finished_Slot(QString ComPort)
{
    QObject *from = sender();
    int slot = -1;
    for (int i = 0; i < Device_Slots && slot < 0; ++i) {
        const Device_Info &info = Device_Info_List.at(i);
        // The port name alone is not enough: an earlier worker's late notice could name a port
        // that a newer worker now holds, and would end the wrong run. Without a sender, as in a
        // direct call, the port decides.
        if (info.ComPort == ComPort && (!from || info.Process == from))
            slot = i;
    }
    if (slot < 0) {
        // A worker whose slot is gone still needs its thread ended.
        if (auto *worker = qobject_cast<Batch_Update_Process *>(from))
            Quit_After_Pending(worker, worker->thread());
        return;
    }
    Device_Info &info = Device_Info_List[slot];
    // A run that ends on its own without a final state has failed; left as it was, the row
    // would look in progress and refuse the close.
    if (!info.Remove_When_Ended && !Device_State_Final(info.Process_State)
        && info.Process_State != Device_Update_State::Firmware_Check_Failed)
        info.Process_State = Device_Update_State::Failed;
    Device_Info_End(slot);
}

void Batch_Update_Dialog::Device_Info_Delete_Device(QString DeleteCom)
{
    const int slot = Slot_Of(DeleteCom);
    if (slot < 0)
        return;
    // Shows "COM5: LOST!!!" for a lost COM5. The row itself stays until the worker has ended.
    Batch_Update_Report_Error_Event(DeleteCom, QStringLiteral("LOST!!!"));
    Device_Info_Stop(slot, true);
    Device_Info_Changed = true;
}

// ---- reports --------------------------------------------------------------------------------

void Batch_Update_Dialog::Batch_Update_Report_Slot(QString ComPort, char Report_Type, QString Report_String)
{
    // Each report arrives as text, and the handler for its type does the conversion. An unknown
    // type is ignored.
    switch (Report_Type) {
    case Batch_Update_Process::Normal_Event: Batch_Update_Report_Normal_Event(ComPort, Report_String); break;
    case Batch_Update_Process::Error_Event: Batch_Update_Report_Error_Event(ComPort, Report_String); break;
    case Batch_Update_Process::Percent: Batch_Update_Report_Process_Percent(ComPort, Report_String); break;
    case Batch_Update_Process::Device_State: Batch_Update_Report_Process_State(ComPort, Report_String); break;
    case Batch_Update_Process::Elapsed_Ms: Batch_Update_Report_Process_Time(ComPort, Report_String); break;
    case Batch_Update_Process::Bootloader_Version_Report:
        Batch_Update_Report_Bootloader_Version(ComPort, Report_String);
        break;
    case Batch_Update_Process::Firmware_Version_Report: Batch_Update_Report_App_Version(ComPort, Report_String); break;
    case Batch_Update_Process::Failed_Step_Report: Batch_Update_Report_Failed_Step(ComPort, Report_String); break;
    default: break;
    }
}

// Shows the latest message of any radio. A good message takes back an error only if that error
// came from the same port, so another radio's failure stays visible.
void Batch_Update_Dialog::Batch_Update_Report_Normal_Event(QString ComPort, QString Report_String)
{
    ui->label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    if (Line_Of_Port(ui->label_2->text(), ComPort))
        ui->label_2->clear();
    QString line = Report_String;
    const QString marker = QString::fromUtf8(Serial_Number_Marker);
    if (Report_String.contains(marker)) {
        QString rest = Report_String;
        // What is left after the marker is read as hexadecimal: "1F" puts 31 into the field, while
        // the message line keeps "1F". Text that cannot be read puts 0 into the field.
        rest.remove(marker);
        bool ok = false;
        const qulonglong number = rest.toULongLong(&ok, 16);
        ui->lineEdit_3->setText(QString::number(ok ? number : 0));
        line = tr("本机序列号：%1").arg(rest);
    }
    ui->label->setText(ComPort + QStringLiteral(": ") + line);
}

// The counterpart of the normal message: it clears that line if the same port wrote it, so one
// radio never shows both at once.
void Batch_Update_Dialog::Batch_Update_Report_Error_Event(QString ComPort, QString Report_String)
{
    if (Line_Of_Port(ui->label->text(), ComPort))
        ui->label->clear();
    ui->label_2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    ui->label_2->setText(ComPort + QStringLiteral(": ") + Report_String);
}

void Batch_Update_Dialog::Batch_Update_Report_Process_Percent(QString ComPort, QString Report_String)
{
    for (Device_Info &info : Device_Info_List) {
        // Free slots have an empty port name, so an empty name in a report must not match, or it
        // would write into all of them. The value is stored as reported and only brought into
        // 0..100 when the bar is drawn.
        if (!ComPort.isEmpty() && info.ComPort == ComPort)
            info.Process_Percent = Decimal_Or_Zero(Report_String);
    }
    Device_Info_Changed = true;
}

// The time is in milliseconds; Process_Time_Text turns it into seconds for the table.
void Batch_Update_Dialog::Batch_Update_Report_Process_Time(QString ComPort, QString Report_String)
{
    for (Device_Info &info : Device_Info_List) {
        if (!ComPort.isEmpty() && info.ComPort == ComPort)
            info.Process_Time = Decimal_Or_Zero(Report_String);
    }
    Device_Info_Changed = true;
}

void Batch_Update_Dialog::Batch_Update_Report_Process_State(QString ComPort, QString Report_String)
{
    Device_Update_State state;
    // A report that names no known state leaves the row as it was.
    if (!Device_State_From_Report(Report_String, &state))
        return;
    for (int slot = 0; slot < Device_Slots; ++slot) {
        if (ComPort.isEmpty() || Device_Info_List.at(slot).ComPort != ComPort)
            continue;
        Device_Info_List[slot].Process_State = state;
        // A final state ends the worker but keeps the row. The worker is released only later, when
        // its finished notice arrives.
        if (Device_State_Final(state))
            Device_Info_Stop(slot, false);
    }
    Device_Info_Changed = true;
}

// The version is kept as the text the worker sent, without any check of its form.
void Batch_Update_Dialog::Batch_Update_Report_Bootloader_Version(QString ComPort, QString Report_String)
{
    for (Device_Info &info : Device_Info_List) {
        if (!ComPort.isEmpty() && info.ComPort == ComPort)
            info.Bootloader_Version = Report_String;
    }
    Device_Info_Changed = true;
}

void Batch_Update_Dialog::Batch_Update_Report_App_Version(QString ComPort, QString Report_String)
{
    for (Device_Info &info : Device_Info_List) {
        if (!ComPort.isEmpty() && info.ComPort == ComPort)
            info.App_Version = Report_String;
    }
    Device_Info_Changed = true;
}

// The step is stored apart from the state, because a run can succeed although one step failed;
// Row_State_Text decides whether the step is shown.
void Batch_Update_Dialog::Batch_Update_Report_Failed_Step(QString ComPort, QString Report_String)
{
    Update_Step step;
    if (!Update_Step_From_Report(Report_String, &step))
        return;
    for (Device_Info &info : Device_Info_List) {
        if (!ComPort.isEmpty() && info.ComPort == ComPort) {
            info.Has_Failed_Step = true;
            info.Failed_Step = step;
        }
    }
    Device_Info_Changed = true;
}

void Batch_Update_Dialog::Batch_Update_MsgBox_Request_Slot(QString ComName, uchar Type, QString title, QString text,
                                                           int button0, int button1)
{
    const int slot = Slot_Of(ComName);
    // Each path through this slot sends a result, so a question that cannot be put to the user is
    // answered with No instead of being left open. That covers a lost port, a worker told to stop
    // or already gone, and any type other than 0.
    if (slot < 0 || Device_Info_List.at(slot).Stop_Requested || !Device_Info_List.at(slot).Process || Type != 0) {
        emit Batch_Update_MsgBox_Request_Result(ComName, QMessageBox::No);
        return;
    }
    // The box runs its own event loop, so the timer and the reports go on behind it and the slot
    // may be freed or reused before a button is pressed. For that reason only the port name is
    // used afterwards, not the slot number.
    const int pressed = QMessageBox::warning(this, title, text, QMessageBox::StandardButton(button0),
                                             QMessageBox::StandardButton(button1));
    emit Batch_Update_MsgBox_Request_Result(ComName, pressed);
}

// ---- table ----------------------------------------------------------------------------------

QString Batch_Update_Dialog::Process_Time_Text(int ms)
{
    // Six significant digits, not six decimals: 12345 ms gives "12.345S", and 1234567 ms gives
    // "1234.57S".
    return QString::number(ms / 1000.0, 'g', 6) + QLatin1Char('S');
}

void Batch_Update_Dialog::Device_Info_Update_To_Tablewidget()
{
    if (!Device_Info_Changed)
        return;
    // The flag spares an idle tick the comparison of all rows, and the comparison spares unchanged
    // rows a new style sheet. Any code that changes a slot must set the flag, or the change waits
    // until something else does.
    Device_Info_Changed = false;
    for (int slot = 0; slot < Device_Slots; ++slot) {
        if (Same_Row(Device_Info_List.at(slot), Device_Info_Pre_List.at(slot)))
            continue;
        Device_Info_Pre_List[slot] = Device_Info_List.at(slot);
        Device_Row_Draw(slot);
    }
}

// A port as its row shows it: COM7 as 7, a device path such as /dev/ttyACM0 by its name ttyACM0.
QString Batch_Update_Dialog::Port_Column_Text(const QString &port)
{
    QString text = QString(port).remove(QStringLiteral("COM"));
    if (text.startsWith(QLatin1String("/dev/")))
        text.remove(0, 5);
    return text;
}

// The width a cell needs for a text, in the table's font and in the cells' largest (a finished row's).
int Batch_Update_Dialog::Cell_Text_Width(const QString &text) const
{
    const QTableWidget *table = ui->tableWidget;
    int widest = 0;
    // The style does the measuring, so its cell margins are included. The bold 12 point font is
    // the one a finished row gets, and a column fitted to the smaller font would cut the text at
    // the end of a run.
    for (const QFont &font : {table->font(), QFont(QStringLiteral("Segoe UI"), 12, QFont::Bold)}) {
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.font = font;
        option.fontMetrics = QFontMetrics(font);
        option.text = text;
        option.features = QStyleOptionViewItem::HasDisplay;
        option.displayAlignment = Qt::AlignCenter;
        widest = qMax(widest, table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), table).width());
    }
    return widest + 1;
}

// Every column shows at once: the table is never narrower than its fixed columns and the
// progress column's header.
void Batch_Update_Dialog::Device_Table_Minimum_Width_Update()
{
    QTableWidget *table = ui->tableWidget;
    QHeaderView *header = table->horizontalHeader();
    int width = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width()
                + table->verticalScrollBar()->sizeHint().width() + header->sectionSizeHint(4);
    for (int column = 0; column < table->columnCount(); ++column) {
        // The progress column stretches with the window, so its current width is no minimum; only
        // its header counts. Adding its real width would keep the table from ever getting narrower
        // again.
        if (column != 4)
            width += table->columnWidth(column);
    }
    table->setMinimumWidth(width);
}

void Batch_Update_Dialog::Device_Row_Draw(int row)
{
    const Device_Info &info = Device_Info_List.at(row);
    QTableWidget *table = ui->tableWidget;
    QProgressBar *bar = Device_Progress_Bars.at(row);
    // Column 4 holds the progress bar, which is drawn on its own.
    const int text_columns[] = {0, 1, 2, 3, 5};
    if (info.ComPort.isEmpty()) {
        for (int c : text_columns) {
            table->item(row, c)->setText(QString());
            table->item(row, c)->setForeground(QColor(0, 0, 0));
        }
        bar->setValue(0);
        // White on white hides the percentage of a free row.
        bar->setStyleSheet(Bar_Sheet(QStringLiteral("rgb(255, 255, 255)"), 10, false));
        return;
    }
    const Device_Update_State state = info.Process_State;
    const bool good_end = state == Device_Update_State::Succeeded || state == Device_Update_State::Up_To_Date;
    const bool bad_end = state == Device_Update_State::Failed || state == Device_Update_State::Firmware_Check_Failed;
    const bool emphasised = good_end || bad_end;
    QColor colour(0, 0, 0);
    if (good_end)
        colour = QColor(85, 0, 255);
    else if (bad_end)
        colour = QColor(170, 0, 0);
    const QFont font(QStringLiteral("Segoe UI"), emphasised ? 12 : 10, emphasised ? QFont::Bold : QFont::Normal);
    // Indexed by column number, so the empty entry for the bar's column must stay, or the time
    // would land in the wrong place.
    const QString texts[] = {Port_Column_Text(info.ComPort), info.Bootloader_Version,
                             info.App_Version, Row_State_Text(info), QString(),
                             Process_Time_Text(info.Process_Time)};
    for (int c : text_columns) {
        QTableWidgetItem *item = table->item(row, c);
        item->setText(texts[c]);
        item->setForeground(colour);
        item->setFont(font);
    }
    // A port of another name than COMn (a device path) widens its column, so rows stay told apart.
    const int port_width = Cell_Text_Width(texts[0]);
    // The column only grows. A wider one also raises the table's minimum width, which is therefore
    // worked out again.
    if (port_width > table->columnWidth(0)) {
        table->setColumnWidth(0, port_width);
        Device_Table_Minimum_Width_Update();
    }
    // A reported value outside the range is drawn as an empty or a full bar: 130 shows as 100.
    bar->setValue(qBound(0, info.Process_Percent, 100));
    bar->setStyleSheet(Bar_Sheet(QStringLiteral("rgb(85, 0, 255)"), emphasised ? 12 : 10, emphasised));
}

QString Batch_Update_Dialog::Row_State_Text(const Device_Info &info) const
{
    // value() gives an empty text for a number outside the list instead of failing, so the texts
    // must stay in the order of the states.
    const QString state = Process_State_Texts.value(int(info.Process_State));
    if (!info.Has_Failed_Step)
        return state;
    // A failed run by the step that failed; an update in the radio whose restart failed by what
    // its user has to do. (The information read again after the update only refreshes the
    // versions shown.)
    if (info.Process_State == Device_Update_State::Failed)
        return Failed_Step_Texts.value(int(info.Failed_Step));
    // A success with any other failed step still shows as a plain success.
    if (info.Process_State == Device_Update_State::Succeeded && info.Failed_Step == Update_Step::Restart)
        return tr("需手动重启");
    return state;
}

// Gives a line for each slot in use, such as "COM7|state|45|12345", with the percentage as
// reported and the time in milliseconds. Free slots are left out, so a line's position is not its
// slot number. The state is the translated text and changes with the language.
QStringList Batch_Update_Dialog::Automation_State() const
{
    QStringList entries;
    for (const Device_Info &info : Device_Info_List) {
        if (info.ComPort.isEmpty())
            continue;
        const int number = int(info.Process_State);
        const QString state = number >= 0 && number < Process_State_Texts.size() ? Process_State_Texts.at(number)
                                                                                 : QStringLiteral("INVALID_STATE");
        QString entry = QStringLiteral("%1|%2|%3|%4").arg(info.ComPort, state, QString::number(info.Process_Percent),
                                                          QString::number(info.Process_Time));
        // The step that did not succeed follows as a fifth field.
        if (info.Has_Failed_Step)
            entry += QLatin1Char('|') + Failed_Step_Texts.value(int(info.Failed_Step));
        entries.append(entry);
    }
    return entries;
}

