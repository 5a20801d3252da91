#include "update/batch_update_dialog.h"

#include "link/serial.h"
#include "shell/page_registry.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "ui_batch_update_dialog.h"
#include "update/batch_update_process.h"
#include "update/firmware_file.h"
#include "update/update_keys.h"
#include "update/versions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

const char Firmware_Folder[] = "./Firmware/";
const char Flash_Data_Folder[] = "./Flash Data/";
const char Serial_Number_Marker[] = "[本机序列号]:";
constexpr int Firmware_Path_Role = Qt::UserRole + 1;
constexpr int Data_Paths_Role = Qt::UserRole + 2;
constexpr int ComList_Period_Ms = 100;
// How long the destructor waits for all worker threads together.
constexpr int Shut_Down_Wait_Ms = 3000;

const char Caption_Sheet[] = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);";
const char Combo_Sheet[] =
    "QComboBox{   border:0px;   background-color: rgb(255, 255, 255);   color: rgb(0, 0, 0);   padding-left: 4px;}";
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

QString Bar_Sheet(const QString &text_colour, int point_size, bool bold)
{
    return QStringLiteral("QProgressBar{ border: 1px solid rgb(200, 200, 200); background-color: rgb(255, 255, 255);"
                          " text-align: center; color: %1; font-size: %2pt; font-weight: %3; }")
               .arg(text_colour)
               .arg(point_size)
               .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"))
           + QLatin1String(Bar_Chunk_Gradient);
}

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
    if (worker)
        QMetaObject::invokeMethod(worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
    else
        thread->quit();
}

bool Same_Row(const Device_Info &a, const Device_Info &b)
{
    return a.ComPort == b.ComPort && a.App_Version == b.App_Version && a.Bootloader_Version == b.Bootloader_Version
           && a.Process_Time == b.Process_Time && a.Process_State == b.Process_State
           && a.Process_Percent == b.Process_Percent;
}

} // namespace

Batch_Update_Dialog::Batch_Update_Dialog(QWidget *parent) : QDialog(parent), ui(new Ui_Batch_Update_Dialog)
{
    ui->setupUi(this);
    setAcceptDrops(true);

    ui->pushButton_3->show();
    ui->pushButton_4->hide();
    ui->checkBox_2->setChecked(false);
    ui->spinBox->setEnabled(false);
    ui->spinBox_2->setEnabled(false);
    ui->spinBox_3->setEnabled(false);
    ui->lineEdit_3->setEnabled(false);
    const QList<QWidget *> options{ui->label_7, ui->lineEdit_3, ui->label_8, ui->spinBox, ui->label_3,
                                   ui->spinBox_2, ui->label_4, ui->spinBox_3, ui->checkBox_2, ui->checkBox,
                                   ui->checkBox_3, ui->line, ui->line_2};
    for (QWidget *widget : options)
        widget->hide();
    ui->checkBox->setChecked(true);

    Version_Combo_Create();
    Flash_Rows_Build();
    // Return must not press a button: it would start a run again after a stop, or clear a row.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    Firmware_Package_Scan();
    Options_Load();
    File_Area_Update();
    setFixedSize(958, 700);

    Device_Info_List.resize(Device_Slots);
    Device_Info_Pre_List.resize(Device_Slots);
    Device_Progress_Bars.resize(Device_Slots);
    Device_Table_Init();
    ComList_Timer = new QTimer(this);
    connect(ComList_Timer, &QTimer::timeout, this, &Batch_Update_Dialog::timer_ComList_Check_UpDate);
    ComList_Timer->start(ComList_Period_Ms);
    ComList_Serial = new Serial(this);
    // In the order of Device_Update_State.
    Process_State_Texts = QStringList{tr("等待中..."),  tr("固件校验..."),   tr("固件校验失败"),
                                      tr("连接中..."),  tr("连接成功"),      tr("MCU编程中..."),
                                      tr("FLASH编程中..."), tr("可选信息写入中..."), tr("升级成功"),
                                      tr("升级失败"),   tr("无需升级"),      QString()};
    Init_All_Device_Info();
    Refresh_All_Device_Info_Pre();
    Device_Info_Changed = false;
}

