// The program as a system installs it: `cmake --install` into a staging
// folder, then the installed program (its simulated-keyboard build, put
// beside the real one) started through a launcher link by a user who cannot
// write to the install folder. The user's data is laid out in the user's own
// data folder, a change lands there, everything shipped is still found, and
// the install folder is untouched.
#include "program_runner.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using program::Runner;

namespace {

constexpr uid_t kNobody = 65534;

// Every entry under `root` with its kind, mode and content hash.
QMap<QString, QString> fingerprint(const QString &root)
{
    QMap<QString, QString> out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString print = QString::number(int(info.permissions()), 16);
        if (info.isSymLink()) {
            print += QStringLiteral(" link ") + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                print += QStringLiteral(" ")
                         + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        }
        out.insert(QDir(root).relativeFilePath(path), print);
    }
    return out;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "Key=value" lines of a desktop entry (its values hold semicolons, which
// QSettings would read as comments).
QMap<QString, QString> desktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    for (const QByteArray &line : contentOf(path).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            keys.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return keys;
}

bool setOwner(const QString &path, uid_t uid)
{
    return ::chown(QFile::encodeName(path).constData(), uid, uid) == 0;
}

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installsInTheUsualPlaces_data();
    void installsInTheUsualPlaces();
    void desktopEntryNamesTheLauncherAndIcon();
    void readOnlyInstallKeepsTheUsersDataInTheUsersFolder();
    void cleanupTestCase();

private:
    QTemporaryDir staging;
    QString prefix;
    QString appFolder;
    bool madeReadOnly = false;
};

void TestInstalled::initTestCase()
{
    QVERIFY(staging.isValid());
    // Another user must be able to reach the installed files.
    QFile::setPermissions(staging.path(), QFile::permissions(staging.path()) | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup);
    prefix = staging.filePath(QStringLiteral("usr"));
    appFolder = prefix + QStringLiteral("/lib/zr770");

    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(ZR_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(ZR_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
}

void TestInstalled::installsInTheUsualPlaces_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sameAs");  // a source file it is a copy of, or empty

    QTest::newRow("program") << "lib/zr770/zr770" << "";
    QTest::newRow("sound module") << "lib/zr770/zr770-sound.so" << "";
    QTest::newRow("definitions") << "lib/zr770/modules/setting/HWDef.bin"
                                 << ZR_SOURCE_DIR "/modules/setting/HWDef.bin";
    QTest::newRow("factory profile") << "lib/zr770/modules/setting/pD.bin"
                                     << ZR_SOURCE_DIR "/modules/setting/pD.bin";
    QTest::newRow("profile 10") << "lib/zr770/modules/setting/p10.bin"
                                << ZR_SOURCE_DIR "/modules/setting/pD.bin";
    QTest::newRow("macro library") << "lib/zr770/modules/macro/Macro. 001.bin"
                                   << ZR_SOURCE_DIR "/modules/macro/Macro. 001.bin";
    QTest::newRow("language pack") << "lib/zr770/modules/i18n/lang_031000.ini"
                                   << ZR_SOURCE_DIR "/modules/i18n/lang_031000.ini";
    QTest::newRow("skin") << "lib/zr770/modules/img/skin1/logo.ico" << "";
    QTest::newRow("sound") << "lib/zr770/modules/media/01.wav" << "";
    QTest::newRow("font") << "lib/zr770/IRANSansX-Regular.ttf" << "";
    QTest::newRow("desktop entry") << "share/applications/zr770.desktop"
                                   << ZR_SOURCE_DIR "/resources/desktop/zr770.desktop";
    QTest::newRow("udev rule") << "lib/udev/rules.d/70-zr770.rules"
                               << ZR_SOURCE_DIR "/resources/udev/70-zr770.rules";
    QTest::newRow("copyright") << "share/doc/zr770/copyright"
                               << ZR_SOURCE_DIR "/resources/debian/copyright";
    QTest::newRow("licence") << "share/doc/zr770/LICENSE" << ZR_SOURCE_DIR "/LICENSE";
    QTest::newRow("font licence") << "share/doc/zr770/IRANSansX-Regular.ttf.copyright" << "";
}

void TestInstalled::installsInTheUsualPlaces()
{
    QFETCH(QString, path);
    QFETCH(QString, sameAs);
    const QString installed = prefix + QLatin1Char('/') + path;
    QVERIFY2(QFileInfo(installed).isFile(), qPrintable(installed));
    QVERIFY(QFileInfo(installed).size() > 0);
    if (!sameAs.isEmpty())
        QCOMPARE(contentOf(installed), contentOf(sameAs));
    // Nothing in the install is writable by anyone but its owner.
    QVERIFY(!(QFile::permissions(installed) & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
}

void TestInstalled::desktopEntryNamesTheLauncherAndIcon()
{
    const QMap<QString, QString> entry = desktopEntry(prefix + QStringLiteral("/share/applications/zr770.desktop"));
    // The launcher on the PATH is a link to the program in its folder.
    const QFileInfo launcher(prefix + QStringLiteral("/bin/") + entry.value(QStringLiteral("Exec")));
    QVERIFY(launcher.isSymLink());
    QCOMPARE(launcher.canonicalFilePath(), QFileInfo(appFolder + QStringLiteral("/zr770")).canonicalFilePath());
    QVERIFY(launcher.isExecutable());

    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY(!icon.isEmpty());
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix).arg(side).arg(icon);
        QImageReader reader(file);
        QCOMPARE(reader.size(), QSize(side, side));
    }
}

void TestInstalled::readOnlyInstallKeepsTheUsersDataInTheUsersFolder()
{
    // The simulated-keyboard build of the program, installed beside the real
    // one and started through a launcher link as the real one is.
    const QString sim = appFolder + QStringLiteral("/zr770-sim");
    QVERIFY(QFile::copy(QStringLiteral(ZR770_SIM), sim));
    QVERIFY(QFile::setPermissions(sim, QFile::permissions(QStringLiteral(ZR770_SIM))));
    QVERIFY(QFile::link(QStringLiteral("../lib/zr770/zr770-sim"), prefix + QStringLiteral("/bin/zr770-sim")));

    Runner run(Runner::InPlace{}, prefix + QStringLiteral("/bin/zr770-sim"));
    QVERIFY(run.ready);
    const QString home = run.root.path() + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(home));
    QFile::setPermissions(run.root.path(), QFile::permissions(run.root.path()) | QFileDevice::ReadOther
                                               | QFileDevice::ExeOther);
    if (::geteuid() == 0) {
        // Root writes anywhere: the program runs as nobody instead.
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("setpriv is missing: cannot run the program as another user");
        QVERIFY(setOwner(home, kNobody) && setOwner(run.runtime, kNobody));
        QVERIFY(setOwner(run.elsewhere, kNobody));
        run.launcher = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kNobody),
                                   QStringLiteral("--regid=%1").arg(kNobody), QStringLiteral("--clear-groups")};
    } else {
        QDirIterator it(appFolder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList folders{appFolder};
        while (it.hasNext())
            folders << it.next();
        for (const QString &folder : folders)
            QFile::setPermissions(folder, QFile::permissions(folder) & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser));
        madeReadOnly = true;
    }
    // The default data folder: ~/.local/share.
    run.extraEnvironment.insert(QStringLiteral("HOME"), home);
    run.extraEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), QString());
    const QMap<QString, QString> installBefore = fingerprint(appFolder);

    QVERIFY(run.start());
    QVERIFY2(!run.waitFor("scene call: run").isEmpty(), qPrintable(run.output()));
    const QString hardware = run.waitFor("hardware: layout");
    QVERIFY2(!hardware.isEmpty() && !hardware.endsWith(" 0 profiles"), qPrintable(run.output()));

    // The user's folder, laid out from the shipped files.
    const QString user = home + QStringLiteral("/.local/share/zr770/modules");
    for (int n = 1; n <= 10; ++n) {
        const QFileInfo profile(user + QStringLiteral("/setting/p%1.bin").arg(n));
        QVERIFY2(profile.isFile() && !profile.isSymLink(), qPrintable(profile.filePath()));
    }
    QVERIFY(QFileInfo(user + QStringLiteral("/setting/apConfig.bin")).isFile());
    QCOMPARE(QDir(user + QStringLiteral("/macro")).entryList(QDir::Files),
             QDir(appFolder + QStringLiteral("/modules/macro")).entryList(QDir::Files));
    // The read-only files are the installed ones.
    for (const char *shared : {"setting/HWDef.bin", "setting/pD.bin", "i18n", "img", "media"})
        QCOMPARE(QFileInfo(user + QLatin1Char('/') + QLatin1String(shared)).canonicalFilePath(),
                 QFileInfo(appFolder + QStringLiteral("/modules/") + QLatin1String(shared)).canonicalFilePath());

    // A change lands in the user's folder.
    const int from = int(run.lines.size());
    run.send("lighting 9 8 7 6 5 4 3");
    QVERIFY2(!run.waitFor("scene call: zzzTerlow", 10000, from).isEmpty(), qPrintable(run.output()));
    QTRY_COMPARE_WITH_TIMEOUT(QSettings(user + QStringLiteral("/setting/p1.bin"), QSettings::IniFormat)
                                  .value("color/ledType").toStringList(),
                              QStringList({"9", "8", "7", "6", "5", "4", "3"}), 5000);
    run.send("quit");
    QVERIFY(run.finish());
    QCOMPARE(run.process.exitCode(), 0);

    // Everything shipped was found from the user's folder: no image, sound or
    // font went missing, and no save failed.
    for (const char *fault : {"Cannot open", "cannot load", "cannot lay out", "cannot link", "not written",
                              "not copied", "no sounds"})
        QVERIFY2(run.linesWith(QLatin1String(fault)).isEmpty(), qPrintable(run.output()));
    QCOMPARE(fingerprint(appFolder), installBefore);

    // A second start lays nothing out again: the user's files stay theirs.
    {
        QSettings p2(user + QStringLiteral("/setting/p2.bin"), QSettings::IniFormat);
        p2.setValue(QStringLiteral("test/kept"), 1);
    }
    const QMap<QString, QString> userBefore = fingerprint(user + QStringLiteral("/macro"));
    const int second = int(run.lines.size());
    QVERIFY(run.start());
    QVERIFY2(!run.waitFor("scene call: run", 15000, second).isEmpty(), qPrintable(run.output()));
    run.send("quit");
    QVERIFY(run.finish());
    QCOMPARE(QSettings(user + QStringLiteral("/setting/p2.bin"), QSettings::IniFormat).value("test/kept").toInt(), 1);
    QCOMPARE(fingerprint(user + QStringLiteral("/macro")), userBefore);
    QCOMPARE(fingerprint(appFolder), installBefore);
}

void TestInstalled::cleanupTestCase()
{
    // A read-only tree cannot be removed by its owner.
    if (!madeReadOnly)
        return;
    QDirIterator it(appFolder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QFile::setPermissions(appFolder, QFile::permissions(appFolder) | QFileDevice::WriteOwner);
    while (it.hasNext()) {
        const QString folder = it.next();
        QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner);
    }
}

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
