#include "bridge/startup_trace.h"

#include <QElapsedTimer>
#include <QFile>

#include <ctime>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStartup, "zr.startup")

namespace StartupTrace {

namespace {

QElapsedTimer &clock()
{
    static QElapsedTimer sinceStart;
    return sinceStart;
}

qint64 &lastMark()
{
    static qint64 last = 0;
    return last;
}

// Resident memory of the process in MiB, where the system tells it
// (/proc on Linux); -1 elsewhere.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    bool ok = false;
    const qint64 pages = fields.size() > 1 ? fields.at(1).toLongLong(&ok) : 0;
    if (!ok)
        return -1;
    return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

void begin()
{
    clock().start();
    lastMark() = 0;
}

qint64 elapsedMs()
{
    return clock().isValid() ? clock().elapsed() : 0;
}

void mark(const char *phase)
{
    if (!clock().isValid())
        return;  // not the program's start (a test, a tool)
    const qint64 now = elapsedMs();
    // CPU time of the whole process: unlike the clock, it does not count
    // the time other programs took the processor from us.
    const auto cpuMs = qint64(double(std::clock()) * 1000.0 / CLOCKS_PER_SEC);
    const double resident = residentMiB();
    if (resident >= 0)
        qCDebug(lcStartup, "startup: %s at %lld ms (+%lld ms), cpu %lld ms, resident %.1f MiB", phase,
                now, now - lastMark(), cpuMs, resident);
    else
        qCDebug(lcStartup, "startup: %s at %lld ms (+%lld ms), cpu %lld ms", phase, now,
                now - lastMark(), cpuMs);
    lastMark() = now;
}

} // namespace StartupTrace
