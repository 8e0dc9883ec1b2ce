#include "bridge/startup_trace.h"

#include <QElapsedTimer>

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
    qCDebug(lcStartup, "startup: %s at %lld ms (+%lld ms)", phase, now, now - lastMark());
    lastMark() = now;
}

} // namespace StartupTrace
