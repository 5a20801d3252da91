// The batch update window's file choice: the firmware row, the eight flash-data rows, the version
// selector, drops and the option widgets. The rules are the update plan's; this side moves values
// between the plan and the widgets.

#include "update/batch_update_dialog.h"

#include "shell/text_room.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "ui_batch_update_dialog.h"
#include "update/firmware_file.h"
#include "update/update_keys.h"
#include "update/versions.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// Relative paths: the file dialogs resolve them against the process's working directory, not the
// program's own folder.
const char Firmware_Folder[] = "./Firmware/";
const char Flash_Data_Folder[] = "./Flash Data/";
// Both roles lie past Qt::UserRole, so the paths sit beside an item's text without replacing it.
constexpr int Firmware_Path_Role = Qt::UserRole + 1;
constexpr int Data_Paths_Role = Qt::UserRole + 2;
const char Caption_Sheet[] = "color: rgb(56, 245, 250);\nbackground-color: rgba(76, 76, 76, 255);";
const char Combo_Sheet[] =
    "QComboBox{   border:0px;   background-color: rgb(255, 255, 255);   color: rgb(0, 0, 0);   padding-left: 4px;}";

// The drop's order is kept. Links that are not local files are left out without a message, so the
// result can be shorter than the drop, or empty. The caller makes sure mime is not null.
QStringList Local_Files(const QMimeData *mime)
{
    QStringList paths;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

// setText would move the cursor to the end and drop the selection even for an equal text. The rows
// are shown again after small changes, so an unchanged field is left alone.
void Show_Text(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// The order matters: the scan fills the combo box, so that is built first; Options_Load looks for
// the saved name among the scanned items; File_Area_Update indexes the flash rows, so they must
// exist by then.
void Batch_Update_Dialog::File_Choice_Init()
{
    ui->checkBox_2->setChecked(false);
    ui->spinBox->setEnabled(false);
    ui->spinBox_2->setEnabled(false);
    ui->spinBox_3->setEnabled(false);
    ui->lineEdit_3->setEnabled(false);
    const QList<QWidget *> options{ui->label_7, ui->lineEdit_3, ui->label_8, ui->spinBox, ui->label_3,
                                   ui->spinBox_2, ui->label_4, ui->spinBox_3, ui->checkBox_2, ui->checkBox,
                                   ui->checkBox_3, ui->line, ui->line_2};
    // Hidden, but still in use: Update_Order_Get reads these widgets. What is set here is
    // therefore what a radio's order starts from, with Write_Option off and Reboot on.
    for (QWidget *widget : options)
        widget->hide();
    // This can fire on_checkBox_stateChanged, which saves the target version. The combo box does
    // not exist yet, so that save returns at once and the stored choice survives until
    // Options_Load reads it.
    ui->checkBox->setChecked(true);

    Version_Combo_Create();
    Flash_Rows_Build();
    Firmware_Package_Scan();
    Options_Load();
    File_Area_Update();
}

// The dialog is the label's parent and deletes it. Equal minimum and maximum widths fix it at 136
// pixels, while the height may move between 28 and 32.
QLabel *Batch_Update_Dialog::Create_Row_Label(const QString &text)
{
    auto *label = new QLabel(this);
    label->setMinimumSize(136, 28);
    label->setMaximumSize(136, 32);
    label->setFont(QFont(QStringLiteral("Microsoft YaHei"), 11));
    label->setStyleSheet(QLatin1String(Caption_Sheet));
    label->setText(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setIndent(3);
    return label;
}

void Batch_Update_Dialog::Version_Combo_Create()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    QLabel *label = Create_Row_Label(tr("固件版本选择"));
    // Replaces both the minimum and the maximum that Create_Row_Label set, so this caption is
    // narrower than those of the flash rows.
    label->setFixedSize(110, 26);
    row->addWidget(label);
    firmwareVersionComboBox = new QComboBox(this);
    firmwareVersionComboBox->setObjectName(QStringLiteral("firmwareVersionComboBox"));
    firmwareVersionComboBox->setFixedSize(180, 26);
    firmwareVersionComboBox->setFont(QFont(QStringLiteral("Microsoft YaHei"), 11));
    firmwareVersionComboBox->setFrame(false);
    firmwareVersionComboBox->setStyleSheet(QLatin1String(Combo_Sheet));
    row->addWidget(firmwareVersionComboBox);
    ui->verticalLayout_3->insertLayout(4, row);
    // Put in front after the row is placed: the row goes in at index 4 and this moves it to 5. In
    // the other order, index 4 would count the stretch and the row would land one place higher.
    ui->verticalLayout_3->insertStretch(0);
    ui->horizontalLayout_10->insertSpacing(2, 20);
    connect(firmwareVersionComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Batch_Update_Dialog::on_firmwareVersionComboBox_currentIndexChanged);
}

// Combo box and plan share one numbering: item i of the box is item i of Plan.Items(), which is
// why a bare index is enough for Plan.Select.
void Batch_Update_Dialog::Firmware_Package_Scan()
{
    Plan.Set_Packages(Version_Packages_Scan(Version_Package_Roots()));
    // The slot is already connected. Adding the first item to an empty box makes it current, and
    // without the blocker that would save its name over the stored target before Options_Load has
    // read it.
    const QSignalBlocker blocker(firmwareVersionComboBox);
    firmwareVersionComboBox->clear();
    const QStringList items = Plan.Items();
    for (int index = 0; index < items.size(); ++index) {
        firmwareVersionComboBox->addItem(items.at(index));
        // Items beyond the packages carry no paths. With two packages and three items, indexes 0
        // and 1 get both roles and index 2 gets none.
        if (index < Plan.Packages().size()) {
            const Version_Package &package = Plan.Packages().at(index);
            firmwareVersionComboBox->setItemData(index, package.Firmware_Path, Firmware_Path_Role);
            firmwareVersionComboBox->setItemData(index, package.Data_Paths, Data_Paths_Role);
        }
    }
    // The slot is muted here, so the plan is told by hand. The index is -1 when there are no
    // items.
    Plan.Select(firmwareVersionComboBox->currentIndex());
}

// Row n is kept at index n - 1. The list is appended to, never cleared, so this runs once per
// window.
void Batch_Update_Dialog::Flash_Rows_Build()
{
    // Row 1 comes from the form, and its buttons have their own slots, on_pushButton_7_clicked and
    // on_pushButton_8_clicked. The rows built below reach the same functions through lambdas.
    Flash_File_Rows.append({ui->line_25, ui->label_6, ui->lineEdit_2, ui->pushButton_7, ui->pushButton_8});
    for (int n = 2; n <= Flash_Rows; ++n) {
        Flash_File_Row row;
        row.Line = new QFrame(this);
        row.Line->setFrameShape(QFrame::HLine);
        row.Line->setFrameShadow(QFrame::Plain);
        row.Label = Create_Row_Label(tr("FLASH数据%1").arg(n));
        row.Edit = new QLineEdit(this);
        row.Edit->setReadOnly(true);
        // Font and style sheet are copied from the form's first row, so the look of the built rows
        // is changed there. A later change to lineEdit_2 is not followed.
        row.Edit->setFont(ui->lineEdit_2->font());
        row.Edit->setStyleSheet(ui->lineEdit_2->styleSheet());
        row.Edit->setFrame(false);
        row.Edit->setMinimumSize(120, 28);
        row.Edit->setMaximumHeight(32);
        row.Edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row.Browse_Button = new QPushButton(tr("选择"), this);
        row.Clear_Button = new QPushButton(tr("清空"), this);
        for (QPushButton *button : {row.Browse_Button, row.Clear_Button}) {
            button->setMinimumHeight(28);
            button->setMaximumHeight(32);
        }
        auto *layout = new QHBoxLayout;
        layout->setSpacing(ui->horizontalLayout_6->spacing());
        layout->addWidget(row.Label);
        layout->addWidget(row.Edit);
        layout->addWidget(row.Browse_Button);
        layout->addWidget(row.Clear_Button);
        ui->verticalLayout_files->addWidget(row.Line);
        ui->verticalLayout_files->addLayout(layout);
        // Hidden until Flash_File_Rows_Update shows as many rows as the plan asks for. The casts
        // give the list one element type, which the loop needs.
        for (QWidget *widget : {static_cast<QWidget *>(row.Line), static_cast<QWidget *>(row.Label),
                                static_cast<QWidget *>(row.Edit), static_cast<QWidget *>(row.Browse_Button),
                                static_cast<QWidget *>(row.Clear_Button)})
            widget->hide();
        // n is captured by value: each row keeps its own number, and the loop variable is gone by
        // the time a button is clicked.
        connect(row.Browse_Button, &QPushButton::clicked, this, [this, n] { Flash_Row_Browse(n); });
        connect(row.Clear_Button, &QPushButton::clicked, this, [this, n] { Flash_File_Row_Clear(n); });
        Flash_File_Rows.append(row);
    }
}

bool Batch_Update_Dialog::Auto_Mode_Selected() const
{
    return Plan.Package_Mode();
}

QString Batch_Update_Dialog::MCU_File_Name_Get() const
{
    return Plan.MCU_File_Name();
}

QStringList Batch_Update_Dialog::Flash_File_List_Get() const
{
    return Plan.Flash_File_List();
}

// Reads the widgets at the moment of the call. The three version numbers are handed to the plan
// even when Write_Option is off.
Update_Order Batch_Update_Dialog::Update_Order_Get() const
{
    Update_Options options;
    options.Write_Option = ui->checkBox_2->isChecked();
    options.Reboot = ui->checkBox->isChecked();
    options.Version_Check = ui->checkBox_3->isChecked();
    // The values, not the shown texts: the radio reads Latin digits whatever the locale shows.
    QStringList hardware;
    // The order of the boxes is the order of the parts given to Hardware_Version_Text.
    for (const QSpinBox *box : {ui->spinBox, ui->spinBox_2, ui->spinBox_3})
        hardware << QString::number(box->value());
    options.Hardware_Version = Hardware_Version_Text(hardware);
    return Plan.Order(options);
}

// Three outcomes: an empty path clears the choice and returns false; a refused file shows why,
// returns false and leaves the earlier choice in place; an accepted file replaces it and returns
// true. False therefore does not mean that no firmware is chosen.
bool Batch_Update_Dialog::Firmware_File_Check(const QString &path)
{
    if (path.isEmpty()) {
        Plan.Firmware_Set(QString());
        File_Texts_Show();
        return false;
    }
    // The leading :: is needed: inside the class, the member of the same name hides the free
    // function.
    const Firmware_Check_Status status = ::Firmware_File_Check(path, Update_Keys_Read());
    if (status != Firmware_Check_Status::Accepted) {
        QMessageBox::about(this, tr("出错！"), Firmware_Check_Dialog_Text(status));
        return false;
    }
    Plan.Firmware_Set(path);
    File_Texts_Show();
    return true;
}

void Batch_Update_Dialog::on_pushButton_5_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("加载固件"), QString::fromLatin1(Firmware_Folder),
                                                      tr("Firmware File (*.Fir)"));
    // A cancelled file dialog returns an empty path, which the check takes as a request to clear
    // the firmware row.
    Firmware_File_Check(path);
}

