/*
 * Keeps a menu tree in which a parent shares ownership of its children and each child points back
 * through a raw _parent. Insert, Remove, RemoveAll and the destructor keep the two sides in step,
 * and Append goes through Insert. The enable pass runs from a parent down to its children, while a
 * choice concerns the chosen item alone.
 */
#include "framework/MenuItem.h"

#include "framework/Exceptions.h"
#include "framework/UnhandledException.h"

#include <algorithm>

namespace framework {

QKeySequence MenuShortcut::ToKeySequence() const {
    // Modifiers without a key make no shortcut. With a key they become prefixes: "D" with command
    // and shift gives "Ctrl+Shift+D".
    if (key.isEmpty())
        return {};
    QString text;
    if (command)
        text += QStringLiteral("Ctrl+");
    if (control)
        text += QStringLiteral("Meta+");
    if (option)
        text += QStringLiteral("Alt+");
    if (shift)
        text += QStringLiteral("Shift+");
    return QKeySequence(text + key, QKeySequence::PortableText);
}

MenuItem::MenuItem(QString text, Variant tag) : _text(std::move(text)), _tag(std::move(tag)) {}

MenuItem::~MenuItem() {
    // A child can outlive its parent when someone else shares it, so its back pointer must not be
    // left dangling.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

int MenuItem::Index() const {
    if (!_parent)
        return -1;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return int(i);
    return -1;
}

std::shared_ptr<MenuItem> MenuItem::Item(int index) const {
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of bounds").arg(index));
    return _children[std::size_t(index)];
}

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
    Insert(Count(), std::move(item));
}

void MenuItem::Insert(int index, std::shared_ptr<MenuItem> item) {
    CheckNotNil(item, "menu item");
    if (item->_parent)
        item->_parent->Remove(item->Index());
    // Clamped only now, since the removal above may have shortened this very list: inserting A at
    // 3 in A, B, C first leaves B, C, so 3 becomes 2 and A lands last.
    index = std::clamp(index, 0, Count());
    item->_parent = this;
    _children.insert(_children.begin() + index, std::move(item));
}

void MenuItem::Remove(int index) {
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of bounds").arg(index));
    _children[std::size_t(index)]->_parent = nullptr;
    _children.erase(_children.begin() + index);
}

void MenuItem::RemoveAll() {
    for (const auto& child : _children)
        child->_parent = nullptr;
    _children.clear();
}

void MenuItem::RunEnablePass() {
    Event_EnableMenu();
    // Copy: an EnableMenu handler may change the menu it is in.
    const auto children = _children;
    for (const auto& child : children)
        child->RunEnablePass();
}

bool MenuItem::Choose() {
    return Event_Action();
}

void MenuItem::DeclareReferences(ReferenceVisitor& visitor) const {
    visitor.Field(QStringLiteral("Tag"), _tag.ObjectValue().get());
    std::vector<const Object*> items;
    for (const auto& child : _children)
        items.push_back(child.get());
    visitor.ArrayItems(QStringLiteral("Children"), items);
}

} // namespace framework
