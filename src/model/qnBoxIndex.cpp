/*
 * Keeps the boxes sorted by top in short runs, and caches a summary for each run and each group of
 * runs so that StackEnd can jump over many entries at once. Changes come in through Take and
 * Forget, which find the old entry by the top noted in the tessel's _indexedTop; that field must
 * therefore match the stored entry. A change to the entries has to clear the summed flags through
 * Changed or RunsMoved, because a summary is rebuilt on its next read only when its flag is clear.
 * The const lookups write these caches.
 */
#include "model/qnBoxIndex.h"

#include "model/qnNode.h"

#include <algorithm>
#include <limits>

namespace {

// A run that grows past this is split in two.
constexpr std::size_t kRunSize = 128;
// The runs summed up together.
constexpr std::size_t kGroupRuns = 64;

bool TopBefore(const qnBoxIndex::Entry& e, std::int32_t top) {
    return e.box.top < top;
}

} // namespace

// The binary search needs runs that are never empty and stay in order. With last tops 10, 40 and
// 90, a top of 40 gives run 1 and 91 gives 3, one past the end.
std::size_t qnBoxIndex::RunFor(std::int32_t top) const {
    const auto it = std::partition_point(_runs.begin(), _runs.end(),
                                         [top](const Run& run) { return run.entries.back().box.top < top; });
    return std::size_t(it - _runs.begin());
}

// The run before is stale too, because its last gap is measured to this run's first entry. A
// change in run 64 thus clears groups 1 and 0.
void qnBoxIndex::Changed(std::size_t run) {
    const auto stale = [this](std::size_t r) {
        _runs[r].summed = false;
        if (r / kGroupRuns < _groups.size())
            _groups[r / kGroupRuns].summed = false;
    };
    if (run < _runs.size())
        stale(run);
    if (run > 0)
        stale(run - 1);
}

// Shifted runs may fall into other groups, so the group flags are cleared from the change to the
// end. The runs' own flags are left alone: callers with neighbouring runs call Changed first.
void qnBoxIndex::RunsMoved(std::size_t run) {
    // The run before them sums up the gap to the next run's first entry.
    const std::size_t from = run > 0 ? (run - 1) / kGroupRuns : 0;
    // Rounds up: 65 runs need (65 + 63) / 64 = 2 groups.
    _groups.resize((_runs.size() + kGroupRuns - 1) / kGroupRuns);
    for (std::size_t g = from; g < _groups.size(); ++g)
        _groups[g].summed = false;
}

void qnBoxIndex::Insert(const Entry& entry) {
    entry.tessel->_indexedTop = entry.box.top;
    // Only ever grows. After a tall box is erased it may be larger than needed, but it remains a
    // valid upper bound.
    _tallest = std::max(_tallest, entry.box.height());
    if (_runs.empty()) {
        _runs.push_back(Run{{entry}, {}, false});
        RunsMoved(0);
        return;
    }
    // After the entries of the same top, in the last run that may hold it.
    std::size_t r = std::min(RunFor(entry.box.top + 1), _runs.size() - 1);
    // The run found may begin below the new top, and then the entry goes to the end of the run
    // before. With runs of tops 10 to 20 and 50 to 60, a top of 30 finds run 1 and steps back to
    // run 0.
    if (r > 0 && _runs[r].entries.front().box.top > entry.box.top)
        --r;
    std::vector<Entry>& run = _runs[r].entries;
    const auto at = std::partition_point(run.begin(), run.end(),
                                         [&](const Entry& e) { return e.box.top <= entry.box.top; });
    run.insert(at, entry);
    Changed(r);
    // At 129 entries, 64 stay and 65 move to a new run. The run is cut before _runs grows, because
    // the insertion may move the runs and leave this reference dangling.
    if (run.size() > kRunSize) {
        std::vector<Entry> later(run.begin() + std::ptrdiff_t(kRunSize / 2), run.end());
        run.resize(kRunSize / 2);
        _runs.insert(_runs.begin() + std::ptrdiff_t(r) + 1, Run{std::move(later), {}, false});
        RunsMoved(r + 1);
    }
}

