// The key definition page of the real program as a user works it: under a
// private Xvfb, with the pointer and the keys moved by XTest, against the
// simulated keyboard. What counts is what reaches the keyboard (its state
// on the simulator's console) and what the profile file holds.
#include "program_runner.h"
#include "tests/input/xvfb_server.h"

#include <QPoint>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

#include "tests/input/x_session.h"

using program::Runner;

namespace {

// Where things are, in window coordinates. The page area starts at
// (171, 96); the key picture sits at (10, 13) inside the page.
const QPoint kKeyEntry(80, 198);        // the function menu's KEY entry
const QPoint kKeyPicture(181, 109);
const QPoint kPagePanel(571, 351);      // a point of the key picture's dark panel
const QRgb kPanelColour = qRgb(5, 7, 10);
const QPoint kKindHeader(266, 397);     // the first list
const QPoint kDropBox(393, 397);
const QPoint kEditorHeader(470, 397);   // the media or macro list's header
const QPoint kComboField(431, 397);
const QPoint kComboApply(521, 397);
const QPoint kApply(884, 397);
const QPoint kGamingMode(200, 503);
const QPoint kAllReset(766, 572);
const QPoint kAllSave(888, 572);

// Entry k of the first list, row r of a dropped media or macro list.
QPoint kindEntry(int k) { return {266, 419 + 22 * k}; }
QPoint fileRow(int r) { return {438, 421 + 20 * r}; }

// X keycodes (evdev + 8).
constexpr unsigned kLeftCtrl = 37;
constexpr unsigned kZ = 52;

// The cap width of each key type of the layout.
int capWidth(int type)
{
    static const std::map<int, int> widths{{1, 30}, {2, 38}, {3, 46}, {4, 54}, {5, 62},
                                           {6, 70}, {7, 86}, {8, 198}, {9, 30}};
    const auto it = widths.find(type);
    return it == widths.end() ? 30 : it->second;
}

struct Layout
{
    std::map<int, QPoint> centre;  // by matrix position
    std::map<int, int> factory;    // factory code by matrix position
};

Layout readLayout(const QString &hwDef)
{
    Layout layout;
    QSettings ini(hwDef, QSettings::IniFormat);
    const int keys = ini.value(QStringLiteral("0/total_HW")).toInt();
    for (int i = 1; i <= keys; ++i) {
        const QStringList e = ini.value(QStringLiteral("0/%1").arg(i)).toStringList();
        if (e.size() < 6)
            continue;
        const int type = e.at(2).toInt();
        const int matrix = e.at(4).toInt();
        layout.centre[matrix] = kKeyPicture + QPoint(e.at(0).toInt() + capWidth(type) / 2,
                                                     e.at(1).toInt() + (type == 9 ? 31 : 15));
        layout.factory[matrix] = e.at(5).toInt();
    }
    return layout;
}

QList<int> numbers(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.append(part.toInt());
    return out;
}

// The keyboard's state as the simulator prints it.
struct KeyboardState
{
    QList<int> option;
    QList<int> keyMatrix;
    QList<int> comboMatrix;
    std::map<int, QList<int>> macros;

    int code(int slot) const { return keyMatrix.value(2 * slot) | (keyMatrix.value(2 * slot + 1) << 8); }
    int combo(int slot) const { return comboMatrix.value(2 * slot) | (comboMatrix.value(2 * slot + 1) << 8); }
};

} // namespace

class TestProgramKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void assignAndReadBackAfterRestart();
    void allResetThenAllSave();

private:
    bool startProgram(Runner &run);
    QPoint findWindow();
    void moveTo(QPoint p);
    void click(QPoint p);
    void drag(QPoint from, QPoint to);
    void key(unsigned keycode, bool isDown);
    QRgb pixel(QPoint p);
    bool waitForPixel(QPoint p, const std::function<bool(QRgb)> &test, int timeoutMs = 5000);
    // The picture of a small area around `centre` (a field, a list row).
    QByteArray grab(QPoint centre, QSize size = QSize(40, 10));
    bool waitForChange(QPoint centre, const QByteArray &before, QSize size = QSize(40, 10));
    // Clicks at `p` and waits until the picture at `watch` changes.
    bool clickAndWaitForChange(QPoint p, QPoint watch);
    KeyboardState state(Runner &run);
    bool waitForState(Runner &run, const std::function<bool(const KeyboardState &)> &test,
                      KeyboardState *last = nullptr);
    // The view takes no input while the busy overlay shows; GAMING MODE,
    // clicked until the keyboard hears of it and clicked back, shows that
    // clicks arrive again.
    bool waitUntilTakingClicks(Runner &run);
    void seedProfile(Runner &run);

    XvfbServer server_;
    std::unique_ptr<XSession> x_;
    Window otherWindow_ = 0;
    QPoint origin_;
    Layout layout_;
};

