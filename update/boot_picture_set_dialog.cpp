/*
 * Lets the user place a picture in a fixed frame, then saves the framed part or uploads it to the
 * radio as a 5-6-5 bitmap. Picture_Open checks and decodes a file into the scene, and
 * Cropped_Picture_Get paints what the frame covers for both save and upload. on_pushButton_clicked
 * sends the first request and pumps events until Result is set, while Clone_Protocol takes each
 * reply and sends the next request. Step names the awaited reply, Ready holds off the port list,
 * and Uploading keeps the dialog open meanwhile.
 */
#include "update/boot_picture_set_dialog.h"

#include "image/hex_convert.h"
#include "image/program_identity.h"
#include "image/regular_file.h"
#include "image/whole_file_write.h"
#include "link/serial.h"
#include "shell/page_registry.h"
#include "shell/file_write_fault_text.h"
#include "shell/page_teardown.h"
#include "shell/port_memory.h"
#include "shell/radio_link_hooks.h"
#include "shell/save_path_dialog.h"
#include "shell/settings_keys.h"
#include "shell/system_config.h"
#include "ui_boot_picture_set_dialog.h"
#include "update/boot_picture_bitmap.h"
#include "update/picture_decode_size.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

// A relative path, so the open and save dialogs start from the process's working directory.
const char Picture_Folder[] = "./Boot Picture/";

// The shared run results; the upload's "file" is the picture, refused when it is too short.
constexpr int Result_Done = Clone_Run_Results::Result_Done;
constexpr int Result_Data_Short = Clone_Run_Results::Result_File_Failed;
constexpr int Result_Time_Out = Clone_Run_Results::Result_Time_Out;
constexpr int Result_Bad_Frame = Clone_Run_Results::Result_Bad_Frame;
// A bitmap shorter than this is refused after the radio's E3 reply, before the first data block is
// sent.
constexpr int Minimum_Bitmap_Len = 10240;
constexpr int Baud = Boot_Picture_Flash::Baud;
constexpr int Com_List_Period_Ms = 500;
constexpr int Event_Slice_Ms = 10;
// A zoom stays within these scales, so a drag never divides by zero or infinity.
constexpr double Min_Scale = 1e-3;
constexpr double Max_Scale = 1e3;

const char Progress_Style[] =
    "QProgressBar {    border: 1px solid #cccccc;    border-radius: 3px;    background-color: white;    text-align: center;"
    "    color: #333333;    font-size: 12px;    font-weight: bold;    text-shadow: 0.5px 0.5px 1px white;}"
    "QProgressBar::chunk {    background-color: #1E90FF;    border-radius: 2px;    border: none;}";

// The writer takes its format from the suffix: a name without one it knows gets the chosen
// filter's first, as the document and CSV saves add theirs; a suffix the user typed stays.
QString With_Picture_Suffix(const QString &path, const QString &filter)
{
    // With the PNG filter chosen, "radio" and "radio." both become "radio.png". In "radio.v2" the
    // suffix is no picture format, so it is kept as part of the name and the result is
    // "radio.v2.png".
    const QByteArray typed = QFileInfo(path).suffix().toLower().toLatin1();
    if (!typed.isEmpty() && QImageWriter::supportedImageFormats().contains(typed))
        return path;
    // Takes the first pattern of the filter only: "(*.jpg *.jpeg)" gives jpg.
    const QRegularExpressionMatch pattern = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    const QString suffix = pattern.hasMatch() ? pattern.captured(1) : QStringLiteral("png");
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + suffix;
}

// Handles pending events for at most one slice and then returns, so that the upload loop can look
// at Result again. Timers, serial signals and repaints all run inside this call while an upload is
// going on.
void Pump_Events()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, Event_Slice_Ms);
}

} // namespace

Boot_Picture_Set_Dialog::Boot_Picture_Set_Dialog(QWidget *parent) : QDialog(parent), ui(new Ui_Boot_Picture_Set_Dialog)
{
    // Also connects the slots named on_<widget>_<signal> to their widgets, so renaming such a slot
    // or its widget breaks the link without a compile error.
    ui->setupUi(this);
    // Set before Preview_Init, which paints the scene background with it.
    Background_Color = QColor(255, 255, 255);
    ui->progressBar->setStyleSheet(QLatin1String(Progress_Style));
    Preview_Init();
    // A graphics view receives its mouse and wheel events through the viewport, so the filter has
    // to sit there and not on the view.
    if (ui->graphicsView->viewport())
        ui->graphicsView->viewport()->installEventFilter(this);
    setMouseTracking(true);

    System_Config settings;
    // The counter is eight bits wide; a larger limit would never be reached.
    Retry_Max_Times = qBound(0, Settings_Int(settings, Settings_Key::SP_READ_WIRTE_RETRY_MAX_TIMES()), 255);
    Com_List_Timer = new QTimer(this);
    connect(Com_List_Timer, &QTimer::timeout, this, &Boot_Picture_Set_Dialog::timer_ComList_Check_UpDate);
    Com_List_Timer->start(Com_List_Period_Ms);
    Mode = 1;
    Ready = true;
}

