// Update benchmark: 1, 4 and 8 simulated radios updated at once (firmware and flash data), each on
// its own pseudo-terminal paced at 115200 baud, each worker in its own thread. Prints the wall
// time of every run, the ratio of the 8-radio round to the 1-radio round (the radios are
// independent, so it should stay near 1), and one run's time against its bytes on the wire.

#include "run_folder.h"
#include "sim_radio_process.h"
#include "update_run.h"

#include "update/firmware_file.h"
#include "update/update_keys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Baud = 115200;
constexpr int Firmware_Bytes = 16 * 1024;
// The record loop in main cuts this into steps of 32 bytes, so it must stay a multiple of 32: 8192
// bytes make 256 records.
constexpr int Flash_Bytes = 8 * 1024;

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

struct Round
{
    double Wall_S = 0;
    std::vector<double> Run_S;
    qint64 Line_Bytes = 0;   // of the first radio
    bool Ok = true;
};

// Starts every simulator first, then begins all updates together and waits in one event loop until
// the last one finishes or two minutes pass. A simulator that does not start ends the round at
// once with Ok false.
Round Run_Round(Run_Folder &folder, int radios, const QString &firmware, const QString &flash)
{
    Round round;
    std::vector<std::unique_ptr<Sim_Radio_Process>> sims;
    std::vector<std::unique_ptr<Update_Run>> runs;
    for (int i = 0; i < radios; ++i) {
        sims.push_back(std::make_unique<Sim_Radio_Process>());
        const QString log = folder.File(QStringLiteral("sim%1.log").arg(i));
        if (!sims.back()->Start({QStringLiteral("--update"), QStringLiteral("--keys"),
                                 folder.File(QStringLiteral("Config/SYS_CONFIG.ini")), QStringLiteral("--firmware"),
                                 firmware, QStringLiteral("--pace"), QString::number(Baud), QStringLiteral("--log"), log})) {
            std::fprintf(stderr, "bench_update: %s\n", qPrintable(sims.back()->Error()));
            round.Ok = false;
            return round;
        }
        runs.push_back(std::make_unique<Update_Run>(sims.back()->Device_Path()));
    }
    Update_Run_Args args;
    args.Firmware = firmware;
    args.Flash_Files = QStringList{flash};
    args.Reboot = true;

    QElapsedTimer clock;
    clock.start();
    // Sized before any run begins, because the handlers below store their times by index.
    round.Run_S.assign(size_t(radios), 0.0);
    int left = radios;
    QEventLoop loop;
    for (int i = 0; i < radios; ++i) {
        // i is captured by value because it changes with the loop; the locals taken by reference
        // outlive loop.exec(). With loop as the context object, the connections end when it is
        // destroyed.
        QObject::connect(runs[size_t(i)].get(), &Update_Run::Finished, &loop, [&, i] {
            round.Run_S[size_t(i)] = double(clock.nsecsElapsed()) / 1e9;
            if (--left == 0)
                loop.quit();
        });
    }
    // Without this limit a run that never finishes would block the benchmark. When it strikes,
    // left is still above 0 and the whole round counts as failed.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    for (auto &run : runs)
        run->Begin(args);
    loop.exec();
    QCoreApplication::processEvents();
    round.Wall_S = double(clock.nsecsElapsed()) / 1e9;
    // A round is good only if no run is outstanding and the last state each run recorded is 8.
    for (auto &run : runs)
        round.Ok = round.Ok && left == 0 && run->States.endsWith(8);
    for (auto &sim : sims)
        sim->Stop();
    // Read after the simulators have stopped. The word after "RX " or "TX " is hex text with two
    // digits per byte, so "RX 0A0B0C" adds 6 / 2 = 3 bytes.
    for (const QString &line : Sim_Read_Log(folder.File(QStringLiteral("sim0.log")))) {
        if (line.startsWith(QLatin1String("RX ")) || line.startsWith(QLatin1String("TX ")))
            round.Line_Bytes += line.mid(3).section(QLatin1Char(' '), 0, 0).size() / 2;
    }
    return round;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (Sim_Radio_Process::Program().isEmpty()) {
        std::fprintf(stderr, "bench_update: radio-sim was not built\n");
        return 1;
    }
    Run_Folder folder;
    const Update_Keys keys = Update_Keys_Read();
    QByteArray payload(Firmware_Bytes, '\0');
    // 131 * 512 is a multiple of 256, so without the i >> 9 term every 512-byte stretch would be
    // the same; with it, byte 0 is 0 and byte 512 is 1.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char((i * 131 + (i >> 9)) & 0xFF);
    payload.replace(16, 16, QByteArray(16, char(0xFF)));
    const QString firmware = folder.File(QStringLiteral("Firmware/bench.Fir"));
    QByteArray dat;
    // One record line is an 8-digit address, the length 0020 (32 in hex) and 64 data digits. The
    // second record, at = 32, starts with 002000200020.
    for (int at = 0; at < Flash_Bytes; at += 32) {
        QByteArray data(32, '\0');
        for (int i = 0; i < 32; ++i)
            data[i] = char((at + i) * 7);
        dat += QByteArray::number(0x200000 + at, 16).rightJustified(8, '0').toUpper() + "0020" + data.toHex().toUpper()
               + "\n";
    }
    const QString flash = folder.File(QStringLiteral("Flash Data/bench.Dat"));
    if (!Write(firmware, Firmware_Tag_For(payload, keys) + payload) || !Write(flash, dat))
        return 1;
    std::printf("firmware %d bytes, flash data %d bytes, paced at %d baud\n", Firmware_Bytes, Flash_Bytes, Baud);

    double one = 0;
    double eight = 0;
    bool ok = true;
    // A failed round does not stop the larger ones; it only turns the exit code to 1.
    for (int radios : {1, 4, 8}) {
        const Round round = Run_Round(folder, radios, firmware, flash);
        ok = ok && round.Ok;
        std::printf("%d radio(s): wall %.3f s%s; runs:", radios, round.Wall_S, round.Ok ? "" : " (FAILED)");
        for (double s : round.Run_S)
            std::printf(" %.3f", s);
        std::printf("\n");
        if (radios == 1) {
            one = round.Wall_S;
            // A byte takes ten bits on the line, with its start and stop bit, so 11520 bytes need
            // 1 s.
            const double wire = double(round.Line_Bytes) * 10.0 / Baud;
            std::printf("one run: %.3f s for %lld bytes on the wire (%.3f s at %d baud), ratio %.3f\n", round.Wall_S,
                        static_cast<long long>(round.Line_Bytes), wire, Baud, wire > 0 ? round.Wall_S / wire : 0.0);
        }
        if (radios == 8)
            eight = round.Wall_S;
    }
    // The ratio is only printed: the exit code depends on the rounds' success, not on this figure.
    std::printf("ratio 8 : 1 = %.3f (at most 1.2)\n", one > 0 ? eight / one : 0.0);
    return ok ? 0 : 1;
}
