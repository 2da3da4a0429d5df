#pragma once

#include "canvas/qnMainCanvas.h"

#include <memory>

namespace fuzzsupport {

// A map canvas set up as its open event would, not shown, kept for every input; its tessels,
// selection and edit history are removed after each input.
qnMainCanvas& Canvas();
void ClearCanvas();

} // namespace fuzzsupport
