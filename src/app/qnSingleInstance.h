#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// One program per user session. The first start holds a lock file and listens on a local
// socket in the user's runtime folder; a later start hands its file arguments over the socket
// and ends once the running program has opened them. While the program holding the lock lives,
// a later start never runs on its own: it waits for as long as the program is busy or stopped,
// and takes over only once it has ended, opening its files itself when the program ended before
// it opened them. A lock left by a crashed run is taken over, and so is its socket. Both are the
// user's alone.
class qnSingleInstance {
public:
    // What a start waiting for the running program is waiting for.
    enum class Waiting {
        // The running program has not yet taken the request: nothing of it is handed over.
        ForAnswer,
        // The request is handed over; the running program opens it once it goes on.
        ForOpen,
    };

    // folder: where the lock and the socket live (the user's runtime folder).
    explicit qnSingleInstance(QString folder);
    ~qnSingleInstance();

    // What a later start hands over: its files (none for a plain start) and its desktop startup
    // id, empty when it had none, with which the running program brings its window forward.
    struct Request {
        QStringList files;
        QByteArray startupId;
    };

    // Becomes the running program, or hands the files to the running one. Answers True when
    // this process is the running program; False when the running one has opened the files or
    // the wait was given up (Cancel).
    bool Claim(const QStringList& files, const QByteArray& startupId = {});
    // Gives up the wait of Claim. A request not yet handed over is withdrawn and never opens.
    void Cancel();

    // How long, in milliseconds, a start waits for the running program before onWaiting tells
    // the user so.
    int patienceMs = 1500;
    // Called once the running program has not taken the request within patienceMs, and again
    // whenever what the start waits for changes; the events of its windows are handled
    // meanwhile.
    std::function<void(Waiting waiting)> onWaiting;

    // What another start handed over. Answers whether it is taken (kept safe to open later;
    // nothing may be opened inside it), and then calls opened once the files are open: only then
    // does the other start end. Not taken, it tries again until it can run on its own.
    std::function<bool(const Request& request, std::function<void()> opened)> onRequest;

    QString SocketPath() const;
    // The process that holds the lock, 0 when none is known.
    qint64 HolderPid() const;

private:
    bool TakeLock();
    bool HandOver(const QByteArray& request);
    void Listen();

    QString _folder;
    std::unique_ptr<QLockFile> _lock;
    std::unique_ptr<QLocalServer> _server;
    std::function<void()> _cancel;
};
