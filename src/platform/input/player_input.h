#pragma once
#include <SDL.h>

#include <string>

#include "platform/core/math.h"

namespace velmora {

class Engine;

// Hears each event the window hands the game that acts on it: pointer events in reference screen
// points, and text and keys that reached a focused text field (a recorder writes them down).
class InputListener {
public:
    enum class Key { Backspace, Enter };
    virtual ~InputListener() = default;
    virtual void press(Vec2 screen) = 0;
    virtual void move(Vec2 screen) = 0;
    virtual void release() = 0;
    virtual void text(const std::string& utf8) = 0;
    virtual void key(Key key) = 0;
};

// The player's mouse, touch and keys into the game, as the window receives them; a listener, when
// given, hears each event that acts on the game. Tests feed it made-up events, and a replayed
// recording feeds it the events it heard.
class PlayerInput {
public:
    explicit PlayerInput(Engine& engine, InputListener* listener = nullptr) : engine_(engine), listener_(listener) {}

    // Returns false when the player closes the window.
    bool handle(const SDL_Event& ev);

    // What the window's events come to. Pointer events at screen points (reference pixels) are
    // queued for the next frame; text and keys act on the focused text field at once, as the
    // window hands them over between frames.
    void press(Vec2 screen);
    void move(Vec2 screen);
    void release();
    void text(const std::string& utf8);
    void backspace();
    void enter();

private:
    Vec2 toScreen(float windowX, float windowY) const;

    Engine& engine_;
    InputListener* listener_;
    SDL_FingerID finger_ = -1;  // the first finger is the pointer
};

}  // namespace velmora
