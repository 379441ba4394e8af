/*
 * Runs the cutting-board half of the smoothie game, the intro before it and the reward after it.
 * Handlers for buttons and drops start tweens and routines, whose waits are a little longer than
 * the tweens they follow, and a cut fruit can be dragged only once its cutting routine is nearly
 * over. Progress passes through flags: the plate drops set b_helper and s_helper, the counter's
 * pour sets scene_finish, and update() polls them and reacts once to each stage. At the end
 * Next_btn1 must run before claim_btn, because it stores the amount that the claim uses.
 */
#include "activities/kitchen/kitchen_scene_script.h"

#include <string>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "progress/sound_cue.h"
#include "shell/game_manager.h"
#include "shell/kit/drag.h"
#include "shell/kit/guidance.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

using namespace ops;

namespace {
// The knife hands rest off the board, below the screen, once they have cut.
constexpr Vec3 kKnifeAway{1.41f, -11.96f, 0};
// Both knife hands slide to this one spot, each when its own fruit is chosen.
constexpr Vec3 kKnifeReady{4.45f, -0.83f, 0};
constexpr int kPourStep = 4;  // the recipe row of the smoothie poured into the glass

// The chosen girl's layers: object, and the folder her art is under.
constexpr std::pair<const char*, const char*> kCharacterParts[] = {{"character", "Velmora/cooking_character/Body/"},
                                                                   {"Close_eye", "Velmora/cooking_character/Eyes closed/"},
                                                                   {"Eyebrow", "Velmora/cooking_character/Eyebrow/"}};

// An empty string means no girl has been chosen; both callers test for it before building an art
// path.
std::string chosenCharacter() { return GameManager::Instance().Charcter_Name.value_or(""); }
}  // namespace

// Pairs each field and handler with a name that repeats the member's spelling exactly, odd ones
// such as "hony_drag" and "cap_darg" included. A member renamed on one side only would no longer
// match what refers to it by name.
void KitchenScene_script::describe(Description<KitchenScene_script>& d) {
    d.field("step1", &KitchenScene_script::step1)
        .field("step2", &KitchenScene_script::step2)
        .field("step3", &KitchenScene_script::step3)
        .field("step4", &KitchenScene_script::step4)
        .field("Stawbery", &KitchenScene_script::Stawbery)
        .field("cutting", &KitchenScene_script::cutting)
        .field("scene_finish", &KitchenScene_script::scene_finish)
        .field("Main_helper", &KitchenScene_script::Main_helper)
        .field("helper", &KitchenScene_script::helper)
        .field("b_helper", &KitchenScene_script::b_helper)
        .field("s_helper", &KitchenScene_script::s_helper)
        .field("b1_helper", &KitchenScene_script::b1_helper)
        .field("s1_helper", &KitchenScene_script::s1_helper)
        .field("Kitchen1", &KitchenScene_script::Kitchen1)
        .field("kitchen2", &KitchenScene_script::kitchen2)
        .field("Banana_cut", &KitchenScene_script::Banana_cut)
        .field("stawbery_cut", &KitchenScene_script::stawbery_cut)
        .field("Timer", &KitchenScene_script::Timer)
        .field("reward_popup", &KitchenScene_script::reward_popup)
        .field("diamond_pos", &KitchenScene_script::diamond_pos)
        .field("Text", &KitchenScene_script::Text)
        .field("Anim", &KitchenScene_script::Anim)
        .field("daimond", &KitchenScene_script::daimond)
        .field("Special_offer", &KitchenScene_script::Special_offer)
        .field("count", &KitchenScene_script::count)
        .field("helper1", &KitchenScene_script::helper1)
        .field("Panel", &KitchenScene_script::Panel)
        .field("panel", &KitchenScene_script::panel)
        .handler("close_btn", &KitchenScene_script::close_btn)
        .handler("try_btn", &KitchenScene_script::try_btn)
        .handler("Cutting_selection", &KitchenScene_script::Cutting_selection)
        .handler("Banana_cutting", &KitchenScene_script::Banana_cutting)
        .handler("Stawberry", &KitchenScene_script::Stawberry)
        .handler("BananaCutting_btn", &KitchenScene_script::BananaCutting_btn)
        .handler("StawberyCutting_btn", &KitchenScene_script::StawberyCutting_btn)
        .handler("Next_btn", &KitchenScene_script::Next_btn)
        .handler("Banana_drag", &KitchenScene_script::Banana_drag)
        .handler("Stawbery_drag", &KitchenScene_script::Stawbery_drag)
        .handler("Curd_drag", &KitchenScene_script::Curd_drag)
        .handler("hony_drag", &KitchenScene_script::hony_drag)
        .handler("cap_darg", &KitchenScene_script::cap_darg)
        .handler("Juicer", &KitchenScene_script::Juicer)
        .handler("cap_btn", &KitchenScene_script::cap_btn)
        .handler("Juicer_drag", &KitchenScene_script::Juicer_drag)
        .handler("Next_btn1", &KitchenScene_script::Next_btn1)
        .handler("claim_btn", &KitchenScene_script::claim_btn)
        .handler("win_sound_play", &KitchenScene_script::win_sound_play)
        .handler("Charcters_fun", &KitchenScene_script::Charcters_fun);
}

