#pragma once

namespace framework {
class MenuItem;
}

namespace HwQlLib0805 {

// Clears the icon and the tag of the item and of every item below it, so that a finished
// pop-up menu keeps no pictures or values alive.
void HwPurge(framework::MenuItem& item);

} // namespace HwQlLib0805
