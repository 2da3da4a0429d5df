#pragma once

#include "foundation/rect/HwRect.h"
#include "framework/FolderItem.h"

#include <cstdint>

namespace framework {
class Window;
}

// Window and system helpers of the library.
namespace HwQlLib0805 {

// The frontmost visible window, or with visibleOnly False the frontmost of all; null when none.
framework::Window* HwGetFrontWindow(bool visibleOnly);
// The union of all screens and the origin, computed once: always the same object.
HwRectPtr HwGetAllScreenBounds();
// Whether the folder is presented as one file. NilObjectException for a nil item.
bool HwIsPackageM(const framework::FolderItemPtr& item);
// Moves the pointer to a point in screen coordinates.
void HwMoveMouse(std::int32_t x, std::int32_t y);
// Whether the system runs in Japanese; asked once and remembered.
bool HwIsOSJapaneseM();

} // namespace HwQlLib0805
