// Starts the program and a minimal frameless QQuickWidget window (the floor)
// in turn, several times each, with the same renderer and sound off, and
// prints per run and as medians:
//   mapped      start to the window's X MapNotify
//   frame       start to the first frame shown (the process's note read)
//   peak        peak memory (VmHWM) at the end of the idle window that
//               follows the start-up (the floor's grows after its first frame)
//   anim cpu    CPU used until the start-up animation has ended (the floor
//               has none: its CPU until the first frame)
//   idle cpu    CPU used over the idle window that follows, window shown
//   hidden cpu  the same with the window sent to the tray (program only;
//               the benchmark stands in for a system tray, which Xvfb has
//               not, so that minimising hides the window)
//   idle MiB    resident memory at the end of the idle window, shown
//   hidden MiB  the same after the hidden idle window (program only)
//   music cpu   CPU used over the idle window, window shown, in a second
//               start of the program with sound on: what the looping
//               background music costs (program only)
// then the ratios of mapped and frame taken run by run against the floor's
// run of the same round, as median and quartiles (a single benchmark's
// ratio of medians moves with the machine; the spread says how far),
// and the program's start-up trace (zr.startup): each phase's end, its
// length, the process's CPU time and resident memory then, as medians over
// the runs. Under load the CPU times compare builds better than the clock.
// Usage: bench_app_startup [runs] [idle seconds] [program...]
// (under Xvfb, see run_app_bench.sh). Programs given on the command line,
// builds of the program to compare, run interleaved in place of the built
// one, without the music runs. ZR_BENCH_FIRST_START=1 in the environment
// starts every run with an empty cache folder, as a first start after
// installing.
#include "../shell/program_runner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample
{
    double mappedMs = -1;
    double firstFrameMs = -1;
    double peakMiB = -1;
    double animationCpuS = -1;
    double idleCpuS = -1;
    double hiddenCpuS = -1;
    double musicCpuS = -1;
    double idleMiB = -1;
    double hiddenMiB = -1;
};

// A memory figure of the process's status ("VmHWM", "VmRSS"), in MiB.
double statusMiB(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : -1;
}

double peakMiB(qint64 pid) { return statusMiB(pid, "VmHWM"); }
double residentMiB(qint64 pid) { return statusMiB(pid, "VmRSS"); }

// User and system CPU of the whole process (all threads), in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which may hold spaces: state is field 3.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();  // utime, stime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Watches the X server for top-level windows being mapped and unmapped,
// on its own connection and thread.
class MapWatcher
{
public:
    MapWatcher()
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            return;
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        // A stand-in system tray: owning the tray selection of the screen is
        // what makes a program see a tray and hide its window to it. Docking
        // requests go unanswered; the icon need not show.
        trayOwner_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display_));
        const Atom tray = XInternAtom(display_, selection.constData(), False);
        XSetSelectionOwner(display_, tray, trayOwner_, CurrentTime);
        trayOwned_ = XGetSelectionOwner(display_, tray) == trayOwner_;
        XFlush(display_);
        thread_ = std::thread([this] { run(); });
    }
    ~MapWatcher()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (display_)
            XCloseDisplay(display_);
    }
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    bool ok() const { return display_ != nullptr; }
    bool trayOwned() const { return trayOwned_; }
    void arm()
    {
        mapped_ = 0;
        unmaps_ = 0;
        window_ = 0;
    }
    // Nanoseconds on the steady clock of the first map since arm(), 0 when none.
    qint64 mappedAt() const { return mapped_; }
    int unmaps() const { return unmaps_; }
    Window window() const { return window_; }

private:
    void run()
    {
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        while (!stop_) {
            if (!XPending(display_) && poll(&fd, 1, 50) <= 0)
                continue;
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && mapped_ == 0) {
                    mapped_ = Clock::now().time_since_epoch().count();
                    window_ = event.xmap.window;
                } else if (event.type == UnmapNotify && event.xunmap.window == window_) {
                    ++unmaps_;
                }
            }
        }
    }

    Display *display_ = nullptr;
    Window trayOwner_ = 0;
    bool trayOwned_ = false;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<qint64> mapped_{0};
    std::atomic<int> unmaps_{0};
    std::atomic<Window> window_{0};
};

