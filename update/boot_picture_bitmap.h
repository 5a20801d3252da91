#ifndef BOOT_PICTURE_BITMAP_H
#define BOOT_PICTURE_BITMAP_H

#include <QByteArray>
#include <QImage>
#include <QSize>

// The boot picture as the radio takes it: a Windows bitmap file of 16-bit 5-6-5 pixels, bottom
// row first, compression 0 (no colour masks), every field little-endian.

constexpr int Bmp_Headers_Len = 54;

// (R >> 3) << 11 | (G >> 2) << 5 | (B >> 3); the low bits are dropped, alpha is ignored.
quint16 Rgb565_Pixel(QRgb colour);
// Rows of 2 bytes per pixel padded to a multiple of 4 bytes, bottom row first.
QByteArray Rgb565_Pixel_Rows_Build(const QImage &image);
QByteArray Bmp_File_Header_Build(quint32 file_size);
QByteArray Bmp_Info_Header_Build(int width, int height);
// Both headers and the rows; empty for a null image.
QByteArray Rgb565_Bmp_From_Image(const QImage &image);

// The largest picture the boot picture dialog decodes: far beyond what the 240 x 320 frame can
// use, so that a small file declaring a huge size cannot take the memory.
constexpr int Picture_Max_Side = 8192;
constexpr qint64 Picture_Max_Decoded_Bytes = 256LL * 1024 * 1024;
// No picture the dialog decodes needs a larger file.
constexpr qint64 Picture_Max_File_Bytes = 256LL * 1024 * 1024;
// An open takes a second or so at most: a progressive JPEG of the largest size the memory bound
// admits walks a few million blocks in its usual ten scans.
constexpr int Picture_Max_Scans = 1000;
constexpr qint64 Picture_Max_Scan_Blocks = 32LL * 1024 * 1024;
// Bytes the dialog needs for a picture of the declared size and pixel depth (0 when unknown):
// it holds every picture as 32-bit pixels at least.
qint64 Picture_Decoded_Bytes(const QSize &size, int bits_per_pixel);
bool Picture_Size_Usable(const QSize &size, int bits_per_pixel);

#endif
