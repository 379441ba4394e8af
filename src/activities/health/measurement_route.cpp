#include "activities/health/measurement_route.h"

namespace velmora {

std::optional<std::string> routeAfterMeasurement(int weight, int xray) {
    if (weight == 0 && xray == 0) return "popup1";  // clean bill of health: hall cleaning
    if (xray == 1) return "popup2";                 // broken bone: treatment, whatever the weight
    if (weight == 1) return "popup3";               // cooking
    if (weight == 2) return "popup4";               // gym outfit
    return std::nullopt;
}

}  // namespace velmora
