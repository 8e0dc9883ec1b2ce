// The program on a Linux desktop: without a system tray the minimise button
// minimises (the window can never become unreachable), also when the tray
// goes away while the window is hidden; and a second launch brings the
// running program's window to the front and ends.
#include "device/sim/hidsim.h"
#include "program_runner.h"
#include "shell/ui_controler.h"
#include "tests/shell/widget_parts.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using program::Runner;

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void minimiseWithOrWithoutTray_data();
    void minimiseWithOrWithoutTray();
    void trayGoingAwayBringsTheHiddenWindowBack();
    void secondLaunchBringsTheFirstToTheFront();

private:
    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<Widget> window;
    bool trayThere = true;
};

void TestDesktop::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(program::copyTree(QStringLiteral(ZR_SHIPPED_TREE), dir.path()));
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
}

void TestDesktop::init()
{
    hidsim::reset();
    trayThere = true;
    window = std::make_unique<Widget>();
    window->setTrayAvailability([this] { return trayThere; });
    window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestDesktop::cleanup()
{
    window.reset();
}

void TestDesktop::minimiseWithOrWithoutTray_data()
{
    QTest::addColumn<bool>("tray");
    QTest::newRow("tray: hidden to it") << true;
    QTest::newRow("no tray: minimised") << false;
}

void TestDesktop::minimiseWithOrWithoutTray()
{
    QFETCH(bool, tray);
    trayThere = tray;
    controllerOf(*window)->onMinimize();
    QCOMPARE(window->isVisible(), !tray);
    QCOMPARE(window->isMinimized(), !tray);
}

void TestDesktop::trayGoingAwayBringsTheHiddenWindowBack()
{
    controllerOf(*window)->onMinimize();
    QVERIFY(!window->isVisible());
    trayThere = false;
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), Widget::kTrayWatchMs * 3);
    QVERIFY(window->isMinimized());
}

void TestDesktop::secondLaunchBringsTheFirstToTheFront()
{
    Runner first(QStringLiteral(ZR770_SIM));
    QVERIFY(first.ready);
    QVERIFY(first.start());
    QVERIFY2(!first.waitFor("scene call: run").isEmpty(), qPrintable(first.output()));

    // The same user's session: the same runtime folder.
    Runner second(QStringLiteral(ZR770_SIM));
    QVERIFY(second.ready);
    second.extraEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), first.runtime);
    QVERIFY(second.start());
    QVERIFY(second.finish());
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(!second.waitFor("already running").isEmpty(), qPrintable(second.output()));
    // It neither looked for the keyboard nor showed a window of its own.
    QVERIFY(second.linesWith("sim: discovery at").isEmpty());
    QVERIFY(second.linesWith("scene call:").isEmpty());
    QVERIFY2(!first.waitFor("another launch: the window comes to the front").isEmpty(), qPrintable(first.output()));

    // Once the first has ended, a launch starts the program again.
    first.send("quit");
    QVERIFY(first.finish());
    Runner third(QStringLiteral(ZR770_SIM));
    third.extraEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), first.runtime);
    QVERIFY(third.start());
    QVERIFY2(!third.waitFor("scene call: run").isEmpty(), qPrintable(third.output()));
    third.send("quit");
    QVERIFY(third.finish());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
