// The macro editor of the real program, used as a user uses it, under a
// private X server with XTest against the simulated keyboard: a macro
// recorded while another X window has the focus, stored in its file and in
// the keyboard's macro slot; renamed through the context menu; exported to a
// ".mc" file and imported into another macro through the file dialogs. And
// what the program says while keys are typed: no key name and no key code,
// whatever logging is switched on.
#include "program_runner.h"
#include "tests/input/xvfb_server.h"

#include <QSettings>
#include <QtTest>

#include "tests/input/x_session.h"

using program::Runner;

namespace {

// Places in the scene (window coordinates) a user clicks.
const QPoint kMacroEntry(80, 245);  // the function menu's MACRO entry
// The macro page's origin in the window; the page places its parts from it.
constexpr int kPageX = 171;
constexpr int kPageY = 142;
QPoint macroRow(int i) { return {kPageX + 40 + 70, kPageY + 14 + 26 + 20 * i + 10}; }
const QPoint kRecord(kPageX + 200 + 95 + 10, kPageY + 14 + 13);
const QPoint kStop(kPageX + 200 + 117 + 10, kPageY + 14 + 13);
const QRect kStopButton(kStop.x() - 10, kStop.y() - 10, 21, 21);
// Row r of the context menu opened on macro i.
QPoint menuRow(int i, int r) { return {kPageX + 74 + 22, kPageY + 40 + 20 * i + 20 * r + 10}; }
constexpr int kMenuLoad = 0, kMenuSave = 1, kMenuRename = 2;
// Action row r of the action list, the whole row.
QRect actionRow(int r) { return {kPageX + 200 + 2, kPageY + 14 + 26 + 20 * r + 2, 137, 16}; }
const QRect kMacroColumn(kPageX + 40, kPageY + 14, 141, 228);

// "Another application": a window of its own that takes keys.
const QRect kOtherWindow(0, 620, 200, 60);

// X keycodes (evdev code + 8) of the keys typed.
constexpr unsigned kShiftL = 50, kH = 43, kI = 31;

// Windows of the program come and go while the tree is read; a window gone
// in between is simply not the one looked for.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

// Not the black of a window the scene has not drawn yet.
bool isDrawn(const QByteArray &pixels)
{
    return pixels.count('\0') < pixels.size() * 3 / 4;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList macroLines(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QStringList out;
    const int total = file.value(QStringLiteral("config/total"), 0).toInt();
    for (int i = 0; i < total; ++i)
        out << file.value(QStringLiteral("macro/%1").arg(i)).toString();
    return out;
}

} // namespace

class TestProgramMacro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordRenameExportImport();
    void typedKeysAreNeverLogged();

private:
    // Starts the program with animations off under the private server and
    // opens the macro page; false when it did not come.
    bool startAndOpenThePage(Runner &run, XSession &x);
    QPoint at(QPoint scene) const { return origin + scene; }
    QRect at(QRect scene) const { return scene.translated(origin); }
    // Waits until the rectangle shows something else than `before`.
    bool waitForRedraw(XSession &x, QRect area, const QByteArray &before, int timeoutMs = 5000);
    // Waits until the rectangle has stood still: a slide or a fade has ended.
    bool waitForStillness(XSession &x, QRect area, int timeoutMs = 10000);
    // The block in the simulated keyboard's macro slot, as hex bytes.
    QString macroSlot(Runner &run, int slot);
    // RECORD, and back once the scene has taken the click (STOP lights up):
    // keys come on another connection and must not overtake it.
    bool record(XSession &x);
    // Answers the file dialog titled `caption` with `fileName`.
    bool answerDialog(XSession &x, const QString &caption, const QByteArray &fileName);

    XvfbServer server;
    QTemporaryDir home;
    Window program = 0;
    QPoint origin;
};

void TestProgramMacro::initTestCase()
{
    QString why;
    if (!server.start(&why))
        QSKIP(qPrintable(why));
    XSetErrorHandler(ignoreXErrors);
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/Desktop")));
    // The program runs in this session: the private server, a home of its own
    // whose desktop the file dialogs open, Qt's own dialogs.
    qputenv("DISPLAY", server.display());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

void TestProgramMacro::cleanupTestCase()
{
    server.stop();
}

bool TestProgramMacro::waitForRedraw(XSession &x, QRect area, const QByteArray &before, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        if (x.pixels(area) != before)
            return true;
        QTest::qWait(20);
    }
    return false;
}

