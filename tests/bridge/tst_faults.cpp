// Faults of the keyboard in the middle of what the view sends, through the
// view's slots, the worker and the simulated keyboard: the keyboard unplugged
// or a report refused at every report of a multi-command sequence, and a
// keyboard that never answers at start-up. Afterwards the link is free, the
// profile file holds what the view stored, and the next command works.
#include "bridge_fixture.h"

#include <QElapsedTimer>

using namespace fixture;

namespace {

struct Sequence
{
    QVariantList palette;
    QVariantList picture;
    QList<int> lighting;
    QVariantList matrix;
};

Sequence sampleSequence()
{
    Sequence s;
    for (int i = 0; i < 21; ++i)
        s.palette.append(12 * i);
    for (int k = 0; k < 512; ++k)
        s.picture.append((k * 5) % 256);
    s.lighting = {4, 3, 2, 1, 5, 3, 1};
    for (int k = 0; k < 256; ++k)
        s.matrix.append((k * 3) % 200);
    return s;
}

// The commands one apply of the lighting and key pages sends: the palette
// (30H), a user picture in four planes (12H), the lighting type (08H) and the
// key assignments in two halves (0CH, 0DH).
void send(myQQuickView &view, const Sequence &s)
{
    view.ui_30H_SetColor(s.palette);
    view.ui_12H_SetUserPicture(1, 0, s.picture);
    const QList<int> &l = s.lighting;
    view.ui_08H_SetLEDType(l[0], l[1], l[2], l[3], l[4], l[5], l[6]);
    view.ui_0C0DH_SetKeyMatrix(s.matrix);
}

int reportCallCount()
{
    int n = 0;
    for (const hidsim::Call &c : hidsim::calls())
        if (c.path == "sim-hidraw0"
            && (c.function == "hid_send_feature_report" || c.function == "hid_get_feature_report"
                || c.function == "hid_write" || c.function == "hid_read_timeout"))
            ++n;
    return n;
}

// What the view stored is in the profile file, whatever reached the keyboard.
void verifyStored(World &world, const Sequence &s)
{
    QCOMPARE(toInts(world.storedInFile(1, "color/color").toList()), toInts(s.palette));
    QCOMPARE(toInts(world.storedInFile(1, "userPicture/1").toList()), toInts(s.picture));
    QCOMPARE(toInts(world.storedInFile(1, "color/ledType").toList()), s.lighting);
    for (int m : {0, 63, 64, 127})
        QCOMPARE(toInts(world.storedInFile(1, QStringLiteral("keydefine0/%1").arg(m)).toList()),
                 toInts(s.matrix.mid(2 * m, 2)));
}

// The link is free and the keyboard takes the next command: a write, then a
// read of what it wrote, each of which must take the link.
void verifyNextCommandWorks(World &world)
{
    // No handle is left open behind the listener's.
    world.worker->waitForWrites();
    world.worker->stopListening();
    QCOMPARE(hidsim::openHandleCount(), 0);
    if (!hidsim::isPlugged())
        hidsim::plug();
    hidsim::setFaults({});
    discoverDevices(*world.worker, {});
    world.view->ui_08H_SetLEDType(9, 8, 7, 6, 5, 4, 3);
    uchar t = 0, b = 0, s = 0, d = 0, c = 0, bl0 = 0, bl1 = 0;
    QVERIFY(world.worker->hid_88H_GetLEDType(t, b, s, d, c, bl0, bl1));
    QCOMPARE(QList<int>({t, b, s, d, c, bl0, bl1}), QList<int>({9, 8, 7, 6, 5, 4, 3}));
    const hidsim::Firmware fw = hidsim::firmware();
    QCOMPARE(QList<int>(fw.ledType.begin(), fw.ledType.end()), QList<int>({9, 8, 7, 6, 5, 4, 3}));
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void faultAtEveryReportOfASequence_data();
    void faultAtEveryReportOfASequence();
    void refusedReportInAReadsDataPhase();
    void silentKeyboardAtStartUp();
};

void TestFaults::faultAtEveryReportOfASequence_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::newRow("keyboard unplugged") << true;
    QTest::newRow("report refused") << false;
}

void TestFaults::faultAtEveryReportOfASequence()
{
    QFETCH(bool, unplug);
    const Sequence s = sampleSequence();
    int total = 0;
    {
        World world;
        send(world.start(), s);
        world.worker->waitForWrites();
        total = reportCallCount();
        QVERIFY2(total >= 20, "the sequence sends its commands with their data phases");
    }
    qInfo("a fault at each of the sequence's %d report calls", total);
    for (int at = 1; at <= total; ++at) {
        World world;
        myQQuickView &view = world.start();
        hidsim::Faults faults;
        (unplug ? faults.unplugAfterReport : faults.refuseReportAt) = at;
        hidsim::setFaults(faults);
        send(view, s);
        world.worker->waitForWrites();
        if (unplug)
            QVERIFY2(!hidsim::isPlugged(), qPrintable(QStringLiteral("fault at report %1").arg(at)));
        verifyStored(world, s);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("stored values lost with a fault at report %1").arg(at)));
        verifyNextCommandWorks(world);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("no command after a fault at report %1").arg(at)));
    }
}

void TestFaults::refusedReportInAReadsDataPhase()
{
    // A read of the first half of the key matrix: the command report, the
    // answer and the input reports of its data phase. Whichever is refused,
    // the read fails as a whole and the next one works.
    hidsim::Firmware fw;
    for (int i = 0; i < 256; ++i)
        fw.keyMatrix[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    int total = 0;
    {
        World world;
        world.start();
        hidsim::setFirmware(fw);
        std::array<uchar, 128> half{};
        world.worker->hid_8CH_GetKeyMatrix_1(half.data());
        total = reportCallCount();
        QVERIFY(total >= 3);
    }
    for (int at = 1; at <= total; ++at) {
        World world;
        world.start();
        hidsim::setFirmware(fw);
        hidsim::Faults faults;
        faults.refuseReportAt = at;
        hidsim::setFaults(faults);
        std::array<uchar, 128> half{};
        world.worker->hid_8CH_GetKeyMatrix_1(half.data());
        hidsim::setFaults({});
        half.fill(0);
        world.worker->hid_8CH_GetKeyMatrix_1(half.data());
        for (int i = 0; i < 128; ++i)
            QCOMPARE(int(half[i]), int(fw.keyMatrix[i]));
        verifyNextCommandWorks(world);
    }
}

void TestFaults::silentKeyboardAtStartUp()
{
    // Each report of a keyboard that never answers waits the USB timeout (here
    // shortened) and fails. Start-up sends a bounded number of them, stops
    // there, and its time is that number of timeouts.
    constexpr int kStallMs = 150;
    World world;
    world.start(false);
    hidsim::Faults silent;
    silent.stallReportsMs = kStallMs;
    hidsim::setFaults(silent);
    QElapsedTimer clock;
    clock.start();
    discoverDevices(*world.worker, world.view->productNames());
    world.view->syncFW();
    const qint64 took = clock.elapsed();
    int stalled = 0;
    for (const hidsim::Call &c : hidsim::calls())
        stalled += c.path == "sim-hidraw0" && c.result < 0 ? 1 : 0;
    // The version and the active profile are asked for; nothing else waits.
    QCOMPARE(stalled, 2);
    qInfo("start-up against a silent keyboard: %d stalled reports, %lld ms with %d ms each",
          stalled, took, kStallMs);
    verifyNextCommandWorks(world);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