// Clicks the scene's minimise button, which sends the window to the tray.
void clickMinimise(Window window)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    // The top bar's minimise button: 938, 25 in the 1000 x 600 scene.
    XTestFakeMotionEvent(display, -1, x + 938, y + 25, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    XCloseDisplay(display);
}

// The start-up trace, phase by phase in the order of the first run:
// for each, the end, the length and the resident memory of every run.
struct Phase
{
    QString name;
    QList<double> endMs, lengthMs, cpuMs, residentMiB;
};

void noteTrace(QList<Phase> &trace, const QStringList &lines)
{
    static const QRegularExpression mark(QStringLiteral(
        "startup: ([^:]+) at (\\d+) ms \\(\\+(\\d+) ms\\), cpu (\\d+) ms(?:, resident ([\\d.]+) MiB)?"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = mark.match(line);
        if (!m.hasMatch())
            continue;
        auto phase = std::find_if(trace.begin(), trace.end(),
                                  [&](const Phase &p) { return p.name == m.captured(1); });
        if (phase == trace.end())
            phase = trace.insert(trace.end(), Phase{m.captured(1), {}, {}, {}, {}});
        phase->endMs.append(m.captured(2).toDouble());
        phase->lengthMs.append(m.captured(3).toDouble());
        phase->cpuMs.append(m.captured(4).toDouble());
        phase->residentMiB.append(m.captured(5).isEmpty() ? -1 : m.captured(5).toDouble());
    }
}
// What is measured: a build of the program, or the floor.
struct Subject
{
    QString path;
    QString name;
    bool isProgram = true;
    QList<Sample> samples;
    QList<Phase> trace;
};

// The renderer the program chose in its last run; the floor draws with it.
QString renderer;

// The program's sound switch in its configuration (common/2: 0 on, 1 off).
void setSound(const program::Runner &run, bool on)
{
    QSettings config(run.appDir + QStringLiteral("/modules/setting/apConfig.bin"), QSettings::IniFormat);
    config.setValue(QStringLiteral("common/2"), on ? 0 : 1);
    config.sync();
}

bool startWatched(program::Runner &run, MapWatcher &watcher, qint64 &started)
{
    // A first start: no compiled scene left in the user's cache by an
    // earlier run.
    if (qEnvironmentVariableIntValue("ZR_BENCH_FIRST_START"))
        run.extraEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), run.root.path() + QStringLiteral("/cache"));
    watcher.arm();
    started = Clock::now().time_since_epoch().count();
    return run.start({}, qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")));
}

void stop(program::Runner &run)
{
    ::kill(pid_t(run.process.processId()), SIGTERM);
    run.finish(5000);
}

// A desktop session's runtime folder (/run/user/<uid>) is a tmpfs. The
// program's single-instance lock is synced to disk as it is taken, which
// costs nothing there and a journal commit, 1 to 16 ms, in a folder under
// /tmp on disk. `folder` must outlive the run.
void useSessionRuntime(program::Runner &run, const QTemporaryDir &folder)
{
    if (folder.isValid())
        run.runtime = folder.path();
}

const QString kSessionRuntimeTemplate = QStringLiteral("/dev/shm/zr770-bench-XXXXXX");

