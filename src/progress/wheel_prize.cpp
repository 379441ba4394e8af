#include "progress/wheel_prize.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

struct Row {
    int reducedRotation;
    WheelPrize prize;
};

// Coins and gems alternate round the wheel, so neighbouring sectors never pay alike.
constexpr std::array<Row, 6> kPrizes{{
    {-60, {Currency::Coins, 20}},
    {-120, {Currency::Gems, 10}},
    {-180, {Currency::Coins, 30}},
    {-240, {Currency::Gems, 15}},
    {-300, {Currency::Coins, 10}},
    {0, {Currency::Gems, 5}},
}};

}  // namespace

float reduceWheelRotation(float finalAngle) { return std::fmod(finalAngle, 360.f); }

std::optional<WheelPrize> wheelPrizeAt(float reducedRotation) {
    for (const Row& row : kPrizes)
        if (std::abs(reducedRotation - static_cast<float>(row.reducedRotation)) < 1e-3f) return row.prize;
    return std::nullopt;
}

}  // namespace velmora
