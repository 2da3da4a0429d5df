#pragma once

#include "controlbox/qnControlBox.h"

#include <memory>

// Puts slice pictures of a test's own in place of the design's, so that a layout can be checked
// against margins and cut lines chosen for it.
struct qnControlBoxTestAccess {
    static void SetFrameSlice(qnControlBox& box, std::shared_ptr<HwSlicePicture> slice) {
        box._boxSlice = std::move(slice);
    }
    static void SetBarSlice(qnControlBox& box, std::shared_ptr<HwSlicePicture> slice) {
        box._backSlice = std::move(slice);
    }
};
