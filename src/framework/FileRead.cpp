#include "framework/FileRead.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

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
    if (file.size() > maxBytes)
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    // Read in pieces up to one byte past the limit: a file that grows meanwhile is still
    // caught, and no buffer of the limit's size is asked for.
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    while (bytes.size() <= maxBytes) {
        const QByteArray piece = file.read(std::min<qint64>(qint64(1) << 20, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    if (bytes.size() > maxBytes)
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    return bytes;
}

} // namespace framework
