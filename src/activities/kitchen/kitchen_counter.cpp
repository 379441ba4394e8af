// The counter's steps: the plates and bowls tipped into the juicer, blending, pouring.
#include <string>

#include "activities/kitchen/kitchen_scene_script.h"
#include "activities/kitchen/liquid_effect.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "progress/sound_cue.h"
#include "shell/kit/drag.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
// Local positions on the counter.
constexpr Vec3 kWaitingSpot{-1133.18f, 23.539f, 28.61321f};  // where the next ingredient waits
constexpr Vec3 kPlateOverJuicer{-1128.578f, 28.498f, 28.61321f};
// Degrees about z; the plate turns back to 0 before it leaves, so the tilt is not carried into its
// resting pose.
constexpr float kPlateTilt = 49.126f;
constexpr Vec3 kBowlOverJuicer{-1128.779f, 28.388f, 28.61321f};
constexpr float kBowlTilt = 85.108f;
constexpr Vec3 kPlatePutAway{-1120.21f, 28.627f, 28.61321f};
constexpr Vec3 kBowlPutAway{-1122.63f, 30.37398f, 0};
constexpr Vec3 kLidOn{-1129.483f, 25.223f, 28.5f};
constexpr Vec3 kLidOff{-1123.44f, 29.3f, 28.5f};
constexpr Vec3 kGlassInPlace{-1133.35f, 24.03f, 28.61321f};
constexpr Vec3 kJuicerOverGlass{-1130.71f, 26.691f, 28.61321f};
constexpr float kJuicerTilt = 91.606f;
constexpr Vec3 kJuicerInPlace{-1129.48f, 25.28f, 29.339f};

// Moves `fruit` under `juicer`, keeping where it is on screen, as it falls in.
void dropInto(SceneObject* fruit, SceneObject* juicer) {
    if (!fruit || !juicer) return;
    // Both values are read before the detach, since a change of parent changes what the fruit's
    // stored local position and angle mean on screen. Writing them back afterwards stops the fruit
    // from jumping.
    const Vec3 at = fruit->position();
    const float angle = fruit->rotation();
    juicer->adopt(fruit->detach());
    fruit->setPosition(at);
    fruit->setRotation(angle);
}

// Child 1 holds the bowl's contents and gets the higher number, so it draws over the bowl. The
// drop steps pass 11 and 12, between the 14 and 15 of a held bowl and the 7 and 8 its release rule
// sets.
void setBowlOrders(SceneObject* bowl, int sprite, int contents) {
    setOrder(bowl, sprite);
    if (bowl) setOrder(bowl->child(1), contents);
}
}  // namespace

void KitchenScene_script::Next_btn() {
    show(live(Kitchen1));
    show(live(kitchen2), false);
    startRoutine(toCounter());
}

// Brings in the first ingredient after the change of view. The slide takes 0.5 s and the wait
// after it 0.6 s, so the plate is at rest before it can be dragged and no tween pulls against the
// player's hand.
Routine KitchenScene_script::toCounter() {
    co_await wait(0.3);
    SceneObject* plate = find("Banana_plate");
    moveLocal(plate, kWaitingSpot, 0.5);
    playSound(plate);
    co_await wait(0.6);
    if (plate) Drag::addTo(*plate);
    showDrag(plate, find("Juicer"));
    show(find("Hand2"));
}

// A plate dropped on the juicer tips over it; its fruit follows.
void KitchenScene_script::tipPlate(const std::string& plateName) {
    playSoundObject(engine(), &object(), "fruit_sound");
    SceneObject* plate = find(plateName);
    moveLocal(plate, kPlateOverJuicer, 0.3);
    rotateLocal(plate, kPlateTilt, 0.3);
}

// Reached when the plate is dropped on the juicer. The hint is cleared first, then the tilt and
// the routine start together, and the routine's first wait gives the tilt time to end.
void KitchenScene_script::Banana_drag() {
    dragDone(find("Banana_plate"));
    tipPlate("Banana_plate");
    startRoutine(bananaIntoJuicer());
}

Routine KitchenScene_script::bananaIntoJuicer() {
    SceneObject* plate = find("Banana_plate");
    // Outlasts the 0.3 s move and tilt of tipPlate, so the fruit slides off a plate that has
    // stopped moving.
    co_await wait(0.5);
    playSoundObject(engine(), &object(), "Drop_sound");
    if (SceneObject* fruit = plate ? plate->child(0) : nullptr) {
        // The tween starts here but plays out after dropInto has changed the parent in the same
        // step, so the target is a spot local to the juicer, not to the plate.
        moveLocal(fruit, {-0.31f, 0.41f, 28.61321f}, 0.3);
        dropInto(fruit, find("Juicer"));
    }
    co_await wait(0.4);
    if (SceneObject* banana = find("Banana")) {
        // The drag rule raised these slices to 15 while the plate was held; 8 brings them back
        // down now that they are in the juicer.
        for (std::size_t i = 0; i < 5; ++i) setOrder(banana->child(i), 8);
        scaleTo(banana, {0.8f, 0.8f}, 0.3);
    }
    co_await wait(0.5);
    rotateLocal(plate, 0, 0.3);
    co_await wait(0.4);
    moveLocal(plate, kPlatePutAway, 0.3);
    co_await wait(0.4);
    SceneObject* next = find("Stawbery_Plate");
    moveLocal(next, kWaitingSpot, 0.5);
    co_await wait(0.6);
    // The next plate becomes draggable only here, after the first has been put away, which keeps
    // the ingredients in order.
    if (next) Drag::addTo(*next);
    showDrag(next, find("Juicer"));
    show(find("Hand2"));
    b1_helper = true;
    playParticle(find("Sparkles"));
}