// Expects the top under which t was stored. Entries of equal top are told apart by their tessel
// pointer and may continue into following runs.
void qnBoxIndex::Erase(qnNode& t, std::int32_t top) {
    for (std::size_t r = RunFor(top); r < _runs.size(); ++r) {
        std::vector<Entry>& run = _runs[r].entries;
        auto it =
            std::partition_point(run.begin(), run.end(), [top](const Entry& e) { return TopBefore(e, top); });
        for (; it != run.end() && it->box.top == top; ++it) {
            if (it->tessel != &t)
                continue;
            run.erase(it);
            Changed(r);
            // An emptied run must go at once, since the searches read front() and back() of a run
            // unchecked.
            if (run.empty()) {
                _runs.erase(_runs.begin() + std::ptrdiff_t(r));
                RunsMoved(r);
            }
            t._indexedTop.reset();
            return;
        }
        // Stopping inside a run means a larger top was met, so t cannot come later; only at the
        // run's end can equal tops continue in the next one.
        if (it != run.end())
            return;
    }
}

// An unchanged top lets the entry be overwritten in place, as the order stays the same. A new top
// means erasing and inserting again, and a box that became empty is only erased.
void qnBoxIndex::Take(qnNode& t) {
    const HwRect box = t.NodeBoxG();
    const bool shown = box.right > box.left && box.bottom > box.top;
    if (t._indexedTop) {
        const std::int32_t top = *t._indexedTop;
        if (shown && top == box.top) {
            // The same top: the entry is changed where it stands.
            Cursor c = From(top);
            for (Entry* e = const_cast<Entry*>(At(c)); e && e->box.top == top;
                 Next(c), e = const_cast<Entry*>(At(c))) {
                if (e->tessel != &t)
                    continue;
                // Leaving before Changed keeps the summaries valid when an update brought nothing
                // new.
                if (e->box.IsSame(box) && e->bounds.IsSame(t._boundsG) && e->visible == t._visibleG)
                    return;
                e->box = box;
                e->bounds = t._boundsG;
                e->visible = t._visibleG;
                _tallest = std::max(_tallest, box.height());
                Changed(c.run);
                return;
            }
        }
        Erase(t, top);
    }
    if (shown)
        Insert(Entry{box, t._boundsG, t._visibleG, &t, t.ParentNode()});
}

void qnBoxIndex::Forget(qnNode& t) {
    if (t._indexedTop)
        Erase(t, *t._indexedTop);
}

qnBoxIndex::Cursor qnBoxIndex::From(std::int32_t top) const {
    const std::size_t r = RunFor(top);
    // One past the last run is the end position, for which At gives null.
    if (r == _runs.size())
        return {r, 0};
    const std::vector<Entry>& run = _runs[r].entries;
    const auto it =
        std::partition_point(run.begin(), run.end(), [top](const Entry& e) { return TopBefore(e, top); });
    return {r, std::size_t(it - run.begin())};
}

const qnBoxIndex::Entry* qnBoxIndex::At(const Cursor& cursor) const {
    if (cursor.run >= _runs.size() || cursor.at >= _runs[cursor.run].entries.size())
        return nullptr;
    return &_runs[cursor.run].entries[cursor.at];
}

// The cursor must stand on an entry, as its run is read unchecked. Since no run is empty, index 0
// of the next run is either an entry or the end position.
void qnBoxIndex::Next(Cursor& cursor) const {
    if (++cursor.at < _runs[cursor.run].entries.size())
        return;
    ++cursor.run;
    cursor.at = 0;
}

// Only widths are tested here; a box without height never gets an entry.
bool qnBoxIndex::ShownTop(const Entry& e) const {
    return e.parent == _root && e.visible && e.box.right > e.box.left && e.bounds.right > e.bounds.left;
}

const qnBoxIndex::Summary& qnBoxIndex::SummaryOf(std::size_t run) const {
    const Run& r = _runs[run];
    if (r.summed)
        return r.summary;
    Summary s;
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    // These start values give way to the first entry's in the min and max below.
    s.lowest = s.right = kMost;
    s.left = std::numeric_limits<std::int32_t>::min();
    // The last run has no entry after it to measure to, so it never counts as even and is never
    // passed whole.
    s.evenGaps = run + 1 < _runs.size();
    s.shownTops = true;
    const std::vector<Entry>& entries = r.entries;
    // The first gap is the measure for the others. Boxes 20 high at tops 0, 30 and 60, with the
    // next run starting at 90, have the even gap 10.
    s.gap = (entries.size() > 1 ? entries[1].box.top
             : s.evenGaps       ? _runs[run + 1].entries.front().box.top
                                : 0) -
            entries.front().box.bottom;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const Entry* next = i + 1 < entries.size()   ? &entries[i + 1]
                            : run + 1 < _runs.size() ? &_runs[run + 1].entries.front()
                                                     : nullptr;
        s.evenGaps = s.evenGaps && next && next->box.top - e.box.bottom == s.gap;
        s.shownTops = s.shownTops && ShownTop(e);
        s.lowest = std::min(s.lowest, e.box.height());
        // Greatest left and smallest right: a column that passes these two limits passes them for
        // each entry.
        s.left = std::max({s.left, e.box.left, e.bounds.left});
        s.right = std::min({s.right, e.box.right, e.bounds.right});
    }
    r.summary = s;
    r.summed = true;
    return r.summary;
}

