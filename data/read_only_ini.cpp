#include "data/read_only_ini.h"

#include "data/log.h"
#include "data/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

ReadOnlyIni::ReadOnlyIni(const QString &path)
    : path_(path)
{
    if (SafeFile::isReadableFile(path)) {
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    } else if (QFileInfo::exists(path)) {
        qCWarning(lcData) << "not read, not a usable data file:" << path;
    }
}

ReadOnlyIni::~ReadOnlyIni() = default;

QVariant ReadOnlyIni::value(const QString &key, const QVariant &fallback) const
{
    return settings_ ? settings_->value(key, fallback) : fallback;
}

bool ReadOnlyIni::contains(const QString &key) const
{
    return settings_ && settings_->contains(key);
}

QStringList ReadOnlyIni::allKeys() const
{
    return settings_ ? settings_->allKeys() : QStringList();
}

bool ReadOnlyIni::isWellFormed(const QString &scratchFolder) const
{
    if (!settings_)
        return false;
    // QSettings parses a file once per process and reuses that parse while
    // the file's size and time are unchanged, without the format error it
    // found: a damaged file would pass the second time it is looked at. A
    // private copy under a name never used before is always parsed afresh,
    // sections included. It is made in one of our own folders, never in a
    // shared temporary one, and removed at once.
    QFile original(path_);
    QTemporaryFile copy(scratchFolder + QStringLiteral("/.ini-check-XXXXXX"));
    if (!original.open(QIODevice::ReadOnly) || !copy.open())
        return false;
    // Sized by the file, not by the limit: read(n) allocates n bytes up front.
    const qint64 size = original.size();
    if (size > SafeFile::kMaxDataFileBytes)
        return false;
    const QByteArray bytes = original.read(size + 1);
    if (bytes.size() > SafeFile::kMaxDataFileBytes || copy.write(bytes) != bytes.size() || !copy.flush())
        return false;
    QSettings fresh(copy.fileName(), QSettings::IniFormat);
    fresh.allKeys();
    return fresh.status() == QSettings::NoError;
}
