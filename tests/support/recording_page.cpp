/*
 * A fake page that stands in for the real ones: it holds one image byte and writes down what the
 * shell does to it. Register_All installs hooks under each page id; the shell creates a page
 * through them and then loads, saves or retranslates it, and Address_Of decides which byte that
 * page owns. Hooks, slots and constructor append text lines to the shared static Log, so a test
 * can check calls and their order across pages.
 */
#include "recording_page.h"

#include "image/data_file_read_write.h"

// Shared by all instances and not emptied here, so a test has to clear it before it compares
// entries.
QStringList Recording_Page::Log;
// Counts constructions; nothing in the class lowers it when a page is destroyed.
int Recording_Page::Instances = 0;

namespace {
// Indexed directly by Page_Id, so the order here must follow the enum; a moved entry would put the
// wrong page name in the log.
const char *const Names[Page_Id_Count] = {
    "Radio_Info",   "Memory_Channel_Info", "Call_Channel_Info", "Vfo_Channel_Info", "Basic_Setting",
    "Display_Setting", "Sounds_Setting",   "Shortcuts_Setting", "Other_Setting",    "Option_Menu",
    "Dtmf",         "GPS",                 "APRS",              "FM_Radio",         "Two_Tone",
    "Five_Tone",    "Bluetooth",           "Spectrum",          "Password_Manage",  "Zone_Set",
    "Zone_Table",   "ScanList_Set",        "ScanList_Table",    "Scan_Edge_Set",    "Option_Select"};
}

Recording_Page::Recording_Page(QWidget *parent, Page_Id id, int argument)
    : QDialog(parent)
    , Id(id)
    , Argument(argument)
{
    // Dialogs of the shell are QDialogs; pages in the stack must not be separate windows.
    if (id != Password_Manage_Page && id != Option_Select_Page)
        setWindowFlags(Qt::Widget);
    ++Instances;
    Log << QStringLiteral("create:") + Name_Of(id, argument);
}

// Gives each page its own byte, so a save to the wrong page shows up in the image. Zone table 3
// maps to 0x16103 and scan-list table 3 to 0x16143; a zone argument of 64 or more would run into
// the scan-list range.
int Recording_Page::Address_Of(Page_Id id, int argument)
{
    // One byte each in the DTMF block, which no save patch touches.
    if (id == Zone_Table_Page)
        return 0x16100 + argument;
    if (id == ScanList_Table_Page)
        return 0x16140 + argument;
    return 0x16000 + int(id);
}

// Only the two table kinds carry their argument, as in Zone_Table_3; the other pages ignore it.
QString Recording_Page::Name_Of(Page_Id id, int argument)
{
    QString name = QLatin1String(Names[id]);
    if (id == Zone_Table_Page || id == ScanList_Table_Page)
        name += QLatin1Char('_') + QString::number(argument);
    return name;
}