Boot_Picture_Set_Dialog::~Boot_Picture_Set_Dialog()
{
    // Outside an upload the pointer is null, as on_pushButton_clicked leaves it, and the delete
    // does nothing.
    delete Serial_Port;
    Silence_Page_Children(this);
    // Frees only the structure of pointers; the widgets themselves are children of the dialog and
    // go later, with its base class. Code that uses ui must therefore run before this line.
    delete ui;
}

// ---- preview and placement ---------------------------------------------------------------------

void Boot_Picture_Set_Dialog::Preview_Init()
{
    QGraphicsView *view = ui->graphicsView;
    Scene = new QGraphicsScene(this);
    view->setScene(Scene);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view->setDragMode(QGraphicsView::NoDrag);
    view->setInteractive(true);
    // With the default centring, a scene smaller than the view would be shifted, and the offset
    // set in Preview_Picture_Set would no longer place the picture at the frame's corner.
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    // Equal minimum and maximum fix the view at the target size, so one view pixel stands for one
    // pixel of the result whatever the size of the dialog.
    view->setMinimumSize(Target_Width, Target_Height);
    view->setMaximumSize(Target_Width, Target_Height);
    // A fixed rectangle keeps the scene from growing when a large picture is added or dragged
    // outwards, which would change the scroll range under the user's hand.
    Scene->setSceneRect(0, 0, Target_Width, Target_Height);
    Scene->setBackgroundBrush(QBrush(Background_Color));

    // A child widget of the view and not a scene item, so that dragging and zooming move the
    // picture while the frame stays where it is.
    Crop_Frame = new QLabel(view);
    Crop_Frame->setFixedSize(Target_Width, Target_Height);
    Crop_Frame->setStyleSheet(QStringLiteral("border: 2px dashed red;background: transparent;color: red;font-weight: bold;"));
    Crop_Frame->setText(QString("%1x%2").arg(Target_Width).arg(Target_Height));
    Crop_Frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The frame covers the picture area; without this it would take the presses and wheel turns
    // meant for the viewport beneath it.
    Crop_Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Crop_Frame_Center();
    Crop_Frame->show();
}

void Boot_Picture_Set_Dialog::Crop_Frame_Center()
{
    if (!Crop_Frame)
        return;
    // With the view held at the target size both differences are 0 and the frame sits at the top
    // left corner; a larger view would put it in the middle.
    Crop_Frame->move((ui->graphicsView->width() - Target_Width) / 2, (ui->graphicsView->height() - Target_Height) / 2);
}

void Boot_Picture_Set_Dialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Crop_Frame_Center();
}

void Boot_Picture_Set_Dialog::wheelEvent(QWheelEvent *event)
{
    QDialog::wheelEvent(event);
}

// Puts a newly opened picture in place of the former one, at its starting position and zoom.
// Earlier drags and wheel turns are dropped: the position belongs to the deleted item and the zoom
// to the view's transform, which is set anew.
void Boot_Picture_Set_Dialog::Preview_Picture_Set(const QPixmap &picture)
{
    QGraphicsView *view = ui->graphicsView;
    if (!view->scene())
        return;
    if (Picture_Item) {
        // Removing an item hands its ownership back to the caller, hence the delete that follows.
        Scene->removeItem(Picture_Item);
        delete Picture_Item;
        Picture_Item = nullptr;
    }
    Picture_Item = Scene->addPixmap(picture);
    Picture_Item->setTransformationMode(Qt::SmoothTransformation);
    Picture_Item->setZValue(0);
    Picture_Item->setPos(0, 0);
    view->resetTransform();
    // The smaller of the two ratios makes the whole picture fit. In a 240 x 320 frame a 480 x 320
    // picture gives 0.5 and 1.0, so it is shown at 0.5 as 240 x 160, with background below it.
    double scale = 1.0;
    // A picture that fits is never enlarged.
    if (picture.width() > Target_Width || picture.height() > Target_Height)
        scale = std::min(double(Target_Width) / picture.width(), double(Target_Height) / picture.height());
    // The frame's position becomes the shift of the transform, so the picture's top left corner
    // falls on that of the frame.
    const QPoint frame = Crop_Frame ? Crop_Frame->pos() : QPoint();
    view->setTransform(QTransform(scale, 0, 0, scale, frame.x(), frame.y()));
}

