#include "shell/renderer_choice.h"

#include <QDir>

// Without a DRM render node no GPU can draw for this process, and making an
// OpenGL context only to find llvmpipe would load the whole rasteriser.
bool RendererChoice::platformMayHaveGpu()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}
