/*
 * Decides which menu items are enabled and who handles a chosen one, in both cases by looking the
 * item's name up in the front window's handler table and the application's. For a menu bar the
 * states are first set from the bindings, so the enable steps and the items' own EnableMenu, which
 * run later, can override them.
 */
#include "framework/MenuRouting.h"

#include "framework/MenuBar.h"
#include "framework/Text.h"
#include "framework/Window.h"

namespace framework {

// Adding does not replace: lookups go in the order of adding, so the first binding of a name is
// the one that answers.
void MenuHandlerTable::Add(const QString& name, Handler handler) {
    _handlers.emplace_back(name, std::move(handler));
}

bool MenuHandlerTable::Has(const QString& name) const {
    for (const auto& [bound, handler] : _handlers)
        if (TextEquals(bound, name))
            return true;
    return false;
}

std::optional<bool> MenuHandlerTable::Invoke(const QString& name, int index) const {
    for (const auto& [bound, handler] : _handlers)
        if (TextEquals(bound, name))
            return handler(index);
    return std::nullopt;
}

MenuHandlerTable& ApplicationMenuHandlers() {
    static MenuHandlerTable table;
    return table;
}

namespace {
std::function<void()>& ApplicationEnableStep() {
    static std::function<void()> step;
    return step;
}

void AutoEnable(MenuItem& parent, const Window* front) {
    for (int i = 0; i < parent.Count(); ++i) {
        const std::shared_ptr<MenuItem> item = parent.Item(i);
        // Entries made at run time have no name and keep the state they were given.
        if (!item->Name().isEmpty() && !item->IsSeparator()) {
            const bool bound = (front && front->MenuHandlers().Has(item->Name())) ||
                               ApplicationMenuHandlers().Has(item->Name());
            // An item with a submenu needs no binding, as it must stay enabled for its submenu to
            // open.
            item->SetEnabled(bound || item->Count() > 0);
        }
        AutoEnable(*item, front);
    }
}
} // namespace

void SetApplicationEnableMenuItems(std::function<void()> step) {
    ApplicationEnableStep() = std::move(step);
}

void RunMenuEnabling(MenuItem& root, Window* front) {
    if (dynamic_cast<MenuBar*>(&root)) {
        AutoEnable(root, front);
        if (front)
            front->RaiseEnableMenuItems();
        // The step is empty until one is set, and calling an empty std::function throws.
        if (ApplicationEnableStep())
            ApplicationEnableStep()();
    }
    root.RunEnablePass();
}

bool RouteMenuChoice(const std::shared_ptr<MenuItem>& item, Window* front) {
    if (!item)
        return false;
    if (item->Choose())
        return true;
    if (item->Name().isEmpty())
        return false;
    // A window binding that answers false does not end the search: the application's binding is
    // tried next, and a missing one there counts as false.
    if (front)
        if (const std::optional<bool> handled = front->MenuHandlers().Invoke(item->Name(), item->MenuIndex());
            handled && *handled)
            return true;
    return ApplicationMenuHandlers().Invoke(item->Name(), item->MenuIndex()).value_or(false);
}

} // namespace framework
