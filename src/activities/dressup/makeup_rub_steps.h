#pragma once
#include "painting/rub_steps.h"

namespace velmora {

// The makeup's four painting steps, in the order the panels open: blush, eye shadow, mascara,
// lipstick. They are tested only while the finger is down; the bar stands 400 wide when full.
inline constexpr RubRow kMakeupRub{true, 4, {0.98f, 0.8f, 0.85f, 0.75f}, 400};

}  // namespace velmora
