// The settings panel of the real program, used as a user uses it: in a real
// window on a private X server, with pointer clicks injected through XTest.
// Seen from outside: the window's pixels, the configuration file the program
// writes, and the sound streams a PulseAudio null sink receives.
#include "program_runner.h"
#include "tests/input/xvfb_server.h"

#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <limits>
#include <memory>

#include "tests/input/x_session.h"

using program::Runner;

namespace {

// Points of the window, in scene pixels: the settings panel's content stands
// at (5, 27), its controls at x 139, the five rows 25 px apart from y 22.
constexpr int kPanelX = 5;
constexpr int kPanelY = 27;
QPoint onPage(int x, int y) { return {kPanelX + x, kPanelY + y}; }
const QPoint kSettingsButton(908, 25);
// A drop-down header of row `row`, and entry `entry` of its open list (23 px
// rows that overlap by one).
QPoint header(int row) { return onPage(139 + 60, 22 + 25 * row + 11); }
QPoint entry(int row, int entry) { return onPage(139 + 60, 22 + 25 * row + 22 + 22 * entry + 11); }
// The text box stands at (35, 162) of the page.
// LARGER: on its text, wherever a long NORMAL pushes it.
const QPoint kLarger = onPage(35 + 104 + 80 + 30, 162 + 34 + 7);
QPoint swatch(int k) { return onPage(35 + 104 + 8 + 20 * k + 7, 162 + 56 + 6 + 7); }
// Brightness index 3: 60 px into the slider's strip, which starts 5 px in.
const QPoint kBrightness3 = onPage(35 + 104 + 5 + 60, 162 + 140 + 10);
const QPoint kApply = onPage(142 + 30 + 10, 384 + 13);
const QRect kPanel(kPanelX, kPanelY, 340, 420);
const QRect kWholeWindow(0, 0, 1000, 600);

// How many pixels of two grabs of the same size differ.
int differingPixels(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return std::numeric_limits<int>::max();
    int n = 0;
    for (qsizetype i = 0; i + 3 < a.size(); i += 4)
        n += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ? 1 : 0;
    return n;
}

// Keeps a grab of the whole window beside the test, to be looked at.
void keep(const QByteArray &pixels, const QString &name)
{
    if (pixels.size() != 1000 * 600 * 4)
        return;
    QImage image(reinterpret_cast<const uchar *>(pixels.constData()), 1000, 600, 1000 * 4, QImage::Format_RGB32);
    image.save(QStringLiteral("zr770-settings-%1.png").arg(name));
}

enum Row { SkinRow = 0, SoundRow = 1, LanguageRow = 3 };

} // namespace

class TestSettingsProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void changesSurviveARestart();
    void soundOnAndOffReachTheSoundServer();

private:
    // Starts the program with the given configuration entries changed, and
    // waits for the end of its start-up.
    bool startProgram(Runner &run, const QMap<int, QString> &entries);
    bool findWindow();
    QByteArray grab(const QRect &rect);
    // Waits until `rect` of the window shows no change for two frames.
    QByteArray settled(const QRect &rect);
    // Clicks and waits until `rect` changed and settled.
    bool clickAndWait(const QPoint &point, const QRect &rect);
    void pointerAway();

    XvfbServer server_;
    std::unique_ptr<XSession> x_;
    QPoint window_;
};

void TestSettingsProgram::initTestCase()
{
    QString why;
    if (!server_.start(&why))
        QSKIP(qPrintable(why));
    qputenv("DISPLAY", server_.display());
    x_ = std::make_unique<XSession>(server_.display());
    QVERIFY(x_->ok());
}

void TestSettingsProgram::cleanupTestCase()
{
    x_.reset();
    server_.stop();
}

bool TestSettingsProgram::startProgram(Runner &run, const QMap<int, QString> &entries)
{
    if (!entries.isEmpty()) {
        QSettings config(run.appDir + QStringLiteral("/modules/setting/apConfig.bin"), QSettings::IniFormat);
        for (auto it = entries.begin(); it != entries.end(); ++it)
            config.setValue(QStringLiteral("common/%1").arg(it.key()), it.value());
    }
    const int from = int(run.lines.size());
    if (!run.start({}, QStringLiteral("xcb")))
        return false;
    if (run.waitFor(QStringLiteral("scene: start-up done"), 30000, from).isEmpty())
        return false;
    return findWindow();
}

// The program's window: the one mapped top-level window of the scene's size.
bool TestSettingsProgram::findWindow()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (const Window w = x_->programWindow()) {
            window_ = x_->origin(w);
            return true;
        }
        QTest::qWait(20);
    }
    return false;
}

QByteArray TestSettingsProgram::grab(const QRect &rect)
{
    return x_->pixels(rect.translated(window_));
}

// The picture once it has stood still (see XSession::settle).
QByteArray TestSettingsProgram::settled(const QRect &rect)
{
    x_->settle(rect.translated(window_));
    return grab(rect);
}

bool TestSettingsProgram::clickAndWait(const QPoint &point, const QRect &rect)
{
    // The pointer first, so the hover highlight is not taken for the
    // click's effect.
    x_->moveTo(window_ + point);
    const QByteArray before = settled(rect);
    x_->press();
    QElapsedTimer waited;
    waited.start();
    while (grab(rect) == before) {
        if (waited.elapsed() > 5000)
            return false;
        QTest::qWait(20);
    }
    settled(rect);
    return true;
}

void TestSettingsProgram::pointerAway()
{
    x_->moveTo(QPoint(1023, 767));
}

