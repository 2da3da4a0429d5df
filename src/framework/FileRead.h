#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

namespace framework {

// The largest files the readers take in whole, by kind: a document or other text file, and a
// picture file.
constexpr qint64 kMaxTextFileBytes = qint64(512) << 20;
constexpr qint64 kMaxPictureFileBytes = qint64(128) << 20;

// Whether path names a regular file (after following links): a FIFO, a device or a socket
// would block an open or never end.
bool IsRegularFile(const QString& path);

// The file at path opened for reading when it is a regular file (after following links);
// nothing, with the reason in error, otherwise. The kind is checked on the opened file itself,
// which is opened without waiting, so that a FIFO or a device put in its place after a look at
// the name can neither block the open nor hang the reads. Every reader of a path that a
// document or a user names opens it through here.
std::unique_ptr<QFile> OpenRegularFile(const QString& path, QString* error = nullptr);

// The whole content of the regular file at path when it holds at most maxBytes; nothing,
// with the reason in error, when it is no regular file, is larger or cannot be read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* error = nullptr);

} // namespace framework
