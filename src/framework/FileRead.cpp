#include "framework/FileRead.h"

#include "framework/NativeNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace framework {

namespace {

// Closes a descriptor unless it has been handed on.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0)
            ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

} // namespace

bool IsRegularFile(const QString& path) {
    // Links followed, a regular file told from a FIFO, device or socket.
    const auto status = StatusOf(path);
    return status && S_ISREG(status->st_mode);
}

std::unique_ptr<QFile> OpenRegularFile(const QString& path, QString* error) {
    const auto fail = [&](const QString& reason) -> std::unique_ptr<QFile> {
        if (error)
            *error = reason;
        return nullptr;
    };
    // The look at the name spares opening a device at all in the usual case; the check on the
    // opened file below is the one that counts.
    if (!IsRegularFile(path))
        return fail(QStringLiteral("%1 is not a regular file").arg(path));
    // O_NONBLOCK: a FIFO swapped in since opens at once instead of waiting for a writer.
    Descriptor fd(::open(NativeFromPath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0)
        return fail(
            QStringLiteral("Cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return fail(QStringLiteral("%1 is not a regular file").arg(path));
    // Reads of a regular file never wait; the flag goes so that QFile sees an ordinary file.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file->errorString()));
    fd.Release();
    return file;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* error) {
    const auto fail = [&](const QString& reason) -> std::optional<QByteArray> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    QString openError;
    const std::unique_ptr<QFile> file = OpenRegularFile(path, &openError);
    if (!file)
        return fail(openError);
    if (file->size() > maxBytes)
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    // Read in pieces up to one byte past the limit: a file that grows meanwhile is still
    // caught, and no buffer of the limit's size is asked for.
    QByteArray bytes;
    bytes.reserve(qsizetype(file->size()));
    while (bytes.size() <= maxBytes) {
        const QByteArray piece = file->read(std::min<qint64>(qint64(1) << 20, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file->error() != QFileDevice::NoError)
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file->errorString()));
    if (bytes.size() > maxBytes)
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    return bytes;
}

} // namespace framework
