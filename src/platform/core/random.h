#pragma once
#include <cstdint>
#include <random>

namespace velmora {

// The engine's one generator. Ranges include both bounds, as the game writes them:
// range(20, 49) may return 49.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void reseed(std::uint32_t seed) { gen_.seed(seed); }
    int range(int lo, int hi);
    float range(float lo, float hi);
    bool chance(double p);  // true with probability p

private:
    std::mt19937 gen_;
};

}  // namespace velmora