// Gives the viewport its drag and zoom. Dragging changes the item's position in the scene, zooming
// changes the view's transform, and both show in the crop because it is painted through the same
// view. Returning true ends the event here; what is not handled goes on to QDialog's filter.
bool Boot_Picture_Set_Dialog::eventFilter(QObject *watched, QEvent *event)
{
    QGraphicsView *view = ui->graphicsView;
    if (watched != view->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && Picture_Item) {
            Dragging = true;
            Last_Mouse_Pos = mouse->pos();
            view->setCursor(Qt::ClosedHandCursor);
            // The press is kept from the view, which would otherwise handle it as well.
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (Dragging && Picture_Item) {
            const QPoint delta = mouse->pos() - Last_Mouse_Pos;
            // Moved on with each event, so that the next delta counts from here and not from the
            // press.
            Last_Mouse_Pos = mouse->pos();
            // The mouse moves in view pixels, the item in scene units, and the horizontal scale
            // serves for both axes because the transform is scaled evenly. At scale 0.5 a move of
            // 10 pixels shifts the item by 20 units, so the picture keeps up with the pointer.
            const double scale = view->transform().m11();
            Picture_Item->setPos(Picture_Item->pos() + QPointF(delta.x() / scale, delta.y() / scale));
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Tests only Dragging, so a release whose press did not start a drag is left to the view.
        if (mouse->button() == Qt::LeftButton && Dragging) {
            Dragging = false;
            view->setCursor(Qt::ArrowCursor);
            return true;
        }
        break;
    }
    case QEvent::Wheel: {
        if (!Picture_Item)
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        // A step in followed by a step out gives 1.1 x 0.9 = 0.99, so the zoom does not return
        // exactly to where it was. A wheel event without vertical movement counts as a step out.
        const double factor = wheel->angleDelta().y() > 0 ? 1.1 : 0.9;
        const double scale = view->transform().m11();
        // The step that would leave the range is swallowed whole and not clamped, so the scale
        // stays at its last value.
        if (scale * factor < Min_Scale || scale * factor > Max_Scale)
            return true;
        const QPointF p = view->mapToScene(wheel->position().toPoint());
        // Setting a transform can move the scroll bars to hold the view's own anchor, which would
        // pull the picture away from the pointer. The values are therefore read here and put back
        // afterwards.
        const int h = view->horizontalScrollBar()->value();
        const int v = view->verticalScrollBar()->value();
        // Scale about the scene point under the pointer, so that it stays under the pointer.
        const QTransform about = QTransform::fromTranslate(-p.x(), -p.y()) * QTransform::fromScale(factor, factor)
                                 * QTransform::fromTranslate(p.x(), p.y());
        // The left operand is applied first, so the step works in scene coordinates before the old
        // view transform. With the pointer at scene x = 100 and factor 1.1, x = 100 stays at 100
        // and x = 110 goes to 111.
        view->setTransform(about * view->transform());
        view->horizontalScrollBar()->setValue(h);
        view->verticalScrollBar()->setValue(v);
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Boot_Picture_Set_Dialog::Picture_Info_Show(const QPixmap &picture, const QString &path)
{
    ui->statusLabel->setText(tr("图片已加载: %1\n原始尺寸: %2×%3 像素\n目标尺寸: %4×%5 像素\n背景色: RGB(%6, %7, %8)\n"
                                "提示: 使用鼠标滚轮缩放, \n\t按住左键拖拽移动")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(picture.width())
                                 .arg(picture.height())
                                 .arg(Target_Width)
                                 .arg(Target_Height)
                                 .arg(Background_Color.red())
                                 .arg(Background_Color.green())
                                 .arg(Background_Color.blue()));
    ui->statusLabel->setStyleSheet(QStringLiteral("color: #333; font-size: 10pt;"));
}

void Boot_Picture_Set_Dialog::Picture_Info_Refresh()
{
    // Without an opened picture the status line has no details to bring up to date and is left
    // alone.
    if (!Source_Picture_Path.isEmpty() && Picture_Item)
        Picture_Info_Show(Source_Picture, Source_Picture_Path);
}

// Repaints the scene with the new colour and updates the status text. The crop is filled with the
// same colour, so the preview and the result agree.
void Boot_Picture_Set_Dialog::Background_Color_Set(const QColor &colour)
{
    Background_Color = colour;
    if (ui->graphicsView && Scene)
        Scene->setBackgroundBrush(QBrush(colour));
    Picture_Info_Refresh();
}

void Boot_Picture_Set_Dialog::on_pushButton_4_clicked()
{
    const QColor colour = QColorDialog::getColor(Background_Color, this, tr("选择背景色"));
    // A cancelled colour dialog returns an invalid colour, and the old one is kept.
    if (colour.isValid())
        Background_Color_Set(colour);
}

void Boot_Picture_Set_Dialog::on_pushButton_2_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("选择开机画面图片"), QString::fromLatin1(Picture_Folder),
                                                      tr("图片文件 (*.png *.jpg *.jpeg *.bmp *.gif *.ico)"));
    if (!path.isEmpty())
        Picture_Open(path);
}

// Checks the file from the outside in: kind and size first, then the sizes its headers declare,
// then the decoding itself. The picture, its path and the preview are replaced only after the last
// check, so a failed open leaves the former picture ready to save or upload.
bool Boot_Picture_Set_Dialog::Picture_Open(const QString &path)
{
    const bool bmp = path.toLower().endsWith(QLatin1String(".bmp"));
    // Shows the general failure message and returns false, so that a failing step can end with one
    // return statement.
    auto not_loaded = [this, &path, bmp] {
        if (bmp)
            QMessageBox::warning(this, tr("图片加载失败"), tr("无法加载BMP图片文件: %1").arg(path));
        else
            QMessageBox::warning(this, tr("图片加载失败"), tr("无法加载图片文件: %1").arg(path));
        return false;
    };
    // Only a regular file is opened: a pipe would wait for a writer for good, a device read on
    // without end.
    QFile file;
    qint64 file_size = 0;
    // file_size is filled for the size message below, which shows whole megabytes rounded down.
    switch (Regular_File_Open(&file, path, Picture_Max_File_Bytes, QIODevice::NotOpen, &file_size)) {
    case Regular_File_Fault::None:
        break;
    case Regular_File_Fault::Too_Large:
        QMessageBox::warning(this, tr("图片过大"),
                             tr("图片文件过大，无法打开: %1\n文件大小: %2 MB，可打开的图片文件最大 %3 MB。")
                                 .arg(path)
                                 .arg(file_size / (1024 * 1024))
                                 .arg(Picture_Max_File_Bytes / (1024 * 1024)));
        return false;
    case Regular_File_Fault::Cannot_Open:
    case Regular_File_Fault::Not_Regular:
        return not_loaded();
    }
    // What the decoder will build, and what decoding costs, is found from the headers before
    // anything is decoded.
    QByteArray format;
    QVector<Decoded_Picture> decoded;
    if (!Picture_Decode_Sizes(&file, &format, &decoded))
        return not_loaded();
    // One unusable entry refuses the whole file, even when the others would do. The continue
    // belongs to the loop and not to the switch: it moves on to the next entry.
    for (const Decoded_Picture &each : decoded) {
        switch (Picture_Decode_Verdict(each)) {
        case Picture_Verdict::Usable:
            continue;
        case Picture_Verdict::Too_Large:
            QMessageBox::warning(this, tr("图片过大"),
                                 tr("图片过大，无法打开: %1\n尺寸: %2×%3 像素\n可打开的图片最大 %4×%4 像素，"
                                    "解码后不超过 %5 MB，请先缩小图片。")
                                     .arg(path)
                                     .arg(each.Size.width())
                                     .arg(each.Size.height())
                                     .arg(Picture_Max_Side)
                                     .arg(Picture_Max_Decoded_Bytes / (1024 * 1024)));
            return false;
        case Picture_Verdict::Decoder_Too_Large:
            QMessageBox::warning(
                this, tr("图片过大"),
                tr("图片解码所需内存过大，无法打开: %1\n尺寸: %2×%3 像素，解码约需 %4 MB，上限为 %5 MB。\n"
                   "请先缩小图片，或另存为非渐进式的图片。")
                    .arg(path)
                    .arg(each.Size.width())
                    .arg(each.Size.height())
                    .arg((Picture_Decoded_Bytes(each.Size, each.Bits_Per_Pixel) + each.Working_Bytes) / (1024 * 1024))
                    .arg(Picture_Max_Decoded_Bytes / (1024 * 1024)));
            return false;
        case Picture_Verdict::Too_Much_Work:
            QMessageBox::warning(this, tr("图片加载失败"),
                                 tr("图片的扫描段过多，解码会耗时过久，无法打开: %1\n请先用其他软件另存为普通图片。")
                                     .arg(path));
            return false;
        }
    }

    // Decoded from the same open file by the reader just measured.
    QImageReader reader(&file, format);
    QImage image = reader.read();
    // Headers that pass the checks do not prove the pixel data readable; a file broken further on
    // fails here.
    if (image.isNull())
        return not_loaded();
    // Converted in place where it can be, so the picture is not held twice.
    const QPixmap picture = QPixmap::fromImage(std::move(image));
    if (picture.isNull()) {
        QMessageBox::warning(this, tr("图片无效"), tr("选择的图片文件无效或已损坏。"));
        return false;
    }
    Source_Picture = picture;
    // A path that is not empty is what save and upload take as the sign that a picture is loaded,
    // so it is set together with the picture.
    Source_Picture_Path = path;
    Preview_Picture_Set(picture);
    Picture_Info_Show(picture, path);
    return true;
}

// Paints the part of the view under the frame into a new pixmap of the target size. It goes
// through the view and not the source picture, so the user's position, zoom and background come
// out as previewed, at the resolution of the preview. Null when there is no frame.
QPixmap Boot_Picture_Set_Dialog::Cropped_Picture_Get() const
{
    if (!Crop_Frame)
        return QPixmap();
    const QRect source = Crop_Frame->geometry();
    QPixmap target(Target_Width, Target_Height);
    // A new pixmap has undefined content, so it is filled before anything is painted on it.
    target.fill(Background_Color);
    QPainter painter(&target);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The view paints the scene as the preview shows it, without its child widgets (the frame).
    ui->graphicsView->render(&painter, QRectF(0, 0, Target_Width, Target_Height), source, Qt::KeepAspectRatio);
    // Painting must be finished before the pixmap is handed out; a painter still active on it
    // would make a copy unreliable.
    painter.end();
    return target;
}

// An empty result stands for failure, which the upload reports before it opens a port.
QByteArray Boot_Picture_Set_Dialog::Rgb565_Bmp_Build() const
{
    const QPixmap crop = Cropped_Picture_Get();
    if (crop.isNull())
        return QByteArray();
    return Rgb565_Bmp_From_Image(crop.toImage());
}

void Boot_Picture_Set_Dialog::on_pushButton_3_clicked()
{
    if (Source_Picture_Path.isEmpty()) {
        QMessageBox::warning(this, tr("提示"), tr("请先选择一张图片"));
        return;
    }
    // Taken before the name is asked for, so a crop that cannot be made is reported before the
    // user has chosen a file.
    const QPixmap crop = Cropped_Picture_Get();
    if (crop.isNull()) {
        QMessageBox::warning(this, tr("错误"), tr("无法获取裁剪后的图片"));
        return;
    }
    const QString path = Ask_Save_Path(this, tr("保存开机图片"), QString::fromLatin1(Picture_Folder),
                                       tr("PNG图片 (*.png);;JPEG图片 (*.jpg *.jpeg);;BMP图片 (*.bmp)"),
                                       With_Picture_Suffix);
    // Empty means that no path was chosen, and the save ends without a message.
    if (path.isEmpty())
        return;
    // Encoded whole first, then written as one file: the picture writer would not learn why
    // bytes fail to reach the disk.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // The format comes from the suffix, which With_Picture_Suffix has completed where needed. A
    // failure to encode ends here, before the file on disk is touched.
    if (!buffer.open(QIODevice::WriteOnly) || !crop.save(&buffer, format.constData())) {
        qWarning("Boot_Picture_Set_Dialog: cannot encode %s as %s", qUtf8Printable(path), format.constData());
        QMessageBox::warning(this, tr("错误"), tr("图片保存失败"));
        return;
    }
    const FILE_WRITE_FAULT fault = Write_Whole_File(path, encoded);
    if (fault.What != FILE_WRITE_FAULT::None) {
        qWarning("Boot_Picture_Set_Dialog: cannot save %s: %s", qUtf8Printable(path), qUtf8Printable(fault.Reason));
        QMessageBox::warning(this, tr("错误"), tr("图片保存失败") + QLatin1Char('\n') + File_Write_Fault_Text(fault));
        return;
    }
    QMessageBox::information(this, tr("成功"),
                             tr("图片保存成功！\n保存路径: %1\n保存尺寸: %2×%3 像素\n背景色: 与预览区域一致")
                                 .arg(path)
                                 .arg(crop.width())
                                 .arg(crop.height()));
}

// ---- port list ---------------------------------------------------------------------------------

void Boot_Picture_Set_Dialog::timer_ComList_Check_UpDate()
{
    // Also false during an upload. The tick must do nothing then, because it would enable the
    // upload button again and could change the port shown.
    if (!Ready)
        return;
    // Clearing and filling the box emits currentTextChanged; with Ready off its slot ignores these
    // passing values, which would otherwise be remembered as the user's choice.
    Ready = false;
    System_Config settings;
    Serial lister(this);
    const QStringList ports = lister.ComList_Check();
    QStringList shown;
    for (int i = 0; i < ui->comboBox->count(); ++i)
        shown << ui->comboBox->itemText(i);
    // The box is rebuilt only when the list has changed, so a selection or an open drop-down is
    // not disturbed twice a second.
    if (shown != ports) {
        ui->comboBox->clear();
        ui->comboBox->addItems(ports);
        // A remembered port that is not in the list gives index -1, so nothing is selected and the
        // upload button is disabled below.
        ui->comboBox->setCurrentIndex(ui->comboBox->findText(settings.value(Settings_Key::PORT()).toString()));
    }
    ui->pushButton->setEnabled(!ui->comboBox->currentText().isEmpty());
    Ready = true;
}

// Remembers the port only when the user picks one; changes made while the timer refills the box
// arrive with Ready off and are ignored.
void Boot_Picture_Set_Dialog::on_comboBox_currentTextChanged(const QString &text)
{
    if (!Ready || text.isEmpty())
        return;
    // Keeps the list timer from rebuilding the box while the choice is being stored.
    Ready = false;
    Remember_Port(this, text);
    Ready = true;
}

// ---- upload ------------------------------------------------------------------------------------

void Boot_Picture_Set_Dialog::Set_Upload_Widgets_Enabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->pushButton, ui->pushButton_2, ui->pushButton_3, ui->pushButton_4,
                                                       ui->comboBox, ui->graphicsView})
        w->setEnabled(enabled);
}

