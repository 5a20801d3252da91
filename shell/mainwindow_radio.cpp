// Reading and writing the radio.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

void MainWindow::on_action_5_triggered()
{
}

void MainWindow::on_action_8_triggered()
{
}

void MainWindow::on_action_15_triggered()
{
}
