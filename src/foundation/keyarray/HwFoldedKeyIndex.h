#pragma once

#include <QString>
#include <QStringList>
#include <unordered_map>

// The first position of each key in a list of keys that are compared without regard to case,
// so that a look-up in a long list is no scan from the start. Built at the first look-up in a
// list long enough to need it; the list's owner reports every key it appends and drops the
// index at any other change.
class HwFoldedKeyIndex {
public:
    // The index of the first key of keys equal to key without regard to case, or -1.
    int Find(const QStringList& keys, const QString& key) const;
    // keys[index] was just appended.
    void Appended(const QStringList& keys, int index) const;
    void Drop() {
        _built = false;
        _first.clear();
    }

private:
    mutable std::unordered_map<QString, int> _first;
    mutable bool _built = false;
};
