#pragma once

#include "framework/FolderItem.h"

namespace framework {

enum class PathKind { Native, URL };

// Native: an absolute path, or a path relative to the application's folder (the empty path
// names that folder itself). URL: a "file://" URL, as FolderItem::FromURLPath reads it.
FolderItemPtr GetFolderItem(const QString& path, PathKind kind = PathKind::Native);

} // namespace framework
