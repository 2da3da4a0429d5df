#pragma once

#include "framework/FolderItem.h"

#include <QString>

// Paths that start in a named special folder, and URLs of items.
namespace HwFolderItem2 {

// "@" and a special-folder name, optionally followed by "/" and a path below that folder
// ("@Desktop/notes.txt"); any other text is a resource path for HwFile::HwGetFolderItem.
// Nil for an unknown name and for a special folder that is missing.
framework::FolderItemPtr HwGetFolderItem2(const QString& path);

// The special folder of that name (compared without regard to case), or nil for a name
// outside the table or one that Linux has no folder for.
framework::FolderItemPtr HwSpecialFolder(const QString& name);

// The item's file URL, ending with "/" when the item is a folder.
QString HwURLPath(const framework::FolderItemPtr& item);

} // namespace HwFolderItem2
