// The boot picture dialog: framing, the RGB565 bitmap, and the upload to the simulated radio.

#include "dialog_answer.h"
#include "full_disk.h"
#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "special_files.h"
#include "test_files.h"
#include "unwritable_folders.h"

#include "shell/settings_keys.h"
#include "update/boot_picture_bitmap.h"
#include "update/boot_picture_set_dialog.h"
#include "update/picture_decode_size.h"

#include <QBuffer>
#include <QComboBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

QString Picture_File(const QString &folder, int width, int height, const QColor &colour,
                     const QColor &corner = QColor())
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    if (corner.isValid())
        image.setPixelColor(0, 0, corner);
    const QString path = folder + QString("/picture-%1x%2.png").arg(width).arg(height);
    image.save(path);
    return path;
}

quint32 Crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Png_Chunk(const char *type, const QByteArray &data)
{
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(data.size());
    const QByteArray body = QByteArray(type) + data;
    out.writeRawData(body.constData(), body.size());
    out << Crc32(body);
    return chunk;
}

// A black 1-bit PNG: a few kilobytes for a huge size.
QByteArray Black_Png(int width, int height)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << quint32(width) << quint32(height) << quint8(1) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    const int row = 1 + (width + 7) / 8; // filter byte, then the pixels
    const QByteArray pixels(qint64(row) * height, '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Png_Chunk("IHDR", header) + Png_Chunk("IDAT", qCompress(pixels, 9).mid(4))
           + Png_Chunk("IEND", QByteArray());
}

QString Write_Picture(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void Put_Le(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i)));
}

// An icon whose directory declares a size of its own for each PNG it holds.
QByteArray Icon(const QVector<QPair<QSize, QByteArray>> &pictures)
{
    QByteArray dir;
    Put_Le(dir, 0, 2);
    Put_Le(dir, 1, 2);
    Put_Le(dir, quint32(pictures.size()), 2);
    QByteArray data;
    const int first = 6 + 16 * pictures.size();
    for (const auto &picture : pictures) {
        dir.append(char(picture.first.width() & 0xFF));
        dir.append(char(picture.first.height() & 0xFF));
        dir.append(QByteArray(2, '\0'));
        Put_Le(dir, 1, 2);  // planes
        Put_Le(dir, 32, 2); // bits per pixel
        Put_Le(dir, quint32(picture.second.size()), 4);
        Put_Le(dir, quint32(first + data.size()), 4);
        data += picture.second;
    }
    return dir + data;
}

// A GIF of one black frame in a logical screen of its own size.
QByteArray Gif(const QSize &screen, const QSize &frame)
{
    QByteArray gif("GIF89a");
    Put_Le(gif, quint32(screen.width()), 2);
    Put_Le(gif, quint32(screen.height()), 2);
    gif += QByteArray::fromHex("800000" "000000FFFFFF"); // a global table of two colours
    gif += QByteArray::fromHex("21F90400000000" "00");   // a graphic control extension
    gif += ',';
    Put_Le(gif, 0, 4);
    Put_Le(gif, quint32(frame.width()), 2);
    Put_Le(gif, quint32(frame.height()), 2);
    gif += QByteArray::fromHex("0002024C0100" "3B");     // one pixel of LZW data, the trailer
    return gif;
}

// A 1-bit bitmap stored top-down (a negative height), with data for its first rows only.
QByteArray Top_Down_Bmp(int width, int height, int data_bytes)
{
    QByteArray bmp("BM");
    Put_Le(bmp, quint32(62 + data_bytes), 4);
    Put_Le(bmp, 0, 4);
    Put_Le(bmp, 62, 4);
    Put_Le(bmp, 40, 4);
    Put_Le(bmp, quint32(width), 4);
    Put_Le(bmp, quint32(-height), 4);
    Put_Le(bmp, 1, 2);
    Put_Le(bmp, 1, 2);
    for (int field = 0; field < 4; ++field)
        Put_Le(bmp, 0, 4);
    Put_Le(bmp, 2, 4); // colours used
    Put_Le(bmp, 0, 4);
    bmp += QByteArray::fromHex("00000000FFFFFF00");
    return bmp + QByteArray(data_bytes, '\0');
}

// An SVG of 16 x 16 pixels that holds a picture of its own.
QByteArray Svg_Holding(const QByteArray &png)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='16' height='16'>"
           "<image width='16' height='16' xlink:href='data:image/png;base64,"
           + png.toBase64() + "'/></svg>";
}

void Put_Be(QByteArray &bytes, quint32 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char(value >> (8 * i)));
}

