// The hidapi C functions over one simulated USB bus.
#include "device/sim/hidsim.h"

#include "device/sim/firmware_model.h"

#include <hidapi.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

struct hid_device_
{
    int id = 0;
    hidsim::Role role = hidsim::Role::Other;
    std::string path;
    bool blocking = true;
    unsigned plugGeneration = 0;  // the handle dies when the keyboard is unplugged
};

namespace hidsim {
namespace {

struct Bus
{
    std::mutex lock;
    std::condition_variable changed;  // events pushed, keyboard unplugged, bus reset
    bool plugged = true;
    unsigned plugGeneration = 1;
    std::vector<Interface> interfaces = keyboardInterfaces();
    FirmwareModel firmware;
    Faults faults;
    int reportCalls = 0;
    std::deque<std::vector<std::uint8_t>> events;
    std::vector<Call> log;
    int nextHandle = 1;
    int openHandles = 0;
};

Bus &bus()
{
    static Bus b;
    return b;
}

// Kept apart from the bus and its lock: the detector must see two callers
// even though the bus serialises everything behind it. Its counter orders
// nothing (relaxed), so that a thread sanitizer still sees calls on two
// threads that nothing else orders.
struct OverlapDetector
{
    std::atomic<int> inside{0};
    std::atomic<const char *> running{nullptr};
    std::atomic<bool> abortOnOverlap{true};
    std::mutex lock;                  // guards seen
    std::vector<Overlap> seen;
    std::mutex turn;                  // taken by every call while overlaps are only noted
};

OverlapDetector &detector()
{
    static OverlapDetector d;
    return d;
}

// Long enough for a second thread to come in while one call is inside, short
// enough for the few thousand calls of a test run (the real calls take longer:
// they open files and walk udev).
constexpr std::chrono::microseconds kGlobalCallDwell{100};

// Marks one call of a function that touches the real library's process-wide state.
class GlobalCall
{
public:
    explicit GlobalCall(const char *function)
    {
        OverlapDetector &d = detector();
        if (d.inside.fetch_add(1, std::memory_order_relaxed) != 0) {
            const char *other = d.running.load(std::memory_order_relaxed);
            const Overlap o{other ? other : "?", function};
            if (d.abortOnOverlap.load()) {
                std::fprintf(stderr,
                             "hidsim: %s entered while %s was running on another thread; "
                             "hidapi's global state is not serialised\n",
                             o.entering.c_str(), o.running.c_str());
                std::abort();
            }
            std::lock_guard<std::mutex> g(d.lock);
            d.seen.push_back(o);
        }
        if (!d.abortOnOverlap.load()) {
            // Noted; now take turns, so that the detector's own test does not
            // race on the modelled state it provokes.
            turns.emplace(d.turn);
        }
        d.running.store(function, std::memory_order_relaxed);
        std::this_thread::sleep_for(kGlobalCallDwell);
    }
    ~GlobalCall()
    {
        turns.reset();
        detector().inside.fetch_sub(1, std::memory_order_relaxed);
    }

