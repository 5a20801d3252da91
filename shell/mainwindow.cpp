#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "image/data_file_read_write.h"
#include "image/program_identity.h"
#include "shell/page_teardown.h"
#include "shell/page_scroll_area.h"
#include "shell/scroll_bar_style.h"
#include "shell/window_fit.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QLocale>
#include <QPropertyAnimation>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // Spin boxes, progress bars and the dialogs show the Latin digits the pages write, whatever
    // the system's locale; the window's children follow the window.
    QLocale::setDefault(QLocale::c());
    setLocale(QLocale::c());
    ui->setupUi(this);
    // Renamed after setupUi so that the by-name connections of the two slots stay in place.
    ui->action_5->setObjectName(QStringLiteral("actionReadFreq"));
    ui->action_8->setObjectName(QStringLiteral("actionWriteFreq"));
    Style_Tree_Scroll_Bars();
    Clear_Window_Tint();
    Progress_Owned = false;
    Init_Image_And_Page_Tree();
    ui->menu_6->removeAction(ui->action_15);
    Ensure_Radio_Info_Form();
    // Before the start-up load, the first use of the working file.
    Run_Folder = Take_Run_Folder_Lock(Run_Folder_Lock_Path());
    Load_Startup_Settings();
    Update_Window_Title();
    Tell_Run_Folder_Fault();
    Start_Fade_In();
    Start_StatusBar_Clock();
    Start_ComList_Timer();
    Install_Drop_Filters();
    // A page shown other than through the tree still takes its texts' room.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            [this](int index) { Give_Pending_Texts_Room(ui->stackedWidget->widget(index)); });
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, ui->scrollArea_pages,
            &Page_Scroll_Area::Follow_Current_Page);
    Fit_Window_To_Screen(this);
}

MainWindow::~MainWindow()
{
    Silence_Page_Children(this);
    delete ui;
    // The scan-edge page, which ends after this, keeps the pointer but never reads it as it ends.
    delete Read_Wirte_Temp_File;
}

void MainWindow::Style_Tree_Scroll_Bars()
{
    Style_Scroll_Bars(ui->treeWidget);
}

// Locks the window under a pale green tint while a read, a write or a CSV transfer runs.
void MainWindow::Set_Window_Tint()
{
    Lock_Window();
    ui->centralwidget->hide();
    QWidget *const tinted[] = {ui->stackedWidget, ui->treeWidget, ui->menubar, ui->toolBar, ui->toolBar_2};
    for (QWidget *widget : tinted) {
        auto *effect = new QGraphicsColorizeEffect(widget);
        effect->setColor(QColor(161, 251, 142, 200));
        widget->setGraphicsEffect(effect);
    }
}

void MainWindow::Clear_Window_Tint()
{
    QWidget *const tinted[] = {ui->stackedWidget, ui->treeWidget, ui->menubar, ui->toolBar, ui->toolBar_2};
    for (QWidget *widget : tinted)
        widget->setGraphicsEffect(nullptr);
}

// The central area is hidden while the window is locked, so its page tree and pages take no
// input; what stays in reach (menus, tool bars, status bar, the window's actions and its context
// menu) is disabled here. Disabling the whole window would walk every page and cost more than
// the frame handling of a whole read.
void MainWindow::Lock_Window(bool finish_editing)
{
    if (Lock_Depth++ > 0)
        return;
    if (finish_editing)
        Finish_Page_Editing();
    Locked_Widgets.clear();
    for (QWidget *widget : {static_cast<QWidget *>(ui->menubar), static_cast<QWidget *>(ui->toolBar),
                            static_cast<QWidget *>(ui->toolBar_2), static_cast<QWidget *>(ui->statusbar)}) {
        if (widget->isEnabled()) {
            widget->setEnabled(false);
            Locked_Widgets.append(widget);
        }
    }
    Locked_Actions.clear();
    for (QAction *action : findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->isEnabled()) {
            action->setEnabled(false);
            Locked_Actions.append(action);
        }
    }
    Locked_Menu_Policy = contextMenuPolicy();
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// The page's editor hands its text over as when the user clicks elsewhere.
void MainWindow::Finish_Page_Editing()
{
    if (QWidget *focus = QApplication::focusWidget()) {
        if (ui->centralwidget->isAncestorOf(focus))
            focus->clearFocus();
    }
}

