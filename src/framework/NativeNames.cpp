#include "framework/NativeNames.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <unistd.h>

namespace framework {

namespace {

// The lone surrogates that stand for the bytes that are not UTF-8.
constexpr char16_t kEscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at bytes[at] (no overlong form, no surrogate,
// nothing past U+10FFFF), 0 when there is none.
int CharacterLength(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&](qsizetype i) {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (!IsContinuation(byte(at + i)))
            return 0;
    return length;
}

} // namespace

QString PathFromNative(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    qsizetype start = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = CharacterLength(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + start, at - start);
        path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        start = ++at;
    }
    return path + QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
}

QByteArray NativeFromPath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        const char16_t unit = path[at].unicode();
        // Only a surrogate standing alone is an escape; a pair is one character.
        if (unit < kEscapeBase + 0x80 || unit > kEscapeBase + 0xFF ||
            (at > 0 && path[at - 1].isHighSurrogate()))
            continue;
        bytes += QStringView(path).mid(start, at - start).toUtf8();
        bytes += char(unit - kEscapeBase);
        start = at + 1;
    }
    return bytes + QStringView(path).mid(start).toUtf8();
}

std::optional<struct stat> StatusOf(const QString& path) {
    struct stat status {};
    if (::stat(NativeFromPath(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

std::optional<struct stat> LinkStatusOf(const QString& path) {
    struct stat status {};
    if (::lstat(NativeFromPath(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

QString LinkTarget(const QString& path) {
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(NativeFromPath(path).constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    const QString held = PathFromNative(target);
    return QDir::cleanPath(QDir::isAbsolutePath(held) ? held
                                                      : QFileInfo(path).path() + QLatin1Char('/') + held);
}

QStringList NamesInFolder(const QString& path) {
    QStringList names;
    DIR* folder = ::opendir(NativeFromPath(path).constData());
    if (!folder)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << PathFromNative(name);
    }
    ::closedir(folder);
    return names;
}

} // namespace framework