    GlobalCall(const GlobalCall &) = delete;
    GlobalCall &operator=(const GlobalCall &) = delete;

private:
    std::optional<std::unique_lock<std::mutex>> turns;
};

void record(Bus &b, const char *function, const hid_device *dev, const std::uint8_t *bytes,
            std::size_t length, int result)
{
    hidsim::Call c;
    c.function = function;
    c.handle = dev ? dev->id : 0;
    c.path = dev ? dev->path : std::string();
    if (bytes && length)
        c.bytes.assign(bytes, bytes + length);
    c.result = result;
    c.time = std::chrono::steady_clock::now();
    b.log.push_back(std::move(c));
}

bool alive(const Bus &b, const hid_device *dev)
{
    return dev && b.plugged && dev->plugGeneration == b.plugGeneration;
}

void doUnplug(Bus &b)
{
    b.plugged = false;
    b.events.clear();
    b.changed.notify_all();
}

// Counts a report call on the command interface; false when the fault plan
// refuses it.
bool countReport(Bus &b, const hid_device *dev)
{
    if (dev->role != Role::Command)
        return true;
    ++b.reportCalls;
    return b.faults.refuseReportAt != b.reportCalls;
}

// A report call of a keyboard that never answers: waits the fault's time
// (less when the keyboard is unplugged meanwhile) and tells the caller to fail.
bool stalls(std::unique_lock<std::mutex> &held, Bus &b, const hid_device *dev)
{
    if (!dev || dev->role != Role::Command || b.faults.stallReportsMs < 0 || !alive(b, dev))
        return false;
    const int ms = b.faults.stallReportsMs;
    b.changed.wait_for(held, std::chrono::milliseconds(ms), [&] { return !alive(b, dev); });
    return true;
}

void afterReport(Bus &b, const hid_device *dev)
{
    if (dev->role == Role::Command && b.faults.unplugAfterReport == b.reportCalls)
        doUnplug(b);
}

bool listed(const Faults &f, const Interface &i)
{
    if (f.onlyCommandInterface && i.role == Role::Event)
        return false;
    if (f.onlyEventInterface && i.role == Role::Command)
        return false;
    return true;
}

wchar_t *wideCopy(const wchar_t *s)
{
    const std::size_t n = std::wcslen(s) + 1;
    auto *copy = static_cast<wchar_t *>(std::malloc(n * sizeof(wchar_t)));
    if (copy)
        std::wmemcpy(copy, s, n);
    return copy;
}

char *copyString(const std::string &s)
{
    auto *copy = static_cast<char *>(std::malloc(s.size() + 1));
    if (copy)
        std::memcpy(copy, s.c_str(), s.size() + 1);
    return copy;
}

// Like the real library: one process-wide error string that hid_init,
// hid_exit, every enumeration and every open replace, with no lock of its own.
// Two such calls on two threads race on it as they would there: a thread
// sanitizer reports it, and without one it may be freed twice.
wchar_t *globalError = nullptr;

void setGlobalError(const wchar_t *text)
{
    std::free(globalError);
    globalError = text ? wideCopy(text) : nullptr;
}

// Waits on the bus until `ready` holds, the handle dies or `timeoutMs` passes
// (forever when negative). The lock is released while waiting.
template <typename Ready>
bool waitFor(std::unique_lock<std::mutex> &held, Bus &b, const hid_device *dev, int timeoutMs, Ready ready)
{
    auto done = [&] { return ready() || !alive(b, dev); };
    if (timeoutMs < 0) {
        b.changed.wait(held, done);
    } else {
        b.changed.wait_for(held, std::chrono::milliseconds(timeoutMs), done);
    }
    return ready() && alive(b, dev);
}

} // namespace

std::vector<Interface> keyboardInterfaces(bool commandFirst)
{
    Interface command{"sim-hidraw0", kVendorId, kProductId, 0xFF01, 0x0001, Role::Command};
    Interface event{"sim-hidraw1", kVendorId, kProductId, 0xFF02, 0x0001, Role::Event};
    if (commandFirst)
        return {command, event};
    return {event, command};
}

void reset()
{
    {
        std::lock_guard<std::mutex> g(detector().lock);
        detector().seen.clear();
    }
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    b.plugged = true;
    ++b.plugGeneration;
    b.interfaces = keyboardInterfaces();
    b.firmware.reset();
    b.faults = Faults{};
    b.reportCalls = 0;
    b.events.clear();
    b.log.clear();
    b.changed.notify_all();
}

void setInterfaces(std::vector<Interface> interfaces)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    b.interfaces = std::move(interfaces);
}

void plug()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    if (!b.plugged) {
        b.plugged = true;
        ++b.plugGeneration;
    }
}

void unplug()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    doUnplug(b);
}

bool isPlugged()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    return b.plugged;
}

Firmware firmware()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    return b.firmware.state;
}

void setFirmware(const Firmware &state)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    b.firmware.state = state;
}

void setFaults(const Faults &faults)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    b.faults = faults;
    b.reportCalls = 0;
    b.changed.notify_all();
}

void pushEvent(std::vector<std::uint8_t> report)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    if (!b.plugged)
        return;
    b.events.push_back(std::move(report));
    b.changed.notify_all();
}

std::vector<Call> calls()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    return b.log;
}

void clearCalls()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    b.log.clear();
}

int openHandleCount()
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    return b.openHandles;
}

void setAbortOnOverlap(bool abort)
{
    detector().abortOnOverlap = abort;
}

std::vector<Overlap> overlaps()
{
    std::lock_guard<std::mutex> g(detector().lock);
    return detector().seen;
}

namespace {

hid_device *openOnBus(const char *path);

// hid_open_path without the overlap check, for hid_open, which is checked itself.
hid_device *openPath(const char *path)
{
    setGlobalError(nullptr);
    hid_device *dev = openOnBus(path);
    if (!dev)
        setGlobalError(L"Failed to open a device with path");
    return dev;
}

hid_device *openOnBus(const char *path)
{
    Bus &b = bus();
    std::lock_guard<std::mutex> g(b.lock);
    const std::string wanted = path ? path : "";
    hid_device *dev = nullptr;
    if (b.plugged && !b.faults.refuseOpen) {
        for (const hidsim::Interface &i : b.interfaces) {
            if (i.path != wanted || !hidsim::listed(b.faults, i))
                continue;
            dev = new hid_device_;
            dev->id = b.nextHandle++;
            dev->role = i.role;
            dev->path = i.path;
            dev->plugGeneration = b.plugGeneration;
            ++b.openHandles;
            break;
        }
    }
    hidsim::Call c;
    c.function = "hid_open_path";
    c.handle = dev ? dev->id : 0;
    c.path = wanted;
    c.result = dev ? 0 : -1;
    c.time = std::chrono::steady_clock::now();
    b.log.push_back(std::move(c));
    return dev;
}

} // namespace

} // namespace hidsim

