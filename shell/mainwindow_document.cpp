// Documents: the one load, the one save with its fixed patches, new/open/save/save as, drops.
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "image/channel_record_layout.h"
#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "image/regular_file.h"
#include "image/whole_file_write.h"
#include "shell/channel_store.h"
#include "shell/file_write_fault_text.h"
#include "shell/save_patches.h"
#include "shell/save_path_dialog.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

const char Template_CN[] = "./Default/Default_CN.PF";
const char Template_EN[] = "./Default/Default_EN.PF";
const char Document_Folder[] = "./Data Files/";

// The rest of source as a new file at target, made with the user's umask as every file the
// program writes: a copy would take the source's permissions, and the working file holds the
// radio's memory, passwords included. Empty when done, else the file system's reason.
QString Copy_To_New_File(QFile &source, const QString &target)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return out.errorString();
    constexpr qint64 Chunk_Bytes = 64 * 1024;
    for (;;) {
        const QByteArray chunk = source.read(Chunk_Bytes);
        if (chunk.isEmpty()) {
            if (source.error() != QFileDevice::NoError)
                return source.errorString();
            break;
        }
        for (qint64 written = 0; written < chunk.size();) {
            const qint64 n = out.write(chunk.constData() + written, chunk.size() - written);
            if (n <= 0)
                return out.errorString();
            written += n;
        }
    }
    if (!out.flush())
        return out.errorString();
    return QString();
}

// Replaces the working file by a copy of the open source, keeping the old one as backup until
// the new one is known to load. Empty when done, else the file system's reason.
QString Replace_Working_File(QFile &source, const QString &work, const QString &backup)
{
    QFile::remove(backup);
    QFile old(work);
    const bool had_old = old.exists();
    if (had_old && !old.rename(backup))
        return old.errorString();
    const QString reason = Copy_To_New_File(source, work);
    if (reason.isEmpty())
        return QString();
    QFile::remove(work);
    if (had_old)
        QFile::rename(backup, work);
    return reason;
}

// Both names lead to the same file, however they are spelled (relative, absolute, through links).
bool Same_File(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    QString x = first.canonicalFilePath();
    QString y = second.canonicalFilePath();
    if (x.isEmpty() || y.isEmpty()) {
        x = QDir::cleanPath(first.absoluteFilePath());
        y = QDir::cleanPath(second.absoluteFilePath());
    }
#ifdef Q_OS_WIN
    return x.compare(y, Qt::CaseInsensitive) == 0;
#else
    return x == y;
#endif
}

QString Address_Text(qint64 address)
{
    return QStringLiteral("0x") + QString::number(address, 16).toUpper();
}

// What the user is told about a refused document; empty when there is nothing to add.
QString Load_Fault_Text(const LOAD_FAULT &fault)
{
    const QString line = QString::number(fault.Line);
    const QString at = Address_Text(fault.Address);
    switch (fault.What) {
    case LOAD_FAULT::Too_Large:
        return MainWindow::tr("文件大小为 %1 字节，远超对讲机数据文件可能的大小（最多 %2 字节）。")
            .arg(fault.File_Size)
            .arg(Memory_Map::Max_Document_File_Bytes);
    case LOAD_FAULT::Bad_Count:
        return MainWindow::tr("第 %1 行（地址 %2）：字节数“%3”不是十六进制数。").arg(line, at, fault.Count_Text);
    case LOAD_FAULT::Bad_Data:
        return MainWindow::tr("第 %1 行（地址 %2）：数据含有非十六进制字符。").arg(line, at);
    case LOAD_FAULT::Count_Mismatch:
        return MainWindow::tr("第 %1 行（地址 %2）：字节数为 %3，但该行数据为 %4 字节。")
            .arg(line, at)
            .arg(fault.Count)
            .arg(fault.Data_Bytes);
    case LOAD_FAULT::Outside_Range:
        return MainWindow::tr("第 %1 行（地址 %2，%3 字节）：超出对讲机数据的地址范围 %4 至 %5。")
            .arg(line, at)
            .arg(fault.Count)
            .arg(Address_Text(Memory_Map::Document_Start), Address_Text(Memory_Map::Document_End - 1));
    case LOAD_FAULT::Out_Of_Order:
        return MainWindow::tr("第 %1 行（地址 %2）：地址小于上一行（地址 %3），记录行必须按地址升序排列。")
            .arg(line, at, Address_Text(fault.Previous_Address));
    case LOAD_FAULT::Overlap:
        return MainWindow::tr("第 %1 行（地址 %2）：与上一行（地址 %3，%4 字节）的地址范围重叠。")
            .arg(line, at, Address_Text(fault.Previous_Address))
            .arg(fault.Previous_Count);
    case LOAD_FAULT::No_Records:
        return MainWindow::tr("文件中没有任何数据记录行。");
    case LOAD_FAULT::None:
    case LOAD_FAULT::Cannot_Open:
    case LOAD_FAULT::Not_A_File:
    case LOAD_FAULT::Migration_Failed:
        break;
    }
    return QString();
}

