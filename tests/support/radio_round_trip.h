#ifndef RADIO_ROUND_TRIP_H
#define RADIO_ROUND_TRIP_H

#include "sim_radio_process.h"
#include "sim_work_dir.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class MainWindow;

// The memory's road to the simulated radio and back through the main window: a run folder that
// transfers the whole range, the radio on a pseudo-terminal chosen as the program's port, F5 and F6
// with their closing boxes answered, and what the radio holds after the write.
class Radio_Round_Trip
{
public:
    static constexpr int Start = 0x8000;
    static constexpr int End = 0x21000;  // exclusive: the end of the 0xFF area at 0x20000
    static constexpr int Length = End - Start;

    // The quick serial settings with these over them, and the language of the program.
    explicit Radio_Round_Trip(const QString &language, const QMap<QString, QVariant> &com_settings = {});

    // The shipped frame lengths with short waits.
    static QMap<QString, QVariant> Shipped_Frames_Short_Waits();

    // The radio starts on this memory of Length bytes from Start, written as its document.
    bool Start_Radio(const QByteArray &memory);
    // The radio starts on the document the test has put at Radio_Document().
    bool Start_Radio();
    QString Error() const { return Last_Error; }

    // F5 or F6 in the window with its closing box accepted; the boxes this run answered.
    static QStringList Read(MainWindow &window);
    static QStringList Write(MainWindow &window);

    // Stops the radio, so that it writes its memory; true on a clean exit.
    bool Stop_Radio() { return Radio.Stop(); }
    // The radio's memory after it stopped, [Start, End); bytes it lacks are counted in *missing.
    bool Written_Memory(QByteArray *bytes, int *missing) const;

    QString Radio_Document() const { return Folder.File(QStringLiteral("radio.PF")); }
    QString Written_Document() const { return Folder.File(QStringLiteral("after.PF")); }

    Sim_Work_Dir Folder;
    Sim_Radio_Process Radio;

private:
    QString Last_Error;
};

#endif