void TestProgramKeys::initTestCase()
{
    QString why;
    if (!server_.start(&why))
        QSKIP(qPrintable(why));
    qputenv("DISPLAY", server_.display());
    x_ = std::make_unique<XSession>(server_.display());
    QVERIFY(x_->ok());

    // Another program's window, placed where the program's window is not.
    otherWindow_ = x_->makeWindow(QRect(1010, 700, 10, 10), NoEventMask);

    layout_ = readLayout(QStringLiteral(ZR_SHIPPED_TREE) + QStringLiteral("/modules/setting/HWDef.bin"));
    QCOMPARE(int(layout_.factory.size()), 104);
}

void TestProgramKeys::cleanupTestCase()
{
    x_.reset();
    server_.stop();
}

QPoint TestProgramKeys::findWindow()
{
    const Window w = x_->programWindow();
    return w ? x_->origin(w) : QPoint(-1, -1);
}

bool TestProgramKeys::startProgram(Runner &run)
{
    const int from = int(run.lines.size());
    if (!run.start({}, QStringLiteral("xcb"))
        || run.waitFor(QStringLiteral("scene call: run"), 15000, from).isEmpty())
        return false;
    if (!QTest::qWaitFor([this] { return findWindow().x() >= 0; }, 10000))
        return false;
    origin_ = findWindow();
    // The function menu takes clicks once the start-up has placed it: click
    // KEY until the page shows.
    for (int attempt = 0; attempt < 20; ++attempt) {
        click(kKeyEntry);
        if (waitForPixel(kPagePanel, [](QRgb c) { return c == kPanelColour; }, 500))
            return true;
    }
    return false;
}

void TestProgramKeys::moveTo(QPoint p)
{
    x_->moveTo(origin_ + p);
}

void TestProgramKeys::click(QPoint p)
{
    x_->click(origin_ + p);
}

void TestProgramKeys::drag(QPoint from, QPoint to)
{
    x_->drag(origin_ + from, origin_ + to);
}

void TestProgramKeys::key(unsigned keycode, bool isDown)
{
    x_->key(keycode, isDown);
}

QRgb TestProgramKeys::pixel(QPoint p)
{
    // One pixel of the server's 24-bit visual: blue, green, red, pad.
    const QByteArray b = x_->pixels(QRect(origin_ + p, QSize(1, 1)));
    return b.size() < 3 ? 0 : qRgb(uchar(b[2]), uchar(b[1]), uchar(b[0]));
}

bool TestProgramKeys::waitForPixel(QPoint p, const std::function<bool(QRgb)> &test, int timeoutMs)
{
    return QTest::qWaitFor([&] { return test(pixel(p)); }, timeoutMs);
}

QByteArray TestProgramKeys::grab(QPoint centre, QSize size)
{
    return x_->pixels(QRect(origin_ + centre - QPoint(size.width() / 2, size.height() / 2), size));
}

bool TestProgramKeys::waitForChange(QPoint centre, const QByteArray &before, QSize size)
{
    return QTest::qWaitFor([&] { return grab(centre, size) != before; }, 5000);
}

bool TestProgramKeys::clickAndWaitForChange(QPoint p, QPoint watch)
{
    const QByteArray before = grab(watch);
    click(p);
    return waitForChange(watch, before);
}

KeyboardState TestProgramKeys::state(Runner &run)
{
    const int from = int(run.lines.size());
    run.send("state");
    const QString line = run.waitFor(QStringLiteral("sim: state plugged="), 10000, from);
    KeyboardState s;
    const QStringList fields = line.split(QLatin1Char(' '));
    for (const QString &field : fields) {
        const QString name = field.section(QLatin1Char('='), 0, 0);
        const QString value = field.section(QLatin1Char('='), 1);
        if (name == QLatin1String("option"))
            s.option = numbers(value);
        else if (name == QLatin1String("keyMatrix"))
            s.keyMatrix = numbers(value);
        else if (name == QLatin1String("comboMatrix"))
            s.comboMatrix = numbers(value);
    }
    static const QRegularExpression macro(QStringLiteral("^sim: state macro(\\d+)=(.*)$"));
    for (int i = from; i < run.lines.size(); ++i) {
        const QRegularExpressionMatch m = macro.match(run.lines.at(i));
        if (m.hasMatch())
            s.macros[m.captured(1).toInt()] = numbers(m.captured(2));
    }
    return s;
}

