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
// "startup: <phase> at <t> ms (+<since the last mark> ms)"; nothing
// before begin().
void mark(const char *phase);

} // namespace StartupTrace
