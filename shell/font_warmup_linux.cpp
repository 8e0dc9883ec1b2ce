#include "shell/font_warmup.h"

#include <fontconfig/fontconfig.h>

// fontconfig builds its default configuration once per process and installs
// it with an atomic exchange; a second caller that arrives while the first
// is still reading gets the same configuration (at worst it reads its own
// and throws it away), so the main thread never needs to wait for this one.
FontWarmup::FontWarmup() : m_thread([] { FcInit(); })
{
}

FontWarmup::~FontWarmup()
{
    if (m_thread.joinable())
        m_thread.join();
}