Batch_Update_Dialog::~Batch_Update_Dialog()
{
    ComList_Timer->stop();
    Workers_Shut_Down();
    delete ComList_Serial;
    ComList_Serial = nullptr;
    delete ui;
}

// Every worker is told to stop and its thread to quit; the threads get a bounded wait together,
// so no worker keeps a port open behind a closed window for longer than that.
void Batch_Update_Dialog::Workers_Shut_Down()
{
    QList<QPointer<QThread>> threads;
    for (Device_Info &info : Device_Info_List) {
        if (info.Process && !info.Stop_Requested)
            emit Thread_Stop(info.ComPort);
        if (info.Thread) {
            Quit_After_Pending(info.Process, info.Thread);
            threads.append(info.Thread);
        }
        info = Device_Info();
    }
    QDeadlineTimer deadline(Shut_Down_Wait_Ms);
    for (const QPointer<QThread> &thread : threads) {
        if (thread)
            thread->wait(deadline);
    }
}

// ---- file choice ----------------------------------------------------------------------------

QLabel *Batch_Update_Dialog::Create_Row_Label(const QString &text)
{
    auto *label = new QLabel(this);
    label->setMinimumSize(136, 28);
    label->setMaximumSize(136, 32);
    label->setFont(QFont(QStringLiteral("Microsoft YaHei"), 11));
    label->setStyleSheet(QLatin1String(Caption_Sheet));
    label->setText(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setIndent(3);
    return label;
}

void Batch_Update_Dialog::Version_Combo_Create()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    QLabel *label = Create_Row_Label(tr("固件版本选择"));
    label->setFixedSize(110, 26);
    row->addWidget(label);
    firmwareVersionComboBox = new QComboBox(this);
    firmwareVersionComboBox->setObjectName(QStringLiteral("firmwareVersionComboBox"));
    firmwareVersionComboBox->setFixedSize(180, 26);
    firmwareVersionComboBox->setFont(QFont(QStringLiteral("Microsoft YaHei"), 11));
    firmwareVersionComboBox->setFrame(false);
    firmwareVersionComboBox->setStyleSheet(QLatin1String(Combo_Sheet));
    row->addWidget(firmwareVersionComboBox);
    ui->verticalLayout_3->insertLayout(4, row);
    ui->verticalLayout_3->insertStretch(0);
    ui->horizontalLayout_10->insertSpacing(2, 20);
    connect(firmwareVersionComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Batch_Update_Dialog::on_firmwareVersionComboBox_currentIndexChanged);
}

void Batch_Update_Dialog::Firmware_Package_Scan()
{
    const QSignalBlocker blocker(firmwareVersionComboBox);
    firmwareVersionComboBox->clear();
    for (const Version_Package &package : Version_Packages_Scan(Version_Package_Roots())) {
        firmwareVersionComboBox->addItem(package.Version);
        const int index = firmwareVersionComboBox->count() - 1;
        firmwareVersionComboBox->setItemData(index, package.Firmware_Path, Firmware_Path_Role);
        firmwareVersionComboBox->setItemData(index, package.Data_Paths, Data_Paths_Role);
    }
    firmwareVersionComboBox->addItem(tr("自定义"));
}