// Runs a whole upload before it returns: builds the bitmap, opens the port, sends the first
// request and waits for Result. Failures fall through to the end of the function instead of
// returning, so the widgets, Uploading and Ready are restored on each path once they have been
// changed.
void Boot_Picture_Set_Dialog::on_pushButton_clicked()
{
    if (Source_Picture_Path.isEmpty()) {
        QMessageBox::warning(this, tr("提示"), tr("请先选择一张图片"));
        return;
    }
    if (ui->comboBox->currentText().isEmpty()) {
        QMessageBox::warning(this, tr("出错"), tr("请选择正确的设备串口！"), QMessageBox::Yes);
        return;
    }
    ui->label->setText(tr("图片处理中:"));
    // Lets the label repaint before the bitmap is built.
    Pump_Events();
    // From here on the timer and the port box do nothing, although both can still be called from
    // the events pumped below.
    Ready = false;
    Uploading = true;
    Set_Upload_Widgets_Enabled(false);
    ui->progressBar->setValue(0);

    Bmp_Data.clear();
    // Built once, before the port is opened; the data blocks are cut from this copy, so it must
    // not change until the run has ended.
    Bmp_Data = Rgb565_Bmp_Build();
    if (Bmp_Data.isEmpty()) {
        ui->label->setText(tr("图片处理失败!"));
        QMessageBox::warning(this, tr("错误"), tr("无法生成RGB565 BMP数据"));
    } else {
        ui->label->setText(tr("图片处理完成:"));
        ui->progressBar->setValue(0);
        Pump_Events();
        ui->label->setText(tr("查找设备中:"));
        Serial_Port = new Serial;
        if (Serial_Port->ComList_Check().isEmpty()) {
            ui->label->setText(tr("设备未连接！"));
            QMessageBox::warning(this, tr("出错"), tr("设备未连接！"), QMessageBox::Yes);
        } else {
            connect(Serial_Port, SIGNAL(serial_rx_one_frame_signal(QString)), this, SLOT(Clone_Protocol(QString)));
            // A cable pulled during the run ends it as a silent radio would.
            connect(Serial_Port, &Serial::serial_port_lost_signal, this, [this] {
                // The first result stands: a port lost after the run has ended does not turn a
                // success into a failure.
                if (Result == 0)
                    Result = Result_Time_Out;
            });
            if (!Serial_Port->Serial_Init(ui->comboBox->currentText(), Baud)) {
                ui->label->setText(tr("设备连接失败！"));
                QMessageBox::warning(this, tr("出错"), tr("设备连接失败！"), QMessageBox::Yes);
            } else {
                // Zero means that the run is going on. It has to be cleared before the first
                // request, because Clone_Protocol ignores frames as long as an old result stands.
                Result = 0;
                Exchange.Begin(Serial_Port, Retry_Max_Times);
                // Set before the request goes out, so that the reply finds the right step.
                Step = Upload_Step::Identify;
                Send(QStringLiteral("E0"), Clone_Frame::Hex_Text(Program_Identity::Model_Text),
                     Clone_Frame::Reply_To(0xE1));
                // The replies are handled inside Pump_Events, where Clone_Protocol sends the next
                // request. The loop ends when a handler or a lost port sets Result, so a path that
                // ends the exchange without setting it would hang here.
                while (Result == 0)
                    Pump_Events();
                // The failure box runs its own event loop, so the step goes back to idle first.
                Step = Upload_Step::Idle;
                if (Result != Result_Done)
                    Upload_Failure_Show();
            }
        }
        // The exchange is made to let go of the port before the port is deleted.
        Exchange.Begin(nullptr, 0);
        delete Serial_Port;
        // Null tells Clone_Protocol to ignore what still arrives, and makes the delete in the
        // destructor harmless.
        Serial_Port = nullptr;
    }
    Set_Upload_Widgets_Enabled(true);
    Uploading = false;
    Ready = true;
}

