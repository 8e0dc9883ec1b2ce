// Global key reports reach the real scene through the real view: the hook
// callback and the input module's receiver call myQQuickView::forwardKeyboard,
// which queues main.qml's detectKeyboard; the scene hands each event on as
// msg_KB(isDown, usbCode). The arguments must arrive in their places.
#include "bridge/my_qquick_view.h"
#include "device/sim/hidsim.h"
#include "shell/hook_callbacks.h"
#include "shell/input/view_input_receiver.h"
#include "shell/widget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Forward = std::function<void(Widget &, bool isDown, uchar usbCode)>;

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

Q_DECLARE_METATYPE(Forward)

class TestKeyForwarding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyEventsReachTheSceneInOrder_data();
    void keyEventsReachTheSceneInOrder();

private:
    QTemporaryDir dir;
    QString previous;
};

void TestKeyForwarding::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(dir.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    writeFile("modules/setting/apConfig.bin",
              "[common]\nname=ZR770 Test\nproduct_name=Test Keyboard\ntotal=1\n0=1\n");
    writeFile("modules/setting/HWDef.bin",
              "[common]\nkbLayoutType=0\nmaxMacro=2\nmaxProfile=2\n"
              "[0]\ntotal_HW=1\ntotal_FW=128\n1=0, 0, 1, Esc, 0, 41\n");
    writeFile("modules/setting/KeyCodeDef.bin", "[common]\nusbStr=A\nusbCode=4\n");
}

void TestKeyForwarding::cleanupTestCase()
{
    QDir::setCurrent(previous);
}

void TestKeyForwarding::keyEventsReachTheSceneInOrder_data()
{
    QTest::addColumn<Forward>("forward");
    QTest::newRow("view") << Forward([](Widget &w, bool isDown, uchar usbCode) {
        w.view()->forwardKeyboard(isDown, usbCode);
    });
    QTest::newRow("hook callback") << Forward([](Widget &w, bool isDown, uchar usbCode) {
        keyboardHookCallback(usbCode, isDown, &w);
    });
    QTest::newRow("input module's receiver") << Forward([](Widget &w, bool isDown, uchar usbCode) {
        ViewInputReceiver<myQQuickView>(w.view()).forwardKeyboard(isDown, usbCode);
    });
}

void TestKeyForwarding::keyEventsReachTheSceneInOrder()
{
    QFETCH(Forward, forward);
    hidsim::reset();
    Widget w;
    QQuickItem *root = w.view()->rootObject();
    QVERIFY(root);
    QCOMPARE(w.view()->source(), QUrl(QStringLiteral("qrc:modules/qml/main.qml")));
    QSignalSpy events(root, SIGNAL(msg_KB(bool, int)));
    QVERIFY(events.isValid());

    // Codes that differ from 0 and 1, so that a swap with the flag shows.
    const QList<QPair<bool, int>> sent{{true, 0x1E}, {false, 0x1E}, {true, 0xE1}, {false, 0x04}};
    for (const auto &e : sent)
        forward(w, e.first, uchar(e.second));
    QCOMPARE(events.count(), 0);  // queued: the scene runs after the forwarding call returns

    QTRY_COMPARE(events.count(), int(sent.size()));
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(events.at(i).at(0).toBool(), sent.at(i).first);
        QCOMPARE(events.at(i).at(1).toInt(), sent.at(i).second);
    }
    // The scene's own use of them: the last key pressed.
    QObject *mainArea = root->findChild<QObject *>(QStringLiteral("main_T7"));
    QVERIFY(mainArea);
    QCOMPARE(mainArea->property("lastPressKeyCode").toInt(), 0xE1);
}

QTEST_MAIN(TestKeyForwarding)
#include "tst_key_forwarding.moc"
