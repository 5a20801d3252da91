/*
 * Turns an image into a complete 16-bit bitmap file in memory, and works out whether a picture of
 * a given size may be decoded. Rgb565_Bmp_From_Image builds the rows first, because the file
 * header needs their size, then joins file header, info header and rows. Row_Stride serves both
 * the rows and the info header, so the declared image size matches the data.
 */
#include "update/boot_picture_bitmap.h"

namespace {

void Put_Le(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

int Row_Stride(int width)
{
    // Rounds up to a multiple of 4: 3 pixels take 6 bytes and get a stride of 8.
    return (2 * width + 3) & ~3;
}

} // namespace

quint16 Rgb565_Pixel(QRgb colour)
{
    return quint16((qRed(colour) >> 3) << 11 | (qGreen(colour) >> 2) << 5 | (qBlue(colour) >> 3));
}

QByteArray Rgb565_Pixel_Rows_Build(const QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    const int stride = Row_Stride(width);
    QByteArray rows(stride * height, '\0');
    // The 32-bit format is what makes it valid to read a line as QRgb values below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    char *out = rows.data();
    for (int y = height - 1; y >= 0; --y, out += stride) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint16 pixel = Rgb565_Pixel(line[x]);
            out[2 * x] = char(pixel & 0xFF);
            out[2 * x + 1] = char(pixel >> 8);
        }
    }
    return rows;
}

QByteArray Bmp_File_Header_Build(quint32 file_size)
{
    QByteArray header("BM");
    Put_Le(header, file_size, 4);
    Put_Le(header, 0, 4);
    Put_Le(header, Bmp_Headers_Len, 4);
    return header;
}

QByteArray Bmp_Info_Header_Build(int width, int height)
{
    QByteArray info;
    Put_Le(info, 40, 4);
    Put_Le(info, quint32(width), 4);
    // A positive height declares the rows bottom first, as Rgb565_Pixel_Rows_Build writes them.
    Put_Le(info, quint32(height), 4);
    Put_Le(info, 1, 2);   // planes
    Put_Le(info, 16, 2);  // bits per pixel
    Put_Le(info, 0, 4);   // no compression, no colour masks
    Put_Le(info, quint32(Row_Stride(width) * height), 4);
    info.append(QByteArray(16, '\0'));
    return info;
}

QByteArray Rgb565_Bmp_From_Image(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    const QByteArray rows = Rgb565_Pixel_Rows_Build(image);
    return Bmp_File_Header_Build(quint32(rows.size() + Bmp_Headers_Len)) + Bmp_Info_Header_Build(image.width(), image.height())
           + rows;
}

qint64 Picture_Decoded_Bytes(const QSize &size, int bits_per_pixel)
{
    // Widened before multiplying, so that the product cannot overflow int: 8192 x 8192 at 32 bits
    // is exactly 256 MB, still within the limit.
    return qint64(size.width()) * size.height() * qMax(32, bits_per_pixel) / 8;
}

bool Picture_Size_Usable(const QSize &size, int bits_per_pixel)
{
    return size.width() <= Picture_Max_Side && size.height() <= Picture_Max_Side
           && Picture_Decoded_Bytes(size, bits_per_pixel) <= Picture_Max_Decoded_Bytes;
}
