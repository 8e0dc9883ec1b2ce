#include "data/data_home.h"

#include "data/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace DataHome {

namespace {

namespace fs = std::filesystem;

fs::path nativePath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Points `linkPath` at `target`. A link of an older install is re-pointed; a
// real file or folder in its place is the user's and stays.
void linkTo(const QString &target, const QString &linkPath)
{
    std::error_code error;
    const fs::path link = nativePath(linkPath);
    const fs::path to = nativePath(target);
    const fs::file_status status = fs::symlink_status(link, error);
    if (fs::is_symlink(status)) {
        if (fs::read_symlink(link, error) == to)
            return;
        fs::remove(link, error);
    } else if (fs::exists(status)) {
        return;
    }
    if (QFileInfo(target).isDir())
        fs::create_directory_symlink(to, link, error);
    else
        fs::create_symlink(to, link, error);
    if (error)
        qCWarning(lcData) << "cannot link" << linkPath << "to" << target << ":" << error.message().c_str();
}

void copyIfMissing(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return;
    if (!QFile::copy(from, to))
        qCWarning(lcData) << "cannot lay out" << to;
    // The shipped file is read-only; the user's copy must not be.
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
}

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                      QDir::Name);
}

} // namespace

Choice choose(const QString &programFolder, const QString &userDataRoot)
{
    if (QFileInfo(programFolder).isWritable() || userDataRoot.isEmpty())
        return {programFolder, false};
    return {userDataRoot + QLatin1Char('/') + QLatin1String(kFolderName), true};
}

bool isUserFile(const QString &rel)
{
    static const QRegularExpression userFile(
        QStringLiteral("^modules/(macro/.+|setting/(p[0-9]+|apConfig)\\.bin)$"));
    return userFile.match(rel).hasMatch();
}

bool layOut(const QString &programFolder, const QString &userFolder)
{
    const QString shipped = programFolder + QStringLiteral("/modules");
    const QString user = userFolder + QStringLiteral("/modules");
    if (!QDir().mkpath(user + QStringLiteral("/setting"))) {
        qCWarning(lcData) << "cannot create" << user;
        return false;
    }
    const bool macroLibraryNew = !QFileInfo::exists(user + QStringLiteral("/macro"));

    for (const QFileInfo &entry : entriesOf(shipped)) {
        const QString name = entry.fileName();
        const QString rel = QStringLiteral("modules/") + name;
        const QString target = user + QLatin1Char('/') + name;
        if (name == QLatin1String("setting") && entry.isDir()) {
            for (const QFileInfo &file : entriesOf(entry.absoluteFilePath())) {
                const QString to = target + QLatin1Char('/') + file.fileName();
                if (isUserFile(rel + QLatin1Char('/') + file.fileName()))
                    copyIfMissing(file.absoluteFilePath(), to);
                else
                    linkTo(file.absoluteFilePath(), to);
            }
        } else if (name == QLatin1String("macro") && entry.isDir()) {
            if (!macroLibraryNew)
                continue;
            QDir().mkpath(target);
            for (const QFileInfo &file : entriesOf(entry.absoluteFilePath()))
                if (file.isFile())
                    copyIfMissing(file.absoluteFilePath(), target + QLatin1Char('/') + file.fileName());
        } else {
            linkTo(entry.absoluteFilePath(), target);
        }
    }

    // The font and its licence beside the executable; the executables stay
    // where they are.
    for (const QFileInfo &entry : entriesOf(programFolder))
        if (entry.isFile() && !entry.isExecutable())
            linkTo(entry.absoluteFilePath(), userFolder + QLatin1Char('/') + entry.fileName());
    return true;
}

} // namespace DataHome
