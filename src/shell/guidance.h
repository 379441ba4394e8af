#pragma once
#include <string>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/registry.h"

namespace velmora {

// The one way every scene tells a player what to press and what cannot be pressed yet.
namespace guide {

// A place that cannot open yet: a lock on it; a press wiggles it and says `why` beside it.
void lockPlace(SceneObject& place, SceneObject& pressable, const std::string& why);
// A place whose scene is not built yet: "Coming soon" over it, taking its presses; a press opens
// nothing, wiggles it and says so.
void comingSoon(SceneObject& place);

// A tool whose step is done: its button greys and takes no presses, its glow goes and a tick
// shows on it. `tool` holds the glow (its UI image) and the button (its child 0).
void markDone(SceneObject* tool);

// The one tool to press next: its glow (its UI image) lights and it bounces, and every other tool
// in its row goes dark and still.
void lightNext(SceneObject* tool);
// The tool in use: it keeps its glow, alone in its row, and stands still.
void lightInUse(SceneObject* tool);
// A step is done and the next tool is on offer: `done` is marked done, `next` offered and lit.
void passOn(SceneObject* done, SceneObject* next);

// A drag to show: a hand slides from `from` to `to`, over and over. It goes while the player presses
// and comes back after 3 s without input, until endTrace(from) says the drag is done.
void traceDrag(SceneObject& from, SceneObject& to);
void endTrace(SceneObject& from);

}  // namespace guide

// Bounces the tool it sits on, about the scale it had when it was lit, while it is the next to press.
class NextBounce : public Behaviour {
public:
    void light(bool on);
    void update() override;

private:
    bool on_ = false;
    Vec3 rest_{1, 1, 1};
    double from_ = 0;
};

// The hand of traceDrag, on the canvas: it follows both ends as they move.
class DragTrace : public Behaviour {
public:
    ObjectRef from, to;
    void update() override;

private:
    double born_ = -1, lastInput_ = -1;
};

// Sits on what the player presses: wiggles the card it belongs to and shows a note for a while.
class PressNote : public Behaviour {
public:
    ObjectRef card, note;
    void onPress(const PointerEvent&) override { tell(); }
    void onUiPress(const PointerEvent&) override { tell(); }

private:
    void tell();
    Routine wiggle();
    Routine noteFor(int press);
    int presses_ = 0;
};

// The picture of a button drawn apart from it, so that it keeps its shape whatever is done to the
// button's own scale; it greys, with everything on it, while the button takes no presses.
class ButtonFace : public Behaviour {
public:
    ObjectRef button;
    static void describe(Description<ButtonFace>& d) { d.field("button", &ButtonFace::button); }
    void update() override;
};

}  // namespace velmora
