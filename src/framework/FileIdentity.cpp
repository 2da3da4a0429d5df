/*
 * Tells files apart by what the system reports about them rather than by their paths alone.
 * StampOf takes one snapshot, which IsUnwrittenSince compares with a later one and IsSameFile uses
 * for device and inode, turning to resolved paths only when neither item exists.
 */
#include "framework/FileIdentity.h"

#include "framework/NativeNames.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>

namespace framework {

namespace {

// The path with every link resolved; for an item that does not exist, that of the folder that
// would hold it, followed by its name.
QString ResolvedPath(const FolderItem& item) {
    const QFileInfo info(item.NativePath());
    if (const QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.path()).canonicalFilePath();
    return folder.isEmpty() ? item.NativePath() : QDir(folder).filePath(info.fileName());
}

} // namespace

FileStamp StampOf(const FolderItem& item) {
    const std::optional<struct stat> status = StatusOf(item.NativePath());
    // The default stamp has exists false, so two stamps of missing files are equal under ==, yet
    // never pass IsUnwrittenSince.
    if (!status)
        return {};
    const auto nanoseconds = [](const struct timespec& time) {
        return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    // The values are positional and must keep the order of FileStamp's fields.
    return {true,
            std::uint64_t(status->st_dev),
            std::uint64_t(status->st_ino),
            qint64(status->st_size),
            nanoseconds(status->st_mtim),
            nanoseconds(status->st_ctim)};
}

bool IsUnwrittenSince(const FileStamp& then, const FileStamp& now) {
    return then.exists && now.exists && then.device == now.device && then.inode == now.inode &&
           then.size == now.size && then.modifiedNs == now.modifiedNs;
}

bool IsSameFile(const FolderItem& a, const FolderItem& b) {
    if (a.NativePath() == b.NativePath())
        return true;
    const FileStamp first = StampOf(a);
    const FileStamp second = StampOf(b);
    if (first.exists && second.exists)
        return first.device == second.device && first.inode == second.inode;
    if (first.exists != second.exists)
        return false;
    // Neither item exists here: "/a/link/new" and "/a/real/new" match when link leads to real.
    return ResolvedPath(a) == ResolvedPath(b);
}

} // namespace framework