void Recording_Page::Register_All()
{
    for (int i = 0; i < Page_Id_Count; ++i) {
        const Page_Id id = Page_Id(i);
        Page_Hooks hooks;
        hooks.Create = [id](QWidget *parent, int argument) -> QWidget * {
            return new Recording_Page(parent, id, argument);
        };
        // The unchecked cast relies on the page having come from the Create hook above.
        auto self = [](QWidget *page) { return static_cast<Recording_Page *>(page); };
        // These two kinds get no Load or Save hook, so no load or save entry can appear for them.
        if (id != Radio_Info_Page && id != Option_Select_Page) {
            hooks.Load = [self](QWidget *page, DATA_FILE_READ_WRITE *image, bool resize) {
                Recording_Page *p = self(page);
                p->Value = image->Read_String_From_Ram_File(Address_Of(p->Id, p->Argument), 1);
                Log << QStringLiteral("load:%1:%2").arg(Name_Of(p->Id, p->Argument)).arg(resize);
            };
            hooks.Save = [self](QWidget *page, DATA_FILE_READ_WRITE *image) {
                Recording_Page *p = self(page);
                // An empty Value means not loaded, or cleared by a retranslation. The image byte
                // then stays as it was, yet the save is still logged.
                if (!p->Value.isEmpty())
                    image->Write_String_To_Ram_File(Address_Of(p->Id, p->Argument), p->Value);
                Log << QStringLiteral("save:") + Name_Of(p->Id, p->Argument);
            };
        }
        hooks.Retranslate = [self](QWidget *page, bool full) {
            Recording_Page *p = self(page);
            p->Value.clear(); // like a rebuilt combo box, the selection does not survive
            Log << QStringLiteral("retranslate:%1:%2").arg(Name_Of(p->Id, p->Argument)).arg(full);
        };
        hooks.Option_Update = [self](QWidget *page, const OPTION_SELECT_FLAGS &flags) {
            Recording_Page *p = self(page);
            Log << QStringLiteral("option:%1:%2").arg(Name_Of(p->Id, p->Argument)).arg(flags.GPS);
        };
        hooks.Set_Title_Label = [self](QWidget *page, const QString &title) { self(page)->Title = title; };
        hooks.Select_Sub_Page = [self](QWidget *page, int index) {
            Log << QStringLiteral("sub_page:%1:%2").arg(Name_Of(self(page)->Id, 0)).arg(index);
        };
        hooks.Request_Table_Layout = [self](QWidget *page) {
            Log << QStringLiteral("request_layout:") + Name_Of(self(page)->Id, 0);
        };
        // The file name alone picks the outcome: a path ending in good.csv succeeds, another one
        // fails, and no file is opened.
        hooks.Import_CHIRP_CSV = [](QWidget *, const QString &path) {
            Log << QStringLiteral("import:") + path;
            return path.endsWith(QLatin1String("good.csv"));
        };
        hooks.Export_CHIRP_CSV = [](QWidget *, const QString &path) {
            Log << QStringLiteral("export:") + path;
            return path.endsWith(QLatin1String("good.csv"));
        };
        hooks.Load_Option_Select_Flags = [](QWidget *) { Log << QStringLiteral("load_flags"); };
        // The tree's names need no page: the real name pages still decode them.
        if (const Page_Hooks *real = Find_Page_Hooks(id))
            hooks.List_Names = real->List_Names;
        Register_Page(id, hooks);
    }
}

// Result is a reference through which the emitter gets its answer: 0 for a deletion, 1 otherwise.
void Recording_Page::Zone_CH_List_Change_Slot(int &Result, bool Is_Delete, int Zone_Index, int CH_Num)
{
    Result = Is_Delete ? 0 : 1;
    Log << QStringLiteral("zone_change:%1:%2:%3:%4").arg(Name_Of(Id, Argument)).arg(Is_Delete).arg(Zone_Index).arg(CH_Num);
}

void Recording_Page::Scan_CH_List_Change_Slot(int &Result, bool Is_Delete, int Scan_List_Index, int CH_Num)
{
    Result = Is_Delete ? 0 : 1;
    Log << QStringLiteral("scan_change:%1:%2:%3:%4").arg(Name_Of(Id, Argument)).arg(Is_Delete).arg(Scan_List_Index).arg(CH_Num);
}

// Result is left unnamed and unchanged; only the call is recorded.
void Recording_Page::Zone_CH_List_Update_One_Display_Slot(int &, int Zone_Index, int CH_Num)
{
    Log << QStringLiteral("zone_display:%1:%2:%3").arg(Name_Of(Id, Argument)).arg(Zone_Index).arg(CH_Num);
}

void Recording_Page::Scan_CH_List_Update_One_Display_Slot(int &, int Scan_List_Index, int CH_Num)
{
    Log << QStringLiteral("scan_display:%1:%2:%3").arg(Name_Of(Id, Argument)).arg(Scan_List_Index).arg(CH_Num);
}
