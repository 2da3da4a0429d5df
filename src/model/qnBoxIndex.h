#pragma once

#include "foundation/rect/HwRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class qnNode;

// Every box of a map ordered by its top, with what the collision search reads on the way to it,
// kept as each tessel's update leaves it: a new top tessel walks down through the boxes of its
// column from here, instead of gathering them from the whole tree for each one. The entries lie
// in short runs one after the other, so that a walk reads them in sequence and a change moves a
// run's entries only.
class qnBoxIndex {
public:
    struct Entry {
        HwRect box; // in scene coordinates
        HwRect bounds;
        bool visible = false;
        qnNode* tessel = nullptr;
        const qnNode* parent = nullptr;
    };
    // A place among the entries, walked forward in the order of their tops.
    struct Cursor {
        std::size_t run = 0;
        std::size_t at = 0;
        bool operator<(const Cursor& o) const { return run < o.run || (run == o.run && at < o.at); }
        bool operator==(const Cursor& o) const = default;
    };
    // What a box going down a column asks of the entries it passes one by one (see StackEnd).
    struct Stack {
        std::int32_t gap = 0;  // between one box's bottom and the next one's top
        std::int32_t left = 0; // the column
        std::int32_t right = 0;
        std::int32_t height = 0; // of the box
        const qnNode* skip = nullptr;
    };

    // The index of the map whose top tessels are root's children.
    explicit qnBoxIndex(const qnNode& root) : _root(&root) {}

    // Takes in t's box, bounds and visibility; a tessel with an empty box has no entry.
    void Take(qnNode& t);
    void Forget(qnNode& t);
    // The first entry whose top is at least top; the entry at a cursor (null past the last); the
    // cursor moved on by one. A change of the index leaves the cursors made before it behind.
    Cursor From(std::int32_t top) const;
    const Entry* At(const Cursor& cursor) const;
    void Next(Cursor& cursor) const;
    // No box is taller: the boxes that reach below a line start at most this far above it.
    std::int32_t Tallest() const { return _tallest; }
    // The end of the stack below the entry at from: the first entry after it that is not a
    // passable one with its next entry's top exactly stack.gap below its bottom. A passable
    // entry is a shown top tessel (not stack.skip) whose box and bounds reach across the column
    // and that is at least stack.height - stack.gap high: a box of that height that comes to its
    // top meets it alone and goes on to the next one's top. From itself when the next entry is
    // not stacked below it.
    Cursor StackEnd(const Cursor& from, const Stack& stack) const;

private:
    // What the runs of entries passed whole read of them, made again once the run or the next
    // one changed.
    struct Summary {
        std::int32_t gap = 0;    // below each of them, the last one's to the next run's first
        bool evenGaps = false;   // every gap is gap
        bool shownTops = false;  // every one is a shown top tessel
        std::int32_t lowest = 0; // the smallest height
        std::int32_t left = 0;   // what every box and bounds reaches across
        std::int32_t right = 0;
    };
    struct Run {
        std::vector<Entry> entries;
        mutable Summary summary;
        mutable bool summed = false;
    };
    // The same of kGroupRuns runs in a row, so that a walk down a long stack passes a group of
    // them at once.
    struct Group {
        Summary summary;
        bool summed = false;
    };

    // The first run whose last top is at least top.
    std::size_t RunFor(std::int32_t top) const;
    void Insert(const Entry& entry);
    void Erase(qnNode& t, std::int32_t top);
    // The run's summary and the one before it are out of date.
    void Changed(std::size_t run);
    // The runs from run on moved in the list: the summaries of their groups are out of date.
    void RunsMoved(std::size_t run);
    const Summary& SummaryOf(std::size_t run) const;
    const Summary& GroupSummaryOf(std::size_t group) const;
    bool ShownTop(const Entry& e) const;
    bool Passable(const Entry& e, const Stack& stack) const;
    bool SummaryPassable(const Summary& s, const Stack& stack) const;

    const qnNode* _root;
    std::vector<Run> _runs;
    mutable std::vector<Group> _groups;
    std::int32_t _tallest = 0;
};
