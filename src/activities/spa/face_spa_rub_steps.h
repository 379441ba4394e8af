#pragma once
#include "painting/rub_steps.h"

namespace velmora {

// The face spa's four rubbing steps, by "Tool": soap, towel, face mask, second towel. Each ends at
// 55% coverage, where the bar stands 500 wide.
inline constexpr RubRow kFaceSpaRub{false, 4, {0.55f, 0.55f, 0.55f, 0.55f}, 500};

}  // namespace velmora