// An empty result means the set-up is good. Two pictures are required because Cutting_selection
// compares the pressed button with entries 0 and 1, and with another count it ignores the press.
std::string KitchenScene_script::checkSetup() const {
    if (cutting.size() != 2) return "cutting needs 2 sprites (banana, strawberry), has " + std::to_string(cutting.size());
    return {};
}

// The rules are added here, ahead of start() and of the steps that call Drag::addTo, so a tool's
// rule exists by the time the tool can be dragged.
void KitchenScene_script::awake() { addDragRules(); }

// The preload builds the same folder-plus-name paths that Charcters_fun asks for half a second
// later, so the two must stay in step or the decoding happens during the intro.
void KitchenScene_script::start() {
    applyMusicRule(*this, MusicRule::Activity);
    // The girl is dressed in partway through the intro; her art is decoded now, with the scene.
    if (const std::string name = chosenCharacter(); !name.empty())
        for (auto [objectName, folder] : kCharacterParts) engine().resources().preload(folder + name);
    // The fruit panel shows the order from the start: the strawberry waits, locked, for the banana.
    if (SceneObject* next = find("Strawberry_next")) guide::lockPlace(*next, *next, "Cut the banana first");
    startRoutine(sceneStart());
}

// Polls the progress flags each frame. `helper` and `Main_helper` are set before the work they
// guard; without them the tween, the recipe tick or the finish routine would start again on every
// frame while the flags stay true.
void KitchenScene_script::update() {
    // Both fruits must be on the plate; the test does not care which arrived last.
    if (b_helper && s_helper && !helper) {
        helper = true;
        SceneObject* next = find("Next_btn");
        scaleTo(next, {0.7f, 0.7f}, 0.7);
        guide::lightNext(next);
        recipeDone(1);
    }
    if (scene_finish && !Main_helper) {
        Main_helper = true;
        startRoutine(finish());
    }
}

// The girl's art is swapped in just after the intro starts, and the intro is hidden one second
// later, 1.5 s after the scene began.
Routine KitchenScene_script::sceneStart() {
    co_await wait(0.5);
    startIntro(live(Anim), true);
    Charcters_fun();
    co_await wait(1);
    show(live(Anim), false);
}

// Swaps the sprite of each listed part for the chosen girl's. A part that is missing, or has no
// SpriteRenderer, is skipped without stopping the others.
void KitchenScene_script::Charcters_fun() {
    const std::string name = chosenCharacter();
    if (name.empty()) return;  // the scene's own character stays
    for (auto [objectName, folder] : kCharacterParts)
        if (SceneObject* o = find(objectName))
            if (auto* sprite = o->get<SpriteRenderer>()) sprite->sprite = engine().resources().sprite(folder + name);
}

void KitchenScene_script::close_btn() {
    show(live(Special_offer), false);
    startRoutine(barsIn());
}

// The two bars come in one after the other: each move takes 0.8 s and the wait between them 0.9 s.
// The reference objects only mark where the bars end up; if one is missing its bar stays put, but
// the tray is still offered.
Routine KitchenScene_script::barsIn() {
    if (SceneObject* ref = find("Barobject_ref")) moveWorld(find("Bar_obj"), ref->position(), 0.8, "OutBounce");
    co_await wait(0.9);
    if (SceneObject* ref = find("Side_bar_ref")) moveWorld(find("Sidebar_btn"), ref->position(), 0.8, "OutBounce");
    engine().tweens().play("t-ind");
    offerButton(find("tray"), true);
    guide::lightNext(find("tray"));
}

// Opens the cutting board and undoes the hint that barsIn ended with: the tween is paused, the
// tray switched off and its highlight cleared.
void KitchenScene_script::try_btn() {
    show(live(kitchen2));
    show(live(Kitchen1), false);
    engine().tweens().pause("t-ind");
    offerButton(find("tray"), false);
    guide::markDone(find("tray"));
    if (SceneObject* blink = find("Blink_ind")) {
        stopParticle(blink);
        // Only x and y change; z is kept so the effect stays at its depth. It is moved while
        // stopped, and afterHoney plays it again at this place beside the juicer's button.
        blink->localPosition = {2.28f, -6.02f, blink->localPosition.z};
    }
}