void Batch_Update_Dialog::Flash_Rows_Build()
{
    Flash_File_Rows.append({ui->line_25, ui->label_6, ui->lineEdit_2, ui->pushButton_7, ui->pushButton_8});
    for (int n = 2; n <= Flash_Rows; ++n) {
        Flash_File_Row row;
        row.Line = new QFrame(this);
        row.Line->setFrameShape(QFrame::HLine);
        row.Line->setFrameShadow(QFrame::Plain);
        row.Label = Create_Row_Label(tr("FLASH数据%1").arg(n));
        row.Edit = new QLineEdit(this);
        row.Edit->setReadOnly(true);
        row.Edit->setFont(ui->lineEdit_2->font());
        row.Edit->setStyleSheet(ui->lineEdit_2->styleSheet());
        row.Edit->setFrame(false);
        row.Edit->setMinimumSize(120, 28);
        row.Edit->setMaximumHeight(32);
        row.Edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.Browse_Button = new QPushButton(tr("选择"), this);
        row.Clear_Button = new QPushButton(tr("清空"), this);
        for (QPushButton *button : {row.Browse_Button, row.Clear_Button}) {
            button->setMinimumHeight(28);
            button->setMaximumHeight(32);
        }
        auto *layout = new QHBoxLayout;
        layout->setSpacing(ui->horizontalLayout_6->spacing());
        layout->addWidget(row.Label);
        layout->addWidget(row.Edit);
        layout->addWidget(row.Browse_Button);
        layout->addWidget(row.Clear_Button);
        ui->verticalLayout_files->addWidget(row.Line);
        ui->verticalLayout_files->addLayout(layout);
        for (QWidget *widget : {static_cast<QWidget *>(row.Line), static_cast<QWidget *>(row.Label),
                                static_cast<QWidget *>(row.Edit), static_cast<QWidget *>(row.Browse_Button),
                                static_cast<QWidget *>(row.Clear_Button)})
            widget->hide();
        connect(row.Browse_Button, &QPushButton::clicked, this, [this, n] { Flash_Row_Browse(n); });
        connect(row.Clear_Button, &QPushButton::clicked, this, [this, n] { Flash_File_Row_Clear(n); });
        Flash_File_Rows.append(row);
    }
}

bool Batch_Update_Dialog::Auto_Mode_Selected() const
{
    return firmwareVersionComboBox && firmwareVersionComboBox->currentIndex() >= 0
           && firmwareVersionComboBox->currentText() != tr("自定义");
}

QString Batch_Update_Dialog::MCU_File_Name_Get() const
{
    if (Auto_Mode_Selected())
        return firmwareVersionComboBox->currentData(Firmware_Path_Role).toString();
    return ui->lineEdit_1->text();
}

QStringList Batch_Update_Dialog::Flash_File_List_Get() const
{
    if (Auto_Mode_Selected())
        return firmwareVersionComboBox->currentData(Data_Paths_Role).toStringList();
    QStringList files;
    for (const Flash_File_Row &row : Flash_File_Rows) {
        if (!row.Edit->text().isEmpty())
            files.append(row.Edit->text());
    }
    return files;
}

bool Batch_Update_Dialog::Firmware_File_Check(const QString &path)
{
    if (path.isEmpty()) {
        ui->lineEdit_1->clear();
        if (!Auto_Mode_Texts_Shown)
            Manual_Firmware_Path.clear();
        return false;
    }
    const Firmware_Check_Status status = ::Firmware_File_Check(path, Update_Keys_Read());
    if (status != Firmware_Check_Status::Accepted) {
        QMessageBox::about(this, tr("出错！"), Firmware_Check_Dialog_Text(status));
        return false;
    }
    ui->lineEdit_1->setText(path);
    if (!Auto_Mode_Texts_Shown)
        Manual_Firmware_Path = path;
    return true;
}

void Batch_Update_Dialog::on_pushButton_5_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("加载固件"), QString::fromLatin1(Firmware_Folder),
                                                      tr("Firmware File (*.Fir)"));
    Firmware_File_Check(path);
}

void Batch_Update_Dialog::on_pushButton_6_clicked()
{
    ui->lineEdit_1->clear();
    if (!Auto_Mode_Texts_Shown)
        Manual_Firmware_Path.clear();
}

void Batch_Update_Dialog::Flash_Row_Browse(int n)
{
    const QString path = QFileDialog::getOpenFileName(this, tr("加载数据"), QString::fromLatin1(Flash_Data_Folder),
                                                      tr("Data File (*.Dat *.PF)"));
    Flash_File_Row_Set(path, n);
}

void Batch_Update_Dialog::on_pushButton_7_clicked()
{
    Flash_Row_Browse(1);
}

void Batch_Update_Dialog::on_pushButton_8_clicked()
{
    Flash_File_Row_Clear(1);
}

void Batch_Update_Dialog::Flash_File_Row_Set(const QString &path, int n)
{
    if (n < 1 || n > Flash_Rows)
        return;
    if (path.isEmpty()) {
        Flash_File_Row_Clear(n);
        return;
    }
    Flash_File_Rows[n - 1].Edit->setText(path);
    if (n == 1 && !Auto_Mode_Texts_Shown)
        Manual_Flash_Path = path;
    Flash_File_Rows_Update();
}

