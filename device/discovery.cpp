#include "device/discovery.h"

#include "device/hid_thread.h"
#include "device/log.h"

bool discoverDevices(Hid_Thread &worker, const QStringList &displayNames, const QString &catalogPath)
{
    worker.updateDevices(readCatalog(displayNames, catalogPath));
    // Read before the listener restarts: a refused open empties the path.
    const bool found = worker.currentDeviceHasPaths();
    worker.swichCurDevice(static_cast<uint>(worker.currentDeviceIndex()));
    // What was found, for a user whose keyboard is attached but not seen
    // (usually the udev rule): which interface is missing, and whether the
    // keyboard's own lighting changes are being followed.
    const DeviceEntry entry = worker.deviceList().value(worker.currentDeviceIndex());
    const auto pathOf = [](const QByteArray &path) { return path.isEmpty() ? QByteArray("not found") : path; };
    qCDebug(lcDevice, "discovery: %s: command interface %s, event interface %s, listener %s",
            qPrintable(entry.name), pathOf(entry.commandPath).constData(), pathOf(entry.eventPath).constData(),
            worker.isListening() ? "running" : "stopped");
    return found;
}
