#pragma once

#include <thread>

// The system's font list is read the first time the scene lays out a text,
// which on Linux means fontconfig parsing its configuration files and
// mapping its caches, then Qt building its database from them: several
// milliseconds on the path to the first frame, during which a second core
// sits idle. A FontWarmup has that done on its own thread while the main
// thread goes on with the view and its data; the scene then finds the list
// ready. The result is Qt's own shared database, so nothing here is handed
// over or kept. Start it after the application object, which provides the
// platform's font database, and end it before that object goes.
class FontWarmup
{
public:
    FontWarmup();
    // Waits for the reading to end, so that no thread is left inside the
    // font library when the program leaves main.
    ~FontWarmup();

    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

private:
    std::thread m_thread;
};
