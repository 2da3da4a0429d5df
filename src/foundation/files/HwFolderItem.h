#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <QStringList>

// Folder listings by file type.
namespace HwFolderItem {

// Appends to paths the prefix and name of every visible file of the folder that passes the
// filter, in listing order; with recursive set, the files of its subfolders too, behind their
// folder names and "/". The filter is part of a type name ("image/"), extensions (".box"), or
// empty for every file; a file whose name has no "." passes every filter. An item named like
// the folder itself is skipped. The list is never cleared.
void HwGatherPaths(const framework::FolderItemPtr& folder, QStringList& paths, bool recursive,
                   const QString& filter, const QString& prefix);

} // namespace HwFolderItem
