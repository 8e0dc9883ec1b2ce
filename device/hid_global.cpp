#include "device/hid_global.h"

#include <hidapi.h>

#include <mutex>

namespace hidglobal {
namespace {

// One lock for the process: hidapi's state is per process, not per worker.
std::mutex &hidapiLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace

hid_device_info *enumerate(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard<std::mutex> held(hidapiLock());
    return hid_enumerate(vendorId, productId);
}

void freeEnumeration(hid_device_info *devices)
{
    std::lock_guard<std::mutex> held(hidapiLock());
    hid_free_enumeration(devices);
}

hid_device *openPath(const char *path)
{
    std::lock_guard<std::mutex> held(hidapiLock());
    return hid_open_path(path);
}

void close(hid_device *device)
{
    std::lock_guard<std::mutex> held(hidapiLock());
    hid_close(device);
}

} // namespace hidglobal