void KitchenScene_script::Stawbery_drag() {
    dragDone(find("Stawbery_Plate"));
    tipPlate("Stawbery_Plate");
    startRoutine(strawberryIntoJuicer());
}

// Follows the banana's routine with one difference: there is no wait before the fall, so the
// pieces set off while the plate is still tilting.
Routine KitchenScene_script::strawberryIntoJuicer() {
    SceneObject* plate = find("Stawbery_Plate");
    SceneObject* pieces = find("staw");
    moveLocal(pieces, {-0.14f, 0.77f, 0}, 0.3);
    playSoundObject(engine(), &object(), "Drop_sound");
    dropInto(plate ? plate->child(0) : nullptr, find("Juicer"));
    // Just longer than the 0.3 s fall, so the pieces change sorting order and shrink only after
    // they have landed.
    co_await wait(0.31);
    setOrder(pieces, 8);
    scaleTo(pieces, {0.8f, 0.8f}, 0.3);
    co_await wait(0.5);
    rotateLocal(plate, 0, 0.3);
    co_await wait(0.4);
    moveLocal(plate, kPlatePutAway, 0.3);
    co_await wait(0.4);
    SceneObject* bowl = find("curd bowl");
    moveLocal(bowl, kWaitingSpot, 0.5);
    playSound(bowl);
    co_await wait(0.6);
    show(find("Hand2"));
    if (bowl) Drag::addTo(*bowl);
    showDrag(bowl, find("Juicer"));
    s1_helper = true;
    playParticle(find("Sparkles"));
}

// The orders are set before the bowl moves, so it travels to the juicer already at its new depth.
// The pouring itself is left to bowlIntoJuicer, reached through afterCurd.
void KitchenScene_script::Curd_drag() {
    SceneObject* bowl = find("curd bowl");
    dragDone(bowl);
    setBowlOrders(bowl, 11, 12);
    moveLocal(bowl, kBowlOverJuicer, 0.3);
    playSoundObject(engine(), &object(), "Bowl_sound");
    startRoutine(afterCurd());
}

// Tips the bowl over the juicer, pours its contents in as the layer grows, and puts it away.
Routine KitchenScene_script::bowlIntoJuicer(const char* bowlName, const char* layer, const char* particleName) {
    // The name parameters are plain pointers that are still used after the waits below, so callers
    // must pass strings that outlive the routine, as the literals in afterCurd and afterHoney do.
    SceneObject* bowl = find(bowlName);
    co_await wait(1);
    rotateLocal(bowl, kBowlTilt, 0.3);
    co_await wait(1.3);
    SceneObject* stream = find(particleName);
    playParticle(stream);
    playSound(stream);
    // The layer in the juicer grows over the same 2 s in which the bowl's contents shrink to
    // nothing, so one seems to flow into the other. The 3 s wait covers both and lets the stream
    // run one second longer.
    scaleTo(find(layer), {1, 1}, 2);
    scaleTo(bowl ? bowl->child(1) : nullptr, {0, 0}, 2);
    co_await wait(3);
    stopParticle(stream);
    stopSound(stream);
    SceneObject* sparkles = find("Sparkles");
    playParticle(sparkles);
    playSound(sparkles);
    rotateLocal(bowl, 0, 0.3);
    moveLocal(bowl, kBowlPutAway, 0.5);
    // Covers the longer of the two tweens, 0.5 s, so a caller that awaits this routine resumes
    // with the bowl already out of the way.
    co_await wait(0.6);
}

// Awaiting the whole pour keeps the honey from sliding in while the curd bowl is still over the
// juicer.
Routine KitchenScene_script::afterCurd() {
    co_await bowlIntoJuicer("curd bowl", "curd1", "curd_particle");
    SceneObject* next = find("honey bowl");
    moveLocal(next, kWaitingSpot, 0.5);
    playSound(next);
    co_await wait(0.6);
    if (next) Drag::addTo(*next);
    showDrag(next, find("Juicer"));
    show(find("Hand2"));
}

void KitchenScene_script::hony_drag() {
    dragDone(find("honey bowl"));
    playSoundObject(engine(), &object(), "Bowl_sound");
    moveLocal(find("honey bowl"), kBowlOverJuicer, 0.3);
    startRoutine(afterHoney());
}

