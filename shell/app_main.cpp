#include "shell/app_main.h"

#include "bridge/my_qquick_view.h"
#include "data/data_home.h"
#include "shell/input_wiring.h"
#include "shell/single_instance.h"
#include "shell/widget.h"

#include "shell/log.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QIcon>
#include <QQuickWindow>
#include <QStandardPaths>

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
void reportFirstFrame(myQQuickView *view, const QElapsedTimer &sinceStart)
{
    if (!view || !view->quickWindow())
        return;
    auto once = std::make_shared<QMetaObject::Connection>();
    // Queued: the widget composes the rendered frame into the window right
    // after rendering, before the next event is handled.
    *once = QObject::connect(
        view->quickWindow(), &QQuickWindow::afterRendering, view,
        [once, sinceStart] {
            QObject::disconnect(*once);
            qCDebug(lcShell, "first frame shown after %lld ms", qint64(sinceStart.elapsed()));
        },
        Qt::QueuedConnection);
}

} // namespace

int runProgram(int argc, char **argv, const MainWindowExtension &extend)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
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
    QApplication::setWindowIcon(QIcon(QStringLiteral("./modules/img/skin1/logo.ico")));
    if (QFontDatabase::addApplicationFont(QStringLiteral("./IRANSansX-Regular.ttf")) < 0)
        qCWarning(lcShell, "cannot load the application font ./IRANSansX-Regular.ttf");

    int result = 0;
    {
        Widget mainWindow;
        QObject::connect(&instance, &SingleInstance::anotherLaunch, &mainWindow, &Widget::bringToFront);
        std::unique_ptr<QObject> extension;
        if (extend)
            extension = extend(mainWindow);

        mainWindow.checkDevice();

        // The layout flag is read after the first discovery, which leaves the
        // view's layout index at 0.
        const bool defaultLayout = mainWindow.view() && mainWindow.view()->layoutType() == 0;
        InputWiring::install(defaultLayout, &mainWindow);

        reportFirstFrame(mainWindow.view(), sinceStart);
        mainWindow.showNormal();
        mainWindow.startScene();

        result = QApplication::exec();

        InputWiring::remove();
        extension.reset();
    }
    return result;
}
