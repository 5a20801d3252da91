/*
 * Provides a serial line on a pseudo-terminal, with the timing of a real one. Incoming bytes
 * gather in Pending until an FD closes a frame, and replies go out at once or wait in Later,
 * sorted by due time. There is no thread behind the queue: delayed replies leave only while
 * Next_Frame or Pause runs. Pacing uses absolute times on the monotonic clock, so small delays do
 * not add up and clock changes do not disturb it.
 */
#include "sim_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

qint64 Now_Ns()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void Sleep_Until_Ns(qint64 due)
{
    timespec ts;
    ts.tv_sec = time_t(due / 1000000000);
    ts.tv_nsec = long(due % 1000000000);
    // The deadline is absolute, so a retry after a signal does not lengthen the sleep. The error
    // comes back as the return value, not in errno.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// Line time of n bytes at 10 bits each (start, 8 data, stop).
qint64 Line_Ns(qint64 bytes, int baud)
{
    // 64 bytes at 9600 baud take about 66.7 ms. A baud of 0 turns pacing off.
    return baud > 0 ? bytes * 10 * 1000000000LL / baud : 0;
}

} // namespace

Sim_Line::~Sim_Line()
{
    Close();
}

bool Sim_Line::Open(QString *error)
{
    // A failure further down leaves the descriptors already opened to Close, which the destructor
    // calls.
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0) {
        *error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const char *name = ptsname(Master);
    if (!name) {
        *error = QStringLiteral("ptsname failed");
        return false;
    }
    Slave_Path = QString::fromLocal8Bit(name);
    // Held open for the life of the line: on Linux, reading the master fails with EIO once no one
    // has the slave open.
    Own_Slave = ::open(name, O_RDWR | O_NOCTTY);
    if (Own_Slave < 0) {
        *error = QStringLiteral("cannot open %1: %2").arg(Slave_Path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    termios tio;
    if (tcgetattr(Own_Slave, &tio) == 0) {
        // Raw mode stops the terminal layer from echoing or translating binary frame bytes.
        cfmakeraw(&tio);
        cfsetispeed(&tio, B921600);
        cfsetospeed(&tio, B921600);
        tcsetattr(Own_Slave, TCSANOW, &tio);
    }
    return true;
}

void Sim_Line::Close()
{
    if (Master >= 0)
        ::close(Master);
    if (Own_Slave >= 0)
        ::close(Own_Slave);
    Master = -1;
    Own_Slave = -1;
}

// Terminal settings belong to the device, not to a descriptor, so this sees a speed set by another
// program that opened the slave.
int Sim_Line::Line_Speed() const
{
    termios tio;
    if (Own_Slave < 0 || tcgetattr(Own_Slave, &tio) != 0)
        return 0;
    switch (cfgetospeed(&tio)) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    case B460800: return 460800;
    case B921600: return 921600;
    default: return 0;
    }
}

void Sim_Line::Sleep_Ms(int ms)
{
    Sleep_Until_Ns(Now_Ns() + qint64(ms) * 1000000);
}

void Sim_Line::Send_Later(const QByteArray &bytes, int ms, int pace_baud)
{
    const Scheduled send{Now_Ns() + qint64(ms) * 1000000, bytes, pace_baud};
    int at = 0;
    // Passing equal times keeps replies due together in the order they were queued.
    while (at < Later.size() && Later.at(at).due_ns <= send.due_ns)
        ++at;
    Later.insert(at, send);
}

// Sends what is due and returns the nanoseconds until the next reply, or -1 when the queue is
// empty.
qint64 Sim_Line::Send_Due()
{
    while (!Later.isEmpty()) {
        const qint64 wait = Later.first().due_ns - Now_Ns();
        if (wait > 0)
            return wait;
        // Taken off the list before sending, so a callback that queues another reply does not
        // disturb this one.
        const Scheduled send = Later.takeFirst();
        if (Master >= 0 && Send(send.bytes, send.pace_baud, false) && Sent_Later)
            Sent_Later(send.bytes);
    }
    return -1;
}

void Sim_Line::Pause(int ms)
{
    const qint64 end = Now_Ns() + qint64(ms) * 1000000;
    for (;;) {
        const qint64 next = Send_Due();
        const qint64 now = Now_Ns();
        if (now >= end)
            return;
        // Wakes for each queued reply on the way to the end, where Sleep_Ms would hold them all
        // back.
        Sleep_Until_Ns(next < 0 ? end : qMin(end, now + next));
    }
}

Sim_Line::Wait Sim_Line::Next_Frame(QByteArray *frame, int pace_baud, const volatile std::sig_atomic_t *stop,
                                    const std::function<void()> &idle)
{
    char buffer[4096];
    for (;;) {
        const int tail = Pending.indexOf(char(0xFD));
        if (tail >= 0) {
            *frame = Pending.left(tail + 1);
            Pending.remove(0, tail + 1);
            // A pseudo-terminal delivers at once, so the frame is held until its last bit would
            // have arrived: 24 bytes at 9600 baud take 25 ms. The start then moves on by that time
            // for a frame already waiting behind it.
            Sleep_Until_Ns(Pending_Since_Ns + Line_Ns(frame->size(), pace_baud));
            Pending_Since_Ns += Line_Ns(frame->size(), pace_baud);
            return Wait::Frame;
        }
        if (*stop)
            return Wait::Stopped;
        const qint64 next_send = Send_Due();
        int timeout = idle ? 20 : 100;
        // Rounded up to whole milliseconds: 0.5 ms becomes 1, where 0 would make poll spin until
        // the reply is due.
        if (next_send >= 0)
            timeout = int(qMin<qint64>(timeout, (next_send + 999999) / 1000000));
        pollfd p = {Master, POLLIN, 0};
        const int r = poll(&p, 1, timeout);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return Wait::Failed;
        }
        if (r == 0 || !(p.revents & POLLIN)) {
            if (idle)
                idle();
            continue;
        }
        const ssize_t n = ::read(Master, buffer, sizeof(buffer));
        if (n <= 0) {
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return Wait::Failed;
        }
        // Only the first byte sets the time; later pieces of a frame must not restart it.
        if (Pending.isEmpty())
            Pending_Since_Ns = Now_Ns();
        Pending.append(buffer, int(n));
    }
}