void Restore_Working_File(const QString &work, const QString &backup)
{
    if (!QFile::exists(backup))
        return;
    QFile::remove(work);
    QFile::rename(backup, work);
}

} // namespace

QString MainWindow::Working_File_Path() const
{
    return DATA_FILE_READ_WRITE::Working_File_Path();
}

QString MainWindow::Run_Folder_Fault() const
{
    switch (Run_Folder.What) {
    case RUN_FOLDER_LOCK::Held:
        break;
    case RUN_FOLDER_LOCK::In_Use:
        return tr("运行文件夹“%1”正被另一个正在运行的程序使用。").arg(Run_Folder.Folder);
    case RUN_FOLDER_LOCK::Not_Writable:
        return tr("运行文件夹“%1”不可写入，程序无法在其中创建工作文件（%2）。")
            .arg(Run_Folder.Folder, File_System_Reason(Run_Folder.Reason));
    }
    return QString();
}

QString MainWindow::Not_Loaded_Cause() const
{
    return Working_File_Fault.isEmpty() ? Run_Folder_Fault() : Working_File_Fault;
}

// Once the translators are in place. A second copy in the same folder would replace the working
// file under the first one: the radio would receive the wrong document.
void MainWindow::Tell_Run_Folder_Fault()
{
    if (Run_Folder_In_Use()) {
        QMessageBox::critical(this, tr("运行文件夹已被使用"),
                              Run_Folder_Fault() + QLatin1Char('\n')
                                  + tr("同一运行文件夹中只能运行一个程序，否则两者共用同一个工作文件，数据会丢失。请先关闭另一个程序。本程序将退出。")
                                  + QLatin1Char('\n')
                                  + tr("若确实没有另一个程序在运行，可删除锁文件“%1”后重新启动。")
                                        .arg(QDir::toNativeSeparators(Run_Folder_Lock_Path())),
                              QMessageBox::Ok);
    } else if (Run_Folder.What == RUN_FOLDER_LOCK::Not_Writable) {
        QMessageBox::warning(this, tr("运行文件夹不可写入"),
                             Run_Folder_Fault() + QLatin1Char('\n') + tr("在此文件夹中无法打开、新建、读频或保存数据。"),
                             QMessageBox::Ok);
    }
}

