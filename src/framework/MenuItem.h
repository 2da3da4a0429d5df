#pragma once

#include "framework/Object.h"
#include "framework/Variant.h"

#include <QImage>
#include <QKeySequence>
#include <QString>
#include <memory>
#include <vector>

namespace framework {

// A menu shortcut as the Mac menus give it: a key with Command (Ctrl here), Shift, Option
// (Alt here) and Control (Meta here).
struct MenuShortcut {
    QString key; // "D", "Left", "F5", ... as QKeySequence names keys; empty for none
    bool command = false;
    bool shift = false;
    bool option = false;
    bool control = false;

    bool IsEmpty() const { return key.isEmpty(); }
    QKeySequence ToKeySequence() const;
};

// One item of the menu model: a plain tree that a Qt adapter renders. The item itself reports
// the two events of the framework's menu item: EnableMenu before its menu opens or its shortcut
// fires, and Action when the user chooses it.
class MenuItem : public Object {
public:
    explicit MenuItem(QString text = {}, Variant tag = {});
    ~MenuItem() override;

    QString ClassName() const override { return QStringLiteral("MenuItem"); }

    QString Name() const { return _name; }
    void SetName(const QString& name) { _name = name; }
    QString Text() const { return _text; }
    void SetText(const QString& text) { _text = text; }
    Variant Tag() const { return _tag; }
    void SetTag(const Variant& tag) { _tag = tag; }
    QImage Icon() const { return _icon; }
    void SetIcon(const QImage& icon) { _icon = icon; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool Checked() const { return _checked; }
    void SetChecked(bool checked) { _checked = checked; }
    MenuShortcut Shortcut() const { return _shortcut; }
    void SetShortcut(const MenuShortcut& shortcut) { _shortcut = shortcut; }
    bool IsSeparator() const { return _text == QStringLiteral("-"); }

    // Position among the parent's items; -1 at the top.
    int Index() const;
    // The index within a family of items that share one name; -1 for an item outside one.
    int MenuIndex() const { return _menuIndex; }
    void SetMenuIndex(int index) { _menuIndex = index; }
    MenuItem* Parent() const { return _parent; }

    int Count() const { return int(_children.size()); }
    // The sub-item at index; OutOfBoundsException when there is none.
    std::shared_ptr<MenuItem> Item(int index) const;
    void Append(std::shared_ptr<MenuItem> item);
    void Insert(int index, std::shared_ptr<MenuItem> item);
    void Remove(int index);
    void RemoveAll();

    // Raises EnableMenu on this item and every item below it.
    void RunEnablePass();
    // The user chose the item: raises Action and answers whether the item handled it.
    bool Choose();

    void DeclareReferences(ReferenceVisitor& visitor) const override;

protected:
    virtual void Event_EnableMenu() {}
    virtual bool Event_Action() { return false; }

private:
    QString _name;
    QString _text;
    Variant _tag;
    QImage _icon;
    bool _enabled = true;
    bool _checked = false;
    MenuShortcut _shortcut;
    int _menuIndex = -1;
    MenuItem* _parent = nullptr;
    std::vector<std::shared_ptr<MenuItem>> _children;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

} // namespace framework
