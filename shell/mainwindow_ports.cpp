// The COM-port menu.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "shell/radio_link_hooks.h"
#include "shell/settings_keys.h"
#include "shell/settings_store.h"
#include "shell/system_config.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>

namespace {

const char Check_Icon[] = ":/ICON/ICON/check.png";
const char Selection_Icon[] = ":/ICON/ICON/selection-box.png";

} // namespace

void MainWindow::Timer_ComList_Check_UpDate()
{
    // While a read, a write or a CSV run holds the window locked its menus cannot open, and a scan
    // of the ports would only hold up the exchange; the first tick after the run catches up.
    if (Window_Locked())
        return;
    System_Config settings;
    const QString stored = settings.value(Settings_Key::PORT()).toString();
    const Radio_Link_Hooks &link = Radio_Link();
    Cable_Ports = link.ComList_Check ? link.ComList_Check() : QStringList();
    Cable_Ports_Scanned.start();
    const QStringList present = link.Menu_Port_Names ? link.Menu_Port_Names(Cable_Ports) : QStringList();
    QStringList shown;
    const QList<QAction *> actions = ui->menu_2->actions();
    for (QAction *action : actions)
        shown.append(action->text());

    if (present != shown) {
        for (QAction *action : actions) {
            if (!present.contains(action->text())) {
                ui->menu_2->removeAction(action);
                delete action;
            }
        }
        for (const QString &name : present) {
            if (shown.contains(name))
                continue;
            auto *action = new QAction(name, ui->menu_2);
            // Before the first entry that comes later in port order, so the menu stays ascending.
            QAction *before = nullptr;
            const int rank = present.indexOf(name);
            for (QAction *other : ui->menu_2->actions()) {
                if (present.indexOf(other->text()) > rank) {
                    before = other;
                    break;
                }
            }
            ui->menu_2->insertAction(before, action);
            action->setIcon(QIcon(QLatin1String(name == stored ? Check_Icon : Selection_Icon)));
            connect(action, &QAction::triggered, this, &MainWindow::on_comlist_action_triggered);
        }
    }
}

void MainWindow::on_comlist_action_triggered(bool checked)
{
    Q_UNUSED(checked)
    auto *chosen = qobject_cast<QAction *>(sender());
    if (!chosen)
        return;
    System_Config settings;
    // The read and the write open the port the settings file holds: one that is not stored there
    // is not chosen.
    const bool stored = Store_Settings(settings, {{Settings_Key::PORT(), chosen->text()}});
    const QString port = settings.value(Settings_Key::PORT()).toString();
    for (QAction *action : ui->menu_2->actions())
        action->setIcon(QIcon(QLatin1String(action->text() == port ? Check_Icon : Selection_Icon)));
    if (!stored)
        QMessageBox::warning(this, tr("串口设置未保存"),
                             tr("设置文件“%1”无法写入，串口 %2 未被选用。")
                                 .arg(QDir::toNativeSeparators(QFileInfo(settings.fileName()).absoluteFilePath()),
                                      chosen->text()),
                             QMessageBox::Ok);
}
