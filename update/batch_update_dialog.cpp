// The batch update window: its construction and end, and the start, stop and close rules that
// join the file choice (batch_update_file_choice.cpp) and the radios (batch_update_devices.cpp).

#include "update/batch_update_dialog.h"

#include "link/serial.h"
#include "shell/page_registry.h"
#include "shell/page_teardown.h"
#include "ui_batch_update_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QTextBrowser>
#include <QtMath>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

Batch_Update_Dialog::Batch_Update_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_Batch_Update_Dialog)
    , Plan(tr("自定义"), tr("已启用自动升级，工具会自动判断需要写入的内容。"))
{
    ui->setupUi(this);
    setAcceptDrops(true);

    ui->pushButton_3->show();
    ui->pushButton_4->hide();
    File_Choice_Init();
    // Return must not press a button: it would start a run again after a stop, or clear a row.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The steps show whole: the band is as high as they are at its width, from the form's height up.
    const int intro_height = ui->textBrowser->maximumHeight();
    QTextBrowser *intro = ui->textBrowser;
    connect(intro->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, intro,
            [intro, intro_height](const QSizeF &size) {
                const int need = qCeil(size.height()) + 2 * intro->frameWidth();
                intro->setMinimumHeight(need);
                intro->setMaximumHeight(qMax(need, intro_height));
            });
    // The window's size on a large screen; it fits a smaller one and the user may resize it.
    resize(958, 700);
    Devices_Init();
}

Batch_Update_Dialog::~Batch_Update_Dialog()
{
    ComList_Timer->stop();
    Workers_Shut_Down();
    delete ComList_Serial;
    ComList_Serial = nullptr;
    Silence_Page_Children(this);
    delete ui;
}

// ---- start, stop, close ---------------------------------------------------------------------

void Batch_Update_Dialog::on_pushButton_3_clicked()
{
    if (!Plan.Start_Allowed()) {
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
