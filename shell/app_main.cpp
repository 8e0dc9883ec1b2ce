#include "shell/app_main.h"

#include "bridge/my_qquick_view.h"
#include "bridge/startup_trace.h"
#include "data/data_home.h"
#include "data/data_paths.h"
#include "data/safe_file.h"
#include "shell/font_warmup.h"
#include "shell/input_wiring.h"
#include "shell/renderer_choice.h"
#include "shell/single_instance.h"
#include "shell/widget.h"

#include "shell/log.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace {

// Every relative path of the program (./modules, the scene's file: images,
// the font) resolves against the folder the program runs in, wherever it was
// started from: the executable's own folder, or for an installed program
// that the user cannot write to, a per-user folder laid out from it.
void enterDataFolder()
{
    QString programFolder = QCoreApplication::applicationFilePath();
    const int slash = programFolder.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        programFolder.truncate(slash);
    const DataHome::Choice home = DataHome::choose(
        programFolder, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (home.perUser && DataHome::layOut(programFolder, home.folder)) {
        qCDebug(lcShell) << "data folder:" << home.folder;
        QDir::setCurrent(home.folder);
        return;
    }
    if (home.perUser)
        qCWarning(lcShell) << "cannot lay out" << home.folder << "- running from" << programFolder;
    QDir::setCurrent(programFolder);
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
    // The desktop entry's name, so a Wayland compositor matches the window
    // to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zr770"));

    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                            QStringLiteral("zr770"));
    switch (instance.claim()) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::AnotherRuns:
        qCDebug(lcShell, "already running: its window was brought to the front");
        return 0;
    case SingleInstance::Claim::AnotherSilent:
        qCWarning(lcShell, "already running, but the running program does not answer");
        return 1;
    }
    enterDataFolder();
    // Only this instance writes there now: what a killed run left goes.
    const DataPaths paths;
    for (const QString &folder : {paths.settingDir(), paths.macroDir()})
        SafeFile::removeLeftovers(folder);
    RendererChoice::apply();
    StartupTrace::mark("renderer chosen");
    // The font beside the program is loaded with the language pack that
    // names it, when that language is chosen.
    // Read once, for the window, its dialogs and the tray.
    Widget::programIcon();
    StartupTrace::mark("window icon");
    // The font list is read on a second thread while the view and the data
    // files are made; the scene's first text needs it. Started any earlier,
    // the thread slowed the application object's construction and the
    // icon's decoding by about as much as it saved.
    const FontWarmup fontWarmup;

    int result = 0;
    {
        Widget mainWindow;
        QObject::connect(&instance, &SingleInstance::anotherLaunch, &mainWindow, &Widget::bringToFront);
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
