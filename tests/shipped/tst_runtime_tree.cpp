// The build step that brings the runtime tree up to date
// (cmake/ZrRuntimeTree.cmake, run here exactly as the build runs it) on a
// private copy of the shipped tree: the user's profiles, configuration and
// macros survive a rebuild after every shipped source changed, and the
// shipped read-only files are refreshed.

#include "data/data_paths.h"
#include "data/macro_library.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file under `root`, relative path → content.
QMap<QString, QByteArray> snapshot(const QString &root, const QString &under = QString())
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root + QLatin1Char('/') + under, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

bool copyTree(const QString &from, const QString &to)
{
    const QMap<QString, QByteArray> files = snapshot(from);
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString target = to + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(from + QLatin1Char('/') + it.key(), target))
            return false;
    }
    return !files.isEmpty();
}

bool isUserFile(const QString &rel)
{
    static const QRegularExpression user(
        QStringLiteral("^modules/(macro/.*|setting/(p[0-9]+|apConfig)\\.bin)$"));
    return user.match(rel).hasMatch();
}

} // namespace

class TestRuntimeTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userFilesSurviveARebuild();
    void missingProfileAndConfigurationAreLaidOut();

private:
    bool runStep();

    QTemporaryDir dir;
    QString shipped;
    QString runtime;
};

void TestRuntimeTree::initTestCase()
{
    QVERIFY(dir.isValid());
    shipped = dir.filePath(QStringLiteral("shipped"));
    runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(copyTree(QStringLiteral(ZR_SHIPPED_DIR), shipped));
}

bool TestRuntimeTree::runStep()
{
    QProcess step;
    step.setProcessChannelMode(QProcess::MergedChannels);
    step.start(QStringLiteral(ZR_CMAKE_COMMAND),
               {QStringLiteral("-DSHIPPED=") + shipped, QStringLiteral("-DRUNTIME=") + runtime,
                QStringLiteral("-P"), QStringLiteral(ZR_RUNTIME_TREE_SCRIPT)});
    if (!step.waitForFinished(60000) || step.exitStatus() != QProcess::NormalExit
        || step.exitCode() != 0) {
        qWarning() << step.readAll();
        return false;
    }
    return true;
}

void TestRuntimeTree::userFilesSurviveARebuild()
{
    QVERIFY(runStep());
    // The first run lays out the whole shipped state.
    QCOMPARE(snapshot(runtime), snapshot(shipped));

    // The user works with the program: a profile and the configuration
    // change, one macro is renamed and another deleted.
    const DataPaths paths(runtime + QStringLiteral("/modules"));
    {
        QSettings profile(paths.profileFile(1), QSettings::IniFormat);
        profile.setValue(QStringLiteral("color/ledType"), QVariantList{9, 8, 7, 6, 5, 4, 3});
        QSettings config(paths.apConfigFile(), QSettings::IniFormat);
        config.setValue(QStringLiteral("common/skin"), 2);
    }
    MacroLibrary macros(paths);
    const QStringList before = macros.getMacroIniNames();
    QVERIFY(before.size() >= 2);
    QVERIFY(macros.renameMacroIniFile(QString(before.at(0)).remove(QStringLiteral(".bin")),
                                      QStringLiteral("My first macro")));
    QVERIFY(macros.deleteMacroIni(QString(before.at(1)).remove(QStringLiteral(".bin"))));
    QMap<QString, QByteArray> userBefore;
    const QMap<QString, QByteArray> all = snapshot(runtime);
    for (auto it = all.begin(); it != all.end(); ++it)
        if (isUserFile(it.key()))
            userBefore.insert(it.key(), it.value());

    // Every shipped source changes (a git pull touching them all).
    QMap<QString, QByteArray> shippedNow = snapshot(shipped);
    for (auto it = shippedNow.begin(); it != shippedNow.end(); ++it) {
        it.value().append("\n; changed upstream\n");
        QFile f(shipped + QLatin1Char('/') + it.key());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(it.value()), it.value().size());
    }

    QVERIFY(runStep());

    QMap<QString, QByteArray> userAfter;
    const QMap<QString, QByteArray> after = snapshot(runtime);
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (isUserFile(it.key()))
            userAfter.insert(it.key(), it.value());
        else
            QVERIFY2(it.value() == shippedNow.value(it.key()), qPrintable(it.key()));
    }
    QCOMPARE(userAfter, userBefore);
    QVERIFY(!QFile::exists(paths.macroFile(QString(before.at(0)).remove(QStringLiteral(".bin")))));
    QVERIFY(!QFile::exists(paths.macroFile(QString(before.at(1)).remove(QStringLiteral(".bin")))));
    // Every read-only shipped file is there and refreshed.
    for (auto it = shippedNow.begin(); it != shippedNow.end(); ++it)
        if (!isUserFile(it.key()))
            QVERIFY2(after.contains(it.key()), qPrintable(it.key()));
}

void TestRuntimeTree::missingProfileAndConfigurationAreLaidOut()
{
    // A profile or configuration file that is missing would read as a
    // profile without a single value; it comes back as the shipped file. An
    // emptied macro library stays empty.
    const DataPaths paths(runtime + QStringLiteral("/modules"));
    QVERIFY(QFile::remove(paths.profileFile(3)));
    QVERIFY(QFile::remove(paths.apConfigFile()));
    QDir(paths.macroDir()).removeRecursively();
    QVERIFY(QDir().mkpath(paths.macroDir()));

    QVERIFY(runStep());

    const QMap<QString, QByteArray> shippedNow = snapshot(shipped);
    const QString p3 = QStringLiteral("modules/setting/p3.bin");
    const QString config = QStringLiteral("modules/setting/apConfig.bin");
    QCOMPARE(snapshot(runtime).value(p3), shippedNow.value(p3));
    QCOMPARE(snapshot(runtime).value(config), shippedNow.value(config));
    QVERIFY(snapshot(runtime, QStringLiteral("modules/macro")).isEmpty());
}

QTEST_GUILESS_MAIN(TestRuntimeTree)
#include "tst_runtime_tree.moc"
