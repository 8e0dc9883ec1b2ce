// The lighting preview's simulation, step by step on small key sets, and
// its controller's stepping by elapsed time.
#include "bridge/effect_controler.h"
#include "bridge/effect_engine.h"
#include "bridge/key_glow_layer.h"

#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>

using Rgb = EffectEngine::Rgb;
using Key = EffectEngine::Key;

namespace {

// Three rows of 30 x 30 keys, created out of order. Row 0 holds matrix
// 0 .. 3 (the key at x 80 sits 10 px lower, still in the row), row 1
// matrix 16 .. 18, row 2 matrix 32 (wide) and 33.
std::vector<Key> smallKeyboard()
{
    return {
        {17, 40, 40, 30, 30, 0x17}, {0, 0, 0, 30, 30, 0x04}, {1, 40, 0, 30, 30, 0x05},
        {2, 80, 10, 30, 30, 0x06},  {3, 120, 0, 30, 30, 0x07}, {16, 0, 40, 30, 30, 0x16},
        {18, 80, 40, 30, 30, 0x18}, {32, 0, 80, 60, 30, 0x20}, {33, 70, 80, 30, 30, 0x21},
    };
}

// A single row of keys 40 px apart, matrix = position.
std::vector<Key> row(int n)
{
    std::vector<Key> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back({i, 40 * i, 0, 30, 30, uint32_t(4 + i)});
    return keys;
}

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0}, kBlue{0, 0, 255};

// The keys (by matrix) whose alpha is not 0.
std::set<int> litMatrices(const EffectEngine &e)
{
    std::set<int> out;
    for (int i = 0; i < e.keyCount(); ++i) {
        if (e.ownAlpha(i) > 0)
            out.insert(e.key(i).matrix);
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Rgb)

class tst_EffectEngine : public QObject
{
    Q_OBJECT

private slots:
    void intervals_data();
    void intervals();
    void rowsAndScripts();
    void staticLoopStepsThePalette();
    void breathingAlphaAtLevel7();
    void waveFollowsTheMarqueeScript();
    void inductionDarkenLightsPressedKeys();
    void marqueeCrossFades();
    void laserFromLeftmostAndMiddleKey();
    void rainbowsAndHueShift_data();
    void rainbowsAndHueShift();
    void neonBandEdges();
    void randomKeysAreSeeded();
    void ripplesFourthReplacesFirst();
    void vortexRunsThenRing();
    void userPictureColours();
    void alphaAboveFullScale();
    void controllerCatchesUpByElapsedTime();
    void controllerReactsToKeysAndSettings();
    void qmlDescriptionMatchesTheClasses();
};

void tst_EffectEngine::intervals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ms");
    QTest::newRow("static 1") << 0x00 << 1 << 600;
    QTest::newRow("static 7") << 0x00 << 7 << 2400;
    QTest::newRow("breathing 4") << 0x01 << 4 << 96;
    QTest::newRow("wave 1") << 0x02 << 1 << 10;
    QTest::newRow("wave 4") << 0x02 << 4 << 25;
    QTest::newRow("darken 7") << 0x03 << 7 << 220;
    QTest::newRow("marquee 3") << 0x04 << 3 << 45;
    QTest::newRow("laser 4") << 0x05 << 4 << 35;
    QTest::newRow("raining 7") << 0x09 << 7 << 55;
    QTest::newRow("rainbow 1") << 0x06 << 1 << 7;
    QTest::newRow("rainbow4 6") << 0x0A << 6 << 63;
    QTest::newRow("neon 1") << 0x07 << 1 << 15;
    QTest::newRow("random 5") << 0x08 << 5 << 70;
    QTest::newRow("vortex 2") << 0x0B << 2 << 15;
    QTest::newRow("level 0 does not step") << 0x02 << 0 << 0;
    QTest::newRow("picture type steps as static") << 0x35 << 2 << 900;
    QTest::newRow("none steps as static") << -1 << 4 << 1500;
    QTest::newRow("0x0C steps as static") << 0x0C << 1 << 600;
}

