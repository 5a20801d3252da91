#ifndef PAGE_REGISTRY_H
#define PAGE_REGISTRY_H

#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>

class QDialog;
class QWidget;
class DATA_FILE_READ_WRITE;

// The seven optional functions, in the order the pages receive them.
struct OPTION_SELECT_FLAGS
{
    bool GPS = false;
    bool BT = false;
    bool WX = false;
    bool FM_RADIO = false;
    bool SCRAMBLE = false;
    bool VFO = false;
    bool NOISE_CANCEL = false;
};

// Every page the main window can create, in the order of its page table.
enum Page_Id
{
    Radio_Info_Page,
    Memory_Channel_Page,
    Call_Channel_Page,
    Vfo_Channel_Page,
    Basic_Setting_Page,
    Display_Setting_Page,
    Sounds_Setting_Page,
    Shortcuts_Setting_Page,
    Other_Setting_Page,
    Option_Menu_Page,
    Dtmf_Page,
    GPS_Page,
    APRS_Page,
    FM_Radio_Page,
    Two_Tone_Page,
    Five_Tone_Page,
    Bluetooth_Page,
    Spectrum_Page,
    Password_Manage_Page,
    Zone_Set_Page,
    Zone_Table_Page,
    ScanList_Set_Page,
    ScanList_Table_Page,
    Scan_Edge_Set_Page,
    Option_Select_Page,
    Page_Id_Count
};

// How the shell reaches the members of one page class. The pages share no base class, so each
// page registers these adapters from its own source file; a hook left empty means the page has
// no such member. Create receives the page's extra constructor argument (kind, table index or
// the protection dialog's page flag); Load's bool is the channel pages' column fit and
// Retranslate's bool the heavier rebuild of the pages that take one.
struct Page_Hooks
{
    std::function<QWidget *(QWidget *parent, int argument)> Create;
    std::function<void(QWidget *page, DATA_FILE_READ_WRITE *image, bool resize)> Load;
    std::function<void(QWidget *page, DATA_FILE_READ_WRITE *image)> Save;
    std::function<void(QWidget *page, bool full)> Retranslate;
    std::function<void(QWidget *page, const OPTION_SELECT_FLAGS &flags)> Option_Update;
    std::function<void(QWidget *page)> Request_Table_Layout;
    std::function<void(QWidget *page)> Adjust_Table_Layout;
    std::function<void(QWidget *page)> Retranslate_Table_Header;
    std::function<void(QWidget *page, const QString &title)> Set_Title_Label;
    std::function<void(QWidget *page, int index)> Select_Sub_Page;
    std::function<bool(QWidget *page, const QString &path)> Import_CHIRP_CSV;
    std::function<bool(QWidget *page, const QString &path)> Export_CHIRP_CSV;
    std::function<void(QWidget *page)> Load_Option_Select_Flags;
    // Needs no page: the names of the page's 32 lists in the image, as the page shows them, so
    // the tree names its table items before the page is ever built.
    std::function<QStringList(DATA_FILE_READ_WRITE *image)> List_Names;
};

// Registers the adapters of one page; call it from a static initialiser in the page's source file:
//   const bool Registered = Register_Page(Zone_Table_Page, [] {
//       Page_Hooks hooks = Usual_Page_Hooks<ZONE_TABLE_FORM>();
//       hooks.Adjust_Table_Layout = Page_Call(&ZONE_TABLE_FORM::Adjust_Table_Layout);
//       return hooks;
//   }());
bool Register_Page(Page_Id id, const Page_Hooks &hooks);

namespace Page_Hooks_Detail {
template <class T, template <class> class Call, class = void>
struct Has : std::false_type {};
template <class T, template <class> class Call>
struct Has<T, Call, std::void_t<Call<T>>> : std::true_type {};

template <class T>
using Load_With_Fit = decltype(std::declval<T &>().Set_Windows_Data_From_SP_Read(std::declval<DATA_FILE_READ_WRITE *>(), true));
template <class T>
using Load = decltype(std::declval<T &>().Set_Windows_Data_From_SP_Read(std::declval<DATA_FILE_READ_WRITE *>()));
template <class T>
using Save = decltype(std::declval<T &>().Save_Windows_Data_To_Ram(std::declval<DATA_FILE_READ_WRITE *>()));
template <class T>
using Retranslate_With_Flag = decltype(std::declval<T &>().Retranslate_Windows_Text(true));
template <class T>
using Retranslate = decltype(std::declval<T &>().Retranslate_Windows_Text());
}  // namespace Page_Hooks_Detail

// The usual hooks of page class T, from the members of the page contract that T has: Create
// builds T(parent), or T(parent, argument) for a page built with an index; Load, Save and
// Retranslate call Set_Windows_Data_From_SP_Read, Save_Windows_Data_To_Ram and
// Retranslate_Windows_Text, handing on the fit and rebuild flags to the members that take them.
// A hook stays empty where T has no such member; a page sets its other hooks by name.
template <class T>
Page_Hooks Usual_Page_Hooks()
{
    using namespace Page_Hooks_Detail;
    Page_Hooks hooks;
    if constexpr (std::is_constructible_v<T, QWidget *>)
        hooks.Create = [](QWidget *parent, int) -> QWidget * { return new T(parent); };
    else
        hooks.Create = [](QWidget *parent, int argument) -> QWidget * { return new T(parent, argument); };
    if constexpr (Has<T, Load_With_Fit>::value)
        hooks.Load = [](QWidget *page, DATA_FILE_READ_WRITE *image, bool resize) {
            static_cast<T *>(page)->Set_Windows_Data_From_SP_Read(image, resize);
        };
    else if constexpr (Has<T, Load>::value)
        hooks.Load = [](QWidget *page, DATA_FILE_READ_WRITE *image, bool) {
            static_cast<T *>(page)->Set_Windows_Data_From_SP_Read(image);
        };
    if constexpr (Has<T, Save>::value)
        hooks.Save = [](QWidget *page, DATA_FILE_READ_WRITE *image) { static_cast<T *>(page)->Save_Windows_Data_To_Ram(image); };
    if constexpr (Has<T, Retranslate_With_Flag>::value)
        hooks.Retranslate = [](QWidget *page, bool full) { static_cast<T *>(page)->Retranslate_Windows_Text(full); };
    else if constexpr (Has<T, Retranslate>::value)
        hooks.Retranslate = [](QWidget *page, bool) { static_cast<T *>(page)->Retranslate_Windows_Text(); };
    return hooks;
}

// A hook that calls one member of the page, with the hook's arguments after the page:
//   hooks.Set_Title_Label = Page_Call(&ZONE_TABLE_FORM::Set_Title_Label);
template <class T, class R, class... Args>
auto Page_Call(R (T::*member)(Args...))
{
    return [member](QWidget *page, Args... args) -> R { return (static_cast<T *>(page)->*member)(args...); };
}

// The adapters of a page, or null while no page of that kind has been built into the program.
const Page_Hooks *Find_Page_Hooks(Page_Id id);

// The tool dialogs of later subsystems that the main window's commands open.
enum Dialog_Id
{
    Option_Info_Write_Dialog_Id,
    Batch_Update_Dialog_Id,
    Boot_Picture_Set_Dialog_Id,
    Dialog_Id_Count
};

bool Register_Dialog(Dialog_Id id, const std::function<QDialog *(QWidget *parent)> &create);
std::function<QDialog *(QWidget *parent)> Find_Dialog_Factory(Dialog_Id id);

#endif