void Batch_Update_Dialog::Flash_File_Row_Clear(int n)
{
    if (n < 1 || n > Flash_Rows)
        return;
    Flash_File_Rows[n - 1].Edit->clear();
    if (n == 1 && !Auto_Mode_Texts_Shown)
        Manual_Flash_Path.clear();
    Flash_File_Rows_Update();
}

void Batch_Update_Dialog::Flash_File_Rows_Update()
{
    const bool manual = !Auto_Mode_Selected();
    int last = 0;
    for (int n = 1; n <= Flash_Rows; ++n) {
        if (!Flash_File_Rows.at(n - 1).Edit->text().isEmpty())
            last = n;
    }
    const int visible = qMin(last + 1, int(Flash_Rows));
    for (int n = 1; n <= Flash_Rows; ++n) {
        const Flash_File_Row &row = Flash_File_Rows.at(n - 1);
        const bool shown = n == 1 || (manual && n <= visible);
        row.Line->setVisible(shown);
        row.Label->setVisible(shown);
        row.Edit->setVisible(shown);
        row.Browse_Button->setVisible(shown && manual);
        row.Clear_Button->setVisible(shown && manual);
        // Whenever the window is idle in manual mode, whatever mode it was in when a run stopped.
        row.Browse_Button->setEnabled(manual && !Auto_Update_Running);
        row.Clear_Button->setEnabled(manual && !Auto_Update_Running);
    }
}

void Batch_Update_Dialog::File_Mode_Texts_Update()
{
    if (!Auto_Mode_Selected()) {
        if (Auto_Mode_Texts_Shown) {
            ui->lineEdit_1->setText(Manual_Firmware_Path);
            ui->lineEdit_2->setText(Manual_Flash_Path);
            Auto_Mode_Texts_Shown = false;
        }
        ui->label_5->setText(tr("MCU固件"));
        ui->label_6->setText(tr("FLASH数据"));
        return;
    }
    if (!Auto_Mode_Texts_Shown) {
        Manual_Firmware_Path = ui->lineEdit_1->text();
        Manual_Flash_Path = ui->lineEdit_2->text();
        Auto_Mode_Texts_Shown = true;
    }
    ui->label_5->setText(tr("目标固件版本"));
    ui->lineEdit_1->setText(firmwareVersionComboBox->currentText());
    ui->label_6->setText(tr("升级方式"));
    ui->lineEdit_2->setText(tr("已启用自动升级，工具会自动判断需要写入的内容。"));
}

void Batch_Update_Dialog::File_Area_Update()
{
    const bool manual = !Auto_Mode_Selected();
    ui->label_5->show();
    ui->lineEdit_1->show();
    ui->line_25->show();
    ui->pushButton_5->setVisible(manual);
    ui->pushButton_6->setVisible(manual);
    if (firmwareVersionComboBox) {
        firmwareVersionComboBox->show();
        firmwareVersionComboBox->setEnabled(!Auto_Update_Running && firmwareVersionComboBox->count() > 0);
    }
    File_Mode_Texts_Update();
    Flash_File_Rows_Update();
}

void Batch_Update_Dialog::Option_Controls_Set_Enabled(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->pushButton_5), static_cast<QWidget *>(ui->pushButton_6),
                            static_cast<QWidget *>(ui->pushButton_7), static_cast<QWidget *>(ui->pushButton_8),
                            static_cast<QWidget *>(ui->checkBox), static_cast<QWidget *>(ui->checkBox_2),
                            static_cast<QWidget *>(ui->checkBox_3)})
        widget->setEnabled(enabled);
    const bool versions = enabled && ui->checkBox_2->isChecked();
    ui->spinBox->setEnabled(versions);
    ui->spinBox_2->setEnabled(versions);
    ui->spinBox_3->setEnabled(versions);
    ui->lineEdit_3->setEnabled(versions);
    if (firmwareVersionComboBox)
        firmwareVersionComboBox->setEnabled(enabled);
    // The rows' buttons follow the mode and the run in File_Area_Update.
    File_Area_Update();
}

void Batch_Update_Dialog::on_firmwareVersionComboBox_currentIndexChanged(int)
{
    Save_Target_Version();
    File_Area_Update();
}

