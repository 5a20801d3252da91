/*
 * Reads, writes and compares the optional-function flags through one table that pairs a settings
 * key with a member of OPTION_SELECT_FLAGS. The three functions loop over that table, so a flag
 * added to the struct also needs a row here, or it is neither stored nor compared.
 */
#include "shell/option_select_settings.h"
#include "shell/settings_keys.h"
#include "shell/settings_store.h"

#include <QSettings>
#include <QVariant>

namespace {

struct Flag_Key
{
    // A function rather than a string, so the key is asked for at use and not while the static
    // table is being built.
    QString (*Key)();
    bool OPTION_SELECT_FLAGS::*Flag;
};

// In the order the optional-functions dialog lists them, which is also the order they are written.
const Flag_Key Flag_Keys[] = {
    {&Settings_Key::FUNCTION_NOISE_CANCEL, &OPTION_SELECT_FLAGS::NOISE_CANCEL},
    {&Settings_Key::FUNCTION_GPS, &OPTION_SELECT_FLAGS::GPS},
    {&Settings_Key::FUNCTION_BT, &OPTION_SELECT_FLAGS::BT},
    {&Settings_Key::FUNCTION_FM_RADIO, &OPTION_SELECT_FLAGS::FM_RADIO},
    {&Settings_Key::FUNCTION_SCRAMBLE, &OPTION_SELECT_FLAGS::SCRAMBLE},
    {&Settings_Key::FUNCTION_VFO, &OPTION_SELECT_FLAGS::VFO},
    {&Settings_Key::FUNCTION_WX, &OPTION_SELECT_FLAGS::WX},
};

}  // namespace

OPTION_SELECT_FLAGS Read_Option_Select_Flags(QSettings &settings)
{
    OPTION_SELECT_FLAGS flags;
    for (const Flag_Key &k : Flag_Keys)
        flags.*k.Flag = settings.value(k.Key()).toBool();
    return flags;
}

bool Write_Option_Select_Flags(QSettings &settings, const OPTION_SELECT_FLAGS &flags)
{
    // Collected first, so that a single Store_Settings call takes all the values and gives one
    // result.
    QList<QPair<QString, QVariant>> values;
    for (const Flag_Key &k : Flag_Keys)
        values.append({k.Key(), flags.*k.Flag ? 1 : 0});
    if (Store_Settings(settings, values))
        return true;
    qWarning("Write_Option_Select_Flags: cannot write the settings file %s", qPrintable(settings.fileName()));
    return false;
}

bool operator==(const OPTION_SELECT_FLAGS &a, const OPTION_SELECT_FLAGS &b)
{
    for (const Flag_Key &k : Flag_Keys) {
        if (a.*k.Flag != b.*k.Flag)
            return false;
    }
    return true;
}
