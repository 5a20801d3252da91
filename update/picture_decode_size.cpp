#include "update/picture_decode_size.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>

namespace {

// The header fields read, by their offsets.
namespace Png {
const char Magic[] = "\x89PNG\r\n\x1a\n";
constexpr int Magic_Len = 8;
constexpr int First_Chunk_Type = 12;
constexpr int Width = 16;
constexpr int Height = 20;
constexpr int Bit_Depth = 24;
constexpr int Head_Len = 26;
} // namespace Png
namespace Gif {
constexpr int Screen_Width = 6;
constexpr int Screen_Height = 8;
constexpr int Screen_Flags = 10;
constexpr int Head_Len = 13;       // signature and logical screen descriptor
constexpr int Frame_Width = 4;     // in an image descriptor, after its ','
constexpr int Frame_Height = 6;
constexpr int Descriptor_Len = 9;
} // namespace Gif
namespace Icon {
constexpr int Count = 4;
constexpr int Dir_Len = 6;
constexpr int Entry_Width = 0;     // in a directory entry; 0 stands for 256
constexpr int Entry_Height = 1;
constexpr int Entry_Offset = 12;
constexpr int Entry_Len = 16;
constexpr int Dib_Width = 4;       // in the Windows bitmap header of a picture
constexpr int Dib_Height = 8;      // the picture's and its mask's rows
constexpr int Dib_Head_Len = 12;
} // namespace Icon
constexpr qint64 Side_Cap = 1 << 30; // far past any limit, and still an int

quint32 Little_Endian(const QByteArray &bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | uchar(bytes.at(at + i));
    return value;
}

quint32 Big_Endian(const QByteArray &bytes, int at, int count)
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
    if (head.size() < Png::Head_Len || !head.startsWith(QByteArray(Png::Magic, Png::Magic_Len))
        || head.mid(Png::First_Chunk_Type, 4) != "IHDR")
        return false;
    const qint64 width = Big_Endian(head, Png::Width, 4);
    const qint64 height = Big_Endian(head, Png::Height, 4);
    if (width == 0 || height == 0)
        return false;
    picture->Size = QSize(Side(width), Side(height));
    picture->Bits_Per_Pixel = uchar(head.at(Png::Bit_Depth)) == 16 ? 64 : 32;
    return true;
}

// Every picture of an icon's directory: a PNG at its own header's size, whatever the directory
// says; a Windows bitmap at the larger of the directory's size and its header's.
bool Icon_Pictures(QIODevice *device, QVector<Decoded_Picture> *pictures)
{
    const QByteArray dir = Read_At(device, 0, Icon::Dir_Len);
    if (dir.size() < Icon::Dir_Len)
        return false;
    const int count = int(Little_Endian(dir, Icon::Count, 2));
    const QByteArray entries = Read_At(device, Icon::Dir_Len, qint64(count) * Icon::Entry_Len);
    for (int i = 0; i + Icon::Entry_Len <= entries.size(); i += Icon::Entry_Len) {
        const qint64 offset = Little_Endian(entries, i + Icon::Entry_Offset, 4);
        const QByteArray head = Read_At(device, offset, Png::Head_Len);
        Decoded_Picture picture;
        if (head.startsWith(QByteArray(Png::Magic, Png::Magic_Len))) {
            // A PNG whose header cannot be read is not decoded at all.
            if (Png_Header_Picture(head, &picture))
                pictures->append(picture);
            continue;
        }
        const int declared_width = uchar(entries.at(i + Icon::Entry_Width));
        const int declared_height = uchar(entries.at(i + Icon::Entry_Height));
        int width = declared_width ? declared_width : 256;
        int height = declared_height ? declared_height : 256;
        if (head.size() >= Icon::Dib_Head_Len) {
            width = qMax(width, Side(qint32(Little_Endian(head, Icon::Dib_Width, 4))));
            height = qMax(height, Side(qint32(Little_Endian(head, Icon::Dib_Height, 4))) / 2);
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
    const QByteArray screen = Read_At(device, 0, Gif::Head_Len);
    if (screen.size() < Gif::Head_Len)
        return false;
    int width = qMax(int(Little_Endian(screen, Gif::Screen_Width, 2)), declared.width());
    int height = qMax(int(Little_Endian(screen, Gif::Screen_Height, 2)), declared.height());
    const uchar flags = uchar(screen.at(Gif::Screen_Flags));
    // A global colour table of 2^(n + 1) entries of three bytes follows when its flag is set.
    qint64 at = Gif::Head_Len + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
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
            const QByteArray frame = Read_At(device, at + 1, Gif::Descriptor_Len);
            if (frame.size() == Gif::Descriptor_Len) {
                width = qMax(width, int(Little_Endian(frame, Gif::Frame_Width, 2)));
                height = qMax(height, int(Little_Endian(frame, Gif::Frame_Height, 2)));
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
