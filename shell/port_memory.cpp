/*
 * Stores the chosen port and shows a box only when that fails.
 */
#include "shell/port_memory.h"

#include "shell/settings_keys.h"
#include "shell/settings_store.h"
#include "shell/system_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

void Remember_Port(QWidget *parent, const QString &port)
{
    System_Config settings;
    if (Store_Settings(settings, {{Settings_Key::PORT(), port}}))
        return;
    // Both values go into one arg call, so a %2 inside the path is not taken for the port's place.
    QMessageBox::warning(parent, QCoreApplication::translate("Port_Memory", "串口设置未保存"),
                         QCoreApplication::translate("Port_Memory", "设置文件“%1”无法写入，下次启动时不会记住串口 %2。")
                             .arg(QDir::toNativeSeparators(QFileInfo(settings.fileName()).absoluteFilePath()), port),
                         QMessageBox::Ok);
}
