#pragma once

#include "sprites/HwSprite.h"

#include <cstdint>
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

// The indices of count children in the order of their address parts; empty means the plain order
// (up to 10,000 children; beyond, "10000/" comes before "9999/").
std::vector<std::size_t> HwChildAddressOrder(std::size_t count);

// Whether a's address sorts before b's, both below root, without building the texts; unknown is
// set when either is not below root (its address starts elsewhere).
bool HwAddressBefore(const HwSprite& a, const HwSprite& b, const HwSprite& root, bool& unknown);

// Puts a list in address order again after a few changes, in proportion to them: its first
// ordered entries stand in order, except unplaced ones whose sprites lack placedBit; those and
// the entries after them are put in their places (found by halving) and given the bit, and the
// rest keep their order. Answers false when a sprite to place, or one it is compared with, is not
// below root: the list then holds the same sprites, to be put in order whole.
// The index of sprite among the first ordered entries of list, which stand in address order with
// holes (null entries) among them, found by halving; -1 when it is not there or an address is
// unknown.
std::ptrdiff_t HwFindInAddressOrder(const std::vector<HwSpritePtr>& list, std::size_t ordered,
                                    const HwSprite& sprite, const HwSprite& root);

bool HwPlaceInAddressOrder(std::vector<HwSpritePtr>& list, std::size_t ordered, std::size_t unplaced,
                           std::uint8_t placedBit, const HwSpritePtr& root);
