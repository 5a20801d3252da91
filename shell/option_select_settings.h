#ifndef OPTION_SELECT_SETTINGS_H
#define OPTION_SELECT_SETTINGS_H

#include "shell/page_registry.h"

class QSettings;

// The seven optional functions as the settings file keeps them: /SYSTEM_SETTING/FUNCTION_*,
// written as the integers 1 and 0. A missing key reads as off. The shell, the pages' constructors
// and the optional-functions dialog all read them here.
OPTION_SELECT_FLAGS Read_Option_Select_Flags(QSettings &settings);

// Writes all seven keys and flushes the file; false when the file was not written.
bool Write_Option_Select_Flags(QSettings &settings, const OPTION_SELECT_FLAGS &flags);

bool operator==(const OPTION_SELECT_FLAGS &a, const OPTION_SELECT_FLAGS &b);
inline bool operator!=(const OPTION_SELECT_FLAGS &a, const OPTION_SELECT_FLAGS &b) { return !(a == b); }

#endif
