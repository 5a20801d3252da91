// The memory, VFO and CALL channel pages: one page class, the kind as the create argument.
#include "channels/channel_info_form.h"

#include "shell/page_registry.h"

namespace {

// The hooks outlive this call, so Create captures kind by value; each of the three registrations
// gets a copy of its own.
Page_Hooks Channel_Page_Hooks(int kind)
{
    Page_Hooks hooks = Usual_Page_Hooks<CHANNEL_INFO_FORM>();
    hooks.Create = [kind](QWidget *parent, int) -> QWidget * { return new CHANNEL_INFO_FORM(parent, kind); };
    // The cast is unchecked and relies on the page being one that Create above has made.
    hooks.Option_Update = [](QWidget *page, const OPTION_SELECT_FLAGS &flags) {
        static_cast<CHANNEL_INFO_FORM *>(page)->Option_Select_Update(flags.GPS, flags.SCRAMBLE);
    };
    hooks.Request_Table_Layout = Page_Call(&CHANNEL_INFO_FORM::Request_Table_Layout);
    hooks.Adjust_Table_Layout = Page_Call(&CHANNEL_INFO_FORM::Adjust_Table_Layout);
    hooks.Retranslate_Table_Header = Page_Call(&CHANNEL_INFO_FORM::Retranslate_Table_Header);
    hooks.Import_CHIRP_CSV = Page_Call(&CHANNEL_INFO_FORM::Import_CHIRP_CSV);
    hooks.Export_CHIRP_CSV = Page_Call(&CHANNEL_INFO_FORM::Export_CHIRP_CSV);
    return hooks;
}

// Registration is a side effect of initialising this constant, before any page is asked for by
// hand. Because of the && chain, a registration that returns false keeps the ones after it from
// being tried.
const bool Registered = Register_Page(Memory_Channel_Page, Channel_Page_Hooks(CHANNEL_INFO_FORM::Memory))
                        && Register_Page(Vfo_Channel_Page, Channel_Page_Hooks(CHANNEL_INFO_FORM::Vfo))
                        && Register_Page(Call_Channel_Page, Channel_Page_Hooks(CHANNEL_INFO_FORM::Call));

}  // namespace
