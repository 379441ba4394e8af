/*
 * Carries the window's place from one run to the next through a JSON file. noteWindowed records
 * the position and size only while the window is in its normal state, and save writes that record
 * beside the current maximised and fullscreen flags. restore applies them in the reverse
 * direction, and handle keeps the record current from window events. handle also finishes what
 * restore began, by correcting the position once after the first move.
 */
#include "platform/window/window_place.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/log.h"

namespace velmora {

namespace {

constexpr int kMinWidth = 320, kMinHeight = 180;
// So much of a window must lie on some display for its old position to be used again.
constexpr int kMustShow = 64;

// The 64 pixels must show in both directions on a single display; parts on two displays are not
// added up. A window 800 wide at x = -750 shows 50 on a display starting at 0, too little.
bool showsOnSomeDisplay(const SDL_Rect& place) {
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect bounds, common;
        if (SDL_GetDisplayUsableBounds(i, &bounds) != 0 && SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_IntersectRect(&place, &bounds, &common) && common.w >= kMustShow && common.h >= kMustShow) return true;
    }
    return false;
}

bool isFullscreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    return key == SDLK_F11 || (enter && (event.key.keysym.mod & KMOD_ALT));
}

}  // namespace

WindowPlace::WindowPlace(SDL_Window* window, std::filesystem::path file, Log& log)
    : window_(window), file_(std::move(file)), log_(log) {
    noteWindowed();
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test covers both
// kinds.
bool WindowPlace::fullscreen() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN; }

void WindowPlace::noteWindowed() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
}

void WindowPlace::restore(bool keepSize) {
    std::ifstream in(file_);
    if (!in) return;  // a first run
    nlohmann::json saved;
    try {
        saved = nlohmann::json::parse(in);
        SDL_Rect place = windowed_;
        if (!keepSize) {
            place.w = std::max(saved.at("width").get<int>(), kMinWidth);
            place.h = std::max(saved.at("height").get<int>(), kMinHeight);
        }
        // Position and size are read before the window is touched, so a missing number throws
        // while it is still as it was.
        place.x = saved.at("x").get<int>();
        place.y = saved.at("y").get<int>();
        if (!keepSize) SDL_SetWindowSize(window_, place.w, place.h);
        if (showsOnSomeDisplay(place)) {
            SDL_SetWindowPosition(window_, place.x, place.y);
            asked_ = SDL_Point{place.x, place.y};
        }
        // Recorded before maximising or going fullscreen, because noteWindowed ignores the window
        // in those states.
        noteWindowed();
        if (saved.value("maximised", false)) SDL_MaximizeWindow(window_);
        if (saved.value("fullscreen", false)) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } catch (const nlohmann::json::exception& e) {
        log_.warn(file_.string() + ": the window's place cannot be read (" + e.what() + "); it opens where it likes");
    }
}

bool WindowPlace::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MOVED && asked_) {
        const SDL_Point asked = *asked_;
        // Cleared before asking again, so the move this causes is not corrected in turn. Asked for
        // y = 100 and told 130, the window is sent to 100 once more, and only once.
        asked_.reset();
        // Off by the frame: asked again now that the window has one, the place is right.
        if (event.window.data1 != asked.x || event.window.data2 != asked.y) SDL_SetWindowPosition(window_, asked.x, asked.y);
    }
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        noteWindowed();
    if (!isFullscreenKey(event)) return false;
    // A held key repeats; the repeats are swallowed without switching, or the window would flip
    // back and forth.
    if (!event.key.repeat) SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
}

void WindowPlace::save() const {
    const nlohmann::json place = {{"x", windowed_.x},
                                  {"y", windowed_.y},
                                  {"width", windowed_.w},
                                  {"height", windowed_.h},
                                  {"maximised", (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0},
                                  {"fullscreen", fullscreen()}};
    // Written aside and renamed, so a run that dies mid-write leaves the last place whole.
    auto temporary = file_;
    temporary += ".new";
    std::error_code ec;
    {
        // The inner block closes the file before the rename. A failed open also shows up at the
        // flush, and then the old file stays in place.
        std::ofstream out(temporary, std::ios::trunc);
        out << place.dump(2) << "\n";
        if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(temporary, file_, ec);
    if (ec) log_.warn(file_.string() + ": cannot keep the window's place (" + ec.message() + ")");
}

}  // namespace velmora
