#pragma once

#include "framework/FolderItem.h"

namespace framework {

// Whether two items name one file: the same device and inode when both exist (a symbolic link,
// a path through a linked folder and a hard link all name the file they lead to), else the same
// path once the links of its folders are resolved.
bool IsSameFile(const FolderItem& a, const FolderItem& b);

} // namespace framework