void Boot_Picture_Set_Dialog::Upload_Failure_Show()
{
    // The status line keeps where the run stopped; the box says why.
    QString text;
    // Result_Bad_Frame and values without a case of their own share the default text about a wrong
    // answer.
    switch (Result) {
    case Result_Data_Short:
        text = tr("开机图片数据不完整，未写入。");
        break;
    case Result_Time_Out:
        text = tr("对讲机无应答，开机图片写入失败！请检查线缆连接后重试。");
        break;
    default:
        text = tr("对讲机应答出错，开机图片写入失败！");
        break;
    }
    QMessageBox::warning(this, tr("写入失败"), text);
}

void Boot_Picture_Set_Dialog::reject()
{
    // Escape and the close button wait while a picture is being written.
    if (!Uploading)
        QDialog::reject();
}

void Boot_Picture_Set_Dialog::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window open, so the run's local state and port stay alive
    // until the loop has ended.
    if (Uploading)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void Boot_Picture_Set_Dialog::Send(const QString &command, const QString &payload, const Clone_Frame::Reply_Key &reply)
{
    // A repeat request from the radio ends the upload as a refused frame.
    Exchange.Send(command, QString(payload).remove(' '), Clone_Frame::Or_Command(reply, Clone_Frame::Repeat_Request));
}

