/*
 * Turns path bytes into QString and back without loss, and makes its file system calls through
 * that pair. PathFromNative walks the bytes with CharacterLength and gives each byte that starts
 * no well-formed character a lone surrogate; NativeFromPath undoes this just before stat, lstat,
 * readlink, realpath or opendir is called. CleanPath and LinkTarget build on both: a ".." in an
 * absolute path goes to StepUp, which asks the file system, so the answer depends on the links on
 * disk at that moment. No state is kept between calls.
 */
#include "framework/NativeNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdlib>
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
    // A position past the end reads as 0, which is below every allowed second byte and no
    // continuation byte, so a character cut off by the end gets length 0.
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
        // After E0 a second byte below A0 would be overlong, and after ED one above 9F would give
        // a surrogate. ED B2 80, which would be U+DC80, is therefore refused and PathFromNative
        // escapes its three bytes singly, so text and escapes cannot be confused.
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

// Whether ".." stands as a component of the path.
bool HoldsStepUp(const QString& path) {
    for (qsizetype at = path.indexOf(u".."); at >= 0; at = path.indexOf(u"..", at + 1)) {
        const bool starts = at == 0 || path[at - 1] == u'/';
        const bool ends = at + 2 == path.size() || path[at + 2] == u'/';
        if (starts && ends)
            return true;
    }
    return false;
}

// The path with every link in it followed; empty when the system finds nothing there.
QString RealPath(const QString& path) {
    char* real = ::realpath(NativeFromPath(path).constData(), nullptr);
    if (!real)
        return {};
    const QString resolved = PathFromNative(QByteArray(real));
    std::free(real);
    return resolved;
}

// The components of the folder that ".." after these components leads to. The folder before it
// may be reached through a link: then ".." leaves the folder the link leads to, as it does for
// the system.
QStringList StepUp(QStringList components) {
    if (components.isEmpty())
        return components;
    const QString path = QLatin1Char('/') + components.join(QLatin1Char('/'));
    const auto status = LinkStatusOf(path);
    // For a real folder dropping its name is enough, even when an earlier component is a link.
    if (status && S_ISDIR(status->st_mode)) {
        components.removeLast();
        return components;
    }
    const auto followed = status && S_ISLNK(status->st_mode) ? StatusOf(path) : std::nullopt;
    if (followed && S_ISDIR(followed->st_mode)) {
        if (const QString real = RealPath(path); !real.isEmpty()) {
            // With /tmp/l linking to /var/log, "/tmp/l/.." becomes /var, not /tmp. An empty list
            // stands for the root, which has nothing above it.
            QStringList resolved = real.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (!resolved.isEmpty())
                resolved.removeLast();
            return resolved;
        }
    }
    components << QStringLiteral("..");
    return components;
}

} // namespace

QString TextFromUTF8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString CleanPath(const QString& path) {
    // Without a ".." the text alone decides and the file system is not asked. QDir::cleanPath
    // cancels ".." against the name before it, which gives the wrong folder when that name is a
    // link.
    if (!QDir::isAbsolutePath(path) || !HoldsStepUp(path))
        return QDir::cleanPath(path);
    QStringList components;
    for (const QString& component : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (component == u"..")
            components = StepUp(std::move(components));
        else if (component != u".")
            components << component;
    }
    return QLatin1Char('/') + components.join(QLatin1Char('/'));
}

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
        // The good characters before the bad byte are added first, then its escape: 61 FF 62
        // becomes "a", U+DCFF, "b". Only one byte is passed over, since the next may start a
        // character.
        path += TextFromUTF8(QByteArrayView(bytes).sliced(start, at - start));
        path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
        start = ++at;
    }
    return path + TextFromUTF8(QByteArrayView(bytes).sliced(start));
}

QByteArray NativeFromPath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        // U+1F480 is stored as D83D DC80, and its second half lies in the escape range; the look
        // at the unit before it keeps the pair as text.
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
    // A result that fills the buffer may have been cut short, so it counts as a failure, as -1
    // does.
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    const QString held = PathFromNative(target);
    // A relative target counts from the link's folder: "../c" held by /a/b/l gives "/a/b/../c",
    // then "/a/c" when /a/b is a plain folder.
    return CleanPath(QDir::isAbsolutePath(held) ? held : QFileInfo(path).path() + QLatin1Char('/') + held);
}

QStringList NamesInFolder(const QString& path) {
    QStringList names;
    DIR* folder = ::opendir(NativeFromPath(path).constData());
    if (!folder)
        return names;
    while (const dirent* entry = ::readdir(folder)) {
        // The name is copied at once, because the next readdir may overwrite the entry.
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << PathFromNative(name);
    }
    ::closedir(folder);
    return names;
}

} // namespace framework
