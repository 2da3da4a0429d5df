#pragma once

#include "foundation/keyarray/HwFoldedKeyIndex.h"
#include "framework/Object.h"

#include <QStringList>
#include <vector>

// An ordered list of objects by text key, kept in the order of addition. Keys are compared
// without regard to case and need not be unique; every look-up takes the first match.
class HwKeyArrayAsObject : public framework::Object {
public:
    HwKeyArrayAsObject() = default;
    ~HwKeyArrayAsObject() override;

    QString ClassName() const override { return QStringLiteral("HwKeyArrayAsObject"); }
    void DeclareReferences(framework::ReferenceVisitor& visitor) const override;

    // Removes entry index; raises OutOfBoundsException when index names no entry.
    virtual void Remove(int index);
    // Kept for callers that ask for sorting; the order of entries never changes.
    virtual void SortByKey() {}
    virtual void SortByValue() {}
    // The index of the first entry with that key, or -1.
    virtual int KeyPos(const QString& key) const;
    // The index of the first entry holding that very object, or -1.
    virtual int ValuePos(const framework::ObjectPtr& object) const;
    virtual int Count() const;
    // Beyond the last entry: the empty text and nil; a negative index raises OutOfBoundsException.
    virtual QString KeyAt(int index) const;
    virtual framework::ObjectPtr ValueAt(int index) const;
    virtual void RemoveAll();
    // A new entry at index (0 to Count) without looking for the key; OutOfBoundsException outside.
    virtual void Insert(int index, const QString& key, const framework::ObjectPtr& object);
    // The framework's member lookup: the same as Value.
    virtual framework::ObjectPtr Operator_Lookup(const QString& name) const;
    virtual void Operator_Lookup(const QString& name, const framework::ObjectPtr& object);
    // The first entry with that key gets object in place; otherwise a new entry at the end.
    virtual void Value(const QString& key, const framework::ObjectPtr& object);
    // The object of the first entry with that key; nil when there is none.
    virtual framework::ObjectPtr Value(const QString& key) const;
    // Puts entry from right after the entry now at to (to = -1 or below: first). Nothing happens
    // when from or to is beyond the last index or from equals to; a negative from raises
    // OutOfBoundsException.
    virtual void Move(int from, int to);
    // Empties the list, releasing its objects; the list stays usable.
    virtual void Destructor();

protected:
    // The objects in entry order, for a subclass that walks them often without copying.
    const std::vector<framework::ObjectPtr>& Values() const { return _values; }
    // Room for count entries, for a subclass that knows how many it will add.
    void Reserve(int count) {
        _keys.reserve(count);
        _values.reserve(std::size_t(count));
    }

private:
    QStringList _keys;
    std::vector<framework::ObjectPtr> _values;
    HwFoldedKeyIndex _keyIndex;
};
