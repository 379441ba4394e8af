#pragma once
#include "painting/rub_steps.h"

namespace velmora {

// The hand spa's two rubbing steps: the soap, then the towel. Each ends at 90% coverage, where the
// bar stands 700 wide.
inline constexpr RubRow kHandSpaRub{false, 2, {0.9f, 0.9f}, 700};

}  // namespace velmora