void tst_EffectEngine::intervals()
{
    QFETCH(int, type);
    QFETCH(int, level);
    QFETCH(int, ms);
    QCOMPARE(EffectEngine::intervalMs(type, level), ms);
}

void tst_EffectEngine::rowsAndScripts()
{
    EffectEngine e;
    e.setKeys(smallKeyboard(), 128);
    QCOMPARE(e.marqueeScript(), (std::vector<int>{0, 1, 2, 3, -1, 18, 17, 16, -1, 32, 33, -1}));
    QCOMPARE(int(e.laserEntries().size()), 3);
    QCOMPARE(e.laserEntryText(0), QStringLiteral("003002001000"));
    QCOMPARE(e.laserEntryText(1), QStringLiteral("018017016"));
    QCOMPARE(e.laserEntryText(2), QStringLiteral("033032"));
    QCOMPARE(e.row(e.keyAt(2)), 0);
    QCOMPARE(e.row(e.keyAt(17)), 1);
    QCOMPARE(e.row(e.keyAt(33)), 2);
    QCOMPARE(e.matrixOfCode(0x18), 18);
    QCOMPARE(e.matrixOfCode(0x99), -1);

    // A key whose centre is more than half a key lower starts a new row,
    // also when it is the last key.
    std::vector<Key> keys = row(2);
    keys.push_back({2, 0, 16, 30, 30, 0});
    e.setKeys(keys, 128);
    QCOMPARE(e.marqueeScript(), (std::vector<int>{0, 1, -1, 2, -1}));
}

void tst_EffectEngine::staticLoopStepsThePalette()
{
    EffectEngine e;
    e.setKeys(row(3), 128);
    e.setColorIndex(7);
    e.play(0x00);
    e.setType(0x00);
    const int a = e.fullAlpha();
    QCOMPARE(a, 255);
    const Rgb palette[] = {kRed, kGreen, kYellow, kBlue, {0, 255, 255}, {255, 0, 255}, {255, 255, 255}};
    for (int step = 0; step < 9; ++step) {
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(e.shown(i).color, palette[step % 7]);
            QCOMPARE(e.shown(i).alpha, double(a));
        }
        e.tick();
    }
    // A chosen colour holds still.
    e.setColorIndex(3);
    e.tick();
    QCOMPARE(e.shown(0).color, kBlue);
    // A palette change shows at once.
    e.setPaletteColor(3, {1, 2, 3});
    QCOMPARE(e.shown(2).color, (Rgb{1, 2, 3}));
}

void tst_EffectEngine::breathingAlphaAtLevel7()
{
    EffectEngine e;
    e.setKeys(row(2), 128);
    e.setType(0x01);
    e.setBrightnessLevel(7);
    e.setColorIndex(7);
    e.play(0x01);
    QCOMPARE(e.shown(0).alpha, 0.0);
    for (int count = 1; count <= 101; ++count) {
        e.tick();
        QCOMPARE(e.count(), count);
        const int expected = count <= 50 ? 5 * count : (count == 51 ? 255 : 5 * (102 - count));
        QCOMPARE(e.shown(1).alpha, double(expected));
        QCOMPARE(e.loopIndex(), 0);
    }
    QCOMPARE(e.shown(0).alpha, 5.0);
    e.tick();
    QCOMPARE(e.count(), 0);
    QCOMPARE(e.shown(0).alpha, 0.0);
    QCOMPARE(e.loopIndex(), 1); // the wrap takes the next loop colour
    QCOMPARE(e.shown(0).color, kGreen);
}

