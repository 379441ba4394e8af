#pragma once
#include <limits>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace velmora {

class Engine;
class InputField;

// The one pointer (mouse or first finger). Events queue up and are dispatched at the start
// of the next frame: a press goes to the topmost UI element that takes rays, otherwise to
// the topmost world collider; the pressed target receives drag and release even when the
// pointer has left it; a button fires on a release over it.
class Pointer {
public:
    explicit Pointer(Engine& engine) : engine_(engine) {}

    // Screen points in reference pixels (1920×1080, origin bottom left).
    void press(Vec2 screen);
    void move(Vec2 screen);
    void release();
    void dispatch();  // once a frame
    void cancel();    // the press ends without a release (scene change, target gone)

    bool isDown() const { return down_; }
    // Game time of the latest press, drag movement or release; -infinity before the first.
    // Moving a mouse that is not pressed does not count: it is not acting on the scene.
    double lastInputAt() const { return lastInput_; }
    Vec2 position() const { return position_; }
    SceneObject* pressed() const { return pressed_.lock().get(); }
    SceneObject* selected() const { return selected_.lock().get(); }  // the UI object pressed last
    InputField* focusedInput() const;

    // Hit tests, topmost first.
    SceneObject* uiAt(Vec2 screen) const;
    SceneObject* colliderAt(Vec2 screen) const;
    // The object a press at this point goes to: the UI receiver on top, else the topmost collider.
    SceneObject* receiverAt(Vec2 screen) const;
    // Where an object is on the screen (its UI rect's or its transform's centre).
    Vec2 screenPositionOf(const SceneObject& o) const;

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vec2 at;
    };
    void doPress(Vec2 at);
    void doMove(Vec2 at);
    void doRelease();
    SceneObject* receiverOf(SceneObject* hit) const;
    void hover(SceneObject* receiver, Vec2 at);

    Engine& engine_;
    std::vector<Event> queue_;
    bool down_ = false;
    bool pressedUi_ = false;
    double lastInput_ = -std::numeric_limits<double>::infinity();
    Vec2 position_;
    ObjectRef pressed_;
    ObjectRef hovered_;
    ObjectRef selected_;
};

}  // namespace velmora