void Batch_Update_Dialog::on_checkBox_2_stateChanged(int state)
{
    Save_Target_Version();
    const bool enabled = state == Qt::Checked;
    ui->spinBox->setEnabled(enabled);
    ui->spinBox_2->setEnabled(enabled);
    ui->spinBox_3->setEnabled(enabled);
    ui->lineEdit_3->setEnabled(enabled);
    ui->lineEdit_3->clear();
}

void Batch_Update_Dialog::on_checkBox_stateChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_checkBox_3_stateChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_spinBox_valueChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_spinBox_2_valueChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_spinBox_3_valueChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::Options_Load()
{
    System_Config settings;
    if (!firmwareVersionComboBox)
        return;
    const QSignalBlocker blocker(firmwareVersionComboBox);
    const QString target = settings.value(Settings_Key::TARGET_VERSION(), tr("自定义")).toString();
    const int index = firmwareVersionComboBox->findText(target, Qt::MatchExactly | Qt::MatchCaseSensitive);
    firmwareVersionComboBox->setCurrentIndex(index >= 0 ? index : 0);
}

void Batch_Update_Dialog::Save_Target_Version()
{
    if (!firmwareVersionComboBox || firmwareVersionComboBox->currentIndex() < 0)
        return;
    System_Config settings;
    settings.setValue(Settings_Key::TARGET_VERSION(), firmwareVersionComboBox->currentText());
}

// ---- drag and drop --------------------------------------------------------------------------

bool Batch_Update_Dialog::Is_Firmware_File(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("fir"), Qt::CaseInsensitive) == 0;
}

bool Batch_Update_Dialog::Is_Flash_Data_File(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("pf"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
}

bool Batch_Update_Dialog::Drop_Files_Acceptable(const QMimeData *mime) const
{
    if (!mime || !mime->hasUrls() || Auto_Update_Running || Auto_Mode_Selected() || !ui->pushButton_5->isEnabled())
        return false;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (Is_Firmware_File(path) || Is_Flash_Data_File(path))
            return true;
    }
    return false;
}

void Batch_Update_Dialog::Drop_Action_Accept(QDropEvent *event)
{
    if (event->possibleActions() & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else
        event->setDropAction(event->proposedAction());
    event->accept();
}

void Batch_Update_Dialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (Drop_Files_Acceptable(event->mimeData()))
        Drop_Action_Accept(event);
    else
        event->ignore();
}

void Batch_Update_Dialog::dragMoveEvent(QDragMoveEvent *event)
{
    if (Drop_Files_Acceptable(event->mimeData()))
        Drop_Action_Accept(event);
    else
        event->ignore();
}

void Batch_Update_Dialog::dropEvent(QDropEvent *event)
{
    if (!Drop_Files_Acceptable(event->mimeData())) {
        event->ignore();
        return;
    }
    bool taken = false;
    bool overflow = false;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (Is_Firmware_File(path)) {
            Firmware_File_Check(path);
            taken = true;
        } else if (Is_Flash_Data_File(path)) {
            int free_row = 0;
            for (int n = 1; n <= Flash_Rows && free_row == 0; ++n) {
                if (Flash_File_Rows.at(n - 1).Edit->text().isEmpty())
                    free_row = n;
            }
            if (free_row == 0) {
                overflow = true;
                continue;
            }
            Flash_File_Row_Set(path, free_row);
            taken = true;
        }
    }
    if (overflow) {
        QMessageBox::warning(this, tr("提示"), tr("最多支持 8 个 Flash Data 文件。"));
        Drop_Action_Accept(event);
        return;
    }
    if (taken)
        Drop_Action_Accept(event);
    else
        event->ignore();
}

// ---- devices --------------------------------------------------------------------------------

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
    table->setColumnWidth(0, 50);
    for (int column : {1, 2, 5})
        table->setColumnWidth(column, qMax(header->defaultSectionSize(), header->sectionSizeHint(column)));
    table->setColumnWidth(3, 150);
    table->setColumnWidth(4, 400);
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    for (int r = 0; r < Device_Slots; ++r) {
        table->setRowHeight(r, 28);
        for (int c = 0; c < 6; ++c) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
}

