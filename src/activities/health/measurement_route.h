#pragma once
#include <optional>
#include <string>

namespace velmora {

// Where the check-up leads once measured: the routing name for the stored "weight" and "xray"
// results, first match wins. A weight outside 0..2 (with no broken bone) has no route.
std::optional<std::string> routeAfterMeasurement(int weight, int xray);

}  // namespace velmora
