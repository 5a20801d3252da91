/*
 * Sleeps in a loop until the monotonic clock's remainder by the period lies in the window.
 */
#include "clock_phase.h"

#include <ctime>

namespace {

long long Monotonic_Ms()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

void Wait_For_Clock_Phase(int period_ms, int from_ms, int to_ms)
{
    for (;;) {
        const int phase = int(Monotonic_Ms() % period_ms);
        if (phase >= from_ms && phase < to_ms)
            return;
        // Period 1000, from 550: phase 800 waits 750 ms, phase 500 waits 50.
        const int wait = (from_ms - phase + period_ms) % period_ms;
        timespec pause = {0, long(wait > 0 ? wait : 1) * 1000000L};
        nanosleep(&pause, nullptr);
    }
}
