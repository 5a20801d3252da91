// Link benchmark: a full-range read and a full-range write of the radio against the simulated
// radio, paced at 921600 baud (no reply latency) and unpaced. For each: elapsed seconds, wire
// seconds (bytes on the line x 10 / 921600) and their ratio.

#include "sim_radio_process.h"
#include "sim_work_dir.h"
#include "test_files.h"

#include "dialog_answer.h"
#include "image/data_file_read_write.h"
#include "link/sp_read_write_process_form.h"
#include "shell/mainwindow.h"
#include "shell/settings_keys.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <cstdio>

namespace {

constexpr int Baud = 921600;

struct Figures
{
    int result = -1;
    double elapsed_s = 0;
    qint64 line_bytes = 0;
};

// The shipped transfer settings, so the figures are those of the program as it ships.
QMap<QString, QVariant> Shipped_Com_Settings()
{
    QSettings shipped(QStringLiteral(KVR_SOURCE_DIR "/resources/Config/SYS_CONFIG.ini"), QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const char *key : {"SERIAL_READ_WAIT_FRAME_MS", "SERIAL_READ_WAIT_BYTES_MS", "SP_READ_WRITE_ADDR_START",
                            "SP_READ_WRITE_ADDR_STOP", "SP_READ_FRAME_DATA_LEN", "SP_WRITE_FRAME_DATA_LEN",
                            "SP_SAVE_FRAME_DATA_LEN", "SP_READ_WIRTE_RETRY_MAX_TIMES"})
        values.insert(QLatin1String(key), shipped.value(QStringLiteral("COM_SETTING/") + QLatin1String(key)));
    return values;
}

// Starts the simulated radio on the document radio.PF of dir, logging to sim.log.
bool Start_Radio(Sim_Work_Dir &dir, int pace, Sim_Radio_Process &sim)
{
    if (!sim.Start({QStringLiteral("--in=") + dir.File(QStringLiteral("radio.PF")),
                    QStringLiteral("--log=") + dir.File(QStringLiteral("sim.log")),
                    QStringLiteral("--pace=") + QString::number(pace)})) {
        std::fprintf(stderr, "bench_link: %s\n", qPrintable(sim.Error()));
        return false;
    }
    sim.Offer_As_Cable_Port();
    return true;
}

// Bytes on the line in both directions, from the simulator's log.
qint64 Line_Bytes(Sim_Work_Dir &dir)
{
    qint64 bytes = 0;
    for (const QString &line : Sim_Read_Log(dir.File(QStringLiteral("sim.log")))) {
        if (line.startsWith(QLatin1String("RX ")) || line.startsWith(QLatin1String("TX ")))
            bytes += line.mid(3).section(QLatin1Char(' '), 0, 0).size() / 2;
    }
    return bytes;
}

Figures Run(Sim_Work_Dir &dir, int mode, int pace)
{
    Figures figures;
    Sim_Radio_Process sim;
    if (!Start_Radio(dir, pace, sim))
        return figures;
    QWidget window;
    window.resize(800, 600);
    auto *form = new SP_READ_WRITE_PROCESS_FORM(&window, mode);
    form->show();
    QElapsedTimer clock;
    clock.start();
    figures.result = mode == 1 ? form->SP_Write(sim.Device_Path(), Baud) : form->SP_Read(sim.Device_Path(), Baud);
    figures.elapsed_s = double(clock.nsecsElapsed()) / 1e9;
    delete form;
    sim.Stop();
    figures.line_bytes = Line_Bytes(dir);
    return figures;
}

// F5 or F6 as the user gives it: the main window with every page and table created, so the
// read includes the hydrate of all pages and the write their save pass.
Figures Run_Main_Window(Sim_Work_Dir &dir, int mode, int pace)
{
    Figures figures;
    Sim_Radio_Process sim;
    if (!Start_Radio(dir, pace, sim))
        return figures;
    dir.Set_Setting(Settings_Key::PORT(), sim.Device_Path());
    MainWindow window;
    for (int id = 0; id < Page_Id_Count; ++id)
        window.Ensure_Page(Page_Id(id));
    for (int i = 0; i < 32; ++i) {
        window.Ensure_Zone_Table_Form(i);
        window.Ensure_ScanList_Table_Form(i);
    }
    window.show();
    QCoreApplication::processEvents();
    window.Open_Data_File(dir.File(QStringLiteral("radio.PF")), false);
    QCoreApplication::processEvents();
    Dialog_Answer::Clear();
    Dialog_Answer::Accept_Message_Box();
    QElapsedTimer clock;
    clock.start();
    if (mode == 1)
        window.on_action_8_triggered();
    else
        window.on_action_5_triggered();
    figures.elapsed_s = double(clock.nsecsElapsed()) / 1e9;
    const QStringList boxes = Dialog_Answer::Seen_Boxes();
    figures.result = boxes.size() == 1 && boxes.first().contains(QString::fromUtf8("成功")) ? 1 : 0;
    sim.Stop();
    figures.line_bytes = Line_Bytes(dir);
    return figures;
}

void Print(const char *what, const char *pacing, const Figures &f)
{
    const double wire = double(f.line_bytes) * 10.0 / Baud;
    std::printf("%-6s %-16s result %d  bytes %8lld  elapsed %7.3f s  wire %7.3f s  ratio %6.3f\n", what, pacing,
                f.result, static_cast<long long>(f.line_bytes), f.elapsed_s, wire, wire > 0 ? f.elapsed_s / wire : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (Sim_Radio_Process::Program().isEmpty()) {
        std::fprintf(stderr, "bench_link: radio-sim was not built\n");
        return 1;
    }
    Sim_Work_Dir dir(Shipped_Com_Settings());
    const int start = dir.Setting(Settings_Key::SP_READ_WRITE_ADDR_START()).toInt();
    const int stop = dir.Setting(Settings_Key::SP_READ_WRITE_ADDR_STOP()).toInt();
    // Mixed contents, escaped bytes included, as a programmed radio holds.
    const QByteArray memory = Make_Document(start, stop + 1, [](int a) { return quint8((a * 37) ^ (a >> 7)); });
    Write_File(dir.File(QStringLiteral("radio.PF")), memory);
    Write_File(dir.File(DATA_FILE_READ_WRITE::Working_File_Name()), memory);
    std::printf("range 0x%X..0x%X (%d bytes), read frame %d, write frame %d bytes\n", start, stop, stop - start + 1,
                dir.Setting(Settings_Key::SP_READ_FRAME_DATA_LEN()).toInt(),
                dir.Setting(Settings_Key::SP_WRITE_FRAME_DATA_LEN()).toInt());

    // An argument picks one figure (read, write, F5, F6, read-unpaced, write-unpaced), for profiling.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    auto wanted = [&only](const char *name) { return only.isEmpty() || only == QLatin1String(name); };
    if (wanted("read"))
        Print("read", "paced 921600", Run(dir, 0, Baud));
    if (wanted("write"))
        Print("write", "paced 921600", Run(dir, 1, Baud));
    if (wanted("F5"))
        Print("F5", "every page", Run_Main_Window(dir, 0, Baud));
    if (wanted("F6"))
        Print("F6", "every page", Run_Main_Window(dir, 1, Baud));
    if (wanted("read-unpaced"))
        Print("read", "unpaced", Run(dir, 0, 0));
    if (wanted("write-unpaced"))
        Print("write", "unpaced", Run(dir, 1, 0));
    return 0;
}