void Batch_Update_Dialog::on_pushButton_6_clicked()
{
    Plan.Firmware_Set(QString());
    File_Texts_Show();
}

void Batch_Update_Dialog::Flash_Row_Browse(int n)
{
    const QString path = QFileDialog::getOpenFileName(this, tr("加载数据"), QString::fromLatin1(Flash_Data_Folder),
                                                      tr("Data File (*.Dat *.PF)"));
    Flash_File_Row_Set(path, n);
}

void Batch_Update_Dialog::on_pushButton_7_clicked()
{
    Flash_Row_Browse(1);
}

void Batch_Update_Dialog::on_pushButton_8_clicked()
{
    Flash_File_Row_Clear(1);
}

// n counts from 1. The plan decides whether the row changes, and the widgets are redrawn only when
// it says so. The redraw covers the whole block, since one row's change can alter how many are
// shown.
void Batch_Update_Dialog::Flash_File_Row_Set(const QString &path, int n)
{
    if (Plan.Flash_Row_Set(n, path))
        Flash_File_Rows_Update();
}

void Batch_Update_Dialog::Flash_File_Row_Clear(int n)
{
    if (Plan.Flash_Row_Clear(n))
        Flash_File_Rows_Update();
}

// Needs Flash_File_Rows complete, because at() does not allow an index past the end.
void Batch_Update_Dialog::File_Texts_Show()
{
    Show_Text(ui->lineEdit_1, Plan.Firmware_Text());
    for (int n = 1; n <= Flash_Rows; ++n)
        Show_Text(Flash_File_Rows.at(n - 1).Edit, Plan.Flash_Text(n));
}

