#pragma once
#include <SDL.h>

#include "platform/core/math.h"

namespace velmora {

class Engine;

// Hears each pointer event the window hands the game, in reference screen points (a recorder
// writes them down).
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void press(Vec2 screen) = 0;
    virtual void move(Vec2 screen) = 0;
    virtual void release() = 0;
};

// The player's mouse, touch and keys into the game, as the window receives them; a listener, when
// given, hears each pointer event. Tests feed it made-up events.
class PlayerInput {
public:
    explicit PlayerInput(Engine& engine, PointerListener* listener = nullptr) : engine_(engine), listener_(listener) {}

    // Returns false when the player closes the window.
    bool handle(const SDL_Event& ev);

private:
    void press(float x, float y);
    void move(float x, float y);
    void release();

    Engine& engine_;
    PointerListener* listener_;
    SDL_FingerID finger_ = -1;  // the first finger is the pointer
};

}  // namespace velmora
