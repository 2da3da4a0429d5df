#include "model/qnBoxIndex.h"

#include "model/qnNode.h"

#include <algorithm>

namespace {

bool SameRect(const HwRect& a, const HwRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

void qnBoxIndex::Take(qnNode& t) {
    const HwRect box = t.NodeBoxG();
    const auto kept = _where.find(&t);
    if (box.right <= box.left || box.bottom <= box.top) {
        if (kept != _where.end()) {
            _byTop.erase(kept->second);
            _where.erase(kept);
        }
        return;
    }
    if (kept != _where.end()) {
        Entry& entry = kept->second->second;
        if (SameRect(entry.box, box) && SameRect(entry.bounds, t._boundsG) && entry.visible == t._visibleG)
            return;
        if (entry.box.top == box.top) {
            entry.box = box;
            entry.bounds = t._boundsG;
            entry.visible = t._visibleG;
            _tallest = std::max(_tallest, box.height());
            return;
        }
        _byTop.erase(kept->second);
        _where.erase(kept);
    }
    _where.emplace(&t, _byTop.emplace(box.top, Entry{box, t._boundsG, t._visibleG, &t, t.ParentNode()}));
    _tallest = std::max(_tallest, box.height());
}

void qnBoxIndex::Forget(const qnNode& t) {
    const auto kept = _where.find(&t);
    if (kept == _where.end())
        return;
    _byTop.erase(kept->second);
    _where.erase(kept);
}
