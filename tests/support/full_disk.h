#ifndef FULL_DISK_H
#define FULL_DISK_H

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// A disk that fills: from Fill(bytes) on, this process cannot make a file larger than bytes
// (writes beyond fail as on a full disk, without the signal that would end the process).
// The limit and the signal's handler are put back when the object goes.
class Full_Disk
{
public:
    Full_Disk()
    {
        getrlimit(RLIMIT_FSIZE, &Before);
        Old_Handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~Full_Disk()
    {
        setrlimit(RLIMIT_FSIZE, &Before);
        std::signal(SIGXFSZ, Old_Handler);
    }
    Full_Disk(const Full_Disk &) = delete;
    Full_Disk &operator=(const Full_Disk &) = delete;

    bool Fill(rlim_t bytes) const
    {
        rlimit full = Before;
        full.rlim_cur = bytes;
        return setrlimit(RLIMIT_FSIZE, &full) == 0;
    }

private:
    rlimit Before{};
    void (*Old_Handler)(int) = nullptr;
};
#endif

#endif
