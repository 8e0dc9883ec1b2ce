// What asking OpenGL for its renderer costs the program at start, where the
// platform may have a GPU: the time, the process's CPU and the resident
// memory the throw-away context takes (the driver stays loaded). Prints one
// line; run by run_app_bench.sh. Usage: bench_renderer_probe
#include "shell/renderer_choice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1;
}

double cpuMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const double residentBefore = residentMiB();
    const double cpuBefore = cpuMs();
    QElapsedTimer clock;
    clock.start();
    const std::optional<QString> renderer = RendererChoice::probeGlRenderer();
    const qint64 wallMs = clock.elapsed();
    std::printf("renderer probe: %lld ms, %.0f ms cpu, %+.1f MiB resident (GL renderer: %s)\n", wallMs,
                cpuMs() - cpuBefore, residentMiB() - residentBefore,
                renderer ? qPrintable(*renderer) : "no OpenGL");
    return 0;
}
