#include "framework/AtomicWrite.h"

#include "framework/Exceptions.h"
#include "framework/NativeNames.h"
#include "framework/SystemFolders.h"
#include "framework/SystemReason.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace framework {

namespace {

// The longest name a folder entry may have, in bytes.
constexpr qsizetype kNameMax = 255;
// Room in an entry's name for the mark, the process number and the random part.
constexpr qsizetype kTemporaryExtra = 40;

bool IsInPreferencesFolder(const QFileInfo& target) {
    const QString preferences = SpecialFolder::PreferencesPath();
    return !preferences.isEmpty() && QDir::cleanPath(target.path()) == QDir::cleanPath(preferences);
}

// The message names the system's reason for the log, the user's reason says it in Japanese;
// both name the file, since a caller may write several.
[[noreturn]] void Fail(const QString& path, int error) {
    throw IOException(
        QStringLiteral("Cannot write %1: %2").arg(path, SystemReasonForLog(error)),
        UserReason{QStringLiteral("\"%1\" に書き込めません。%2").arg(path, SystemReasonForUser(error))});
}

// The temporary files this process is writing now, which no clean-up may take.
std::mutex inFlightLock;
QSet<QString> inFlight;

class InFlight {
public:
    explicit InFlight(QString path) : _path(std::move(path)) {
        const std::lock_guard lock(inFlightLock);
        inFlight.insert(_path);
    }
    ~InFlight() {
        const std::lock_guard lock(inFlightLock);
        inFlight.remove(_path);
    }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    QString _path;
};

QByteArray Native(const QString& path) {
    return NativeFromPath(path);
}

// The file a write replaces: a link is followed, so that the file it names gets the new
// content and the link stays a link. QFileInfo only takes the path apart here: asked about the
// disk, it would lose the bytes of a name that are not UTF-8, and its absolute paths take ".."
// away as text, whatever the folder before it is.
QFileInfo ResolvedTarget(const QString& path) {
    QString target =
        CleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path);
    for (int depth = 0; depth < 40; ++depth) {
        const QString next = LinkTarget(target);
        if (next.isEmpty())
            break;
        target = next;
    }
    return QFileInfo(target);
}

bool IsFolder(const QFileInfo& target) {
    const auto status = StatusOf(target.filePath());
    return status && S_ISDIR(status->st_mode);
}

bool Exists(const QFileInfo& target) {
    return StatusOf(target.filePath()).has_value();
}

// Every temporary file of a target starts with this: a hidden name no user would give a file,
// ".map.quor.quorlane-save-", followed by the number of the process that made it, "-" and six
// random letters and digits. A target's name too long to leave room is shortened here.
QString TemporaryPrefix(const QString& targetName) {
    QByteArray name = Native(targetName);
    if (name.size() > kNameMax - kTemporaryExtra) {
        name.truncate(kNameMax - kTemporaryExtra);
        // Never half a character: continuation bytes of UTF-8 go with the one cut.
        while (!name.isEmpty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
            name.chop(1);
        if (!name.isEmpty() && static_cast<unsigned char>(name.back()) >= 0xC0)
            name.chop(1);
    }
    return QStringLiteral(".") + PathFromNative(name) + QStringLiteral(".quorlane-save-");
}

QString RandomLetters() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < 6; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return letters;
}

// The bytes go straight to the file, so that a failure reports the system's own reason (a disk
// that fills up part way through leaves a buffered writer with none). Answers 0 or errno.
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

// The start of the temporary file's path beside the target, up to its random part.
QString TemporaryPathPrefix(const QFileInfo& target) {
    return target.path() + QLatin1Char('/') + TemporaryPrefix(target.fileName()) +
           QString::number(::getpid()) + QLatin1Char('-');
}

// Gives the file the permissions of the one it will replace; until then nobody else may read
// what is written. Answers 0 or errno.
int TakePermissions(int fd, const QFileInfo& target) {
    struct stat existing {};
    if (::stat(Native(target.filePath()).constData(), &existing) != 0)
        return 0;
    return ::fchmod(fd, existing.st_mode & 07777) == 0 ? 0 : errno;
}

// The mode a temporary file is made with: a new file gets what the user's mask allows, one that
// replaces another is private until it has that one's permissions.
mode_t CreationMode(const QFileInfo& target) {
    return Exists(target) ? 0600 : 0666;
}

