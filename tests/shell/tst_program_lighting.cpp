// The lighting pages in the real program, used as a user uses them: a window
// on a private X server, clicked with XTest, against the simulated keyboard.
// What counts is what reaches the keyboard (its console's state and call log)
// and the profile file; the screen is only watched to know when a click has
// been taken.
#include "program_runner.h"
#include "tests/input/xvfb_server.h"

#include <QRect>
#include <QSettings>
#include <QtTest>

#include <memory>

#include "tests/input/x_session.h"

using program::Runner;

namespace {

// Scene places (the window is 1000 x 600; pages start at 171, 96).
constexpr int kPageX = 171;
constexpr int kPageY = 96;
const QPoint kColorEntry(80, 292);          // function menu: COLOR
const QPoint kAllReset(766, 572);           // bottom bar
const QPoint kAllSave(888, 572);

// Colour page places, relative to the page.
QPoint onPage(int x, int y) { return QPoint(kPageX + x, kPageY + y); }
const QRect kControls(kPageX, kPageY, 759, 160);
QPoint groupHeader() { return onPage(24 + 70, 16 + 11); }
QPoint entryHeader() { return onPage(24 + 70, 50 + 11); }
// Row i of a list dropped from a header at page y `top`.
QPoint listRow(int top, int i) { return onPage(24 + 70, top + 22 + 22 * i + 11); }
// Cell k (1 … 4) of the speed slider.
QPoint speedCell(int k) { return onPage(205 + 20 * k - 9, 30 + 11); }
QPoint swatch(int k) { return onPage(480 + 5 + 20 * k + 9, 12 + 13); }
// Pixel x (0 … 95) of the colour bar.
QPoint colorBar(int x) { return onPage(482 + x, 74 + 7); }
QPoint applyButton() { return onPage(720, 133); }
// A point inside the key at (x, y) of the keyboard picture.
QPoint pictureKey(int x, int y) { return onPage(10 + x + 15, 178 + y + 15); }

// The X connection the test clicks and looks through, in scene
// coordinates.
class Screen
{
public:
    bool open(const QByteArray &name)
    {
        x = std::make_unique<XSession>(name);
        return x->ok();
    }

    // The program's 1000 x 600 window, once it is mapped.
    bool findWindow()
    {
        const Window w = x->programWindow();
        if (w)
            origin = x->origin(w);
        return w != 0;
    }

    void moveTo(QPoint scene) { x->moveTo(origin + scene); }
    // A click where the pointer is.
    void press() { x->press(); }
    void click(QPoint scene) { x->click(origin + scene); }
    // The pixels of a scene rectangle as they are on the screen now.
    QByteArray look(const QRect &scene) { return x->pixels(scene.translated(origin)); }
    template <typename Pause>
    bool settle(const QRect &scene, Pause pause)
    {
        return x->settle(scene.translated(origin), pause);
    }

private:
    std::unique_ptr<XSession> x;
    QPoint origin;
};

// Feature report commands the keyboard received, as two hex digits each.
QStringList commandsSent(const QStringList &calls)
{
    QStringList out;
    static const QRegularExpression feature(QStringLiteral(" hid_send_feature_report .* bytes=00 ([0-9a-f]{2})"));
    for (const QString &c : calls) {
        const QRegularExpressionMatch m = feature.match(c);
        if (m.hasMatch())
            out.append(m.captured(1));
    }
    return out;
}

// The commands among them that change the keyboard: reads have the high bit
// of their code set.
QStringList writesAmong(const QStringList &commands)
{
    QStringList out;
    for (const QString &c : commands) {
        if (c.toInt(nullptr, 16) < 0x80)
            out.append(c);
    }
    return out;
}

QList<int> numbers(const QStringList &texts)
{
    QList<int> out;
    for (const QString &t : texts)
        out.append(t.trimmed().toInt());
    return out;
}

QList<int> quartered(const QList<int> &values)
{
    QList<int> out;
    for (int v : values)
        out.append(v / 4);
    return out;
}

class Session
{
public:
    Session() : run(QStringLiteral(ZR770_SIM)) {}