void MainWindow::Set_Windows_Data_From_SP_Read(const QString &path, bool show_progress, bool *load_failed_after_copy)
{
    // What is typed in an open editor is the old document's: the load drops it.
    const Window_Hold hold(this, false);
    bool owns_form = false;
    if (show_progress && !Progress_Form && !Progress_Owned) {
        Progress_Form = New_Progress_Form(0);
        if (Progress_Form) {
            Progress_Form->show();
            Set_Process_Status(tr("数据处理中："), 100);
        }
        owns_form = true;
    }
    auto fail = [load_failed_after_copy] {
        if (load_failed_after_copy)
            *load_failed_after_copy = true;
    };

    if (Read_Wirte_Temp_File)
        Read_Wirte_Temp_File->Load_Fault = LOAD_FAULT();
    Working_File_Fault.clear();
    const QString work = Working_File_Path();
    const QString backup = work + QStringLiteral(".bak");
    bool copied = false;
    bool ready = true;
    if (Run_Folder.What != RUN_FOLDER_LOCK::Held) {
        // Without the run folder's lock the working file may be another copy's.
        qWarning() << "Set_Windows_Data_From_SP_Read: the run folder is not held, the working file stays untouched:"
                   << path;
        Working_File_Fault = Run_Folder_Fault();
        fail();
        ready = false;
    } else if (path != work) {
        QFile source;
        QString reason;
        if (!QFile::exists(path)) {
            qWarning() << "Set_Windows_Data_From_SP_Read: source file missing:" << path;
            fail();
            ready = false;
        } else if (Regular_File_Open(&source, path, Memory_Map::Max_Document_File_Bytes, QIODevice::NotOpen, nullptr,
                                     &reason)
                   != Regular_File_Fault::None) {
            // Never a pipe (it would wait for a writer) nor a device.
            qWarning() << "Set_Windows_Data_From_SP_Read: cannot read" << path << reason;
            fail();
            ready = false;
        } else if (!(reason = Replace_Working_File(source, work, backup)).isEmpty()) {
            qWarning() << "Set_Windows_Data_From_SP_Read: copy failed:" << path << "->" << work << reason;
            Working_File_Fault = tr("工作文件“%1”无法写入：%2").arg(QDir::toNativeSeparators(work), File_System_Reason(reason));
            fail();
            ready = false;
        } else {
            copied = true;
        }
    }
    if (ready && !Read_Wirte_Temp_File) {
        qWarning() << "Set_Windows_Data_From_SP_Read: Read_Wirte_Temp_File is null";
        if (copied)
            Restore_Working_File(work, backup);
        fail();
        ready = false;
    }
    if (ready) {
        if (Read_Wirte_Temp_File->Read_All_File_Data_To_Ram(work)) {
            QFile::remove(backup);
            HydrateCreatedFormsFromRam(false);
            Adjust_Created_Table_Layouts(false);
            Request_Channel_Table_Layouts();
            if (owns_form)
                Set_Process_Status(tr("读频完成："), 100);
        } else {
            qWarning() << "Set_Windows_Data_From_SP_Read: failed to load RAM from" << work;
            // The image kept the previous document; so does the working file it mirrors.
            if (copied)
                Restore_Working_File(work, backup);
            fail();
        }
    }
    if (owns_form) {
        delete Progress_Form;
        Progress_Form = nullptr;
    }
}

void MainWindow::on_action_11_triggered()
{
    if (Window_Locked())
        return;
    const Window_Hold hold(this, false);
    Load_Template(false);
}

void MainWindow::Load_Template(bool at_start)
{
    const QString path = QLatin1String(Current_Language == QLatin1String("CHINESE") ? Template_CN : Template_EN);
    const QString previous = Current_File_Path;
    // Start-up has no document to keep: the title shows the template either way.
    Current_File_Path = path;
    Update_Window_Title();
    LOAD_FAULT fault = DATA_FILE_READ_WRITE::Check_Document_File(path);
    bool failed = fault.What != LOAD_FAULT::None;
    QString working_fault;
    if (failed) {
        qWarning() << "Load_Template: refused" << path;
    } else {
        Set_Windows_Data_From_SP_Read(path, true, &failed);
        if (failed && Read_Wirte_Temp_File)
            fault = Read_Wirte_Temp_File->Load_Fault;
        if (failed)
            working_fault = Working_File_Fault;
    }
    if (!failed)
        return;
    if (!at_start) {
        Current_File_Path = previous;
        Update_Window_Title();
    }
    // At start the run folder's own box says why no working file can be had.
    if (at_start && Run_Folder.What != RUN_FOLDER_LOCK::Held)
        return;
    // The template is called damaged only when it was read and refused.
    QString text;
    if (!working_fault.isEmpty()) {
        text = tr("无法载入默认数据文件 %1：数据文件须先复制为工作文件。").arg(path) + QLatin1Char('\n') + working_fault;
    } else {
        text = tr("默认数据文件 %1 缺失或已损坏，无法载入。").arg(path);
        const QString detail = Load_Fault_Text(fault);
        if (!detail.isEmpty())
            text += QLatin1Char('\n') + detail;
    }
    text += QLatin1Char('\n') + (at_start ? tr("程序中没有载入任何数据，请打开一个数据文件或从对讲机读频。")
                                         : tr("当前数据保持不变。"));
    QMessageBox::warning(this, tr("载入默认数据失败"), text, QMessageBox::Ok);
}

