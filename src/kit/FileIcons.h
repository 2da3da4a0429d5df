#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"

namespace kit {

// The desktop's icon of a file or folder at width x width pixels: its colours on white, and
// its mask (a grey picture: black opaque, white transparent). Nil when the desktop has no icon
// for the item or the width is not positive. The Windows flags mean nothing here.
framework::PicturePtr IconImageMBS(const framework::FolderItem& item, int width, int windowsFlags);
framework::PicturePtr IconMaskMBS(const framework::FolderItem& item, int width, int windowsFlags);

} // namespace kit
