#pragma once

#include "framework/MenuItem.h"

#include <QString>
#include <memory>

namespace framework {

// A menu bar: the root of a menu tree whose items are its menus. Items are found by name, and
// the items of an indexed family by name and index. Items with a name are enabled
// automatically before a menu opens: a named item is enabled when a binding of its name is
// active (in the window in front or in the application) or when it holds a submenu.
class MenuBar : public MenuItem {
public:
    QString ClassName() const override { return QStringLiteral("MenuBar"); }

    // The menu of the bar with that name (compared without regard to case), or null.
    std::shared_ptr<MenuItem> Child(const QString& name) const;
    // The first item with that name anywhere in the bar's menus, and with that index when
    // index is not -1; null when there is none.
    std::shared_ptr<MenuItem> FindItem(const QString& name, int index = -1) const;
};

// The child of a menu with that name, or null.
std::shared_ptr<MenuItem> ChildNamed(const MenuItem& menu, const QString& name);

using MenuBarPtr = std::shared_ptr<MenuBar>;

} // namespace framework
