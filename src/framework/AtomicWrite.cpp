#include "framework/AtomicWrite.h"

#include "framework/Exceptions.h"
#include "framework/SystemFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace framework {

namespace {

bool IsInPreferencesFolder(const QFileInfo& target) {
    const QString preferences = SpecialFolder::PreferencesPath();
    return !preferences.isEmpty() && QDir::cleanPath(target.absolutePath()) == QDir::cleanPath(preferences);
}

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw IOException(QStringLiteral("Cannot write %1: %2").arg(path, reason));
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The bytes go straight to the file, so that a failure reports the system's own reason (a disk
// that fills up part way through leaves the buffered writer with none). Answers 0 or errno.
int WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    // Only what reached the disk counts as written; a file system that cannot sync says so.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return errno;
    return 0;
}

// The name a write gives its temporary file beside the target ("map.quor.AbCdEf"), left behind
// when the program is killed between creating that name and renaming it over the target.
// The six letters are random capitals and small letters; a suffix that reads like a word
// (without two capitals and a small letter: "backup", "Backup", "BACKUP", "oldVer") is taken
// for the user's own and kept, at the price of leaving one leftover in eight.
bool IsOwnLeftover(const QString& targetName, const QFileInfo& candidate) {
    static const QRegularExpression ownSuffix(QStringLiteral("^(?=.*[A-Z].*[A-Z])(?=.*[a-z])[A-Za-z]{6}$"));
    const QString name = candidate.fileName();
    if (name.size() != targetName.size() + 7 || !name.startsWith(targetName) ||
        name[targetName.size()] != u'.')
        return false;
    if (!ownSuffix.match(name.mid(targetName.size() + 1)).hasMatch())
        return false;
    // A regular file of this user's with no other name; never a link, a folder or a device.
    struct stat status {};
    if (::lstat(QFile::encodeName(candidate.absoluteFilePath()).constData(), &status) != 0)
        return false;
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid();
}

void RemoveOwnLeftovers(const QFileInfo& target) {
    const QString targetName = target.fileName();
    const QDir folder = target.absoluteDir();
    // Wildcard characters of the name itself stand for themselves.
    QString literal;
    for (const QChar c : targetName)
        literal +=
            c == u'[' || c == u'*' || c == u'?' ? QStringLiteral("[") + c + QStringLiteral("]") : QString(c);
    const QStringList pattern{literal + QStringLiteral(".??????")};
    for (const QFileInfo& candidate :
         folder.entryInfoList(pattern, QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsOwnLeftover(targetName, candidate))
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.isDir())
        Fail(path, QStringLiteral("it is a folder"));
    if (IsInPreferencesFolder(target))
        QDir().mkpath(target.absolutePath());

    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what could destroy it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        Fail(path, file.errorString());
    if (const int error = WriteAll(file.handle(), bytes)) {
        file.cancelWriting();
        Fail(path, SystemReason(error));
    }
    if (!file.commit())
        Fail(path, file.errorString());
    RemoveOwnLeftovers(target);
}

} // namespace framework
