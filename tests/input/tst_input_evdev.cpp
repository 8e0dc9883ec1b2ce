// The evdev key source of Wayland sessions: recorded `struct input_event`
// records written into a pipe that stands in for the keyboard's input node,
// read by the source inside the Qt event loop (the same pump the program
// runs), translated by the same tables and key state as the other sources,
// and reaching the scene as detectKeyboard calls.
#include "shell/input/evdev_key_input.h"
#include "shell/input/input_event_pump.h"
#include "shell/input/input_hooks.h"
#include "stand_in_view.h"

#include <QtTest>

#include <linux/input.h>
#include <unistd.h>

namespace {

int s_pipeReadEnd = -1;
EvdevKeyInput *s_source = nullptr;

std::unique_ptr<InputBackend> openPipe(InputHooks &hooks)
{
    std::unique_ptr<EvdevKeyInput> source = EvdevKeyInput::fromDescriptors(hooks, {s_pipeReadEnd});
    s_source = source.get();
    return source;
}

QByteArray record(quint16 type, quint16 code, qint32 value)
{
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return QByteArray(reinterpret_cast<const char *>(&event), sizeof event);
}

QByteArray key(quint16 code, qint32 value)
{
    return record(EV_KEY, code, value) + record(EV_SYN, SYN_REPORT, 0);
}

void forward(std::uint8_t usbCode, bool isDown, void *context)
{
    static_cast<StandInView *>(context)->forwardKeyboard(isDown, usbCode);
}

} // namespace

class TestInputEvdev : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordsBecomeKeyReports_data();
    void recordsBecomeKeyReports();
    void closedNodeStopsTheSource();
    void waylandSessionsOnly_data();
    void waylandSessionsOnly();

private:
    bool write(const QByteArray &bytes);

    int writeEnd = -1;
    StandInScene scene;
    std::unique_ptr<StandInView> view;
    std::unique_ptr<InputHooks> hooks;
    std::unique_ptr<InputEventPump> pump;
};

void TestInputEvdev::init()
{
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    s_pipeReadEnd = fds[0];
    writeEnd = fds[1];
    scene.calls.clear();
    view = std::make_unique<StandInView>(&scene);
    hooks = std::make_unique<InputHooks>();
    pump = std::make_unique<InputEventPump>(*hooks);
    QVERIFY(hooks->install(true, openPipe));
    hooks->setKeyboardCallback(forward, view.get());
    QTRY_VERIFY(pump->isWatching());
}

void TestInputEvdev::cleanup()
{
    pump.reset();
    hooks.reset();
    if (writeEnd >= 0)
        ::close(writeEnd);
    writeEnd = -1;
}

bool TestInputEvdev::write(const QByteArray &bytes)
{
    return ::write(writeEnd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

void TestInputEvdev::recordsBecomeKeyReports_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("splitAt");  // the stream goes in two writes, split there
    QTest::addColumn<QStringList>("calls");

    const QByteArray pressA = key(KEY_A, 1);
    const QByteArray releaseA = key(KEY_A, 0);
    QTest::newRow("press and release") << pressA + releaseA << 0 << QStringList{"key+ 04", "key- 04"};
    QTest::newRow("held key repeats once reported")
        << pressA + key(KEY_A, 2) + key(KEY_A, 2) + releaseA << 0 << QStringList{"key+ 04", "key- 04"};
    QTest::newRow("record split between writes")
        << pressA + releaseA << 10 << QStringList{"key+ 04", "key- 04"};
    QTest::newRow("split in the second record")
        << pressA + releaseA << int(pressA.size() + sizeof(input_event) + 3) << QStringList{"key+ 04", "key- 04"};
    QTest::newRow("extended and keypad keys")
        << key(KEY_RIGHTCTRL, 1) + key(KEY_KPENTER, 1) + key(KEY_KPENTER, 0) + key(KEY_RIGHTCTRL, 0) << 0
        << QStringList{"key+ e4", "key+ 58", "key- 58", "key- e4"};
    QTest::newRow("other events and keys without usage are left out")
        << record(EV_MSC, MSC_SCAN, 0x70004) + key(KEY_RIGHTMETA, 1) + record(EV_LED, LED_CAPSL, 1)
               + key(BTN_LEFT, 1) + key(KEY_A, 7) + key(KEY_A, -1) + pressA
        << 0 << QStringList{"key+ 04"};
}

void TestInputEvdev::recordsBecomeKeyReports()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, splitAt);
    QFETCH(QStringList, calls);
    if (splitAt > 0) {
        QVERIFY(write(stream.left(splitAt)));
        // The first part is read on its own before the rest comes.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(write(stream.mid(splitAt)));
    } else {
        QVERIFY(write(stream));
    }
    QTRY_COMPARE(scene.calls, calls);
}

void TestInputEvdev::closedNodeStopsTheSource()
{
    QVERIFY(s_source);
    QCOMPARE(s_source->openNodes(), std::size_t(1));
    // Half a record, then the keyboard goes away: its node ends.
    QVERIFY(write(key(KEY_B, 1) + key(KEY_B, 0).left(5)));
    ::close(writeEnd);
    writeEnd = -1;
    QTRY_COMPARE(s_source->openNodes(), std::size_t(0));
    QTRY_VERIFY(!pump->isWatching());
    // Installed still, but waiting to be opened again on the new nodes.
    QVERIFY(hooks->sourceLost());
    QTRY_COMPARE(scene.calls, QStringList{"key+ 05"});
}

void TestInputEvdev::waylandSessionsOnly_data()
{
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("wayland");
    QTest::newRow("wayland session") << QByteArray("wayland") << QByteArray("wayland-0") << true;
    QTest::newRow("x11 session with a wayland socket") << QByteArray("x11") << QByteArray("wayland-0") << false;
    QTest::newRow("x11 session") << QByteArray("x11") << QByteArray() << false;
    QTest::newRow("no session type, wayland socket") << QByteArray() << QByteArray("wayland-0") << true;
    QTest::newRow("nothing known") << QByteArray() << QByteArray() << false;
    QTest::newRow("tty") << QByteArray("tty") << QByteArray() << false;
}

void TestInputEvdev::waylandSessionsOnly()
{
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, wayland);
    QCOMPARE(isWaylandSession(sessionType.isNull() ? nullptr : sessionType.constData(),
                              waylandDisplay.isNull() ? nullptr : waylandDisplay.constData()),
             wayland);
}

QTEST_GUILESS_MAIN(TestInputEvdev)
#include "tst_input_evdev.moc"
