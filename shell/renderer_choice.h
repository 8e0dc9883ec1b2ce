#pragma once
#include <QString>

#include <functional>
#include <optional>

// Which renderer draws the scene. Measured on a machine without GPU
// acceleration (Mesa's llvmpipe), the OpenGL renderer costs ten times the
// CPU of Qt Quick's software renderer for the same animation and twice its
// memory, because the rasteriser redraws the whole window on the CPU every
// frame; with a real GPU OpenGL is the cheaper one. So: software when OpenGL
// would be rasterised in software or is missing, OpenGL otherwise, and the
// user's own choice through Qt's environment variables always wins.
namespace RendererChoice {

enum class Renderer { UserChoice, Software, OpenGL };

struct Facts
{
    // QT_QUICK_BACKEND, QSG_RHI_BACKEND or QMLSCENE_DEVICE is set.
    bool userChose = false;
    // The platform can have a GPU at all (on Linux: a DRM render node).
    bool mayHaveGpu = true;
};

// `glRenderer` is asked only when the facts leave the choice open; it
// gives GL_RENDERER of a throw-away context, or nothing when no OpenGL
// context can be made.
Renderer decide(const Facts &facts, const std::function<std::optional<QString>()> &glRenderer);

// GL_RENDERER of a throw-away OpenGL context, or nothing when none can be
// made. Costly where OpenGL is rasterised on the CPU (the driver loads).
std::optional<QString> probeGlRenderer();

// Whether a GL_RENDERER string names a software rasteriser.
bool isSoftwareRasteriser(const QString &glRenderer);

// Gathers the facts, decides and applies the decision to Qt Quick; call
// after the application object exists and before the first view. A
// decision that needed the OpenGL probe is kept in the user's cache folder
// with the GPU key it was made for, and used again while the key stays.
Renderer apply();

// The platform part of the facts.
bool platformMayHaveGpu();
// What names the machine's GPU drivers without asking OpenGL (on Linux each
// render node with its kernel driver, from sysfs); a change of key asks
// OpenGL again. Empty where there is nothing cheap to read.
QString platformGpuKey();

// The decision kept in `file` for `gpuKey`, or nothing when the file holds
// none, another key's, or something unreadable.
std::optional<Renderer> recall(const QString &file, const QString &gpuKey);
// Keeps `renderer` (software or OpenGL) for `gpuKey` in `file`.
void remember(const QString &file, const QString &gpuKey, Renderer renderer);

} // namespace RendererChoice
