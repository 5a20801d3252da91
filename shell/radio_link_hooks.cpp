#include "shell/radio_link_hooks.h"

namespace {
Radio_Link_Hooks &Registered_Link()
{
    // Function-local so that the link registering from a static initialiser finds it constructed.
    static Radio_Link_Hooks hooks;
    return hooks;
}
}  // namespace

bool Register_Radio_Link(const Radio_Link_Hooks &hooks)
{
    Registered_Link() = hooks;
    return true;
}

const Radio_Link_Hooks &Radio_Link()
{
    return Registered_Link();
}
