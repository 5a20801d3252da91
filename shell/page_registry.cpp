/*
 * Holds two tables indexed by id, one of page adapters and one of dialog factories, filled by
 * registration and searched by the shell. A later registration under the same id replaces the
 * earlier one.
 */
#include "shell/page_registry.h"

#include <QtGlobal>

namespace {
Page_Hooks *Registry()
{
    // Function-local so that pages registering from static initialisers find it constructed.
    static Page_Hooks hooks[Page_Id_Count];
    return hooks;
}

std::function<QDialog *(QWidget *)> *Dialogs()
{
    static std::function<QDialog *(QWidget *)> factories[Dialog_Id_Count];
    return factories;
}
}

bool Register_Page(Page_Id id, const Page_Hooks &hooks)
{
    if (id < 0 || id >= Page_Id_Count || !hooks.Create) {
        qWarning("Register_Page: invalid page registration %d", int(id));
        return false;
    }
    Registry()[id] = hooks;
    return true;
}

const Page_Hooks *Find_Page_Hooks(Page_Id id)
{
    if (id < 0 || id >= Page_Id_Count)
        return nullptr;
    const Page_Hooks *hooks = &Registry()[id];
    // An empty Create marks a slot nobody has filled, which is why Register_Page refuses hooks
    // without it.
    return hooks->Create ? hooks : nullptr;
}

bool Register_Dialog(Dialog_Id id, const std::function<QDialog *(QWidget *parent)> &create)
{
    if (id < 0 || id >= Dialog_Id_Count || !create)
        return false;
    Dialogs()[id] = create;
    return true;
}

std::function<QDialog *(QWidget *parent)> Find_Dialog_Factory(Dialog_Id id)
{
    if (id < 0 || id >= Dialog_Id_Count)
        return {};
    // Returns a copy, which is empty when the id was never registered.
    return Dialogs()[id];
}
