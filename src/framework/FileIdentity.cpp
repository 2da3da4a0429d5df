#include "framework/FileIdentity.h"

#include "framework/NativeNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace framework {

namespace {

bool StatOf(const FolderItem& item, struct stat& status) {
    const auto found = StatusOf(item.NativePath());
    if (found)
        status = *found;
    return found.has_value();
}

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

bool IsSameFile(const FolderItem& a, const FolderItem& b) {
    if (a.NativePath() == b.NativePath())
        return true;
    struct stat first {};
    struct stat second {};
    const bool firstExists = StatOf(a, first);
    const bool secondExists = StatOf(b, second);
    if (firstExists && secondExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    if (firstExists != secondExists)
        return false;
    return ResolvedPath(a) == ResolvedPath(b);
}

} // namespace framework
