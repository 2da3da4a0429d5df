/*
 * Looks menu items up by name with TextEquals. ChildNamed scans a single level, while Find walks
 * the whole tree depth first, so an item's submenu is searched before its next sibling.
 */
#include "framework/MenuBar.h"

#include "framework/Text.h"

namespace framework {

namespace {
std::shared_ptr<MenuItem> Find(const MenuItem& parent, const QString& name, int index) {
    for (int i = 0; i < parent.Count(); ++i) {
        const std::shared_ptr<MenuItem> item = parent.Item(i);
        // An index of -1 accepts whatever MenuIndex the item has, so for a family the first member
        // in tree order is found.
        if (TextEquals(item->Name(), name) && (index == -1 || item->MenuIndex() == index))
            return item;
        if (auto found = Find(*item, name, index))
            return found;
    }
    return nullptr;
}
} // namespace

std::shared_ptr<MenuItem> ChildNamed(const MenuItem& menu, const QString& name) {
    for (int i = 0; i < menu.Count(); ++i)
        if (TextEquals(menu.Item(i)->Name(), name))
            return menu.Item(i);
    return nullptr;
}

std::shared_ptr<MenuItem> MenuBar::Child(const QString& name) const {
    return ChildNamed(*this, name);
}

std::shared_ptr<MenuItem> MenuBar::FindItem(const QString& name, int index) const {
    return Find(*this, name, index);
}

} // namespace framework