const qnBoxIndex::Summary& qnBoxIndex::GroupSummaryOf(std::size_t group) const {
    Group& g = _groups[group];
    if (g.summed)
        return g.summary;
    // The last group may hold fewer than kGroupRuns runs, so its end is cut to the list.
    const std::size_t first = group * kGroupRuns;
    const std::size_t end = std::min(_runs.size(), first + kGroupRuns);
    Summary s = SummaryOf(first);
    for (std::size_t r = first + 1; r < end; ++r) {
        const Summary& each = SummaryOf(r);
        s.evenGaps = s.evenGaps && each.evenGaps && each.gap == s.gap;
        s.shownTops = s.shownTops && each.shownTops;
        s.lowest = std::min(s.lowest, each.lowest);
        s.left = std::max(s.left, each.left);
        s.right = std::min(s.right, each.right);
    }
    g.summary = s;
    g.summed = true;
    return g.summary;
}

// With a gap of 10 and a stack height of 30, an entry 20 high passes and one 19 high does not.
bool qnBoxIndex::Passable(const Entry& e, const Stack& stack) const {
    return e.tessel != stack.skip && ShownTop(e) && e.box.height() + stack.gap >= stack.height &&
           std::min(e.box.right, e.bounds.right) > stack.left &&
           std::max(e.box.left, e.bounds.left) < stack.right;
}

// Tests the extremes in place of each entry, and the gaps as well. It knows nothing of stack.skip,
// so callers must rule that tessel out first.
bool qnBoxIndex::SummaryPassable(const Summary& s, const Stack& stack) const {
    return s.evenGaps && s.gap == stack.gap && s.shownTops && s.lowest + stack.gap >= stack.height &&
           s.right > stack.left && s.left < stack.right;
}

qnBoxIndex::Cursor qnBoxIndex::StackEnd(const Cursor& from, const Stack& stack) const {
    const Entry* e = At(from);
    if (!e || stack.gap <= 0 || stack.height <= 0 || stack.right <= stack.left)
        return from;
    // A run that holds the skipped tessel is looked at entry by entry.
    const bool skipIndexed = stack.skip && stack.skip->_indexedTop;
    const std::int32_t skipTop = skipIndexed ? *stack.skip->_indexedTop : 0;
    // Compares tops only, so a run that merely spans the skipped tessel's top is also walked entry
    // by entry, which costs time but not correctness.
    const auto holdsSkip = [&](std::size_t first, std::size_t last) {
        return skipIndexed && _runs[first].entries.front().box.top <= skipTop &&
               skipTop <= _runs[last].entries.back().box.top;
    };
    // Every run of the group passable is what passing them one by one would find.
    const auto groupPassable = [&](std::size_t run) {
        // A jump must start on a group's first run and have a run to land on: from run 64 it goes
        // to 128, which must exist.
        const std::size_t last = run + kGroupRuns - 1;
        return run % kGroupRuns == 0 && last + 1 < _runs.size() && !holdsSkip(run, last) &&
               SummaryPassable(GroupSummaryOf(run / kGroupRuns), stack);
    };
    Cursor at = from;
    for (;;) {
        // e, at `at`, was passed: the walk goes on to the next entry if it stands stacked below.
        Cursor next = at;
        Next(next);
        const Entry* below = At(next);
        // The match is exact: below a bottom of 50 with a gap of 10 the next top must be 60, and
        // 59 or 61 ends the stack.
        if (!below || below->box.top != e->box.bottom + stack.gap)
            return at;
        at = next;
        // Whole runs passed at once, each ending stacked above the next run's first entry.
        while (at.at == 0 && at.run + 1 < _runs.size() && !holdsSkip(at.run, at.run) &&
               SummaryPassable(SummaryOf(at.run), stack))
            at = {at.run + (groupPassable(at.run) ? kGroupRuns : 1), 0};
        // After a jump this entry is still stacked directly below a passed one, because the
        // summaries checked the last gap too. Only its own passability is left to test.
        e = At(at);
        if (!Passable(*e, stack))
            return at;
    }
}