void Batch_Update_Dialog::Init_All_Device_Info()
{
    for (int slot = 0; slot < Device_Slots; ++slot) {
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
        ui->tableWidget->setCellWidget(slot, 4, bar);
        Device_Progress_Bars[slot] = bar;
    }
    // A fresh bar shows 0: rows must be drawn again even where the slot kept its values.
    for (Device_Info &pre : Device_Info_Pre_List)
        pre.Process_Percent = -1;
    Device_Info_Changed = true;
}

void Batch_Update_Dialog::Refresh_All_Device_Info_Pre()
{
    Device_Info_Pre_List = Device_Info_List;
}

int Batch_Update_Dialog::Slot_Of(const QString &port) const
{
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
    if (Auto_Update_Running != Was_Running) {
        Was_Running = Auto_Update_Running;
        Device_Info_Changed = true;
    }
    if (!Auto_Update_Running) {
        if (Device_Info_Changed)
            Device_Info_Update_To_Tablewidget();
        return;
    }
    const QStringList ports = ComList_Serial->ComList_Check();
    for (int slot = 0; slot < Device_Slots; ++slot) {
        const QString port = Device_Info_List.at(slot).ComPort;
        if (!port.isEmpty() && !ports.contains(port))
            Device_Info_Delete_Device(port);
    }
    for (const QString &port : ports) {
        if (Slot_Of(port) < 0)
            Device_Info_Add_Device(port);
    }
    Device_Info_Update_To_Tablewidget();
}

QString Batch_Update_Dialog::Hardware_Version_Text() const
{
    QString text;
    for (const QSpinBox *box : {ui->spinBox, ui->spinBox_2, ui->spinBox_3}) {
        const QString part = box->text();
        text += part.size() == 1 ? QLatin1Char('0') + part : part;
    }
    return text;
}

void Batch_Update_Dialog::Device_Info_Add_Device(QString NewCom)
{
    int slot = -1;
    for (int i = 0; i < Device_Slots && slot < 0; ++i) {
        if (Device_Info_List.at(i).ComPort.isEmpty())
            slot = i;
    }
    if (slot < 0)
        return;
    Device_Info &info = Device_Info_List[slot];
    info = Device_Info();
    info.ComPort = NewCom;
    info.Process_State = Device_Update_State::Waiting;

    auto *thread = new QThread;
    auto *worker = new Batch_Update_Process(nullptr, NewCom);
    worker->moveToThread(thread);
    connect(this, SIGNAL(NewCom_Update_Start(QString, QString, QStringList, bool, QString, bool, bool, bool, QString)),
            worker, SLOT(Batch_Update_Start(QString, QString, QStringList, bool, QString, bool, bool, bool, QString)));
    connect(worker, SIGNAL(Batch_Update_Report_Signal(QString, char, QString)), this,
            SLOT(Batch_Update_Report_Slot(QString, char, QString)));
    connect(this, SIGNAL(Thread_Stop(QString)), worker, SLOT(Thread_Stop(QString)));
    connect(worker, SIGNAL(Batch_Update_MsgBox_Request(QString, uchar, QString, QString, int, int)), this,
            SLOT(Batch_Update_MsgBox_Request_Slot(QString, uchar, QString, QString, int, int)));
    connect(this, SIGNAL(Batch_Update_MsgBox_Request_Result(QString, int)), worker,
            SLOT(Batch_Update_MsgBox_Request_Result_Slot(QString, int)));
    connect(worker, SIGNAL(Batch_Update_Finished(QString)), this, SLOT(Batch_Update_Process_Finished_Slot(QString)),
            Qt::QueuedConnection);
    connect(thread, SIGNAL(finished()), worker, SLOT(deleteLater()));
    connect(thread, SIGNAL(finished()), thread, SLOT(deleteLater()));
    info.Thread = thread;
    info.Process = worker;
    thread->start(QThread::InheritPriority);

    const bool automatic = Auto_Mode_Selected();
    emit NewCom_Update_Start(NewCom, MCU_File_Name_Get(), Flash_File_List_Get(), automatic,
                             automatic ? firmwareVersionComboBox->currentText() : QString(),
                             ui->checkBox_2->isChecked(), ui->checkBox->isChecked(),
                             automatic ? false : ui->checkBox_3->isChecked(), Hardware_Version_Text());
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
    info.Remove_When_Ended = info.Remove_When_Ended || remove;
    if (!info.Process) {
        Device_Info_End(slot);
        return;
    }
    if (!info.Stop_Requested) {
        info.Stop_Requested = true;
        emit Thread_Stop(info.ComPort);
    }
}

