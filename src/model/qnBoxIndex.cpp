#include "model/qnBoxIndex.h"

#include "model/qnNode.h"

#include <algorithm>

namespace {

// A run that grows past this is split in two.
constexpr std::size_t kRunSize = 128;

bool SameRect(const HwRect& a, const HwRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool TopBefore(const qnBoxIndex::Entry& e, std::int32_t top) {
    return e.box.top < top;
}

} // namespace

std::size_t qnBoxIndex::RunFor(std::int32_t top) const {
    const auto it = std::partition_point(_runs.begin(), _runs.end(), [top](const std::vector<Entry>& run) {
        return run.back().box.top < top;
    });
    return std::size_t(it - _runs.begin());
}

void qnBoxIndex::Insert(const Entry& entry) {
    _tops[entry.tessel] = entry.box.top;
    _tallest = std::max(_tallest, entry.box.height());
    if (_runs.empty()) {
        _runs.push_back({entry});
        return;
    }
    // After the entries of the same top, in the last run that may hold it.
    std::size_t r = std::min(RunFor(entry.box.top + 1), _runs.size() - 1);
    if (r > 0 && _runs[r].front().box.top > entry.box.top)
        --r;
    std::vector<Entry>& run = _runs[r];
    const auto at = std::partition_point(run.begin(), run.end(),
                                         [&](const Entry& e) { return e.box.top <= entry.box.top; });
    run.insert(at, entry);
    if (run.size() > kRunSize) {
        std::vector<Entry> later(run.begin() + std::ptrdiff_t(kRunSize / 2), run.end());
        run.resize(kRunSize / 2);
        _runs.insert(_runs.begin() + std::ptrdiff_t(r) + 1, std::move(later));
    }
}

void qnBoxIndex::Erase(const qnNode& t, std::int32_t top) {
    for (std::size_t r = RunFor(top); r < _runs.size(); ++r) {
        std::vector<Entry>& run = _runs[r];
        auto it =
            std::partition_point(run.begin(), run.end(), [top](const Entry& e) { return TopBefore(e, top); });
        for (; it != run.end() && it->box.top == top; ++it) {
            if (it->tessel != &t)
                continue;
            run.erase(it);
            if (run.empty())
                _runs.erase(_runs.begin() + std::ptrdiff_t(r));
            _tops.erase(&t);
            return;
        }
        if (it != run.end())
            return;
    }
}

void qnBoxIndex::Take(qnNode& t) {
    const HwRect box = t.NodeBoxG();
    const auto kept = _tops.find(&t);
    const bool shown = box.right > box.left && box.bottom > box.top;
    if (kept != _tops.end()) {
        const std::int32_t top = kept->second;
        if (shown && top == box.top) {
            // The same top: the entry is changed where it stands.
            Cursor c = From(top);
            for (Entry* e = const_cast<Entry*>(At(c)); e && e->box.top == top;
                 Next(c), e = const_cast<Entry*>(At(c))) {
                if (e->tessel != &t)
                    continue;
                if (SameRect(e->box, box) && SameRect(e->bounds, t._boundsG) && e->visible == t._visibleG)
                    return;
                e->box = box;
                e->bounds = t._boundsG;
                e->visible = t._visibleG;
                _tallest = std::max(_tallest, box.height());
                return;
            }
        }
        Erase(t, top);
    }
    if (shown)
        Insert(Entry{box, t._boundsG, t._visibleG, &t, t.ParentNode()});
}

void qnBoxIndex::Forget(const qnNode& t) {
    if (const auto kept = _tops.find(&t); kept != _tops.end())
        Erase(t, kept->second);
}

qnBoxIndex::Cursor qnBoxIndex::From(std::int32_t top) const {
    const std::size_t r = RunFor(top);
    if (r == _runs.size())
        return {r, 0};
    const std::vector<Entry>& run = _runs[r];
    const auto it =
        std::partition_point(run.begin(), run.end(), [top](const Entry& e) { return TopBefore(e, top); });
    return {r, std::size_t(it - run.begin())};
}

const qnBoxIndex::Entry* qnBoxIndex::At(const Cursor& cursor) const {
    if (cursor.run >= _runs.size() || cursor.at >= _runs[cursor.run].size())
        return nullptr;
    return &_runs[cursor.run][cursor.at];
}

void qnBoxIndex::Next(Cursor& cursor) const {
    if (++cursor.at < _runs[cursor.run].size())
        return;
    ++cursor.run;
    cursor.at = 0;
}
