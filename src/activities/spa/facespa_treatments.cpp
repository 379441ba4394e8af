// The face spa's four timed treatments: cucumber slices (ended by a tap on them or on their hint
// hand) and the blackhead remover (by a tap on its hint hand), lip balm and the steam inhaler.
#include "activities/spa/face_eyes.h"
#include "activities/spa/facespa_script.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
// Slides an object to a new x and y in half a second and keeps its own z, so its depth among the
// other sprites stays as the scene set it. A null object is skipped.
void moveTo(SceneObject* o, float x, float y) {
    if (o) moveLocal(o, {x, y, o->localPosition.z}, 0.5);
}
}  // namespace

TreatmentClock Facespa_script::clock(double settle, std::function<void()> onTicking) const {
    TreatmentClock how = TreatmentClock::inScene(*this, "Clock_appear");
    how.settle = settle;
    how.onTicking = std::move(onTicking);
    return how;
}

// ---- Cucumber slices ----

void Facespa_script::Cocumber() {
    useTool("COCumber", "c_ind");
    face_eyes::close(*this);
    SceneObject* slices = find("cocumber");
    moveTo(slices, -1.103f, 1.5635f);
    playSound(slices);
    startRoutine(cucumberOn());
}

Routine Facespa_script::cucumberOn() {
    co_await runTreatment(clock());
    show(find("Hand1"));
    slicesTakeTaps(true);
}

// The slices come off at a tap only once their time is up, and only once.
void Facespa_script::slicesTakeTaps(bool on) {
    SceneObject* slices = find("cocumber");
    if (auto* button = slices ? slices->get<Button>() : nullptr) button->interactable = on;
}

void Facespa_script::Cocumber_btn() { startRoutine(cucumberOff()); }

Routine Facespa_script::cucumberOff() {
    slicesTakeTaps(false);
    show(find("Hand1"), false);
    show(find("dark-circles"), false);
    co_await wait(0.6);
    moveTo(find("cocumber"), -1.42f, -13.33f);
    playSound(find("CocumSound_off"));
    face_eyes::blinkAgain(*this);
    co_await wait(0.9);
    playEffect(find("Sparkle"));
    passOn("COCumber", "Blackhead", "b_ind");
    cocumber_helper = true;
}

// ---- Blackhead remover ----

void Facespa_script::Blackhead_Remover() {
    useTool("Blackhead", "b_ind");
    SceneObject* remover = find("Blackhead_remover");
    show(remover);
    playSound(remover);
    startRoutine(blackheadOn());
}

Routine Facespa_script::blackheadOn() {
    co_await runTreatment(clock(0.4));
    show(find("Hand2"));
}

void Facespa_script::Blackheade_btn() { startRoutine(blackheadOff()); }

Routine Facespa_script::blackheadOff() {
    // The marks are hidden while the remover is still in view. The tool itself goes 0.2 seconds
    // later.
    show(find("blackheads"), false);
    show(find("Hand2"), false);
    co_await wait(0.2);
    show(find("Blackhead_remover"), false);
    co_await wait(0.3);
    playEffect(find("Sparkle"));
    // The mask's layers come out for the next rubbing step.
    show(live(temp_paint2));
    show(live(paintcanvas2));
    show(live(paint1), false);
    blackhead_helper = true;
    passOn("Blackhead", "Facemask", "f_ind");
    slidePanel(17, false);
}

// ---- Lip balm ----

void Facespa_script::Lip_balm() {
    useTool("Lipbalm", "l_ind");
    show(find("lip-balm"));
    // Puts away the two mask layers that blackheadOff() brought out, before the balm's clock
    // starts.
    show(live(temp_paint2), false);
    show(live(paintcanvas2), false);
    startRoutine(lipBalm());
}

Routine Facespa_script::lipBalm() {
    // The balm soaks in and the cracks heal while the clock ticks.
    co_await runTreatment(clock(0, [this] {
        // Both fades run to alpha 0 over 7 seconds, side by side, so the balm and the cracks
        // disappear together.
        fadeSprite(find("lip-balm"), 0, 7);
        fadeSprite(find("lip-cracked"), 0, 7);
    }));
    playEffect(find("Sparkle"));
    lipbalm_helper = true;
    passOn("Lipbalm", "Streamer", "st_ind");
}

// ---- Steam inhaler ----

void Facespa_script::Steam_inhaler() {
    useTool("Streamer", "st_ind");
    face_eyes::close(*this);
    SceneObject* inhaler = find("steam-inhaler");
    moveTo(inhaler, 0.02f, -5.75f);
    playSound(inhaler);
    startRoutine(steam());
}

Routine Facespa_script::steam() {
    co_await runTreatment(clock(0, [this] { fadeSprite(find("steam clearance"), 0, 7); }));
    // After a half-second pause the inhaler drops straight down: x stays 0.02 while y goes from
    // -5.75 to -14.75.
    co_await wait(0.5);
    moveTo(find("steam-inhaler"), 0.02f, -14.75f);
    face_eyes::blinkAgain(*this, true);
    streamer_helper = true;
    playEffect(find("Sparkle"));
    // The last timed treatment has no next tool to offer, so it marks its own button done and sets
    // her reaction here instead of going through passOn().
    guide::markDone(find("Streamer"));
    react(find("Character"), Mood::Happy);
}

}  // namespace velmora
