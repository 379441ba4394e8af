#pragma once
#include <SDL.h>

#include <filesystem>
#include <optional>

namespace velmora {

class Log;

// Where the window was: its windowed size and position, maximised or fullscreen, kept between runs
// in a small file of the per-user data folder. F11 and Alt+Enter switch fullscreen on and off.
class WindowPlace {
public:
    WindowPlace(SDL_Window* window, std::filesystem::path file, Log& log);

    // Puts the window back where the last run left it; with `keepSize` (a size asked for on the
    // command line) only its position and mode. A place no display shows any more is not used.
    void restore(bool keepSize);
    // Follows moves and resizes; true when the event was the fullscreen key, which it handles.
    bool handle(const SDL_Event& event);
    // Writes the place down (at the end of a run); a failure is logged and forgotten.
    void save() const;

    bool fullscreen() const;

private:
    void noteWindowed();

    SDL_Window* window_;
    std::filesystem::path file_;
    Log& log_;
    SDL_Rect windowed_{};  // the last size and position while neither maximised nor fullscreen
    // The position restored, until the window manager has framed the window: asked before that, the
    // frame lands there rather than the window, which would creep down a title bar every run.
    std::optional<SDL_Point> asked_;
};

}  // namespace velmora