void Batch_Update_Dialog::Flash_File_Rows_Update()
{
    File_Texts_Show();
    const bool manual = !Plan.Package_Mode();
    const int shown_rows = Plan.Rows_Shown();
    for (int n = 1; n <= Flash_Rows; ++n) {
        const Flash_File_Row &row = Flash_File_Rows.at(n - 1);
        // With Rows_Shown() at 3, rows 1 to 3 are visible and the later ones hidden. In package
        // mode the visible rows have no buttons, as their texts come from the package.
        const bool shown = n <= shown_rows;
        row.Line->setVisible(shown);
        row.Label->setVisible(shown);
        row.Edit->setVisible(shown);
        row.Browse_Button->setVisible(shown && manual);
        row.Clear_Button->setVisible(shown && manual);
        // Whenever the window is idle in manual mode, whatever mode it was in when a run stopped.
        row.Browse_Button->setEnabled(manual && !Auto_Update_Running);
        row.Clear_Button->setEnabled(manual && !Auto_Update_Running);
    }
}

void Batch_Update_Dialog::File_Mode_Texts_Update()
{
    // First, because File_Texts_Show below copies the plan's texts, which depend on the mode.
    Plan.Mode_Texts_Update();
    if (Plan.Package_Mode()) {
        ui->label_5->setText(tr("目标固件版本"));
        ui->label_6->setText(tr("升级方式"));
    } else {
        ui->label_5->setText(tr("MCU固件"));
        ui->label_6->setText(tr("FLASH数据"));
    }
    File_Texts_Show();
}

