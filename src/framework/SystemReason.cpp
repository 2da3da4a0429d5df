/*
 * Words an errno value twice: in Japanese for the user, from a fixed table, and in the C library's
 * text for the log. Both take the number as an argument, so the caller must save errno before
 * another call changes it.
 */
#include "framework/SystemReason.h"

#include <cerrno>
#include <cstring>

namespace framework {

QString SystemReasonForUser(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EDQUOT:
        return QStringLiteral("ディスクの使用量が上限に達しています。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセス権がありません。");
    case EROFS:
        return QStringLiteral("読み出し専用のディスクです。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case ENOTDIR:
        return QStringLiteral("パスの途中にフォルダでないものがあります。");
    case EISDIR:
        return QStringLiteral("ファイルではなくフォルダです。");
    case ENAMETOOLONG:
        return QStringLiteral("ファイル名が長すぎます。");
    case ELOOP:
        return QStringLiteral("シンボリックリンクが多すぎるか、循環しています。");
    case EIO:
        return QStringLiteral("ディスクの読み書きでエラーが起きました。");
    case EBUSY:
    // ETXTBSY comes from writing to a program file that is being executed, which to the user is
    // also a file in use.
    case ETXTBSY:
        return QStringLiteral("ファイルが使用中です。");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます。");
    case ENOMEM:
        return QStringLiteral("メモリが足りません。");
    case EXDEV:
        return QStringLiteral("別のディスクへは移せません。");
    default:
        return QStringLiteral("システムのエラーです（エラー番号 %1）。").arg(error);
    }
}

QString SystemReasonForLog(int error) {
    // strerror answers in the locale's encoding and may reuse its buffer on the next call; the
    // conversion makes a copy at once.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace framework