// Ends the ingredients: once the honey is in, the lid goes on and the juicer button is offered, so
// blending cannot be started from here any earlier.
Routine KitchenScene_script::afterHoney() {
    setBowlOrders(find("honey bowl"), 11, 12);
    co_await bowlIntoJuicer("honey bowl", "honey1", "honey_particle");
    SceneObject* lid = find("cap");
    moveLocal(lid, kLidOn, 0.5);
    playSound(lid);
    playParticle(find("Blink_ind"));
    SceneObject* button = find("juicer button");
    offerButton(button, true);
    guide::lightNext(button);
    playSound(button);
    recipeDone(2);
}

void KitchenScene_script::cap_darg() { moveLocal(find("cap"), {-1128.81f, 29.3f, 28.5f}, 0.5); }

// The guard is set before anything else and is not cleared here, so a second tap during the blend
// cannot start another routine or replay the sound.
void KitchenScene_script::Juicer() {
    if (juicerPressed_) return;
    juicerPressed_ = true;
    offerButton(find("juicer button"), false);
    guide::markDone(find("juicer button"));
    stopParticle(find("Blink_ind"));
    for (SceneObject* o : {find("honey1"), find("curd1"), live(stawbery_cut)}) turnOnLiquid(o);
    playSoundObject(engine(), &object(), "Blend_sound");
    startRoutine(blend());
}

// Crossfades the separate ingredients into the blended layers while the clock runs, then offers
// the lid. With the first wait of 0.6 s and the long one of 10.3 s, the lid lights up about 10.9 s
// after the press.
Routine KitchenScene_script::blend() {
    co_await wait(0.6);
    SceneObject* clock = live(Timer);
    show(clock);
    playSoundObject(engine(), &object(), "clock_sound");
    if (SceneObject* hands = clock ? clock->child(0) : nullptr)
        if (auto* animator = hands->get<Animator>()) animator->enabled = true;
    // Object name and fade-in time in seconds. The fades start together but end apart: "1" is
    // opaque after 3 s, "5" only after 10 s, just as the ingredients reach zero alpha.
    const std::pair<const char*, double> layers[] = {{"1", 3}, {"2", 4}, {"4", 6}, {"5", 10}};
    for (auto [name, seconds] : layers) fadeSprite(find(name), 1, seconds);
    if (SceneObject* banana = live(Banana_cut))
        for (std::size_t i = 0; i < 5; ++i) fadeSprite(banana->child(i), 0, 10);
    for (SceneObject* o : {live(stawbery_cut), find("honey1"), find("curd1")}) fadeSprite(o, 0, 10);
    // Outlasts the longest fade, 10 s, so the clock and the blending sound stop on a finished
    // picture.
    co_await wait(10.3);
    stopSound(find("Blend_sound"));
    show(clock, false);
    stopSound(find("clock_sound"));
    offerButton(find("cap"), true);
    guide::lightNext(find("cap"));
    show(find("Hand5"));
    recipeDone(3);
}

// Taking the lid off also brings in the glass and makes the juicer draggable, so the pour cannot
// begin before this press. Like the juicer button, it acts once.
void KitchenScene_script::cap_btn() {
    if (capPressed_) return;
    capPressed_ = true;
    SceneObject* lid = find("cap");
    offerButton(lid, false);
    guide::markDone(lid);
    show(find("Hand5"), false);
    moveLocal(lid, kLidOff, 0.2);
    playSoundObject(engine(), &object(), "Cap_out");
    SceneObject* glass = find("Glass");
    moveLocal(glass, kGlassInPlace, 0.5);
    playSound(glass);
    if (SceneObject* juicer = find("Juicer")) {
        Drag::addTo(*juicer);
        showDrag(juicer, glass);
    }
    // The juicer is the next tool: its hint (hidden again when it is picked up).
    show(find("Hand6"));
}

void KitchenScene_script::Juicer_drag() {
    SceneObject* juicer = find("Juicer");
    dragDone(juicer);
    moveLocal(juicer, kJuicerOverGlass, 0.5);
    playSound(juicer);
    startRoutine(pour());
}

Routine KitchenScene_script::pour() {
    SceneObject* juicer = find("Juicer");
    // Leaves time for the 0.5 s move started in Juicer_drag, so the juicer tilts only when it is
    // over the glass.
    co_await wait(1);
    rotateLocal(juicer, kJuicerTilt, 0.3);
    co_await wait(0.5);
    SceneObject* stream = find("juice_particle");
    playParticle(stream);
    playSoundObject(engine(), &object(), "curd_sound");
    SceneObject* mask = find("DepthMask");
    // Raising the mask is what fills the glass: DepthMaskReveal turns the mask's local y into the
    // juice's height. The juicer's child 6 shrinks over the same 3 s, so one level falls as the
    // other rises.
    moveLocal(mask, {0.1145101f, 5.09f, 0}, 3);
    scaleTo(juicer ? juicer->child(6) : nullptr, {0, 0}, 3);
    co_await wait(3.1);
    stopParticle(stream);
    stopSound(find("curd_sound"));
    rotateLocal(juicer, 0, 0.3);
    show(mask, false);
    moveLocal(juicer, kJuicerInPlace, 0.5);
    playSoundObject(engine(), &object(), "jucier_sound");
    recipeDone(4);
    // Set last, after the recipe row is ticked; update() sees it and starts finish().
    scene_finish = true;
}

}  // namespace velmora
