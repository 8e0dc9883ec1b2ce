#include "shell/font_warmup.h"

#include <QFontDatabase>
#include <QStringList>

// Qt's font database is built once per process under its own lock and may
// be asked from any thread; the main thread, if it asks while this one is
// still reading, waits for the same list rather than reading its own.
FontWarmup::FontWarmup() : m_thread([] { QFontDatabase::families(); })
{
}

FontWarmup::~FontWarmup()
{
    if (m_thread.joinable())
        m_thread.join();
}