// One handler serves both fruit buttons and tells them apart by the name of the picture on the
// pressed one. Changing a button's sprite without changing the `cutting` list would make its press
// do nothing.
void KitchenScene_script::Cutting_selection(SceneObject* pressed) {
    auto* image = pressed ? pressed->get<UIImage>() : nullptr;
    if (!image || cutting.size() != 2) return;
    const std::string& picture = spriteName(image->sprite);
    if (picture == cutting.name(0)) {
        engine().tweens().pause("B_ind");
        stopParticle(find("Blinker"));
        show(find("Banana"));
        if (SceneObject* knife = find("cutting-hand")) {
            Drag::addTo(*knife);
            moveLocal(knife, kKnifeReady, 0.3);
            playSound(knife);
            showDrag(knife, find("Banana"));
        }
        show(find("Hand1"));
        // Hiding the button just pressed keeps the same fruit from being chosen a second time.
        show(find("Image1"), false);
        show(find("Banana_chosen"));  // the panel keeps the fruit on the board, ticked
    }
    // Same steps for the strawberry, with its own knife hand, so each knife keeps its own drag
    // rule and drop target.
    if (picture == cutting.name(1)) {
        engine().tweens().pause("S_ind");
        show(find("stawberry"));
        if (SceneObject* knife = find("cutting-hand (1)")) {
            Drag::addTo(*knife);
            moveLocal(knife, kKnifeReady, 0.3);
            playSound(knife);
            showDrag(knife, find("stawberry"));
        }
        show(find("Hand1"));
        stopParticle(find("Blinker"));
        show(find("Image (1)"), false);
        show(find("Strawberry_chosen"));
    }
}

void KitchenScene_script::Banana_cutting() {
    dragDone(find("cutting-hand"));
    startRoutine(bananaCuts());
}

// Makes four cuts, swapping in the next picture of the banana after each. With 0.4 s per cut and
// 0.5 s between cuts, the loop lasts 4 x 0.4 + 3 x 0.5 = 3.1 s.
Routine KitchenScene_script::bananaCuts() {
    SceneObject* knife = find("cutting-hand");
    const Vec3 cuts[] = {{-0.12f, -3.82f, 0}, {0.762f, -3.944f, 0}, {1.638f, -3.867f, 0}, {2.399f, -3.636f, 0}};
    // On pass i the picture after[i] is shown and before[i] hidden. The null in the first place
    // stands for the whole banana, which is found by name: pass 0 hides "Banana" and shows step1,
    // pass 2 hides step2 and shows step3.
    const ObjectRef* before[] = {nullptr, &step1, &step2, &step3};
    const ObjectRef* after[] = {&step1, &step2, &step3, &step4};
    for (int i = 0; i < 4; ++i) {
        moveLocal(knife, cuts[i], 0.3);
        playSoundObject(engine(), &object(), "cut_sound");
        // Longer than the knife's 0.3 s move, so the picture changes once the knife has reached
        // the cut.
        co_await wait(0.4);
        show(live(*after[i]));
        show(before[i] ? live(*before[i]) : find("Banana"), false);
        if (i < 3) co_await wait(0.5);
    }
    SceneObject* sparkles = find("Sparkles1");
    playParticle(sparkles);
    playSound(sparkles);
    moveLocal(knife, kKnifeAway, 0.3);
    co_await wait(0.5);
    // The cut banana is the next tool: only now can it be dragged to the plate.
    if (SceneObject* cut = live(step4)) {
        Drag::addTo(*cut);
        showDrag(cut, find("Plate"));
    }
    show(find("Hand (1)"));
    // Called after step4 has been shown, since fruitCut looks at whether the cut fruits are
    // active.
    fruitCut();
}

// Puts the cut banana on the plate and opens the strawberry's turn. The strawberry button appears
// only here, so the banana has to be finished first.
void KitchenScene_script::BananaCutting_btn() {
    SceneObject* cut = find("Step4");
    dragDone(cut);
    moveLocal(cut, {4.673f, 3.243f, 0}, 0.4);
    playSound(cut);
    scaleTo(cut, {0.55f, 0.55f}, 0.4);
    show(find("Strawberry_next"), false);  // the real strawberry button takes its place
    show(find("Image (1)"));
    playParticle(find("Blinker"));
    // Runs until Cutting_selection pauses it when the strawberry is chosen.
    engine().tweens().play("S_ind");
    SceneObject* sparkles = find("Sparkles2");
    playParticle(sparkles);
    playSound(sparkles);
    b_helper = true;
}

