/*
 * Supplies pictures and sizes that can be used even when a design lacks a file or a slice. The
 * picture lookups fall back to one shared blank, while the size functions report 0 for what is
 * missing.
 */
#include "controlbox/qnControlBoxDesign.h"

#include "framework/Color.h"
#include "resources/qnResManager.h"
#include "sprites/HwPicture.h"
#include "sprites/HwSlicePicture.h"

namespace qnControlBoxDesign {

const framework::PicturePtr& Blank() {
    // Made at the first call and then shared by every user, so it must not be altered.
    static const framework::PicturePtr blank = [] {
        const auto white = framework::Color::RGB(255, 255, 255);
        return HwPicture::HwNewPicture(1, 1, 32, true, white, true, white);
    }();
    return blank;
}

framework::PicturePtr PictureOrBlank(const QString& path) {
    framework::PicturePtr picture = qnResManager::GetPicture(path);
    return picture ? picture : Blank();
}

framework::PicturePtr SliceOrBlank(HwSlicePicture& slice, std::int32_t index) {
    framework::PicturePtr picture = slice.GetSlice(index);
    // A slice without area counts as missing.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0)
        return Blank();
    return picture;
}

std::int32_t SliceWidth(HwSlicePicture& slice, std::int32_t index) {
    // Measures the slice itself and not SliceOrBlank, whose blank would count as 1 pixel.
    return WidthOf(slice.GetSlice(index));
}

std::int32_t SliceHeight(HwSlicePicture& slice, std::int32_t index) {
    return HeightOf(slice.GetSlice(index));
}

std::int32_t WidthOf(const framework::PicturePtr& picture) {
    return picture ? picture->Width() : 0;
}

std::int32_t HeightOf(const framework::PicturePtr& picture) {
    return picture ? picture->Height() : 0;
}

} // namespace qnControlBoxDesign