// Sends one block as address, length and data in hex. The head is kept because the acknowledgement
// is checked against it and the next address is worked out from its length. The caller limits the
// length to what is left, so that the head and the data agree.
void Boot_Picture_Set_Dialog::Send_Data_Block(int address, int length)
{
    Last_Block_Head = Int_To_Hex_String(address, 8) + Int_To_Hex_String(length, 4);
    // Turns a flash address into a position in the bitmap: with a Range_Start of 0x7D0000, address
    // 0x7D0100 is byte 256.
    const int offset = address - Range_Start;
    Send(QStringLiteral("E4"), Last_Block_Head + QString::fromLatin1(Bmp_Data.mid(offset, length).toHex().toUpper()),
         Clone_Frame::Write_Ack_Of(QByteArray::fromHex(Last_Block_Head.toLatin1())));
    ui->label->setText(tr("写频中："));
    // The share is counted over the whole flash range and not over the bitmap, so it stops short
    // of 100 and the last acknowledgement sets the rest. In a range of 154112 bytes, offset 76800
    // shows 49.
    ui->progressBar->setValue(int(quint32(address - Range_Start) * 100u / quint32(Range_End - Range_Start + 1)));
}

void Boot_Picture_Set_Dialog::Retry_Or_End(int result)
{
    // As long as Retry reports true the run goes on and waits for another reply; when it reports
    // false the given result ends the upload.
    if (!Exchange.Retry())
        Result = result;
}

