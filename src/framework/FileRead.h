#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace framework {

// The largest files the readers take in whole, by kind: a document or other text file, and a
// picture file.
constexpr qint64 kMaxTextFileBytes = qint64(512) << 20;
constexpr qint64 kMaxPictureFileBytes = qint64(128) << 20;

// Whether path names a regular file (after following links): a FIFO, a device or a socket
// would block an open or never end.
bool IsRegularFile(const QString& path);

// The whole content of the regular file at path when it holds at most maxBytes; nothing,
// with the reason in error, when it is no regular file, is larger or cannot be read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* error = nullptr);

} // namespace framework
