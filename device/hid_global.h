#pragma once
// hidapi's Linux backend keeps process-wide state without a lock of its own:
// an error string that hid_init, every enumeration and a failed open free and
// replace, and the locale hid_init sets. Every call that touches it goes
// through here, one thread at a time across the whole process; transfers on
// an open handle (reports, reads, hid_set_nonblocking) do not, and run on
// whichever thread owns that handle.

struct hid_device_;
typedef struct hid_device_ hid_device;
struct hid_device_info;

namespace hidglobal {

hid_device_info *enumerate(unsigned short vendorId, unsigned short productId);
void freeEnumeration(hid_device_info *devices);
hid_device *openPath(const char *path);
void close(hid_device *device);

} // namespace hidglobal
