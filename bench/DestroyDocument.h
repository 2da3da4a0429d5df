#pragma once

// Destroying a benchmark's document: the canvas hands the sprites of a destroyed document to
// the event loop, which lets go of them a slice at a time, but the benchmarks never run the
// event loop, so each document would stay in memory until the process ends.
#include "canvas/qnMainCanvas.h"
#include "sprites/HwSpriteRelease.h"

namespace bench {

// Destroys the canvas's document and lets go of its tessels now.
inline void DestroyDocument(qnMainCanvas& canvas) {
    canvas.Destroy();
    HwSpriteRelease::Finish();
}

} // namespace bench
