#include "foundation/files/HwFolderItem.h"

#include "foundation/files/HwFile.h"
#include "foundation/files/HwFileType.h"
#include "framework/Exceptions.h"
#include "framework/Text.h"

namespace HwFolderItem {

namespace {

bool PassesFilter(const framework::FolderItemPtr& file, const QString& filter) {
    return filter.isEmpty() || HwFileType::HwFileTypeContains(file, filter) ||
           framework::TextContains(filter, HwFile::HwGetNameExt(file));
}

} // namespace

void HwGatherPaths(const framework::FolderItemPtr& folder, QStringList& paths, bool recursive,
                   const QString& filter, const QString& prefix) {
    framework::CheckNotNil(folder, "FolderItem");
    const QString folderName = folder->Name();
    const int count = folder->Count();
    for (int i = 1; i <= count; ++i) {
        const framework::FolderItemPtr item = folder->Item(i);
        if (!item || framework::TextEquals(item->Name(), folderName) || !item->Visible())
            continue;
        if (item->Directory()) {
            if (recursive)
                HwGatherPaths(item, paths, recursive, filter, prefix + item->Name() + QLatin1Char('/'));
            continue;
        }
        if (PassesFilter(item, filter))
            paths.append(prefix + item->Name());
    }
}

} // namespace HwFolderItem
