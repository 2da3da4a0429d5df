/*
 * Combines a file's icon and mask into one picture, and lists a folder's visible files as relative
 * paths. The listing calls itself for subfolders, handing down the same result list and a longer
 * prefix. Filtering by type name relies on HwFileType, so it matches only types registered there.
 */
#include "foundation/files/HwFolderItem.h"

#include "foundation/files/HwFile.h"
#include "foundation/files/HwFileType.h"
#include "framework/Exceptions.h"
#include "framework/Graphics.h"
#include "framework/Text.h"
#include "framework/Thread.h"
#include "kit/FileIcons.h"

namespace HwFolderItem {

namespace {

// The two tests run in opposite directions: "image/" is looked for in the type name "Image/Png",
// while the file's extension is looked for in the filter, so ".png;.gif" admits both kinds.
bool PassesFilter(const framework::FolderItemPtr& file, const QString& filter) {
    return filter.isEmpty() || HwFileType::HwFileTypeContains(file, filter) ||
           framework::TextContains(filter, HwFile::HwGetNameExt(file));
}

} // namespace

framework::PicturePtr HwGetIconImage(const framework::FolderItemPtr& item, int size) {
    framework::CheckNotNil(item, "FolderItem");
    const framework::PicturePtr icon = kit::IconImageMBS(*item, size, 0);
    const framework::PicturePtr mask = kit::IconMaskMBS(*item, size, 0);
    if (!icon || !mask)
        return nullptr;
    framework::PicturePtr picture = framework::NewPicture(size, size, 32);
    // The whole source is stretched to size x size, so the icon and mask may come in other
    // dimensions than those asked for.
    picture->GetGraphics().DrawPicture(*icon, 0, 0, size, size, 0, 0, icon->Width(), icon->Height());
    picture->Mask(true)->GetGraphics().DrawPicture(*mask, 0, 0, size, size, 0, 0, mask->Width(),
                                                   mask->Height());
    return picture;
}

void HwGatherPaths(const framework::FolderItemPtr& folder, QStringList& paths, bool recursive,
                   const QString& filter, const QString& prefix) {
    framework::CheckNotNil(folder, "FolderItem");
    const QString folderName = folder->Name();
    const int count = folder->Count();
    // Items count from 1. The yield sits in the loop header so that it also runs after each
    // continue.
    for (int i = 1; i <= count; ++i, framework::LoopYield()) {
        const framework::FolderItemPtr item = folder->Item(i);
        if (!item || framework::TextEquals(item->Name(), folderName) || !item->Visible())
            continue;
        // Folders are neither listed nor filtered themselves. With an empty prefix, "b.txt" in
        // subfolder "a" is listed as "a/b.txt".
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
