#include "edit/HwUndoCommand.h"

using framework::Variant;

HwUndoCommand::HwUndoCommand(const HwUndoOperator* owner, const QString& commandType, const Variant& first,
                             const Variant& second, const Variant& third) {
    Constructor(owner, commandType, first, second, third);
}

void HwUndoCommand::Constructor(const HwUndoOperator* owner, const QString& commandType, const Variant& first,
                                const Variant& second, const Variant& third) {
    (void)owner;
    type = commandType;
    Value(QStringLiteral("arg1"), first);
    Value(QStringLiteral("arg2"), second);
    Value(QStringLiteral("arg3"), third);
}

int HwUndoCommand::IndexOf(const QString& key) const {
    if (!_isIndexed) {
        _index.clear();
        const int count = Count();
        // From the last entry down, so that the first of duplicate keys is the one kept.
        for (int i = count - 1; i >= 0; --i)
            _index.insert(KeyAt(i).toCaseFolded(), i);
        _isIndexed = true;
    }
    return _index.value(key.toCaseFolded(), -1);
}

Variant HwUndoCommand::Value(const QString& key) const {
    const int index = IndexOf(key);
    return index < 0 ? Variant() : ValueAt(index);
}

void HwUndoCommand::Value(const QString& key, const Variant& value) {
    const int index = IndexOf(key);
    if (index < 0) {
        const int last = Count();
        HwDictionary::Insert(last, key, value);
        _index.insert(key.toCaseFolded(), last);
        return;
    }
    // Replaced in place: the entries keep their places, so the index stands.
    const QString storedKey = KeyAt(index);
    HwDictionary::Remove(index);
    HwDictionary::Insert(index, storedKey, value);
}

int HwUndoCommand::Bound(const QString& key) const {
    const Variant bound = Value(key);
    return bound.IsNil() ? -1 : bound.IntegerValue();
}

void HwUndoCommand::Remove(int index) {
    _isIndexed = false;
    HwDictionary::Remove(index);
}

void HwUndoCommand::RemoveAll() {
    _isIndexed = false;
    HwDictionary::RemoveAll();
}

void HwUndoCommand::Insert(int index, const QString& key, const Variant& value) {
    _isIndexed = false;
    HwDictionary::Insert(index, key, value);
}

void HwUndoCommand::Move(int from, int to) {
    _isIndexed = false;
    HwDictionary::Move(from, to);
}

void HwUndoCommand::DeclareReferences(framework::ReferenceVisitor& visitor) const {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        const Variant value = ValueAt(i);
        if (value.IsObject())
            visitor.Field(KeyAt(i), value.ObjectValue().get());
    }
}