bool TestProgramMacro::startAndOpenThePage(Runner &run, XSession &x)
{
    if (!run.ready || !x.ok())
        return false;
    // Animations off, so the page slides in at once.
    const QString config = run.appDir + QStringLiteral("/modules/setting/apConfig.bin");
    QByteArray text = readAll(config);
    text.replace("\n3=0\n", "\n3=1\n");
    QFile out(config);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size())
        return false;
    out.close();

    if (!run.start({}, QStringLiteral("xcb")) || run.waitFor("scene call: run").isEmpty())
        return false;
    QElapsedTimer waited;
    waited.start();
    while ((program = x.programWindow()) == 0 && waited.elapsed() < 10000)
        QTest::qWait(20);
    if (program == 0)
        return false;
    origin = x.origin(program);
    // Once the scene has drawn its background there, the page's place
    // changes only when the page opens. A click before the function menu
    // has slid in finds nothing: click until the page shows.
    const QRect place = at(kMacroColumn);
    QElapsedTimer waited2;
    waited2.start();
    while (!isDrawn(x.pixels(place)) && waited2.elapsed() < 10000)
        QTest::qWait(20);
    if (!waitForStillness(x, place))
        return false;
    const QByteArray closed = x.pixels(place);
    for (int attempt = 0; attempt < 10; ++attempt) {
        x.click(at(kMacroEntry));
        if (waitForRedraw(x, place, closed, 1500))
            return waitForStillness(x, place);
    }
    return false;
}

bool TestProgramMacro::waitForStillness(XSession &x, QRect area, int timeoutMs)
{
    return x.settle(area, [](int ms) { QTest::qWait(ms); }, 500, timeoutMs);
}

bool TestProgramMacro::record(XSession &x)
{
    const QByteArray stopDisabled = x.pixels(at(kStopButton));
    x.click(at(kRecord));
    return waitForRedraw(x, at(kStopButton), stopDisabled);
}

QString TestProgramMacro::macroSlot(Runner &run, int slot)
{
    const int from = int(run.lines.size());
    run.send("macro " + QByteArray::number(slot));
    const QString answer = run.waitFor(QStringLiteral("sim: macro %1 ").arg(slot), 5000, from);
    return answer.section(QStringLiteral("block="), 1);
}

bool TestProgramMacro::answerDialog(XSession &x, const QString &caption, const QByteArray &fileName)
{
    Window dialog = 0;
    QElapsedTimer waited;
    waited.start();
    while ((dialog = x.windowTitled(caption)) == 0 && waited.elapsed() < 10000)
        QTest::qWait(20);
    if (dialog == 0)
        return false;
    x.focus(dialog);
    QTest::qWait(0);
    x.type(fileName + '\n');
    waited.restart();
    while (x.windowTitled(caption) != 0 && waited.elapsed() < 10000)
        QTest::qWait(20);
    return x.windowTitled(caption) == 0;
}

void TestProgramMacro::recordRenameExportImport()
{
    Runner run(QStringLiteral(ZR770_SIM));
    XSession x(server.display());
    QVERIFY2(startAndOpenThePage(run, x), qPrintable(run.output()));
    const QString macroDir = run.appDir + QStringLiteral("/modules/macro/");

    // Choose the first macro (device slot 0) and record.
    x.click(at(macroRow(0)));
    const QByteArray emptyRow = x.pixels(at(actionRow(5)));
    QVERIFY(record(x));

    // Another application has the focus; "Hi" typed into it.
    const Window other = x.makeWindow(kOtherWindow, KeyPressMask | KeyReleaseMask);
    x.focus(other);
    x.key(kShiftL, true);
    x.key(kH, true);
    x.key(kH, false);
    x.key(kShiftL, false);
    x.key(kI, true);
    x.key(kI, false);
    QCOMPARE(x.keyEventsAt(other), 6);
    // The sixth row appears once the scene has taken every event.
    QVERIFY2(waitForRedraw(x, at(actionRow(5)), emptyRow), "the recorded rows are shown");

    // Back to the program, and STOP.
    x.focus(program);
    x.click(at(kStop));
    const QStringList expected = {
        QStringLiteral("L-SHIFT    [Down]"), QStringLiteral("H    [Down]"), QStringLiteral("H      [Up]"),
        QStringLiteral("L-SHIFT      [Up]"), QStringLiteral("I    [Down]"), QStringLiteral("I      [Up]"),
    };
    QTRY_COMPARE_WITH_TIMEOUT(macroLines(macroDir + QStringLiteral("Macro. 001.bin")), expected, 5000);

    // The keyboard's slot 0 holds the encoded block: start, the six events as
    // little-endian words, end, zeros.
    QString block = QStringLiteral("01 00 e1 01 0b 01 0b 81 e1 81 0c 01 0c 81 00 00");
    for (int i = 16; i < 128; ++i)
        block += QStringLiteral(" 00");
    QTRY_COMPARE_WITH_TIMEOUT(macroSlot(run, 0), block, 5000);

    // Rename it through the context menu.
    x.click(at(macroRow(0)), 3);
    QTest::qWait(0);
    x.click(at(menuRow(0, kMenuRename)));
    x.type("hotkey\n");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(macroDir + QStringLiteral("hotkey.bin")), 5000);
    QVERIFY(!QFile::exists(macroDir + QStringLiteral("Macro. 001.bin")));
    QCOMPARE(macroLines(macroDir + QStringLiteral("hotkey.bin")), expected);

    // Export it ("hotkey" sorts first) and import the copy into the second
    // macro, now the list's second entry.
    const QString exported = home.path() + QStringLiteral("/Desktop/hi.mc");
    x.click(at(macroRow(0)), 3);
    x.click(at(menuRow(0, kMenuSave)));
    QVERIFY2(answerDialog(x, QStringLiteral("Save File"), "hi.mc"), "the save dialog was answered");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(exported), 5000);
    QCOMPARE(readAll(exported), readAll(macroDir + QStringLiteral("hotkey.bin")));

    x.click(at(macroRow(1)), 3);
    x.click(at(menuRow(1, kMenuLoad)));
    QVERIFY2(answerDialog(x, QStringLiteral("Open File"), "hi.mc"), "the open dialog was answered");
    QTRY_COMPARE_WITH_TIMEOUT(readAll(macroDir + QStringLiteral("Macro. 002.bin")), readAll(exported), 5000);
    QCOMPARE(macroLines(macroDir + QStringLiteral("Macro. 002.bin")), expected);

    run.send("quit");
    QVERIFY(run.finish());
}

