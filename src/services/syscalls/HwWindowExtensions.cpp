/*
 * HwSetParent ignores both its pointers, so null is accepted too.
 */
#include "services/syscalls/HwWindowExtensions.h"

namespace HwWindowExtensions {

void HwSetParent(framework::Window*, framework::Window*) {}

} // namespace HwWindowExtensions
