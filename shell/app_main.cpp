#include "shell/app_main.h"

#include "bridge/my_qquick_view.h"
#include "bridge/startup_trace.h"
#include "shell/input_wiring.h"
#include "shell/renderer_choice.h"
#include "shell/widget.h"

#include "shell/log.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <utility>

namespace {

// Every relative path of the program (./modules, the scene's file: images)
// resolves against the executable's folder, wherever it was started from.
void enterExecutableFolder()
{
    QString folder = QCoreApplication::applicationFilePath();
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        folder.truncate(slash);
    QDir::setCurrent(folder);
}

// Notes once when the scene's first frame has been rendered and handed to
// the window; the start-up benchmark waits for this line.
void reportFirstFrame(myQQuickView *view)
{
    if (!view || !view->quickWindow())
        return;
    auto once = std::make_shared<QMetaObject::Connection>();
    auto noted = std::make_shared<bool>(false);
    // Queued: the widget composes the rendered frame into the window right
    // after rendering, before the next event is handled. A second frame may
    // be queued before the first call runs.
    *once = QObject::connect(
        view->quickWindow(), &QQuickWindow::afterRendering, view,
        [once, noted] {
            QObject::disconnect(*once);
            if (std::exchange(*noted, true))
                return;
            StartupTrace::mark("first frame");
            qCDebug(lcShell, "first frame shown after %lld ms", StartupTrace::elapsedMs());
        },
        Qt::QueuedConnection);
}

// Notes the end of the start-up animation: the scene's main part signals
// when its pieces have sprung into place.
class AnimationEndNote : public QObject
{
    Q_OBJECT

public:
    explicit AnimationEndNote(myQQuickView *view) : QObject(view)
    {
        QObject *root = view->rootObject();
        QObject *main = root ? root->findChild<QObject *>(QStringLiteral("main_T7")) : nullptr;
        if (main && main->metaObject()->indexOfSignal("poweredOn()") >= 0)
            connect(main, SIGNAL(poweredOn()), this, SLOT(ended()));
    }

private slots:
    void ended()
    {
        StartupTrace::mark("start-up animation ended");
        deleteLater();
    }
};

} // namespace

int runProgram(int argc, char **argv, const MainWindowExtension &extend)
{
    StartupTrace::begin();
    QApplication app(argc, argv);
    StartupTrace::mark("application object");
    enterExecutableFolder();
    RendererChoice::apply();
    StartupTrace::mark("renderer chosen");
    QFontDatabase::addApplicationFont(QStringLiteral("./IRANSansX-Regular.ttf"));
    StartupTrace::mark("font");

    int result = 0;
    {
        Widget mainWindow;
        std::unique_ptr<QObject> extension;
        StartupTrace::mark("view and scene");
        if (extend)
            extension = extend(mainWindow);

        mainWindow.checkDevice();
        StartupTrace::mark("first discovery and device reads");

        // The layout flag is read after the first discovery, which leaves the
        // view's layout index at 0.
        const bool defaultLayout = mainWindow.view() && mainWindow.view()->layoutType() == 0;
        InputWiring::install(defaultLayout, &mainWindow);
        StartupTrace::mark("input sources");

        reportFirstFrame(mainWindow.view());
        if (mainWindow.view())
            new AnimationEndNote(mainWindow.view());
        mainWindow.showNormal();
        StartupTrace::mark("window shown");
        mainWindow.startScene();
        StartupTrace::mark("scene started");

        result = QApplication::exec();

        InputWiring::remove();
        extension.reset();
    }
    return result;
}

#include "app_main.moc"
