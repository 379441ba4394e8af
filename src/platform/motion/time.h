#pragma once
#include <cmath>
#include <cstdint>

namespace velmora {

// Game time, counted in whole microseconds so that 30 frames of 1/60 s are exactly 0.5 s.
class Time {
public:
    std::int64_t nowUs() const { return nowUs_; }
    double now() const { return static_cast<double>(nowUs_) / 1e6; }
    double deltaTime() const { return static_cast<double>(deltaUs_) / 1e6; }
    std::int64_t deltaUs() const { return deltaUs_; }
    std::uint64_t frame() const { return frame_; }

    // While paused (an ad on screen) frames go by but game time stands still.
    void setPaused(bool on) { paused_ = on; }
    bool paused() const { return paused_; }

    void advance(std::int64_t stepUs) {
        ++frame_;
        deltaUs_ = paused_ ? 0 : stepUs;
        nowUs_ += deltaUs_;
    }
    // Seconds past about 35 years (or not a number) come from no scene the game can play: they
    // are held there, so that sums and doubles of a duration stay inside the integer.
    static constexpr std::int64_t kLongestUs = std::int64_t{1} << 50;
    static std::int64_t toUs(double seconds) {
        const double us = seconds * 1e6 + 0.5;
        if (!(us > -static_cast<double>(kLongestUs))) return std::isnan(us) ? 0 : -kLongestUs;
        if (!(us < static_cast<double>(kLongestUs))) return kLongestUs;
        return static_cast<std::int64_t>(us);
    }

private:
    std::int64_t nowUs_ = 0;
    std::int64_t deltaUs_ = 0;
    std::uint64_t frame_ = 0;
    bool paused_ = false;
};

}  // namespace velmora