using hidsim::Bus;
using hidsim::Role;

extern "C" {

int HID_API_EXPORT hid_init(void)
{
    const hidsim::GlobalCall call("hid_init");
    hidsim::setGlobalError(nullptr);
    return 0;
}

int HID_API_EXPORT hid_exit(void)
{
    const hidsim::GlobalCall call("hid_exit");
    hidsim::setGlobalError(nullptr);
    return 0;
}

struct hid_device_info HID_API_EXPORT *hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    const hidsim::GlobalCall call("hid_enumerate");
    hidsim::setGlobalError(nullptr);
    Bus &b = hidsim::bus();
    std::lock_guard<std::mutex> g(b.lock);
    hid_device_info *head = nullptr;
    hid_device_info **tail = &head;
    int count = 0;
    if (b.plugged) {
        for (const hidsim::Interface &i : b.interfaces) {
            if ((vendor_id && vendor_id != i.vendorId) || (product_id && product_id != i.productId))
                continue;
            if (!hidsim::listed(b.faults, i))
                continue;
            auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
            if (!info)
                break;
            info->path = hidsim::copyString(i.path);
            info->vendor_id = i.vendorId;
            info->product_id = i.productId;
            info->manufacturer_string = hidsim::wideCopy(L"Simulated");
            info->product_string = hidsim::wideCopy(L"Simulated keyboard");
            info->serial_number = hidsim::wideCopy(L"");
            info->usage_page = i.usagePage;
            info->usage = i.usage;
            info->interface_number = i.role == Role::Command ? 1 : 2;
            *tail = info;
            tail = &info->next;
            ++count;
        }
    }
    hidsim::record(b, "hid_enumerate", nullptr, nullptr, 0, count);
    if (!head)
        hidsim::setGlobalError(L"No HID devices with requested VID/PID found in the system.");
    return head;
}

void HID_API_EXPORT hid_free_enumeration(struct hid_device_info *devs)
{
    const hidsim::GlobalCall call("hid_free_enumeration");
    while (devs) {
        hid_device_info *next = devs->next;
        std::free(devs->path);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs->serial_number);
        std::free(devs);
        devs = next;
    }
}

hid_device *HID_API_EXPORT hid_open_path(const char *path)
{
    const hidsim::GlobalCall call("hid_open_path");
    return hidsim::openPath(path);
}

hid_device *HID_API_EXPORT hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t *)
{
    const hidsim::GlobalCall call("hid_open");
    std::string path;
    {
        Bus &b = hidsim::bus();
        std::lock_guard<std::mutex> g(b.lock);
        for (const hidsim::Interface &i : b.interfaces)
            if (i.vendorId == vendor_id && i.productId == product_id) {
                path = i.path;
                break;
            }
    }
    return path.empty() ? nullptr : hidsim::openPath(path.c_str());
}

void HID_API_EXPORT hid_close(hid_device *dev)
{
    const hidsim::GlobalCall call("hid_close");
    if (!dev)
        return;
    Bus &b = hidsim::bus();
    {
        std::lock_guard<std::mutex> g(b.lock);
        hidsim::record(b, "hid_close", dev, nullptr, 0, 0);
        --b.openHandles;
    }
    delete dev;
}

int HID_API_EXPORT hid_set_nonblocking(hid_device *dev, int nonblock)
{
    Bus &b = hidsim::bus();
    std::lock_guard<std::mutex> g(b.lock);
    const int result = hidsim::alive(b, dev) ? 0 : -1;
    if (dev)
        dev->blocking = nonblock == 0;
    hidsim::record(b, "hid_set_nonblocking", dev, nullptr, 0, result);
    return result;
}

int HID_API_EXPORT hid_send_feature_report(hid_device *dev, const unsigned char *data, size_t length)
{
    Bus &b = hidsim::bus();
    std::unique_lock<std::mutex> held(b.lock);
    int result = -1;
    if (hidsim::stalls(held, b, dev)) {
        hidsim::record(b, "hid_send_feature_report", dev, data, length, result);
        return result;
    }
    if (hidsim::alive(b, dev) && data && hidsim::countReport(b, dev)) {
        if (dev->role == Role::Command)
            b.firmware.featureReport(data, length);
        result = static_cast<int>(length);
    }
    hidsim::record(b, "hid_send_feature_report", dev, data, length, result);
    if (dev)
        hidsim::afterReport(b, dev);
    return result;
}