void TestSettingsProgram::changesSurviveARestart()
{
    Runner run(QStringLiteral(ZR770_SIM));
    QVERIFY(run.ready);
    // Animations off: every slide takes a frame or two.
    QVERIFY2(startProgram(run, {{3, QStringLiteral("1")}}), qPrintable(run.output()));
    pointerAway();
    const QByteArray factoryLook = settled(kWholeWindow);

    QVERIFY(clickAndWait(kSettingsButton, kPanel));
    QVERIFY(clickAndWait(header(SkinRow), kPanel));
    QVERIFY(clickAndWait(entry(SkinRow, 1), kPanel));           // SKIN 2
    QVERIFY(clickAndWait(kLarger, kPanel));
    QVERIFY(clickAndWait(swatch(3), kPanel));
    QVERIFY(clickAndWait(kBrightness3, kPanel));
    QVERIFY(clickAndWait(header(LanguageRow), kPanel));
    QVERIFY(clickAndWait(entry(LanguageRow, 3), kPanel));       // PERSIAN, last by name
    QVERIFY(clickAndWait(kApply, kPanel));

    const QString file = run.appDir + QStringLiteral("/modules/setting/apConfig.bin");
    auto stored = [&file](int i) {
        return QSettings(file, QSettings::IniFormat).value(QStringLiteral("common/%1").arg(i)).toString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(stored(1), QStringLiteral("2"), 5000);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("common/total")).toInt(), 32);
    QCOMPARE(stored(3), QStringLiteral("1"));     // animations still off
    QCOMPARE(stored(4), QStringLiteral("3"));     // Persian
    QCOMPARE(stored(7), QStringLiteral("1"));     // LARGER
    QCOMPARE(stored(29), QStringLiteral("3"));    // swatch 3
    QCOMPARE(stored(30), QStringLiteral("3"));    // brightness 3
    QCOMPARE(stored(31), QStringLiteral("https://www.orvex.example/zr770"));

    pointerAway();
    const QByteArray changedLook = settled(kWholeWindow);
    // Other skin, text colour and language: a large part of the window.
    QVERIFY2(differingPixels(changedLook, factoryLook) > 10000, "the changes show");

    run.send("quit");
    QVERIFY(run.finish());
    QVERIFY2(startProgram(run, {}), qPrintable(run.output()));
    pointerAway();
    const QByteArray restartedLook = settled(kWholeWindow);
    keep(factoryLook, QStringLiteral("factory"));
    keep(changedLook, QStringLiteral("changed"));
    keep(restartedLook, QStringLiteral("restarted"));
    // The elastic slides of the side menus may end a pixel apart.
    const int differing = differingPixels(restartedLook, changedLook);
    QVERIFY2(differing < 100, qPrintable(QStringLiteral("the restarted program looks as it was left: "
                                                        "%1 pixels differ").arg(differing)));
    run.send("quit");
    QVERIFY(run.finish());
}

namespace {

// A PulseAudio server with a null sink, private to one test.
class NullSinkServer
{
public:
    ~NullSinkServer()
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000)) {
                server.kill();
                server.waitForFinished(5000);
            }
        }
    }

    bool start(const QString &runtimeDir, QString *why)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            *why = QStringLiteral("pulseaudio or pactl is not installed");
            return false;
        }
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.start(program, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                               QStringLiteral("-n"), QStringLiteral("--load=module-null-sink"),
                               QStringLiteral("--load=module-native-protocol-unix"),
                               QStringLiteral("--log-level=error")});
        if (!server.waitForStarted(5000)) {
            *why = QStringLiteral("pulseaudio did not start");
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (pactl({QStringLiteral("info")}).contains("Server Name"))
                return true;
            QTest::qWait(50);
        }
        *why = QStringLiteral("pulseaudio did not answer");
        return false;
    }

    QByteArray pactl(const QStringList &arguments) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("pactl"), arguments);
        p.waitForFinished(5000);
        return p.readAllStandardOutput();
    }

    // Streams that are playing now: sink inputs that are not corked.
    int playingStreams() const
    {
        return int(pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).count("Corked: no"));
    }

    QProcess server;
    QProcessEnvironment env;
};

} // namespace

void TestSettingsProgram::soundOnAndOffReachTheSoundServer()
{
    Runner run(QStringLiteral(ZR770_SIM));
    QVERIFY(run.ready);
    NullSinkServer sound;
    QString why;
    if (!sound.start(run.runtime, &why))
        QSKIP(qPrintable(why));

    // Sound off in the configuration: nothing plays at start.
    QVERIFY2(startProgram(run, {{2, QStringLiteral("1")}, {3, QStringLiteral("1")}}), qPrintable(run.output()));
    QCOMPARE(sound.playingStreams(), 0);

    QVERIFY(clickAndWait(kSettingsButton, kPanel));
    QVERIFY(clickAndWait(header(SoundRow), kPanel));
    QVERIFY(clickAndWait(entry(SoundRow, 0), kPanel));          // ON
    QTRY_VERIFY_WITH_TIMEOUT(sound.playingStreams() > 0, 10000);

    QVERIFY(clickAndWait(header(SoundRow), kPanel));
    QVERIFY(clickAndWait(entry(SoundRow, 1), kPanel));          // OFF
    QTRY_COMPARE_WITH_TIMEOUT(sound.playingStreams(), 0, 10000);

    run.send("quit");
    QVERIFY(run.finish());
}

QTEST_GUILESS_MAIN(TestSettingsProgram)

#include "tst_settings_program.moc"
