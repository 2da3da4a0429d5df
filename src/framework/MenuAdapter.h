#pragma once

#include "framework/MenuItem.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace framework {

class Window;

// Renders a tree of MenuItems in Qt: a menu bar whose menus are the root's items, or a pop-up
// menu. Before a menu opens, and before a shortcut is matched, the model's enable pass runs
// and the Qt actions take over the items' text, enabled and checked states.
class MenuAdapter : public QObject {
public:
    explicit MenuAdapter(MenuItemPtr root);
    ~MenuAdapter() override;

    // Shows the root's items as the menus of bar. The adapter must outlive nothing but itself:
    // it removes what it added when it goes.
    void AttachTo(QMenuBar& bar);
    // Builds the Qt menus afresh from the model (after items were added or removed).
    void Rebuild();

    // Runs the enable pass and pops the root's items up at position (global coordinates;
    // the pointer when omitted). Answers the chosen item, after its Action event has run, or
    // null when the user chose nothing.
    static MenuItemPtr PopUp(const MenuItemPtr& root, std::optional<QPoint> position = std::nullopt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        std::weak_ptr<MenuItem> item;
        QPointer<QAction> action;
    };
    void Fill(QMenu& menu, const MenuItemPtr& parent);
    // Takes the actions of the menu and its submenus off the bar's window.
    void ForgetActions(QMenu& menu);
    QAction* MakeAction(QObject& owner, const MenuItemPtr& item);
    void SyncStates();
    // The framework window that shows the bar, or null.
    Window* BarWindow() const;
    void Clear();

    MenuItemPtr _root;
    QPointer<QMenuBar> _bar;
    std::vector<Binding> _bindings;
    std::vector<QPointer<QObject>> _owned;
    // A menu of the bar is closing (until the events of its closing are over).
    bool _menuClosing = false;
};

} // namespace framework
