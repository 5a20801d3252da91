#include "shell/mainwindow.h"
#include "shell/message_handler.h"
#include "shell/settings_file_refusal.h"
#include "shell/window_fit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

// The program's own folder, known before the application object exists (the platform plug-in
// is looked up while it is being created).
static QString Program_Folder(const char *argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return self.canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(Message_Handler);
    QCoreApplication::addLibraryPath(QDir(Program_Folder(argv[0])).filePath(QStringLiteral("plugins")));
    Enable_High_Dpi_Scaling();
    QApplication application(argc, argv);
    // Before anything reads or writes the settings file.
    if (!Settings_File_Refusal::Check_At_Start())
        return 1;
    MainWindow window;
    // Another copy runs in this folder; the window has told the user so.
    if (window.Run_Folder_In_Use())
        return 1;
    window.show();
    return application.exec();
}
