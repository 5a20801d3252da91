#ifndef SETTINGS_PAGE_FIXTURE_H
#define SETTINGS_PAGE_FIXTURE_H

// An image holding the mode-settings, function-settings and the following block, and the pages'
// numbered widgets, for the settings page tests.

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "page_widgets.h"
#include "run_folder.h"

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QString>

namespace Settings_Fixture {

constexpr int Start = Memory_Map::Mode_Settings;
constexpr int Stop = Memory_Map::Aprs_Settings + 256;

// The image's text over Start .. Stop with every byte from fill.
inline void Fill(DATA_FILE_READ_WRITE &image, const std::function<quint8(int)> &fill)
{
    image.Ram_File_Text = QString::fromLatin1(Make_Document(Start, Stop, fill));
    image.Build_Addr_Index();
}

// The function block with the given bytes set, every other byte the filler.
inline void Function_Block(DATA_FILE_READ_WRITE &image, quint8 filler, const QMap<int, int> &bytes,
                           const QMap<int, int> &mode_bytes = {})
{
    Fill(image, [&](int address) -> quint8 {
        if (address >= Memory_Map::Function_Settings && address < Memory_Map::Function_Settings + 256
            && bytes.contains(address - Memory_Map::Function_Settings))
            return quint8(bytes.value(address - Memory_Map::Function_Settings));
        if (address >= Memory_Map::Mode_Settings && address < Memory_Map::Mode_Settings + 256
            && mode_bytes.contains(address - Memory_Map::Mode_Settings))
            return quint8(mode_bytes.value(address - Memory_Map::Mode_Settings));
        return filler;
    });
}

inline int Byte_At(DATA_FILE_READ_WRITE &image, int address)
{
    return image.Read_String_From_Ram_File(address, 1).toInt(nullptr, 16);
}

inline int Function_Byte(DATA_FILE_READ_WRITE &image, int n)
{
    return Byte_At(image, Memory_Map::Function_Settings + n);
}

inline quint8 Noise(int address)
{
    return quint8((address * 2654435761u) >> 13);
}

// The images every page must give back unchanged from a load and a save: kind 0 all 0x00, 1 all
// 0xFF, 2 noise.
inline void Fill_Kind(DATA_FILE_READ_WRITE &image, int kind)
{
    if (kind < 2)
        Fill(image, [kind](int) { return quint8(kind ? 0xFF : 0x00); });
    else
        Fill(image, Noise);
}

// The pages' numbered widgets by their designer names: comboBox_<n>, and checkBox, checkBox_2, ...
inline QComboBox *Combo(QWidget &page, int n)
{
    return Child<QComboBox>(page, qPrintable(QStringLiteral("comboBox_%1").arg(n)));
}

inline QCheckBox *Check(QWidget &page, int n)
{
    return Child<QCheckBox>(page, n == 1 ? "checkBox" : qPrintable(QStringLiteral("checkBox_%1").arg(n)));
}

}  // namespace Settings_Fixture

#endif
