#include "device/sim/hidsim.h"
#include "shell/app_main.h"
#include "shell/sim_console.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// How long the kernel waits for an answer to a USB transfer before it gives up.
constexpr int kUsbTimeoutMs = 5000;

} // namespace

int main(int argc, char **argv)
{
    // "--unplugged": start with no keyboard attached ("plug" attaches it).
    // "--silent[=ms]": a keyboard that never answers; every report fails after
    // the kernel's USB timeout, or after `ms` milliseconds.
    bool unplugged = false;
    int stallMs = -1;
    for (int i = 1; i < argc; ++i) {
        unplugged = unplugged || std::strcmp(argv[i], "--unplugged") == 0;
        if (std::strcmp(argv[i], "--silent") == 0)
            stallMs = kUsbTimeoutMs;
        else if (std::strncmp(argv[i], "--silent=", 9) == 0)
            stallMs = std::max(0, std::atoi(argv[i] + 9));
    }

    return runProgram(argc, argv, [unplugged, stallMs](Widget &mainWindow) -> std::unique_ptr<QObject> {
        SimConsole::prepareKeyboard();
        if (unplugged)
            hidsim::unplug();
        if (stallMs >= 0) {
            hidsim::Faults silent;
            silent.stallReportsMs = stallMs;
            hidsim::setFaults(silent);
        }
        return std::make_unique<SimConsole>(mainWindow);
    });
}
