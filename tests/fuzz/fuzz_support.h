#pragma once
// What every fuzz target shares: a Qt application object, silenced logging,
// a throw-away "modules" tree and a writer that makes the readers see each
// input as a new file.
#include "data/data_paths.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A broken promise of the code under test: reported and turned into a crash,
// which libFuzzer keeps as a finding.
inline void check(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Once per run, before the first input. The readers log every damaged file
// they meet; at thousands of inputs a second that is only noise.
inline void startQt()
{
    // Every input is written to a file and most are written back; in memory
    // no save waits for the disk.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(msg));
            std::abort();
        }
    });
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// One "modules" tree for the whole run.
class Tree
{
public:
    Tree()
        : paths_(dir_.path() + QStringLiteral("/modules"))
    {
        check(dir_.isValid(), "temporary folder");
        QDir().mkpath(paths_.settingDir());
        QDir().mkpath(paths_.macroDir());
        QDir().mkpath(paths_.i18nDir());
    }

    const DataPaths &paths() const { return paths_; }
    QString file(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

    // QSettings reuses what it parsed of a file while its size and time are
    // unchanged; every write gets a time of its own so each input is parsed.
    void write(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "input file opens");
        check(f.write(content) == content.size(), "input file written");
        f.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000).addMSecs(++writes_),
                      QFileDevice::FileModificationTime);
    }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    DataPaths paths_;
    qint64 writes_ = 0;
};

// The tree of the run, with Qt started before it.
inline Tree &tree()
{
    static Tree *const shared = [] {
        startQt();
        return new Tree;
    }();
    return *shared;
}

} // namespace fuzz
