// The main window's parts, found the way Qt finds any child object: the
// window keeps no accessors for tests.
#pragma once

#include "shell/device_change_watcher.h"
#include "shell/ui_controler.h"
#include "shell/widget.h"

#include <QTimer>

inline Ui_Controler *controllerOf(const Widget &w)
{
    return w.findChild<Ui_Controler *>(QString(), Qt::FindDirectChildrenOnly);
}

inline const QTimer *discoveryTimerOf(const Widget &w)
{
    return w.findChild<QTimer *>(QStringLiteral("discoveryTimer"), Qt::FindDirectChildrenOnly);
}

inline DeviceChangeWatcher *deviceWatcherOf(const Widget &w)
{
    return w.findChild<DeviceChangeWatcher *>(QString(), Qt::FindDirectChildrenOnly);
}
