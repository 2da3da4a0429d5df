#include "app/qnSingleInstance.h"

#include "framework/NativeNames.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalSocket>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <cstdio>
#include <sys/stat.h>
#include <utility>

namespace {

// A request is the start's desktop startup id, when it has one, as a field that no absolute
// path can be, then the files, each an absolute path in its own bytes; each field is ended by a
// 0 byte (which no path can hold, unlike a line end), and the request by one more.
const QByteArray kStartupIdField = QByteArrayLiteral("DESKTOP_STARTUP_ID=");

QByteArray Encode(const QStringList& files, const QByteArray& startupId) {
    QByteArray bytes;
    if (!startupId.isEmpty())
        bytes += kStartupIdField + startupId + '\0';
    for (const QString& file : files)
        bytes += framework::NativeFromPath(file) + '\0';
    return bytes + '\0';
}

bool IsComplete(const QByteArray& received) {
    return received == QByteArray(1, '\0') || received.endsWith(QByteArray(2, '\0'));
}

qnSingleInstance::Request Decode(const QByteArray& request) {
    qnSingleInstance::Request decoded;
    for (const QByteArray& field : request.split('\0'))
        if (field.startsWith(kStartupIdField))
            decoded.startupId = field.mid(kStartupIdField.size());
        else if (!field.isEmpty())
            decoded.files << framework::PathFromNative(field);
    return decoded;
}

// The running program greets a start when its event loop takes the connection; only then is the
// request sent, so that a start given up before is never opened later. It answers "ok" once it
// has taken the request and "opened" once the files are open: the start waits for the second,
// so that files taken by a program that dies before it opens them are opened by the start.
const QByteArray kGreeting = QByteArrayLiteral("quorlane\n");
const QByteArray kTaken = QByteArrayLiteral("ok\n");
const QByteArray kOpened = QByteArrayLiteral("opened\n");

// How often a waiting start tries the lock and the socket again.
constexpr int kRetryMs = 100;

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

qint64 qnSingleInstance::HolderPid() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (_lock && _lock->getLockInfo(&pid, &host, &application))
        return pid;
    return 0;
}

bool qnSingleInstance::Claim(const QStringList& files, const QByteArray& startupId) {
    // The folder (when made here) and the lock file are the user's alone.
    UsersAlone([this] { return QDir().mkpath(_folder); });
    _lock = std::make_unique<QLockFile>(QDir(_folder).filePath(QStringLiteral("quorlane.lock")));
    // A lock whose process is gone is stale and taken over at once; one whose process lives is
    // never stale, however long the process has been busy or stopped.
    _lock->setStaleLockTime(0);
    const bool running = TakeLock() || HandOver(Encode(files, startupId));
    if (running)
        Listen();
    return running;
}

void qnSingleInstance::Cancel() {
    if (_cancel)
        _cancel();
}

bool qnSingleInstance::TakeLock() {
    return UsersAlone([this] { return _lock->tryLock(0); });
}

// Hands the request to the running program, waiting for as long as it lives. Answers True when it
// ended meanwhile and this start holds the lock in its place, or when no lock can be had at all.
bool qnSingleInstance::HandOver(const QByteArray& request) {
    QEventLoop loop;
    QLocalSocket socket;
    QTimer retry;
    retry.setSingleShot(true);
    retry.setInterval(kRetryMs);
    QByteArray answer;
    bool sent = false;
    bool taken = false;
    bool running = false;
    bool told = false;
    const auto tell = [&] {
        if (told && onWaiting)
            onWaiting(taken ? Waiting::ForOpen : Waiting::ForAnswer);
    };
    const auto attempt = [&] {
        if (TakeLock() || _lock->error() != QLockFile::LockFailedError) {
            // A lock that cannot be made at all (the folder not writable) guards nothing: the
            // start runs rather than waiting for no one.
            if (!_lock->isLocked())
                std::fprintf(stderr, "Quorlane: no lock in %s, so this start runs on its own\n",
                             qPrintable(QDir::toNativeSeparators(_folder)));
            running = true;
            loop.quit();
            return;
        }
        if (socket.state() != QLocalSocket::UnconnectedState) {
            const QSignalBlocker quiet(socket);
            socket.abort();
        }
        socket.connectToServer(SocketPath());
    };
    // The running program ended (before it opened what it took), refused the request (it is
    // quitting) or does not listen yet: nothing of the request is open, and the lock is tried
    // again.
    const auto dropped = [&] {
        answer.clear();
        sent = false;
        if (std::exchange(taken, false))
            tell();
        retry.start();
    };
    QObject::connect(&retry, &QTimer::timeout, &loop, attempt);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, dropped);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, dropped);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        answer += socket.readAll();
        if (!sent) {
            if (answer.size() < kGreeting.size())
                return;
            if (!answer.startsWith(kGreeting)) {
                socket.abort();
                return;
            }
            answer.remove(0, kGreeting.size());
            socket.write(request);
            sent = true;
        }
        if (!taken && answer.startsWith(kTaken)) {
            answer.remove(0, kTaken.size());
            taken = true;
            tell();
        }
        if (taken && answer.startsWith(kOpened))
            loop.quit();
    });
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, [&] {
        told = true;
        tell();
    });
    patience.start(patienceMs);
    _cancel = [&loop] { loop.quit(); };
    QTimer::singleShot(0, &loop, attempt);
    loop.exec();
    _cancel = nullptr;
    // Leaving closes the connection: a request not yet sent is withdrawn with it. What the
    // socket reports on its way out is no longer heard.
    socket.disconnect();
    return running;
}

void qnSingleInstance::Listen() {
    // Run on its own without the lock, the program leaves the socket of the one that holds it.
    if (!_lock->isLocked())
        return;
    // A socket file left by a crashed run would keep the server from listening.
    QLocalServer::removeServer(SocketPath());
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(SocketPath())) {
        std::fprintf(stderr, "Quorlane: cannot listen on %s: %s\n", qPrintable(SocketPath()),
                     qPrintable(_server->errorString()));
        return;
    }
    QObject::connect(_server.get(), &QLocalServer::newConnection, _server.get(), [this] {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(kGreeting);
            auto received = std::make_shared<QByteArray>();
            auto answered = std::make_shared<bool>(false);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, received, answered] {
                *received += socket->readAll();
                if (*answered || !IsComplete(*received))
                    return;
                *answered = true;
                // Not taken: the other start hears nothing and tries again.
                const QPointer<QLocalSocket> start(socket);
                const auto opened = [start] {
                    // A start that gave up the wait has gone with its connection.
                    if (start && start->state() == QLocalSocket::ConnectedState) {
                        start->write(kOpened);
                        start->flush();
                    }
                };
                if (!onRequest || !onRequest(Decode(*received), opened)) {
                    socket->abort();
                    return;
                }
                socket->write(kTaken);
                socket->flush();
            });
        }
    });
}
