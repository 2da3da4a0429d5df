#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// One program per user session. The first start holds a lock file and listens on a local
// socket in the user's runtime folder; a later start hands its file arguments over the socket
// and ends. A lock left by a crashed run is taken over, and so is its socket. Both are the
// user's alone.
class qnSingleInstance {
public:
    // folder: where the lock and the socket live (the user's runtime folder).
    explicit qnSingleInstance(QString folder);
    ~qnSingleInstance();

    // Becomes the running program, or hands the files to the running one. Answers True when
    // this process is the running program.
    bool Claim(const QStringList& files);
    // The files another start handed over, or an empty list for a plain second start. Answers
    // whether they are taken (kept safe to open later; nothing may be opened inside it): the
    // other start is told so and ends, or, when they are not, tries again until it can run on
    // its own.
    std::function<bool(const QStringList& files)> onRequest;

    QString SocketPath() const;

private:
    bool Send(const QStringList& files) const;
    void Listen();

    QString _folder;
    std::unique_ptr<QLockFile> _lock;
    std::unique_ptr<QLocalServer> _server;
};
