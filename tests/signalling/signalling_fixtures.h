/*
 * Builds document texts, loads one into an image and reads image bytes back, so that a test can
 * compare what a page saved with the exact bytes it expects.
 */
#ifndef SIGNALLING_FIXTURES_H
#define SIGNALLING_FIXTURES_H

// Documents and image helpers shared by the signalling page tests.

#include "run_folder.h"
#include "test_files.h"

#include "image/data_file_read_write.h"

#include <QRandomGenerator>
#include <QString>

namespace Signalling_Fixture {

inline void Set_Text(DATA_FILE_READ_WRITE &image, const QByteArray &document)
{
    image.Ram_File_Text = QString::fromLatin1(document);
    // Has to follow the assignment, since the index is built from the text.
    image.Build_Addr_Index();
}

inline QByteArray Default_Document(const char *name = "Default_EN.PF")
{
    return Read_File(Shipped_Default(QLatin1String(name)));
}

// The whole range the radio link carries, every byte random.
inline QByteArray Random_Document(quint32 seed, int start = 0x8000, int stop = 0x21000)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(stop - start, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return Make_Document(start, stop, [&bytes, start](int address) { return quint8(bytes.at(address - start)); });
}

inline QByteArray Bytes(DATA_FILE_READ_WRITE &image, int address, int count)
{
    return QByteArray::fromHex(image.Read_String_From_Ram_File(address, count).toLatin1());
}

// Fills the field up with zeros: "12345" in 8 bytes gets three of them. A longer text is not cut.
inline QByteArray Code_Field(const QByteArray &text, int length)
{
    return text + QByteArray(length - text.size(), '\0');
}

} // namespace Signalling_Fixture

#endif