void tst_EffectEngine::waveFollowsTheMarqueeScript()
{
    EffectEngine e;
    e.setKeys(smallKeyboard(), 128);
    e.setType(0x02);
    e.setColorIndex(7);
    e.play(0x02);
    QVERIFY(litMatrices(e).empty());
    const int a = e.fullAlpha();
    const int fade = 13; // round(255 / 20)
    const int order[] = {0, 1, 2, 3, 18, 17, 16, 32, 33, 0};
    const int loopAfter[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
    for (int step = 0; step < 10; ++step) {
        e.tick();
        const int i = e.keyAt(order[step]);
        QCOMPARE(e.ownAlpha(i), a);
        // Each key lit before has faded once per step since.
        if (step > 0 && step < 9)
            QCOMPARE(e.ownAlpha(e.keyAt(order[step - 1])), a - fade);
        if (step > 1 && step < 9)
            QCOMPARE(e.ownAlpha(e.keyAt(order[step - 2])), a - 2 * fade);
        // The row ends took the next loop colours: the key lit in a new row
        // shows the colour taken at that row's end.
        QCOMPARE(e.ownColor(i), e.paletteColor(loopAfter[step]));
        QCOMPARE(e.loopIndex(), step < 3 ? 0 : (step < 6 ? 1 : (step < 8 ? 2 : 3)));
    }
}

void tst_EffectEngine::inductionDarkenLightsPressedKeys()
{
    EffectEngine e;
    e.setKeys(row(3), 128);
    e.setType(0x03);
    e.setBrightnessLevel(4);
    e.setColorIndex(7);
    e.play(0x03);
    e.keyPress(1);
    QCOMPARE(e.ownAlpha(1), 146); // round(255 * 4 / 7)
    QCOMPARE(e.ownColor(1), kRed);
    QCOMPARE(e.loopIndex(), 1);
    e.keyPress(2);
    QCOMPARE(e.ownColor(2), kGreen);
    e.tick();
    QCOMPARE(e.ownAlpha(1), 146 - 6); // round(A / 30), A = 165
    e.keyPress(99); // no key there
    QCOMPARE(e.loopIndex(), 2);
    QCOMPARE(litMatrices(e), (std::set<int>{1, 2}));
}

void tst_EffectEngine::marqueeCrossFades()
{
    EffectEngine e;
    e.setKeys(row(9), 128);
    e.setType(0x04);
    e.play(0x04);
    // Start: key at matrix m takes palette colour m mod 7.
    QCOMPARE(e.shown(0).color, kRed);
    QCOMPARE(e.shown(1).color, kGreen);
    QCOMPARE(e.shown(7).color, kRed);
    // Captured: a palette change after the start does not reach it.
    e.setPaletteColor(0, {9, 9, 9});
    e.tick(); // count 0
    QCOMPARE(e.shown(0).color, kRed);
    e.tick(); // count 1: 4/5 of red, 1/5 of green
    QCOMPARE(e.shown(0).color, (Rgb{204, 51, 0}));
    QCOMPARE(e.shown(2).color, (Rgb{204, 204, 51})); // yellow to blue
    e.tick();
    e.tick();
    e.tick(); // count 4
    QCOMPARE(e.shown(0).color, (Rgb{51, 204, 0}));
    e.tick(); // count 5: one colour on
    QCOMPARE(e.shown(0).color, kGreen);
    QCOMPARE(e.shown(6).color, kRed);
    QCOMPARE(e.shown(0).alpha, double(e.fullAlpha()));
    for (int i = 0; i < 29; ++i)
        e.tick();
    QCOMPARE(e.count(), 0);
}

void tst_EffectEngine::laserFromLeftmostAndMiddleKey()
{
    EffectEngine e;
    e.setKeys(row(5), 128);
    e.setType(0x05);
    e.play(0x05);
    // The leftmost key: one run holds only it, the other crosses the row.
    e.keyPress(0);
    QCOMPARE(e.laserRecords(), 1);
    const std::vector<std::set<int>> fromLeft = {{0}, {0}, {0, 1}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}};
    for (const std::set<int> &lit : fromLeft) {
        e.tick();
        QCOMPARE(litMatrices(e), lit);
    }
    QCOMPARE(e.laserRecords(), 1);
    e.tick(); // both runs through: the keys go dark, the record ends
    QVERIFY(litMatrices(e).empty());
    QCOMPARE(e.laserRecords(), 0);
    QCOMPARE(e.ownAlpha(0), 0);

    // A middle key runs both ways at once.
    e.keyPress(2);
    const std::vector<std::set<int>> fromMiddle = {{2}, {2}, {1, 2, 3}, {0, 1, 2, 3, 4}};
    for (const std::set<int> &lit : fromMiddle) {
        e.tick();
        QCOMPARE(litMatrices(e), lit);
    }
    e.tick();
    QVERIFY(litMatrices(e).empty());
    QCOMPARE(e.ownAlpha(e.keyAt(4)), 0);
    QCOMPARE(e.shown(1).alpha, 0.0);
}

