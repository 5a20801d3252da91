/*
 * Carries a memory image to the simulated radio and back. The constructor prepares the run folder,
 * Start_Radio launches the process on its document and sets its device path as the port, and Read
 * and Write trigger the window's actions. Written_Memory reads the file passed as --out, so the
 * radio must be stopped first.
 */
#include "radio_round_trip.h"

#include "dialog_answer.h"
#include "run_folder.h"
#include "test_files.h"

#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

namespace {

QMap<QString, QVariant> Whole_Range(const QMap<QString, QVariant> &com_settings)
{
    QMap<QString, QVariant> settings = com_settings;
    settings.insert(QStringLiteral("SP_READ_WRITE_ADDR_START"), Radio_Round_Trip::Start);
    // The stop address is the last one transferred, while End is exclusive: 0x21000 - 1 gives
    // 0x20FFF. Inserted after the copy, both addresses replace any the caller passed.
    settings.insert(QStringLiteral("SP_READ_WRITE_ADDR_STOP"), Radio_Round_Trip::End - 1);
    return settings;
}

QStringList Answered_Run(MainWindow &window, void (MainWindow::*command)())
{
    // Seen boxes accumulate across runs, so the count taken here lets mid() return just the new
    // ones: with 2 before, the result starts at index 2. The answer is armed before the command,
    // since a modal box would block inside it.
    const int before = Dialog_Answer::Seen_Boxes().size();
    Dialog_Answer::Accept_Message_Box();
    (window.*command)();
    return Dialog_Answer::Seen_Boxes().mid(before);
}

} // namespace

Radio_Round_Trip::Radio_Round_Trip(const QString &language, const QMap<QString, QVariant> &com_settings)
    : Folder(Whole_Range(com_settings))
{
    Folder.Set_Setting(Settings_Key::LANGUAGE(), language);
    // Queue and seen boxes are static and would otherwise carry over from an earlier test.
    Dialog_Answer::Clear();
}

QMap<QString, QVariant> Radio_Round_Trip::Shipped_Frames_Short_Waits()
{
    QMap<QString, QVariant> settings;
    settings.insert(QStringLiteral("SERIAL_READ_WAIT_FRAME_MS"), 150);
    settings.insert(QStringLiteral("SERIAL_READ_WAIT_BYTES_MS"), 60);
    settings.insert(QStringLiteral("SP_READ_FRAME_DATA_LEN"), 4096);
    settings.insert(QStringLiteral("SP_WRITE_FRAME_DATA_LEN"), 4096);
    return settings;
}

bool Radio_Round_Trip::Start_Radio(const QByteArray &memory)
{
    if (memory.size() != Length) {
        Last_Error = QStringLiteral("the radio's memory has %1 bytes, not %2").arg(memory.size()).arg(Length);
        return false;
    }
    // Document addresses are absolute, memory indexes start at 0: address 0x8000 reads byte 0.
    const QByteArray document = Make_Document(Start, End, [&memory](int a) { return quint8(memory.at(a - Start)); });
    if (!Write_File(Radio_Document(), document)) {
        Last_Error = QStringLiteral("cannot write ") + Radio_Document();
        return false;
    }
    return Start_Radio();
}

bool Radio_Round_Trip::Start_Radio()
{
    if (!Radio.Start({QStringLiteral("--in=") + Radio_Document(), QStringLiteral("--out=") + Written_Document()})) {
        Last_Error = Radio.Error();
        return false;
    }
    Radio.Offer_As_Cable_Port();
    Folder.Set_Setting(Settings_Key::PORT(), Radio.Device_Path());
    return true;
}

QStringList Radio_Round_Trip::Read(MainWindow &window)
{
    return Answered_Run(window, &MainWindow::on_action_5_triggered);
}

QStringList Radio_Round_Trip::Write(MainWindow &window)
{
    return Answered_Run(window, &MainWindow::on_action_8_triggered);
}

bool Radio_Round_Trip::Written_Memory(QByteArray *bytes, int *missing) const
{
    return Sim_Record_Bytes(Written_Document(), Start, Length, bytes, missing);
}
