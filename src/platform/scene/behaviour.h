#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"

namespace velmora {

class SceneObject;

// Where the pointer is, in the space of the object it talks to (world units or UI pixels)
// and in screen pixels (origin bottom left).
struct PointerEvent {
    Vec2 screen;
    Vec2 world;
};

// The base of every script: lifecycle calls, pointer hooks and timed routines.
class Behaviour : public Component {
public:
    virtual void awake() {}     // when the object is created, before any start
    virtual void start() {}     // on the first frame after it was created
    virtual void update() {}
    virtual void onDestroy() {}
    // Pointer on this object's collider (world) ...
    virtual void onPress(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onRelease(const PointerEvent&) {}
    // ... or on its UI rect.
    virtual void onUiPress(const PointerEvent&) {}
    virtual void onUiDrag(const PointerEvent&) {}
    virtual void onUiRelease(const PointerEvent&) {}
    virtual void onUiEnter(const PointerEvent&) {}
    virtual void onUiExit(const PointerEvent&) {}

    // Checks what the scene set up (list lengths the code indexes); returns a fault or "".
    virtual std::string checkSetup() const { return {}; }

    const std::string& className() const { return className_; }

protected:
    // Runs the routine at once up to its first wait; it ends with this behaviour's object.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    // Finds an object by exact name: this behaviour's subtree, then objects in shown views,
    // then everywhere. A miss logs a warning (a failure in strict mode) and returns null.
    SceneObject* find(const std::string& name) const;
    // The same search without the warning, for objects that may legitimately be absent.
    SceneObject* findQuiet(const std::string& name) const;

private:
    friend class Registry;
    friend class Engine;
    std::string className_;
    bool awake_ = false;
    bool started_ = false;
};

}  // namespace velmora