Sample runOnce(Subject &subject, MapWatcher &watcher, int idleMs)
{
    const QTemporaryDir sessionRuntime(kSessionRuntimeTemplate);
    program::Runner run(subject.path);
    Sample s;
    if (!run.ready)
        return s;
    useSessionRuntime(run, sessionRuntime);
    // Sound off: the idle figures are those of a silent tray utility.
    setSound(run, false);
    if (!subject.isProgram && renderer == QLatin1String("software"))
        run.extraEnvironment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));

    qint64 started = 0;
    if (!startWatched(run, watcher, started))
        return s;
    const qint64 pid = run.process.processId();
    const QString line = run.waitFor(QStringLiteral("first frame shown after"), 30000);
    if (line.isEmpty())
        return s;
    // From the start of the process as seen from outside, loading included.
    s.firstFrameMs = double(run.clock.elapsed());
    if (subject.isProgram) {
        if (run.waitFor(QStringLiteral("start-up animation ended"), 30000).isEmpty())
            return s;
    }
    s.animationCpuS = cpuSeconds(pid);
    // The watcher's thread may not have run yet on a busy machine; the time
    // it notes is when it read the event, so a late read only adds to it.
    for (int i = 0; i < 100 && watcher.mappedAt() == 0; ++i)
        run.idle(10);
    if (watcher.mappedAt() > 0)
        s.mappedMs = double(watcher.mappedAt() - started) / 1e6;
    double before = cpuSeconds(pid);
    run.idle(idleMs);
    s.idleCpuS = cpuSeconds(pid) - before;
    s.idleMiB = residentMiB(pid);
    s.peakMiB = peakMiB(pid);

    if (subject.isProgram && watcher.window()) {
        clickMinimise(watcher.window());
        for (int i = 0; i < 200 && watcher.unmaps() == 0; ++i)
            run.idle(10);
        if (watcher.unmaps() > 0) {
            run.idle(500);  // the hide settles
            before = cpuSeconds(pid);
            run.idle(idleMs);
            s.hiddenCpuS = cpuSeconds(pid) - before;
            s.hiddenMiB = residentMiB(pid);
        }
    }
    if (subject.isProgram) {
        noteTrace(subject.trace, run.linesWith(QStringLiteral("startup:")));
        const QStringList chosen = run.linesWith(QStringLiteral("renderer: "));
        if (!chosen.isEmpty())
            renderer = chosen.first().section(QStringLiteral("renderer: "), 1).section(QStringLiteral(" ("), 0, 0);
    }
    stop(run);
    return s;
}

// CPU over the idle window with sound on: the start-up sound has ended and
// the background music loops.
double musicCpu(const Subject &subject, MapWatcher &watcher, int idleMs)
{
    const QTemporaryDir sessionRuntime(kSessionRuntimeTemplate);
    program::Runner run(subject.path);
    if (!run.ready)
        return -1;
    useSessionRuntime(run, sessionRuntime);
    setSound(run, true);
    qint64 started = 0;
    if (!startWatched(run, watcher, started)
        || run.waitFor(QStringLiteral("start-up animation ended"), 30000).isEmpty())
        return -1;
    run.idle(1000);  // the start-up sound is over, the music plays
    const qint64 pid = run.process.processId();
    const double before = cpuSeconds(pid);
    run.idle(idleMs);
    const double used = cpuSeconds(pid) - before;
    stop(run);
    return used;
}

