#ifndef SETTINGS_FIXTURES_H
#define SETTINGS_FIXTURES_H

// Images whose settings blocks hold erased (0xFF), noisy or zero bytes, the settings-style pages
// that own those blocks with the bytes each page always rewrites, and the choice widgets a user
// reaches on a page.

#include "page_widgets.h"

#include "image/data_file_read_write.h"
#include "image/memory_map.h"
#include "shell/page_registry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>

#include <functional>

struct Area
{
    int Address;
    int Length;
};

// The blocks the settings-style pages own, filled for the test; the channels, lists and link
// words stay as the default document has them.
const Area Settings_Areas[] = {
    {Memory_Map::Fm_Memories, Memory_Map::Fm_Memory_Len * Memory_Map::Fm_Memory_Count},
    {Memory_Map::Fm_Present_Bitmap, Memory_Map::Fm_Present_Bitmap_Len},
    {Memory_Map::Mode_Settings, Memory_Map::Mode_Settings_Len},
    {Memory_Map::Function_Settings, Memory_Map::Function_Settings_Len},
    {Memory_Map::Aprs_Settings, Memory_Map::Aprs_Settings_Len},
    {Memory_Map::Dtmf_Settings, Memory_Map::Dtmf_Settings_Len},
    {Memory_Map::Two_Tone_Settings, Memory_Map::Two_Tone_Settings_Len},
    {Memory_Map::Five_Tone_Settings, Memory_Map::Five_Tone_Settings_Len},
    {Memory_Map::Zone_Names, Memory_Map::Zone_Names_Len},
    {Memory_Map::Zone_Band, Memory_Map::Zone_Band_Len},
    {Memory_Map::Scan_List_Names, Memory_Map::Scan_List_Names_Len},
    {Memory_Map::Scan_List_Band, Memory_Map::Scan_List_Band_Len},
    {Memory_Map::Menu_Entries, Memory_Map::Menu_Entries_Len},
    {Memory_Map::Scan_Edge, Memory_Map::Scan_Edge_Len},
};

enum Fill_Kind
{
    Erased,  // every byte 0xFF
    Noise,   // deterministic noise: out-of-list values, stray bits
    Zero,    // every byte 0x00: mostly clean values
};

inline quint8 Fill_Byte(Fill_Kind kind, int address)
{
    switch (kind) {
    case Erased: return 0xFF;
    case Zero: return 0x00;
    case Noise: break;
    }
    quint32 x = quint32(address) * 2654435761u;
    x ^= x >> 15;
    return quint8(x * 2246822519u >> 24);
}

// The default document with every byte of the blocks above set by fill(address).
template <typename Fill> QString Image_Text_Filled_By(Fill fill)
{
    static const QString base = [] {
        DATA_FILE_READ_WRITE image;
        image.Load_On_Demand = false;
        if (!image.Read_All_File_Data_To_Ram(QStringLiteral("Default/Default_CN.PF")))
            qFatal("the default document does not load");
        return image.Ram_File_Text;
    }();
    DATA_FILE_READ_WRITE image;
    image.Load_On_Demand = false;
    image.Ram_File_Text = base;
    image.Build_Addr_Index();
    for (const Area &area : Settings_Areas) {
        QByteArray bytes(area.Length, '\0');
        for (int i = 0; i < area.Length; ++i)
            bytes[i] = char(fill(area.Address + i));
        if (!image.Write_String_To_Ram_File(area.Address, QString::fromLatin1(bytes.toHex().toUpper())))
            qFatal("the block at 0x%X cannot be filled", area.Address);
    }
    return image.Ram_File_Text;
}

inline QString Filled_Image_Text(Fill_Kind kind)
{
    return Image_Text_Filled_By([kind](int address) { return Fill_Byte(kind, address); });
}

// Bytes a page's Part has it rewrite on every save or load whatever the user did.
using Rewritten = std::function<bool(int address)>;

inline bool In(int address, int block, int first, int last)
{
    return address >= block + first && address <= block + last;
}

// The bytes of two image texts of one layout that differ, at most a few, by address; the
// rewritten ones are not counted.
inline QString Differences(const QString &expected, const QString &actual, const Rewritten &rewritten = {})
{
    if (expected.size() != actual.size())
        return QStringLiteral("the texts differ in length");
    QStringList runs;
    for (int i = 0; i < expected.size() && runs.size() < 6; ++i) {
        if (expected.at(i) == actual.at(i))
            continue;
        const int line = expected.lastIndexOf(QLatin1Char('\n'), i) + 1;
        const int digit = i - line - 12;
        const int address = expected.mid(line, 8).toInt(nullptr, 16) + digit / 2;
        const int pair = i - digit % 2;
        i = pair + 1;
        if (rewritten && rewritten(address))
            continue;
        runs << QStringLiteral("0x%1: %2 -> %3").arg(address, 0, 16).arg(expected.mid(pair, 2), actual.mid(pair, 2));
    }
    return runs.join(QStringLiteral(", "));
}

