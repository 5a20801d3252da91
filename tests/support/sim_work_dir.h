#ifndef SIM_WORK_DIR_H
#define SIM_WORK_DIR_H

#include "run_folder.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

// A run folder whose settings file holds quick serial settings (short waits) for runs against
// the simulated radio, in Chinese so that boxes show their source texts.
class Sim_Work_Dir : public Run_Folder
{
public:
    // The transfer range and lengths of the tests: [start, stop] inclusive.
    explicit Sim_Work_Dir(const QMap<QString, QVariant> &com_settings = QMap<QString, QVariant>());

    static QMap<QString, QVariant> Quick_Com_Settings();
};

// The bytes a record-line file holds in [start, start + length); bytes it lacks are 0xFF and counted
// in *missing. False when the file cannot be read or its lines overlap or run backwards.
bool Sim_Record_Bytes(const QString &path, int start, int length, QByteArray *bytes, int *missing);

#endif
