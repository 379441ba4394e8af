#pragma once
#include <SDL.h>

namespace velmora {

class Engine;
class InputRecorder;

// The player's mouse, touch and keys into the game, as the window receives them; a recorder, when
// given, hears each pointer event. Tests feed it made-up events.
class PlayerInput {
public:
    explicit PlayerInput(Engine& engine, InputRecorder* recorder = nullptr) : engine_(engine), recorder_(recorder) {}

    // Returns false when the player closes the window.
    bool handle(const SDL_Event& ev);

private:
    void press(float x, float y);
    void move(float x, float y);
    void release();

    Engine& engine_;
    InputRecorder* recorder_;
    SDL_FingerID finger_ = -1;  // the first finger is the pointer
};

}  // namespace velmora
