/*
 * Turns SDL events into pointer and text-field actions. handle() filters the event and converts
 * its coordinates, then calls the same public methods a test or a replay can call directly. Each
 * of those acts on the game first and tells the listener, if there is one, afterwards.
 */
#include "platform/input/player_input.h"

#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/render/renderer.h"
#include "platform/scene/components.h"

namespace velmora {

Vec2 PlayerInput::toScreen(float x, float y) const { return engine_.renderer().windowToScreen(x, y); }

void PlayerInput::press(Vec2 at) {
    engine_.pointer().press(at);
    if (listener_) listener_->press(at);
}

void PlayerInput::move(Vec2 at) {
    engine_.pointer().move(at);
    if (listener_) listener_->move(at);
}

void PlayerInput::release() {
    engine_.pointer().release();
    if (listener_) listener_->release();
}

// Without a focused field the text is dropped and the listener hears nothing, so a recording holds
// no typing that had no effect.
void PlayerInput::text(const std::string& utf8) {
    InputField* field = engine_.pointer().focusedInput();
    if (!field) return;
    field->type(utf8);
    if (listener_) listener_->text(utf8);
}

void PlayerInput::backspace() {
    InputField* field = engine_.pointer().focusedInput();
    if (!field) return;
    field->backspace();
    if (listener_) listener_->key(InputListener::Key::Backspace);
}

void PlayerInput::enter() {
    InputField* field = engine_.pointer().focusedInput();
    if (!field) return;
    field->endEdit();
    if (listener_) listener_->key(InputListener::Key::Enter);
}

bool PlayerInput::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also send mouse events made from touches, marked SDL_TOUCH_MOUSEID. They are
        // skipped because the finger cases below handle the touch, and one tap would press twice.
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) press(toScreen(ev.button.x, ev.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) move(toScreen(ev.motion.x, ev.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) release();
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Touch positions come as fractions of the window.
        int w = 0, h = 0;
        // Without a window the size stays 0 by 0 and the touch maps from window point (0, 0).
        if (SDL_Window* window = engine_.renderer().window()) SDL_GetWindowSize(window, &w, &h);
        const Vec2 at = toScreen(ev.tfinger.x * w, ev.tfinger.y * h);
        // -1 means that no finger is the pointer. While finger_ holds an id, a second finger fails
        // both tests and is ignored.
        if (ev.type == SDL_FINGERDOWN && finger_ == -1) {
            finger_ = ev.tfinger.fingerId;
            press(at);
        } else if (ev.tfinger.fingerId == finger_) {
            if (ev.type == SDL_FINGERMOTION) move(at);
            if (ev.type == SDL_FINGERUP) {
                release();
                // Frees the slot, so the next finger to touch down becomes the pointer.
                finger_ = -1;
            }
        }
        break;
    }
    case SDL_TEXTINPUT:
        text(ev.text.text);
        break;
    case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_BACKSPACE) backspace();
        else if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) enter();
        break;
    default:
        break;
    }
    return true;
}

}  // namespace velmora