int HID_API_EXPORT hid_get_feature_report(hid_device *dev, unsigned char *data, size_t length)
{
    Bus &b = hidsim::bus();
    std::unique_lock<std::mutex> held(b.lock);
    int result = -1;
    if (hidsim::stalls(held, b, dev)) {
        hidsim::record(b, "hid_get_feature_report", dev, nullptr, 0, result);
        return result;
    }
    if (hidsim::alive(b, dev) && data && length > 0 && hidsim::countReport(b, dev)
        && dev->role == Role::Command) {
        // Like hidraw: the report ID stays in byte 0, the answer follows.
        const auto &answer = b.firmware.answer();
        std::size_t n = std::min(length, answer.size());
        if (b.faults.answerLength >= 0)
            n = std::min(n, static_cast<std::size_t>(b.faults.answerLength) + 1);
        std::copy_n(answer.begin() + 1, n - 1, data + 1);
        result = static_cast<int>(n);
    }
    hidsim::record(b, "hid_get_feature_report", dev, data, result > 0 ? std::size_t(result) : 0, result);
    if (dev)
        hidsim::afterReport(b, dev);
    return result;
}

int HID_API_EXPORT hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    Bus &b = hidsim::bus();
    std::unique_lock<std::mutex> held(b.lock);
    const int delay = b.faults.writeDelayMs;
    if (delay > 0) {
        held.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        held.lock();
    }
    if (b.faults.holdWrites)
        hidsim::waitFor(held, b, dev, -1, [&] { return !b.faults.holdWrites; });
    int result = -1;
    if (hidsim::stalls(held, b, dev)) {
        hidsim::record(b, "hid_write", dev, data, length, result);
        return result;
    }
    if (hidsim::alive(b, dev) && data && hidsim::countReport(b, dev)) {
        if (dev->role == Role::Command)
            b.firmware.outputReport(data, length);
        result = static_cast<int>(length);
    }
    hidsim::record(b, "hid_write", dev, data, length, result);
    if (dev)
        hidsim::afterReport(b, dev);
    return result;
}

int HID_API_EXPORT hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    Bus &b = hidsim::bus();
    std::unique_lock<std::mutex> held(b.lock);
    int result = -1;
    if (!hidsim::alive(b, dev) || !data) {
        hidsim::record(b, "hid_read_timeout", dev, nullptr, 0, -1);
        b.log.back().timeoutMs = milliseconds;
        return -1;
    }
    if (dev->role == Role::Event) {
        const bool got = hidsim::waitFor(held, b, dev, milliseconds, [&] { return !b.events.empty(); });
        if (got) {
            std::vector<std::uint8_t> report = std::move(b.events.front());
            b.events.pop_front();
            const std::size_t n = std::min(length, report.size());
            std::copy_n(report.begin(), n, data);
            result = static_cast<int>(n);
        } else {
            result = hidsim::alive(b, dev) ? 0 : -1;
        }
        hidsim::record(b, "hid_read_timeout", dev, data, result > 0 ? std::size_t(result) : 0, result);
        b.log.back().timeoutMs = milliseconds;
        return result;
    }

    if (!hidsim::countReport(b, dev)) {
        hidsim::record(b, "hid_read_timeout", dev, nullptr, 0, -1);
        b.log.back().timeoutMs = milliseconds;
        return -1;
    }
    std::vector<std::uint8_t> report;
    if (dev->role == Role::Command && !b.faults.commandReadsNeverAnswer && b.faults.stallReportsMs < 0)
        report = b.firmware.nextInputReport();
    if (report.empty()) {
        // Nothing is due: wait like a keyboard that stays silent.
        hidsim::waitFor(held, b, dev, milliseconds, [] { return false; });
        result = hidsim::alive(b, dev) ? 0 : -1;
    } else {
        std::size_t n = std::min(length, report.size());
        if (b.faults.inputReportLength >= 0)
            n = std::min(n, static_cast<std::size_t>(b.faults.inputReportLength));
        std::copy_n(report.begin(), n, data);
        result = static_cast<int>(n);
    }
    hidsim::record(b, "hid_read_timeout", dev, data, result > 0 ? std::size_t(result) : 0, result);
    b.log.back().timeoutMs = milliseconds;
    hidsim::afterReport(b, dev);
    return result;
}

int HID_API_EXPORT hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    const bool blocking = dev && dev->blocking;
    return hid_read_timeout(dev, data, length, blocking ? -1 : 0);
}

const wchar_t *HID_API_EXPORT hid_error(hid_device *)
{
    const hidsim::GlobalCall call("hid_error");
    return hidsim::globalError ? hidsim::globalError : L"Success";
}

} // extern "C"