void Batch_Update_Dialog::Device_Info_End(int slot)
{
    Device_Info &info = Device_Info_List[slot];
    Quit_After_Pending(info.Process, info.Thread);
    if (info.Remove_When_Ended) {
        Device_Info_Reset(slot);
    } else {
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
    Batch_Update_Report_Error_Event(DeleteCom, QStringLiteral("LOST!!!"));
    Device_Info_Stop(slot, true);
    Device_Info_Changed = true;
}

// ---- reports --------------------------------------------------------------------------------

void Batch_Update_Dialog::Batch_Update_Report_Slot(QString ComPort, char Report_Type, QString Report_String)
{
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
    default: break;
    }
}

void Batch_Update_Dialog::Batch_Update_Report_Normal_Event(QString ComPort, QString Report_String)
{
    ui->label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    if (ui->label_2->text().startsWith(ComPort))
        ui->label_2->clear();
    QString line = Report_String;
    const QString marker = QString::fromUtf8(Serial_Number_Marker);
    if (Report_String.contains(marker)) {
        QString rest = Report_String;
        rest.remove(marker);
        bool ok = false;
        const qulonglong number = rest.toULongLong(&ok, 16);
        ui->lineEdit_3->setText(QString::number(ok ? number : 0));
        line = tr("本机序列号：%1").arg(rest);
    }
    ui->label->setText(ComPort + QStringLiteral(": ") + line);
}

void Batch_Update_Dialog::Batch_Update_Report_Error_Event(QString ComPort, QString Report_String)
{
    if (ui->label->text().startsWith(ComPort))
        ui->label->clear();
    ui->label_2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    ui->label_2->setText(ComPort + QStringLiteral(": ") + Report_String);
}

void Batch_Update_Dialog::Batch_Update_Report_Process_Percent(QString ComPort, QString Report_String)
{
    for (Device_Info &info : Device_Info_List) {
        if (!ComPort.isEmpty() && info.ComPort == ComPort)
            info.Process_Percent = Decimal_Or_Zero(Report_String);
    }
    Device_Info_Changed = true;
}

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
    if (!Device_State_From_Report(Report_String, &state))
        return;
    for (int slot = 0; slot < Device_Slots; ++slot) {
        if (ComPort.isEmpty() || Device_Info_List.at(slot).ComPort != ComPort)
            continue;
        Device_Info_List[slot].Process_State = state;
        if (Device_State_Final(state))
            Device_Info_Stop(slot, false);
    }
    Device_Info_Changed = true;
}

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

void Batch_Update_Dialog::Batch_Update_MsgBox_Request_Slot(QString ComName, uchar Type, QString title, QString text,
                                                           int button0, int button1)
{
    const int slot = Slot_Of(ComName);
    if (slot < 0 || Device_Info_List.at(slot).Stop_Requested || !Device_Info_List.at(slot).Process || Type != 0) {
        emit Batch_Update_MsgBox_Request_Result(ComName, QMessageBox::No);
        return;
    }
    const int pressed = QMessageBox::warning(this, title, text, QMessageBox::StandardButton(button0),
                                             QMessageBox::StandardButton(button1));
    emit Batch_Update_MsgBox_Request_Result(ComName, pressed);
}

// ---- table ----------------------------------------------------------------------------------

QString Batch_Update_Dialog::Process_Time_Text(int ms)
{
    return QString::number(ms / 1000.0, 'g', 6) + QLatin1Char('S');
}

void Batch_Update_Dialog::Device_Info_Update_To_Tablewidget()
{
    if (!Device_Info_Changed)
        return;
    Device_Info_Changed = false;
    for (int slot = 0; slot < Device_Slots; ++slot) {
        if (Same_Row(Device_Info_List.at(slot), Device_Info_Pre_List.at(slot)))
            continue;
        Device_Info_Pre_List[slot] = Device_Info_List.at(slot);
        Device_Row_Draw(slot);
    }
}