QString MainWindow::Incomplete_Document_Text() const
{
    System_Config settings;
    const qint64 start = Settings_Integer(settings, Settings_Key::SP_READ_WRITE_ADDR_START());
    const qint64 stop = Settings_Integer(settings, Settings_Key::SP_READ_WRITE_ADDR_STOP());
    const qint64 missing = Read_Wirte_Temp_File ? Read_Wirte_Temp_File->First_Missing_Address(start, stop + 1) : start;
    if (missing < 0)
        return QString();
    return tr("数据不完整：缺少地址 %1 起的数据（对讲机的数据范围为 %2 至 %3）。")
        .arg(Address_Text(missing), Address_Text(start), Address_Text(stop));
}

void MainWindow::on_action_12_triggered()
{
    if (Window_Locked())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("打开数据文件"), QLatin1String(Document_Folder),
                                                      tr("Program File (*.PF)"));
    Open_Data_File(path, false);
}

// A document that does not load leaves the image, the pages, the path and the title as they were,
// and says so, whether it came from the open command or from a drop.
void MainWindow::Open_Data_File(const QString &path, bool report_failure)
{
    Q_UNUSED(report_failure)
    if (Window_Locked() || path.isEmpty() || !Is_PF_File(path))
        return;
    const Window_Hold hold(this, false);
    const QString previous = Current_File_Path;
    // Checked before the working file is touched: a damaged or huge file is refused at once.
    LOAD_FAULT fault = DATA_FILE_READ_WRITE::Check_Document_File(path);
    bool failed = fault.What != LOAD_FAULT::None;
    QString working_fault;
    if (failed) {
        qWarning() << "Open_Data_File: refused" << path;
    } else {
        Current_File_Path = path;
        Update_Window_Title();
        Set_Windows_Data_From_SP_Read(path, true, &failed);
        if (failed && Read_Wirte_Temp_File)
            fault = Read_Wirte_Temp_File->Load_Fault;
        if (failed)
            working_fault = Working_File_Fault;
    }
    if (failed) {
        Current_File_Path = previous;
        Update_Window_Title();
        // Only a document that is read and refused is called damaged.
        QString text;
        if (!working_fault.isEmpty()) {
            text = tr("无法打开数据文件：数据文件须先复制为工作文件。") + QLatin1Char('\n') + working_fault;
        } else if (fault.What == LOAD_FAULT::Not_A_File) {
            text = tr("无法打开数据文件：“%1”不是普通文件（而是文件夹、管道或设备）。").arg(QDir::toNativeSeparators(path));
        } else if (fault.What == LOAD_FAULT::Cannot_Open) {
            text = tr("无法打开数据文件：%1").arg(fault.Reason);
        } else {
            text = tr("无法打开数据文件，文件格式无效或已损坏。");
            const QString detail = Load_Fault_Text(fault);
            if (!detail.isEmpty())
                text += QLatin1Char('\n') + detail;
        }
        QMessageBox::warning(this, tr("打开失败"), text, QMessageBox::Ok);
    }
}

QString MainWindow::Default_Save_Name() const
{
    const QDateTime now = QDateTime::currentDateTime();
    if (Current_Language == QLatin1String("CHINESE"))
        return QLocale(QLocale::Chinese, QLocale::AnyCountry).toString(now, QStringLiteral("yyyy-MM-dd dddd hh时mm分ss秒"));
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(now, QStringLiteral("yyyy-MM-dd dddd hh_mm_ss"));
}

// The dialogs propose a name without suffix, and a name the user types may hold a dot ("club.v2");
// a document saved without ".PF" could never be opened again.
static QString With_Document_Suffix(const QString &path)
{
    if (path.isEmpty() || MainWindow::Is_PF_File(path))
        return path;
    return path + QStringLiteral(".PF");
}

