#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <QString>
#include <QStringList>

// Folder listings by file type, and the icons of files.
namespace HwFolderItem {

// The desktop's icon of the item as a size x size 32-bit picture whose mask is the icon's mask
// scaled the same way; nil when the icon or its mask cannot be had.
framework::PicturePtr HwGetIconImage(const framework::FolderItemPtr& item, int size);

// Appends to paths the prefix and name of every visible file of the folder that passes the
// filter, in listing order; with recursive set, the files of its subfolders too, behind their
// folder names and "/". The filter is part of a type name ("image/"), extensions (".box"), or
// empty for every file; a file whose name has no "." passes every filter. An item named like
// the folder itself is skipped. The list is never cleared.
void HwGatherPaths(const framework::FolderItemPtr& folder, QStringList& paths, bool recursive,
                   const QString& filter, const QString& prefix);

} // namespace HwFolderItem
