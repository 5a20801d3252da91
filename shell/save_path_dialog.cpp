/*
 * Runs the save dialog in a loop until the user cancels or a final name is settled that is either
 * free or agreed to be replaced.
 */
#include "shell/save_path_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

QString Ask_Save_Path(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                      const std::function<QString(const QString &path, const QString &filter)> &final_path)
{
    QString offered = start;
    for (;;) {
        QString chosen_filter;
        const QString chosen = QFileDialog::getSaveFileName(parent, caption, offered, filter, &chosen_filter);
        if (chosen.isEmpty())
            return QString();
        // With "list" chosen and "list.csv" made of it, the two differ, so an existing list.csv
        // gets the question below.
        const QString path = final_path(chosen, chosen_filter);
        // The dialog has asked about the name it returned.
        if (path == chosen || !QFileInfo::exists(path))
            return path;
        const QString question = QCoreApplication::translate("Save_Path_Dialog", "%1 已存在。\n要替换它吗？")
                                     .arg(QFileInfo(path).fileName());
        if (QMessageBox::question(parent, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            return path;
        // The dialog reopens at the name as chosen, not as completed by final_path.
        offered = chosen;
    }
}
