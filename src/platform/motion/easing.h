#pragma once
#include <string>
#include <string_view>

namespace velmora {

using EasingFunction = float (*)(float);

// Penner's curves by name ("Linear", "OutBounce", "InOutBack", ...; or "linear", "easeOutBounce");
// null for an unknown name.
EasingFunction easingByName(std::string_view name);
// The curve a tween uses when its author names none.
constexpr std::string_view kDefaultEasing = "OutQuad";

}  // namespace velmora