// Brings the file area in line with the plan's mode and Auto_Update_Running. It can be called
// repeatedly, and both must be up to date before the call.
void Batch_Update_Dialog::File_Area_Update()
{
    const bool manual = !Auto_Mode_Selected();
    ui->label_5->show();
    ui->lineEdit_1->show();
    ui->line_25->show();
    ui->pushButton_5->setVisible(manual);
    ui->pushButton_6->setVisible(manual);
    if (firmwareVersionComboBox) {
        firmwareVersionComboBox->show();
        // An empty box stays disabled even when the window is idle.
        firmwareVersionComboBox->setEnabled(!Auto_Update_Running && firmwareVersionComboBox->count() > 0);
    }
    File_Mode_Texts_Update();
    Flash_File_Rows_Update();
    // The captions change with the mode: they take the room the longest needs.
    Give_Texts_Room(this);
}

// Set Auto_Update_Running before calling this. The closing File_Area_Update takes the combo box
// and the rows' buttons from that flag, not from enabled: a call with true while the flag is still
// true would leave them disabled.
void Batch_Update_Dialog::Option_Controls_Set_Enabled(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->pushButton_5), static_cast<QWidget *>(ui->pushButton_6),
                            static_cast<QWidget *>(ui->pushButton_7), static_cast<QWidget *>(ui->pushButton_8),
                            static_cast<QWidget *>(ui->checkBox), static_cast<QWidget *>(ui->checkBox_2),
                            static_cast<QWidget *>(ui->checkBox_3)})
        widget->setEnabled(enabled);
    // The version fields need both conditions, so unlocking after a run brings them back only if
    // checkBox_2 is still checked.
    const bool versions = enabled && ui->checkBox_2->isChecked();
    ui->spinBox->setEnabled(versions);
    ui->spinBox_2->setEnabled(versions);
    ui->spinBox_3->setEnabled(versions);
    ui->lineEdit_3->setEnabled(versions);
    if (firmwareVersionComboBox)
        firmwareVersionComboBox->setEnabled(enabled);
    // The rows' buttons follow the mode and the run in File_Area_Update.
    File_Area_Update();
}

void Batch_Update_Dialog::on_firmwareVersionComboBox_currentIndexChanged(int index)
{
    // The plan must know the new item before File_Area_Update, which asks it for the mode, the
    // texts and the number of rows.
    Plan.Select(index);
    Save_Target_Version();
    File_Area_Update();
}

void Batch_Update_Dialog::on_checkBox_2_stateChanged(int state)
{
    Save_Target_Version();
    // A partly checked state would count as off.
    const bool enabled = state == Qt::Checked;
    ui->spinBox->setEnabled(enabled);
    ui->spinBox_2->setEnabled(enabled);
    ui->spinBox_3->setEnabled(enabled);
    ui->lineEdit_3->setEnabled(enabled);
    ui->lineEdit_3->clear();
}

