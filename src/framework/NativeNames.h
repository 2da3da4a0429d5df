#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/stat.h>

namespace framework {

// A file name on Linux is bytes, in whatever encoding the one who named it used, or none. The
// program keeps paths as QString: bytes that are UTF-8 become their characters, and any other
// byte 0x80 to 0xFF becomes the lone surrogate U+DC80 to U+DCFF, which no UTF-8 decodes to, so
// that the path goes back to the very bytes it came from. Qt's own conversions (the program's
// arguments, QFile::encodeName, QFileInfo, QDir) turn such bytes into U+FFFD for good: every
// path enters and leaves the program here. Displayed, such a byte shows as a replacement mark.
QString PathFromNative(const QByteArray& bytes);
QByteArray NativeFromPath(const QString& path);
// UTF-8 as text, every character kept: Qt's own decoding drops a U+FEFF at the start.
QString TextFromUTF8(QByteArrayView bytes);

// The absolute path as the system reads it: "." and empty components go, as does a closing
// "/", and ".." leads to the folder above the one before it as the system finds that one,
// through its links. A ".." after something that is no folder, or not there, stays, so that the
// path fails as it would fail the system. A relative path is tidied as text.
QString CleanPath(const QString& path);

// What the path names, links followed; nullopt (errno set) when nothing is there.
std::optional<struct stat> StatusOf(const QString& path);
// The same without following a last link.
std::optional<struct stat> LinkStatusOf(const QString& path);
// What a link holds, made absolute against the link's folder; empty when the path is no link.
QString LinkTarget(const QString& path);
// The names in a folder, "." and ".." left out, in the folder's order; empty when it cannot be
// read.
QStringList NamesInFolder(const QString& path);

} // namespace framework
