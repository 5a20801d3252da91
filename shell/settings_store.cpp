/*
 * Writes a group of settings and, if the file refuses them, puts the group back as it was.
 */
#include "shell/settings_store.h"

#include <QSettings>

bool Store_Settings(QSettings &settings, const QList<QPair<QString, QVariant>> &values)
{
    // Read in full before the first setValue, or there would be no old values to return to.
    QList<QVariant> before;
    for (const auto &value : values)
        before.append(settings.value(value.first));
    for (const auto &value : values)
        settings.setValue(value.first, value.second);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    for (int i = 0; i < values.size(); ++i) {
        // An invalid value means the key was absent, so it is removed again.
        if (before.at(i).isValid())
            settings.setValue(values.at(i).first, before.at(i));
        else
            settings.remove(values.at(i).first);
    }
    return false;
}
