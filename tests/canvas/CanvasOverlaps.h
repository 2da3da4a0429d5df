#pragma once

#include "canvas/qnMainCanvas.h"
#include "model/qnNode.h"

#include <QString>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace canvastest {

// The pairs of shown tessels whose boxes in the scene overlap (the boxes the push-down keeps
// apart), each as its two texts.
inline std::vector<QString> OverlappingPairs(qnMainCanvas& canvas) {
    std::vector<qnNodePtr> all;
    canvas.RootNode()->GetAllNodes(all);
    std::vector<QString> pairs;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            if (all[i]->IsVisible() && all[j]->IsVisible() && all[i]->NodeBoxG().Meets(all[j]->NodeBoxG()))
                pairs.push_back(all[i]->text + QStringLiteral(" / ") + all[j]->text);
        }
    }
    return pairs;
}

// The first pair of shown tessels whose boxes in the scene overlap, found in a sweep from left
// to right, for maps too large to compare pair by pair. Those that the sweep passes stand apart
// from top to bottom, so a box meets one of them only if it meets the one that starts last above
// its bottom edge.
inline std::optional<QString> AnyOverlappingPair(qnMainCanvas& canvas) {
    std::vector<qnNodePtr> all;
    canvas.RootNode()->GetAllNodes(all);
    std::vector<const qnNode*> shown;
    for (const qnNodePtr& t : all) {
        if (t->IsVisible() && t->NodeBoxG().width() > 0 && t->NodeBoxG().height() > 0)
            shown.push_back(t.get());
    }
    std::sort(shown.begin(), shown.end(),
              [](const qnNode* a, const qnNode* b) { return a->NodeBoxG().left < b->NodeBoxG().left; });
    // The boxes the sweep stands in, by their top edge.
    std::multimap<std::int32_t, const qnNode*> open;
    std::multimap<std::int32_t, const qnNode*> closing; // by right edge
    for (const qnNode* t : shown) {
        const HwRect& box = t->NodeBoxG();
        while (!closing.empty() && closing.begin()->first <= box.left) {
            const qnNode* done = closing.begin()->second;
            const auto range = open.equal_range(done->NodeBoxG().top);
            for (auto i = range.first; i != range.second; ++i) {
                if (i->second == done) {
                    open.erase(i);
                    break;
                }
            }
            closing.erase(closing.begin());
        }
        const auto below = open.lower_bound(box.bottom);
        if (below != open.begin() && std::prev(below)->second->NodeBoxG().Meets(box))
            return std::prev(below)->second->text + QStringLiteral(" / ") + t->text;
        open.emplace(box.top, t);
        closing.emplace(box.right, t);
    }
    return std::nullopt;
}

} // namespace canvastest