double median(QList<double> values)
{
    values.removeIf([](double v) { return v < 0; });
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The first quartile, the median and the third quartile (each the median
// of its half), of the values that were measured.
std::array<double, 3> quartiles(QList<double> values)
{
    values.removeIf([](double v) { return v < 0; });
    if (values.isEmpty())
        return {-1, -1, -1};
    std::sort(values.begin(), values.end());
    const qsizetype half = values.size() / 2;
    return {median(values.first(std::max<qsizetype>(half, 1))), median(values),
            median(values.last(std::max<qsizetype>(half, 1)))};
}

// a / b, or -1 when either was not measured.
double ratio(double a, double b)
{
    return a > 0 && b > 0 ? a / b : -1;
}

// Each run's figure against the floor's in the same round: the rounds run
// side by side, so a machine slower for a while slows both, and the spread
// of these ratios shows how far one benchmark's ratio of medians can be
// trusted.
QList<double> pairedRatios(const QList<Sample> &program, const QList<Sample> &floor, double Sample::*field)
{
    QList<double> ratios;
    for (qsizetype i = 0; i < std::min(program.size(), floor.size()); ++i)
        ratios.append(ratio(program[i].*field, floor[i].*field));
    return ratios;
}

Sample medianOf(const QList<Sample> &samples)
{
    auto column = [&](double Sample::*field) {
        QList<double> v;
        for (const Sample &s : samples)
            v.append(s.*field);
        return median(v);
    };
    Sample m;
    for (double Sample::*field : {&Sample::mappedMs, &Sample::firstFrameMs, &Sample::peakMiB,
                                  &Sample::animationCpuS, &Sample::idleCpuS, &Sample::hiddenCpuS,
                                  &Sample::musicCpuS, &Sample::idleMiB, &Sample::hiddenMiB})
        m.*field = column(field);
    return m;
}

void printRow(const QString &label, const Sample &s)
{
    std::printf("%-20s %8.1f %8.1f %8.1f %9.2f %9.3f %10.3f %9.3f %8.1f %10.1f\n", qPrintable(label.left(20)),
                s.mappedMs, s.firstFrameMs, s.peakMiB, s.animationCpuS, s.idleCpuS, s.hiddenCpuS,
                s.musicCpuS, s.idleMiB, s.hiddenMiB);
}

const char *const kHeader = "                       mapped    frame     peak  anim cpu  idle cpu  hidden cpu  music cpu  idle rss  hidden rss\n"
                            "                           ms       ms      MiB         s         s           s          s       MiB         MiB\n";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int idleMs = 1000 * (argc > 2 ? std::max(1, atoi(argv[2])) : 10);
    MapWatcher watcher;
    if (!watcher.ok())
        std::printf("no X display: the mapped column stays -1\n");
    else if (!watcher.trayOwned())
        std::printf("another program owns the system tray: hidden columns as it has them\n");

    QList<Subject> subjects;
    for (int i = 3; i < argc; ++i) {
        const QString path = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
        subjects.append(Subject{path, QString::number(i - 2) + QLatin1Char(' ') + path.section(QLatin1Char('/'), -3), true, {}, {}});
    }
    const bool compareBuilds = !subjects.isEmpty();
    if (!compareBuilds)
        subjects.append(Subject{QStringLiteral(ZR770_REAL), QStringLiteral("zr770"), true, {}, {}});
    subjects.append(Subject{QStringLiteral(ZR_MINIMAL_WINDOW), QStringLiteral("minimal window"), false, {}, {}});

    std::printf("%s", kHeader);
    for (int r = 0; r < runs; ++r) {
        for (Subject &subject : subjects) {  // interleaved
            Sample s = runOnce(subject, watcher, idleMs);
            if (subject.isProgram && !compareBuilds)
                s.musicCpuS = musicCpu(subject, watcher, idleMs);
            subject.samples.append(s);
            printRow(QString::number(r + 1) + QLatin1Char(' ') + subject.name, s);
            std::fflush(stdout);
        }
    }

    const Sample floor = medianOf(subjects.last().samples);
    std::printf("\nmedian of %d runs, idle over %d s, renderer: %s\n%s", runs, idleMs / 1000,
                qPrintable(renderer), kHeader);
    for (const Subject &subject : subjects)
        printRow(subject.name, medianOf(subject.samples));
    for (const Subject &subject : subjects) {
        if (!subject.isProgram)
            continue;
        const Sample m = medianOf(subject.samples);
        std::printf("ratio %-14s %8.2f %8.2f %8.2f\n", qPrintable(subject.name.left(14)),
                    ratio(m.mappedMs, floor.mappedMs), ratio(m.firstFrameMs, floor.firstFrameMs),
                    ratio(m.peakMiB, floor.peakMiB));
    }
    std::printf("\nratios run by run against the floor's run of the same round: median (quartiles)\n");
    for (const Subject &subject : subjects) {
        if (!subject.isProgram)
            continue;
        const auto mapped = quartiles(pairedRatios(subject.samples, subjects.last().samples, &Sample::mappedMs));
        const auto frame = quartiles(pairedRatios(subject.samples, subjects.last().samples, &Sample::firstFrameMs));
        std::printf("%-20s mapped %.2f (%.2f-%.2f)  frame %.2f (%.2f-%.2f)\n", qPrintable(subject.name.left(20)),
                    mapped[1], mapped[0], mapped[2], frame[1], frame[0], frame[2]);
    }
    std::printf("\ngoals: mapped and frame ratio <= 1.3, peak ratio <= 1.3 and < 60 MiB, "
                "anim cpu < 0.5 s, idle and hidden cpu 0, music cpu only the music's\n");
    for (const Subject &subject : subjects) {
        if (!subject.isProgram)
            continue;
        std::printf("\nstart-up trace of %s, medians over the runs (end, length, process CPU, resident memory):\n",
                    qPrintable(subject.name));
        for (const Phase &p : subject.trace)
            std::printf("  %-36s %6.0f ms %+6.0f ms %6.0f ms cpu %6.1f MiB\n", qPrintable(p.name),
                        median(p.endMs), median(p.lengthMs), median(p.cpuMs), median(p.residentMiB));
    }
    return floor.firstFrameMs > 0 && medianOf(subjects.first().samples).firstFrameMs > 0 ? 0 : 1;
}
