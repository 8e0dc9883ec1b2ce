#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One program per user session: two would fight over the keyboard and the
// user's files. The first launch holds a lock in the user's runtime folder
// and listens on a local socket beside it; a later launch finds the lock
// taken, asks the running program to show its window and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `folder` is the user's runtime folder, `name` the program's name.
    SingleInstance(const QString &folder, const QString &name);

    enum class Claim { First, AnotherRuns, AnotherSilent };
    // First: this process is the one, and listens from now on. AnotherRuns:
    // the running program was asked to come to the front. AnotherSilent: the
    // lock is held by a live process that does not answer.
    Claim claim();

signals:
    // Another launch asked this program to show its window.
    void anotherLaunch();

private:
    void readRequest();

    QString socketPath;
    QLockFile lock;
    QLocalServer server;
};