void Batch_Update_Dialog::on_checkBox_stateChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_checkBox_3_stateChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_spinBox_valueChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_spinBox_2_valueChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::on_spinBox_3_valueChanged(int)
{
    Save_Target_Version();
}

void Batch_Update_Dialog::Options_Load()
{
    System_Config settings;
    if (!firmwareVersionComboBox)
        return;
    // Restoring the choice must not run the slot, which would write the same setting back and
    // redraw. The plan is therefore told by hand below, and File_Choice_Init redraws afterwards.
    const QSignalBlocker blocker(firmwareVersionComboBox);
    // The choice is stored by name, so it still fits when packages come or go and the indexes
    // shift. With nothing stored, the custom item's name is looked up.
    const QString target = settings.value(Settings_Key::TARGET_VERSION(), tr("自定义")).toString();
    const int index = Plan.Item_Of(target);
    firmwareVersionComboBox->setCurrentIndex(index);
    Plan.Select(index);
}

void Batch_Update_Dialog::Save_Target_Version()
{
    // The option slots can fire before the combo box is built, and a box without a current item
    // has no name to store. In both cases the saved value stays.
    if (!firmwareVersionComboBox || firmwareVersionComboBox->currentIndex() < 0)
        return;
    System_Config settings;
    settings.setValue(Settings_Key::TARGET_VERSION(), firmwareVersionComboBox->currentText());
}

// ---- drag and drop --------------------------------------------------------------------------

bool Batch_Update_Dialog::Is_Firmware_File(const QString &path)
{
    // Without the :: this would call itself without end.
    return ::Is_Firmware_File(path);
}

bool Batch_Update_Dialog::Is_Flash_Data_File(const QString &path)
{
    return ::Is_Flash_Data_File(path);
}

bool Batch_Update_Dialog::Drop_Files_Acceptable(const QMimeData *mime) const
{
    // pushButton_5 stands for the whole file choice here: Option_Controls_Set_Enabled disables it
    // during a run. Being merely hidden, as in package mode, does not refuse a drop.
    if (!mime || !mime->hasUrls() || !ui->pushButton_5->isEnabled())
        return false;
    return Plan.Drop_Acceptable(Local_Files(mime), Auto_Update_Running);
}

// Link and copy come before the proposed action, since after a move the source may delete its
// files. A source that offers copy and move but proposes move is answered with copy.
void Batch_Update_Dialog::Drop_Action_Accept(QDropEvent *event)
{
    if (event->possibleActions() & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else
        event->setDropAction(event->proposedAction());
    // A plain accept keeps the action just set; acceptProposedAction would put the proposed one
    // back.
    event->accept();
}

// Qt sends the later move and drop events only if the enter event was accepted.
void Batch_Update_Dialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (Drop_Files_Acceptable(event->mimeData()))
        Drop_Action_Accept(event);
    else
        event->ignore();
}

void Batch_Update_Dialog::dragMoveEvent(QDragMoveEvent *event)
{
    if (Drop_Files_Acceptable(event->mimeData()))
        Drop_Action_Accept(event);
    else
        event->ignore();
}

void Batch_Update_Dialog::dropEvent(QDropEvent *event)
{
    // Tested again, because the state may have changed since the last move event.
    if (!Drop_Files_Acceptable(event->mimeData())) {
        event->ignore();
        return;
    }
    const Drop_Plan drop = Plan.Plan_Drop(Local_Files(event->mimeData()));
    // Row 0 means the firmware, and higher numbers are flash rows counted from 1. A refused
    // firmware file shows its message and the loop goes on, so the flash files of the same drop
    // are still placed.
    for (const Drop_Step &step : drop.Steps) {
        if (step.Row == 0)
            Firmware_File_Check(step.Path);
        else
            Flash_File_Row_Set(step.Path, step.Row);
    }
    // The files that fit are already in their rows when this warning appears. The drop counts as
    // accepted, as part of it may have been used.
    if (drop.Overflow) {
        QMessageBox::warning(this, tr("提示"), tr("最多支持 8 个 Flash Data 文件。"));
        Drop_Action_Accept(event);
        return;
    }
    if (!drop.Steps.isEmpty())
        Drop_Action_Accept(event);
    else
        event->ignore();
}
