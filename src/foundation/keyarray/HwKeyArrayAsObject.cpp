#include "foundation/keyarray/HwKeyArrayAsObject.h"

#include "framework/Exceptions.h"
#include "framework/Text.h"

using framework::ObjectPtr;

namespace {

// Shorter lists are searched from the start: that is quicker than hashing the key.
constexpr int kIndexedFrom = 24;

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw framework::OutOfBoundsException(QStringLiteral("No entry at index %1").arg(index));
}

} // namespace

HwKeyArrayAsObject::~HwKeyArrayAsObject() {
    // Not virtual from here: a subclass is already gone, and the list empties itself alike.
    HwKeyArrayAsObject::Destructor();
}

void HwKeyArrayAsObject::Remove(int index) {
    CheckIndex(index, Count());
    _keys.removeAt(index);
    _values.erase(_values.begin() + index);
    DropKeyIndex();
}

int HwKeyArrayAsObject::KeyPos(const QString& key) const {
    if (_keys.size() < kIndexedFrom)
        return int(framework::TextArrayIndexOf(_keys, key));
    if (!_keyIndexBuilt) {
        _firstByFoldedKey.clear();
        _firstByFoldedKey.reserve(_keys.size());
        for (int i = 0; i < int(_keys.size()); ++i)
            _firstByFoldedKey.try_emplace(_keys[i].toCaseFolded(), i);
        _keyIndexBuilt = true;
    }
    // Keys equal without regard to case fold alike, so the first entry of the folded key is
    // the first match, or there is none; should folding ever group keys that the comparison
    // tells apart, the search from the start decides.
    const auto found = _firstByFoldedKey.find(key.toCaseFolded());
    if (found == _firstByFoldedKey.end())
        return -1;
    if (framework::TextEquals(_keys[found->second], key))
        return found->second;
    return int(framework::TextArrayIndexOf(_keys, key));
}

void HwKeyArrayAsObject::Appended(int index) const {
    if (_keyIndexBuilt)
        _firstByFoldedKey.try_emplace(_keys[index].toCaseFolded(), index);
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
    DropKeyIndex();
}

void HwKeyArrayAsObject::Insert(int index, const QString& key, const ObjectPtr& object) {
    if (index < 0 || index > Count())
        throw framework::OutOfBoundsException(QStringLiteral("Cannot insert at index %1").arg(index));
    _keys.insert(index, key);
    _values.insert(_values.begin() + index, object);
    if (index == Count() - 1)
        Appended(index);
    else
        DropKeyIndex();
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
        Appended(Count() - 1);
        return;
    }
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
    const int target = from < to ? to : std::max(to, -1) + 1;
    const QString key = _keys.takeAt(from);
    ObjectPtr object = _values[std::size_t(from)];
    _values.erase(_values.begin() + from);
    _keys.insert(target, key);
    _values.insert(_values.begin() + target, std::move(object));
    DropKeyIndex();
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
