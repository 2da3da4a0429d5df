#pragma once

#include "sprites/HwSprite.h"

#include <cstdint>
#include <functional>

// The listener a canvas gives a mouse event at the scene point (x, y): of the sprites below root
// that isListener answers true for and that are visible, the first whose hit test holds the
// point, in the order of their tree addresses read from the last (a group before its
// descendants, the later child before the earlier, the root last). A branch whose bounds miss the
// point is passed by whole once its group has been updated since anything below it was written:
// its bounds then hold every sprite's below it, and a hit test never holds a point outside its
// sprite's bounds.
HwSpritePtr HwFindTopmostHit(const HwSpritePtr& root, std::int32_t x, std::int32_t y,
                             const std::function<bool(const HwSprite&)>& isListener);