bool Sim_Line::Write_All(const char *data, int size)
{
    while (size > 0) {
        const ssize_t n = ::write(Master, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        data += n;
        size -= int(n);
    }
    return true;
}

bool Sim_Line::Send(const QByteArray &bytes, int pace_baud, bool split, int split_gap_ms)
{
    const int half = split ? bytes.size() / 2 : bytes.size();
    if (pace_baud <= 0) {
        if (!Write_All(bytes.constData(), half))
            return false;
        if (half < bytes.size()) {
            Sleep_Ms(split_gap_ms);
            return Write_All(bytes.constData() + half, bytes.size() - half);
        }
        return true;
    }
    // Each chunk leaves when the line would have carried its last byte.
    constexpr int chunk = 64;
    qint64 start = Now_Ns();
    for (int off = 0; off < bytes.size();) {
        // No chunk crosses the split point, so off meets half exactly: 200 bytes go as 64, 36, the
        // gap, then 64, 36.
        const int limit = off < half ? half : bytes.size();
        const int n = qMin(chunk, limit - off);
        Sleep_Until_Ns(start + Line_Ns(off + n, pace_baud));
        if (!Write_All(bytes.constData() + off, n))
            return false;
        off += n;
        if (off == half && half < bytes.size()) {
            Sleep_Ms(split_gap_ms);
            // Moves the start as if the bytes so far had just finished; otherwise the rest would
            // rush out to make up for the gap.
            start = Now_Ns() - Line_Ns(off, pace_baud);
        }
    }
    return true;
}
