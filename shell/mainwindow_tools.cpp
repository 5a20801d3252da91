// The tool and dialog commands of the menus.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "image/data_file_read_write.h"
#include "shell/about_software_dialog.h"
#include "shell/save_path_dialog.h"
#include "shell/text_room.h"
#include "shell/window_fit.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Changes only these two flags and keeps the others. Qt hides a visible widget when its window
// flags are set, so this is called before the dialog is shown.
void Set_Frameless(QWidget *dialog)
{
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::FramelessWindowHint);
}

// The form's size is a design size: a language with longer texts or a larger font needs more, a
// small screen gives less.
void Fit_Dialog(QWidget *dialog)
{
    // The texts get their room before the size hint is read. expandedTo takes the larger value in
    // each direction: a 400x300 dialog with a hint of 460x280 becomes 460x300. The screen fit
    // comes last so that this growth cannot undo it.
    Give_Texts_Room(dialog);
    dialog->resize(dialog->size().expandedTo(dialog->sizeHint()));
    Fit_Window_To_Screen(dialog);
}

// Takes ownership: the dialog must be allocated with new, must not be null, and is gone when this
// returns. exec blocks until the user closes it, so the delete comes after its use.
void Run_Temporary_Dialog(QDialog *dialog)
{
    Fit_Dialog(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    delete dialog;
}

} // namespace

void MainWindow::on_action_6_triggered()
{
    auto *dialog = new ABOUT_SOFTWARE_DIALOG(this);
    Set_Frameless(dialog);
    Run_Temporary_Dialog(dialog);
}

// The slot behind the password dialog's Save_Windows_Data signal, connected in
// on_action_13_triggered. It hands the page and the image to the page's Save hook, and does
// nothing when one of them is missing.
void MainWindow::Save_Password_Data()
{
    const Page_Hooks *hooks = Find_Page_Hooks(Password_Manage_Page);
    if (Page(Password_Manage_Page) && hooks && hooks->Save && Read_Wirte_Temp_File)
        hooks->Save(Page(Password_Manage_Page), Read_Wirte_Temp_File);
}

// Unlike the dialogs given to Run_Temporary_Dialog, this one is a page that the window keeps, so
// it is not deleted after exec and the next opening can use it again.
void MainWindow::on_action_13_triggered()
{
    if (Window_Locked())
        return;
    Ensure_Password_Manage_Form();
    QWidget *dialog = Page(Password_Manage_Page);
    const Page_Hooks *hooks = Find_Page_Hooks(Password_Manage_Page);
    if (!dialog || !hooks)
        return;
    dialog->setWindowModality(Qt::WindowModal);
    Set_Frameless(dialog);
    // The kept page is loaded from the image at each opening, not only when it is first built.
    if (hooks->Load && Read_Wirte_Temp_File)
        hooks->Load(dialog, Read_Wirte_Temp_File, false);
    // The same page can be opened many times. Without UniqueConnection a second opening would add
    // a second connection, and one signal would then save twice.
    connect(dialog, SIGNAL(Save_Windows_Data()), this, SLOT(Save_Password_Data()), Qt::UniqueConnection);
    Fit_Dialog(dialog);
    // Pages are handled as QWidget, and only a QDialog has exec, hence the cast.
    if (auto *modal = qobject_cast<QDialog *>(dialog))
        modal->exec();
}

// Find_Dialog_Factory returns an empty function for a dialog that was never registered, and the
// command then does nothing. The two commands after this one work the same way with other ids.
void MainWindow::on_action_15_triggered()
{
    if (Window_Locked())
        return;
    if (auto create = Find_Dialog_Factory(Option_Info_Write_Dialog_Id))
        Run_Temporary_Dialog(create(this));
}

void MainWindow::on_action_16_triggered()
{
    if (Window_Locked())
        return;
    if (auto create = Find_Dialog_Factory(Batch_Update_Dialog_Id))
        Run_Temporary_Dialog(create(this));
}

