// What asking OpenGL for its renderer costs the program at start, where the
// platform may have a GPU: the time, the process's CPU and the resident
// memory the throw-away context takes (the driver stays loaded). Prints one
// line; run by run_app_bench.sh. Usage: bench_renderer_probe
#include "bridge/startup_trace.h"
#include "shell/renderer_choice.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const double residentBefore = StartupTrace::residentMiB();
    const qint64 cpuBefore = StartupTrace::processCpuMs();
    QElapsedTimer clock;
    clock.start();
    const std::optional<QString> renderer = RendererChoice::probeGlRenderer();
    const qint64 wallMs = clock.elapsed();
    std::printf("renderer probe: %lld ms, %lld ms cpu, %+.1f MiB resident (GL renderer: %s)\n", wallMs,
                StartupTrace::processCpuMs() - cpuBefore, StartupTrace::residentMiB() - residentBefore,
                renderer ? qPrintable(*renderer) : "no OpenGL");
    return 0;
}
