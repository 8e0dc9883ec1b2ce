#include "device/discovery.h"

#include "device/hid_thread.h"

bool discoverDevices(Hid_Thread &worker, const QStringList &displayNames, const QString &catalogPath)
{
    worker.updateDevices(readCatalog(displayNames, catalogPath));
    // Read before the listener restarts: a refused open empties the path.
    const bool found = worker.currentDeviceHasPaths();
    worker.swichCurDevice(static_cast<uint>(worker.currentDeviceIndex()));
    return found;
}
