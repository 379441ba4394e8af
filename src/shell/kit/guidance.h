#pragma once
#include <span>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Engine;

// The one way every scene tells a player what to press and what cannot be pressed yet.
namespace guide {

// A hint that went while the player was busy comes back after this long without input.
inline constexpr double kIdleSeconds = 3;

// A place that cannot open yet: a lock on it; a press wiggles it and says `why` beside it.
void lockPlace(SceneObject& place, SceneObject& pressable, const std::string& why);
// A place whose scene is not built yet: "Coming soon" over it, taking its presses; a press opens
// nothing, wiggles it and says so.
void comingSoon(SceneObject& place);

// Three kinds of tool take the light:
// - a tool on the canvas that holds its glow (its UI image) and its button (its child 0);
// - a world sprite (a basket, a broom): its glow is a light drawn under it (ToolGlow);
// - a button on the canvas that is its own picture (Next): it only bounces.
// Only one tool in the scene is lit at a time.

// A tool whose step is done: its button greys and takes no presses, its glow goes and a tick
// shows on it (a button on the canvas only stops bouncing).
void markDone(SceneObject* tool);
// The tick of a done tool on the canvas, alone: for a row of tools that are their own buttons,
// which markDone leaves unticked as it does a Next button.
void tickCanvasTool(SceneObject& tool);

// The one tool to press next: its glow lights and it bounces, and every other tool in the scene
// goes dark and still (on the canvas, every other tool in its row too).
void lightNext(SceneObject* tool);
// The tool in use: it keeps its glow, the only one lit, and stands still.
void lightInUse(SceneObject* tool);
// A step is done and the next tool is on offer: `done` is marked done, `next` offered and lit.
void passOn(SceneObject* done, SceneObject* next);
// Whether the guidance shows `tool` lit now.
bool isLit(SceneObject& tool);

// A drag or rub to show: a hand slides from `from` to `to`, over and over, by the hint clock.
// Asked again for the same `from`, the same hand slides to the new `to` and is put up afresh
// (a rub moving on to the next mark). endTrace(from) says the drag is done. Returns the trace.
SceneObject* traceDrag(SceneObject& from, SceneObject& to);
// A rub to show: as traceDrag, and at `mark` the hand scrubs to and fro before it rests.
SceneObject* traceRub(SceneObject& tool, SceneObject& mark);
void endTrace(SceneObject& from);

// A mark a tool has to clean, as its hint sees it: whether the scene counts it done yet, and the
// alpha at or below which it reads clean.
struct MarkToClean {
    SceneObject* mark;
    bool done;
    float threshold;
};
// Leads the hand of `tool` to the first mark not done that still shows (its alpha above its
// threshold), or else to the first not done (faded, one stroke short of counting); never to a
// mark counted clean. The hand is put up afresh only when its mark changes; `scrub` as traceRub.
void leadToNextMark(SceneObject& tool, std::span<const MarkToClean> marks, bool scrub);

}  // namespace guide

// The one clock of every hint: a hint shows from the moment it is put up, goes while the player
// presses, and comes back once they have given no input for guide::kIdleSeconds.
class HintClock {
public:
    void putUp(Engine& engine);
    // Seconds the hint has been showing this time; negative while it is away.
    double showingFor(Engine& engine) const;

private:
    double putUp_ = 0;
};

// Bounces the tool it sits on, about its resting scale, while it is the next to press. It stands
// still while the player holds it. A scale the scene sets meanwhile (a button growing in, shrunk
// away) becomes the resting scale, so the bounce never undoes a step's own move.
class NextBounce : public Behaviour {
public:
    void light(bool on);
    bool lit() const { return on_; }
    void update() override;

private:
    void rest();
    bool on_ = false;
    Vec3 rest_{1, 1, 1};
    Vec3 written_{1, 1, 1};  // the scale this bounce last set
    double from_ = 0;
};

// The hand of traceDrag, on the canvas: it follows both ends as they move.
class DragTrace : public Behaviour {
public:
    ObjectRef from, to;
    bool scrub = false;  // a rub: the hand scrubs over `to` on arrival
    void putUp() { clock_.putUp(engine()); }
    // Seconds its hand has been showing this time; negative while it is away.
    double showingFor() const;
    void update() override;

private:
    HintClock clock_;
};

// A scene's own pointing hand over a tool: a hint picture named like the tween that bobs it, which
// the scene starts and pauses by that id. The hand is drawn by the hint clock, and only while its
// tween plays, `tool` is the one thing lit to press next and no traced hand shows, so that one hand
// shows at a time and none while its tool is at work. Called up during a press (a rub that
// finishes a step), it shows from the release.
// A hand with no tween of its name (one that slides to show a rub, or one that its steps show and
// hide, as the kitchen's and the hall's) is called up by being shown, and one without `tool`
// points at its own place (a hand that the steps move from tool to tool). A hand the player taps to end a step (it has a
// button) is that step's only button: it keeps out of the hint clock and stays in view while due.
class PointingHand : public Behaviour {
public:
    ObjectRef tool;
    static void describe(Description<PointingHand>& d) { d.field("tool", &PointingHand::tool); }
    void awake() override { draw(false); }
    void update() override;

private:
    // A hand shown by a step starts its updates the frame after: until then it is not drawn.
    void draw(bool on);
    bool wanted_ = false, awaitingRelease_ = false;
    HintClock clock_;
};

// Sits on a press note: the note goes with its card when the card is hidden (a panel closed by the
// next step), since the card's own timer stops with it and would leave the note up.
class NoteWithCard : public Behaviour {
public:
    ObjectRef card;
    void update() override;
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
