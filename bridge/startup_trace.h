#pragma once
#include <QLoggingCategory>

// Where start-up time goes: each phase of the start notes, under the
// category zr.startup, when it ended and how long it took since the note
// before. The start-up benchmark prints these lines. The clock starts with
// begin(), the first thing the program does.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace StartupTrace {

void begin();
// Milliseconds since begin().
qint64 elapsedMs();
// "startup: <phase> at <t> ms (+<since the last mark> ms), cpu <c> ms,
// resident <r> MiB"; nothing before begin().
void mark(const char *phase);

// CPU time of the whole process so far, in ms: unlike the clock, it does
// not count the time other programs took the processor from us.
qint64 processCpuMs();
// Resident memory of the process in MiB where the system tells it (/proc
// on Linux); -1 elsewhere.
double residentMiB();

} // namespace StartupTrace
