// The keyboard's status line, end to end: the main window in-process against
// the simulated keyboard, with the real scene. Each state comes from a real
// discovery pass and the firmware read after it; a refused open stands for a
// keyboard this user has no rights to.
#include "bridge/my_qquick_view.h"
#include "device/sim/hidsim.h"
#include "program_runner.h"
#include "shell/widget.h"

#include <QApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kConnected = QStringLiteral("Keyboard connected, firmware %1");
const QString kNone = QStringLiteral("No keyboard found");
const QString kNoAccess = QStringLiteral(
    "Keyboard found, but this user may not open it: install the udev rule 70-zr770.rules, then plug the "
    "keyboard in again");

enum class Setup { Plugged, Unplugged, OnlyCommandInterface, RefuseOpen };

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestDeviceStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachState_data();
    void eachState();
    void followsPluggingAndUnplugging();

private:
    QString statusText() const;

    QTemporaryDir dir;
    QString previous;
    std::unique_ptr<Widget> window;
};

void TestDeviceStatus::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(dir.isValid());
    QVERIFY(program::copyTree(QStringLiteral(ZR_SHIPPED_TREE), dir.path()));
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
}

void TestDeviceStatus::init()
{
    hidsim::reset();
    window = std::make_unique<Widget>();
    QVERIFY(window->view()->rootObject());
}

void TestDeviceStatus::cleanup()
{
    window.reset();
}

QString TestDeviceStatus::statusText() const
{
    const auto *line = window->view()->rootObject()->findChild<QObject *>(QStringLiteral("deviceStatusLine"));
    return line ? line->property("text").toString() : QStringLiteral("(no status line)");
}

void TestDeviceStatus::eachState_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("text");
    QTest::newRow("connected") << Setup::Plugged << kConnected.arg(QStringLiteral("02.07"));
    QTest::newRow("none found") << Setup::Unplugged << kNone;
    QTest::newRow("one interface only") << Setup::OnlyCommandInterface << kNone;
    QTest::newRow("open refused") << Setup::RefuseOpen << kNoAccess;
}

void TestDeviceStatus::eachState()
{
    QFETCH(Setup, setup);
    QFETCH(QString, text);
    hidsim::Firmware firmware = hidsim::firmware();
    firmware.version = 0x0207;
    hidsim::setFirmware(firmware);
    hidsim::Faults faults;
    faults.onlyCommandInterface = setup == Setup::OnlyCommandInterface;
    faults.refuseOpen = setup == Setup::RefuseOpen;
    hidsim::setFaults(faults);
    if (setup == Setup::Unplugged)
        hidsim::unplug();

    window->checkDevice();
    QTRY_COMPARE(statusText(), text);
    if (setup == Setup::RefuseOpen) {
        // The refusal was the program's own attempt to open the keyboard.
        bool refused = false;
        for (const hidsim::Call &call : hidsim::calls())
            refused = refused || (call.function == "hid_open_path" && call.result == -1);
        QVERIFY(refused);
    }
}

void TestDeviceStatus::followsPluggingAndUnplugging()
{
    window->checkDevice();
    QTRY_COMPARE(statusText(), kConnected.arg(QStringLiteral("01.03")));

    // Each device change leads to a discovery once the changes settle.
    QSignalSpy checked(window.get(), &Widget::devicesChecked);
    const auto change = [&](const QString &expected) {
        checked.clear();
        window->deviceChanged();
        QVERIFY(checked.wait(Widget::kDeviceSettleMs * 3));
        QTRY_COMPARE(statusText(), expected);
    };
    hidsim::unplug();
    change(kNone);
    hidsim::plug();
    change(kConnected.arg(QStringLiteral("01.03")));
    // Plugged in again after the rights were lost, then regained.
    hidsim::Faults refused;
    refused.refuseOpen = true;
    hidsim::setFaults(refused);
    change(kNoAccess);
    hidsim::setFaults({});
    change(kConnected.arg(QStringLiteral("01.03")));
}

QTEST_MAIN(TestDeviceStatus)
#include "tst_device_status.moc"