// Takes each received frame, checks it against the current step and passes it to the handler of
// its command, which either sends the next request or sets Result. The order is E1, E3, one E6 for
// each block, then E5.
void Boot_Picture_Set_Dialog::Clone_Protocol(QString Rx_Frame)
{
    // Frames that come after the end of the run, or with no port open, must not start another
    // request.
    if (!Serial_Port || Result != 0)
        return;
    Clone_Frame::Rx_Frame frame;
    const Link_Exchange::Received received = Exchange.Receive(Rx_Frame, &frame);
    if (received != Link_Exchange::Received::Frame) {
        // What is no usable frame is turned into a run result here; any value but zero ends the
        // waiting loop.
        Result = Link_Exchange::Run_Result(received);
        return;
    }
    const QString &plain = frame.Frame;
    // The resend count restarts only with the next request, so a radio that keeps refusing a
    // block cannot hold the upload for ever.
    const QString &command = frame.Command;
    // Stays empty while idle, so that no real command can match.
    const char *expected = "";
    switch (Step) {
    case Upload_Step::Identify: expected = "E1"; break;
    case Upload_Step::Start: expected = "E3"; break;
    case Upload_Step::Data: expected = "E6"; break;
    case Upload_Step::End: expected = "E5"; break;
    case Upload_Step::Idle: break;
    }
    // A wrong command ends the run at once, without a resend. The radio's repeat request, which
    // Send lets through as an answer, ends up here as well.
    if (command != QLatin1String(expected)) {
        qWarning("Boot_Picture_Set_Dialog::Clone_Protocol: reply %s while waiting for %s", qUtf8Printable(command),
                 expected);
        Result = Result_Bad_Frame;
        return;
    }
    if (command == QLatin1String("E1"))
        Clone_Protocol_RX_0xE1(plain);
    else if (command == QLatin1String("E3"))
        Clone_Protocol_RX_0xE3(plain);
    else if (command == QLatin1String("E5"))
        Clone_Protocol_RX_0xE5(plain);
    else if (command == QLatin1String("E6"))
        Clone_Protocol_RX_0xE6(plain);
    else
        Result = Result_Bad_Frame;
}

