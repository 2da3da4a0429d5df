#include "foundation/keyarray/HwFoldedKeyIndex.h"

#include "framework/Text.h"

namespace {

// Shorter lists are searched from the start: that is quicker than hashing the key.
constexpr qsizetype kIndexedFrom = 24;

} // namespace

int HwFoldedKeyIndex::Find(const QStringList& keys, const QString& key) const {
    if (keys.size() < kIndexedFrom)
        return int(framework::TextArrayIndexOf(keys, key));
    if (!_built) {
        _first.clear();
        _first.reserve(std::size_t(keys.size()));
        for (int i = 0; i < int(keys.size()); ++i)
            _first.try_emplace(keys[i].toCaseFolded(), i);
        _built = true;
    }
    // Keys equal without regard to case fold alike, so the first entry of the folded key is
    // the first match, or there is none; should folding ever group keys that the comparison
    // tells apart, the search from the start decides.
    const auto found = _first.find(key.toCaseFolded());
    if (found == _first.end())
        return -1;
    if (framework::TextEquals(keys[found->second], key))
        return found->second;
    return int(framework::TextArrayIndexOf(keys, key));
}

void HwFoldedKeyIndex::Appended(const QStringList& keys, int index) const {
    if (_built)
        _first.try_emplace(keys[index].toCaseFolded(), index);
}
