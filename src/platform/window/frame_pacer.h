#pragma once
#include <SDL.h>

#include <chrono>

namespace velmora {

// Keeps the window at the display's refresh rate (60 Hz when the display does not say). When vsync
// holds present back, present sets the pace and the pacer hardly sleeps; when present returns at
// once (a virtual display, the software renderer, a driver that ignores vsync) the pacer sleeps out
// the rest of the frame instead of spinning.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(SDL_Window* window);

    // The window moved to another display: take its refresh rate.
    void followDisplay(SDL_Window* window);
    // After a present: waits until the next frame is due.
    void waitForNextFrame();
    // After a pause (a hidden window): start counting afresh.
    void restart() { next_ = Clock::now(); }

private:
    Clock::duration period_;
    Clock::time_point next_;
};

}  // namespace velmora
