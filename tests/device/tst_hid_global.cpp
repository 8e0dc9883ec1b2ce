// One thread at a time inside hidapi's process-wide state: the simulated
// keyboard notices two such calls at once, and the device layer never makes
// them, even with discovery, command reads, pool writes and the listener
// running together.
#include "device/hid_global.h"
#include "sim_fixture.h"

#include <QtTest>

#include <hidapi.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace fixture;

namespace {

using Step = std::function<void()>;

// Runs `a` on a thread of its own and `b` on another, each `rounds` times,
// both starting together.
void runTogether(const Step &a, const Step &b, int rounds)
{
    std::atomic<int> ready{0};
    auto loop = [&](const Step &step) {
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        for (int i = 0; i < rounds; ++i)
            step();
    };
    std::thread first(loop, std::cref(a));
    std::thread second(loop, std::cref(b));
    first.join();
    second.join();
}

void enumerateDirectly()
{
    hid_free_enumeration(hid_enumerate(0, 0));
}

void enumerateGuarded()
{
    hidglobal::freeEnumeration(hidglobal::enumerate(0, 0));
}

bool involves(const std::vector<hidsim::Overlap> &seen, const std::string &function)
{
    return std::any_of(seen.begin(), seen.end(), [&](const hidsim::Overlap &o) {
        return o.running == function || o.entering == function;
    });
}

} // namespace

class TestHidGlobal : public QObject
{
    Q_OBJECT

private slots:
    // An overlap aborts the process with both calls named, unless a test
    // only wants them noted.
    void init() { hidsim::reset(); }
    void cleanup() { hidsim::setAbortOnOverlap(true); }

    void simulatedBusCatchesOverlaps_data();
    void simulatedBusCatchesOverlaps();
    void guardedCallsTakeTurns();
    void deviceLayerTakesTurns();
};

void TestHidGlobal::simulatedBusCatchesOverlaps_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<Step>("call");
    const auto openClose = [](hid_device *(*open)()) {
        return Step([open] { hid_close(open()); });
    };
    QTest::newRow("init") << "hid_init" << Step([] { hid_init(); });
    QTest::newRow("exit") << "hid_exit" << Step([] { hid_exit(); });
    QTest::newRow("enumerate") << "hid_enumerate" << Step(enumerateDirectly);
    QTest::newRow("free enumeration") << "hid_free_enumeration"
                                      << Step([] { hid_free_enumeration(nullptr); });
    QTest::newRow("open path") << "hid_open_path"
                               << openClose([] { return hid_open_path("sim-hidraw0"); });
    QTest::newRow("open") << "hid_open"
                          << openClose([] { return hid_open(hidsim::kVendorId, hidsim::kProductId, nullptr); });
    QTest::newRow("close") << "hid_close" << Step([] { hid_close(nullptr); });
    QTest::newRow("error") << "hid_error" << Step([] { hid_error(nullptr); });
}

// The detector itself: the raw functions called from two threads at once.
void TestHidGlobal::simulatedBusCatchesOverlaps()
{
    QFETCH(QString, function);
    QFETCH(Step, call);
    hidsim::setAbortOnOverlap(false);
    runTogether(call, enumerateDirectly, 200);
    const auto seen = hidsim::overlaps();
    QVERIFY(!seen.empty());
    QVERIFY2(involves(seen, function.toStdString()), qPrintable(function));

    // The same calls on one thread are no overlap.
    hidsim::reset();
    for (int i = 0; i < 50; ++i) {
        call();
        enumerateDirectly();
    }
    QVERIFY(hidsim::overlaps().empty());
}

void TestHidGlobal::guardedCallsTakeTurns()
{
    const Step openClose = [] { hidglobal::close(hidglobal::openPath("sim-hidraw0")); };
    runTogether(openClose, enumerateGuarded, 200);  // an overlap would abort here
    QCOMPARE(callsOf("hid_open_path").size(), std::size_t(200));
    QCOMPARE(callsOf("hid_enumerate").size(), std::size_t(200));
    QCOMPARE(hidsim::openHandleCount(), 0);
}

// Discovery on one thread, command reads on this one, writes on the pool and
// the listener reopening its interface for every event, all at once; an
// overlap would abort the process.
void TestHidGlobal::deviceLayerTakesTurns()
{
    Host host;
    auto worker = discoveredWorker();
    worker->setOwner(&host);
    worker->swichCurDevice(0);
    const QList<CatalogEntry> catalog{{hidsim::kVendorId, hidsim::kProductId, 0xFF01, 0x0001,
                                       0xFF02, 0x0001, QStringLiteral("ZR770"), 64}};

    std::atomic<bool> commandsDone{false};
    std::thread discovery([&] {
        while (!commandsDone.load()) {
            worker->updateDevices(catalog);
            hidsim::pushEvent(std::vector<std::uint8_t>(kEventReportSize, 1));
        }
    });
    std::vector<int> written, read;
    for (uchar profile = 0; profile < 20; ++profile) {
        worker->hid_21H_SetCurrentProfile(profile % 10);
        uchar answer = 0xFF;
        worker->hid_A1H_GetCurrentProfile(answer);
        written.push_back(profile % 10);
        read.push_back(answer);
    }
    commandsDone = true;
    discovery.join();
    QCOMPARE(read, written);
    worker->waitForWrites();
    // They did run side by side: discovery kept calling in, the listener took events.
    QVERIFY(callsOf("hid_enumerate").size() > 20);
    QTRY_VERIFY(host.refreshes > 0);
    worker->stopListening();
}

QTEST_GUILESS_MAIN(TestHidGlobal)
#include "tst_hid_global.moc"
