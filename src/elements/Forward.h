#pragma once

#include "model/qnNodeElements.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Names the element classes share with the tessel, the sprite scene and the framework.
class HwSprite;
class qnNode;
class qnElement;
class qnElementGroup;

namespace framework {
class MenuItem;
class XmlNode;
} // namespace framework
