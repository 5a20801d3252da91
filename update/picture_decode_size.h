#ifndef PICTURE_DECODE_SIZE_H
#define PICTURE_DECODE_SIZE_H

#include <QByteArray>
#include <QSize>
#include <QVector>

class QIODevice;

// What a picture file costs to decode, found from its headers before anything is decoded. The size
// a reader declares is not always the size its decoder builds: an icon's directory gives a size of
// its own for the PNG it holds, a GIF's first frame sits in a logical screen of any size, a
// top-down bitmap declares a negative height. So each format the boot picture dialog opens is
// looked at in its own way, and a file of any other kind (told by its content, not its name) is
// not opened at all: its decoder's cost cannot be known beforehand.

// A picture the decoder may build, the depth it holds it in (bits per pixel, 0 when unknown), and
// what decoding it costs beside the picture: the memory the decoder holds while it works (a JPEG of
// several scans keeps every coefficient of the picture), and the scans it makes with the blocks
// of 8 x 8 pixels they walk, all scans together.
struct Decoded_Picture
{
    QSize Size;
    int Bits_Per_Pixel = 0;
    qint64 Working_Bytes = 0;
    int Scans = 0;
    qint64 Scan_Blocks = 0;
};

enum class Picture_Verdict {
    Usable,
    Too_Large,        // more pixels or bytes than the dialog holds
    Decoder_Too_Large,// the picture fits, the decoder's working memory beside it does not
    Too_Much_Work,    // more scans, or blocks walked, than an open may take
};

// Whether the dialog decodes this picture (the limits are in boot_picture_bitmap.h).
Picture_Verdict Picture_Decode_Verdict(const Decoded_Picture &picture);

// The formats the dialog opens, by the reader's name for them.
bool Picture_Format_Opened(const QByteArray &format);

// For the picture file open on device: the reader's format and every picture its first image may
// build (for an icon, each picture of its directory). False when the content is of no format the
// dialog opens, or when its headers cannot be read or point past the file's end (its decoder would
// fail on them, or trust them). The device is left at its start.
bool Picture_Decode_Sizes(QIODevice *device, QByteArray *format, QVector<Decoded_Picture> *pictures);

#endif
