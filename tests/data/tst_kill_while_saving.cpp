// The program killed (SIGKILL) while it saves a profile, exports one or saves
// a macro leaves the old or the new file, never a damaged one: a helper saves
// in a loop and is killed at random points, many times.
#include "data/macro_library.h"
#include "data/profile_stores.h"
#include "data/read_only_ini.h"
#include "data/safe_file.h"
#include "data_fixture.h"
#include "save_generations.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

namespace {

constexpr int kKills = 25;
constexpr int kMaxDelayMs = 60;

// The generation a profile file holds when it is whole and of one generation
// alone; -1 otherwise.
int profileGeneration(const QString &path)
{
    const ReadOnlyIni ini(path);
    if (!ini.isWellFormed(QFileInfo(path).absolutePath()))
        return -1;
    const int generation = ini.value(QStringLiteral("color/generation")).toInt();
    for (int m = 0; m < generations::kKeys; ++m)
        if (ini.value(QStringLiteral("keydefine0/%1").arg(m)).toStringList()
            != QStringList{QString::number(generation), QString::number(m)})
            return -1;
    const QStringList picture = ini.value(QStringLiteral("userPicture/0")).toStringList();
    if (picture.size() != 256 + generation % 256 || picture.count(QString::number(generation)) != picture.size())
        return -1;
    return generation;
}

int macroGeneration(const DataPaths &paths)
{
    const ReadOnlyIni ini(paths.macroFile(generations::kMacroName));
    if (!ini.isWellFormed(paths.macroDir()))
        return -1;
    MacroLibrary library(paths);
    const QStringList lines = library.loadMacroIni(generations::kMacroName);
    if (lines.isEmpty())
        return -1;
    const int generation = lines.first().section(QLatin1Char(' '), 0, 0).toInt();
    if (lines != generations::macroLines(generation))
        return -1;
    // The library still lists exactly this macro; a leftover partial file
    // must not show up as one.
    return library.getMacroIniNames() == QStringList{generations::kMacroName + QStringLiteral(".bin")}
        ? generation : -1;
}

} // namespace

class TestKillWhileSaving : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomPoints_data();
    void killedAtRandomPoints();
};

void TestKillWhileSaving::killedAtRandomPoints_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("profile and export") << "profile";
    QTest::newRow("macro") << "macro";
}

void TestKillWhileSaving::killedAtRandomPoints()
{
    QFETCH(QString, kind);
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("kill points from seed %u", seed);
    QRandomGenerator random(seed);
    DataFixture f;
    const DataPaths &paths = f.paths();
    {
        QSettings first(paths.profileFile(1), QSettings::IniFormat);
        generations::fillProfile(first, 0);
    }
    MacroLibrary(paths).createMacroIni();
    QVERIFY(MacroLibrary(paths).saveMacroIni(generations::kMacroName, generations::macroLines(0), {}));

    int lastGeneration = 0;
    int advanced = 0;
    int emptyLocks = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(ZR_SAVE_LOOP), {paths.base(), kind});
        QVERIFY(saver.waitForStarted(10000));
        // Killed only once it is saving.
        QVERIFY(saver.waitForReadyRead(30000));
        QThread::msleep(random.bounded(kMaxDelayMs));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QString exported = paths.base() + QStringLiteral("/exported.pf");
        for (const QString &path : {paths.profileFile(1), exported, paths.macroFile(generations::kMacroName)})
            DataFixture::readAsNewRun(path);
        const int generation = kind == "profile" ? profileGeneration(paths.profileFile(1)) : macroGeneration(paths);
        QVERIFY2(generation >= 0, qPrintable(QStringLiteral("damaged after kill %1").arg(kill)));
        if (kind == "profile") {
            QVERIFY2(profileGeneration(exported) >= 0, qPrintable(QStringLiteral("export damaged after kill %1").arg(kill)));
        }
        // A kill that landed while QSettings wrote its lock file leaves it
        // empty; the next start removes it, so no save waits for it to go
        // stale.
        emptyLocks += SafeFile::removeLeftovers(paths.settingDir()) + SafeFile::removeLeftovers(paths.macroDir());
        // A lock that names its dead owner is stale at once and may stay.
        for (const QString &folder : {paths.settingDir(), paths.macroDir()})
            for (const QFileInfo &lock : QDir(folder).entryInfoList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden))
                QVERIFY2(lock.size() > 0, qPrintable(lock.filePath()));
        advanced += generation != lastGeneration ? 1 : 0;
        lastGeneration = generation;
    }
    // The helper got to save between the kills, so the kills met it saving.
    QVERIFY(advanced > 0);
    qInfo("%d kills, the file moved on %d times; %d empty locks removed", kKills, advanced, emptyLocks);
}

QTEST_GUILESS_MAIN(TestKillWhileSaving)
#include "tst_kill_while_saving.moc"