    // The program started with animations off (the clicks need no waiting
    // for slides) on a private X server, its start-up ended, its window found.
    bool start(QString *why)
    {
        if (!xvfb.start(why))
            return false;
        const QString config = run.appDir + QStringLiteral("/modules/setting/apConfig.bin");
        QFile file(config);
        if (!run.ready || !file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("no runtime tree");
            return false;
        }
        QByteArray text = file.readAll().replace("\n3=0\n", "\n3=1\n");
        file.close();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
            *why = QStringLiteral("cannot switch animations off");
            return false;
        }
        file.close();
        qputenv("DISPLAY", xvfb.display());
        if (!run.start({}, QStringLiteral("xcb")) || run.waitFor(QStringLiteral("scene: start-up done")).isEmpty()) {
            *why = QStringLiteral("the program did not start:\n") + run.output();
            return false;
        }
        if (!screen.open(xvfb.display())) {
            *why = QStringLiteral("no X connection");
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (!screen.findWindow()) {
            if (waited.elapsed() > 10000) {
                *why = QStringLiteral("no program window");
                return false;
            }
            run.idle(50);
        }
        run.calls();
        return true;
    }

    // Waits until `watch` has stood still (see XSession::settle), reading
    // the program's output meanwhile. `watch` must hold nothing animated.
    bool settle(const QRect &watch)
    {
        return screen.settle(watch, [this](int ms) { run.idle(ms); });
    }

    // Points at `scene`, lets the hover marks appear, clicks, and waits until
    // `watch` shows the click taken; then moves away and lets it settle.
    bool clickAndSee(QPoint scene, const QRect &watch)
    {
        screen.moveTo(scene);
        if (!settle(watch))
            return failed(scene, "the watched place did not settle before the click");
        const QByteArray before = screen.look(watch);
        screen.press();
        QElapsedTimer waited;
        waited.start();
        bool changed = false;
        while (!changed && waited.elapsed() < 10000) {
            run.idle(20);
            changed = screen.look(watch) != before;
        }
        screen.moveTo(QPoint(990, 300));
        if (!changed)
            return failed(scene, "the click changed nothing in 10 s");
        if (!settle(watch))
            return failed(scene, "the watched place did not settle after the click");
        return true;
    }

    // Says which step of a click went wrong, with the program's last lines,
    // so that a failure on a loaded machine can be told from a fault.
    bool failed(QPoint scene, const char *why)
    {
        qWarning("click at %d,%d: %s; the program's last lines:\n%s", scene.x(), scene.y(), why,
                 qPrintable(lastLines()));
        return false;
    }

    QString lastLines() const
    {
        return run.lines.mid(qMax<qsizetype>(0, run.lines.size() - 40)).join(QLatin1Char('\n'));
    }

    // The keyboard's calls until `count` feature reports with `code` have
    // been sent (or 10 s passed), and for a moment after.
    QStringList callsUntil(const QString &code, int count)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && commandsSent(run.callLog()).count(code) < count)
            run.idle(50);
        run.idle(300);      // anything that would wrongly follow
        const QStringList calls = run.callLog();
        if (commandsSent(calls).count(code) < count)
            qWarning("%d x %s not sent in 10 s; the program's last lines:\n%s", count, qPrintable(code),
                     qPrintable(lastLines()));
        return calls;
    }

    // One entry of the simulated keyboard's state ("ledType", "sevenColor").
    QList<int> keyboard(const QString &entry)
    {
        const int from = int(run.lines.size());
        run.send("state");
        const QString state = run.waitFor(QStringLiteral("sim: state "), 5000, from);
        static const QRegularExpression field(QStringLiteral("(\\w+)=([0-9a-f,]*)"));
        auto it = field.globalMatch(state);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) == entry)
                return numbers(m.captured(2).split(QLatin1Char(',')));
        }
        return {};
    }

    // The current profile's file as the program left it (profile 0).
    QList<int> stored(const QString &key)
    {
        return numbers(QSettings(run.appDir + QStringLiteral("/modules/setting/p1.bin"), QSettings::IniFormat)
                           .value(key)
                           .toStringList());
    }

    QList<int> factory(const QString &key)
    {
        return numbers(QSettings(run.appDir + QStringLiteral("/modules/setting/pD.bin"), QSettings::IniFormat)
                           .value(key)
                           .toStringList());
    }

    bool openColorPage() { return clickAndSee(kColorEntry, kControls); }

    // Chooses entry `entry` of group `group` (0 PAINTING, 1 EFFECTS) with
    // the two lists.
    bool choose(int group, int entry)
    {
        // The lists' place above the picture, which may be animated.
        const QRect lists(kPageX + 24, kPageY + 16, 151, 144);
        return clickAndSee(groupHeader(), lists) && clickAndSee(listRow(16, group), lists)
               && clickAndSee(entryHeader(), lists) && clickAndSee(listRow(50, entry), lists);
    }

    XvfbServer xvfb;
    Runner run;
    Screen screen;
};

} // namespace