void tst_EffectEngine::rainbowsAndHueShift_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::addColumn<Rgb>("left");   // key at the left edge, after one step
    QTest::addColumn<Rgb>("middle"); // key at the middle (t = bands / 2)
    QTest::addColumn<Rgb>("right");
    // 0x06: red, then cyan-ish half way (t 1.5), red again at t 3.
    QTest::newRow("0x06 right") << 0x06 << 1 << Rgb{239, 0, 16} << Rgb{0, 143, 111} << Rgb{239, 0, 16};
    QTest::newRow("0x06 left") << 0x06 << 2 << Rgb{239, 16, 0} << Rgb{0, 111, 143} << Rgb{239, 16, 0};
    // 0x0A: t 2 is blue, t 4 red.
    QTest::newRow("0x0A right") << 0x0A << 1 << Rgb{239, 0, 16} << Rgb{0, 16, 239} << Rgb{239, 0, 16};
    QTest::newRow("0x0A left") << 0x0A << 2 << Rgb{239, 16, 0} << Rgb{16, 0, 239} << Rgb{239, 16, 0};
    QTest::newRow("0x0A other pad index turns right") << 0x0A << 0 << Rgb{239, 0, 16} << Rgb{0, 16, 239}
                                                      << Rgb{239, 0, 16};
}

void tst_EffectEngine::rainbowsAndHueShift()
{
    QFETCH(int, type);
    QFETCH(int, direction);
    QFETCH(Rgb, left);
    QFETCH(Rgb, middle);
    QFETCH(Rgb, right);
    EffectEngine e;
    e.setKeys(row(5), 128); // centres 15 ... 175: t = 0, bands / 4, ...
    e.setType(type);
    e.setDirection(direction);
    e.play(type);
    QCOMPARE(e.shown(0).color, kRed);
    QCOMPARE(e.shown(4).color, kRed);
    const Rgb mid = e.shown(2).color;
    e.tick();
    QCOMPARE(e.shown(0).color, left);
    QCOMPARE(e.shown(4).color, right);
    QCOMPARE(e.shown(2).color, middle);
    if (type == 0x06)
        QCOMPARE(mid, (Rgb{0, 127, 127}));
    else
        QCOMPARE(mid, kBlue);
    // Channels stay within 0 ... 255 however long it runs.
    for (int i = 0; i < 200; ++i)
        e.tick();
    for (int k = 0; k < 5; ++k) {
        const Rgb c = e.shown(k).color;
        QVERIFY(c.r >= 0 && c.r <= 255 && c.g >= 0 && c.g <= 255 && c.b >= 0 && c.b <= 255);
    }
}

void tst_EffectEngine::neonBandEdges()
{
    EffectEngine e;
    e.setKeys(row(1), 128);
    e.setType(0x07);
    e.play(0x07);
    const std::pair<int, Rgb> edges[] = {{0, {255, 0, 0}},   {84, {3, 0, 252}}, {85, {0, 0, 255}},
                                         {169, {0, 252, 3}}, {170, {0, 255, 0}}, {254, {252, 3, 0}}};
    int at = 0;
    for (const auto &[count, color] : edges) {
        while (at < count) {
            e.tick();
            ++at;
        }
        QCOMPARE(e.count(), count);
        QCOMPARE(e.shown(0).color, color);
        QCOMPARE(e.shown(0).alpha, double(e.fullAlpha()));
    }
    e.tick();
    QCOMPARE(e.count(), 0);
    QCOMPARE(e.shown(0).color, kRed);
}

