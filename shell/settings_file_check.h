#ifndef SETTINGS_FILE_CHECK_H
#define SETTINGS_FILE_CHECK_H

#include "shell/system_config.h"

#include <QVector>

// The settings file as the program must find it before it runs: readable, holding every key the
// shipped file holds (the language excepted, which start-up puts right), every whole-number key
// decimal and within what the program can use, each left limit not above its right one, and the
// channel store inside its part of the memory map. Empty when the file is sound.
QVector<Settings_Fault> Check_Settings_File();

#endif
