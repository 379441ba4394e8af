#pragma once
#include <optional>

#include "progress/balance.h"

namespace velmora {

// What the fortune wheel pays for the sector it stops on.
struct WheelPrize {
    Currency currency;
    int amount;
    friend bool operator==(const WheelPrize&, const WheelPrize&) = default;
};

// The wheel's final rotation reduced modulo 360 with the sign of the dividend, as C's remainder
// does: -2220 gives -60 and -2520 gives 0.
float reduceWheelRotation(float finalAngle);

// The prize for a reduced rotation (0, -60, ..., -300); none for a rotation between sectors.
std::optional<WheelPrize> wheelPrizeAt(float reducedRotation);

}  // namespace velmora