void tst_EffectEngine::randomKeysAreSeeded()
{
    auto run = [](uint32_t seed) {
        EffectEngine e;
        e.setKeys(row(20), 128);
        e.setType(0x08);
        e.seed(seed);
        e.play(0x08);
        std::vector<int> picks;
        for (int step = 0; step < 30; ++step) {
            e.tick();
            for (int i = 0; i < e.keyCount(); ++i) {
                if (e.ownAlpha(i) == e.fullAlpha())
                    picks.push_back(i);
            }
        }
        return picks;
    };
    const std::vector<int> first = run(7);
    QCOMPARE(int(first.size()), 30); // one key at full alpha per step
    QCOMPARE(run(7), first);
    QVERIFY(run(8) != first);
}

void tst_EffectEngine::ripplesFourthReplacesFirst()
{
    EffectEngine e;
    e.setKeys(row(10), 128); // centres at x 15 + 40 i, y 15
    e.setType(0x09);
    e.play(0x09);
    e.keyPress(0);
    e.keyPress(5);
    e.keyPress(9);
    QCOMPARE(e.circles()[0].on && e.circles()[1].on && e.circles()[2].on, true);
    QCOMPARE(e.circles()[1].x, 215);
    QCOMPARE(e.nextCircle(), 0);
    e.keyPress(3); // the oldest ripple makes room
    QCOMPARE(e.circles()[0].x, 135);
    QCOMPARE(e.circles()[0].radius, 0);
    QCOMPARE(e.nextCircle(), 1);

    // The ring lights a key while radius >= d >= radius - 15: the pressed
    // key at once, its neighbours (40 px) at radius 45 only, and the key
    // 80 px off at radius 90.
    e.play(0x09);
    e.keyPress(4);
    e.tick();
    QCOMPARE(litMatrices(e), (std::set<int>{4}));
    e.tick(); // radius 15
    e.tick(); // radius 30
    QCOMPARE(e.ownAlpha(3), 0);
    e.tick(); // radius 45
    QCOMPARE(e.ownAlpha(3), e.fullAlpha());
    QCOMPARE(e.ownAlpha(5), e.fullAlpha());
    // The pressed key was lit again at radius 15 and faded by round(A / 10)
    // twice since.
    QCOMPARE(e.ownAlpha(4), e.fullAlpha() - 2 * 26);
    for (int r = 60; r <= 90; r += 15)
        e.tick();
    QCOMPARE(e.ownAlpha(2), e.fullAlpha());
    QCOMPARE(e.ownAlpha(6), e.fullAlpha());
    // Above 700 the ripple switches off and is zeroed.
    QCOMPARE(e.circles()[0].radius, 105);
    for (int i = 0; i < 39; ++i)
        e.tick();
    QCOMPARE(e.circles()[0].radius, 690);
    QCOMPARE(e.circles()[0].on, true);
    e.tick();
    QCOMPARE(e.circles()[0].on, false);
    QCOMPARE(e.circles()[0].radius, 0);
}

