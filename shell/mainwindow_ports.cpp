// The COM-port menu.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::Timer_ComList_Check_UpDate()
{
}

void MainWindow::on_comlist_action_triggered(bool checked)
{
    Q_UNUSED(checked)
}