// Whether a user can reach the widget: not hidden by its page, and not a cell editor of a table.
inline bool Reachable(QWidget *widget, QWidget *page)
{
    for (QWidget *w = widget; w && w != page; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            return false;
        // The pages of a stacked widget are hidden only while another one is shown.
        if (w->isHidden() && !qobject_cast<QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return widget->isEnabled();
}

inline QString Name_Of(QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('#') + widget->objectName();
}

// What every choice widget and edit of the page shows.
inline QMap<QString, QString> Shown(QWidget *page)
{
    QMap<QString, QString> shown;
    for (QComboBox *box : page->findChildren<QComboBox *>())
        shown[Name_Of(box)] = QString::number(box->currentIndex()) + QLatin1Char(':') + box->currentText();
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        shown[Name_Of(box)] = QString::number(box->checkState());
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        // Read-only edits show what other fields select, not fields of their own.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()) && !edit->isReadOnly())
            shown[Name_Of(edit)] = edit->text();
    }
    return shown;
}

// One choice widget of a page and the two explicit choices the test makes with it.
struct Choice
{
    QComboBox *Box = nullptr;
    QCheckBox *Check = nullptr;

    QWidget *Widget() const { return Box ? static_cast<QWidget *>(Box) : Check; }
    // The item or state it shows (the first item where it shows none) is chosen.
    void Choose_Shown(int shown) const
    {
        if (Box) {
            Pick(Box, shown);
        } else {
            Check->click();
            Check->click();
        }
    }
    void Choose_Other(int shown) const
    {
        if (Box)
            Pick(Box, shown == 0 ? 1 : 0);
        else
            Check->click();
    }
    // Back to the item or state first shown, after Choose_Other.
    void Choose_Back(int shown) const
    {
        if (Box)
            Pick(Box, shown);
        else
            Check->click();
    }
    int Shown_Item() const { return Box ? qMax(0, Box->currentIndex()) : 0; }
    bool Has_Other() const { return !Box || Box->count() >= 2; }
};

inline DATA_FILE_READ_WRITE Image_Of(const QString &text)
{
    DATA_FILE_READ_WRITE image;
    image.Load_On_Demand = false;
    image.Ram_File_Text = text;
    image.Build_Addr_Index();
    return image;
}

// A settings-style page: what its Part has it rewrite on a save, the widgets that show what
// another box selects ("box>widget"), and the boxes whose every stored value shows as one of their
// items (a choice of the shown one has nothing to put right).
struct Settings_Page
{
    Page_Id Id;
    int Argument;
    const char *Name;
    Rewritten Rewrites;
    QStringList Followers;
    QStringList Always_Clean;
};

inline QVector<Settings_Page> Settings_Pages()
{
    using namespace Memory_Map;
    const Rewritten nothing = [](int) { return false; };
    // A standard past the list is stored as none (0xFF).
    const Rewritten five_tone_standards = [](int a) {
        if (In(a, Five_Tone_Settings, 30, 30))
            return true;
        for (int k = 0; k < 16; ++k) {
            if (In(a, Five_Tone_Settings, 256 + 34 * k, 256 + 34 * k))
                return true;
        }
        for (int k = 0; k < 8; ++k) {
            if (In(a, Five_Tone_Settings, 832 + 50 * k + 1, 832 + 50 * k + 1))
                return true;
        }
        return false;
    };
    // The position scales are the radio's constants; a beacon frequency off the bands or the grid
    // is stored moved; a custom beacon channel past 7 is stored as 0.
    const Rewritten aprs = [](int a) {
        return In(a, Aprs_Settings, 208, 211) || In(a, Aprs_Settings, 216, 219) || In(a, Aprs_Settings, 224, 227)
               || In(a, Aprs_Settings, 200, 200) || (In(a, Aprs_Settings, 40, 119) && (a - Aprs_Settings - 40) % 10 < 4);
    };
    // The load repairs the selections and the custom range at once; mode and speed past their
    // lists are stored as the first item.
    const Rewritten spectrum = [](int a) { return In(a, Mode_Settings, 26, 26) || In(a, Mode_Settings, 28, 51); };
    // Every save writes all encodings of the band selections.
    const Rewritten zone_bands = [](int a) { return In(a, Zone_Band, 0, Zone_Band_Len - 1); };
    const Rewritten scan_list_bands = [](int a) { return In(a, Scan_List_Band, 0, Scan_List_Band_Len - 1); };
    // A protection flag other than on is stored as the off the dialog writes.
    const Rewritten protection_flags = [](int a) { return In(a, Function_Settings, 238, 239); };
    return {
        {Basic_Setting_Page, 0, "function settings", nothing, {}, {}},
        {Display_Setting_Page, 0, "display", nothing, {}, {}},
        {Sounds_Setting_Page, 0, "audio", nothing, {}, {}},
        {Shortcuts_Setting_Page, 0, "keys", nothing, {}, {}},
        {Option_Menu_Page, 0, "menu", nothing, {}, {}},
        {Dtmf_Page, 0, "DTMF", nothing, {}, {}},
        {Two_Tone_Page, 0, "2-tone", nothing, {}, {}},
        {Five_Tone_Page, 0, "5-tone", five_tone_standards, {"QComboBox#comboBox_4>QComboBox#comboBox_13"}, {}},
        {GPS_Page, 0, "GPS", nothing, {}, {}},
        // The hemispheres are the signs of the positions.
        {APRS_Page, 0, "APRS", aprs, {"QComboBox#comboBox_3>QComboBox#comboBox_4"},
         {"QComboBox#comboBox_12", "QComboBox#comboBox_13"}},
        {FM_Radio_Page, 0, "FM radio", nothing, {}, {}},
        {Bluetooth_Page, 0, "Bluetooth", nothing, {}, {}},
        {Spectrum_Page, 0, "spectrum", spectrum, {}, {}},
        {Zone_Set_Page, 0, "zone names", zone_bands, {}, {}},
        {ScanList_Set_Page, 0, "scan-list names", scan_list_bands, {}, {}},
        {Scan_Edge_Set_Page, 0, "scan edges", nothing, {}, {}},
        {Password_Manage_Page, 0, "programming protection", protection_flags, {}, {}},
    };
}

#endif
