// The main window with the shipped scene, in-process against the simulated
// keyboard: once the start-up animation has played, nothing in the scene or
// the window keeps running; sent to the tray, a preview left playing stops
// stepping and starts again when the window comes back.
#include "bridge/effect_controler.h"
#include "bridge/my_qquick_view.h"
#include "device/sim/hidsim.h"
#include "program_runner.h"
#include "shell/ui_controler.h"
#include "tests/shell/widget_parts.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Names (objectName or class) of the scene's objects that run: timers,
// animations and anything else with a running property.
QStringList runningInScene(QObject *root)
{
    QStringList out;
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *o : all) {
        if (o->property("running").toBool())
            out << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                              : o->objectName());
    }
    return out;
}

} // namespace

class TestIdle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingRunsOnceStarted();
    void hiddenWindowSuspendsThePreview();

private:
    void startAndSettle();

    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<Widget> window;
};

void TestIdle::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(dir.isValid());
    QVERIFY(program::copyTree(QStringLiteral(ZR_SHIPPED_TREE), dir.path()));
    // Sound off, and the short animations, so the start-up ends quickly.
    QSettings config(dir.path() + QStringLiteral("/modules/setting/apConfig.bin"), QSettings::IniFormat);
    config.setValue(QStringLiteral("common/2"), 1);
    config.setValue(QStringLiteral("common/3"), 1);
    config.sync();
    QCOMPARE(config.status(), QSettings::NoError);
}

void TestIdle::init()
{
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    hidsim::reset();
    window = std::make_unique<Widget>();
    QVERIFY(window->view()->rootObject());
}

void TestIdle::cleanup()
{
    window.reset();
    QDir::setCurrent(previous);
}

void TestIdle::startAndSettle()
{
    Widget &w = *window;
    w.checkDevice();
    w.showNormal();
    w.startScene();
    QObject *root = w.view()->rootObject();
    QObject *first = root->findChild<QObject *>(QStringLiteral("script0"));
    QObject *second = root->findChild<QObject *>(QStringLiteral("script1"));
    QVERIFY(first && second);
    // The second part starts only when the first has finished.
    QSignalSpy secondRuns(second, SIGNAL(runningChanged(bool)));
    QTRY_VERIFY_WITH_TIMEOUT(secondRuns.size() >= 2, 15000);
    QVERIFY(!first->property("running").toBool());
    QVERIFY(!second->property("running").toBool());
}

void TestIdle::nothingRunsOnceStarted()
{
    startAndSettle();
    if (QTest::currentTestFailed())
        return;
    Widget &w = *window;
    // The busy overlay's countdown and blink end with the start-up.
    QTRY_COMPARE(runningInScene(w.view()->rootObject()), QStringList());
    QVERIFY(discoveryTimerOf(w));
    QVERIFY(!discoveryTimerOf(w)->isActive());
    QVERIFY(w.view()->isEnabled());
}

void TestIdle::hiddenWindowSuspendsThePreview()
{
    startAndSettle();
    if (QTest::currentTestFailed())
        return;
    Widget &w = *window;
    QQuickItem *root = w.view()->rootObject();

    // A colour page left open: its controller lives in the scene and plays
    // an effect that steps every few milliseconds.
    QQmlComponent component(w.view()->engine());
    component.setData("import QtQuick\nimport ZR770.Preview\n"
                      "Item { Effect_Controler_T7 { objectName: \"preview\"; speedLevel: 1 } }",
                      QUrl());
    std::unique_ptr<QObject> page(component.create(w.view()->rootContext()));
    QVERIFY2(page, qPrintable(component.errorString()));
    qobject_cast<QQuickItem *>(page.get())->setParentItem(root);
    auto *preview = page->findChild<EffectControler *>(QStringLiteral("preview"));
    QVERIFY(preview);
    QSignalSpy steps(preview, &EffectControler::tmrTrigged);
    QSignalSpy suspended(preview, &EffectControler::suspendedChanged);
    preview->play(2);
    QVERIFY(!preview->suspended());
    QVERIFY(preview->stepping());
    QVERIFY(steps.wait(5000));

    // To the tray: the page sends play(-1), which on its own keeps a slow
    // timer running; a hidden window keeps none.
    controllerOf(w)->onMinimize();
    QTRY_VERIFY(preview->suspended());
    QCOMPARE(suspended.size(), 1);
    QVERIFY(!preview->stepping());
    preview->play(-1);
    QVERIFY(!preview->stepping());
    preview->play(2);
    QVERIFY(!preview->stepping());
    steps.clear();

    // Back from the tray: stepping resumes.
    emit w.tray()->activated(QSystemTrayIcon::DoubleClick);
    QTRY_VERIFY(!preview->suspended());
    QCOMPARE(suspended.size(), 2);
    QVERIFY(preview->stepping());
    QVERIFY(steps.wait(5000));
}

QTEST_MAIN(TestIdle)
#include "tst_idle.moc"