bool TestProgramKeys::waitForState(Runner &run, const std::function<bool(const KeyboardState &)> &test,
                                   KeyboardState *last)
{
    KeyboardState s;
    const bool ok = QTest::qWaitFor([&] {
        s = state(run);
        return test(s);
    }, 10000);
    if (last != nullptr)
        *last = s;
    return ok;
}

bool TestProgramKeys::waitUntilTakingClicks(Runner &run)
{
    const int mode = state(run).option.value(0);
    for (int attempt = 0; attempt < 40; ++attempt) {
        click(kGamingMode);
        if (QTest::qWaitFor([&] { return state(run).option.value(0) != mode; }, 250)) {
            click(kGamingMode);
            return waitForState(run, [mode](const KeyboardState &k) { return k.option.value(0) == mode; });
        }
    }
    return false;
}

// Q (matrix 33) gets a stored combination, so its page opens on the
// combination field; Macro. 004 (device slot 3) presses and releases A.
void TestProgramKeys::seedProfile(Runner &run)
{
    QSettings profile(run.appDir + QStringLiteral("/modules/setting/p1.bin"), QSettings::IniFormat);
    profile.setValue(QStringLiteral("combokey/33"), QVariantList{4, 0});
    QSettings macro(run.appDir + QStringLiteral("/modules/macro/Macro. 004.bin"), QSettings::IniFormat);
    macro.setValue(QStringLiteral("config/total"), 2);
    macro.setValue(QStringLiteral("macro/0"), QStringLiteral("A    [Down]"));
    macro.setValue(QStringLiteral("macro/1"), QStringLiteral("A      [Up]"));
    QSettings config(run.appDir + QStringLiteral("/modules/setting/apConfig.bin"), QSettings::IniFormat);
    config.setValue(QStringLiteral("common/3"), 1); // animations off
}

void TestProgramKeys::assignAndReadBackAfterRestart()
{
    Runner run(QStringLiteral(ZR770_SIM));
    QVERIFY(run.ready);
    seedProfile(run);
    QVERIFY2(startProgram(run), qPrintable(run.output()));
    const auto &at = layout_.centre;

    // GAMING MODE: 02H with 1.
    run.calls();
    click(kGamingMode);
    QVERIFY(waitForState(run, [](const KeyboardState &k) { return k.option.value(0) == 1; }));
    QCOMPARE(run.calls().filter(QStringLiteral("bytes=00 02 ")).size(), 1);

    // A (49) selected, B (69) dragged onto the drop box: A types B.
    click(at.at(49));
    drag(at.at(69), kDropBox);

    // NUM (96, the second half) becomes MUTE.
    click(at.at(96));
    QVERIFY(clickAndWaitForChange(kKindHeader, kindEntry(1)));
    QVERIFY(clickAndWaitForChange(kindEntry(1), kEditorHeader));
    QVERIFY(clickAndWaitForChange(kEditorHeader, fileRow(4)));
    click(fileRow(4));

    // F2 (2) runs Macro. 004, chosen from the macro list: its block reaches
    // device slot 3 at once.
    click(at.at(2));
    QVERIFY(clickAndWaitForChange(kKindHeader, kindEntry(2)));
    QVERIFY(clickAndWaitForChange(kindEntry(2), kEditorHeader));
    QVERIFY(clickAndWaitForChange(kEditorHeader, fileRow(3)));
    click(fileRow(3));
    KeyboardState s;
    QVERIFY(waitForState(run, [](const KeyboardState &k) { return k.macros.count(3) > 0; }, &s));
    QCOMPARE(s.macros.at(3).mid(0, 10), QList<int>({0x01, 0x00, 0x04, 0x01, 0x04, 0x81, 0x00, 0x00, 0, 0}));

    // Q (33) shows its stored combination; a new one is captured from keys
    // pressed while another window has the focus: left Ctrl, then Z.
    click(at.at(33));
    const QSize field(140, 18);
    QByteArray shown = grab(kComboField, field);
    moveTo(kComboField);
    QVERIFY(waitForChange(kComboField, shown, field)); // lit under the pointer
    shown = grab(kComboField, field);
    click(kComboField);
    QVERIFY(waitForChange(kComboField, shown, field)); // the prompt
    x_->focus(otherWindow_);
    shown = grab(kComboField, field);
    key(kLeftCtrl, true);
    key(kZ, true);
    key(kZ, false);
    key(kLeftCtrl, false);
    QVERIFY(waitForChange(kComboField, shown, field)); // the captured names
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(x_->display(), &focus, &revert);
    QCOMPARE(focus, otherWindow_);
    click(kComboApply);

    // Apply: both halves carry the new codes, the factory codes elsewhere;
    // the combination table goes with them.
    click(kApply);
    std::map<int, int> expected = layout_.factory;
    expected[49] = 5;       // B
    expected[96] = 0x30E2;  // MUTE
    expected[2] = 0x4103;   // Macro. 004, run once
    expected[33] = 0xE0;    // left Ctrl, with Z
    const auto matrixAsExpected = [&expected](const KeyboardState &k) {
        for (int m = 0; m < 128; ++m) {
            const auto it = expected.find(m);
            if (k.code(m) != (it == expected.end() ? 0 : it->second))
                return false;
        }
        return k.combo(33) == 0x1D;
    };
    QVERIFY2(waitForState(run, matrixAsExpected, &s), qPrintable(QString::number(s.code(49))));
    for (int m = 0; m < 128; ++m)
        if (m != 33)
            QCOMPARE(s.combo(m), 0);

    const QString p1 = run.appDir + QStringLiteral("/modules/setting/p1.bin");
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(p1, QSettings::IniFormat).value("keydefine0/96").toStringList(),
                              QStringList({"226", "48"}), 5000);
    QSettings stored(p1, QSettings::IniFormat);
    for (int m = 0; m < 128; ++m) {
        const auto it = expected.find(m);
        const int code = it == expected.end() ? 0 : it->second;
        QCOMPARE(stored.value(QStringLiteral("keydefine0/%1").arg(m)).toStringList(),
                 QStringList({QString::number(code & 0xFF), QString::number(code >> 8)}));
    }
    QCOMPARE(stored.value("combokey/33").toStringList(), QStringList({"29", "0"}));

    // GAMING MODE off: 02H with 0.
    QVERIFY(waitUntilTakingClicks(run));
    run.calls();
    click(kGamingMode);
    QVERIFY(waitForState(run, [](const KeyboardState &k) { return k.option.value(0) == 0; }));
    QCOMPARE(run.calls().filter(QStringLiteral("bytes=00 02 ")).size(), 1);

    // After a restart the page reads it all back from the profile: ALL SAVE
    // sends the same matrix and combination to a keyboard fresh from the
    // factory.
    run.send("quit");
    QVERIFY(run.finish());
    QVERIFY2(startProgram(run), qPrintable(run.output()));
    QCOMPARE(state(run).code(49), layout_.factory.at(49));
    click(kAllSave);
    QVERIFY(waitForState(run, matrixAsExpected, &s));
    run.send("quit");
    QVERIFY(run.finish());
}

