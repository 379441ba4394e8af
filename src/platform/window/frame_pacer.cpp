#include "platform/window/frame_pacer.h"

#include <thread>

namespace velmora {

namespace {

constexpr int kUnknownRefreshHz = 60;

std::chrono::steady_clock::duration periodOf(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    int hz = kUnknownRefreshHz;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

}  // namespace

FramePacer::FramePacer(SDL_Window* window) : period_(periodOf(window)), next_(Clock::now()) {}

void FramePacer::followDisplay(SDL_Window* window) { period_ = periodOf(window); }

void FramePacer::waitForNextFrame() {
    const auto now = Clock::now();
    next_ += period_;
    // A present held back for vsync returns about when the frame is due, and nothing sleeps.
    if (next_ > now) std::this_thread::sleep_until(next_);
    else if (now - next_ > period_) next_ = now;  // far behind: later frames do not rush to catch up
}

}  // namespace velmora
