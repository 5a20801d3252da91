#ifndef SETTINGS_STORE_H
#define SETTINGS_STORE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QSettings;

// Sets the keys and writes the settings file at once. When the file cannot be written the keys
// get their old values back (every QSettings of the file shares one copy in memory, which would
// keep the new ones pending: the program would show them, and the next write of any setting would
// store them) and the answer is false.
bool Store_Settings(QSettings &settings, const QList<QPair<QString, QVariant>> &values);

#endif
