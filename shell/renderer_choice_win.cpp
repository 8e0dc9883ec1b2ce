#include "shell/renderer_choice.h"

// Every Windows desktop has a display driver; whether it rasterises in
// software is told by the probe's GL_RENDERER.
bool RendererChoice::platformMayHaveGpu()
{
    return true;
}

// Nothing names the display driver without asking it: every start asks.
QString RendererChoice::platformGpuKey()
{
    return QString();
}
