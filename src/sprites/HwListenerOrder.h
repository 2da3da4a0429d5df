#pragma once

#include "sprites/HwSprite.h"

#include <functional>
#include <vector>

// The canvas keeps its listeners in the order of their tree addresses (HwSprite::_GetAddress,
// compared as text). Building and comparing those texts costs a walk up the tree and a search
// among the siblings for every listener; on a map of many tessels that is most of a frame.
//
// Puts list, whose entries are exactly the sprites isMember answers true for, in that same order by one walk
// of the branches of root that hold a listener. Answers false, leaving list as it was, when a listener is not
// below root (its address then starts elsewhere) and the texts must decide.
bool HwOrderByTreeAddress(std::vector<HwSpritePtr>& list,
                          const std::function<bool(const HwSprite&)>& isMember, const HwSpritePtr& root);