// A JPEG of zero-valued blocks, its scans without data (the decoder reads zeros where a scan's data
// is missing): a few hundred bytes for any size. After its first scan, which holds every component,
// come extra_scans more of the first component's coefficients, as a file of repeated scans has them.
QByteArray Blank_Jpeg(int width, int height, int components, bool progressive, int extra_scans = 0)
{
    QByteArray jpeg = QByteArray::fromHex("FFD8");
    if (components == 4) // CMYK, as the Adobe marker tells
        jpeg += QByteArray::fromHex("FFEE000E41646F626500640000000000");
    jpeg += QByteArray::fromHex("FFDB004300") + QByteArray(64, '\x01');
    jpeg += QByteArray::fromHex(progressive ? "FFC2" : "FFC0");
    Put_Be(jpeg, quint32(8 + 3 * components), 2);
    jpeg += char(8);
    Put_Be(jpeg, quint32(height), 2);
    Put_Be(jpeg, quint32(width), 2);
    jpeg += char(components);
    for (int c = 0; c < components; ++c)
        jpeg += QByteArray(1, char(c + 1)) + QByteArray::fromHex("1100");
    // One code of one bit for the value 0, for the DC and the AC table.
    jpeg += QByteArray::fromHex("FFC40014" "00" "01000000000000000000000000000000" "00");
    jpeg += QByteArray::fromHex("FFC40014" "10" "01000000000000000000000000000000" "00");
    jpeg += QByteArray::fromHex("FFDA");
    Put_Be(jpeg, quint32(6 + 2 * components), 2);
    jpeg += char(components);
    for (int c = 0; c < components; ++c)
        jpeg += QByteArray(1, char(c + 1)) + QByteArray(1, '\0');
    jpeg += QByteArray::fromHex(progressive ? "000000" : "003F00");
    for (int s = 0; s < extra_scans; ++s)
        jpeg += QByteArray::fromHex("FFDA0008010100013F00");
    return jpeg + QByteArray::fromHex("FFD9");
}

// An icon of one small PNG whose directory entry claims far more bytes than the file holds.
QByteArray Icon_Claiming(quint32 bytes)
{
    QByteArray icon = Icon({{QSize(16, 16), Black_Png(16, 16)}});
    icon.replace(6 + 8, 4, QByteArray(reinterpret_cast<const char *>(&bytes), 4)); // little-endian host
    return icon;
}

QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray Progressive_Jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

// A GIF whose logical screen is 0 pixels wide and whose one frame stands at x = left.
QByteArray Gif_Frame_At(int left, const QSize &frame)
{
    QByteArray gif = Gif(QSize(0, frame.height()), frame);
    const int descriptor = gif.indexOf(',', 13 + 6 + 8);
    gif[descriptor + 1] = char(left & 0xFF);
    gif[descriptor + 2] = char(left >> 8);
    return gif;
}

QImage Filled(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The pixel of the crop at (x, y) as stored in the bitmap (rows bottom-up, low byte first).
quint16 Bitmap_Pixel(const QByteArray &bmp, int x, int y)
{
    const int at = Bmp_Headers_Len + (319 - y) * 480 + 2 * x;
    return quint16(uchar(bmp.at(at)) | uchar(bmp.at(at + 1)) << 8);
}

quint16 Of(const QColor &c)
{
    return Rgb565_Pixel(c.rgb());
}

// The dialog on the one cable port offered, its write button ready; false when that does not come.
bool Ready_On_The_Cable_Port(Boot_Picture_Set_Dialog &dialog)
{
    QComboBox *ports = dialog.findChild<QComboBox *>("comboBox");
    if (!QTest::qWaitFor([ports] { return ports->count() == 1; }, 3000))
        return false;
    ports->setCurrentIndex(0);
    QPushButton *write = dialog.findChild<QPushButton *>("pushButton");
    return QTest::qWaitFor([write] { return write->isEnabled(); }, 5000);
}

// Opens path, which the dialog is to refuse at once with one box: true when it did; *box gets
// the box ("title|text").
bool Refused_At_Once(Boot_Picture_Set_Dialog &dialog, const QString &path, QString *box)
{
    Dialog_Answer::Clear();
    Dialog_Answer::Accept_Message_Box();
    QElapsedTimer timer;
    timer.start();
    const bool refused = !dialog.Picture_Open(path);
    const bool at_once = timer.elapsed() < 2000;
    *box = Dialog_Answer::Seen_Boxes().join(QLatin1Char('\n'));
    return refused && at_once && Dialog_Answer::Seen_Boxes().size() == 1;
}

} // namespace

