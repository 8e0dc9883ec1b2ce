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
// after the application object exists and before the first view.
Renderer apply();

// The platform part of the facts.
bool platformMayHaveGpu();

} // namespace RendererChoice
