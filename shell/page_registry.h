#ifndef PAGE_REGISTRY_H
#define PAGE_REGISTRY_H

#include <QString>
#include <functional>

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
};

// Registers the adapters of one page; call it from a static initialiser in the page's source file:
//   static const bool Registered = Register_Page(Basic_Setting_Page, { ... });
bool Register_Page(Page_Id id, const Page_Hooks &hooks);

// The adapters of a page, or null while no page of that kind has been built into the program.
const Page_Hooks *Find_Page_Hooks(Page_Id id);

// The tool dialogs of later subsystems that the main window's commands open.
enum Dialog_Id
{
    Batch_Update_Dialog_Id,
    Boot_Picture_Set_Dialog_Id,
    Dialog_Id_Count
};

bool Register_Dialog(Dialog_Id id, const std::function<QDialog *(QWidget *parent)> &create);
std::function<QDialog *(QWidget *parent)> Find_Dialog_Factory(Dialog_Id id);

#endif
