#include "update/picture_decode_size.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>

namespace {

const char Png_Magic[] = "\x89PNG\r\n\x1a\n";
constexpr int Png_Magic_Len = 8;
constexpr int Png_Header_Len = 26;      // magic, chunk length and type, width, height, depth
constexpr int Gif_Screen_Len = 13;      // signature, logical screen descriptor
constexpr int Gif_Descriptor_Len = 9;   // left, top, width, height, flags
constexpr int Icon_Dir_Len = 6;
constexpr int Icon_Entry_Len = 16;
constexpr int Dib_Size_Len = 12;        // header size, width, height
constexpr qint64 Side_Cap = 1 << 30;    // far past any limit, and still an int

quint32 Le(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | uchar(bytes.at(at + i));
    return value;
}

quint32 Be(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | uchar(bytes.at(at + i));
    return value;
}

int Side(qint64 value)
{
    return int(qBound<qint64>(0, value < 0 ? -value : value, Side_Cap));
}

QByteArray Read_At(QIODevice *device, qint64 at, qint64 count)
{
    if (at < 0 || !device->seek(at))
        return QByteArray();
    return device->read(count);
}

int Bits_Of(QImage::Format format)
{
    return format == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(format).bitsPerPixel();
}

// A PNG's size is its header's, which must be its first chunk, or the decoder stops there.
bool Png_Header_Picture(const QByteArray &head, Decoded_Picture *picture)
{
    if (head.size() < Png_Header_Len || !head.startsWith(QByteArray(Png_Magic, Png_Magic_Len))
        || head.mid(12, 4) != "IHDR")
        return false;
    const qint64 width = Be(head, 16, 4);
    const qint64 height = Be(head, 20, 4);
    if (width == 0 || height == 0)
        return false;
    picture->Size = QSize(Side(width), Side(height));
    picture->Bits_Per_Pixel = uchar(head.at(24)) == 16 ? 64 : 32;
    return true;
}

// Every picture of an icon's directory: a PNG at its own header's size, whatever the directory
// says; a Windows bitmap at the larger of the directory's size and its header's.
bool Icon_Pictures(QIODevice *device, QVector<Decoded_Picture> *pictures)
{
    const QByteArray dir = Read_At(device, 0, Icon_Dir_Len);
    if (dir.size() < Icon_Dir_Len)
        return false;
    const int count = int(Le(dir, 4, 2));
    const QByteArray entries = Read_At(device, Icon_Dir_Len, qint64(count) * Icon_Entry_Len);
    for (int i = 0; i + Icon_Entry_Len <= entries.size(); i += Icon_Entry_Len) {
        const qint64 offset = Le(entries, i + 12, 4);
        const QByteArray head = Read_At(device, offset, Png_Header_Len);
        Decoded_Picture picture;
        if (head.startsWith(QByteArray(Png_Magic, Png_Magic_Len))) {
            // A PNG whose header cannot be read is not decoded at all.
            if (Png_Header_Picture(head, &picture))
                pictures->append(picture);
            continue;
        }
        int width = uchar(entries.at(i)) ? uchar(entries.at(i)) : 256;
        int height = uchar(entries.at(i + 1)) ? uchar(entries.at(i + 1)) : 256;
        if (head.size() >= Dib_Size_Len) {
            width = qMax(width, Side(qint32(Le(head, 4, 4))));
            height = qMax(height, Side(qint32(Le(head, 8, 4))) / 2);  // the mask's rows count too
        }
        picture.Size = QSize(width, height);
        picture.Bits_Per_Pixel = 32;
        pictures->append(picture);
    }
    return !pictures->isEmpty();
}

// A GIF's first image is built at its logical screen's size; a screen side of 0 takes the first
// frame's. The larger of the three sides (screen, first frame, what the reader declares) bounds it.
bool Gif_Picture(QIODevice *device, const QSize &declared, Decoded_Picture *picture)
{
    const QByteArray screen = Read_At(device, 0, Gif_Screen_Len);
    if (screen.size() < Gif_Screen_Len)
        return false;
    int width = qMax(int(Le(screen, 6, 2)), declared.width());
    int height = qMax(int(Le(screen, 8, 2)), declared.height());
    const uchar flags = uchar(screen.at(10));
    qint64 at = Gif_Screen_Len + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    // Past the extensions (a label, then sub-blocks up to an empty one) to the first frame.
    bool walking = true;
    while (walking) {
        const QByteArray block = Read_At(device, at, 2);
        if (block.size() == 2 && block.at(0) == '!') {
            at += 2;
            for (;;) {
                const QByteArray length = Read_At(device, at, 1);
                if (length.isEmpty()) {
                    walking = false;
                    break;
                }
                at += 1 + uchar(length.at(0));
                if (uchar(length.at(0)) == 0)
                    break;
            }
            continue;
        }
        if (!block.isEmpty() && block.at(0) == ',') {
            const QByteArray frame = Read_At(device, at + 1, Gif_Descriptor_Len);
            if (frame.size() == Gif_Descriptor_Len) {
                width = qMax(width, int(Le(frame, 4, 2)));
                height = qMax(height, int(Le(frame, 6, 2)));
            }
        }
        walking = false;
    }
    if (width <= 0 || height <= 0)
        return false;
    picture->Size = QSize(width, height);
    picture->Bits_Per_Pixel = 32;
    return true;
}

} // namespace

bool Picture_Format_Opened(const QByteArray &format)
{
    static const QList<QByteArray> opened = {"png", "jpeg", "jpg", "bmp", "gif", "ico", "cur"};
    return opened.contains(format.toLower());
}

bool Picture_Decode_Sizes(QIODevice *device, QByteArray *format, QVector<Decoded_Picture> *pictures)
{
    format->clear();
    pictures->clear();
    if (!device || !device->isReadable() || !device->seek(0))
        return false;
    QByteArray found;
    QSize declared;
    int bits = 0;
    {
        // Told by the content alone, as the decoder will be given it.
        QImageReader reader(device);
        found = reader.format().toLower();
        if (Picture_Format_Opened(found)) {
            declared = reader.size();
            bits = Bits_Of(reader.imageFormat());
        }
    }
    bool known = false;
    if (found == "ico" || found == "cur") {
        known = Icon_Pictures(device, pictures);
    } else if (found == "gif") {
        Decoded_Picture picture;
        known = Gif_Picture(device, declared, &picture);
        if (known)
            pictures->append(picture);
    } else if (Picture_Format_Opened(found)) {
        // PNG, JPEG and BMP decoders build what their header declares; a top-down bitmap gives
        // its height as a negative number.
        const QSize size(qAbs(declared.width()), qAbs(declared.height()));
        known = size.width() > 0 && size.height() > 0;
        if (known)
            pictures->append({size, bits});
    }
    device->seek(0);
    if (!known) {
        pictures->clear();
        return false;
    }
    *format = found;
    return true;
}
