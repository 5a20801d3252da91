#include "update/picture_decode_size.h"

#include "update/boot_picture_bitmap.h"

#include <QIODevice>
#include <QImage>
#include <QImageReader>

#include <algorithm>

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
constexpr int Frame_Left = 0;      // in an image descriptor, after its ','
constexpr int Frame_Top = 2;
constexpr int Frame_Width = 4;
constexpr int Frame_Height = 6;
constexpr int Descriptor_Len = 9;
} // namespace Gif
namespace Icon {
constexpr int Count = 4;
constexpr int Dir_Len = 6;
constexpr int Entry_Width = 0;     // in a directory entry; 0 stands for 256
constexpr int Entry_Height = 1;
constexpr int Entry_Bytes = 8;
constexpr int Entry_Offset = 12;
constexpr int Entry_Len = 16;
constexpr int Dib_Width = 4;       // in the Windows bitmap header of a picture
constexpr int Dib_Height = 8;      // the picture's and its mask's rows
constexpr int Dib_Head_Len = 12;
} // namespace Icon
namespace Jpeg {
constexpr uchar Marker = 0xFF;
constexpr uchar Start_Of_Image = 0xD8;
constexpr uchar End_Of_Image = 0xD9;
constexpr uchar Start_Of_Scan = 0xDA;
constexpr uchar Restart_First = 0xD0;
constexpr uchar Restart_Last = 0xD7;
constexpr uchar Temporary = 0x01;
constexpr int Frame_Height = 1;      // in a frame header, after the precision
constexpr int Frame_Width = 3;
constexpr int Frame_Components = 5;
constexpr int Frame_Component_Len = 3; // id, sampling factors, table
constexpr int Max_Components = 10;
// As much of a segment as the walk reads: a frame header of the most components.
constexpr int Header_Read_Len = Frame_Components + 1 + Max_Components * Frame_Component_Len;
constexpr int Max_Sampling = 4;
constexpr int Block_Side = 8;
constexpr qint64 Coefficient_Block_Bytes = 64 * 2; // 64 coefficients of 16 bits
constexpr int Chunk_Len = 64 * 1024;
} // namespace Jpeg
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
    // A reader whose header read failed may name no format of the table.
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return 0;
    return QImage::toPixelFormat(format).bitsPerPixel();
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
// says; a Windows bitmap at the larger of the directory's size and its header's. The reader takes
// a PNG's byte count from the directory and reserves that much before it reads, so an entry that
// runs past the file's end refuses the file.
bool Icon_Pictures(QIODevice *device, QVector<Decoded_Picture> *pictures)
{
    const QByteArray dir = Read_At(device, 0, Icon::Dir_Len);
    if (dir.size() < Icon::Dir_Len)
        return false;
    const int count = int(Little_Endian(dir, Icon::Count, 2));
    const QByteArray entries = Read_At(device, Icon::Dir_Len, qint64(count) * Icon::Entry_Len);
    if (entries.size() < qint64(count) * Icon::Entry_Len)
        return false;
    for (int i = 0; i + Icon::Entry_Len <= entries.size(); i += Icon::Entry_Len) {
        const qint64 offset = Little_Endian(entries, i + Icon::Entry_Offset, 4);
        const qint64 bytes = Little_Endian(entries, i + Icon::Entry_Bytes, 4);
        if (offset + bytes > device->size())
            return false;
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

// A GIF's first image is built at its logical screen's size, or, where a side of the screen is 0,
// out to the first frame's far edge (its offset plus its size). So each side is bounded by the
// largest of the screen's, the first frame's far edge and what the reader declares.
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
                const quint32 right = Little_Endian(frame, Gif::Frame_Left, 2) + Little_Endian(frame, Gif::Frame_Width, 2);
                const quint32 bottom = Little_Endian(frame, Gif::Frame_Top, 2) + Little_Endian(frame, Gif::Frame_Height, 2);
                width = qMax(width, int(right));
                height = qMax(height, int(bottom));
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

// Bytes of a device read in chunks, so a file's markers and scans are walked without holding it.
class Byte_Source
{
public:
    explicit Byte_Source(QIODevice *device) : Device(device) {}

    bool At(qint64 offset, uchar *byte)
    {
        if (!Load(offset))
            return false;
        *byte = uchar(Chunk.at(int(offset - Start)));
        return true;
    }

    // Where the next marker byte (FF) lies at or after offset; -1 when the file ends first.
    qint64 Next_Marker(qint64 offset)
    {
        while (Load(offset)) {
            const int from = int(offset - Start);
            const int found = Chunk.indexOf(char(Jpeg::Marker), from);
            if (found >= 0)
                return Start + found;
            offset = Start + Chunk.size();
        }
        return -1;
    }

private:
    bool Load(qint64 offset)
    {
        if (offset >= Start && offset < Start + Chunk.size())
            return true;
        Chunk = Read_At(Device, offset, Jpeg::Chunk_Len);
        Start = offset;
        return !Chunk.isEmpty();
    }

    QIODevice *Device;
    QByteArray Chunk;
    qint64 Start = 0;
};

bool Is_Frame_Marker(uchar code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

bool Is_Progressive_Frame(uchar code)
{
    return code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
}

struct Jpeg_Component
{
    int Id = 0;
    qint64 Blocks = 0;  // with the padding of whole units of the frame
};

// A JPEG's frame and scans, walked marker by marker as its decoder reads them. The decoder keeps
// every coefficient of the picture when it has to gather several scans (a progressive picture, or
// one whose first scan holds only some components), and walks the blocks of a scan's components
// in every scan; the scans' data is passed over up to the next marker.
bool Jpeg_Picture(QIODevice *device, Decoded_Picture *picture)
{
    Byte_Source in(device);
    uchar first = 0;
    uchar second = 0;
    if (!in.At(0, &first) || !in.At(1, &second) || first != Jpeg::Marker || second != Jpeg::Start_Of_Image)
        return false;
    QVector<Jpeg_Component> components;
    bool progressive = false;
    bool partial_scan = false;
    int width = 0;
    int height = 0;
    qint64 at = 2;
    for (;;) {
        uchar byte = 0;
        if (!in.At(at, &byte))
            break;
        if (byte != Jpeg::Marker) {
            // Stray bytes before a marker: the decoder passes over them as well.
            at = in.Next_Marker(at);
            if (at < 0)
                break;
            continue;
        }
        uchar code = Jpeg::Marker;
        while (code == Jpeg::Marker) {
            if (!in.At(++at, &code))
                break;
        }
        ++at;
        if (code == Jpeg::End_Of_Image || code == Jpeg::Marker)
            break;
        if (code == Jpeg::Start_Of_Image || code == Jpeg::Temporary
            || (code >= Jpeg::Restart_First && code <= Jpeg::Restart_Last))
            continue;
        uchar high = 0;
        uchar low = 0;
        if (!in.At(at, &high) || !in.At(at + 1, &low))
            break;
        const int length = high << 8 | low;
        if (length < 2)
            return false;
        const QByteArray body = Read_At(device, at + 2, qMin(length - 2, Jpeg::Header_Read_Len));
        if (Is_Frame_Marker(code)) {
            // The decoder refuses a second frame.
            if (!components.isEmpty() || body.size() < Jpeg::Frame_Components + 1)
                return false;
            height = int(Big_Endian(body, Jpeg::Frame_Height, 2));
            width = int(Big_Endian(body, Jpeg::Frame_Width, 2));
            const int count = uchar(body.at(Jpeg::Frame_Components));
            if (width == 0 || height == 0 || count < 1 || count > Jpeg::Max_Components
                || body.size() < Jpeg::Frame_Components + 1 + count * Jpeg::Frame_Component_Len)
                return false;
            progressive = Is_Progressive_Frame(code);
            QVector<QPair<int, int>> sampling;
            int h_max = 1;
            int v_max = 1;
            for (int c = 0; c < count; ++c) {
                const int field = Jpeg::Frame_Components + 1 + c * Jpeg::Frame_Component_Len;
                const int h = uchar(body.at(field + 1)) >> 4;
                const int v = uchar(body.at(field + 1)) & 0x0F;
                if (h < 1 || h > Jpeg::Max_Sampling || v < 1 || v > Jpeg::Max_Sampling)
                    return false;
                sampling.append({h, v});
                h_max = qMax(h_max, h);
                v_max = qMax(v_max, v);
                components.append({uchar(body.at(field)), 0});
            }
            const qint64 units_across = (width + Jpeg::Block_Side * h_max - 1) / (Jpeg::Block_Side * h_max);
            const qint64 units_down = (height + Jpeg::Block_Side * v_max - 1) / (Jpeg::Block_Side * v_max);
            for (int c = 0; c < count; ++c)
                components[c].Blocks = units_across * sampling.at(c).first * units_down * sampling.at(c).second;
        } else if (code == Jpeg::Start_Of_Scan) {
            // The decoder reads up to the first scan before it names a size: none without a frame.
            if (components.isEmpty() || body.isEmpty())
                return false;
            const int count = uchar(body.at(0));
            if (count < 1 || body.size() < 1 + 2 * count)
                return false;
            if (picture->Scans == 0 && count < components.size())
                partial_scan = true;
            for (int c = 0; c < count; ++c) {
                const int id = uchar(body.at(1 + 2 * c));
                const auto found = std::find_if(components.begin(), components.end(),
                                                [id](const Jpeg_Component &each) { return each.Id == id; });
                if (found == components.end())
                    return false;
                picture->Scan_Blocks += found->Blocks;
            }
            // Enough is known once the scans are past the bound.
            if (++picture->Scans > Picture_Max_Scans)
                break;
            // The scan's data runs to the next marker that is neither a stuffed FF nor a restart.
            at += length;
            for (;;) {
                at = in.Next_Marker(at);
                uchar next = 0;
                if (at < 0 || !in.At(at + 1, &next))
                    break;
                if (next == 0 || (next >= Jpeg::Restart_First && next <= Jpeg::Restart_Last)) {
                    at += 2;
                    continue;
                }
                break;
            }
            if (at < 0)
                break;
            continue;
        }
        at += length;
    }
    if (components.isEmpty() || picture->Scans == 0)
        return false;
    picture->Size = QSize(width, height);
    picture->Bits_Per_Pixel = 32;
    if (progressive || partial_scan || picture->Scans > 1) {
        for (const Jpeg_Component &each : components)
            picture->Working_Bytes += each.Blocks * Jpeg::Coefficient_Block_Bytes;
    }
    return true;
}

} // namespace

Picture_Verdict Picture_Decode_Verdict(const Decoded_Picture &picture)
{
    if (!Picture_Size_Usable(picture.Size, picture.Bits_Per_Pixel))
        return Picture_Verdict::Too_Large;
    if (Picture_Decoded_Bytes(picture.Size, picture.Bits_Per_Pixel) + picture.Working_Bytes > Picture_Max_Decoded_Bytes)
        return Picture_Verdict::Decoder_Too_Large;
    if (picture.Scans > Picture_Max_Scans || picture.Scan_Blocks > Picture_Max_Scan_Blocks)
        return Picture_Verdict::Too_Much_Work;
    return Picture_Verdict::Usable;
}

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
            // Only a reader that read its header knows the format it builds.
            if (declared.width() > 0)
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
    } else if (found == "jpeg" || found == "jpg") {
        Decoded_Picture picture;
        known = declared.width() > 0 && declared.height() > 0 && Jpeg_Picture(device, &picture);
        if (known) {
            picture.Size = picture.Size.expandedTo(declared);
            pictures->append(picture);
        }
    } else if (Picture_Format_Opened(found)) {
        // PNG and BMP decoders build what their header declares; a top-down bitmap gives its
        // height as a negative number. A reader that could not read its header declares -1 x -1.
        known = declared.width() > 0 && declared.height() != 0 && (found == "bmp" || declared.height() > 0);
        if (known)
            pictures->append({QSize(declared.width(), qAbs(declared.height())), bits});
    }
    device->seek(0);
    if (!known) {
        pictures->clear();
        return false;
    }
    *format = found;
    return true;
}