static QString Ask_Document_Path(QWidget *parent, const QString &caption, const QString &name)
{
    return Ask_Save_Path(parent, caption, QLatin1String(Document_Folder) + name, MainWindow::tr("Program File (*.PF)"),
                         [](const QString &path, const QString &) { return With_Document_Suffix(path); });
}

void MainWindow::on_action_triggered()
{
    if (Window_Locked())
        return;
    QString path = Current_File_Path;
    if (path.isEmpty() || Is_Template_Path(path))
        path = Ask_Document_Path(this, tr("选择保存数据文件路径"), Default_Save_Name());
    path = With_Document_Suffix(path);
    if (!path.isEmpty())
        Save_Document(path);
}

void MainWindow::on_action_2_triggered()
{
    if (Window_Locked())
        return;
    const QString path = Ask_Document_Path(this, tr("选择另存为数据文件路径"), Default_Save_Name());
    if (!path.isEmpty())
        Save_Document(path);
}

// The document path changes only when the document really was written there.
bool MainWindow::Save_Document(const QString &path)
{
    const Window_Hold hold(this, true);
    if (!Read_Wirte_Temp_File || !Read_Wirte_Temp_File->Is_Loaded()) {
        QString text = tr("数据尚未加载，无法保存。");
        const QString cause = Not_Loaded_Cause();
        if (!cause.isEmpty())
            text += QLatin1Char('\n') + cause;
        QMessageBox::warning(this, tr("保存失败"), text, QMessageBox::Ok);
        return false;
    }
    // Save takes the focus from no editor: what is still typed in one belongs to the document.
    Finish_Page_Editing();
    // New starts from the template: a save over it would hand the user's edits to every new document.
    if (Is_Template_Path(path)) {
        QMessageBox::warning(this, tr("保存失败"),
                             tr("默认模板不能被覆盖，请另选保存路径。\n[") + path + QStringLiteral("]"),
                             QMessageBox::Ok);
        return false;
    }
    if (!Save_Windows_Data_To_File(path)) {
        QString text = tr("数据文件保存失败，原文件未改动。\n[") + path + QStringLiteral("]");
        const QString reason = File_Write_Fault_Text(Read_Wirte_Temp_File->Write_Fault);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        QMessageBox::critical(this, tr("保存失败"), text, QMessageBox::Ok);
        return false;
    }
    Current_File_Path = path;
    QString text = tr("数据文件保存成功！\n[") + path + QStringLiteral("]");
    // A document that lacks part of the radio's memory is kept as it is, edits and all; the user
    // learns now that it cannot go to the radio, not at F6.
    const QString incomplete = Incomplete_Document_Text();
    if (!incomplete.isEmpty())
        text += QLatin1Char('\n') + incomplete + QLatin1Char('\n') + tr("此数据文件不能写入对讲机。");
    QMessageBox::about(this, tr("成功！"), text);
    Update_Window_Title();
    return true;
}

// The one save: pages into the image, the fixed patches, then the document.
bool MainWindow::Save_Windows_Data_To_File(const QString &path)
{
    if (Read_Wirte_Temp_File)
        Read_Wirte_Temp_File->Write_Fault = FILE_WRITE_FAULT();
    // The working file of a run folder this run does not hold may be another copy's.
    if (Run_Folder.What != RUN_FOLDER_LOCK::Held && Same_File(path, Working_File_Path()))
        return false;
    const Window_Hold hold(this, true);
    bool owns_form = false;
    if (Progress_Form || Progress_Owned) {
        if (!Read_Wirte_Temp_File || !Read_Wirte_Temp_File->Ensure_Addr_Index_Ready())
            return false;
    } else {
        Progress_Form = New_Progress_Form(0);
        if (Progress_Form) {
            Set_Process_Status(tr("数据处理中："), 0);
            Progress_Form->show();
        }
        owns_form = true;
        if (!Read_Wirte_Temp_File || !Read_Wirte_Temp_File->Ensure_Addr_Index_Ready()) {
            delete Progress_Form;
            Progress_Form = nullptr;
            return false;
        }
    }

    Save_Created_Forms_To_Ram();
    if (Progress_Form && Step_Progress_Enabled)
        Set_Process_Status(tr("正在切换语言："), 30);
    Patch_VFO_Copies();
    Patch_Mode_Block_Zero_Bytes();
    Patch_Weather_Channels();
    Patch_Fill_Area();

    // The image writes the document to a temporary file that replaces the target only when complete.
    const bool saved = Read_Wirte_Temp_File->Write_All_Ram_Data_to_File(path);
    if (!saved)
        qWarning() << "Save_Windows_Data_To_File: the document could not be written to" << path;

    if (Progress_Form && Step_Progress_Enabled)
        Set_Process_Status(tr("正在切换语言："), 45);
    if (owns_form) {
        delete Progress_Form;
        Progress_Form = nullptr;
    }
    return saved;
}

