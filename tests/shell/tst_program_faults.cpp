// The real program against a keyboard that never answers: start-up makes a
// bounded number of reports, each of which ends with the USB timeout, and the
// window comes up; the program stays usable and quits normally.
#include "program_runner.h"

#include <QRegularExpression>
#include <QtTest>

using program::Runner;

class TestProgramFaults : public QObject
{
    Q_OBJECT

private slots:
    void silentKeyboardAtStartUp();
};

void TestProgramFaults::silentKeyboardAtStartUp()
{
    // The simulated USB timeout, shortened from the kernel's 5000 ms.
    constexpr int kStallMs = 400;
    Runner run(QStringLiteral(ZR770_SIM));
    QVERIFY(run.ready);
    QVERIFY(run.start({QStringLiteral("--silent=%1").arg(kStallMs)}));
    const QString shown = run.waitFor(QStringLiteral("first frame shown after"), 60000);
    QVERIFY2(!shown.isEmpty(), qPrintable(run.output()));
    const QStringList calls = run.calls();
    const QStringList stalled = calls.filter(QRegularExpression(
        QStringLiteral(" hid_(send_feature_report|get_feature_report|write) .*path=sim-hidraw0 result=-1 ")));
    // Discovery asks for the firmware version and the active profile, the
    // scene's start for the lighting and the version again: start-up lasts at
    // most this many USB timeouts longer than with a keyboard that answers.
    constexpr int kMaxStartUpReports = 4;
    QVERIFY2(stalled.size() <= kMaxStartUpReports, qPrintable(stalled.join(QLatin1Char('\n'))));
    static const QRegularExpression ms(QStringLiteral("after (\\d+) ms"));
    qInfo("start-up with a silent keyboard: %lld reports waited %d ms each; first frame after %s ms",
          qlonglong(stalled.size()), kStallMs, qPrintable(ms.match(shown).captured(1)));
    run.send("quit");
    QVERIFY(run.finish());
    QVERIFY2(run.process.exitStatus() == QProcess::NormalExit && run.process.exitCode() == 0,
             qPrintable(run.output()));
}

QTEST_GUILESS_MAIN(TestProgramFaults)
#include "tst_program_faults.moc"