void TestProgramMacro::typedKeysAreNeverLogged()
{
    Runner run(QStringLiteral(ZR770_SIM));
    run.loggingRules = QStringLiteral("zr.*.debug=true");
    XSession x(server.display());
    QVERIFY2(startAndOpenThePage(run, x), qPrintable(run.output()));

    // Keys with distinctive names and numbers: F7 (usage 64, 0x40; X
    // keycode 73), Scroll Lock (usage 71, 0x47; X 78), keypad - (usage 86,
    // 0x56; X 82). Typed while recording into the third macro, then again
    // while not recording, into another window. The macro is sent to the
    // keyboard in between.
    const unsigned keys[] = {73, 78, 82};
    x.click(at(macroRow(2)));
    const QByteArray emptyRow = x.pixels(at(actionRow(5)));
    QVERIFY(record(x));
    const Window other = x.makeWindow(kOtherWindow, KeyPressMask | KeyReleaseMask);
    x.focus(other);
    const int from = int(run.lines.size());
    for (unsigned k : keys) {
        x.key(k, true);
        x.key(k, false);
    }
    QVERIFY(waitForRedraw(x, at(actionRow(5)), emptyRow));
    x.focus(program);
    x.click(at(kStop));
    QTRY_COMPARE_WITH_TIMEOUT(macroLines(run.appDir + QStringLiteral("/modules/macro/Macro. 003.bin")).size(),
                              6, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(macroSlot(run, 2).startsWith(QLatin1String("01 00 40 01 40 81 47 01")), 5000);
    x.focus(other);
    for (unsigned k : keys) {
        x.key(k, true);
        x.key(k, false);
    }
    run.send("quit");
    QVERIFY(run.finish());
    const int to = int(run.lines.size());

    // The categories really were on, and the recorded macro went to the
    // keyboard through the traced transport.
    QVERIFY2(!run.linesWith(QStringLiteral("scene call:")).isEmpty(), qPrintable(run.output()));
    QVERIFY2(!run.linesWith(QStringLiteral("feature out 00 10 00 02"), from).isEmpty(),
             qPrintable(run.output()));
    const QString everything = run.output();
    for (const char *name : {"F7", "SCROLL LOCK", "NUM -"})
        QVERIFY2(!everything.contains(QLatin1String(name)), name);
    static const QRegularExpression number(
        QStringLiteral("\\b(64|40|0x40|73|71|47|0x47|78|86|56|0x56|82)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The simulated keyboard's console answers the test's own questions
    // about its macro slot; everything else is the program's.
    for (int i = from; i < to; ++i) {
        if (!run.lines.at(i).startsWith(QLatin1String("sim: macro ")))
            QVERIFY2(!number.match(run.lines.at(i)).hasMatch(), qPrintable(run.lines.at(i)));
    }
}

QTEST_GUILESS_MAIN(TestProgramMacro)
#include "tst_program_macro.moc"