class TestProgramLighting : public QObject
{
    Q_OBJECT

private slots:
    void effectSpeedAndColourReachTheKeyboard();
    void userPictureGoesOutInFourBlocks();
    void allResetThenAllSaveRestoresTheFactoryLighting();
    void lightingReportShowsOnThePage();
    void faultInTheMiddleOfASaveLosesNothing_data();
    void faultInTheMiddleOfASaveLosesNothing();
};

#define START(session)                                                                                       \
    Session session;                                                                                         \
    {                                                                                                        \
        QString why;                                                                                         \
        if (!session.start(&why)) {                                                                          \
            if (why.startsWith(QLatin1String("Xvfb is not installed")))                                      \
                QSKIP(qPrintable(why));                                                                      \
            QFAIL(qPrintable(why));                                                                          \
        }                                                                                                    \
    }

// BREATHING at the third speed cell, palette colour 2 picked on the colour
// bar, applied: palette (30H) then record (08H), nothing else; the keyboard
// and the profile hold what the page showed.
void TestProgramLighting::effectSpeedAndColourReachTheKeyboard()
{
    START(s);
    const QList<int> led = s.keyboard(QStringLiteral("ledType"));
    const QList<int> palette = s.stored(QStringLiteral("color/color"));
    QCOMPARE(led.size(), 7);
    QCOMPARE(palette.size(), 21);

    QVERIFY(s.openColorPage());
    QVERIFY(s.choose(1, 1));
    QVERIFY(s.clickAndSee(speedCell(3), kControls));
    QVERIFY(s.clickAndSee(swatch(2), kControls));
    QVERIFY(s.clickAndSee(colorBar(48), kControls));    // 48 / 95 of the bar: 0, 244, 255
    s.screen.click(applyButton());
    const QStringList calls = s.callsUntil(QStringLiteral("08"), 1);
    QCOMPARE(commandsSent(calls), QStringList({"30", "08"}));

    // Speed cell 3 sends 2; brightness and direction go back as the page
    // showed them (brightness in steps of 15).
    const int brightness = qMin(4, (led[1] * 4 + 30) / 60) * 15;
    const QList<int> expectedLed{1, brightness, 2, led[3] % 2, 2, led[5], led[6]};
    QList<int> expectedPalette = palette;
    expectedPalette[6] = 0;
    expectedPalette[7] = 244;
    expectedPalette[8] = 255;
    QCOMPARE(s.keyboard(QStringLiteral("ledType")), expectedLed);
    QCOMPARE(s.keyboard(QStringLiteral("sevenColor")).mid(0, 21), quartered(expectedPalette));
    QTRY_COMPARE_WITH_TIMEOUT(s.stored(QStringLiteral("color/ledType")), expectedLed, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(s.stored(QStringLiteral("color/color")), expectedPalette, 5000);
    s.run.send("quit");
    QVERIFY(s.run.finish());
}

// USER DEFINE 2 with ESC painted: that picture goes out as four 12H blocks
// between the palette and the record; all five are stored in the profile.
void TestProgramLighting::userPictureGoesOutInFourBlocks()
{
    START(s);
    const QList<int> led = s.keyboard(QStringLiteral("ledType"));
    QVERIFY(s.openColorPage());
    QVERIFY(s.choose(0, 1));
    QVERIFY(s.clickAndSee(swatch(1), kControls));
    const QRect esc(kPageX + 10 + 10, kPageY + 178 + 22, 30, 30);
    QVERIFY(s.clickAndSee(pictureKey(10, 22), esc));
    s.screen.click(applyButton());
    const QStringList calls = s.callsUntil(QStringLiteral("08"), 1);
    QCOMPARE(commandsSent(calls), QStringList({"30", "12", "12", "12", "12", "08"}));

    const QList<int> palette = s.stored(QStringLiteral("color/color"));
    QCOMPARE(s.keyboard(QStringLiteral("ledType")).mid(0, 1), QList<int>{0x34});
    QTRY_COMPARE_WITH_TIMEOUT(s.stored(QStringLiteral("userPicture/1")).mid(0, 4),
                              (QList<int>{0x10, palette[3], palette[4], palette[5]}), 5000);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(s.stored(QStringLiteral("userPicture/%1").arg(k)).size(), 512);
    QCOMPARE(s.stored(QStringLiteral("color/ledType")).mid(5), led.mid(5));
    s.run.send("quit");
    QVERIFY(s.run.finish());
}

// A lighting made on the keyboard, then ALL RESET and ALL SAVE: the colour
// page sends the factory palette and record, the backlighting page its
// factory bytes into the record, so the keyboard ends with the factory
// lighting.
void TestProgramLighting::allResetThenAllSaveRestoresTheFactoryLighting()
{
    START(s);
    const QList<int> factoryLed = s.factory(QStringLiteral("color/ledType"));
    const QList<int> factoryPalette = s.factory(QStringLiteral("color/color"));
    QCOMPARE(factoryLed.size(), 7);
    QCOMPARE(factoryPalette.size(), 21);

    const int from = int(s.run.lines.size());
    s.run.send("lighting 3 15 1 1 4 2 9");
    QVERIFY(!s.run.waitFor(QStringLiteral("scene call: zzzTerlow"), 10000, from).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(s.stored(QStringLiteral("color/ledType")), (QList<int>{3, 15, 1, 1, 4, 2, 9}),
                              5000);
    s.run.calls();

    // The busy overlay shows in the middle while ALL RESET holds input off.
    const QRect middle(400, 270, 200, 60);
    const QByteArray idle = s.screen.look(middle);
    s.screen.click(kAllReset);
    QTRY_VERIFY_WITH_TIMEOUT(s.screen.look(middle) != idle, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(s.screen.look(middle) == idle, 5000);
    // The pages nobody opened are built now and read the keyboard; nothing
    // is written.
    QCOMPARE(writesAmong(commandsSent(s.run.calls())), QStringList());
    s.screen.click(kAllSave);
    const QStringList calls = s.callsUntil(QStringLiteral("1d"), 1);
    // The key page's matrix halves and combination table follow the lighting.
    QCOMPARE(commandsSent(calls), QStringList({"30", "08", "08", "0c", "0d", "1c", "1d"}));
    QCOMPARE(s.keyboard(QStringLiteral("ledType")), factoryLed);
    QCOMPARE(s.keyboard(QStringLiteral("sevenColor")).mid(0, 21), quartered(factoryPalette));
    QTRY_COMPARE_WITH_TIMEOUT(s.stored(QStringLiteral("color/ledType")), factoryLed, 5000);
    s.run.send("quit");
    QVERIFY(s.run.finish());
}

// A lighting report from the keyboard's event interface: the open colour
// page shows it, so its apply sends exactly that record back.
void TestProgramLighting::lightingReportShowsOnThePage()
{
    START(s);
    QVERIFY(s.openColorPage());
    const QByteArray before = s.screen.look(kControls);
    const int from = int(s.run.lines.size());
    s.run.send("lighting 5 30 2 1 3 65 13");
    QVERIFY(!s.run.waitFor(QStringLiteral("scene call: zzzTerlow"), 10000, from).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(s.screen.look(kControls) != before, 5000);
    QVERIFY(s.settle(kControls));
    s.run.calls();
    s.screen.click(applyButton());
    const QStringList calls = s.callsUntil(QStringLiteral("08"), 1);
    QCOMPARE(commandsSent(calls), QStringList({"30", "08"}));
    QCOMPARE(s.keyboard(QStringLiteral("ledType")), (QList<int>{5, 30, 2, 1, 3, 65, 13}));
    s.run.send("quit");
    QVERIFY(s.run.finish());
}

void TestProgramLighting::faultInTheMiddleOfASaveLosesNothing_data()
{
    QTest::addColumn<bool>("allSave");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("atReport");
    // Reports in order: the palette's command (1) and data (2), the colour
    // page's record (3), for ALL SAVE then the backlighting page's record
    // (4) and the key matrix's first half, command (5) and data (6, 7).
    QTest::newRow("apply, unplugged in the palette's data") << false << QByteArray("unplug-after") << 2;
    QTest::newRow("ALL SAVE, unplugged after the colour record") << true << QByteArray("unplug-after") << 3;
    QTest::newRow("ALL SAVE, unplugged in the key matrix's data") << true << QByteArray("unplug-after") << 6;
    QTest::newRow("ALL SAVE, key matrix data refused") << true << QByteArray("refuse-report") << 6;
}

// The cable pulled, or a report refused, in the middle of a page's apply or
// of ALL SAVE: the program goes on, the profile holds what the page showed
// (STATIC in place of the factory lighting), and once the keyboard is back
// the same apply reaches it whole.
void TestProgramLighting::faultInTheMiddleOfASaveLosesNothing()
{
    QFETCH(bool, allSave);
    QFETCH(QByteArray, fault);
    QFETCH(int, atReport);
    const bool unplug = fault == "unplug-after";
    START(s);
    QCOMPARE(s.keyboard(QStringLiteral("ledType")).value(0, -1), 6);    // the factory lighting
    QVERIFY(s.openColorPage());
    // STATIC: the preview stands still, so the busy overlay's place in the
    // middle of the window shows only the overlay coming and going.
    QVERIFY(s.choose(1, 0));

    const QRect middle(400, 270, 200, 60);
    QVERIFY(s.settle(middle));
    const QByteArray idle = s.screen.look(middle);
    const QPoint button = allSave ? kAllSave : applyButton();
    int from = int(s.run.lines.size());
    s.run.send(fault + ' ' + QByteArray::number(atReport));
    QVERIFY(!s.run.waitFor(QStringLiteral("sim: ") + QString::fromLatin1(fault) + QStringLiteral(" at report"), 5000,
                           from).isEmpty());
    s.run.calls();
    s.screen.click(button);
    // The busy overlay comes and goes as after any apply.
    QTRY_VERIFY_WITH_TIMEOUT(s.screen.look(middle) != idle, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(s.screen.look(middle) == idle, 10000);
    // The writes may still be on their way when the overlay goes.
    QStringList cut;
    QTRY_VERIFY_WITH_TIMEOUT(!(cut += s.run.calls()).filter(QStringLiteral("result=-1")).isEmpty(), 10000);
    QCOMPARE(s.keyboard(QStringLiteral("plugged")), QList<int>{unplug ? 0 : 1});
    QTRY_COMPARE_WITH_TIMEOUT(s.stored(QStringLiteral("color/ledType")).value(0, -1), 0, 5000);
    const QList<int> stored = s.stored(QStringLiteral("color/ledType"));

    if (unplug) {
        from = int(s.run.lines.size());
        s.run.send("plug");
        QVERIFY(!s.run.waitFor(QStringLiteral("sim: discovery at"), 10000, from).isEmpty());
        s.run.calls();
    }
    s.screen.click(button);
    const QStringList again = commandsSent(s.callsUntil(allSave ? QStringLiteral("1d") : QStringLiteral("08"), 1));
    QCOMPARE(again, allSave ? QStringList({"30", "08", "08", "0c", "0d", "1c", "1d"}) : QStringList({"30", "08"}));
    QCOMPARE(s.keyboard(QStringLiteral("ledType")), stored);
    QCOMPARE(s.stored(QStringLiteral("color/ledType")), stored);
    s.run.send("quit");
    QVERIFY(s.run.finish());
    QCOMPARE(s.run.process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProgramLighting)
#include "tst_program_lighting.moc"