// The patches follow the channel store the channel pages place their records by.
void MainWindow::Patch_VFO_Copies()
{
    const Channel_Store_Layout store = Read_Channel_Store_Layout(System_Config());
    for (int k = 0; k < qMin(Memory_Map::Vfo_Copy_Count, store.Vfo_Count); ++k) {
        const QString record = Read_Wirte_Temp_File->Read_String_From_Ram_File(store.Vfo_Record_Addr(k), store.Record_Len);
        Read_Wirte_Temp_File->Write_String_To_Ram_File(store.Vfo_Copy_Addr(k), record.toUpper());
    }
}

void MainWindow::Patch_Mode_Block_Zero_Bytes()
{
    QString block = Read_Wirte_Temp_File->Read_String_From_Ram_File(Memory_Map::Mode_Settings,
                                                                    Memory_Map::Mode_Settings_Len);
    for (int byte : Mode_Block_Zero_Bytes()) {
        if (2 * byte + 2 <= block.size())
            block.replace(2 * byte, 2, QStringLiteral("00"));
    }
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Mode_Settings, block.toUpper());
}

void MainWindow::Patch_Weather_Channels()
{
    const Channel_Store_Layout store = Read_Channel_Store_Layout(System_Config());
    const QByteArray records = Weather_Channel_Records();
    const int record_len = Channel_Record_Offset::Record_Len;
    for (int k = 0; k < Memory_Map::Weather_Channel_Count; ++k)
        Read_Wirte_Temp_File->Write_String_To_Ram_File(
            store.Weather_Channel_Addr(k), QString::fromLatin1(records.mid(k * record_len, record_len).toHex().toUpper()));
}

void MainWindow::Patch_Fill_Area()
{
    Read_Wirte_Temp_File->Write_String_To_Ram_File(Memory_Map::Fill_Area,
                                                   QString(Memory_Map::Fill_Area_Len * 2, QLatin1Char('F')));
}

// --- drag and drop ---

void MainWindow::Enable_Drop_Target(QWidget *widget, QObject *filter)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(filter);
}

void MainWindow::Accept_Drop_Action(QDropEvent *event)
{
    if (!event)
        return;
    if (event->possibleActions() & Qt::LinkAction) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

bool MainWindow::Is_Template_Path(const QString &path)
{
    return !path.isEmpty()
           && (Same_File(path, QLatin1String(Template_CN)) || Same_File(path, QLatin1String(Template_EN)));
}

bool MainWindow::Is_PF_File(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("pf"), Qt::CaseInsensitive) == 0;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    if (Window_Locked())
        return true;
    auto *drop = static_cast<QDropEvent *>(event);
    QString path;
    if (drop->mimeData() && drop->mimeData()->hasUrls()) {
        for (const QUrl &url : drop->mimeData()->urls()) {
            if (url.isLocalFile() && Is_PF_File(url.toLocalFile())) {
                path = url.toLocalFile();
                break;
            }
        }
    }
    if (!path.isEmpty()) {
        Accept_Drop_Action(drop);
        if (type == QEvent::Drop)
            Open_Data_File(path, true);
    }
    return true;
}
