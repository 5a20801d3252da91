// Takes pictures of pages of the program at the main window's default size, as a user sees them
// after starting it on its default document:
//
//   page-screenshots [--language=ENGLISH|CHINESE] [--switch-to=ENGLISH|CHINESE] [--longest-items] [--size=<w>x<h>]
//                    --out=<folder> <page>...
//
// Run it in a run folder (Config/SYS_CONFIG.ini, Default/); tools/screenshots.sh prepares one and
// uses the offscreen platform. A page is one of the names below, or a dialog the window opens from
// its menus (Dialog_Names; "batch-update" is the firmware update window), pictured as its mask
// shows it. Each picture is written as <folder>/<page>-<language>.png. --switch-to opens the
// dialogs the window keeps once, then switches the language before the pictures are taken (the
// picture is then <page>-<language>-switched.png). With --longest-items
// every combo box of the page shows its widest item first, as a user may have chosen it (the
// picture is then <page>-<language>-longest.png). --size resizes the window first, as a user drags it
// (the picture is then <page>-<language>-<w>x<h>.png).

#include "shell/mainwindow.h"
#include "shell/message_handler.h"
#include "shell/page_registry.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QTextStream>
#include <QTimer>

#include <map>

namespace {

const std::map<QString, Page_Id> &Page_Names()
{
    static const std::map<QString, Page_Id> Names = {
        {QStringLiteral("radio-info"), Radio_Info_Page},     {QStringLiteral("memory-channels"), Memory_Channel_Page},
        {QStringLiteral("call-channels"), Call_Channel_Page}, {QStringLiteral("vfo-channels"), Vfo_Channel_Page},
        {QStringLiteral("function"), Basic_Setting_Page},    {QStringLiteral("display"), Display_Setting_Page},
        {QStringLiteral("audio"), Sounds_Setting_Page},      {QStringLiteral("keys"), Shortcuts_Setting_Page},
        {QStringLiteral("other"), Other_Setting_Page},       {QStringLiteral("menu"), Option_Menu_Page},
        {QStringLiteral("dtmf"), Dtmf_Page},                 {QStringLiteral("gps"), GPS_Page},
        {QStringLiteral("aprs"), APRS_Page},                 {QStringLiteral("fm-radio"), FM_Radio_Page},
        {QStringLiteral("two-tone"), Two_Tone_Page},         {QStringLiteral("five-tone"), Five_Tone_Page},
        {QStringLiteral("bluetooth"), Bluetooth_Page},       {QStringLiteral("spectrum"), Spectrum_Page},
        {QStringLiteral("zones"), Zone_Set_Page},            {QStringLiteral("scan-lists"), ScanList_Set_Page},
        {QStringLiteral("scan-edges"), Scan_Edge_Set_Page},
    };
    return Names;
}

// The dialogs, opened as the menus open them.
const std::map<QString, void (MainWindow::*)()> &Dialog_Names()
{
    static const std::map<QString, void (MainWindow::*)()> Names = {
        {QStringLiteral("protection"), &MainWindow::on_action_13_triggered},
        {QStringLiteral("optional-functions"), &MainWindow::on_action_Option_triggered},
        {QStringLiteral("about"), &MainWindow::on_action_6_triggered},
        {QStringLiteral("option-info"), &MainWindow::on_action_15_triggered},
        {QStringLiteral("batch-update"), &MainWindow::on_action_16_triggered},
        {QStringLiteral("boot-picture"), &MainWindow::on_action12_triggered},
    };
    return Names;
}

// The first zone and scan-list tables.
bool Is_Table_Name(const QString &name)
{
    return name == QLatin1String("zone-table") || name == QLatin1String("scan-list-table");
}

// The APRS sub-pages, reached as the page tree reaches them.
const std::map<QString, int> &APRS_Sub_Pages()
{
    static const std::map<QString, int> Names = {
        {QStringLiteral("aprs-basic"), 0}, {QStringLiteral("aprs-encoder"), 1},
        {QStringLiteral("aprs-decoder"), 2}, {QStringLiteral("aprs-tnc"), 3},
    };
    return Names;
}

// Shows the widest item of every combo box of a page, without telling the page (nothing is saved).
void Show_Longest_Items(QWidget *page)
{
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        int widest = -1;
        int width = -1;
        for (int i = 0; i < combo->count(); ++i) {
            const int w = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (w > width) {
                width = w;
                widest = i;
            }
        }
        const QSignalBlocker blocker(combo);
        if (widest >= 0)
            combo->setCurrentIndex(widest);
    }
}

// Lets queued events, timers and the fade-in run for a while.
void Settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A window as the screen shows it: only what its mask lets through, on grey.
QPixmap Shown_Picture(QWidget *window)
{
    const QPixmap grabbed = window->grab();
    if (window->mask().isEmpty())
        return grabbed;
    QPixmap shown(grabbed.size());
    shown.fill(QColor(128, 128, 128));
    QPainter painter(&shown);
    painter.setClipRegion(window->mask());
    painter.drawPixmap(0, 0, grabbed);
    return shown;
}

