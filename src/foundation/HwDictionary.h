#pragma once

#include "foundation/HwXmlReadable.h"
#include "foundation/keyarray/HwFoldedKeyIndex.h"
#include "framework/Object.h"
#include "framework/Variant.h"

#include <QStringList>
#include <memory>
#include <vector>

class HwDictionary;
using HwDictionaryPtr = std::shared_ptr<HwDictionary>;

// The ordered map of the whole program: entries of a text key and a value, kept in the order of
// addition. Keys are compared without regard to case and need not be unique; every look-up
// takes the first match. The entries are written to XML as the attributes of one element,
// nested dictionaries as child elements.
class HwDictionary : public framework::Object, public HwXmlReadable {
public:
    HwDictionary() = default;
    // Stores the values taken in pairs, a key and its value (see Constructor).
    explicit HwDictionary(const std::vector<framework::Variant>& values);

    QString ClassName() const override { return QStringLiteral("HwDictionary"); }

    // Removes entry index; an index that names no entry changes nothing.
    virtual void Remove(int index);
    // Kept for callers that ask for sorting; the order of entries never changes.
    virtual void SortByKey() {}
    virtual void SortByValue() {}
    // The index of the first entry with that key, or -1.
    virtual int KeyPos(const QString& key) const;
    // The index of the first entry whose value equals value (objects by identity), or -1.
    virtual int ValuePos(const framework::Variant& value) const;
    virtual int Count() const;
    // Beyond the last entry: the empty text and nil; a negative index raises OutOfBoundsException.
    virtual QString KeyAt(int index) const;
    virtual framework::Variant ValueAt(int index) const;
    virtual void RemoveAll();
    // A new entry at index (0 to Count) without looking for the key; OutOfBoundsException outside.
    virtual void Insert(int index, const QString& key, const framework::Variant& value);
    // The framework's member lookup: the same as Value.
    virtual framework::Variant Operator_Lookup(const QString& name) const;
    virtual void Operator_Lookup(const QString& name, const framework::Variant& value);
    // The first entry with that key gets value in place; otherwise a new entry at the end.
    virtual void Value(const QString& key, const framework::Variant& value);
    // The value of the first entry with that key; nil when there is none.
    virtual framework::Variant Value(const QString& key) const;
    // Puts entry from right after the entry now at to (to = -1: first). Nothing happens when
    // from or to is beyond the last index or from equals to; a negative from raises
    // OutOfBoundsException.
    virtual void Move(int from, int to);
    void XmlSave(const framework::XmlNodePtr& element) override;
    void XmlLoad(const framework::XmlNodePtr& element) override;
    virtual void Append(const QString& key, const framework::Variant& value);
    // Takes values in pairs, the first of each turned into text as the key, and stores them by
    // the Value assignment; a last value without a partner is ignored.
    virtual void Constructor(const std::vector<framework::Variant>& values);
    // Stores every entry into target by its Value assignment, nested dictionaries duplicated.
    virtual void CopyTo(const HwDictionaryPtr& target) const;
    // A new plain dictionary holding a deep copy of the nested dictionaries; other objects shared.
    virtual HwDictionaryPtr Duplicate() const;
    // "{ key: value, ... }".
    virtual QString ToString() const;
    // The dictionary stored under key; when there is none and create is set, a new empty one
    // that is not stored.
    virtual HwDictionaryPtr ValueD(const QString& key, bool create) const;

private:
    void XmlLoadAtDepth(const framework::XmlNodePtr& element, int depth);

    QStringList _keys;
    std::vector<framework::Variant> _values;
    // Look-ups by key in a long dictionary (a document's settings, a preferences file, an undo
    // command's record of a thousand tessels) take no scan from the start.
    HwFoldedKeyIndex _keyIndex;
};