// The strawberry takes a single cut, so the knife's move starts here and the routine only has to
// wait for it to land.
void KitchenScene_script::Stawberry() {
    SceneObject* knife = find("cutting-hand (1)");
    dragDone(knife);
    moveLocal(knife, {1.53f, -2.59f, 0}, 0.3);
    playSoundObject(engine(), &object(), "cut_sound");
    startRoutine(strawberryCut());
}

// Shows the cut strawberry before hiding the whole one, so there is no moment with neither on the
// board.
Routine KitchenScene_script::strawberryCut() {
    co_await wait(0.4);
    show(live(Stawbery));
    show(find("stawberry"), false);
    co_await wait(0.45);
    playParticle(find("Sparkles1"));
    moveLocal(find("cutting-hand (1)"), kKnifeAway, 0.3);
    co_await wait(0.5);
    if (SceneObject* cut = live(Stawbery)) {
        Drag::addTo(*cut);
        showDrag(cut, find("Plate"));
    }
    show(find("Hand (1)"));
    fruitCut();
}

// Both cutting routines end here. The first call finds the other fruit still inactive or missing
// and does nothing; the second finds both active and ticks row 0.
void KitchenScene_script::fruitCut() {
    SceneObject *banana = live(step4), *strawberry = live(Stawbery);
    if (banana && strawberry && banana->activeSelf() && strawberry->activeSelf()) recipeDone(0);
}

// Needs both ends of the drag: if either is missing, neither the highlight nor the tracing hand
// appears. Callers add the Drag themselves beforehand, so the tool can still be dragged without
// the hint.
void KitchenScene_script::showDrag(SceneObject* tool, SceneObject* target) {
    if (!tool || !target) return;
    guide::lightNext(tool);
    guide::traceDrag(*tool, *target);
}

// Undoes both halves of showDrag, the tracing hand and the highlight. Each drop handler for a
// hinted tool calls it first, before the tool is moved on.
void KitchenScene_script::dragDone(SceneObject* tool) {
    if (!tool) return;
    guide::endTrace(*tool);
    guide::markDone(tool);
}

// Rows count from 0 and the number becomes part of the object's name, so step 4 ticks "Step_4" and
// gets the Yum reaction. The callers are fruitCut (0), update (1), afterHoney (2), blend (3) and
// pour (4).
void KitchenScene_script::recipeDone(int step) {
    tickOff(find("Step_" + std::to_string(step)));
    react(find("character"), step == kPourStep ? Mood::Yum : Mood::Happy);
}

void KitchenScene_script::StawberyCutting_btn() {
    SceneObject* cut = find("Stawbery_cutting");
    dragDone(cut);
    moveLocal(cut, {3.612f, 3.796f, 0}, 0.4);
    playSound(cut);
    scaleTo(cut, {0.8f, 0.8f}, 0.4);
    // With b_helper already set by the banana, this completes the pair that update() waits for
    // before it brings in the next button.
    s_helper = true;
    SceneObject* sparkles = find("Sparkles2");
    playParticle(sparkles);
    playSound(sparkles);
}

// Started once by update() after the pour. The next button grows only after the particles have had
// 1.2 s to play, 2.2 s from the start.
Routine KitchenScene_script::finish() {
    co_await wait(1);
    for (const char* name : {"p1", "p2", "p3"}) playParticle(find(name));
    playSoundObject(engine(), &object(), "Finsish_particle");
    co_await wait(1.2);
    SceneObject* next = find("Next_btn");
    scaleTo(next, {0.9f, 0.9f}, 0.5);
    guide::lightNext(next);
    playSoundObject(engine(), &object(), "btn_appear");
}

// Keeps the amount offered in `daimond`, so that the claim uses the same number the player was
// shown.
void KitchenScene_script::Next_btn1() {
    daimond = offerReward(*this, payments::kitchen, {reward_popup, {Text}, find("Next_btn")});
}

void KitchenScene_script::claim_btn() {
    // Left to us by the story: the hub opens the next activity once the kitchen is done.
    engine().prefs().setInt("cooking_scene", 1);
    // Uses the amount stored by Next_btn1; without that call it would still be the initial 0. The
    // saved flag is already set, so it does not depend on this routine reaching its end.
    startRoutine(runClaim(*this, payments::kitchen, daimond, diamond_pos));
}

void KitchenScene_script::win_sound_play() {
    playSoundObject(engine(), &object(), "Win_sound" + std::to_string(engine().random().range(1, 4)));
}

}  // namespace velmora