void tst_EffectEngine::vortexRunsThenRing()
{
    // The run keys 0 and 115 at the two ends, 1 and 109 next, the four
    // centre keys (lit by the runs at counts 15 and 16) around (205, 105),
    // and key 60, on no run, 60 px right of the centre.
    std::vector<Key> keys = {{0, 0, 0, 30, 30, 0},       {1, 40, 0, 30, 30, 0},   {115, 370, 170, 30, 30, 0},
                             {109, 330, 170, 30, 30, 0}, {57, 170, 70, 30, 30, 0}, {41, 210, 70, 30, 30, 0},
                             {42, 170, 110, 30, 30, 0},  {58, 210, 110, 30, 30, 0}, {60, 250, 90, 30, 30, 0}};
    EffectEngine e;
    e.setKeys(keys, 128);
    e.setType(0x0B);
    e.play(0x0B);
    QCOMPARE(e.vortexCircle().on, true);
    QCOMPARE(e.vortexCircle().x, 205);
    QCOMPARE(e.vortexCircle().y, 105);
    const int a = e.fullAlpha();
    const int fade = 36; // round(A / 7)
    e.tick(); // count 0: A[0] = 0, B[0] = 115
    QCOMPARE(litMatrices(e), (std::set<int>{0, 115}));
    QCOMPARE(e.loopIndex(), 1); // every step takes the next loop colour
    e.tick(); // count 1: 1 and 109; the first pair fades
    QCOMPARE(e.ownAlpha(e.keyAt(1)), a);
    QCOMPARE(e.ownAlpha(e.keyAt(0)), a - fade);
    for (int c = 2; c < 17; ++c)
        e.tick();
    QCOMPARE(e.ownAlpha(e.keyAt(57)), a - fade); // A[15]
    QCOMPARE(e.ownAlpha(e.keyAt(58)), a);        // B[16]
    QCOMPARE(e.vortexCircle().radius, 0);
    // From count 17 on the ring grows from the centre by 15 a step: the
    // centre keys (28 px away) light again at radius 30, key 60 at 60.
    e.tick(); // count 17, radius 0
    e.tick(); // count 18, radius 15
    QCOMPARE(e.vortexCircle().radius, 30);
    QCOMPARE(e.ownAlpha(e.keyAt(57)), a - 3 * fade);
    e.tick(); // count 19, radius 30
    QCOMPARE(e.ownAlpha(e.keyAt(57)), a);
    QCOMPARE(e.ownAlpha(e.keyAt(41)), a);
    e.tick(); // count 20, radius 45
    QCOMPARE(e.ownAlpha(e.keyAt(60)), 0);
    e.tick(); // count 21, radius 60
    QCOMPARE(e.ownAlpha(e.keyAt(60)), a);
    while (e.count() != 44)
        e.tick();
    QCOMPARE(e.vortexCircle().radius, 15 * (44 - 17));
    e.tick(); // count 44 resets the ring, then the runs start over
    QCOMPARE(e.vortexCircle().radius, 0);
    QCOMPARE(e.count(), 0);
    e.tick();
    QCOMPARE(e.ownAlpha(e.keyAt(0)), e.fullAlpha());
}

void tst_EffectEngine::userPictureColours()
{
    EffectEngine e;
    e.setKeys(row(3), 128);
    e.setType(0x33);
    e.play(0x33);
    // An all-zero picture: black at full alpha, over which the drawing puts
    // only the faint white.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(e.shown(i).color, (Rgb{0, 0, 0}));
        QCOMPARE(e.shown(i).alpha, double(e.fullAlpha()));
    }
    std::vector<int> picture(512, 0);
    picture[4 * 1 + 0] = 0x10;
    picture[4 * 1 + 1] = 10;
    picture[4 * 1 + 2] = 20;
    picture[4 * 1 + 3] = 300; // kept within 0 ... 255
    e.setPicture(2, picture);
    e.setType(0x35);
    QCOMPARE(e.shown(1).color, (Rgb{10, 20, 255}));
    QCOMPARE(e.shown(0).color, (Rgb{0, 0, 0}));
    // A short picture reads as zeros past its end.
    e.setPicture(2, {0, 1, 2});
    QCOMPARE(e.shown(1).color, (Rgb{0, 0, 0}));
    // Types without a drawing rule show nothing.
    e.setType(0x32);
    QCOMPARE(e.shown(0).alpha, 0.0);
    e.setType(-1);
    QCOMPARE(e.shown(0).alpha, 0.0);
}