void Batch_Update_Dialog::Device_Row_Draw(int row)
{
    const Device_Info &info = Device_Info_List.at(row);
    QTableWidget *table = ui->tableWidget;
    QProgressBar *bar = Device_Progress_Bars.at(row);
    const int text_columns[] = {0, 1, 2, 3, 5};
    if (info.ComPort.isEmpty()) {
        for (int c : text_columns) {
            table->item(row, c)->setText(QString());
            table->item(row, c)->setForeground(QColor(0, 0, 0));
        }
        bar->setValue(0);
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
    const QString texts[] = {QString(info.ComPort).remove(QStringLiteral("COM")), info.Bootloader_Version,
                             info.App_Version, Process_State_Texts.value(int(state)), QString(),
                             Process_Time_Text(info.Process_Time)};
    for (int c : text_columns) {
        QTableWidgetItem *item = table->item(row, c);
        item->setText(texts[c]);
        item->setForeground(colour);
        item->setFont(font);
    }
    bar->setValue(qBound(0, info.Process_Percent, 100));
    bar->setStyleSheet(Bar_Sheet(QStringLiteral("rgb(85, 0, 255)"), emphasised ? 12 : 10, emphasised));
}

QStringList Batch_Update_Dialog::Automation_State() const
{
    QStringList entries;
    for (const Device_Info &info : Device_Info_List) {
        if (info.ComPort.isEmpty())
            continue;
        const int number = int(info.Process_State);
        const QString state = number >= 0 && number < Process_State_Texts.size() ? Process_State_Texts.at(number)
                                                                                 : QStringLiteral("INVALID_STATE");
        entries.append(QStringLiteral("%1|%2|%3|%4").arg(info.ComPort, state, QString::number(info.Process_Percent),
                                                         QString::number(info.Process_Time)));
    }
    return entries;
}

// ---- start, stop, close ---------------------------------------------------------------------

void Batch_Update_Dialog::on_pushButton_3_clicked()
{
    if (MCU_File_Name_Get().isEmpty() && Flash_File_List_Get().isEmpty()) {
        QMessageBox::warning(this, tr("错误"), tr("启动失败，请先选择待更新的固件文件！"));
        return;
    }
    Auto_Update_Running = true;
    ui->pushButton_3->hide();
    ui->pushButton_4->show();
    Option_Controls_Set_Enabled(false);
}

void Batch_Update_Dialog::on_pushButton_4_clicked()
{
    for (const Device_Info &info : Device_Info_List) {
        if (!info.ComPort.isEmpty() && !info.Stop_Requested && Device_State_Updating(info.Process_State)) {
            QMessageBox::warning(this, tr("错误"), tr("设备更新中，请等待设备更新结束再停止自动升级！"));
            return;
        }
    }
    ui->pushButton_3->show();
    ui->pushButton_4->hide();
    Auto_Update_Running = false;
    Option_Controls_Set_Enabled(true);
    Init_All_Device_Info();
}

bool Batch_Update_Dialog::Close_Refused() const
{
    for (const Device_Info &info : Device_Info_List) {
        if (!info.ComPort.isEmpty()
            && (info.Stop_Requested || info.Process || info.Thread || Device_State_Updating(info.Process_State)))
            return true;
    }
    return false;
}

void Batch_Update_Dialog::closeEvent(QCloseEvent *event)
{
    if (Close_Refused()) {
        event->ignore();
        QMessageBox::warning(this, tr("错误"), tr("设备更新中，请等待设备更新结束再关闭窗口！"));
        return;
    }
    QDialog::closeEvent(event);
}

// Escape comes here without a close event: the same rule holds.
void Batch_Update_Dialog::reject()
{
    if (Close_Refused()) {
        QMessageBox::warning(this, tr("错误"), tr("设备更新中，请等待设备更新结束再关闭窗口！"));
        return;
    }
    QDialog::reject();
}

static const bool Registered = Register_Dialog(Batch_Update_Dialog_Id, [](QWidget *parent) -> QDialog * {
    return new Batch_Update_Dialog(parent);
});
