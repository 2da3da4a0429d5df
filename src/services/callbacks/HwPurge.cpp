/*
 * Walks a menu tree depth first and empties each item, the root last.
 */
#include "services/callbacks/HwPurge.h"

#include "framework/MenuItem.h"
#include "framework/Thread.h"

namespace HwQlLib0805 {

void HwPurge(framework::MenuItem& item) {
    const int count = item.Count();
    for (int i = 0; i < count; ++i) {
        framework::LoopYield();
        const framework::MenuItemPtr sub = item.Item(i);
        // Only an item with children recurses; a leaf is cleared by the lines below.
        if (sub->Count() > 0)
            HwPurge(*sub);
        sub->SetIcon({});
        sub->SetTag({});
    }
    item.SetIcon({});
    item.SetTag({});
}

} // namespace HwQlLib0805
