#include "bridge/startup_trace.h"

#include <QElapsedTimer>
#include <QFile>

#include <ctime>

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

} // namespace

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("VmRSS:"))
            continue;
        bool ok = false;
        const double kiB = line.mid(6).trimmed().split(' ').value(0).toDouble(&ok);
        return ok ? kiB / 1024.0 : -1;
    }
    return -1;
}

qint64 processCpuMs()
{
    return qint64(double(std::clock()) * 1000.0 / CLOCKS_PER_SEC);
}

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
    // Reading the process's status file at every phase is for the one who
    // asked for the trace, not for every start.
    if (!lcStartup().isDebugEnabled()) {
        lastMark() = now;
        return;
    }
    const qint64 cpuMs = processCpuMs();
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
