// The listener's event report: any bytes the keyboard's event interface can
// deliver, through the real listener on the simulated keyboard, into the
// current profile's store.
#include "device/hid_thread.h"
#include "device/listener_host.h"
#include "device/sim/hidsim.h"
#include "fuzz_support.h"

#include <QDeadlineTimer>
#include <QSettings>

#include <cstdlib>

#include <memory>
#include <vector>

namespace {

class Host : public ListenerHost
{
public:
    explicit Host(const QString &path)
        : store(path, QSettings::IniFormat)
    {
    }
    QSettings *currentProfileStore() override { return &store; }
    void zzzTerlow() override { ++refreshes; }

    QSettings store;
    int refreshes = 0;
};

Host *host;
Hid_Thread *worker;

// Every input is followed by this report. Reports are delivered in order, so
// once it has arrived the input has been handled, and the store holds its
// lighting record.
const std::vector<std::uint8_t> kSentinel{0, 0, 0, 0, 9, 8, 7, 6, 5, 4, 3, 0};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    host = new Host(fuzz::tree().paths().profileFile(1));
    worker = new Hid_Thread;
    worker->setOwner(host);
    CatalogEntry keyboard;
    keyboard.vid = hidsim::kVendorId;
    keyboard.pid = hidsim::kProductId;
    keyboard.usagePage = 0xFF01;
    keyboard.usage = 0x0001;
    keyboard.usagePage2 = 0xFF02;
    keyboard.usage2 = 0x0001;
    keyboard.reportLength = hidsim::kReportLength;
    worker->updateDevices({keyboard});
    worker->swichCurDevice(0);
    // libFuzzer ends the run with exit(): the listener must be gone before the
    // simulated keyboard is destroyed.
    std::atexit([] { worker->stopListening(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    hidsim::clearCalls();
    const int before = host->refreshes;
    const bool deliverable = size >= kEventReportSize;
    hidsim::pushEvent(std::vector<std::uint8_t>(data, data + size));
    hidsim::pushEvent(kSentinel);
    const int expected = before + (deliverable ? 2 : 1);
    QDeadlineTimer deadline(10000);
    while (host->refreshes < expected && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    fuzz::check(worker->isListening(), "the listener keeps running");
    fuzz::check(host->refreshes == expected, "one refresh per complete report");
    const QVariantList stored = host->store.value(QStringLiteral("color/ledType")).toList();
    fuzz::check(stored.size() == EventReport::kLedTypeLength, "seven lighting values stored");
    for (std::size_t k = 0; k < EventReport::kLedTypeLength; ++k)
        fuzz::check(stored.at(k).toInt() == kSentinel[EventReport::kLedType + k], "the last report wins");
    return 0;
}