// Gives back exactly what Lock_Window took: what was disabled before stays so.
void MainWindow::Unlock_Window()
{
    if (Lock_Depth == 0 || --Lock_Depth > 0)
        return;
    for (const QPointer<QAction> &action : qAsConst(Locked_Actions)) {
        if (action)
            action->setEnabled(true);
    }
    for (const QPointer<QWidget> &widget : qAsConst(Locked_Widgets)) {
        if (widget)
            widget->setEnabled(true);
    }
    Locked_Actions.clear();
    Locked_Widgets.clear();
    setContextMenuPolicy(Locked_Menu_Policy);
    // The port menu catches up a full interval later, not while the run's outcome is shown.
    if (Port_Timer && Port_Timer->isActive())
        Port_Timer->start();
}

void MainWindow::Update_Window_Title()
{
    const QString name = Current_File_Path.section(QLatin1Char('/'), -1);
    const QString base = QLatin1String(Program_Identity::Model_Text) + QLatin1Char(' ') + tr("写频软件 [版本:")
                         + QLatin1String(Program_Identity::Version) + QStringLiteral("]");
    // The compiler pads a one-digit day with a blank ("Sep  1 2026").
    const QString build = tr("      [BUILD DATE: ") + QStringLiteral(__DATE__).simplified() + QStringLiteral("   ")
                          + QStringLiteral(__TIME__ "]");
    if (Current_File_Path == QLatin1String("./Default/Default_CN.PF")
        || Current_File_Path == QLatin1String("./Default/Default_EN.PF"))
        setWindowTitle(base + build);
    else
        setWindowTitle(base + QStringLiteral("      [") + name + QStringLiteral("]") + build);
}

void MainWindow::Install_Drop_Filters()
{
    QWidget *const targets[] = {ui->centralwidget, ui->treeWidget, ui->stackedWidget, ui->toolBar, ui->toolBar_2};
    for (QWidget *widget : targets)
        Enable_Drop_Target(widget, this);
}

void MainWindow::Start_Fade_In()
{
    auto *animation = new QPropertyAnimation(this, "windowOpacity", this);
    animation->setDuration(500);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::InSine);
    connect(animation, &QPropertyAnimation::finished, this, &MainWindow::On_Fade_In_Finished);
    connect(animation, &QPropertyAnimation::finished, animation, &QObject::deleteLater);
    animation->start();
}

// Builds the function-settings page once, frozen, while the user keeps seeing the current page.
void MainWindow::On_Fade_In_Finished()
{
    if (Fade_In_Done)
        return;
    if (!ui->stackedWidget || ui->stackedWidget->count() == 0)
        return;
    Fade_In_Done = true;
    const int remembered = ui->stackedWidget->currentIndex();
    setUpdatesEnabled(false);
    Ensure_Basic_Setting_Form();
    QWidget *page = Page(Basic_Setting_Page);
    if (page) {
        ui->stackedWidget->setCurrentWidget(page);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        ui->stackedWidget->setCurrentIndex(remembered);
        setUpdatesEnabled(true);
        if (QWidget *current = ui->stackedWidget->currentWidget())
            current->repaint();
    } else {
        setUpdatesEnabled(true);
    }
}

void MainWindow::Start_StatusBar_Clock()
{
    Clock_Label = new QLabel();
    Clock_Label->setMinimumSize(Clock_Label->sizeHint());
    Clock_Label->setAlignment(Qt::AlignRight);
    ui->statusbar->addWidget(Clock_Label, 1);
    Clock_Timer = new QTimer(this);
    connect(Clock_Timer, &QTimer::timeout, this, &MainWindow::StatusBar_Show_Time);
    Clock_Timer->start(1000);
}

void MainWindow::Start_ComList_Timer()
{
    Port_Timer = new QTimer(this);
    connect(Port_Timer, &QTimer::timeout, this, &MainWindow::Timer_ComList_Check_UpDate);
    Port_Timer->start(500);
}

void MainWindow::StatusBar_Show_Time()
{
    Clock_Label->setText(QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void MainWindow::on_action_4_triggered()
{
    QCoreApplication::quit();
}

void MainWindow::on_treeWidget_itemClicked(QTreeWidgetItem *, int)
{
}
