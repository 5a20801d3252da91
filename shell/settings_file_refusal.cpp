/*
 * Turns the faults found by Check_Settings_File into sentences and shows them in one box before
 * the program gives up starting. Check_At_Start picks a language, installs its translators, builds
 * the text, logs the faults, shows the box and takes its translator out again. The translators
 * must be in place before Fault_Text runs, since tr() looks up a text at the moment it is called.
 */
#include "shell/settings_file_refusal.h"

#include "shell/mainwindow.h"
#include "shell/settings_file_check.h"

#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QTranslator>

namespace {

// A box of every missing key of an empty file would not fit a screen.
constexpr int Listed_Faults = 12;

QString Hex(qint64 value)
{
    // The prefix is added after the upper-casing, so its x stays small: 43981 gives 0xABCD.
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

}  // namespace

QString Settings_File_Refusal::Fault_Text(const Settings_Fault &fault)
{
    const QString shipped = QString::number(fault.Shipped);
    switch (fault.What) {
    case Settings_Fault::Unreadable:
        return tr("设置文件 %1 不存在或无法读取。").arg(fault.Key);
    case Settings_Fault::Missing:
        // Keys that are not whole numbers have no shipped value to show.
        if (!fault.Has_Shipped)
            return tr("缺少 %1。").arg(fault.Key);
        return tr("缺少 %1（出厂值为 %2）。").arg(fault.Key, shipped);
    case Settings_Fault::Not_Decimal:
        // One arg() call with several strings fills the places in a single pass, so a "%3" inside
        // the file's own value is not taken for a place.
        return tr("%1 为“%2”，不是十进制整数（出厂值为 %3）。").arg(fault.Key, fault.Value, shipped);
    case Settings_Fault::Out_Of_Range:
        // Equal limits leave one usable value, as for CHANNEL_INFO_EACH_LEN, and a range from a
        // number to itself would read oddly.
        if (fault.Min == fault.Max)
            return tr("%1 为 %2，只能为 %3。").arg(fault.Key, fault.Value, shipped);
        return tr("%1 为 %2，不在 %3 至 %4 之间（出厂值为 %5）。")
            .arg(fault.Key, fault.Value, QString::number(fault.Min), QString::number(fault.Max), shipped);
    case Settings_Fault::Above:
        return tr("%1 为 %2，大于 %3 的 %4（出厂值分别为 %5 和 %6）。")
            .arg(fault.Key, fault.Value, fault.Other_Key, fault.Other_Value, shipped,
                 QString::number(fault.Other_Shipped));
    // For this kind End and Max are addresses, and the box shows them in hexadecimal; the setting
    // itself stays decimal, as the file writes it.
    case Settings_Fault::Store_Overlap:
        return tr("%1 为 %2：信道存储区连同 VFO 副本和天气信道止于 %3，越过了 FM 存储区的起始地址 %4（出厂值为 %5）。")
            .arg(fault.Key, fault.Value, Hex(fault.End), Hex(fault.Max), shipped);
    }
    return QString();
}

// Needs a QApplication, as it may show a message box.
bool Settings_File_Refusal::Check_At_Start()
{
    const QVector<Settings_Fault> faults = Check_Settings_File();
    if (faults.isEmpty())
        return true;

    // Told in the language the file asks for, as far as it can be read.
    QString language;
    {
        System_Config settings;
        language = settings.value(Settings_Key::LANGUAGE()).toString();
    }
    const QString config_dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Config"));
    // Any language other than CHINESE, an empty one included, loads the English file. If the load
    // fails, nothing is installed here and tr() can fall back to the Chinese source texts.
    QTranslator translator;
    if (translator.load(QDir(config_dir).filePath(language == QLatin1String("CHINESE") ? QStringLiteral("Chinese.qm")
                                                                                    : QStringLiteral("English.qm"))))
        QCoreApplication::installTranslator(&translator);
    MainWindow::Load_Qt_Base_Translator(language, config_dir);

    QStringList lines;
    // 15 faults give 12 lines here and a closing line that tells of 3 more.
    for (int i = 0; i < faults.size() && i < Listed_Faults; ++i)
        lines << Fault_Text(faults.at(i));
    // The log gets every fault, also those the box leaves out.
    for (const Settings_Fault &fault : faults)
        qWarning().noquote() << "Check_At_Start:" << Settings_File_Path() << "refused:" << fault.Key << fault.Value;
    if (faults.size() > Listed_Faults)
        lines << tr("另有 %1 处问题未列出。").arg(faults.size() - Listed_Faults);
    QMessageBox::critical(nullptr, tr("设置文件有误"),
                          tr("设置文件 %1 有误，程序未启动，也未改动该文件：").arg(Settings_File_Path())
                              + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n')
                              + tr("请改正这些设置，或换回程序附带的设置文件，然后重新启动程序。"),
                          QMessageBox::Ok);
    // The translator is local to this function; removing one that was never installed does
    // nothing.
    QCoreApplication::removeTranslator(&translator);
    MainWindow::Load_Qt_Base_Translator(QString(), config_dir);
    return false;
}