void tst_EffectEngine::alphaAboveFullScale()
{
    EffectEngine e;
    e.setKeys(row(1), 128);
    e.setType(0x00);
    const std::pair<int, int> levels[] = {{-3, 0},  {0, 0},    {1, 75},  {4, 165},
                                          {7, 255}, {8, 285}, {10, 345}, {2000000000, 45 + 30 * 255}};
    for (const auto &[level, alpha] : levels) {
        e.setBrightnessLevel(level);
        QCOMPARE(e.fullAlpha(), alpha);
        QCOMPARE(e.shown(0).alpha, double(alpha));
    }
}

void tst_EffectEngine::controllerCatchesUpByElapsedTime()
{
    qint64 now = 0;
    EffectControler c;
    c.setClock([&now] { return now; });
    c.setSpeedLevel(1);
    c.play(0x02);
    QCOMPARE(c.interval(), 10);
    QSignalSpy redraws(&c, &EffectControler::shownChanged);
    QSignalSpy steps(&c, &EffectControler::tmrTrigged);
    const qint64 ms = 1000 * 1000;
    // The steps taken once the timer fires at `t`.
    auto firedAt = [&](qint64 t) {
        now = t;
        c.catchUp(now);
        return c.stepsTaken();
    };
    QCOMPARE(firedAt(9 * ms), 0);
    // A timer that came 37 ms late runs the missed steps in one batch and
    // asks for one redraw.
    QCOMPARE(firedAt(47 * ms), 4);
    QCOMPARE(steps.count(), 4);
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(firedAt(1000 * ms), 100);
    // A stall longer than a second is not replayed in full.
    QCOMPARE(firedAt(10000 * ms), 200);
    QCOMPARE(firedAt(now + 10 * ms), 201);
    // A new speed counts from now.
    c.setSpeedLevel(4);
    QCOMPARE(c.interval(), 25);
    QCOMPARE(firedAt(now + 24 * ms), 0);
    QCOMPARE(firedAt(now + 1 * ms), 1);
    // Level 0 does not step at all.
    c.setSpeedLevel(0);
    QCOMPARE(firedAt(now + 5000 * ms), 0);

    // The real timer steps too.
    EffectControler live;
    live.setSpeedLevel(1);
    live.play(0x06);
    QTRY_VERIFY(live.stepsTaken() >= 3);
}