// The radio has answered the identification. The next request names the flash range by its first
// and last address, eight hex digits each.
void Boot_Picture_Set_Dialog::Clone_Protocol_RX_0xE1(QString)
{
    Step = Upload_Step::Start;
    Send(QStringLiteral("E3"), Int_To_Hex_String(Range_Start, 8) + Int_To_Hex_String(Range_End, 8),
         Clone_Frame::Reply_To(0xE3));
}

void Boot_Picture_Set_Dialog::Clone_Protocol_RX_0xE3(QString)
{
    // Checked before the first E4, so no picture data has been sent when a short bitmap ends the
    // run.
    if (Bmp_Data.size() < Minimum_Bitmap_Len) {
        Result = Result_Data_Short;
        return;
    }
    // Address and step are set before the block is sent, since its acknowledgement is judged by
    // them.
    Current_Address = Range_Start;
    Step = Upload_Step::Data;
    Send_Data_Block(Current_Address, std::min(Block_Length, int(Bmp_Data.size())));
}

// Handles the acknowledgement of one block. The address moves on only after the block has been
// confirmed, so a resend repeats the same data.
void Boot_Picture_Set_Dialog::Clone_Protocol_RX_0xE6(QString Rx_Frame)
{
    // 11 bytes: no echo; longer: the echo must name the block just sent.
    if (!Clone_Frame::Answers(Clone_Frame::Write_Ack_Of(QByteArray::fromHex(Last_Block_Head.toLatin1())),
                              Clone_Frame::Checked_Rx_Frame(Rx_Frame))) {
        // An acknowledgement that names another block asks for a resend first; it ends the upload
        // only when no resend is left.
        Retry_Or_End(Result_Bad_Frame);
        return;
    }
    bool ok = false;
    // The last four hex digits of the head are the length just sent: "0080" is 128.
    int length = Last_Block_Head.right(4).toInt(&ok, 16);
    // A length of zero would leave the address where it is and send the same block for ever, so
    // the full block length steps in.
    if (!ok || length == 0)
        length = Block_Length;
    Current_Address += length;
    const int offset = Current_Address - Range_Start;
    // The last block may be shorter. A bitmap of 153654 bytes in blocks of 128 takes 1200 full
    // blocks, 153600 bytes, and then one of 54.
    if (offset < Bmp_Data.size()) {
        Send_Data_Block(Current_Address, std::min(Block_Length, int(Bmp_Data.size()) - offset));
    } else {
        ui->progressBar->setValue(100);
        // The write is complete only when the radio confirms the end, so Result stays zero until
        // E5 arrives.
        Step = Upload_Step::End;
        Send(QStringLiteral("E5"), Clone_Frame::Hex_Text(Clone_Frame::Read_Complete_Text()),
             Clone_Frame::Reply_To(0xE5));
    }
}

void Boot_Picture_Set_Dialog::Clone_Protocol_RX_0xE5(QString)
{
    // Ends the waiting loop in on_pushButton_clicked, which then closes the exchange and enables
    // the widgets again.
    Result = Result_Done;
    ui->label->setText(tr("写频完成："));
}

namespace {

// Runs during static initialisation, before main, so the dialog is registered without a call from
// elsewhere. The function passed in makes a new dialog for the given parent each time it is
// called.
const bool Registered = Register_Dialog(Boot_Picture_Set_Dialog_Id,
                                        [](QWidget *parent) -> QDialog * { return new Boot_Picture_Set_Dialog(parent); });

} // namespace
