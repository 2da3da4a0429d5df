#pragma once

#include "canvas/qnMainCanvas.h"
#include "model/qnNode.h"

#include <QString>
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

} // namespace canvastest