class Tst_Boot_Picture : public QObject
{
    Q_OBJECT

private slots:
    void Pixels_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("white") << QColor(255, 255, 255) << QByteArray::fromHex("FFFF");
        QTest::newRow("red") << QColor(255, 0, 0) << QByteArray::fromHex("00F8");
        QTest::newRow("green") << QColor(0, 255, 0) << QByteArray::fromHex("E007");
        QTest::newRow("blue") << QColor(0, 0, 255) << QByteArray::fromHex("1F00");
        QTest::newRow("low bits dropped") << QColor(8, 4, 8) << QByteArray::fromHex("2108");
        QTest::newRow("below one step") << QColor(7, 3, 7) << QByteArray::fromHex("0000");
    }
    void Pixels()
    {
        QFETCH(QColor, colour);
        QFETCH(QByteArray, bytes);
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(colour);
        QCOMPARE(Rgb565_Pixel_Rows_Build(image).left(2), bytes);
    }

    void Headers_And_Rows()
    {
        QImage image(240, 320, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixelColor(0, 319, Qt::red);  // bottom left: the first pixel stored
        image.setPixelColor(239, 0, Qt::blue); // top right: the last
        const QByteArray bmp = Rgb565_Bmp_From_Image(image);
        QCOMPARE(bmp.size(), 153654);
        QCOMPARE(bmp.left(54), QByteArray::fromHex("424D36580200000000003600000028000000F0000000400100000100100000000000005802" "00")
                                   + QByteArray(16, '\0'));
        QCOMPARE(bmp.mid(54, 2), QByteArray::fromHex("00F8"));
        QCOMPARE(bmp.right(2), QByteArray::fromHex("1F00"));
        // An odd width pads its rows to four bytes.
        QCOMPARE(Rgb565_Pixel_Rows_Build(QImage(3, 2, QImage::Format_RGB32)).size(), 16);
    }

    void Framing()
    {
        Sim_Work_Dir dir;
        Boot_Picture_Set_Dialog dialog;
        // Before any picture the bitmap is the plain background.
        QByteArray bmp = dialog.Rgb565_Bmp_Build();
        QCOMPARE(Bitmap_Pixel(bmp, 120, 160), quint16(0xFFFF));

        const QColor green(0, 200, 0);
        const QColor background(10, 20, 250);
        dialog.Background_Color_Set(background);
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 200, 300, green)));
        QVERIFY(dialog.findChild<QLabel *>("statusLabel")->text().contains("200×300"));
        bmp = dialog.Rgb565_Bmp_Build();
        QCOMPARE(Bitmap_Pixel(bmp, 10, 10), Of(green));
        QCOMPARE(Bitmap_Pixel(bmp, 199 - 2, 299 - 2), Of(green));
        QCOMPARE(Bitmap_Pixel(bmp, 220, 10), Of(background));  // the strip on the right
        QCOMPARE(Bitmap_Pixel(bmp, 10, 310), Of(background));  // and at the bottom

        QGraphicsView *view = dialog.findChild<QGraphicsView *>("graphicsView");
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 480, 640, green)));
        QCOMPARE(view->transform().m11(), 0.5);
        bmp = dialog.Rgb565_Bmp_Build();
        QCOMPARE(Bitmap_Pixel(bmp, 238, 318), Of(green));
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 1000, 500, green)));
        QCOMPARE(view->transform().m11(), 0.24);
        bmp = dialog.Rgb565_Bmp_Build();
        QCOMPARE(Bitmap_Pixel(bmp, 120, 60), Of(green));
        QCOMPARE(Bitmap_Pixel(bmp, 120, 200), Of(background));
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 240, 320, green)));
        QCOMPARE(view->transform().m11(), 1.0);

        // One step in and one out leave 0.99; a horizontal wheel zooms out.
        QWidget *viewport = view->viewport();
        auto wheel = [viewport](int dy, int dx = 0) {
            QWheelEvent event(QPointF(100, 100), QPointF(viewport->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(dx, dy),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(viewport, &event);
        };
        wheel(120);
        wheel(-120);
        QVERIFY(qAbs(view->transform().m11() - 0.99) < 1e-9);
        wheel(0, 120);
        QVERIFY(qAbs(view->transform().m11() - 0.891) < 1e-9);

        // A left-button drag moves the picture by the pointer's movement, at any zoom.
        const QPointF before = dialog.Picture()->pos();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QMouseEvent move(QEvent::MouseMove, QPointF(80, 70), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(80, 70));
        const QPointF moved = dialog.Picture()->pos() - before;
        QVERIFY(qAbs(moved.x() * view->transform().m11() - 30) < 1e-6);
        QVERIFY(qAbs(moved.y() * view->transform().m11() - 20) < 1e-6);
        // The right button does nothing.
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
        QMouseEvent right_move(QEvent::MouseMove, QPointF(90, 90), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &right_move);
        QCOMPARE(dialog.Picture()->pos() - before, moved);

        // A picture that cannot be read keeps the previous one.
        Dialog_Answer::Clear();
        Dialog_Answer::Accept_Message_Box();
        QVERIFY(!dialog.Picture_Open(dir.File("missing.BMP")));
        QVERIFY(Dialog_Answer::Seen_Boxes().value(0).startsWith(QString::fromUtf8("图片加载失败|无法加载BMP图片文件")));
        QVERIFY(dialog.Picture());
    }

    void Picture_Size_Limits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("usable");
        QTest::newRow("the frame") << QSize(240, 320) << 32 << true;
        QTest::newRow("largest side, 32-bit") << QSize(8192, 8192) << 32 << true;
        QTest::newRow("1-bit is held as 32-bit") << QSize(8192, 8192) << 1 << true;
        QTest::newRow("one column more") << QSize(8193, 16) << 32 << false;
        QTest::newRow("one row more") << QSize(16, 8193) << 32 << false;
        QTest::newRow("64-bit pixels over 256 MB") << QSize(6000, 6000) << 64 << false;
        QTest::newRow("64-bit pixels under 256 MB") << QSize(5000, 5000) << 64 << true;
        QTest::newRow("unknown depth") << QSize(4000, 3000) << 0 << true;
    }
    void Picture_Size_Limits()
    {
        QFETCH(QSize, size);
        QFETCH(int, bits);
        QFETCH(bool, usable);
        QCOMPARE(Picture_Size_Usable(size, bits), usable);
    }

    // A picture that would decode far beyond the frame, or take its decoder more memory or time than
    // an open may, is refused before it is decoded, whatever its header or directory declares and
    // whatever its name says; so is one whose headers are cut short or point past the file's end.
    // The picture shown before stays. A file of a kind the dialog does not offer is not decoded at
    // all (an SVG decodes the pictures it holds at their own size).
    void Hostile_Picture_Refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box"); // the title and the start of the text
        QTest::addColumn<QString>("size"); // the size the box names
        const QString too_large = QString::fromUtf8("图片过大|图片过大，无法打开: ");
        const QString not_loaded = QString::fromUtf8("图片加载失败|无法加载图片文件: ");
        QTest::newRow("16000 x 16000") << "black.png" << Black_Png(16000, 16000) << too_large << "16000×16000";
        QTest::newRow("too wide") << "black.png" << Black_Png(8193, 16) << too_large << "8193×16";
        QTest::newRow("too tall") << "black.png" << Black_Png(16, 8193) << too_large << "16×8193";
        QTest::newRow("icon declaring 16 x 16 for a PNG of 16000 x 16000")
            << "huge.ico" << Icon({{QSize(16, 16), Black_Png(16000, 16000)}}) << too_large << "16000×16000";
        QTest::newRow("icon declaring 16 x 16 for a PNG one column too wide")
            << "wide.ico" << Icon({{QSize(16, 16), Black_Png(8193, 16)}}) << too_large << "8193×16";
        QTest::newRow("icon named .png") << "icon.png" << Icon({{QSize(16, 16), Black_Png(8193, 16)}}) << too_large
                                         << "8193×16";
        QTest::newRow("GIF frame of 16 x 16 in a screen of 16000 x 16000")
            << "screen.gif" << Gif(QSize(16000, 16000), QSize(16, 16)) << too_large << "16000×16000";
        QTest::newRow("GIF frame of 9000 x 16 in a screen of 0 x 16")
            << "frame.gif" << Gif(QSize(0, 16), QSize(9000, 16)) << too_large << "9000×16";
        QTest::newRow("top-down bitmap of 16000 x 16000")
            << "top-down.bmp" << Top_Down_Bmp(16000, 16000, 65536) << too_large << "16000×16000";
        QTest::newRow("SVG named .png holding a PNG of 16000 x 16000")
            << "drawing.png" << Svg_Holding(Black_Png(16000, 16000)) << not_loaded << QString();
        QTest::newRow("GIF frame of 16 x 16 at x 9000 in a screen of 0 x 16")
            << "offset.gif" << Gif_Frame_At(9000, QSize(16, 16)) << too_large << "9016×16";
        // The decoder keeps every coefficient of a progressive picture: 512 MB beside its 256 MB.
        QTest::newRow("progressive CMYK JPEG of 8192 x 8192")
            << "cmyk.jpg" << Blank_Jpeg(8192, 8192, 4, true)
            << QString::fromUtf8("图片过大|图片解码所需内存过大，无法打开: ") << "8192×8192";
        const QString too_much_work = QString::fromUtf8("图片加载失败|图片的扫描段过多，解码会耗时过久，无法打开: ");
        QTest::newRow("JPEG of 2000 repeated scans") << "scans.jpg" << Blank_Jpeg(2048, 2048, 1, true, 2000)
                                                     << too_much_work << QString();
        QTest::newRow("JPEG of 200 scans over 4096 x 4096") << "wide-scans.jpg" << Blank_Jpeg(4096, 4096, 1, true, 200)
                                                            << too_much_work << QString();
        QTest::newRow("JPEG cut inside its header") << "cut.jpg" << Encoded(Filled(120, 90, Qt::red), "JPEG").left(100)
                                                    << not_loaded << QString();
        QTest::newRow("JPEG of its first two bytes") << "start.jpg" << QByteArray::fromHex("FFD8") << not_loaded
                                                     << QString();
        const QByteArray whole = Blank_Jpeg(120, 90, 3, false);
        QTest::newRow("JPEG cut before its scan") << "no-scan.jpg" << whole.left(whole.indexOf("\xFF\xDA"))
                                                  << not_loaded << QString();
        QTest::newRow("icon whose PNG claims 0x7FFFFFF0 bytes") << "claim.ico" << Icon_Claiming(0x7FFFFFF0u)
                                                                << not_loaded << QString();
        QTest::newRow("icon whose PNG runs one byte past the end")
            << "short.ico" << Icon_Claiming(quint32(Black_Png(16, 16).size() + 1)) << not_loaded << QString();
    }
    void Hostile_Picture_Refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(QString, size);
        Sim_Work_Dir dir;
        const QString path = Write_Picture(dir.File(name), bytes);
        QVERIFY(QFileInfo(path).size() < 1024 * 1024);
        Boot_Picture_Set_Dialog dialog;
        const QString shown = Picture_File(dir.Path(), 200, 300, Qt::green);
        QVERIFY(dialog.Picture_Open(shown));

        QString seen;
        QVERIFY2(Refused_At_Once(dialog, path, &seen), qPrintable(seen));
        QVERIFY2(seen.startsWith(box + path), qPrintable(seen));
        QVERIFY2(seen.contains(size), qPrintable(seen));
        QVERIFY(dialog.findChild<QLabel *>("statusLabel")->text().contains("picture-200x300.png"));
        QVERIFY(dialog.Picture());
        QCOMPARE(dialog.Picture()->pixmap().size(), QSize(200, 300));
        if (box.contains(QString::fromUtf8("无法加载图片文件"))) {
            // Refused by the guard itself, never handed to a decoder.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray format;
            QVector<Decoded_Picture> decoded;
            QVERIFY(!Picture_Decode_Sizes(&file, &format, &decoded));
        }
    }

    // A name the dialog would open that is no regular file, or a file larger than any picture it
    // decodes, is refused before a byte is read: a pipe would wait for a writer for good, a device
    // read on without end.
    void Picture_Not_A_Picture_File_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::newRow("a link to an endless device") << "device" << QString::fromUtf8("图片加载失败|无法加载图片文件: ");
        QTest::newRow("a named pipe no one writes") << "pipe" << QString::fromUtf8("图片加载失败|无法加载图片文件: ");
        QTest::newRow("a file past the bound") << "large" << QString::fromUtf8("图片过大|图片文件过大，无法打开: ");
    }
    void Picture_Not_A_Picture_File()
    {
        QFETCH(QString, kind);
        QFETCH(QString, box);
        Sim_Work_Dir dir;
        const QString path = dir.File("picture.png");
        if (kind == "device")
            QVERIFY(Link_To_Endless_Device(path));
        else if (kind == "pipe")
            QVERIFY(Make_Named_Pipe(path));
        else
            QVERIFY(Write_Picture(path, Black_Png(16, 16)) == path && QFile::resize(path, Picture_Max_File_Bytes + 1));
        Boot_Picture_Set_Dialog dialog;
        QString seen;
        QVERIFY2(Refused_At_Once(dialog, path, &seen), qPrintable(seen));
        QVERIFY2(seen.startsWith(box + path), qPrintable(seen));
        QVERIFY(!dialog.Picture());
    }

    // Every kind the dialog offers opens at the size its decoder builds, told by content, not name.
    void Offered_Kinds_Open_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << "photo.jpg" << Encoded(Filled(120, 90, Qt::red), "JPEG") << QSize(120, 90);
        QTest::newRow("bmp, upper-case suffix") << "plain.BMP" << Encoded(Filled(30, 20, Qt::blue), "BMP") << QSize(30, 20);
        QTest::newRow("top-down bmp") << "top-down.bmp" << Top_Down_Bmp(30, 20, 4 * 20) << QSize(30, 20);
        QTest::newRow("gif") << "small.gif" << Gif(QSize(30, 20), QSize(30, 20)) << QSize(30, 20);
        // The first picture is the one shown, at its PNG's own size.
        QTest::newRow("icon of two PNGs")
            << "two.ico" << Icon({{QSize(16, 16), Encoded(Filled(40, 30, Qt::red), "PNG")},
                                  {QSize(32, 32), Encoded(Filled(64, 64, Qt::blue), "PNG")}})
            << QSize(40, 30);
        QTest::newRow("png named .gif") << "really-png.gif" << Encoded(Filled(50, 60, Qt::red), "PNG") << QSize(50, 60);
        QTest::newRow("progressive jpeg") << "progressive.jpg" << Progressive_Jpeg(Filled(300, 200, Qt::blue))
                                          << QSize(300, 200);
        QTest::newRow("jpeg of a few repeated scans") << "rescans.jpg" << Blank_Jpeg(64, 48, 3, true, 20) << QSize(64, 48);
    }
    void Offered_Kinds_Open()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        Sim_Work_Dir dir;
        Boot_Picture_Set_Dialog dialog;
        QVERIFY(dialog.Picture_Open(Write_Picture(dir.File(name), bytes)));
        QCOMPARE(dialog.Picture()->pixmap().size(), size);
        QVERIFY(dialog.findChild<QLabel *>("statusLabel")->text().contains(QString("%1×%2").arg(size.width()).arg(size.height())));
    }

    void Upload_To_Radio()
    {
        Sim_Work_Dir dir;
        Sim_Radio_Process sim;
        const QString out = dir.File("radio.PF");
        const QString log = dir.File("sim.log");
        // A radio that checks the line speed takes the picture at 9600 baud.
        QVERIFY2(sim.Start({"--out=" + out, "--log=" + log, "--strict-baud"}), qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();

        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 240, 320, QColor(30, 60, 90), QColor(255, 0, 0))));
        QComboBox *ports = dialog.findChild<QComboBox *>("comboBox");
        QTRY_COMPARE_WITH_TIMEOUT(ports->count(), 1, 3000);
        ports->setCurrentIndex(0);
        QPushButton *write = dialog.findChild<QPushButton *>("pushButton");
        QTRY_VERIFY(write->isEnabled());
        // Closing is refused while the picture is written.
        bool tried_close = false;
        bool refused_close = false;
        QProgressBar *progress = dialog.findChild<QProgressBar *>("progressBar");
        connect(progress, &QProgressBar::valueChanged, &dialog, [&](int value) {
            if (value < 10 || tried_close)
                return;
            tried_close = true;
            dialog.reject();
            refused_close = dialog.isVisible() && dialog.Upload_Running();
        });
        QTest::mouseClick(write, Qt::LeftButton);
        QVERIFY(refused_close);
        QCOMPARE(dialog.Run_Result(), 1);
        QCOMPARE(progress->value(), 100);
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QString::fromUtf8("写频完成："));
        const QByteArray expected = dialog.Rgb565_Bmp_Build();
        QVERIFY(sim.Stop());

        QByteArray flash;
        int missing = 0;
        QVERIFY(Sim_Record_Bytes(out, Boot_Picture_Set_Dialog::Range_Start, expected.size(), &flash, &missing));
        QCOMPARE(missing, 0);
        QVERIFY(flash == expected);

        const QStringList lines = Sim_Read_Log(log);
        const QStringList blocks = Sim_Received_Frames(lines, "E4");
        QCOMPARE(blocks.size(), 301);
        // E3 carries 00 7D 00 00 00 7F 59 FF: 7D and 7F go escaped.
        const QStringList ranges = Sim_Received_Frames(lines, "E3");
        QCOMPARE(ranges.size(), 1);
        QVERIFY2(QString(ranges.first()).remove(' ').contains("80FF0D808080FF0FD97F"), qPrintable(ranges.first()));
    }

    // The wait for a block's acknowledgement counts from when the block has left the line. A
    // picture in RGB(123, 110, 220), whose pixel bytes 7B 7B all go escaped, makes frames of about
    // a thousand bytes, over a second at 9600 baud and longer than the wait: the first block is
    // sent once and acknowledged, and the second follows (the radio goes at the fourth frame it
    // takes, which ends the run there).
    void Block_Wait_Counts_Its_Line_Time()
    {
        Sim_Work_Dir dir({{"SERIAL_READ_WAIT_FRAME_MS", 500}});
        Sim_Radio_Process sim;
        const QString log = dir.File("sim.log");
        QVERIFY2(sim.Start({"--pace=9600", "--fault=hangup:4", "--log=" + log}), qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();
        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 240, 320, QColor(123, 110, 220))));
        QCOMPARE(Bitmap_Pixel(dialog.Rgb565_Bmp_Build(), 10, 10), quint16(0x7B7B));
        QVERIFY(Ready_On_The_Cable_Port(dialog));
        Dialog_Answer::Clear();
        Dialog_Answer::Accept_Message_Box();
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        QCOMPARE(dialog.Run_Result(), 5);
        QVERIFY(sim.Stop());
        const QStringList blocks = Sim_Received_Frames(Sim_Read_Log(log), "E4");
        QCOMPARE(blocks.size(), 2);
        QVERIFY2(blocks.at(0).size() > 1900, qPrintable(QString::number(blocks.at(0).size() / 2)));
        // Escaped heads: 007D0000 0200, then 007D0200 0200.
        QCOMPARE(blocks.at(0).mid(10, 14), QString("80FF0D80808280"));
        QCOMPARE(blocks.at(1).mid(10, 14), QString("80FF0D82808280"));
    }

    // An acknowledgement that comes once more, later, answers no later block: every block goes
    // once and the picture is written whole.
    void Repeated_Acknowledgement_Answers_No_Later_Block()
    {
        Sim_Work_Dir dir({{"SERIAL_READ_WAIT_FRAME_MS", 250}});
        Sim_Radio_Process sim;
        const QString out = dir.File("radio.PF");
        const QString log = dir.File("sim.log");
        QVERIFY2(sim.Start({"--fault=again:3", "--again-after=100", "--latency=30:4-8", "--out=" + out, "--log=" + log}),
                 qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();
        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 240, 320, QColor(30, 60, 90))));
        QVERIFY(Ready_On_The_Cable_Port(dialog));
        Dialog_Answer::Clear();
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        QCOMPARE(dialog.Run_Result(), 1);
        QVERIFY(Dialog_Answer::Seen_Boxes().isEmpty());
        const QByteArray expected = dialog.Rgb565_Bmp_Build();
        QVERIFY(sim.Stop());
        QCOMPARE(Sim_Received_Frames(Sim_Read_Log(log), "E4").size(), 301);
        QByteArray flash;
        int missing = 0;
        QVERIFY(Sim_Record_Bytes(out, Boot_Picture_Set_Dialog::Range_Start, expected.size(), &flash, &missing));
        QCOMPARE(missing, 0);
        QVERIFY(flash == expected);
    }

    // A failed upload ends with its result and the failure box, never as written: a silent radio;
    // an end reply before the last block (no acknowledged end: the picture is not in the radio);
    // a radio that acknowledges another block every time (the block goes again only as often as
    // the retry count allows).
    void Failed_Upload_Reported_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("blocks_sent");
        QTest::newRow("silent radio") << "--fault=silent:2-" << 0 << 5 << 0;
        // A reply for another step answers nothing: the wait goes on, but not for ever.
        QTest::newRow("end replies to every identify command") << "--fault=e5:1-" << 3 << 6 << 0;
        QTest::newRow("end replies from the third data block on") << "--fault=e5:5-" << 3 << 6 << 6;
        QTest::newRow("another block acknowledged every time") << "--fault=echo:3-" << 3 << 6 << 4;
    }

    void Failed_Upload_Reported()
    {
        QFETCH(QString, fault);
        QFETCH(int, retries);
        QFETCH(int, result);
        QFETCH(int, blocks_sent);
        Sim_Work_Dir dir({{"SP_READ_WIRTE_RETRY_MAX_TIMES", retries}});
        Sim_Radio_Process sim;
        const QString log = dir.File("sim.log");
        QVERIFY2(sim.Start({fault, "--log=" + log}), qPrintable(sim.Error()));
        sim.Offer_As_Cable_Port();
        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 100, 100, Qt::yellow)));
        QVERIFY(Ready_On_The_Cable_Port(dialog));
        Dialog_Answer::Clear();
        Dialog_Answer::Accept_Message_Box();
        // Should the upload go on for ever, the radio goes after a while, which ends it with 5.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [&sim] { sim.Stop(); });
        watchdog.start(8000);
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        watchdog.stop();
        QCOMPARE(dialog.Run_Result(), result);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY(Dialog_Answer::Seen_Boxes().first().startsWith(QString::fromUtf8("写入失败|")));
        QVERIFY(dialog.findChild<QLabel *>("label")->text() != QString::fromUtf8("写频完成："));
        QVERIFY(dialog.findChild<QPushButton *>("pushButton_2")->isEnabled());
        QVERIFY(sim.Stop());
        QCOMPARE(Sim_Received_Frames(Sim_Read_Log(log), "E4").size(), blocks_sent);
    }

    // The framed picture saved in the format its name asks for; a name without a picture suffix
    // gets the one of the chosen filter, a suffix typed stays whatever the filter; a disk that
    // fills while it is written leaves no file behind and is told, never reported as saved.
    void Save_Framed_Picture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter"); // empty: the one the dialog offers first (PNG)
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("full_disk");
        const QString png = QString::fromUtf8("PNG图片 (*.png)");
        const QString jpeg = QString::fromUtf8("JPEG图片 (*.jpg *.jpeg)");
        const QString bmp = QString::fromUtf8("BMP图片 (*.bmp)");
        QTest::newRow("png") << "saved.png" << QString() << "saved.png" << QByteArray("png") << false;
        QTest::newRow("jpeg, upper-case suffix") << "saved.JPG" << QString() << "saved.JPG" << QByteArray("jpeg") << false;
        QTest::newRow("bmp") << "saved.bmp" << QString() << "saved.bmp" << QByteArray("bmp") << false;
        QTest::newRow("no suffix, first filter") << "saved" << QString() << "saved.png" << QByteArray("png") << false;
        QTest::newRow("no suffix, PNG") << "saved" << png << "saved.png" << QByteArray("png") << false;
        QTest::newRow("no suffix, JPEG") << "saved" << jpeg << "saved.jpg" << QByteArray("jpeg") << false;
        QTest::newRow("no suffix, BMP") << "saved" << bmp << "saved.bmp" << QByteArray("bmp") << false;
        QTest::newRow("a dot but no picture suffix") << "club.v2" << jpeg << "club.v2.jpg" << QByteArray("jpeg") << false;
        QTest::newRow("a typed suffix stays under another filter") << "saved.bmp" << png << "saved.bmp" << QByteArray("bmp")
                                                                  << false;
