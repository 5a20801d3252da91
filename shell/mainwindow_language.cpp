// Language: the translators, the start-up language and the switch from the language menu.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "image/data_file_read_write.h"
#include "shell/settings_keys.h"
#include "shell/settings_store.h"
#include "shell/system_config.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

namespace {

// The toolkit's own Chinese texts; installed only while the language is Chinese.
QTranslator &Qt_Base_Translator()
{
    static QTranslator translator;
    return translator;
}

QString Translation_Folder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Config"));
}

} // namespace

// The old translator goes first whatever the language is, so a change to English brings back the
// toolkit's built-in texts; a file that fails to load is only logged.
void MainWindow::Load_Qt_Base_Translator(const QString &language, const QString &config_dir)
{
    QCoreApplication::removeTranslator(&Qt_Base_Translator());
    if (language != QLatin1String("CHINESE"))
        return;
    const QString file = QDir(config_dir).filePath(QStringLiteral("QtBase_zh_CN.qm"));
    if (Qt_Base_Translator().load(file))
        QCoreApplication::installTranslator(&Qt_Base_Translator());
    else
        qWarning() << "QTranslator::load failed:" << file;
}

// Returns whether the setting was stored, which says nothing about the translation files: a failed
// load is logged and the program goes on.
bool MainWindow::Install_Translators(const QString &language)
{
    Current_Language = language;
    bool stored = false;
    {
        System_Config settings;
        stored = Store_Settings(settings, {{Settings_Key::LANGUAGE(), language}});
    }
    QCoreApplication::removeTranslator(&translator);
    const QString config_dir = Translation_Folder();
    Load_Qt_Base_Translator(language, config_dir);

    const QIcon checked(QStringLiteral(":/ICON/ICON/check.png"));
    const QIcon unchecked(QStringLiteral(":/ICON/ICON/selection-box.png"));
    QString file;
    if (language == QLatin1String("ENGLISH")) {
        ui->action_9->setIcon(unchecked);
        ui->action_10->setIcon(checked);
        file = QDir(config_dir).filePath(QStringLiteral("English.qm"));
    } else if (language == QLatin1String("CHINESE")) {
        ui->action_9->setIcon(checked);
        ui->action_10->setIcon(unchecked);
        file = QDir(config_dir).filePath(QStringLiteral("Chinese.qm"));
    }
    // A language other than the two leaves file empty, so the icons stay and the translator goes
    // in with what it last loaded.
    if (!file.isEmpty() && !translator.load(file))
        qWarning() << "QTranslator::load failed:" << file;
    // Installed after the toolkit's translator because Qt asks the translator installed last
    // first.
    QCoreApplication::installTranslator(&translator);
    return stored;
}

void MainWindow::Load_Startup_Settings()
{
    QString language;
    {
        System_Config settings;
        language = settings.value(Settings_Key::LANGUAGE()).toString();
        // A missing or unknown value becomes ENGLISH and is written back, so Install_Translators
        // gets one of the two names it knows.
        if (language != QLatin1String("ENGLISH") && language != QLatin1String("CHINESE")) {
            language = QStringLiteral("ENGLISH");
            settings.setValue(Settings_Key::LANGUAGE(), language);
        }
    }
    Apply_Startup_Language(language);
    Load_Template(true);
}

void MainWindow::Apply_Startup_Language(const QString &language)
{
    Install_Translators(language);
    ui->centralwidget->hide();
    ui->retranslateUi(this);
    Update_Window_Title();
    Reset_Tree_Expansion(ui->treeWidget, true);
    RetranslateCreatedForms(true);
    // Comes after the new texts are in place, since it ends by fitting the tree's width to them.
    Update_Tree_By_Features();
    ui->centralwidget->show();
}

void MainWindow::on_action_9_triggered()
{
    if (Window_Locked())
        return;
    if (Current_Language != QLatin1String("CHINESE"))
        Switch_Language(QStringLiteral("CHINESE"));
}

void MainWindow::on_action_10_triggered()
{
    if (Window_Locked())
        return;
    if (Current_Language != QLatin1String("ENGLISH"))
        Switch_Language(QStringLiteral("ENGLISH"));
}

// Pages are saved into the image, retranslated and then loaded from it again, so the save has to
// come before the load or typed values would be overwritten.
void MainWindow::Switch_Language(const QString &language)
{
    // The switch keeps unsaved edits: what is typed in an open editor is committed first.
    const Window_Hold hold(this, true);
    // Lets Step_Progress report each page during the passes below; it is cleared at the end so
    // that the same passes stay silent elsewhere.
    Step_Progress_Enabled = true;
    ui->action_9->setEnabled(false);
    ui->action_10->setEnabled(false);

    // Only a form made here is deleted at the end; one that was already open stays with whoever
    // opened it.
    bool owns_form = false;
    if (Progress_Form) {
        Set_Process_Status(tr("正在切换语言："), 0);
    } else {
        Progress_Form = New_Progress_Form(0);
        if (Progress_Form) {
            Progress_Form->setWindowModality(Qt::WindowModal);
            Set_Process_Status(tr("正在切换语言："), 0);
            Progress_Form->show();
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        owns_form = true;
    }
    // Each report re-reads the translators, so the text follows the new language from step 5 on.
    auto report = [this](int percent) {
        if (Progress_Form)
            Set_Process_Status(tr("正在切换语言："), percent);
    };

    const bool stored = Install_Translators(language);
    // Changing translators posts LanguageChange events; delivering them now keeps them from
    // arriving in the middle of the later steps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    report(5);
    ui->centralwidget->hide();
    ui->retranslateUi(this);
    Update_Window_Title();
    // false leaves the branches open or closed as the user has them.
    Reset_Tree_Expansion(ui->treeWidget, false);
    Fit_Tree_Width();
    report(10);
    report(15);
    if (Read_Wirte_Temp_File && Read_Wirte_Temp_File->Ensure_Addr_Index_Ready())
        Save_Windows_Data_To_File(Working_File_Path());
    RetranslateCreatedForms(false);
    report(80);
    HydrateCreatedFormsFromRam(false);
    report(90);
    Retranslate_Channel_Table_Headers();
    report(100);
    ui->centralwidget->show();
    // Runs in the event loop after this method, once the central widget is visible again.
    QTimer::singleShot(0, this, [this] { Adjust_Created_Table_Layouts(true); });
    if (owns_form) {
        delete Progress_Form;
        Progress_Form = nullptr;
    }
    ui->action_9->setEnabled(true);
    ui->action_10->setEnabled(true);
    Step_Progress_Enabled = false;
    // Shown last, when the progress form is gone; the text already appears in the new language.
    if (!stored)
        QMessageBox::warning(this, tr("语言设置未保存"),
                             tr("界面已切换为新的语言，但设置文件“%1”无法写入，下次启动时仍将使用原来的语言。")
                                 .arg(QDir::toNativeSeparators(QFileInfo(Settings_File_Path()).absoluteFilePath())),
                             QMessageBox::Ok);
}