void tst_EffectEngine::controllerReactsToKeysAndSettings()
{
    // Keys handed over as objects, the way the key model does.
    std::vector<std::unique_ptr<QObject>> objects;
    QVariantList keyList;
    for (const Key &k : row(4)) {
        auto o = std::make_unique<QObject>();
        o->setProperty("matrix", k.matrix);
        o->setProperty("x", k.x);
        o->setProperty("y", k.y);
        o->setProperty("width", k.width);
        o->setProperty("height", k.height);
        o->setProperty("keyCode", int(k.factoryCode));
        o->setProperty("name", QStringLiteral("K%1").arg(k.matrix));
        keyList << QVariant::fromValue(o.get());
        objects.push_back(std::move(o));
    }
    keyList << QVariant(42); // not a key: skipped
    EffectControler c;
    c.setKeys(keyList, 128);
    c.initUI();
    QCOMPARE(c.keyCount(), 4);
    QCOMPARE(c.keyName(2), QStringLiteral("K2"));
    QCOMPARE(c.matrixOfKeyCode(6), 2);

    c.setBrightnessLevel(7);
    c.setColorIndex(2);
    c.play(0x03);
    QCOMPARE(c.type(), 0x03);
    c.detectKeyboard(false, 6); // a release
    c.detectKeyboard(true, 99); // not on this keyboard
    QCOMPARE(c.keyColor(2).value(3).toInt(), 0);
    c.detectKeyboard(true, 6);
    QCOMPARE(c.keyColor(2), (QVariantList{255, 255, 0, 255.0}));
    QCOMPARE(c.keyColor(9), QVariantList());

    // play(-1) keeps the drawn type and runs the static timer.
    c.setSpeedLevel(4);
    c.play(-1);
    QCOMPARE(c.type(), 0x03);
    QCOMPARE(c.running(), 0x00);
    QCOMPARE(c.interval(), 1500);

    // Palette and brightness act on what is shown at once.
    c.play(0x00);
    QSignalSpy shown(&c, &EffectControler::shownChanged);
    QVariantList palette = c.palette();
    QCOMPARE(palette.size(), 21);
    palette[6] = 1;
    palette[7] = 2;
    palette[8] = 3;
    c.setPalette(palette);
    QCOMPARE(c.keyColor(0), (QVariantList{1, 2, 3, 255.0}));
    c.setPalette({7, 7}); // too short to reach a colour: nothing changes
    QCOMPARE(c.palette(), palette);
    c.setBrightnessLevel(1);
    QCOMPARE(c.keyColor(0).value(3).toDouble(), 75.0);
    QVERIFY(shown.count() >= 3);

    // Pictures go in and out whole.
    QVariantList picture;
    for (int i = 0; i < 512; ++i)
        picture << (i % 4 == 1 ? 200 : 0);
    c.setPic_03(picture);
    QCOMPARE(c.getPic(3), picture);
    QCOMPARE(c.pic_03(), picture);
    QCOMPARE(c.getPic(6), QVariantList());
    c.setType(0x35);
    QCOMPARE(c.keyColor(1), (QVariantList{200, 0, 0, 75.0}));

    // The effects that recolour the keys at their start say so.
    QSignalSpy picture4(&c, &EffectControler::pictureChged);
    c.play(0x04);
    QCOMPARE(picture4.count(), 1);
    const QVariantList perSlot = picture4.at(0).at(0).toList();
    QCOMPARE(perSlot.size(), 3 * 128);
    QCOMPARE(perSlot.mid(3, 3), (QVariantList{0, 255, 0}));
}

// qmllint learns the native types from a hand-written description; a
// property, method or signal added to a class and not to the description
// (or the reverse) would make the lint wrong.
void tst_EffectEngine::qmlDescriptionMatchesTheClasses()
{
    QFile file(QStringLiteral(ZR_PREVIEW_QMLTYPES));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList components = text.split(QStringLiteral("Component {")).mid(1);
    QCOMPARE(components.size(), 2);

    auto described = [](const QString &component, const QString &kind) {
        QStringList names;
        const QRegularExpression entry(kind + QStringLiteral(R"re(\s*\{\s*name:\s*"(\w+)")re"));
        for (auto it = entry.globalMatch(component); it.hasNext();)
            names << it.next().captured(1);
        names.sort();
        return names;
    };
    auto declared = [](const QMetaObject &meta, QMetaMethod::MethodType type) {
        QStringList names;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod m = meta.method(i);
            if (m.methodType() == type && (type == QMetaMethod::Signal || m.access() == QMetaMethod::Public))
                names << QString::fromLatin1(m.name());
        }
        names.sort();
        return names;
    };
    auto properties = [](const QMetaObject &meta) {
        QStringList names;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            names << QString::fromLatin1(meta.property(i).name());
        names.sort();
        return names;
    };
    const QMetaObject *classes[] = {&EffectControler::staticMetaObject, &KeyGlowLayer::staticMetaObject};
    for (int c = 0; c < 2; ++c) {
        const QMetaObject &meta = *classes[c];
        QVERIFY2(components[c].contains(QStringLiteral("name: \"%1\"").arg(QLatin1String(meta.className()))),
                 meta.className());
        QCOMPARE(described(components[c], QStringLiteral("Property")), properties(meta));
        QCOMPARE(described(components[c], QStringLiteral("Signal")), declared(meta, QMetaMethod::Signal));
        QCOMPARE(described(components[c], QStringLiteral("Method")), declared(meta, QMetaMethod::Method));
    }
}

QTEST_GUILESS_MAIN(tst_EffectEngine)
#include "tst_effect_engine.moc"
