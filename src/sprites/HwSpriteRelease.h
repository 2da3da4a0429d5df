#pragma once

#include "sprites/HwSprite.h"

#include <cstddef>
#include <vector>

// Lets go of sprite trees a slice at a time from the event loop, so that closing a large
// document keeps nobody waiting while its objects are freed one by one. A sprite that is still
// held elsewhere keeps its children and is only let go of. What still waits when the program
// ends goes with the process.
namespace HwSpriteRelease {

// Takes the tree, detached from its canvas (see HwSprite::_Detach). While the program ends
// nothing of the tree runs again, so it is not even detached: the walk over every sprite would
// cost as much as a quit may.
void Later(HwSpritePtr tree);
// Takes sprites that stand in a list, such as a canvas's listeners, as they are.
void Later(std::vector<HwSpritePtr> sprites);
// Set while the program quits; a quit broken off clears it, and the trees taken meanwhile are
// detached after all.
void SetProgramEnding(bool ending);
bool IsProgramEnding();
// How many sprites wait to be let go of (their children not counted until their turn).
std::size_t Waiting();
// Lets go of everything waiting, now.
void Finish();

} // namespace HwSpriteRelease