void MainWindow::on_action12_triggered()
{
    if (Window_Locked())
        return;
    if (auto create = Find_Dialog_Factory(Boot_Picture_Set_Dialog_Id))
        Run_Temporary_Dialog(create(this));
}

void MainWindow::on_action_17_triggered()
{
    QMessageBox::aboutQt(this, tr("关于QT"));
}

// Imports a CSV file into the memory channel page. Cancelling the file choice returns before the
// window is tinted, so that path has no tint to clear.
void MainWindow::on_action_CHIRP_CSV_triggered()
{
    if (Window_Locked())
        return;
    const Window_Hold hold(this, true);
    const QString path = QFileDialog::getOpenFileName(this, tr("打开CSV文件"), QString(), tr("CSV文件 (*.csv)"));
    if (path.isEmpty())
        return;
    Set_Window_Tint();
    Ensure_Memory_Channel_Info_Form();
    const Page_Hooks *hooks = Find_Page_Hooks(Memory_Channel_Page);
    QWidget *memory = Page(Memory_Channel_Page);
    // The chain stops at the first missing part, so the hook runs only when the page and the hook
    // both exist; otherwise the import counts as not done and no success box follows.
    const bool imported = memory && hooks && hooks->Import_CHIRP_CSV && hooks->Import_CHIRP_CSV(memory, path);
    // These three steps run after a failed import too, and before the success box, so the window
    // is usable again either way.
    ui->centralwidget->show();
    Clear_Window_Tint();
    Unlock_Window();
    // A rejected file has already been explained by the import's own box.
    if (imported)
        QMessageBox::about(this, tr("成功！"), tr("数据文件导入成功！\n[") + path + QStringLiteral("]"));
}

void MainWindow::on_action_CHIRP_CSV_Export_triggered()
{
    if (Window_Locked())
        return;
    const Window_Hold hold(this, true);
    const QString path = Ask_Save_Path(this, tr("保存CSV文件"), QString(), tr("CSV文件 (*.csv)"),
                                       [](const QString &chosen, const QString &) {
                                           // Completes the chosen name, ignoring case: list.CSV
                                           // stays as it is, list becomes list.csv, and list.txt
                                           // becomes list.txt.csv.
                                           return chosen.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                                                      ? chosen
                                                      : chosen + QStringLiteral(".csv");
                                       });
    if (path.isEmpty())
        return;
    Set_Window_Tint();
    Ensure_Memory_Channel_Info_Form();
    const Page_Hooks *hooks = Find_Page_Hooks(Memory_Channel_Page);
    QWidget *memory = Page(Memory_Channel_Page);
    // As in the import, a missing page or hook gives false, and the clean-up below still runs.
    const bool exported = memory && hooks && hooks->Export_CHIRP_CSV && hooks->Export_CHIRP_CSV(memory, path);
    ui->centralwidget->show();
    Clear_Window_Tint();
    Unlock_Window();
    if (exported)
        QMessageBox::about(this, tr("成功！"), tr("数据文件导出成功！\n[") + path + QStringLiteral("]"));
}

void MainWindow::on_action_Option_triggered()
{
    if (Window_Locked())
        return;
    Ensure_Option_Select_Form();
    QWidget *dialog = Page(Option_Select_Page);
    if (!dialog)
        return;
    const Page_Hooks *hooks = Find_Page_Hooks(Option_Select_Page);
    if (hooks && hooks->Load_Option_Select_Flags)
        hooks->Load_Option_Select_Flags(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    Set_Frameless(dialog);
    Fit_Dialog(dialog);
    // Hidden only once the dialog exists and has been fitted, so the early returns above cannot
    // leave the central area hidden.
    ui->centralwidget->hide();
    if (auto *modal = qobject_cast<QDialog *>(dialog))
        modal->exec();
    // Closed without its buttons (Escape): the central area must not stay hidden.
    if (ui->centralwidget->isHidden())
        ui->centralwidget->show();
}
