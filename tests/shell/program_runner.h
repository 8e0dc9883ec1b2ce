#pragma once
// Starts the built program as a user would: a copy of the executable and its
// sound module beside a copy of the shipped runtime tree, started from
// another folder, with its console (the simulated keyboard's) on standard
// input and its messages collected line by line.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace program {

inline bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

class Runner
{
public:
    // `executable` is copied into the application folder, next to the tree.
    explicit Runner(const QString &executable)
    {
        appDir = root.path() + QStringLiteral("/app");
        elsewhere = root.path() + QStringLiteral("/elsewhere");
        runtime = root.path() + QStringLiteral("/xdg");
        QDir().mkpath(appDir);
        QDir().mkpath(elsewhere);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
        ready = copyTree(QStringLiteral(ZR_SHIPPED_TREE), appDir);
        programPath = appDir + QLatin1Char('/') + QFileInfo(executable).fileName();
        ready = ready && QFile::copy(executable, programPath);
        QFile::setPermissions(programPath, QFile::permissions(executable));
        // The sound module goes where the program looks for it, beside it.
        const QString module = QFileInfo(executable).absolutePath() + QStringLiteral("/zr770-sound.so");
        if (QFileInfo::exists(module))
            ready = ready && QFile::copy(module, appDir + QStringLiteral("/zr770-sound.so"));
    }

    // Runs `executable` where it is, as installed, instead of a copy.
    struct InPlace {};
    Runner(InPlace, const QString &executable)
    {
        elsewhere = root.path() + QStringLiteral("/elsewhere");
        runtime = root.path() + QStringLiteral("/xdg");
        QDir().mkpath(elsewhere);
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
        programPath = executable;
        appDir = QFileInfo(executable).absolutePath();
        ready = QFileInfo(executable).isExecutable();
    }

    ~Runner()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    Runner(const Runner &) = delete;
    Runner &operator=(const Runner &) = delete;

    bool start(const QStringList &arguments = {},
               const QString &platform = QStringLiteral("offscreen"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        for (const QString &name : extraEnvironment.keys())
            env.insert(name, extraEnvironment.value(name));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(elsewhere);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&process, &QProcess::readyRead, &process, [this] { collect(); });
        clock.start();
        if (launcher.isEmpty())
            process.start(programPath, arguments);
        else
            process.start(launcher.first(), launcher.mid(1) + QStringList(programPath) + arguments);
        return process.waitForStarted(10000);
    }

    void send(const QByteArray &command)
    {
        process.write(command + '\n');
        process.waitForBytesWritten(1000);
    }

    // The first line after `from` that contains `text`, or an empty text
    // when none came within `timeoutMs`.
    QString waitFor(const QString &text, int timeoutMs = 15000, int from = 0)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            for (int i = from; i < lines.size(); ++i)
                if (lines.at(i).contains(text))
                    return lines.at(i);
            if (waited.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
                return QString();
            process.waitForReadyRead(50);
            collect();
        }
    }

    // Lets the program run for a while, collecting what it says.
    void idle(int ms)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            process.waitForReadyRead(20);
            collect();
        }
    }

    QStringList linesWith(const QString &text, int from = 0) const
    {
        QStringList out;
        for (int i = from; i < lines.size(); ++i)
            if (lines.at(i).contains(text))
                out.append(lines.at(i));
        return out;
    }

    // The scene's root functions the program called, in order
    // ("setProtectUI 1", "initUI", ...).
    QStringList sceneCalls() const
    {
        QStringList out;
        static const QRegularExpression note(QStringLiteral("scene call: (.*)$"));
        for (const QString &line : lines) {
            const QRegularExpressionMatch m = note.match(line);
            if (m.hasMatch())
                out.append(m.captured(1));
        }
        return out;
    }

    // The hidapi calls the simulated keyboard logged since its log was last
    // cleared; the log stays as it is.
    QStringList callLog()
    {
        const int from = int(lines.size());
        send("calls");
        waitFor(QStringLiteral("sim: calls end"), 10000, from);
        QStringList out;
        for (int i = from; i < lines.size(); ++i)
            if (lines.at(i).startsWith(QLatin1String("sim: call ")))
                out.append(lines.at(i).mid(10));
        return out;
    }

    // The hidapi calls the simulated keyboard logged since the last "calls".
    QStringList calls()
    {
        const QStringList out = callLog();
        const int from = int(lines.size());
        send("clear-calls");
        waitFor(QStringLiteral("sim: calls cleared"), 5000, from);
        return out;
    }

    bool finish(int timeoutMs = 15000)
    {
        return process.waitForFinished(timeoutMs) || process.state() == QProcess::NotRunning;
    }

    QString output() const { return lines.join(QLatin1Char('\n')); }

    // The program's logging rules; set before start().
    QString loggingRules = QStringLiteral("zr.shell.debug=true\nzr.bridge.debug=true");
    QTemporaryDir root;
    QString appDir;
    QString elsewhere;
    QString runtime;
    QString programPath;
    // A command the program is started through (another user's, for example)
    // and variables added to its environment.
    QStringList launcher;
    QProcessEnvironment extraEnvironment;
    bool ready = false;
    QProcess process;
    QStringList lines;
    QElapsedTimer clock;

private:
    void collect()
    {
        while (process.canReadLine())
            lines.append(QString::fromUtf8(process.readLine()).trimmed());
    }
};

// The number at the end of "... at <ms>".
inline qint64 timeOf(const QString &line)
{
    return line.section(QLatin1Char(' '), -1).toLongLong();
}

} // namespace program
