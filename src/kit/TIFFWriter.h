#pragma once

#include "framework/Picture.h"

#include <QString>

namespace kit {

// Writes the picture's colour plane as an RGB TIFF file at the given resolution (dots per
// inch). Compression follows the TIFF numbering: 5 is LZW, 1 none. True when written.
bool SaveAsTIFF(const QString& path, const framework::Picture& picture, int horizontalResolution,
                int verticalResolution, int compression);

} // namespace kit