#ifdef Q_OS_UNIX
        QTest::newRow("png on a full disk") << "saved.png" << QString() << "saved.png" << QByteArray("png") << true;
#endif
    }

    void Save_Framed_Picture()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QFETCH(QByteArray, format);
        QFETCH(bool, full_disk);
        Sim_Work_Dir dir;
        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 240, 320, QColor(30, 60, 90), QColor(255, 0, 0))));
        const QString path = dir.File(saved);
        Dialog_Answer::Clear();
        Dialog_Answer::File_Dialog(dir.File(name), filter);
        Dialog_Answer::Accept_Message_Box();
        {
#ifdef Q_OS_UNIX
            Full_Disk disk;
            if (full_disk)
                QVERIFY(disk.Fill(100));
#endif
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
        }
        QCOMPARE(Dialog_Answer::Pending(), 0);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        if (full_disk) {
            // With the file system's reason: the file grew beyond what the disk takes.
            QCOMPARE(Dialog_Answer::Seen_Boxes().first(), QString::fromUtf8("错误|图片保存失败\n写入失败：File too large"));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QString::fromUtf8("成功|图片保存成功！\n保存路径: ") + path + "\n"),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(240, 320));
        // Nothing else was written: not the name as typed, when it differs.
        QCOMPARE(QDir(dir.Path()).entryList({"saved*", "club*"}, QDir::Files), QStringList{saved});
    }

    // "saved" typed where saved.png exists: the file dialog asked about "saved" only.
    void Save_Asks_About_Final_Name()
    {
        Sim_Work_Dir dir;
        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 240, 320, QColor(30, 60, 90))));
        const QString existing = dir.File("saved.png");
        QVERIFY(Write_File(existing, "mine"));
        Dialog_Answer::Clear();
        Dialog_Answer::File_Dialog(dir.File("saved"));
        Dialog_Answer::Answer_Message_Box(QMessageBox::No);
        Dialog_Answer::File_Dialog(QString());
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
        QCOMPARE(Dialog_Answer::Pending(), 0);
        QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList{QString::fromUtf8("保存开机图片|saved.png 已存在。\n要替换它吗？")});
        QCOMPARE(Read_File(existing), QByteArray("mine"));
    }

    // A port chosen while the settings file cannot be written: the dialog says it will not be
    // remembered, and the file keeps the port it had.
    void Port_Not_Remembered_Is_Told()
    {
        Sim_Work_Dir dir;
        dir.Set_Setting(Settings_Key::PORT(), QStringLiteral("COM3"));
        const QString one = dir.File(QStringLiteral("port-one"));
        const QString two = dir.File(QStringLiteral("port-two"));
        QVERIFY(Write_File(one, "x") && Write_File(two, "x"));
        qputenv("KVR27P_EXTRA_PORTS", (one + QLatin1Char(':') + two).toLocal8Bit());
        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QComboBox *ports = dialog.findChild<QComboBox *>("comboBox");
        QVERIFY(QTest::qWaitFor([ports] { return ports->count() == 2; }, 3000));
        const int chosen = ports->currentIndex() == 1 ? 0 : 1;
        {
            Unwritable_Folders folders(dir.Path(), {QStringLiteral("Config")});
            if (!folders.Is_Valid())
                QSKIP("this system lets the process write in a folder without write permission");
            Dialog_Answer::Clear();
            Dialog_Answer::Accept_Message_Box();
            ports->setCurrentIndex(chosen);
        }
        qunsetenv("KVR27P_EXTRA_PORTS");
        QCOMPARE(Dialog_Answer::Pending(), 0);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 1);
        QVERIFY2(Dialog_Answer::Seen_Boxes().first().startsWith(QString::fromUtf8("串口设置未保存|")),
                 qPrintable(Dialog_Answer::Seen_Boxes().first()));
        QCOMPARE(dir.Setting(Settings_Key::PORT()).toString(), QStringLiteral("COM3"));
    }

    // A picture the user may replace in a folder that takes no new file: left as it was, and told why.
    void Save_Never_In_Place()
    {
        Sim_Work_Dir dir;
        Boot_Picture_Set_Dialog dialog;
        dialog.show();
        QVERIFY(dialog.Picture_Open(Picture_File(dir.Path(), 240, 320, QColor(30, 60, 90))));
        const QString existing = dir.File("Boot Picture/saved.png");
        QVERIFY(Write_File(existing, "mine"));
        Dialog_Answer::Clear();
        {
            Unwritable_Folders folders(dir.Path(), {"Boot Picture"});
            if (!folders.Is_Valid())
                QSKIP("this system lets the process write in a folder without write permission");
            // The file dialog asks first whether to replace the file it was given.
            Dialog_Answer::File_Dialog(existing);
            Dialog_Answer::Answer_Message_Box(QMessageBox::Yes);
            Dialog_Answer::Accept_Message_Box();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Boot_Picture_Set_Dialog: cannot save"));
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_3"), Qt::LeftButton);
        }
        QCOMPARE(Dialog_Answer::Pending(), 0);
        QCOMPARE(Dialog_Answer::Seen_Boxes().size(), 2);
        QCOMPARE(Dialog_Answer::Seen_Boxes().last(),
                 QString::fromUtf8("错误|图片保存失败\n文件夹“%1”不可写入，无法在其中创建临时文件（Permission denied）。"
                                   "文件从不在原处改写，原有文件保持不变。")
                     .arg(QDir::toNativeSeparators(dir.File("Boot Picture"))));
        QCOMPARE(Read_File(existing), QByteArray("mine"));
    }

    void Write_Refused_Without_Picture()
    {
        Sim_Work_Dir dir;
        Boot_Picture_Set_Dialog dialog;
        Dialog_Answer::Clear();
        Dialog_Answer::Accept_Message_Box();
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        QCOMPARE(Dialog_Answer::Seen_Boxes(), QStringList({QString::fromUtf8("提示|请先选择一张图片")}));
    }
};

QTEST_MAIN(Tst_Boot_Picture)
#include "tst_boot_picture.moc"
