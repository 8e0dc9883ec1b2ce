#include "shell/renderer_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Without a DRM render node no GPU can draw for this process, and making an
// OpenGL context only to find llvmpipe would load the whole rasteriser.
bool RendererChoice::platformMayHaveGpu()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

// Each render node with the kernel driver behind it ("renderD128=i915"): a
// new GPU or driver changes it; a new Mesa for the same driver does not.
QString RendererChoice::platformGpuKey()
{
    QStringList parts;
    const QStringList nodes = QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System, QDir::Name);
    for (const QString &node : nodes) {
        const QString driver = QFileInfo(QStringLiteral("/sys/class/drm/%1/device/driver").arg(node)).symLinkTarget();
        parts.append(node + QLatin1Char('=') + QFileInfo(driver).fileName());
    }
    return parts.join(QLatin1Char(';'));
}
