#include "shell/single_instance.h"

#include "shell/log.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
// How long a later launch keeps trying while the first one is still
// starting up (it takes the lock before it listens).
constexpr int kAnswerWithinMs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString &folder, const QString &name)
    : socketPath(folder + QLatin1Char('/') + name + QStringLiteral(".socket")),
      lock(folder + QLatin1Char('/') + name + QStringLiteral(".lock"))
{
    // A lock is stale only when its process is gone, never by its age: the
    // program runs for days.
    lock.setStaleLockTime(0);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = server.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // Only the one request is known; anything else is ignored.
                if (peer->canReadLine() && peer->readLine(64) == kShowRequest)
                    emit anotherLaunch();
                peer->disconnectFromServer();
            });
        }
    });
}

SingleInstance::Claim SingleInstance::claim()
{
    if (lock.tryLock(0)) {
        // A socket left behind by a program that ended without cleaning up.
        QLocalServer::removeServer(socketPath);
        server.setSocketOptions(QLocalServer::UserAccessOption);
        if (!server.listen(socketPath))
            qCWarning(lcShell) << "cannot listen for later launches:" << server.errorString();
        return Claim::First;
    }
    if (lock.error() != QLockFile::LockFailedError) {
        // No usable runtime folder: better a second program than none.
        qCWarning(lcShell) << "cannot take the lock" << socketPath << "- not checking for a running program";
        return Claim::First;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kAnswerWithinMs) {
        QLocalSocket running;
        running.connectToServer(socketPath);
        if (running.waitForConnected(500)) {
            running.write(kShowRequest);
            running.waitForBytesWritten(1000);
            running.waitForDisconnected(1000);
            return Claim::AnotherRuns;
        }
        QThread::msleep(100);
    }
    return Claim::AnotherSilent;
}
