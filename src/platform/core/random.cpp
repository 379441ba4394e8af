/*
 * Maps raw 32-bit generator outputs to ranges and chances; each draw advances the shared state, so
 * a seeded run depends on call order.
 */
#include "platform/core/random.h"

#include <utility>

namespace velmora {

int Random::range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // The full int range has 2^32 values, which needs 64 bits.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t v;
    do v = gen_(); while (v >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
}

float Random::range(float lo, float hi) {
    const double u = static_cast<double>(gen_()) / 4294967295.0;  // 0..1 inclusive
    return static_cast<float>(lo + (hi - lo) * u);
}

// The quotient stays below 1, so p = 1 is true for every draw.
bool Random::chance(double p) { return static_cast<double>(gen_()) / 4294967296.0 < p; }

}  // namespace velmora
