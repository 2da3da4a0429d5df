#pragma once

// What a reader of a map sees wrong with its layout: boxes over each other, a child over its
// parent, and connecting lines drawn over the text of tessels that are not their ends.
#include "model/qnNode.h"

#include <QString>
#include <vector>

namespace mapreadability {

// Every tessel of the map in tree order, the root left out.
std::vector<qnNodePtr> AllTessels(qnNode& root);

// The number of pairs of shown tessels whose scene boxes overlap; the first one's texts in first.
std::size_t OverlappingPairs(const std::vector<qnNodePtr>& tessels, QString* first = nullptr);

// The texts of the shown tessels whose box meets their parent's box.
std::vector<QString> ChildrenOverParents(const std::vector<qnNodePtr>& tessels);

// Each connecting line, as drawn (the wedge from a top tessel's centre, the curve and straight run
// in a branch), that meets the text of a shown tessel other than its two ends: "line of A over B".
// spaceX is the canvas's, which bends the curves.
std::vector<QString> LinesOverLabels(const std::vector<qnNodePtr>& tessels, std::int32_t spaceX);

} // namespace mapreadability
