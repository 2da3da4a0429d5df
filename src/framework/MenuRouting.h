#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace framework {

class MenuItem;
class Window;

// Bindings of menu item names to actions, as a window or the application registers them. An
// action answers True when it handled the choice; an indexed name's action gets the item's
// index within its family.
class MenuHandlerTable {
public:
    using Handler = std::function<bool(int index)>;

    void Add(const QString& name, Handler handler);
    bool Has(const QString& name) const;
    // The action's answer, or nothing when the name has no binding.
    std::optional<bool> Invoke(const QString& name, int index) const;
    void Clear() { _handlers.clear(); }

private:
    std::vector<std::pair<QString, Handler>> _handlers;
};

// The application's bindings, consulted after those of the window in front.
MenuHandlerTable& ApplicationMenuHandlers();
// The application's enable step, run after the front window's in every pass of menu enabling.
void SetApplicationEnableMenuItems(std::function<void()> step);

// One pass of menu enabling for the menu tree of a window (front may be null). For a menu bar:
// automatic enabling of the named items, the window's EnableMenuItems, then the application's
// step; last, for any tree, every item's own EnableMenu.
void RunMenuEnabling(MenuItem& root, Window* front);
// A choice of the user: the item's own Action, then the binding of the window in front, then
// the application's binding of the same name, until one answers True.
bool RouteMenuChoice(const std::shared_ptr<MenuItem>& item, Window* front);

} // namespace framework
