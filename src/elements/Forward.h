#pragma once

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

// One layout array of a tessel: eight widths or eight heights, indexes as the element
// protocol gives them (0 left/top margin, 1 picture row, 2 to 4 the text row's columns,
// 5 note row, 6 right/bottom margin, 7 text margin).
using qnLayout = std::array<std::int32_t, 8>;

// The selection handed to the element menus, first selected first.
using qnNodeList = std::vector<std::shared_ptr<qnNode>>;
