#pragma once

namespace framework {
class Window;
}

namespace HwWindowExtensions {

// A hook for giving a window a parent window; it touches neither window.
void HwSetParent(framework::Window* window, framework::Window* parent);

} // namespace HwWindowExtensions
