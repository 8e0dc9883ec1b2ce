// The per-user folder of an installed program, laid out from a small
// installed tree: the user's files are copies that stay the user's, the
// read-only files are links into the installed folder that follow it when
// it moves (an update), and nothing in the installed tree changes.
#include "data/data_home.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// An installed tree: program, font, definitions, factory and user files.
void install(const QString &root, const QByteArray &version)
{
    write(root + "/zr770", "#!/bin/sh\n");
    QFile::setPermissions(root + "/zr770", QFile::permissions(root + "/zr770") | QFileDevice::ExeOwner);
    write(root + "/IRANSansX-Regular.ttf", "font " + version);
    write(root + "/modules/setting/HWDef.bin", "[common]\nmaxProfile=2\n; " + version);
    write(root + "/modules/setting/pD.bin", "factory " + version);
    write(root + "/modules/setting/p1.bin", "factory " + version);
    write(root + "/modules/setting/p2.bin", "factory " + version);
    write(root + "/modules/setting/apConfig.bin", "config " + version);
    write(root + "/modules/macro/Macro. 001.bin", "macro 1 " + version);
    write(root + "/modules/macro/Macro. 002.bin", "macro 2 " + version);
    write(root + "/modules/i18n/lang_031000.ini", "english " + version);
    write(root + "/modules/img/skin1/logo.ico", "icon " + version);
}

} // namespace

class TestDataHome : public QObject
{
    Q_OBJECT

private slots:
    void userFiles_data();
    void userFiles();
    void firstLayoutAndAnUpdate();
};

void TestDataHome::userFiles_data()
{
    QTest::addColumn<QString>("rel");
    QTest::addColumn<bool>("user");
    QTest::newRow("profile") << "modules/setting/p1.bin" << true;
    QTest::newRow("profile 10") << "modules/setting/p10.bin" << true;
    QTest::newRow("configuration") << "modules/setting/apConfig.bin" << true;
    QTest::newRow("macro") << "modules/macro/Macro. 001.bin" << true;
    QTest::newRow("factory profile") << "modules/setting/pD.bin" << false;
    QTest::newRow("factory configuration") << "modules/setting/apConfigD.bin" << false;
    QTest::newRow("definitions") << "modules/setting/HWDef.bin" << false;
    QTest::newRow("language pack") << "modules/i18n/lang_031000.ini" << false;
    QTest::newRow("not a profile") << "modules/setting/p1.bin.bak" << false;
    QTest::newRow("macro folder itself") << "modules/macro/" << false;
}

void TestDataHome::userFiles()
{
    QFETCH(QString, rel);
    QFETCH(bool, user);
    QCOMPARE(DataHome::isUserFile(rel), user);
}

void TestDataHome::firstLayoutAndAnUpdate()
{
    QTemporaryDir dir;
    const QString v1 = dir.filePath("v1");
    const QString home = dir.filePath("home/zr770");
    install(v1, "v1");

    QVERIFY(DataHome::layOut(v1, home));
    // The user's files are real copies.
    for (const char *rel : {"modules/setting/p1.bin", "modules/setting/p2.bin", "modules/setting/apConfig.bin",
                            "modules/macro/Macro. 001.bin", "modules/macro/Macro. 002.bin"}) {
        const QFileInfo copy(home + '/' + rel);
        QVERIFY2(copy.isFile() && !copy.isSymLink(), rel);
        QCOMPARE(read(copy.filePath()), read(v1 + '/' + rel));
    }
    // Everything else is the installed file, and the program stays where it is.
    for (const char *rel : {"IRANSansX-Regular.ttf", "modules/setting/HWDef.bin", "modules/setting/pD.bin",
                            "modules/i18n/lang_031000.ini", "modules/img/skin1/logo.ico"}) {
        QCOMPARE(QFileInfo(home + '/' + rel).canonicalFilePath(), QFileInfo(v1 + '/' + rel).canonicalFilePath());
    }
    QVERIFY(!QFileInfo::exists(home + "/zr770"));

    // The user works: a profile changes, a macro is renamed, one deleted, a
    // file of the user's own stands where a link was.
    write(home + "/modules/setting/p1.bin", "mine");
    QVERIFY(QFile::rename(home + "/modules/macro/Macro. 001.bin", home + "/modules/macro/Mine.bin"));
    QVERIFY(QFile::remove(home + "/modules/macro/Macro. 002.bin"));
    QVERIFY(QFile::remove(home + "/modules/setting/p2.bin"));
    QVERIFY(QFile::remove(home + "/modules/i18n"));
    write(home + "/modules/i18n/lang_031000.ini", "my own pack");

    // An update installs v2 elsewhere and the old folder goes.
    const QString v2 = dir.filePath("v2");
    install(v2, "v2");
    QVERIFY(QDir(v1).removeRecursively());
    QVERIFY(DataHome::layOut(v2, home));

    QCOMPARE(read(home + "/modules/setting/p1.bin"), QByteArray("mine"));
    QCOMPARE(read(home + "/modules/macro/Mine.bin"), QByteArray("macro 1 v1"));
    QCOMPARE(QDir(home + "/modules/macro").entryList(QDir::Files), QStringList{"Mine.bin"});
    // A missing profile would read as one without values: it comes back.
    QCOMPARE(read(home + "/modules/setting/p2.bin"), QByteArray("factory v2"));
    QCOMPARE(read(home + "/modules/i18n/lang_031000.ini"), QByteArray("my own pack"));
    // The links follow the update.
    QCOMPARE(read(home + "/modules/setting/HWDef.bin"), read(v2 + "/modules/setting/HWDef.bin"));
    QCOMPARE(read(home + "/modules/img/skin1/logo.ico"), QByteArray("icon v2"));
    QCOMPARE(read(home + "/IRANSansX-Regular.ttf"), QByteArray("font v2"));
}

QTEST_GUILESS_MAIN(TestDataHome)
#include "tst_home.moc"
