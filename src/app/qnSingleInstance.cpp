#include "app/qnSingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <sys/stat.h>

namespace {
// A request is the files, one absolute path a line, ended by an empty line.
QByteArray Encode(const QStringList& files) {
    QByteArray bytes;
    for (const QString& file : files)
        bytes += file.toUtf8() + '\n';
    return bytes + '\n';
}

// Runs make with the files and folders it creates readable and writable by the user alone.
bool UsersAlone(const std::function<bool()>& make) {
    const mode_t before = ::umask(077);
    const bool made = make();
    ::umask(before);
    return made;
}
} // namespace

qnSingleInstance::qnSingleInstance(QString folder) : _folder(std::move(folder)) {}

qnSingleInstance::~qnSingleInstance() {
    if (_server)
        _server->close();
}

QString qnSingleInstance::SocketPath() const {
    return QDir(_folder).filePath(QStringLiteral("quorlane.socket"));
}

bool qnSingleInstance::Claim(const QStringList& files) {
    // The folder (when made here) and the lock file are the user's alone.
    UsersAlone([this] { return QDir().mkpath(_folder); });
    _lock = std::make_unique<QLockFile>(QDir(_folder).filePath(QStringLiteral("quorlane.lock")));
    // A lock whose process is gone is stale and taken over at once.
    _lock->setStaleLockTime(0);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (UsersAlone([this] { return _lock->tryLock(100); })) {
            Listen();
            return true;
        }
        // The running program may still be starting: try its socket until it answers.
        if (Send(files))
            return false;
        QThread::msleep(100);
    }
    // Nobody answers and the lock stays taken: run on alone rather than not at all.
    return true;
}

bool qnSingleInstance::Send(const QStringList& files) const {
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(500))
        return false;
    socket.write(Encode(files));
    if (!socket.waitForBytesWritten(2000))
        return false;
    // The running program answers once it has queued the request, when its event loop next
    // turns; reading a large document can hold the loop for seconds. A program that ends
    // meanwhile closes the connection, and the lock is tried again.
    return socket.waitForReadyRead(30000) && socket.readAll().startsWith("ok");
}

void qnSingleInstance::Listen() {
    // A socket file left by a crashed run would keep the server from listening.
    QLocalServer::removeServer(SocketPath());
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(SocketPath()))
        return;
    QObject::connect(_server.get(), &QLocalServer::newConnection, _server.get(), [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                // Complete once the empty line has come.
                if (!received->endsWith("\n\n") && *received != "\n")
                    return;
                QStringList files;
                for (const QByteArray& line : received->split('\n'))
                    if (!line.isEmpty())
                        files << QString::fromUtf8(line);
                received->clear();
                // Not taken: the other start hears nothing and tries again.
                if (!onRequest || !onRequest(files)) {
                    socket->abort();
                    return;
                }
                socket->write("ok\n");
                socket->flush();
            });
        }
    });
}
