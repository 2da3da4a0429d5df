/*
 * Resolves a path or URL to an item; relative paths are joined to the application's folder.
 */
#include "framework/GetFolderItem.h"

#include "framework/SystemFolders.h"

#include <QDir>

namespace framework {

FolderItemPtr GetFolderItem(const QString& path, PathKind kind) {
    if (kind == PathKind::URL)
        return FolderItem::FromURLPath(path);
    if (QDir::isAbsolutePath(path))
        return FolderItem::FromNativePath(path);
    const FolderItemPtr application = SpecialFolder::ApplicationFolder();
    // Without an application folder a relative path gives nil as well.
    if (!application || path.isEmpty())
        return application;
    return FolderItem::FromNativePath(application->NativePath() + QLatin1Char('/') + path);
}

} // namespace framework
