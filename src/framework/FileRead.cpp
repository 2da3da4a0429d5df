#include "framework/FileRead.h"

#include <QFile>
#include <QFileInfo>

namespace framework {

bool IsRegularFile(const QString& path) {
    // QFileInfo follows links and tells a regular file from a FIFO, device or socket.
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* error) {
    const auto fail = [&](const QString& reason) -> std::optional<QByteArray> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!IsRegularFile(path))
        return fail(QStringLiteral("%1 is not a regular file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // Read up to one byte past the limit, so that a file that grows meanwhile is still caught.
    if (file.size() > maxBytes)
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    if (bytes.size() > maxBytes)
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    return bytes;
}

} // namespace framework
