// The memory, VFO and CALL channel pages: one page class, the kind as the create argument.
#include "channels/channel_info_form.h"

#include "shell/page_registry.h"

namespace {

CHANNEL_INFO_FORM *Channel_Page(QWidget *page) { return static_cast<CHANNEL_INFO_FORM *>(page); }

Page_Hooks Channel_Page_Hooks(int kind)
{
    Page_Hooks hooks;
    hooks.Create = [kind](QWidget *parent, int) -> QWidget * { return new CHANNEL_INFO_FORM(parent, kind); };
    hooks.Load = [](QWidget *page, DATA_FILE_READ_WRITE *image, bool resize) {
        Channel_Page(page)->Set_Windows_Data_From_SP_Read(image, resize);
    };
    hooks.Save = [](QWidget *page, DATA_FILE_READ_WRITE *image) { Channel_Page(page)->Save_Windows_Data_To_Ram(image); };
    hooks.Retranslate = [](QWidget *page, bool full) { Channel_Page(page)->Retranslate_Windows_Text(full); };
    hooks.Option_Update = [](QWidget *page, const OPTION_SELECT_FLAGS &flags) {
        Channel_Page(page)->Option_Select_Update(flags.GPS, flags.SCRAMBLE);
    };
    hooks.Request_Table_Layout = [](QWidget *page) { Channel_Page(page)->Request_Table_Layout(); };
    hooks.Adjust_Table_Layout = [](QWidget *page) { Channel_Page(page)->Adjust_Table_Layout(); };
    hooks.Retranslate_Table_Header = [](QWidget *page) { Channel_Page(page)->Retranslate_Table_Header(); };
    hooks.Import_CHIRP_CSV = [](QWidget *page, const QString &path) { return Channel_Page(page)->Import_CHIRP_CSV(path); };
    hooks.Export_CHIRP_CSV = [](QWidget *page, const QString &path) { return Channel_Page(page)->Export_CHIRP_CSV(path); };
    return hooks;
}

const bool Registered = Register_Page(Memory_Channel_Page, Channel_Page_Hooks(CHANNEL_INFO_FORM::Memory))
                        && Register_Page(Vfo_Channel_Page, Channel_Page_Hooks(CHANNEL_INFO_FORM::Vfo))
                        && Register_Page(Call_Channel_Page, Channel_Page_Hooks(CHANNEL_INFO_FORM::Call));

}  // namespace
