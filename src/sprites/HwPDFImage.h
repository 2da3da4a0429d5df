#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"

namespace HwQlLib0805 {

// Writes the picture as a one-page PDF whose page is the picture's size divided by the scale
// factors, the picture filling it as JPEG data. A nil file writes nothing; a failed save tells
// the user and leaves any previous file as it was.
void HwPDF_ImageToPdfFile(const framework::PicturePtr& picture, const framework::FolderItemPtr& file,
                          double xScale, double yScale);

} // namespace HwQlLib0805