// A temporary file without a name in the target's folder, where the file system has them: a
// write killed before it is whole leaves nothing behind. Answers -1 where there are none.
int CreateUnnamed(const QFileInfo& target) {
    const int fd =
        ::open(Native(target.path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, CreationMode(target));
    if (fd >= 0 && TakePermissions(fd, target) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gives the whole unnamed file its hidden name beside the target. Answers 0 or errno.
int NameUnnamed(int fd, const QFileInfo& target, QString* temporaryPath) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporaryPath = TemporaryPathPrefix(target) + RandomLetters();
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, Native(*temporaryPath).constData(),
                     AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

// A temporary file beside the target under its hidden name, with the permissions of the file
// it will replace. Answers its descriptor, or -1 with errno.
int CreateNamed(const QFileInfo& target, QString* temporaryPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporaryPath = TemporaryPathPrefix(target) + RandomLetters();
        const int fd = ::open(Native(*temporaryPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              CreationMode(target));
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0) {
            if (const int error = TakePermissions(fd, target)) {
                ::close(fd);
                ::unlink(Native(*temporaryPath).constData());
                errno = error;
                return -1;
            }
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

// The folder's entry of the rename is on the disk too, so that a power cut keeps one file.
void SyncFolder(const QString& folder) {
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Whether the process that made a temporary file is gone, so that the file can only be a
// leftover: a process that still runs may be writing it.
bool MakerIsGone(qint64 pid, const QString& path) {
    if (pid == ::getpid()) {
        const std::lock_guard lock(inFlightLock);
        return !inFlight.contains(path);
    }
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return true;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// A temporary file of this target that a write killed before its rename left behind: the
// hidden name above, a regular file of this user's with no other name, its maker gone. Never a
// link, a folder, a device or a name the user gave.
bool IsOwnLeftover(const QString& prefix, const QString& name, const QString& path) {
    static const QRegularExpression rest(QStringLiteral("^([0-9]{1,10})-[A-Za-z0-9]{6}$"));
    if (!name.startsWith(prefix))
        return false;
    const QRegularExpressionMatch match = rest.match(QStringView(name).mid(prefix.size()));
    if (!match.hasMatch() || !MakerIsGone(match.captured(1).toLongLong(), path))
        return false;
    const auto status = LinkStatusOf(path);
    return status && S_ISREG(status->st_mode) && status->st_nlink == 1 && status->st_uid == ::geteuid();
}

void RemoveOwnLeftovers(const QFileInfo& target) {
    const QString prefix = TemporaryPrefix(target.fileName());
    for (const QString& name : NamesInFolder(target.path())) {
        const QString path = target.path() + QLatin1Char('/') + name;
        if (IsOwnLeftover(prefix, name, path))
            ::unlink(Native(path).constData());
    }
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target = ResolvedTarget(path);
    if (IsFolder(target))
        Fail(path, EISDIR);
    // A file that is locked against writing stays as it is, though its folder would let a
    // rename replace it.
    if (Exists(target) && ::access(Native(target.filePath()).constData(), W_OK) != 0)
        Fail(path, errno);
    if (IsInPreferencesFolder(target))
        QDir().mkpath(target.path());

    QString temporary;
    int error = 0;
    std::optional<InFlight> writing;
    // Unnamed where the file system allows, named once whole; named from the start elsewhere,
    // or where the whole file could not be given its name.
    bool named = false;
    if (const int unnamed = CreateUnnamed(target); unnamed >= 0) {
        error = WriteAll(unnamed, bytes);
        named = error == 0 && NameUnnamed(unnamed, target, &temporary) == 0;
        if (named)
            writing.emplace(temporary);
        ::close(unnamed);
        if (error != 0)
            Fail(path, error);
    }
    if (!named) {
        const int fd = CreateNamed(target, &temporary);
        if (fd < 0)
            Fail(path, errno);
        writing.emplace(temporary);
        error = WriteAll(fd, bytes);
        if (::close(fd) != 0 && error == 0)
            error = errno;
    }
    if (error == 0 && ::rename(Native(temporary).constData(), Native(target.filePath()).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(Native(temporary).constData());
        Fail(path, error);
    }
    SyncFolder(target.path());
    RemoveOwnLeftovers(target);
}

} // namespace framework
