#include "shell/renderer_choice.h"

#include "data/safe_file.h"
#include "shell/log.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

namespace RendererChoice {

std::optional<QString> probeGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return std::nullopt;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = QString::fromLatin1(text ? text : "");
    context.doneCurrent();
    return renderer;
}

bool isSoftwareRasteriser(const QString &glRenderer)
{
    static const char *const kNames[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                         "swiftshader", "gdi generic", "basic render driver"};
    const QString lower = glRenderer.toLower();
    for (const char *name : kNames) {
        if (lower.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

Renderer decide(const Facts &facts, const std::function<std::optional<QString>()> &glRenderer)
{
    if (facts.userChose)
        return Renderer::UserChoice;
    if (!facts.mayHaveGpu)
        return Renderer::Software;
    const std::optional<QString> renderer = glRenderer ? glRenderer() : std::nullopt;
    if (!renderer || renderer->isEmpty() || isSoftwareRasteriser(*renderer))
        return Renderer::Software;
    return Renderer::OpenGL;
}

namespace {

const QString kKeyEntry = QStringLiteral("renderer/gpuKey");
const QString kChoiceEntry = QStringLiteral("renderer/choice");
// The file holds two short entries; one far larger was not written by us
// and is not read into memory.
constexpr qint64 kMaxCacheFileBytes = 64 * 1024;

} // namespace

std::optional<Renderer> recall(const QString &file, const QString &gpuKey)
{
    if (gpuKey.isEmpty() || !SafeFile::isReadableFile(file, kMaxCacheFileBytes))
        return std::nullopt;
    const QSettings store(file, QSettings::IniFormat);
    if (store.status() != QSettings::NoError || store.value(kKeyEntry).toString() != gpuKey)
        return std::nullopt;
    const QString choice = store.value(kChoiceEntry).toString();
    if (choice == QLatin1String("software"))
        return Renderer::Software;
    if (choice == QLatin1String("opengl"))
        return Renderer::OpenGL;
    return std::nullopt;
}

void remember(const QString &file, const QString &gpuKey, Renderer renderer)
{
    if (gpuKey.isEmpty() || renderer == Renderer::UserChoice)
        return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings store(file, QSettings::IniFormat);
    store.setValue(kKeyEntry, gpuKey);
    store.setValue(kChoiceEntry, renderer == Renderer::Software ? QStringLiteral("software") : QStringLiteral("opengl"));
    store.sync();
}

Renderer apply()
{
    Facts facts;
    facts.userChose = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")
        || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE");
    facts.mayHaveGpu = platformMayHaveGpu();
    QString probed = QStringLiteral("not asked");
    const QString cacheFile = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/renderer.ini");
    const QString gpuKey = facts.userChose || !facts.mayHaveGpu ? QString() : platformGpuKey();
    const std::optional<Renderer> remembered = recall(cacheFile, gpuKey);
    if (remembered)
        probed = QStringLiteral("remembered for ") + gpuKey;
    const Renderer choice = remembered ? *remembered : decide(facts, [&probed] {
        const std::optional<QString> renderer = probeGlRenderer();
        probed = renderer ? *renderer : QStringLiteral("no OpenGL");
        return renderer;
    });
    if (!remembered && probed != QLatin1String("not asked"))
        remember(cacheFile, gpuKey, choice);
    if (choice == Renderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    else if (choice == Renderer::OpenGL)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    static const char *const kNames[] = {"the user's choice", "software", "OpenGL"};
    qCDebug(lcShell, "renderer: %s (GPU possible: %d, GL renderer: %s)", kNames[int(choice)],
            int(facts.mayHaveGpu), qPrintable(probed));
    return choice;
}

} // namespace RendererChoice
