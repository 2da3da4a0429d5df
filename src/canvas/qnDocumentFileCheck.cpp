/*
 * Tests a file step by step and throws an IOException at the first obstacle, with one text for the
 * log and one for the user. The order decides which reason is told: existence, kind of file,
 * access, then size. Returning normally means that every test passed at that moment.
 */
#include "canvas/qnDocumentFileCheck.h"

#include "framework/Exceptions.h"
#include "framework/FileRead.h"
#include "framework/NativeNames.h"
#include "framework/SystemReason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Refuse(const QString& path, const QString& why, const QString& reason) {
    // Both placeholders are filled in one call, so a path that itself contains "%2" is not taken
    // for a placeholder.
    throw framework::IOException(QStringLiteral("Cannot open %1: %2").arg(path, why),
                                 framework::UserReason{reason});
}

} // namespace

namespace qnDocumentFileCheck {

void CheckReadable(const framework::FolderItemPtr& file) {
    const QString path = file->NativePath();
    const QByteArray native = framework::NativeFromPath(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0) {
        // errno is copied at once, because the calls that build the message may overwrite it.
        const int error = errno;
        if (error == ENOENT)
            Refuse(path, QStringLiteral("no such file"), QStringLiteral("ファイルが見つかりません。"));
        Refuse(path, framework::SystemReasonForLog(error), framework::SystemReasonForUser(error));
    }
    // stat follows symbolic links, so a link is judged by its target. The kind is settled before
    // open, which keeps FIFOs and devices from being opened.
    if (S_ISDIR(status.st_mode))
        Refuse(path, QStringLiteral("a folder"), QStringLiteral("ファイルではなくフォルダです。"));
    if (!S_ISREG(status.st_mode))
        Refuse(path, QStringLiteral("not a regular file"),
               QStringLiteral("普通のファイルではありません（デバイスや名前付きパイプなど）。"));
    // Opened and closed at once, for the system's reason; a regular file does not block.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        Refuse(path, framework::SystemReasonForLog(error),
               error == EACCES || error == EPERM ? QStringLiteral("ファイルを読むアクセス権がありません。")
                                                 : framework::SystemReasonForUser(error));
    }
    ::close(fd);
    // Size comes after access, so an empty file without read permission is reported for its
    // permission. A file of exactly kMaxTextFileBytes passes, and the shift by 20 turns the limit
    // into megabytes for the message.
    if (status.st_size == 0)
        Refuse(path, QStringLiteral("empty"), QStringLiteral("ファイルが空です（0 バイト）。"));
    if (status.st_size > framework::kMaxTextFileBytes)
        Refuse(path, QStringLiteral("larger than %1 bytes").arg(framework::kMaxTextFileBytes),
               QStringLiteral("ファイルが大きすぎます（読めるのは %1 MB まで）。")
                   .arg(framework::kMaxTextFileBytes >> 20));
}

} // namespace qnDocumentFileCheck