void TestProgramKeys::allResetThenAllSave()
{
    Runner run(QStringLiteral(ZR770_SIM));
    QVERIFY(run.ready);
    seedProfile(run);
    {
        QSettings profile(run.appDir + QStringLiteral("/modules/setting/p1.bin"), QSettings::IniFormat);
        profile.setValue(QStringLiteral("keydefine0/49"), QVariantList{5, 0});
        profile.setValue(QStringLiteral("keydefine0/2"), QVariantList{3, 0x41});
    }
    QVERIFY2(startProgram(run), qPrintable(run.output()));

    // The keyboard first gets the profile's changed codes and combination,
    // so that going back to the factory ones shows.
    click(kAllSave);
    QVERIFY(waitForState(run, [](const KeyboardState &k) {
        return k.code(49) == 5 && k.code(2) == 0x4103 && k.combo(33) == 4;
    }));
    QVERIFY(waitUntilTakingClicks(run));
    click(kAllReset);
    QVERIFY(waitUntilTakingClicks(run));
    click(kAllSave);
    const Layout &layout = layout_;
    QVERIFY(waitForState(run, [&layout](const KeyboardState &k) {
        for (int m = 0; m < 128; ++m) {
            const auto it = layout.factory.find(m);
            if (k.code(m) != (it == layout.factory.end() ? 0 : it->second))
                return false;
        }
        return k.combo(33) == 0;
    }));
    QCOMPARE(state(run).comboMatrix, QList<int>(256, 0));
    const QString p1 = run.appDir + QStringLiteral("/modules/setting/p1.bin");
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(p1, QSettings::IniFormat).value("keydefine0/49").toStringList(),
                              QStringList({"4", "0"}), 5000);
    QSettings stored(p1, QSettings::IniFormat);
    for (int k = 0; k < 128; ++k)
        QCOMPARE(stored.value(QStringLiteral("combokey/%1").arg(k)).toStringList(), QStringList({"0", "0"}));
    QCOMPARE(stored.value("keydefine0/2").toStringList(), QStringList({"59", "0"}));
    run.send("quit");
    QVERIFY(run.finish());
}

QTEST_GUILESS_MAIN(TestProgramKeys)
#include "tst_program_keys.moc"
