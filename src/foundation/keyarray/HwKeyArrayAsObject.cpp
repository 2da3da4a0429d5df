/*
 * Keeps keys and objects in two parallel lists, entry i being _keys[i] with _values[i], so entries
 * are added, removed and moved in both alike. Look-ups by key go through KeyPos to a folded-key
 * index, which must hear of an appended key and be dropped when positions shift. Both
 * Operator_Lookup forms pass straight on to Value.
 */
#include "foundation/keyarray/HwKeyArrayAsObject.h"

#include "framework/Exceptions.h"

using framework::ObjectPtr;

namespace {

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw framework::OutOfBoundsException(QStringLiteral("No entry at index %1").arg(index));
}

} // namespace

HwKeyArrayAsObject::~HwKeyArrayAsObject() {
    // Not virtual from here: a subclass is already gone, and the list empties itself alike.
    HwKeyArrayAsObject::Destructor();
}

// The check comes before either list changes, so a bad index leaves the pairs intact. Later
// entries move down by one, which makes the positions in the key index stale.
void HwKeyArrayAsObject::Remove(int index) {
    CheckIndex(index, Count());
    _keys.removeAt(index);
    _values.erase(_values.begin() + index);
    _keyIndex.Drop();
}

int HwKeyArrayAsObject::KeyPos(const QString& key) const {
    return _keyIndex.Find(_keys, key);
}

int HwKeyArrayAsObject::ValuePos(const ObjectPtr& object) const {
    for (std::size_t i = 0; i < _values.size(); ++i)
        if (_values[i] == object)
            return int(i);
    return -1;
}

int HwKeyArrayAsObject::Count() const {
    return int(_keys.size());
}

QString HwKeyArrayAsObject::KeyAt(int index) const {
    if (index < 0)
        CheckIndex(index, Count());
    return index < Count() ? _keys[index] : QString();
}

ObjectPtr HwKeyArrayAsObject::ValueAt(int index) const {
    if (index < 0)
        CheckIndex(index, Count());
    return index < Count() ? _values[std::size_t(index)] : nullptr;
}

void HwKeyArrayAsObject::RemoveAll() {
    _keys.clear();
    _values.clear();
    _keyIndex.Drop();
}

void HwKeyArrayAsObject::Insert(int index, const QString& key, const ObjectPtr& object) {
    if (index < 0 || index > Count())
        throw framework::OutOfBoundsException(QStringLiteral("Cannot insert at index %1").arg(index));
    _keys.insert(index, key);
    _values.insert(_values.begin() + index, object);
    // Count() already includes the new entry, so this holds only for an insert at the end: with 3
    // entries before, index 3 is an append, while index 1 shifts the later ones.
    if (index == Count() - 1)
        _keyIndex.Appended(_keys, index);
    else
        _keyIndex.Drop();
}

ObjectPtr HwKeyArrayAsObject::Operator_Lookup(const QString& name) const {
    return Value(name);
}

void HwKeyArrayAsObject::Operator_Lookup(const QString& name, const ObjectPtr& object) {
    Value(name, object);
}

void HwKeyArrayAsObject::Value(const QString& key, const ObjectPtr& object) {
    const int index = KeyPos(key);
    if (index < 0) {
        _keys.append(key);
        _values.push_back(object);
        _keyIndex.Appended(_keys, Count() - 1);
        return;
    }
    // The stored key keeps its spelling and position, so the key index stays valid.
    _values[std::size_t(index)] = object;
}

ObjectPtr HwKeyArrayAsObject::Value(const QString& key) const {
    const int index = KeyPos(key);
    return index < 0 ? nullptr : _values[std::size_t(index)];
}

void HwKeyArrayAsObject::Move(int from, int to) {
    if (from < 0)
        CheckIndex(from, Count());
    const int last = Count() - 1;
    if (from > last || to > last || from == to)
        return;
    // Taking the entry out first pulls the later ones down by one, so a move forward inserts at to
    // itself and a move back at to + 1. In A B C D, from 1 to 3 gives A C D B, and from 3 to 0
    // gives A D B C.
    const int target = from < to ? to : std::max(to, -1) + 1;
    const QString key = _keys.takeAt(from);
    ObjectPtr object = _values[std::size_t(from)];
    _values.erase(_values.begin() + from);
    _keys.insert(target, key);
    _values.insert(_values.begin() + target, std::move(object));
    _keyIndex.Drop();
}

void HwKeyArrayAsObject::Destructor() {
    RemoveAll();
}

void HwKeyArrayAsObject::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    std::vector<const framework::Object*> items;
    items.reserve(_values.size());
    for (const auto& value : _values)
        items.push_back(value.get());
    visitor.ArrayItems(QStringLiteral("_values"), items);
}