// Opens a dialog as its menu entry does and takes its picture once it shows, then closes it.
QPixmap Dialog_Picture(MainWindow &window, void (MainWindow::*open)())
{
    QPixmap picture;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&picture, &poll] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll.stop();
        Settle(300);
        picture = Shown_Picture(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    (window.*open)();
    return picture;
}

int Usage()
{
    QStringList names;
    for (const auto &entry : Dialog_Names())
        names << entry.first;
    for (const auto &entry : Page_Names())
        names << entry.first;
    for (const auto &entry : APRS_Sub_Pages())
        names << entry.first;
    names << QStringLiteral("zone-table") << QStringLiteral("scan-list-table");
    QTextStream(stderr) << "usage: page-screenshots [--language=ENGLISH|CHINESE] [--switch-to=ENGLISH|CHINESE] "
                           "[--longest-items] [--size=<w>x<h>] --out=<folder> "
                           "<page>...\n"
                        << "pages: " << names.join(QLatin1Char(' ')) << '\n';
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(Message_Handler);
    QApplication application(argc, argv);
    QString language = QStringLiteral("ENGLISH");
    QString switch_to;
    QString out;
    QStringList pages;
    bool longest = false;
    QSize size;
    for (const QString &arg : application.arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--language=")))
            language = arg.mid(11).toUpper();
        else if (arg.startsWith(QLatin1String("--switch-to=")))
            switch_to = arg.mid(12).toUpper();
        else if (arg.startsWith(QLatin1String("--out=")))
            out = arg.mid(6);
        else if (arg == QLatin1String("--longest-items"))
            longest = true;
        else if (arg.startsWith(QLatin1String("--size="))) {
            const QStringList wh = arg.mid(7).split(QLatin1Char('x'));
            size = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
            if (size.isEmpty())
                return Usage();
        }
        else if (Dialog_Names().count(arg) || Page_Names().count(arg) || APRS_Sub_Pages().count(arg) || Is_Table_Name(arg))
            pages << arg;
        else
            return Usage();
    }
    const QStringList languages{QStringLiteral("ENGLISH"), QStringLiteral("CHINESE")};
    if (out.isEmpty() || pages.isEmpty() || !languages.contains(language)
        || (!switch_to.isEmpty() && !languages.contains(switch_to)))
        return Usage();
    if (!QDir().mkpath(out)) {
        qWarning("main: cannot create %s", qPrintable(out));
        return 1;
    }
    {
        System_Config config;
        config.setValue(Settings_Key::LANGUAGE(), language);
    }

    MainWindow window;
    window.show();
    Settle(1500); // the fade-in ends and builds the function settings page
    if (size.isValid()) {
        window.resize(size);
        Settle(100);
    }
    if (!switch_to.isEmpty()) {
        Dialog_Picture(window, &MainWindow::on_action_13_triggered);
        Dialog_Picture(window, &MainWindow::on_action_Option_triggered);
        window.Switch_Language(switch_to);
        Settle(300);
        language = switch_to;
    }
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    bool ok = stack != nullptr;
    for (const QString &name : pages) {
        QString suffix = longest ? QStringLiteral("-longest.png") : QStringLiteral(".png");
        if (size.isValid())
            suffix.prepend(QStringLiteral("-%1x%2").arg(size.width()).arg(size.height()));
        if (!switch_to.isEmpty())
            suffix.prepend(QStringLiteral("-switched"));
        const QString file = QDir(out).filePath(name + QLatin1Char('-') + language.toLower() + suffix);
        QPixmap picture;
        if (Dialog_Names().count(name)) {
            picture = Dialog_Picture(window, Dialog_Names().at(name));
        } else if (Is_Table_Name(name)) {
            const bool zone = name == QLatin1String("zone-table");
            if (zone)
                window.Ensure_Zone_Table_Form(0);
            else
                window.Ensure_ScanList_Table_Form(0);
            if (QWidget *table = zone ? window.Zone_Table(0) : window.ScanList_Table(0))
                stack->setCurrentWidget(table);
            Settle(300);
            picture = window.grab();
        } else {
            const auto sub_page = APRS_Sub_Pages().find(name);
            const Page_Id id = sub_page != APRS_Sub_Pages().end() ? APRS_Page : Page_Names().at(name);
            window.Ensure_Page(id);
            QWidget *page = window.Page(id);
            if (stack && page)
                stack->setCurrentWidget(page);
            const Page_Hooks *hooks = Find_Page_Hooks(id);
            if (page && sub_page != APRS_Sub_Pages().end() && hooks && hooks->Select_Sub_Page)
                hooks->Select_Sub_Page(page, sub_page->second);
            if (page && longest)
                Show_Longest_Items(page);
            Settle(300);
            picture = window.grab();
        }
        if (!picture.save(file)) {
            qWarning("main: cannot write %s", qPrintable(file));
            ok = false;
            continue;
        }
        QTextStream(stdout) << file << '\n';
    }
    return ok ? 0 : 1;
}
