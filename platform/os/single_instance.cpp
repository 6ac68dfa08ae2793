/*
 * Lets one copy of a program hold a name, and later copies call it. A file lock decides who is
 * first; the holder then listens on a local socket. A connection is itself the whole message, and
 * no data follows it.
 */
#include "platform/os/single_instance.h"

#include "platform/os/shell_internal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace zumiro::os {

namespace {

File openLock(const QString& name)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !exists(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    makeFolder(folder);
    return {folder + '/' + name + ".lock", File::Mode::Create};
}

/// Socket and pipe names are short and shared by all users, so each lock gets one of its own.
QString socketName(const File& lock)
{
    return "instance-" +
           QCryptographicHash::hash(lock.path().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

SingleInstance::SingleInstance(const QString& name) : lock_(openLock(name))
{
    // The lock must be won before removeServer(), or a later copy would take away the socket of
    // the one still running. A copy that fails here keeps server_ null, which is what isFirst()
    // reads.
    if (!lock_.tryLock(0, File::Lock::Exclusive))
        return;
    // A socket found now was left by a copy that died.
    QLocalServer::removeServer(socketName(lock_));
    server_ = std::make_unique<QLocalServer>();
    server_->listen(socketName(lock_));
}

SingleInstance::~SingleInstance() = default;

// Only for the first copy, since server_ is null in the others.
void SingleInstance::onCall(std::function<void()> handler)
{
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, handler = std::move(handler)] {
        // The sockets carry nothing to read, so they are just discarded before the handler runs.
        while (QLocalSocket* caller = server->nextPendingConnection())
            caller->deleteLater();
        handler();
    });
}

void SingleInstance::callFirst() const
{
    // Comes before the connection, so that the first copy already has the right to raise its
    // window when its handler runs.
    yieldForeground();
    QLocalSocket socket;
    socket.connectToServer(socketName(lock_));
    socket.waitForConnected(1000);
}

bool isRunning(const QString& name)
{
    // A shared request fails against the exclusive lock of a running copy, but does not conflict
    // with another caller asking the same.
    return !openLock(name).tryLock(0, File::Lock::Shared);
}

} // namespace zumiro::os
